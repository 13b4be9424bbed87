#pragma once
// Conversions that scripts call to pass the engine's vector and rotation values.

#include "engine/runtime/Vector.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

class LuaParamDefine {
  public:
    static engine::runtime::Vector3 toVector3(engine::runtime::Vector3 p) {
        SCRIPT_HOOK_STATIC(LuaParamDefine, toVector3, p);
        return p;
    }
    static engine::runtime::Quaternion toQuaternion(engine::runtime::Quaternion p) {
        SCRIPT_HOOK_STATIC(LuaParamDefine, toQuaternion, p);
        return p;
    }
};

}  // namespace vell::core

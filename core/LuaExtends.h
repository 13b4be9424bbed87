#pragma once
// A component whose start and per-frame steps do nothing until a script replaces them.

#include "engine/runtime/Component.h"

namespace engine::script {
template <class T>
struct ScriptClass;
}

class LuaExtends : public engine::runtime::Component {
    template <class T>
    friend struct engine::script::ScriptClass;

  protected:
    void onStart() override;
    void onUpdate() override;
};

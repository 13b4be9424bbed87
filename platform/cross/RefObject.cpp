#include "platform/cross/RefObject.h"

#include <nlohmann/json.hpp>

#include "engine/script/MethodHooks.h"

namespace Parral::Cross::Bean {

std::string RefObject::ToJson() const {
    SCRIPT_HOOK(RefObject, ToJson);
    nlohmann::ordered_json j;
    j["__ref"] = ref;
    j["__type"] = type;
    return j.dump();
}

}  // namespace Parral::Cross::Bean

#include "platform/cross/RefObject.h"

#include <nlohmann/json.hpp>

namespace Parral::Cross::Bean {

std::string RefObject::ToJson() const {
    nlohmann::ordered_json j;
    j["__ref"] = ref;
    j["__type"] = type;
    return j.dump();
}

}  // namespace Parral::Cross::Bean

#pragma once
// The reference form by which a game-side object is named to the Java side, and its constants.

#include <cstdint>
#include <string>

namespace Parral::Cross::Api {

struct GlobalDefine {
    static constexpr std::int64_t REF_PRESET = -1;
    static constexpr std::int64_t REF_DEFAULT = -10000;
    static constexpr const char* TYPE_ENGINE = "engine";
    static constexpr const char* TYPE_NATIVE = "remotePlatform";
};

}  // namespace Parral::Cross::Api

namespace Parral::Cross::Bean {

// Written with "__ref" first and "__type" second.
struct RefObject {
    std::int64_t ref = Api::GlobalDefine::REF_DEFAULT;
    std::string type;

    static RefObject Engine(std::int64_t id) { return RefObject{id, Api::GlobalDefine::TYPE_ENGINE}; }
    // {"__ref":id,"__type":"..."}
    std::string ToJson() const;
};

}  // namespace Parral::Cross::Bean

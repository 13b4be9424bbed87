#pragma once
// Boolean and empty results of bridge calls.

#include <nlohmann/json.hpp>

namespace Orrin::Base::Boxed {

struct CrossBool {
    bool Value = false;

    CrossBool() = default;
    CrossBool(bool value) : Value(value) {}  // NOLINT: converts from a plain boolean
    explicit operator bool() const { return Value; }
};

struct CrossVoid {};

inline void to_json(nlohmann::ordered_json& j, const CrossBool& b) {
    j = nlohmann::ordered_json{{"Value", b.Value}};
}
inline void from_json(const nlohmann::json& j, CrossBool& b) {
    b.Value = j.at("Value").get<bool>();
}
inline void to_json(nlohmann::ordered_json& j, const CrossVoid&) {
    j = nlohmann::ordered_json::object();
}
inline void from_json(const nlohmann::json&, CrossVoid&) {}

}  // namespace Orrin::Base::Boxed

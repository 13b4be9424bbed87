#pragma once
// Reading and writing record members: a member is read under its exact name, else under a name
// that differs only in case; a missing or null member keeps its default, a member of another type
// throws nlohmann::json::type_error. A record lists its members once, in the order its text writes
// them, as `static constexpr auto jsonFields()` returning a tuple of `field(key, &R::member)`.

#include <nlohmann/json.hpp>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Orrin::Services {

const nlohmann::json* findMember(const nlohmann::json& j, std::string_view name);

template <class V>
void readMember(const nlohmann::json& j, std::string_view name, V& out) {
    const nlohmann::json* member = findMember(j, name);
    if (!member || member->is_null()) return;
    // An enum is read as its number, as any integer member is.
    if constexpr (std::is_enum_v<V>)
        out = static_cast<V>(member->get<std::underlying_type_t<V>>());
    else
        out = member->get<V>();
}

// One member of a record under its key; C is the record or a base of it.
template <class C, class V>
struct Field {
    const char* key;
    V C::*member;
};

template <class C, class V>
constexpr Field<C, V> field(const char* key, V C::*member) {
    return {key, member};
}

template <class R>
concept JsonRecord = requires {
    R::jsonFields();
};

template <JsonRecord R>
void to_json(nlohmann::ordered_json& j, const R& r) {
    j = nlohmann::ordered_json::object();
    std::apply([&](const auto&... f) { ((j[f.key] = r.*f.member), ...); }, R::jsonFields());
}

template <JsonRecord R>
void from_json(const nlohmann::json& j, R& r) {
    std::apply([&](const auto&... f) { (readMember(j, f.key, r.*f.member), ...); }, R::jsonFields());
}

}  // namespace Orrin::Services

#pragma once
// Reading and writing record members: a member is read under its exact name, else under a name
// that differs only in case; a missing member keeps its default.

#include <nlohmann/json.hpp>
#include <string_view>

namespace Orrin::Services {

const nlohmann::json* findMember(const nlohmann::json& j, std::string_view name);

template <class V>
void readMember(const nlohmann::json& j, std::string_view name, V& out) {
    const nlohmann::json* member = findMember(j, name);
    if (member && !member->is_null()) out = member->get<V>();
}

}  // namespace Orrin::Services

/*
 * Looks up a record member in a JSON object, first by its exact name and then by a scan that
 * ignores case.
 */
#include "platform/services/JsonFields.h"

#include <cctype>

namespace Orrin::Services {

// The pointer refers into j, so it is valid only while j lives and is not changed; null means that
// no key fits.
const nlohmann::json* findMember(const nlohmann::json& j, std::string_view name) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a record must be a JSON object", &j);
    if (auto it = j.find(name); it != j.end()) return &*it;
    // With name "regionId", a key "RegionId" is found here. If several keys differ only in case,
    // the first in the object's order wins.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() != name.size()) continue;
        bool same = true;
        // The casts matter because tolower() is undefined for negative char values, which bytes
        // above 127 can be.
        for (std::size_t i = 0; i < key.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(key[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return &*it;
    }
    return nullptr;
}

}  // namespace Orrin::Services

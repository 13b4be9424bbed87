/*
 * Turns a product into JSON text through its jsonFields() list.
 */
#include "platform/services/Records.h"

#include "engine/script/MethodHooks.h"

namespace Orrin::Services {

std::string ClientProduct::ToString() const {
    SCRIPT_HOOK(ClientProduct, ToString);
    nlohmann::ordered_json j = *this;
    // dump() throws a type_error if a string is not valid UTF-8.
    return j.dump();
}

}  // namespace Orrin::Services

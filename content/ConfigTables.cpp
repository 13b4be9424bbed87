// Registration of the config-table classes of vellGameData with their key rules.
#include "content/ProtoDatabase.h"

namespace vell::content {

void registerConfigTables(TableRegistry& registry) {
    (void)registry;
}

}  // namespace vell::content

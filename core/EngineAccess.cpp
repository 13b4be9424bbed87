#include "core/EngineAccess.h"

#include <memory>

#include "engine/assets/AssetFolders.h"
#include "engine/runtime/Engine.h"

namespace vell::core {

using ::engine::runtime::Engine;

::engine::runtime::Time& engineTime() {
    if (Engine* e = Engine::current()) return e->time();
    static ::engine::runtime::SystemClock clock;
    static ::engine::runtime::Time standIn(clock);
    return standIn;
}

::engine::runtime::Random& engineRandom() {
    if (Engine* e = Engine::current()) return e->random();
    static ::engine::runtime::Random standIn;
    return standIn;
}

::engine::runtime::Device& engineDevice() {
    if (Engine* e = Engine::current()) return e->device();
    static ::engine::runtime::Device standIn;
    return standIn;
}

namespace {
::engine::storage::SettingsStore* installedStore = nullptr;
}

::engine::storage::SettingsStore& settingsStore() {
    if (installedStore) return *installedStore;
    static auto fallback = std::make_unique<::engine::storage::SettingsStore>(
        ::engine::assets::AssetFolders::fromEnvironment().persistent());
    return *fallback;
}

void installSettingsStore(::engine::storage::SettingsStore* store) {
    installedStore = store;
}

}  // namespace vell::core

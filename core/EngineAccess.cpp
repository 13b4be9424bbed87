#include "core/EngineAccess.h"

#include <memory>

#include "core/Run.h"
#include "engine/assets/AssetFolders.h"
#include "engine/runtime/Engine.h"

namespace vell::core {

using ::engine::runtime::Engine;

::engine::runtime::Time& engineTime() {
    if (Engine* e = Engine::current()) return e->time();
    // Declared before standIn, which uses it: statics are destroyed in reverse order, so the clock
    // outlives its user.
    static ::engine::runtime::SystemClock clock;
    static ::engine::runtime::Time standIn(clock);
    return standIn;
}

::engine::runtime::Random& engineRandom() {
    if (Engine* e = Engine::current()) return e->random();
    return Run::state<::engine::runtime::Random>();
}

::engine::runtime::Device& engineDevice() {
    if (Engine* e = Engine::current()) return e->device();
    static ::engine::runtime::Device standIn;
    return standIn;
}

namespace {

// The run's settings store: the installed one, else one in the persistent folder made on first use.
struct SettingsRun {
    ::engine::storage::SettingsStore* installed = nullptr;
    std::unique_ptr<::engine::storage::SettingsStore> own;
};

}  // namespace

::engine::storage::SettingsStore& settingsStore() {
    auto& run = Run::state<SettingsRun>();
    // An installed store wins even if the default was already opened; that one is kept and used
    // again after a null install.
    if (run.installed) return *run.installed;
    if (!run.own)
        run.own = std::make_unique<::engine::storage::SettingsStore>(
            ::engine::assets::AssetFolders::fromEnvironment().persistent());
    return *run.own;
}

void installSettingsStore(::engine::storage::SettingsStore* store) {
    Run::state<SettingsRun>().installed = store;
}

}  // namespace vell::core

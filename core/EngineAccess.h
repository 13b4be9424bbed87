// The running engine's services for code that has no component at hand. Without an engine (tools,
// tests that build none) each answers a process-wide stand-in over the real clock.
#pragma once

#include "engine/runtime/Device.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/storage/SettingsStore.h"

namespace vell::core {

engine::runtime::Time& engineTime();
engine::runtime::Random& engineRandom();
engine::runtime::Device& engineDevice();

// The key-value settings store of the run: the one installed, else one opened on first use in the
// persistent data folder.
engine::storage::SettingsStore& settingsStore();
// Observes store (not owned) as the settings store of the run; null goes back to the default.
void installSettingsStore(engine::storage::SettingsStore* store);

}  // namespace vell::core

// The running engine's services for code that has no component at hand. Without an engine (tools,
// tests that build none) each answers a process-wide stand-in over the real clock.
#pragma once

#include "engine/runtime/Device.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

namespace vell::core {

engine::runtime::Time& engineTime();
engine::runtime::Random& engineRandom();
engine::runtime::Device& engineDevice();

}  // namespace vell::core

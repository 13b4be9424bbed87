#include "core/EngineAccess.h"

#include "engine/runtime/Engine.h"

namespace vell::core {

using engine::runtime::Engine;

engine::runtime::Time& engineTime() {
    if (Engine* e = Engine::current()) return e->time();
    static engine::runtime::SystemClock clock;
    static engine::runtime::Time standIn(clock);
    return standIn;
}

engine::runtime::Random& engineRandom() {
    if (Engine* e = Engine::current()) return e->random();
    static engine::runtime::Random standIn;
    return standIn;
}

engine::runtime::Device& engineDevice() {
    if (Engine* e = Engine::current()) return e->device();
    static engine::runtime::Device standIn;
    return standIn;
}

}  // namespace vell::core

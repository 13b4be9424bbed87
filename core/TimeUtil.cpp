#include "core/TimeUtil.h"

#include "engine/runtime/Engine.h"

namespace vell::core {

TimeUtil::DateTime TimeUtil::deviceNow() {
    const auto* engine = engine::runtime::Engine::current();
    return engine ? engine->clock().now() : std::chrono::system_clock::now();
}

std::int64_t TimeUtil::dataTimeToInt(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace vell::core

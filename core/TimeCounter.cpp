#include "core/TimeCounter.h"

#include "core/Data.h"
#include "core/TimeUtil.h"

namespace vell::core {

std::int64_t TimeCounter::now() {
    const Data* data = Data::getInstance();
    return (data ? data->offServerTime : 0) + TimeUtil::dataTimeToInt(TimeUtil::deviceNow());
}

}  // namespace vell::core

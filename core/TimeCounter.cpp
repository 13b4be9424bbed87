/*
 * Runs countdowns that measure elapsed time against a start stamp instead of counting down a
 * stored number. CreateTimer takes a counter from the pool and stamps it, addLabel subscribes it
 * to the GUI pass, and each tick either writes the remaining time or, at the end, calls the
 * callback and disposes the counter back to the pool. All stamps come from now(), so a change of
 * the server offset moves running counters too. The flags isDispose, autoDispose and inPool_ keep
 * a counter from ticking after its end or entering the pool twice.
 */
#include "core/TimeCounter.h"

#include <chrono>

#include "core/GameCore.h"
#include "core/ObjectPool.h"
#include "core/Run.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

TimeCounter::RunState& TimeCounter::runState() {
    return Run::state<RunState>();
}

using Pool = ObjectPool<TimeCounter::Ptr>;

TimeCounter::TimeCounter(std::int64_t time) : cellTime(time) {
    startCount();
}

std::int64_t TimeCounter::now() {
    SCRIPT_HOOK_STATIC(TimeCounter, now);
    // The first pair of parentheses fetches the stored function and the second calls it. An empty
    // std::function throws when called, hence the test before it.
    return (serverOffset() ? serverOffset()() : 0) + TimeUtil::dataTimeToInt(TimeUtil::deviceNow());
}

std::int64_t TimeCounter::nextDay() {
    SCRIPT_HOOK_STATIC(TimeCounter, nextDay);
    // This is the same time of day 86400 seconds on, not a midnight; nextDayZero gives the
    // boundary.
    return now() + 86400;
}

std::int64_t TimeCounter::currentDayZero() {
    SCRIPT_HOOK_STATIC(TimeCounter, currentDayZero);
    auto day = std::chrono::floor<std::chrono::days>(TimeUtil::intToDataTime(now()));
    return TimeUtil::dataTimeToInt(TimeUtil::DateTime(day));
}

std::int64_t TimeCounter::nextDayZero() {
    SCRIPT_HOOK_STATIC(TimeCounter, nextDayZero);
    auto day = std::chrono::floor<std::chrono::days>(TimeUtil::intToDataTime(now()));
    // The day is added to the local date before converting back to seconds. On a day when the zone
    // changes its clock, midnight is 23 or 25 hours after the last one, so adding 86400 seconds
    // would miss it.
    return TimeUtil::dataTimeToInt(TimeUtil::DateTime(day + std::chrono::days(1)));
}

TimeCounter::Ptr TimeCounter::CreateTimer(std::int64_t leftTime) {
    SCRIPT_HOOK_STATIC(TimeCounter, CreateTimer, leftTime);
    const auto make = [leftTime] { return std::make_shared<TimeCounter>(leftTime); };
    Ptr counter = Pool::createObject(kPoolName, make);
    // A counter that went back while its owner kept it stays that owner's; it is dropped here.
    while (counter.use_count() > 1) counter = Pool::createObject(kPoolName, make);
    // Without this, dispose would take the reused counter for one already in the pool and never
    // give it back.
    counter->inPool_ = false;
    // A reused counter takes the new duration even when it is zero, as a new one does.
    counter->cellTime = leftTime;
    counter->startCount();
    return counter;
}

void TimeCounter::resetTime(std::int64_t time) {
    SCRIPT_HOOK(TimeCounter, resetTime, time);
    if (time > 0) cellTime = time;
    startCount();
}

void TimeCounter::startCount() {
    SCRIPT_HOOK(TimeCounter, startCount);
    isDispose = false;
    startTime = now();
}

std::int64_t TimeCounter::leftTime() const {
    SCRIPT_HOOK(TimeCounter, leftTime);
    return now() - startTime;
}

bool TimeCounter::checkTimeOut() const {
    SCRIPT_HOOK(TimeCounter, checkTimeOut);
    // The comparison includes equality, so a counter of zero seconds is finished at its first
    // tick.
    return leftTime() >= cellTime;
}

std::int32_t TimeCounter::getTimeScale() const {
    SCRIPT_HOOK(TimeCounter, getTimeScale);
    if (cellTime == 0) return 0;
    // Integer division drops the unfinished part: with a duration of 10 and 25 seconds elapsed the
    // result is 2.
    return static_cast<std::int32_t>(leftTime() / cellTime);
}

std::string TimeCounter::toTimer() const {
    SCRIPT_HOOK(TimeCounter, toTimer);
    return kpUtility::getTimeStringFromSeconds_MinSec(static_cast<std::int32_t>(leftTime()));
}

std::string TimeCounter::toEndTimer() const {
    SCRIPT_HOOK(TimeCounter, toEndTimer);
    return kpUtility::getTimeStringFromSeconds_MinSec(static_cast<std::int32_t>(cellTime - leftTime()));
}

std::string TimeCounter::toHourTimer() const {
    SCRIPT_HOOK(TimeCounter, toHourTimer);
    auto remaining = static_cast<std::int32_t>(cellTime - leftTime());
    return toTimeFormat ? toTimeFormat(remaining) : kpUtility::getTimeStringFromSeconds(remaining);
}

void TimeCounter::addLabel(Label label, TimeCountCallback endTimeCallBack, std::any arg,
                           TimeFormat formatcall) {
    SCRIPT_HOOK(TimeCounter, addLabel, label, endTimeCallBack, arg, formatcall);
    txt = std::move(label);
    callback = std::move(endTimeCallBack);
    param = std::move(arg);
    hasShown_ = false;
    guiTick_.reset();
    // The GUI pass holds only a weak pointer, so the subscription does not keep the counter alive.
    // The counter must be owned by a shared_ptr when this runs; otherwise the lock fails and it
    // never ticks.
    guiTick_ = GameCore::addGUI([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->tick();
    });
    toTimeFormat = std::move(formatcall);
}

void TimeCounter::showText(const std::string& text) {
    SCRIPT_HOOK(TimeCounter, showText, text);
    // hasShown_ is kept apart from shown_ so that a first text which happens to be empty is still
    // written.
    if (!txt || (hasShown_ && shown_ == text)) return;
    shown_ = text;
    hasShown_ = true;
    txt(text);
}

void TimeCounter::tick() {
    SCRIPT_HOOK(TimeCounter, tick);
    if (isDispose) return;
    if (checkTimeOut()) {
        showText("00:00:00");
        // Kept alive through the callback and the return to the pool.
        Ptr self = weak_from_this().lock();
        // While this is false, a dispose() made from inside the callback returns at once, so the
        // counter cannot be pooled and reused before the callback has ended.
        autoDispose = false;
        if (callback) {
            // The callback runs from a copy because it may call addLabel, which would replace the
            // stored function during its own execution.
            TimeCountCallback cb = callback;
            cb(param);
        }
        autoDispose = true;
        dispose();
        return;
    }
    showText(toHourTimer());
}

void TimeCounter::dispose() {
    SCRIPT_HOOK(TimeCounter, dispose);
    if (!autoDispose || isDispose) return;
    txt = nullptr;
    callback = nullptr;
    isDispose = true;
    guiTick_.reset();
    // A counter brought back to life by a holder while it was still free is in the pool already.
    if (inPool_) return;
    if (Ptr self = weak_from_this().lock()) {
        // Set before the hand-over, so a further dispose sees the counter as pooled already.
        inPool_ = true;
        Pool::reclaimObject(kPoolName, std::move(self));
    }
}

}  // namespace vell::core

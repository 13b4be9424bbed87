/*
 * Implements a set of static helpers that hold no data of their own apart from a small run state
 * fetched through Run. The methods build on each other: the random tests end in selectByOdds, the
 * circle functions reduce to a crossing of two lines, and calcsExpression turns infix text into
 * postfix and hands it to calcuExpressionEx. Most methods open with a hook line naming the method
 * and its arguments, where a script replacement can take over, so a changed name or signature must
 * be changed there too. Helpers call one another through these hooked methods, so replacing one
 * also affects those built on it. The timers are coroutines that do nothing after their first wait
 * until the engine resumes them.
 */
#include "core/kpUtility.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <regex>
#include <stdexcept>

#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/Language.h"
#include "core/NumberText.h"
#include "core/RsaXmlKey.h"
#include "core/Run.h"
#include "engine/runtime/Animation.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Renderer.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

// The reference comes from Run on each call instead of a static kept here, so randIdx() reads and
// writes the value that belongs to the run.
kpUtility::RunState& kpUtility::runState() {
    return Run::state<RunState>();
}

namespace {

bool isOperator(char c) {
    return c == '*' || c == '/' || c == '+' || c == '-';
}

// Float in general format with at most 7 significant digits.
std::string floatText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

// Searches for a match anywhere in the text, so a pattern that must cover the whole text has to
// carry its own ^ and $.
bool matches(std::string_view text, const std::regex& pattern) {
    return std::regex_search(text.begin(), text.end(), pattern);
}

std::string dayWord() {
    return Language::getText("txt_shijian_tian");
}

// Whole days are dropped by the modulo, so a caller that wants them must print them itself: 90061
// seconds is one day and 3661 seconds, and gives "01:01:01".
std::string clockText(std::int32_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60);
}

float length(kpUtility::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

// Below one day only the clock is shown. From one day on the day count and day word come first:
// 90061 gives "1", the day word, a space and "01:01:01".
std::string kpUtility::getTimeStringFromSeconds(std::int32_t seconds) {
    SCRIPT_HOOK_STATIC(kpUtility, getTimeStringFromSeconds, seconds);
    if (seconds / 86400 == 0) return clockText(seconds);
    return fmt::format("{}{} {}", seconds / 86400, dayWord(), clockText(seconds));
}

// Same as getTimeStringFromSeconds below one day, but from one day on only the whole days are
// shown and the rest is cut off: 90061 gives "1" and the day word.
std::string kpUtility::getTimeStringFromSeconds2(std::int32_t seconds) {
    SCRIPT_HOOK_STATIC(kpUtility, getTimeStringFromSeconds2, seconds);
    if (seconds / 86400 == 0) return clockText(seconds);
    return fmt::format("{}{}", seconds / 86400, dayWord());
}

// Whole hours are dropped, not carried into the minutes: 3725 seconds gives "02:05". It suits
// durations below one hour.
std::string kpUtility::getTimeStringFromSeconds_MinSec(std::int32_t seconds) {
    SCRIPT_HOOK_STATIC(kpUtility, getTimeStringFromSeconds_MinSec, seconds);
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

// Hours are not wrapped at 24, so days show up as hours: 90061 seconds gives "25:01:01".
std::string kpUtility::getTimeStringFromSeconds_Hour(std::int32_t seconds) {
    SCRIPT_HOOK_STATIC(kpUtility, getTimeStringFromSeconds_Hour, seconds);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::int32_t kpUtility::GetTimeStamp() {
    SCRIPT_HOOK_STATIC(kpUtility, GetTimeStamp);
    return static_cast<std::int32_t>(TimeUtil::dataTimeToInt(TimeUtil::deviceNow()));
}

TimeUtil::DateTime kpUtility::StampToDateTime(std::string_view timeStamp) {
    SCRIPT_HOOK_STATIC(kpUtility, StampToDateTime, timeStamp);
    const std::int64_t seconds = requireInt64(timeStamp);
    // The stamp is read as a count of 100-ns ticks, so it must fit that range.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / TimeUtil::TIMESCALE;
    // Both signs are tested, because stamps before 1970 are negative, and the test comes before
    // the addition so that the sum is not formed from a value outside the range.
    if (seconds > kMax || seconds < -kMax)
        throw std::out_of_range("time stamp out of range: " + std::string(timeStamp));
    return engineTime().toLocal(TimeUtil::TIME1970) + std::chrono::seconds(seconds);
}

std::string kpUtility::StampToDateTimeStr(std::string_view timeStamp) {
    SCRIPT_HOOK_STATIC(kpUtility, StampToDateTimeStr, timeStamp);
    // floor rounds towards the past, also for times before 1970, so the seconds are cut off and t
    // - day stays between 00:00 and 23:59. The value is already local, so its calendar fields are
    // printed without another conversion.
    auto t = std::chrono::floor<std::chrono::minutes>(StampToDateTime(timeStamp));
    auto day = std::chrono::floor<std::chrono::days>(t);
    std::chrono::year_month_day ymd(day);
    std::chrono::hh_mm_ss hms(t - day);
    return fmt::format("{:04}.{:02}.{:02} {:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       hms.hours().count(), hms.minutes().count());
}

std::string kpUtility::StampToDateTimeStr2(std::string_view timeStamp) {
    SCRIPT_HOOK_STATIC(kpUtility, StampToDateTimeStr2, timeStamp);
    std::chrono::year_month_day ymd(std::chrono::floor<std::chrono::days>(StampToDateTime(timeStamp)));
    return fmt::format("{:04}.{:02}.{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}

// The callback is taken by value so that the coroutine frame holds its own copy across the wait; a
// reference could outlive what it refers to. The same holds for the other timers here.
engine::runtime::Routine kpUtility::DelayCallBack(Callback<> callback1) {
    SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, DelayCallBack, callback1);
    co_await engine::runtime::endOfFrame();
    if (callback1) callback1();
}

engine::runtime::Routine kpUtility::DelayCallBack(double time, Callback<> callback1) {
    SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, DelayCallBack, time, callback1);
    co_await engine::runtime::waitSeconds(time);
    if (callback1) callback1();
}

// Both callbacks run in the same resume, callback1 first, with no wait between them.
engine::runtime::Routine kpUtility::DelayCallBack(double time, Callback<> callback1, Callback<> callback2) {
    SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, DelayCallBack, time, callback1, callback2);
    co_await engine::runtime::waitSeconds(time);
    if (callback1) callback1();
    if (callback2) callback2();
}

// Adds up differences of the real-time clock frame by frame instead of using waitSeconds. The
// callback comes at the end of the first frame in which more than totalTimer seconds have passed,
// so it can be late by up to a frame.
engine::runtime::Routine kpUtility::DelayCallBackIgnorTimeScale(double totalTimer, Callback<> callback1) {
    SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, DelayCallBackIgnorTimeScale, totalTimer, callback1);
    double elapsed = 0;
    double last = engineTime().realTimeSinceStart();
    // With zero or negative time the callback runs at once, without waiting for the end of a
    // frame.
    if (totalTimer <= 0) {
        if (callback1) callback1();
        co_return;
    }
    while (true) {
        co_await engine::runtime::endOfFrame();
        const double now = engineTime().realTimeSinceStart();
        elapsed += now - last;
        last = now;
        if (elapsed > totalTimer) {
            if (callback1) callback1();
            co_return;
        }
    }
}

// Reports the starting count at once, then the remaining seconds after each step, and finally
// calls finishCallback. subTimer says how much time must pass before a report, while the amount
// taken off is the whole seconds that really passed.
engine::runtime::Routine kpUtility::CountdownTimer(std::int32_t totalTimer, std::int32_t subTimer,
                                                   Callback<std::int32_t> unitCallBack,
                                                   Callback<> finishCallback) {
    SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, CountdownTimer, totalTimer, subTimer, unitCallBack, finishCallback);
    if (unitCallBack) unitCallBack(totalTimer);
    double elapsed = 0;
    double last = engineTime().realTimeSinceStart();
    while (true) {
        // Tested before the wait, so a start value below 1 reports once and finishes without
        // waiting. When a countdown reaches 0, unitCallBack gets the 0 first and finishCallback
        // follows in the same resume.
        if (totalTimer < 1) {
            if (finishCallback) finishCallback();
            co_return;
        }
        co_await engine::runtime::endOfFrame();
        const double now = engineTime().realTimeSinceStart();
        elapsed += now - last;
        last = now;
        if (elapsed > subTimer) {
            const double whole = std::floor(elapsed);
            // A long frame takes all its whole seconds at once, but the count stops at 0.
            totalTimer = std::max(0, totalTimer - static_cast<std::int32_t>(whole));
            // The fraction is kept for the next step so that the countdown does not drift. With
            // subTimer 1 and 2.3 seconds elapsed, a count of 10 becomes 8 and 0.3 seconds stay in
            // hand.
            elapsed -= whole;
            if (unitCallBack) unitCallBack(totalTimer);
        }
    }
}

// Hides the object and shows it again at the end of the frame. The weak handle is tested again
// after the wait, because the object may be destroyed in between.
engine::runtime::Routine kpUtility::DelayShow3DModel(
    engine::runtime::Weak<engine::runtime::GameObject> target) {
    SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, DelayShow3DModel, target);
    if (target) target->setActive(false);
    co_await engine::runtime::endOfFrame();
    if (target) target->setActive(true);
}

// Picks an index with a chance proportional to its weight by walking the list and subtracting the
// weights passed. With weights 10, 30, 60 and r = 35, the first weight leaves 25, which is below
// 30, so the result is 1. A weight of 0 is not picked.
std::int32_t kpUtility::randomIntWeight(const std::vector<std::int32_t>& weightslist, std::int32_t total) {
    SCRIPT_HOOK_STATIC(kpUtility, randomIntWeight, weightslist, total);
    // A total of -1 asks for the sum of the weights. A caller may pass a larger total to leave
    // room for no pick: weights summing to 40 with total 100 give -1 in 60 of 100 cases.
    if (total == -1) total = std::accumulate(weightslist.begin(), weightslist.end(), 0);
    std::int32_t r = engineRandom().range(0, total);
    for (std::size_t i = 0; i < weightslist.size(); ++i) {
        if (r < weightslist[i]) return static_cast<std::int32_t>(i);
        r -= weightslist[i];
    }
    // Reached when the draw lies beyond the sum of the weights, and also for an empty list, so
    // callers must test for -1 before using the result as an index.
    return -1;
}

// Draws catchCount indices from 0 to arrayCount - 1. Without repeat it is a partial shuffle: the
// first n entries of pool are those not drawn yet, and each draw shrinks that part by one.
std::vector<std::int32_t> kpUtility::randomNoRepeatElement(std::int32_t arrayCount, std::int32_t catchCount,
                                                           bool repeat) {
    SCRIPT_HOOK_STATIC(kpUtility, randomNoRepeatElement, arrayCount, catchCount, repeat);
    if (arrayCount < catchCount) {
        DebugTool::Log("The Array count can't less than catchCount.");
        // Without repeat there are not enough distinct indices, so the result is shorter than
        // asked for. With repeat the requested count stands.
        if (!repeat) catchCount = arrayCount;
    }
    if (arrayCount <= 0 || catchCount <= 0) return {};
    std::vector<std::int32_t> pool(static_cast<std::size_t>(arrayCount));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<std::int32_t> out;
    out.reserve(static_cast<std::size_t>(catchCount));
    std::int32_t n = arrayCount;
    auto& random = engineRandom();
    for (std::int32_t i = 0; i < catchCount; ++i) {
        if (n < 0) n = arrayCount - 1;
        std::int32_t a = random.range(0, repeat ? arrayCount : n);
        out.push_back(pool[static_cast<std::size_t>(a)]);
        --n;
        // Moves the drawn entry behind the part still in play so that it cannot be drawn again.
        // With 5 entries and a = 1, index 1 is returned and then changes places with entry 4,
        // leaving 0, 4, 2, 3 for the next draw.
        if (!repeat && a != n)
            std::swap(pool[static_cast<std::size_t>(a)], pool[static_cast<std::size_t>(n)]);
    }
    return out;
}

std::string kpUtility::getTimeStringForSeconds(std::int32_t seconds) {
    SCRIPT_HOOK_STATIC(kpUtility, getTimeStringForSeconds, seconds);
    return std::to_string(seconds);
}

std::string kpUtility::GetTimeString(float n) {
    SCRIPT_HOOK_STATIC(kpUtility, GetTimeString, n);
    return "";
}

bool kpUtility::selectByPercent(std::int32_t percent, std::int32_t totalPercent) {
    SCRIPT_HOOK_STATIC(kpUtility, selectByPercent, percent, totalPercent);
    return selectByOdds(percent, totalPercent);
}

// The chance is given in thousandths: 250 succeeds one time in four.
bool kpUtility::selectByThouth(std::int32_t tenth) {
    SCRIPT_HOOK_STATIC(kpUtility, selectByThouth, tenth);
    return selectByOdds(tenth, 1000);
}

// The chance is given in ten-thousandths: 2500 succeeds one time in four.
bool kpUtility::selectByTenTh(std::int32_t tenth) {
    SCRIPT_HOOK_STATIC(kpUtility, selectByTenTh, tenth);
    return selectByOdds(tenth, 10000);
}

void kpUtility::setParent(engine::runtime::GameObject& parent, engine::runtime::GameObject& child) {
    SCRIPT_HOOK_STATIC(kpUtility, setParent, parent, child);
    child.setParent(&parent);
}

// A plain range test works for every char value, including the bytes of multi-byte text, which are
// negative where char is signed. decode relies on this when it scans arbitrary input.
bool kpUtility::isNumber(char c) {
    SCRIPT_HOOK_STATIC(kpUtility, isNumber, c);
    return c >= '0' && c <= '9';
}

// Succeeds in upNum of downNum cases by drawing from 1 to downNum: with 30 of 100 the draws 1 to
// 30 succeed. This relies on the integer range leaving out its upper bound, hence the + 1.
bool kpUtility::selectByOdds(std::int32_t upNum, std::int32_t downNum) {
    SCRIPT_HOOK_STATIC(kpUtility, selectByOdds, upNum, downNum);
    // The certain cases are settled before the draw and use up no random number. The first test
    // also turns a zero or negative downNum into a failure, even when upNum is larger.
    if (upNum < 1 || downNum < 1) return false;
    if (upNum >= downNum) return true;
    return engineRandom().range(1, downNum + 1) <= upNum;
}

// The result lies at distance 1 from targetPt in the x-z plane, at the same height.
Vec3 kpUtility::randomInRange(Vec3 targetPt) {
    SCRIPT_HOOK_STATIC(kpUtility, randomInRange, targetPt);
    const float a = engineRandom().range(0.0f, 360.0f);
    return Vec3{targetPt.x + std::sin(a), targetPt.y, targetPt.z + std::cos(a)};
}

// Crossing of two endless lines, not of segments; t is the position along u1 to u2. For
// (0,0)-(4,0) and (1,-1)-(1,1), t is 2 / 8 = 0.25 and the result (1,0). Parallel lines make the
// divisor 0 and give infinite or NaN coordinates instead of an error.
kpUtility::Vec2 kpUtility::intersection(Vec2 u1, Vec2 u2, Vec2 v1, Vec2 v2) {
    SCRIPT_HOOK_STATIC(kpUtility, intersection, u1, u2, v1, v2);
    const float t = ((u1.x - v1.x) * (v1.y - v2.y) - (u1.y - v1.y) * (v1.x - v2.x)) /
                    ((u1.x - u2.x) * (v1.y - v2.y) - (u1.y - u2.y) * (v1.x - v2.x));
    return Vec2{u1.x + (u2.x - u1.x) * t, u1.y + (u2.y - u1.y) * t};
}

// Finds the foot p of the perpendicular from the centre to the line, then goes half the chord
// length h both ways along the line. For radius 5 around (0,0) and the line y = 3, p is (0,3), h
// is 4 and the points are (4,3) and (-4,3). p1 is the one in the direction from l1 to l2.
void kpUtility::intersection_line_circle(Vec2 c, float r, Vec2 l1, Vec2 l2, Vec2& p1, Vec2& p2) {
    SCRIPT_HOOK_STATIC(kpUtility, intersection_line_circle, c, r, l1, l2, p1, p2);
    p1 = Vec2{};
    p2 = Vec2{};
    // A second point on the perpendicular through c: the line's direction turned by 90 degrees and
    // added to the centre.
    const Vec2 normal{c.x + (l1.y - l2.y), c.y + (l2.x - l1.x)};
    const Vec2 p = intersection(normal, c, l1, l2);
    const Vec2 pc{p.x - c.x, p.y - c.y};
    // If the line misses the circle the root is taken of a negative number, so both points become
    // NaN; callers can use that to detect a miss.
    const float h = std::sqrt(r * r - (pc.x * pc.x + pc.y * pc.y));
    const Vec2 dir{l2.x - l1.x, l2.y - l1.y};
    const float len = length(dir);
    p1 = Vec2{p.x + dir.x * h / len, p.y + dir.y * h / len};
    p2 = Vec2{p.x - dir.x * h / len, p.y - dir.y * h / len};
}

// Reduces the problem to a line and a circle: the crossings lie on the line through p at right
// angles to the line between the centres.
void kpUtility::intersection_circle_circle(Vec2 c1, float r1, Vec2 c2, float r2, Vec2& p1, Vec2& p2) {
    SCRIPT_HOOK_STATIC(kpUtility, intersection_circle_circle, c1, r1, c2, r2, p1, p2);
    const Vec2 d{c2.x - c1.x, c2.y - c1.y};
    const float dist = length(d);
    // u is the position of that line between the centres, 0 at c1 and 1 at c2. Equal radii give
    // 0.5: for radius 5 around (0,0) and (6,0), p is (3,0) and the points are (3,4) and (3,-4).
    const float u = ((r1 * r1 - r2 * r2) / (dist * dist) + 1) * 0.5f;
    const Vec2 p{c1.x + d.x * u, c1.y + d.y * u};
    const Vec2 q{p.x + (c1.y - c2.y), p.y + (c2.x - c1.x)};
    intersection_line_circle(c1, r1, p, q, p1, p2);
}

// Measured in the x-z plane; a point exactly at the radius counts as inside.
bool kpUtility::CheckCircleRange(Vec3 _actorPt, Vec3 _startPos, float radius) {
    SCRIPT_HOOK_STATIC(kpUtility, CheckCircleRange, _actorPt, _startPos, radius);
    return length(Vec2{_actorPt.x - _startPos.x, _actorPt.z - _startPos.z}) <= radius;
}

// Tests distance first, then direction, both in the x-z plane. The two radii are added, so an
// object is within reach as soon as its edge touches the sector's range, but the angle is tested
// for its centre alone.
bool kpUtility::CheckSectorRange(Vec3 _effectObjPt, float radius, Vec3 _startPos, Vec3 castForWard,
                                 float _radius, float _angle) {
    SCRIPT_HOOK_STATIC(kpUtility, CheckSectorRange, _effectObjPt, radius, _startPos, castForWard, _radius,
                       _angle);
    const Vec2 toObj{_effectObjPt.x - _startPos.x, _effectObjPt.z - _startPos.z};
    if (length(toObj) > radius + _radius) return false;
    const Vec2 forward{castForWard.x, castForWard.z};
    const float dot = (toObj.x * forward.x + toObj.y * forward.y) / (length(toObj) * length(forward));
    const float a = dot == 1.0f ? 0.0f : std::acos(dot);
    // _angle is the full opening in degrees, so half of it is allowed on each side: 90 admits up
    // to 45 degrees from castForWard. An object exactly at _startPos gives 0 / 0 above, and the
    // NaN counts as inside.
    return std::isnan(a) || a <= _angle * 0.017453292f * 0.5f;
}

bool kpUtility::TouchBegin() {
    SCRIPT_HOOK_STATIC(kpUtility, TouchBegin);
    auto* e = engine::runtime::Engine::current();
    if (!e) return false;
    const auto& input = e->input();
    if (input.mouseButtonDown(0)) return true;
    // The count is tested first because touches()[0] needs at least one entry. A second finger
    // makes the touch test fail.
    return input.touchCount() == 1 && input.touches()[0].phase == engine::runtime::TouchPhase::Began;
}

bool kpUtility::TouchEnd() {
    SCRIPT_HOOK_STATIC(kpUtility, TouchEnd);
    auto* e = engine::runtime::Engine::current();
    if (!e) return false;
    const auto& input = e->input();
    if (input.mouseButtonUp(0)) return true;
    // Without this test an empty list would pass the loop below and report an end in every frame
    // without touches.
    if (input.touchCount() < 1) return false;
    for (const auto& touch : input.touches()) {
        // One finger still down is enough to fail, so the end is reported when all listed touches
        // have ended in this frame.
        if (touch.phase != engine::runtime::TouchPhase::Ended) return false;
    }
    return true;
}

// True for exactly one finger that moved in this frame; a finger held still does not count, and
// the mouse is not looked at.
bool kpUtility::TouchIng() {
    SCRIPT_HOOK_STATIC(kpUtility, TouchIng);
    auto* e = engine::runtime::Engine::current();
    if (!e) return false;
    const auto& input = e->input();
    return input.touchCount() == 1 && input.touches()[0].phase == engine::runtime::TouchPhase::Moved;
}

std::string kpUtility::getValueByLanguage(const google::protobuf::Message& data, std::string_view key) {
    SCRIPT_HOOK_STATIC(kpUtility, getValueByLanguage, data, key);
    using google::protobuf::FieldDescriptor;
    const FieldDescriptor* field = data.GetDescriptor()->FindFieldByName(std::string(key));
    // Repeated fields are refused here because the single-value getters of protobuf reflection
    // below must not be called on them.
    if (!field || field->is_repeated()) {
        throw std::invalid_argument("no field \"" + std::string(key) + "\" in " +
                                    data.GetDescriptor()->name());
    }
    const auto* r = data.GetReflection();
    // Presence is not checked, so an unset field gives its default value as text. Enums come out
    // as their number, not their name, and nested messages as one line of debug text.
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return std::to_string(r->GetInt32(data, field));
        case FieldDescriptor::CPPTYPE_INT64:
            return std::to_string(r->GetInt64(data, field));
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::to_string(r->GetUInt32(data, field));
        case FieldDescriptor::CPPTYPE_UINT64:
            return std::to_string(r->GetUInt64(data, field));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return fmt::format("{}", r->GetFloat(data, field));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return fmt::format("{}", r->GetDouble(data, field));
        case FieldDescriptor::CPPTYPE_BOOL:
            return r->GetBool(data, field) ? "True" : "False";
        case FieldDescriptor::CPPTYPE_ENUM:
            return std::to_string(r->GetEnumValue(data, field));
        case FieldDescriptor::CPPTYPE_STRING:
            return r->GetString(data, field);
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return r->GetMessage(data, field).ShortDebugString();
    }
    return {};
}

// Operators wait on a stack until one that does not bind tighter, a closing bracket or the end of
// the text pushes them out. "2+3*4" becomes "2|3|4|*|+" and evaluates to "14".
std::string kpUtility::calcsExpression(std::string_view text) {
    SCRIPT_HOOK_STATIC(kpUtility, calcsExpression, text);
    std::string expression;
    for (char c : text) {
        if (c != ' ') expression.push_back(c);
    }
    std::string output;
    std::vector<char> ops;
    auto emit = [&output](char op) {
        output.push_back(op);
        output.push_back('|');
    };
    std::size_t i = 0;
    while (i < expression.size()) {
        char c = expression[i];
        if (isNumber(c)) {
            while (i < expression.size() && isNumber(expression[i])) output.push_back(expression[i++]);
            output.push_back('|');
            continue;
        }
        if (c == '(') {
            ops.push_back(c);
        } else if (c == ')') {
            while (!ops.empty() && ops.back() != '(') {
                emit(ops.back());
                ops.pop_back();
            }
            if (!ops.empty()) ops.pop_back();
        } else if (isOperator(c)) {
            // Operators of equal rank are emitted before the new one is pushed, which makes
            // evaluation run from left to right: "8-3-2" becomes "8|3|-|2|-" and gives 3. The
            // empty test must come first, since back() needs an element.
            while (!ops.empty() && ops.back() != '(' &&
                   !verifyOP(std::string_view(&expression[i], 1), std::string_view(&ops.back(), 1))) {
                emit(ops.back());
                ops.pop_back();
            }
            ops.push_back(c);
        }
        ++i;
    }
    while (!ops.empty()) {
        emit(ops.back());
        ops.pop_back();
    }
    if (!output.empty() && output.back() == '|') output.pop_back();
    return calcuExpressionEx(output);
}

// Evaluates the postfix items with a stack of number texts. An empty expression or a bare "0"
// gives "1" without being evaluated.
std::string kpUtility::calcuExpressionEx(std::string_view expression) {
    SCRIPT_HOOK_STATIC(kpUtility, calcuExpressionEx, expression);
    if (expression.empty() || expression == "0") return "1";
    std::vector<std::string> stack;
    for (const std::string& raw : SplitWithString(expression, "|")) {
        std::string item;
        for (char c : raw) {
            if (c != ' ') item.push_back(c);
        }
        if (item.empty()) continue;
        // Only items of the input are sorted by their first character. Results go straight onto
        // the stack, so a negative one such as -3 is not mistaken for an operator.
        if (isNumber(item.front())) {
            stack.push_back(item);
            continue;
        }
        if (stack.empty()) continue;
        // The right operand was pushed last and comes off first; this order matters for - and /.
        float operand2 = requireFloat(stack.back());
        stack.pop_back();
        if (stack.empty()) continue;
        float operand1 = requireFloat(stack.back());
        stack.pop_back();
        // Rounding to 7 digits happens after every operation, so "10/3*3" gives "9.999999" and not
        // "10".
        stack.push_back(floatText(calculate(operand1, operand2, item)));
    }
    if (stack.empty())
        throw std::invalid_argument("expression has no value: \"" + std::string(expression) + "\"");
    return stack.front();
}

// True when operator1 binds tighter than operator2. Equal rank gives false, which calcsExpression
// needs for its left-to-right order.
bool kpUtility::verifyOP(std::string_view operator1, std::string_view operator2) {
    SCRIPT_HOOK_STATIC(kpUtility, verifyOP, operator1, operator2);
    return (operator1 == "*" || operator1 == "/") && (operator2 == "+" || operator2 == "-");
}

float kpUtility::calculate(float operand1, float operand2, std::string_view op) {
    SCRIPT_HOOK_STATIC(kpUtility, calculate, operand1, operand2, op);
    if (op == "*") return operand1 * operand2;
    if (op == "/") return operand1 / operand2;
    if (op == "+") return operand1 + operand2;
    if (op == "-") return operand1 - operand2;
    // An unknown operator leaves the left operand unchanged.
    return operand1;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a||b" split at "|" gives "a", "" and
// "b", and an empty source gives one empty piece.
std::vector<std::string> kpUtility::SplitWithString(std::string_view sourceString,
                                                    std::string_view splitString) {
    SCRIPT_HOOK_STATIC(kpUtility, SplitWithString, sourceString, splitString);
    // An empty separator would be found at every position without moving pos forward, and the loop
    // would not end.
    if (splitString.empty()) return {std::string(sourceString)};
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = sourceString.find(splitString, pos);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(sourceString.substr(pos, at - pos));
        pos = at + splitString.size();
    }
    pieces.emplace_back(sourceString.substr(pos));
    return pieces;
}

// Lists the positions of the set bits, lowest first: 13 is 1 + 4 + 8 and gives 0, 2, 3. Zero and
// negative values give an empty list.
std::vector<std::int32_t> kpUtility::calcMask(std::int32_t val) {
    SCRIPT_HOOK_STATIC(kpUtility, calcMask, val);
    if (val <= 0) return {};
    // 64 bits are needed because the powers run one step past val, which for values from 2^30 up
    // is 2^31 and no longer fits in 32 bits.
    std::vector<std::int64_t> arr;
    std::int64_t p = 1;
    while (p <= val) {
        arr.push_back(p);
        p <<= 1;
    }
    // recursiveCalcMask finds the highest power below val by checking that the next one is larger,
    // so the list must end with a power above val.
    arr.push_back(p);
    std::vector<std::int64_t> powers;
    recursiveCalcMask(val, arr, powers);
    std::vector<std::int32_t> bits;
    bits.reserve(powers.size());
    for (std::int64_t power : powers) {
        std::int32_t bit = 0;
        while ((std::int64_t{1} << bit) < power) ++bit;
        bits.push_back(bit);
    }
    return bits;
}

// Takes off the highest power contained in val and repeats with the rest until the rest is itself
// a power of two. arr must hold the ascending powers of two up to one above val.
void kpUtility::recursiveCalcMask(std::int32_t val, const std::vector<std::int64_t>& arr,
                                  std::vector<std::int64_t>& outArr) {
    SCRIPT_HOOK_STATIC(kpUtility, recursiveCalcMask, val, arr, outArr);
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (arr[i] == val) {
            outArr.push_back(val);
            return;
        }
        if (arr[i] < val && i + 1 < arr.size() && arr[i + 1] > val) {
            recursiveCalcMask(static_cast<std::int32_t>(val - arr[i]), arr, outArr);
            // Appended after the recursive call, so the smaller powers come first in outArr.
            outArr.push_back(arr[i]);
            return;
        }
    }
}

bool kpUtility::IsTelephone(std::string_view s) {
    SCRIPT_HOOK_STATIC(kpUtility, IsTelephone, s);
    // The pattern is static, so it is compiled on the first call only. The group of 3 or 4 digits
    // and a dash is optional; 6 to 8 digits must follow and end the text.
    static const std::regex pattern(R"(^(\d{3,4}-)?\d{6,8}$)");
    return matches(s, pattern);
}

bool kpUtility::IsHandset(std::string_view s) {
    SCRIPT_HOOK_STATIC(kpUtility, IsHandset, s);
    static const std::regex pattern(R"(^[1]+[3,4,5,7,8]+\d{9})");
    return matches(s, pattern);
}

bool kpUtility::IsIDcard(std::string_view s) {
    SCRIPT_HOOK_STATIC(kpUtility, IsIDcard, s);
    // Each alternative covers the whole text, so 15 or 18 digits pass while 16 or 17 do not.
    static const std::regex pattern(R"((^\d{18}$)|(^\d{15}$))");
    return matches(s, pattern);
}

bool kpUtility::IsNumber(std::string_view s) {
    SCRIPT_HOOK_STATIC(kpUtility, IsNumber, s);
    // The star also accepts no digits at all, so an empty text passes; callers that need a value
    // must test for that.
    static const std::regex pattern(R"(^[0-9]*$)");
    return matches(s, pattern);
}

bool kpUtility::IsPostalcode(std::string_view s) {
    SCRIPT_HOOK_STATIC(kpUtility, IsPostalcode, s);
    static const std::regex pattern(R"(^\d{6}$)");
    return matches(s, pattern);
}

bool kpUtility::IsEmail(std::string_view s) {
    SCRIPT_HOOK_STATIC(kpUtility, IsEmail, s);
    static const std::regex pattern(R"(\w+@\w+\.\w+)");
    return matches(s, pattern);
}

// Works on bytes and repeats the key as needed. The byte 65 with the key byte 107 is written as
// "@172". An empty key returns the text unchanged.
std::string kpUtility::encode(std::string_view src, std::string_view key) {
    SCRIPT_HOOK_STATIC(kpUtility, encode, src, key);
    if (key.empty()) return std::string(src);
    std::string out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        int sum = static_cast<unsigned char>(key[i % key.size()]) + static_cast<unsigned char>(src[i]);
        out += '@';
        out += std::to_string(sum);
    }
    return out;
}

// Reads each run of digits as one number and takes the key byte off again: 172 - 107 gives 65.
// Whatever stands between the numbers merely separates them.
std::string kpUtility::decode(std::string_view src, std::string_view key) {
    SCRIPT_HOOK_STATIC(kpUtility, decode, src, key);
    if (src.empty() || key.empty()) return std::string(src);
    std::string out;
    std::size_t i = 0;
    std::size_t index = 0;
    bool any = false;
    while (i < src.size()) {
        if (!isNumber(src[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < src.size() && isNumber(src[i])) ++i;
        std::int32_t number = 0;
        try {
            number = requireInt32(src.substr(start, i - start));
        } catch (const std::exception&) {
            // A number that cannot be read drops the part decoded so far and returns the input, so
            // the caller gets either the full result or src.
            return std::string(src);
        }
        int byte = number - static_cast<unsigned char>(key[index % key.size()]);
        out.push_back(static_cast<char>(byte & 0xFF));
        // Moves on once per number, not per character, to stay in step with encode, which uses one
        // key byte per text byte.
        ++index;
        any = true;
    }
    // A text without digits was not written by encode and is returned unchanged.
    return any ? out : std::string(src);
}

std::string kpUtility::RSAEncrypt(std::string_view content) {
    SCRIPT_HOOK_STATIC(kpUtility, RSAEncrypt, content);
    // Read on each call, so nothing here holds on to an earlier key.
    const std::string key = settingsStore().getString(kRsaPublicKeySetting);
    if (key.empty()) throw std::runtime_error("RSA encryption: no public key in the setting RSAPublicKey");
    return rsa::encrypt(key, content);
}

std::string kpUtility::RSADecrypt(std::string_view privatekey, std::string_view content) {
    SCRIPT_HOOK_STATIC(kpUtility, RSADecrypt, privatekey, content);
    return rsa::decrypt(privatekey, content);
}

namespace {

// Visits object itself without testing whether it is active, then its active children, parents
// before children. An inactive child cuts off everything below it. f must not add or remove
// children, because the list is being walked.
template <class F>
void forActiveTree(engine::runtime::GameObject& object, const F& f) {
    f(object);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) forActiveTree(*child, f);
}

}  // namespace

void kpUtility::ChangerModlShader(std::string_view shaderName, engine::runtime::GameObject& transform,
                                  bool isContainChindren) {
    SCRIPT_HOOK_STATIC(kpUtility, ChangerModlShader, shaderName, transform, isContainChindren);
    auto shader = engine::runtime::Shader::find(shaderName);
    if (!shader) {
        DebugTool::LogError("ChangerModlShader: no shader " + std::string(shaderName));
        return;
    }
    // The shader is looked up once before the walk and then shared by all materials reached; empty
    // material slots are skipped.
    forActiveTree(transform, [&](engine::runtime::GameObject& o) {
        for (auto* renderer : o.getComponents<engine::runtime::Renderer>())
            for (auto& material : renderer->materials)
                if (material) material->setShader(shader);
    });
}

void kpUtility::removeAllAnimation(engine::runtime::GameObject& obj) {
    SCRIPT_HOOK_STATIC(kpUtility, removeAllAnimation, obj);
    forActiveTree(obj, [](engine::runtime::GameObject& o) {
        for (auto* animation : o.getComponents<engine::runtime::Animation>()) {
            // letGo must come before reset, which drops the pointer through which the clip is
            // reached. Components without a clip are still stopped.
            if (animation->clip) animation->clip->letGo();
            animation->clip.reset();
            animation->stop();
        }
    });
}

}  // namespace vell::core

// The time, utility and audio classes as scripts see them. A date-time reaches scripts as its Unix
// seconds and a time span as its seconds; a routine comes back as an object to start on a component;
// an out or ref parameter comes back as a further result.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "client/LuaBindingParts.h"
#include "core/AudioMgr.h"
#include "core/Delay.h"
#include "core/GameCore.h"
#include "core/LuaController.h"
#include "core/LuaExtends.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"
#include "core/test_uv.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Vector.h"

namespace vell::core {

namespace {

namespace es = engine::script;
using engine::runtime::GameObject;
using engine::runtime::Routine;
using engine::runtime::Vec2;
using engine::runtime::Vector3;

// Moves the routine to the heap, because pushOwned takes an owning pointer that passes to the
// script's object.
std::unique_ptr<Routine> routine(Routine made) {
    return std::make_unique<Routine>(std::move(made));
}

// Scripts hold the engine's Vector3 while the geometry functions of kpUtility take Vec3, so
// vectors are converted on the way in here and on the way out in vector3.
Vec3 vec3(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// Makes a new object for the script; changing it does not touch the vector that was passed in.
std::unique_ptr<Vector3> vector3(const Vec3& v) {
    return std::make_unique<Vector3>(Vector3{v.x, v.y, v.z});
}

std::unique_ptr<Vec2> vec2(Vec2 v) {
    return std::make_unique<Vec2>(v);
}

// DelayCallBack(callback1), DelayCallBack(time, callback1) or DelayCallBack(time, callback1, callback2).
int delayCallBackBody(lua_State* L) {
    // The first argument's type picks the form. lua_type is strict, so the string "2" does not
    // count as a number here, although Lua could convert it.
    if (lua_type(L, 1) != LUA_TNUMBER) {
        es::pushOwned(L, routine(kpUtility::DelayCallBack(scriptCallback<>(es::get<es::LuaRef>(L, 1)))));
        return 1;
    }
    const double time = es::get<double>(L, 1);
    auto callback1 = scriptCallback<>(es::get<es::LuaRef>(L, 2));
    // The form is picked by the number of arguments, not by their values: DelayCallBack(2, f, nil)
    // has three and takes the two-callback form with an empty second callback, while
    // DelayCallBack(2, f) has two.
    es::pushOwned(
        L, routine(lua_gettop(L) >= 3 ? kpUtility::DelayCallBack(time, std::move(callback1),
                                                                 scriptCallback<>(es::get<es::LuaRef>(L, 3)))
                                      : kpUtility::DelayCallBack(time, std::move(callback1))));
    return 1;
}

// Out parameters p1 and p2 as two results.
template <void (*Intersect)(Vec2, float, Vec2, Vec2, Vec2&, Vec2&)>
int twoPointsBody(lua_State* L) {
    // Both points are value-initialised, so a point that Intersect does not write still reaches
    // the script as a defined value. The script always gets two results, p1 first.
    Vec2 p1{};
    Vec2 p2{};
    Intersect(es::get<Vec2>(L, 1), es::get<float>(L, 2), es::get<Vec2>(L, 3), es::get<Vec2>(L, 4), p1, p2);
    es::pushOwned(L, vec2(p1));
    es::pushOwned(L, vec2(p2));
    return 2;
}

// A script's formatter of a counter's label: its text of the seconds left. A formatter that fails
// (logged) or gives no text leaves the default text.
TimeCounter::TimeFormat scriptFormat(es::LuaRef fn) {
    // No formatter gives an empty TimeFormat rather than a wrapper around nothing, so the counter
    // can tell that none was set.
    if (!fn) return {};
    return [fn = std::move(fn)](std::int32_t time) {
        // The wrapper owns its reference to the function and may be called long after addLabel has
        // returned. A reference without a state skips the script and falls through to the default
        // text.
        if (es::LuaState* env = fn.state()) {
            // The lock covers all use of the Lua stack, from reading its top to restoring it. The
            // default text below is made after the lock is released.
            std::lock_guard lock(env->mutex());
            lua_State* L = env->raw();
            // The height is noted before the function is pushed and restored after the call,
            // whether it succeeded or failed. Without this, a label refreshed every second could
            // leave values behind each time.
            const int top = lua_gettop(L);
            fn.push(L);
            lua_pushinteger(L, time);
            std::optional<std::string> text;
            // Only a real string counts as text: a formatter that returns the number 5 gets the
            // default text. The string is copied into text before lua_settop removes the Lua value
            // it came from.
            if (env->protectedCall(1, 1, "TimeCounter formatter") && lua_type(L, -1) == LUA_TSTRING)
                text = es::get<std::string>(L, -1);
            lua_settop(L, top);
            if (text) return *text;
        }
        return kpUtility::getTimeStringFromSeconds(time);
    };
}

// FindActive(obj, className): the components of a bound class below obj, depth first.
template <class T>
int findActiveOf(lua_State* L, const GameObject& obj) {
    // The script gets an ordinary list counted from 1, in the order found, and an empty table when
    // there is no match.
    const std::vector<T*> found = kpUtility::FindActive<T>(obj);
    lua_createtable(L, static_cast<int>(found.size()), 0);
    for (std::size_t i = 0; i < found.size(); ++i) {
        es::push(L, found[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

// Turns a class name given at run time into a call of the matching template instance, which C++
// must know at compile time. Another component class can be searched for only after it has an
// entry in this table.
int findActiveBody(lua_State* L) {
    using Finder = int (*)(lua_State*, const GameObject&);
    // Some classes answer to two names: "AudioMgr" and "vell.core.AudioMgr" lead to the same
    // finder. GameCore and LuaController are known by their full names only. The table is built on
    // the first call and then kept.
    static const std::map<std::string, Finder, std::less<>> finders{
        {"AudioMgr", &findActiveOf<AudioMgr>},
        {"Delay", &findActiveOf<Delay>},
        {"LuaExtends", &findActiveOf<LuaExtends>},
        {"test_uv", &findActiveOf<test_uv>},
        {"vell.core.AudioMgr", &findActiveOf<AudioMgr>},
        {"vell.core.GameCore", &findActiveOf<GameCore>},
        {"vell.core.LuaController", &findActiveOf<LuaController>},
    };
    const GameObject& obj = es::detail::argument<const GameObject&>(L, 1);
    const auto type = es::detail::argument<std::string>(L, 2);
    const auto it = finders.find(type);
    // An unknown name is an error rather than an empty list, so a misspelt class is not mistaken
    // for a search without matches.
    if (it == finders.end()) throw es::ScriptError("argument 2: no component class " + type);
    return it->second(L, obj);
}

using Clip = AudioMgr::Clip;

// A clip or a player travels as an owned copy of its shared pointer.
std::unique_ptr<Clip> clipBox(const Clip& clip) {
    // The box holds its own share of the clip, so the clip outlives a change of track for as long
    // as the script keeps it. An empty clip gets no box at all.
    return clip ? std::make_unique<Clip>(clip) : nullptr;
}

// Works as clipBox does, so a player that reaches a script through here is never an empty pointer;
// the getters of AudioObject in bindAudio depend on that.
std::unique_ptr<AudioObject::Ptr> playerBox(const AudioObject::Ptr& player) {
    return player ? std::make_unique<AudioObject::Ptr>(player) : nullptr;
}

// Gives a reference into the script's own box, valid while that value stays on the stack. The
// error text names argument 1, which is the index both callers pass.
const AudioObject::Ptr& playerAt(lua_State* L, int index) {
    const auto* player = es::toObject<AudioObject::Ptr>(L, index);
    if (player == nullptr || !*player) throw es::ScriptError("argument 1: expected an AudioObject");
    return *player;
}

// The functions that need a live manager come through here, so a call made before one exists ends
// in a script error instead of a null dereference.
AudioMgr& audioMgr() {
    AudioMgr* mgr = AudioMgr::getInstance();
    if (mgr == nullptr) throw es::ScriptError("no audio manager");
    return *mgr;
}

// playSound(sound, delayeTime, playTime) and the voice's three-argument form: sound a name or a clip.
template <void (*ByName)(std::string_view, float, std::int32_t),
          void (*ByClip)(const Clip&, float, std::int32_t)>
int soundBody(lua_State* L) {
    // Values left out become a delay of 0 and a count of 1, so playSound("click") runs as
    // playSound("click", 0, 1).
    const float delay = es::get<std::optional<float>>(L, 2).value_or(0);
    const std::int32_t times = es::get<std::optional<std::int32_t>>(L, 3).value_or(1);
    // The clip is tried first because toObject simply gives null for other values; whatever is
    // left is then read as a name.
    if (const auto* clip = es::toObject<Clip>(L, 1))
        ByClip(*clip, delay, times);
    else
        ByName(es::get<std::string>(L, 1), delay, times);
    return 0;
}

// playSound is overloaded, and a template argument must name one function with exactly the
// expected signature. This wrapper and the next each fix one overload for soundBody.
void playSoundByName(std::string_view sound, float delay, std::int32_t times) {
    AudioMgr::playSound(sound, delay, times);
}

void playSoundByClip(const Clip& sound, float delay, std::int32_t times) {
    AudioMgr::playSound(sound, delay, times);
}

}  // namespace

// Dates and spans are plain numbers on the script side, so each binding converts at the border.
// That is why dataTimeToInt and intToDataTime both take a number and give one back: they pass
// through the C++ type and return, as do the two span functions.
void bindTime(es::LuaState& env) {
    using T = TimeUtil;
    // The binder is kept in a variable because runStatic takes it by reference; the chained calls
    // then continue on the same class.
    auto time = es::ClassBinder<T>(env, "vell.core.TimeUtil");
    // Mind the spelling: timeOffset here and timeOffest below are two separate statics. This one
    // passes straight through, while the other is a time span and is converted.
    runStatic(time, "timeOffset", &T::timeOffset);
    runStatic(time, "startupTime", &T::startupTime);
    // Reads and writes go through opposite conversions, so a script that writes 3600 stores a span
    // of one hour and reads 3600 back. Both directions must use the same unit.
    time.staticAccessor(
            "dayOffest", [] { return T::TimeSpanToInt(T::dayOffest()); },
            [](std::int32_t seconds) { T::dayOffest() = T::intToTimeSpan(seconds); })
        .staticAccessor(
            "timeOffest", [] { return T::TimeSpanToInt(T::timeOffest()); },
            [](std::int32_t seconds) { T::timeOffest() = T::intToTimeSpan(seconds); })
        .staticGetter("TIME1970", [] { return T::dataTimeToInt(T::TIME1970); })
        .staticGetter("MinuteTimeCount", [] { return T::MinuteTimeCount; })
        .staticGetter("HourTimeCount", [] { return T::HourTimeCount; })
        .staticGetter("DaySpan", [] { return T::DaySpan; })
        .staticGetter("DayTimeCount", [] { return T::DayTimeCount; })
        .staticGetter("TIMESCALE", [] { return T::TIMESCALE; })
        .function("dataTimeToInt", [](std::int64_t date) { return T::dataTimeToInt(T::intToDataTime(date)); })
        .function("intToDataTime", [](std::int64_t t) { return T::dataTimeToInt(T::intToDataTime(t)); })
        .function("intToTimeSpan", [](std::int32_t t) { return T::TimeSpanToInt(T::intToTimeSpan(t)); })
        .function("TimeSpanToInt", [](std::int32_t t) { return T::TimeSpanToInt(T::intToTimeSpan(t)); })
        .function("getNow", [] { return T::dataTimeToInt(T::getNow()); })
        .function("getNowInt", &T::getNowInt)
        .function("whichday", [] { return static_cast<std::int32_t>(T::whichday().c_encoding()); })
        .function("dayToInt", [](unsigned day) { return T::dayToInt(std::chrono::weekday(day)); })
        .function("formatStr", &T::formatStr)
        .function("IsSameDay",
                  [](std::optional<std::int32_t> v1, std::optional<std::int32_t> v2) {
                      // The number of values picks the overload: none asks about the present
                      // moment, one passes that time alone, two compare with each other. When the
                      // first is nil the second is not looked at.
                      if (!v1) return T::IsSameDay(T::getNow());
                      return v2 ? T::IsSameDay(*v1, *v2) : T::IsSameDay(*v1);
                  })
        .function("getNextDay", [] { return T::dataTimeToInt(T::getNextDay()); })
        .function("GetNextDayInt", &T::GetNextDayInt)
        .function("getNextHourInt", &T::getNextHourInt)
        .function("getNextFridayHourInt", &T::getNextFridayHourInt)
        .function("getIsResultDuring", &T::getIsResultDuring)
        .function("SetTimeScale", &T::SetTimeScale)
        .function("getTimeStampBySting", [](std::string text) { return T::getTimeStampBySting(text); })
        .function("DateDiff",
                  [](std::int64_t t1, std::int64_t t2) {
                      // Both times arrive as seconds and are turned into dates first, because
                      // DateDiff works on dates.
                      return T::DateDiff(T::intToDataTime(t1), T::intToDataTime(t2));
                  })
        .function("getDuration", &T::getDuration)
        .function("checkCrossDay", &T::checkCrossDay)
        .function("checkCrossWeek", &T::checkCrossWeek)
        .function("IsSameWeek", &T::IsSameWeek);
    // A counter reaches a script as a share of it: it stays the script's while the script holds it,
    // also after dispose (the pool hands a held counter to nobody else).
    es::ClassBinder<TimeCounter>(env, "vell.core.TimeCounter")
        .constructorThunk([](lua_State* L) {
            // A missing argument and a given one lead to different constructors; a missing time is
            // not replaced by 0.
            const auto time = es::detail::argument<std::optional<std::int64_t>>(L, 1);
            // Made as a shared pointer because pushShared gives the script a share, unlike
            // pushOwned, which hands over sole ownership.
            es::pushShared(L, time ? std::make_shared<TimeCounter>(*time) : std::make_shared<TimeCounter>());
            return 1;
        })
        .staticGetter("now", &TimeCounter::now)
        .staticGetter("nextDay", &TimeCounter::nextDay)
        .staticGetter("currentDayZero", &TimeCounter::currentDayZero)
        .staticGetter("nextDayZero", &TimeCounter::nextDayZero)
        .function("CreateTimer", &TimeCounter::CreateTimer)
        .property("startTime", &TimeCounter::startTime)
        .property("currentTime", &TimeCounter::currentTime)
        .property("cellTime", &TimeCounter::cellTime)
        .property("autoDispose", &TimeCounter::autoDispose)
        .property("isDispose", &TimeCounter::isDispose)
        .getter("leftTime", [](const TimeCounter& self) { return self.leftTime(); })
        .method("resetTime", &TimeCounter::resetTime)
        .method("startCount", &TimeCounter::startCount)
        .method("checkTimeOut", &TimeCounter::checkTimeOut)
        .method("getTimeScale", &TimeCounter::getTimeScale)
        .method("toTimer", &TimeCounter::toTimer)
        .method("toEndTimer", &TimeCounter::toEndTimer)
        .method("toHourTimer", &TimeCounter::toHourTimer)
        .method("addLabel",
                [](TimeCounter& self, std::function<void(std::string)> label,
                   std::function<void(std::any)> end, std::any param, es::LuaRef formatcall) {
                    // Checked when the label is added, so the error points at the caller and not
                    // at some later tick. The number counts the counter itself: self is 1, label
                    // 2, end 3, param 4 and formatcall 5.
                    if (formatcall && !formatcall.isFunction())
                        throw es::ScriptError("argument 5: expected a function");
                    // An absent function must become an empty Label or callback. Wrapping it in a
                    // lambda would look like a real one to the counter and throw
                    // std::bad_function_call when called. Present functions are captured by value,
                    // since they are used after this call has ended.
                    self.addLabel(label
                                      ? TimeCounter::Label([label](const std::string& text) { label(text); })
                                      : TimeCounter::Label(),
                                  end ? TimeCounter::TimeCountCallback([end](const std::any& p) { end(p); })
                                      : TimeCounter::TimeCountCallback(),
                                  std::move(param), scriptFormat(std::move(formatcall)));
                })
        .method("tick", &TimeCounter::tick)
        .method("dispose", &TimeCounter::dispose);
}

// Functions whose types scripts can pass directly are bound by their address. A lambda stands
// where an overload must be picked or a value converted, and a functionBody where the code reads
// the Lua stack itself, for several results or for arguments of varying kind.
void bindUtility(es::LuaState& env) {
    using K = kpUtility;
    auto utility = es::ClassBinder<K>(env, "vell.core.kpUtility");
    // randIdx is bound as a live static: a script that writes it changes the value kpUtility
    // itself uses, not a copy.
    runStatic(utility, "randIdx", &K::randIdx);
    utility.function("getTimeStringFromSeconds", &K::getTimeStringFromSeconds)
        .function("getTimeStringFromSeconds2", &K::getTimeStringFromSeconds2)
        .function("getTimeStringFromSeconds_MinSec", &K::getTimeStringFromSeconds_MinSec)
        .function("getTimeStringFromSeconds_Hour", &K::getTimeStringFromSeconds_Hour)
        .function("getTimeStringForSeconds", &K::getTimeStringForSeconds)
        .function("GetTimeString", &K::GetTimeString)
        .function("GetTimeStamp", &K::GetTimeStamp)
        .function("StampToDateTime",
                  [](std::string stamp) { return TimeUtil::dataTimeToInt(K::StampToDateTime(stamp)); })
        .function("StampToDateTimeStr", [](std::string stamp) { return K::StampToDateTimeStr(stamp); })
        .function("StampToDateTimeStr2", [](std::string stamp) { return K::StampToDateTimeStr2(stamp); })
        .functionBody("DelayCallBack", delayCallBackBody)
        .function("DelayCallBackIgnorTimeScale",
                  [](double totalTimer, es::LuaRef callback1) {
                      // The callback is wrapped now but called from the routine later; the wrapper
                      // holds its own reference, so the script need not keep the function alive.
                      return routine(K::DelayCallBackIgnorTimeScale(totalTimer, scriptCallback<>(callback1)));
                  })
        .function(
            "CountdownTimer",
            [](std::int32_t totalTimer, std::int32_t subTimer, es::LuaRef unit, es::LuaRef finish) {
                // The two callbacks differ in shape: unit is called with one whole number, finish
                // with nothing. Either may be nil and then becomes an empty callback.
                return routine(K::CountdownTimer(totalTimer, subTimer, scriptCallback<std::int32_t>(unit),
                                                 scriptCallback<>(finish)));
            })
        .function("DelayShow3DModel", [](GameObject& target) { return routine(K::DelayShow3DModel(target)); })
        .function("randomIntWeight", [](std::vector<std::int32_t> weights,
                                        std::int32_t total) { return K::randomIntWeight(weights, total); })
        .function("randomNoRepeatElement", &K::randomNoRepeatElement)
        .function("selectByOdds", &K::selectByOdds)
        .function("selectByPercent", &K::selectByPercent)
        .function("selectByThouth", &K::selectByThouth)
        .function("selectByTenTh", &K::selectByTenTh)
        .function("randomInRange", [](const Vector3& p) { return vector3(K::randomInRange(vec3(p))); })
        .function("calcsExpression", [](std::string text) { return K::calcsExpression(text); })
        .function("calcuExpressionEx", [](std::string text) { return K::calcuExpressionEx(text); })
        .function("verifyOP", [](std::string op1, std::string op2) { return K::verifyOP(op1, op2); })
        .function("calculate", [](float a, float b, std::string op) { return K::calculate(a, b, op); })
        .function("isNumber",
                  [](std::string c) {
                      // Lua has no character type, so the length is checked before c[0] is read.
                      // It is counted in bytes: "7" passes, while "", "12" and a character that
                      // UTF-8 stores in several bytes are refused.
                      if (c.size() != 1) throw es::ScriptError("isNumber: expected one character");
                      return K::isNumber(c[0]);
                  })
        .function("intersection",
                  [](Vec2 u1, Vec2 u2, Vec2 v1, Vec2 v2) { return vec2(K::intersection(u1, u2, v1, v2)); })
        .functionBody("intersection_line_circle", twoPointsBody<&K::intersection_line_circle>)
        .functionBody("intersection_circle_circle",
                      [](lua_State* L) {
                          // twoPointsBody does not fit here: it expects a circle and two points,
                          // while this function takes two circles, with the second radius as
                          // argument 4. The results follow the same pattern, p1 before p2.
                          Vec2 p1{};
                          Vec2 p2{};
                          K::intersection_circle_circle(es::get<Vec2>(L, 1), es::get<float>(L, 2),
                                                        es::get<Vec2>(L, 3), es::get<float>(L, 4), p1, p2);
                          es::pushOwned(L, vec2(p1));
                          es::pushOwned(L, vec2(p2));
                          return 2;
                      })
        .function("CheckCircleRange",
                  [](const Vector3& actor, const Vector3& start, float radius) {
                      return K::CheckCircleRange(vec3(actor), vec3(start), radius);
                  })
        .function("CheckSectorRange",
                  [](const Vector3& effect, float radius, const Vector3& start, const Vector3& forward,
                     float sectorRadius, float angle) {
                      return K::CheckSectorRange(vec3(effect), radius, vec3(start), vec3(forward),
                                                 sectorRadius, angle);
                  })
        .function("TouchBegin", &K::TouchBegin)
        .function("TouchEnd", &K::TouchEnd)
        .function("TouchIng", &K::TouchIng)
        .function("setParent", [](GameObject& parent, GameObject& child) { K::setParent(parent, child); })
        .function("ChangerModlShader",
                  [](std::string shaderName, GameObject& transform, bool isContainChindren) {
                      K::ChangerModlShader(shaderName, transform, isContainChindren);
                  })
        .function("removeAllAnimation", [](GameObject& obj) { K::removeAllAnimation(obj); })
        .functionBody("FindActive", findActiveBody)
        // Swap exchanges the caller's two references: the script gets them back exchanged.
        .functionBody("Swap",
                      [](lua_State* L) {
                          // Trims or pads the arguments to exactly two, and lua_insert then moves
                          // the upper one below the other. Swap(1, 2) gives 2, 1, and Swap(7)
                          // gives nil, 7. The script must assign both results, since its own
                          // variables are not changed.
                          lua_settop(L, 2);
                          lua_insert(L, 1);
                          return 2;
                      })
        .function("SplitWithString",
                  [](std::string source, std::string split) { return K::SplitWithString(source, split); })
        .function("calcMask", &K::calcMask)
        // outArr gains the collected powers; the script gets the list back.
        .function("recursiveCalcMask",
                  [](std::int32_t val, std::vector<std::int64_t> arr,
                     std::optional<std::vector<std::int64_t>> out) {
                      // Starts from a copy of the script's list, or from an empty one when it is
                      // left out. The table passed in stays as it was, so only the returned list
                      // holds the collected values.
                      std::vector<std::int64_t> collected = out.value_or(std::vector<std::int64_t>{});
                      K::recursiveCalcMask(val, arr, collected);
                      return collected;
                  })
        .functionBody("getValueByLanguage",
                      [](lua_State* L) {
                          const MessagePtr* data = messageAt(L, 1);
                          // messageAt gives null both for a value that is no message and for an
                          // empty one, so both end in this error.
                          if (data == nullptr) throw es::ScriptError("argument 1: expected a message");
                          // The first star reaches the MessagePtr inside the script value and the
                          // second the message itself.
                          es::push(L, K::getValueByLanguage(**data, es::get<std::string>(L, 2)));
                          return 1;
                      })
        .function("IsTelephone", [](std::string s) { return K::IsTelephone(s); })
        .function("IsHandset", [](std::string s) { return K::IsHandset(s); })
        .function("IsIDcard", [](std::string s) { return K::IsIDcard(s); })
        .function("IsNumber", [](std::string s) { return K::IsNumber(s); })
        .function("IsPostalcode", [](std::string s) { return K::IsPostalcode(s); })
        .function("IsEmail", [](std::string s) { return K::IsEmail(s); })
        .function("encode", [](std::string src, std::string key) { return K::encode(src, key); })
        .function("decode", [](std::string src, std::string key) { return K::decode(src, key); })
        .function("RSAEncrypt", [](std::string content) { return K::RSAEncrypt(content); })
        .function("RSADecrypt", [](std::string privatekey, std::string content) {
            return K::RSADecrypt(privatekey, content);
        });
}

// Clips and players are bound through their shared pointers, so the bound class is the pointer
// type and every getter receives a pointer as self.
void bindAudio(es::LuaState& env) {
    // An empty clip answers with an empty name and a length of 0 instead of failing.
    es::ClassBinder<Clip>(env, "AudioClip")
        .getter("name", [](const Clip& self) { return self ? self->name() : std::string(); })
        .getter("length", [](const Clip& self) { return self ? self->length() : 0.0; });
    // The getters dereference self directly, which holds because playerBox makes no box for an
    // empty pointer. A new way of handing players to scripts must keep to that.
    es::ClassBinder<AudioObject::Ptr>(env, "vell.core.AudioObject")
        .getter("ID", [](const AudioObject::Ptr& self) { return self->ID; })
        .getter("isUse", [](const AudioObject::Ptr& self) { return self->isUse; })
        .staticAccessor(
            "count", [] { return AudioObject::count(); }, [](std::int32_t v) { AudioObject::count() = v; });
    using A = AudioMgr;
    auto audio = es::ClassBinder<A>(env, "vell.core.AudioMgr");
    // The volumes come in two sets with similar names, bgSoundVolume and gBgSoundVolum among them,
    // and each is a separate static. Scripts use these exact spellings, so changing a string here
    // breaks them.
    runStatic(audio, "bgSoundVolume", &A::bgSoundVolume);
    runStatic(audio, "effectSoundVolume", &A::effectSoundVolume);
    runStatic(audio, "humanSoundVolume", &A::humanSoundVolume);
    runStatic(audio, "gBgSoundVolum", &A::gBgSoundVolum);
    runStatic(audio, "gEffectSoundVolum", &A::gEffectSoundVolum);
    runStatic(audio, "gHuamSoundVolum", &A::gHuamSoundVolum);
    runStatic(audio, "isNotMuted", &A::isNotMuted);
    runStatic(audio, "curBgSoundName", &A::curBgSoundName);
    // Added by a raw function because the value is a table built on each read. It is a snapshot:
    // adding to or removing from it does not alter the manager's list, though the players in it
    // are the shared ones.
    es::detail::addMember(env.raw(), "vell.core.AudioMgr", "staticGetters", "audioObjectList",
                          [](lua_State* L) {
                              const auto& list = A::audioObjectList();
                              lua_createtable(L, static_cast<int>(list.size()), 0);
                              for (std::size_t i = 0; i < list.size(); ++i) {
                                  es::pushOwned(L, playerBox(list[i]));
                                  lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
                              }
                              return 1;
                          });
    // Each read makes a new box, so two reads give two script objects that share one clip or
    // player. A script that keeps one still holds that clip or player after the manager has moved
    // on.
    audio.staticGetter("currentBgAudio", [] { return clipBox(A::currentBgAudio()); })
        .staticGetter("currentBgAudioObject", [] { return playerBox(A::currentBgAudioObject()); })
        .staticGetter("humanSound", [] { return playerBox(A::humanSound()); })
        .staticGetter("humanSoundC", [] { return A::humanSoundC().id(); })
        .staticAccessor(
            "Muted", [] { return A::Muted(); }, [](float value) { A::Muted(value); })
        .function("getInstance", [] { return A::getInstance(); })
        .method("saveCtrl", &A::saveCtrl)
        .method("newAudioObj", [](A& self) { return playerBox(self.newAudioObj()); })
        .method("playLastCloseBgSound", &A::playLastCloseBgSound)
        .functionBody("recoverAudioObject",
                      [](lua_State* L) {
                          // Bound as a plain function, so the script passes no manager: the player
                          // is argument 1 and the number argument 2. The routine is only handed
                          // over here, and the script has to start it.
                          es::pushOwned(L, routine(audioMgr().recoverAudioObject(playerAt(L, 1),
                                                                                 es::get<float>(L, 2))));
                          return 1;
                      })
        .functionBody("recoverAudioObject_Human",
                      [](lua_State* L) {
                          es::pushOwned(L, routine(audioMgr().recoverAudioObject_Human(
                                               playerAt(L, 1), es::get<float>(L, 2))));
                          return 1;
                      })
        .function("stopAllSound", &A::stopAllSound)
        .functionBody("playBgSoundLoop",
                      [](lua_State* L) {
                          // A clip is recognised by its type; anything else must be readable as a
                          // name. The loop form takes no delay or count, so further arguments are
                          // ignored.
                          if (const auto* clip = es::toObject<Clip>(L, 1))
                              A::playBgSoundLoop(*clip);
                          else
                              A::playBgSoundLoop(es::get<std::string>(L, 1));
                          return 0;
                      })
        .function("pauseBgSound", &A::pauseBgSound)
        .function("continuePlayBgSound", &A::continuePlayBgSound)
        .function("stopBgSound", &A::stopBgSound)
        .functionBody("playSound", soundBody<playSoundByName, playSoundByClip>)
        .functionBody("playHuamSound",
                      [](lua_State* L) {
                          // soundBody cannot serve here, because the two forms differ in their
                          // results. With a clip the delay and count are read and nothing is
                          // returned; with a name only the name is used and the call gives one
                          // result.
                          if (const auto* clip = es::toObject<Clip>(L, 1)) {
                              A::playHuamSound(*clip, es::get<std::optional<float>>(L, 2).value_or(0),
                                               es::get<std::optional<std::int32_t>>(L, 3).value_or(1));
                              return 0;
                          }
                          es::push(L, A::playHuamSound(es::get<std::string>(L, 1)));
                          return 1;
                      })
        .function("StopHumanSound", &A::StopHumanSound);
}

}  // namespace vell::core

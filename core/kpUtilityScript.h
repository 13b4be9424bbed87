#pragma once
// What scripts see of the general utilities. A point is a Vector2 or Vector3 value, a date-time a
// DateTime; a routine comes back as an object to start on a component; out and ref parameters come
// back after the result (intersection_circle_circle gives its two points, Swap its two lists exchanged,
// recursiveCalcMask the collected list).

#include <google/protobuf/message.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "core/Delay.h"
#include "core/GameCore.h"
#include "core/LuaController.h"
#include "core/LuaExtends.h"
#include "core/ScriptCallbacks.h"
#include "core/TimeUtilScript.h"
#include "core/kpUtility.h"
#include "core/test_uv.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/script/ScriptClass.h"

namespace vell::core::script {

// The message in the script value at index, or null; set by the layer that boxes messages.
using MessageAt = const google::protobuf::Message* (*)(lua_State* L, int index);
inline MessageAt& messageAt() {
    static MessageAt at = nullptr;
    return at;
}

inline std::unique_ptr<engine::runtime::Routine> routine(engine::runtime::Routine made) {
    return std::make_unique<engine::runtime::Routine>(std::move(made));
}

// DelayCallBack(callback1), DelayCallBack(time, callback1) or DelayCallBack(time, callback1, callback2).
inline int delayCallBackBody(lua_State* L) {
    namespace es = engine::script;
    if (lua_type(L, 1) != LUA_TNUMBER) {
        es::pushOwned(L, routine(kpUtility::DelayCallBack(scriptCallback<>(es::get<es::LuaRef>(L, 1)))));
        return 1;
    }
    const double time = es::get<double>(L, 1);
    auto callback1 = scriptCallback<>(es::get<es::LuaRef>(L, 2));
    es::pushOwned(
        L, routine(lua_gettop(L) >= 3 ? kpUtility::DelayCallBack(time, std::move(callback1),
                                                                 scriptCallback<>(es::get<es::LuaRef>(L, 3)))
                                      : kpUtility::DelayCallBack(time, std::move(callback1))));
    return 1;
}

// FindActive(obj, className): the components of a bound class below obj, depth first.
template <class T>
int findActiveOf(lua_State* L, const engine::runtime::GameObject& obj) {
    const std::vector<T*> found = kpUtility::FindActive<T>(obj);
    lua_createtable(L, static_cast<int>(found.size()), 0);
    for (std::size_t i = 0; i < found.size(); ++i) {
        engine::script::push(L, found[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

inline int findActiveBody(lua_State* L) {
    namespace es = engine::script;
    using Finder = int (*)(lua_State*, const engine::runtime::GameObject&);
    static const std::map<std::string, Finder, std::less<>> finders{
        {"AudioMgr", &findActiveOf<AudioMgr>},
        {"Delay", &findActiveOf<Delay>},
        {"LuaExtends", &findActiveOf<LuaExtends>},
        {"test_uv", &findActiveOf<test_uv>},
        {"vell.core.AudioMgr", &findActiveOf<AudioMgr>},
        {"vell.core.GameCore", &findActiveOf<GameCore>},
        {"vell.core.LuaController", &findActiveOf<LuaController>},
    };
    const auto& obj = es::detail::argument<const engine::runtime::GameObject&>(L, 1);
    const auto type = es::detail::argument<std::string>(L, 2);
    const auto it = finders.find(type);
    if (it == finders.end()) throw es::ScriptError("argument 2: no component class " + type);
    return it->second(L, obj);
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::kpUtility> {
    static constexpr const char* name = "vell.core.kpUtility";
    static constexpr const char* hook = "kpUtility";
    template <class D>
    static void members(D& d) {
        using K = vell::core::kpUtility;
        using engine::runtime::GameObject;
        namespace es = engine::script;
        namespace cs = vell::core::script;
        d.variable("randIdx", &K::randIdx);
        d.function("getTimeStringFromSeconds", &K::getTimeStringFromSeconds);
        d.function("getTimeStringFromSeconds2", &K::getTimeStringFromSeconds2);
        d.function("getTimeStringFromSeconds_MinSec", &K::getTimeStringFromSeconds_MinSec);
        d.function("getTimeStringFromSeconds_Hour", &K::getTimeStringFromSeconds_Hour);
        d.function("getTimeStringForSeconds", &K::getTimeStringForSeconds);
        d.function("GetTimeString", &K::GetTimeString);
        d.function("GetTimeStamp", &K::GetTimeStamp);
        d.function("StampToDateTime", &K::StampToDateTime);
        d.function("StampToDateTimeStr", &K::StampToDateTimeStr);
        d.function("StampToDateTimeStr2", &K::StampToDateTimeStr2);
        d.body(es::MemberKind::Function, "DelayCallBack", &cs::delayCallBackBody,
               static_cast<engine::runtime::Routine (*)(double, vell::core::Callback<>)>(&K::DelayCallBack));
        d.body(es::MemberKind::Function, "DelayCallBackIgnorTimeScale",
               es::functionThunk([](double totalTimer, es::LuaRef callback1) {
                   return cs::routine(
                       K::DelayCallBackIgnorTimeScale(totalTimer, vell::core::scriptCallback<>(callback1)));
               }),
               &K::DelayCallBackIgnorTimeScale);
        d.body(es::MemberKind::Function, "CountdownTimer",
               es::functionThunk(
                   [](std::int32_t totalTimer, std::int32_t subTimer, es::LuaRef unit, es::LuaRef finish) {
                       return cs::routine(K::CountdownTimer(totalTimer, subTimer,
                                                            vell::core::scriptCallback<std::int32_t>(unit),
                                                            vell::core::scriptCallback<>(finish)));
                   }),
               &K::CountdownTimer);
        d.body(es::MemberKind::Function, "DelayShow3DModel",
               es::functionThunk([](GameObject& target) { return cs::routine(K::DelayShow3DModel(target)); }),
               &K::DelayShow3DModel);
        d.function("randomIntWeight", &K::randomIntWeight);
        d.function("randomNoRepeatElement", &K::randomNoRepeatElement);
        d.function("selectByOdds", &K::selectByOdds);
        d.function("selectByPercent", &K::selectByPercent);
        d.function("selectByThouth", &K::selectByThouth);
        d.function("selectByTenTh", &K::selectByTenTh);
        d.function("randomInRange", &K::randomInRange);
        d.function("calcsExpression", &K::calcsExpression);
        d.function("calcuExpressionEx", &K::calcuExpressionEx);
        d.function("verifyOP", &K::verifyOP);
        d.function("calculate", &K::calculate);
        d.body(es::MemberKind::Function, "isNumber", es::functionThunk([](std::string c) {
                   if (c.size() != 1) throw es::ScriptError("isNumber: expected one character");
                   return K::isNumber(c[0]);
               }),
               &K::isNumber);
        d.function("intersection", &K::intersection);
        d.function("intersection_line_circle", &K::intersection_line_circle);
        d.function("intersection_circle_circle", &K::intersection_circle_circle);
        d.function("CheckCircleRange", &K::CheckCircleRange);
        d.function("CheckSectorRange", &K::CheckSectorRange);
        d.function("TouchBegin", &K::TouchBegin);
        d.function("TouchEnd", &K::TouchEnd);
        d.function("TouchIng", &K::TouchIng);
        d.function("setParent", &K::setParent);
        d.function("ChangerModlShader", &K::ChangerModlShader);
        d.function("removeAllAnimation", &K::removeAllAnimation);
        d.body(es::MemberKind::Function, "FindActive", &cs::findActiveBody,
               &K::FindActive<vell::core::AudioMgr>);
        // Two lists of script values exchanged.
        d.function("Swap", &K::Swap<es::LuaRef>);
        d.function("SplitWithString", &K::SplitWithString);
        d.function("calcMask", &K::calcMask);
        d.function("recursiveCalcMask", &K::recursiveCalcMask);
        d.body(
            es::MemberKind::Function, "getValueByLanguage",
            [](lua_State* L) {
                const auto* data = cs::messageAt() ? cs::messageAt()(L, 1) : nullptr;
                if (data == nullptr) throw es::ScriptError("argument 1: expected a message");
                es::push(L, K::getValueByLanguage(*data, es::get<std::string>(L, 2)));
                return 1;
            },
            &K::getValueByLanguage);
        d.function("IsTelephone", &K::IsTelephone);
        d.function("IsHandset", &K::IsHandset);
        d.function("IsIDcard", &K::IsIDcard);
        d.function("IsNumber", &K::IsNumber);
        d.function("IsPostalcode", &K::IsPostalcode);
        d.function("IsEmail", &K::IsEmail);
        d.function("encode", &K::encode);
        d.function("decode", &K::decode);
        d.function("RSAEncrypt", &K::RSAEncrypt);
        d.function("RSADecrypt", &K::RSADecrypt);
    }
};

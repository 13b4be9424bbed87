// The client's static toolbox: duration and date texts, delayed calls, random picks, the expression
// evaluator, plane geometry and range tests, touch tests, validators, a keyed encoder and RSA.
#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/TimeUtil.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Vector.h"
#include "engine/script/MethodHooks.h"

// The hook of a member template: every instance shares the name's one replacement.
#define SCRIPT_HOOK_TEMPLATE_STATIC_(method, ...)                                                          \
    if (const auto* script_hook_ =                                                                         \
            ::engine::script::HookSite<"kpUtility." #method>::slot.target.load(std::memory_order_relaxed); \
        script_hook_ == nullptr) [[likely]] {                                                              \
    } else if (auto script_result_ = ::engine::script::HookCall<decltype(&kpUtility::method<T>)>::call(    \
                   *script_hook_, "kpUtility." #method, __VA_ARGS__))                                      \
    return script_result_.take()

namespace vell::core {

// A 3D point, the engine's: scripts make it as Vector3(x, y, z).
using Vec3 = engine::runtime::Vector3;

class kpUtility {
  public:
    using Vec2 = engine::runtime::Vec2;

    static std::int32_t& randIdx() { return runState().randIdx; }

    // Duration and date texts; the day word is the language text "txt_shijian_tian".
    static std::string getTimeStringFromSeconds(std::int32_t seconds);
    static std::string getTimeStringFromSeconds2(std::int32_t seconds);
    static std::string getTimeStringFromSeconds_MinSec(std::int32_t seconds);
    static std::string getTimeStringFromSeconds_Hour(std::int32_t seconds);
    static std::string getTimeStringForSeconds(std::int32_t seconds);
    static std::string GetTimeString(float n);
    // Unix seconds of the device clock, without server offset.
    static std::int32_t GetTimeStamp();
    // timeStamp: Unix seconds as text; the local date-time of that moment.
    static TimeUtil::DateTime StampToDateTime(std::string_view timeStamp);
    static std::string StampToDateTimeStr(std::string_view timeStamp);
    static std::string StampToDateTimeStr2(std::string_view timeStamp);

    // Routines, started by the caller on one of its components. Unset callbacks are skipped.
    static engine::runtime::Routine DelayCallBack(Callback<> callback1);
    static engine::runtime::Routine DelayCallBack(double time, Callback<> callback1);
    static engine::runtime::Routine DelayCallBack(double time, Callback<> callback1, Callback<> callback2);
    static engine::runtime::Routine DelayCallBackIgnorTimeScale(double totalTimer, Callback<> callback1);
    static engine::runtime::Routine CountdownTimer(std::int32_t totalTimer, std::int32_t subTimer,
                                                   Callback<std::int32_t> unitCallBack,
                                                   Callback<> finishCallback);
    static engine::runtime::Routine DelayShow3DModel(
        engine::runtime::Weak<engine::runtime::GameObject> target);

    // Random picks from the engine's random numbers.
    static std::int32_t randomIntWeight(const std::vector<std::int32_t>& weightslist, std::int32_t total);
    static std::vector<std::int32_t> randomNoRepeatElement(std::int32_t arrayCount, std::int32_t catchCount,
                                                           bool repeat);
    static bool selectByOdds(std::int32_t upNum, std::int32_t downNum);
    static bool selectByPercent(std::int32_t percent, std::int32_t totalPercent);
    static bool selectByThouth(std::int32_t tenth);
    static bool selectByTenTh(std::int32_t tenth);
    static Vec3 randomInRange(Vec3 targetPt);

    // Plane geometry; heights are ignored by the range tests.
    static Vec2 intersection(Vec2 u1, Vec2 u2, Vec2 v1, Vec2 v2);
    static void intersection_line_circle(Vec2 c, float r, Vec2 l1, Vec2 l2, Vec2& p1, Vec2& p2);
    static void intersection_circle_circle(Vec2 c1, float r1, Vec2 c2, float r2, Vec2& p1, Vec2& p2);
    static bool CheckCircleRange(Vec3 _actorPt, Vec3 _startPos, float radius);
    static bool CheckSectorRange(Vec3 _effectObjPt, float radius, Vec3 _startPos, Vec3 castForWard,
                                 float _radius, float _angle);

    // Touch state of the current frame.
    static bool TouchBegin();
    static bool TouchEnd();
    static bool TouchIng();

    // Game objects.
    static void setParent(engine::runtime::GameObject& parent, engine::runtime::GameObject& child);
    // Sets the shader found by name on every material of the renderers of transform and of its
    // active descendants (the flag changes nothing). An unknown name changes nothing and is logged.
    static void ChangerModlShader(std::string_view shaderName, engine::runtime::GameObject& transform,
                                  bool isContainChindren);
    // Clears the clip of every animation component of obj and of its active descendants, unloading
    // the clip's asset from memory.
    static void removeAllAnimation(engine::runtime::GameObject& obj);
    // Components of type T below obj (not on obj), depth first, inactive objects included.
    template <typename T>
    static std::vector<T*> FindActive(const engine::runtime::GameObject& obj) {
        SCRIPT_HOOK_TEMPLATE_STATIC_(FindActive, obj);
        std::vector<T*> found;
        collect(obj, found);
        return found;
    }

    // The value of data's field named key as text; throws std::invalid_argument for no such field.
    static std::string getValueByLanguage(const google::protobuf::Message& data, std::string_view key);

    // Expression evaluator: infix text to postfix, postfix items separated by '|'.
    static std::string calcsExpression(std::string_view expression);
    static std::string calcuExpressionEx(std::string_view expression);
    static bool verifyOP(std::string_view operator1, std::string_view operator2);
    static float calculate(float operand1, float operand2, std::string_view operator2);
    static bool isNumber(char c);

    // Lists and texts.
    template <typename T>
    static void Swap(std::vector<T>& my, std::vector<T>& other) {
        SCRIPT_HOOK_TEMPLATE_STATIC_(Swap, my, other);
        std::swap(my, other);
    }
    static std::vector<std::string> SplitWithString(std::string_view sourceString,
                                                    std::string_view splitString);
    static std::vector<std::int32_t> calcMask(std::int32_t val);
    static void recursiveCalcMask(std::int32_t val, const std::vector<std::int64_t>& arr,
                                  std::vector<std::int64_t>& outArr);

    // Validators: true when the pattern finds a match in the text.
    static bool IsTelephone(std::string_view str_telephone);
    static bool IsHandset(std::string_view str_handset);
    static bool IsIDcard(std::string_view str_idcard);
    static bool IsNumber(std::string_view str_number);
    static bool IsPostalcode(std::string_view str_postalcode);
    static bool IsEmail(std::string_view str_Email);

    // Keyed text encoder: "@" + (key byte + text byte) per byte; any failure gives src back.
    static std::string encode(std::string_view src, std::string_view key);
    static std::string decode(std::string_view src, std::string_view key);

    // The UTF-8 bytes of content encrypted with the client's RSA public key (the setting
    // kRsaPublicKeySetting, in the XML key format), PKCS#1 v1.5, as Base64. Throws
    // std::runtime_error without a key, for a text too long for the key, or on a bad key.
    static constexpr std::string_view kRsaPublicKeySetting = "RSAPublicKey";
    static std::string RSAEncrypt(std::string_view content);
    // content: Base64 of a cipher text for privatekey (XML key format with the private parameters).
    static std::string RSADecrypt(std::string_view privatekey, std::string_view content);

  private:
    template <typename T>
    static void collect(const engine::runtime::GameObject& obj, std::vector<T*>& found) {
        for (const auto& child : obj.children()) {
            for (T* c : child->getComponents<T>()) found.push_back(c);
            collect(*child, found);
        }
    }

  private:
    // What the run keeps of this class.
    struct RunState {
        std::int32_t randIdx = 1;
    };
    static RunState& runState();
};

}  // namespace vell::core

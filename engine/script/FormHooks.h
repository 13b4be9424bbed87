#pragma once
// Replaceable methods of the two forms that SCRIPT_HOOK (MethodHooks.h) cannot name.
//
// A name with several forms: every form shares the name's one slot, "Class.method", and the
// replacement tells the forms apart by its arguments. The hook's arguments pick the form.
//
//   void AudioMgr::playSound(std::string_view sound, float delayeTime, std::int32_t playTime) {
//       SCRIPT_HOOK_FORM_STATIC(AudioMgr, playSound, sound, delayeTime, playTime);
//
// A form of an area's launcher, a free function of the window manager:
//
//   void showSelecteItem(UIMgr& ui, ItemType type, core::Callback<long> callback) {
//       SCRIPT_HOOK_FORM_AS(UIMgr, showSelecteItem, ui, type, callback);
//
// A routine: its replacement runs in its place when the routine starts, as a script coroutine.
// coroutine.yield() waits a frame, coroutine.yield(seconds) that many seconds of game time; the
// routine ends when the function returns. An error is logged under the method's name.
//
//   Routine kpUtility::DelayCallBack(double time, Callback<> callback1) {
//       SCRIPT_HOOK_ROUTINE_STATIC(kpUtility, DelayCallBack, time, callback1);

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/script/MethodHooks.h"

namespace engine::script {

// Runs fn (copied) as a script coroutine with the arguments, which stay in the frame of the routine that
// awaits this one.
runtime::Routine scriptRoutine(const LuaRef& fn, const char* name, std::vector<HookArg> args);

template <class... A>
[[gnu::noinline, gnu::cold]] runtime::Routine hookRoutine(const LuaRef& target, const char* name,
                                                          const A&... args) {
    return scriptRoutine(target, name, {detail::hookArg(args)...});
}

}  // namespace engine::script

#define SCRIPT_HOOK_SLOT_(Class, method) \
    ::engine::script::HookSite<#Class "." #method>::slot.target.load(std::memory_order_relaxed)

#define SCRIPT_HOOK_FORM_STATIC(Class, method, ...)                                                        \
    if (const auto* script_hook_ = SCRIPT_HOOK_SLOT_(Class, method); script_hook_ == nullptr) [[likely]] { \
    } else if (auto script_result_ = ::engine::script::hookForm<decltype(Class::method(__VA_ARGS__))>(     \
                   *script_hook_, #Class "." #method __VA_OPT__(, ) __VA_ARGS__))                          \
    return script_result_.take()

#define SCRIPT_HOOK_FORM(Class, method, ...)                                                               \
    if (const auto* script_hook_ = SCRIPT_HOOK_SLOT_(Class, method); script_hook_ == nullptr) [[likely]] { \
    } else if (auto script_result_ = ::engine::script::hookForm<decltype(this->method(__VA_ARGS__))>(      \
                   *script_hook_, #Class "." #method, this __VA_OPT__(, ) __VA_ARGS__))                    \
    return script_result_.take()

// A form of a free function that scripts replace as `Class.method` of its first argument `self` (an
// area's launcher of the window manager): every form shares the one slot.
#define SCRIPT_HOOK_FORM_AS(Class, method, self, ...)                                                      \
    if (const auto* script_hook_ = SCRIPT_HOOK_SLOT_(Class, method); script_hook_ == nullptr) [[likely]] { \
    } else if (auto script_result_ =                                                                       \
                   ::engine::script::hookForm<decltype(method(self __VA_OPT__(, ) __VA_ARGS__))>(          \
                       *script_hook_, #Class "." #method, &(self)__VA_OPT__(, ) __VA_ARGS__))              \
    return script_result_.take()

#define SCRIPT_HOOK_ROUTINE_STATIC(Class, method, ...)                                                     \
    if (const auto* script_hook_ = SCRIPT_HOOK_SLOT_(Class, method); script_hook_ == nullptr) [[likely]] { \
    } else {                                                                                               \
        co_await ::engine::script::hookRoutine(*script_hook_,                                              \
                                               #Class "." #method __VA_OPT__(, ) __VA_ARGS__);             \
        co_return;                                                                                         \
    }

#define SCRIPT_HOOK_ROUTINE(Class, method, ...)                                                            \
    if (const auto* script_hook_ = SCRIPT_HOOK_SLOT_(Class, method); script_hook_ == nullptr) [[likely]] { \
    } else {                                                                                               \
        co_await ::engine::script::hookRoutine(*script_hook_, #Class "." #method,                          \
                                               this __VA_OPT__(, ) __VA_ARGS__);                           \
        co_return;                                                                                         \
    }

#pragma once
// What scripts see of the log: Log and LogWarning with one or two arguments of any kind, LogError,
// LogErrorFormat with "{}" or "{0}" placeholders filled by the arguments' texts, and the log panel,
// which only scripts create: vell.core.DebugTool().

#include <fmt/args.h>
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "core/DebugTool.h"
#include "engine/script/ScriptClass.h"

namespace vell::core::script {

// The text of any script value, as the log writes its arguments; nil is empty.
inline std::string logText(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return {};
    std::size_t size = 0;
    const char* text = luaL_tolstring(L, index, &size);
    std::string out(text, size);
    lua_pop(L, 1);
    return out;
}

// Log(message) or Log(message, context) (a script's context counts as none); other counts write nothing.
template <bool Warning>
int logBody(lua_State* L) {
    const int n = lua_gettop(L);
    const std::string text = logText(L, 1);
    if (n == 1) Warning ? DebugTool::LogWarning(text) : DebugTool::Log(text);
    if (n == 2) Warning ? DebugTool::LogWarning(text, 0) : DebugTool::Log(text, 0);
    return 0;
}

inline int logErrorFormatBody(lua_State* L) {
    const std::string format = engine::script::get<std::string>(L, 1);
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (int i = 2; i <= lua_gettop(L); ++i) args.push_back(logText(L, i));
    if (!DebugTool::isOpen()) return 0;
    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        text = format;
    }
    DebugTool::LogErrorFormat("{}", text);
    return 0;
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::DebugTool> {
    static constexpr const char* name = "vell.core.DebugTool";
    static constexpr const char* hook = "DebugTool";
    template <class D>
    static void members(D& d) {
        using T = vell::core::DebugTool;
        namespace es = engine::script;
        namespace cs = vell::core::script;
        d.variable("isOpen", &T::isOpen);
        d.body(es::MemberKind::Function, "Log", &cs::logBody<false>, &T::Log<std::string>);
        d.body(es::MemberKind::Function, "LogWarning", &cs::logBody<true>, &T::LogWarning<std::string>);
        d.body(
            es::MemberKind::Function, "LogError",
            [](lua_State* L) {
                T::LogError(cs::logText(L, 1));
                return 0;
            },
            &T::LogError<std::string>);
        d.body(es::MemberKind::Function, "LogErrorFormat", &cs::logErrorFormatBody,
               &T::LogErrorFormat<std::string>);
        d.function("init", &T::init);
        d.body(es::MemberKind::Function, "OnLog",
               es::functionThunk([](std::string message, std::string stacktrace, std::optional<int> type) {
                   T::OnLog(message, stacktrace, static_cast<engine::runtime::LogLevel>(type.value_or(0)));
               }),
               &T::OnLog);
        // The panel.
        d.constructor([] { return std::make_unique<T>(); });
        d.field("kMiniLines", &T::kMiniLines);
        d.field("strTopInfo", &T::strTopInfo);
        d.field("kLines", &T::kLines);
        d.accessor(
            "bShow", [](const T& self) { return self.bShow(); }, [](T& self, bool on) { self.bShow(on); });
        d.accessor(
            "m_bShowMini", [](const T& self) { return self.m_bShowMini(); },
            [](T& self, bool on) { self.m_bShowMini(on); });
        d.method("LogStr", &T::LogStr);
        d.method("MiniLog", &T::MiniLog);
        d.method("updateLog", &T::updateLog);
        d.method("updateMiniLog", &T::updateMiniLog);
    }
};

// The foundation's script-visible operations, called from a script: each gives what the C++ call
// gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/LuaBindings.h"
#include "core/AudioMgr.h"
#include "core/ColorUtils.h"
#include "core/EngineFixture.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "engine/script/LuaState.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"

namespace vell::core {
namespace {

struct ScriptVisibleTest : EngineFixture {
    ScriptVisibleTest() {
        ColorUtils::init();
        openGameLibrary(env);
    }
    // The script value of an expression as text (lists joined with ",").
    std::string eval(const std::string& expression) {
        const std::string code =
            "local v = " + expression +
            "\nif type(v) == 'table' then v = table.concat(v, ',') end\nresult = tostring(v)";
        if (!env.run(code, "probe")) return "error: " + env.lastError();
        lua_State* L = env.raw();
        lua_getglobal(L, "result");
        std::string out = lua_tostring(L, -1);
        lua_pop(L, 1);
        return out;
    }
    engine::script::LuaState env;
};

TEST_F(ScriptVisibleTest, TheTextTimeAndColourHelpersGiveWhatTheirCppCallsGive) {
    struct Case {
        std::string script;
        std::string cpp;
    };
    const std::vector<std::string> list{"1", "2"};
    const std::vector<std::string> numbers{"", "7"};
    auto joined = [](const std::vector<std::int32_t>& v) {
        std::string out;
        for (auto x : v) out += (out.empty() ? "" : ",") + std::to_string(x);
        return out;
    };
    const Case cases[] = {
        {"vell.core.StringUtils.getStrLength('abc中文')",
         std::to_string(StringUtils::getStrLength("abc中文"))},
        {"vell.core.StringUtils.getStrRightIndex('ab中cd', 3)",
         std::to_string(StringUtils::getStrRightIndex("ab中cd", 3))},
        {"vell.core.StringUtils.getInSideText('abcdef', 4)", StringUtils::getInSideText("abcdef", 4)},
        {"vell.core.StringUtils.GetTime(3725)", StringUtils::GetTime(3725)},
        {"vell.core.StringUtils.toMoneyFormatEx(234567)", StringUtils::toMoneyFormatEx(234567)},
        {"vell.core.StringUtils.toRexText_Server('a{}b{}', {'1', '2'})",
         StringUtils::toRexText_Server("a{}b{}", list)},
        {"vell.core.StringUtils.toRexText('[p0]{p1}', {'1', '2'}, 'p')",
         StringUtils::toRexText("[p0]{p1}", list, "p")},
        {"vell.core.StringUtils.toIntArray({'', '7'})", joined(StringUtils::toIntArray(numbers))},
        {"vell.core.StringUtils.toGameText('hi [@User]', 'Ann', 1)",
         StringUtils::toGameText("hi [@User]", "Ann", 1)},
        {"vell.core.StringFormat.getMoneyFormat('1050')", StringFormat::getMoneyFormat("1050")},
        {"vell.core.StringFormat.getMoneyFormat(1000000)", StringFormat::getMoneyFormat(1000000.0)},
        {"vell.core.StringFormat.getDamageFormat(2.5)", StringFormat::getDamageFormat(2.5)},
        {"vell.core.StringFormat.CompareTo('1', '2')", std::to_string(StringFormat::CompareTo("1", "2"))},
        {"vell.core.StringFormat.getTextFormat('abcdefgh', 2)", StringFormat::getTextFormat("abcdefgh", 2)},
        {"vell.core.ColorUtils.parse(57)", ColorUtils::parse(57, nullptr)},
        {"vell.core.ColorUtils.parse('3,12')", ColorUtils::parse("3,12", nullptr)},
        {"vell.core.TimeUtil.formatStr(7)", TimeUtil::formatStr(7)},
        {"vell.core.TimeUtil.IsSameDay(0, 3600)", TimeUtil::IsSameDay(0, 3600) ? "true" : "false"},
        {"vell.core.TimeUtil.getTimeStampBySting('2023-04-05')",
         std::to_string(TimeUtil::getTimeStampBySting("2023-04-05"))},
        {"vell.core.TimeUtil.checkCrossDay()", TimeUtil::checkCrossDay() ? "true" : "false"},
        {"vell.core.TimeUtil.checkCrossWeek()", TimeUtil::checkCrossWeek() ? "true" : "false"},
        {"vell.core.TimeUtil.IsSameWeek(0)", TimeUtil::IsSameWeek(0) ? "true" : "false"},
        {"vell.core.TimeUtil.dayOffest", "-18000"},
        {"vell.core.TimeUtil.DaySpan", "86400"},
        {"vell.core.TimeCounter.CreateTimer(90):toEndTimer()", "01:30"},
        {"vell.core.Language.getText('no_such_key')", Language::getText("no_such_key")},
        {"vell.core.kpUtility.randIdx", "1"},
        {"vell.core.AudioMgr.gHuamSoundVolum", "1.0"},
        {"vell.core.MessengerMode.REQUIRE_LISTENER", "1"},
        {"Data.getInstance", "nil"},
        {"type(vell.core.HttpNetWork.Post)", "function"},
        {"type(vell.core.ClipboardManager.CopyToClipboard)", "function"},
    };
    for (const auto& c : cases) EXPECT_EQ(eval(c.script), c.cpp) << c.script;
}

TEST_F(ScriptVisibleTest, AScriptFunctionRunsInTheFrameListsAndOnTheBusUntilItIsRemoved) {
    ASSERT_TRUE(env.run(R"(
        ticks, heard = 0, 0
        tick = function() ticks = ticks + 1 end
        vell.core.GameCore.addUpdate(tick)
        vell.core.Messenger.AddListener("scriptEvent", function() heard = heard + 1 end)
        vell.core.Messenger.Broadcast("scriptEvent")
    )",
                        "setup"))
        << env.lastError();
    GameCore::onUpdateCallback()();
    ASSERT_TRUE(env.run("vell.core.GameCore.removeUpdate(tick)", "remove")) << env.lastError();
    GameCore::onUpdateCallback()();
    EXPECT_TRUE(env.run("assert(ticks == 1, ticks); assert(heard == 1, heard)", "check")) << env.lastError();
}

TEST_F(ScriptVisibleTest, TheCommandRegistryAnswersScriptsByItsKey) {
    auto& socket = engine().createObject("net").addComponent<SocketMgr>();
    ProtocolCMDList::initProtocol(socket.cmdList);
    EXPECT_EQ(eval("ProtocolCMDList.getProtocol(91).entityType"), "PreChargeResp");
    EXPECT_FALSE(env.run("ProtocolCMDList.getProtocol(20091)", "missing"));
    EXPECT_NE(env.lastError().find("20091"), std::string::npos);
}

TEST_F(ScriptVisibleTest, TheLogWritesFromAScriptAsFromTheClient) {
    lines.clear();
    ASSERT_TRUE(env.run("vell.core.DebugTool.Log('one'); vell.core.DebugTool.Log('a', 'b', 'c')", "log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(":one"), std::string::npos);
    ASSERT_TRUE(env.run("vell.core.DebugTool.LogErrorFormat('x {} y', 5)", "log"));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "x 5 y");
}

}  // namespace
}  // namespace vell::core

// The foundation's script-visible operations, called from a script: each gives what the C++ call
// gives.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/LuaBindings.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "core/AudioMgr.h"
#include "core/ColorUtils.h"
#include "core/EngineFixture.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/ServiceFixture.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/script/Binding.h"
#include "engine/script/LuaState.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"

namespace vell::core {
namespace {

namespace es = engine::script;

// One script state with the whole game library open, made anew for each test, so globals set by
// one test are not seen by the next.
struct ScriptVisibleTest : EngineFixture {
    ScriptVisibleTest() {
        ColorUtils::init();
        openGameLibrary(env);
    }
    // The script value of an expression as text (lists joined with ",").
    std::string eval(const std::string& expression) {
        // The expression is assigned to a single local, so only its first result is kept; a caller
        // that wants more has to pack them into one text. The global "result" is overwritten by
        // each call. table.concat takes only texts and numbers, so a list of anything else ends in
        // an error.
        const std::string code =
            "local v = " + expression +
            "\nif type(v) == 'table' then v = table.concat(v, ',') end\nresult = tostring(v)";
        // A failing script becomes a text too, so a comparison with the expected value fails and
        // shows Lua's message at once.
        if (!env.run(code, "probe")) return "error: " + env.lastError();
        lua_State* L = env.raw();
        lua_getglobal(L, "result");
        // The copy has to be made before the pop, since Lua owns the text only as long as the
        // value is reachable.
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
    // The empty item is on purpose: the case shows that the script gets the same answer as C++ for
    // a text that holds no number.
    const std::vector<std::string> numbers{"", "7"};
    // Writes a list of numbers as eval does for a script's table, "1,2", so the two sides can be
    // compared as text.
    auto joined = [](const std::vector<std::int32_t>& v) {
        std::string out;
        for (auto x : v) out += (out.empty() ? "" : ",") + std::to_string(x);
        return out;
    };
    // The C++ sides are computed while this array is built, so all of them run before the first
    // script. A plain text on the right is the expected value itself: -18000 is five hours back in
    // seconds, "01:30" is 90 seconds, and Data can be indexed but has no getInstance.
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
        {"vell.core.TimeUtil.TimeSpanToInt(vell.core.TimeUtil.dayOffest)", "-18000"},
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
    // tick is a global because the second chunk has to pass the very same function to
    // removeUpdate; a local would be gone once this chunk ends.
    ASSERT_TRUE(env.run(R"(
        ticks, heard = 0, 0
        tick = function() ticks = ticks + 1 end
        vell.core.GameCore.addUpdate(tick)
        vell.core.Messenger.AddListener("scriptEvent", function() heard = heard + 1 end)
        vell.core.Messenger.Broadcast("scriptEvent")
    )",
                        "setup"))
        << env.lastError();
    // Runs the update list by hand, as a frame would. The first run counts tick up to 1; after the
    // removal the second run has to leave it there.
    GameCore::onUpdateCallback()();
    ASSERT_TRUE(env.run("vell.core.GameCore.removeUpdate(tick)", "remove")) << env.lastError();
    GameCore::onUpdateCallback()();
    // The bus listener is counted as well: one broadcast inside the set-up chunk gives heard == 1,
    // which also shows that the call was made at once and not in a later frame.
    EXPECT_TRUE(env.run("assert(ticks == 1, ticks); assert(heard == 1, heard)", "check")) << env.lastError();
}

TEST_F(ScriptVisibleTest, RemovingAScriptFunctionEndsItsSubscriptionAndLetsItGo) {
    // gone has weak keys, so a function stays in it only while something else holds it: a frame
    // list, the bus or held. The chunk's locals end with the chunk, so they keep nothing alive.
    // listener goes on two lists and needs both removals before it can be let go.
    ASSERT_TRUE(env.run(R"(
        gone = setmetatable({}, {__mode = "k"})
        local function watched() local f = function() end; gone[f] = true; return f end
        local update, gui, listener, twice = watched(), watched(), watched(), watched()
        vell.core.GameCore.addUpdate(update)
        vell.core.GameCore.addGUI(gui)
        vell.core.Messenger.AddListener("scriptEvent", listener)
        vell.core.LuaController.addListenerSting("scriptText", listener)
        vell.core.GameCore.addLateUpdate(twice)
        vell.core.GameCore.addLateUpdate(twice)
        vell.core.GameCore.removeUpdate(update)
        vell.core.GameCore.removeGUI(gui)
        vell.core.Messenger.RemoveListener("scriptEvent", listener)
        vell.core.LuaController.removeListenerSting("scriptText", listener)
        vell.core.GameCore.removeLateUpdate(twice)
        held = twice
    )",
                        "subscribe"))
        << env.lastError();
    // The lists are checked from C++ first: a removal has to take the entry off the list, not just
    // stop the function from being called.
    EXPECT_EQ(GameCore::onUpdateCallback().size(), 0u);
    EXPECT_EQ(GameCore::onGUICallback().size(), 0u);
    EXPECT_EQ(GameCore::onLateUpdateCallback().size(), 1u) << "one of the two adds is left";
    // Two collections are run because an object with a finaliser is freed only in the cycle after
    // the one that finalises it, and what it held may go with it. At first exactly one function
    // may be left, the one in held; after its second removal and held = nil none may be.
    EXPECT_TRUE(env.run(R"(
        collectgarbage(); collectgarbage()
        local left = 0
        for f in pairs(gone) do left = left + 1; assert(f == held, "a removed function is still held") end
        assert(left == 1, left)
        vell.core.GameCore.removeLateUpdate(held)
        held = nil
        collectgarbage(); collectgarbage()
        assert(next(gone) == nil, "the last removal let the function go")
    )",
                        "check"))
        << env.lastError();
    // The second add needed a second removal; only now is the list empty.
    EXPECT_EQ(GameCore::onLateUpdateCallback().size(), 0u);
}

TEST_F(ScriptVisibleTest, TheCommandRegistryAnswersScriptsByItsKey) {
    // The registry is filled through a connection manager's command list, so one has to exist
    // before a script can ask for a command.
    auto& socket = engine().createObject("net").addComponent<SocketMgr>();
    ProtocolCMDList::initProtocol(socket.cmdList);
    EXPECT_EQ(eval("ProtocolCMDList.getProtocol(91).entityType"), "PreChargeResp");
    // An unknown key raises an error rather than giving nil, and the message names the key, so a
    // script's author sees which command was asked for.
    EXPECT_FALSE(env.run("ProtocolCMDList.getProtocol(20091)", "missing"));
    EXPECT_NE(env.lastError().find("20091"), std::string::npos);
}

TEST_F(ScriptVisibleTest, TheLogWritesFromAScriptAsFromTheClient) {
    // Set-up may already have logged something, and the count below is exact.
    lines.clear();
    ASSERT_TRUE(env.run("vell.core.DebugTool.Log('one'); vell.core.DebugTool.Log('a', 'b', 'c')", "log"));
    // Only the call with one text adds to this list; the call with three arguments leaves it at
    // one line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(":one"), std::string::npos);
    ASSERT_TRUE(env.run("vell.core.DebugTool.LogErrorFormat('x {} y', 5)", "log"));
    // Asserted, not just expected, since back() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "x 5 y");
}

// Every member that the general utilities, the audio manager and the time helpers name, called from a
// script beside the same C++ call.
struct ScriptReachTest : ScriptVisibleTest {
    ScriptReachTest() {
        vell::test::putTimeWords();
        // Stands in for the asset loader. A path that is not in files gives a null clip, which is
        // how a missing sound looks to the manager.
        AudioMgr::loadClip() = [this](const std::string& path) -> AudioMgr::Clip {
            auto it = files.find(path);
            return it == files.end() ? nullptr : it->second;
        };
        AudioMgr::setUISoundVolume() = [](float) {};
        // Created after both functions above are set, so the manager never runs with the real
        // loader or the real volume setter.
        mgr = &engine().createObject("vellGameCore").addComponent<AudioMgr>();
        // The probe functions give scripts what they have no other way to get here. This one lets
        // a script case return the same state text that the C++ side builds.
        es::setFunction(env, "probe.audio", [] { return audioState(); });
        // The script gets its own shared pointer to the clip. A path that is not in files makes
        // at() throw, so a misspelt case does not quietly play nothing.
        es::setFunction(env, "probe.clip", [this](std::string path) {
            return std::make_unique<AudioMgr::Clip>(files.at(path));
        });
        // Returns a plain pointer: the engine owns the object and the script only borrows it.
        es::setFunction(env, "probe.object", [this](std::string name) { return &object(name); });
        // The row travels as a std::any around a MessagePtr; the C++ side of the case passes the
        // message itself.
        es::setFunction(env, "probe.row", [] { return std::any(MessagePtr(languageRow())); });
        // Writes to the "script" trace with the frame number in front; the C++ callbacks write to
        // "cpp" with the same stamp, so the two can be compared line by line.
        es::setFunction(env, "note", [this](std::string text) { notes("script").push_back(stamp(text)); });
        // Moves the routine out of the script's object, so a script can start each routine only
        // once.
        es::setFunction(env, "start",
                        [this](engine::runtime::Routine& routine) { host.startRoutine(std::move(routine)); });
    }

    // What the player would hear: the music, the voice line and the players handed out.
    static std::string audioState() {
        std::string out = "music ";
        // Each step is checked before the next is read, since there may be no player, no source or
        // no clip. With no music the part after "music " stays empty, as in "music , voice none,
        // muted 0".
        const auto& music = AudioMgr::currentBgAudioObject();
        if (music && music->source && music->source->clip())
            out += music->source->clip()->name() + (music->source->isPlaying() ? " playing " : " paused ") +
                   fmt::format("{:.2f}", music->source->volume());
        out += ", voice ";
        const auto& voice = AudioMgr::humanSound();
        out += voice && voice->source && voice->source->clip() ? voice->source->clip()->name() : "none";
        return out + ", muted " + fmt::format("{}", AudioMgr::Muted());
    }
    // Makes a new row each time, so no case can see a change another one made.
    static std::shared_ptr<const google::protobuf::Message> languageRow() {
        auto row = std::make_shared<vellGameData::TC_LANGUAGE>();
        row->set_id(5);
        row->set_value("OK");
        return row;
    }
    engine::runtime::GameObject& object(const std::string& name) {
        // The map entry is null at first use and then filled, so a name always gives the same
        // object. Script and C++ can thus speak of the same "child" without passing it between
        // them.
        auto& made = objects[name];
        if (!made) made = &engine().createObject(name);
        return *made;
    }
    // A side that has written nothing gets an empty list here, so comparing it is always possible.
    std::vector<std::string>& notes(const std::string& side) { return traces[side]; }
    // With the frame in front, two traces are equal only if the same notes came in the same
    // frames; a callback that is one frame late makes them differ.
    std::string stamp(const std::string& text) {
        return std::to_string(engine().time().frameCount()) + ":" + text;
    }
    // Lua's text of a number.
    static std::string luaNumber(double v) {
        // Lua writes a float with 14 digits and adds ".0" if it would look like an integer: 2
        // gives "2.0" and 2.5 stays "2.5". The search also finds the "e" of 1e+20 and the "n" of
        // inf and nan, which get no ending.
        std::string text = fmt::format("{:.14g}", v);
        if (text.find_first_of(".en") == std::string::npos) text += ".0";
        return text;
    }
    // The message a C++ call fails with.
    template <class F>
    static std::string failure(F call) {
        // A call that does not throw gives "no failure", so it cannot be taken for one that failed
        // with an empty message.
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }
    // The message a script call fails with, without its position.
    std::string scriptFailure(const std::string& call) {
        // pcall gives false and the message, and select(2, ...) drops the false. Should the call
        // succeed, its first result comes back as the text instead.
        const std::string text = eval("select(2, pcall(function() return " + call + " end))");
        const auto colon = text.find(": ");
        // Lua puts the place in front, as in [string "probe"]:1: message. The first colon followed
        // by a blank is the one after the line number, so the cut leaves just the message; a text
        // that does not begin with "[string" is returned whole.
        return text.rfind("[string", 0) == 0 && colon != std::string::npos ? text.substr(colon + 2) : text;
    }

    // The member is only a label for a failing case. The C++ side is a function, not a value, so
    // it runs when its turn comes and not while the list is built.
    struct Case {
        const char* member;
        std::string script;
        std::function<std::string()> cpp;
    };
    void expectSame(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            // Kept in a statement of its own so that the script always runs before the C++ call.
            // The audio cases depend on it, as both calls change the same manager.
            const std::string fromScript = eval(c.script);
            EXPECT_EQ(fromScript, c.cpp()) << c.member << ": " << c.script;
        }
    }

    // The keys are the full paths the manager asks for. The cases pass short names, so playing
    // "bg_pet" has to arrive at the loader as "audio/bg/bg_pet".
    std::map<std::string, AudioMgr::Clip> files{
        {"audio/bg/bg_normal1", std::make_shared<engine::audio::AudioClip>("bg_normal1", 30)},
        {"audio/bg/bg_pet", std::make_shared<engine::audio::AudioClip>("bg_pet", 20)},
        {"audio/effect/btn_click", std::make_shared<engine::audio::AudioClip>("btn_click", 2)},
        {"audio/human/hero_1", std::make_shared<engine::audio::AudioClip>("hero_1", 4)},
    };
    AudioMgr* mgr = nullptr;
    std::map<std::string, engine::runtime::GameObject*> objects;
    // Notes by side, "script" or "cpp", in the order they were written.
    std::map<std::string, std::vector<std::string>> traces;
    struct Host : engine::runtime::Component {};
    // Runs the routines of both sides, so they are stepped by the same component in the same
    // frames.
    Host& host = engine().createObject("host").addComponent<Host>();
};

// Spells a bool as Lua's tostring does; std::to_string would give 1 or 0.
std::string text(bool v) {
    return v ? "true" : "false";
}

// Gives the form eval makes with table.concat: a, b and c become "a,b,c", and an empty list gives
// an empty text.
std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : ",") + item;
    return out;
}

// For whole numbers only: std::to_string writes six decimals for a float, which is not how Lua
// writes one.
template <class T>
std::string joinedNumbers(const std::vector<T>& list) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : ",") + std::to_string(item);
    return out;
}

TEST_F(ScriptReachTest, EveryGeneralUtilityGivesWhatItsCppCallGives) {
    using K = kpUtility;
    using V2 = engine::runtime::Vec2;
    const std::string k = "vell.core.kpUtility.";
    // A script reads a point's parts as Lua floats, so they are written through luaNumber: (1, 1)
    // is "1.0,1.0".
    auto point = [](V2 p) { return luaNumber(p.x) + "," + luaNumber(p.y); };
    // eval cannot join a point as it does a list, so the parts are put together inside a function
    // that is called on the spot, which keeps the whole an expression.
    auto pointText = [](const std::string& expression) {
        return "(function() local p = " + expression + " return p.x .. ',' .. p.y end)()";
    };
    // What C++ writes to two out parameters comes to a script as two results. eval keeps only the
    // first, so both have to be caught and joined here.
    auto twoPoints = [](const std::string& expression) {
        return "(function() local p, q = " + expression +
               " return p.x .. ',' .. p.y .. ';' .. q.x .. ',' .. q.y end)()";
    };
    // Where a member draws at random, each side draws for itself, so the arguments have to leave
    // one outcome or the case has to compare something that the draw does not change. Members that
    // read the clock or the touch state are simply asked twice with no frame between the calls.
    const std::vector<Case> cases = {
        {"randIdx", k + "randIdx", [] { return std::to_string(K::randIdx()); }},
        {"getTimeStringFromSeconds", k + "getTimeStringFromSeconds(90061)",
         [] { return K::getTimeStringFromSeconds(90061); }},
        {"getTimeStringFromSeconds2", k + "getTimeStringFromSeconds2(172800)",
         [] { return K::getTimeStringFromSeconds2(172800); }},
        {"getTimeStringFromSeconds_MinSec", k + "getTimeStringFromSeconds_MinSec(3725)",
         [] { return K::getTimeStringFromSeconds_MinSec(3725); }},
        {"getTimeStringFromSeconds_Hour", k + "getTimeStringFromSeconds_Hour(360000)",
         [] { return K::getTimeStringFromSeconds_Hour(360000); }},
        {"getTimeStringForSeconds", k + "getTimeStringForSeconds(42)",
         [] { return K::getTimeStringForSeconds(42); }},
        {"GetTimeString", k + "GetTimeString(1.5)", [] { return K::GetTimeString(1.5f); }},
        {"GetTimeStamp", k + "GetTimeStamp()", [] { return std::to_string(K::GetTimeStamp()); }},
        {"StampToDateTime", "vell.core.TimeUtil.dataTimeToInt(" + k + "StampToDateTime('1700000000'))",
         [] { return std::to_string(TimeUtil::dataTimeToInt(K::StampToDateTime("1700000000"))); }},
        {"StampToDateTimeStr", k + "StampToDateTimeStr('1700000000')",
         [] { return K::StampToDateTimeStr("1700000000"); }},
        {"StampToDateTimeStr2", k + "StampToDateTimeStr2('1700000000')",
         [] { return K::StampToDateTimeStr2("1700000000"); }},
        {"randomIntWeight", k + "randomIntWeight({0, 5, 0}, -1)",
         [] {
             // Only the middle entry has any weight, so the draw has a single possible outcome.
             return std::to_string(K::randomIntWeight({0, 5, 0}, -1));
         }},
        {"randomNoRepeatElement", k + "randomNoRepeatElement(1, 3, false)",
         [] { return joinedNumbers(K::randomNoRepeatElement(1, 3, false)); }},
        {"selectByOdds", k + "selectByOdds(150, 100)", [] { return text(K::selectByOdds(150, 100)); }},
        {"selectByPercent", k + "selectByPercent(0, 100)", [] { return text(K::selectByPercent(0, 100)); }},
        {"selectByThouth", k + "selectByThouth(1000)", [] { return text(K::selectByThouth(1000)); }},
        {"selectByTenTh", k + "selectByTenTh(-1)", [] { return text(K::selectByTenTh(-1)); }},
        {"randomInRange",
         "(function() local p = " + k +
             "randomInRange(Vector3(1, 2, 3)) return math.floor(((p.x - 1)^2 + (p.z - 3)^2) * 1000 + 0.5) .. "
             "',' .. p.y end)()",
         [] {
             // The point lies at distance 1 from the centre at a random angle, so x and z cannot
             // be compared directly. The script squares the distance, scales it by 1000 and
             // rounds, which gives 1000 for each angle; y is kept, so both sides read "1000,2.0".
             return "1000," + luaNumber(K::randomInRange({1, 2, 3}).y);
         }},
        {"calcsExpression", k + "calcsExpression('2*(3+4)-5')",
         [] { return K::calcsExpression("2*(3+4)-5"); }},
        {"calcuExpressionEx", k + "calcuExpressionEx('')", [] { return K::calcuExpressionEx(""); }},
        {"verifyOP", k + "verifyOP('*', '+')", [] { return text(K::verifyOP("*", "+")); }},
        {"calculate", k + "calculate(7, 2, '/')", [] { return luaNumber(K::calculate(7, 2, "/")); }},
        {"isNumber", k + "isNumber('7')", [] { return text(K::isNumber('7')); }},
        {"intersection",
         pointText(k + "intersection(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2), Vector2(2, 0))"),
         [=] {
             // The two segments are the diagonals of a square with side 2, which cross at (1, 1).
             return point(K::intersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
         }},
        {"intersection_line_circle",
         twoPoints(k + "intersection_line_circle(Vector2(0, 0), 1, Vector2(-2, 0), Vector2(2, 0))"),
         [=] {
             V2 p1, p2;
             // The line runs along the x axis through a unit circle at the origin, so it meets the
             // circle at (-1, 0) and (1, 0). The test compares both the points and their order.
             K::intersection_line_circle({0, 0}, 1, {-2, 0}, {2, 0}, p1, p2);
             return point(p1) + ";" + point(p2);
         }},
        {"intersection_circle_circle",
         twoPoints(k + "intersection_circle_circle(Vector2(0, 0), 1, Vector2(1, 0), 1)"),
         [=] {
             V2 p1, p2;
             // Two unit circles one apart meet at x = 0.5, above and below the axis. The heights
             // are no round numbers, so this case also compares the digits both sides print.
             K::intersection_circle_circle({0, 0}, 1, {1, 0}, 1, p1, p2);
             return point(p1) + ";" + point(p2);
         }},
        {"CheckCircleRange", k + "CheckCircleRange(Vector3(3, 9, 4), Vector3(0, 0, 0), 5)",
         [] {
             // The offsets 3 and 4 in x and z give a distance of exactly 5, the range itself,
             // while the heights differ by 9. The case thus sits on the edge of the range.
             return text(K::CheckCircleRange({3, 9, 4}, {0, 0, 0}, 5));
         }},
        {"CheckSectorRange",
         k + "CheckSectorRange(Vector3(2, 0, 0), 1, Vector3(0, 0, 0), Vector3(0, 0, 1), 3, 90)",
         [] {
             return text(K::CheckSectorRange({2, 0, 0}, 1, {0, 0, 0}, {0, 0, 1}, 3, 90));
         }},
        {"TouchBegin", k + "TouchBegin()", [] { return text(K::TouchBegin()); }},
        {"TouchEnd", k + "TouchEnd()", [] { return text(K::TouchEnd()); }},
        {"TouchIng", k + "TouchIng()", [] { return text(K::TouchIng()); }},
        {"setParent",
         "(function() " + k + "setParent(probe.object('parent'), probe.object('child')) return 'done' end)()",
         [this] { return object("child").parent() == &object("parent") ? "done" : "not moved"; }},
        {"ChangerModlShader", k + "ChangerModlShader('no_such_shader', probe.object('child'), true)",
         [this] {
             // A call without a result reads as nil in eval, so the C++ side makes the call and
             // then gives "nil". The case shows that an unknown shader name is no error on either
             // side.
             K::ChangerModlShader("no_such_shader", object("child"), true);
             return "nil";
         }},
        {"removeAllAnimation", k + "removeAllAnimation(probe.object('child'))",
         [this] {
             // The object carries no animation, so this is the case with nothing to remove; it
             // must pass without an error.
             K::removeAllAnimation(object("child"));
             return "nil";
         }},
        {"Swap", "(function() local a, b = " + k + "Swap({1}, {2, 3}) return #a .. ',' .. #b end)()",
         [] {
             std::vector<int> a{1}, b{2, 3};
             // C++ swaps through references, while a script gets the two lists back as results.
             // Lists of one and two entries tell the sides apart by size alone: swapped, they read
             // "2,1".
             K::Swap(a, b);
             return std::to_string(a.size()) + "," + std::to_string(b.size());
         }},
        {"SplitWithString", k + "SplitWithString('a--b--c', '--')",
         [] { return joined(K::SplitWithString("a--b--c", "--")); }},
        {"calcMask", k + "calcMask(13)", [] { return joinedNumbers(K::calcMask(13)); }},
        {"recursiveCalcMask", k + "recursiveCalcMask(6, {1, 2, 4, 8}, {})",
         [] {
             // 6 is 2 + 4, so two of the four offered powers are contained in it. C++ collects
             // them in out; a script passes an empty table there and reads the list from the
             // result.
             std::vector<std::int64_t> out;
             K::recursiveCalcMask(6, {1, 2, 4, 8}, out);
             return joinedNumbers(out);
         }},
        {"getValueByLanguage", k + "getValueByLanguage(probe.row(), 'value')",
         [] { return K::getValueByLanguage(*languageRow(), "value"); }},
        {"IsTelephone", k + "IsTelephone('0571-8888888')",
         [] { return text(K::IsTelephone("0571-8888888")); }},
        {"IsHandset", k + "IsHandset('13812345678')", [] { return text(K::IsHandset("13812345678")); }},
        {"IsIDcard", k + "IsIDcard('123456789012345')", [] { return text(K::IsIDcard("123456789012345")); }},
        {"IsNumber", k + "IsNumber('12a')", [] { return text(K::IsNumber("12a")); }},
        {"IsPostalcode", k + "IsPostalcode('310000')", [] { return text(K::IsPostalcode("310000")); }},
        {"IsEmail", k + "IsEmail('a@b.c')", [] { return text(K::IsEmail("a@b.c")); }},
        {"encode", k + "encode('ab', 'k')", [] { return K::encode("ab", "k"); }},
        {"decode", k + "decode('@204@205', 'k')", [] { return K::decode("@204@205", "k"); }},
    };
    expectSame(cases);
    // This member fails for the given input, so the messages are compared and not the values. Both
    // texts come without Lua's position, or they could never be equal.
    EXPECT_EQ(scriptFailure(k + "RSAEncrypt('x')"), failure([] { K::RSAEncrypt("x"); })) << "RSAEncrypt";
    EXPECT_EQ(scriptFailure(k + "RSADecrypt('<RSAKeyValue/>', 'eA==')"),
              failure([] { K::RSADecrypt("<RSAKeyValue/>", "eA=="); }))
        << "RSADecrypt";
}

TEST_F(ScriptReachTest, AScriptsRoutinesRunFrameForFrameAsTheCppOnes) {
    using K = kpUtility;
    using Make = std::function<engine::runtime::Routine(std::function<void(std::string)>)>;
    struct RoutineCase {
        const char* member;
        std::string script;
        Make cpp;
    };
    // Returned as a parameterless callback that holds its own copies of the function and the text,
    // as it runs frames after this call has ended.
    auto note = [](std::function<void(std::string)> n, std::string text) {
        return Callback<>([=] { n(text); });
    };
    const RoutineCase cases[] = {
        {"DelayCallBack(callback1)", "DelayCallBack(function() note('end of frame') end)",
         [=](auto n) { return K::DelayCallBack(note(n, "end of frame")); }},
        {"DelayCallBack(time, callback1)", "DelayCallBack(0.5, function() note('half a second') end)",
         [=](auto n) { return K::DelayCallBack(0.5, note(n, "half a second")); }},
        {"DelayCallBack(time, callback1, callback2)",
         "DelayCallBack(0.2, function() note('one') end, function() note('two') end)",
         [=](auto n) { return K::DelayCallBack(0.2, note(n, "one"), note(n, "two")); }},
        {"DelayCallBackIgnorTimeScale", "DelayCallBackIgnorTimeScale(0.3, function() note('real') end)",
         [=](auto n) { return K::DelayCallBackIgnorTimeScale(0.3, note(n, "real")); }},
        {"CountdownTimer",
         "CountdownTimer(2, 1, function(t) note('unit ' .. t) end, function() note('finished') end)",
         [](auto n) {
             // The counter arrives as an integer on both sides: Lua joins it as "unit 1", not
             // "unit 1.0", which is what std::to_string gives.
             return K::CountdownTimer(
                 2, 1, Callback<std::int32_t>([n](std::int32_t t) { n("unit " + std::to_string(t)); }),
                 Callback<>([n] { n("finished"); }));
         }},
    };
    for (const auto& c : cases) {
        // Each case starts with empty traces, so a note from the case before cannot be counted for
        // this one.
        traces.clear();
        ASSERT_TRUE(env.run("start(vell.core.kpUtility." + c.script + ")", c.member)) << env.lastError();
        // Started directly after the script's routine with no frame in between; otherwise the
        // stamps of the two sides would be shifted against each other.
        host.startRoutine(c.cpp([this](std::string text) { notes("cpp").push_back(stamp(text)); }));
        frames(200);
        // Two empty traces would be equal as well, so this makes sure that the callbacks ran at
        // all within the 200 frames.
        EXPECT_FALSE(notes("cpp").empty()) << c.member;
        EXPECT_EQ(notes("script"), notes("cpp")) << c.member;
    }

    auto& model = object("model");
    // Starting a routine runs it up to its first wait at once. The model is therefore already
    // hidden before a frame has passed, and one frame later it is shown again.
    ASSERT_TRUE(env.run("start(vell.core.kpUtility.DelayShow3DModel(probe.object('model')))", "model"));
    EXPECT_FALSE(model.activeSelf());
    frames(1);
    EXPECT_TRUE(model.activeSelf());
}

TEST_F(ScriptReachTest, EveryAudioMemberDoesWhatItsCppCallDoes) {
    using A = AudioMgr;
    const std::string a = "vell.core.AudioMgr.";
    // Holds the accessor and not its value, so the field is read when the case runs, after the
    // cases before it have changed the manager.
    auto field = [](float& (*ref)()) { return [ref] { return luaNumber(ref()); }; };
    // Makes the call and then describes the manager, so members without a result can be compared
    // by what they leave behind.
    auto after = [](std::function<void()> call) {
        return [call] {
            call();
            return audioState();
        };
    };
    // Does for a script what after does for C++: the statement becomes an expression that gives
    // the state text.
    auto state = [](const std::string& statement) {
        return "(function() " + statement + " return probe.audio() end)()";
    };
    // The order of this list matters. All cases share one manager, and in each the script's call
    // is followed by the C++ call on the state it left. Pausing needs the music started before it,
    // continuing needs the pause, and the cases that read humanSound need the voice played just
    // before them.
    const std::vector<Case> cases = {
        {"bgSoundVolume", a + "bgSoundVolume", field(A::bgSoundVolume)},
        {"effectSoundVolume", a + "effectSoundVolume", field(A::effectSoundVolume)},
        {"humanSoundVolume", a + "humanSoundVolume", field(A::humanSoundVolume)},
        {"gBgSoundVolum", a + "gBgSoundVolum", field(A::gBgSoundVolum)},
        {"gEffectSoundVolum", a + "gEffectSoundVolum", field(A::gEffectSoundVolum)},
        {"gHuamSoundVolum", a + "gHuamSoundVolum", field(A::gHuamSoundVolum)},
        {"isNotMuted", a + "isNotMuted", field(A::isNotMuted)},
        {"curBgSoundName", a + "curBgSoundName", [] { return A::curBgSoundName(); }},
        {"Muted", a + "Muted", [] { return luaNumber(A::Muted()); }},
        {"playBgSoundLoop(url)", state(a + "playBgSoundLoop('bg_pet')"),
         after([] { A::playBgSoundLoop("bg_pet"); })},
        {"currentBgAudioObject", a + "currentBgAudioObject.ID",
         [] { return std::to_string(A::currentBgAudioObject()->ID); }},
        {"pauseBgSound", state(a + "pauseBgSound()"), after(A::pauseBgSound)},
        {"continuePlayBgSound", state(a + "continuePlayBgSound()"), after(A::continuePlayBgSound)},
        {"Muted = 1", state(a + "Muted = 1"), after([] { A::Muted(1); })},
        {"playBgSoundLoop while muted", state(a + "playBgSoundLoop('bg_normal1')"),
         after([] { A::playBgSoundLoop("bg_normal1"); })},
        {"currentBgAudio", a + "currentBgAudio.name", [] { return A::currentBgAudio()->name(); }},
        {"Muted = 0", state(a + "Muted = 0"), after([] { A::Muted(0); })},
        {"stopBgSound", state(a + "stopBgSound()"), after(A::stopBgSound)},
        {"playBgSoundLoop(clip)",
         state(a + "stopBgSound(); " + a + "playBgSoundLoop(probe.clip('audio/bg/bg_pet'))"), after([this] {
             // Stopped first on both sides, so each one starts the clip from silence and not on
             // top of the music the other has just started.
             A::stopBgSound();
             A::playBgSoundLoop(files["audio/bg/bg_pet"]);
         })},
        {"stopAllSound", state(a + "stopAllSound()"), after(A::stopAllSound)},
        {"playLastCloseBgSound", state(a + "getInstance():playLastCloseBgSound()"),
         after([this] { mgr->playLastCloseBgSound(); })},
        {"playSound(name)",
         "(function() local n = #" + a + "audioObjectList; " + a + "playSound('btn_click', 0, 1) return #" +
             a + "audioObjectList - n end)()",
         [] {
             // Only the growth of the list is compared, because the number of players already
             // there depends on the cases before and on the script's own call.
             const auto n = A::audioObjectList().size();
             A::playSound("btn_click", 0, 1);
             return std::to_string(A::audioObjectList().size() - n);
         }},
        {"playSound(clip)",
         "(function() local n = #" + a + "audioObjectList; " + a +
             "playSound(probe.clip('audio/effect/btn_click')) return #" + a + "audioObjectList - n end)()",
         [this] {
             const auto n = A::audioObjectList().size();
             A::playSound(files["audio/effect/btn_click"]);
             return std::to_string(A::audioObjectList().size() - n);
         }},
        {"audioObjectList", "#" + a + "audioObjectList",
         [] { return std::to_string(A::audioObjectList().size()); }},
        {"playHuamSound(name)", a + "playHuamSound('hero_1')",
         [] { return luaNumber(A::playHuamSound("hero_1")); }},
        {"humanSound", a + "humanSound.ID", [] { return std::to_string(A::humanSound()->ID); }},
        {"humanSoundC", a + "humanSoundC", [] { return std::to_string(A::humanSoundC().id()); }},
        {"StopHumanSound", state(a + "StopHumanSound()"), after(A::StopHumanSound)},
        {"playHuamSound(clip)", state(a + "playHuamSound(probe.clip('audio/human/hero_1'), 0, 1)"),
         after([this] { A::playHuamSound(files["audio/human/hero_1"], 0, 1); })},
        {"newAudioObj",
         "(function() local p = " + a + "getInstance():newAudioObj() local l = " + a +
             "audioObjectList return l[#l].ID == p.ID end)()",
         [this] {
             // C++ compares the player itself and the script its ID; both ask whether a new player
             // is put at the end of the list.
             const auto player = mgr->newAudioObj();
             return text(A::audioObjectList().back() == player);
         }},
        {"recoverAudioObject",
         "(function() local p = " + a + "getInstance():newAudioObj() start(" + a +
             "recoverAudioObject(p, 0)) return p.isUse end)()",
         [this] {
             auto p = mgr->newAudioObj();
             mgr->startRoutine(mgr->recoverAudioObject(p, 0));
             // Read directly after the start with no frame in between, so the case shows what the
             // routine has done by its first wait when the delay is 0.
             return text(p->isUse);
         }},
        {"recoverAudioObject_Human",
         "(function() local p = " + a + "getInstance():newAudioObj() start(" + a +
             "recoverAudioObject_Human(p, 0)) return p.isUse end)()",
         [this] {
             // The same steps as for an ordinary player, but through the routine for voices, which
             // has to give the same isUse on both sides.
             auto p = mgr->newAudioObj();
             mgr->startRoutine(mgr->recoverAudioObject_Human(p, 0));
             return text(p->isUse);
         }},
        {"saveCtrl",
         "(function() " + a + "gBgSoundVolum = 0; " + a +
             "getInstance():saveCtrl() return probe.audio() end)()",
         [this] {
             // Written through the returned reference, while the script assigns the field. The
             // case comes last because it leaves gBgSoundVolum at 0 for whatever would follow.
             A::gBgSoundVolum() = 0;
             mgr->saveCtrl();
             return audioState();
         }},
    };
    expectSame(cases);
}

TEST_F(ScriptReachTest, EveryTimeHelperGivesWhatItsCppCallGives) {
    using T = TimeUtil;
    // Holds the clock at 12:00:00 UTC on Friday, 1 March 2024. Without a fixed time a second could
    // pass between the script's call and the C++ one, and members that read the clock would
    // differ.
    clock().setNow(engine::runtime::FakeClock::WallTime{std::chrono::seconds{1709294400}});
    const std::string t = "vell.core.TimeUtil.";
    // For members that give whole numbers, whose std::to_string is the same text as Lua's.
    auto number = [](auto v) { return [v] { return std::to_string(v()); }; };
    // Dates and spans have no common text on the two sides, so they are compared as seconds,
    // through dataTimeToInt and TimeSpanToInt. A weekday is compared by its number, with Sunday as
    // 0. The two arguments of the first IsSameDay case are neighbouring seconds, 18:59:59 and
    // 19:00:00 UTC.
    const std::vector<Case> cases = {
        {"timeOffset", t + "timeOffset", number([] { return T::timeOffset(); })},
        {"TIME1970", t + "dataTimeToInt(" + t + "TIME1970)",
         number([] { return T::dataTimeToInt(T::TIME1970); })},
        {"startupTime", t + "startupTime", number([] { return T::startupTime(); })},
        {"dayOffest", t + "TimeSpanToInt(" + t + "dayOffest)",
         number([] { return T::TimeSpanToInt(T::dayOffest()); })},
        {"timeOffest", t + "TimeSpanToInt(" + t + "timeOffest)",
         number([] { return T::TimeSpanToInt(T::timeOffest()); })},
        {"MinuteTimeCount", t + "MinuteTimeCount", number([] { return T::MinuteTimeCount; })},
        {"HourTimeCount", t + "HourTimeCount", number([] { return T::HourTimeCount; })},
        {"DaySpan", t + "DaySpan", number([] { return T::DaySpan; })},
        {"DayTimeCount", t + "DayTimeCount", number([] { return T::DayTimeCount; })},
        {"TIMESCALE", t + "TIMESCALE", number([] { return T::TIMESCALE; })},
        {"dataTimeToInt", t + "dataTimeToInt(DateTime(1709294400))",
         number([] { return T::dataTimeToInt(T::intToDataTime(1709294400)); })},
        {"intToDataTime", t + "dataTimeToInt(" + t + "intToDataTime(-86400))",
         number([] { return T::dataTimeToInt(T::intToDataTime(-86400)); })},
        {"intToTimeSpan", t + "TimeSpanToInt(" + t + "intToTimeSpan(90))",
         number([] { return T::TimeSpanToInt(T::intToTimeSpan(90)); })},
        {"TimeSpanToInt", t + "TimeSpanToInt(TimeSpan(-18000))",
         number([] { return T::TimeSpanToInt(std::chrono::hours(-5)); })},
        {"getNow", t + "dataTimeToInt(" + t + "getNow())",
         number([] { return T::dataTimeToInt(T::getNow()); })},
        {"getNowInt", t + "getNowInt()", number([] { return T::getNowInt(); })},
        {"whichday", t + "whichday().value", number([] { return T::whichday().c_encoding(); })},
        {"dayToInt", t + "dayToInt(DayOfWeek(0))", number([] { return T::dayToInt(std::chrono::Sunday); })},
        {"formatStr", t + "formatStr(5)", [] { return T::formatStr(5); }},
        {"IsSameDay(v1, v2)", t + "IsSameDay(1709319599, 1709319600)",
         [] { return text(T::IsSameDay(1709319599, 1709319600)); }},
        {"IsSameDay(v1)", t + "IsSameDay(1709294400)", [] { return text(T::IsSameDay(1709294400)); }},
        {"getNextDay", t + "dataTimeToInt(" + t + "getNextDay())",
         number([] { return T::dataTimeToInt(T::getNextDay()); })},
        {"GetNextDayInt", t + "GetNextDayInt()", number([] { return T::GetNextDayInt(); })},
        {"getNextHourInt", t + "getNextHourInt(1709294400)",
         number([] { return T::getNextHourInt(1709294400); })},
        {"getNextFridayHourInt", t + "getNextFridayHourInt(1709294400)",
         number([] { return T::getNextFridayHourInt(1709294400); })},
        {"getIsResultDuring", t + "getIsResultDuring()", [] { return text(T::getIsResultDuring()); }},
        {"getTimeStampBySting", t + "getTimeStampBySting('2024-3-1-12')",
         number([] { return T::getTimeStampBySting("2024-3-1-12"); })},
        {"DateDiff", t + "DateDiff(DateTime(0), DateTime(94029))",
         [] { return T::DateDiff(T::intToDataTime(0), T::intToDataTime(94029)); }},
        {"getDuration", t + "getDuration()", number([] { return T::getDuration(); })},
        {"checkCrossDay", t + "checkCrossDay()", [] { return text(T::checkCrossDay()); }},
        {"checkCrossWeek", t + "checkCrossWeek()", [] { return text(T::checkCrossWeek()); }},
        {"IsSameWeek", t + "IsSameWeek(1709294400)", [] { return text(T::IsSameWeek(1709294400)); }},
    };
    expectSame(cases);
    // Kept out of the list because it gives no value: its effect is read from the engine's time.
    // 0.5 is exact in binary, so the plain comparison holds.
    ASSERT_TRUE(env.run(t + "SetTimeScale(0.5)", "scale"));
    EXPECT_EQ(engine().time().timeScale(), 0.5);
}

TEST_F(ScriptReachTest, ADateDiffBeyondTheDateRangeIsAClearErrorAndTheRangesEndsGiveTheirDifference) {
    // The largest Lua integer taken as seconds. Turned into a finer unit it would overflow, so it
    // has to be refused, with the number in the message.
    const std::string failure =
        scriptFailure("vell.core.TimeUtil.DateDiff(DateTime(math.maxinteger), DateTime(0))");
    EXPECT_NE(failure.find("9223372036854775807 s from 1970 is outside the date-time range"),
              std::string::npos)
        << failure;
    // The same at the lower end, and this time in the second argument, so both ends and both
    // places are covered.
    EXPECT_NE(scriptFailure("vell.core.TimeUtil.DateDiff(DateTime(0), DateTime(math.mininteger))")
                  .find("outside the date-time range"),
              std::string::npos);
    // The range's two ends are further apart than a count of nanoseconds holds.
    const std::int64_t end =
        std::chrono::duration_cast<std::chrono::seconds>(TimeUtil::TimeSpan::max()).count() - 86400;
    // Counted in whole seconds, where twice the end still fits easily into 64 bits.
    const std::int64_t apart = 2 * end;
    // Whole days are dropped and only hours, minutes and seconds are kept. With a span in
    // nanoseconds, end is 9223285636 and apart 18446571272; the rest after whole days is 84872
    // seconds, which is 23 hours, 34 minutes and 32 seconds.
    const std::string expected =
        fmt::format("{}时{}分{}秒", apart % 86400 / 3600, apart % 3600 / 60, apart % 60);
    // The later date comes first here and second in the C++ call below. Both expect the same text,
    // so the order of the dates does not change the difference.
    EXPECT_EQ(eval(fmt::format("vell.core.TimeUtil.DateDiff(DateTime({}), DateTime({}))", end, -end)),
              expected);
    EXPECT_EQ(TimeUtil::DateDiff(TimeUtil::intToDataTime(-end), TimeUtil::intToDataTime(end)), expected);
}

TEST_F(ScriptReachTest, AScriptReplacesPlainOverloadedAndRoutineMethodsOfTheGame) {
    // The overloads of a name share one key, so the replacement gets both forms and has to tell a
    // name from a clip by type. The replacement of a routine runs as a coroutine: what it yields
    // is the time to wait, and a callback parameter is called with Invoke.
    ASSERT_TRUE(env.run(R"(
        heard = {}
        hotfix.replace("AudioMgr.stopBgSound", function() table.insert(heard, "stop") end)
        hotfix.replace("AudioMgr.playSound", function(sound, delay, times)
            table.insert(heard, (type(sound) == "string" and sound or "a clip") .. " " .. delay .. " " .. times)
        end)
        hotfix.replace("AudioMgr.playBgSoundLoop", function(music)
            table.insert(heard, "music " .. (type(music) == "string" and music or "clip"))
        end)
        hotfix.replace("kpUtility.DelayCallBack", function(time, callback1)
            table.insert(heard, "delay " .. time)
            coroutine.yield(time * 2)
            callback1:Invoke()
        end)
    )",
                        "test"))
        << env.lastError();
    AudioMgr::playBgSoundLoop("bg_pet");
    AudioMgr::playBgSoundLoop(files["audio/bg/bg_pet"]);
    // The next call leaves out delay and times, and the replacement still gets them with their
    // defaults. Hence heard has "btn_click 1.0 2" for this one and "a clip 0.0 1" for the other:
    // the delay is a float and the count an integer.
    AudioMgr::playSound("btn_click", 1, 2);
    AudioMgr::playSound(files["audio/effect/btn_click"]);
    AudioMgr::stopBgSound();
    EXPECT_EQ(audioState(), "music , voice none, muted 0") << "no body ran";
    EXPECT_TRUE(AudioMgr::audioObjectList().empty());

    bool called = false;
    // The replacement yields 0.5 * 2, so the callback is due after one second and not after half
    // of one.
    host.startRoutine(kpUtility::DelayCallBack(0.5, Callback<>([&] { called = true; })));
    // By now the original half second is over but the doubled one is not; the 20 further frames
    // below take it past a full second.
    frames(50);
    EXPECT_FALSE(called) << "the replacement waits twice as long";
    frames(20);
    EXPECT_TRUE(called);
    // The entries stand in the order of the calls, and "delay 0.5" is the time as given, before
    // the replacement doubles it.
    EXPECT_EQ(eval("heard"), "music bg_pet,music clip,btn_click 1.0 2,a clip 0.0 1,stop,delay 0.5");
    // An error inside a replacement would be reported here and not thrown at the C++ caller, so
    // the list has to be checked on its own.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A hot fix of the members the client's own clock, geometry and masks go through: dates, points and out
// parameters reach the C++ callers; a wrong type is refused by name and the caller gets the member's own
// result; a write to a value without a setter is refused and changes nothing.
TEST_F(ScriptReachTest, AHotFixReachesTheClientsCallersWithDatesPointsAndOutParameters) {
    clock().setNow(engine::runtime::FakeClock::WallTime{std::chrono::seconds{1709294400}});
    // Out parameters are filled from a replacement's results: two points for p1 and p2, one list
    // for out. The function for randomInRange returns a text where a point is due, to show what
    // the caller gets then.
    ASSERT_TRUE(env.run(R"(
        hotfix.replace("TimeUtil.deviceNow", function() return UtcTime(2024, 3, 2, 0, 0, 10) end)
        hotfix.replace("kpUtility.intersection_circle_circle", function(c1, r1, c2, r2, p1, p2)
            return Vector2(c1.x + r1, 1), Vector2(c2.x, -r2)
        end)
        hotfix.replace("kpUtility.recursiveCalcMask", function(val, arr, out)
            local got = {}
            for i, v in ipairs(arr) do if val & v ~= 0 then got[#got + 1] = v * 8 end end
            return got
        end)
        hotfix.replace("kpUtility.randomInRange", function(p) return "not a point" end)
        hotfix.replace("TimeUtil.getNextDay", function() return DateTime(2030, 1, 2) end)
    )",
                        "test"))
        << env.lastError();
    // 1709337600 is midnight UTC on 2 March 2024, and the replacement adds ten seconds. The test
    // clock still says noon of the day before, so the value can come only from the script.
    EXPECT_EQ(TimeCounter::now(), 1709337610) << "the countdowns' clock reads the replaced device time";
    engine::runtime::Vec2 p1{}, p2{};
    // The replacement gives (c1.x + r1, 1) and (c2.x, -r2): with 2 and 3 that is (5, 1), with 4
    // and 5 it is (4, -5). These are no true intersections, so the member's own body could not
    // have made them.
    kpUtility::intersection_circle_circle({2, 0}, 3, {4, 0}, 5, p1, p2);
    EXPECT_EQ(p1, (engine::runtime::Vec2{5, 1}));
    EXPECT_EQ(p2, (engine::runtime::Vec2{4, -5}));
    // The powers the replacement gives (16 and 32 for 6) are what calcMask reads back as bits.
    EXPECT_EQ(kpUtility::calcMask(6), (std::vector<std::int32_t>{4, 5}));
    const auto& local = TimeUtil::getNextDay();
    // The expected value is built from a local calendar day, since DateTime(2030, 1, 2) in a
    // script is midnight in local time. UtcTime, used for the device time above, is not.
    EXPECT_EQ(TimeUtil::dataTimeToInt(local),
              TimeUtil::dataTimeToInt(TimeUtil::DateTime(
                  std::chrono::local_days(std::chrono::year(2030) / 1 / 2).time_since_epoch())));
    // Emptied just before the call, so the message found below belongs to randomInRange and to
    // nothing earlier.
    errors.clear();
    engineErrors.clear();
    const Vec3 around = kpUtility::randomInRange({1, 2, 3});
    EXPECT_EQ(around.y, 2) << "the member's own body ran";
    // The distance is 1 whatever angle was drawn. The tolerance is there because the parts of the
    // point are rounded floats.
    EXPECT_NEAR(std::hypot(around.x - 1, around.z - 3), 1, 1e-5);
    // The whole list is searched, because the refusal need not be the only entry or the last one.
    bool named = false;
    for (const auto& e : engineErrors)
        named = named || e.find(
                             "replacement of kpUtility.randomInRange returned a wrong value: expected a "
                             "Vector3") != std::string::npos;
    EXPECT_TRUE(named);

    // The replaced device time is constant, so two reads of now agree unless the write below has
    // changed something.
    const std::string before = eval("vell.core.TimeCounter.now");
    // An assignment is a statement in Lua, so it is put inside a function to fit into the return
    // that scriptFailure builds.
    EXPECT_EQ(scriptFailure("(function() vell.core.TimeCounter.now = 5 end)()"),
              "vell.core.TimeCounter.now is read-only");
    EXPECT_EQ(eval("vell.core.TimeCounter.now"), before);
    EXPECT_EQ(scriptFailure("(function() vell.core.TimeUtil.TIME1970 = 5 end)()"),
              "vell.core.TimeUtil.TIME1970 is read-only");
    // A method cannot be overwritten by assignment either; hotfix.replace is the way to change
    // one.
    EXPECT_EQ(scriptFailure("(function() vell.core.TimeUtil.getNow = 5 end)()"),
              "vell.core.TimeUtil.getNow is read-only");
    EXPECT_EQ(scriptFailure("(function() vell.core.TimeUtil.noSuchMember = 5 end)()"),
              "vell.core.TimeUtil has no member 'noSuchMember'");
    // Reading an unknown member gives nil without an error, while the write above is refused. A
    // script can thus test whether a member exists, but a misspelt assignment does not pass
    // unnoticed.
    EXPECT_EQ(eval("vell.core.TimeUtil.noSuchMember"), "nil");
    // The same rule holds for a field of an object: the message names the class and the field, not
    // the variable that holds the object.
    EXPECT_EQ(scriptFailure("(function() vell.core.TimeCounter.CreateTimer(9).leftTime = 5 end)()"),
              "vell.core.TimeCounter.leftTime is read-only");
    // A date a script holds is its own copy.
    EXPECT_EQ(eval("(function() local d = vell.core.TimeUtil.intToDataTime(0) local e = d return "
                   "vell.core.TimeUtil.dataTimeToInt(e) end)()"),
              "0");
}

}  // namespace
}  // namespace vell::core

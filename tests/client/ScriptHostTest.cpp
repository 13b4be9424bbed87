// Scripts run by the client's own script host: what they reach of the foundation, the objects they
// keep after those are gone, and the errors their bad calls get.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "client/LuaBindings.h"
#include "core/AudioMgr.h"
#include "core/Delay.h"
#include "core/EngineFixture.h"
#include "core/GameCore.h"
#include "core/LuaController.h"
#include "core/ServiceFixture.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"
#include "core/test_uv.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/Binding.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/LuaState.h"
#include "net/MemoryStream.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"

namespace vell::core {
namespace {

namespace es = engine::script;

// Gives each test a script state with the client's library in it, plus two probe functions through
// which scripts get named engine objects and Delay components. Tests drive the state with run,
// read values back with eval, and read error messages with failure. These share the script
// globals, so what one chunk assigns the next one sees. Time moves only as a test advances the
// fake clock, and counters are worked by calling GameCore::onGUICallback()() by hand.
struct ScriptHostTest : EngineFixture {
    ScriptHostTest() {
        vell::test::putTimeWords();
        // The library opener is set before the state is created on the next line; the tests expect
        // the state they get to hold the client's classes already.
        LuaController::library() = openGameLibrary;
        env = LuaController::createLuaRuuner("");
        // Returns the address of the engine object, so the script holds a handle to the very
        // object the C++ side can destroy, not a copy.
        es::setFunction(*env, "probe.object", [this](std::string name) { return &object(name); });
        es::setFunction(*env, "probe.delay", [this](std::string name) { return &delay(name); });
    }
    // Replacements are installed through static functions and would outlast the fixture, changing
    // what later tests call. This body runs before the members are destroyed, so they are removed
    // while the script state that made their functions still exists.
    ~ScriptHostTest() override {
        for (const auto& name : es::MethodHooks::names()) es::MethodHooks::remove(name);
    }

    bool run(const std::string& code) { return env->run(code, "test"); }
    // The script value of an expression as text.
    std::string eval(const std::string& expression) {
        // The value passes through the script global result, which each call overwrites. The
        // expression is pasted into tostring, so 90 comes back as "90" and the float 1 as "1.0";
        // an expression that fails gives "error: " and the message instead.
        if (!run("result = tostring(" + expression + ")")) return "error: " + env->lastError();
        lua_State* L = env->raw();
        lua_getglobal(L, "result");
        // Copied into a std::string before the pop, since Lua may free its own string once nothing
        // refers to it.
        std::string out = lua_tostring(L, -1);
        lua_pop(L, 1);
        return out;
    }
    // The message a script statement fails with, without its position; "no error" when it does not.
    std::string failure(const std::string& statement) {
        // When the statement succeeds, pcall returns just true, so select(2, ...) has nothing to
        // give and 'no error' takes its place. When it fails, the second value is the message. A
        // statement that does not compile fails in eval itself and comes back with the "error: "
        // prefix.
        const std::string text = eval("select(2, pcall(function() " + statement + " end)) or 'no error'");
        // Matches a chunk name, a line number and the space after them: "test:1: broken" becomes
        // "broken". A message that carries no position is left as it is.
        static const std::regex position(R"(^[^\s:]+:\d+: )");
        return std::regex_replace(text, position, "", std::regex_constants::format_first_only);
    }

    engine::runtime::GameObject& object(const std::string& name) {
        // The first use of a name creates the object and later uses return the same one.
        // Destroying an object does not drop its entry, so a test must not ask for that name again
        // once the object has been freed.
        auto& made = objects[name];
        if (!made) made = &engine().createObject(name);
        return *made;
    }
    // Adds a new Delay on each call, even for a name already used. Code that wants the existing
    // component goes through getComponent instead.
    Delay& delay(const std::string& name) { return object(name).addComponent<Delay>(); }

    std::unique_ptr<es::LuaState> env;
    std::map<std::string, engine::runtime::GameObject*> objects;
};

TEST_F(ScriptHostTest, AScriptThatKeepsADisposedCounterRunsCleanAndNoOtherOwnerGetsIt) {
    // Disposes the same counter twice while the script still holds it. The second call must do
    // nothing, or the pool could hand the one counter to two owners.
    ASSERT_TRUE(run(R"(
        shown, ended = {}, {}
        kept = vell.core.TimeCounter.CreateTimer(90)
        kept:addLabel(function(text) shown[#shown + 1] = text end, function(p) ended[#ended + 1] = p end, "p")
        kept:dispose()
        kept:dispose()
    )")) << env->lastError();
    // The pool hands out a new counter: the script's is still the script's.
    TimeCounter::Ptr other = TimeCounter::CreateTimer(5);
    // Two collections, because Lua only reclaims an object with a finalizer in a cycle after the
    // one that ran the finalizer.
    ASSERT_TRUE(run("collectgarbage(); collectgarbage()"));
    GameCore::onGUICallback()();
    EXPECT_EQ(eval("kept.isDispose"), "true");
    EXPECT_EQ(eval("kept.cellTime"), "90");
    EXPECT_EQ(eval("#shown .. ',' .. #ended"), "0,0") << "a disposed counter shows and calls nothing";
    // Resetting a disposed counter brings it back to life for the script: isDispose turns false
    // and 30 seconds reads as 00:30.
    ASSERT_TRUE(run("kept:resetTime(30)")) << env->lastError();
    EXPECT_EQ(eval("kept.cellTime .. ',' .. tostring(kept.isDispose) .. ',' .. kept:toEndTimer()"),
              "30,false,00:30");
    EXPECT_EQ(other->cellTime, 5) << "the other owner's counter is untouched";
    EXPECT_FALSE(other->isDispose);

    // Disposed from inside its end callback: ignored there, back in the pool once afterwards.
    ASSERT_TRUE(run(R"(
        calls = 0
        last = vell.core.TimeCounter.CreateTimer(1)
        last:addLabel(function(text) shown[#shown + 1] = text end, function() calls = calls + 1; last:dispose() end)
    )")) << env->lastError();
    // Two seconds pass on a one-second counter, so the first GUI call below runs the end callback,
    // which disposes the counter. The second GUI call shows that the callback is not run again:
    // calls stays at 1.
    clock().advance(std::chrono::seconds(2));
    GameCore::onGUICallback()();
    GameCore::onGUICallback()();
    EXPECT_EQ(eval("calls .. ',' .. shown[#shown] .. ',' .. tostring(last.isDispose)"), "1,00:00:00,true");
    // Drops the script's last references and collects them, then runs the GUI callback once more
    // to see that nothing left there still needs the counters.
    ASSERT_TRUE(run("last = nil; kept = nil; collectgarbage(); collectgarbage()"));
    GameCore::onGUICallback()();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScriptHostTest, AScriptsUseOfAGoneObjectIsAScriptErrorNamingItsClassAndMember) {
    // The last case keeps a row of this component's command list. Destroying the socket is what
    // ends that row, although the row is no engine object itself.
    auto& socket = engine().createObject("net").addComponent<SocketMgr>();
    ProtocolCMDList::initProtocol(socket.cmdList);
    // A case keeps an object in a script global, uses it while it lives, ends it from C++ and uses
    // it again; error is the exact message then expected, without position.
    struct Case {
        const char* kind;
        std::string keep;  // a script statement that keeps the object as `o`
        std::function<void()> end;
        std::string use;
        std::string error;
    };
    // The ways an object can go differ on purpose: its whole GameObject is destroyed, only the
    // component is destroyed while its GameObject stays, or the owner of a registry row is
    // destroyed. The argument number in a message counts the object itself, so a lost receiver is
    // argument 1 and a lost child passed to setParent is argument 2.
    const Case cases[] = {
        {"a game object", "o = probe.object('kept')", [this] { object("kept").destroy(); },
         "vell.core.kpUtility.setParent(probe.object('parent'), o)",
         "vell.core.kpUtility.setParent: argument 2: the GameObject is gone"},
        {"a component read", "o = probe.delay('holder')", [this] { object("holder").destroy(); },
         "local v = o.delayTime", "Delay.delayTime: argument 1: the Delay is gone"},
        {"a component written", "o = probe.delay('writer')",
         [this] { object("writer").getComponent<Delay>()->destroy(); }, "o.delayTime = 3",
         "Delay.delayTime: argument 1: the Delay is gone"},
        {"a component found below an object",
         "probe.delay('child'); vell.core.kpUtility.setParent(probe.object('top'), probe.object('child')) "
         "o = vell.core.kpUtility.FindActive(probe.object('top'), 'Delay')[1]",
         [this] { object("child").destroy(); }, "local v = o.delayTime",
         "Delay.delayTime: argument 1: the Delay is gone"},
        {"a row of the command registry", "o = ProtocolCMDList.getProtocol(91)", [&] { socket.destroy(); },
         "local v = o.entityType",
         "vell.core.ProcolData.entityType: argument 1: the vell.core.ProcolData is gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(run(c.keep)) << env->lastError();
        // The same statement must work first; otherwise the error below could come from a mistake
        // in the statement and not from the object being gone.
        EXPECT_EQ(failure(c.use), "no error") << "the object is still there";
        c.end();
        // Checked both right after the end and after a frame has passed. The handle must already
        // refuse while the destroyed object may still occupy its memory, and must give the same
        // message once it has been freed.
        EXPECT_EQ(failure(c.use), c.error);
        frames(1);  // the engine frees what was destroyed
        EXPECT_EQ(failure(c.use), c.error);
        // The script host goes on.
        EXPECT_EQ(eval("1 + 1"), "2");
    }
}

// A replacement that keeps what it was handed: an engine object stays watched by its life, a value
// is the script's own copy and anything else lasts for the call, so a use after the caller's object
// is gone is a named error or reads the copy.
TEST_F(ScriptHostTest, AReplacementThatKeepsItsArgumentUsesItSafelyAfterTheCall) {
    // Counts how often the kept callback runs. It is captured by reference, so copies of the
    // callback all add to this one number.
    int calls = 0;
    // A case installs a replacement under the name in method, lets C++ call that member, ends the
    // argument's life and then uses what the script kept.
    struct Case {
        const char* kind;
        const char* method;
        std::string keep;  // the replacement, which keeps one argument as `kept`
        std::function<void()> callThenEnd;
        std::string use;
        std::string failure;
        std::string seen;  // the value of `seen` after the use
    };
    // The callback, the record and the MemoryStream are held by a unique_ptr inside callThenEnd
    // and are gone when it returns. The callback and record still work because the script has a
    // copy; the stream is handed over by reference and gives a named error.
    const Case cases[] = {
        {"a component", "Delay.DelayFunc", "function(self) kept = self end",
         [this] {
             delay("holder").DelayFunc();
             object("holder").destroy();
         },
         "seen = kept.delayTime", "Delay.delayTime: argument 1: the Delay is gone", "nil"},
        {"a game object", "kpUtility.setParent", "function(parent, child) kept = child end",
         [this] {
             kpUtility::setParent(object("top"), object("child"));
             object("child").destroy();
         },
         "seen = kept.name", "GameObject.name: argument 1: the GameObject is gone", "nil"},
        {"a callback", "GameCore.removeUpdate", "function(cb) kept = cb end",
         [&] {
             auto callback = std::make_unique<Callback<>>([&] { ++calls; });
             GameCore::removeUpdate(*callback);
         },
         "kept:Invoke(); seen = 'invoked'", "no error", "invoked"},
        {"a record", "AudioMgr.playSound", "function(clip) kept = clip end",
         [] {
             auto clip =
                 std::make_unique<AudioMgr::Clip>(std::make_shared<engine::audio::AudioClip>("bell", 2.0));
             AudioMgr::playSound(*clip, 0.0f, 1);
         },
         "seen = kept.name .. ',' .. kept.length", "no error", "bell,2.0"},
        {"an object that is neither an engine object nor shared", "MemoryStream.clear",
         "function(self) kept = self end", [] { std::make_unique<MemoryStream>()->clear(); },
         "seen = kept.rpos", "vell.core.MemoryStream.rpos: argument 1: the vell.core.MemoryStream is gone",
         "nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears kept and seen first, so a value left by the case before cannot stand in for this
        // one. The strings join into, for example, hotfix.replace('Delay.DelayFunc',
        // function(self) kept = self end).
        ASSERT_TRUE(
            run("kept, seen = nil, nil; hotfix.replace('" + std::string(c.method) + "', " + c.keep + ")"))
            << env->lastError();
        c.callThenEnd();
        EXPECT_EQ(eval("kept ~= nil"), "true") << "the replacement ran and kept its argument";
        EXPECT_EQ(failure(c.use), c.failure);
        frames(1);  // the engine frees what was destroyed
        // The use runs a second time after the frame, so it must not depend on anything the frame
        // freed.
        EXPECT_EQ(failure(c.use), c.failure);
        // A read that fails raises before the assignment to seen, which then stays nil.
        EXPECT_EQ(eval("seen"), c.seen);
        EXPECT_EQ(eval("1 + 1"), "2") << "the script host goes on";
    }
    // The callback case runs its use twice, before and after the frame, and each run invokes the
    // callback once.
    EXPECT_EQ(calls, 2) << "the kept callback is the script's copy of the one it was handed";
    // Collects what the cases left behind while calls still exists, because the script's copy of
    // the callback refers to that local variable.
    ASSERT_TRUE(run("kept = nil; collectgarbage(); collectgarbage()"));
}

// A field read by value is the script's own copy: it keeps what it read when the field changes and
// after the object is gone.
TEST_F(ScriptHostTest, AFieldReadByValueIsTheScriptsOwnCopy) {
    auto& uv = object("uv").addComponent<test_uv>();
    uv.v1 = {1, 2};
    // The script gets the component by address, so its write to v1 below changes the real field.
    // After the object is destroyed the test reads only kept and does not call this again.
    es::setFunction(*env, "probe.uv", [&uv] { return &uv; });
    // The order matters: kept is read before the write and other after it. If the read gave a view
    // of the field, kept would show 3 and 4 too, not the 1 and 2 it started with.
    ASSERT_TRUE(run("kept = probe.uv().v1; probe.uv().v1 = Vector2(3, 4); other = probe.uv().v1"))
        << env->lastError();
    EXPECT_EQ(eval("kept.x .. ',' .. kept.y .. ',' .. other.x .. ',' .. other.y"), "1.0,2.0,3.0,4.0");
    object("uv").destroy();
    frames(1);
    EXPECT_EQ(eval("kept.x .. ',' .. kept.y"), "1.0,2.0");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScriptHostTest, ABadCallIsAScriptErrorNamingTheMemberAndArgumentAndChangesNothing) {
    // One counter serves all the cases, so the check at the end sees a change made by any of the
    // refused calls.
    ASSERT_TRUE(run("t = vell.core.TimeCounter.CreateTimer(90)")) << env->lastError();
    struct Case {
        std::string call;
        std::string error;
    };
    // Argument numbers count the receiver: t:resetTime('x') passes t first, so 'x' is argument 2,
    // and a written field's value is argument 2 as well. Methods are not found on the class, so
    // TimeCounter.resetTime is nil there, while t.resetTime finds the method and then refuses 5 as
    // its receiver.
    const Case cases[] = {
        {"t:nope()", "attempt to call a nil value (method 'nope')"},
        {"vell.core.TimeUtil.nope()", "attempt to call a nil value (field 'nope')"},
        {"t:resetTime('x')", "vell.core.TimeCounter.resetTime: argument 2: expected an integer"},
        {"t.cellTime = 'x'", "vell.core.TimeCounter.cellTime: argument 2: expected an integer"},
        {"t.nothing = 1", "vell.core.TimeCounter has no member 'nothing'"},
        {"t.leftTime = 1", "vell.core.TimeCounter.leftTime is read-only"},
        {"t:addLabel(function() end, nil, nil, 5)",
         "vell.core.TimeCounter.addLabel: argument 5: expected a function"},
        {"vell.core.TimeUtil.formatStr({})", "vell.core.TimeUtil.formatStr: argument 1: expected an integer"},
        {"vell.core.TimeCounter.resetTime(5, 1)", "attempt to call a nil value (field 'resetTime')"},
        {"t.resetTime(5, 1)",
         "vell.core.TimeCounter.resetTime: argument 1: expected a vell.core.TimeCounter"},
        {"vell.core.kpUtility.FindActive(probe.object('x'), 'NoSuchClass')",
         "vell.core.kpUtility.FindActive: argument 2: no component class NoSuchClass"},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.call), c.error) << c.call;
    EXPECT_EQ(eval("t.cellTime .. ',' .. tostring(t.isDispose)"), "90,false") << "nothing changed";
}

// The time group, each operation from a script beside what the client computes.
TEST_F(ScriptHostTest, EveryCounterOperationGivesWhatTheClientGives) {
    // Fixes the wall time, so a script and the C++ function beside it compute from the same moment
    // and their results can be compared as text.
    clock().setNow(engine::runtime::FakeClock::WallTime{std::chrono::seconds{1709294400}});
    // Holds the script expression beside a function that computes the same value in C++; the
    // function runs only when its case is checked.
    struct Case {
        const char* operation;
        std::string script;
        std::function<std::string()> cpp;
    };
    // Prints an integer in the form Lua's tostring gives one, without a fraction.
    auto number = [](std::int64_t v) { return std::to_string(v); };
    ASSERT_TRUE(run("t = vell.core.TimeCounter.CreateTimer(183600)")) << env->lastError();
    // A second counter with the same length, started at the same fake time as the script's. Its
    // 183600 seconds are 51 hours, so the formatting functions are also tried on more than a day.
    TimeCounter::Ptr t = TimeCounter::CreateTimer(183600);
    // Moves time on after both counters started, so a value that depends on elapsed time is
    // compared away from its starting point.
    clock().advance(std::chrono::seconds(3));
    const Case cases[] = {
        {"now", "vell.core.TimeCounter.now", [&] { return number(TimeCounter::now()); }},
        {"nextDay", "vell.core.TimeCounter.nextDay", [&] { return number(TimeCounter::nextDay()); }},
        {"currentDayZero", "vell.core.TimeCounter.currentDayZero",
         [&] { return number(TimeCounter::currentDayZero()); }},
        {"nextDayZero", "vell.core.TimeCounter.nextDayZero",
         [&] { return number(TimeCounter::nextDayZero()); }},
        {"new()", "vell.core.TimeCounter().cellTime", [] { return std::string("0"); }},
        {"new(time)", "vell.core.TimeCounter(7):toEndTimer()", [] { return TimeCounter(7).toEndTimer(); }},
        {"leftTime", "t.leftTime", [&] { return number(t->leftTime()); }},
        {"checkTimeOut", "t:checkTimeOut()",
         [&] { return std::string(t->checkTimeOut() ? "true" : "false"); }},
        {"getTimeScale", "t:getTimeScale()", [&] { return number(t->getTimeScale()); }},
        {"toTimer", "t:toTimer()", [&] { return t->toTimer(); }},
        {"toEndTimer", "t:toEndTimer()", [&] { return t->toEndTimer(); }},
        {"toHourTimer", "t:toHourTimer()", [&] { return t->toHourTimer(); }},
        {"startTime", "t.startTime", [&] { return number(t->startTime); }},
        {"currentTime", "t.currentTime", [&] { return number(t->currentTime); }},
        {"cellTime", "t.cellTime", [&] { return number(t->cellTime); }},
    };
    for (const auto& c : cases) EXPECT_EQ(eval(c.script), c.cpp()) << c.operation;
}

TEST_F(ScriptHostTest, AScriptsLabelFormatterWritesTheLabelUntilTheCounterRunsOut) {
    // The formatter is script source pasted in as the fourth argument of addLabel, and shown is
    // the label text expected after the first GUI call.
    struct Case {
        const char* formatter;
        std::int64_t seconds;
        std::string shown;
    };
    // With nil the label has the default form, 90 seconds giving 00:01:30. For the client's own
    // formatters the expected text comes from calling the same C++ function directly.
    const Case cases[] = {
        {"nil", 90, "00:01:30"},
        {"vell.core.kpUtility.getTimeStringFromSeconds2", 183600,
         kpUtility::getTimeStringFromSeconds2(183600)},
        {"vell.core.kpUtility.getTimeStringFromSeconds", 183600, kpUtility::getTimeStringFromSeconds(183600)},
        {"function(s) return 'left ' .. s end", 90, "left 90"},
        // A formatter that fails is logged and the label keeps the default text.
        {"function(s) error('broken') end", 90, "00:01:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formatter);
        // Both lists are emptied for each case, so that errors logged by one formatter are not
        // counted against the next.
        errors.clear();
        engineErrors.clear();
        // shown is set to nil first, so text left by the case before cannot pass for this one.
        ASSERT_TRUE(run("shown = nil; c = vell.core.TimeCounter.CreateTimer(" + std::to_string(c.seconds) +
                        "); c:addLabel(function(text) shown = text end, nil, nil, " + c.formatter + ")"))
            << env->lastError();
        GameCore::onGUICallback()();
        EXPECT_EQ(eval("shown"), c.shown);
        // Compares two booleans: the lists must be empty for a working formatter and must not be
        // empty for the one whose text contains "broken". That way the failure has to be logged
        // and not merely survived.
        EXPECT_EQ(errors.empty() && engineErrors.empty(),
                  std::string(c.formatter).find("broken") == std::string::npos);
        // Advances by the counter's whole length, so the next GUI call finds it run out.
        clock().advance(std::chrono::seconds(c.seconds));
        GameCore::onGUICallback()();
        EXPECT_EQ(eval("shown"), "00:00:00") << "the run-out text is the same whatever the formatter";
    }
}

// A replacement fills the members whose own body is one line, and each form of an overloaded one.
TEST_F(ScriptHostTest, AHotFixScriptReplacesOneLineMembersAndEachFormOfAnOverload) {
    // note records a name and the number of arguments received, which tells the forms of an
    // overload apart. The replacements return values the real functions would not give for the
    // inputs below, or build them from their arguments.
    ASSERT_TRUE(run(R"(
        heard = {}
        local function note(name) return function(...) heard[#heard + 1] = name .. ":" .. select("#", ...) end end
        hotfix.replace("TimeUtil.IsSameDay", function(...) note("IsSameDay")(...) return true end)
        hotfix.replace("kpUtility.selectByTenTh", function(t) heard[#heard + 1] = "selectByTenTh:" .. t return true end)
        hotfix.replace("kpUtility.getTimeStringForSeconds", function(s) return "s" .. s end)
        hotfix.replace("AudioMgr.Muted", function(...) note("Muted")(...) return 0.5 end)
        hotfix.replace("TimeCounter.nextDay", function() return 7 end)
        hotfix.replace("TimeCounter.checkTimeOut", function(self) return self.cellTime == 3 end)
    )")) << env->lastError();
    // The two times lie three days apart, so true can only come from the replacement.
    EXPECT_TRUE(TimeUtil::IsSameDay(0, 86400 * 3));
    EXPECT_TRUE(TimeUtil::IsSameDay(0));
    EXPECT_TRUE(TimeUtil::IsSameDay(TimeUtil::getNow()));
    EXPECT_TRUE(kpUtility::selectByTenTh(0));
    EXPECT_EQ(kpUtility::getTimeStringForSeconds(4), "s4");
    EXPECT_EQ(AudioMgr::Muted(), 0.5f);
    EXPECT_EQ(TimeCounter::nextDay(), 7);
    EXPECT_EQ(eval("vell.core.TimeCounter.nextDay"), "7") << "scripts read the replaced value too";
    // The replacement sees the counter it was called on: cellTime is 3 here, which gives true, and
    // 4 on the next line, which gives false.
    EXPECT_TRUE(TimeCounter::CreateTimer(3)->checkTimeOut());
    EXPECT_FALSE(TimeCounter::CreateTimer(4)->checkTimeOut());
    // The entries stand in call order. After IsSameDay and Muted the number is the argument count,
    // but after selectByTenTh it is the value passed, 0. Replacements that record nothing do not
    // appear.
    EXPECT_EQ(eval("table.concat(heard, ',')"),
              "IsSameDay:2,IsSameDay:1,IsSameDay:1,selectByTenTh:0,Muted:0");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace vell::core

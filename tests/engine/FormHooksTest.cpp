// Replacing the methods SCRIPT_HOOK cannot name: each form of an overloaded name, and routines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/script/Binding.h"
#include "engine/script/FormHooks.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/LuaState.h"

namespace engine::runtime::testing {
namespace {

using script::LuaState;
using script::MethodHooks;

struct Clip {
    std::string name;
};

// A static name with two forms and a member name with two forms.
class Player {
  public:
    static std::string play(std::string_view sound, int times) {
        // Must come before the own body: with a replacement installed, its result is returned from
        // here and the line below is not reached. Each form passes its own arguments, but both
        // share the name "Player.play".
        SCRIPT_HOOK_FORM_STATIC(Player, play, sound, times);
        return "own " + std::string(sound);
    }
    static std::string play(const Clip& clip, int times) {
        SCRIPT_HOOK_FORM_STATIC(Player, play, clip, times);
        return "own clip " + clip.name;
    }
    int volume(int level) {
        SCRIPT_HOOK_FORM(Player, volume, level);
        return level;
    }
    int volume(int level, int scale) const {
        // Passes one argument more than the other form. The script function tells them apart
        // because scale is nil when the short form calls it.
        SCRIPT_HOOK_FORM(Player, volume, level, scale);
        return level * scale;
    }
};

class Host : public Component {
  public:
    // A routine of the object and a static one.
    Routine count(int times, std::vector<std::string>& journal) {
        // Hands over the journal's size, a number a script can use, in place of the C++ vector
        // itself. The replacement receives it as its third argument, after self and times.
        SCRIPT_HOOK_ROUTINE(Host, count, times, journal.size());
        for (int i = 0; i < times; ++i) {
            journal.push_back("own " + std::to_string(i));
            co_await nextFrame();
        }
    }
    static Routine wait(double seconds, std::vector<std::string>& journal) {
        // A static routine has no object, so the replacement gets seconds as its first argument,
        // with no self before it.
        SCRIPT_HOOK_ROUTINE_STATIC(Host, wait, seconds);
        co_await waitSeconds(seconds);
        journal.push_back("own waited");
    }
};

class FormHooksTest : public EngineTest {
  protected:
    FormHooksTest() {
        MethodHooks::openLibrary(env);
        // Binding the name property lets a replacement read sound.name when the clip form is
        // called.
        script::ClassBinder<Clip>(env, "test.Clip").property("name", &Clip::name);
        script::ClassBinder<Host>(env, "test.Host");
        script::setFunction(env, "note", [this](std::string text) { journal.push_back(text); });
    }
    // Replacements are registered for the whole process and not per test. They are removed here,
    // while env still exists, because members are destroyed only after this body has run.
    ~FormHooksTest() override {
        for (const auto& name : MethodHooks::names()) MethodHooks::remove(name);
    }
    // Reports the script's error text on failure and also returns the result, so that a caller can
    // stop with ASSERT_TRUE when the rest of the test depends on the script.
    bool run(std::string_view code) {
        const bool ok = env.run(code, "test");
        EXPECT_TRUE(ok) << env.lastError();
        return ok;
    }

    LuaState env;
    // Uses engine from the base class, which is fully built before the members of this class are.
    Host& host = engine->createObject("host").addComponent<Host>();
};

TEST_F(FormHooksTest, EveryFormOfAnOverloadedNameCallsItsOneReplacement) {
    ASSERT_TRUE(run(R"(
        hotfix.replace("Player.play", function(sound, times)
            if type(sound) == "string" then return "patched " .. sound .. " x" .. times end
            return "patched clip " .. sound.name .. " x" .. times
        end)
        hotfix.replace("Player.volume", function(self, level, scale) return level + (scale or 100) end)
    )"));
    EXPECT_EQ(Player::play("btn_click", 2), "patched btn_click x2");
    EXPECT_EQ(Player::play(Clip{"bg_pet"}, 1), "patched clip bg_pet x1");
    Player player;
    // The short form gives no scale, so the script falls back to 100 and returns 5 + 100. The next
    // call gives 3 and returns 5 + 3 = 8, where the own body would have returned 15.
    EXPECT_EQ(player.volume(5), 105);
    EXPECT_EQ(std::as_const(player).volume(5, 3), 8);

    ASSERT_TRUE(run("hotfix.restore('Player.play'); hotfix.restore('Player.volume')"));
    EXPECT_EQ(Player::play("btn_click", 2), "own btn_click");
    EXPECT_EQ(Player::play(Clip{"bg_pet"}, 1), "own clip bg_pet");
    EXPECT_EQ(player.volume(5), 5);
}

TEST_F(FormHooksTest, ARoutineReplacementRunsAsAScriptCoroutineThatWaitsFramesAndSeconds) {
    ASSERT_TRUE(run(R"(
        hotfix.replace("Host.count", function(self, times, already)
            note("start " .. times .. " " .. already .. " " .. tostring(self ~= nil))
            coroutine.yield()
            note("next frame")
            coroutine.yield(1)
            note("a second later")
        end)
    )"));
    // Starting the routine runs the script up to its first yield without waiting for a frame. The
    // arguments read 3 times and 0 entries, and self is present.
    host.startRoutine(host.count(3, journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"start 3 0 true"})) << "it starts with the routine";
    frame(0.1);
    EXPECT_EQ(journal.back(), "next frame");
    // yield(1) waits for a second of frame time. Eight frames make 0.8 s, so nothing new may
    // appear. Three more make 1.1 s, which passes the second even with rounding.
    for (int i = 0; i < 8; ++i) frame(0.1);
    EXPECT_EQ(journal.size(), 2u) << "0.8 s of the second";
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_EQ(journal.back(), "a second later");
    EXPECT_EQ(journal.size(), 3u) << "the own body never ran";

    ASSERT_TRUE(run("hotfix.restore('Host.count')"));
    journal.clear();
    // With the replacement gone, the own body writes its first entry before its first wait, so no
    // frame is needed.
    host.startRoutine(host.count(1, journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"own 0"}));
}

TEST_F(FormHooksTest, AStaticRoutineReplacementMayFailOrBeRemovedWhileItWaits) {
    ASSERT_TRUE(run(R"(
        hotfix.replace("Host.wait", function(seconds)
            coroutine.yield(seconds)
            hotfix.restore("Host.wait")
            error("patch broke after " .. seconds)
        end)
    )"));
    const RoutineHandle handle = host.startRoutine(Host::wait(0.5, journal));
    // Removal affects later calls only. The replacement already waiting carries on, wakes,
    // restores the name a second time without harm and then fails with its own error.
    ASSERT_TRUE(run("hotfix.restore('Host.wait')")) << "removed while the replacement waits";
    // Six frames make 0.6 s, just past the 0.5 s wait.
    for (int i = 0; i < 6; ++i) frame(0.1);
    EXPECT_FALSE(host.isRoutineRunning(handle));
    ASSERT_EQ(errors.size(), 1u);
    // The error names the replaced method as well as the script's message, so a log reader can
    // tell which patch broke.
    EXPECT_NE(errors[0].find("Host.wait"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("patch broke after 0.5"), std::string::npos) << errors[0];
    EXPECT_TRUE(journal.empty());

    host.startRoutine(Host::wait(0.5, journal));
    for (int i = 0; i < 6; ++i) frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"own waited"}));
}

TEST_F(FormHooksTest, ARoutineWhoseEnvironmentGoesEndsWithoutRunningOn) {
    {
        // This environment lives only in the inner block. It is destroyed while its coroutine is
        // suspended, and the routine on the host outlives it.
        LuaState other;
        MethodHooks::openLibrary(other);
        ASSERT_TRUE(
            other.run("hotfix.replace('Host.wait', function() coroutine.yield(); error('woke') end)", "c"));
        host.startRoutine(Host::wait(0.1, journal));
    }
    // Each frame is longer than the 0.1 s the own body would wait. An empty journal therefore
    // shows that the routine did not fall back to it, and the missing error shows that the script
    // was not resumed.
    frame(0.2);
    frame(0.2);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine::runtime::testing

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/script/Binding.h"
#include "engine/script/LuaState.h"
#include "engine/script/MethodHooks.h"

namespace engine::script {
namespace {

using runtime::Log;
using runtime::LogLevel;
using runtime::LogMessage;

// A class of the kind the game hooks.
class Counter {
  public:
    int add(int a, int b) {
        SCRIPT_HOOK(Counter, add, a, b);
        return total_ += a + b;
    }
    void reset() {
        SCRIPT_HOOK(Counter, reset);
        total_ = 0;
    }
    std::string label() const {
        SCRIPT_HOOK(Counter, label);
        return "counter " + std::to_string(total_);
    }
    const std::string& title() const {
        SCRIPT_HOOK(Counter, title);
        return title_;
    }
    static int twice(int v) {
        SCRIPT_HOOK_STATIC(Counter, twice, v);
        return 2 * v;
    }
    int total() const { return total_; }

    int total_ = 0;
    std::string title_ = "own title";
};

class LuaStateTest : public ::testing::Test {
  protected:
    LuaStateTest() : previous_(Log::setOutput(nullptr)) {
        sub_ = Log::addListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error)
                errors.push_back(std::string(m.text) + " @" + std::string(m.context));
        });
        MethodHooks::openLibrary(env);
    }
    ~LuaStateTest() override {
        for (const auto& name : MethodHooks::names()) MethodHooks::remove(name);
        Log::setOutput(previous_);
    }

    // The value of a global after running code.
    std::string global(const char* name) {
        lua_getglobal(env.raw(), name);
        std::string out = lua_isnil(env.raw(), -1) ? "nil" : luaL_tolstring(env.raw(), -1, nullptr);
        lua_settop(env.raw(), 0);
        return out;
    }

    LuaState env;
    std::vector<std::string> errors;

  private:
    Log::Output previous_;
    runtime::Subscription sub_;
};

TEST_F(LuaStateTest, SandboxLeavesOutFilesProcessesAndBinaryChunks) {
    struct Case {
        const char* check;  // a Lua expression that must be true
    };
    const Case cases[] = {
        {"io == nil"},
        {"os.execute == nil and os.remove == nil and os.rename == nil and os.exit == nil"},
        {"os.getenv == nil and os.tmpname == nil"},
        {"package.loadlib == nil and package.cpath == '' and package.path == ''"},
        {"dofile == nil and loadfile == nil"},
        {"#package.searchers == 2"},
        {"select(2, load(string.dump(function() end))) ~= nil"},  // binary chunk refused
        {"select(2, load(string.dump(function() end), 'x', 'b')) ~= nil"},
        {"load('return 7')() == 7"},
        {"load('return x', 'c', 'bt', {x = 3})() == 3"},
        {"type(os.time()) == 'number' and type(os.clock()) == 'number'"},
        {"not pcall(require, 'io')"},
        {"utf8.len('时间') == 2 and string.format('%d', 5) == '5' and math.max(1, 2) == 2"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(env.run(std::string("assert(") + c.check + ")", "sandbox"))
            << c.check << ": " << env.lastError();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(LuaStateTest, ErrorsAreCaughtAndLoggedWithTheChunkName) {
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"io.open('/etc/passwd')", "global 'io'"},
        {"os.execute('true')", "field 'execute'"},
        {"error('boom')", "boom"},
        {"this is not lua", "syntax error"},
        {"require 'nowhere'", "module 'nowhere' not found"},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_FALSE(env.run(c.code, "chunk")) << c.code;
        ASSERT_EQ(errors.size(), 1u) << c.code;
        EXPECT_NE(errors[0].find("Lua error in chunk"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("@chunk"), std::string::npos) << errors[0];
    }
    EXPECT_TRUE(env.run("ok = 1", "chunk")) << "the environment goes on after errors";
}

TEST_F(LuaStateTest, LoadersAreAskedInOrderAndModulesLoadOnce) {
    std::vector<std::string> asked;
    env.addLoader([&](const std::string& m) -> std::optional<std::string> {
        asked.push_back("first " + m);
        if (m == "a") return "loads = (loads or 0) + 1; return 'a from first'";
        return std::nullopt;
    });
    env.addLoader([&](const std::string& m) -> std::optional<std::string> {
        asked.push_back("second " + m);
        if (m == "a" || m == "b") return "return 'from second'";
        if (m == "bad") return "\x1bLua";
        return std::nullopt;
    });
    ASSERT_TRUE(env.run("ra = require 'a'; rb = require 'b'; require 'a'", "chunk")) << env.lastError();
    EXPECT_EQ(global("ra"), "a from first");
    EXPECT_EQ(global("rb"), "from second");
    EXPECT_EQ(global("loads"), "1");
    EXPECT_EQ(asked, (std::vector<std::string>{"first a", "first b", "second b"}));
    EXPECT_FALSE(env.run("require 'bad'", "chunk")) << "a binary module is refused";
}

struct Point {
    double x = 0;
    std::string name;
    int sum(int a, int b, int c, int d, int e, int f) const { return a + b + c + d + e + f; }
    static inline int live = 0;
    Point() { ++live; }
    Point(const Point& o) : x(o.x), name(o.name) { ++live; }
    ~Point() { --live; }
};

TEST_F(LuaStateTest, BoundClassesFunctionsAndCallbacks) {
    static int limit = 10;
    std::function<void(std::string, int)> stored;
    ClassBinder<Point>(env, "game.Point")
        .constructor([](double x) {
            auto p = std::make_unique<Point>();
            p->x = x;
            return p;
        })
        .method("sum", &Point::sum)
        .method("scaled", [](Point& p, double k) { return p.x * k; })
        .property("x", &Point::x)
        .property("name", &Point::name)
        .getter("twiceX", [](const Point& p) { return 2 * p.x; })
        .function("fail", [] { throw std::runtime_error("bad thing"); })
        .functionBody("count",
                      [](lua_State* L) {
                          lua_pushinteger(L, lua_gettop(L));
                          return 1;
                      })
        .staticProperty("limit", &limit);
    setFunction(env, "game.keep", [&](std::function<void(std::string, int)> f) { stored = std::move(f); });
    setFunction(env, "game.describe", [](const Point& p) { return p.name + "=" + std::to_string(int(p.x)); });

    ASSERT_TRUE(env.run(R"(
        local p = game.Point(2)
        p.x = p.x + 1
        p.name = "p"
        s = p:sum(1, 2, 3, 4, 5, 6)
        k = p:scaled(2)
        t = p.twiceX
        n = game.Point.count(1, nil, "x")
        ok4 = pcall(function() p.twiceX = 1 end)
        d = game.describe(p)
        game.Point.limit = game.Point.limit + 5
        game.keep(function(text, n) got = text .. n end)
        ok, err = pcall(game.Point.fail)
        ok2, err2 = pcall(game.describe, 5)
        ok3, err3 = pcall(function() p.nothing = 1 end)
    )",
                        "chunk"))
        << env.lastError();
    EXPECT_EQ(global("s"), "21");
    EXPECT_EQ(global("k"), "6.0");
    EXPECT_EQ(global("t"), "6.0");
    EXPECT_EQ(global("n"), "3");
    EXPECT_EQ(global("ok4"), "false") << "a getter alone is read-only";
    EXPECT_EQ(global("d"), "p=3");
    EXPECT_EQ(limit, 15);
    EXPECT_EQ(global("ok"), "false");
    EXPECT_NE(global("err").find("bad thing"), std::string::npos);
    EXPECT_NE(global("err2").find("expected an object"), std::string::npos);
    EXPECT_NE(global("err3").find("no settable field"), std::string::npos);

    ASSERT_TRUE(stored);
    stored("n", 4);
    EXPECT_EQ(global("got"), "n4");

    lua_gc(env.raw(), LUA_GCCOLLECT);
    EXPECT_EQ(Point::live, 0) << "objects made by scripts are destroyed with their last reference";
}

TEST_F(LuaStateTest, IdentityIsTheObjectABoxShowsOrTheLuaObject) {
    ClassBinder<Point>(env, "game.Point");
    Point shown;
    lua_State* L = env.raw();
    pushObject(L, &shown);
    pushObject(L, &shown);  // another box of the same object
    lua_newtable(L);
    lua_newtable(L);
    lua_pushinteger(L, 3);
    lua_pushnil(L);
    EXPECT_EQ(identityOf(L, 1), &shown);
    EXPECT_EQ(identityOf(L, 2), &shown);
    EXPECT_NE(identityOf(L, 3), nullptr);
    EXPECT_NE(identityOf(L, 3), identityOf(L, 4));
    EXPECT_EQ(identityOf(L, 5), nullptr);
    EXPECT_EQ(identityOf(L, 6), nullptr);
    lua_settop(L, 0);
}

TEST_F(LuaStateTest, ReplacementsRunInsteadOfTheMethod) {
    Counter c;
    EXPECT_EQ(c.add(1, 2), 3);
    ASSERT_TRUE(env.run(R"(
        assert(hotfix.replace("Counter.add", function(self, a, b) seen = a * 10 + b; return a * b end))
        assert(hotfix.replace("Counter.label", function(self) return "patched" end))
        assert(hotfix.replace("Counter.twice", function(v) return v * 3 end))
        assert(hotfix.replace("Counter.reset", function(self) resets = (resets or 0) + 1 end))
        assert(hotfix.replace("Counter.title", function(self) return "new title" end))
        missing = hotfix.replace("Counter.nothing", function() end)
    )",
                        "test"))
        << env.lastError();
    EXPECT_EQ(c.add(4, 5), 20);
    EXPECT_EQ(global("seen"), "45");
    EXPECT_EQ(c.total(), 3) << "the body did not run";
    EXPECT_EQ(c.label(), "patched");
    EXPECT_EQ(Counter::twice(5), 15);
    c.reset();
    EXPECT_EQ(c.total(), 3);
    EXPECT_EQ(global("resets"), "1");
    EXPECT_EQ(c.title(), "new title");
    EXPECT_EQ(global("missing"), "false");

    ASSERT_TRUE(env.run("hotfix.restore('Counter.add'); hotfix.restore('Counter.twice')", "test"));
    EXPECT_EQ(c.add(1, 1), 5);
    EXPECT_EQ(Counter::twice(5), 10);
    EXPECT_TRUE(MethodHooks::installed("Counter.label"));
    const auto names = MethodHooks::names();
    EXPECT_NE(std::find(names.begin(), names.end(), "Counter.add"), names.end());
}

TEST_F(LuaStateTest, AFailingReplacementIsLoggedAndTheGameGoesOn) {
    Counter c;
    ASSERT_TRUE(env.run(R"(
        hotfix.replace("Counter.add", function(self, a, b) error("patch broke") end)
        hotfix.replace("Counter.label", function(self) return {} end)
        hotfix.replace("Counter.twice", function(v) end)
    )",
                        "test"));
    EXPECT_EQ(c.add(1, 2), 0);
    EXPECT_EQ(c.label(), "");
    EXPECT_EQ(Counter::twice(4), 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Counter.add"), std::string::npos);
    EXPECT_NE(errors[0].find("patch broke"), std::string::npos);
    EXPECT_NE(errors[1].find("Counter.label"), std::string::npos);
}

TEST_F(LuaStateTest, ReplacementsEndWithTheirEnvironment) {
    Counter c;
    {
        LuaState other;
        MethodHooks::openLibrary(other);
        ASSERT_TRUE(other.run("hotfix.replace('Counter.add', function() return 99 end)", "chunk"));
        EXPECT_EQ(c.add(1, 1), 99);
    }
    EXPECT_FALSE(MethodHooks::installed("Counter.add"));
    EXPECT_EQ(c.add(1, 1), 2);
}

TEST_F(LuaStateTest, AReplacementMayRestoreItself) {
    Counter c;
    ASSERT_TRUE(env.run(
        "hotfix.replace('Counter.add', function(self, a, b) hotfix.restore('Counter.add'); return -1 end)",
        "test"));
    EXPECT_EQ(c.add(1, 1), -1);
    EXPECT_EQ(c.add(1, 1), 2);
}

}  // namespace
}  // namespace engine::script

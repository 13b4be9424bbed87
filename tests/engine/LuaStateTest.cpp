/*
 * Exercises the bridge between C++ and Lua in both directions. The sample classes call a hook
 * macro at the start of their methods; a test installs a Lua function with hotfix.replace, calls
 * the C++ method as usual and compares its result with what the method's own body would give.
 * Other tests bind C++ classes and functions into the environment and run scripts against them.
 * Scripts report back through Lua globals, which the fixture reads as text, while error messages
 * from the log gather in a vector. Replacements are registered by class and method name outside
 * the environment object, so the fixture removes them after a test.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/script/Binding.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/LuaState.h"
#include "engine/script/MethodHooks.h"
#include "engine/script/ScriptClass.h"

namespace engine::script {
namespace {

using runtime::Log;
using runtime::LogLevel;
using runtime::LogMessage;

// A class of the kind the game hooks.
class Counter {
  public:
    int add(int a, int b) {
        // The hook has to come before any work of the body. When a replacement succeeds, the macro
        // returns its result from the method and the line below is skipped; with no replacement,
        // or with a failing one, control falls through to the body.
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
        // The method returns a reference, so the text a replacement returns has to stay valid
        // after the hook has returned to the caller.
        SCRIPT_HOOK(Counter, title);
        return title_;
    }
    static int twice(int v) {
        // There is no object here, so a replacement gets v as its first argument instead of self:
        // with v * 3 installed, twice(5) gives 15.
        SCRIPT_HOOK_STATIC(Counter, twice, v);
        return 2 * v;
    }
    int total() const { return total_; }

    int total_ = 0;
    std::string title_ = "own title";
};

// A view-model's two forms of one name: the base's virtual one without arguments, brought into scope,
// beside a typed one; each form hooks under its own class.
class Loader {
  public:
    virtual ~Loader() = default;
    virtual void load() {
        SCRIPT_HOOK(Loader, load);
        ++plain;
    }
    int plain = 0;
};
class TypedLoader : public Loader {
  public:
    using Loader::load;
    // Declaring this overload would hide the base's load() if the using-declaration above did not
    // bring it back into scope. Its hook name is TypedLoader.load, apart from the base's
    // Loader.load.
    void load(int id) {
        SCRIPT_HOOK(TypedLoader, load, id);
        loaded = id;
    }
    int loaded = 0;
};
class TypedLoaderWithOwn : public TypedLoader {
  public:
    using TypedLoader::load;
    // This overrides the virtual form alone. load(int) is still the inherited one, so calling it
    // on this class goes through the TypedLoader.load hook.
    void load() override {
        SCRIPT_HOOK(TypedLoaderWithOwn, load);
        own = true;
    }
    bool own = false;
};

enum class Mood { Calm = 1, Angry = 7 };
struct Bound {
    int id = 0;
};
// No test binds this class, yet a pointer to it can still cross: the script sees it as a userdata.
struct Opaque {};

// Hooked methods with every kind of argument and result that crosses to a script.
class Kinds {
  public:
    // The two optionals cover both states: a filled one reaches the script as its value, an empty
    // one as nil.
    void take(bool b, Mood m, double d, std::string_view s, std::optional<int> some, std::optional<int> none,
              const std::vector<int>& list, const std::any& any, const LuaRef& ref) {
        SCRIPT_HOOK(Kinds, take, b, m, d, s, some, none, list, any, ref);
    }
    void takeObjects(std::shared_ptr<Bound> shared, Bound* pointer, const Bound& object, Opaque* opaque,
                     const char* text) {
        SCRIPT_HOOK(Kinds, takeObjects, shared, pointer, object, opaque, text);
    }
    bool flag() {
        SCRIPT_HOOK(Kinds, flag);
        // The results of these bodies differ from what the replacements return, so a test can tell
        // from the value alone which of the two ran.
        return false;
    }
    Mood mood() {
        SCRIPT_HOOK(Kinds, mood);
        return Mood::Calm;
    }
    double ratio() {
        SCRIPT_HOOK(Kinds, ratio);
        return 1;
    }
    std::optional<std::string> maybe() {
        SCRIPT_HOOK(Kinds, maybe);
        return "own";
    }
    std::vector<std::string> names() {
        SCRIPT_HOOK(Kinds, names);
        return {"own"};
    }
    std::any anything() {
        SCRIPT_HOOK(Kinds, anything);
        return {};
    }
    Bound* find() {
        SCRIPT_HOOK(Kinds, find);
        return &own_;
    }
    Bound copy() {
        SCRIPT_HOOK(Kinds, copy);
        return own_;
    }
    // Unlike copy(), this hands out a reference, so the object a replacement returns must outlive
    // the call. The test keeps it in a Lua global for that reason.
    const Bound& current() {
        SCRIPT_HOOK(Kinds, current);
        return own_;
    }
    LuaRef ref() {
        SCRIPT_HOOK(Kinds, ref);
        return {};
    }
    std::function<void(int)> callback() {
        SCRIPT_HOOK(Kinds, callback);
        return [](int) {};
    }

    // Out and ref parameters.
    bool divide(int v, int& half, std::string& note) {
        // half and note are passed on with the values the caller put in them, and a replacement's
        // further results are written back to them. The hook runs before the body assigns either,
        // so the script sees the caller's values and not the body's.
        SCRIPT_HOOK(Kinds, divide, v, half, note);
        half = v / 2;
        note = "own";
        return true;
    }

  private:
    // The id -1 marks the object as the class's own, as distinct from the ids 3, 8 and 9 that the
    // tests give to theirs.
    Bound own_{-1};
};

class LuaStateTest : public ::testing::Test {
  protected:
    // Silences the log output for the length of the test and keeps the former output so that the
    // destructor can put it back. Members are initialised in declaration order, so env already
    // exists when this happens.
    LuaStateTest() : previous_(Log::setOutput(nullptr)) {
        // The listener captures this and appends to errors. sub_ is declared after errors and so
        // is destroyed before the vector.
        sub_ = Log::addListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error)
                errors.push_back(std::string(m.text) + " @" + std::string(m.context));
        });
        // This gives scripts the hotfix table, so it has to come before any code that calls
        // hotfix.replace. A second environment needs its own call.
        MethodHooks::openLibrary(env);
    }
    ~LuaStateTest() override {
        // The hooks are reached through static functions and not through env, so a replacement
        // left in place could still answer calls in a later test.
        for (const auto& name : MethodHooks::names()) MethodHooks::remove(name);
        Log::setOutput(previous_);
    }

    // The value of a global after running code.
    std::string global(const char* name) {
        lua_getglobal(env.raw(), name);
        // luaL_tolstring turns any value into text and pushes that text, so a float reads as "6.0"
        // and a boolean as "false". The characters belong to Lua, so they are copied into out
        // before the stack is cleared.
        std::string out = lua_isnil(env.raw(), -1) ? "nil" : luaL_tolstring(env.raw(), -1, nullptr);
        // Clears the whole stack, not just the two values pushed here; a test must not keep values
        // of its own there across this call.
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
    // On failure load returns nil and a message, so select(2, ...) is non-nil exactly when the
    // chunk was refused. Binary chunks are refused even when mode 'b' asks for them, while text
    // still loads under 'bt' and uses the environment passed in, which gives 3 for {x = 3}.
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
        // Wrapping the expression in assert turns a false one into a Lua error, which makes run
        // return false.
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
    // The cases cover errors raised while running, one found while compiling and a module that no
    // loader supplies. They all have to end in the same way: run returns false and one error is
    // logged.
    const Case cases[] = {
        {"io.open('/etc/passwd')", "global 'io'"},
        {"os.execute('true')", "field 'execute'"},
        {"error('boom')", "boom"},
        {"this is not lua", "syntax error"},
        {"require 'nowhere'", "module 'nowhere' not found"},
    };
    for (const auto& c : cases) {
        // Earlier cases leave their messages behind, so without this the count of one below would
        // fail from the second case on.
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
    // A loader answers with the module's source text, or with nullopt to pass the question to the
    // next loader. Module a is answered here, so the second loader is not asked for it; b goes on
    // to the second.
    env.addLoader([&](const std::string& m) -> std::optional<std::string> {
        asked.push_back("first " + m);
        if (m == "a") return "loads = (loads or 0) + 1; return 'a from first'";
        return std::nullopt;
    });
    env.addLoader([&](const std::string& m) -> std::optional<std::string> {
        asked.push_back("second " + m);
        if (m == "a" || m == "b") return "return 'from second'";
        // The escape character followed by Lua is the signature that begins a precompiled chunk,
        // so this stands for a binary module.
        if (m == "bad") return "\x1bLua";
        return std::nullopt;
    });
    // The second require of a is served from the modules already loaded: its source runs once,
    // which leaves loads at 1, and no loader is asked again.
    ASSERT_TRUE(env.run("ra = require 'a'; rb = require 'b'; require 'a'", "chunk")) << env.lastError();
    EXPECT_EQ(global("ra"), "a from first");
    EXPECT_EQ(global("rb"), "from second");
    EXPECT_EQ(global("loads"), "1");
    // This is compared before the bad module is required, since that request adds further entries
    // to the list.
    EXPECT_EQ(asked, (std::vector<std::string>{"first a", "first b", "second b"}));
    EXPECT_FALSE(env.run("require 'bad'", "chunk")) << "a binary module is refused";
}

struct Point {
    double x = 0;
    std::string name;
    int sum(int a, int b, int c, int d, int e, int f) const { return a + b + c + d + e + f; }
    // Counts the living objects, so that a test can tell whether the collector has destroyed those
    // that scripts made.
    static inline int live = 0;
    Point() { ++live; }
    // Copies are counted too, because the destructor counts down for them as well. Declaring this
    // constructor also suppresses the implicit move constructor, so no construction slips past the
    // count.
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
                          // A raw Lua function reports its argument count through the stack top. A
                          // nil argument still takes a slot, so count(1, nil, "x") gives 3.
                          lua_pushinteger(L, lua_gettop(L));
                          return 1;
                      })
        .staticProperty("limit", &limit);
    // The Lua function arrives wrapped in a std::function that outlives the chunk. stored is a
    // local of the test and so lets go of it before the fixture closes the environment.
    setFunction(env, "game.keep", [&](std::function<void(std::string, int)> f) { stored = std::move(f); });
    setFunction(env, "game.describe", [](const Point& p) { return p.name + "=" + std::to_string(int(p.x)); });

    // p starts with x = 2 and the first assignment makes it 3, so scaled(2) and twiceX both give
    // 6.0 and describe gives "p=3". x is a double, hence the ".0", while sum adds integers and
    // reads "21". The pcall lines turn expected errors into values, so that the chunk itself
    // succeeds.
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
    EXPECT_NE(global("err2").find("expected a game.Point"), std::string::npos) << global("err2");
    EXPECT_NE(global("err3").find("game.Point has no member 'nothing'"), std::string::npos) << global("err3");

    ASSERT_TRUE(stored);
    stored("n", 4);
    EXPECT_EQ(global("got"), "n4");

    // p was local to the finished chunk, so nothing refers to it any more. A full collection is
    // forced because the collector would otherwise free it at a time of its own choosing.
    lua_gc(env.raw(), LUA_GCCOLLECT);
    EXPECT_EQ(Point::live, 0) << "objects made by scripts are destroyed with their last reference";
}

// A name with several forms runs the first whose parameters the arguments suit; a list of values of a
// bound class is the script's own copies; a static function or value is not overwritten by a script.
TEST_F(LuaStateTest, FormsListsOfValuesAndReadOnlyStatics) {
    ClassBinder<Point>(env, "game.Point").property("x", &Point::x).constructor([](double x) {
        auto p = std::make_unique<Point>();
        p->x = x;
        return p;
    });
    // This empty type is just a carrier for static members; no object of it is made.
    struct Tools {};
    ClassBinder<Tools>(env, "game.Mood")
        .functionBody(
            "pick",
            formsThunk(
                "game.Mood.pick", [](std::string_view text) { return "text " + std::string(text); },
                [](int a, std::optional<int> b) { return "ints " + std::to_string(a + b.value_or(0)); },
                [](const Point& p) { return "point " + std::to_string(int(p.x)); }))
        .function("points", [] { return std::vector<Point>(2); })
        .staticGetter("answer", [] { return 42; });
    // A string suits the first form. 2 and 3 suit the second and add up to 5; 4 alone suits it
    // too, since the missing optional counts as 0. The Point reaches the third, and an empty table
    // suits none. Writing 5 to list[1].x leaves list[2].x at 0, so the elements are separate
    // objects.
    ASSERT_TRUE(env.run(R"(
        a = game.Mood.pick("x")
        b = game.Mood.pick(2, 3)
        c = game.Mood.pick(4)
        d = game.Mood.pick(game.Point(7))
        okE, e = pcall(game.Mood.pick, {})
        local list = game.Mood.points()
        list[1].x = 5
        f = list[1].x .. "," .. list[2].x
        okG, g = pcall(function() game.Mood.pick = 1 end)
        okH, h = pcall(function() game.Mood.answer = 1 end)
        okI, i = pcall(function() game.Mood.other = 1 end)
        j = tostring(game.Mood.answer) .. "," .. type(game.Mood.pick) .. "," .. tostring(game.Mood.other)
    )",
                        "chunk"))
        << env.lastError();
    EXPECT_EQ(global("a") + "|" + global("b") + "|" + global("c") + "|" + global("d"),
              "text x|ints 5|ints 4|point 7");
    EXPECT_EQ(global("okE"), "false");
    EXPECT_NE(global("e").find("no form of game.Mood.pick takes these arguments"), std::string::npos)
        << global("e");
    EXPECT_EQ(global("f"), "5.0,0.0");
    EXPECT_EQ(global("g"), "game.Mood.pick is read-only");
    EXPECT_EQ(global("h"), "game.Mood.answer is read-only");
    EXPECT_EQ(global("i"), "game.Mood has no member 'other'");
    // Reading the unknown member gives nil, whereas assigning to it raised an error above.
    EXPECT_EQ(global("j"), "42,function,nil") << "nothing was stored";
}

TEST_F(LuaStateTest, IdentityIsTheObjectABoxShowsOrTheLuaObject) {
    ClassBinder<Point>(env, "game.Point");
    Point shown;
    lua_State* L = env.raw();
    // The box refers to shown itself rather than to a copy, which is why its identity is the
    // address of the C++ object.
    pushObject(L, &shown);
    pushObject(L, &shown);  // another box of the same object
    lua_newtable(L);
    lua_newtable(L);
    lua_pushinteger(L, 3);
    lua_pushnil(L);
    // The indices follow the order of pushing: two boxes, two tables, an integer and nil. Boxes of
    // one object share an identity, separate tables have different ones, and plain values have
    // none, which is a null pointer.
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
    // Label, twice, reset and title have not been called yet in this test, and replace accepts
    // them all the same; a name without a hook makes it return false instead of raising an error.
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
    // The replacement returns 4 * 5 = 20 and records 4 * 10 + 5 = 45, which shows that the
    // arguments arrive in order after self. The total stays at the 3 left by the first call.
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
    // With the body back, 1 + 1 is added to the untouched total of 3.
    EXPECT_EQ(c.add(1, 1), 5);
    EXPECT_EQ(Counter::twice(5), 10);
    EXPECT_TRUE(MethodHooks::installed("Counter.label"));
    const auto names = MethodHooks::names();
    // names() still lists a method whose replacement has been restored, so it does not tell
    // whether one is in place; installed() does.
    EXPECT_NE(std::find(names.begin(), names.end(), "Counter.add"), names.end());
}

TEST_F(LuaStateTest, EachFormOfANameWithAndWithoutArgumentsIsReplacedAlone) {
    ASSERT_TRUE(env.run(R"(
        assert(hotfix.replace("TypedLoader.load", function(self, id) typed = id end))
        assert(hotfix.replace("TypedLoaderWithOwn.load", function(self) own = "patched" end))
    )",
                        "test"))
        << env.lastError();
    TypedLoader typed;
    typed.load(7);
    EXPECT_EQ(global("typed"), "7");
    EXPECT_EQ(typed.loaded, 0) << "the body did not run";
    typed.load();
    EXPECT_EQ(typed.plain, 1) << "the base's form has no replacement";
    TypedLoaderWithOwn own;
    own.load();
    EXPECT_EQ(global("own"), "patched");
    EXPECT_FALSE(own.own);
    ASSERT_TRUE(
        env.run("hotfix.restore('TypedLoader.load'); hotfix.restore('TypedLoaderWithOwn.load')", "test"));
    // load(int) comes from TypedLoader, and with its hook restored the body there stores the 3.
    own.load(3);
    EXPECT_EQ(own.loaded, 3);
}

TEST_F(LuaStateTest, AFailingReplacementIsLoggedAndTheGameGoesOn) {
    Counter c;
    // There are three ways to fail: raising an error, returning a value that cannot become a
    // string, and returning nothing where an integer is due.
    ASSERT_TRUE(env.run(R"(
        hotfix.replace("Counter.add", function(self, a, b) error("patch broke") end)
        hotfix.replace("Counter.label", function(self) return {} end)
        hotfix.replace("Counter.twice", function(v) end)
    )",
                        "test"));
    // Each method's own body runs in place of the replacement that failed.
    EXPECT_EQ(c.add(1, 2), 3);
    EXPECT_EQ(c.label(), "counter 3");
    EXPECT_EQ(Counter::twice(4), 8);
    // One message for each failing call, in call order; the checks below index into the vector, so
    // the count is asserted first.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Counter.add"), std::string::npos);
    EXPECT_NE(errors[0].find("patch broke"), std::string::npos);
    EXPECT_NE(errors[1].find("Counter.label"), std::string::npos);
    EXPECT_NE(errors[2].find("replacement of Counter.twice returned a wrong value: expected an integer"),
              std::string::npos)
        << errors[2];
}

TEST_F(LuaStateTest, ReplacementsEndWithTheirEnvironment) {
    Counter c;
    {
        // The inner block sets the lifetime of the second environment. Leaving it must take the
        // replacement away, since the Lua function would be gone by the next call.
        LuaState other;
        MethodHooks::openLibrary(other);
        ASSERT_TRUE(other.run("hotfix.replace('Counter.add', function() return 99 end)", "chunk"));
        EXPECT_EQ(c.add(1, 1), 99);
    }
    EXPECT_FALSE(MethodHooks::installed("Counter.add"));
    // The replaced call did not touch the total, so this first run of the body gives 0 + 1 + 1 =
    // 2.
    EXPECT_EQ(c.add(1, 1), 2);
}

TEST_F(LuaStateTest, AReplacementMayRestoreItself) {
    Counter c;
    // The replacement is removed while it is still running, so its function has to survive until
    // the call returns. It still delivers -1, and the next call reaches the body.
    ASSERT_TRUE(env.run(
        "hotfix.replace('Counter.add', function(self, a, b) hotfix.restore('Counter.add'); return -1 end)",
        "test"));
    EXPECT_EQ(c.add(1, 1), -1);
    EXPECT_EQ(c.add(1, 1), 2);
}

TEST_F(LuaStateTest, ReplacementsGetArgumentsAsScriptValues) {
    ClassBinder<Bound>(env, "test.Bound").property("id", &Bound::id);
    // table.concat takes strings and numbers only, hence tostring around the boolean and the nil.
    // math.type shows that the enum arrives as an integer, here 7. A shared_ptr and a raw pointer
    // to the same object make boxes that compare equal.
    ASSERT_TRUE(env.run(R"(
        refValue = function() return "ref" end
        hotfix.replace("Kinds.take", function(self, b, m, d, s, some, none, list, any, ref)
            seen = table.concat({type(self), tostring(b), math.type(m), m, d, s, some, tostring(none), #list,
                                 list[1] .. list[2], any, ref()}, " ")
        end)
        hotfix.replace("Kinds.takeObjects", function(self, shared, pointer, object, opaque, text)
            seenObjects = table.concat({shared.id, pointer.id, object.id, tostring(shared == pointer),
                                        type(opaque), text}, " ")
        end)
    )",
                        "test"))
        << env.lastError();
    lua_getglobal(env.raw(), "refValue");
    const LuaRef ref = LuaRef::at(env.raw(), -1);
    // The stack can be cleared because ref holds on to the function by itself; the replacement
    // later calls it and gets "ref".
    lua_settop(env.raw(), 0);
    Kinds k;
    k.take(true, Mood::Angry, 2.5, "text", 4, std::nullopt, {5, 6}, std::any(std::string("any")), ref);
    EXPECT_EQ(global("seen"), "userdata true integer 7 2.5 text 4 nil 2 56 any ref");

    auto shared = std::make_shared<Bound>(Bound{3});
    const Bound object{8};
    Opaque opaque;
    k.takeObjects(shared, shared.get(), object, &opaque, "plain");
    EXPECT_EQ(global("seenObjects"), "3 3 8 true userdata plain");
    // The message is evaluated only if the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LuaStateTest, ReplacementResultsConvertToTheResultType) {
    ClassBinder<Bound>(env, "test.Bound").property("id", &Bound::id).constructor([](int id) {
        return std::make_unique<Bound>(Bound{id});
    });
    // kept is a global so that the object stays alive while C++ holds a pointer or reference to
    // it. Lua treats 0 as true, so flag comes back true, and the integer 3 converts to 3.0 for
    // ratio.
    ASSERT_TRUE(env.run(R"(
        kept = test.Bound(9)
        hotfix.replace("Kinds.flag", function() return 0 end)
        hotfix.replace("Kinds.mood", function() return 7 end)
        hotfix.replace("Kinds.ratio", function() return 3 end)
        hotfix.replace("Kinds.maybe", function() return "yes" end)
        hotfix.replace("Kinds.names", function() return {"a", "b"} end)
        hotfix.replace("Kinds.anything", function() return 5 end)
        hotfix.replace("Kinds.find", function() return kept end)
        hotfix.replace("Kinds.copy", function() return kept end)
        hotfix.replace("Kinds.current", function() return kept end)
        hotfix.replace("Kinds.ref", function() return {name = "t"} end)
        hotfix.replace("Kinds.callback", function() return function(n) called = n end end)
    )",
                        "test"))
        << env.lastError();
    Kinds k;
    EXPECT_TRUE(k.flag());
    EXPECT_EQ(k.mood(), Mood::Angry);
    EXPECT_EQ(k.ratio(), 3.0);
    EXPECT_EQ(k.maybe(), "yes");
    EXPECT_EQ(k.names(), (std::vector<std::string>{"a", "b"}));
    // An integer from Lua is stored in the std::any as std::int64_t; any_cast with another type
    // would throw.
    EXPECT_EQ(std::any_cast<std::int64_t>(k.anything()), 5);
    Bound* found = k.find();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 9);
    EXPECT_EQ(k.copy().id, 9);
    EXPECT_EQ(&k.current(), found) << "a reference result is the boxed object itself";
    const LuaRef table = k.ref();
    EXPECT_TRUE(table.alive());
    EXPECT_FALSE(table.isFunction());
    auto callback = k.callback();
    ASSERT_TRUE(callback);
    callback(4);
    EXPECT_EQ(global("called"), "4");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LuaStateTest, AResultOfTheWrongKindIsLoggedAndTheMethodsOwnBodyRuns) {
    ClassBinder<Bound>(env, "test.Bound").property("id", &Bound::id);
    struct Case {
        const char* method;
        const char* result;  // the replacement's result, as Lua
        std::function<bool(Kinds&)> isDefault;
        const char* error;  // empty: nothing logged
    };
    // nil is a proper result for an optional or a pointer, so those two cases log nothing and give
    // nullopt and null instead of the body's value. In {'a', 1} one unsuitable element refuses the
    // whole list, and a number is not taken for a text although Lua itself would convert it.
    const Case cases[] = {
        {"mood", "'x'", [](Kinds& k) { return k.mood() == Mood::Calm; }, "expected an integer"},
        {"ratio", "nil", [](Kinds& k) { return k.ratio() == 1.0; }, "expected a number"},
        {"maybe", "5", [](Kinds& k) { return k.maybe() == "own"; }, "expected a text"},
        {"maybe", "nil", [](Kinds& k) { return k.maybe() == std::nullopt; }, ""},
        {"names", "{'a', 1}", [](Kinds& k) { return k.names() == std::vector<std::string>{"own"}; },
         "expected a text"},
        {"names", "'a'", [](Kinds& k) { return k.names() == std::vector<std::string>{"own"}; },
         "expected a table"},
        {"find", "5",
         [](Kinds& k) {
             const Bound* found = k.find();
             return found != nullptr && found->id == -1;
         },
         "expected a test.Bound"},
        {"find", "nil", [](Kinds& k) { return k.find() == nullptr; }, ""},
        {"copy", "'x'", [](Kinds& k) { return k.copy().id == -1; }, "expected a test.Bound"},
        {"current", "'x'", [](Kinds& k) { return k.current().id == -1; }, "expected a test.Bound"},
        {"callback", "5", [](Kinds& k) { return static_cast<bool>(k.callback()); }, "expected a function"},
    };
    for (const auto& c : cases) {
        errors.clear();
        const std::string name = std::string("Kinds.") + c.method;
        // Several cases use the same method, and replacing a name again puts the new function in
        // place of the former one without a restore.
        ASSERT_TRUE(env.run("hotfix.replace('" + name + "', function() return " + c.result + " end)", "test"))
            << env.lastError();
        Kinds k;
        EXPECT_TRUE(c.isDefault(k)) << name << " returning " << c.result;
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << name << ": " << errors.front();
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << name << " returning " << c.result;
        EXPECT_NE(errors[0].find("replacement of " + name + " returned a wrong value"), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("@" + name), std::string::npos) << errors[0];
    }
}

// A script gets out and ref parameters after the result; a replacement hands them back the same way,
// all or none of them.
TEST_F(LuaStateTest, OutAndRefParametersComeBackAsFurtherResults) {
    ClassBinder<Kinds>(env, "test.Kinds")
        .constructor([] { return std::make_unique<Kinds>(); })
        .method("divide", &Kinds::divide);
    // The script passes just v; half and note are not needed as arguments and come back after the
    // result, as true, 4 (9 / 2 in integers) and own.
    ASSERT_TRUE(env.run("ok, half, note = test.Kinds():divide(9)", "call")) << env.lastError();
    EXPECT_EQ(global("ok") + " " + global("half") + " " + global("note"), "true 4 own");
    struct Case {
        const char* results;  // what the replacement returns, as Lua
        std::string seen;     // result, half, note
        const char* error;    // empty: nothing logged
    };
    // A nil or missing further result leaves the caller's variable alone, so half stays -1. One
    // wrong value discards all of them: in the last case 3 would suit half, but the table for note
    // makes the own body run, giving 1, 4 and own.
    const Case cases[] = {
        {"false, 21, 'patched'", "0 21 patched", ""},
        {"false, nil, 'patched'", "0 -1 patched", ""},
        {"false", "0 -1 before", ""},
        {"true, 'x', 'patched'", "1 4 own", "expected an integer"},
        {"false, 3, {}", "1 4 own", "expected a text"},
    };
    for (const auto& c : cases) {
        errors.clear();
        ASSERT_TRUE(
            env.run(std::string("hotfix.replace('Kinds.divide', function(self, v, half, note) return ") +
                        c.results + " end)",
                    "test"));
        Kinds k;
        // These starting values appear in neither the body nor the replacements, so finding them
        // afterwards proves that nothing was written.
        int half = -1;
        std::string note = "before";
        const bool ok = k.divide(9, half, note);
        EXPECT_EQ(std::to_string(ok) + " " + std::to_string(half) + " " + note, c.seen) << c.results;
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.results;
            EXPECT_NE(
                errors[0].find("replacement of Kinds.divide returned a wrong value: " + std::string(c.error)),
                std::string::npos)
                << errors[0];
        }
    }
    // The replacement gets the caller's values of the parameters.
    ASSERT_TRUE(
        env.run("hotfix.replace('Kinds.divide', function(self, v, half, note) return true, v + half, "
                "note .. '!' end)",
                "test"));
    Kinds k;
    int half = 5;
    std::string note = "in";
    EXPECT_TRUE(k.divide(9, half, note));
    // v + half is 9 + 5, which shows that the replacement saw the caller's 5.
    EXPECT_EQ(half, 14);
    EXPECT_EQ(note, "in!");
}

}  // namespace
}  // namespace engine::script

// A base class and a class declared with it as its base, as a manager of windows hands them out.
namespace engine::script::test {
// The virtual destructor makes the class polymorphic, so the real class of an object can be found
// at run time through a Shape pointer.
struct Shape {
    virtual ~Shape() = default;
    int sides = 4;
};
struct Square : Shape {
    int side = 3;
    int area() const { return side * side; }
};
}  // namespace engine::script::test

template <>
struct engine::script::ScriptClass<engine::script::test::Shape> {
    static constexpr const char* name = "test.Shape";
    // The members are described to whatever object is passed in, so the description does not
    // depend on one binder type.
    template <class D>
    static void members(D& d) {
        d.field("sides", &test::Shape::sides);
    }
};

// Declares Shape as the base of Square; area is listed here, and sides comes to scripts from the
// base's own declaration.
template <>
struct engine::script::ScriptClass<engine::script::test::Square> {
    static constexpr const char* name = "test.Square";
    using base = test::Shape;
    template <class D>
    static void members(D& d) {
        d.method("area", &test::Square::area);
    }
};

namespace engine::script {
namespace {

// An object handed out as its base travels as its own declared class, with its base's members, and its
// box is taken where the base is wanted; a base of no declared class stays the base, and is refused
// where the class is wanted.
TEST_F(LuaStateTest, AnObjectOfADeclaredSubclassTravelsAsItsOwnClass) {
    bindClass<test::Shape>(env);
    bindClass<test::Square>(env);
    test::Square square;
    test::Shape plain;
    plain.sides = 5;
    // The declared result is a Shape pointer in both cases, so that Square has to be recognised
    // from the object and not from the function's type.
    setFunction(env, "test.pick", [&](bool isSquare) -> test::Shape* {
        return isSquare ? static_cast<test::Shape*>(&square) : &plain;
    });
    setFunction(env, "test.sidesOf", [](const test::Shape& shape) { return shape.sides; });
    setFunction(env, "test.areaOf", [](const test::Square& s) { return s.area(); });
    // s is a square with side 3, so area gives 9, and its inherited sides goes from 4 to 6 on the
    // C++ object that sidesOf then reads. p is a plain Shape with 5 sides, and areaOf refuses it.
    ASSERT_TRUE(env.run(R"(
        local s, p = test.pick(true), test.pick(false)
        area = s:area()
        s.sides = s.sides + 2
        sides = test.sidesOf(s) .. "," .. test.sidesOf(p) .. "," .. p.sides
        unknown = select(2, pcall(function() s.corners = 1 end))
        refused = select(2, pcall(test.areaOf, p))
    )",
                        "test"))
        << env.lastError();
    EXPECT_EQ(global("area"), "9");
    EXPECT_EQ(global("sides"), "6,5,5") << "the square has the members of its base";
    EXPECT_NE(global("unknown").find("test.Square has no member 'corners'"), std::string::npos)
        << global("unknown");
    EXPECT_NE(global("refused").find("expected a test.Square"), std::string::npos) << global("refused");
}

}  // namespace
}  // namespace engine::script

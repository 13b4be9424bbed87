#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/LuaBindings.h"
#include "content/resources/HotFixTrust.h"
#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/EngineFixture.h"
#include "core/GameConfig.h"
#include "core/LuaController.h"
#include "core/LuaExtends.h"
#include "core/Messenger.h"
#include "core/test_uv.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Digest.h"
#include "engine/assets/Files.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Renderer.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/MethodHooks.h"
#include "engine/transport/Reachability.h"
#include "net/Event.h"
#include "net/LuaEventFire.h"
#include "net/NetBroadcast.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"
#include "net/messages/login.pb.h"
#include "tests/net/NetFakes.h"

using namespace vell;
using core::Event;
using core::LuaController;
using core::NetServices;
namespace fs = std::filesystem;
namespace assets = engine::assets;

namespace {

// Scripts in real folders: built-in resources and downloaded bundles listed by a version file.
class LuaControllerTest : public EngineFixture {
  protected:
    LuaControllerTest() {
        vell::core::LuaController::library() = vell::core::openGameLibrary;
        root = fs::temp_directory_path() / ("lua-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        content::ResMgr::setStore(std::make_unique<assets::FileAssetStore>(root / "app", root / "data"));
        core::GameConfig::hotFixResUrl() = "https://hotfix.example.com/res";
    }
    ~LuaControllerTest() override {
        for (const auto& name : engine::script::MethodHooks::names())
            engine::script::MethodHooks::remove(name);
        core::Messenger<>::RemoveAllListeners();
        core::GameConfig::hotFixResUrl().clear();
        fs::remove_all(root);
    }

    void builtin(const std::string& module, const std::string& code) {
        ASSERT_TRUE(assets::writeFileAtomic(root / "app" / "lua" / module, code));
    }
    fs::path bundleFile(const std::string& module) const {
        return root / "data" / "Assets" / "Resources" / "lua" / (module + ".assetbundle");
    }
    // A downloaded script; `digest` is what its version entry says (none: no sha256 key).
    void downloaded(const std::string& module, const std::string& code,
                    std::optional<std::string> digest = {}) {
        const std::string bytes = assets::encodeBundle({{module, assets::AssetKind::Text, code}});
        ASSERT_TRUE(assets::writeFileAtomic(bundleFile(module), bytes));
        std::string entry = R"({"resPath": ")" + module + R"(_2", "assetsPath": "Resources/lua/")";
        if (digest)
            entry += R"(, "sha256": ")" + (*digest == "match" ? assets::sha256Hex(bytes) : *digest) + "\"";
        entries.push_back(entry + "}");
        std::string files;
        for (const auto& e : entries) files += (files.empty() ? "" : ",") + e;
        ASSERT_TRUE(assets::writeFileAtomic(root / "data" / "version.txt",
                                            R"({"Version": "1.0.09", "files": [)" + files + "]}"));
    }

    LuaController& controller() {
        auto& object = engine().createObject("core");
        return object.addComponent<LuaController>();
    }
    std::string global(LuaController& c, const char* name) {
        lua_State* L = c.luaRunner->raw();
        lua_getglobal(L, name);
        std::string out = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
        lua_settop(L, 0);
        return out;
    }
    bool run(LuaController& c, const std::string& code) { return c.luaRunner->run(code, "chunk"); }
    bool errorLogged(std::string_view text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        for (const auto& e : engineErrors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path root;
    std::vector<std::string> entries;
};

TEST_F(LuaControllerTest, LoaderTakesAVerifiedDownloadFirstAndTheBuiltinCopyOtherwise) {
    struct Case {
        const char* name;
        const char* address;
        std::optional<std::string> digest;  // absent: no download
        const char* expected;
        const char* why;  // logged reason, or empty
    };
    const Case cases[] = {
        {"no download", "https://h/res", std::nullopt, "built-in", ""},
        {"verified over https", "https://h/res", "match", "downloaded", ""},
        {"verified over loopback", "http://127.0.0.1:8080/res", "match", "downloaded", ""},
        {"no digest", "https://h/res", "", "built-in", "no sha256"},
        {"wrong digest", "https://h/res", std::string(64, '0'), "built-in", "does not match"},
        {"plain http", "http://hotfix.example.com/res", "match", "built-in", "neither https nor loopback"},
        {"loopback look-alike", "http://127.0.0.1.evil.com/res", "match", "built-in", "neither https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        entries.clear();
        errors.clear();
        core::GameConfig::hotFixResUrl() = c.address;
        builtin("main", "return 'built-in 时间'");
        if (c.digest) {
            if (c.digest->empty())
                downloaded("main", "return 'downloaded 时间'");
            else
                downloaded("main", "return 'downloaded 时间'", *c.digest);
        }
        auto text = LuaController::loader("main");
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, "return '" + std::string(c.expected) + " 时间'");
        EXPECT_EQ(errorLogged(c.why), *c.why != '\0');
        if (*c.why) {
            EXPECT_TRUE(errorLogged("lua/main is not run"));
        }
    }
    EXPECT_FALSE(LuaController::loader("absent"));
}

TEST_F(LuaControllerTest, ABundleTheVersionFileDoesNotListIsNotRun) {
    builtin("test", "return 'built-in'");
    downloaded("main", "return 'main'", "match");
    ASSERT_TRUE(assets::writeFileAtomic(
        bundleFile("test"), assets::encodeBundle({{"test", assets::AssetKind::Text, "return 'x'"}})));
    EXPECT_EQ(LuaController::loader("test"), "return 'built-in'");
    EXPECT_TRUE(errorLogged("does not list it"));
    EXPECT_EQ(LuaController::loader("main"), "return 'main'");
}

TEST_F(LuaControllerTest, MainRunsAtStartAndTestAfterTheUpdate) {
    builtin("main", "require 'helper'; started = (started or 0) + 1");
    builtin("helper", "helped = true");
    builtin("test", "patched = 'built-in'");
    auto& c = controller();
    EXPECT_EQ(global(c, "started"), "nil") << "main waits for the start step";
    frames(2);
    EXPECT_EQ(global(c, "started"), "1");
    EXPECT_EQ(global(c, "helped"), "true");
    downloaded("test", "patched = 'downloaded'", "match");
    c.loadHotFix();
    EXPECT_EQ(global(c, "patched"), "downloaded") << "test sees the update";
}

TEST_F(LuaControllerTest, MainIsJudgedByTheAddressOfItsVersionFileAndTestByThisRuns) {
    struct Case {
        const char* recorded;  // with the installed version file; none: no record
        const char* current;   // this run's, known after start
        const char* main;      // the copy that runs at start
        const char* test;      // the copy that runs after the update
    };
    const Case cases[] = {
        {"http://127.0.0.1:8050/hotfix", "http://127.0.0.1:8050/hotfix", "downloaded", "downloaded"},
        {"https://h/res", "http://plain.example/res", "downloaded", "built-in"},
        {"http://plain.example/res", "https://h/res", "built-in", "downloaded"},
        {nullptr, "https://h/res", "built-in", "downloaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded ? c.recorded : "no record");
        fs::remove_all(root);
        entries.clear();
        builtin("main", "ranMain = 'built-in'");
        builtin("test", "ranTest = 'built-in'");
        downloaded("main", "ranMain = 'downloaded'", "match");
        downloaded("test", "ranTest = 'downloaded'", "match");
        if (c.recorded) {
            ASSERT_TRUE(assets::writeFileAtomic(root / "data" / content::ResUpdate::kVersionAddressFileName,
                                                c.recorded));
        }
        core::GameConfig::hotFixResUrl().clear();  // not known at start
        auto& lua = controller();
        frames(2);
        EXPECT_EQ(global(lua, "ranMain"), c.main);
        core::GameConfig::hotFixResUrl() = c.current;
        lua.loadHotFix();
        EXPECT_EQ(global(lua, "ranTest"), c.test);
        lua.gameObject().destroy();
        frames(1);
    }
}

TEST_F(LuaControllerTest, AModuleThatMainPreloadsRunsWithoutAResource) {
    builtin("main", "package.preload['test'] = function() patched = 'preloaded' end");
    auto& c = controller();
    frames(2);
    c.loadHotFix();
    EXPECT_EQ(global(c, "patched"), "preloaded");
}

TEST_F(LuaControllerTest, AScriptErrorIsLoggedAndTheGameGoesOn) {
    builtin("main", "local t = nil; t.x = 1");
    auto& c = controller();
    frames(2);
    EXPECT_TRUE(errorLogged("Lua error in chunk"));
    EXPECT_TRUE(errorLogged("lua/main") || errorLogged("main:1"));
    c.loadHotFix();  // "test" is missing: one ordinary line, no script error
    EXPECT_TRUE(logged("no script \"test\" to run"));
    EXPECT_FALSE(errorLogged("module 'test' not found"));
    frames(2);
    EXPECT_TRUE(run(c, "alive = true"));
}

TEST_F(LuaControllerTest, AScriptReplacesAMethodOfAGameClass) {
    builtin("main", R"(
        hotfix.replace("LuaController.loadHotFix", function(self) replaced = (replaced or 0) + 1 end)
    )");
    builtin("test", "ranTest = true");
    auto& c = controller();
    frames(2);
    c.loadHotFix();
    EXPECT_EQ(global(c, "replaced"), "1");
    EXPECT_EQ(global(c, "ranTest"), "nil") << "the method's own body did not run";
    ASSERT_TRUE(run(c, "hotfix.restore('LuaController.loadHotFix')"));
    c.loadHotFix();
    EXPECT_EQ(global(c, "ranTest"), "true");
}

TEST_F(LuaControllerTest, ScriptsFillTheStepsOfLuaExtends) {
    auto& c = controller();
    ASSERT_TRUE(run(c, R"(
        steps = {}
        hotfix.replace("LuaExtends.onStart", function(self) steps[#steps + 1] = "start" end)
        hotfix.replace("LuaExtends.onUpdate", function(self) steps[#steps + 1] = "update" end)
    )"));
    engine().createObject("extended").addComponent<LuaExtends>();
    frames(2);
    ASSERT_TRUE(run(c, "result = table.concat(steps, ' ')"));
    EXPECT_EQ(global(c, "result"), "start update update");
}

TEST_F(LuaControllerTest, CreateLuaRuunerMakesASeparateEnvironment) {
    builtin("side", "side = 'ran'");
    auto empty = LuaController::createLuaRuuner("");
    ASSERT_TRUE(empty);
    lua_getglobal(empty->raw(), "side");
    EXPECT_TRUE(lua_isnil(empty->raw(), -1));
    auto side = LuaController::createLuaRuuner("side");
    lua_getglobal(side->raw(), "side");
    EXPECT_STREQ(lua_tostring(side->raw(), -1), "ran");
    EXPECT_TRUE(side->run("require 'side'", "chunk")) << "the same loader";
    // A module nothing holds is an error its caller sees, from C++ and from a script.
    EXPECT_THROW(LuaController::createLuaRuuner("nope"), std::runtime_error);
    auto& c = controller();
    ASSERT_TRUE(run(c, "ok, why = pcall(vell.core.LuaController.createLuaRuuner, 'nope')"));
    EXPECT_EQ(global(c, "ok"), "false");
    EXPECT_NE(global(c, "why").find("nope"), std::string::npos) << global(c, "why");
}

TEST_F(LuaControllerTest, EventHandlersReceiveEventsWithTheirArgumentCount) {
    auto& c = controller();
    ASSERT_TRUE(run(c, R"(
        got = {}
        local function record(tag) return function(...)
            local parts = {}
            for i = 1, select('#', ...) do parts[i] = tostring((select(i, ...))) end
            got[#got + 1] = tag .. ":" .. table.concat(parts, ",") .. "/" .. select('#', ...)
        end end
        three = vell.core.LuaEventFireIn("Evt", record("in3"), 3)
        vell.core.LuaEventFireIn("Msg", record("in2"), 2)
        out1 = vell.core.LuaEventFireOut("Msg", record("out1"), 1)
        late = vell.core.LuaEventFireIn("Evt", 2)
        assert(late.paramNum == 2 and late.eventName == "Evt" and late.enable)
    )")) << c.luaRunner->lastError();
    auto msg = std::make_shared<moraline::LoginReq>();
    msg->set_userid(42);
    msg->mutable_clientinfo()->set_deviceid("dev");
    Event::fireIn("Evt", {1, std::string("two"), 3.5});
    Event::fireIn("Evt", {1, 2});
    Event::fireIn("Msg", {std::string("LoginReq"), core::MessagePtr(msg)});
    Event::fireOut("Msg", {core::MessagePtr(msg)});
    Event::processInEvents();
    Event::processOutEvents();
    ASSERT_TRUE(run(c, "result = table.concat(got, ' ')"));
    EXPECT_EQ(
        global(c, "result"),
        "in3:1,two,3.5,nil,nil,nil/6 "
        "in2:LoginReq,moraline.LoginReq {userId: 42 clientInfo { deviceId: \"dev\" }},nil,nil,nil,nil/6 "
        "out1:moraline.LoginReq {userId: 42 clientInfo { deviceId: \"dev\" }},nil,nil,nil,nil,nil/6");

    // A message's fields by name; AddAction starts forwarding; removeEvent ends it.
    ASSERT_TRUE(run(c, R"(
        got = {}
        late:AddAction(function(a, b) got[#got + 1] = a + b end)
        out1:AddAction(function(m) got[#got + 1] = m.userId .. m.clientInfo.deviceId end)
        three:removeEvent()
        assert(not three.enable)
    )"));
    Event::fireIn("Evt", {1, 2});
    Event::fireIn("Evt", {1, 2, 3});
    Event::fireOut("Msg", {core::MessagePtr(msg)});
    Event::processInEvents();
    Event::processOutEvents();
    ASSERT_TRUE(run(c, "result = table.concat(got, ' ')"));
    EXPECT_EQ(global(c, "result"), "3 42dev");

    // A message from the network lends its class name and itself to the handlers.
    ASSERT_TRUE(run(c, R"(
        got = {}
        vell.core.LuaEventFireIn("LoginReq", function(name, m) got[#got + 1] = name .. ":" .. m.userId end, 2)
    )"));
    core::broadcastNetListenner(core::ProcolData{1, &moraline::LoginReq::default_instance(), ""}, msg);
    Event::processInEvents();
    Event::processOutEvents();
    ASSERT_TRUE(run(c, "result = table.concat(got, ' ')"));
    EXPECT_EQ(global(c, "result"), "LoginReq:42");
}

TEST_F(LuaControllerTest, HandlersDeregisterOnceAndOnDestruction) {
    std::vector<int> got;
    auto forward = [&](const std::any& a, const std::any&, const std::any&, const std::any&, const std::any&,
                       const std::any& f) {
        got.push_back(std::any_cast<int>(a));
        EXPECT_FALSE(f.has_value());
    };
    {
        core::LuaEventFireOut handler("Out", forward, 1);
        Event::fireOut("Out", {7});
        Event::processOutEvents();
    }
    Event::fireOut("Out", {8});
    Event::processOutEvents();
    {
        core::LuaEventFireIn handler("In", 1);
        Event::fireIn("In", {1});
        Event::processInEvents();  // no callback yet
        handler.AddAction(forward);
        Event::fireIn("In", {9});
        Event::processInEvents();
        handler.removeEvent();
        Event::fireIn("In", {10});
        Event::processInEvents();
        EXPECT_FALSE(handler.enable);
    }
    EXPECT_EQ(got, (std::vector<int>{7, 9}));
    EXPECT_TRUE(engineErrors.empty() && errors.empty());
}

TEST_F(LuaControllerTest, ScriptsReachTheQueuedEventsTheByteStreamAndTheReceiveBuffer) {
    auto& c = controller();
    ASSERT_TRUE(run(c, R"(
        local E = vell.core.Event
        got = {}
        h = vell.core.LuaEventFireIn("Evt", function(a, b) got[#got + 1] = a .. b end, 2)
        E.fireIn("Evt", E.toParams({"x", 1}))
        E.fireIn("Evt", {"too", "many", "args"})
        E.processInEvents()
        assert(E.hasRegisterIn("Evt") and not E.hasRegisterOut("Evt"))
        assert(E.deregisterIn("Evt", h, "ExcuteEvent2") and not E.deregisterIn("Evt", h, "ExcuteEvent2"))
        assert(E.registerIn("Evt", h, "ExcuteEvent2") and E.deregisterIn(h))
        E.fireIn("Evt", {"gone", 2})
        E.processInEvents()
        E.pause()
        paused = E.isPause()
        E.resume()
        assert(not pcall(E.registerIn, "Evt", {}, "f"))

        local s = vell.core.MemoryStream()
        s:initWriter()
        s:WriteInt16(-2)
        s:WriteInt32(258)
        s:WriteByte("AB")
        s:WriteByte(9)
        written = s.wpos .. " " .. s:GetLength()
        local r = vell.core.MemoryStream()
        r:initReader(s.data)
        read = r:ReadInt16() .. " " .. r:ReadInt32() .. " " .. r:ReadByte()
        r:setData("\0\7")
        r.rpos = 0
        r:updatePos()
        reread = r:ReadInt16() .. " " .. #r.data .. " " .. #r:GetBuffer()
        local kept = vell.core.MemoryStream("xyz")
        kept:initReader()
        noReader = not pcall(kept.ReadByte, kept) and kept:GetBuffer()
    )")) << c.luaRunner->lastError();
    ASSERT_TRUE(run(c, "result = table.concat(got, ' ')"));
    EXPECT_EQ(global(c, "result"), "x1");
    EXPECT_EQ(global(c, "paused"), "true");
    EXPECT_EQ(global(c, "written"), "9 9");
    EXPECT_EQ(global(c, "read"), "-2 258 65");
    EXPECT_EQ(global(c, "reread"), "7 2 9");
    EXPECT_EQ(global(c, "noReader"), "xyz");

    // The connection's receive buffer and the object locks, once the connection manager is there.
    NetServices::setReachability(std::make_unique<engine::transport::SettableReachability>());
    auto sockets = std::make_unique<nettest::FakeSockets>();
    NetServices::setWebSockets(std::move(sockets));
    auto& mgr = engine().createObject("net").addComponent<core::SocketMgr>();
    mgr.connectTo("ws://gate", {});
    auto* receiver = mgr.networker->packetReceiver();
    ASSERT_NE(receiver, nullptr);
    receiver->onRecvPacketMsg(std::vector<uint8_t>(10, 0));
    ASSERT_EQ(receiver->pending(), 10);
    ASSERT_TRUE(run(c, R"(
        local E = vell.core.Event
        vell.core.SocketMgr.getInstance().networker:packetReceiver():resetBuff()
        local t = {}
        E.monitor_Enter(t)
        E.monitor_Exit(t)
        unheld = not pcall(E.monitor_Exit, t)
        noObject = not pcall(E.monitor_Enter, 5)
    )")) << c.luaRunner->lastError();
    EXPECT_EQ(receiver->pending(), 0);
    EXPECT_EQ(global(c, "unheld"), "true");
    EXPECT_EQ(global(c, "noObject"), "true");
    NetServices::reset();
}

TEST_F(LuaControllerTest, ScriptsUseTheStringEventBus) {
    auto& c = controller();
    std::vector<std::string> heard;
    auto sub = core::Messenger<std::string>::AddListener("Chat", [&](std::string s) { heard.push_back(s); });
    ASSERT_TRUE(run(c, R"(
        local LC = vell.core.LuaController
        log = {}
        function onChat(s) log[#log + 1] = s end
        LC.addListenerSting("Chat", onChat)
        LC.broastListennerString("Chat", "from script")
    )"));
    core::Messenger<std::string>::Broadcast("Chat", "from game");
    ASSERT_TRUE(run(c, "vell.core.LuaController.removeListenerSting('Chat', onChat)"));
    core::Messenger<std::string>::Broadcast("Chat", "after removal");
    ASSERT_TRUE(run(c, "result = table.concat(log, '|')"));
    EXPECT_EQ(global(c, "result"), "from script|from game");
    EXPECT_EQ(heard, (std::vector<std::string>{"from script", "from game", "after removal"}));
}

TEST_F(LuaControllerTest, ScriptVisibleStaticsAndValues) {
    auto& c = controller();
    core::DebugTool::isOpen() = false;
    ASSERT_TRUE(run(c, R"(
        vell.core.DebugTool.isOpen = true
        local v = vell.core.LuaParamDefine.toVector3(Vector3(1, 2, 3))
        local q = vell.core.LuaParamDefine.toQuaternion(Quaternion(0, 0, 0, 1))
        result = v.x + v.y + v.z + q.w
        local G = vell.core.GameConfig
        G.heartTime = G.heartTime + 1
        G.serverVersion = "2.0"
        url = G.getServerVersionUrl()
    )")) << c.luaRunner->lastError();
    EXPECT_TRUE(core::DebugTool::isOpen());
    EXPECT_EQ(global(c, "result"), "7.0");
    EXPECT_EQ(core::GameConfig::heartTime(), 6);
    EXPECT_NE(global(c, "url").find("/2.0/version.txt"), std::string::npos) << global(c, "url");
    core::GameConfig::heartTime() = 5;
    core::GameConfig::serverVersion() = "1.0";
}

TEST_F(LuaControllerTest, TextureOffsetScrollsByTheFixedStep) {
    auto& object = engine().createObject("water");
    auto& renderer = object.addComponent<engine::runtime::Renderer>();
    renderer.materials = {std::make_shared<engine::runtime::Material>(),
                          std::make_shared<engine::runtime::Material>()};
    auto& uv = object.addComponent<test_uv>();
    uv.x1speed = 1;
    uv.y1speed = -2;
    frames(3);
    const float step = static_cast<float>(engine().time().fixedStep());
    EXPECT_FLOAT_EQ(uv.v1.x, 3 * step);
    EXPECT_FLOAT_EQ(uv.v1.y, -6 * step);
    EXPECT_EQ(renderer.materials[0]->mainTextureOffset, uv.v1);
    EXPECT_EQ(renderer.materials[1]->mainTextureOffset, engine::runtime::Vec2{});
}

TEST(HotFixTrust, Addresses) {
    struct Case {
        const char* url;
        bool trusted;
    };
    const Case cases[] = {
        {"https://cdn.example.com/res", true},
        {"HTTPS://cdn.example.com", true},
        {"http://127.0.0.1:8080/res", true},
        {"http://localhost/res", true},
        {"http://[::1]:9000/x", true},
        {"http://cdn.example.com/res", false},
        {"http://127.0.0.1.evil.com/", false},
        {"http://localhost.evil.com/", false},
        {"http://user@127.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& c : cases) EXPECT_EQ(content::HotFixTrust::isTrustedAddress(c.url), c.trusted) << c.url;
}

}  // namespace

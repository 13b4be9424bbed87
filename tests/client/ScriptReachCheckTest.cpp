// The check of what scripts reach, over every declaration the client binds: each member read or called
// by a script, each replaceable one replaced under its key with its value seen by a C++ caller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/LuaBindings.h"
#include "client/ScriptClasses.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "core/EngineFixture.h"
#include "core/ServiceFixture.h"
#include "tests/client/ScriptReachCheck.h"

namespace vell::core {
namespace {

namespace es = engine::script;

struct ScriptReachCheckTest : EngineFixture {
    ScriptReachCheckTest() {
        vell::test::putTimeWords();
        AudioMgr::loadClip() = [this](const std::string&) -> AudioMgr::Clip { return clip; };
        AudioMgr::setUISoundVolume() = [](float) {};
        LuaController::library() = openGameLibrary;
        auto& root = engine().createObject("vellGameCore");
        audio = &root.addComponent<AudioMgr>();
        controller = &root.addComponent<LuaController>();
        core = &root.addComponent<GameCore>();
        extends = &engine().createObject("extends").addComponent<LuaExtends>();
        uv = &engine().createObject("uv").addComponent<test_uv>();
        child = &engine().createObject("child");
        weakChild = engine::runtime::Weak<engine::runtime::GameObject>(*child);
        player = audio->newAudioObj();
        row->set_id(5);
        row->set_value("OK");
        env = LuaController::createLuaRuuner("");
        samples.env = env.get();
        samples.add(*core);
        samples.add(*audio);
        samples.add(*controller);
        samples.add(*extends);
        samples.add(*uv);
        samples.add(*child);
        samples.add(weakChild);
        samples.add(*counter);
        samples.add(panel);
        samples.add(eventIn);
        samples.add(eventOut);
        samples.add(clip);
        samples.add(player);
        samples.add(static_cast<google::protobuf::Message&>(*row));
        samples.start = [this](engine::runtime::Routine routine) {
            host.startRoutine(std::move(routine));
            frames(1);
        };
    }
    ~ScriptReachCheckTest() override {
        for (const auto& name : es::MethodHooks::names()) es::MethodHooks::remove(name);
    }

    struct Host : engine::runtime::Component {};
    Host& host = engine().createObject("host").addComponent<Host>();
    AudioMgr::Clip clip = std::make_shared<engine::audio::AudioClip>("btn_click", 2);
    AudioMgr* audio = nullptr;
    LuaController* controller = nullptr;
    GameCore* core = nullptr;
    LuaExtends* extends = nullptr;
    test_uv* uv = nullptr;
    engine::runtime::GameObject* child = nullptr;
    engine::runtime::Weak<engine::runtime::GameObject> weakChild;
    AudioObject::Ptr player;
    std::shared_ptr<TimeCounter> counter = std::make_shared<TimeCounter>(90);
    DebugTool panel;
    LuaEventFireIn eventIn{"probeIn", 1};
    LuaEventFireOut eventOut{"probeOut", 1};
    std::shared_ptr<vellGameData::TC_LANGUAGE> row = std::make_shared<vellGameData::TC_LANGUAGE>();
    std::unique_ptr<es::LuaState> env;
    vell::test::ReachSamples samples;
};

TEST_F(ScriptReachCheckTest, ScriptsReachAndReplaceEveryDeclaredMemberAsTheClientCallsIt) {
    std::vector<std::string> faults;
    vell::test::checkReach(ClientScriptClasses{}, samples, faults);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " members fall short:" << all;
}

}  // namespace
}  // namespace vell::core

// The check of what scripts reach, over every declaration the client binds: each member read or called
// by a script, each replaceable one replaced under its key with its value seen by a C++ caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "client/ClientSetUp.h"
#include "client/LuaBindings.h"
#include "client/ScriptClasses.h"
#include "content/ProtoDatabase.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "core/EngineFixture.h"
#include "core/ServiceFixture.h"
#include "engine/assets/Files.h"
#include "net/PacketReceiver.h"
#include "net/messages/ProtocolCMDList.h"
#include "tests/client/ScriptReachCheck.h"

// A class whose declaration holds the faults the check is there to find.
struct Faulty {
    static int hooked(int v) {
        // The slot's key is made of the class's hook name and the member's, here "Faulty.hooked";
        // the declaration below has to spell both the same way for a replacement to arrive.
        SCRIPT_HOOK_STATIC(Faulty, hooked, v);
        return v;
    }
    // Has no slot at all, so there is no key "Faulty.plain" under which a script could replace it.
    static int plain(int v) { return v; }
    // Has a slot (as a template used elsewhere would), but its body never asks it.
    static int deaf(int v) {
        (void)engine::script::HookSite<"Faulty.deaf">::slot;
        return v;
    }
    // Returns a reference to a static, so the declared variable can be read and written in place.
    // The value lasts for the whole test process, not for one test.
    static int& counter() {
        static int c = 0;
        return c;
    }
};

template <>
struct engine::script::ScriptClass<Faulty> {
    // The two names serve different ends: "test.Faulty" is the path scripts and fault texts use,
    // "Faulty" is the front of each replacement key. A fault shows both, as in "test.Faulty.plain:
    // no replacement slot Faulty.plain".
    static constexpr const char* name = "test.Faulty";
    static constexpr const char* hook = "Faulty";
    template <class D>
    static void members(D& d) {
        d.function("hooked", &Faulty::hooked);
        d.function("plain", &Faulty::plain);
        d.function("deaf", &Faulty::deaf);
        // The function is the hooked one, but the key expected for this entry comes from the
        // declared name, "Faulty.renamed", while the body asks "Faulty.hooked".
        d.function("renamed", &Faulty::hooked);
        d.variable("counter", &Faulty::counter);
        // Neither this value nor the counter above is a method with a slot; the check has to pass
        // both without a fault.
        d.value("answer", [] { return 42; });
        // Called with one list: through the hooked body, through one that never asks its slot, and
        // under a key nothing has.
        const auto first = [](int (*f)(int)) {
            // An empty list is passed on as 0, since list[0] of an empty vector is undefined.
            return engine::script::functionThunk(
                [f](std::vector<int> list) { return f(list.empty() ? 0 : list[0]); });
        };
        // Taken from the type of hooked; deaf has the same type, int(int), so one form serves all
        // three listed entries.
        const auto forms = engine::script::detail::formOf<decltype(&Faulty::hooked), 0>(true);
        d.packed("listed", first(&Faulty::hooked), "Faulty.hooked", forms);
        // The key exists here, because deaf names its slot, so only a call that goes unanswered
        // can show that the replacement is not reached.
        d.packed("listedDeaf", first(&Faulty::deaf), "Faulty.deaf", forms);
        d.packed("listedNowhere", first(&Faulty::hooked), "Faulty.nowhere", forms);
    }
};

namespace vell::core {
namespace {

namespace es = engine::script;

// Keeps one live object for each kind of argument or receiver the declared members need, and hands
// them to checkReach through samples. The constructor runs after the member initialisers below, so
// the pointers that start as nullptr are filled here and must be set before they are added.
struct ScriptReachCheckTest : EngineFixture {
    ScriptReachCheckTest() {
        vell::test::putTimeWords();
        vell::ui::FeatureModules::install(client::features());
        // Each path gives the same clip, so playing a sound by whatever name never reads a file.
        AudioMgr::loadClip() = [this](const std::string&) -> AudioMgr::Clip { return clip; };
        AudioMgr::setUISoundVolume() = [](float) {};
        // Set before createLuaRuuner makes env further down: the tests' scripts need the vell.core
        // tables and hotfix, which openGameLibrary provides.
        LuaController::library() = openGameLibrary;
        auto& root = engine().createObject("vellGameCore");
        audio = &root.addComponent<AudioMgr>();
        controller = &root.addComponent<LuaController>();
        core = &root.addComponent<GameCore>();
        extends = &engine().createObject("extends").addComponent<LuaExtends>();
        uv = &engine().createObject("uv").addComponent<test_uv>();
        ui = &engine().createObject("ui").addComponent<vell::ui::UIMgr>();
        home = &engine().createObject("home").addComponent<GameUIView>();
        account = &engine().createObject("account").addComponent<Account>();
        child = &engine().createObject("child");
        // Bound here and not in its initialiser, because child is still null when the members are
        // initialised.
        weakChild = engine::runtime::Weak<engine::runtime::GameObject>(*child);
        player = audio->newAudioObj();
        row->set_id(5);
        row->set_value("OK");
        // Command 7 has to be registered before commands.at(7) is added as a sample below.
        ProtocolCMDList::addProtocol(commands, {7, row.get(), "probe"});
        env = LuaController::createLuaRuuner("");
        samples.env = env.get();
        samples.add(*core);
        samples.add(*audio);
        samples.add(*controller);
        samples.add(*extends);
        samples.add(*uv);
        samples.add(*ui);
        samples.add(*home);
        // The cast makes add see the base type, which is the one the sample is meant to stand for.
        // For the same reason home and eventIn are each added twice, once as their own type and
        // once as their base.
        samples.add(static_cast<MainBudilerView&>(street));
        samples.add(*skill);
#ifdef VELL_TEST_ADAPTER
        samples.add(static_cast<BaseSDK&>(engine().createObject("sdk").addComponent<LocalTestSDK>()));
#endif
        samples.add(*pet);
        samples.add(static_cast<vell::ui::UIWindowBase&>(*home));
        samples.add(*account);
        samples.add(jump);
        samples.add(postBody);
        samples.add(*child);
        samples.add(weakChild);
        samples.add(*counter);
        samples.add(panel);
        samples.add(eventIn);
        samples.add(eventOut);
        samples.add(clip);
        samples.add(player);
        samples.add(static_cast<google::protobuf::Message&>(*row));
        samples.add(stream);
        samples.add(receiver);
        samples.add(commands);
        samples.add(commands.at(7));
        samples.add(static_cast<EventHandler&>(eventIn));
        samples.add(bytes);
        samples.add(listenerType);
        samples.add(files);
        samples.add(download);
        samples.add(parts);
        samples.add(content::ProtoDatabase::getInstance());
        // Takes the routine by value and moves it on, since the host owns it once started. The one
        // frame lets it go past its first wait for a frame.
        samples.start = [this](engine::runtime::Routine routine) {
            host.startRoutine(std::move(routine));
            frames(1);
        };
    }
    // Slots are static and outlive the fixture, so a replacement left in place would be met by
    // later tests in the same process. The body runs before the members are destroyed, so env
    // still exists while its functions are taken out.
    ~ScriptReachCheckTest() override {
        for (const auto& name : es::MethodHooks::names()) es::MethodHooks::remove(name);
    }

    // An empty component, there only to own the routines that samples.start runs.
    struct Host : engine::runtime::Component {};
    Host& host = engine().createObject("host").addComponent<Host>();
    AudioMgr::Clip clip = std::make_shared<engine::audio::AudioClip>("btn_click", 2);
    AudioMgr* audio = nullptr;
    LuaController* controller = nullptr;
    GameCore* core = nullptr;
    LuaExtends* extends = nullptr;
    test_uv* uv = nullptr;
    vell::ui::UIMgr* ui = nullptr;
    GameUIView* home = nullptr;
    // A street of no shops, not drawn.
    struct Street : MainBudilerView {
        Street() : MainBudilerView(nullptr, {}, Deferred{}) {}
    } street;
    std::shared_ptr<HeroInfoViewCxtData::HeroSkillInfoCxtData> skill =
        std::make_shared<HeroInfoViewCxtData::HeroSkillInfoCxtData>();
    std::shared_ptr<HeroInfoViewCxtData::HeroPetInfoCxtData> pet =
        std::make_shared<HeroInfoViewCxtData::HeroPetInfoCxtData>();
    Account* account = nullptr;
    vell::ui::GotoCommand jump;
    nlohmann::json postBody = {{"probe", 1}};
    engine::runtime::GameObject* child = nullptr;
    engine::runtime::Weak<engine::runtime::GameObject> weakChild;
    AudioObject::Ptr player;
    std::shared_ptr<TimeCounter> counter = std::make_shared<TimeCounter>(90);
    DebugTool panel;
    LuaEventFireIn eventIn{"probeIn", 1};
    LuaEventFireOut eventOut{"probeOut", 1};
    std::shared_ptr<vellGameData::TC_LANGUAGE> row = std::make_shared<vellGameData::TC_LANGUAGE>();
    CmdList commands;
    // Built on commands, which therefore has to be declared above it: members are initialised in
    // the order of their declaration. Its clock stands still at 0 and the last callable drops its
    // text.
    PacketReceiver receiver{commands, [] { return std::int64_t{0}; }, [](const std::string&) {}};
    MemoryStream stream{std::make_shared<std::vector<uint8_t>>(8, uint8_t{1})};
    ByteArray bytes = std::make_shared<std::vector<uint8_t>>(4, uint8_t{2});
    std::type_index listenerType = typeid(Callback<>);
    content::FileHelper& files = engine().createObject("files").addComponent<content::FileHelper>();
    content::HttpDownLoad download;
    content::MultiHttpDownLoad& parts =
        engine().createObject("parts").addComponent<content::MultiHttpDownLoad>();
    // Members are destroyed in reverse order: samples, which holds a raw pointer to env, goes
    // first, then env, and only then the sample objects above that scripts may still refer to.
    std::unique_ptr<es::LuaState> env;
    vell::test::ReachSamples samples;
};

TEST_F(ScriptReachCheckTest, ScriptsReachAndReplaceEveryDeclaredMemberAsTheClientCallsIt) {
    std::vector<std::string> faults;
    // Collects the faults of all client classes instead of stopping at the first, so one failing
    // run lists each member that has to be mended.
    vell::test::checkReach(ClientScriptClasses{}, samples, faults);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " members fall short:" << all;
}

// A member of a template is replaced per declared instantiation: replacing the parameterless bus's
// Broadcast leaves the bus of one text alone, and the audio manager's getInstance leaves the
// connection manager's.
TEST_F(ScriptReachCheckTest, EachDeclaredInstantiationOfATemplateIsReplacedUnderItsOwnName) {
    // A second class with a getInstance of its own. The test needs it alive to show that replacing
    // "AudioMgr.getInstance" leaves this one's answer unchanged.
    auto& socket = engine().createObject("socket").addComponent<SocketMgr>();
    ASSERT_TRUE(env->run(R"(
        heard = {}
        hotfix.replace("Messenger.Broadcast", function(type, mode) table.insert(heard, type .. " " .. mode) end)
        hotfix.replace("AudioMgr.getInstance", function() return nil end)
    )",
                         "test"))
        << env->lastError();
    std::string text;
    Subscription one =
        Messenger<std::string>::AddListener("probe", Callback<std::string>([&](std::string t) { text = t; }));
    bool plain = false;
    Subscription none = Messenger<>::AddListener("probe0", Callback<>([&] { plain = true; }));
    Messenger<std::string>::Broadcast("probe", "x");
    // Called without a mode, yet the replacement receives the default as the integer 1. The only
    // entry in heard is therefore "probe0 1"; the broadcast of "probe" went through the other bus
    // and adds none.
    Messenger<>::Broadcast("probe0");
    EXPECT_EQ(text, "x") << "the bus of one text runs its own body";
    EXPECT_FALSE(plain) << "the parameterless bus runs the replacement";
    EXPECT_EQ(AudioMgr::getInstance(), nullptr);
    EXPECT_EQ(SocketMgr::getInstance(), &socket);
    lua_State* L = env->raw();
    // lua_tostring gives null for a table, so the list is first turned into one text in place.
    ASSERT_TRUE(env->run("heard = table.concat(heard, ',')", "test"));
    lua_getglobal(L, "heard");
    EXPECT_STREQ(lua_tostring(L, -1), "probe0 1");
    lua_pop(L, 1);
    es::MethodHooks::remove("AudioMgr.getInstance");
    EXPECT_EQ(AudioMgr::getInstance(), audio);
    const auto names = es::MethodHooks::names();
    // None of these was replaced in this test, so finding them shows that names() also lists slots
    // that hold no replacement.
    for (const char* key :
         {"Messenger.AddListener", "Messenger.RemoveListener", "Messenger.RemoveAllListeners",
          "SocketMgr.getInstance", "ProtocolCMDList.getProtocol", "ProtocolCMDList.addProtocolListener"})
        EXPECT_TRUE(std::find(names.begin(), names.end(), key) != names.end()) << key;
}

// A script sets the audio manager's remembered music, its players (nil for none) and its voice's
// routine; a wrong kind is refused and leaves them as they were.
TEST_F(ScriptReachCheckTest, AScriptSetsTheAudioManagersMusicAndPlayers) {
    // The one player is used for three fields, so the checks below can compare identity: the
    // script's object has to arrive in C++ as the same shared pointer, not as a copy.
    ASSERT_TRUE(env->run(R"(
        local A = vell.core.AudioMgr
        local p = A.getInstance():newAudioObj()
        A.humanSound = p
        A.currentBgAudioObject = p
        A.currentBgAudio = nil
        A.audioObjectList = {p}
    )",
                         "test"))
        << env->lastError();
    ASSERT_TRUE(AudioMgr::humanSound());
    EXPECT_EQ(AudioMgr::humanSound(), AudioMgr::currentBgAudioObject());
    EXPECT_EQ(AudioMgr::audioObjectList(), (std::vector<AudioObject::Ptr>{AudioMgr::humanSound()}));
    EXPECT_FALSE(AudioMgr::currentBgAudio());
    // A copy of the pointer, kept to show that the refused write of 5 left the field on the same
    // player.
    const AudioObject::Ptr held = AudioMgr::humanSound();
    EXPECT_FALSE(env->run("vell.core.AudioMgr.humanSound = 5", "test"));
    EXPECT_EQ(AudioMgr::humanSound(), held);
    ASSERT_TRUE(env->run("vell.core.AudioMgr.humanSound = nil", "test")) << env->lastError();
    EXPECT_FALSE(AudioMgr::humanSound());

    // The voice's routine by the id a script holds; an id no routine has is refused.
    const engine::runtime::RoutineHandle voice =
        audio->startRoutine(kpUtility::DelayCallBack(5, Callback<>()));
    // No frame has run since the routine was started with its delay of 5, so it is still waiting
    // and its id can be found.
    ASSERT_TRUE(env->run("vell.core.AudioMgr.humanSoundC = " + std::to_string(voice.id()), "test"))
        << env->lastError();
    EXPECT_EQ(AudioMgr::humanSoundC(), voice);
    EXPECT_FALSE(env->run("vell.core.AudioMgr.humanSoundC = 987654", "test"));
    EXPECT_EQ(AudioMgr::humanSoundC(), voice);
    // An id of 0 stands for no routine: it is accepted and empties the handle, unlike 987654,
    // which is refused.
    ASSERT_TRUE(env->run("vell.core.AudioMgr.humanSoundC = 0", "test")) << env->lastError();
    EXPECT_FALSE(AudioMgr::humanSoundC());
}

// The check fails a member without a replacement slot, one whose body does not ask its slot and one
// declared under another name than its hook; the others pass.
TEST_F(ScriptReachCheckTest, TheCheckFindsAMemberScriptsCannotReplace) {
    // Faulty belongs to this test, so it is bound into the state by hand; the check also calls the
    // members from a script.
    es::bindClass<Faulty>(*env);
    std::vector<std::string> faults;
    vell::test::checkReach<Faulty>(samples, faults);
    // In the order of declaration. A member whose slot is never asked gives two lines, one for the
    // C++ call and one for the script's; a missing slot gives one. Of the listed entries only the
    // one with the unknown key is expected here.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "test.Faulty.plain: no replacement slot Faulty.plain",
                          "test.Faulty.deaf: the C++ call does not reach the replacement",
                          "test.Faulty.deaf: a script's call does not reach the replacement",
                          "test.Faulty.renamed: no replacement slot Faulty.renamed",
                          "test.Faulty.listedNowhere: no replacement slot Faulty.nowhere",
                      }));
}

// The hot fix that checks the program finds the same faults from the listed declarations alone.
TEST_F(ScriptReachCheckTest, TheHotFixCheckFindsAMemberScriptsCannotReplace) {
    es::bindClass<Faulty>(*env);
    // VELL_REACH_SCRIPT is a path set by the build; a file that cannot be read ends the test here.
    const auto script = engine::assets::readFile(VELL_REACH_SCRIPT);
    ASSERT_TRUE(script);
    // Stands in for print so that the script's report can be read back, and limits the run to the
    // one class. Both have to be in place before the script runs.
    ASSERT_TRUE(
        env->run("reach_lines = {}; print = function(line) table.insert(reach_lines, line) end; "
                 "reach_only = {['test.Faulty'] = true}",
                 "test"));
    ASSERT_TRUE(env->run(*script, "reach")) << env->lastError();
    ASSERT_TRUE(env->run("reach_lines = table.concat(reach_lines, '\\n')", "test"));
    lua_State* L = env->raw();
    lua_getglobal(L, "reach_lines");
    // Copied into a std::string before the pop, after which Lua may free the text.
    const std::string lines = lua_tostring(L, -1);
    lua_pop(L, 1);
    // The 9 are all entries of members(): four functions, the variable, the value and the three
    // listed ones. Here listedDeaf is a fault too, since this check calls each entry from a
    // script.
    EXPECT_EQ(lines,
              "reach class: test.Faulty 9\n"
              "reach fault: test.Faulty.plain: cannot be replaced as Faulty.plain\n"
              "reach fault: test.Faulty.deaf: a script's call does not reach the replacement\n"
              "reach fault: test.Faulty.renamed: cannot be replaced as Faulty.renamed\n"
              "reach fault: test.Faulty.listedDeaf: a script's call does not reach the replacement\n"
              "reach fault: test.Faulty.listedNowhere: cannot be replaced as Faulty.nowhere\n"
              "reach: done, 9 members, 5 faults");
}

}  // namespace
}  // namespace vell::core

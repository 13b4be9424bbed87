/*
 * Tests the effect manager in its three jobs: registered effect classes with one instance per
 * type, pooled pop-ups that play a transition, and particle effects hung on a graph. Probe classes
 * write their life steps to a global journal, which the first group of tests compares in order.
 * Time moves only when a test calls frame() or seconds(), so transitions, delayed releases and
 * deferred destruction happen at known points. Registrations and the fashion property are reached
 * statically and outlive a test, so the fixture resets them before it adds the manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "content/tables/TC_ITEM.pb.h"
#include "core/GameCore.h"
#include "core/Property.h"
#include "core/PropertyType.h"
#include "engine/runtime/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "tests/content/TableFixture.h"
#include "tests/ui/EffectsFixture.h"
#include "ui/framework/EffectMgr.h"

namespace {

using ::testing::ElementsAre;
using vell::ui::BaseWindowContextData;
using vell::ui::EffectMgr;
using vell::ui::EffectObj;
using vell::ui::EffectType;
using vell::ui::UIEffectBase;

// Global because the manager creates the probes from their class alone, which leaves no way to
// hand them a list. The fixture empties it for each test.
std::vector<std::string> gJournal;

// Notes every step of the base's life; `Tag` keeps classes apart.
template <int Tag>
class ProbeEffect : public UIEffectBase {
  public:
    void init() override { gJournal.push_back("init" + std::to_string(Tag)); }
    void play(std::shared_ptr<BaseWindowContextData> data) override {
        gJournal.push_back("play" + std::to_string(Tag));
        // Shares ownership of the data, so a test can compare the pointer and read the fields
        // after the play.
        last = std::move(data);
    }
    void disposeEffect() override { gJournal.push_back("dispose" + std::to_string(Tag)); }
    std::shared_ptr<BaseWindowContextData> last;
};

class EffectMgrTest : public vell::ui::test::EffectsFixture {
  protected:
    EffectMgrTest() {
        gJournal.clear();
        // Must come before the registrations below: a type that is already registered keeps its
        // old class and logs an error.
        EffectMgr::clearEffectDefined();
        EffectMgr::addEffectDefined<ProbeEffect<1>>(EffectType::HeroStarUp);
        // Two types share this class on purpose, so that a test can tell one instance per type
        // from one instance per class.
        EffectMgr::addEffectDefined<ProbeEffect<2>>(EffectType::GetReward);
        EffectMgr::addEffectDefined<ProbeEffect<2>>(EffectType::ItemAdd);
        EffectMgr::addEffectDefined<ProbeEffect<3>>(EffectType::FashionAddtion);
        // Reset before the manager exists, so the reset cannot start a fashion effect and each
        // test counts its changes from 0.
        Property<std::int64_t>::getProperty(PropertyType::fashion)->Value(0);
        mgr = &core->addComponent<EffectMgr>();
    }

    engine::ui::Component& root() { return ui->root(); }

    EffectMgr* mgr = nullptr;
};

TEST_F(EffectMgrTest, OneInstancePerTypeReplayedAndMovedToTheNewParent) {
    // Without a parent argument the effect goes to the root.
    auto* first = mgr->showEffect(EffectType::HeroStarUp);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &root());
    EXPECT_EQ(first->name(), "HeroStarUp");
    auto data = std::make_shared<vell::ui::EffectCxtData>();
    // Replaying under the same parent plays the same instance again with the new data. The journal
    // gains a play1 and no dispose1.
    EXPECT_EQ(mgr->showEffect(EffectType::HeroStarUp, nullptr, data), first);
    EXPECT_EQ(static_cast<ProbeEffect<1>*>(first)->last, data);
    EXPECT_EQ(root().getChildAt(root().numChildren() - 1), first);

    auto& window = root().add(std::make_unique<engine::ui::Component>());
    // The third play changes the parent, which is where the single dispose1 in the journal comes
    // from. There is no second init1, since the instance survives the move.
    EXPECT_EQ(mgr->showEffect(EffectType::HeroStarUp, &window), first);
    EXPECT_EQ(first->parent(), &window);
    // Leaving the stage (the move) releases what the effect holds before it plays again.
    EXPECT_THAT(gJournal, ElementsAre("init1", "play1", "play1", "dispose1", "play1"));

    // Two types of one class: two instances.
    auto* reward = mgr->showEffect(EffectType::GetReward);
    auto* added = mgr->showEffect(EffectType::ItemAdd);
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(reward, added);
    EXPECT_EQ(added->name(), "ItemAdd");
}

TEST_F(EffectMgrTest, RemoveDisposesAndTheNextShowMakesANewInstance) {
    mgr->removeEffect(EffectType::HeroStarUp);  // never shown: nothing
    auto* first = mgr->showEffect(EffectType::HeroStarUp);
    // A weak reference, because the object leaves the root at once but its end is checked after
    // the next frame.
    engine::runtime::Weak<UIEffectBase> watch(first);
    mgr->removeEffect(EffectType::HeroStarUp);
    EXPECT_EQ(EffectMgr::getEffect(EffectType::HeroStarUp), nullptr);
    EXPECT_EQ(root().getChildIndex(*first), -1);
    frame();
    EXPECT_FALSE(watch);
    // The second init1 in the journal proves a new instance instead of a revived one.
    auto* second = mgr->showEffect(EffectType::HeroStarUp);
    EXPECT_NE(second, nullptr);
    EXPECT_THAT(gJournal, ElementsAre("init1", "play1", "dispose1", "init1", "play1"));
}

TEST_F(EffectMgrTest, AnInstanceWhoseParentWasDestroyedIsMadeAgain) {
    auto& window = root().add(std::make_unique<engine::ui::Component>());
    mgr->showEffect(EffectType::HeroStarUp, &window);
    // Disposing the window takes the effect inside it along. The manager must then answer null
    // instead of a dead pointer, and the next show builds a new instance on the root.
    window.dispose();
    frame();
    EXPECT_EQ(EffectMgr::getEffect(EffectType::HeroStarUp), nullptr);
    auto* again = mgr->showEffect(EffectType::HeroStarUp);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->parent(), &root());
}

TEST_F(EffectMgrTest, UnregisteredTypesShowNothingAndARowIsRegisteredOnce) {
    // The fixture registers none of these three types. Showing one logs an error and returns null,
    // while asking for its class throws.
    for (EffectType type : {EffectType::MergeAddScore, EffectType::MergeUpgrade, EffectType::MergeClear}) {
        EXPECT_EQ(mgr->showEffect(type), nullptr);
        EXPECT_TRUE(loggedError("没有注册 EffectType===" + vell::ui::toString(type)));
    }
    EXPECT_THROW(EffectMgr::getEffectClass(EffectType::MergeClear), std::out_of_range);

    // The second registration is refused: the journal below shows init1 and play1, not the steps
    // of class 9.
    EffectMgr::addEffectDefined<ProbeEffect<9>>(EffectType::HeroStarUp);
    EXPECT_TRUE(loggedError("registered twice"));
    mgr->showEffect(EffectType::HeroStarUp);
    EXPECT_THAT(gJournal, ElementsAre("init1", "play1"));
}

TEST_F(EffectMgrTest, TheFashionEffectShowsOnlyForARealChangeBetweenNonZeroValues) {
    struct Step {
        std::int64_t value;
        bool shown;
    };
    // Starting from 0: 0 to 12 has a zero on the old side, 12 to 15 shows, 15 to 15 is no change,
    // 15 to 0 and 0 to 7 each involve a zero, and 7 to 9 shows.
    const std::vector<Step> steps = {{12, false}, {15, true}, {15, false}, {0, false}, {7, false}, {9, true}};
    auto entry = Property<std::int64_t>::getProperty(PropertyType::fashion);
    std::int64_t last = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(last) + " -> " + std::to_string(step.value));
        gJournal.clear();
        entry->Value(step.value);
        // Counts plays instead of comparing the whole journal, because the first showing also
        // notes an init3.
        EXPECT_EQ(std::count(gJournal.begin(), gJournal.end(), "play3"), step.shown ? 1 : 0);
        if (step.shown) {
            // The cast holds because the fixture registered this type with ProbeEffect<3>.
            auto* effect = static_cast<ProbeEffect<3>*>(EffectMgr::getEffect(EffectType::FashionAddtion));
            auto data = std::dynamic_pointer_cast<vell::ui::FashionAddtionEffectCxtData>(effect->last);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->lastValue, last);
            EXPECT_EQ(data->currentValue, step.value);
        }
        last = step.value;
    }
}

TEST_F(EffectMgrTest, FloatingItemsPlayTheirTransitionAndComeBackToTheirPool) {
    auto* item = mgr->playTextIconEffect("Gold", "120", vell::ui::EffectIconType::StarDiamon, {10, 20});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->visible());
    EXPECT_EQ(item->parent(), &root());
    EXPECT_EQ(item->position().y, 20);
    EXPECT_EQ(item->getChild("txt_value")->as<engine::ui::TextField>()->var("value"), "120");
    EXPECT_EQ(item->getChild("txt_label")->as<engine::ui::TextField>()->var("label"), "Gold");
    EXPECT_EQ(item->getChild("mc_icon")->as<engine::ui::Component>()->getController("cType")->selectedIndex(),
              2);
    for (int i = 0; i < 20; ++i) frame();  // it pops in, stays a second and fades
    EXPECT_FALSE(item->visible());
    EXPECT_EQ(item->parent(), &root());  // idle items stay hidden on the root
    // The same pointer shows that the finished item was taken from the pool and not built again.
    EXPECT_EQ(mgr->playTextIconEffect("Gold", "5", vell::ui::EffectIconType::Gold, {0, 0}), item);

    // Inside a container: taken out of it when done.
    auto& board = root().add(std::make_unique<engine::ui::Component>());
    auto* gold = mgr->playGlodEffect("+9", {1, 1}, board);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->parent(), &board);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(gold->parent(), &root());
    EXPECT_FALSE(gold->visible());
    // This takes the item out of the pool again, so the frames below must pass before it counts as
    // idle.
    EXPECT_EQ(mgr->playGlodEffect("+1", {1, 1}, board), gold);

    // Destroying a pool disposes its idle items: the next one is new.
    for (int i = 0; i < 20; ++i) frame();
    // The item is idle at this point. Destroying the pool disposes it, and the weak reference is
    // empty after the next frame.
    engine::runtime::Weak<engine::ui::UiObject> idle(gold);
    EffectMgr::DestroyEffect<engine::ui::Component>("UIGoldText");
    frame();
    EXPECT_FALSE(idle);
    // Asks only for an item and does not compare it with the old pointer: the old object is freed,
    // and a new one could get the same address.
    EXPECT_NE(mgr->playGlodEffect("+1", {1, 1}, board), nullptr);
}

// The text at `path` of a pop-up, as the player reads it; "(none)" without one.
std::string shownAt(const engine::ui::Component* item, std::string_view path) {
    // A null item, an unknown path or a child that is not a text all end in "(none)", so a failing
    // check reports a text instead of crashing.
    auto* child = item ? item->getChildByPath(path) : nullptr;
    auto* text = child ? child->as<engine::ui::TextField>() : nullptr;
    return text ? text->text() : "(none)";
}

// The words each text pop-up of the common package shows.
TEST_F(EffectMgrTest, EachTextPopUpShowsItsWords) {
    // The label goes in front of the value, so "+40" with "Score" reads "Score+40".
    EXPECT_EQ(shownAt(mgr->playAddScore("+40", "Score", {0, 0}), "txt_des"), "Score+40");
    EXPECT_EQ(shownAt(mgr->playMergeAddScore("+8", {0, 0}), "txt_des"), "+8");
    // Takes a number and adds the plus sign itself: 12 with "Strength" reads "Strength+12".
    EXPECT_EQ(shownAt(mgr->playAddGamePower(12, "Strength", {0, 0}), "txt_msg"), "Strength+12");
    auto& board = root().add(std::make_unique<engine::ui::Component>());
    EXPECT_EQ(shownAt(mgr->playGlodEffect("+9", {0, 0}, board), "txt_msg"), "+9");
    auto* icon = mgr->playTextIconEffect("Gold", "120", vell::ui::EffectIconType::Gold, {0, 0});
    EXPECT_EQ(shownAt(icon, "txt_label"), "Gold");
    EXPECT_EQ(shownAt(icon, "txt_value"), "120");
    auto* reward = mgr->playGetRewardEffect("ui/bags/icon/1001", "3", {0, 0});
    // The reward item adds the plus sign to "3" and shows the result in two places, its own text
    // and the one inside iconTextMc.
    EXPECT_EQ(shownAt(reward, "txt_value"), "+3");
    EXPECT_EQ(shownAt(reward, "iconTextMc.txt_value"), "+3");
}

TEST_F(EffectMgrTest, MergeItemsStayOnTheBoardAndRunTheCallbackAtTheEnd) {
    auto& board = root().add(std::make_unique<engine::ui::Component>());
    int done = 0;
    // The callback refers to a local counter, which must live until the transition has ended.
    auto* item = mgr->playMergeUpgrade(board, {5, 5}, [&] { ++done; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), &board);
    frame();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(item->visible());
    // Unlike the gold pop-up, which returns to the root, a merge item stays hidden on its board
    // and is reused from there.
    EXPECT_EQ(item->parent(), &board);
    EXPECT_EQ(mgr->playMergeUpgrade(board, {5, 5}), item);
}

// The reward item of the built-in package, with a transition "ani" of `seconds`.
void useRewardTransition(engine::ui::Ui& ui, double seconds) {
    // Starts from the built-in description and replaces one item's transitions, so everything else
    // in the package stays as shipped. A value of 1.5 is written as 1.500000, a valid JSON number.
    auto desc = nlohmann::json::parse(*Bnd::builtinPackage("bnd/common"));
    for (auto& item : desc["items"])
        if (item["name"] == "GetRewardEffect")
            item["transitions"] = nlohmann::json::parse(
                R"([{"name": "ani", "items": [{"target": "", "property": "alpha", "time": 0, "duration": )" +
                std::to_string(seconds) + R"(, "from": [1], "to": [0]}]}])");
    // The old package goes before its replacement is added. Removal uses the package name, adding
    // uses its path.
    ui.packages().remove("common");
    ui.packages().addFromText("bnd/common", desc.dump());
}

TEST_F(EffectMgrTest, RewardItemsShowTheNameOnlyForItems14And15) {
    vellGameData::TC_ITEM named;
    named.set_id(14);
    named.set_key_name("item_14");
    // The table has a row for item 14 alone. Item 1001 has none and still shows its amount.
    vell::test::putTable(vell::test::tableOf<vellGameData::TC_ITEM_ARRAY>(named));
    vell::test::useTexts({"item_14"});
    struct Case {
        int id;
        int page;
        std::string text;
    };
    // Item 14 selects page 0 and puts its name before the amount, giving "text:item_14+5". Item
    // 1001 selects page 1 and shows just "+5".
    for (const auto& c : std::vector<Case>{{14, 0, "text:item_14+5"}, {1001, 1, "+5"}}) {
        SCOPED_TRACE(c.id);
        addTexture("ui/bags/icon/" + std::to_string(c.id));
        auto* item = mgr->playGetRewardEffect(c.id, "5", {0, 0});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getController("cType")->selectedIndex(), c.page);
        EXPECT_EQ(item->getChild("txt_value")->as<engine::ui::TextField>()->var("value"), c.text);
        EXPECT_EQ(item->getChildByPath("iconTextMc.txt_value")->as<engine::ui::TextField>()->var("value"),
                  c.text);
        // One showing holds one reference to its icon, even though the item has two value texts.
        EXPECT_EQ(refs("ui/bags/icon/" + std::to_string(c.id)), 1);
        frame();
    }
}

TEST_F(EffectMgrTest, ARewardIconIsReleasedOnceAndNeverTheIconOfALaterShowing) {
    useRewardTransition(*ui, 1.5);
    addTexture("ui/bags/icon/1001");
    addTexture("ui/bags/icon/1002");
    auto* item = mgr->playGetRewardEffect(1001, "1", {0, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(refs("ui/bags/icon/1001"), 1);
    // The transition ends at 1.5 s and gives the icon back with the item, ahead of the release due
    // at 2 s.
    seconds(1.6);  // the item is back in its pool before its delayed release
    EXPECT_EQ(refs("ui/bags/icon/1001"), 0);
    // The same item now shows another icon, starting at 1.6 s. A leftover release from the first
    // showing would hit this icon.
    EXPECT_EQ(mgr->playGetRewardEffect(1002, "1", {0, 0}), item);
    EXPECT_EQ(refs("ui/bags/icon/1002"), 1);
    // The clock reaches 2.4 s, past the 2 s mark of the first showing. The second one started at
    // 1.6 s and plays until 3.1 s, so its icon must still be held.
    seconds(0.8);  // past the first showing's release time
    EXPECT_EQ(refs("ui/bags/icon/1002"), 1);
    // At 3.4 s the second showing has ended too, and its reference is gone.
    seconds(1.0);
    EXPECT_EQ(refs("ui/bags/icon/1002"), 0);

    // A long showing gives its icon back after 2 s, while it still plays.
    useRewardTransition(*ui, 3);
    // The idle item was built with the 1.5 s transition. Without emptying the pool it would be
    // reused and the new length would not be tested.
    EffectMgr::DestroyEffect<engine::ui::Component>("UIGetRewardEffect");
    addTexture("ui/bags/icon/1003");
    auto* longer = mgr->playGetRewardEffect(1003, "1", {0, 0});
    ASSERT_NE(longer, nullptr);
    seconds(2.1);
    EXPECT_TRUE(longer->visible());
    EXPECT_EQ(refs("ui/bags/icon/1003"), 0);
    // The item finishes at 3 s, after its icon was already released. The end of the transition
    // must not release it a second time.
    seconds(1.0);
    EXPECT_EQ(refs("ui/bags/icon/1003"), 0);
}

// The core component as the host of delayed calls, without the start-up it runs.
class HostCore : public vell::core::GameCore {
  protected:
    void onCreate() override { It() = this; }
};

class ParticleEffectTest : public EffectMgrTest {
  protected:
    // The base constructor has already added the manager. The template has one emitter of each
    // scaling mode, since the two are treated differently.
    ParticleEffectTest() {
        core->addComponent<HostCore>();
        store->addText("Effects/Prefabs/glow",
                       R"({"systems": [{"name": "spark", "scalingMode": "local", "scale": [1, 1, 1]},
                                       {"name": "ring", "scalingMode": "hierarchy", "scale": [2, 2, 2]}]})");
        graph = &root().add(std::make_unique<engine::ui::Graph>());
    }
    // Returns the emitters of the direct children in child order, so a test can index them as the
    // template lists them. The pointers belong to the instance.
    static std::vector<engine::runtime::ParticleSystem*> systems(engine::runtime::GameObject& o) {
        std::vector<engine::runtime::ParticleSystem*> out;
        for (const auto& child : o.children())
            if (auto* s = child->getComponent<engine::runtime::ParticleSystem>()) out.push_back(s);
        return out;
    }
    engine::ui::Graph* graph = nullptr;
};

TEST_F(ParticleEffectTest, EffectObjectsAndTheirInstancesArePooledByPath) {
    auto* effect = mgr->CreateEffect(*graph, "Effects/Prefabs/glow");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject().name(), "EffectObj");
    EXPECT_EQ(graph->nativeObject(), effect->wrapper.get());
    EXPECT_EQ(effect->wrapper->name(), "wrapperEffects/Prefabs/glow");
    EXPECT_FALSE(effect->effect);  // no particles before a play

    effect->playLoop();
    // Kept as a plain pointer because stop() clears the effect's own reference. It stays usable
    // since stopping deactivates the instance and leaves it in the pool.
    engine::runtime::GameObject* instance = effect->effect.get();
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->activeInHierarchy());
    effect->stop();
    EXPECT_FALSE(effect->effect);
    EXPECT_FALSE(instance->activeSelf());
    effect->playLoop();
    EXPECT_EQ(effect->effect.get(), instance);  // the pooled instance again

    // The idle effect objects of a path are pooled as well.
    mgr->DestroyEffect("Effects/Prefabs/glow");  // none idle: nothing
    EXPECT_TRUE(effect->effect);
}

TEST_F(ParticleEffectTest, LocalScalingFollowsTheScreenAspectAgainstTheDesign) {
    struct Case {
        int width, height;
        float localScale;  // of the local emitter; the hierarchy one keeps 2
    };
    // The height stays at 1334, so the scale follows the width: 1500 is twice 750 and gives 2, 375
    // is half of it and gives 0.5.
    const std::vector<Case> cases = {{750, 1334, 1.0f}, {1500, 1334, 2.0f}, {375, 1334, 0.5f}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        engine->device().setScreenSize(c.width, c.height);
        // A path of its own keeps each case apart from objects pooled under the earlier paths.
        const std::string path = "Effects/Prefabs/glow" + std::to_string(n++);
        store->addText(path, R"({"systems": [{"name": "spark", "scalingMode": "local"},
                                              {"name": "ring", "scalingMode": "hierarchy", "scale": [2, 2, 2]}]})");
        auto* effect = mgr->CreateEffect(*graph, path);
        effect->playLoop();
        auto found = systems(*effect->effect);
        ASSERT_EQ(found.size(), 2u);
        // The template gives this emitter no scale, so its result is the screen factor alone. The
        // hierarchy emitter keeps its 2 at each size.
        EXPECT_NEAR(found[0]->localScale.x, c.localScale, 1e-4);
        EXPECT_NEAR(found[1]->localScale.x, 2.0f, 1e-6);
    }
}

TEST_F(ParticleEffectTest, ANewPlayCancelsTheHideOfAnEarlierTimedPlay) {
    auto* effect = mgr->CreateEffect(*graph, "Effects/Prefabs/glow");
    effect->play(1.0f);
    ASSERT_TRUE(effect->effect);
    seconds(0.5);
    effect->playLoop();
    engine::runtime::GameObject* looping = effect->effect.get();
    // The clock reaches 1.5 s, past the 1 s at which the first play would have hidden its
    // particles.
    seconds(1.0);
    EXPECT_TRUE(looping->activeSelf());  // the earlier play's hide did not reach the loop

    effect->play(0.5f);
    seconds(0.7);
    // The end of a timed play deactivates the instance but leaves the reference set, unlike
    // stop(), which clears it. That is why it can be followed here.
    EXPECT_FALSE(effect->effect->activeSelf());
}

TEST_F(ParticleEffectTest, AnEffectWhoseGraphIsGoneEndsItself) {
    auto* effect = mgr->CreateEffect(*graph, "Effects/Prefabs/glow");
    effect->playLoop();
    engine::runtime::Weak<EffectObj> watch(effect);
    engine::runtime::Weak<engine::runtime::GameObject> instance = effect->effect;
    frame();
    EXPECT_TRUE(watch);
    // Nothing calls stop() or DestroyEffect. Losing the graph is enough for both the effect object
    // and its particles to be gone after the frames below.
    graph->dispose();
    frame();
    frame();
    EXPECT_FALSE(watch);
    EXPECT_FALSE(instance);
}

TEST_F(ParticleEffectTest, AMissingTemplateShowsNothing) {
    // Creating succeeds even for an unknown path. The missing template is reported once a play
    // needs it.
    auto* effect = mgr->CreateEffect(*graph, "Effects/Prefabs/none");
    ASSERT_NE(effect, nullptr);
    effect->playLoop();
    EXPECT_FALSE(effect->effect);
    EXPECT_TRUE(loggedError("no particle template Effects/Prefabs/none"));
    // A template with an unknown scaling mode is treated like a missing one: the play leaves no
    // instance.
    store->addText("Effects/Prefabs/bad", R"({"systems": [{"scalingMode": "sideways"}]})");
    auto* bad = mgr->CreateEffect(*graph, "Effects/Prefabs/bad");
    bad->play(1);
    EXPECT_FALSE(bad->effect);
}

TEST_F(ParticleEffectTest, TheEffectLoaderOfPackageCommonPlaysThroughTheService) {
    // The manager has made itself the loader's service, so this test sets none.
    EXPECT_EQ(Bnd::common::UIEffectLoader::effects(), mgr);
    Bnd::common::commonBinder::BindAll();
    store->addText("Effects/Prefabs/role_btn_tips_up", R"({"systems": [{"name": "spark"}]})");
    auto loader = Bnd::common::UIEffectLoader::CreateInstance();
    ASSERT_NE(loader, nullptr);
    loader->setURL("role_btn_tips_up", 0, false);
    // Hidden first, so that the next call is a real change to visible and starts the effect.
    loader->setVisible(false);
    loader->setVisible(true);
    // The loader holds the effect through its interface. The cast shows that the manager's own
    // effect object is behind it.
    auto* effect = dynamic_cast<EffectObj*>(loader->effectObj.get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(loader->mc->nativeObject(), effect->wrapper.get());
    ASSERT_TRUE(effect->effect);
    EXPECT_TRUE(effect->effect->activeSelf());
    loader->setVisible(false);
    EXPECT_FALSE(effect->effect);
}

}  // namespace

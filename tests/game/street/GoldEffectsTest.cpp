// The gold effects on the home screen: the collection of the offline earnings, the flying coin and
// the gained amount; and the home window's login pop-up step and guide lookup.
#include <gtest/gtest.h>

#include "content/resources/ResMgr.h"
#include "core/GameCore.h"
#include "core/StringFormat.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/street/GameUIView.h"
#include "game/street/GameUIViewScript.h"
#include "game/street/LoginAddGoldCxtData.h"
#include "game/street/LoginAddGoldUIView.h"
#include "game/street/StreetEffects.h"
#include "game/street/StreetEffectsScript.h"
#include "game/street/StreetLaunchers.h"
#include "model/DungeonDataMgr.h"
#include "tests/game/WaysOut.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgrScript.h"

using vell::ui::EffectMgr;
using vell::ui::EffectType;
using vell::ui::ViewType;

namespace {

// The core component as the host of delayed calls, without the start-up it runs.
class HostCore : public vell::core::GameCore {
  protected:
    // The base start-up is replaced by this one assignment, so code that asks GameCore for its
    // instance finds this component and nothing else of the start-up runs.
    void onCreate() override { It() = this; }
};

class GoldEffectsTest : public streettest::StreetFixture {
  protected:
    // The host is added before the street starts, so a delayed call made while it starts already
    // has its host. Shop 1001 is open with the speed text "6", and 1002 stays unbuilt. The top bar
    // is shown because the flying coins end on its gold icon. Tests rely on these ids and on that
    // "6".
    GoldEffectsTest() {
        engine().createObject("host").addComponent<HostCore>();
        start({{1001, 0}, {1002, 0}}, {{1001, 0, 1, 0, 25, "4004,1"}}, {{1001, 2, 900}});
        pushShops({{1001, 1, 0, "6"}});
        showMainTopBar(*ui);
        ui->showMain();
        frames(2);
    }
    // The shown amount texts of the gained-gold pool.
    int amountsShowing(const std::string& text) {
        // Walks the whole tree from the UI root, so a match counts wherever it hangs, in a window
        // or in an effect. It returns a number and not a yes or no, so that a doubled amount shows
        // up as 2.
        int n = 0;
        // The walk calls itself for the children, which needs a named type here: a lambda held by
        // auto can't refer to itself in its own initialiser.
        std::function<void(engine::ui::UiObject&)> walk = [&](engine::ui::UiObject& o) {
            // A button's caption (the top bar's "+") is no amount.
            const bool caption = o.parent() && o.parent()->as<engine::ui::Button>();
            // Asking for displayed() keeps texts that are still in the tree but hidden out of the
            // count. The text has to match whole, so "+300" isn't found in "+3000".
            if (auto* t = o.as<engine::ui::TextField>(); t && !caption && t->displayed() && t->text() == text)
                ++n;
            if (auto* c = o.as<engine::ui::Component>())
                for (const auto& child : c->children()) walk(*child);
        };
        walk(engine::ui::Ui::get().root());
        return n;
    }
};

// The group is a bare component without children, so there is no place for a coin to start from,
// and the amount has to come from the timer alone. The two waits enclose the 1.5 s: 60 frames are
// still before it, 100 in all are past it.
TEST_F(GoldEffectsTest, ACollectionWithoutCoinsStillShowsTheAmountLater) {
    auto dialog = std::make_shared<LoginAddGoldCxtData>("1200", 60, nullptr);
    auto& group = engine::ui::Ui::get().root().add(std::make_unique<engine::ui::Component>());
    street::showCollectGold(&group, dialog);
    EXPECT_TRUE(group.visible());
    frames(60);
    EXPECT_EQ(EffectMgr::getEffect(EffectType::GoldAdd), nullptr) << "not before 1.5 s";
    frames(40);
    EXPECT_NE(EffectMgr::getEffect(EffectType::GoldAdd), nullptr);
    // The context data was made here without a window, so the test itself ends the effect and then
    // disposes the data.
    street::removeEffect(EffectType::CollectGold);
    dialog->dispose();
}

TEST_F(GoldEffectsTest, TheOfflineDialogCollectsItsGoldAfterItIsGone) {
    // The gold and the time are set before the check starts, because the offline dialog can only
    // take its turn in the queue if there is something to collect by then.
    data->userData().addGold = "1200";
    data->userData().addTime = 5400;
    ActivityPopupMgr::getInstance()->startCheck();
    ui->showMain();
    frames(70);
    auto* dialog = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
    ASSERT_NE(dialog, nullptr) << "the queue's first window, 1 s after the street shows";
    auto* group = dialog->getUI<Bnd::game::UILoginAddGoldUI>()->goldGroup;
    ASSERT_NE(group, nullptr);
    // Without this check an empty group would let the coin count below pass as 0 equal to 0.
    ASSERT_GT(group->numChildren(), 0) << "the gold group places no coins";
    ASSERT_TRUE(tap(*dialog, "btn_ok"));
    frames(2);
    // A coin flies from each place of the group.
    auto* collect = EffectMgr::getEffect(EffectType::CollectGold);
    ASSERT_NE(collect, nullptr);
    int coins = 0;
    for (const auto& coin : collect->children()) coins += coin->visible() ? 1 : 0;
    EXPECT_EQ(coins, group->numChildren());
    // With the 2 frames above this makes 100 since OK: past the 1.5 s of the amount but before the
    // 3 s at which the window is destroyed. Only for that reason may the dialog pointer still be
    // read on the next line; after the following 100 frames it must not be.
    frames(98);
    EXPECT_FALSE(dialog->isShown);
    EXPECT_NE(EffectMgr::getEffect(EffectType::GoldAdd), nullptr)
        << "the amount shows although the dialog is gone";
    frames(100);
    EXPECT_EQ(ui->GetGameWindow(ViewType::LoginAddGold), nullptr) << "destroyed 3 s after OK";
}

// Out of the offline-gold dialog while its coins fly and its amount waits.
TEST_F(GoldEffectsTest, LeavingTheGoldDialogMidEffectReadsNothingOfIt) {
    // The sweep takes the frame step as a callable. The call inside needs this->, since the plain
    // name would mean the lambda being declared.
    const auto frames = [this](int n) { this->frames(n); };
    // The opening and the way to the OK tap are handed over as separate steps. The counts 1, 20,
    // 60 and 90 all lie below the 100 frames after OK by which the test above finds the amount
    // shown.
    waysout::sweep(
        ViewType::LoginAddGold, [&] { showLoginAddGold(*ui, "1200", 5400, nullptr); },
        [&] {
            frames(40);
            auto* dialog = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(tap(*dialog, "btn_ok"));
        },
        frames, {1, 20, 60, 90});
}

TEST_F(GoldEffectsTest, AnInvestmentFliesACoinToTheTopBarsGold) {
    street::showGlodAdd("300", {278, 191}, 2);
    street::showGlodFly({278, 191}, nullptr);
    auto* fly = EffectMgr::getEffect(EffectType::GoldFly);
    ASSERT_NE(fly, nullptr);
    ASSERT_EQ(fly->numChildren(), 1);
    EXPECT_EQ(amountsShowing("+300"), 1);
    // The second call goes to the same effect object, so the pointer taken after the first call
    // stays good and now counts 2 coins.
    street::showGlodFly({278, 191}, nullptr);
    EXPECT_EQ(fly->numChildren(), 2) << "each coin its own";
}

// The flying coin as drawn: it starts beside the place it was sent from and ends its flight drawn on
// the top bar's gold icon "n85".
TEST_F(GoldEffectsTest, TheFlyingCoinIsDrawnFlyingOntoTheTopBarsGoldIcon) {
    auto* bar = ui->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar);
    ASSERT_NE(bar, nullptr);
    auto* icon = bar->getChild("n85");
    ASSERT_NE(icon, nullptr);
    // The icon is measured before the coin starts, so the target can't be mixed up with the coin
    // drawn over it.
    const auto gold = engine::ui::probe::drawnOf(*icon);
    ASSERT_FALSE(gold.empty()) << "the gold icon is drawn";
    street::showGlodFly({278, 191}, nullptr);
    auto* fly = EffectMgr::getEffect(EffectType::GoldFly);
    ASSERT_NE(fly, nullptr);
    ASSERT_EQ(fly->numChildren(), 1);
    auto* coin = fly->getChildAt(0);
    std::vector<engine::runtime::PixelRect> track;
    // Frames before the coin is first drawn are skipped, and the first empty frame after that ends
    // the track. The limit of 240 frames ends the loop if the coin never goes away.
    for (int f = 0; f < 240; ++f) {
        frames(1);
        const auto drawn = engine::ui::probe::drawnOf(*coin);
        if (drawn.empty() && !track.empty()) break;
        if (!drawn.empty()) track.push_back(drawn.front().rect);
    }
    // A coin that jumped straight to the icon would leave too short a track. The check also guards
    // front() and back() below, which need a track that isn't empty.
    ASSERT_GT(track.size(), 10u) << "the coin is drawn on its way";
    EXPECT_NEAR(track.front().y, 191, 2) << "it starts on the line it was sent from";
    // The start may be scattered sideways, from 82 left to 90 right of the sending point. With 2
    // pixels of tolerance that allows x from 194 to 370.
    EXPECT_GE(track.front().x, 278 - 82 - 2);
    EXPECT_LE(track.front().x, 278 + 90 + 2);
    const auto& last = track.back();
    EXPECT_NEAR(last.x, gold.front().rect.x, 3) << "it lands on the gold icon";
    EXPECT_NEAR(last.y, gold.front().rect.y, 3) << "it lands on the gold icon";
    EXPECT_EQ(last.width, gold.front().rect.width) << "a coin as big as the icon";
}

TEST_F(GoldEffectsTest, TheGoldSpeedPopsOnlyOverOpenShopsOnScreen) {
    auto* home = ui->GetGameWindow<GameUIView>(ViewType::Main);
    ASSERT_TRUE(home && home->mainBudilerView);
    auto* pane = home->getUI<Bnd::game::UIGame>()->mc_budiler1->mc_container->scrollPane();
    ASSERT_NE(pane, nullptr);
    const std::string open = "+" + vell::core::StringFormat::getMoneyFormat("6");   // shop 1001
    const std::string locked = "+" + vell::core::StringFormat::getMoneyFormat("");  // shop 1002
    struct Case {
        float scroll;
        int shown;  // 1001 is open; 1002, beside it on screen, is not built
    };
    for (const Case c : {Case{0, 1}, Case{485, 0}}) {  // at 485 shop 1001 has left the screen
        SCOPED_TRACE(c.scroll);
        pane->setPosX(c.scroll);
        // The pop-up is called directly after the scroll, so the count belongs to this scroll
        // position and not to an earlier one.
        home->popShopGold();
        EXPECT_EQ(amountsShowing(open), c.shown);
        EXPECT_EQ(amountsShowing(locked), 0);
        frames(60 * 4);  // the pop-up has gone
        // A text left over from this round would be counted in the next one, so the round has to
        // end at zero.
        ASSERT_EQ(amountsShowing(open), 0);
    }
}

TEST_F(GoldEffectsTest, TheGuideFindsTheShopToBuildOrTheFirstShop) {
    auto* home = ui->GetGameWindow<GameUIView>(ViewType::Main);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getButton("unlock_budiler"), home->mainBudilerView->getBuildItem(1001));
    // Stage 5 moves the lookup from shop 1001 to 1002, the one not yet built. No frame runs
    // between setting the property and the second lookup, so the answer follows the property at
    // once.
    auto stage = std::make_shared<moraline::DungeonDataMsg>();
    stage->set_id(5);
    Property<std::shared_ptr<moraline::DungeonDataMsg>>::getProperty("DungeonData")->Value(stage);
    EXPECT_EQ(home->getButton("unlock_budiler"), home->mainBudilerView->getBuildItem(1002));
}

}  // namespace

namespace {

namespace es = engine::script;

// A script's gold message is drawn over the street, on the screen, and seen at its place; the script
// gets the home window by its id as the street's own window class.
TEST_F(GoldEffectsTest, AScriptsGoldMessageIsSeenOverTheStreet) {
    vell::content::ResMgr::AddPackage("bnd/bagpack", true);  // the pop-up's package
    es::LuaState env;
    // The script can only reach classes bound in this state; a name left unbound would be nil, and
    // the call on it would fail the run.
    es::bindClass<vell::ui::UIWindowBase>(env);
    es::bindClass<vell::ui::UIMgr>(env);
    es::bindClass<GameUIView>(env);
    es::bindClass<street::EffectLaunchers>(env);
    // The script sets home without local, so it stays a global that can be fetched from the state
    // after the run. The 4 has to lead to the same window as ViewType::Main.
    ASSERT_TRUE(env.run(R"(
        home = vell.ui.UIMgr.GetGameWindow(4)
        home:onScroll()
        vell.ui.EffectMgr.showGlodEffect("Gold from a script")
    )",
                        "fix"))
        << env.lastError();
    lua_State* L = env.raw();
    lua_getglobal(L, "home");
    EXPECT_EQ(es::toObject<GameUIView>(L, -1), ui->GetGameWindow<GameUIView>(ViewType::Main));
    lua_settop(L, 0);
    const auto screen = engine::ui::probe::drawn();
    const auto message = std::find_if(screen.begin(), screen.end(),
                                      [](const auto& e) { return e.text == "Gold from a script"; });
    ASSERT_NE(message, screen.end()) << "the message is drawn";
    const auto& r = message->rect;
    // The middle of the message is probed in the same snapshot it was found in. Being drawn isn't
    // enough, as a window drawn later could still cover it.
    const auto* seen = engine::ui::probe::seenAt(screen, {r.x + r.width / 2.0f, r.y + r.height / 2.0f});
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->text, "Gold from a script") << "seen over the street, not covered";
    EXPECT_NE(message->window, "Game") << "on the UI root, not in the home window";
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 750 && r.y + r.height <= 1334) << "on the screen";
}

}  // namespace

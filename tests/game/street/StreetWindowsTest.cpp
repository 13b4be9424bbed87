// The street's windows opened through their launchers: the street view, the home window and its
// top bar, the shop detail with its level-up, the star-up window and the offline-earnings dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "core/StringFormat.h"
#include "core/TimeCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/java/DesktopActivity.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/HeroDispatchView.h"
#include "game/street/BuildeCreateUIView.h"
#include "game/street/BuildeUpStarUIView.h"
#include "game/street/GameTopBarView.h"
#include "game/street/GameUIView.h"
#include "game/street/GameUIViewScript.h"
#include "game/street/LoginAddGoldUIView.h"
#include "game/street/StreetLaunchers.h"
#include "game/street/UnLockNewFeaterView.h"
#include "login/BaseSDK.h"
#include "login/ChannelMgr.h"
#include "model/DungeonDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/street/StreetFixture.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "tests/ui/LayoutCheck.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIMgrScript.h"

using vell::ui::ViewType;

namespace {

using Status = BuildeData::StatusType;

// Opens the home window over six shops in three states: 1001 to 1004 are built at level 1, 1005
// can be built and 1006 is locked behind dungeon 900. The order matters: tables and texts come
// first, then the shop and dungeon data, and the window last, so the street is first laid out with
// these states in place. Tests change a state by pushing data and run frames before they look at
// what is drawn.
class StreetWindowsTest : public streettest::StreetFixture {
  protected:
    StreetWindowsTest() {
        texts({{"build_txt_dpdjsx", "cap {0}"}, {"txt_zqsd_dw", "/s"}});
        // Shop 1001 has two stars: star 0 opens one slot and caps the level at 25, star 1 opens
        // two and caps it at 50. Its only level rows are 2 and 26, each costing 900, so at level 2
        // there is no next row and at level 25 the cap comes first.
        start(
            {{1001, 0}, {1002, 0}, {1003, 0}, {1004, 0}, {1005, 0}, {1006, 900}},
            {{1001, 0, 1, 0, 25, "4004,1"}, {1001, 1, 2, 1000, 50, "4004,2"}, {1002, 0, 1, 0, 25, "4004,1"}},
            {{1001, 2, 900}, {1001, 26, 900}});
        pushShops({{1001, 1, 0, "6"}, {1002, 1, 0, "4"}, {1003, 1, 0, "4"}, {1004, 1, 0, "4"}});
        // The player stands at dungeon 1, which leaves the shop that asks for dungeon 900 locked.
        auto stage = std::make_shared<moraline::DungeonDataMsg>();
        stage->set_id(1);
        DungeonDataMgr::DungeonEntry::getProperty(DungeonDataMgr::kDungeonKey)
            ->Value(stage);  // 1005 buildable
        ui->showMain();
        frames(2);
        home = ui->GetGameWindow<GameUIView>(ViewType::Main);
    }
    // Returns the street's own item for the shop. It is the same object that the detail window
    // borrows, so its parent changes while that window is open.
    engine::ui::UiObject* shop(int id) const { return home->mainBudilerView->getBuildItem(id); }
    // The colour the shop's building is drawn in; empty when it is not drawn.
    std::string shade(int id) const {
        // The picture is found by the end of its drawn path, for example /img_1004_shop, so the
        // text plates of the shop are not taken for the building.
        const std::string picture = "img_" + std::to_string(id) + "_shop";
        for (const auto& e : engine::ui::probe::drawnOf(*shop(id)))
            if (e.path.ends_with("/" + picture) && e.color) return e.color->toString();
        return {};
    }
    // Gives 0 when the street has no shops in its list, otherwise the width of the layer that
    // holds them.
    float scrollWidth() const { return home->mainBudilerView->buildeList.empty() ? 0 : builder()->width(); }
    engine::ui::Component* builder() const {
        return home->getUI<Bnd::game::UIGame>()->mc_budiler1->mc_container->mc_builder;
    }
    // The pane belongs to the container around the shops' layer; its position is how far the
    // street is scrolled.
    engine::ui::ScrollPane* pane() const {
        return home->getUI<Bnd::game::UIGame>()->mc_budiler1->mc_container->scrollPane();
    }

    // Looked up once by the constructor and not owned here. It is null if the home window did not
    // open.
    GameUIView* home = nullptr;
};

// The patrol button tells its state: with charges left it draws their count on its plate; with none
// the countdown and the charges it brings back ("+2"), never a bare number beside the caption.
TEST_F(StreetWindowsTest, ThePatrolButtonDrawsItsChargesOrTheCountdownWithWhatItBringsBack) {
    // Two charges per recovery, chosen to differ from the 3 charges pushed below, so the texts
    // "2", "+2" and "3" cannot be mistaken for one another.
    streettest::configValues({{"single_investment_recover_num", "2"}});
    auto* button = home->getUI<Bnd::game::UIGame>()->btn_invesetMent;
    ASSERT_NE(button, nullptr);
    // Stores new patrol data, lets the button redraw and returns the texts drawn on it. The next
    // recovery lies 100 seconds ahead of the clock, so the countdown is still running when the
    // texts are read.
    const auto push = [&](int left) {
        auto msg = std::make_shared<moraline::InvestmentDataMsg>();
        msg->set_lastinvesttimes(left);
        msg->set_nextrecovertime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 100));
        data->investData()->Value(msg);
        frames(2);
        std::vector<std::string> texts;
        for (const auto& e : engine::ui::probe::drawnOf(*button))
            if (!e.text.empty()) texts.push_back(e.text);
        return texts;
    };
    const auto charges = push(3);
    EXPECT_NE(std::find(charges.begin(), charges.end(), "3"), charges.end());
    EXPECT_EQ(std::find(charges.begin(), charges.end(), "2"), charges.end()) << "a bare recovery amount";
    EXPECT_EQ(std::find(charges.begin(), charges.end(), "+2"), charges.end());
    const auto none = push(0);
    EXPECT_NE(std::find(none.begin(), none.end(), "+2"), none.end());
    EXPECT_EQ(std::find(none.begin(), none.end(), "3"), none.end()) << "no count while none is left";
}

// The street ends 100 pixels past the first shop that is not built yet, so it grows as shops are
// built. At first that shop is 1005; once 1005 and 1006 are both open there is none left and the
// last shop sets the end.
TEST_F(StreetWindowsTest, TheStreetScrollsToJustPastTheFirstShopStillToBuild) {
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->mainBudilerView, nullptr);
    EXPECT_EQ(home->mainBudilerView->budileItemList.size(), 6u);
    EXPECT_EQ(shopsMgr->getBudilerData(1005).status, Status::CANBUDILE);
    EXPECT_EQ(scrollWidth(), shop(1005)->x() + shop(1005)->width() + 100);
    pushShops({{1005, 1, 0, "4"}, {1006, 1, 0, "4"}});
    // The shop data arrives first and the reply to the build request second; the width is compared
    // after both.
    moraline::BuildBuildingResp built;
    deliver(ProtoColID::S_BUILD_BUILDING, built);
    EXPECT_EQ(scrollWidth(), shop(1006)->x() + shop(1006)->width() + 100) << "every shop open: past the last";
    // Centring puts the middle of the shop on the middle of the screen: 1220 + 260 / 2 - 750 / 2 =
    // 975.
    EXPECT_EQ(MainBudilerView::centreTarget(1220, 260, 750), 975);
}

// Each shop's state is seen on it: a built shop stands clear with no lock plate; a shop to build stands
// dimmed under a green plate; a locked one dimmed under a grey plate with its padlock, and a tap on it
// reaches nothing of it.
TEST_F(StreetWindowsTest, EachShopsStateIsDrawnOnItAndALockedOneTakesNoTap) {
    // One row for each state. The built shop has to come first, because its shade is the measure
    // for the others.
    const struct {
        int id;
        bool dimmed;
        const char* plate;  // the lock plate's backing, none for a built shop
        bool padlock, taps;
    } cases[] = {{1001, false, nullptr, false, true},
                 {1005, true, "bg_ready", false, true},
                 {1006, true, "bg_locked", true, false}};
    std::string built;  // the shade of a built shop, from the first case
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Brings the shop onto the screen without an animation, since a shop outside the screen
        // could not be judged by what is drawn.
        home->mainBudilerView->movetoBuilde(c.id, false);
        frames(2);
        ASSERT_FALSE(shade(c.id).empty());
        if (!c.dimmed) built = shade(c.id);
        // The shades are compared with each other and not with fixed colours, so the test holds
        // whatever tint dims a shop.
        EXPECT_EQ(shade(c.id) != built, c.dimmed) << shade(c.id);
        auto* lock = home->mainBudilerView->getBuildLockItem(c.id);
        ASSERT_NE(lock, nullptr);
        for (const char* plate : {"bg_ready", "bg_locked"})
            EXPECT_EQ(drawsPart(lock, plate), c.plate && std::string(c.plate) == plate) << plate;
        EXPECT_EQ(drawsPart(lock, "img_lock"), c.padlock);
        // The tap goes through the hit test, and its result is false when nothing of the shop is
        // reached.
        if (!c.taps) EXPECT_FALSE(engine::ui::probe::tap(*shop(c.id)));
    }
}

// Over each shop the player reads what its state tells: a built shop its level, centred above it, and
// no unlock text; a shop still to build its unlock text on it, and no level.
TEST_F(StreetWindowsTest, EachShopsPlatesDrawWhatItsStateTells) {
    // Exactly one of the two plates speaks for each shop, so the counts below are 1 and 0 or 0 and
    // 1.
    const struct {
        int id;
        bool level, lock;
    } cases[] = {{1001, true, false}, {1004, true, false}, {1005, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        home->mainBudilerView->movetoBuilde(c.id, false);
        frames(2);
        const auto screen = engine::ui::probe::drawn();
        const auto building = drawnlayout::drawnBox(*shop(c.id), screen);
        // Collects the boxes of the texts drawn by a plate. Pictures are left out, so a plate that
        // shows only its backing gives an empty list.
        const auto texts = [&](const engine::ui::UiObject* plate) {
            std::vector<engine::ui::Rect> out;
            for (const auto& e : engine::ui::probe::drawnOf(*plate, screen))
                if (!e.text.empty()) out.push_back(drawnlayout::rectOf(e.rect));
            return out;
        };
        auto* name = home->mainBudilerView->getBuildNameItem(c.id);
        auto* lock = home->mainBudilerView->getBuildLockItem(c.id);
        ASSERT_TRUE(name && lock);
        const auto level = texts(name);
        // The count is asserted before the first box is read, as an empty list would have no
        // element 0.
        ASSERT_EQ(level.size(), c.level ? 1u : 0u) << "the level plate's texts";
        if (c.level) {
            EXPECT_NEAR(level[0].x + level[0].width / 2, building.x + building.width / 2, 4);
            EXPECT_LE(level[0].bottom(), building.y + 1) << "it stands above the building";
        }
        const auto unlock = texts(lock);
        ASSERT_EQ(unlock.size(), c.lock ? 1u : 0u) << "the lock plate's texts";
        for (const auto& t : unlock) {
            const auto on = drawnlayout::intersection(t, building);
            // At least 99 percent of the text's area must lie on the building, which leaves room
            // for rounding at the edges.
            EXPECT_GE(on.width * on.height, t.width * t.height * 0.99f) << "it lies on the building";
        }
    }
}

// A script scrolls the street of the home window to a shop: the shop, out of sight before, is drawn
// centred on the screen.
TEST_F(StreetWindowsTest, AScriptScrollsTheStreetToAShop) {
    namespace es = engine::script;
    // Starts from the other end of the street, so that the script has a real distance to scroll.
    home->mainBudilerView->movetoBuilde(1001, false);
    frames(2);
    const auto centreOf = [&](int id) {
        const auto box = drawnlayout::drawnBox(*shop(id), engine::ui::probe::drawn());
        return box.x + box.width / 2;
    };
    // 375 is the middle of the 750 pixel wide screen. The start must be more than 300 pixels away
    // from it, or the final check could pass without any scrolling.
    ASSERT_GT(std::abs(centreOf(1004) - 375), 300) << "far off the centre at first";
    es::LuaState env;
    // The script goes from the window manager to the home window, on to its street view and calls
    // a method there, so each class on that way is bound, with the base class of the windows
    // before them.
    es::bindClass<vell::ui::UIWindowBase>(env);
    es::bindClass<vell::ui::UIMgr>(env);
    es::bindClass<MainBudilerView>(env);
    es::bindClass<GameUIView>(env);
    // The script names the window by its number, 4, and passes false so that the street jumps to
    // the shop without an animation. A script error is printed with the failure.
    ASSERT_TRUE(env.run("vell.ui.UIMgr.GetGameWindow(4).mainBudilerView:movetoBuilde(1004, false)", "fix"))
        << env.lastError();
    frames(2);
    EXPECT_NEAR(centreOf(1004), 375, 4);
}

TEST_F(StreetWindowsTest, TouchingABuiltShopCentresItAndOpensItsDetail) {
    // Covers both ways into the detail. Shop 1004 is already centred and opens within the press,
    // with no frame run in between; shop 1002 is off centre, so the street scrolls first and the
    // detail opens afterwards.
    home->mainBudilerView->movetoBuilde(1004, false);
    ASSERT_TRUE(engine::ui::probe::press(*shop(1004)));
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr) << "a centred shop opens at once";
    EXPECT_EQ(detail->contextData->buildId(), 1004);
    auto* mcUi = detail->getUI<Bnd::game::UICreateBuildeUI>()->mc_ui;
    // The detail shows the street's own shop object by moving it into its window, and switches its
    // touch off meanwhile. Hiding the window must undo both, or the street would lose the shop or
    // keep one that cannot be tapped.
    EXPECT_EQ(shop(1004)->parent(), mcUi) << "the shop is borrowed";
    EXPECT_FALSE(shop(1004)->touchable());
    detail->hide();
    frames(2);
    EXPECT_EQ(shop(1004)->parent(), builder()) << "and given back";
    EXPECT_TRUE(shop(1004)->touchable());

    home->mainBudilerView->movetoBuilde(1001, false);
    ASSERT_TRUE(engine::ui::probe::press(*shop(1002)));
    frames(10);
    // The hidden detail can still be looked up and keeps its last shop, so 1004 here means that
    // nothing new has opened after 10 frames. After 40 frames in all it has changed to 1002.
    EXPECT_EQ(ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate)->contextData->buildId(), 1004)
        << "a shop off centre waits for the scroll";
    frames(30);
    EXPECT_EQ(ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate)->contextData->buildId(), 1002);
}

// A shop draws its building over its whole box; its tap area is invisible: it draws nothing over
// the shop, and a tap at its centre, through the hit test, reaches it and opens the shop's detail.
TEST_F(StreetWindowsTest, AShopDrawsItsBuildingUnderAnInvisibleTapAreaThatOpensTheShop) {
    home->mainBudilerView->movetoBuilde(1004, false);
    auto* area = shop(1004)->as<engine::ui::Component>()->getChild("clickArean");
    ASSERT_NE(area, nullptr);
    // The area has to be displayed although it draws nothing; a hidden one would draw nothing too,
    // but could not take the tap below.
    ASSERT_TRUE(area->displayed());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*area).empty());
    // The box comes from the layout and not from the picture, so a building drawn too small or
    // shifted sideways is noticed. One pixel of difference is allowed for rounding.
    const auto box = drawnlayout::rootBox(*shop(1004));
    bool building = false;
    for (const auto& drawn : engine::ui::probe::drawnOf(*shop(1004)))
        building = building || (!drawn.picture.empty() && std::abs(drawn.rect.x - box.x) <= 1 &&
                                std::abs(drawn.rect.width - box.width) <= 1 &&
                                std::abs(drawn.rect.height - box.height) <= 1);
    EXPECT_TRUE(building) << "no picture fills the shop's box " << box.width << "x" << box.height;
    // A tap is resolved through the hit test at the centre of the area, so anything lying over it
    // would take the tap and the fault text would say so.
    const auto tap = engine::ui::probe::tap(*area);
    ASSERT_TRUE(tap) << tap.fault;
    frames(2);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->contextData->buildId(), 1004);
}

// In the detail the shop's speeds are read between its hero slots and the lifted shop, over neither.
TEST_F(StreetWindowsTest, TheDetailDrawsTheSpeedsBetweenTheSlotsAndTheLiftedShop) {
    home->mainBudilerView->movetoBuilde(1004, false);
    ASSERT_TRUE(engine::ui::probe::tap(*shop(1004)));
    frames(2);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    auto* view = detail->getUI<Bnd::game::UICreateBuildeUI>();
    const auto screen = engine::ui::probe::drawn();
    const auto building = drawnlayout::drawnBox(*shop(1004), screen);
    // Takes the lowest edge of anything the slot list draws. Starting at 0 lets the next check
    // tell an empty list from a drawn one.
    float slots = 0;
    for (const auto& e : engine::ui::probe::drawnOf(*view->list_hero, screen))
        slots = std::max(slots, static_cast<float>(e.rect.y + e.rect.height));
    ASSERT_GT(slots, 0) << "no slot drawn";
    const auto speeds = drawnlayout::drawnTexts(*view->mc_info);
    // Four texts are expected, so that a missing speed line cannot slip through the loop
    // unnoticed.
    ASSERT_EQ(speeds.size(), 4u);
    for (const auto& t : speeds) {
        EXPECT_GE(t.box.y, slots) << drawnlayout::describe(t) << " is drawn over the slots";
        EXPECT_LE(t.box.bottom(), building.y) << drawnlayout::describe(t) << " is drawn over the shop";
    }
}

// A tap on a shop to build sends the build request; once the server has built it, the shop stands
// clear, its lock plate is gone and its level plate reads its level.
TEST_F(StreetWindowsTest, TappingABuildableShopBuildsItAndItsPlatesTurnToItsLevel) {
    home->mainBudilerView->movetoBuilde(1005, false);
    frames(2);
    auto* name = home->mainBudilerView->getBuildNameItem(1005);
    auto* lock = home->mainBudilerView->getBuildLockItem(1005);
    ASSERT_TRUE(name && lock);
    // The shade before building is kept, because it is compared twice later: it must change, and
    // the new one must equal that of the built shop 1004.
    const std::string dimmed = shade(1005);
    ASSERT_FALSE(dimmed.empty());
    EXPECT_TRUE(drawsPart(lock, "bg_ready"));
    EXPECT_TRUE(drawsPart(name, "img_ready"));
    EXPECT_EQ(engine::ui::probe::drawnText(*name), "");
    const auto tapped = engine::ui::probe::tap(*shop(1005));
    ASSERT_TRUE(tapped) << tapped.fault;
    // Gives the street time to finish its scroll before the request is looked for. A shop still to
    // build sends its request and opens no detail window.
    frames(40);
    EXPECT_TRUE(sentAny(ProtoColID::S_BUILD_BUILDING));
    EXPECT_EQ(ui->GetGameWindow(ViewType::BuildeCreate), nullptr);

    // The server's side is played by hand: the push sets shop 1005 to level 1, and the reply then
    // answers the build request.
    pushShops({{1005, 1, 0, "4"}});
    deliver(ProtoColID::S_BUILD_BUILDING, moraline::BuildBuildingResp{});
    frames(2);
    EXPECT_NE(shade(1005), dimmed);
    EXPECT_EQ(shade(1005), shade(1004)) << "as a built shop";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*lock).empty());
    EXPECT_FALSE(drawsPart(name, "img_ready"));
    EXPECT_EQ(engine::ui::probe::drawnText(*name), "Lv.1");
}

// The detail offers the level-up by the shop's state: live with enough gold, dimmed but still live
// short of gold (a tap tells what is missing), and gone at the star's level cap, where the star-up
// takes its place.
TEST_F(StreetWindowsTest, TheDetailOffersTheLevelUpOnlyBelowTheStarsCap) {
    // A level-up costs 900, so 1000 gold is enough and 100 is not. At level 25 the cap of star 0
    // is reached and gold no longer matters. A request of 0 means that the tap must send nothing.
    const struct {
        const char* name;
        int level;
        const char* gold;
        bool levelUp, dimmed;
        int request;
    } cases[] = {
        {"enough gold", 1, "1000", true, false, ProtoColID::S_UP_BUILDING_LEVEL},
        {"short of gold", 1, "100", true, true, 0},
        {"at the cap", 25, "1000", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(c.gold);
        pushShops({{1001, c.level, 0, "6"}});
        showBuildeCreate(*ui, 1001);
        frames(30);
        auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
        ASSERT_NE(detail, nullptr);
        auto* view = detail->getUI<Bnd::game::UICreateBuildeUI>();
        // The layout box is used because at the cap the level-up button is not drawn, while its
        // place is still needed to check where the star-up stands.
        const auto levelUpBox = drawnlayout::rootBox(*view->btn_upLevel);
        EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_upLevel).find("升级") != std::string::npos,
                  c.levelUp);
        EXPECT_EQ(drawsPart(view, "dim_upLevel"), c.dimmed);
        EXPECT_EQ(drawsPart(view, "glow_upGrade"), !c.levelUp) << "the star-up marked";
        const auto starUp = drawnlayout::drawnBox(*view->btn_upGrade, engine::ui::probe::drawn());
        if (!c.levelUp)
            EXPECT_NEAR(starUp.x, levelUpBox.x, 1) << "the star-up stands where the level-up stood";
        // Sent requests add up over the cases, so each case compares with the count taken just
        // before its own tap.
        const auto before = sentCount(ProtoColID::S_UP_BUILDING_LEVEL);
        // The dimmed button must still be reached by the tap; only at the cap is there nothing to
        // reach.
        EXPECT_EQ(engine::ui::probe::tap(*view->btn_upLevel).reached, c.levelUp);
        EXPECT_EQ(sentCount(ProtoColID::S_UP_BUILDING_LEVEL), before + (c.request ? 1 : 0));
        if (c.request) {
            // The request is answered with a refusal, so the shop's level is still the pushed one
            // when the case ends.
            moraline::UpBuildingLevelResp refused;
            refused.set_ret(4);
            deliver(c.request, refused);
        }
        frames(10);
        // Being short of gold may open the window that tells what is missing. It is closed before
        // the next case, which needs the detail's buttons free.
        if (ui->GetGameWindow(ViewType::NotEnoughRes)) ui->closeWindow(ViewType::NotEnoughRes);
        detail->hide();
        frames(30);
    }
}

// The user id 5000000001 is larger than 4294967296 and so needs more than 32 bits. It also differs
// from the connection's id 77, which shows both that nothing is cut off and which of the two ids
// goes into the frame.
TEST_F(StreetWindowsTest, ARequestCarriesThePlayersOwnUserIdInItsFrame) {
    // The activity is a local object, and a pointer to it is made the current one. It has to be
    // taken back at the end of the test, before the object goes out of scope.
    engine::java::DesktopActivity java{engine::java::DesktopConfig{}};
    engine::java::setCurrentActivity(&java);
    engine().createObject("channel").addComponent<ChannelMgr>();
    data->userData().userId = 5000000001;  // past 32 bits, unlike the connection's 77
    home->mainBudilerView->movetoBuilde(1005, false);
    ASSERT_TRUE(engine::ui::probe::press(*shop(1005)));
    frames(40);
    // A frame: magic (2), length (4), message id (4), player id (8), body.
    const auto field = [](const std::vector<std::uint8_t>& frame, std::size_t at, std::size_t size) {
        std::int64_t value = 0;
        for (std::size_t i = at; i < at + size; ++i) value = (value << 8) | frame.at(i);
        return value;
    };
    std::vector<std::int64_t> players;
    for (auto* s : sockets->live())
        for (const auto& frame : s->sent)
            if (field(frame, 6, 4) == ProtoColID::S_BUILD_BUILDING) players.push_back(field(frame, 10, 8));
    // Comparing the whole list also checks that the build request was sent exactly once.
    EXPECT_EQ(players, std::vector<std::int64_t>{5000000001});
    engine::java::setCurrentActivity(nullptr);
}

TEST_F(StreetWindowsTest, BuildingAShopBurstsOverTheStreetAndSoundsASecondLater) {
    engine().createObject("audio").addComponent<vell::core::AudioMgr>();
    // Each path gets a clip that lasts 2 seconds, so no sound file is needed and the sound is
    // still playing when it is looked at. The loader is shared by the whole process, so it is set
    // back at the end of the test.
    vell::core::AudioMgr::loadClip() = [](const std::string& path) -> vell::core::AudioMgr::Clip {
        return std::make_shared<engine::audio::AudioClip>(path, 2.0);
    };
    home->mainBudilerView->movetoBuilde(1005, false);
    ASSERT_TRUE(engine::ui::probe::press(*shop(1005)));
    frames(40);
    ASSERT_TRUE(sentAny(ProtoColID::S_BUILD_BUILDING));
    deliver(ProtoColID::S_BUILD_BUILDING, moraline::BuildBuildingResp{});
    // Both holders of the street show a particle burst.
    auto* street = home->getUI<Bnd::game::UIGame>()->mc_budiler1;
    for (const char* name : {"heroUpEffect1", "heroUpEffect2"}) {
        // A holder may sit on the street itself or on the layer that moves with the shops, so both
        // places are searched before it counts as missing.
        auto* holder = street->getChild(name);
        if (!holder && street->mc_container && street->mc_container->mc_builder)
            holder = street->mc_container->mc_builder->getChild(name);
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_TRUE(holder->visible()) << name;
        auto* graph = holder->as<engine::ui::Graph>();
        ASSERT_NE(graph, nullptr) << name;
        EXPECT_NE(graph->nativeObject(), nullptr) << name << " holds the particle effect";
    }
    // Finds the source by the end of its clip's name and gives null when no such sound exists. It
    // is searched again each time, so no pointer is kept while frames run.
    const auto lvup = [] {
        for (const auto& player : vell::core::AudioMgr::audioObjectList()) {
            auto* source = player ? player->source.get() : nullptr;
            if (source && source->clip() && source->clip()->name().ends_with("spec_build_lvup"))
                return source;
        }
        return static_cast<engine::audio::AudioSource*>(nullptr);
    };
    ASSERT_NE(lvup(), nullptr);
    // 30 frames are about half a second, so of the one second delay more than 0.4 seconds must be
    // left and the play time is still 0. With the 40 frames below it is 70 frames, about 1.17
    // seconds, and the sound has begun.
    frames(30);
    EXPECT_GT(lvup()->pendingDelay(), 0.4) << "half a second: not sounding yet";
    EXPECT_DOUBLE_EQ(lvup()->time(), 0);
    frames(40);
    ASSERT_NE(lvup(), nullptr);
    EXPECT_DOUBLE_EQ(lvup()->pendingDelay(), 0);
    EXPECT_GT(lvup()->time(), 0) << "sounding after its second's delay";
    vell::core::AudioMgr::loadClip() = vell::core::AudioMgr::loadResourceClip;
}

TEST_F(StreetWindowsTest, TheMoveToBuildingHookScrollsTheStreetAndReportsAMissingShop) {
    // The hook is what other features call to reach the street, so it must be set while the home
    // window is open.
    auto& hooks = vell::ui::FeatureHooks::current();
    ASSERT_TRUE(hooks.moveToBuilding);
    bool scrolled = false;
    EXPECT_TRUE(hooks.moveToBuilding(1005, [&] { scrolled = true; }));
    // The callback belongs to the end of the scroll; running it inside the call would be too
    // early.
    EXPECT_FALSE(scrolled);
    frames(30);
    EXPECT_TRUE(scrolled);
    // The centred position can lie beyond the end of the street, where the pane stops, so the
    // smaller of the two is expected.
    const float target = static_cast<float>(MainBudilerView::centreTarget(shop(1005)->x(), 260, 750));
    EXPECT_EQ(pane()->posX(), std::min(target, pane()->maxPosition().x)) << "as far as the street goes";
    // No shop has this id, so the hook answers false instead of scrolling.
    EXPECT_FALSE(hooks.moveToBuilding(4711, [] {}));
}

// The effect belongs to the server's answer and not to the press: a refusal plays nothing, and a
// second press after it is accepted again. The new level comes with the shop push that follows.
TEST_F(StreetWindowsTest, TheDetailLevelsUpAndPlaysItsEffectOnlyOnSuccess) {
    setGold("1000");
    showBuildeCreate(*ui, 1001);
    frames(2);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    auto* view = detail->getUI<Bnd::game::UICreateBuildeUI>();
    EXPECT_EQ(view->txt_levle1->text(), "Lv.1");
    // Gold held against gold needed, where 900 is the cost in the row for level 2.
    EXPECT_EQ(view->title->text(), "1000/900");
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_upLevel));
    EXPECT_TRUE(sentAny(ProtoColID::S_UP_BUILDING_LEVEL));
    moraline::UpBuildingLevelResp refused;
    refused.set_ret(4);
    deliver(ProtoColID::S_UP_BUILDING_LEVEL, refused);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::BuildLevelUp), nullptr);

    ASSERT_TRUE(engine::ui::probe::press(*view->btn_upLevel));
    // A reply left at its defaults has a ret of 0, which counts as success here.
    deliver(ProtoColID::S_UP_BUILDING_LEVEL, moraline::UpBuildingLevelResp{});
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::BuildLevelUp), nullptr);
    pushShops({{1001, 2, 0, "9"}});
    EXPECT_EQ(view->txt_levle1->text(), "Lv.2") << "the push redraws the open window";
    // The table has rows for levels 2 and 26 only, so at level 2 no cost for level 3 is found and
    // the title reads "Max".
    EXPECT_EQ(view->title->text(), "Max");
}

// Without heroes sent in, the detail reads the hint to send them alone, not glued to a bonus of 0.
TEST_F(StreetWindowsTest, AShopWithoutHeroesReadsTheDispatchHintWithoutABonus) {
    texts({{"build_txt_rcjcts", "派遣人才可獲得加成"}});
    engine::ui::forgetLookupReports();
    showBuildeCreate(*ui, 1001);
    frames(30);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    // The bonus really is "0" in the view-model, so its absence from the drawn text is the field's
    // doing and not that of an empty value.
    ASSERT_EQ(detail->contextData->hero_addtionValue, "0");
    EXPECT_EQ(engine::ui::probe::drawnText(*detail->getUI<Bnd::game::UICreateBuildeUI>()->txt_hero_addtion),
              "派遣人才可獲得加成");
    // The drawn text could be right although filling its template failed, so the engine's log is
    // searched for that complaint too.
    for (const auto& line : engineErrors)
        EXPECT_EQ(line.find("expected a place {value=}"), std::string::npos) << line;
}

TEST_F(StreetWindowsTest, TheDetailsSlotsShowTheirHeroesAndATapOpensTheLockOrTheDispatch) {
    texts({{"build_txt_jzjjjs", "opens at star {0}"}});
    // Star 1 of shop 1001 opens two slots: hero 7 in the first, the second empty.
    moraline::BuildingDataListMsg push;
    // Built by hand because pushShops has no place for heroes. The list is read by position, and a
    // 0 marks a slot that is open but empty.
    auto* shopMsg = push.add_buildingdata();
    shopMsg->set_buildingid(1001);
    shopMsg->set_level(1);
    shopMsg->set_star(1);
    shopMsg->set_basegoldspeed("6");
    shopMsg->set_totalgoldspeed("6");
    shopMsg->add_hero(7);
    shopMsg->add_hero(0);
    deliver(205, push);
    showBuildeCreate(*ui, 1001);
    frames(2);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    auto* slots = detail->getUI<Bnd::game::UICreateBuildeUI>()->list_hero;
    ASSERT_EQ(slots->numItems(), 4);
    // Gives null for an item of another class. Of the four items, 0 holds the hero, 1 is open and
    // empty, and 2 is locked.
    auto slot = [&](int i) { return dynamic_cast<Bnd::game::UIHeroSlotItem*>(slots->getChildAt(i)); };
    // Only a locked slot tells when it opens.
    for (int i : {0, 1, 2}) EXPECT_EQ(!engine::ui::probe::drawnOf(*slot(i)->txt_des).empty(), i == 2) << i;
    // Only the open, empty slot offers a hero with its "+".
    for (int i : {0, 1, 2})
        EXPECT_EQ(engine::ui::probe::drawnText(*slot(i)).find('+') != std::string::npos, i == 1) << i;
    // Slots are counted from 1 in this lookup, so the item with index 2 is slot 3. The expected
    // star comes from the manager itself, and the test checks that the slot and the message show
    // the same one.
    const std::string lock =
        "opens at star " + std::to_string(BuildeDataMgr::getInstance()->getHeroSoltUnLockLevel(1001, 3));
    EXPECT_EQ(engine::ui::probe::drawnText(*slot(2)->txt_des), lock);
    // A locked slot tells when it opens.
    ASSERT_TRUE(engine::ui::probe::press(*slot(2)));
    frames(10);
    auto* box = ui->GetGameWindow(ViewType::MessageBox);
    ASSERT_TRUE(box && box->isShown);
    EXPECT_NE(engine::ui::probe::dump(*box->gui()).find(lock), std::string::npos);
    // The message box is closed before the next press, so the dispatch is opened from the detail
    // alone.
    ui->closeWindow(ViewType::MessageBox);
    frames(10);
    // The hero's slot opens the dispatch for that shop, slot and hero.
    ASSERT_TRUE(engine::ui::probe::press(*slot(0)));
    frames(10);
    auto* dispatch = ui->GetGameWindow<HeroDispatchView>(ViewType::HeroDispatch);
    ASSERT_TRUE(dispatch && dispatch->isShown);
    EXPECT_EQ(dispatch->contextData->pos, 0);
    EXPECT_EQ(dispatch->contextData->heroId, 7);
}

// Keeps two dots apart: the one of the whole family and the one of piece 1. A push sets the family
// dot by its own pieces alone, while checkRedPoint goes over what the player holds. So after a
// push of the read piece 2 the family dot is off although piece 1 is still new, until the full
// check turns it on again.
TEST_F(StreetWindowsTest, TheWardrobeFamilyDotFollowsOnlyTheLatestApparelPush) {
    auto* dots = RedPointSys::getInstance();
    ASSERT_NE(dots, nullptr);
    const auto piece = [](int no, bool read) {
        moraline::ApparelDataMsg msg;
        msg.set_apparelno(no);
        msg.set_num(1);
        msg.set_read(read);
        return msg;
    };
    moraline::SyncAllApparelDataMsg unread;
    *unread.add_appareldata() = piece(1, false);
    deliver(ProtoColID::S_SYNC_APPAREL_DATA, unread);
    EXPECT_TRUE(dots->getValue(RedPointType::FixClothes));
    EXPECT_TRUE(dots->getValue(RedPointType::FixClothes, 1));
    // A push of read pieces only hides the family dot, though piece 1 is still unread.
    moraline::SyncAllApparelDataMsg read;
    *read.add_appareldata() = piece(2, true);
    deliver(ProtoColID::S_SYNC_APPAREL_DATA, read);
    EXPECT_FALSE(dots->getValue(RedPointType::FixClothes));
    EXPECT_TRUE(dots->getValue(RedPointType::FixClothes, 1));
    auto* role = MainRolerDataMgr::getInstance();
    ASSERT_NE(role, nullptr);
    role->checkRedPoint();
    EXPECT_TRUE(dots->getValue(RedPointType::FixClothes)) << "the full check finds piece 1";
    std::vector<std::int32_t> seen{1};
    // No reply is delivered after this request, and the next full check already finds nothing
    // unread, so the pieces are marked as read when the request is made.
    role->ReadApparelReq(seen);
    EXPECT_TRUE(sentAny(ProtoColID::S_READ_APPAREL));
    role->checkRedPoint();
    EXPECT_FALSE(dots->getValue(RedPointType::FixClothes));
}

TEST_F(StreetWindowsTest, AShopRowWithoutItsStreetSlotIsLoggedAndTheRestStands) {
    // A table row the street has no slot for.
    vellGameData::TC_BUILD_BASE_ARRAY base;
    // The row without a slot comes first, so the test also shows that the loop goes on to the shop
    // after it.
    for (int id : {1011, 1001}) {
        auto* row = base.add_items();
        row->set_id(id);
        row->set_unlock_dungeon_id(0);
    }
    vell::test::putTable(base);
    MainBudilerView::List rows;
    for (int id : {1011, 1001}) rows.push_back(std::make_shared<BuildeCxtData>(id, true));
    auto* street = home->getUI<Bnd::game::UIGame>()->mc_budiler1;
    // The home window's own view lets go of the street before a second view is built on the same
    // component.
    home->mainBudilerView->dispose();
    MainBudilerView view(street, rows);
    EXPECT_TRUE(loggedError("the street has no component b_1011"));
    EXPECT_EQ(view.budileItemList.size(), 1u);
    // With only one shop placed, the layer falls back to its smallest width.
    EXPECT_EQ(builder()->width(), MainBudilerView::kMinWidth);
    // Moving to the shop that has no item must do nothing and must not fail.
    view.movetoBuilde(1011, true);
    EXPECT_FALSE(view.hasBuildItemInView(1011));

    showBuildeCreate(*ui, 1011);
    frames(2);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    // The detail still opens for such a shop, with nothing lifted out of the street.
    EXPECT_EQ(detail->borrowed(), nullptr);
    // This view is a local object, so it gives the street up before it goes out of scope.
    view.dispose();
}

// Star 1 is the last row of shop 1001, so there is no next star: the window shows the current cap
// of 50 and the button sends nothing. At star 0 the next star is 1, and the window offers its cap
// as "Lv.50".
TEST_F(StreetWindowsTest, TheStarUpWindowAtTheTopStarSendsNothing) {
    pushShops({{1001, 30, 1, "6"}});
    showBuildeUpStar(*ui, 1001);
    frames(30);
    auto* window = ui->GetGameWindow<BuildeUpStarUIView>(ViewType::BuildeUpStar);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::game::UIBuildUpStarView>();
    EXPECT_EQ(view->txt_buildLimitLv->text(), "cap 50");
    // All requests are counted, not only those for a star-up, so a request of another kind would
    // be noticed as well.
    const auto before = sent().size();
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_up));
    EXPECT_EQ(sent().size(), before);

    window->hide();
    frames(30);
    pushShops({{1001, 30, 0, "6"}});
    showBuildeUpStar(*ui, 1001);
    frames(30);
    window = ui->GetGameWindow<BuildeUpStarUIView>(ViewType::BuildeUpStar);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contextData->nextStar, 1);
    EXPECT_EQ(window->contextData->txt_upLv, "Lv.50");
    EXPECT_EQ(window->getUI<Bnd::game::UIBuildUpStarView>()->txt_upLv->text(), "Lv.50");
}

TEST_F(StreetWindowsTest, TheTopBarShowsGoldSpeedAndDiamonds) {
    showMainTopBar(*ui);
    frames(2);
    auto* bar = ui->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar);
    ASSERT_NE(bar, nullptr);
    data->userData().gold->Value("123456");
    data->userData().goldSpeed->Value("42");
    // Item 1 is the diamonds; the gold and its speed are set through their own store entries
    // instead. The bar is already open, so each value must reach it without another launch.
    moraline::CurrencyMsg diamonds;
    diamonds.set_itemid(1);
    diamonds.set_value(20);
    data->userData().updateData(diamonds);
    EXPECT_EQ(bar->txt_money->text(), vell::core::StringFormat::getMoneyFormat("123456"));
    EXPECT_EQ(bar->txt_speed->text(), "42/s");
    EXPECT_EQ(bar->txt_diamond->text(), "20");
    // Each count is drawn just right of its icon, on the icon's line.
    const auto screen = engine::ui::probe::drawn();
    const struct {
        const char* icon;
        engine::ui::UiObject* count;
    } pairs[] = {
        {"n85", bar->txt_money}, {"img_diamond", bar->txt_diamond}, {"img_rmbDiamond", bar->txt_rmb_diamond}};
    // Icon and count are found in one picture of the screen. The gap between them may be 0 to 20
    // pixels, and the middle of the count must fall within the height of the icon.
    for (const auto& p : pairs) {
        auto* icon = engine::ui::probe::find(*bar, p.icon);
        ASSERT_NE(icon, nullptr) << p.icon;
        const auto drawnIcon = engine::ui::probe::drawnOf(*icon, screen);
        const auto drawnCount = engine::ui::probe::drawnOf(*p.count, screen);
        ASSERT_FALSE(drawnIcon.empty()) << p.icon << " is not drawn";
        ASSERT_EQ(drawnCount.size(), 1u) << p.icon;
        const auto& i = drawnIcon.front().rect;
        const auto& c = drawnCount.front().rect;
        EXPECT_GE(c.x, i.x + i.width) << p.icon;
        EXPECT_LE(c.x, i.x + i.width + 20) << p.icon;
        const int middle = c.y + c.height / 2;
        EXPECT_TRUE(middle >= i.y && middle <= i.y + i.height) << p.icon;
    }
}

// The bar stands over whatever screen is under it (the street, a story's picture laid over the
// street): each value reads on a dark picture and on a light one alike.
TEST_F(StreetWindowsTest, TheTopBarsValuesReadOverADarkAndALightScreen) {
    showMainTopBar(*ui);
    frames(2);
    auto* bar = ui->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar);
    ASSERT_NE(bar, nullptr);
    auto& root = engine::ui::Ui::get().root();
    // Climbs from the bar to the ancestor that sits directly under the root, because that one's
    // sorting order decides what lies above what on the screen.
    const engine::ui::UiObject* barWindow = bar;
    while (barWindow->parent() != &root) barWindow = barWindow->parent();
    engine::ui::Painter painter(engine::ui::Font::load(engine::ui::Font::kDefaultFile));
    for (const engine::ui::Color under :
         {engine::ui::Color{0, 0, 0, 255}, engine::ui::Color{255, 255, 255, 255}}) {
        auto picture = std::make_unique<engine::ui::Graph>();
        picture->setSize(root.screenSize().x, root.screenSize().y);
        picture->drawRect(under);
        auto& screen = root.add(std::move(picture));
        // One step below the bar's window puts the plain picture under the bar, so the values are
        // judged against a known colour.
        screen.setSortingOrder(barWindow->sortingOrder() - 1);
        frames(1);
        // The screen is painted into a picture of its own, as contrast is measured on pixels. The
        // same call fills the list of drawn parts, which gives the place of each value in that
        // very picture.
        engine::runtime::RenderTexture frame(static_cast<int>(root.screenSize().x),
                                             static_cast<int>(root.screenSize().y));
        engine::ui::DrawnList drawn;
        painter.draw(root, frame, &drawn);
        for (auto* value : {bar->txt_money, bar->txt_speed, bar->txt_diamond, bar->txt_rmb_diamond}) {
            const auto shown = engine::ui::probe::drawnOf(*value, drawn);
            ASSERT_EQ(shown.size(), 1u) << value->name();
            EXPECT_GE(layoutcheck::textContrast(frame, shown.front().rect), layoutcheck::kMinimumContrast)
                << value->name() << " \"" << shown.front().text << "\" over " << under.toString();
        }
        // The backdrop is removed before the next colour, so the black one cannot lie under or
        // over the white one.
        screen.dispose();
        frames(1);
    }
}

// A currency is a count: a negative push is refused and the bar keeps the last good one.
TEST_F(StreetWindowsTest, TheTopBarKeepsTheLastDiamondsOverANegativePush) {
    showMainTopBar(*ui);
    frames(2);
    auto* bar = ui->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar);
    ASSERT_NE(bar, nullptr);
    // A negative push keeps the earlier 20, even at the smallest 64-bit value. Zero is a valid
    // count and has to replace it, so a refusal of everything not above zero would fail here.
    const struct {
        std::int64_t pushed;
        const char* shown;
    } cases[] = {{-1, "20"}, {std::numeric_limits<std::int64_t>::min(), "20"}, {0, "0"}, {35, "35"}};
    for (const auto& c : cases) {
        moraline::CurrencyMsg diamonds;
        // Each case starts from 20 again, which makes the kept value known whatever the case
        // before it left. The errors are cleared after this push, so only the tested one is
        // counted.
        diamonds.set_itemid(1);
        diamonds.set_value(20);
        data->userData().updateData(diamonds);
        errors.clear();
        diamonds.set_value(c.pushed);
        data->userData().updateData(diamonds);
        EXPECT_EQ(bar->txt_diamond->text(), c.shown) << c.pushed;
        EXPECT_EQ(errors.size(), c.pushed < 0 ? 1u : 0u) << c.pushed;
    }
}

TEST_F(StreetWindowsTest, TheHomeWindowPopsTheGoldSpeedOverOpenShopsOnScreen) {
    home->mainBudilerView->movetoBuilde(1001, false);
    // 310 frames are a little over five seconds at 60 frames a second. The street stands at shop
    // 1001, so built shops are on the screen when the gold is popped over them.
    frames(60 * 5 + 10);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::BudilerAddGold), nullptr);
}

// Either button closes the dialog and runs the callback. Destroying the window afterwards must not
// run it a second time, which is why the count is read again after the destruction.
TEST_F(StreetWindowsTest, TheOfflineDialogRunsItsCloseCallbackOnce) {
    for (const char* button : {"btn_ok", "btn_close"}) {
        int calls = 0;
        showLoginAddGold(*ui, "1200", 90, [&] { ++calls; });
        frames(30);
        auto* dialog = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(tap(*dialog, button));
        frames(30);
        EXPECT_EQ(calls, 1) << button;
        // Removing the dialog also lets the second button be tested on a newly opened one.
        ui->DestroyWindow({ViewType::LoginAddGold});
        frames(2);
        EXPECT_EQ(calls, 1) << button;
    }
}

// The two buttons end differently: confirm runs the caller's callback, while the go button leads
// to the shop and leaves the callback alone, so the count stays at 1.
TEST_F(StreetWindowsTest, TheNewShopPopUpConfirmsOrLeadsToTheShop) {
    const ExtendRewardData shopReward{vell::ui::GameSystem::BuildeSys, 1005};
    int confirmed = 0;
    showUnLockNewFeaterVeiw(*ui, shopReward, [&] { ++confirmed; });
    frames(30);
    auto* popup = ui->GetGameWindow<UnLockNewFeaterView>(ViewType::UnLockNewFeater);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->contextData->gotoPlace, ViewType::Builder);
    ASSERT_TRUE(tap(*popup, "btn_confirm"));
    frames(30);
    EXPECT_EQ(confirmed, 1);

    // The street is set back to its first shop, so that any position above 0 afterwards comes from
    // the go button.
    home->mainBudilerView->movetoBuilde(1001, false);
    showUnLockNewFeaterVeiw(*ui, shopReward, [&] { ++confirmed; });
    frames(30);
    popup = ui->GetGameWindow<UnLockNewFeaterView>(ViewType::UnLockNewFeater);
    ASSERT_TRUE(tap(*popup, "btn_goto"));
    frames(40);
    EXPECT_EQ(confirmed, 1) << "the go path runs no close callback";
    EXPECT_TRUE(home->isShown);
    EXPECT_GT(pane()->posX(), 0) << "the street scrolled towards the shop still to build";

    // A reward of another system, here built without any window, gets no place to go to and no
    // name.
    const UnLockBuildingViewCxtData other(ExtendRewardData{vell::ui::GameSystem::HeorSys, 12});
    EXPECT_FALSE(other.gotoPlace);
    EXPECT_TRUE(other.name.empty());
}

TEST_F(StreetWindowsTest, TheBackLayersFollowTheStreetInParallax) {
    auto* street = home->getUI<Bnd::game::UIGame>()->mc_budiler1;
    pane()->setPosX(400);
    // The full scrolling range of the street is its width less the width of the screen. At
    // position 400 both back layers must stand at the same share of their own range.
    const float span = MainBudilerView::builderWidth - engine::ui::Ui::get().root().width();
    for (engine::ui::Component* layer : {static_cast<engine::ui::Component*>(street->mc_mid),
                                         static_cast<engine::ui::Component*>(street->mc_sky)}) {
        ASSERT_NE(layer->scrollPane(), nullptr);
        EXPECT_NEAR(layer->scrollPane()->percX(), 400 / span, 1e-4);
    }
}

// The player drags the street: its shops' name badges (a shop's tap area draws nothing) are drawn
// moved by the drag, and each back layer's picture by the same fraction of its own overflow, so the
// three layers scroll together.
TEST_F(StreetWindowsTest, DraggingTheStreetMovesItsDrawnShopsAndItsBackLayersTogether) {
    auto* street = home->getUI<Bnd::game::UIGame>()->mc_budiler1;
    // Maps each shop id to the first box its name badge draws. Shops without an item or outside
    // the screen are left out, so the map may hold fewer shops than the street.
    const auto shopsDrawn = [&] {
        std::map<int, engine::runtime::PixelRect> boxes;
        const auto screen = engine::ui::probe::drawn();
        for (int id = 1001; id <= 1010; ++id)
            if (auto* s = home->mainBudilerView->getBuildNameItem(id))
                if (const auto d = engine::ui::probe::drawnOf(*s, screen); !d.empty())
                    boxes[id] = d.front().rect;
        return boxes;
    };
    const auto before = shopsDrawn();
    ASSERT_FALSE(before.empty()) << "the shops are drawn";
    const float from = pane()->posX();
    ASSERT_TRUE(engine::ui::probe::swipe(*street->mc_container, {-240, 0}));
    // Lets the street come to rest after the finger is lifted, so the positions read below belong
    // together.
    frames(60);
    const float moved = pane()->posX() - from;
    // The distance is taken from the pane and not from the 240 pixels of the swipe, since the
    // street may stop earlier or run on.
    ASSERT_GT(moved, 50) << "the drag scrolls the street";
    int compared = 0;
    for (const auto& [id, after] : shopsDrawn()) {
        const auto was = before.find(id);
        // A shop drawn whole both times (not cut at the screen's edge).
        if (was == before.end() || was->second.width != after.width) continue;
        EXPECT_NEAR(was->second.x - after.x, moved, 1) << "shop " << id;
        ++compared;
    }
    // Without this check the test would pass if each shop had been skipped as cut off or gone.
    EXPECT_GT(compared, 0) << "a shop drawn whole before and after";
    // The share of the street's range that is scrolled. A layer with 200 pixels of overflow would
    // have to stand at 100 when the street is half way.
    const float fraction =
        pane()->posX() / (MainBudilerView::builderWidth - engine::ui::Ui::get().root().width());
    for (engine::ui::Component* layer : {static_cast<engine::ui::Component*>(street->mc_mid),
                                         static_cast<engine::ui::Component*>(street->mc_sky)}) {
        ASSERT_GT(layer->numChildren(), 0);
        ASSERT_NE(layer->scrollPane(), nullptr);
        auto* picture = layer->getChildAt(0);
        const float overflow = layer->scrollPane()->maxPosition().x;
        EXPECT_GT(overflow, 0) << layer->name() << " is wider than the screen";
        // The distance from the layer's origin to that of its picture is how far the picture has
        // been pushed to the left on the screen.
        EXPECT_NEAR(layer->localToGlobal({0, 0}).x - picture->localToGlobal({0, 0}).x, fraction * overflow, 1)
            << layer->name();
    }
}

// The same window id does two things: for a shop that is not built it scrolls the street and opens
// nothing, and for a built one it opens the detail.
TEST_F(StreetWindowsTest, TheShopWindowIdOpensABuiltShopAndScrollsToAnother) {
    home->mainBudilerView->movetoBuilde(1001, false);
    ASSERT_TRUE(ui->ShowWindow(ViewType::Builder, std::vector<std::any>{1006}));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::BuildeCreate), nullptr);
    EXPECT_EQ(pane()->posX(), pane()->maxPosition().x)
        << "towards the locked shop, as far as the street goes";

    // An empty list of arguments is not the same as no arguments: the first is refused, the second
    // falls back to shop 1001.
    EXPECT_FALSE(ui->ShowWindow(ViewType::Builder, std::vector<std::any>{})) << "an empty array has no id";
    ASSERT_TRUE(ui->ShowWindow(ViewType::Builder, vell::ui::WindowArgs()));
    frames(2);
    auto* detail = ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->contextData->buildId(), 1001) << "1001 without an id";
}

// Each case gives the channel another address and presses the same button. The http or https check
// decides: an address with another scheme is logged and not opened, while the https one is opened
// as given.
TEST_F(StreetWindowsTest, TheLinkButtonOpensOnlyAWebAddress) {
    engine::java::DesktopActivity java{engine::java::DesktopConfig{}};
    engine::java::setCurrentActivity(&java);
    auto& channel = engine().createObject("channel").addComponent<ChannelMgr>();
    std::vector<std::string> opened;
    // The opener only records the address, so no browser starts. It holds a reference to a local
    // list and is therefore removed at the end of the test.
    engine().device().setUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
    auto* link = home->getUI<Bnd::game::UIGame>()->btn_link;
    ASSERT_NE(link, nullptr);
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"https://community.test/page", true}}) {
        ChannelInfo info;
        info.faceBookUrl = c.url;
        // The address is set through the channel's configuration, the same way for each case,
        // before the button is pressed.
        channel.sdker().channelConfig(info);
        errors.clear();
        lines.clear();
        opened.clear();
        ASSERT_TRUE(engine::ui::probe::press(*link));
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        EXPECT_EQ(loggedError("not an http or https address"), !c.opened) << c.url;
    }
    engine().device().setUrlOpener(nullptr);
    engine::java::setCurrentActivity(nullptr);
}

TEST_F(StreetWindowsTest, TheHeaderCardFollowsTheAccountAndItsTitleExperience) {
    auto* card = home->getUI<Bnd::game::UIGame>()->mc_userInfo;
    ASSERT_NE(card, nullptr);
    ASSERT_NE(home->usesrInfoView, nullptr);
    // The title table is put after the window has opened, and the checks of the effect below
    // depend on it: at level 1 the next title needs 100, and the push of exactly 100 turns the
    // effect on.
    streettest::titleTable(3);  // title 2 needs 100
    data->userData().level->Value(1);
    data->userData().nickName->Value("Ada");
    EXPECT_EQ(card->txt_nickName->var("value"), "Ada");
    EXPECT_FALSE(card->mc_effect->visible());
    moraline::CurrencyMsg exp;
    exp.set_itemid(14);
    exp.set_value(100);
    data->userData().updateData(exp);
    EXPECT_TRUE(card->mc_effect->visible());

    // Once the home window is gone the account no longer reaches its card.
    home->DestroyWindow();
    EXPECT_EQ(home->contextData, nullptr);
    data->userData().nickName->Value("Later");
    EXPECT_EQ(card->txt_nickName->var("value"), "Ada");
}

// The new-feature pop-up opened as a jump does with the reward its callers give, over the shipped
// packages: no lookup into its package misses.
class StreetWindowsSweepTest : public windowsweep::WindowSweep<StreetWindowsTest> {};

TEST_F(StreetWindowsSweepTest, TheNewFeaturePopUpLooksUpNothingItsPackageLacks) {
    // Each branch names the window, a label for messages and the arguments to open it with. The
    // two rewards take different ways through the pop-up: a shop has a place to go to, the other
    // feature has none.
    const windowsweep::Branch branches[] = {
        {ViewType::UnLockNewFeater, "a new shop", {ExtendRewardData{vell::ui::GameSystem::BuildeSys, 1005}}},
        {ViewType::UnLockNewFeater, "another feature", {ExtendRewardData{vell::ui::GameSystem::HeorSys, 12}}},
    };
    openBranches(branches);
    // Called after the windows have been opened, since it judges the warnings gathered on the way.
    failOnWarnings();
}

}  // namespace

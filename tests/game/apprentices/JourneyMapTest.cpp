/*
 * Tests the travel map as a player uses it: the strength and fortune figures, the travel button
 * with its refusals, the quick-travel toggle and the scroll to the building a reply names. A usual
 * test opens the map, pushes travel data, taps the travel button and then answers with
 * replyTravel, since the map acts on the reply and not on the tap. Between steps it runs frames so
 * that scrolls and windows can finish. What left for the server is judged by sentCount, which
 * counts from the start of the test. The last suite repeats one check for every building in
 * kBuildings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "engine/ui/ScrollPane.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/JourneyMainView.h"
#include "game/street/StreetLaunchers.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/apprentices/JourneyFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"

namespace {

using journeytest::JourneyFixture;
using vell::ui::ViewType;

struct JourneyMapTest : JourneyFixture {
    JourneyMapTest() {
        texts({{"item_name_7", "Strength"}, {"item_name_6", "Fortune"}, {"build_yule", "Joy Hall"}});
        characters({{5001, 1, 3}});
        vellGameData::TC_TRAVEL_BUILD_ARRAY builds;
        // Every building the map knows gets a row without characters. Only yule has a text of its
        // own, the others share one key.
        for (const auto& b : JourneyViewCxtData::kBuildings) {
            auto* row = builds.add_items();
            row->set_id(static_cast<int>(b.id));
            row->set_key_name(b.id == JourneyViewCxtData::BuildId::yule ? "build_yule" : "build_other");
            row->set_hero_id("-1");
            row->set_npc_id("-1");
            row->set_student_id("-1");
        }
        vell::test::putTable(builds);
        vellGameData::TC_VIP_ARRAY vip;
        // The maximum strength comes from the row of the player's VIP level. Level 0 allows 20,
        // which is the second number in labels such as "3/20".
        vip.add_items()->set_level(0);
        vip.mutable_items(0)->set_max_strength_num(20);
        vell::test::putTable(vip);
        vellGameData::TC_PRIVILEGE_ARRAY privileges;
        // Row 7 is the privilege that grantQuickTravel later hands out by the same id.
        privileges.add_items()->set_id(7);
        privileges.mutable_items(0)->set_privilege_type("1,60;3,0");
        vell::test::putTable(privileges);
        // Selects the VIP row above. It is set before the journey starts and before a map reads
        // it.
        Property<int>::getProperty("vipLevel")->Value(0);
        startJourney();
    }
    // Gives null when the window did not open, so each test checks the result before it goes on.
    JourneyMainView* openMap() {
        showJourneyView(*ui);
        frames(30);
        return ui->GetGameWindow<JourneyMainView>(ViewType::Jounrney);
    }
    // The template variable "label" of a text field of the window.
    static std::string label(vell::ui::UIWindowBase& window, std::string_view path) {
        // getButton serves here as a lookup by path for any object. The cast then makes sure that
        // it is a text field.
        auto* object = window.getButton(std::string(path));
        auto* text = object ? object->as<engine::ui::TextField>() : nullptr;
        // A field without the variable gives an empty string and a missing field gives
        // "<missing>", so a blank countdown is not mistaken for a wrong path.
        return text ? text->var("label").value_or("") : std::string("<missing>");
    }
    // Counts all messages with this id sent so far, not those since the last check. A second
    // travel in one test is therefore expected as 2.
    int sentCount(std::int32_t id) const {
        const auto ids = sent();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    void grantQuickTravel() {
        auto msg = std::make_shared<moraline::SyncPrivilegeMsg>();
        auto* card = msg->add_privilegedata();
        card->set_id(7);
        // The card ends 600 seconds after the current game time, far longer than the frames these
        // tests run, so it does not expire on the way.
        card->set_expiretime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 600));
        Property<std::shared_ptr<moraline::SyncPrivilegeMsg>>::getProperty("privilege_card_info")->Value(msg);
    }
    // Answers a travel. Without an event type it reports that nothing happened, which is enough
    // for tests that only care about the building.
    void replyTravel(std::int32_t building, std::int32_t eventType = -1) {
        moraline::TravelResp reply;
        reply.set_ret(0);
        reply.mutable_result()->set_eventtype(eventType);
        reply.mutable_result()->set_buildingid(building);
        deliver(ProtoColID::S_TRAVEL, reply);
    }
};

TEST_F(JourneyMapTest, BeforeAnyPushTheMapShowsZerosAndRefusesTheTravel) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    // Without a push the strength and fortune are 0, but the limits 20 and 100 are already there.
    EXPECT_EQ(label(*map, "com_mcItem.txt_strengthNum"), "0/20");
    EXPECT_EQ(label(*map, "com_fortune.txt_fortuneNum"), "0/100");
    EXPECT_EQ(label(*map, "com_mcItem.txt_strength"), "Strength:");
    // The tap itself must reach the button. It is the missing fortune and strength that keep the
    // request from being sent.
    ASSERT_TRUE(click(*map, "com_mcItem.btn_travel"));
    EXPECT_EQ(sentCount(ProtoColID::S_TRAVEL), 0);
}

TEST_F(JourneyMapTest, TheTravelChecksFortuneBeforeStrength) {
    struct Case {
        int fortune, strength, refusal;
    };
    // A travel needs at least 2 fortune and 1 strength. With 1 and 0 both are too low and the
    // answer is 182, the fortune's refusal, so fortune is tested first. Only 2 and 1 gives 0,
    // which lets the travel go.
    for (const auto& c : {Case{1, 0, 182}, Case{1, 5, 182}, Case{2, 0, 181}, Case{2, 1, 0}})
        EXPECT_EQ(JourneyViewCxtData::travelRefusal(c.fortune, c.strength), c.refusal)
            << c.fortune << "," << c.strength;
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    // Enough fortune but no strength: the same rule is now checked through the button, and nothing
    // may be sent.
    pushTravel(0, 2);
    click(*map, "com_mcItem.btn_travel");
    EXPECT_EQ(sentCount(ProtoColID::S_TRAVEL), 0);
    pushTravel(3, 57);
    EXPECT_EQ(label(*map, "com_mcItem.txt_strengthNum"), "3/20");
    EXPECT_EQ(label(*map, "com_fortune.txt_fortuneNum"), "57/100");
    click(*map, "com_mcItem.btn_travel");
    EXPECT_EQ(sentCount(ProtoColID::S_TRAVEL), 1);
}

TEST_F(JourneyMapTest, QuickTravelNeedsTheToggleAndTheQuickTravelPrivilege) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    pushTravel(5, 80);
    // The toggle is kept as an object as well, so its state can be read while the taps still go
    // through the window by path.
    auto* fast = map->getUI<Bnd::apprentice::UIJourneyMainUI>()->com_mcItem->btn_isFast;
    ASSERT_TRUE(click(*map, "com_mcItem.btn_isFast"));
    ASSERT_TRUE(fast->selected()) << "a tap turns the toggle on";
    EXPECT_TRUE(drawsSelectedLook(*fast));
    click(*map, "com_mcItem.btn_travel");  // no privilege: a normal travel
    EXPECT_EQ(sentCount(ProtoColID::S_TRAVEL), 1);
    EXPECT_EQ(sentCount(ProtoColID::S_QUICK_TRAVEL), 0);
    // The first travel has to be answered and its event window hidden, otherwise that window would
    // lie over the map and take the next taps.
    replyTravel(100001);
    frames(200);
    ui->HideWindow(ViewType::JourneyEvent);  // the travel's event, seen and put away
    frames(30);

    // The toggle is still on from before, so the privilege is the only thing that changes between
    // the two travels.
    grantQuickTravel();
    ASSERT_TRUE(click(*map, "com_mcItem.btn_travel")) << tapReaches(*map->getButton("com_mcItem.btn_travel"));
    EXPECT_EQ(sentCount(ProtoColID::S_QUICK_TRAVEL), 1);
    // An empty reply finishes the quick travel without any result, and the toggle can be tapped
    // again right after it.
    moraline::QuickTravekResp none;
    deliver(ProtoColID::S_QUICK_TRAVEL, none);
    frames(2);
    ASSERT_TRUE(click(*map, "com_mcItem.btn_isFast")) << tapReaches(*fast);
    ASSERT_FALSE(fast->selected()) << "a second tap turns it off";
    EXPECT_FALSE(drawsSelectedLook(*fast));
    ASSERT_TRUE(click(*map, "com_mcItem.btn_travel")) << tapReaches(*map->getButton("com_mcItem.btn_travel"));
    // The first normal travel is counted too, so 2 means that this tap sent exactly one more.
    EXPECT_EQ(sentCount(ProtoColID::S_TRAVEL), 2);
}

// The quick-travel toggle says what it is with the privilege and without it, its caption seen over
// the lock's grey bar.
TEST_F(JourneyMapTest, TheQuickTravelCaptionIsSeenLockedOrNot) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    pushTravel(5, 80);
    auto* item = map->getUI<Bnd::apprentice::UIJourneyMainUI>()->com_mcItem;
    ASSERT_TRUE(item && item->txt_viptravel && item->cVip);
    // The locked state has to come first, because nothing takes the privilege back once it is
    // granted.
    for (const bool granted : {false, true}) {
        if (granted) grantQuickTravel();
        frames(2);
        // The controller's page tells the view whether the lock is drawn: 0 with the lock, 1 with
        // the privilege.
        EXPECT_EQ(item->cVip->selectedIndex(), granted ? 1 : 0);
        const auto screen = engine::ui::probe::drawn();
        EXPECT_FALSE(engine::ui::probe::drawnText(*item->txt_viptravel).empty()) << granted;
        // Having a text is not enough, as the grey bar could cover it. This checks what is really
        // seen at the caption's middle.
        EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*item->txt_viptravel, screen))
            << granted << " " << drawnlayout::seenAtMiddleOf(*item->txt_viptravel, screen);
    }
}

TEST_F(JourneyMapTest, ATravelToTheBuildingInViewOpensTheEventAtOnce) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    pushTravel(5, 80);
    click(*map, "com_mcItem.btn_travel");
    replyTravel(100009);  // position 0: the map shows it already
    // No scroll is needed, so there is no phase of waiting and the map keeps taking touches right
    // after the reply.
    EXPECT_FALSE(map->presenting());
    EXPECT_TRUE(map->gui()->touchable());
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::JourneyEvent), nullptr);
}

// The scroll's end event may never come (a scroll cut short); the map must not stay dead.
TEST_F(JourneyMapTest, TouchAndTheEventWindowComeBackWhenTheScrollEndNeverFires) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    pushTravel(5, 80);
    click(*map, "com_mcItem.btn_travel");
    replyTravel(100011);  // the far end of the map
    // While the map scrolls to the building it is presenting and takes no touches. Both have to be
    // undone when the scroll is over.
    ASSERT_TRUE(map->presenting());
    EXPECT_FALSE(map->gui()->touchable());
    auto* layer = map->getUI<Bnd::apprentice::UIJourneyMainUI>()->bg->img_build1;
    layer->scrollPane()->setPosX(10, false);  // ends the animated scroll without its end event
    frames(30);
    // Half a second after the cut the map still waits: the event window may open only on arrival
    // or when the waiting time is over.
    EXPECT_TRUE(map->presenting());
    EXPECT_EQ(ui->GetGameWindow(ViewType::JourneyEvent), nullptr);

    // Runs the whole waiting time at 60 frames a second and half a second more, so the end does
    // not hang on a single frame.
    frames(static_cast<int>(JourneyMainView::kArrivalTimeout * 60) + 30);
    EXPECT_FALSE(map->presenting());
    EXPECT_TRUE(map->gui()->touchable());
    EXPECT_NE(ui->GetGameWindow(ViewType::JourneyEvent), nullptr);
    // The next travel must be possible too, which takes an enabled button besides the returned
    // touch.
    EXPECT_TRUE(map->getUI<Bnd::apprentice::UIJourneyMainUI>()->com_mcItem->btn_travel->enabled());
}

TEST_F(JourneyMapTest, AScrolledTravelPresentsItsBuildingWhenTheScrollEnds) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    pushTravel(5, 80);
    click(*map, "com_mcItem.btn_travel");
    replyTravel(100006);
    ASSERT_TRUE(map->presenting());
    frames(40);  // the scroll animation ends
    EXPECT_FALSE(map->presenting());
    // The scroll rests at this building's own place, given as a share of the layer's scroll range.
    // The margin allows for rounding in the animation.
    EXPECT_NEAR(map->getUI<Bnd::apprentice::UIJourneyMainUI>()->bg->img_build1->scrollPane()->percX(),
                0.7987f, 0.01f);
    EXPECT_NE(ui->GetGameWindow(ViewType::JourneyEvent), nullptr);
}

TEST_F(JourneyMapTest, TheStrengthCountdownAsksForTheTravelDataOnceAtItsEnd) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    // The time of the next recovery is a moment, not a duration: 90 seconds from now is shown as
    // "00:01:30".
    pushTravel(0, 80, static_cast<std::int32_t>(vell::core::TimeCounter::now() + 90));
    frames(2);
    EXPECT_EQ(textAt(*map, "com_mcItem.txt_reStrengthTime"), "00:01:30");
    // Runs 95 seconds, 5 past the end of the countdown, so a request repeated in later frames
    // would raise the count above 1.
    frames(95 * 60);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_TRAVEL_DATA), 1);

    // A moment that has already passed must leave the countdown empty and not show a negative
    // time.
    pushTravel(0, 80, static_cast<std::int32_t>(vell::core::TimeCounter::now() - 5));
    EXPECT_EQ(label(*map, "com_mcItem.txt_reStrengthTime"), "");
}

}  // namespace

namespace {

TEST_F(JourneyMapTest, TheCityTravelBuildingOpensTheMap) {
    // Starts in the city instead of calling the map's launcher, so the path from the building's
    // button to the window is tested as well.
    showMainSceneView(*ui);
    frames(30);
    auto* scene = ui->GetGameWindow(ViewType::MainScene);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(tap(*scene, "btn_travel"));
    frames(30);
    auto* map = ui->GetGameWindow<JourneyMainView>(ViewType::Jounrney);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isShown);
}

}  // namespace

// The map's sky and its buildings show the shipped pictures their loaders name.
TEST_F(JourneyMapTest, TheMapShowsTheSkyAndBuildingPictures) {
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    auto* view = map->getUI<Bnd::apprentice::UIJourneyMainUI>();
    ASSERT_TRUE(view && view->bg);
    // One loader from the sky and one from each of the two building layers, paired with the name
    // of the picture it must show.
    for (const auto& [path, picture] :
         {std::pair{"img_bg.loader_sky", "ui/journey/image/BG"},
          {"img_build1.com_build1.btn_daxue.loader_img", "ui/journey/image/xhdx"},
          {"img_build2.com_build2.btn_center.loader_img", "ui/journey/image/center"}}) {
        // Names the loader in the output, since the checks below are the same for all three.
        SCOPED_TRACE(path);
        auto* loader = Bnd::as<engine::ui::Loader>(view->bg->getChildByPath(path));
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(loader->texture(), nullptr);
        EXPECT_EQ(loader->texture()->name(), picture);
        // The right name alone could belong to a texture without an image behind it, so the native
        // texture has to exist too.
        EXPECT_NE(loader->texture()->native(), nullptr);
    }
    EXPECT_FALSE(loggedAny("no built-in picture")) << ::testing::PrintToString(errors);
}

// The map travels to a building by scrolling its layers to the building's place: there the building
// stands in the middle of the screen, between the window's header and the travel controls at its foot.
struct JourneyBuildingPlaceTest : JourneyMapTest, ::testing::WithParamInterface<std::size_t> {};

TEST_P(JourneyBuildingPlaceTest, ATravelBringsItsBuildingToTheScreensMiddle) {
    // The test parameter is an index into kBuildings, and the building's button name goes into the
    // output of a failed check.
    const auto& building = JourneyViewCxtData::kBuildings[GetParam()];
    SCOPED_TRACE(building.button);
    auto* map = openMap();
    ASSERT_NE(map, nullptr);
    auto* view = map->getUI<Bnd::apprentice::UIJourneyMainUI>();
    // The building's button is found by the name kept in the table, so an entry whose name is not
    // on the map fails here.
    auto* button = Bnd::child(view->bg, building.button);
    ASSERT_NE(button, nullptr);
    pushTravel(5, 80);
    ASSERT_TRUE(click(*map, "com_mcItem.btn_travel"));
    replyTravel(static_cast<std::int32_t>(building.id));
    // A building that is already in view needs no scroll. The same frames are run for it, and in
    // both cases the map must be done presenting.
    frames(40);  // the scroll animation ends
    ASSERT_FALSE(map->presenting());
    const auto box = drawnlayout::rootBox(*button);
    // The middle of the button has to be within 40 of 375, so anything from 335 to 415 is
    // accepted.
    EXPECT_NEAR(box.x + box.width / 2, 375, 40) << "drawn at " << box.x << ", " << box.y;
    // The vertical positions grow downwards: the building's top may not be above the title's lower
    // edge, and its bottom may not be below the top of the controls.
    EXPECT_GE(box.y, drawnlayout::rootBox(*view->txt_title).bottom()) << "under the header";
    EXPECT_LE(box.bottom(), drawnlayout::rootBox(*view->com_mcItem).y) << "over the travel controls";
}

// The range leaves out its end, so the indexes run from 0 to the last building. A building added
// to kBuildings gets its own test without a change here.
INSTANTIATE_TEST_SUITE_P(EveryBuilding, JourneyBuildingPlaceTest,
                         ::testing::Range(std::size_t{0}, JourneyViewCxtData::kBuildings.size()));

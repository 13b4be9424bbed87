/*
 * Checks what a travel brings the player: the event dialog, the apprentice met, the quick-travel
 * summary, the list of a building's characters, the item dialog and the floating reward text. Some
 * tests build the context data directly from a message and compare its fields, others open the
 * real window, run frames and tap its buttons. Both kinds read the tables loaded by the
 * JourneyEventsTest constructor and messages made by result() and metApprentice(). The event kind
 * in a message selects the path: 1 is a skill or intimacy reward, 2 gold, 3 an apprentice and -1
 * nothing. The sweep at the end opens the travel windows over the same data and fails on warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "game/apprentices/ApprenticeRewardsView.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/JourneyBuildInfoCxtData.h"
#include "game/apprentices/JourneyEventView.h"
#include "game/apprentices/JourneyMainView.h"
#include "game/apprentices/QuickTravelRewardsCxtData.h"
#include "game/apprentices/QuickTravelRewardsView.h"
#include "game/apprentices/TravelFontEffect.h"
#include "game/apprentices/UseMedicineViewCxtData.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/apprentices/JourneyFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/EffectMgr.h"

namespace {

using journeytest::JourneyFixture;
using vell::ui::ViewType;
using Cell = QuickTravelRewardsCxtData::DetailResuleData;

struct JourneyEventsTest : JourneyFixture {
    JourneyEventsTest() {
        // The keys follow the fixture's naming, such as "high_" plus the character id, so the
        // expected texts can be traced to a table row. Character 5001 has its three fortune lines
        // here.
        texts({{"high_5001", "Splendid!"},
               {"general_5001", "Fine."},
               {"low_5001", "Meh."},
               {"txt_gxhd", "Got"},
               {"item_1002", "Intimacy"},
               {"item_1005", "Skill"},
               {"item_2", "Gold"},
               {"travel_txt_hd", "Gained "},
               {"char_name_5001", "Ann"},
               {"btn_rencai", "Talent"}});
        characters({{5001, 2, 1}, {6001, 1, 2}, {7001, 2, 3}});
        vellGameData::TC_HERO_ARRAY heroes;
        heroes.add_items()->set_id(5001);
        heroes.mutable_items(0)->set_res_id(5001);
        heroes.mutable_items(0)->set_key_name("char_name_5001");
        vell::test::putTable(heroes);
        vellGameData::TC_TRAVEL_BUILD_ARRAY builds;
        // Building 100001 has one character in each of its three lists, so a test knows which
        // hero, npc or apprentice must appear.
        auto* full = builds.add_items();
        full->set_id(100001);
        full->set_hero_id("5001");
        full->set_npc_id("6001");
        full->set_student_id("7001");
        full->set_key_name("build_name");
        // The value "-1" in a list means that nobody is there. Building 100002 has it in all three
        // and so covers the cases without a character.
        auto* empty = builds.add_items();
        empty->set_id(100002);
        empty->set_hero_id("-1");
        empty->set_npc_id("-1");
        empty->set_student_id("-1");
        empty->set_key_name("build_empty");
        vell::test::putTable(builds);
        startJourney();
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {2, 1002, 1005, 6004, 6046}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(1);  // counted from the account values
            row->set_key_name("item_" + std::to_string(id));
        }
        vell::test::putTable(items);
    }
    // Makes one travel result. Item 0 leaves the reward out, and the reward's value is passed as
    // text, which lets a test send a number too large for 32 bits.
    static moraline::TravelResultMsg result(int type, int building, int heroId = 0, int item = 0,
                                            const char* value = "") {
        moraline::TravelResultMsg r;
        r.set_eventtype(type);
        r.set_buildingid(building);
        r.set_heroid(heroId);
        if (item) {
            auto* reward = r.mutable_reward()->add_reward();
            reward->set_itemid(item);
            reward->set_value(value);
        }
        return r;
    }
    // Apprentice 42 (number 7001) seated, and a travel event that meets it at building 100001.
    moraline::TravelResultMsg metApprentice() {
        moraline::SyncApprenticeData seats;
        auto* seat = seats.add_apprenticedatamsg();
        seat->set_apprenticeid(42);
        seat->set_apprenticeno(7001);
        seat->set_pos(1);
        deliver(ProtoColID::S_SYNC_APPRENTICE_DATA, seats);
        auto met = result(3, 100001);
        met.mutable_apprentice()->set_apprenticeid(42);
        met.mutable_apprentice()->set_heroid(5001);
        met.mutable_apprentice()->set_star(1);
        return met;
    }
    // Sets the owned count of an item instead of adding to it: the item dialog's rows go from 5 of
    // item 6004 to 0 with a second call.
    void own(int itemId, std::int64_t count) {
        moraline::CurrencyMsg value;
        value.set_itemid(itemId);
        value.set_value(count);
        data->userData().updateData(value);
    }
};

TEST_F(JourneyEventsTest, TheTalkLineFollowsTheFortune) {
    // The fortunes sit on the two limits: 90 still gets the high line and 89 the general one, 70
    // is the last general fortune and 69 gets the low line.
    const std::pair<int, const char*> cases[] = {
        {90, "Splendid!"}, {89, "Fine."}, {70, "Fine."}, {69, "Meh."}};
    for (const auto& [fortune, line] : cases) {
        JourneyEventCxtData event(result(1, 100001, 5001, 1005, "3"), fortune);
        EXPECT_EQ(event.txt_talk, line) << fortune;
        EXPECT_EQ(event.heroName, "Ann");
        // The heading joins the text "Got", a colon and the name of item 1005, while the amount
        // goes into a field of its own.
        EXPECT_EQ(event.txt_gxhd, "Got:Skill");
        EXPECT_EQ(event.txt_getInfo, "3");
        // The reward page follows the event kind: 0 for a skill, 1 for gold and 2 for an
        // apprentice. An event in which nothing happens also stays on 0.
        EXPECT_EQ(event.rewardPage(), 0);
    }
}

TEST_F(JourneyEventsTest, NothingHappeningShowsAnNpcPictureAndNoTexts) {
    // The high fortune of 95 would give a talk line if a hero were there. With no hero the picture
    // comes from the building's npcs, and 6001 is the only one.
    JourneyEventCxtData atNpcs(result(-1, 100001), 95);
    EXPECT_EQ(atNpcs.isEmpty, 0);
    EXPECT_EQ(atNpcs.rewardPage(), 0);
    EXPECT_TRUE(atNpcs.txt_talk.empty());
    EXPECT_TRUE(atNpcs.txt_getInfo.empty());
    EXPECT_EQ(atNpcs.tempId, "6001");
    EXPECT_NE(atNpcs.icon.find("img_6001"), std::string::npos);

    // Gold in a building without npcs: there is no character and no picture to show, but the
    // amount and the gold page must still be filled in.
    JourneyEventCxtData npcNowhere(result(2, 100002, 0, 2, "100"), 95);
    EXPECT_EQ(npcNowhere.chracterData, nullptr);
    EXPECT_TRUE(npcNowhere.icon.empty());
    EXPECT_EQ(npcNowhere.txt_getInfo, "100");
    EXPECT_EQ(npcNowhere.rewardPage(), 1);
}

TEST_F(JourneyEventsTest, TheTalkIsTypedLetterByLetterAndContinueShowsItAll) {
    showJourneyEventView(*ui, result(1, 100001, 5001, 1005, "3"), 95);
    auto* window = ui->GetGameWindow<JourneyEventView>(ViewType::JourneyEvent);
    ASSERT_NE(window, nullptr);
    auto* talk = window->getUI<Bnd::apprentice::UIJourneyEventUI>()->txt_talk;
    // At 60 frames a second, 31 frames are just over the half second before the first letter, and
    // 6 more add the tenth of a second for the next one.
    frames(31);  // 0.5 s: the first letter
    EXPECT_EQ(talk->text(), "S");
    frames(6);
    EXPECT_EQ(talk->text(), "Sp");
    tap(*window, "btn_continue");
    // Typing on at the earlier pace would add about one letter in 7 frames, so the whole line can
    // only come from the tap.
    frames(7);
    EXPECT_EQ(talk->text(), "Splendid!");
}

TEST_F(JourneyEventsTest, ClosingAnApprenticeEventOpensTheApprenticeWindowWithoutACallback) {
    // Built before the window opens, because this call also delivers the seat that the event's
    // picture depends on.
    const auto met = metApprentice();
    showJourneyEventView(*ui, met, 80);
    auto* window = ui->GetGameWindow<JourneyEventView>(ViewType::JourneyEvent);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contextData->rewardPage(), 2);
    EXPECT_NE(window->contextData->icon.find("img_7001_1"), std::string::npos);
    frames(30);
    ASSERT_TRUE(tap(*window, "btn_close"));
    frames(30);
    auto* rewards = ui->GetGameWindow<ApprenticeRewardsView>(ViewType::ApprenticeRewards);
    ASSERT_NE(rewards, nullptr);
    // The number comes from the seat of apprentice 42 and the teacher's name from hero 5001 in the
    // event, so both have passed from one window to the next.
    EXPECT_EQ(rewards->contextData->apprenticeNo, 7001);
    EXPECT_EQ(rewards->contextData->txt_teacherName, "Ann");
    EXPECT_FALSE(rewards->contextData->closeCallBack);
}

// The apprentice met on a travel: its figure and lines on the dialog's panel, the two choices side by
// side below all of them, each reached by a tap.
TEST_F(JourneyEventsTest, TheApprenticeMetShowsItsFigureAndLinesAboveItsTwoChoices) {
    using drawnlayout::drawnBox;
    showApprenticeRewardsView(*ui, metApprentice(), nullptr);
    frames(30);
    auto* w = ui->GetGameWindow<ApprenticeRewardsView>(ViewType::ApprenticeRewards);
    // The window and the named parts are checked before use, so a missing one ends the test with a
    // message and not with a null access.
    ASSERT_TRUE(w && w->isShown);
    auto* view = w->getUI<Bnd::apprentice::UIApprenticeRewardsUI>();
    ASSERT_TRUE(view && view->mc_Image && view->btn_zaishuo && view->btn_peiyang);
    auto* frame = view->getChild("frame");
    ASSERT_NE(frame, nullptr) << "no panel";
    const auto screen = engine::ui::probe::drawn();
    const auto panel = drawnBox(*frame, screen);
    const auto texts = drawnlayout::drawnTexts(*view);
    EXPECT_EQ(drawnlayout::faults(texts, panel), std::vector<std::string>{});
    const auto later = drawnBox(*view->btn_zaishuo, screen), train = drawnBox(*view->btn_peiyang, screen);
    EXPECT_EQ(later.y, train.y) << "the choices stand side by side";
    EXPECT_LE(later.right(), train.x);
    // Finds the lowest edge of the content: it starts at the bottom of the figure and is pushed
    // down by each text that is not inside a button. The buttons' own captions are left out, since
    // they would always reach below the buttons' top.
    float above = drawnBox(*view->mc_Image, screen).bottom();
    for (const auto& t : texts)
        if (t.path.find("btn_") == std::string::npos) above = std::max(above, t.box.bottom());
    EXPECT_LE(above, later.y) << "the figure and the lines stand above the choices";
    for (auto* choice : {view->btn_zaishuo, view->btn_peiyang}) {
        const auto box = drawnBox(*choice, screen);
        // The part of the button that lies on the panel must be as high as the button itself, so
        // nothing sticks out above or below. The widths are not compared.
        EXPECT_EQ(drawnlayout::intersection(box, panel).height, box.height)
            << choice->name() << " on the panel";
    }
    const auto tapped = engine::ui::probe::tap(*view->btn_peiyang);
    EXPECT_TRUE(tapped) << tapped.fault;
}

// A group of the quick-travel rewards is as tall as its cells: the group below starts under the
// last cell of a group of two skills, and no text is drawn over another.
TEST_F(JourneyEventsTest, AQuickTravelGroupIsAsTallAsItsCells) {
    // The two results for item 1005 fall into one group with two cells and the gold makes the
    // second group, which gives the two children expected in the list.
    showQuickTravelRewardView(
        *ui, {result(1, 1, 5001, 1005, "2"), result(1, 1, 5001, 1005, "1"), result(2, 1, 0, 2, "100")},
        nullptr);
    frames(30);
    auto* w = ui->GetGameWindow<QuickTravelRewardsView>(ViewType::QuickTravel);
    ASSERT_TRUE(w && w->isShown);
    auto* view = w->getUI<Bnd::apprentice::UIQuickTravelRewardsView>();
    ASSERT_TRUE(view && view->list_Rewards);
    ASSERT_EQ(view->list_Rewards->numChildren(), 2);
    auto* skills = dynamic_cast<Bnd::apprentice::UIQuickTravelRewardItem*>(view->list_Rewards->getChildAt(0));
    auto* gold = dynamic_cast<Bnd::apprentice::UIQuickTravelRewardItem*>(view->list_Rewards->getChildAt(1));
    ASSERT_TRUE(skills && gold && skills->list_rewards && gold->txt_title);
    ASSERT_EQ(skills->list_rewards->numChildren(), 2);
    const auto screen = engine::ui::probe::drawn();
    const auto lastCell = drawnlayout::drawnBox(*skills->list_rewards->getChildAt(1), screen);
    // The title of the second group may touch the last cell of the first one but not start above
    // its lower edge.
    EXPECT_LE(lastCell.bottom(), drawnlayout::drawnBox(*gold->txt_title, screen).y);
    EXPECT_EQ(drawnlayout::faults(drawnlayout::drawnTexts(*view), drawnlayout::rootBox(*view)),
              std::vector<std::string>{});
}

TEST_F(JourneyEventsTest, QuickTravelGroupsSkillThenIntimacyThenGold) {
    // The nine results come in mixed order and end as three groups. The apprentice and the reward
    // of item 1 appear in none of them. The skill group keeps a cell for each of its two results,
    // while the gold is added up: 100 + 250 + 50 = 400.
    QuickTravelRewardsCxtData sum(
        {result(2, 1, 0, 2, "100"), result(1, 1, 5001, 1005, "2"), result(3, 1), result(2, 1, 0, 2, "250"),
         result(1, 1, 5001, 1002, "7"), result(1, 1, 5001, 1005, "1"), result(1, 1, 5001, 1, "9"),
         result(2, 1, 0, 2, "50"), result(2, 1, 0, 2, "99999999999")},
        nullptr);
    ASSERT_EQ(sum.quickResults->size(), 3u);
    const auto& skill = (*sum.quickResults)[0];
    EXPECT_EQ(skill.title, "Gained Skill");
    ASSERT_EQ(skill.eventRewards->size(), 2u);
    // The cells keep the order of the results, so the reward of 2 stands before the reward of 1.
    EXPECT_EQ((*skill.eventRewards)[0].itemNum, "Skill[color=4]+2");
    EXPECT_EQ((*sum.quickResults)[1].title, "Gained Intimacy");
    EXPECT_EQ((*sum.quickResults)[1].eventRewards->front().cItem, 1);
    const auto& gold = (*sum.quickResults)[2];
    EXPECT_EQ(gold.type, 1);
    EXPECT_EQ(gold.title, "Gained Gold");
    ASSERT_EQ(gold.eventRewards->size(), 1u);
    EXPECT_EQ(gold.eventRewards->front().itemNum, "[color=1]400");  // the out-of-range value is skipped

    // The samples lie below, between and above the totals 200 and 600. Exactly 200 and exactly 600
    // give no height, so the caller has to deal with an empty answer.
    const std::pair<float, std::optional<float>> heights[] = {
        {120, 194.0f}, {450, 416.0f}, {700, 694.0f}, {200, std::nullopt}, {600, std::nullopt}};
    for (const auto& [total, height] : heights)
        EXPECT_EQ(QuickTravelRewardsCxtData::listHeight(total), height) << total;
}

TEST_F(JourneyEventsTest, AQuickTravelOfApprenticesShowsThemOneAfterTheOther) {
    showJourneyView(*ui);
    frames(30);
    pushTravel(5, 80);
    // The request is sent from the open map before the reply is delivered, with enough strength
    // and fortune pushed to travel.
    ui->GetGameWindow<JourneyMainView>(ViewType::Jounrney)->contextData->QuickTravekReq();
    moraline::QuickTravekResp reply;
    // No seats are pushed in this test, so the two apprentices are told apart by their ids and not
    // by their numbers.
    for (int id : {41, 42}) {
        auto* r = reply.add_result();
        *r = result(3, 100001);
        r->mutable_apprentice()->set_apprenticeid(id);
    }
    deliver(ProtoColID::S_QUICK_TRAVEL, reply);
    frames(30);
    auto* sum = ui->GetGameWindow<QuickTravelRewardsView>(ViewType::QuickTravel);
    ASSERT_NE(sum, nullptr);
    // Apprentices bring no reward group. The summary still opens, with an empty list, and hiding
    // it starts the row of apprentice windows.
    EXPECT_TRUE(sum->contextData->quickResults->empty());
    sum->hide();
    frames(30);
    auto* first = ui->GetGameWindow<ApprenticeRewardsView>(ViewType::ApprenticeRewards);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->contextData->apprenticeId, 41);
    // Putting off the first apprentice closes its window, and that brings up the next one from the
    // same reply.
    tap(*first, "btn_zaishuo");
    frames(30);
    auto* second = ui->GetGameWindow<ApprenticeRewardsView>(ViewType::ApprenticeRewards);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->contextData->apprenticeId, 42);
}

TEST_F(JourneyEventsTest, ABuildingListsHeroesThenNpcsThenApprentices) {
    JourneyBuildInfoCxtData full(100001);
    ASSERT_EQ(full.infoList->size(), 3u);
    // The mark behind the hero's name is the text of "btn_rencai", and the name itself comes from
    // the character's key.
    EXPECT_EQ((*full.infoList)[0].name, "Ann【Talent】");
    EXPECT_EQ((*full.infoList)[0].has, 0);  // not owned
    // The offset is the text "10" of the fixture's picture row, read as a number.
    EXPECT_EQ((*full.infoList)[0].offset, 10);
    EXPECT_NE((*full.infoList)[1].name.find("【NPC】"), std::string::npos);
    EXPECT_EQ((*full.infoList)[1].has, 1);
    EXPECT_NE((*full.infoList)[2].img.find("img_7001_1"), std::string::npos);
    EXPECT_EQ((*full.infoList)[2].has, 1);

    JourneyBuildInfoCxtData empty(100002);
    // Three lists of "-1" add no entries, not even blank ones.
    EXPECT_TRUE(empty.infoList->empty());
}

TEST_F(JourneyEventsTest, TheItemDialogOffersItemsAndFreeRecoveries) {
    // The first three fields are the input: the item, the owned count and the free recoveries
    // left. The others are what the dialog must show, with type 1 for strength and 0 for fortune.
    struct Case {
        int item;
        std::int64_t owned;
        int free;
        int slider, type;
        bool canUse;
        int count;
    };
    // The count alone does not tell whether the dialog can be used: with no item 6004 and 3 free
    // recoveries it is still 1, but canUse() is false. For item 6046 two free recoveries are
    // enough to use it once without owning any.
    const Case cases[] = {
        {6004, 1, 0, 0, 1, true, 1},   // one item: no slider
        {6004, 5, 0, 1, 1, true, 1},   // several: the slider
        {6046, 0, 2, 0, 0, true, 1},   // a free fortune recovery
        {6046, 0, 0, 0, 0, false, 0},  // nothing left
        {6004, 0, 3, 0, 1, false, 1},  // strength takes no free recovery
        {2, 3, 0, 1, 1, true, 1},      // any other item is strength
    };
    for (const auto& c : cases) {
        // The owned count is set before the dialog is built, because its slider and count are
        // checked with no update in between.
        own(c.item, c.owned);
        UseMedicineViewCxtData dialog(c.item, c.free);
        EXPECT_EQ(static_cast<int>(dialog.sliderStatus), c.slider) << c.item << " " << c.owned;
        EXPECT_EQ(static_cast<int>(dialog.cType), c.type) << c.item;
        EXPECT_EQ(dialog.canUse(), c.canUse) << c.item << " " << c.owned << " " << c.free;
        EXPECT_EQ(dialog.useCount(), c.count) << c.item << " " << c.owned << " " << c.free;
    }
    own(6004, 5);
    UseMedicineViewCxtData dialog(6004, 0);
    // Moving the slider changes the count to be used: 4 of the 5 owned, where the dialog starts at
    // 1.
    dialog.UpdateCurNum(4);
    EXPECT_EQ(dialog.useCount(), 4);
}

}  // namespace

namespace {

TEST_F(JourneyEventsTest, TheTravelTextShowsAnIconOnlyForAnItem) {
    // The same text is shown first without an item and then with one, so the icon is the only
    // difference.
    for (int item : {0, 1002}) {
        TravelFontEffect::showTravelFont({10, 20}, item, "+5", nullptr);
        // The effect manager is asked by type and hands back the base class, so a wrong or missing
        // effect shows up as null here.
        auto* effect =
            dynamic_cast<TravelFontEffect*>(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::TravelFont));
        ASSERT_NE(effect, nullptr);
        auto* tip = effect->item();
        ASSERT_TRUE(tip && tip->com_tips) << item;
        EXPECT_EQ(engine::ui::probe::drawnText(*tip->com_tips->txt_msg), "+5");
        EXPECT_EQ(tip->com_tips->loader_itemImg->url().empty(), item == 0);
        EXPECT_EQ(tip->com_tips->loader_itemImg->displayed(), item != 0)
            << "the icon's place only for an item";
        // Two seconds pass before the next round asks for an effect of the same type, which gives
        // the first text time to finish.
        frames(120);
    }
}

// The travel windows over the events' data, each event kind and a building with every kind of
// character: no lookup into the package misses.
struct JourneyWindowSweepTest : windowsweep::WindowSweep<JourneyEventsTest> {};

TEST_F(JourneyWindowSweepTest, EveryTravelWindowLooksUpNothingItsPackageLacks) {
    pushTravel(5, 80, 0, 1);
    // Made once and captured by value, so the seat is already delivered when the windows that show
    // this apprentice are opened.
    const auto met = metApprentice();
    // Each entry holds the window type, words to name the case and the call that opens it. The
    // calls are only stored here. A type is listed again for each kind of content, since other
    // content can ask for other pictures and texts.
    const windowsweep::Shown shown[] = {
        {ViewType::Jounrney, "the map with strength and fortune", [this] { showJourneyView(*ui); }},
        {ViewType::JourneyEvent, "a hero's skill reward",
         [this] { showJourneyEventView(*ui, result(1, 100001, 5001, 1005, "3"), 95); }},
        {ViewType::JourneyEvent, "nothing at the npcs",
         [this] { showJourneyEventView(*ui, result(-1, 100001), 95); }},
        {ViewType::JourneyEvent, "gold",
         [this] { showJourneyEventView(*ui, result(2, 100002, 0, 2, "100"), 95); }},
        {ViewType::JourneyEvent, "an apprentice met", [this, met] { showJourneyEventView(*ui, met, 80); }},
        {ViewType::ApprenticeRewards, "an apprentice met",
         [this, met] { showApprenticeRewardsView(*ui, met, nullptr); }},
        {ViewType::JourneyBuildInfo, "a hero, an npc and an apprentice",
         [this] { showJourneyBuildInfoView(*ui, 100001); }},
        {ViewType::QuickTravel, "skill, intimacy and gold",
         [this] {
             // One result for each reward group, so the summary is drawn with all three of its
             // titles.
             showQuickTravelRewardView(
                 *ui,
                 {result(1, 1, 5001, 1005, "2"), result(1, 1, 5001, 1002, "7"), result(2, 1, 0, 2, "100")},
                 nullptr);
         }},
        {ViewType::UseMedicine, "strength items", [this] { showUseMedicineView(*ui, 6004, 0); }},
        {ViewType::UseMedicine, "a free fortune recovery", [this] { showUseMedicineView(*ui, 6046, 2); }},
    };
    // Has to come before the windows are opened: with 5 items the strength dialog shows its slider
    // as well.
    own(6004, 5);
    openShown(shown);
    // Comes last, when the lookups of all the windows above have been made.
    failOnWarnings();
}

}  // namespace

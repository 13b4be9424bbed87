/*
 * Feeds server messages to the window of unfinished cooperation entries and checks what it draws,
 * selects and sends. The fixture fills the text, character, title and config tables, then starts
 * the journey; push() delivers entries as a server answer, and open() shows the window on the
 * state held at that time. Some tests push again while the window is open and expect it to follow.
 * Button presses are judged by the request last sent or by the window that opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "core/TimeCounter.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/EntrepreneurshipNotyetView.h"
#include "game/items/ItemDialogViews.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/apprentices/JourneyFixture.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using journeytest::JourneyFixture;
using vell::ui::ViewType;
using Window = EntrepreneurshipNotyetView;

// The values go into the messages as plain integers, so the numbers matter and not just their
// order. An entry pushed with kSuccess leaves the list.
enum Status : int { kWait = 0, kPublish = 1, kReject = 2, kTimeOut = 3, kSuccess = 4 };

struct CooperationEntriesTest : JourneyFixture {
    CooperationEntriesTest() {
        texts({{"apprentice_txt_zdwjqqhzz", "Sent to {0} ({1})"},
               {"apprentice_txt_qfqqhzz", "Sent to all"},
               {"apprentice_txt_cyqqbj", "Refused"},
               {"btn_quxiao", "Withdraw"},
               {"btn_queren", "OK"}});
        // The second number decides the gender mark: 5001 has 1 and draws txt_male, 5002 has 2 and
        // draws txt_female.
        characters({{5001, 1, 3}, {5002, 2, 3}, {5003, 1, 3}});
        vellGameData::TC_APPRENTICE_TITLE_ARRAY titles;
        auto* title = titles.add_items();
        title->set_id(1);
        // Pairs of item id and count. Item 1 is listed with 5 and again with 20, and the lookup is
        // expected to give 20, so the later pair wins.
        title->set_need_item("1,5;7,20;1,20");
        vell::test::putTable(titles);
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        auto* rule = config.add_items();
        rule->set_env_key("apprentice_cooperative_return_rule");
        // The expected refunds match the last pair: item 1 returns 0.8 of its count and item 7
        // returns 0.6.
        rule->set_env_value("0.5,0.5;0.7,0.7;0.8,0.6");
        vell::test::putTable(config);
        startJourney();
    }
    static moraline::CooperationDataMsg entry(std::int64_t id, int status, std::int32_t no = 5001) {
        return journeytest::cooperationEntry(id, status, no);
    }
    void push(std::initializer_list<moraline::CooperationDataMsg> entries) {
        moraline::GetUnCooperationDataResp msg;
        for (const auto& e : entries) *msg.add_data() = e;
        deliver(ProtoColID::S_GET_UN_COOPERATION_DATA, msg);
        frames(2);
    }
    // Gives null both when the window is missing and when it exists but is not shown, so one
    // ASSERT_NE covers the two.
    Window* open() {
        showEntrepreneurshipNotyet(*ui);
        frames(10);
        auto* window = ui->GetGameWindow<Window>(ViewType::EntrepreneurshipNotyet);
        return window && window->isShown ? window : nullptr;
    }
    static Bnd::apprentice::UIEntrepreneurshipNotyetView* binding(Window& w) {
        return w.getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>();
    }
    static std::string label(engine::ui::TextField* field) {
        return field ? field->var("label").value_or("") : std::string("<missing>");
    }
    // Which drawn icons look chosen (the selection frame or the list's own highlight), in order: "1"
    // chosen, "0" not.
    static std::string marks(Window& w) {
        std::string out;
        auto* list = binding(w)->list_hero;
        for (int i = 0; i < list->numChildren(); ++i) {
            auto* icon = list->getChildAt(i);
            // The conditional binds looser than ||, so either highlight gives "1". Three rows with
            // the second chosen read "010".
            out += drawsPart(icon, "selFrame") || drawsPart(icon, "look_selected") ? "1" : "0";
        }
        return out;
    }
    // Whether the page without entries is drawn: its note in place of the list and the panel.
    static bool drawsNoEntries(Window& w) {
        auto* b = binding(w);
        return drawsPart(b->txt_noStudent, "txt_noStudent") && !drawsPart(b->list_hero, "list_hero") &&
               engine::ui::probe::drawnOf(*b->mc_info).empty();
    }
};

TEST_F(CooperationEntriesTest, WithoutEntriesThePageIsEmptyAndTrainingIsOffered) {
    auto* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(drawsNoEntries(*window));
    EXPECT_EQ(window->infoView, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*binding(*window)->btn_trainApprentice));
    frames(10);
    EXPECT_NE(ui->GetGameWindow(ViewType::ApprenticeTrain), nullptr);
}

TEST_F(CooperationEntriesTest, TheSelectionFollowsOneEntryAndASuccessRebuildsTheList) {
    push({entry(1, kWait), entry(2, kReject, 5002), entry(3, kWait, 5003)});
    auto* window = open();
    ASSERT_NE(window, nullptr);
    auto* ui_ = binding(*window);
    EXPECT_FALSE(drawsNoEntries(*window));
    EXPECT_EQ(marks(*window), "100");
    EXPECT_EQ(label(ui_->mc_info->txt_giveName), "App1");
    // The background, the chosen apprentice's picture and every entry's head.
    const auto& d = *window->contextData;
    EXPECT_EQ(backgroundOf(ui_->mc_bg), d.apprenticeBg);
    // Guards the next comparison, where two empty strings would match and prove nothing.
    EXPECT_FALSE(d.apprenticeImage.empty());
    EXPECT_EQ(pictureIn(*window, ui_->com_heroImg, "loader_img"), d.apprenticeImage);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pictureIn(*window, ui_->list_hero->getChildAt(k), "com_headIcon.img_head"),
                  (*d.apprenticeList)[static_cast<std::size_t>(k)].apprenticeIcon);

    ASSERT_TRUE(engine::ui::probe::click(*ui_->list_hero->getChildAt(1)));
    EXPECT_EQ(marks(*window), "010");
    EXPECT_EQ(label(ui_->mc_info->txt_giveName), "App2");
    EXPECT_EQ(label(ui_->mc_info->txt_tips), "Refused");
    // A refused entry has no offer left to withdraw, so the same button reads OK and sends a
    // reset, not a cancel.
    EXPECT_EQ(engine::ui::probe::drawnText(*ui_->mc_info->btn_cancel), "OK");

    // Entry 1 is renamed while entry 2 is selected. A panel redrawn from any changed entry would
    // now show "Other".
    auto renamed = entry(1, kWait);
    renamed.set_name("Other");
    push({renamed, entry(2, kReject, 5002), entry(3, kWait, 5003)});
    EXPECT_EQ(label(ui_->mc_info->txt_giveName), "App2") << "only the selected entry is followed";

    ASSERT_TRUE(engine::ui::probe::press(*ui_->mc_info->btn_cancel));
    const auto reset = lastSent<moraline::ResetWaitStatusReq>(ProtoColID::S_RESET_COOPERATION_WAIT);
    ASSERT_TRUE(reset.has_value());
    // The request carries the selected entry's id, 2, and not its row index, 1.
    EXPECT_EQ(reset->cooperationid(), 2);

    // Success takes entry 2 out and leaves entries 1 and 3. The selected one is gone, so the
    // choice falls back to the first row: curID becomes 1 and the panel shows its new name.
    push({renamed, entry(2, kSuccess, 5002), entry(3, kWait, 5003)});
    EXPECT_EQ(window->contextData->apprenticeList->size(), 2u);
    EXPECT_EQ(window->contextData->curID, 1);
    EXPECT_EQ(marks(*window), "10");
    EXPECT_EQ(label(ui_->mc_info->txt_giveName), "Other");

    push({entry(1, kSuccess), entry(3, kSuccess, 5003)});
    EXPECT_TRUE(drawsNoEntries(*window));
}

TEST_F(CooperationEntriesTest, ARunningOfferCountsDownShowsItsBubbleAndWithdrawsWithItsRefund) {
    auto toOne = entry(1, kPublish);
    // Ninety seconds ahead reads as 00:01:30. The few frames up to the check must not use up a
    // whole second.
    toOne.set_publishendtime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 90));
    toOne.set_itemid(1);
    toOne.mutable_partnerinfo()->set_partnerid(77);
    toOne.mutable_partnerinfo()->set_nickname("Zoe");
    // No partner and no end time are set, which is what makes the bubble say "Sent to all" and
    // leaves the countdown blank.
    auto toAll = entry(2, kPublish, 5002);
    toAll.set_itemid(7);
    push({toOne, toAll, entry(3, kWait, 5003)});
    auto* window = open();
    ASSERT_NE(window, nullptr);
    auto* ui_ = binding(*window);
    frames(2);
    EXPECT_EQ(ui_->mc_info->txt_cdNum->text(), "00:01:30");
    EXPECT_TRUE(ui_->txt_dialog->visible());
    EXPECT_EQ(label(ui_->txt_dialog), "Sent to Zoe (77)");
    EXPECT_EQ(engine::ui::probe::drawnText(*ui_->mc_info->btn_cancel), "Withdraw");

    // Paid with 20 diamonds (the last pair of item 1): 0.8 of them come back.
    ASSERT_TRUE(engine::ui::probe::press(*ui_->mc_info->btn_cancel));
    frames(10);
    auto* refund = ui->GetGameWindow<ReturnItemView>(ViewType::ReturnItem);
    ASSERT_NE(refund, nullptr);
    auto* dialog = refund->getUI<Bnd::common::UIReturnItemWindow>();
    EXPECT_EQ(dialog->txt_returnNum->text(), "+16");
    // Closing the dialog backs out, so no cancel request may have gone out by now.
    ASSERT_TRUE(engine::ui::probe::press(*engine::ui::probe::find(*dialog, "btn_close")));
    EXPECT_FALSE(lastSent<moraline::CancelPublishReq>(ProtoColID::S_COOPERATION_CANCEL).has_value());

    // At 60 frames a second this is 95 seconds, past the 90 second end, so the countdown has to
    // stop at zero.
    frames(95 * 60);
    EXPECT_EQ(ui_->mc_info->txt_cdNum->text(), "00:00:00");

    window->onItemClick(ui_->list_hero->getChildAt(1));
    EXPECT_EQ(label(ui_->txt_dialog), "Sent to all");
    EXPECT_EQ(ui_->mc_info->txt_cdNum->text(), "") << "no end time, no countdown";
    ASSERT_TRUE(engine::ui::probe::press(*ui_->mc_info->btn_cancel));
    frames(10);
    // The dialog was closed and opened again, so its pointer is fetched anew. Item 7 pays back 20
    // times 0.6, which is 12.
    dialog =
        ui->GetGameWindow<ReturnItemView>(ViewType::ReturnItem)->getUI<Bnd::common::UIReturnItemWindow>();
    EXPECT_EQ(dialog->txt_returnNum->text(), "+12");
    ASSERT_TRUE(engine::ui::probe::press(*engine::ui::probe::find(*dialog, "btn_ok")));
    const auto cancel = lastSent<moraline::CancelPublishReq>(ProtoColID::S_COOPERATION_CANCEL);
    ASSERT_TRUE(cancel.has_value());
    EXPECT_EQ(cancel->cooperationid(), 2);

    window->onItemClick(ui_->list_hero->getChildAt(2));
    EXPECT_FALSE(ui_->txt_dialog->visible());
}

TEST_F(CooperationEntriesTest, RefundsAndItemCountsFollowTheTitleAndTheRule) {
    push({entry(4, kPublish)});
    // Item 1 takes 20 from its last pair and refunds 20 times 0.8, which is 16. Item 7 refunds 12.
    // Item 0 is not in the title, so its count and refund are zero.
    const struct {
        std::int32_t item;
        std::int32_t count;
        const char* refund;
    } cases[] = {{1, 20, "16"}, {7, 20, "12"}, {0, 0, "0"}};
    for (const auto& c : cases) {
        // The first argument is the entry's id, 4, and not a title id.
        EXPECT_EQ(apprentices::getItemCountByItemId(4, c.item), c.count) << c.item;
        EXPECT_EQ(apprentices::refundText(c.item, c.count), c.refund) << c.item;
    }
    // The count is used as passed, not compared with the title's 20: 25 times 0.6 is 15.
    EXPECT_EQ(apprentices::refundText(7, 25), "15");
    EXPECT_EQ(apprentices::getItemCountByItemId(99, 1), 0) << "no such entry";
}

// The order matters: the records arrive first and wait in the shared state, then the opening
// window reads them and clears them.
TEST_F(CooperationEntriesTest, TheRefusalIsKeptUntilThePanelTakesIt) {
    auto refused = entry(5, kReject);
    push({refused});
    moraline::GetCooperationFailedResp failed;
    auto* record = failed.add_data();
    record->set_apprenticeno(5001);
    record->set_apprenticename("App5");
    record->set_status(kReject);
    record->set_rejectusername("Nova");
    record->set_apprenticeid(5);
    apprentices->GetCooperationFailedReq();
    deliver(ProtoColID::S_GET_COOPERATION_FAILED, failed);
    ASSERT_TRUE(apprentices->hasCooperationFaileList()) << "asking does not consume the list";
    ASSERT_TRUE(apprentices->hasCooperationFaileList());

    auto* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(label(binding(*window)->mc_info->txt_targetName), "Nova");
    EXPECT_FALSE(apprentices->hasCooperationFaileList()) << "the panel took the records over";
}

// Each status of an entry draws its own panel and icon mark: nothing while waiting, the running
// offer's strip, countdown and mark, the refusal's strip with who refused, and the time-out's strip;
// the gender mark follows the apprentice.
TEST_F(CooperationEntriesTest, EachStatusDrawsItsPanelAndIconMark) {
    // A part named in neither list is not checked by name, though it still counts in the
    // comparison of whole looks.
    struct Case {
        int status;
        std::int32_t no;
        std::vector<const char*> drawn, absent;
    };
    const Case cases[] = {
        {kWait,
         5001,
         {"txt_male", "btn_release"},
         {"state_publish", "state_reject", "state_timeout", "mark_publish", "mark_answered", "txt_cdNum",
          "txt_female"}},
        {kPublish,
         5002,
         {"state_publish", "mark_publish", "txt_female", "btn_cancel"},
         {"state_reject", "state_timeout", "mark_answered", "txt_male"}},
        {kReject,
         5001,
         {"state_reject", "mark_answered", "btn_cancel"},
         {"state_publish", "state_timeout", "mark_publish", "txt_cdNum"}},
        {kTimeOut,
         5001,
         {"state_timeout", "mark_answered", "btn_cancel"},
         {"state_publish", "state_reject", "mark_publish", "txt_cdNum"}},
    };
    std::vector<std::string> looks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto record = entry(1, c.status, c.no);
        // The end lies 600 seconds ahead, far beyond the frames this case runs, so the offer is
        // still running when it is read.
        if (c.status == kPublish)
            record.set_publishendtime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 600));
        push({record});
        auto* window = open();
        ASSERT_NE(window, nullptr);
        auto* b = binding(*window);
        std::string look;
        // The cast gives both elements one pointer type, which the braced list needs to compile.
        // The drawn paths of the panel and the row join into one string that stands for the whole
        // look.
        for (auto* part : {static_cast<engine::ui::UiObject*>(b->mc_info), b->list_hero->getChildAt(0)})
            for (const auto& e : engine::ui::probe::drawnOf(*part)) look += e.path + ";";
        // The slash ties the match to the start of a path segment; a longer name with the same
        // beginning would match too.
        for (const auto* name : c.drawn)
            EXPECT_NE(look.find(std::string("/") + name), std::string::npos) << name;
        for (const auto* name : c.absent)
            EXPECT_EQ(look.find(std::string("/") + name), std::string::npos) << name;
        EXPECT_EQ(std::find(looks.begin(), looks.end(), look), looks.end()) << "drawn as an earlier status";
        looks.push_back(look);
        // Ends this case before the next record is pushed, so that each status is drawn by a new
        // opening.
        DestroyApprentice(*ui);
        frames(2);
    }
}

// The calls depend on their order, because the window remembers its last result: kTimeOut gives 2
// and the unknown 9 repeats it, then kPublish gives 1 and -1 repeats that.
TEST_F(CooperationEntriesTest, AStatusOutsideTheTableKeepsTheMarkDrawnBefore) {
    auto* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->AnalysisRequestStatus(kTimeOut), 2);
    EXPECT_EQ(window->AnalysisRequestStatus(9), 2);
    EXPECT_EQ(window->AnalysisRequestStatus(kPublish), 1);
    EXPECT_EQ(window->AnalysisRequestStatus(-1), 1);
}

// The apprentices not yet in business, one of each state, and the list without any: no lookup into the
// package misses.
struct CooperationEntriesSweepTest : windowsweep::WindowSweep<CooperationEntriesTest> {};

TEST_F(CooperationEntriesSweepTest, TheEntriesWindowLooksUpNothingItsPackageLacks) {
    // Each opener is a lambda, so building the array opens nothing. The entries are pushed inside
    // the second opener, because pushing them before the array would fill the list for the empty
    // case as well.
    const windowsweep::Shown shown[] = {
        {ViewType::EntrepreneurshipNotyet, "no apprentice", [this] { showEntrepreneurshipNotyet(*ui); }},
        {ViewType::EntrepreneurshipNotyet, "waiting, publishing and refused apprentices",
         [this] {
             push({entry(1, kWait), entry(2, kPublish, 5002), entry(3, kReject, 5003)});
             showEntrepreneurshipNotyet(*ui);
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace

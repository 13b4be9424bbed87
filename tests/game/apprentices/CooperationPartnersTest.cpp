/*
 * Plays through finding a partner: publishing an offer to everyone or to one player, browsing the
 * offers of others, and confirming one. Each test opens a window through its launcher, answers its
 * request with a hand-made response and checks the windows, the data behind them and the message
 * sent. Entry 1 is the player's side in these tests, and offers() supplies the other side. An
 * answer must be delivered for the flow to move on, since the windows close or fill only when it
 * arrives.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationPartnerViews.h"
#include "game/apprentices/CooperationRecordViews.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/apprentices/CooperationFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using cooperationtest::kPublish;
using cooperationtest::kWait;
using engine::ui::probe::press;
using vell::ui::ViewType;

struct CooperationPartnersTest : cooperationtest::CooperationFixture {
    // Entry 1 waits and has title 1, so its costs are the two rows 4001 and 4003.
    CooperationPartnersTest() { push({entry(1, kWait), entry(2, kPublish, 2)}); }

    PusherEntrepreneurshipView* publish(std::int64_t id = 1) {
        showPusherEntrepreneurship(*ui, id);
        frames(30);
        return shownWindow<PusherEntrepreneurshipView>(ViewType::PusherEntrepreneurship);
    }
    RecruitPartnersView* recruit() {
        showRecruitPartnersView(*ui, 1);
        frames(30);
        return shownWindow<RecruitPartnersView>(ViewType::RecruitPartners);
    }
    // Offer i gets the id 900 + i, so three offers are 900, 901 and 902. Later checks work out the
    // expected id from the position. A count of 0 is still a successful answer, only without
    // offers.
    void offers(int count) {
        moraline::SearchServerCooperationResp answer;
        answer.set_ret(0);
        for (int i = 0; i < count; ++i) {
            auto* offer = answer.add_cooperationdata();
            offer->set_userid(500 + i);
            offer->set_nickname("Owner" + std::to_string(i));
            offer->set_cooperationid(900 + i);
            offer->set_cooperationname("Offer" + std::to_string(i));
            offer->set_level(1);
            offer->set_fashion(12345);
            offer->set_apprenticeno(5002);
        }
        deliver(ProtoColID::S_COOPERATION_SERVER_SEARCH, answer);
        frames(2);
    }
    // Which offer image is in front (child 0 of the carousel's places), by its number.
    static int front(RecruitPartnersView& w) {
        auto* items = w.getUI<Bnd::apprentice::UIRecruitPartnersView>()->mc_items;
        for (int k = 0; k < 3; ++k) {
            auto* item = k == 0 ? items->mc_item0 : k == 1 ? items->mc_item1 : items->mc_item2;
            // The front image is the one that does not take touches, since tapping it would change
            // nothing. If all three take touches, no image is in front and the result is -1.
            if (!item->touchable()) return k;
        }
        return -1;
    }
};

TEST_F(CooperationPartnersTest, ThePublishDialogChoosesACostAndPublishesToAll) {
    auto* w = publish();
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::apprentice::UIPusherEntrepreneurshipView>()->list;
    ASSERT_EQ(list->numChildren(), 2);
    auto* first = dynamic_cast<Bnd::apprentice::UIPusherItem*>(list->getChildAt(0));
    auto* second = dynamic_cast<Bnd::apprentice::UIPusherItem*>(list->getChildAt(1));
    EXPECT_EQ(var(first->txt_num, "value"), "3/1") << "owned/needed";
    EXPECT_EQ(pictureIn(*w, first, "mc_icon.loader_img"), w->contextData->itemList[0].itemData.icon);
    EXPECT_FALSE(w->contextData->itemList[0].itemData.icon.empty());
    EXPECT_TRUE(first->btn_sel->selected());
    // The first cost row is chosen at opening, without a click.
    EXPECT_EQ(w->contextData->currentItemID, 4001);

    ASSERT_TRUE(press(*second));  // the player picks the second cost row
    // Item 4003 can be chosen although the bag holds one of the three needed; the dialog does not
    // block the row.
    EXPECT_EQ(w->contextData->currentItemID, 4003);
    EXPECT_FALSE(first->btn_sel->selected());
    EXPECT_TRUE(second->btn_sel->selected());

    auto* binding = w->getUI<Bnd::apprentice::UIPusherEntrepreneurshipView>();
    // An odd number of clicks turns the world notice off, an even one leaves it on.
    for (const bool notice : {false, true}) {
        ASSERT_TRUE(press(*binding->btn_sharetoworld));
        EXPECT_EQ(binding->btn_sharetoworld->selected(), notice) << "the toggle shows the notice's state";
        ASSERT_TRUE(press(*binding->btn_all));
        const auto sent = lastSent<moraline::ServerPublishReq>(ProtoColID::S_COOPERATION_SERVER_PUBLISH);
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->notice(), notice);
        EXPECT_EQ(sent->cooperationid(), 1);
        EXPECT_EQ(sent->itemid(), 4003);
    }
    moraline::ServerPublishResp refused;
    // Any ret other than 0 stands for a refusal here. The dialog has to stay open so that the
    // player can try again, which the next press does.
    refused.set_ret(5);
    deliver(ProtoColID::S_COOPERATION_SERVER_PUBLISH, refused);
    frames(30);
    EXPECT_NE(shownWindow<PusherEntrepreneurshipView>(ViewType::PusherEntrepreneurship), nullptr);
    ASSERT_TRUE(press(*binding->btn_all));
    moraline::ServerPublishResp done;
    done.set_ret(0);
    deliver(ProtoColID::S_COOPERATION_SERVER_PUBLISH, done);
    frames(30);
    EXPECT_EQ(shownWindow<PusherEntrepreneurshipView>(ViewType::PusherEntrepreneurship), nullptr);
}

TEST_F(CooperationPartnersTest, ATypedPlayerIdIsCheckedBeforeAnythingIsSent) {
    // The text is judged as a number, not as typed: "0077" equals the player's own id 77 and is
    // refused. The largest signed 64-bit value still goes out, while a longer number is treated
    // like no id.
    const struct {
        const char* typed;
        const char* box;  // "" when the request goes out
    } cases[] = {
        {"", "Type an id"},
        {"77", "Not yourself"},
        {"0077", "Not yourself"},  // the same number
        {"12a", "Type an id"},
        {"-5", "Type an id"},
        {"99999999999999999999", "Type an id"},  // beyond 64 bits
        {"9223372036854775807", ""},
        {"123", ""},
    };
    for (const auto& c : cases) {
        auto* w = publish();
        ASSERT_NE(w, nullptr);
        auto* binding = w->getUI<Bnd::apprentice::UIPusherEntrepreneurshipView>();
        binding->input_Id->typeText(c.typed);
        // The count is compared, not the last message, so a request left from an earlier case
        // cannot be mistaken for a new one.
        const auto before = sentCount(ProtoColID::S_COOPERATION_PLAYER_PUBLISH);
        ASSERT_TRUE(press(*binding->btn_point));
        frames(30);
        EXPECT_EQ(boxText(), c.box) << c.typed;
        if (*c.box) {
            EXPECT_EQ(sentCount(ProtoColID::S_COOPERATION_PLAYER_PUBLISH), before) << c.typed;
            // The box has to be closed here, or boxText() would still find it in the next case.
            if (auto* box = shownWindow<vell::ui::MessageBoxUIView>(ViewType::MessageBox)) box->okClick();
        } else {
            const auto sent = lastSent<moraline::PlayerPublishReq>(ProtoColID::S_COOPERATION_PLAYER_PUBLISH);
            ASSERT_TRUE(sent.has_value());
            // Turning the id back into text and comparing it with the input shows that no digit
            // was lost, even at the 64-bit limit.
            EXPECT_EQ(std::to_string(sent->userid()), c.typed);
            EXPECT_EQ(sent->itemid(), 4001);
        }
        w->hide();
        frames(30);
    }
}

// The player's id is typed into a field drawn as a box on the dialog's panel, beside the button that
// sends it; a tap reaches the field.
TEST_F(CooperationPartnersTest, TheIdFieldIsDrawnAsABoxBesideItsButtonThatATapReaches) {
    auto* w = publish();
    ASSERT_NE(w, nullptr);
    auto* binding = w->getUI<Bnd::apprentice::UIPusherEntrepreneurshipView>();
    ASSERT_TRUE(binding && binding->input_Id && binding->btn_point);
    // Both boxes are measured on this one snapshot, so their positions can be compared.
    const auto screen = engine::ui::probe::drawn();
    const auto box = drawnlayout::fieldBox(*binding->input_Id, screen);
    ASSERT_TRUE(box.has_value()) << "the field stands on nothing";
    const auto send = drawnlayout::drawnBox(*binding->btn_point, screen);
    EXPECT_LE(box->right(), send.x) << "the field stands left of its button";
    const float middle = box->y + box->height / 2;
    // Only the field's middle has to fall within the button's height, so the two may differ in
    // size.
    EXPECT_TRUE(send.y < middle && middle < send.bottom()) << "on the button's line";
    const auto tapped = engine::ui::probe::tap(*binding->input_Id);
    EXPECT_TRUE(tapped) << tapped.fault;
}

TEST_F(CooperationPartnersTest, WithoutOffersThePageIsEmptyAndNothingCanBeAgreed) {
    auto* w = recruit();
    ASSERT_NE(w, nullptr);
    const auto search =
        lastSent<moraline::SearchServerCooperationReq>(ProtoColID::S_COOPERATION_SERVER_SEARCH);
    ASSERT_TRUE(search.has_value());
    EXPECT_EQ(search->cooperationid(), 1);
    // The search made on opening does not use an item; the refresh button's search does.
    EXPECT_FALSE(search->useitem());
    offers(0);
    auto* binding = w->getUI<Bnd::apprentice::UIRecruitPartnersView>();
    // The page without offers: its message, no pictures, no browsing and no agreement to tap.
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->mc_items).empty());
    EXPECT_TRUE(drawsPart(binding->txt_msg, "txt_msg"));
    for (auto* button : {binding->btn_prev, binding->btn_next, binding->btn_Partnership})
        EXPECT_FALSE(engine::ui::probe::click(*button)) << button->name() << " is drawn and taken";
    for (auto* text : {binding->mc_partnerInfo->txt_name, binding->mc_partnerInfo->txt_value1,
                       binding->mc_partnerInfo->txt_value2, binding->mc_partnerInfo->txt_value3})
        EXPECT_EQ(var(text), "None");
    EXPECT_EQ(var(binding->mc_myInfo->txt_value1), "App1");
    EXPECT_EQ(var(binding->mc_myInfo->txt_value2), "Clerk");
    EXPECT_EQ(backgroundOf(binding->mc_bg), w->contextData->bgImg);

    // The result of the press is ignored, because a button that cannot be pressed is fine here.
    // What counts is that no confirmation window exists afterwards, not even a hidden one.
    press(*binding->btn_Partnership);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::EntrepreneurshipSure), nullptr) << "no offer, no confirmation";

    ASSERT_TRUE(press(*binding->btn_fresh));
    offers(1);
    // A single offer: its picture alone, nothing to browse to, the agreement offered.
    EXPECT_TRUE(drawsPart(binding->mc_items->mc_item0, "mc_item0"));
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->mc_items->mc_item1).empty());
    EXPECT_FALSE(drawsPart(binding->txt_msg, "txt_msg"));
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->btn_prev).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->btn_next).empty());
    EXPECT_FALSE(engine::ui::probe::drawnOf(*binding->btn_Partnership).empty());
    // The offer's apprentice is 5002, a female character, so title 1 reads "Lady", while the
    // player's own 5001 reads "Clerk".
    EXPECT_EQ(var(binding->mc_partnerInfo->txt_value2), "Lady");
}

TEST_F(CooperationPartnersTest, TheCarouselStepsThroughThreeOffers) {
    auto* w = recruit();
    ASSERT_NE(w, nullptr);
    offers(3);
    auto* binding = w->getUI<Bnd::apprentice::UIRecruitPartnersView>();
    EXPECT_EQ(front(*w), 0);
    // Starting from 0, three steps visit 1, 2 and 0 again, so the carousel wraps. The 40 frames
    // let the turn finish before the front image is read.
    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(press(*binding->btn_next));
        frames(40);
        EXPECT_EQ(front(*w), expected);
        EXPECT_EQ(w->contextData->currentSelPartnerData.cooperationId, 900 + expected);
    }
    ASSERT_TRUE(press(*binding->btn_prev));
    // One step back from 0 wraps the other way, to 2.
    frames(40);
    EXPECT_EQ(front(*w), 2);
    w->pick(2);
    EXPECT_EQ(w->contextData->currentSelPartnerData.cooperationId, 902) << "the front image changes nothing";

    // A refresh answer puts its first offer in front; the next step shows the second.
    ASSERT_TRUE(press(*binding->btn_fresh));
    // The front was 2 before this answer. Had that position been kept, the next step would wrap to
    // offer 900 instead of reaching 901.
    offers(3);
    EXPECT_EQ(front(*w), 0);
    ASSERT_TRUE(press(*binding->btn_next));
    // No frames run after the press, so the selection has to change at once and not when the turn
    // ends.
    EXPECT_EQ(w->contextData->currentSelPartnerData.cooperationId, 901);
}

TEST_F(CooperationPartnersTest, TheRefreshWaitsTenSecondsAndStopsWithItsWindow) {
    auto* w = recruit();
    ASSERT_NE(w, nullptr);
    offers(2);
    auto* binding = w->getUI<Bnd::apprentice::UIRecruitPartnersView>();
    ASSERT_TRUE(press(*binding->btn_fresh));
    const auto search =
        lastSent<moraline::SearchServerCooperationReq>(ProtoColID::S_COOPERATION_SERVER_SEARCH);
    ASSERT_TRUE(search.has_value());
    EXPECT_TRUE(search->useitem());
    frames(2);
    EXPECT_FALSE(binding->btn_fresh->enabled());
    EXPECT_TRUE(binding->txt_time->visible());
    EXPECT_EQ(binding->txt_time->text(), "00:00:10");
    // Five seconds in, the button is still locked. Six more bring the total to eleven, past the
    // ten second wait, so it is free again and the timer is hidden.
    frames(5 * 60);
    EXPECT_FALSE(binding->btn_fresh->enabled());
    frames(6 * 60);
    EXPECT_TRUE(binding->btn_fresh->enabled());
    EXPECT_FALSE(binding->txt_time->visible());
    EXPECT_EQ(binding->txt_time->text(), "00:00:00");

    // Closed while waiting: the countdown and the re-enable end with the window.
    ASSERT_TRUE(press(*binding->btn_fresh));
    frames(2);
    // The window goes away with most of the ten seconds left. Running eleven more seconds passes
    // the moment when the button would be re-enabled, so a timer that outlived its window would
    // fire here.
    w->hide();
    frames(11 * 60);
    EXPECT_EQ(shownWindow<RecruitPartnersView>(ViewType::RecruitPartners), nullptr);
}

TEST_F(CooperationPartnersTest, TheConfirmationAgreesAndOpensTheSuccess) {
    // The step to the next offer selects 901, and that id has to reach the confirmation and its
    // request.
    auto* recruitWindow = recruit();
    ASSERT_NE(recruitWindow, nullptr);
    offers(2);
    ASSERT_TRUE(press(*recruitWindow->getUI<Bnd::apprentice::UIRecruitPartnersView>()->btn_next));
    ASSERT_TRUE(press(*recruitWindow->getUI<Bnd::apprentice::UIRecruitPartnersView>()->btn_Partnership));
    frames(30);
    auto* w = shownWindow<EntrepreneurshipSureView>(ViewType::EntrepreneurshipSure);
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::apprentice::UIEntrepreneurshipSureView>()->list;
    ASSERT_EQ(list->numChildren(), 2);
    // This list puts the needed amount first, the reverse of the publish dialog, where the same
    // item reads "3/1".
    EXPECT_EQ(var(dynamic_cast<Bnd::apprentice::UIPusherItem*>(list->getChildAt(0))->txt_num, "value"), "1/3")
        << "needed/owned";
    w->setItemSelected(dynamic_cast<Bnd::apprentice::UIPusherItem*>(list->getChildAt(1)));
    ASSERT_TRUE(press(*w->getUI<Bnd::apprentice::UIEntrepreneurshipSureView>()->btn_ok));
    const auto agree = lastSent<moraline::AgreeServerCooperationReq>(ProtoColID::S_COOPERATION_AGREE_SERVER);
    ASSERT_TRUE(agree.has_value());
    EXPECT_EQ(agree->selfcooperationid(), 1);
    EXPECT_EQ(agree->othercooperationid(), 901);
    EXPECT_EQ(agree->itemid(), 4003);

    // One successful answer closes the confirmation and the search behind it, then opens the
    // success window. That window takes its gain from the record, where 250 is shown as "+250".
    moraline::AgreeServerCooperationResp answer;
    answer.set_ret(0);
    *answer.mutable_record() = record(1, 901);
    deliver(ProtoColID::S_COOPERATION_AGREE_SERVER, answer);
    frames(30);
    EXPECT_EQ(shownWindow<EntrepreneurshipSureView>(ViewType::EntrepreneurshipSure), nullptr);
    EXPECT_EQ(shownWindow<RecruitPartnersView>(ViewType::RecruitPartners), nullptr);
    auto* success = shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->contextData->value_fashion, "+250");
}

TEST_F(CooperationPartnersTest, AConfirmationWithoutAnOfferSendsNothing) {
    // The last argument is the partner's offer, and 0 means there is none. The window still opens
    // and its button can be pressed, but no request follows.
    showEntrepreneurshipSure(*ui, 1, 0);
    frames(30);
    auto* w = shownWindow<EntrepreneurshipSureView>(ViewType::EntrepreneurshipSure);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(press(*w->getUI<Bnd::apprentice::UIEntrepreneurshipSureView>()->btn_ok));
    EXPECT_FALSE(sentAny(ProtoColID::S_COOPERATION_AGREE_SERVER));
}

// The publish dialog over a waiting apprentice, the partner search over three offers and the
// confirmation of one: no lookup into the package misses.
struct CooperationPartnersSweepTest : windowsweep::WindowSweep<CooperationPartnersTest> {};

TEST_F(CooperationPartnersSweepTest, ThePartnerWindowsLookUpNothingTheirPackageLacks) {
    // The openers run only when the sweep calls them. The confirmation asks for 900, the id of the
    // first offer that the search's opener delivers.
    const windowsweep::Shown shown[] = {
        {ViewType::PusherEntrepreneurship, "a waiting apprentice",
         [this] { showPusherEntrepreneurship(*ui, 1); }},
        {ViewType::RecruitPartners, "three offers",
         [this] {
             showRecruitPartnersView(*ui, 1);
             offers(3);
         }},
        {ViewType::EntrepreneurshipSure, "an offer found", [this] { showEntrepreneurshipSure(*ui, 1, 900); }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace

/*
 * Plays the receiving side of cooperation requests: rows of applications that open on a panel of
 * candidates, agreeing, refusing one or all, and the window of failed requests with their refunds.
 * The player's own apprentices come in through push(), the applications and results through
 * delivered answers, and the tests compare the request sent, the window's data and what is drawn.
 * A test pushes its apprentices before it opens the window and delivers the applications after,
 * since the panel matches the two by title. An answer that changes the list redraws the rows, so
 * row pointers have to be fetched again after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/StringFormat.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationRecordViews.h"
#include "game/apprentices/CooperationRequestViews.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/apprentices/CooperationFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using cooperationtest::kPublish;
using cooperationtest::kReject;
using cooperationtest::kTimeOut;
using cooperationtest::kWait;
using engine::ui::probe::press;
using vell::ui::ViewType;
using Row = Bnd::apprentice::UIEntrepreneurReqItem;

// Adds to the shared fixture the steps of a session with the requests window and readers for its
// rows and panels.
struct CooperationRequestsTest : cooperationtest::CooperationFixture {
    // Returns null if the window is not shown after the 30 frames, so callers assert on the result
    // before using it. The callback is the one the window runs for its opener; most tests need
    // none.
    EntrepreneurshipRequestView* open(std::function<void()> callback = nullptr) {
        showEntrepreneurshipRequestView(*ui, std::move(callback));
        frames(30);
        return shownWindow<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest);
    }
    // Applications {cooperation id, title} of other players.
    void applications(std::initializer_list<std::pair<std::int64_t, int>> list) {
        // Derives names and user id from the cooperation id: 501 gives "Their501", "Player501" and
        // user 1501. An empty list still delivers an answer, just one without data, which is how
        // the empty page is reached.
        moraline::GetCooperationApplyResp answer;
        for (const auto& [id, title] : list) {
            auto* apply = answer.add_data();
            apply->set_id(id);
            apply->set_apprenticename("Their" + std::to_string(id));
            apply->set_apprenticeno(5002);
            // Seven digits, so that the money format of the row differs from the plain number.
            apply->set_fashion(1234567);
            apply->set_title(title);
            apply->set_userid(id + 1000);
            apply->set_nickname("Player" + std::to_string(id));
        }
        deliver(ProtoColID::S_GET_COOPERATION_APPLY_DATA, answer);
        frames(2);
    }
    // Answers an agreement or a refusal. The tests pass a record for an agreement and none for a
    // refusal; with no record the field stays unset in the message, and no success window is
    // expected.
    void dealt(int ret, std::optional<moraline::CooperationRecordData> rec = std::nullopt) {
        moraline::DealCooperationResp answer;
        answer.set_ret(ret);
        if (rec) *answer.mutable_record() = *rec;
        deliver(ProtoColID::S_COOPERATION_DEAL_PLAYER, answer);
        frames(30);
    }
    // A refused and a timed-out request, each refunding two of item 4001, then the failed-requests window.
    void showFailedRequests() {
        moraline::GetCooperationFailedResp failed;
        for (auto [status, name] : {std::pair{kReject, "Ann"}, std::pair{kTimeOut, "Bo"}}) {
            auto* f = failed.add_data();
            f->set_apprenticeno(5001);
            f->set_apprenticename(name);
            f->set_status(status);
            f->set_apprenticeid(7);
            auto* reward = f->mutable_reward()->add_reward();
            reward->set_itemid(4001);
            reward->set_value("2");
        }
        // The failures are requested and answered before the window opens, because the window
        // shows what the apprentices' data already holds.
        apprentices->GetCooperationFailedReq();
        deliver(ProtoColID::S_GET_COOPERATION_FAILED, failed);
        showEntrepreneurshipRequestFaileView(*ui);
    }
    // Null when the list has fewer rows or the child is of another type. Several tests dereference
    // the result at once, so they have to deliver enough applications beforehand.
    static Row* row(EntrepreneurshipRequestView& w, int i) {
        auto* list = w.getUI<Bnd::apprentice::UIEntrepreneurshipRequestView>()->list;
        return i < list->numChildren() ? dynamic_cast<Row*>(list->getChildAt(i)) : nullptr;
    }
    // Passes a null row through as a null panel, so it can be chained onto row() with one check at
    // the end.
    static CooperationInfo* panel(Row* r) { return r ? dynamic_cast<CooperationInfo*>(r->mc_info) : nullptr; }
    // Which of the panel's candidate rows are drawn chosen: "1" framed, "0" not.
    static std::string marks(CooperationInfo& p) {
        // One character per candidate in list order: "10" means two candidates with the first
        // chosen. Comparing the whole string also catches two rows framed at once.
        std::string out;
        for (int i = 0; i < p.list_apprentice->numChildren(); ++i)
            out += drawsPart(p.list_apprentice->getChildAt(i), "selFrame") ? "1" : "0";
        return out;
    }
    // Whether a row is drawn open: its panel shown below it.
    static bool drawnOpen(Row* r) { return r && !engine::ui::probe::drawnOf(*r->mc_info).empty(); }
    // Calls the handler directly with the row as the event's data. This tests the handler's own
    // reaction and does not depend on whether the row could be hit on screen.
    static void click(engine::ui::List& list, int i,
                      void (CooperationInfo::*handler)(engine::ui::EventContext&), CooperationInfo& p) {
        engine::ui::EventContext e;
        e.data = list.getChildAt(i);
        (p.*handler)(e);
    }
};

TEST_F(CooperationRequestsTest, WithoutApplicationsTheEmptyPageShows) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_COOPERATION_APPLY_DATA));
    applications({});
    auto* binding = w->getUI<Bnd::apprentice::UIEntrepreneurshipRequestView>();
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_msg), "No requests");
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->list).empty());
}

TEST_F(CooperationRequestsTest, RowsOpenOneAtATimeAndARedrawClosesThem) {
    // The pushed apprentice has the title of the three applications and is waiting, so their
    // panels have a candidate to offer.
    push({entry(1, kWait)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    applications({{501, 1}, {502, 1}, {503, 1}});
    Row* a = row(*w, 0);
    Row* b = row(*w, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(var(a->item->txt_fashion, "value"),
              vell::core::StringFormat::getFashionFormat(std::int64_t{1234567}))
        << "the applicant's fashion in the money format";
    // Guards the check above: if the money format left 1234567 unchanged, equality with it would
    // also hold for a row that shows the raw number.
    EXPECT_NE(var(a->item->txt_fashion, "value"), "1234567");
    EXPECT_FALSE(w->contextData->cooperateList[0].image.empty());
    EXPECT_EQ(pictureIn(*w, a->item, "mc_icon.loader_img"), w->contextData->cooperateList[0].image)
        << "the applicant's apprentice";

    // The open button shows its open page while its row is open.
    auto openPage = [](Row* r) { return engine::ui::probe::drawnText(*r->btno_open) == "收起" ? 1 : 0; };
    press(*a->btno_open);
    EXPECT_TRUE(drawnOpen(a));
    EXPECT_EQ(openPage(a), 1);
    EXPECT_EQ(panel(a)->partnerID, 501);
    press(*a->btno_open);
    EXPECT_FALSE(drawnOpen(a));
    EXPECT_EQ(openPage(a), 0);
    // The first row is opened again so that the press on the second finds an open row to close.
    // Without it, the one-at-a-time rule would not be tested.
    press(*a->btno_open);
    press(*b->btno_open);
    EXPECT_FALSE(drawnOpen(a));
    EXPECT_EQ(openPage(a), 0);
    EXPECT_TRUE(drawnOpen(b));
    EXPECT_EQ(openPage(b), 1);
    EXPECT_EQ(panel(b)->partnerID, 502);

    // Refusing the third redraws without it; the next click on any row opens it.
    press(*row(*w, 2)->btn_refuse);
    const auto refuse = lastSent<moraline::DealCooperationReq>(ProtoColID::S_COOPERATION_DEAL_PLAYER);
    ASSERT_TRUE(refuse.has_value());
    EXPECT_EQ(refuse->othercooperationid(), 503);
    EXPECT_FALSE(refuse->agree());
    // A refusal names the applicant's cooperation and nothing of the player's: no apprentice and
    // no item are spent, so both ids are 0. This holds although the second row's panel is open
    // with a candidate.
    EXPECT_EQ(refuse->selfcooperationid(), 0);
    EXPECT_EQ(refuse->itemid(), 0);
    dealt(0);
    EXPECT_EQ(w->contextData->cooperateList.size(), 2u);
    EXPECT_EQ(ui->GetGameWindow(ViewType::EntrepreneurshipSuccess), nullptr);
    // Row 1 was open before the redraw. If the window still remembered that index as open, this
    // press would close it; that it opens on the first press shows the memory was cleared. The row
    // is fetched anew since the list was redrawn.
    press(*row(*w, 1)->btno_open);
    EXPECT_TRUE(drawnOpen(row(*w, 1)));
}

// A closed row shows the request with its refuse and open buttons; the opened row shows its panel
// below them, the rows below move down by the panel's height, and back once it closes.
TEST_F(CooperationRequestsTest, AnOpenedRowShowsItsPanelBelowTheRequestAndTheRowsBelowMakeRoom) {
    using drawnlayout::drawnBox;
    push({entry(1, kWait)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    applications({{501, 1}, {502, 1}});
    Row* a = row(*w, 0);
    Row* b = row(*w, 1);
    ASSERT_TRUE(a && b && panel(a));
    // A snapshot of what is drawn at this moment, shared by the checks that follow. It does not
    // change with the screen, so it is taken again after each tap.
    auto screen = engine::ui::probe::drawn();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*a->mc_info, screen).empty()) << "a closed row hides its panel";
    for (engine::ui::UiObject* button :
         std::initializer_list<engine::ui::UiObject*>{a->btn_refuse, a->btno_open})
        EXPECT_FALSE(engine::ui::probe::drawnText(*button).empty()) << button->name() << " shows its caption";
    // Kept as the reference for the rest of the test: the opened state is measured against it, and
    // the closed state has to come back to it.
    const auto closedBelow = drawnBox(*b, screen);
    EXPECT_LE(drawnBox(*a, screen).bottom(), closedBelow.y) << "the rows do not overlap";

    // The result of a tap carries a fault text, so a button that could not be reached says why in
    // the failure message.
    const auto tapped = engine::ui::probe::tap(*a->btno_open);
    ASSERT_TRUE(tapped) << tapped.fault;
    frames(2);
    screen = engine::ui::probe::drawn();
    const auto shown = drawnBox(*a->mc_info, screen);
    EXPECT_GT(shown.height, 0.f) << "the opened row shows its panel";
    for (engine::ui::UiObject* part :
         std::initializer_list<engine::ui::UiObject*>{a->item, a->btn_refuse, a->btno_open})
        EXPECT_LE(drawnBox(*part, screen).bottom(), shown.y) << part->name() << " stands above the panel";
    const auto openBelow = drawnBox(*b, screen);
    EXPECT_GE(openBelow.y, shown.bottom()) << "the row below moves under the panel";
    // The shift has to equal the panel's height, not merely exceed zero; one unit of tolerance
    // leaves room for rounding.
    EXPECT_NEAR(openBelow.y - closedBelow.y, a->mc_info->height(), 1.f);
    EXPECT_EQ(drawnlayout::faults(drawnlayout::drawnTexts(*w->gui()), drawnlayout::rootBox(*w->gui())),
              std::vector<std::string>{});
    // Tapping the agreement where it is drawn shows that the button in the opened panel can really
    // be reached and is not covered by the row below.
    const auto agreed = engine::ui::probe::tap(*panel(a)->btn_ok);
    EXPECT_TRUE(agreed) << agreed.fault;
    EXPECT_TRUE(sentAny(ProtoColID::S_COOPERATION_DEAL_PLAYER));

    // No answer to the agreement was delivered, so the list was not redrawn, and a and b still
    // point at the rows on screen.
    ASSERT_TRUE(engine::ui::probe::tap(*a->btno_open));
    frames(2);
    screen = engine::ui::probe::drawn();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*a->mc_info, screen).empty());
    EXPECT_EQ(drawnBox(*b, screen).y, closedBelow.y) << "the row below moves back up";
}

TEST_F(CooperationRequestsTest, ThePanelOffersTheWaitingApprenticesOfTheApplicantsTitle) {
    // For an application of title 1, entry 2 drops out by its title and entry 3 because it is
    // published, leaving 1 and 4. The index counts the entries of the title before the status is
    // looked at: 1 has 0, 3 takes 1, and 4 gets 2.
    push({entry(1, kWait), entry(2, kWait, 2), entry(3, kPublish), entry(4, kWait, 1, 5002)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    applications({{501, 1}});
    press(*row(*w, 0)->btno_open);
    auto* p = panel(row(*w, 0));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->aIconList.size(), 2u);
    EXPECT_EQ(p->aIconList[0].id, 1);
    EXPECT_EQ(p->aIconList[1].id, 4);
    EXPECT_EQ(p->aIconList[1].idx, 2) << "the publishing entry of the same title still counts";
    EXPECT_FALSE(drawsPart(p->txt_zanwu, "txt_zanwu")) << "the panel with candidates draws its empty text";
    // Opening the panel chooses the first candidate, and the first item with it, so an agreement
    // could be sent without a further click.
    EXPECT_EQ(marks(*p), "10");
    for (int k = 0; k < 2; ++k) {
        auto* candidate = p->list_apprentice->getChildAt(k)->as<engine::ui::Component>();
        auto* head =
            candidate ? dynamic_cast<engine::ui::Loader*>(candidate->getChildByPath("com_headIcon.img_head"))
                      : nullptr;
        ASSERT_NE(head, nullptr) << k;
        // The icon drawn in each row is compared with the candidate's own entry, and the check for
        // an empty url keeps two empty strings from passing as a match.
        EXPECT_EQ(head->url(), p->aIconList[static_cast<std::size_t>(k)].icon) << k;
        EXPECT_FALSE(head->url().empty()) << k;
    }
    EXPECT_EQ(p->curApprenticeID, 1);
    EXPECT_EQ(p->currentItemID, 4001);
    EXPECT_EQ(var(p->txt_fashion), "Fashion:100") << "the plain number";
    EXPECT_EQ(var(p->txt_title), "(Clerk)");
    auto* cost = dynamic_cast<Bnd::common::UINeedItemOptionMc*>(p->list_item->getChildAt(0));
    EXPECT_EQ(var(cost->txt_label, "value"), "[color=1]3/1");

    ASSERT_TRUE(engine::ui::probe::click(*p->list_apprentice->getChildAt(1)));
    EXPECT_EQ(marks(*p), "01");
    EXPECT_EQ(p->curApprenticeID, 4);
    // Both candidates have title 1; the text changes from "(Clerk)" to "(Lady)" because entry 4 is
    // apprentice 5002, so it depends on the apprentice and not on the title number alone.
    EXPECT_EQ(var(p->txt_title), "(Lady)");
    // The second item is chosen because 4001 is the default: if the repeated candidate click below
    // filled the panel again, the choice would fall back and be noticed.
    click(*p->list_item, 1, &CooperationInfo::onItemClick2, *p);
    EXPECT_EQ(p->currentItemID, 4003);
    click(*p->list_apprentice, 1, &CooperationInfo::onItemClick, *p);
    EXPECT_EQ(p->currentItemID, 4003) << "the selected candidate again changes nothing";

    // The request is put together from the panel's state: 501 from the opened row, 4 from the
    // second candidate and 4003 from the chosen item. None of the three ids is the default of its
    // list except the single applicant.
    press(*p->btn_ok);
    const auto agree = lastSent<moraline::DealCooperationReq>(ProtoColID::S_COOPERATION_DEAL_PLAYER);
    ASSERT_TRUE(agree.has_value());
    EXPECT_EQ(agree->othercooperationid(), 501);
    EXPECT_TRUE(agree->agree());
    EXPECT_EQ(agree->selfcooperationid(), 4);
    EXPECT_EQ(agree->itemid(), 4003);
    // The record in the answer is what opens the success window, and the settled application
    // leaves the list.
    dealt(0, record(4, 501));
    EXPECT_TRUE(w->contextData->cooperateList.empty());
    EXPECT_NE(shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess), nullptr);
}

// Goes through three reasons not to send: no candidate at all, a candidate of another title, and a
// candidate whose status has changed. The checks look at the whole test's traffic, so a message
// sent in an earlier step also fails the later ones.
TEST_F(CooperationRequestsTest, AgreeingSendsNothingWithoutAFittingWaitingApprentice) {
    push({entry(1, kWait)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    applications({{501, 1}, {502, 2}});
    // A title without candidates: nothing to agree with.
    press(*row(*w, 1)->btno_open);
    auto* other = panel(row(*w, 1));
    // Its panel draws the empty text alone: no candidate, no cost, no agreement to tap.
    EXPECT_TRUE(drawsPart(other->txt_zanwu, "txt_zanwu"));
    EXPECT_TRUE(engine::ui::probe::drawnOf(*other->list_apprentice).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*other->list_item).empty());
    // The click finds no drawn button to hit. The press after it tries the button object itself,
    // so hiding the button is not the sole thing that keeps the request back.
    EXPECT_FALSE(engine::ui::probe::click(*other->btn_ok));
    press(*other->btn_ok);
    EXPECT_FALSE(sentAny(ProtoColID::S_COOPERATION_DEAL_PLAYER));

    // The panel's candidate was filled for title 1; the same panel refilled for title 2 keeps the row.
    press(*row(*w, 0)->btno_open);
    auto* p = panel(row(*w, 0));
    ASSERT_EQ(p->aIconList.size(), 1u);
    // There is no waiting apprentice of title 2, so the fill finds nothing and candidate 1 stays
    // in the list although the panel now stands for title 2. Agreeing therefore has to compare
    // titles and cannot rely on the list.
    p->SetData(502, 2);
    EXPECT_EQ(p->aIconList.size(), 1u) << "an empty fill keeps what was there";
    press(*p->btn_ok);
    EXPECT_FALSE(sentAny(ProtoColID::S_COOPERATION_DEAL_PLAYER));

    // The candidate is no longer waiting by the time the player agrees.
    p->SetData(501, 1);
    // The status changes after the panel was filled, so its list still holds candidate 1 as
    // waiting. The agreement has to look at the current entry at the moment of the press.
    push({entry(1, kPublish)});
    press(*p->btn_ok);
    EXPECT_FALSE(sentAny(ProtoColID::S_COOPERATION_DEAL_PLAYER));
}

TEST_F(CooperationRequestsTest, LeavingASuccessOpenedOverTheRequestsGoesBackToThem) {
    push({entry(1, kWait)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    applications({{501, 1}});
    press(*row(*w, 0)->btno_open);
    press(*panel(row(*w, 0))->btn_ok);
    dealt(0, record(1, 501));
    auto* success = shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess);
    ASSERT_NE(success, nullptr);
    // The requests window is hidden from under the success, so that going back has to show it
    // again and not merely uncover it.
    w->hide();
    frames(30);
    EXPECT_EQ(shownWindow<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest), nullptr);
    // Counted just before going back, because the first opening already sent one such request; the
    // check below expects exactly one more.
    const auto asked = sentCount(ProtoColID::S_GET_COOPERATION_APPLY_DATA);
    success->back();
    frames(30);
    w = shownWindow<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_COOPERATION_APPLY_DATA), asked + 1) << "the applications anew";
    EXPECT_FALSE(loggedError("ShowWindowForNavigation"));
}

// The button pressed here belongs to the window, not to a row's panel: it rejects the whole list
// with one message, closes the window and runs the opener's callback once.
TEST_F(CooperationRequestsTest, RefusingAllClosesTheWindowAndCallsTheOpenerBack) {
    int called = 0;
    auto* w = open([&called] { ++called; });
    ASSERT_NE(w, nullptr);
    applications({{501, 1}});
    ASSERT_TRUE(press(*w->getUI<Bnd::apprentice::UIEntrepreneurshipRequestView>()->btn_ok));
    EXPECT_TRUE(sentAny(ProtoColID::S_REJECT_ALL_COOPERATION));
    frames(30);
    EXPECT_EQ(shownWindow<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest), nullptr);
    EXPECT_EQ(called, 1);
    // An answer that arrives after the window has closed must not open a success, even though it
    // carries a record.
    dealt(0, record(1, 501));
    EXPECT_EQ(ui->GetGameWindow(ViewType::EntrepreneurshipSuccess), nullptr) << "no listener after the close";
}

TEST_F(CooperationRequestsTest, FailedRequestsAreShownOnce) {
    showFailedRequests();
    frames(30);
    auto* w = shownWindow<EntrepreneurshipReqFaileView>(ViewType::EntrepreneurshipRequestFaile);
    ASSERT_NE(w, nullptr);
    auto* binding = w->getUI<Bnd::apprentice::UIEntrepreneurshipReqFailView>();
    EXPECT_FALSE(drawsPart(binding->txt_msg, "txt_msg"));
    ASSERT_EQ(binding->list->numChildren(), 2);
    // In the order in which showFailedRequests() adds them: the rejected request first, then the
    // timed-out one.
    const char* titles[] = {"Refused", "Timed out"};
    for (int i = 0; i < 2; ++i) {
        auto* item = dynamic_cast<Bnd::apprentice::UIReqFaileItem*>(binding->list->getChildAt(i));
        EXPECT_EQ(var(item->txt_title), titles[i]);
        EXPECT_EQ(var(item->txt_num, "value"), "2");
        // Each row is compared with the model's entry at the same index, so pictures swapped
        // between rows fail as soon as their urls differ.
        const auto& shown = w->contextData->msgList[static_cast<std::size_t>(i)];
        EXPECT_FALSE(shown.itemIcon.empty());
        EXPECT_EQ(pictureIn(*w, item, "mc_item.loader_img"), shown.itemIcon) << i;
        EXPECT_EQ(pictureIn(*w, item, "mc_icon.loader_img"), shown.apprenticeshipImage) << i;
    }
    ASSERT_TRUE(press(*binding->btn_ok));
    frames(30);
    // Opened again with no new answer in between: the two failures were used up by the first
    // showing, so this time the list draws nothing.
    showEntrepreneurshipRequestFaileView(*ui);
    frames(30);
    w = shownWindow<EntrepreneurshipReqFaileView>(ViewType::EntrepreneurshipRequestFaile);
    ASSERT_NE(w, nullptr);
    auto* empty = w->getUI<Bnd::apprentice::UIEntrepreneurshipReqFailView>();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*empty->list).empty()) << "the empty page";
}

// The requests with rows, one opened on its panel of candidates, and the failed requests with their
// refunds: no lookup into the package misses.
struct CooperationRequestsSweepTest : windowsweep::WindowSweep<CooperationRequestsTest> {};

// The first row is opened in the sweep because a closed row hides its panel, and the candidate and
// item lists in it bring lookups of their own.
TEST_F(CooperationRequestsSweepTest, TheRequestWindowsLookUpNothingTheirPackageLacks) {
    push({entry(1, kWait), entry(2, kWait)});
    const windowsweep::Shown shown[] = {
        {ViewType::EntrepreneurshipRequest, "two requests, the first opened",
         [this] {
             auto* w = open();
             // An ASSERT inside this lambda leaves the lambda alone. It guards the dereferences
             // below it, while the sweep itself goes on and the test is still marked as failed.
             ASSERT_NE(w, nullptr);
             applications({{501, 1}, {502, 1}});
             ASSERT_NE(row(*w, 0), nullptr);
             press(*row(*w, 0)->btno_open);
         }},
        {ViewType::EntrepreneurshipRequestFaile, "a refused and a timed-out request",
         [this] { showFailedRequests(); }},
    };
    openShown(shown);
    // Comes last, so that warnings from both windows count.
    failOnWarnings();
}

}  // namespace

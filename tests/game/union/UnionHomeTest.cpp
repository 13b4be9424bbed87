/*
 * Runs the union's home page and its notice window on the fixture's fake connection, from opening
 * to closing. Messages pushed as the server change the manager's state and the open page follows
 * without being reopened. The checks read both the view's context data and what is drawn, so
 * frames have to run between a push and a look at the screen. Pushed notices wait in the manager's
 * list until the home takes them, while showUnionMessageView opens one directly with a callback
 * for what comes next. The sweeps at the end open the same states again and fail on warnings.
 */
#include <gtest/gtest.h>

#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/GameCore.h"
#include "game/union/UnionCreateView.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionMessageView.h"
#include "game/union/UnionPassWordViews.h"
#include "model/TalkDataMgr.h"
#include "net/messages/login.pb.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/union/UnionFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameSystem.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace {

using vell::ui::ViewType;

class UnionHomeTest : public uniontest::UnionFixture {
  protected:
    UnionHomeTest() {
        startUnion();
        // The placeholders take a notice's parameters by index, and a post id is first turned into
        // its name: Ada and 4 give "Ada removed you as Member", because post 4 reads "Member"
        // through union_post_4.
        texts({{"union_txt_cjhjrlmts", "Create or join"},
               {"union_txt_tmjmts", "Wait"},
               {"union_txt_cgjrlmts", "Welcome to {0}"},
               {"union_txt_gxjs", "Now {0}"},
               {"union_txt_zwjssm", "Promoted"},
               {"union_txt_lmzrcgts1", "{0} handed over"},
               {"union_txt_lmzrcgts2", "Leader by default"},
               {"union_txt_lmjscgts", "Dissolved"},
               {"union_txt_btclmts", "{0} removed you as {1}"},
               {"union_post_2", "Deputy"},
               {"union_post_4", "Member"}});
    }
    UnionHomeView* home() {
        return open<UnionHomeView>(ViewType::UnionHome, std::make_shared<UnionHomeCxtData>());
    }
    // The window can exist without being on screen, so a hidden one counts as no notice at all.
    UnionMessageView* notice() {
        auto* w = ui->GetGameWindow<UnionMessageView>(ViewType::UnionMessage);
        return w && w->isShown ? w : nullptr;
    }
    template <class W>
    W* shown(ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Counts the notices the manager still holds. It falls to 0 as soon as the home has taken
    // them, whether or not each one was shown.
    std::size_t noticesWaiting() const { return mgr->unionNoticeList->Value()->size(); }
};

// Takes one open window through three states in a row: no union, waiting out a cooldown, then
// member. Each state is checked for what it draws and also for what it must have stopped drawing.
TEST_F(UnionHomeTest, ThePageFollowsMembershipAndCooldown) {
    auto* window = home();
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::union_::UIUnionMainUI>();
    // What the page draws: the join menu, the cooldown's plate and the union's bar.
    const auto drawn = [b](const char* name) {
        // A child that exists but draws nothing counts as not drawn, which visible() alone would
        // not tell when a parent hides it.
        auto* child = b->getChild(name);
        return child && !engine::ui::probe::drawnOf(*child).empty();
    };
    frames(2);
    EXPECT_TRUE(drawn("btn_create"));
    EXPECT_FALSE(drawn("timePlate"));
    EXPECT_FALSE(drawn("mc_info"));
    EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_dialog), "Create or join");
    EXPECT_FALSE(b->mc_budiler->btn_shop->buildNameItem->visible());
    ASSERT_TRUE(tap(*window, "btn_randomJoin"));
    const auto join = lastSent<moraline::ApplyJoinUnionReq>(ProtoColID::S_APPLY_JOIN_UNION);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->unionid(), 0) << "the random join";

    // An hour ahead, so the cooldown cannot run out while the frames of this test pass.
    pushMember(0, static_cast<std::int32_t>(vell::core::TimeCounter::now() + 3600));
    frames(2);
    EXPECT_TRUE(drawn("timePlate")) << "the cooldown stands on its plate";
    vell::core::GameCore::onGUICallback()();  // the pass that ticks the countdown's label
    frames(1);
    const std::string left = engine::ui::probe::drawnText(*b->txt_time);
    // Only the shape is checked, as the exact second depends on the clock: eight characters with
    // colons at positions 2 and 5, as in 00:59:58.
    EXPECT_TRUE(left.size() == 8 && left[2] == ':' && left[5] == ':') << "the countdown runs: " << left;
    EXPECT_TRUE(drawn("btn_create"));
    EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_dialog), "Wait");
    // The timer has to exist here for the check further down, that membership removes it, to mean
    // anything.
    ASSERT_NE(window->contextData->leftTimer, nullptr);

    pushUnion(9001, "Silk");
    pushMember(4);
    frames(2);
    EXPECT_TRUE(drawn("mc_info"));
    EXPECT_FALSE(drawn("timePlate"));
    EXPECT_FALSE(drawn("btn_create"));
    // The fixture's union has 3 members of at most 30.
    EXPECT_NE(engine::ui::probe::drawnText(*b->mc_info->mc_info->txt_member).find("3/30"), std::string::npos);
    EXPECT_EQ(window->contextData->leftTimer, nullptr);
    EXPECT_TRUE(b->mc_budiler->btn_shop->buildNameItem->visible());
    EXPECT_FALSE(tap(*window, "btn_randomJoin")) << "a member sees no join menu";
}

// As drawn: a member's home shows its four buildings apart, each with its name on it, clear of the
// union's bar, and the applications' and the bosses' dots on the corners of their buildings.
TEST_F(UnionHomeTest, AMembersHomeDrawsFourBuildingsApartWithTheirNamesAndDots) {
    ui->regisiterComponents();  // the dots' own class
    auto* window = home();
    ASSERT_NE(window, nullptr);
    pushUnion(9001, "Silk");
    pushMember(1);
    RedPointSys::getInstance()->updata(RedPointType::UnionApply, RedPointStatus::Show);
    RedPointSys::getInstance()->updata(RedPointType::UnionDungeon, RedPointStatus::Show);
    frames(2);
    auto* b = window->getUI<Bnd::union_::UIUnionMainUI>();
    ASSERT_FALSE(engine::ui::probe::drawnOf(*b->mc_info).empty()) << "the member's page";
    auto* town = b->mc_budiler;
    // One snapshot of the screen serves every measurement below, so all the boxes belong to the
    // same frame.
    const auto screen = engine::ui::probe::drawn();
    const struct {
        engine::ui::UiObject* building;
        Bnd::union_::UIBuildNameItem* plate;
        engine::ui::UiObject* dot;
    } buildings[] = {{town->btn_construct, town->btn_construct->buildNameItem, nullptr},
                     {town->btn_mamagement, town->btn_mamagement->buildNameItem, town->red_UnionApply},
                     {town->btn_shop, town->btn_shop->buildNameItem, nullptr},
                     {town->btn_dungeon, town->btn_dungeon->buildNameItem, town->red_UnionDungeon}};
    std::vector<drawnlayout::TextBox> bar;
    // Entries without an area cannot cover a building, so they stay out of the overlap check.
    for (const auto& e : engine::ui::probe::drawnOf(*b->mc_info, screen))
        if (e.rect.width > 0 && e.rect.height > 0) bar.push_back({e.path, drawnlayout::rectOf(e.rect)});
    ASSERT_FALSE(bar.empty()) << "the union's bar is drawn";
    std::vector<engine::ui::Rect> boxes;
    for (const auto& c : buildings) {
        const std::string name = c.building->name();
        const auto box = drawnlayout::drawnBox(*c.building, screen);
        const auto plate = engine::ui::probe::drawnOf(*c.plate->mc_item->txt_name, screen);
        // plate.front() below relies on there being exactly one drawn text.
        ASSERT_EQ(plate.size(), 1u) << name << " draws its name";
        const auto text = drawnlayout::rectOf(plate.front().rect);
        EXPECT_TRUE(text.x >= box.x && text.y >= box.y && text.right() <= box.right() &&
                    text.bottom() <= box.bottom())
            << drawnlayout::describe({"its name", text}) << " is not on "
            << drawnlayout::describe({name, box});
        // boxes holds only the buildings already visited, so each pair is compared once: 0 + 1 + 2
        // + 3 = 6 comparisons for four buildings. Boxes that merely touch share no area and pass.
        for (const auto& other : boxes) {
            const auto shared = drawnlayout::intersection(box, other);
            EXPECT_FALSE(shared.width > 0 && shared.height > 0) << name << " is drawn over another building";
        }
        boxes.push_back(box);
        for (const auto& part : bar) {
            const auto shared = drawnlayout::intersection(box, part.box);
            EXPECT_FALSE(shared.width > 0 && shared.height > 0)
                << drawnlayout::describe({name, box}) << " is drawn over " << drawnlayout::describe(part);
        }
        if (!c.dot) continue;
        const auto discs = drawnlayout::drawnPictures(*c.dot, screen);
        // A dot that is off draws no picture, and more than one would leave open which of them to
        // measure against the corner.
        ASSERT_EQ(discs.size(), 1u) << c.dot->name() << " is lit";
        EXPECT_TRUE(drawnlayout::onTopRightCorner(discs.front(), box))
            << c.dot->name() << " " << drawnlayout::describe({"disc", discs.front()})
            << " is not on the corner of " << drawnlayout::describe({name, box});
    }
}

// The unlock row with the hero's picture and the component classes are both in place before the
// home opens, since the window builds its children and reads its data on opening.
TEST_F(UnionHomeTest, TheHomeShowsItsHeroAndItsBackground) {
    vellGameData::TC_SYSTEM_UNLOCK_ARRAY unlocks;
    auto* feature = unlocks.add_items();
    feature->set_id(static_cast<std::int32_t>(vell::ui::GameSystem::Union));
    feature->set_img("union_npc");
    vell::test::putTable(unlocks);
    ui->regisiterComponents();  // the background's own class
    auto* window = home();
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::union_::UIUnionMainUI>();
    auto* hero = b->mc_hero ? b->mc_hero->as<Bnd::common::UIHeroImageMc>() : nullptr;
    ASSERT_TRUE(hero && hero->loader_img);
    const auto* picture = window->getResInfo(hero->loader_img);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->url, window->contextData->heroImage);
    // Without this, a picture and a context that were both empty would pass the comparison above.
    EXPECT_FALSE(picture->url.empty());
    // The cast succeeds only when the background was built as its own class, so it also shows that
    // the registration above took effect.
    auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(b->bg);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->url, window->contextData->bgImage);
    EXPECT_FALSE(bg->url.empty());
}

// Counts full redraws by wrapping the context's display callback, then changes the chat line. The
// text must change while the counter stays at 0.
TEST_F(UnionHomeTest, TheUnionChatLineChangesOnlyTheScrollingText) {
    pushUnion(9001, "Silk");
    pushMember(4);
    auto* window = home();
    ASSERT_NE(window, nullptr);
    int redraws = 0;
    // The callback that was installed is kept and still called, so the window behaves as before
    // while it is being counted.
    auto draw = window->contextData->onDisplayUI;
    window->contextData->onDisplayUI = [&redraws, draw] {
        ++redraws;
        if (draw) draw();
    };
    auto line = std::make_shared<moraline::TalkDataMsg>();
    line->set_content("see you at [b]noon");
    line->mutable_sender()->set_nickname("Ada");
    // The line is set on the shared property directly, so no chat message has to pass through the
    // connection.
    Property<std::shared_ptr<moraline::TalkDataMsg>>::getProperty(TalkDataMgr::kUnionFirst)->Value(line);
    const auto text = window->getUI<Bnd::union_::UIUnionMainUI>()->mc_info->scrollText->text();
    // rfind with position 0 matches only at the start, so the line must begin with the sender's
    // name and the text.
    EXPECT_EQ(text.rfind("Ada:see you at ", 0), 0u) << text;
    EXPECT_EQ(text.find("[b]"), std::string::npos) << "player text is escaped";
    EXPECT_EQ(redraws, 0);
}

// A join time 5 seconds in the past does not make the player free at once. The status is JoinCD
// with a timer, and the timer's first tick moves it on to CanJoin.
TEST_F(UnionHomeTest, APastCooldownStillCountsDownAndEndsOnCanJoin) {
    auto* window = home();
    ASSERT_NE(window, nullptr);
    pushMember(0, static_cast<std::int32_t>(vell::core::TimeCounter::now() - 5));
    EXPECT_EQ(window->contextData->status, UnionStatus::JoinCD);
    ASSERT_NE(window->contextData->leftTimer, nullptr);
    // One pass of the countdown: already at its end.
    window->contextData->leftTimer->tick();
    EXPECT_EQ(window->contextData->status, UnionStatus::CanJoin);
    EXPECT_EQ(window->contextData->talkMsg, "Create or join");
}

// Both notices are pushed before any home is open, so they wait in the list. Opening the home
// empties the list but shows just the later one, the join; the promotion before it is never seen.
TEST_F(UnionHomeTest, OnlyTheNewestWaitingNoticeIsShownAndTheNextFollowsTheTap) {
    pushNotice(UnionMsgType::Promote, {"2"});
    pushNotice(UnionMsgType::Join);
    auto* window = home();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(noticesWaiting(), 0u);
    auto* n = notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->contextData->msgType, UnionMsgType::Join);
    auto* b = n->getUI<Bnd::union_::UIUnionMessageView>();
    // The window's controller page is the notice type's number as text, so a join selects page
    // "1".
    EXPECT_EQ(b->c1->selectedPage(), "1");
    // Pushed before the union's data: the name fills in when it arrives.
    EXPECT_EQ(n->contextData->descript2, "Welcome to ");
    pushUnion(9001, "Silk");
    EXPECT_EQ(n->contextData->descript2, "Welcome to Silk");
    EXPECT_EQ(b->txt_Des2->var("label").value_or(""), "Welcome to Silk");

    // A notice pushed while one is on screen is taken at once and takes the window.
    pushNotice(UnionMsgType::Promote, {"2"});
    EXPECT_EQ(noticesWaiting(), 0u);
    // The same window object is reused for the new notice, which keeps n and b valid for the
    // checks below.
    ASSERT_EQ(notice(), n);
    EXPECT_EQ(n->contextData->descript1, "Now Deputy");
    // A press anywhere on the content closes the notice, and the frames give it time to go.
    ASSERT_TRUE(engine::ui::probe::press(*b));
    frames(30);
    EXPECT_EQ(notice(), nullptr);
}

// The same two parameters go with all five types, as only the selected page is compared here and
// not the texts.
TEST_F(UnionHomeTest, EachNoticeInTheWindowShowsThePageOfItsType) {
    pushUnion(9001);
    pushMember(3);
    for (auto type : {UnionMsgType::Join, UnionMsgType::Promote, UnionMsgType::Demise,
                      UnionMsgType::AutoDemise, UnionMsgType::Dissolved}) {
        const auto page = std::to_string(static_cast<int>(type));
        moraline::NoticePositionChangeMsg msg;
        msg.set_type(static_cast<std::int32_t>(type));
        for (const char* p : {"Ada", "2"}) msg.add_param(p);
        showUnionMessageView(*ui, msg, nullptr);
        frames(30);
        auto* n = notice();
        ASSERT_NE(n, nullptr) << page;
        EXPECT_EQ(n->getUI<Bnd::union_::UIUnionMessageView>()->c1->selectedPage(), page);
        // Destroyed and not just hidden, so the next type starts from a newly built window and
        // cannot pass on the page the last one left.
        ui->DestroyWindow({ViewType::UnionMessage});
        frames(5);
    }
}

// Two notice types that never use the notice window. Both still leave the waiting list, and the
// kick-out's text shows how its two parameters are filled in.
TEST_F(UnionHomeTest, ADemoteIsATipAndAKickOutAMessageBox) {
    auto* window = home();
    ASSERT_NE(window, nullptr);
    pushNotice(UnionMsgType::Demote, {"Ada", "4"});
    frames(2);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(noticesWaiting(), 0u);

    pushNotice(UnionMsgType::KickOut, {"Ada", "4"});
    frames(30);
    auto* box = shown<vell::ui::MessageBoxUIView>(ViewType::MessageBox);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(engine::ui::probe::dump(*box->gui()).find("Ada removed you as Member"), std::string::npos)
        << engine::ui::probe::dump(*box->gui());
    EXPECT_EQ(notice(), nullptr);
}

// The continuation is held back through two windows: pressing the notice opens the password
// dialog, and next is called only once that dialog has had its answer.
TEST_F(UnionHomeTest, ANewLeaderSetsAPasswordBeforeTheNoticeFlowGoesOn) {
    pushUnion(9001);
    pushMember(1);
    // Counts calls instead of noting one, so a continuation called twice would fail as well.
    int next = 0;
    moraline::NoticePositionChangeMsg msg;
    msg.set_type(static_cast<std::int32_t>(UnionMsgType::AutoDemise));
    showUnionMessageView(*ui, msg, [&next] { ++next; });
    frames(30);
    auto* n = notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->contextData->descript2, "Leader by default");
    ASSERT_TRUE(engine::ui::probe::press(*n->gui()));
    frames(30);
    auto* set = shown<UnionSetPassWordView>(ViewType::UnionSetPassWord);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(next, 0) << "the flow waits for the password";
    // A default response has ret 0, which stands for success. It is handed to the dialog's context
    // directly, without a request having been sent.
    set->contextData->ChangeUnionPassResp(moraline::ChangeUnionPassResp());
    frames(30);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(shown<UnionSetPassWordView>(ViewType::UnionSetPassWord), nullptr);
}

TEST_F(UnionHomeTest, ADissolutionLeadsBackToTheHomeAndBackClosesEveryUnionWindow) {
    // Locked, the launcher keeps the home closed.
    showUnionHome(*ui);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnionHome), nullptr);
    moraline::UnlockSystemData opened;
    // Unlocking this system is what lets the launcher open the home after the notice is pressed.
    opened.add_systemid(800);
    deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, opened);
    int next = 0;
    moraline::NoticePositionChangeMsg msg;
    msg.set_type(static_cast<std::int32_t>(UnionMsgType::Dissolved));
    showUnionMessageView(*ui, msg, [&next] { ++next; });
    frames(30);
    auto* n = notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->contextData->descript1, "Dissolved");
    EXPECT_EQ(n->contextData->unionName, "") << "no union data after a dissolution";
    // The home must not come up behind the notice; it opens only after the press.
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnionHome), nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*n->gui()));
    frames(30);
    auto* again = shown<UnionHomeView>(ViewType::UnionHome);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->contextData->status, UnionStatus::CanJoin);
    EXPECT_EQ(next, 1);

    showUnionCreate(*ui);
    frames(30);
    ASSERT_NE(shown<UnionCreateView>(ViewType::UnionCreate), nullptr);
    // Going back from the home closes the create window on top of it too, though that was opened
    // by a launcher of its own.
    again->back();
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnionHome), nullptr);
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnionCreate), nullptr);
}

// The union home of a player without a union, one waiting out the cooldown and a member: no lookup
// into the package misses.
struct UnionHomeSweepTest : windowsweep::WindowSweep<UnionHomeTest> {};

// Each entry pairs a window with a step that brings it into one state. The warnings are judged
// once, after all three have been opened.
TEST_F(UnionHomeSweepTest, EachPageOfTheHomeLooksUpNothingItsPackageLacks) {
    const windowsweep::Shown shown[] = {
        {ViewType::UnionHome, "without a union", [this] { home(); }},
        {ViewType::UnionHome, "waiting out the cooldown",
         [this] {
             // The push comes before home(), so the window is built in the cooldown state and does
             // not change into it later.
             pushMember(0, static_cast<std::int32_t>(vell::core::TimeCounter::now() + 3600));
             home();
         }},
        {ViewType::UnionHome, "a member",
         [this] {
             pushUnion(9001);
             pushMember(4);
             home();
         }},
    };
    openShown(shown);
    failOnWarnings();
}

TEST_F(UnionHomeSweepTest, EachNoticeLooksUpNothingItsPackageLacks) {
    pushUnion(9001);
    pushMember(3);
    // Opens the notice without the home, so a lookup that misses can come only from the notice
    // window itself or what it shows.
    const auto notice = [this](UnionMsgType type, std::initializer_list<const char*> params) {
        moraline::NoticePositionChangeMsg msg;
        msg.set_type(static_cast<std::int32_t>(type));
        for (const char* p : params) msg.add_param(p);
        showUnionMessageView(*ui, msg, nullptr);
    };
    // These steps capture the local lambda by reference. That holds because openShown is given the
    // list inside this function, while notice is still alive.
    const windowsweep::Shown shown[] = {
        {ViewType::UnionMessage, "a join", [&] { notice(UnionMsgType::Join, {"Silk Road"}); }},
        {ViewType::UnionMessage, "a promotion",
         [&] {
             notice(UnionMsgType::Promote, {"Ada", "2"});
         }},
        {ViewType::UnionMessage, "a hand-over", [&] { notice(UnionMsgType::Demise, {"Ada"}); }},
        {ViewType::UnionMessage, "a leader by default", [&] { notice(UnionMsgType::AutoDemise, {}); }},
        {ViewType::UnionMessage, "a dissolution", [&] { notice(UnionMsgType::Dissolved, {"Silk Road"}); }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace

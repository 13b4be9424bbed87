/*
 * Checks the union's management window, its three panels and the dialogs opened from them, along
 * with the helpers that sort, count and format member rows. Tests put tables with rights and
 * limits, push the union and the player's post, open a window, feed it lists as the server would
 * and then tap. Results are read from the sent requests, the context data and the drawn screen.
 * Some answers are delivered over the connection and others handed straight to the manager or to a
 * dialog's context, so a test may skip the network layer on purpose. A window must be open and
 * drawn before its children are measured or tapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/Language.h"
#include "engine/ui/List.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionManagementView.h"
#include "game/union/UnionMemberDialogViews.h"
#include "game/union/UnionModifyViews.h"
#include "game/union/UnionPassWordViews.h"
#include "game/union/UnionWidgets.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/union/UnionFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

// Builds one member as the server would send it. member(7, 3, 500) is "m7" on post 3 with a total
// contribution of 500, and tests look for that name on the screen. The level is fixed at 1, which
// is what ties every member to the title put by putTitles.
moraline::UnionMemberDataMsg member(std::int64_t id, std::int32_t pos, std::int64_t contribution = 0) {
    moraline::UnionMemberDataMsg m;
    m.set_userid(id);
    m.set_nickname("m" + std::to_string(id));
    m.set_headicon("1");
    m.set_headframe("1");
    m.set_lv(1);
    m.set_pos(pos);
    m.set_historytotalconstrut(contribution);
    return m;
}

// Keeps the order of the rows, so comparing the result with a list checks the order as well as the
// members.
std::vector<std::int64_t> idsOf(const std::vector<UnionMemberCxtData>& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& r : rows) ids.push_back(r.userId);
    return ids;
}

// Posts with their rights and contribution needs, a union level with its post limits.
class UnionManagementTest : public uniontest::UnionFixture {
  protected:
    // startUnion has already put plain posts and levels. The tables put after it carry the rights,
    // needs and limits these tests depend on, so they have to come second.
    UnionManagementTest() {
        startUnion();
        putPosts(/*deputyManages=*/true);
        vellGameData::TC_UNION_ARRAY levels;
        for (int lv : {1, 2}) {
            auto* row = levels.add_items();
            row->set_id(lv);
            row->set_need_exp(lv * 100);
            row->set_lords_num(1);
            // The deputies' limit equals the union's level, one at level 1 and two at level 2,
            // which lets a test tell whether the level is taken into account.
            row->set_deputy_lords_num(lv);
            row->set_elite_num(3);
            // This limit differs on purpose from the 30 that pushUnion sends: a post row reads its
            // limit from here, as in "0/15", while the member list shows the pushed one, as in
            // "4/30".
            row->set_max_people_num(15);
        }
        vell::test::putTable(levels);
    }
    // Post 1 gets all five rights. Post 2 gets three of them when deputyManages is set, but never
    // the transfer or the disbanding. Posts 3 and 4 get none.
    void putPosts(bool deputyManages) {
        vellGameData::TC_UNION_JOB_ARRAY posts;
        // Indexed by id - 1, so post 2 needs 1000 and post 3 needs 200. The -1 of posts 1 and 4
        // means no need, and a post row shows it as 0.
        const std::int32_t needs[] = {-1, 1000, 200, -1};
        for (int id : {1, 2, 3, 4}) {
            auto* row = posts.add_items();
            row->set_id(id);
            row->set_key_naem("union_post_" + std::to_string(id));
            row->set_need_contribution(needs[id - 1]);
            const bool leader = id == 1, manager = leader || (id == 2 && deputyManages);
            row->set_detail(manager ? 1 : 0);
            // This right is 1 or 2, where the other four are 1 or 0, so a check for non-zero would
            // read it wrongly.
            row->set_application(manager ? 1 : 2);
            row->set_member_management(manager ? 1 : 0);
            row->set_lord_transfer(leader ? 1 : 0);
            row->set_disband(leader ? 1 : 0);
        }
        vell::test::putTable(posts);
    }
    // Hands the list to the manager's own handler and not to the connection, so no request has to
    // be waiting for it. Each call replaces the members known so far, and the two frames let open
    // windows redraw their rows.
    void members(std::initializer_list<moraline::UnionMemberDataMsg> list) {
        moraline::LookUnionMemberInfoResp resp;
        for (const auto& m : list) *resp.add_member() = m;
        mgr->LookUnionMemberInfoResp(resp);
        frames(2);
    }
    // Each tuple is applicant id, fashion and time of applying: {31, 3, 100} becomes "a31" with
    // fashion 3 who applied at 100. Unlike members, this goes through the connection as a push,
    // and it too carries the whole list and not an addition.
    void applies(std::initializer_list<std::tuple<std::int64_t, std::int64_t, std::int32_t>> list) {
        moraline::GetUnionApplyListResp push;
        for (const auto& [id, fashion, time] : list) {
            auto* a = push.add_applydata();
            a->set_userid(id);
            a->set_nickname("a" + std::to_string(id));
            a->set_headicon("1");
            a->set_headframe("1");
            a->set_fashion(fashion);
            a->set_applytime(time);
        }
        deliver(ProtoColID::S_GET_UNION_APPLY_LIST, push);
        frames(2);
    }
    // Null for a window that exists but is hidden, so callers can use one null check for both
    // cases.
    template <class W>
    W* window(ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // What `open` shows as the window `id`, once it has drawn; null when that window is not shown.
    engine::ui::Component* openedContent(const std::function<void()>& open, ViewType id) {
        open();
        // Opening takes several frames. Measured sooner, the content could be missing or not yet
        // in its final place.
        frames(30);
        auto* w = window<vell::ui::UIWindowBase>(id);
        return w && w->gui() ? w->gui()->as<engine::ui::Component>() : nullptr;
    }
    UnionManagementView* openManagement() {
        // The launcher in vell::ui has the same name as the window's class, so the qualified name
        // is what selects the function.
        vell::ui::UnionManagementView(*ui);
        frames(30);
        return window<UnionManagementView>(ViewType::UnionManagement);
    }
    // The page by its tabs, tapped as a player picks it: the member list, or the management page and
    // the tab of its panel `sub` (0 information, 1 applications, 2 member management). The panel asked
    // for is then drawn, by a part only it shows, and no other.
    void page(UnionManagementView& w, int type, int sub) {
        // The assertions in here return from this helper alone. After a failure the calling test
        // is marked as failed but runs on, so later failures in it may only follow from this one.
        auto* b = w.view();
        ASSERT_TRUE(
            engine::ui::probe::click(*b->getChild(type == 0 ? "btn_pageMembers" : "btn_pageManagement")));
        // The member list has no panels, so sub plays no part for type 0.
        if (type == 1) {
            engine::ui::Button* tabs[] = {b->btn_tab1, b->btn_tab2, b->btn_tab3};
            ASSERT_TRUE(engine::ui::probe::click(*tabs[sub]));
        }
        frames(2);
        const char* marks[] = {"txt_Label2", "txt_Label6", "txt_leaderName"};
        // One mark stands for each panel, and the expected set is exact. For page(w, 1, 2) only
        // txt_leaderName may be drawn; for the member list none of the three may be.
        for (int i = 0; i < 3; ++i) {
            auto* mark = b->getChild(marks[i]);
            ASSERT_NE(mark, nullptr) << marks[i];
            ASSERT_EQ(!engine::ui::probe::drawnOf(*mark).empty(), type == 1 && sub == i)
                << "page " << type << "/" << sub << ": " << marks[i];
        }
    }
    // A missing list, an index past the last row or a row of another class all give null, so a
    // test can assert on the row in place of crashing.
    static engine::ui::Component* row(engine::ui::List* list, int index) {
        return list && index < list->numChildren()
                   ? dynamic_cast<engine::ui::Component*>(list->getChildAt(index))
                   : nullptr;
    }
    // False when the row or the child is missing, as well as when the click does not land, so
    // asserting on the result covers all three. The path is relative to the row, as in "btn_1".
    static bool tapIn(engine::ui::List* list, int index, std::string_view path) {
        auto* item = row(list, index);
        auto* o = item ? item->getChildByPath(path) : nullptr;
        return o && engine::ui::probe::click(*o);
    }
    // For dialogs whose class does not matter to the check, only whether they are on screen.
    bool shownNow(ViewType id) {
        auto* w = ui->GetGameWindow(id);
        return w && w->isShown;
    }
    // Members of level 1 carry the title "Clerk".
    void putTitles() {
        vellGameData::TC_ROLE_TITLE_ARRAY titles;
        auto* title = titles.add_items();
        // Id 1 matches the level that member() gives everyone. The row names a text key, so the
        // word itself has to be registered too.
        title->set_id(1);
        title->set_key_name("title_1");
        vell::test::putTable(titles);
        texts({{"title_1", "Clerk"}});
    }
    // Whether the object draws a text inside its own drawn box.
    static bool captioned(const engine::ui::UiObject& object, const engine::ui::DrawnList& screen) {
        // The text must lie inside the box on all four sides. A caption that sticks out past one
        // edge does not count, even when most of it can be read.
        const auto box = drawnlayout::drawnBox(object, screen);
        for (const auto& e : engine::ui::probe::drawnOf(object, screen)) {
            const auto r = drawnlayout::rectOf(e.rect);
            if (!e.text.empty() && r.x >= box.x && r.y >= box.y && r.right() <= box.right() &&
                r.bottom() <= box.bottom())
                return true;
        }
        return false;
    }
    // Whether `text` is drawn on the band of `holder`: its middle between the holder's top and bottom.
    static bool besides(const engine::ui::Rect& text, const engine::ui::Rect& holder) {
        // Only the middle line of the text counts, so it may be taller than its holder or shifted
        // a little. With a holder from 100 to 160, a text at 90 with height 30 has its middle at
        // 105 and passes.
        const float middle = text.y + text.height / 2;
        return middle >= holder.y && middle <= holder.bottom();
    }
    // Expects each text drawn on the band of the head, right of it.
    static void expectBesideHead(const engine::ui::UiObject& head,
                                 std::initializer_list<const engine::ui::UiObject*> texts,
                                 const engine::ui::DrawnList& screen) {
        // Two conditions per text: its middle lies within the head's height, and it starts at or
        // after the head's right edge. Touching that edge is allowed, overlapping the head is not.
        const auto box = drawnlayout::drawnBox(head, screen);
        for (const auto* text : texts) {
            const auto drawn = drawnlayout::drawnBox(*text, screen);
            EXPECT_TRUE(besides(drawn, box) && drawn.x >= box.right())
                << drawnlayout::describe({text->name(), drawn}) << " is not beside the head "
                << drawnlayout::describe({head.name(), box});
        }
    }
};

// Three helpers order the same list in three ways. It is given out of order and with two deputies,
// so both the sorting and the treatment of equal posts show.
TEST_F(UnionManagementTest, MemberRowsFollowThePostsAndTheLeaderStandsApart) {
    const std::vector<moraline::UnionMemberDataMsg> list = {member(4, 4), member(2, 2), member(1, 1),
                                                            member(3, 3), member(5, 2)};
    // Sorted by post, and members 2 and 5, who share post 2, keep the order they came in.
    EXPECT_EQ(idsOf(unionMembersByPost(list, 1000)), (std::vector<std::int64_t>{1, 2, 5, 3, 4}));
    std::optional<UnionMemberCxtData> leader;
    // Here nothing is sorted: the leader is taken out into its own slot and the rest stay in the
    // order received.
    EXPECT_EQ(idsOf(unionMembersBesideLeader(list, 1000, leader)), (std::vector<std::int64_t>{4, 2, 3, 5}));
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->userId, 1);
    std::optional<UnionMemberCxtData> none;
    // Without a member on post 1 the optional stays empty, so callers have to test it before
    // showing a leader.
    unionMembersBesideLeader({member(4, 4)}, 1000, none);
    EXPECT_FALSE(none);
    EXPECT_EQ(idsOf(unionDeputies(list, 1000)), (std::vector<std::int64_t>{2, 5}));

    // A nickname is player text, so its markup must not survive into the row, where it would be
    // drawn as formatting.
    auto m = member(9, 4);
    m.set_nickname("[b]Ada[/b]");
    m.set_constructitem(0);
    const auto r = UnionMemberCxtData::from(m, 0, 1000);
    EXPECT_EQ(r.userName.find("[b]"), std::string::npos);
    EXPECT_EQ(r.constructIcon, "");
}

// With the clock at 100000, a member last seen 59 seconds ago still reads as online and one seen
// 60 seconds ago no longer does. A time of 0 also reads as online, although by plain subtraction
// it would be the longest absence of all.
TEST_F(UnionManagementTest, TheLastOnlineTextReadsOnlineUnderAMinute) {
    const std::string online = vell::core::Language::getText("union_txt_zx2");
    const struct {
        std::int32_t lastOnline;
        bool isOnline;
    } cases[] = {{0, true}, {100000 - 59, true}, {100000 - 60, false}, {100000 - 90000, false}};
    for (const auto& c : cases) {
        auto m = member(1, 4);
        m.set_lastonlinetime(c.lastOnline);
        EXPECT_EQ(UnionMemberCxtData::from(m, 0, 100000).loginTime == online, c.isOnline) << c.lastOnline;
    }
}

// The accepted range runs from 0 to 2^53 - 1, and both ends are tested with their neighbours. A
// value outside becomes "0" and is not cut down to the limit: 9007199254740992 shows "0", not the
// top value.
TEST_F(UnionManagementTest, AContributionOutsideAnAmountsRangeIsRefusedAndShowsZero) {
    constexpr std::int64_t kTop = (std::int64_t{1} << 53) - 1;
    const struct {
        std::int64_t value;
        std::string shown;
    } cases[] = {{0, "0"},
                 {300, "300"},
                 {2147483648, "2147483648"},
                 {kTop, "9007199254740991"},
                 {kTop + 1, "0"},
                 {-1, "0"},
                 {std::numeric_limits<std::int64_t>::max(), "0"},
                 {std::numeric_limits<std::int64_t>::min(), "0"}};
    for (const auto& c : cases) {
        auto m = member(1, 4);
        // Both amounts get the same value, since each is converted for itself and either could go
        // wrong alone.
        m.set_personalcontribution(c.value);
        m.set_historytotalconstrut(c.value);
        const auto r = UnionMemberCxtData::from(m, 0, 1000);
        EXPECT_EQ(r.personalContribution, c.shown) << c.value;
        EXPECT_EQ(r.historyTotalConstrut, c.shown) << c.value;
    }
}

// Time sorts upwards, so the earliest application comes first: 100, 50, 75 becomes 50, 75, 100.
// Fashion sorts downwards: 3, 9, 5 becomes 9, 5, 3. The three times and the three fashions give
// different orders, so one cannot pass for the other.
TEST_F(UnionManagementTest, ApplicationsSortByTimeOrFashion) {
    std::vector<UnioApplynMemberCxtData> list(3);
    const std::int32_t times[] = {100, 50, 75};
    const std::int64_t fashion[] = {3, 9, 5};
    for (int i = 0; i < 3; ++i) {
        list[i].time = times[i];
        list[i].fashion = fashion[i];
        list[i].userId = i;
    }
    sortUnionApplies(list, false);
    EXPECT_EQ(list[0].time, 50);
    EXPECT_EQ(list[2].time, 100);
    // Sorts the list already ordered by time, so the second order must not depend on the first.
    sortUnionApplies(list, true);
    EXPECT_EQ(list[0].fashion, 9);
    EXPECT_EQ(list[1].fashion, 5);
    EXPECT_EQ(list[2].fashion, 3);
}

// The rows are built for one member, an elite with a contribution of 500, in a union of level 1.
// The leader's post has no row, so three of the four posts remain.
TEST_F(UnionManagementTest, PostRowsShowOccupancyNeedsAndStatus) {
    pushUnion(9001);
    auto elite = UnionMemberCxtData::from(member(7, 3, 500), 0, 0);
    const std::vector<moraline::UnionMemberDataMsg> list = {member(1, 1), member(2, 2), member(7, 3, 500)};
    const auto rows = unionPostRows(elite, list, 1);
    ASSERT_EQ(rows.size(), 3u);
    // Deputy: member 2 fills the single place, and 500 is short of 1000. Elite: the member holds
    // this post already, which wins over 500 being enough for 200. Member: nobody in the list has
    // post 4, so 0 of 15.
    const struct {
        UnionPostType post;
        UnionPostStatus status;
        const char* num;
        const char* cost;
    } cases[] = {
        {UnionPostType::DeputyLeader, UnionPostStatus::NoEnough, "1/1", "500/1000"},
        {UnionPostType::EliteMember, UnionPostStatus::Current, "1/3", "500/200"},
        {UnionPostType::Member, UnionPostStatus::Enough, "0/15", "500/0"},  // -1: no need at all
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].postType, cases[i].post) << i;
        EXPECT_EQ(rows[i].status, cases[i].status) << i;
        EXPECT_EQ(rows[i].postNumLabel, cases[i].num) << i;
        EXPECT_EQ(rows[i].costNumLabel, cases[i].cost) << i;
    }
    // The same list in a union of level 2, where the table allows two deputies.
    EXPECT_EQ(unionPostRows(elite, list, 2)[0].postNumLabel, "1/2");
}

TEST_F(UnionManagementTest, TheWindowOpensOnTheMemberListAndSwitchesPanels) {
    pushUnion(9001);
    pushMember(1);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    // Counts the requests since the test began, those sent during the pushes included, and not
    // just what the opening sends.
    EXPECT_EQ(sentCount(ProtoColID::S_LOOK_UNION_MEMBER_INFO), 2u);
    auto* b = w->view();
    // What the player sees of a child of the window.
    auto shown = [b](const char* name) {
        auto* child = b->getChild(name);
        return child && !engine::ui::probe::drawnOf(*child).empty();
    };
    // Four members are sent although the pushed union says 3, so the "4/30" below shows that the
    // count comes from the list and only the limit from the union.
    members({member(4, 4), member(2, 2), member(1, 1), member(3, 3)});
    EXPECT_TRUE(shown("list_member1")) << "the window opens on the member list";
    EXPECT_FALSE(shown("txt_pickTab"));
    ASSERT_EQ(b->list_member1->numChildren(), 4);
    EXPECT_EQ(b->txt_member1->var("value").value_or(""), "4/30");

    // The management page without a sub-panel shows none; a tab then shows its panel.
    EXPECT_FALSE(b->btn_tab1->displayed()) << "the panel tabs belong to the management page";
    ASSERT_TRUE(engine::ui::probe::click(*b->getChild("btn_pageManagement")));
    frames(2);
    EXPECT_FALSE(shown("list_member1"));
    EXPECT_EQ(engine::ui::probe::drawnText(*b->getChild("txt_pickTab")), "请选择上方分页")
        << "the management page before a sub-tab asks for one";
    for (const char* panel : {"btn_save", "list_member2", "list_member", "txt_error"})
        EXPECT_FALSE(shown(panel)) << panel;
    // The panel's data is made when its tab is first picked, so code that reads it has to allow
    // for null until then.
    EXPECT_FALSE(w->contextData->unionMemberManagementCxtData);
    ASSERT_TRUE(engine::ui::probe::click(*b->btn_tab3));
    frames(2);
    EXPECT_FALSE(shown("txt_pickTab"));
    EXPECT_TRUE(shown("list_member"));
    ASSERT_TRUE(w->contextData->unionMemberManagementCxtData);
    EXPECT_EQ(b->txt_leaderName->var("value").value_or(""), "m1");
    // Four members less the leader, who stands above the list with a name field of his own.
    ASSERT_EQ(b->list_member->numChildren(), 3);
    EXPECT_TRUE(b->btn_transfer->visible());
    EXPECT_TRUE(b->btn_dismiss->visible());
    EXPECT_TRUE(row(b->list_member, 0)->getChildByPath("btn_1")->visible());
}

// From the union home by taps alone: the management building opens the window, each tab draws
// its own panel and none of the others, and each panel's buttons open their dialogs.
TEST_F(UnionManagementTest, EveryPanelAndItsDialogsAreReachedFromTheHomeByTaps) {
    // The window is never opened by its launcher here. Every step is a tap, so a button that is
    // covered or not wired up fails the test even when the launcher would work.
    pushUnion(9001);
    pushMember(1);
    auto* home = open<UnionHomeView>(ViewType::UnionHome, std::make_shared<UnionHomeCxtData>());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(click(*home, "mc_budiler.btn_mamagement"));
    frames(30);
    auto* w = window<UnionManagementView>(ViewType::UnionManagement);
    ASSERT_NE(w, nullptr);
    members({member(1, 1), member(7, 3, 500)});
    applies({{31, 700, 100}});
    auto* b = w->view();

    // What each page draws that the others do not.
    const struct {
        const char* page;
        engine::ui::UiObject* marker;
        const char* drawn;
    } markers[] = {{"member list", b->list_member1, "m7"},
                   {"information", b->txt_name, "Silk Road"},
                   {"applications", b->list_member2, "a31"},
                   {"member management", b->txt_leaderName, "m1"}};
    const struct {
        int type, sub, shows;  // shows: the row of `markers` this page draws
    } pages[] = {{1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {0, 0, 0}};
    // The member list comes last, so the test also covers going back from the management page. It
    // has been the opening page already, and a panel left drawn over it would show.
    for (const auto& p : pages) {
        page(*w, p.type, p.sub);
        for (int i = 0; i < 4; ++i) {
            const std::string drawn = engine::ui::probe::drawnText(*markers[i].marker);
            // Both directions at once: the page's own marker must draw its text, and the other
            // three must not draw theirs.
            EXPECT_EQ(drawn.find(markers[i].drawn) != std::string::npos, i == p.shows)
                << markers[p.shows].page << " page, " << markers[i].page << " draws '" << drawn << "'";
        }
    }

    struct Case {
        int panel;
        const char* button;  // a child of the window, or of the first member row ("row.")
        ViewType dialog;
    };
    const Case cases[] = {
        {0, "btn_changeName", ViewType::UnionModifyName},
        {0, "btn_changedBanner", ViewType::UnionModifyBanner},
        {0, "btn_modifyPassWord", ViewType::UnionChangePassWord},
        {2, "row.btn_1", ViewType::UnionKickOutSure},
        {2, "row.btn_2", ViewType::UnionChangePost},
        {2, "btn_transfer", ViewType::UnionDemise},
        {2, "btn_dismiss", ViewType::UnionDisband},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The page is picked again for each case, because the dialog before it may have left the
        // window on another panel.
        page(*w, 1, c.panel);
        const std::string_view path = c.button;
        // The prefix "row." is four characters long and is cut off: "row.btn_1" taps btn_1 in the
        // first row, which is m7, as the leader is not in the list.
        const bool tapped = path.starts_with("row.") ? tapIn(b->list_member, 0, path.substr(4))
                                                     : click(*w, std::string(path));
        ASSERT_TRUE(tapped);
        frames(30);
        EXPECT_TRUE(shownNow(c.dialog));
        // Hidden before the next case, so the following taps meet the management window and not a
        // dialog left open on top.
        ui->HideWindow(c.dialog);
        frames(30);
    }
}

// As drawn: each panel's buttons show their captions inside their boxes, and the leader's title
// shows on the member-management panel alone, beside the leader's head.
TEST_F(UnionManagementTest, EachPanelsButtonsShowTheirCaptionsAndTheLeadersTitleStaysOnItsPanel) {
    // The title table is put before the window opens, because the check needs a word it can look
    // for on every panel.
    putTitles();
    pushUnion(9001);
    pushMember(1);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    members({member(1, 1), member(7, 3, 500)});
    applies({{31, 700, 100}});
    auto* b = w->view();
    // The member list is expected to have no window buttons at all, yet it stays in the table so
    // its missing title is checked as well.
    const struct {
        int type, sub;
        std::vector<const char*> buttons;
        bool title;
    } pages[] = {
        {0, 0, {}, false},
        {1, 0, {"btn_changedBanner", "btn_changeName", "btn_modifyPassWord", "btn_save"}, false},
        {1, 1, {"btn_refust"}, false},
        {1, 2, {"btn_dismiss", "btn_transfer"}, true},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(std::to_string(p.type) + "/" + std::to_string(p.sub));
        page(*w, p.type, p.sub);
        const auto screen = engine::ui::probe::drawn();
        for (const char* name : p.buttons) {
            auto* button = b->getChild(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(captioned(*button, screen))
                << name << " draws no caption inside "
                << drawnlayout::describe({name, drawnlayout::drawnBox(*button, screen)});
        }
        // So does every button a row of the page's list shows.
        for (auto* list : {b->list_member1, b->list_member2, b->list_member}) {
            // The lists of the other panels still exist while they are hidden, so they are skipped
            // and not measured.
            if (!list || !list->displayed()) continue;
            for (int i = 0; i < list->numChildren(); ++i)
                for (const char* name : {"btn_1", "btn_2"}) {
                    auto* button = row(list, i) ? row(list, i)->getChild(name) : nullptr;
                    // A row may leave out a button by right or by state. Only the buttons a player
                    // can see need a caption.
                    if (!button || !button->displayed()) continue;
                    EXPECT_TRUE(captioned(*button, screen))
                        << list->name() << " row " << i << " " << name << " draws no caption inside "
                        << drawnlayout::describe({name, drawnlayout::drawnBox(*button, screen)});
                }
        }
        // The title field keeps its value while hidden, so what is drawn is read and not its
        // variable.
        const std::string title = engine::ui::probe::drawnText(*b->txt_title);
        EXPECT_EQ(title.find("Clerk") != std::string::npos, p.title)
            << "the leader's title draws '" << title << "'";
        if (!p.title) continue;
        expectBesideHead(*b->mc_icon, {b->txt_leaderName, b->txt_title}, screen);
    }
}

// As drawn: the member the post dialog is about heads it, name and title beside the head, and each
// post row draws its button inside the row, beside the post's name.
TEST_F(UnionManagementTest, ThePostDialogHeadsWithTheMemberAndEachRowsButtonStandsBesideItsName) {
    // Opens the dialog by its launcher for a member who has a title, a contribution and a post
    // that can change, so every part of the head has something to draw.
    putTitles();
    pushUnion(9001);
    pushMember(1);
    members({member(1, 1), member(7, 3, 500)});
    showUnionChangePostView(*ui, UnionMemberCxtData::from(member(7, 3, 500), 0, 0), [] {});
    frames(30);
    auto* d = window<UnionChangePostView>(ViewType::UnionChangePost);
    ASSERT_NE(d, nullptr);
    auto* b = d->getUI<Bnd::union_::UIUnionChangePostView>();
    const auto screen = engine::ui::probe::drawn();
    EXPECT_NE(engine::ui::probe::drawnText(*b->txt_title).find("Clerk"), std::string::npos);
    expectBesideHead(*b->mc_Icon, {b->txt_leaderName, b->txt_title}, screen);
    // The member's fashion and contribution each read after a caption of their own.
    for (auto* value : {b->txt_fashion, b->txt_constructLabel}) {
        const auto number = value->var("value").value_or("");
        const auto drawn = engine::ui::probe::drawnText(*value);
        ASSERT_FALSE(number.empty()) << value->name();
        // The full-width colon takes three bytes in UTF-8. A text longer than number plus three
        // therefore has something in front of the colon: for "500" more than 6 bytes are needed,
        // so a bare colon and number would fail.
        EXPECT_TRUE(drawn.size() > number.size() + 3 && drawn.ends_with("：" + number))
            << value->name() << " draws \"" << drawn << "\"";
    }
    auto* list = b->list_post;
    ASSERT_EQ(list->numChildren(), 3);
    int buttons = 0;
    for (int i = 0; i < list->numChildren(); ++i) {
        auto* item = row(list, i);
        auto* button = item->getChildByPath("btn_change");
        ASSERT_NE(button, nullptr);
        // A row may have its button hidden. The counter makes sure that the loop did not skip
        // every row and so pass without checking anything.
        if (!button->displayed()) continue;
        ++buttons;
        const auto rowBox = drawnlayout::rootBox(*item);
        const auto name = drawnlayout::drawnBox(*item->getChildByPath("txt_name"), screen);
        const auto box = drawnlayout::drawnBox(*button, screen);
        EXPECT_TRUE(besides(name, box)) << "row " << i << ": " << drawnlayout::describe({"btn_change", box})
                                        << " is not beside " << drawnlayout::describe({"txt_name", name});
        // Only top and bottom are compared, since a button that leaves its row there would stand
        // on the row next to it.
        EXPECT_TRUE(box.y >= rowBox.y && box.bottom() <= rowBox.bottom())
            << "row " << i << ": " << drawnlayout::describe({"btn_change", box}) << " leaves its row "
            << drawnlayout::describe({"row", rowBox});
    }
    EXPECT_GT(buttons, 0);
}

// A deputy has the member-management right but neither of the two rights kept for the leader. Both
// rows are deputies too, equal to the player in post, and still carry the kick-out and the
// change-of-post buttons.
TEST_F(UnionManagementTest, ADeputyManagesEveryRowButNeitherHandsOverNorDisbands) {
    pushUnion(9001);
    pushMember(2);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    members({member(1, 1), member(2, 2), member(3, 2)});
    page(*w, 1, 2);
    auto* b = w->view();
    ASSERT_EQ(b->list_member->numChildren(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(row(b->list_member, i)->getChildByPath("btn_1")->visible()) << i;
        EXPECT_TRUE(row(b->list_member, i)->getChildByPath("btn_2")->visible()) << i;
    }
    // The table gives post 2 a 0 for both the transfer and the disbanding.
    EXPECT_FALSE(b->btn_transfer->visible());
    EXPECT_FALSE(b->btn_dismiss->visible());
}

// Goes through the question twice: once cancelled, where nothing may be sent or refreshed, and
// once confirmed, where the answer closes the dialog and asks for the members again even though it
// is a refusal.
TEST_F(UnionManagementTest, KickingAsksAndOnlyTheAnswerClosesAndRefreshes) {
    pushUnion(9001);
    pushMember(1);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    members({member(1, 1), member(5, 4)});
    page(*w, 1, 2);
    // Taken after the window has opened and the page is drawn, so the requests of the opening do
    // not count towards the difference.
    const auto before = sentCount(ProtoColID::S_LOOK_UNION_MEMBER_INFO);
    ASSERT_TRUE(tapIn(w->view()->list_member, 0, "btn_1"));
    frames(30);
    auto* kick = window<UnionKickOutSureView>(ViewType::UnionKickOutSure);
    ASSERT_NE(kick, nullptr);
    ASSERT_TRUE(click(*kick, "btn_cancel"));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_UNION_KICK_OUT));
    EXPECT_EQ(sentCount(ProtoColID::S_LOOK_UNION_MEMBER_INFO), before);

    ASSERT_TRUE(tapIn(w->view()->list_member, 0, "btn_1"));
    frames(30);
    // Looked up again after the second opening, because the pointer from before the cancel may no
    // longer be the window on screen.
    kick = window<UnionKickOutSureView>(ViewType::UnionKickOutSure);
    ASSERT_NE(kick, nullptr);
    ASSERT_TRUE(click(*kick, "btn_ok"));
    const auto sent = lastSent<moraline::KickOutReq>(ProtoColID::S_UNION_KICK_OUT);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->userid(), 5);
    moraline::KickOutResp refused;
    // Any ret other than 0 is a refusal. The refresh after it shows the leader the list as the
    // server now has it.
    refused.set_ret(9);
    kick->contextData->KickOutResp(refused);
    frames(30);
    EXPECT_FALSE(shownNow(ViewType::UnionKickOutSure));
    EXPECT_EQ(sentCount(ProtoColID::S_LOOK_UNION_MEMBER_INFO), before + 1);
}

// Follows the panel from empty to filled and down to one row. A tap on a row only sends a request;
// the rows themselves change when the server sends its next list.
TEST_F(UnionManagementTest, ApplicationsAreHandledByTheServersNextList) {
    pushUnion(9001);
    pushMember(1);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    // Opened before any list has arrived, to see the empty state first.
    page(*w, 1, 1);
    auto* b = w->view();
    using engine::ui::probe::drawnText;
    EXPECT_EQ(drawnText(*b->txt_error), "暂无入盟申请") << "the empty list's note";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->btn_refust).empty());
    EXPECT_EQ(w->contextData->unionApplyManagementCxtData->applyNum, "0");
    // Sorting an empty list keeps the order it had.
    w->contextData->unionApplyManagementCxtData->setSortByFashion(true);
    EXPECT_EQ(w->contextData->unionApplyManagementCxtData->sortType,
              UnionApplyManagementCxtData::SortType::Time);

    // Sorted by time, the rows are 32 at 50, 33 at 75 and 31 at 100. The taps below rely on this:
    // row 0 is applicant 32 and row 1 is applicant 33.
    applies({{31, 3, 100}, {32, 9, 50}, {33, 5, 75}});
    ASSERT_EQ(b->list_member2->numChildren(), 3);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*b->btn_refust).empty());
    EXPECT_EQ(drawnText(*b->txt_error), "") << "the note leaves with the first application";
    const auto count = drawnText(*b->txt_applyNum);
    // The full-width colon and the digit make four bytes, so anything longer has a caption before
    // them.
    EXPECT_TRUE(count.size() > 4 && count.ends_with("：3"))
        << "the count of applications reads \"" << count << "\"";
    EXPECT_EQ(w->contextData->unionApplyManagementCxtData->aplyMemberList->front().userId, 32);
    // In a row, btn_2 accepts the applicant and btn_1 turns him away.
    ASSERT_TRUE(tapIn(b->list_member2, 0, "btn_2"));
    auto deal = lastSent<moraline::DealUnionApplyReq>(ProtoColID::S_DEAL_UNION_APPLY);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->applicantid(), 32);
    EXPECT_TRUE(deal->agree());
    // The player taps again once the server has answered (until then the wait covers the window).
    deliver(ProtoColID::S_DEAL_UNION_APPLY, moraline::DealUnionApplyResp());
    frames(2);
    ASSERT_TRUE(tapIn(b->list_member2, 1, "btn_1"));
    deal = lastSent<moraline::DealUnionApplyReq>(ProtoColID::S_DEAL_UNION_APPLY);
    EXPECT_EQ(deal->applicantid(), 33);
    EXPECT_FALSE(deal->agree());
    deliver(ProtoColID::S_DEAL_UNION_APPLY, moraline::DealUnionApplyResp());
    frames(2);
    EXPECT_EQ(b->list_member2->numChildren(), 3) << "a row leaves only with the next list";
    // A list with one entry replaces the three, so the two applicants dealt with are gone because
    // the server left them out.
    applies({{31, 3, 100}});
    EXPECT_EQ(b->list_member2->numChildren(), 1);

    ASSERT_TRUE(click(*w, "btn_refust"));
    EXPECT_TRUE(sentAny(ProtoColID::S_UNION_IGNORE_ALL_APPLY));
    // The answer is delivered before the toggles are tapped, for the same reason as after each
    // row.
    deliver(ProtoColID::S_UNION_IGNORE_ALL_APPLY, moraline::IgnoreAllApplyResp());
    frames(2);
    // Each toggle shows its check mark exactly while it is on, and a tap flips the mark.
    for (auto* toggle : {b->option_random, b->option_rank}) {
        // Starts from whatever state the toggle has, so the test does not depend on its default.
        const bool was = drawnText(*toggle) == "√";
        EXPECT_EQ(was, toggle->selected()) << toggle->name();
        ASSERT_TRUE(engine::ui::probe::click(*toggle)) << toggle->name();
        frames(2);
        EXPECT_EQ(drawnText(*toggle) == "√", !was) << toggle->name();
        // Only the random-join toggle is checked for a request, which carries the new state. Its
        // answer has to come before the loop goes on to tap the next toggle.
        if (toggle == b->option_random) {
            const auto random = lastSent<moraline::ChangeRandomJoinReq>(ProtoColID::S_CHANGE_RANDOM_JOIN);
            ASSERT_TRUE(random);
            EXPECT_EQ(random->randomjoin(), !was);
            deliver(ProtoColID::S_CHANGE_RANDOM_JOIN, moraline::ChangeRandomJoinResp());
            frames(2);
        }
    }
}

// Runs the panel as a leader first, for cutting, sending and the two kinds of answer, and then as
// a plain member, for whom the same panel can only be read.
TEST_F(UnionManagementTest, TheInformationPanelSavesCutTextsAndIsReadOnlyWithoutTheRight) {
    pushUnion(9001);
    pushMember(1);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    page(*w, 1, 0);
    auto* b = w->view();
    EXPECT_TRUE(b->btn_save->visible());
    std::string ideographs;
    // Each of these characters counts as two units and takes three bytes. 41 of them make 82
    // units, one character over the limit of 80.
    for (int i = 0; i < 41; ++i) ideographs += "\xE4\xB8\xAD";  // U+4E2D, two units each
    b->input_gg->typeText(ideographs);
    b->input_xy->typeText(std::string(80, 'a'));
    b->input_qq->typeText("12345");
    ASSERT_TRUE(click(*w, "btn_save"));
    const auto sent = lastSent<moraline::ChangeUnionOtherInfoReq>(ProtoColID::S_CHANGE_UNION_OTHER_INFO);
    ASSERT_TRUE(sent);
    // 40 characters remain, which is 80 units and 120 bytes. The 80 letters below count one unit
    // each, so they meet the same limit exactly and go out whole.
    EXPECT_EQ(sent->notice().size(), 40u * 3);
    EXPECT_EQ(sent->outermanifesto(), std::string(80, 'a'));
    EXPECT_EQ(sent->qq(), "12345");

    moraline::ChangeUnionOtherInfoResp refused;
    refused.set_ret(5);
    // A refusal can still carry an edit count. The 4 must not be taken over, and no new union data
    // may be asked for.
    refused.set_edittimes(4);
    const auto asks = sentCount(ProtoColID::S_GET_UNION_DATA);
    mgr->ChangeUnionOtherInfoResp(refused);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_UNION_DATA), asks) << "a refused save changes nothing";
    moraline::ChangeUnionOtherInfoResp ok;
    // With ret left at 0 the count is taken over, and the manager asks for the union's data once
    // more.
    ok.set_edittimes(1);
    mgr->ChangeUnionOtherInfoResp(ok);
    EXPECT_EQ(mgr->unionMoreInfo->Value()->edittimes(), 1);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_UNION_DATA), asks + 1);

    // The player drops to post 4 while the window is open, which takes away the right to edit the
    // details.
    pushMember(4);
    frames(2);
    // Leaving the panel and coming back makes it show itself again under the new post.
    page(*w, 1, 1);
    page(*w, 1, 0);
    EXPECT_FALSE(b->btn_save->visible());
    EXPECT_FALSE(b->btn_changeName->visible());
    EXPECT_FALSE(b->input_gg->touchable());
}

// The count is the server's and may be any 32-bit number. A negative one is shown as 0 and
// reported in the log, while 0 and 1 are shown as they are and must not be reported.
TEST_F(UnionManagementTest, AnEditCountOutsideACountsRangeShowsZero) {
    pushUnion(9001);
    pushMember(1);
    auto* w = openManagement();
    ASSERT_NE(w, nullptr);
    page(*w, 1, 0);
    const struct {
        std::int32_t edits;
        const char* shown;  // before the "/"
        const char* refusal;
    } cases[] = {{1, "1/", ""},
                 {0, "0/", ""},
                 {-1, "0/", "editTimes -1 is outside 0..2147483647; refused"},
                 {std::numeric_limits<std::int32_t>::min(), "0/", "editTimes -2147483648 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edits);
        moraline::GetUnionDataResp info;
        info.set_edittimes(c.edits);
        // Cleared for each case, or the report of an earlier one would satisfy or spoil the checks
        // of the next.
        errors.clear();
        // Set on the shared property, to which the open panel listens, so each case is redrawn
        // without a request.
        mgr->unionMoreInfo->Value(std::make_shared<moraline::GetUnionDataResp>(info));
        frames(2);
        const auto shown = w->view()->txt_editNum->var("value").value_or("");
        // Compares the part up to the slash only, since the limit after it is not what this test
        // is about.
        EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown;
        // A case that names a refusal must have logged it, and one without must not have logged
        // anything about editTimes.
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_FALSE(loggedError("editTimes")) << ::testing::PrintToString(errors);
        }
    }
}

// The dialog does not judge the change itself. A post the member has not earned is sent all the
// same, and a refusal closes the dialog and calls the callback just as a success would.
TEST_F(UnionManagementTest, AChangeOfPostSendsAnyRowAndClosesOnAnyAnswer) {
    pushUnion(9001);
    pushMember(1);
    int asked = 0;
    members({member(1, 1), member(7, 3, 500)});
    showUnionChangePostView(*ui, UnionMemberCxtData::from(member(7, 3, 500), 0, 0), [&asked] { ++asked; });
    frames(30);
    auto* d = window<UnionChangePostView>(ViewType::UnionChangePost);
    ASSERT_NE(d, nullptr);
    auto* list = d->getUI<Bnd::union_::UIUnionChangePostView>()->list_post;
    ASSERT_EQ(list->numChildren(), 3);
    // Row 2 is the plain member's post, whose need is -1, so there is no condition to show.
    EXPECT_FALSE(row(list, 2)->getChildByPath("txt_condition")->visible());
    // Row 0 is the deputy's post, which needs 1000 where the member has 500.
    ASSERT_TRUE(tapIn(list, 0, "btn_change"));  // not enough contribution: still sent
    const auto sent = lastSent<moraline::ChangeUnionPositionReq>(ProtoColID::S_CHANGE_UNION_POSITION);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->userid(), 7);
    EXPECT_EQ(sent->pos(), 2);
    moraline::ChangeUnionPositionResp refused;
    refused.set_ret(3);
    d->contextData->ChangeUnionPositionResp(refused);
    frames(30);
    EXPECT_FALSE(shownNow(ViewType::UnionChangePost));
    // Exactly once, although the answer was a refusal, so the caller can refresh its list either
    // way.
    EXPECT_EQ(asked, 1);
}

// Picking a candidate opens a password prompt first, and the request carries both the candidate
// and the password. A refusal leaves the dialog open for another try, and only a success closes it
// and refreshes the members.
TEST_F(UnionManagementTest, HandOverGoesThroughTheMaskedPromptAndARefusalKeepsTheDialog) {
    pushUnion(9001);
    pushMember(1);
    // Members 2 and 4 are deputies and so the two candidates. Member 3 is on post 4 and must not
    // be listed.
    members({member(1, 1), member(2, 2), member(3, 4), member(4, 2)});
    showUnionDemiseView(*ui);
    frames(30);
    auto* d = window<UnionDemiseView>(ViewType::UnionDemise);
    ASSERT_NE(d, nullptr);
    auto* b = d->getUI<Bnd::union_::UIUnionDemiseView>();
    ASSERT_EQ(b->list_member->numChildren(), 2);
    EXPECT_FALSE(b->txt_value3->visible());
    // Row 1 is member 4, the second deputy in the order of the list.
    ASSERT_TRUE(tapIn(b->list_member, 1, "btn_change"));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_UNION_DEMISE)) << "nothing goes before the password";
    auto* prompt = window<UnionPassWordSureView>(ViewType::UnionPassWordSure);
    ASSERT_NE(prompt, nullptr);
    auto* input = prompt->getUI<Bnd::union_::UIUnionPassWordSureView>()->input_passWord2;
    EXPECT_TRUE(input->password());
    input->typeText("silk-2026");
    ASSERT_TRUE(click(*prompt, "btn_create"));
    frames(30);
    const auto sent = lastSent<moraline::UnionDemiseReq>(ProtoColID::S_UNION_DEMISE);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->userid(), 4);
    EXPECT_EQ(sent->password(), "silk-2026");
    // The password is sent in the request but must not turn up in any log line.
    EXPECT_FALSE(loggedAny("silk-2026"));

    moraline::UnionDemiseResp refused;
    refused.set_ret(241);
    // The answer goes to the dialog's context directly, without passing through the connection, so
    // no prompt box is involved.
    d->contextData->UnionDemiseResp(refused);
    frames(30);
    EXPECT_TRUE(shownNow(ViewType::UnionDemise));
    // A deputy made elite leaves the candidates while the dialog is open.
    members({member(1, 1), member(2, 2), member(3, 4), member(4, 3)});
    // Only member 2 is still a deputy. The open dialog follows the new list without being opened
    // again.
    EXPECT_EQ(b->list_member->numChildren(), 1);
    const auto asks = sentCount(ProtoColID::S_LOOK_UNION_MEMBER_INFO);
    // Default values mean ret 0, so this is the success.
    d->contextData->UnionDemiseResp(moraline::UnionDemiseResp());
    frames(30);
    EXPECT_FALSE(shownNow(ViewType::UnionDemise));
    EXPECT_EQ(sentCount(ProtoColID::S_LOOK_UNION_MEMBER_INFO), asks + 1);
}

// The cost is 100 in all three cases. Exactly 100 is enough and stays plain; 99 gets the colour
// tag in front of the icon tag.
TEST_F(UnionManagementTest, TheWealthLineIsColouredOnlyBelowTheCost) {
    EXPECT_EQ(unionDemiseWealthText(99, 100), unionText("union_txt_lmcfz", {"[clr=22][i]99"}));
    EXPECT_EQ(unionDemiseWealthText(100, 100), unionText("union_txt_lmcfz", {"[i]100"}));
    EXPECT_EQ(unionDemiseWealthText(101, 100), unionText("union_txt_lmcfz", {"[i]101"}));
}

// Confirming sends nothing by itself: the password prompt comes between the dialog and the
// request. In contrast to the hand-over, a refusal hides this dialog too.
TEST_F(UnionManagementTest, DisbandingAsksThePasswordAndAnyAnswerHidesTheDialog) {
    pushUnion(9001);
    pushMember(1);
    showUnionDisbandView(*ui, nullptr);
    frames(30);
    auto* d = window<UnionDisbandView>(ViewType::UnionDisband);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(click(*d, "btn_ok"));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_DISBAND_UNION));
    auto* prompt = window<UnionPassWordSureView>(ViewType::UnionPassWordSure);
    ASSERT_NE(prompt, nullptr);
    prompt->getUI<Bnd::union_::UIUnionPassWordSureView>()->input_passWord2->typeText("velvet1");
    ASSERT_TRUE(click(*prompt, "btn_create"));
    frames(30);
    const auto sent = lastSent<moraline::DisbandUnionReq>(ProtoColID::S_DISBAND_UNION);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->password(), "velvet1");

    // Gives the fake network UI a text for this code. Without it there would be no wording to
    // compare the box with.
    netUi->prompts[241] = {"wrong password", 0};
    moraline::DisbandUnionResp refused;
    refused.set_ret(241);
    // Delivered over the connection and not handed to the dialog, because the box for the refusal
    // code is raised on that way and is part of the check.
    deliver(ProtoColID::S_DISBAND_UNION, refused);
    frames(30);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "wrong password");
    EXPECT_FALSE(shownNow(ViewType::UnionDisband)) << "a wrong password hides the dialog too";
}

// The only test of the name made here is that it is not empty. A single space goes out as it is,
// and the server's refusal is what tells the player.
TEST_F(UnionManagementTest, RenamingSendsAnyTextButEmptyAndAnyAnswerClosesTheDialog) {
    pushUnion(9001);
    pushMember(1);
    showUnionModifyNameView(*ui);
    frames(30);
    auto* d = window<UnionModifyNameView>(ViewType::UnionModifyName);
    ASSERT_NE(d, nullptr);
    // Pressed before anything is typed, so no request may go out and the dialog stays open for the
    // next step.
    ASSERT_TRUE(click(*d, "btn_ok"));
    EXPECT_FALSE(sentAny(ProtoColID::S_CHANGE_UNION_NAME));
    d->getUI<Bnd::union_::UIUnionModifyNameView>()->input_NewName->typeText(" ");
    ASSERT_TRUE(click(*d, "btn_ok"));
    const auto sent = lastSent<moraline::ChangeUnionNameReq>(ProtoColID::S_CHANGE_UNION_NAME);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->unionname(), " ");
    EXPECT_EQ(d->contextData->costNum.rfind("[color=23][b]", 0), 0u);

    // The refusal takes the same path as in the disbanding: the network UI shows the prompt for
    // the code, and the dialog closes on its own.
    netUi->prompts[230] = {"name taken", 0};
    moraline::ChangeUnionNameResp refused;
    refused.set_ret(230);
    deliver(ProtoColID::S_CHANGE_UNION_NAME, refused);
    frames(30);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "name taken");
    EXPECT_FALSE(shownNow(ViewType::UnionModifyName)) << "a refused name closes the dialog too";
}

// A request goes out only when the picked banner differs from the union's present one, whatever
// has been tapped in between.
TEST_F(UnionManagementTest, TheBannerDialogSendsOnlyAnotherBanner) {
    pushUnion(9001, "Silk Road", 2);
    pushMember(1);
    showUnionModifyBannerView(*ui);
    frames(30);
    auto* d = window<UnionModifyBannerView>(ViewType::UnionModifyBanner);
    ASSERT_NE(d, nullptr);
    auto* b = d->getUI<Bnd::union_::UIUnionChangeBannerView>();
    EXPECT_EQ(d->contextData->curBannerId, 2);
    EXPECT_FALSE(b->btn_left->visible());
    ASSERT_EQ(b->list_item->numChildren(), 3);
    // Banner 1 is picked and then banner 2, the present one. The last pick counts, so confirming
    // changes nothing.
    ASSERT_TRUE(engine::ui::probe::click(*row(b->list_item, 0)));
    ASSERT_TRUE(engine::ui::probe::click(*row(b->list_item, 1)));
    ASSERT_TRUE(click(*d, "btn_ok"));
    EXPECT_FALSE(sentAny(ProtoColID::S_CHANGE_UNION_BANNER));
    // The rows follow the ids 1, 2, 3, so row 2 is banner 3.
    ASSERT_TRUE(engine::ui::probe::click(*row(b->list_item, 2)));
    ASSERT_TRUE(click(*d, "btn_ok"));
    const auto sent = lastSent<moraline::ChangeUnionBannerReq>(ProtoColID::S_CHANGE_UNION_BANNER);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->bannerid(), 3);
    // The pushed union with the new banner makes a second press send nothing.
    pushUnion(9001, "Silk Road", 3);
    ASSERT_TRUE(click(*d, "btn_ok"));
    // The dialog compares with the union's current data and not with the value it was opened with.
    // Banner 3 is now both picked and present, so the count stays at 1.
    EXPECT_EQ(sentCount(ProtoColID::S_CHANGE_UNION_BANNER), 1u);
}

// The player reads each field's prompt level with its label, in the middle of the white box it is
// written in.
TEST_F(UnionManagementTest, EachFieldReadsLevelWithItsLabelInTheMiddleOfItsBox) {
    // Labels and prompts are measured by the text they draw, so each key used in these windows
    // needs one; a label without a text would fail as drawing nothing.
    texts({{"union_txt_lmmc", "聯盟名稱"},
           {"union_txt_mzvx", "盟主微信"},
           {"union_txt_lmqq", "聯盟QQ群"},
           {"union_txt_dwxy", "對外宣言"},
           {"union_txt_lmmm", "聯盟密碼"},
           {"union_txt_lmidcx", "聯盟ID查詢"},
           {"union_txt_lmmcts", "請輸入聯盟名稱"},
           {"union_txt_mzvxts", "請輸入盟主微信"},
           {"union_txt_lmqqts", "請輸入聯盟QQ群"},
           {"union_txt_dwxyts", "請輸入對外宣言"},
           {"union_txt_lmmmts", "請輸入聯盟密碼"},
           {"union_txt_lmidcxts", "請輸入聯盟ID"},
           {"union_txt_jmmts", "請輸入舊密碼"},
           {"union_txt_xmmts", "請輸入新密碼"},
           {"union_txt_qrmmts", "請再次輸入新密碼"}});
    pushUnion(9001);
    pushMember(1);
    // A label by its name and which child of that name it is (the package names some alike), and its field.
    struct Field {
        const char* label;
        int nth;
        const char* field;
    };
    // Each case opens one window and lists the fields to measure in it. The package repeats the
    // name txt_Label1, so the password dialogs tell their labels apart by position.
    const struct {
        ViewType id;
        std::function<void()> open;
        std::vector<Field> fields;
    } cases[] = {
        {ViewType::UnionCreate,
         [this] { vell::ui::showUnionCreate(*ui); },
         {{"txt_Label1", 0, "input_name"},
          {"txt_Label5", 0, "input_vx"},
          {"txt_Label2", 0, "input_qq"},
          {"txt_Label3", 0, "input_xy"},
          {"txt_Label4", 0, "input_mm"}}},
        {ViewType::UnionSearch,
         [this] { vell::ui::showUnionSearch(*ui); },
         {{"txt_Label1", 0, "input_unionID"}}},
        {ViewType::UnionPassWordSure,
         [this] { vell::ui::UnionPassWordSureView(*ui, nullptr); },
         {{"txt_Label1", 0, "input_passWord2"}}},
        {ViewType::UnionSetPassWord,
         [this] { vell::ui::showUnionSetPassWordView(*ui, nullptr); },
         {{"txt_Label1", 0, "input_passWord2"}, {"txt_Label1", 1, "input_passWord3"}}},
        {ViewType::UnionChangePassWord,
         [this] { vell::ui::showUnionChangePassWordView(*ui); },
         {{"txt_Label1", 0, "input_passWord1"},
          {"txt_Label1", 1, "input_passWord2"},
          {"txt_Label1", 2, "input_passWord3"}}},
        {ViewType::UnionModifyName,
         [this] { vell::ui::showUnionModifyNameView(*ui); },
         {{nullptr, 0, "input_NewName"}}},
        {ViewType::UnionManagement,
         [this] {
             auto* w = openManagement();
             // A failure here leaves only this lambda. The window is then not shown, openedContent
             // returns null, and the assertion on the content ends the test.
             ASSERT_NE(w, nullptr);
             page(*w, 1, 0);
         },
         {{"txt_Label5", 0, "input_vx"}, {"txt_Label2", 0, "input_qq"}}},
    };
    // The box of the text an object draws, and its middle line.
    const auto textBox = [](const engine::ui::UiObject& o, const engine::ui::DrawnList& screen) {
        // Takes the first entry that has a text, skipping pictures. When nothing is written the
        // result is empty, which the callers assert on before using the box.
        const auto drawn = engine::ui::probe::drawnOf(o, screen);
        const auto t =
            std::find_if(drawn.begin(), drawn.end(), [](const auto& e) { return !e.text.empty(); });
        return t == drawn.end() ? std::optional<engine::ui::Rect>() : drawnlayout::rectOf(t->rect);
    };
    const auto middle = [](const engine::ui::Rect& r) { return r.y + r.height / 2; };
    for (const auto& c : cases) {
        auto* content = openedContent(c.open, c.id);
        ASSERT_NE(content, nullptr) << static_cast<int>(c.id);
        const auto screen = engine::ui::probe::drawn();
        for (const auto& [label, nth, name] : c.fields) {
            auto* field = content->getChild(name);
            ASSERT_NE(field, nullptr) << name;
            const auto prompt = textBox(*field, screen);
            const auto box = drawnlayout::fieldBox(*field, screen);
            ASSERT_TRUE(prompt && box) << name << " draws no prompt or stands on no box";
            // The prompt may be up to 6 off the middle of its box. The label and the prompt, which
            // are read as one line, may differ by 3 at most.
            EXPECT_NEAR(middle(*prompt), middle(*box), 6) << drawnlayout::describe({name, *prompt}) << " in "
                                                          << drawnlayout::describe({"its box", *box});
            // The rename dialog's field has no label of its own, so only its place in the box is
            // checked.
            if (!label) continue;
            const engine::ui::UiObject* text = nullptr;
            // Grows only when the name matches, so it counts children of the same name. For
            // txt_Label1 with nth 2, two labels are passed over and the third is taken.
            int seen = 0;
            for (const auto& child : content->children())
                if (child->name() == label && seen++ == nth) text = child.get();
            ASSERT_NE(text, nullptr) << label << " " << nth;
            const auto caption = textBox(*text, screen);
            ASSERT_TRUE(caption) << label << " " << nth << " draws nothing";
            EXPECT_NEAR(middle(*caption), middle(*prompt), 3)
                << drawnlayout::describe({label, *caption}) << " beside "
                << drawnlayout::describe({name, *prompt});
        }
        // Destroyed before the next case, so its texts are not on the screen when the next window
        // is measured.
        ui->DestroyWindow({c.id});
        frames(10);
    }
}

// The player sees the chosen banner framed on the panel, in both banner dialogs; a tap on another
// banner moves the frame to it.
TEST_F(UnionManagementTest, EachBannerDialogFramesTheChosenBannerAndATapMovesTheFrame) {
    // The union has banner 2, and the other dialog is opened with 2 as well, so both start from
    // the same row and one set of checks serves the two.
    pushUnion(9001, "Silk Road", 2);
    pushMember(1);
    const struct {
        ViewType id;
        std::function<void()> open;
    } cases[] = {
        {ViewType::UnionSelecteBanner, [this] { vell::ui::showUnionSelecteBanner(*ui, 2, nullptr); }},
        {ViewType::UnionModifyBanner, [this] { vell::ui::showUnionModifyBannerView(*ui); }},
    };
    for (const auto& c : cases) {
        auto* content = openedContent(c.open, c.id);
        ASSERT_NE(content, nullptr) << static_cast<int>(c.id);
        auto* list = dynamic_cast<engine::ui::List*>(content->getChild("list_item"));
        ASSERT_TRUE(list && content->getChild("frame"));
        ASSERT_EQ(list->numChildren(), 3);
        // The rows drawn framed, each frame on the panel.
        const auto framed = [&] {
            // A new snapshot on each call, because the function is used before and after the tap.
            const auto screen = engine::ui::probe::drawn();
            const auto panel = drawnlayout::drawnBox(*content->getChild("frame"), screen);
            std::vector<int> out;
            for (int i = 0; i < list->numChildren(); ++i)
                for (const auto& e : engine::ui::probe::drawnOf(*list->getChildAt(i), screen))
                    if (e.path.ends_with("/img_sel")) {
                        // A row is added once for each ring found, so two frames, even on the same
                        // row, make the comparison below fail.
                        out.push_back(i);
                        const auto ring = drawnlayout::rectOf(e.rect);
                        // The part shared with the panel is as wide as the ring only when no side
                        // of the ring sticks out. The height is tested the same way.
                        EXPECT_EQ(drawnlayout::intersection(ring, panel).width, ring.width)
                            << drawnlayout::describe({e.path, ring}) << " off the panel";
                        EXPECT_EQ(drawnlayout::intersection(ring, panel).height, ring.height)
                            << drawnlayout::describe({e.path, ring}) << " off the panel";
                    }
            return out;
        };
        // Banner 2 stands in row 1. After the tap only row 2 may be framed, so the old frame has
        // to go and not just a new one appear.
        EXPECT_EQ(framed(), std::vector<int>{1}) << static_cast<int>(c.id);
        ASSERT_TRUE(engine::ui::probe::click(*list->getChildAt(2)));
        frames(2);
        EXPECT_EQ(framed(), std::vector<int>{2}) << static_cast<int>(c.id);
        ui->DestroyWindow({c.id});
        frames(10);
    }
}

// The management window of a leader over members and applications, each panel shown: no lookup into the
// package misses.
struct UnionManagementSweepTest : windowsweep::WindowSweep<UnionManagementTest> {};

// The lists arrive after the window is open, as in play, so the rows are built inside a window
// that is already shown and their lookups are covered too.
TEST_F(UnionManagementSweepTest, EachPanelOverMembersLooksUpNothingItsPackageLacks) {
    pushUnion(9001);
    pushMember(1);
    const windowsweep::Shown shown[] = {
        {ViewType::UnionManagement, "a leader over two members and an application, each panel",
         [this] {
             ASSERT_NE(openManagement(), nullptr);
             members({member(7, 3, 500), member(8, 4, 100)});
             applies({{9, 100, 0}});
         },
         "cType"},
    };
    openShown(shown);
    failOnWarnings();
}

// Each dialog opens once by its launcher, and the change of post twice, since its rows depend on
// the post the member holds now. Callbacks are null where a launcher takes one, so the dialogs
// must open without a caller to report to.
TEST_F(UnionManagementSweepTest, EachDialogOfTheUnionLooksUpNothingItsPackageLacks) {
    pushUnion(9001);
    pushMember(1);
    // Captured by reference in the steps below, so both have to live until openShown has run them.
    const auto deputy = UnionMemberCxtData::from(member(7, 2, 500), 0, 0);
    const auto elite = UnionMemberCxtData::from(member(8, 3, 100), 0, 0);
    const windowsweep::Shown shown[] = {
        {ViewType::UnionCreate, "the form", [this] { vell::ui::showUnionCreate(*ui); }},
        {ViewType::UnionCreateSuccess, "a new union with its password",
         [this] { vell::ui::showUnionCreateSuccess(*ui, "Silk Road", "123456"); }},
        {ViewType::UnionDetailInfo, "the union of a leader",
         [this] { vell::ui::showUnionDetailInfoView(*ui); }},
        {ViewType::UnionPassWordSure, "the prompt",
         [this] { vell::ui::UnionPassWordSureView(*ui, nullptr); }},
        {ViewType::UnionModifyName, "the rename", [this] { vell::ui::showUnionModifyNameView(*ui); }},
        {ViewType::UnionModifyBanner, "the banner change",
         [this] { vell::ui::showUnionModifyBannerView(*ui); }},
        {ViewType::UnionSelecteBanner, "three banners, the second picked",
         [this] { vell::ui::showUnionSelecteBanner(*ui, 2, nullptr); }},
        {ViewType::UnionKickOutSure, "an elite",
         [&] { vell::ui::showUnionKickOutSureView(*ui, elite, nullptr); }},
        {ViewType::UnionChangePost, "a deputy",
         [&] { vell::ui::showUnionChangePostView(*ui, deputy, nullptr); }},
        {ViewType::UnionChangePost, "an elite",
         [&] { vell::ui::showUnionChangePostView(*ui, elite, nullptr); }},
        {ViewType::UnionDemise, "the hand-over to one of two members",
         [this] {
             // Put right before the dialog opens, because its candidates are taken from the
             // members. Of these three only m7 is a deputy, so one row is built.
             members({member(1, 1), member(7, 2, 500), member(8, 3, 100)});
             vell::ui::showUnionDemiseView(*ui);
         }},
        {ViewType::UnionChangePassWord, "the change", [this] { vell::ui::showUnionChangePassWordView(*ui); }},
        {ViewType::UnionSetPassWord, "a new leader's",
         [this] { vell::ui::showUnionSetPassWordView(*ui, nullptr); }},
        {ViewType::UnionDisband, "the disbanding", [this] { vell::ui::showUnionDisbandView(*ui, nullptr); }},
    };
    openShown(shown);
    // Checked after the last dialog, so a single warning from any of them fails the test.
    failOnWarnings();
}

}  // namespace

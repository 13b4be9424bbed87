// The enter screen and its dialogs: the version-check gate, the progress bar, the server groups and
// the server choice, the create-role input, the account rows.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/resources/ResUpdate.h"
#include "content/tables/TC_RANDOM_NAME.pb.h"
#include "core/PropertyType.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "login/ChannelMgr.h"
#include "login/EnterUIView.h"
#include "login/GameCreateRolerView.h"
#include "login/LoginLaunchers.h"
#include "login/SelecteAreaUIView.h"
#include "tests/login/LoginWindowFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/SpineLoader.h"

using namespace vell::ui;
using vell::content::ResUpdate;

namespace {

// Servers are numbered 1 to `servers`, and 0 gives an empty list. `chosen` is stored as given and
// is not checked against that range.
ServerListDto serverList(int servers, std::vector<UserLoginDto> roles = {}, std::int64_t chosen = 1) {
    ServerListDto list;
    // Id, name, port and state all come from i, so the tests can work out what to expect: server
    // 12 is "Server 12" on port 9012 with state 12 % 4 = 0, and server 2 has state 2. The last
    // field is true for the final server alone.
    for (int i = 1; i <= servers; ++i)
        list.serverInfoList.push_back(ServerInfo{i, "Server " + std::to_string(i), i % 4,
                                                 "http://127.0.0.1:" + std::to_string(9000 + i),
                                                 i == servers});
    list.lastLoginList = std::move(roles);
    list.defautlServer = chosen;
    list.noticeInfo = {"News", "Hello"};
    return list;
}

// Keeps the order of the groups, so comparing the result checks their order as well as their
// names.
std::vector<std::string> names(const std::vector<AreaBigInfo>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g.name);
    return out;
}

TEST(ServerGroups, TenPerRangeWithThePlayersOwnServersFirst) {
    struct Case {
        int servers;
        std::vector<std::string> groups;
    } cases[] = {
        {25, {"S1-S10", "S11-S20", "S21-S25"}},
        {20, {"S1-S10", "S11-S20"}},
        {3, {"S1-S3"}},
        {0, {}},
    };
    // These lists carry no roles, so no own group is added and the group sizes must add up to
    // exactly the number of servers. With roles, a server would be counted once more in the own
    // group.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.servers);
        auto groups = SelecteAreaCxtData::groupsOf(serverList(c.servers));
        EXPECT_EQ(names(groups), c.groups);
        size_t total = 0;
        for (const auto& g : groups) total += g.areas->size();
        EXPECT_EQ(total, static_cast<size_t>(c.servers));
    }

    // Roles on servers 12 and 3 (and one on a server the list lacks): the own group first, in the
    // roles' order, carrying the role's level and head; the same servers again in their ranges.
    auto list =
        serverList(25, {{"o", 12, "h12", "f12", 30}, {"o", 99, "h", "f", 1}, {"o", 3, "h3", "f3", 7}}, 3);
    // 25 servers make three ranges, and the own group in front makes four. Of the three roles, the
    // one on server 99 has no server in the list, which leaves two entries in the own group.
    auto groups = SelecteAreaCxtData::groupsOf(list);
    // Fatal, because the lines below index into the groups and would read past the end of a
    // shorter vector.
    ASSERT_EQ(groups.size(), 4u);
    // This test puts in no language table, so the name is searched for the text key and not for a
    // translated heading.
    EXPECT_NE(groups[0].name.find("txt_wodequfu"), std::string::npos);
    ASSERT_EQ(groups[0].areas->size(), 2u);
    const ArenInfo& own = (*groups[0].areas)[0];
    EXPECT_EQ(own.serverId, 12);
    EXPECT_EQ(own.lv, "30");
    EXPECT_EQ(own.headId, "h12");
    EXPECT_EQ(own.headFrameId, "f12");
    EXPECT_EQ(own.name, "Server 12");
    // The current mark follows the chosen id 3, not the position: server 12 comes first but is
    // unmarked, and server 3 behind it is marked.
    EXPECT_FALSE(own.isCur);
    EXPECT_TRUE((*groups[0].areas)[1].isCur);
    const ArenInfo& ranged = (*groups[2].areas)[1];  // server 12 in S11-S20
    EXPECT_EQ(ranged.serverId, 12);
    // Role data belongs to the own group's entry only. The same server in its range has an empty
    // level.
    EXPECT_EQ(ranged.lv, "");
    EXPECT_EQ(ranged.serverUrl, "http://127.0.0.1:9012");
    // Server 12 has state 12 % 4 = 0, which must come out as NoOpen with its label.
    EXPECT_EQ(ranged.status, AreaStatus::NoOpen);
    EXPECT_EQ(ranged.statusLabel, "未开放");
}

class EnterScreensTest : public logintest::LoginWindowFixture {
  protected:
    // Both flags are reached through static accessors and outlive a single test, so each test
    // starts from "update not finished, no check made yet". Without the reset, a test that ends
    // with the update finished would open the next one on the ready page.
    EnterScreensTest() {
        ResUpdate::resUpdateFinish() = false;
        EnterViewCxtData::firstCheck() = false;
    }
    // Publishes through the shared property, the way the screen is expected to learn of the
    // channel, so a test can place the arrival before or after the display.
    static void channelArrives() {
        auto info = std::make_shared<ChannelInfo>();
        info->gameVersion = "1.0,1.0";
        Property<std::shared_ptr<const ChannelInfo>>::getProperty(PropertyType::ChannelConfig)->Value(info);
    }
    // Wraps the list in a new const object on every call. A publish therefore replaces the stored
    // pointer and never edits a list that someone may still be holding.
    static void listArrives(ServerListDto list) {
        Property<std::shared_ptr<const ServerListDto>>::getProperty(PropertyType::AreaInfoList)
            ->Value(std::make_shared<const ServerListDto>(std::move(list)));
    }
    // Looks the window up on each call instead of keeping a pointer that could outlive the window.
    EnterUIView* enter() { return ui->GetGameWindow<EnterUIView>(ViewType::Enter); }
    // The server screen opened over a list of 25 servers, server 3 chosen; none when it did not open.
    Bnd::enter::UISelecteAreaUI* openServerScreen() {
        // The list is published before the screen opens, so the first layout already has its
        // groups. With server 3 chosen and no roles, the first group is S1-S10.
        listArrives(serverList(25, {}, 3));
        showSelecteArea(*ui);
        frames(30);
        auto* w = ui->GetGameWindow<SelecteAreaUIView>(ViewType::SelecteArea);
        return w ? w->getUI<Bnd::enter::UISelecteAreaUI>() : nullptr;
    }
};

TEST_F(EnterScreensTest, TheVersionCheckWaitsForTheChannelInformationAndTheDisplay) {
    // Channel information before the screen: the check starts when the screen is displayed.
    channelArrives();
    auto enterModel = model<EnterViewCxtData>();
    // Still false although the channel information is there: neither publishing it nor preparing
    // the view-model starts the check.
    EXPECT_FALSE(EnterViewCxtData::firstCheck());
    // Opened with a view-model the test made itself, so that `endAni` can be read from it after
    // the display.
    ShowWindowData data;
    data.contextData = enterModel;
    show(ViewType::Enter, data);
    EXPECT_TRUE(enterModel->endAni);
    EXPECT_TRUE(EnterViewCxtData::firstCheck());
    frames(2);
    EXPECT_EQ(enter()->page(), 1) << "updating";
}

TEST_F(EnterScreensTest, ChannelInformationAfterTheDisplayStartsTheCheckOnce) {
    showEnter(*ui);
    frames(2);
    // The opposite half of the gate: the screen is displayed, but without channel information the
    // check must not start.
    EXPECT_FALSE(EnterViewCxtData::firstCheck());
    EXPECT_TRUE(ui->isShowLoginLoading) << "the long-wait spinner while the channel is unknown";
    ui->closeLongTimeLoading();
    channelArrives();
    // No frame runs between the publish and this line, so the arrival itself has to start the
    // check, not a later update.
    EXPECT_TRUE(EnterViewCxtData::firstCheck());
    listArrives(serverList(3, {}, 2));
    auto* view = enter()->getUI<Bnd::enter::UIEnterView>();
    EXPECT_EQ(view->txt_areaName->text(), "Server 2");

    // A progress of 0.456: a bar of 342 units and the text 46.
    enter()->setProgress(0.456f);
    // 342 / 0.456 = 750, so a full bar is 750 units wide. The text is 45.6 rounded to 46.
    EXPECT_FLOAT_EQ(view->img_progress->width(), 342.0f);
    EXPECT_EQ(view->txt_progress->text(), "46");
    // 0.125 is exact in binary, so 12.5 is a true tie and tests the rounding rule itself, not a
    // float error.
    enter()->setProgress(0.125f);
    EXPECT_EQ(view->txt_progress->text(), "12") << "a half goes to the even number";

    // The flag goes up before the finish is signalled, so whatever handles the signal already
    // reads the update as finished.
    ResUpdate::resUpdateFinish() = true;
    ResUpdate::doFinish();
    frames(1);
    EXPECT_EQ(enter()->page(), 0) << "ready";
    EXPECT_FALSE(view->btn_login->onClick().empty());
    // Ready, the screen shows the chosen server 2 and its busy state as the busy dot alone.
    EXPECT_EQ(engine::ui::probe::drawnText(*view->txt_areaName), "Server 2");
    std::vector<std::string> dots;
    // Keeps the graphs only and cuts each path down to its last name. Comparing the whole vector
    // also fails when a second dot is drawn beside the right one.
    for (const auto& e : engine::ui::probe::drawnOf(*view->mc_areaStatus))
        if (e.kind == engine::ui::Kind::Graph) dots.push_back(e.path.substr(e.path.rfind('/') + 1));
    EXPECT_EQ(dots, std::vector<std::string>{"dot_busy"});
}

// While the update runs the screen shows its bar and percentage and no login; once it is ready the
// login takes their place and no stale percentage stays on the screen.
TEST_F(EnterScreensTest, TheProgressShowsOnlyWhileTheUpdateRuns) {
    using engine::ui::probe::drawnOf;
    channelArrives();
    showEnter(*ui);
    frames(2);
    // Page 1 is the updating page and page 0 the ready one. The checks below mean nothing on the
    // wrong page, so this one is fatal.
    ASSERT_EQ(enter()->page(), 1);
    auto* view = enter()->getUI<Bnd::enter::UIEnterView>();
    enter()->setProgress(0.5f);
    frames(1);
    EXPECT_EQ(engine::ui::probe::drawnText(*view->txt_progress), "50");
    EXPECT_FALSE(drawnOf(*view->img_progress).empty());
    EXPECT_TRUE(drawnOf(*view->btn_login).empty());
    EXPECT_TRUE(drawnOf(*view->btn_changeArea).empty());

    ResUpdate::resUpdateFinish() = true;
    ResUpdate::doFinish();
    frames(1);
    ASSERT_EQ(enter()->page(), 0);
    // Looks at what is drawn and not at the text property, which may keep its last value while the
    // field is hidden.
    EXPECT_TRUE(drawnOf(*view->txt_progress).empty());
    EXPECT_TRUE(drawnOf(*view->img_progress).empty());
    EXPECT_FALSE(drawnOf(*view->btn_login).empty());
    // One status mark: the server's, none on the two buttons.
    const auto dots = [](const engine::ui::UiObject& part) {
        int n = 0;
        // Each comparison adds 0 or 1. The slash in "/dot_" ties the match to the start of a
        // part's name.
        for (const auto& e : drawnOf(part)) n += e.path.find("/dot_") != std::string::npos;
        return n;
    };
    EXPECT_EQ(dots(*view->mc_areaStatus), 1);
    EXPECT_EQ(dots(*view->btn_login), 0);
    EXPECT_EQ(dots(*view->btn_changeArea), 0);
}

TEST_F(EnterScreensTest, BackAfterALogoutTheScreenIsReadyAtOnceWithoutASecondCheck) {
    // Both flags are set before the screen opens, as they stand once an earlier visit has finished
    // its update. No finish is signalled here, so the screen must become ready from the flags
    // alone.
    ResUpdate::resUpdateFinish() = true;
    EnterViewCxtData::firstCheck() = true;
    channelArrives();
    showEnter(*ui);
    frames(2);
    EXPECT_EQ(enter()->page(), 0);
    EXPECT_FALSE(enter()->contextData->needPlayEnterAni);
    auto* view = enter()->getUI<Bnd::enter::UIEnterView>();
    EXPECT_FALSE(view->btn_login->onClick().empty());
    EXPECT_FALSE(view->btn_changeArea->onClick().empty());
    // Passes when the loading window does not exist as well as when it exists but is hidden. The
    // first lookup guards the second against null.
    EXPECT_FALSE(ui->GetGameWindow(ViewType::NetLoading) && ui->GetGameWindow(ViewType::NetLoading)->isShown);
}

// A group's ten servers stand in rows across the panel, under a heading, every one whole on the dialog.
TEST_F(EnterScreensTest, TheServerScreenLaysAGroupAcrossItsPanelUnderAHeading) {
    auto* view = openServerScreen();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->list_item->numItems(), 10);
    // One snapshot of everything drawn serves all the boxes below, so they are measured against
    // the same frame.
    const auto screen = engine::ui::probe::drawn();
    auto* heading = view->getChild("txt_serversHeading");
    ASSERT_NE(heading, nullptr);
    ASSERT_FALSE(engine::ui::probe::drawnText(*heading).empty()) << "the servers have no heading";
    const auto top = drawnlayout::drawnBox(*heading, screen);
    const auto panel = drawnlayout::rootBox(*view->getChild("frame"));
    // The sets hold distinct left and top edges. The cast drops fractions, so 20.2 and 20.7 count
    // as one column.
    std::set<int> columns, rows;
    for (int i = 0; i < 10; ++i) {
        auto* server = view->list_item->getChildAt(i);
        const auto box = drawnlayout::rootBox(*server);
        columns.insert(static_cast<int>(box.x));
        rows.insert(static_cast<int>(box.y));
        EXPECT_GE(box.y, top.bottom()) << "server " << i << " above the heading";
        EXPECT_TRUE(drawnlayout::drawnOn(*server, panel, screen)) << "server " << i << " leaves the dialog";
        EXPECT_FALSE(engine::ui::probe::drawnText(*server).empty()) << "server " << i << " is not drawn";
    }
    EXPECT_GE(columns.size(), 3u) << "the servers stand in one narrow column";
    // Goes with the column check: ten servers over three columns need four rows (3 + 3 + 3 + 1),
    // and more columns need no more than that.
    EXPECT_LE(rows.size(), 4u);
}

TEST_F(EnterScreensTest, TheServerScreenMarksOneGroupAndItsChoiceReachesTheStore) {
    auto* view = openServerScreen();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->list_area->numItems(), 3);
    ASSERT_EQ(view->list_item->numItems(), 10);
    // The group buttons drawn marked, by index.
    auto selected = [&] {
        std::vector<int> marked;
        for (int i = 0; i < view->list_area->numItems(); ++i)
            if (drawsPart(view->list_area->getChildAt(i), "selFrame")) marked.push_back(i);
        return marked;
    };
    EXPECT_EQ(selected(), std::vector<int>{0});
    // The chosen server is drawn marked, and no other.
    int marked = 0;
    for (int i = 0; i < view->list_item->numItems(); ++i) {
        auto* server = dynamic_cast<Bnd::enter::UIAreaInfoItem*>(view->list_item->getChildAt(i));
        const bool chosen = drawsPart(server, "chosenFrame");
        marked += chosen;
        // Compares two booleans, so it fails for an unmarked "Server 3" as well as for any other
        // server that is marked.
        EXPECT_EQ(chosen, engine::ui::probe::drawnText(*server->txt_name) == "Server 3") << i;
    }
    EXPECT_EQ(marked, 1);
    // Index 2 is S21-S25, which is why the list shrinks to five entries and entry 1 is server 22.
    ASSERT_TRUE(engine::ui::probe::click(*view->list_area->getChildAt(2)));
    EXPECT_EQ(selected(), std::vector<int>{2});
    ASSERT_EQ(view->list_item->numItems(), 5);
    auto* item = dynamic_cast<Bnd::enter::UIAreaInfoItem*>(view->list_item->getChildAt(1));
    EXPECT_EQ(item->txt_name->text(), "Server 22");

    // Created before the press, so the manager is already in place when the choice is made. The
    // test needs no more than its presence.
    auto& area = engine().createObject("area").addComponent<AreaDataMgr>();
    (void)area;
    ASSERT_TRUE(engine::ui::probe::press(*item));
    frames(30);
    // Reads the same property that `listArrives` writes, so this checks the shared list and not
    // the closing view. It started with 3 as the chosen server, so 22 can only come from the
    // press.
    auto stored =
        Property<std::shared_ptr<const ServerListDto>>::getProperty(PropertyType::AreaInfoList)->Value();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->defautlServer, 22);
    EXPECT_EQ(ui->GetGameWindow(ViewType::SelecteArea), nullptr) << "the choice closes the screen";
}

TEST_F(EnterScreensTest, TheDiceReplacesWhateverWasTyped) {
    vellGameData::TC_RANDOM_NAME_ARRAY names;
    int id = 1;
    for (const char* key : {"last_a", "last_b", "-1"}) {
        auto* row = names.add_items();
        row->set_id(id++);
        row->set_key_last_name(key);
        // `id` was already incremented above, so it is 4 while the third row (id 3) is filled.
        // That row holds "-1" in all three columns, and no "-1" may turn up in a rolled name.
        row->set_key_male_name(id == 4 ? "-1" : "male");
        row->set_key_female_name(id == 4 ? "-1" : "female");
    }
    vell::test::putTable(names);
    texts({{"last_a", "王"}, {"last_b", "李"}, {"female", "芳"}, {"male", "强"}});
    showCreateName(*ui);
    frames(2);
    auto* w = ui->GetGameWindow<GameCreateRolerView>(ViewType::CreateRoler);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::enter::UICreateNameView>();
    view->txt_name->setText("typed by hand");
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_roll));
    const std::string drawn = view->txt_name->text();
    // The roll is random, so both last names are accepted. The first name must be the female one:
    // "强" is in the table too but would fail here.
    EXPECT_TRUE(drawn == "王芳" || drawn == "李芳") << drawn;
}

TEST_F(EnterScreensTest, TheRoleNameIsCutToTwelveUnitsAndAnEmptyOneSendsNothing) {
    showCreateName(*ui);
    frames(2);
    auto* w = ui->GetGameWindow<GameCreateRolerView>(ViewType::CreateRoler);
    ASSERT_NE(w, nullptr);
    auto* input = w->getUI<Bnd::enter::UICreateNameView>()->txt_name;
    struct Case {
        std::string typed, kept;
    } cases[] = {
        {"abcdefghijklmn", "abcdefghijkl"},
        {"王李张刘陈杨赵", "王李张刘陈杨"},
        {"王李张刘陈abc", "王李张刘陈ab"},
        {"short", "short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        input->setText(c.typed);
        w->Create();
        EXPECT_EQ(input->text(), c.kept);
        // Clears the waiting state after each name, so none of it is carried into the next case or
        // into the check for the empty name.
        ui->closeLongTimeLoading();
    }
    input->setText("");
    // Cleared again right before the call, so the flag read below can only have been raised by
    // this last `Create`.
    ui->closeLongTimeLoading();
    w->Create();
    EXPECT_FALSE(ui->isShowLoginLoading) << "an empty name sends nothing";
}

TEST_F(EnterScreensTest, TheEnterScreenShowsItsCharacterAndBackgroundAndTheCreateScreenItsBackground) {
    // Has to run before either screen is built: the casts below expect the placeholders to have
    // been created as the framework's loader types.
    ui->regisiterComponents();
    showEnter(*ui);
    frames(2);
    ASSERT_NE(enter(), nullptr);
    auto* view = enter()->getUI<Bnd::enter::UIEnterView>();
    ASSERT_NE(view, nullptr);
    const auto& d = *enter()->contextData;
    auto* character = dynamic_cast<SpineLoader*>(view->mc_spine);
    ASSERT_NE(character, nullptr) << "the login character's place is no skeleton loader";
    // Compared with the window's own view-model, so the test holds no resource path and keeps
    // working when the picture changes.
    EXPECT_EQ(character->lastPetURL, d.spineURL);
    auto* bg = dynamic_cast<BigImageBgLoader*>(view->loader_bg);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->url, d.bgImage);

    showCreateName(*ui);
    frames(2);
    auto* create = ui->GetGameWindow<GameCreateRolerView>(ViewType::CreateRoler);
    ASSERT_NE(create, nullptr);
    auto* form = create->getUI<Bnd::enter::UICreateNameView>();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(dynamic_cast<SpineLoader*>(form->mc_spine), nullptr) << "no place for the new role's avatar";
    auto* background = dynamic_cast<BigImageBgLoader*>(form->mc_imageBg);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->url, create->contextData->bgImage);
    // Without this, two empty addresses would be equal and the check above would pass with no
    // background at all.
    EXPECT_FALSE(background->url.empty());
}

}  // namespace

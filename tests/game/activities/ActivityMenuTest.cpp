// The street's activity menu: which rows become buttons, folders and slots, their placement in the
// two lists, their red-dot keys, the rebuilds on pushes while enabled, and the drawing into the
// street window; and the activity window base's ownership of its view-model.
#include <gtest/gtest.h>

#include "content/tables/TC_ACTIVITY_COORDINATE.pb.h"
#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/GameCore.h"
#include "core/TimeCounter.h"
#include "engine/ui/Probe.h"
#include "game/activities/ActiveMenuCxtData.h"
#include "game/street/GameUIView.h"
#include "model/ActivityDataMgr.h"
#include "model/BaseActivityView.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

// One row of the menu table in short form. `type` is matched against an activity class, with -1
// for a row tied to none; `children` is a comma list of row ids, with "-1" for none. `spine` comes
// last with a default so that most rows can leave it out.
struct MenuRow {
    int id;
    const char* icon;
    int menu;
    int type;
    const char* children;
    int priority;
    const char* system;
    int spine = 0;
};

class ActivityMenuTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        // A menu row names the class, while a pushed activity carries the type id. A push of type
        // 1 therefore opens rows whose `type` is 2, and types 50 and 60 share class 6, so the
        // class alone can't tell them apart.
        vellGameData::TC_ACTIVITY_TYPE_ARRAY types;
        // {id, class}: type 1 is a limited-time activity, 50 a limited recruitment, 60 another one
        for (auto [id, cls] : {std::pair{1, 2}, {50, 6}, {60, 6}}) {
            auto* row = types.add_items();
            row->set_id(id);
            row->set_class_(cls);
            row->set_type(id);
        }
        vell::test::putTable(types);
        texts({{"menu_1", "menu_1"},
               {"menu_2", "menu_2"},
               {"menu_3", "menu_3"},
               {"menu_4", "menu_4"},
               {"menu_5", "menu_5"},
               {"menu_6", "menu_6"},
               {"menu_7", "menu_7"}});
        // An empty menu table goes in before the start; each test then puts its own rows before it
        // enables a menu or shows the street.
        rows({});
        start({}, {}, {});
        engine().createObject("menuHost").addComponent<vell::core::GameCore>();
        now = vell::core::TimeCounter::now();
    }
    // Each entry's name key is "menu_" plus its id, and SetUp maps those texts to themselves, so
    // the expected names below read as row ids. Only ids 1 to 7 have a text; a test with a higher
    // id needs another one there.
    void rows(std::initializer_list<MenuRow> list) {
        vellGameData::TC_ACTIVITY_COORDINATE_ARRAY table;
        for (const auto& r : list) {
            auto* row = table.add_items();
            row->set_id(r.id);
            row->set_icon(r.icon);
            row->set_menu(r.menu);
            row->set_activity_type(r.type);
            row->set_activity_id(r.children);
            row->set_priority(r.priority);
            row->set_system(r.system);
            row->set_spine(r.spine);
            row->set_key_name("menu_" + std::to_string(r.id));
        }
        vell::test::putTable(table);
    }
    // Delivers one shown activity that ends 1000 after the time taken in SetUp, so it stays open
    // for the whole test. `type` has to be an id from the type table in SetUp; `id` comes back in
    // the red-dot key, as in "Activity70".
    void pushActivity(std::int64_t id, int type) {
        moraline::SyncActivityInfo push;
        auto* info = push.add_activityinfo();
        info->set_id(id);
        info->set_type(type);
        info->set_endtime(static_cast<std::int32_t>(now + 1000));
        info->set_endrewardtime(static_cast<std::int32_t>(now + 1000));
        info->set_show(true);
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // The callback is set before OnEnable so that the first build is counted too. That build is
    // delayed, and the 0.2 seconds let it happen, so the lists are filled and `redraws` has gone
    // up by one when the menu is returned.
    std::shared_ptr<ActiveMenuCxtData> enabledMenu() {
        auto menu = std::make_shared<ActiveMenuCxtData>();
        menu->onDisplayUI = [this] { ++redraws; };
        menu->OnEnable();
        runFor(0.2);
        return menu;
    }
    static std::vector<std::string> names(const ActiveMenuCxtData::MenuList& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e.name);
        return out;
    }
    using Names = std::vector<std::string>;
    // Counts a frame as 0.02 seconds. Adding 0.5 rounds to the nearest frame, since a quotient
    // just under a whole number would otherwise lose one to truncation: 0.2 seconds gives 10
    // frames.
    void runFor(double seconds) { frames(static_cast<int>(seconds / 0.02 + 0.5)); }

    // Runs on across all menus a test enables; GoogleTest makes a new fixture for each test, so it
    // starts at 0 there.
    int redraws = 0;
    std::int64_t now = 0;
};

TEST_F(ActivityMenuTest, TheFirstEntryAndThoseFromTheFifthOnGoToTheVerticalList) {
    struct Case {
        std::vector<int> priorities;
        Names vertical, horizontal;
    };
    // Entries are sorted by ascending priority before they are split. Priorities 5, 1, 3 on rows
    // 1, 2, 3 give the order 2, 3, 1: the first goes to the vertical list and the other two to the
    // horizontal one. With six rows, places 2 to 4 are horizontal and places 5 and 6 join the
    // first.
    for (const auto& c :
         {Case{{5, 1, 3}, {"menu_2"}, {"menu_3", "menu_1"}},
          Case{{1, 2, 3, 4, 5, 6}, {"menu_1", "menu_5", "menu_6"}, {"menu_2", "menu_3", "menu_4"}}}) {
        // Built by hand because rows() takes an initializer list, which can't be filled from a
        // loop.
        vellGameData::TC_ACTIVITY_COORDINATE_ARRAY table;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            auto* row = table.add_items();
            row->set_id(static_cast<int>(i) + 1);
            row->set_icon("icon");
            row->set_menu(1);
            row->set_activity_type(-1);
            row->set_activity_id("-1");
            row->set_priority(c.priorities[i]);
            row->set_system("1800");
            row->set_key_name("menu_" + std::to_string(i + 1));
        }
        vell::test::putTable(table);
        auto menu = enabledMenu();
        EXPECT_EQ(names(*menu->menuList1), c.vertical);
        EXPECT_EQ(names(*menu->menuList2), c.horizontal);
        // The next case enables a second menu on the same fixture, so this one is ended first.
        menu->dispose();
    }
}

TEST_F(ActivityMenuTest, FoldersKeepTheirAvailableChildrenAndSlotsTakeTheFirstAvailableCandidate) {
    rows({{1, "folder", 1, -1, "2,3,9", 1, "1700"},
          {2, "child_a", 2, 2, "-1", 2, "1900"},       // a limited-time activity: none open
          {3, "child_b", 2, -1, "-1", 3, "1800"},      // a feature button: always
          {4, "empty_folder", 1, -1, "2", 4, "1700"},  // its only child is missing
          {5, "slot", 3, -1, "2,6", 5, "1800"},
          {6, "", 2, -1, "-1", 6, "1800"},  // available but without an icon
          {7, "hidden", 2, -1, "-1", 7, "1800"}});
    // With no activity open, row 2 is unavailable. Folder 1 keeps only row 3, folder 4 stays as an
    // entry with no children, and slot 5 falls back to itself. Row 7 is named by no folder or slot
    // and so appears nowhere, which leaves three entries.
    auto menu = enabledMenu();
    ASSERT_EQ(menu->menuList->size(), 3u);
    const auto& folder = (*menu->menuList)[0];
    EXPECT_EQ(names(folder.menuList), Names{"menu_3"});
    EXPECT_EQ(folder.redPointKey, Names{"Welfare"});
    EXPECT_TRUE((*menu->menuList)[1].menuList.empty());
    EXPECT_EQ((*menu->menuList)[1].name, "menu_4");
    // The slot's candidates give nothing with an icon, so the slot row's own entry shows.
    EXPECT_EQ((*menu->menuList)[2].name, "menu_5");
    EXPECT_TRUE(loggedError("no menu row 9 under 1"));

    // Type 1 has class 2, so row 2 becomes available in three places at once: in folder 1, in
    // folder 4, and as the slot's first candidate, whose entry replaces the slot's own. The
    // entries are read afresh from `menuList` here, because the push rebuilds it and `folder`
    // referred to the earlier contents.
    pushActivity(70, 1);
    EXPECT_EQ(names(*menu->menuList), (Names{"menu_1", "menu_4", "menu_2"}));
    EXPECT_EQ(names((*menu->menuList)[0].menuList), (Names{"menu_2", "menu_3"}));
    EXPECT_EQ((*menu->menuList)[0].menuList[0].redPointKey, Names{"Activity70"});
    menu->dispose();
}

TEST_F(ActivityMenuTest, ALimitedRecruitButtonFollowsTheActivityTypeItNames) {
    rows({{1, "recruit", 1, 6, "-1", 1, "1000,60"}});
    // Type 50 has the row's class 6, but the row's system text names 60, so this activity must not
    // bring up the button.
    pushActivity(81, 50);
    auto menu = enabledMenu();
    EXPECT_TRUE(menu->menuList->empty());
    // An activity push rebuilds at once, so the list can be checked without running any frames.
    // The key carries id 82, not the 81 that was already open.
    pushActivity(82, 60);
    ASSERT_EQ(menu->menuList->size(), 1u);
    EXPECT_EQ((*menu->menuList)[0].redPointKey, Names{"Activity82"});
    menu->dispose();
}

TEST_F(ActivityMenuTest, FeatureButtonsFollowTheVipStateAtTheDelayedRebuild) {
    struct Case {
        const char* system;
        Names keys;
    };
    // The key depends on the system text when the type is -1; in "1600,1" a second number follows
    // the first.
    for (const auto& c : {Case{"1601", {"ReChargeTimes1"}}, Case{"1602", {"ReChargeTimes2"}},
                          Case{"1701", {"Card1"}}, Case{"1600,1", {"Vip"}}}) {
        EXPECT_EQ(ActiveMenuCxtData::getRedPointKey(-1, c.system), c.keys) << c.system;
    }
    // Text that isn't a number, and 1600 without its second number, both count as unavailable.
    EXPECT_FALSE(ActiveMenuCxtData::hasActivity(-1, "x"));
    EXPECT_FALSE(ActiveMenuCxtData::hasActivity(-1, "1600"));

    rows({{1, "first", 1, -1, "-1", 1, "1601"}, {2, "second", 1, -1, "-1", 2, "1602"}});
    auto menu = enabledMenu();
    ASSERT_EQ(names(*menu->menuList), (Names{"menu_1", "menu_2"}));
    // Status 2 for pack type 1 takes away the row with system 1601 and leaves the one with 1602.
    moraline::SyncFirstRechargeStatusMsg packs;
    auto* pack = packs.add_data();
    pack->set_type(1);
    pack->set_status(2);
    deliver(ProtoColID::S_SYNC_FIRST_CHARGE_STATUS, packs);
    // Right after the message the old list still stands; the row goes only when the delayed
    // rebuild runs, within the next 0.15 seconds.
    EXPECT_EQ(menu->menuList->size(), 2u);
    runFor(0.15);
    EXPECT_EQ(names(*menu->menuList), Names{"menu_2"});
    menu->dispose();
}

TEST_F(ActivityMenuTest, ABurstOfChangesRebuildsOnceAndADisabledMenuIgnoresPushes) {
    rows({{1, "a", 1, -1, "-1", 1, "1800"}});
    auto menu = enabledMenu();
    EXPECT_EQ(redraws, 1);  // the enable's own delayed build
    auto vipExp = Property<int>::getProperty("vipExp");
    // The three changes come one frame apart, about 0.06 seconds in all, which is shorter than the
    // delay. The rebuild is thus still pending after the last one, and a single redraw covers all
    // three.
    for (int exp : {10, 20, 30}) {
        vipExp->Value(exp);
        frames(1);
    }
    EXPECT_TRUE(menu->hasPendingUpdata());
    runFor(0.2);
    EXPECT_EQ(redraws, 2);
    pushActivity(70, 1);
    EXPECT_EQ(redraws, 3);  // at once

    // Both triggers are tried on the disabled menu, the immediate one and the delayed one, and the
    // wait would let a delayed rebuild show up in the count.
    menu->OnDisable();
    pushActivity(71, 1);
    vipExp->Value(40);
    runFor(0.2);
    EXPECT_EQ(redraws, 3);
    menu->dispose();
    // Even a direct call must not reach the callback once the menu is disposed.
    menu->updata();
    EXPECT_EQ(redraws, 3);
}

TEST_F(ActivityMenuTest, TheStreetWindowDrawsTheMenuAndItsFolder) {
    rows({{1, "a", 1, -1, "-1", 1, "1800"},
          {2, "folder", 1, -1, "3", 2, "1700"},
          {3, "child", 2, -1, "-1", 3, "1800"},
          {4, "c", 1, -1, "-1", 4, "1800"}});
    // The window makes its own menu, so the 0.3 seconds have to cover both showing it and the
    // delayed first build.
    ui->showMain();
    runFor(0.3);
    auto* home = ui->GetGameWindow<GameUIView>(vell::ui::ViewType::Main);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->activityMenuView, nullptr);
    auto* game = home->template getUI<Bnd::game::UIGame>();
    // Row 3 is only a child, so the top level is rows 1, 2 and 4. Row 1 goes to the vertical list,
    // and rows 2 and 4 become horizontal items 0 and 1.
    EXPECT_EQ(game->list_verticality->numItems(), 1);
    ASSERT_EQ(game->list_horizontal->numItems(), 2);
    auto* folder = dynamic_cast<Bnd::game::UIActivityMenuItem*>(game->list_horizontal->itemObject(0));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->list_menu->numItems(), 1);
    EXPECT_EQ(engine::ui::probe::drawnText(*folder->btn), "menu_2");
    EXPECT_EQ(home->contextData->activeMenuCxtData->menuList1->size(), 1u);
    // The row's entries stand side by side inside it, the folder's child drawn under the folder.
    auto* other = dynamic_cast<Bnd::game::UIActivityMenuItem*>(game->list_horizontal->itemObject(1));
    ASSERT_NE(other, nullptr);
    const auto row = drawnlayout::rootBox(*game->list_horizontal);
    const auto first = drawnlayout::rootBox(*folder->btn), second = drawnlayout::rootBox(*other->btn);
    const auto child = drawnlayout::rootBox(*folder->list_menu->itemObject(0));
    // A box lies inside the row exactly when cutting it to the row leaves it unchanged; any part
    // sticking out would make the intersection smaller.
    for (const auto& box : {first, second, child})
        EXPECT_EQ(drawnlayout::describe({"", drawnlayout::intersection(box, row)}),
                  drawnlayout::describe({"", box}));
    EXPECT_GE(second.x, first.right());
    EXPECT_GE(child.y, first.bottom());
    // Each button stands in the middle of its entry's width, the folder's child and arrow under it.
    for (auto* item : {folder, other}) {
        const auto entry = drawnlayout::rootBox(*item), button = drawnlayout::rootBox(*item->btn);
        // Equal margins left and right of the button mean that it is centred, whatever the entry's
        // width.
        EXPECT_FLOAT_EQ(button.x - entry.x, entry.right() - button.right()) << item->btn->title();
    }
    const auto arrow = drawnlayout::rootBox(*folder->btn_open);
    EXPECT_FLOAT_EQ(child.x + child.width / 2, first.x + first.width / 2);
    EXPECT_FLOAT_EQ(arrow.x + arrow.width / 2, first.x + first.width / 2);
    EXPECT_GE(arrow.y, child.bottom());
}

TEST_F(ActivityMenuTest, AFolderFoldsItsEntriesUnderItsArrowAndAnEffectEntryGlows) {
    rows({{1, "a", 1, -1, "-1", 1, "1800"},
          {2, "folder", 1, -1, "3", 2, "1700"},
          {3, "child", 2, -1, "-1", 3, "1800"},
          {4, "c", 1, -1, "-1", 4, "1800", 1}});  // row 4 asks for the button's effect
    ui->showMain();
    runFor(0.3);
    auto* home = ui->GetGameWindow<GameUIView>(vell::ui::ViewType::Main);
    ASSERT_NE(home, nullptr);
    auto* game = home->template getUI<Bnd::game::UIGame>();
    ASSERT_EQ(game->list_horizontal->numItems(), 2);
    auto* folder = dynamic_cast<Bnd::game::UIActivityMenuItem*>(game->list_horizontal->itemObject(0));
    // Row 4, which is plain only in having no children; it is also the one with the effect.
    auto* plain = dynamic_cast<Bnd::game::UIActivityMenuItem*>(game->list_horizontal->itemObject(1));
    ASSERT_TRUE(folder && plain);
    // False both when the list has no items and when its item draws nothing, so the check holds
    // for either way of folding.
    const auto childDrawn = [folder] {
        auto* child = folder->list_menu->numItems() > 0 ? folder->list_menu->itemObject(0) : nullptr;
        return child && !engine::ui::probe::drawnOf(*child).empty();
    };
    using engine::ui::probe::drawnOf;
    using engine::ui::probe::drawnText;
    // Unfolded: the arrow points up, the child entry is drawn; a plain entry has no arrow.
    EXPECT_EQ(drawnText(*folder->btn_open), "▲");
    EXPECT_TRUE(childDrawn());
    EXPECT_TRUE(drawnOf(*plain->btn_open).empty());
    // The folder starts unfolded, so the first tap must fold it and the second unfold it again. A
    // frame runs after each tap before the drawing is read.
    for (const char* want : {"▼", "▲"}) {
        ASSERT_TRUE(engine::ui::probe::tap(*folder->btn_open)) << want;
        frames(1);
        EXPECT_EQ(drawnText(*folder->btn_open), want);
        EXPECT_EQ(childDrawn(), std::string(want) == "▲") << want;
    }
    // The effect entry glows behind its icon; the others do not.
    const auto glows = [](const Bnd::game::UIActivityMenuItem& item) {
        // Matched by the end of the path, so it doesn't matter where the button sits in the
        // window.
        for (const auto& e : drawnOf(*item.btn))
            if (e.path.ends_with("/img_effect")) return true;
        return false;
    };
    EXPECT_TRUE(glows(*plain));
    EXPECT_FALSE(glows(*folder));
}

// A window of the activity base that counts its view-models' disposals.
class CountedData : public vell::ui::BaseWindowContextData {
  public:
    // The count lives with the test, not in the object, so it can still be read after the window
    // has let go of the view-model.
    explicit CountedData(int& count) : count_(count) {}
    // Counts every call, so a second disposal of the same view-model would show as 2; the base's
    // own disposal still runs.
    void dispose() override {
        ++count_;
        BaseWindowContextData::dispose();
    }

  private:
    int& count_;
};
// Adds nothing, so the test sees the base's own handling of the view-model.
class TestActivityView : public BaseActivityView {};

TEST_F(ActivityMenuTest, AnActivityWindowDisposesEachViewModelItHeldExactlyOnce) {
    auto& window = engine().createObject("activityWindow").addComponent<TestActivityView>();
    int a = 0, b = 0;
    auto first = std::make_shared<CountedData>(a);
    window.ShowWindow(first);
    window.ShowWindow(first);  // the one it holds already
    // Showing with null keeps the view-model already held; it neither clears nor disposes it.
    window.ShowWindow(nullptr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(window.contextData, first);
    auto second = std::make_shared<CountedData>(b);
    // Only a different view-model replaces the held one, and the old one is disposed at that point
    // rather than when the window is destroyed.
    window.ShowWindow(second);
    EXPECT_EQ(a, 1);
    window.DestroyWindow();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(window.contextData, nullptr);

    // Destroying a window that was never given a view-model has to cope with there being nothing
    // to dispose.
    auto& never = engine().createObject("neverShown").addComponent<TestActivityView>();
    never.DestroyWindow();
    EXPECT_EQ(never.contextData, nullptr);
}

}  // namespace

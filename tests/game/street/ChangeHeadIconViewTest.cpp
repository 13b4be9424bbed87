#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/HeadIcomDataMgr.h"
#include "game/street/StreetLaunchers.h"
#include "model/HeadIconLoader.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "tests/login/LoginWindowFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using Model = ChangeHeadIconViewCxtData;
using vell::ui::ViewType;

struct ChangeHeadIconViewTest : logintest::LoginWindowFixture {
    ChangeHeadIconViewTest() {
        ui->regisiterComponents();
        streettest::headTables({{1001, 1, "-1"}, {1002, 1, "-1"}, {1003, 1, "4011,2"}, {2001, 2, "-1"}},
                               {{1, "-1"}, {2, "4011,2"}});
        texts({{"role_txt_sycg", "Changed"}});
        Property<std::string>::getProperty("mainHead")->Value("1002");
        Property<std::string>::getProperty("mainFrame")->Value("1");
        moraline::SyncHeadIconMsg icons;
        icons.add_id(1002);
        icons.add_id(2001);
        HeadIcomDataMgr::IconEntry::getProperty("Head_Icon")
            ->Value(std::make_shared<const moraline::SyncHeadIconMsg>(icons));
        moraline::SyncHeadFrameMsg frames;
        frames.add_id(1);
        HeadIcomDataMgr::FrameEntry::getProperty("Head_Frame")
            ->Value(std::make_shared<const moraline::SyncHeadFrameMsg>(frames));
    }
    ChangeHeadIconView* openWindow() {
        showChangeHeadIconView(*ui);
        frames(30);
        return ui->GetGameWindow<ChangeHeadIconView>(ViewType::ChangeHeadIcon);
    }
    bool sent(int command) const {
        return loggedAny("sendMsg msgID=========================" + std::to_string(command));
    }
    bool tipShown() const {
        auto* tip = ui->GetGameWindow(ViewType::TipsWindow);
        return tip && tip->isShown;
    }
};

TEST_F(ChangeHeadIconViewTest, EntriesShowTheirStateOwnedFirst) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    // The head component of every package is the head widget, registered after the binders.
    EXPECT_NE(dynamic_cast<HeadIconLoader*>(window->getUI<Bnd::game::UIChangeHeadIconView>()->CurrentIcon),
              nullptr);
    Model& d = *window->contextData;
    std::vector<int> heroes;
    for (const auto& e : *d.heroList) heroes.push_back(e.id);
    EXPECT_EQ(heroes.front(), 1002);  // the owned one first
    struct Case {
        int type, id;
        CurStatus status;
    };
    const Case cases[] = {{0, 1002, CurStatus::Using}, {0, 2001, CurStatus::Use},
                          {0, 1001, CurStatus::UnUse}, {0, 1003, CurStatus::UnLock},
                          {1, 1, CurStatus::Using},    {1, 2, CurStatus::ReqLock}};
    for (const auto& c : cases)
        EXPECT_EQ(d.GetCurStatus(c.type, c.id), static_cast<int>(c.status)) << c.type << "/" << c.id;
    EXPECT_EQ(d.GetUnlockItemData(2).costNum, "[color=6]0/2");
    EXPECT_EQ(d.GetUnlockItemData(1).costNum, "");
}

// The head and frame tabs stand on the window's panel below its header, each with its caption drawn
// on it, and a tap on either opens its page.
TEST_F(ChangeHeadIconViewTest, TheTabsStandOnThePanelUnderTheHeaderWithTheirCaptions) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIChangeHeadIconView>();
    auto* bg = binding->getChild("bg") ? binding->getChild("bg")->as<engine::ui::Component>() : nullptr;
    ASSERT_TRUE(bg && bg->getChild("panel"));
    const auto panel = drawnlayout::rootBox(*bg->getChild("panel"));
    const float header = std::max(drawnlayout::rootBox(*binding->txt_title).bottom(),
                                  drawnlayout::rootBox(*binding->btn_close).bottom());
    struct Case {
        engine::ui::Button* tab;
        int page;
    };
    for (const Case& c : {Case{binding->btn_headFrame, 1}, Case{binding->btn_head, 0}}) {
        ASSERT_NE(c.tab, nullptr);
        const auto box = drawnlayout::rootBox(*c.tab);
        EXPECT_EQ(drawnlayout::describe({c.tab->name(), drawnlayout::intersection(box, panel)}),
                  drawnlayout::describe({c.tab->name(), box}));
        EXPECT_GE(box.y, header) << c.tab->name();
        const auto tap = engine::ui::probe::tap(*c.tab);
        ASSERT_TRUE(tap) << tap.fault;
        frames(2);
        EXPECT_EQ(binding->cPage->selectedIndex(), c.page) << c.tab->name();
        bool caption = false;
        for (const auto& e : engine::ui::probe::drawn()) {
            const auto r = drawnlayout::rectOf(e.rect);
            if (!e.text.empty() && r.x >= box.x && r.right() <= box.right() && r.y >= box.y &&
                r.bottom() <= box.bottom())
                caption = true;
        }
        EXPECT_TRUE(caption) << c.tab->name() << " draws no caption";
    }
}

TEST_F(ChangeHeadIconViewTest, TheButtonsSendNothingUntilAnEntryIsChosen) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tap(*window, "btn_use"));
    ASSERT_TRUE(tap(*window, "btn_unLock"));
    EXPECT_FALSE(sent(ProtoColID::S_CHANGE_HEAD_ICON));
    EXPECT_FALSE(sent(ProtoColID::S_BUY_HEAD_ICON));
    EXPECT_TRUE(loggedAny("no entry chosen"));

    // Choosing the pet's icon in its group, then using it.
    auto* groups = dynamic_cast<engine::ui::List*>(window->getButton("list_headList"));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->numItems(), 2);
    auto* pets = dynamic_cast<Bnd::game::UIHeadListItem*>(groups->itemObject(1));
    ASSERT_TRUE(pets && pets->list_head && pets->list_head->numItems() == 1);
    ASSERT_TRUE(engine::ui::probe::press(*pets->list_head->itemObject(0)));
    EXPECT_EQ(window->contextData->selIconId, 2001);
    ASSERT_TRUE(tap(*window, "btn_use"));
    EXPECT_TRUE(sent(ProtoColID::S_CHANGE_HEAD_ICON));
}

TEST_F(ChangeHeadIconViewTest, ARefusedChangeShowsNoSuccessTip) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    moraline::ChangeHeadIconResp refused;
    refused.set_ret(5);
    window->contextData->ChangeHeadIconResp(refused);
    moraline::ChangeHeadFrameResp frameRefused;
    frameRefused.set_ret(5);
    window->contextData->ChangeHeadFrameResp(frameRefused);
    frames(2);
    EXPECT_FALSE(tipShown());

    moraline::ChangeHeadIconResp done;
    done.set_ret(0);
    window->contextData->ChangeHeadIconResp(done);
    frames(2);
    EXPECT_TRUE(tipShown());
}

TEST_F(ChangeHeadIconViewTest, TheFramePageDescribesTheFrameInUse) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIChangeHeadIconView>();
    ASSERT_TRUE(binding && binding->cPage && binding->btn_headFrame && binding->btn_head);
    // The tabs switch the page as the player taps them.
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_headFrame)) << tapReaches(*binding->btn_headFrame);
    EXPECT_EQ(binding->cPage->selectedIndex(), 1);
    EXPECT_EQ(window->contextData->uiSelected, 1);
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_head)) << tapReaches(*binding->btn_head);
    EXPECT_EQ(binding->cPage->selectedIndex(), 0);
    EXPECT_EQ(window->contextData->uiSelected, 0);
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_headFrame)) << tapReaches(*binding->btn_headFrame);
    EXPECT_EQ(window->contextData->uiSelected, 1);
    EXPECT_EQ(binding->cStatus->selectedIndex(), static_cast<int>(CurStatus::Using));
    auto* frameList = binding->list_frameList;
    ASSERT_TRUE(frameList && frameList->numItems() == 2);
    ASSERT_TRUE(engine::ui::probe::press(*frameList->itemObject(1)));
    EXPECT_EQ(window->contextData->selFrameId, 2);
    EXPECT_EQ(binding->cStatus->selectedIndex(), static_cast<int>(CurStatus::ReqLock));
}

TEST_F(ChangeHeadIconViewTest, AFrameForSaleShowsTheDotOfItsCostItemUntilItIsOwned) {
    auto& dots = engine().createObject("dots").addComponent<RedPointSys>();
    dots.updata(RedPointType::HeadFrame, 4011, RedPointStatus::Show);  // the bag holds frame 2's cost
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    const auto& frames = *window->contextData->frameList;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0].unlockRedPoint);  // owned, and no cost
    EXPECT_TRUE(frames[1].unlockRedPoint);
    auto* binding = window->getUI<Bnd::game::UIChangeHeadIconView>();
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_headFrame)) << tapReaches(*binding->btn_headFrame);
    auto* item = dynamic_cast<Bnd::game::UIHeadFrameItem*>(binding->list_frameList->itemObject(1));
    ASSERT_TRUE(item && item->redPointMc);
    EXPECT_TRUE(item->redPointMc->visible());

    moraline::SyncHeadFrameMsg owned;
    owned.add_id(1);
    owned.add_id(2);
    HeadIcomDataMgr::FrameEntry::getProperty("Head_Frame")
        ->Value(std::make_shared<const moraline::SyncHeadFrameMsg>(owned));
    EXPECT_FALSE(frames[1].unlockRedPoint);
    EXPECT_FALSE(item->redPointMc->visible());
}

}  // namespace

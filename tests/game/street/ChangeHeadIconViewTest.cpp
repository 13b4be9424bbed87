/*
 * Drives the head and frame picker through its drawn screen: the tests tap tabs and entries, then
 * check what is drawn, what a tap can reach and which requests went out. The fixture sets the
 * tables, the head and frame in use and the owned lists before the window opens. The model answers
 * the state of an entry, and the buttons, ring, dimmer and dot have to agree with it. Replies are
 * handed straight to the model and ownership is set on shared properties, so no server takes part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/List.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/HeadIcomDataMgr.h"
#include "game/street/StreetLaunchers.h"
#include "model/HeadIconLoader.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/engine/ScreenPixels.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "tests/login/LoginWindowFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using Model = ChangeHeadIconViewCxtData;
using vell::ui::ViewType;

struct ChangeHeadIconViewTest : logintest::LoginWindowFixture {
    ChangeHeadIconViewTest() {
        ui->regisiterComponents();
        // The last column is the price: -1 for none, 4011,2 for two of item 4011. With heads 1002
        // and 2001 owned below, there is a head in use (1002), another owned one (2001), one for
        // sale (1003) and one not for sale (1001).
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
    // Requests are recognised by their log line, so this depends on its exact wording. The tests
    // here do not empty the log, so a hit means the request went out at some point in the test.
    bool sent(int command) const {
        return loggedAny("sendMsg msgID=========================" + std::to_string(command));
    }
    // A tip window that does not exist yet counts as not shown.
    bool tipShown() const {
        auto* tip = ui->GetGameWindow(ViewType::TipsWindow);
        return tip && tip->isShown;
    }
};

// The head in use is drawn in its frame as the build's pictures give them: the frame is a rim, and
// the portrait shows through its middle.
TEST_F(ChangeHeadIconViewTest, TheCurrentHeadsPortraitShowsThroughItsFrame) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    auto& icon = *window->getUI<Bnd::game::UIChangeHeadIconView>()->CurrentIcon;
    const auto picture = [](const std::string& path) {
        const auto bytes =
            engine::assets::readFile(std::filesystem::path(VELL_DEVDATA_PICTURES) / (path + ".png"));
        // A file that cannot be read gives null, which the assertion below catches before a pixel
        // is touched.
        return bytes ? engine::assets::Texture::decode(path, *bytes) : nullptr;
    };
    const auto head = picture("ui/hero/icon/head_1002"), frame = picture("ui/hero/icon/frame_1");
    ASSERT_TRUE(head && frame);
    // The pixels lie row by row, four bytes each: in a picture 100 wide, the one at x 3, y 2
    // starts at byte (2 * 100 + 3) * 4 = 812.
    const auto at = [](const engine::assets::Texture& t, int x, int y) {
        const auto* p = &t.rgba()[static_cast<std::size_t>((y * t.width() + x) * 4)];
        return engine::testing::Pixel{p[0], p[1], p[2], p[3]};
    };
    // The check of the portrait's middle rests on this: where the frame's alpha is 0, the
    // portrait's colour comes through unchanged.
    EXPECT_EQ(at(*frame, frame->width() / 2, frame->height() / 2)[3], 0) << "the frame's middle is clear";
    static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
    engine::ui::Painter painter(font);
    const auto size = engine::ui::Ui::current()->root().screenSize();
    // As large as the UI's screen, so the drawn rectangles serve as pixel positions without
    // scaling.
    engine::runtime::RenderTexture screen(static_cast<int>(size.x), static_cast<int>(size.y));
    painter.draw(engine::ui::Ui::current()->root(), screen);
    const auto drawn = engine::ui::probe::drawnOf(icon);
    ASSERT_FALSE(drawn.empty());
    const auto& box = drawn.front().rect;
    const auto middle = screen.pixel(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(middle, at(*head, head->width() / 2, head->height() / 2)) << "the portrait's middle";
    EXPECT_EQ(screen.pixel(box.x + 1, box.y + 1), at(*frame, 1, 1)) << "the frame's rim";
}

TEST_F(ChangeHeadIconViewTest, EntriesShowTheirStateOwnedFirst) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    // The head component of every package is the head widget, registered after the binders.
    EXPECT_NE(dynamic_cast<HeadIconLoader*>(window->getUI<Bnd::game::UIChangeHeadIconView>()->CurrentIcon),
              nullptr);
    Model& d = *window->contextData;
    std::vector<int> heroes;
    // Table order would put 1001 in front.
    for (const auto& e : *d.heroList) heroes.push_back(e.id);
    EXPECT_EQ(heroes.front(), 1002);  // the owned one first
    struct Case {
        int type, id;
        CurStatus status;
    };
    // Type 0 is a head, 1 a frame. Head 1003 and frame 2 have the same price, yet the head answers
    // UnLock and the frame ReqLock, so code that looks for entries on sale has to know both.
    const Case cases[] = {{0, 1002, CurStatus::Using}, {0, 2001, CurStatus::Use},
                          {0, 1001, CurStatus::UnUse}, {0, 1003, CurStatus::UnLock},
                          {1, 1, CurStatus::Using},    {1, 2, CurStatus::ReqLock}};
    for (const auto& c : cases)
        EXPECT_EQ(d.GetCurStatus(c.type, c.id), static_cast<int>(c.status)) << c.type << "/" << c.id;
    // The bag holds none of item 4011 and the frame costs two, which gives 0/2. Frame 1 has the
    // price -1 and so no text.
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
    // The header ends at the title or the close button, whichever reaches further down; y grows
    // downwards.
    const float header = std::max(drawnlayout::rootBox(*binding->txt_title).bottom(),
                                  drawnlayout::rootBox(*binding->btn_close).bottom());
    struct Case {
        engine::ui::Button* tab;
        int page;
    };
    // The frame tab comes first because the window opens on the heads: a first tap on the head tab
    // would change nothing and prove nothing.
    for (const Case& c : {Case{binding->btn_headFrame, 1}, Case{binding->btn_head, 0}}) {
        ASSERT_NE(c.tab, nullptr);
        const auto box = drawnlayout::rootBox(*c.tab);
        // A tab lies inside the panel exactly when its intersection with the panel is the whole
        // tab.
        EXPECT_EQ(drawnlayout::describe({c.tab->name(), drawnlayout::intersection(box, panel)}),
                  drawnlayout::describe({c.tab->name(), box}));
        EXPECT_GE(box.y, header) << c.tab->name();
        const auto tap = engine::ui::probe::tap(*c.tab);
        ASSERT_TRUE(tap) << tap.fault;
        frames(2);
        // The tapped tab's list is drawn, the other's not.
        EXPECT_EQ(engine::ui::probe::drawnOf(*binding->list_headList).empty(), c.page != 0) << c.tab->name();
        EXPECT_EQ(engine::ui::probe::drawnOf(*binding->list_frameList).empty(), c.page != 1) << c.tab->name();
        bool caption = false;
        // Searches everything drawn on the screen, not just the tab's children, for a text lying
        // wholly inside the tab.
        for (const auto& e : engine::ui::probe::drawn()) {
            const auto r = drawnlayout::rectOf(e.rect);
            if (!e.text.empty() && r.x >= box.x && r.right() <= box.right() && r.y >= box.y &&
                r.bottom() <= box.bottom())
                caption = true;
        }
        EXPECT_TRUE(caption) << c.tab->name() << " draws no caption";
    }
}

// The window offers for the entry described only what its state allows: nothing while the one in use
// is described (so the window opens with no button to send an unchosen id), "use" for an owned one,
// "unlock" for one for sale, with the frame's cost beside it, and neither for one not for sale. The
// entry tapped wears the selection ring alone, and each entry not owned stands dimmed.
TEST_F(ChangeHeadIconViewTest, EachEntryTappedOffersOnlyWhatItsStateAllows) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIChangeHeadIconView>();
    ASSERT_TRUE(binding && binding->btn_use && binding->btn_unLock && binding->txt_using &&
                binding->txt_itemNum);
    const auto shows = [](const engine::ui::UiObject& o) { return !engine::ui::probe::drawnOf(o).empty(); };
    // Checks each button both as drawn and as touched, because a hidden button could still catch a
    // tap. The taps are real: on a button that is offered they send its request, which the cases
    // below look for afterwards.
    const auto offers = [&](bool use, bool using_, bool unlock, bool cost) {
        EXPECT_EQ(shows(*binding->btn_use), use) << "use";
        EXPECT_EQ(engine::ui::probe::tap(*binding->btn_use).reached, use) << "a tap on use";
        EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_using), using_ ? "使用中" : "");
        EXPECT_EQ(shows(*binding->btn_unLock), unlock) << "unlock";
        EXPECT_EQ(engine::ui::probe::tap(*binding->btn_unLock).reached, unlock) << "a tap on unlock";
        EXPECT_EQ(shows(*binding->txt_itemNum), cost) << "the cost";
    };
    {
        SCOPED_TRACE("opened on the head in use");
        // This taps both buttons as well; neither may be reached, so no request may show up in the
        // log.
        offers(false, true, false, false);
        EXPECT_FALSE(sent(ProtoColID::S_CHANGE_HEAD_ICON));
        EXPECT_FALSE(sent(ProtoColID::S_BUY_HEAD_ICON));
    }
    // Every drawn entry of the page shown, with its id.
    const auto entries = [&](bool framesPage) {
        // The frames lie in one flat list, the heads in groups that each hold a list of their own.
        // An index without an object is left out. The item's data has to hold exactly the type
        // asked for, since any_cast on a pointer gives null for another.
        std::vector<std::pair<int, engine::ui::UiObject*>> out;
        if (framesPage) {
            for (int i = 0; i < binding->list_frameList->numItems(); ++i)
                if (auto* item = binding->list_frameList->itemObject(i))
                    out.emplace_back(std::any_cast<Model::HeadFrameItemData>(&item->data())->id, item);
            return out;
        }
        for (int g = 0; g < binding->list_headList->numItems(); ++g)
            if (auto* group = dynamic_cast<Bnd::game::UIHeadListItem*>(binding->list_headList->itemObject(g)))
                for (int i = 0; i < group->list_head->numItems(); ++i)
                    if (auto* item = group->list_head->itemObject(i))
                        out.emplace_back(std::any_cast<Model::HeadIconItemCxtData>(&item->data())->id, item);
        return out;
    };
    // The request is what a tap on the offered button must send, 0 where none is offered. The
    // entry in use comes last on its page, so the in-use text has to return after another entry
    // was described. No reply is delivered, so 1002 stays in use although 2001 was asked for just
    // before. Head 1003 has a price too, but its cost is not shown beside the button.
    const struct {
        bool framesPage;
        int id;
        bool owned, use, using_, unlock, cost;
        int request;
    } cases[] = {
        {false, 1001, false, false, false, false, false, 0},
        {false, 1003, false, false, false, true, false, ProtoColID::S_BUY_HEAD_ICON},
        {false, 2001, true, true, false, false, false, ProtoColID::S_CHANGE_HEAD_ICON},
        {false, 1002, true, false, true, false, false, 0},
        {true, 2, false, false, false, true, true, ProtoColID::S_BUY_HEAD_FRAME},
        {true, 1, true, false, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.framesPage ? "frame " : "head ") + std::to_string(c.id));
        auto* tab = c.framesPage ? binding->btn_headFrame : binding->btn_head;
        // Each round taps its own tab, so it does not depend on the page the last one left open.
        ASSERT_TRUE(engine::ui::probe::tap(*tab));
        frames(2);
        engine::ui::UiObject* chosen = nullptr;
        for (const auto& [id, item] : entries(c.framesPage))
            if (id == c.id) chosen = item;
        ASSERT_NE(chosen, nullptr);
        const auto tapped = engine::ui::probe::tap(*chosen);
        ASSERT_TRUE(tapped) << tapped.fault;
        frames(2);
        // Gathered again so that the ids are those the items carry after the tap. The ring is
        // checked on every entry, so a second ring fails too; the dimmer is checked on the chosen
        // one alone.
        for (const auto& [id, item] : entries(c.framesPage)) {
            EXPECT_EQ(drawsPart(item, "ring_selected"), id == c.id) << "the ring on " << id;
            if (id == c.id) EXPECT_EQ(drawsPart(item, "dim_notOwned"), !c.owned);
        }
        // The ring and the dimmer lie on the chosen entry's portrait, not beside it.
        const auto screen = engine::ui::probe::drawn();
        auto* entry = chosen->as<engine::ui::Component>();
        auto* portrait = entry ? entry->getChild(c.framesPage ? "loader_frame" : "potoItem") : nullptr;
        ASSERT_NE(portrait, nullptr);
        const auto box = drawnlayout::drawnBox(*portrait, screen);
        const engine::ui::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
        for (const char* mark : {"ring_selected", "dim_notOwned"}) {
            auto* part = entry->getChild(mark);
            ASSERT_NE(part, nullptr) << mark;
            if (engine::ui::probe::drawnOf(*part, screen).empty()) continue;
            EXPECT_TRUE(drawnlayout::drawnBox(*part, screen).contains(middle)) << mark;
        }
        // Fails when something outside the entry covers the portrait's middle.
        EXPECT_TRUE(engine::ui::probe::seenAt(screen, middle, *entry))
            << drawnlayout::seenAtMiddleOf(*portrait, screen);
        // Has to come before the request is looked for, as its taps are what send it.
        offers(c.use, c.using_, c.unlock, c.cost);
        if (c.request) EXPECT_TRUE(sent(c.request));
    }
}

TEST_F(ChangeHeadIconViewTest, ARefusedChangeShowsNoSuccessTip) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    moraline::ChangeHeadIconResp refused;
    refused.set_ret(5);
    // The reply goes straight to the model, with no request before it. Both refusals are given
    // before the screen is checked, so a tip raised by either one fails the test.
    window->contextData->ChangeHeadIconResp(refused);
    moraline::ChangeHeadFrameResp frameRefused;
    frameRefused.set_ret(5);
    window->contextData->ChangeHeadFrameResp(frameRefused);
    frames(2);
    EXPECT_FALSE(tipShown());

    // The success has to raise the tip, which also proves that tipShown can turn true and that its
    // earlier false means something.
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
    using engine::ui::probe::drawnOf;
    // Goes to the frames, back to the heads and to the frames again. The list drawn and the
    // model's uiSelected, 1 for frames and 0 for heads, must change together. The last click
    // leaves the frame page open for the checks that follow.
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_headFrame)) << tapReaches(*binding->btn_headFrame);
    EXPECT_FALSE(drawnOf(*binding->list_frameList).empty());
    EXPECT_TRUE(drawnOf(*binding->list_headList).empty());
    EXPECT_EQ(window->contextData->uiSelected, 1);
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_head)) << tapReaches(*binding->btn_head);
    EXPECT_TRUE(drawnOf(*binding->list_frameList).empty());
    EXPECT_FALSE(drawnOf(*binding->list_headList).empty());
    EXPECT_EQ(window->contextData->uiSelected, 0);
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_headFrame)) << tapReaches(*binding->btn_headFrame);
    EXPECT_EQ(window->contextData->uiSelected, 1);
    // The frame in use says so and offers neither use nor unlock.
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_using), "使用中");
    EXPECT_TRUE(drawnOf(*binding->btn_use).empty());
    EXPECT_TRUE(drawnOf(*binding->btn_unLock).empty());
    auto* frameList = binding->list_frameList;
    ASSERT_TRUE(frameList && frameList->numItems() == 2);
    // Index 1 holds frame 2. Pressing it only picks it for description, so the in-use text has to
    // go although frame 1 is still the one in use.
    ASSERT_TRUE(engine::ui::probe::press(*frameList->itemObject(1)));
    EXPECT_EQ(window->contextData->selFrameId, 2);
    // A frame bought with an item offers its unlock beside its cost.
    EXPECT_TRUE(drawnOf(*binding->txt_using).empty());
    EXPECT_FALSE(drawnOf(*binding->btn_unLock).empty());
    ASSERT_NE(binding->getChild("bg_cost"), nullptr);
    EXPECT_FALSE(drawnOf(*binding->getChild("bg_cost")).empty());
}

TEST_F(ChangeHeadIconViewTest, AFrameForSaleShowsTheDotOfItsCostItemUntilItIsOwned) {
    // The dot system has to exist and hold the dot before the window opens, because the flags are
    // read right after opening.
    auto& dots = engine().createObject("dots").addComponent<RedPointSys>();
    // The dot is kept under the id of the cost item, not under that of the frame.
    dots.updata(RedPointType::HeadFrame, 4011, RedPointStatus::Show);  // the bag holds frame 2's cost
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    // A reference to the model's own list, so the later push is seen through it; this relies on
    // the list being updated in place. In this test the name also hides the fixture's frames
    // function.
    const auto& frames = *window->contextData->frameList;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0].unlockRedPoint);  // owned, and no cost
    EXPECT_TRUE(frames[1].unlockRedPoint);
    auto* binding = window->getUI<Bnd::game::UIChangeHeadIconView>();
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_headFrame)) << tapReaches(*binding->btn_headFrame);
    auto* item = dynamic_cast<Bnd::game::UIHeadFrameItem*>(binding->list_frameList->itemObject(1));
    ASSERT_TRUE(item && item->redPointMc);
    EXPECT_TRUE(item->redPointMc->visible());

    // Names both owned frames, not just the new one.
    moraline::SyncHeadFrameMsg owned;
    owned.add_id(1);
    owned.add_id(2);
    HeadIcomDataMgr::FrameEntry::getProperty("Head_Frame")
        ->Value(std::make_shared<const moraline::SyncHeadFrameMsg>(owned));
    // The dot of item 4011 is still set, so owning the frame has to be enough to clear the flag.
    // The widget must follow at once, with no frames run in between.
    EXPECT_FALSE(frames[1].unlockRedPoint);
    EXPECT_FALSE(item->redPointMc->visible());
}

}  // namespace

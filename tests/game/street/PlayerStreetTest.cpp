// Another player's street: shops drawn from the opponent's rows, touchless, with a scroll width of at
// least 1110 and a shop that can be centred and highlighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Controller.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "game/street/PlayerBudilerView.h"
#include "tests/login/LoginWindowFixture.h"

namespace {

using Status = BuildeData::StatusType;

// The street belongs to the UI root and is only borrowed here by raw pointer, while the view
// belongs to the fixture and is built by each test with its own rows.
struct PlayerStreetTest : logintest::LoginWindowFixture {
    PlayerStreetTest() {
        auto made = Bnd::game::UISceneBg::CreateInstance();
        // The raw pointer is taken before the move, because made is null once the root owns the
        // component.
        street = made.get();
        engine::ui::Ui::get().root().addChild(std::move(made));
    }
    ~PlayerStreetTest() override {
        // The view goes first because it was built on the street, which the root gives up right
        // after.
        if (view) view->dispose();
        view.reset();
        if (street) engine::ui::Ui::get().root().removeChild(*street);
    }
    static std::shared_ptr<BuildeBasicCxtData> row(std::int32_t id, Status status, std::int32_t level) {
        auto shop = std::make_shared<BuildeCxtData>(id, false);
        shop->status = status;
        shop->level = level;
        shop->levelLabel = std::to_string(level);
        return shop;
    }
    engine::ui::Component* shop(std::int32_t id) const {
        auto* item = view->getBuildItem(id);
        return item ? item->as<engine::ui::Component>() : nullptr;
    }
    engine::ui::Component* builder() const { return street->mc_container->mc_builder; }
    // The colour the shop's picture is drawn in.
    static std::string shopInk(const engine::ui::Component& item) {
        // The first drawn part whose path ends in _shop decides. The two fallback words keep a
        // picture drawn without a colour apart from one that is missing.
        for (const auto& e : engine::ui::probe::drawnOf(item))
            if (e.path.ends_with("_shop")) return e.color ? e.color->toString() : "plain";
        return "not drawn";
    }

    Bnd::game::UISceneBg* street = nullptr;
    std::unique_ptr<PlayerBudilerView> view;
};

TEST_F(PlayerStreetTest, ShopsShowTheirStateAndLevelButTakeNoTouch) {
    view = std::make_unique<PlayerBudilerView>(
        street, MainBudilerView::List{row(1001, Status::OPEN, 7), row(1002, Status::CANBUDILE, 0),
                                      row(1003, Status::OFF, 0)});
    view->onDisplayUI();
    EXPECT_FALSE(street->mc_container->touchable());
    struct Case {
        std::int32_t id;
        const char* ink;  // of the shop's picture: an unbuilt shop is drawn greyed
        bool tinted;
    };
    // Only the OPEN row is expected in white with no filter; CANBUDILE and OFF share one grey and
    // both carry a filter.
    for (const Case& c :
         {Case{1001, "#ffffff", false}, Case{1002, "#8a90a0", true}, Case{1003, "#8a90a0", true}}) {
        auto* item = shop(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(shopInk(*item), c.ink) << c.id;
        EXPECT_EQ(!item->filter().empty(), c.tinted) << c.id;
        EXPECT_FALSE(item->touchable()) << c.id;
        engine::ui::probe::press(*item);
        frames(2);
        EXPECT_EQ(ui->GetGameWindow(vell::ui::ViewType::BuildeCreate), nullptr) << c.id;
        auto* name = view->getBuildNameItem(c.id);
        ASSERT_NE(name, nullptr);
        // Every shop of another player's street shows its level plate, never the ready dot.
        EXPECT_TRUE(drawsPart(name, "bg_level")) << c.id;
        EXPECT_FALSE(drawsPart(name, "img_ready")) << c.id;
        EXPECT_FALSE(view->getBuildLockItem(c.id)->visible()) << c.id;
    }
    EXPECT_EQ(view->getBuildNameItem(1001)->txt_level->var("level"), "7");

    // A later redraw with a fresh list updates the shops it already drew.
    view->buildeList = {row(1001, Status::OPEN, 8), row(1002, Status::OPEN, 1), row(1003, Status::OFF, 0)};
    view->onDisplayUI();
    // Three items after two draws show that the redraw reuses them instead of adding more.
    EXPECT_EQ(view->budileItemList.size(), 3u);
    EXPECT_EQ(view->getBuildNameItem(1001)->txt_level->var("level"), "8");
    EXPECT_EQ(shopInk(*shop(1002)), "#ffffff");
}

TEST_F(PlayerStreetTest, TheScrollWidthEndsAtTheLastShopButNeverUnder1110) {
    view = std::make_unique<PlayerBudilerView>(street, MainBudilerView::List{row(1001, Status::OPEN, 1)});
    // The width is read without calling onDisplayUI, so the constructor must already have laid out
    // the street.
    const float first = shop(1001)->x() + shop(1001)->width();
    EXPECT_EQ(builder()->width(), std::max(first, PlayerBudilerView::kPlayerMinWidth));
    // make_unique builds the new view before the assignment destroys the old one, so the old one
    // must be disposed explicitly while the street is still its own.
    view->dispose();
    view = std::make_unique<PlayerBudilerView>(
        street, MainBudilerView::List{row(1001, Status::OPEN, 1), row(1010, Status::OFF, 0)});
    const float last = shop(1010)->x() + shop(1010)->width();
    // Makes sure the second list really passes the minimum; otherwise the next check would not
    // tell the two width rules apart.
    ASSERT_GT(last, PlayerBudilerView::kPlayerMinWidth);
    EXPECT_EQ(builder()->width(), last);
}

TEST_F(PlayerStreetTest, FindCentresTheShopAndPlaysItsHighlight) {
    view = std::make_unique<PlayerBudilerView>(
        street, MainBudilerView::List{row(1001, Status::OPEN, 1), row(1010, Status::OPEN, 1)});
    frames(2);
    auto* pane = street->mc_container->scrollPane();
    ASSERT_NE(pane, nullptr);
    // 1005 has no row in the list, yet its component must exist and be findable.
    auto* target = shop(1005);
    ASSERT_NE(target, nullptr);
    view->find(1005);
    // Centring puts the shop's middle at half the view: a shop at 800, 200 wide, in a view of 600
    // needs 800 + 100 - 300 = 600. The clamp covers shops near either end, which cannot reach the
    // middle.
    const float wanted = target->x() + target->width() * 0.5f - pane->viewSize().x * 0.5f;
    EXPECT_NEAR(pane->posX(), std::clamp(wanted, 0.f, builder()->width() - pane->viewSize().x), 1);
    auto* ani = target->getTransition("ani");
    if (ani) {
        EXPECT_TRUE(ani->playing());
    }
    // Cleared so that the message searched for can only come from the unknown id.
    errors.clear();
    view->find(4242);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("no component b_4242") != std::string::npos;
    }));
}

}  // namespace

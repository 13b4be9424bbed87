// What the player sees on top over the home screen and its top bar: the effects of the UI root over
// every window, a pop-up over the dialog that opened it, a dialog's panel over a dimmed screen.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/items/ItemAddEffect.h"
#include "game/street/StreetEffects.h"
#include "game/street/StreetLaunchers.h"
#include "game/tasks/MainTaskFinishEffect.h"
#include "net/messages/activities.pb.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/WindowData.h"

using engine::ui::DrawnList;
using engine::ui::UiObject;
using engine::ui::Vec2;
using vell::ui::ViewType;

namespace {

// The core component as the host of delayed calls, without the start-up it runs.
class DrawOrderHost : public vell::core::GameCore {
  protected:
    void onCreate() override { It() = this; }
};

Vec2 centreOf(const engine::ui::DrawnElement& e) {
    return {e.rect.x + e.rect.width / 2.0f, e.rect.y + e.rect.height / 2.0f};
}

std::string seenText(const DrawnList& screen, Vec2 at) {
    const auto* top = engine::ui::probe::seenAt(screen, at);
    return top ? top->window + "/" + top->path : std::string("nothing");
}

class DrawOrderTest : public streettest::StreetFixture {
  protected:
    DrawOrderTest() {
        engine().createObject("host").addComponent<DrawOrderHost>();
        start({{1001, 0}, {1002, 0}}, {{1001, 0, 1, 0, 25, "4004,1"}}, {{1001, 2, 900}});
        pushShops({{1001, 1, 0, "6"}});
        showMainTopBar(*ui);
        ui->showMain();
        frames(2);
    }

    // The windows' own drawn elements at a point: what an effect there has to be drawn over.
    static int windowsAt(const DrawnList& screen, Vec2 at, const UiObject& effect) {
        int n = 0;
        for (const auto& e : screen) {
            const bool holds = at.x >= e.rect.x && at.y >= e.rect.y && at.x < e.rect.x + e.rect.width &&
                               at.y < e.rect.y + e.rect.height;
            const bool own = [&] {
                for (const auto* o = e.object; o; o = o->parent())
                    if (o == &effect) return true;
                return false;
            }();
            if (holds && !own && e.kind != engine::ui::Kind::Component) ++n;
        }
        return n;
    }
};

// Each effect, while it plays, is what the player sees at the middle of everything it draws (itself
// and the pooled items it shows on the UI root), over the home window and the top bar under it.
TEST_F(DrawOrderTest, EveryEffectOfTheUiRootIsDrawnOverTheWindows) {
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"the flying gold",
         [] {
             street::showGlodFly({278, 191}, nullptr);
         }},
        {"the gold gained",
         [] {
             street::showGlodAdd("300", {300, 400}, 2);
         }},
        {"the reward burst",
         [] {
             ItemAddEffect::showItemAddEffect("3", 1001, {375, 600});
         }},
        {"the main task's banner", [] { MainTaskFinishEffect::showMainTaskFinish(1); }},
    };
    auto& root = engine::ui::Ui::get().root();
    for (const auto& c : cases) {
        c.show();
        int looked = 0;
        // From the frame it is shown in on.
        for (int f = 0; f < 20; ++f, frames(1)) {
            const auto screen = engine::ui::probe::drawn();
            for (int i = 0; i < root.numChildren(); ++i) {
                UiObject* effect = root.getChildAt(i);
                if (effect->sortingOrder() < vell::ui::kEffectsDepth) continue;
                for (const auto& e : engine::ui::probe::drawnOf(*effect, screen)) {
                    if (e.kind == engine::ui::Kind::Component || e.kind == engine::ui::Kind::Button) continue;
                    const Vec2 at = centreOf(e);
                    if (windowsAt(screen, at, *effect) == 0) continue;
                    ++looked;
                    EXPECT_TRUE(engine::ui::probe::seenAt(screen, at, *effect))
                        << c.what << ": at the middle of " << e.window << "/" << e.path << " the player sees "
                        << seenText(screen, at);
                }
            }
        }
        EXPECT_GT(looked, 0) << c.what << " is drawn over no window";
        frames(240);
    }
}

// A floating reward or gold gained pops into sight and stays there long enough to be read, then fades
// and goes back to its pool.
TEST_F(DrawOrderTest, AFloatingRewardStaysInSightUntilItFades) {
    auto& root = engine::ui::Ui::get().root();
    const struct {
        const char* what;
        const char* text;
        std::function<void()> show;
    } cases[] = {
        {"the gold gained", "+300",
         [] {
             street::showGlodAdd("300", {300, 400}, 2);
         }},
        {"the reward pop-up", "+50",
         [] {
             vell::ui::EffectMgr::getInstance()->playGetRewardEffect(2, "50", {375, 600});
         }},
    };
    ASSERT_NE(vell::ui::EffectMgr::getInstance(), nullptr);
    for (const auto& c : cases) {
        c.show();
        frames(60);  // a second later
        EXPECT_NE(engine::ui::probe::drawnText(root).find(c.text), std::string::npos)
            << c.what << " is no longer drawn a second after it was shown";
        frames(120);
        EXPECT_EQ(engine::ui::probe::drawnText(root).find(c.text), std::string::npos)
            << c.what << " is still drawn three seconds after it was shown";
    }
}

// A pop-up shown from a dialog of its group stands over that dialog, and a dialog stands on its own
// panel over a dimmed screen: beside the panel the player sees the dim, not the home window.
TEST_F(DrawOrderTest, APopUpStandsOverTheDialogThatOpenedItAndADialogOverADimmedScreen) {
    ui->showMessageBox("m");
    frames(30);
    auto* box = ui->GetGameWindow(ViewType::MessageBox);
    ASSERT_TRUE(box && box->isShown);
    auto screen = engine::ui::probe::drawn();
    const auto* frame = box->gui() ? box->gui()->as<engine::ui::Component>() : nullptr;
    ASSERT_NE(frame, nullptr);
    const auto own = engine::ui::probe::drawnOf(*frame, screen);
    ASSERT_FALSE(own.empty());
    const Vec2 middle = centreOf(own.front());
    EXPECT_TRUE(engine::ui::probe::seenAt(screen, middle, *frame)) << seenText(screen, middle);
    const auto size = engine::ui::Ui::get().root().screenSize();
    for (const Vec2 beside : {Vec2{10, size.y - 10}, Vec2{size.x - 10, size.y / 2}}) {
        const auto* top = engine::ui::probe::seenAt(screen, beside);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->window, own.front().window) << "beside the panel the dim of its window";
        EXPECT_EQ(top->kind, engine::ui::Kind::Graph) << seenText(screen, beside);
        EXPECT_FALSE(engine::ui::probe::seenAt(screen, beside, *frame)) << "the dim is no part of the panel";
    }
    ui->closeWindow(ViewType::MessageBox);
    frames(30);

    // The offline gold dialog, then a reward shown from it.
    vell::ui::showLoginAddGold(*ui, "1200", 5400, nullptr);
    frames(30);
    auto list = std::make_shared<moraline::RewardListMsg>();
    auto* reward = list->add_reward();
    reward->set_itemid(2);
    reward->set_value("100");
    ui->ShowWindow(ViewType::GetReward,
                   std::vector<std::any>{std::shared_ptr<const moraline::RewardListMsg>(list)});
    frames(30);
    auto* dialog = ui->GetGameWindow(ViewType::LoginAddGold);
    auto* popUp = ui->GetGameWindow(ViewType::GetReward);
    ASSERT_TRUE(dialog && dialog->isShown && popUp && popUp->isShown);
    screen = engine::ui::probe::drawn();
    const auto shown = engine::ui::probe::drawnOf(*popUp->gui(), screen);
    ASSERT_FALSE(shown.empty());
    const Vec2 at = centreOf(shown.front());
    EXPECT_TRUE(engine::ui::probe::seenAt(screen, at, *popUp->gui())) << seenText(screen, at);
}

}  // namespace

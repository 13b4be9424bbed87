// The street home window's badges follow the red-dot store: mail, adverts, the city button's five
// keys, the header's head-frame badge and the bottom bar's task badge.
#include <gtest/gtest.h>

#include "game/street/GameUIView.h"
#include "model/RedPointUI.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/bindings/game/gameBindings.h"

namespace {

using vell::ui::ViewType;

class StreetRedDotsTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        start({{1001, 0}}, {{1001, 0, 1, 0, 25, "4004,1"}}, {});
        ui->regisiterComponents();
        ui->showMain();
        frames(2);
        home = ui->GetGameWindow<GameUIView>(ViewType::Main);
        ASSERT_NE(home, nullptr);
        view = home->getUI<Bnd::game::UIGame>();
        ASSERT_NE(view, nullptr);
        dots = RedPointSys::getInstance();
    }
    static bool shows(RedPointUI* badge) { return badge && badge->img_red && badge->img_red->visible(); }
    RedPointUI* sideDot(Bnd::game::UIActivityMenuButton* button) const {
        return button ? RedPointUI::of(button->redPointMc1) : nullptr;
    }

    GameUIView* home = nullptr;
    Bnd::game::UIGame* view = nullptr;
    RedPointSys* dots = nullptr;
};

TEST_F(StreetRedDotsTest, SideButtonsShowTheirKeys) {
    struct Case {
        Bnd::game::UIActivityMenuButton* button;
        RedPointType type;
    };
    for (const Case c :
         {Case{view->btn_mail, RedPointType::Mail}, Case{view->btn_watchVideo, RedPointType::PlayAD}}) {
        RedPointUI* badge = sideDot(c.button);
        ASSERT_NE(badge, nullptr) << RedPointSys::getKey(c.type);
        EXPECT_FALSE(shows(badge));
        dots->updata(c.type, RedPointStatus::Show);
        EXPECT_TRUE(shows(badge)) << RedPointSys::getKey(c.type);
        dots->updata(c.type, RedPointStatus::Hide);
        EXPECT_FALSE(shows(badge));
    }
}

TEST_F(StreetRedDotsTest, TheCityButtonShowsWhileAnyOfItsKeysShows) {
    RedPointUI* city = RedPointUI::of(view->mc_bottom->mc_secSenceRed);
    ASSERT_NE(city, nullptr);
    EXPECT_FALSE(shows(city));
    dots->updata(RedPointType::Arena, 2, RedPointStatus::Show);
    EXPECT_TRUE(shows(city));
    dots->updata(RedPointType::UnionDungeon, RedPointStatus::Show);
    dots->updata(RedPointType::Arena, 2, RedPointStatus::Hide);
    EXPECT_TRUE(shows(city));
    dots->updata(RedPointType::UnionDungeon, RedPointStatus::Hide);
    EXPECT_FALSE(shows(city));
}

TEST_F(StreetRedDotsTest, TheHeaderBadgeShowsTheHeadFrameDot) {
    RedPointUI* head = RedPointUI::of(view->red_FixClothes);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->keyName, home->contextData->headIconRed);
    EXPECT_FALSE(shows(head));
    dots->updata(RedPointType::HeadFrame, RedPointStatus::Show);
    EXPECT_TRUE(shows(head));
    dots->updata(RedPointType::FixClothes, RedPointStatus::Hide);
    EXPECT_TRUE(shows(head));  // the wardrobe's own key is not this badge's
    dots->updata(RedPointType::HeadFrame, RedPointStatus::Hide);
    EXPECT_FALSE(shows(head));
}

TEST_F(StreetRedDotsTest, TheTaskBadgeBindsItselfByName) {
    RedPointUI* task = RedPointUI::of(view->mc_bottom->red_Task);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->keyName, "Task");
    dots->updata(RedPointType::Task, RedPointStatus::Show);
    EXPECT_TRUE(shows(task));
}

}  // namespace

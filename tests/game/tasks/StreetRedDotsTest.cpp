// The street home window's badges follow the red-dot store: mail, adverts, the city button's five
// keys, the header's head-frame badge and the bottom bar's task badge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/java/DesktopActivity.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/street/GameUIView.h"
#include "login/ChannelMgr.h"
#include "model/RedPointUI.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/activities.pb.h"
#include "net/messages/shop.pb.h"
#include "tests/engine/ScreenPixels.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/bindings/game/gameBindings.h"

namespace {

using vell::ui::ViewType;

// Opens the street's main window once per test and keeps pointers to its view and to the red-dot
// store. The tests write a key's status with updata and read the badge straight after, with no
// frame in between, so a badge has to follow the store within that call. A null window or view
// fails SetUp fatally, and gtest then skips the test body, which is why the tests use both without
// checking.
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
    // A missing badge, or one without img_red, counts as dark. EXPECT_FALSE(shows(...)) would
    // therefore pass on a badge that was never found, so each test asserts the pointer first.
    static bool shows(RedPointUI* badge) { return badge && badge->img_red && badge->img_red->visible(); }
    // Null for a null button; otherwise whatever RedPointUI::of finds on the button's redPointMc1,
    // which callers still check for null.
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
    // Each case ends with its key hidden again, so the first case leaves no dot lit for the
    // second.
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

// The two keys overlap: Arena on, UnionDungeon on, Arena off, UnionDungeon off. After the third
// step the latest write is a Hide while one key is still lit, so a badge that merely copied the
// last status would go dark too early.
TEST_F(StreetRedDotsTest, TheCityButtonShowsWhileAnyOfItsKeysShows) {
    RedPointUI* city = RedPointUI::of(view->mc_bottom->mc_secSenceRed);
    ASSERT_NE(city, nullptr);
    EXPECT_FALSE(shows(city));
    // The Hide further down passes the same type and the same 2, so that it clears what this call
    // lit.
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
    // Sent while the badge is lit, because only then can a Hide of a foreign key be noticed: a
    // badge that listened to it would go dark here.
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

// What the player sees of a badge: the screen as the painter draws it, its drawn list and pixels.
class StreetRedDotPicturesTest : public StreetRedDotsTest {
  protected:
    StreetRedDotPicturesTest() : screen(750, 1334) {
        // gtest builds a new fixture object for each test; the static keeps one loaded font for
        // all of them.
        static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
        painter = std::make_unique<engine::ui::Painter>(font);
    }
    // Takes a new picture of the whole UI into both screen and shown. Call it after each change
    // and before drawnOf or a pixel count, since both read the last picture and not the live
    // objects.
    void draw() {
        screen.clear({255, 255, 255, 255});
        shown.clear();
        painter->draw(engine::ui::Ui::get().root(), screen, &shown);
    }
    // The drawn elements of `object` and of what lies under it.
    engine::ui::DrawnList drawnOf(const engine::ui::UiObject& object) const {
        return engine::ui::probe::drawnOf(object, shown);
    }
    static engine::ui::Rect rectOf(const engine::runtime::PixelRect& r) {
        return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
    }
    // Delivers the advert counts as a server push and runs one frame. The badge is expected to
    // show maxTimes - times: 1 of 3 gives "2", 3 of 3 leaves nothing to show.
    void ads(int times, int maxTimes) {
        moraline::SyncAdMsg push;
        push.set_times(times);
        push.set_maxtimes(maxTimes);
        deliver(ProtoColID::S_SYNC_AD_DATA, push);
        frames(1);
    }

    engine::runtime::RenderTexture screen;
    engine::ui::DrawnList shown;
    std::unique_ptr<engine::ui::Painter> painter;
};

// A badge lit by the server (adverts left to watch, an unread mail) is a small red disc from the
// shipped package on the top right corner of its button; only the advert badge counts, and it
// never shows "0"; a badge gone dark draws nothing.
TEST_F(StreetRedDotPicturesTest, ALitBadgeIsARedDiscOnItsButtonsCornerAndADarkOneDrawsNothing) {
    engine::java::DesktopActivity java{engine::java::DesktopConfig{}};
    engine::java::setCurrentActivity(&java);
    engine().createObject("channel").addComponent<ChannelMgr>();
    frames(1);
    // White clears the screen and has green and blue at 255, so bare background never counts as
    // red.
    const auto red = [](engine::testing::Pixel p) { return p[0] > 200 && p[1] < 80 && p[2] < 80; };
    // `count` is the whole text expected on the badge; empty means a disc without a number.
    const struct {
        Bnd::game::UIActivityMenuButton* button;
        std::function<void()> light;
        std::string count;
    } cases[] = {
        {view->btn_watchVideo, [&] { ads(1, 3); }, "2"},
        {view->btn_mail,
         [&] {
             moraline::SyncMailMsg push;
             auto* mail = push.add_mail();
             mail->set_id(7);
             mail->set_status(0);
             deliver(ProtoColID::S_SYNC_MAIL_DATA, push);
             frames(120);  // the mail model checks its dot a hundred updates after a push
         },
         ""},
    };
    for (const auto& c : cases) {
        RedPointUI* badge = sideDot(c.button);
        ASSERT_NE(badge, nullptr);
        // The advert badge is still lit when the mail case starts; drawnOf looks only under the
        // badge it is given, so that does not disturb this check.
        draw();
        EXPECT_TRUE(drawnOf(*badge).empty()) << c.button->name() << ": nothing waits yet";
        c.light();
        draw();
        const auto button = drawnOf(*c.button);
        ASSERT_FALSE(button.empty()) << c.button->name();
        // The first element drawn for the button stands for its rectangle, and the corner is
        // measured from it.
        const engine::ui::Rect holder = rectOf(button.front().rect);
        std::string texts;
        int discs = 0;
        for (const auto& e : drawnOf(*badge)) {
            // Texts are joined, so a stray second label would also break the comparison with the
            // expected count.
            if (e.kind == engine::ui::Kind::Text) texts += e.text;
            if (e.kind != engine::ui::Kind::Image) continue;
            ++discs;
            const engine::ui::Rect dot = rectOf(e.rect);
            EXPECT_TRUE(e.picture.starts_with("ui://")) << e.path << ": " << e.picture;
            EXPECT_LE(dot.width, 40) << e.path;
            EXPECT_LE(dot.height, 40) << e.path;
            EXPECT_NEAR(dot.right(), holder.right(), 8) << e.path << " stands on its button's right edge";
            EXPECT_NEAR(dot.y, holder.y, 8) << e.path << " stands on its button's top edge";
            // A disc fills about 78% of its bounding box. Asking for a third, such as over 300 of
            // 900 pixels for a 30 by 30 dot, leaves room for soft edges and for the number drawn
            // on top.
            EXPECT_GT(engine::testing::countPixels(screen, red, dot), dot.width * dot.height / 3)
                << e.path << " is drawn red";
        }
        EXPECT_EQ(discs, 1) << c.button->name();
        EXPECT_EQ(texts, c.count) << c.button->name();
    }
    // Every advert watched: the count goes with the dot.
    ads(3, 3);
    // Without a new picture the list would still hold the advert badge as it was lit during the
    // mail case.
    draw();
    EXPECT_TRUE(drawnOf(*sideDot(view->btn_watchVideo)).empty());
}

}  // namespace

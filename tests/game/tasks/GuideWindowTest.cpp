// The guide overlays over a real window (the main-task dialog): typing, pointing and pressing,
// the skip of a system guide, a finger move that another feature ends, the weak hint, and the
// guide that ends on a configuration fault or a wait that holds the overlay too long.
#include <gtest/gtest.h>

#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/tasks/MainTaskView.h"
#include "game/tasks/TasksLaunchers.h"
#include "tests/game/WaysOut.h"
#include "tests/game/tasks/GuideFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/enter/enterBindings.h"

namespace {

using guidetest::Step;
using vell::ui::GameSystem;
using vell::ui::ViewType;

class GuideWindowTest : public guidetest::GuideFixture {
  protected:
    MainTaskView* openTask() {
        showMainTaskView(*ui);
        seconds(1);
        return ui->GetGameWindow<MainTaskView>(ViewType::MainTask);
    }
    engine::ui::Button* closeButton() {
        auto* w = ui->GetGameWindowUI<Bnd::enter::UIMainTaskView>(ViewType::MainTask);
        return w ? w->btn_close : nullptr;
    }
    static std::string dialogText(GuidePlayerView& w) {
        auto* v = w.view();
        return v && v->txt_dialog ? v->txt_dialog->text() : "<none>";
    }
};

TEST_F(GuideWindowTest, TheNewbieGuideTypesItsLineThenPointsAtTheButtonAndGoesOnWithItsPress) {
    startGuides({{10, 1, 11, -1, -1, "2500", "", 0}, {11, 2, -1, 10, 11, "2500", "btn_close", 0, "1", 150}});
    texts({{"guide_text", "[b]Hi[/b] there, new shop owner"}});
    // The guide clears the windows first; its steps wait for the dialog.
    ASSERT_TRUE(guides->checkPlayNewBieGuide());
    showMainTaskView(*ui);
    auto* window = overlay();
    ASSERT_NE(window, nullptr);
    // The first visible text holds the whole tag; a half tag never shows.
    std::string first;
    for (int i = 0; i < 120 && first.empty(); ++i) {
        frames(1);
        first = dialogText(*window);
    }
    EXPECT_EQ(first, "[b]");
    frames(12);
    EXPECT_EQ(dialogText(*window).find("[/"), std::string::npos) << dialogText(*window);
    // A tap during typing shows the rest at the next tick; the next tap goes on.
    ASSERT_TRUE(window->view()->onClick().empty());
    engine::ui::probe::press(window->originPanel()->container());
    frames(20);
    EXPECT_EQ(dialogText(*window), "[b]Hi[/b] there, new shop owner");
    ASSERT_FALSE(window->view()->onClick().empty());
    engine::ui::probe::press(*window->view());
    seconds(0.5);
    ASSERT_EQ(window->contextData->currentData->id, 11);
    auto* target = closeButton();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(window->curBtn.get(), target);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*window->view()->mc_arrow).empty());
    EXPECT_FLOAT_EQ(window->view()->mc_rect->width(), target->width() * 1.5f);
    EXPECT_FLOAT_EQ(window->view()->mc_rect->height(), target->height() * 1.5f);
    // The overlay takes a tap anywhere else; the highlight over the button lets the tap through.
    auto* taskWindow = target->parent();
    ASSERT_NE(taskWindow, nullptr);
    const auto elsewhere = engine::ui::probe::tap(*taskWindow);
    EXPECT_FALSE(elsewhere);
    EXPECT_NE(elsewhere.fault.find("is under NewBieGuideUI"), std::string::npos) << elsewhere.fault;
    EXPECT_EQ(window->contextData->currentData->id, 11);
    // The tap does the button's own action and ends the chain, saving its last step.
    const auto tapped = engine::ui::probe::tap(*target);
    ASSERT_TRUE(tapped) << tapped.fault;
    seconds(1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guides->isPlayNewBieGuide);
    EXPECT_EQ(saves(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{3000, 11}}));
    EXPECT_TRUE(GuideDataMgr::isFinished(guides->getNewBieGuideIdx()));
}

// What the player sees of the guide: its dialog box, text and figure appear only while it talks,
// the text inside the box at a readable size, the box clear of the button the guide points at next,
// and the pointer drawn on that button.
TEST_F(GuideWindowTest, TheDialogIsDrawnInItsBoxClearOfTheTargetAndThePointerIsDrawnOnTheTarget) {
    startGuides({{10, 1, 11, -1, -1, "2500", "", 0}, {11, 2, -1, 10, 11, "2500", "btn_close", 0, "1", 150}});
    ASSERT_TRUE(guides->checkPlayNewBieGuide());
    frames(5);
    auto* window = overlay();
    ASSERT_NE(window, nullptr);
    const auto named = [](const engine::ui::DrawnList& list, std::string_view name) {
        std::vector<engine::ui::DrawnElement> found;
        for (const auto& e : list)
            if (e.path.size() >= name.size() &&
                e.path.compare(e.path.size() - name.size(), name.size(), name) == 0)
                found.push_back(e);
        return found;
    };
    // Waiting for its window, the guide shows no dialog.
    const auto waiting = engine::ui::probe::drawnOf(*window->view());
    EXPECT_TRUE(named(waiting, "txt_dialog").empty());
    EXPECT_TRUE(named(waiting, "dialogBg").empty());
    EXPECT_TRUE(named(waiting, "mc_hero").empty());
    showMainTaskView(*ui);
    for (int i = 0; i < 120 && dialogText(*window).empty(); ++i) frames(1);
    engine::ui::probe::press(window->originPanel()->container());
    frames(20);
    ASSERT_EQ(dialogText(*window), "Welcome to the street");
    const auto talking = engine::ui::probe::drawnOf(*window->view());
    const auto text = named(talking, "txt_dialog");
    const auto box = named(talking, "dialogBg");
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(text[0].text, "Welcome to the street");
    EXPECT_TRUE(drawnlayout::inside(text[0].rect, box[0].rect));
    EXPECT_GE(text[0].rect.height, 20) << "the line is shrunk out of reading";
    auto* target = closeButton();
    ASSERT_NE(target, nullptr);
    const auto at = drawnlayout::rootBox(*target);
    const engine::ui::Rect dialog{static_cast<float>(box[0].rect.x), static_cast<float>(box[0].rect.y),
                                  static_cast<float>(box[0].rect.width),
                                  static_cast<float>(box[0].rect.height)};
    const auto shared = drawnlayout::intersection(at, dialog);
    EXPECT_EQ(shared.width * shared.height, 0.0f) << "the dialog covers the button the guide points at";
    // The next step points at the button: the pointer is drawn over its centre.
    engine::ui::probe::press(*window->view());
    seconds(0.5);
    ASSERT_EQ(window->curBtn.get(), target);
    const auto pointer = engine::ui::probe::drawnOf(*window->view()->mc_arrow);
    ASSERT_FALSE(pointer.empty());
    const engine::runtime::PixelRect centre{static_cast<int>(at.x + at.width / 2),
                                            static_cast<int>(at.y + at.height / 2), 1, 1};
    EXPECT_TRUE(drawnlayout::inside(centre, pointer.front().rect));
}

// Out of the guide while it types and points: its routines stop with the overlay.
TEST_F(GuideWindowTest, LeavingTheGuideMidStepReadsNothingOfIt) {
    startGuides({{10, 1, 11, -1, -1, "2500", "", 0}, {11, 2, -1, 10, 11, "2500", "btn_close", 0, "1", 150}});
    const auto frames = [this](int n) { this->frames(n); };
    waysout::sweep(
        ViewType::NewBieGuide,
        [&] {
            ASSERT_TRUE(guides->checkPlayNewBieGuide());
            showMainTaskView(*ui);
        },
        [&] {
            frames(20);
            auto* window = overlay();
            ASSERT_NE(window, nullptr);
            engine::ui::probe::press(window->originPanel()->container());
        },
        frames, {1, 10, 30, 60});
}

TEST_F(GuideWindowTest, AConfigurationFaultEndsTheGuideWithoutSavingAndTheStreetShows) {
    struct Case {
        Step step;
        const char* fault;
    };
    const Case cases[] = {
        {{10, 2, 11, -1, -1, "2500", "nope", 0}, "playButton 引导配置有问题010"},  // no such button
        {{10, 1, 11, -1, -1, "300", "", 1}, "引导配置有问题10"},  // its window cannot open (locked)
    };
    startGuides({});
    for (const auto& c : cases) {
        table({c.step, {11, 1, -1, 10, 11}});
        ASSERT_TRUE(guides->checkPlayNewBieGuide());
        ASSERT_NE(openTask(), nullptr);
        seconds(1);
        EXPECT_TRUE(loggedError(c.fault)) << c.fault;
        EXPECT_EQ(overlay(), nullptr) << c.fault;
        EXPECT_FALSE(guides->isPlayNewBieGuide);
        EXPECT_TRUE(saves().empty());
        auto* street = ui->GetGameWindow(ViewType::Main);
        EXPECT_TRUE(street && street->isShown) << c.fault;
        errors.clear();
    }
}

TEST_F(GuideWindowTest, AWaitThatHoldsTheTouchableOverlayEndsAfterItsTimeOutAndAWaitStepKeepsWaiting) {
    struct Case {
        std::int32_t type;
        bool ends;
    };
    startGuides({});
    for (const Case c : {Case{1, true}, Case{2, true}, Case{4, false}}) {
        table({{10, c.type, 11, -1, 10, "2500", "btn_close", 0}, {11, 1, -1, 10, -1}});
        ASSERT_TRUE(guides->checkPlayNewBieGuide());
        seconds(GuidePlayerView::kHoldTimeOut - 5);
        EXPECT_NE(overlay(), nullptr) << c.type;
        seconds(10);
        EXPECT_EQ(overlay() == nullptr, c.ends) << c.type;
        EXPECT_EQ(guides->isPlayNewBieGuide, !c.ends) << c.type;
        EXPECT_EQ(loggedError("a wait held the overlay"), c.ends) << c.type;
        EXPECT_TRUE(saves().empty());
        if (auto* w = overlay()) w->close();
        seconds(1);
        errors.clear();
    }
}

TEST_F(GuideWindowTest, TheSystemGuidesSkipSavesTheLastRowAndAFingerMoveWaitsForTheFeature) {
    startGuides({{40, 5, 41, -1, -1, "2500", "", 0, "10,20;110,20;5,6;30,0"},
                 {41, 1, 42, 40, -1, "2500", "", 0},
                 {42, 1, -1, 41, -1, "2500", "", 0}});
    ASSERT_NE(openTask(), nullptr);
    ASSERT_TRUE(guides->checkPlaySystemGuide(ViewType::Hero));
    seconds(1);
    auto* window = overlay<SysGuidePlayerView>(ViewType::SysGuide);
    ASSERT_NE(window, nullptr);
    auto* v = window->view();
    EXPECT_TRUE(v->btn_force->visible());
    EXPECT_FALSE(engine::ui::probe::drawnOf(*v->mc_fugiter).empty()) << "the finger is drawn";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*v->mc_arrow).empty()) << "a finger move shows no pointer";
    EXPECT_FLOAT_EQ(v->mc_rect->width(), 6 + 100 + 5);
    EXPECT_FLOAT_EQ(v->mc_rect->height(), 60);
    // The step has no end of its own.
    seconds(5);
    EXPECT_EQ(window->contextData->currentData->id, 40);
    GuideDataMgr::sysGuideDoNext();
    EXPECT_EQ(window->contextData->currentData->id, 41);
    EXPECT_TRUE(engine::ui::probe::drawnOf(*v->mc_fugiter).empty());
    engine::ui::probe::press(*v->btn_force);
    seconds(1);
    EXPECT_EQ(overlay(ViewType::SysGuide), nullptr);
    EXPECT_FALSE(guides->isPlaySysGuide);
    EXPECT_EQ(saves(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 42}}));
    EXPECT_FALSE(guides->checkPlaySystemGuide(ViewType::Hero));
}

TEST_F(GuideWindowTest, TheWeakHintPointsAtTheFirstShownButtonAndATouchElsewhereEndsIt) {
    startGuides({{60, 2, 61, -1, -1, "2500", "nope,btn_close", 0},
                 {61, 2, -1, 60, -1, "2500", "btn_goto", 0},
                 {40, 1, 62, -1, -1, "2500", "", 0},
                 {62, 1, -1, 40, -1, "2500", "", 0}});
    ASSERT_NE(openTask(), nullptr);
    guides->playWeakGuide(60, "1,5");
    EXPECT_TRUE(guides->isPlayWeakGuide);
    seconds(1.5);
    auto* window = overlay<WeakGuidePlayerView>(ViewType::WeakGuide);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GuidePlayerCxtData::guideParam(), "1,5");
    EXPECT_EQ(window->curBtn.get(), closeButton());
    EXPECT_FALSE(window->view()->touchable());
    // A touch on the empty stage ends the hint, saving nothing.
    engine::ui::probe::press(engine::ui::Ui::get().root());
    frames(3);
    EXPECT_EQ(overlay(ViewType::WeakGuide), nullptr);
    EXPECT_FALSE(guides->isPlayWeakGuide);
    EXPECT_TRUE(saves().empty());
    // Again: a system guide that starts closes the hint first.
    guides->playWeakGuide(60, "");
    seconds(1.5);
    ASSERT_NE(overlay(ViewType::WeakGuide), nullptr);
    ASSERT_TRUE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
    seconds(1);
    EXPECT_FALSE(guides->isPlayWeakGuide);
    EXPECT_NE(overlay(ViewType::SysGuide), nullptr);
}

}  // namespace

/*
 * Plays the guide by polling: find the guide window, wait until its current step can be acted on,
 * act, then wait until the window's data points at another step. Linked stories go through the
 * same story player routine that the closing scene replay uses. Helpers report success through a
 * bool reference that they clear on entry, so an early return reads as failure to the caller. With
 * guides switched off in the configuration, just the scene replay runs.
 */
#include "app/tour/GuideTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "core/GameConfig.h"
#include "engine/ui/List.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "game/tasks/guide/GuidePlayerView.h"
#include "game/tasks/story/PlotPlayerView.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The dungeon stage whose scene the player replays.
constexpr int kStage = 101;

// Gives the word used in the report. The switch has no default; a value outside the listed kinds
// falls through to "?".
const char* stepKind(GuideType type) {
    switch (type) {
        case GuideType::Dialog:
            return "dialog";
        case GuideType::Click:
            return "click";
        case GuideType::LinkPlot:
            return "story";
        case GuideType::Waite:
            return "wait";
        case GuideType::MoveFugiter:
            return "finger move";
    }
    return "?";
}

// Describes a story step by its id, kind and script text. The data class decides the text: a
// dialog with name "A" and message "Hi" gives "A: Hi", a choice gives its two button labels with a
// slash between them. A class that is not listed leaves the text empty, but id and kind are still
// printed. The step's plotData must not be null.
std::string storyLine(const PlotPlayerCxtData::PlotData& pd) {
    const auto& d = *pd.plotData;
    std::string text;
    if (auto* t = dynamic_cast<const PlotPlayerCxtData::BlackPlotData*>(&d)) text = t->text;
    if (auto* t = dynamic_cast<const PlotPlayerCxtData::MessageTextPlotData*>(&d)) text = t->text;
    if (auto* t = dynamic_cast<const PlotPlayerCxtData::DialogPlotData*>(&d)) text = t->name + ": " + t->msg;
    if (auto* t = dynamic_cast<const PlotPlayerCxtData::OptionPlotData*>(&d))
        text = t->optionData[0].buttonLabel + " / " + t->optionData[1].buttonLabel;
    if (auto* t = dynamic_cast<const PlotPlayerCxtData::EndChapterPlotData*>(&d))
        text = t->chaptreName + " " + t->subTitle;
    return "story step " + std::to_string(d.plotId) + " (kind " +
           std::to_string(static_cast<int>(pd.plotType)) + "), its script reads \"" + text + "\"";
}

// Taps through the story player until it has gone: the first option of a choice, the background
// otherwise (which finishes the typing, then goes on).
rt::Routine playStory(TourContext& ctx, double seconds, bool& ended) {
    // Stays false when the loop runs out of time, which is how the caller tells a stuck story from
    // one whose window has gone.
    ended = false;
    const PlotPlayerCxtData::PlotData* said = nullptr;
    const PlotPlayerCxtData::PlotData* pictured = nullptr;
    bool met = false;
    std::function<bool()> opened = [] { return shown<PlotPlayerView>(ViewType::PlotPlayer) != nullptr; };
    co_await TourContext::waitFor(opened, 5, met);
    // The guide's overlay steps aside a frame after the story opens over it.
    co_await rt::nextFrame();
    // Counts turns of 0.3 seconds and not measured time, so a limit of 30 gives about a hundred
    // taps.
    for (double waited = 0; waited < seconds; waited += 0.3) {
        auto* story = shown<PlotPlayerView>(ViewType::PlotPlayer);
        if (!story) {
            ended = true;
            co_return;
        }
        const auto pd = story->contextData->currentPlotData;
        if (pd && pd.get() != said) {
            said = pd.get();
            ctx.say(storyLine(*pd));
        }
        // Each step as the player reads it, its text typed whole.
        if (pd && story->waiteForNext && pd.get() != pictured) {
            // Kept apart from the step last said: a step is reported as soon as it is current, but
            // pictured on the later turn when the story waits for the player.
            pictured = pd.get();
            ctx.picture(storyLine(*pd));
        }
        auto* ui = story->view();
        auto* options = ui ? ui->list_options : nullptr;
        // An option is tapped only once the story waits and the list has children. Until then a
        // choice step gets the background tap like the other steps, which completes its typing.
        if (pd && pd->plotType == PlotType::Option && story->waiteForNext && options &&
            options->numChildren() > 0)
            ctx.tap(*options->getChildAt(0));
        else if (auto* panel = story->originPanel())
            ctx.tap(panel->container());
        co_await rt::waitSeconds(0.3);
    }
}

// Gives the guide window only when it is shown and has its context data, so callers need one null
// check before they read contextData.
GuidePlayerView* guideWindow() {
    auto* ui = UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow<GuidePlayerView>(ViewType::NewBieGuide) : nullptr;
    return window && window->isShown && window->contextData ? window : nullptr;
}

// Plays one step of the guide as the player would; false when it does not go on.
rt::Routine playStep(TourContext& ctx, const GuideDataPtr& step, bool& done) {
    done = false;
    auto* guide = guideWindow();
    if (!guide) co_return;
    bool met = false;
    // The guide window can go away during the waits below. The conditions hold this weak reference
    // and test it before each use, where a plain pointer could dangle.
    rt::Weak<GuidePlayerView> window(guide);
    switch (step->type) {
        case GuideType::Dialog: {
            std::function<bool()> typed = [window] {
                // The sign of a finished text is that the view has a click handler; a tap before
                // that would reach nothing.
                auto* v = window ? window->view() : nullptr;
                return v && !v->onClick().empty();
            };
            co_await TourContext::waitFor(typed, 10, met);
            if (!met || !window) co_return;
            auto* v = window->view();
            ctx.say("the guide says \"" + textOf(v->txt_dialog) + "\"");
            ctx.tap(*v);
            break;
        }
        case GuideType::Click: {
            std::function<bool()> pointing = [window] {
                // Waits for the button and the visible arrow together, so the tap goes to a target
                // the player is already being shown.
                auto* v = window ? window->view() : nullptr;
                return window && window->curBtn && v && v->mc_arrow && v->mc_arrow->visible();
            };
            co_await TourContext::waitFor(pointing, 10, met);
            if (!met || !window) co_return;
            // The cast is unchecked and relies on a step of type Click being a GuideData_Click.
            const auto& click = static_cast<const GuidePlayerCxtData::GuideData_Click&>(*step);
            ctx.say("the guide points at \"" + click.buttonName + "\"; the player taps it");
            ctx.tap(*window->curBtn);
            break;
        }
        // Nothing is tapped here; the wait for the next step after the switch covers this kind of
        // step.
        case GuideType::Waite:
            ctx.say("the guide waits for window " + std::to_string(static_cast<int>(step->gotoCommand.type)));
            break;
        case GuideType::LinkPlot: {
            ctx.say("the guide plays a story");
            bool ended = false;
            co_await playStory(ctx, 30, ended);
            // A story that did not end leaves done false, without spending ten more seconds on the
            // wait below.
            if (!ended) co_return;
            break;
        }
        // Leaves done false, as nothing here plays a finger move; run stops its loop before it
        // would pass one in.
        case GuideType::MoveFugiter:
            co_return;
    }
    // The step has gone on when the guide closed, ended or moved to other data. Steps are compared
    // by pointer, and the captured copy keeps the old one alive, so its address cannot be reused
    // by the next step.
    std::function<bool()> advanced = [window, step] {
        return !window || window->contextData->isEnd || window->contextData->currentData != step;
    };
    co_await TourContext::waitFor(advanced, 10, met);
    done = met;
}

// Replays the scene of the stage to its end.
rt::Routine replay(TourContext& ctx, UIMgr& ui) {
    ctx.say("the player replays the story of stage " + std::to_string(kStage));
    showPlotPlayer(ui, kStage, true);
    bool ended = false;
    co_await playStory(ctx, 60, ended);
    if (!ended) ctx.fail("the story of stage " + std::to_string(kStage) + " did not end");
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* guides = GuideDataMgr::getInstance();
    if (!ui || !guides) {
        ctx.fail("no window manager or guide model");
        co_return;
    }
    // With guides off, waiting for the guide window would end in a failure, so this path goes
    // straight to the replay.
    if (!vell::core::GameConfig::canPlayGuide()) {
        ctx.say("guides are off: no new-player guide");
        co_await replay(ctx, *ui);
        co_return;
    }
    bool met = false;
    std::function<bool()> playing = [] { return guideWindow() != nullptr; };
    co_await TourContext::waitFor(playing, 5, met);
    if (!met) {
        ctx.fail("the new-player guide did not start");
        co_return;
    }
    ctx.say("the new-player guide starts at step " + std::to_string(guides->getNewBieGuideIdx()));
    // The first steps, up to the finger move, which waits for a move of a mini-game.
    for (int steps = 0; steps < 10; ++steps) {
        // Looked up afresh on each turn, since the step just played may have closed the window.
        // The loop's limit of ten keeps a guide that never reaches its finger move from running
        // on.
        auto* guide = guideWindow();
        const auto step = guide ? guide->contextData->currentData : nullptr;
        // Leaves the loop without judging; the check after it fails the tour if the window has
        // really gone.
        if (!step) break;
        ctx.say("guide step " + std::to_string(step->id) + ": " + stepKind(step->type));
        if (step->type == GuideType::MoveFugiter) break;
        bool done = false;
        co_await playStep(ctx, step, done);
        if (!done) {
            ctx.fail("guide step " + std::to_string(step->id) + " did not go on");
            co_return;
        }
    }
    auto* guide = guideWindow();
    if (!guide) {
        ctx.fail("the guide ended before its finger move");
        co_return;
    }
    // The rest is finished through the guide's own save of its last step.
    guide->contextData->forceGuide();
    // Comes after forceGuide, which needs the context data of the window that is closed here.
    guide->close();
    std::function<bool()> closed = [guides] { return !guides->isPlayGuide() && !guideWindow(); };
    co_await TourContext::waitFor(closed, 5, met);
    // A closed window alone does not prove that the guide is over; the index held by the model
    // must also count as finished.
    if (!met || !GuideDataMgr::isFinished(guides->getNewBieGuideIdx())) {
        ctx.fail("the new-player guide is not finished");
        co_return;
    }
    ctx.say("the new-player guide is finished at step " + std::to_string(guides->getNewBieGuideIdx()));
    // Puts the main view up before the replay, in place of whatever window the guide had led to.
    ui->showMain();
    co_await replay(ctx, *ui);
}

}  // namespace

TourStep guideTour() {
    return {"guide", run};
}

}  // namespace app

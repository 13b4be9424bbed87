/*
 * Plays guide steps over the game's windows, one coroutine per step, in three kinds of overlay
 * that share one base. onDisplayUI picks the routine for the model's current step; when the step
 * is done, updataGuideData moves the model on and the redraw brings up the next one, until isEnd
 * closes the window. While a step points at something, the arrow, finger and img_mc are moved from
 * the overlay to the UI root, so each way out of a step has to put them back. The system guide
 * adds a skip button, and the weak guide replaces the waiting and clicking so that it never blocks
 * the player.
 */
#include "game/tasks/guide/GuidePlayerView.h"

#include <cmath>
#include <stdexcept>

#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/TimeCounter.h"
#include "core/Utf8.h"
#include "core/kpUtility.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using engine::ui::Vec2;
using GCD = GuidePlayerCxtData;
using vell::core::DebugTool;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// A fault of the guide's configuration, or a wait that held the overlay too long.
struct GuideFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void show(engine::ui::UiObject* object, bool on) {
    if (object) object->setVisible(on);
}

}  // namespace

Bnd::enter::UINewBieGuideUI* GuidePlayerView::view() const {
    return getUI<Bnd::enter::UINewBieGuideUI>();
}

void GuidePlayerView::SetWindowId() {
    SCRIPT_HOOK(GuidePlayerView, SetWindowId);
    setID(ViewType::NewBieGuide);
}

void GuidePlayerView::InitWindowData() {
    SCRIPT_HOOK(GuidePlayerView, InitWindowData);
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "NewBieGuideUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Alert;
    windowData.windowType = vell::ui::UIWindowType::Fixed;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
}

// Showing the same model again keeps it, while a different one disposes the old model first. Data
// that is null or of another type leaves the current model in place. The overlay's click handlers
// are cleared because a dialog step may have left one that would act on the new step.
void GuidePlayerView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GuidePlayerView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<GuidePlayerCxtData>(data); model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    if (auto* ui = view()) ui->onClick().clear();
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void GuidePlayerView::onDisplayUI() {
    SCRIPT_HOOK(GuidePlayerView, onDisplayUI);
    UIWindowBase::onDisplayUI();
    auto* ui = view();
    if (!ui || !contextData) return;
    if (contextData->isEnd) {
        close();
        return;
    }
    // The local copy keeps this step's record alive even if the model moves on to another one.
    const auto step = contextData->currentData;
    if (!step) return;
    // The controller's pages count from 0 and the step types from 1: MoveFugiter, type 5, shows
    // page 4.
    if (ui->cType) ui->cType->setSelectedIndex(static_cast<int>(step->type) - 1);
    switch (step->type) {
        case GuideType::Dialog:
            startRoutine(runStep(playDialog(std::static_pointer_cast<GCD::GuideData_Dialog>(step))));
            break;
        case GuideType::Click:
            setTouchable(true);
            startRoutine(runStep(playButton(std::static_pointer_cast<GCD::GuideData_Click>(step))));
            break;
        case GuideType::LinkPlot:
            startRoutine(runStep(playLinkPlot(std::static_pointer_cast<GCD::GuideData_Plot>(step))));
            break;
        case GuideType::Waite:
            startRoutine(runStep(playWaite(step)));
            break;
        case GuideType::MoveFugiter:
            startRoutine(
                runStep(playMoveFugiter(std::static_pointer_cast<GCD::GuideData_MoveFugiter>(step))));
            break;
    }
    vell::core::AudioMgr::StopHumanSound();
    if (!step->hummanSound.empty()) vell::core::AudioMgr::playHuamSound(step->hummanSound);
}

// The step routines report faults by throwing; the exception is caught here and turned into the
// end of the guide, so a badly configured step cannot leave the overlay standing over the game.
rt::Routine GuidePlayerView::runStep(rt::Routine step) {
    std::string fault;
    try {
        co_await std::move(step);
    } catch (const std::exception& e) {
        fault = e.what();
    }
    if (!fault.empty()) abort(fault);
}

void GuidePlayerView::abort(const std::string& why) {
    SCRIPT_HOOK(GuidePlayerView, abort, why);
    DebugTool::LogError("guide: " + why + "; the guide ends");
    // Read before close(), so that nothing is asked of this window once it is closed. Only the
    // new-player guide leads back to the main window.
    const bool newbie = ID() == static_cast<int>(ViewType::NewBieGuide);
    close();
    if (auto* ui = newbie ? UIMgr::getInstance() : nullptr) ui->showMain();
}

double GuidePlayerView::now() {
    auto* engine = rt::Engine::current();
    return engine ? engine->time().time() : 0;
}

// Throws once a wait has lasted longer than kHoldTimeOut while the overlay takes touches. A wait
// with touch turned off, as in playWaite, does not block the player and may last as long as it
// needs.
void GuidePlayerView::checkHold(double start, std::int32_t stepId) const {
    auto* ui = view();
    if (ui && ui->touchable() && now() - start > kHoldTimeOut)
        throw GuideFault("a wait held the overlay past " + std::to_string(static_cast<int>(kHoldTimeOut)) +
                         " s at step " + std::to_string(stepId));
}

void GuidePlayerView::setTouchable(bool on) {
    if (auto* ui = view()) ui->setTouchable(on);
}

vell::ui::UIWindowBase* GuidePlayerView::windowOf(ViewType type) {
    auto* ui = UIMgr::getInstance();
    return ui ? ui->GetGameWindow(type) : nullptr;
}

// Waits until the step's window is there and unlocked. Without forceLink it waits for the player
// to get there, after a first pause of 0.2 s. With forceLink it jumps to the place itself if the
// window is absent or locked, gives it 0.2 s and throws if it is still absent. The caller has to
// look the window up again, since it can go away during the last frame's wait.
rt::Routine GuidePlayerView::checkInWindow(GuideDataPtr pData) {
    if (!pData->forceLink) co_await rt::waitSeconds(0.2);
    const ViewType type = pData->gotoCommand.type;
    auto lookUp = [type]() {
        auto* w = windowOf(type);
        // BuildeCreate may be satisfied by the main window; after a forced jump, though, the
        // window of the type itself is required.
        if (!w && type == ViewType::BuildeCreate) w = windowOf(ViewType::Main);
        return rt::Weak<vell::ui::UIWindowBase>(w);
    };
    const double start = now();
    auto w = lookUp();
    while (!w || w->IsLock()) {
        if (pData->forceLink) {
            if (auto* ui = UIMgr::getInstance()) ui->gotoPlace(pData->gotoCommand);
            co_await rt::waitSeconds(0.2);
            w = rt::Weak<vell::ui::UIWindowBase>(windowOf(type));
            if (!w) throw GuideFault("引导配置有问题" + std::to_string(pData->id));
            break;
        }
        checkHold(start, pData->id);
        co_await rt::nextFrame();
        w = lookUp();
    }
    // A forced jump leaves the loop above with a window that may still be locked. If the window
    // goes away here, the weak reference turns empty and the wait ends.
    while (w && w->IsLock()) {
        checkHold(start, pData->id);
        co_await rt::nextFrame();
    }
    co_await rt::nextFrame();
}

// Types the text out, one character per 0.1 s, and only then lets a tap advance the guide; an
// earlier tap sets fastModel, which shows the rest at once. The view is fetched again after each
// wait because the window may be gone by then. An empty text goes straight to waiting for the tap.
rt::Routine GuidePlayerView::playDialog(std::shared_ptr<GCD::GuideData_Dialog> pData) {
    auto* ui = view();
    if (!ui) co_return;
    if (ui->cType) ui->cType->setSelectedIndex(0);
    show(ui->group_dialog, false);
    fastModel = false;
    co_await checkInWindow(pData);
    ui = view();
    if (!ui) co_return;
    show(ui->group_dialog, true);
    if (ui->txt_dialog) GameTool::setTextValue(*ui->txt_dialog, "");
    if (!pData->heroImage.empty() && ui->mc_hero)
        if (auto* hero = ui->mc_hero->as<HeroPetLoader>()) hero->setHeroImage(pData->heroImage);
    rt::Weak<GuidePlayerView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->fastModel = true;
    });
    // Decoded to code points, so that cutting the text at n never splits a multi-byte character.
    const std::u32string msg = vell::core::utf8::decode(pData->msg);
    const std::size_t length = msg.size();
    std::size_t n = 1;
    while (true) {
        ui = view();
        if (!ui) co_return;
        if (n > length) {
            ui->onClick().set([self](engine::ui::EventContext&) {
                if (!self) return;
                // The handler goes before the advance, which may show a step that sets its own.
                if (auto* v = self->view()) v->onClick().clear();
                if (self->contextData) self->contextData->updataGuideData();
            });
            co_return;
        }
        // n is already past the end after this pass, so the bracket test below is skipped and the
        // next pass waits for the tap.
        if (fastModel) n = length;
        std::u32string shown = msg.substr(0, n);
        ++n;
        // A bracketed tag is shown whole, so its markup never appears half typed. With "a[b]cd"
        // the second pass would show "a["; the closing bracket is at index 3, so it shows "a[b]"
        // and n becomes 5, which makes the next pass show "a[b]c".
        if (n < length && !shown.empty() && shown.back() == U'[') {
            const auto close = msg.find(U']', n);
            if (close != std::u32string::npos) {
                shown = msg.substr(0, close + 1);
                n = close + 2;
            }
        }
        if (ui->txt_dialog) GameTool::setTextValue(*ui->txt_dialog, vell::core::utf8::encode(shown));
        co_await rt::waitSeconds(0.1);
    }
}

// Points at one button of the step's window and advances when it is pressed. The press reaches the
// real button through the hole that placeRect cuts, so the button's own action runs as usual. A
// missing window or button throws and ends the guide.
rt::Routine GuidePlayerView::playButton(std::shared_ptr<GCD::GuideData_Click> pData) {
    auto* ui = view();
    if (!ui) co_return;
    if (ui->cType) ui->cType->setSelectedIndex(1);
    setTouchable(true);
    show(ui->mc_arrow, false);
    show(ui->mc_fugiter, false);
    show(ui->mc_mask, true);
    co_await checkInWindow(pData);
    auto* w = windowOf(pData->gotoCommand.type);
    auto* target = w ? w->getButton(pData->buttonName) : nullptr;
    if (!target) throw GuideFault("playButton 引导配置有问题0" + std::to_string(pData->id));
    curBtn = rt::Weak<engine::ui::UiObject>(target);
    const double start = now();
    // The button is ready once it is displayed and has a click handler; before that a press on it
    // would do nothing in the game. A button destroyed meanwhile ends the loop, and the routine
    // returns below.
    while (curBtn && (curBtn->onClick().empty() || !curBtn->displayed())) {
        checkHold(start, pData->id);
        co_await rt::nextFrame();
    }
    ui = view();
    if (!ui || !curBtn) co_return;
    show(ui->mc_mask, true);
    show(ui->mc_arrow, true);
    // The rectangle and arrow are placed while still in overlay coordinates; lift converts them
    // afterwards. The other order would apply overlay coordinates in the root.
    placeRect(*curBtn, pData->rectScale);
    lift(ui->mc_arrow);
    lift(ui->img_mc);
    rt::Weak<GuidePlayerView> self(this);
    targetClick_ = curBtn->onClick().add([self](engine::ui::EventContext& info) {
        if (self) self->onStageClick(info);
    });
    // A button whose own action drops its handlers (a back button that takes its window down) runs
    // before the guide's handler, which then never runs: such a press advances the guide too.
    const std::size_t held = curBtn->onClick().size();
    // Marks this one pointing. If the counter goes from 4 to 5 here, onStageClick raises it to 6
    // and this loop sees that its turn is over, even if a later step points at the same button.
    const std::uint64_t pointing = ++pointing_;
    rt::Weak<engine::ui::UiObject> pointed = curBtn;
    while (pointing_ == pointing) {
        co_await rt::nextFrame();
        // Tested again after the wait: a press in that frame has already advanced the guide, and
        // without this test the dropped handler would advance it a second time.
        if (pointing_ != pointing) co_return;
        if (!pointed || pointed->onClick().size() < held) {
            engine::ui::EventContext info;
            onStageClick(info);
        }
    }
}

// Everything belonging to this pointing is cleared before the advance, because the advance may
// start another click step that sets the same fields anew.
void GuidePlayerView::onStageClick(engine::ui::EventContext& info) {
    SCRIPT_HOOK(GuidePlayerView, onStageClick, info);
    auto* ui = view();
    if (ui) {
        putBack(ui->mc_arrow);
        putBack(ui->img_mc);
    }
    targetClick_.reset();
    curBtn = {};
    ++pointing_;
    hideRect();
    if (contextData) contextData->updataGuideData();
}

// Hands over to the plot player and hides the overlay until the plot closes. The callback
// activates the object again before advancing, because the next step's routine has to run on an
// active object.
rt::Routine GuidePlayerView::playLinkPlot(std::shared_ptr<GCD::GuideData_Plot> pData) {
    auto* ui = view();
    if (ui) {
        if (ui->cType) ui->cType->setSelectedIndex(2);
        show(ui->mc_arrow, false);
        show(ui->mc_fugiter, false);
    }
    rt::Weak<GuidePlayerView> self(this);
    if (auto* mgr = UIMgr::getInstance())
        showPlotPlayer(*mgr, pData->targetPlotID, [self] {
            if (!self) return;
            self->gameObject().setActive(true);
            if (self->contextData) self->contextData->updataGuideData();
        });
    co_await rt::nextFrame();
    // Deactivating ends this routine, so it comes last.
    if (self) self->gameObject().setActive(false);
}

// Shows nothing to press: it waits for the step's window with touch off, which also keeps
// checkHold from timing it out, then turns touch on again and advances by itself.
rt::Routine GuidePlayerView::playWaite(GuideDataPtr pData) {
    setTouchable(false);
    if (auto* ui = view()) {
        if (ui->cType) ui->cType->setSelectedIndex(3);
        show(ui->mc_arrow, false);
        show(ui->mc_fugiter, false);
    }
    co_await checkInWindow(pData);
    setTouchable(true);
    if (contextData) contextData->updataGuideData();
}

// Shows a finger sliding between two points. The routine does not advance the guide; that happens
// in doNext, once the player's move is reported as done.
rt::Routine GuidePlayerView::playMoveFugiter(std::shared_ptr<GCD::GuideData_MoveFugiter> pData) {
    setTouchable(false);
    co_await checkInWindow(pData);
    auto* ui = view();
    if (!ui) co_return;
    if (ui->cType) ui->cType->setSelectedIndex(4);
    show(ui->mc_arrow, false);
    show(ui->mc_fugiter, true);
    setTouchable(true);
    show(ui->btn_force, true);
    show(ui->mc_mask, true);
    Vec2 from{pData->fromPos.x, pData->fromPos.y};
    Vec2 to{pData->toPos.x, pData->toPos.y};
    // On a taller screen both ends move down by the top inset, so the length of the path stays the
    // same: with an inset of 40, y values of 600 become 640.
    if (screen().heightPixels > 1334 + GameTool::BottomFilletHeight()) {
        const auto top = static_cast<float>(GameTool::TopFilletHeight());
        from.y += top;
        to.y += top;
    }
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    if (ui->mc_rect) {
        // The width is the path plus a margin at each end. From x 100 to x 300 with Wsize (20, 30)
        // it is 30 + 200 + 20 = 250, and the position is 100 + 125 - 20 = 205; taken as the
        // centre, that covers 80 to 330, which is 20 before the start and 30 past the end. The
        // height is twice Hsize.x.
        const float width = pData->Wsize.y + d + pData->Wsize.x;
        ui->mc_rect->setSize(width, 2 * pData->Hsize.x);
        ui->mc_rect->setPosition(std::min(from.x, to.x) + width / 2 - pData->Wsize.x, from.y);
    }
    if (ui->mc_fugiter) ui->mc_fugiter->setPosition(from.x, from.y);
    lift(ui->mc_fugiter);
    lift(ui->img_mc);
    // The handle is kept because the finger repeats its path for up to 99999 rounds; doNext and
    // close stop it.
    tweener = startRoutine(moveFinger(from, to));
}

// Each round takes one second at even speed, then starts again from the first point. At t = 0.25 a
// path from x 100 to x 300 is at 150. Time comes from the engine clock, so a slow frame makes a
// longer jump, not a slower finger.
rt::Routine GuidePlayerView::moveFinger(Vec2 from, Vec2 to) {
    auto* ui = view();
    if (!ui || !ui->mc_fugiter) co_return;
    rt::Weak<engine::ui::UiObject> finger(ui->mc_fugiter);
    // The finger's path is in overlay coordinates; lifted, it moves in the root's.
    for (int round = 0; round < 99999 && finger; ++round) {
        const double start = now();
        for (double t = 0; t < 1.0 && finger; t = now() - start) {
            const Vec2 at{from.x + (to.x - from.x) * static_cast<float>(t),
                          from.y + (to.y - from.y) * static_cast<float>(t)};
            auto* overlay = view();
            // The parent is checked on each frame, since the finger may be lifted to the root or
            // back in the overlay.
            const Vec2 p = overlay && finger->parent() != overlay ? overlay->localToRoot(at) : at;
            finger->setPosition(p.x, p.y);
            co_await rt::nextFrame();
        }
    }
}

// Ends a finger step. The animation is stopped before the finger is put back, so no later frame
// moves it, and the parts are reset before the advance shows the next step.
void GuidePlayerView::doNext() {
    SCRIPT_HOOK(GuidePlayerView, doNext);
    if (tweener) {
        stopRoutine(tweener);
        tweener = {};
    }
    if (auto* ui = view()) {
        putBack(ui->mc_fugiter);
        putBack(ui->img_mc);
        hideRect();
        if (ui->mc_rect) ui->mc_rect->setWidth(10);
        show(ui->mc_fugiter, false);
        show(ui->mc_arrow, false);
    }
    if (contextData) contextData->updataGuideData();
}

// Moves an object to the UI root without changing its place on screen. An object already there is
// left alone, so a second call does no harm. Ownership passes from the old parent to the root,
// which keeps the raw pointers in the view valid.
void GuidePlayerView::lift(engine::ui::UiObject* object) {
    if (!object) return;
    auto* parent = object->parent();
    auto& root = engine::ui::Ui::get().root();
    if (!parent || parent == &root) return;
    const Vec2 at = parent->localToRoot(object->position());
    auto owned = parent->removeChild(*object);
    if (!owned) return;
    root.addChild(std::move(owned));
    object->setPosition(at.x, at.y);
}

// The reverse of lift. The object becomes a direct child of the overlay, whatever its parent was
// before. It does nothing for an object already there, which is why close and DestroyWindow can
// both call it.
void GuidePlayerView::putBack(engine::ui::UiObject* object) {
    auto* ui = view();
    if (!object || !ui) return;
    auto* parent = object->parent();
    if (!parent || parent == ui) return;
    const Vec2 at = ui->rootToLocal(parent->localToRoot(object->position()));
    auto owned = parent->removeChild(*object);
    if (!owned) return;
    ui->addChild(std::move(owned));
    object->setPosition(at.x, at.y);
}

// The target belongs to another window, so its centre goes through root coordinates to reach the
// overlay's.
Vec2 GuidePlayerView::centreOf(const engine::ui::UiObject& target) const {
    const Vec2 inRoot = target.localToRoot({target.width() / 2, target.height() / 2});
    auto* ui = view();
    return ui ? ui->rootToLocal(inRoot) : inRoot;
}

// Sizes the highlight around the target's centre. A target of 100 by 40 with scale 1.5 gives 150
// by 60; centred at (200, 300), the hole starts at (125, 270).
void GuidePlayerView::placeRect(const engine::ui::UiObject& target, float scale) {
    auto* ui = view();
    if (!ui) {
        DebugTool::LogError("GuidePlayerView: the window has no enter/NewBieGuideUI; no highlight is placed");
        return;
    }
    const Vec2 centre = centreOf(target);
    const float width = target.width() * scale;
    const float height = target.height() * scale;
    if (ui->mc_rect) {
        ui->mc_rect->setSize(width, height);
        ui->mc_rect->setPivot(0.5f, 0.5f, true);
        ui->mc_rect->setPosition(centre.x, centre.y);
    }
    if (ui->mc_arrow) ui->mc_arrow->setPosition(centre.x, centre.y);
    // The highlight is a hole in the overlay: a tap on it reaches the target below.
    ui->setTouchHole(engine::ui::Rect{centre.x - width / 2, centre.y - height / 2, width, height});
}

// Moves the frame out of sight and closes the hole; otherwise taps at the old target's place would
// still go through the overlay.
void GuidePlayerView::hideRect() {
    auto* ui = view();
    if (!ui) {
        DebugTool::LogError("GuidePlayerView: the window has no enter/NewBieGuideUI; no highlight is hidden");
        return;
    }
    if (ui->mc_rect) ui->mc_rect->setPosition(-500, -500);
    ui->setTouchHole(std::nullopt);
}

// Undoes whatever the current step has set up, then runs the model's callback, and only then
// closes the base window. Lifted parts are put back before they are hidden, so they are in the
// overlay when the window is shown again.
void GuidePlayerView::close() {
    SCRIPT_HOOK(GuidePlayerView, close);
    if (tweener) {
        stopRoutine(tweener);
        tweener = {};
    }
    targetClick_.reset();
    curBtn = {};
    if (auto* ui = view()) {
        putBack(ui->mc_fugiter);
        putBack(ui->img_mc);
        putBack(ui->mc_arrow);
        show(ui->mc_fugiter, false);
        show(ui->mc_mask, false);
        show(ui->mc_arrow, false);
    }
    vell::core::AudioMgr::StopHumanSound();
    // Once only: a second close finds the callback gone.
    if (contextData) {
        auto callback = std::exchange(contextData->closeCallBack, nullptr);
        if (callback) callback();
    }
    UIWindowBase::close();
}

void GuidePlayerView::DestroyWindow() {
    SCRIPT_HOOK(GuidePlayerView, DestroyWindow);
    // Routines stop first, so none resumes on a view that is being taken down.
    stopAllRoutines();
    targetClick_.reset();
    if (auto* ui = view()) {
        // Lifted parts belong to the root at this point; left there, they would outlive the
        // overlay and stay on screen.
        putBack(ui->mc_fugiter);
        putBack(ui->img_mc);
        putBack(ui->mc_arrow);
        ui->onClick().clear();
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

// The system guide: the overlay with a skip button that marks the whole guide done.

void SysGuidePlayerView::SetWindowId() {
    SCRIPT_HOOK(SysGuidePlayerView, SetWindowId);
    setID(ViewType::SysGuide);
}

void SysGuidePlayerView::InitWindow() {
    SCRIPT_HOOK(SysGuidePlayerView, InitWindow);
    // The weak reference makes a request that arrives after the window's end do nothing.
    nextAsked_ = GuideDataMgr::sysGuideNextAsked().add([self = rt::Weak<SysGuidePlayerView>(this)] {
        if (self) self->doNext();
    });
    if (auto* ui = view(); ui && ui->btn_force) {
        rt::Weak<SysGuidePlayerView> self(this);
        bindButton(*ui->btn_force, [self] {
            if (!self) return;
            // Progress is recorded before close(), so the close callback already finds the guide
            // marked as done.
            if (self->contextData) self->contextData->forceGuide();
            self->close();
        });
    }
    GuidePlayerView::InitWindow();
}

void SysGuidePlayerView::onDisplayUI() {
    SCRIPT_HOOK(SysGuidePlayerView, onDisplayUI);
    // Set before the base call, which may close the window if the chain has ended.
    if (auto* ui = view()) show(ui->btn_force, true);
    GuidePlayerView::onDisplayUI();
}

// The weak guide: a hint that lets every touch through.

void WeakGuidePlayerView::SetWindowId() {
    SCRIPT_HOOK(WeakGuidePlayerView, SetWindowId);
    setID(ViewType::WeakGuide);
}

void WeakGuidePlayerView::InitWindow() {
    SCRIPT_HOOK(WeakGuidePlayerView, InitWindow);
    closeAsked_ = GuideDataMgr::weakGuideCloseAsked().add([self = rt::Weak<WeakGuidePlayerView>(this)] {
        if (self) self->forceClose();
    });
    if (auto* ui = view(); ui && ui->btn_force) {
        rt::Weak<WeakGuidePlayerView> self(this);
        bindButton(*ui->btn_force, [self] {
            if (!self) return;
            if (self->contextData) self->contextData->forceGuide();
            self->close();
        });
    }
    GuidePlayerView::InitWindow();
}

void WeakGuidePlayerView::onDisplayUI() {
    SCRIPT_HOOK(WeakGuidePlayerView, onDisplayUI);
    if (auto* ui = view()) show(ui->btn_force, false);
    GuidePlayerView::onDisplayUI();
}

// Never throws and never jumps. A window that is already there costs one frame, locked or not;
// otherwise the wait gives up after 2 on the TimeCounter clock. It returns in either case, so the
// caller must check for the window itself.
rt::Routine WeakGuidePlayerView::checkInWindow(GuideDataPtr pData) {
    const ViewType type = pData->gotoCommand.type;
    const auto start = vell::core::TimeCounter::now();
    if (windowOf(type)) {
        co_await rt::nextFrame();
        co_return;
    }
    while (vell::core::TimeCounter::now() - start < 2) {
        auto* w = windowOf(type);
        if (!w && type == ViewType::BuildeCreate) w = windowOf(ViewType::Main);
        if (w && !w->IsLock()) break;
        co_await rt::nextFrame();
    }
    co_await rt::nextFrame();
}

// Hints at a button without holding the player up. A missing or inactive window marks the whole
// chain as done and closes the hint, and a step with no visible button is passed over. Otherwise
// two listeners are set: one on the button, one on the root for a tap anywhere.
rt::Routine WeakGuidePlayerView::playButton(std::shared_ptr<GCD::GuideData_Click> pData) {
    auto* ui = view();
    if (!ui) co_return;
    show(ui->btn_force, false);
    if (ui->cType) ui->cType->setSelectedIndex(1);
    show(ui->mc_arrow, false);
    show(ui->mc_fugiter, false);
    show(ui->mc_mask, false);
    co_await checkInWindow(pData);
    auto* w = windowOf(pData->gotoCommand.type);
    if (!w || !w->gameObject().activeInHierarchy()) {
        if (contextData) contextData->forceGuide();
        close();
        co_return;
    }
    rt::Weak<vell::ui::UIWindowBase> window(w);
    // The step may name several buttons; the first visible one wins. The 0.1 s pause comes before
    // each name, so the third is tried after 0.3 s at the earliest.
    for (const auto& name : GameTool::toList(pData->buttonName)) {
        co_await rt::waitSeconds(0.1);
        if (!window) break;
        auto* target = window->getButton(name);
        bool active = target && target->visible();
        // A button counts as visible only if its ancestors are too; the topmost object, which has
        // no parent, is not tested.
        for (auto* p = target ? target->parent() : nullptr; active && p && p->parent(); p = p->parent())
            active = p->visible();
        if (active) {
            curBtn = rt::Weak<engine::ui::UiObject>(target);
            break;
        }
        curBtn = {};
    }
    if (!curBtn) {
        if (contextData) contextData->updataGuideData();
        co_return;
    }
    ui = view();
    if (!ui) co_return;
    show(ui->mc_mask, false);
    // With touch off the overlay takes no taps, so taps are heard on the root instead.
    setTouchable(false);
    rt::Weak<WeakGuidePlayerView> self(this);
    stageClick_ = engine::ui::Ui::get().root().onClick().add([self](engine::ui::EventContext& info) {
        if (self) self->onStageClick(info);
    });
    co_await rt::waitSeconds(0.5);
    ui = view();
    if (!ui || !curBtn) co_return;
    if (ui->mc_arrow) {
        const Vec2 pivot = curBtn->pivot();
        ui->mc_arrow->setPivot(pivot.x, pivot.y);
    }
    show(ui->mc_arrow, true);
    placeRect(*curBtn, pData->rectScale);
    lift(ui->mc_arrow);
    lift(ui->img_mc);
    clickButton = false;
    targetClick_ = curBtn->onClick().add([self](engine::ui::EventContext& context) {
        if (self) self->onButtonClick(context);
    });
}

// Only notes that the button was the one pressed; onStageClick acts on it. Dropping the handler
// makes a second press count for nothing.
void WeakGuidePlayerView::onButtonClick(engine::ui::EventContext& context) {
    SCRIPT_HOOK(WeakGuidePlayerView, onButtonClick, context);
    clickButton = true;
    targetClick_.reset();
    curBtn = {};
}

// Any tap takes the hint away. Whether the guide goes on is decided a moment later, so the
// button's handler may run before or after this one: a press on the button advances the guide, a
// tap elsewhere closes it.
void WeakGuidePlayerView::onStageClick(engine::ui::EventContext& info) {
    SCRIPT_HOOK(WeakGuidePlayerView, onStageClick, info);
    stageClick_.reset();
    if (auto* ui = view()) {
        putBack(ui->mc_arrow);
        putBack(ui->img_mc);
    }
    hideRect();
    rt::Weak<WeakGuidePlayerView> self(this);
    startRoutine(vell::core::kpUtility::DelayCallBack([self] {
        if (!self) return;
        if (self->clickButton) {
            if (self->contextData) self->contextData->updataGuideData();
        } else {
            self->forceClose();
        }
    }));
}

// Closes without recording anything, unlike the skip button, which marks the chain as done first.
void WeakGuidePlayerView::forceClose() {
    SCRIPT_HOOK(WeakGuidePlayerView, forceClose);
    close();
}

void WeakGuidePlayerView::close() {
    SCRIPT_HOOK(WeakGuidePlayerView, close);
    // Also ends the delayed decision of onStageClick and any wait still running, so neither can
    // advance the model after the close.
    stopAllRoutines();
    targetClick_.reset();
    curBtn = {};
    stageClick_.reset();
    GuidePlayerView::close();
}

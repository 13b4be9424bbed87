/*
 * Lays sixteen paws over the cells of the reward pool page and runs the three fixed-text dialogs
 * around it. A tapped paw plays its animation, is hidden and goes into a pool, from which CreatPaw
 * takes paws before it creates new ones. The page's buttons open the reset and upgrade dialogs
 * through the window manager. The dialogs share PawHutDialog, which takes over the view-model,
 * draws it before the window is shown, and disposes it when the window is destroyed. Button and
 * animation callbacks hold weak references, so a callback that arrives after its window has gone
 * does nothing.
 */
#include "game/minigames/pages/PawHutScreens.h"

#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;

void PetParadiseBearPawHutView::SetWindowId() {
    SCRIPT_HOOK(PetParadiseBearPawHutView, SetWindowId);
    setID(vell::ui::ViewType::PetParadiseBearPawHut);
}

// Sets each window option itself and does not call the base version, unlike the dialogs below.
void PetParadiseBearPawHutView::InitWindowData() {
    SCRIPT_HOOK(PetParadiseBearPawHutView, InitWindowData);
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetParadiseBearPawHutView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Wires the buttons and places the paws, and runs the base step last, whether or not the binding
// was found.
void PetParadiseBearPawHutView::InitWindow() {
    SCRIPT_HOOK(PetParadiseBearPawHutView, InitWindow);
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseBearPawHutView>();
    if (ui) {
        engine::runtime::Weak<PetParadiseBearPawHutView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        InitReward();
        if (ui->btn_reset)
            bindButton(*ui->btn_reset, [] {
                // The window manager is fetched at the moment of the tap, so this callback needs
                // nothing from the page.
                if (auto* windows = vell::ui::UIMgr::getInstance())
                    showPetParadiseBearResetRewardView(*windows);
            });
        if (ui->btn_upReward)
            bindButton(*ui->btn_upReward, [] {
                if (auto* windows = vell::ui::UIMgr::getInstance()) showPetParadiseBearRewardLvUp(*windows);
            });
    }
    BaseActivityView::InitWindow();
}

// Covers the 4 by 4 grid row by row. The result of CreatPaw is ignored, so one missing cell leaves
// a gap and the remaining paws are still placed.
void PetParadiseBearPawHutView::InitReward() {
    SCRIPT_HOOK(PetParadiseBearPawHutView, InitReward);
    for (std::int32_t row = 0; row < 4; ++row)
        for (std::int32_t column = 0; column < 4; ++column) CreatPaw(row, column);
}

// Puts a paw on the cell at this row and column, reusing a pooled one if possible. Returns null if
// the container, the UI factory, the cell or the paw itself can't be had; the last two cases are
// logged.
PetParadiseBearPawHutView::Paw* PetParadiseBearPawHutView::CreatPaw(std::int32_t row, std::int32_t column) {
    SCRIPT_HOOK(PetParadiseBearPawHutView, CreatPaw, row, column);
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseBearPawHutView>();
    auto* container = ui ? Bnd::as<engine::ui::Component>(ui->ItemMC) : nullptr;
    auto* factory = engine::ui::Ui::current();
    if (!container || !factory) return nullptr;
    // Row 2, column 3 gives "n23". One digit for each index keeps the names unambiguous, which
    // holds while both stay below 10.
    const auto cellName = "n" + std::to_string(row) + std::to_string(column);
    auto* cell = container->getChild(cellName);
    if (!cell) {
        vell::core::DebugTool::LogError("reward pool: no cell " + cellName);
        return nullptr;
    }
    Paw* paw = nullptr;
    // Pool entries are weak, so an entry whose paw has been destroyed yields null and is dropped;
    // the loop goes on until it finds a live paw or the pool is empty.
    while (!paw && !pool_.empty()) {
        paw = pool_.back().get();
        pool_.pop_back();
    }
    if (!paw) {
        auto object = factory->factory().createFromUrl(Paw::URL);
        paw = object ? object->as<Paw>() : nullptr;
        if (!paw) {
            vell::core::DebugTool::LogError("reward pool: " + std::string(Paw::URL) + " is no paw");
            return nullptr;
        }
        // Only a new paw is added. A pooled one was merely hidden and is still a child of the
        // container. The raw pointer taken above stays usable after the move, because the
        // container now holds the object.
        container->addChild(std::move(object));
    }
    // Undoes the hiding done by giveBack, then moves the paw, since a reused one still stands on
    // its former cell.
    paw->setVisible(true);
    paw->setPosition(cell->x(), cell->y());
    itemList.emplace_back(paw);
    engine::runtime::Weak<PetParadiseBearPawHutView> self(this);
    engine::runtime::Weak<Paw> weak(paw);
    // The handler is set rather than added, so a reused paw does not gather one handler for each
    // time it is placed.
    paw->onClick().set([self, weak](engine::ui::EventContext&) {
        auto* tapped = weak.get();
        // Taps during the animation are ignored, so one run of it leads to one giveBack and the
        // paw can't enter the pool twice that way.
        if (!self || !tapped || !tapped->anim || tapped->anim->playing()) return;
        // The paw goes back only when the animation ends, and both the page and the paw are
        // checked again, as either may have gone in the meantime.
        tapped->anim->play([self, weak] {
            if (self && weak) self->giveBack(*weak.get());
        });
    });
    return paw;
}

// Hides the paw and moves it from itemList to the pool. The paw stays in the container, which is
// what lets CreatPaw show it again without adding it.
void PetParadiseBearPawHutView::giveBack(Paw& paw) {
    SCRIPT_HOOK(PetParadiseBearPawHutView, giveBack, paw);
    paw.setVisible(false);
    // Also sweeps out entries whose paw no longer exists, so itemList does not collect dead
    // references.
    std::erase_if(itemList, [&paw](const auto& weak) { return !weak || weak.get() == &paw; });
    pool_.emplace_back(&paw);
}

// Refuses a context of another type. Without a context, the page is shown only if it already holds
// one from before.
void PetParadiseBearPawHutView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetParadiseBearPawHutView, ShowWindow, data);
    if (data && !std::dynamic_pointer_cast<PetParadiseBearPawHutCxtData>(data)) return;
    if (!data && !contextData) return;
    onDisplayUI();
    BaseActivityView::ShowWindow(data);
}

void PetParadiseBearPawHutView::onDisplayUI() {
    SCRIPT_HOOK(PetParadiseBearPawHutView, onDisplayUI);
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseBearPawHutView>();
    if (ui && ui->cStatus) ui->cStatus->setSelectedIndex(1);
}

// Returns the paws still on screen and then forgets them all, so that a later InitWindow starts
// with both lists empty.
void PetParadiseBearPawHutView::DestroyWindow() {
    SCRIPT_HOOK(PetParadiseBearPawHutView, DestroyWindow);
    BaseActivityView::DestroyWindow();
    // giveBack takes each paw out of itemList: walk a copy.
    const auto onScreen = itemList;
    for (const auto& weak : onScreen)
        if (auto* paw = weak.get()) giveBack(*paw);
    itemList.clear();
    // Must follow the loop above, because giveBack fills the pool.
    pool_.clear();
}

// Mixes looked-up captions with fixed texts; only the title and the two button captions follow the
// language tables.
void PetParadiseBearResetRewardCxtData::initData() {
    SCRIPT_HOOK(PetParadiseBearResetRewardCxtData, initData);
    title = Language::getText("txt_tishi");
    tips = "(当前奖池已无未抽到的珍贵奖励,点击确定后讲重置奖池内所有奖励)";
    txt_item = "珍贵道具";
    btn_ok = Language::getText("btn_queding");
    btn_cancel = Language::getText("btn_quxiao");
}

void PetParadiseBearRewardLvUpCxtData::initData() {
    SCRIPT_HOOK(PetParadiseBearRewardLvUpCxtData, initData);
    title = "奖池升级";
    // The counts are part of a fixed sentence; nothing here computes them.
    tips = "抽取8/14次可升级至高级奖池";
    btn_ok = "升级";
    txt_item = "普通奖池";
}

void PetParadiseRewardUpSuccessCxtData::initData() {
    SCRIPT_HOOK(PetParadiseRewardUpSuccessCxtData, initData);
    txt_success = "升级成功";
    // The colour tags are markup for the label and must stay paired, or the colour would run on
    // into the rest of the sentence.
    txt_tips1 = "成功升级[color=24]高级奖池,[/color]可捞取更珍贵的奖励!";
    txt_tips2 = "(以上奖励需抽取后才可获得)";
    txt_tips3 = "获得奖励";
    txt_close = "点击任意区域关闭";
}

template <class M, class B>
void PawHutDialog<M, B>::InitWindowData() {
    // The base fills in its values first, so that the three names below have the last word.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = component_;
}

template <class M, class B>
void PawHutDialog<M, B>::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    // Null data and a context of another type both fail the cast and leave the current view-model
    // in place, so the dialog can be shown again without passing one.
    if (auto model = std::dynamic_pointer_cast<M>(data)) {
        // The replaced view-model is disposed here, since DestroyWindow only sees the latest.
        // Passing the same object again must not dispose it, hence the comparison.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    // The texts are drawn before the base shows the window, so the dialog does not appear with the
    // placeholders of its layout.
    this->onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

template <class M, class B>
void PawHutDialog<M, B>::DestroyWindow() {
    BasicMotionUIView::DestroyWindow();
    // The model is disposed before the reference is dropped; other holders of the shared pointer
    // then see a disposed object.
    if (contextData) contextData->dispose();
    contextData.reset();
}

template <class M, class B>
void PawHutDialog<M, B>::confirm() {
    // The local copy keeps the view-model alive while callBack runs, even if the callback leads to
    // contextData being replaced or cleared.
    if (auto model = contextData) model->callBack();
    close();
}

template <class M, class B>
void PawHutDialog<M, B>::bindButtons(std::initializer_list<engine::ui::UiObject*> closers,
                                     engine::ui::UiObject* ok) {
    engine::runtime::Weak<PawHutDialog> self(this);
    // Null entries are skipped, so callers can pass bound fields straight on without checking that
    // the layout has each button.
    for (auto* button : closers)
        if (button)
            this->bindButton(*button, [self] {
                if (self) self->close();
            });
    if (ok)
        this->bindButton(*ok, [self] {
            if (self) self->confirm();
        });
}

namespace {

// A pool dialog's texts: its title, its tips, its item line and the confirm button's caption.
template <class B, class M>
void drawPrompt(B& bound, const M& model) {
    GameTool::setOptionalLabel(bound.txt_title, model.title);
    GameTool::setOptionalLabel(bound.txt_tips, model.tips);
    GameTool::setOptionalLabel(bound.txt_item, model.txt_item);
    // The caption is a field inside the button, so the button itself has to be checked before it
    // is reached.
    if (bound.btn_ok) GameTool::setOptionalLabel(bound.btn_ok->titleField(), model.btn_ok);
}

}  // namespace

void PetParadiseBearResetRewardView::SetWindowId() {
    SCRIPT_HOOK(PetParadiseBearResetRewardView, SetWindowId);
    setID(vell::ui::ViewType::PetParadiseBearReset);
}

void PetParadiseBearResetRewardView::InitWindow() {
    SCRIPT_HOOK(PetParadiseBearResetRewardView, InitWindow);
    BasicMotionUIView::InitWindow();
    // Close and cancel do the same thing: neither runs the callback.
    if (auto* bound = ui()) bindButtons({bound->btn_close, bound->btn_cancel}, bound->btn_ok);
}

void PetParadiseBearResetRewardView::onDisplayUI() {
    SCRIPT_HOOK(PetParadiseBearResetRewardView, onDisplayUI);
    auto* bound = ui();
    if (!bound || !contextData) return;
    drawPrompt(*bound, *contextData);
    // Drawn here and not in drawPrompt, because the upgrade dialog has no cancel button.
    if (bound->btn_cancel)
        GameTool::setOptionalLabel(bound->btn_cancel->titleField(), contextData->btn_cancel);
    BasicMotionUIView::onDisplayUI();
}

void PetParadiseBearRewardLvUpView::SetWindowId() {
    SCRIPT_HOOK(PetParadiseBearRewardLvUpView, SetWindowId);
    setID(vell::ui::ViewType::PetParadiseBearRewardLvUp);
}

void PetParadiseBearRewardLvUpView::InitWindow() {
    SCRIPT_HOOK(PetParadiseBearRewardLvUpView, InitWindow);
    BasicMotionUIView::InitWindow();
    // This dialog has one way out without confirming, the close button.
    if (auto* bound = ui()) bindButtons({bound->btn_close}, bound->btn_ok);
}

void PetParadiseBearRewardLvUpView::onDisplayUI() {
    SCRIPT_HOOK(PetParadiseBearRewardLvUpView, onDisplayUI);
    auto* bound = ui();
    if (!bound || !contextData) return;
    drawPrompt(*bound, *contextData);
    BasicMotionUIView::onDisplayUI();
}

void PetParadiseRewardUpSuccessView::SetWindowId() {
    SCRIPT_HOOK(PetParadiseRewardUpSuccessView, SetWindowId);
    setID(vell::ui::ViewType::PetParadiseRewardUpSuccess);
}

void PetParadiseRewardUpSuccessView::InitWindow() {
    SCRIPT_HOOK(PetParadiseRewardUpSuccessView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* bound = ui();
    if (!bound) return;
    engine::runtime::Weak<PetParadiseRewardUpSuccessView> self(this);
    // The whole window is bound as one button, so a tap anywhere on it closes the pop-up, as its
    // last line of text promises. There is no confirm step, and the view-model's callBack is not
    // run from here.
    bindButton(*bound, [self] {
        if (self) self->close();
    });
}

void PetParadiseRewardUpSuccessView::onDisplayUI() {
    SCRIPT_HOOK(PetParadiseRewardUpSuccessView, onDisplayUI);
    auto* bound = ui();
    if (!bound || !contextData) return;
    GameTool::setOptionalLabel(bound->txt_getReward, contextData->txt_success);
    GameTool::setOptionalLabel(bound->txt_tips1, contextData->txt_tips1);
    GameTool::setOptionalLabel(bound->txt_tips2, contextData->txt_tips2);
    GameTool::setOptionalLabel(bound->txt_tips3, contextData->txt_tips3);
    GameTool::setOptionalLabel(bound->txt_close, contextData->txt_close);
    BasicMotionUIView::onDisplayUI();
}

// The template's members are defined in this source file, so other files can't instantiate them. A
// new dialog type needs its own line here, after the definitions, or it won't link.
template class PawHutDialog<PetParadiseBearResetRewardCxtData,
                            Bnd::activitygame::UIPetParadiseBearResetRewardView>;
template class PawHutDialog<PetParadiseBearRewardLvUpCxtData,
                            Bnd::activitygame::UIPetParadiseBearRewardLvUpView>;
template class PawHutDialog<PetParadiseRewardUpSuccessCxtData,
                            Bnd::activitygame::UIPetParadiseRewardUpSuccessView>;

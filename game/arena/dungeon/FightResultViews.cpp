/*
 * Shows the outcome of a fight and, after a click, passes control back to whoever opened the
 * screen. Each view-model receives its data in the constructor, the window draws it, and a click
 * on the screen starts the closing. After a win, the click either ends in the model's callback or,
 * when extra rewards wait, hands closeCallBack to an announcement. After a loss, the callback runs
 * before the window is destroyed, while an advice button leads to another place instead.
 * DestroyWindow disposes and drops the model, so steps that need it have to run earlier.
 */
#include "game/arena/dungeon/FightResultViews.h"

#include "content/tables/ItemRows.h"
#include "core/AudioMgr.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/street/StreetLaunchers.h"
#include "model/BagDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

FightResultWinViewCxtData::FightResultWinViewCxtData(const std::vector<moraline::RewardMsg>& rewardList,
                                                     std::vector<ExtendRewardData> extend)
    : extendList(std::move(extend)) {
    txtWin = Language::getText("dungeon_txt_sl");
    txtTitle = Language::getText("dungeon_txt_zlp");
    txtDes = Language::getText("txt_djryqygb");
    // An item without a config row still gets its cell, with an empty icon path. The count stays
    // the text received, so "1500" is shown as "1500"; a text that server::amount does not accept
    // is shown as "0".
    for (const auto& r : rewardList) {
        const auto* row = BagDataMgr::getConfig(r.itemid());
        rewardItemList.push_back(
            {std::to_string(r.itemid()), row ? vellGameData::itemIcon(*row) : std::string(), 0,
             vell::core::server::amount("RewardMsg.value", r.value()) ? r.value() : "0"});
    }
}

// What param must hold depends on the type: a std::vector<DungeonGotoData> for Dungeon_Normal, a
// std::string for Dungeon_Boss. std::any matches exact types, so a plain string literal would be
// stored as const char* and damageText() would return an empty text.
FightResultLoseViewCxtData::FightResultLoseViewCxtData(FightType type, std::any p)
    : fightType(type), param(std::move(p)) {
    txtLose = Language::getText("dungeon_txt_sb");
    txtDes = Language::getText("txt_djryqygb");
}

std::vector<DungeonGotoData> FightResultLoseViewCxtData::advice() const {
    SCRIPT_HOOK(FightResultLoseViewCxtData, advice);
    // Asking for a pointer makes a mismatch come back as null instead of an exception. The fight
    // type has to agree too, so a list passed with Dungeon_Boss still gives no advice.
    const auto* list = std::any_cast<std::vector<DungeonGotoData>>(&param);
    return fightType == FightType::Dungeon_Normal && list ? *list : std::vector<DungeonGotoData>{};
}

std::string FightResultLoseViewCxtData::damageText() const {
    SCRIPT_HOOK(FightResultLoseViewCxtData, damageText);
    const auto* text = std::any_cast<std::string>(&param);
    return fightType == FightType::Dungeon_Boss && text ? *text : std::string();
}

void FightResultWinView::SetWindowId() {
    SCRIPT_HOOK(FightResultWinView, SetWindowId);
    setID(ViewType::FightResultWin);
}

void FightResultWinView::InitWindowData() {
    SCRIPT_HOOK(FightResultWinView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "FightResultWinViewUI";
    BasicMotionUIView::InitWindowData();
}

void FightResultWinView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(FightResultWinView, ShowWindow, data);
    // A context of another type, or null, leaves the present model in use. The comparison keeps a
    // model that is shown again from being disposed just before it is drawn.
    if (auto model = std::dynamic_pointer_cast<FightResultWinViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    BasicMotionUIView::ShowWindow(contextData);
    rt::Weak<FightResultWinView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->extendRewardCallBack();
    });
    onDisplayUI();
    vell::core::AudioMgr::playSound("spec_award_max");
}

void FightResultWinView::onDisplayUI() {
    SCRIPT_HOOK(FightResultWinView, onDisplayUI);
    auto* ui = getUI<Bnd::fight::UIFightResultWinViewUI>();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_win, contextData->txtWin);
    GameTool::setOptionalLabel(ui->txt_title, contextData->txtTitle);
    GameTool::setOptionalLabel(ui->txt_Des, contextData->txtDes);
    dungeon::showRewardCells(*this, ui->list_rewards, contextData->rewardItemList);
}

// Decides how the win screen ends: without a model or extra rewards it takes the plain hide()
// path, otherwise the first extra reward is announced. If the window is not shown there is nothing
// to animate away, so the announcement opens at once.
void FightResultWinView::extendRewardCallBack() {
    SCRIPT_HOOK(FightResultWinView, extendRewardCallBack);
    if (!contextData || contextData->extendList.empty()) {
        hide();
        return;
    }
    if (!isShown) {
        showOneExtendReward();
        return;
    }
    // Removing the handler first keeps a second click during the closing animation from starting
    // this sequence again.
    OnMouseClick(nullptr);
    rt::Weak<FightResultWinView> self(this);
    HideWindow([self] {
        if (!self) return;
        // The announcement must come before the window is closed and destroyed, because it reads
        // the model that DestroyWindow disposes and resets.
        self->showOneExtendReward();
        if (auto* m = vell::ui::UICenterMasterManager::Instance()) m->CloseWindow(self->ID());
        // The weak reference is read again because CloseWindow may already have ended the window's
        // life.
        if (auto* w = self.get()) w->DestroyWindow();
    });
}

void FightResultWinView::showOneExtendReward() {
    SCRIPT_HOOK(FightResultWinView, showOneExtendReward);
    if (!contextData) return;
    // Copied out of the model, so the callback can be handed on and still be called after the
    // model is disposed.
    auto action = contextData->closeCallBack;
    auto* ui = UIMgr::getInstance();
    // With nothing to announce, or no manager to show it, the callback runs right away so that the
    // caller's flow does not stop here.
    if (contextData->extendList.empty() || !ui) {
        if (action) action();
        return;
    }
    // A copy, not a reference, since erase would leave a reference to the front entry invalid.
    // With two entries waiting, this call announces the first and leaves the second in the list.
    const auto first = contextData->extendList.front();
    contextData->extendList.erase(contextData->extendList.begin());
    if (first.sysID == vell::ui::GameSystem::BuildeSys) {
        showUnLockNewFeaterVeiw(*ui, first, action);
    } else if (first.sysID == vell::ui::GameSystem::HeorSys) {
        showGetNewHeroView(*ui, first.targetID, RewardWindowType::NewHero, action);
    } else {
        // Nothing to announce: the fight goes on.
        if (action) action();
        return;
    }
    // Reached when an announcement was opened; the branches that merely run the callback have
    // returned before the sound.
    vell::core::AudioMgr::playSound("spec_award_max");
}

void FightResultWinView::hide() {
    SCRIPT_HOOK(FightResultWinView, hide);
    dungeon::hideThenClose(*this, contextData);
}

// The click handler and the reward cells are released while the window still has its UI; the model
// is disposed after the base class has finished.
void FightResultWinView::DestroyWindow() {
    SCRIPT_HOOK(FightResultWinView, DestroyWindow);
    OnMouseClick(nullptr);
    if (auto* ui = getUI<Bnd::fight::UIFightResultWinViewUI>())
        if (ui->list_rewards) ui->list_rewards->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void FightResultLoseView::SetWindowId() {
    SCRIPT_HOOK(FightResultLoseView, SetWindowId);
    setID(ViewType::FightResultLose);
}

void FightResultLoseView::InitWindowData() {
    SCRIPT_HOOK(FightResultLoseView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "FightResultLoseViewUI";
    BasicMotionUIView::InitWindowData();
}

void FightResultLoseView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(FightResultLoseView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<FightResultLoseViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    rt::Weak<FightResultLoseView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
    auto* ui = getUI<Bnd::fight::UIFightResultLoseViewUI>();
    // The fight type doubles as the page index, 0 for a stage fight and 1 for a boss fight, so the
    // enum and the controller's pages must stay in step. The page and the texts are set before the
    // base class shows the window.
    if (ui && ui->cType && contextData) ui->cType->setSelectedIndex(static_cast<int>(contextData->fightType));
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
    vell::core::AudioMgr::playSound("spec_dungeon_fight_f");
}

void FightResultLoseView::onDisplayUI() {
    SCRIPT_HOOK(FightResultLoseView, onDisplayUI);
    auto* ui = getUI<Bnd::fight::UIFightResultLoseViewUI>();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_lose, contextData->txtLose);
    GameTool::setOptionalLabel(ui->txt_Des, contextData->txtDes);
    // A boss fight shows its damage text and stops here, leaving the advice list to stage fights.
    if (contextData->fightType == FightType::Dungeon_Boss) {
        GameTool::setOptionalLabel(ui->txt_damage, contextData->damageText());
        return;
    }
    if (!ui->list_item) return;
    GameTool::setList<DungeonGotoData, Bnd::fight::UIResultLostItem>(
        *ui->list_item, std::make_shared<const std::vector<DungeonGotoData>>(contextData->advice()),
        [](int32_t, Bnd::fight::UIResultLostItem* item, DungeonGotoData entry) {
            if (!item) return;
            GameTool::setOptionalLabel(item->txt_name, entry.title);
            if (!item->btn_goto) return;
            item->btn_goto->setTitle(entry.buttonName);
            // The click comes long after this renderer has returned, so the closure keeps its own
            // copy of the command, not a reference to the local entry.
            const auto command = entry.systemID;
            item->btn_goto->onClick().set([command](engine::ui::EventContext& e) {
                // Keeps the click from bubbling up to the window's own click handler, which would
                // call hide() and run the callback as well.
                e.stopPropagation();
                if (auto* m = vell::ui::UICenterMasterManager::Instance()) {
                    // The shown windows are hidden before gotoPlace runs; in the opposite order
                    // the window it opens could be hidden along with them.
                    m->ClearBackSequence();
                    m->HideAllShownWindow(false);
                }
                if (auto* windows = UIMgr::getInstance()) windows->gotoPlace(command);
            });
        });
}

void FightResultLoseView::hide() {
    SCRIPT_HOOK(FightResultLoseView, hide);
    OnMouseClick(nullptr);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    // Both references are weak, so the pending closure keeps neither the model nor the window
    // alive.
    std::weak_ptr<FightResultLoseViewCxtData> model = contextData;
    rt::Weak<FightResultLoseView> self(this);
    manager->HideWindow(ID(), [model, self] {
        // The callback goes first because DestroyWindow disposes the model and gives up the
        // window's share of it; afterwards lock() could find nothing.
        if (auto m = model.lock()) m->callBack();
        if (auto* w = self.get()) w->DestroyWindow();
    });
}

void FightResultLoseView::DestroyWindow() {
    SCRIPT_HOOK(FightResultLoseView, DestroyWindow);
    OnMouseClick(nullptr);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

namespace dungeon {

// The cells are copied into a vector shared with the renderer, so the caller may change or drop
// its own list afterwards. Images load through the window, hence the weak check in the renderer.
void showRewardCells(vell::ui::UIWindowBase& window, engine::ui::List* list,
                     const std::vector<vell::ui::RewardItemCxtData>& cells) {
    if (!list) return;
    rt::Weak<vell::ui::UIWindowBase> self(&window);
    GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
        *list, std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(cells),
        [self](int32_t, Bnd::common::UINeedItemMc* item, vell::ui::RewardItemCxtData cell) {
            if (!self || !item) return;
            // The page is set for each rendered cell, so one that is used again does not keep a
            // page chosen earlier.
            if (item->cType) item->cType->setSelectedIndex(0);
            GameTool::setOptionalValue(item->txt_label, cell.numLabel);
            if (item->mc_item && item->mc_item->loader_img)
                self->loadImge(*item->mc_item->loader_img, cell.icon);
        });
}

// Unlike the lose screen's hide(), this closes the window before it runs the callback. The
// callback therefore needs the model to have an owner still after CloseWindow; if lock() finds
// none, it is skipped.
void hideThenClose(vell::ui::BasicMotionUIView& window,
                   std::weak_ptr<vell::ui::BaseWindowContextData> model) {
    window.OnMouseClick(nullptr);
    // The id is read now so that the closure need not touch the window, which may be gone when the
    // animation ends.
    const int id = window.ID();
    window.HideWindow([model, id] {
        if (auto* m = vell::ui::UICenterMasterManager::Instance()) m->CloseWindow(id);
        if (auto m = model.lock()) m->callBack();
    });
}

}  // namespace dungeon

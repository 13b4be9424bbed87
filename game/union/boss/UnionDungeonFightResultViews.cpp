/*
 * Turns the result of a union boss attack into a dialog: the model builds the sentence and the
 * reward cells once, and one shared view draws them for a win or a loss. A subclass supplies the
 * window id and component name, and the shared code finds the text and list through the binding
 * that the loaded component matches. Showing adopts the model, arms the closing click and fills
 * the fields; the click runs hide(), and DestroyWindow undoes the binding, empties the list and
 * drops the model.
 */
#include "game/union/boss/UnionDungeonFightResultViews.h"

#include "core/AudioMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "game/union/UnionWidgets.h"
#include "ui/bindings/fight/fightBindings.h"

using vell::ui::GameTool;

UnionDungeonFightResultCxtData::UnionDungeonFightResultCxtData(
    const char* sentenceKey, const std::vector<moraline::RewardMsg>& rewardList, const std::string& damage,
    const std::string& bossName)
    : txtDes(unionText(sentenceKey, {bossName, damage})) {
    // RewardItemDataToCxt is given a protobuf repeated field, so the plain vector is copied into
    // one first.
    google::protobuf::RepeatedPtrField<moraline::RewardMsg> rewards(rewardList.begin(), rewardList.end());
    rewardItemList = GameTool::RewardItemDataToCxt(rewards);
}

void UnionDungeonFightResultView::setComponent(const char* component) {
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = component;
}

// The win binding is tried first, then the lose one. If the UI matches neither, both pointers come
// back null, and callers have to allow for that.
UnionDungeonFightResultView::Children UnionDungeonFightResultView::children() const {
    if (auto* win = getUI<Bnd::fight::UIUnionBossFightWinView>()) return {win->txt_Des, win->list_rewards};
    if (auto* lose = getUI<Bnd::fight::UIUnionBossFightLoseView>())
        return {lose->txt_Des, lose->list_rewards};
    return {};
}

void UnionDungeonFightResultView::InitWindow() {
    SCRIPT_HOOK(UnionDungeonFightResultView, InitWindow);
    BasicMotionUIView::InitWindow();
}

void UnionDungeonFightResultView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDungeonFightResultView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    // The handler stays registered until DestroyWindow, so it holds the view weakly: a click that
    // arrives after the view has gone does nothing.
    engine::runtime::Weak<UnionDungeonFightResultView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
    onDisplayUI();
    vell::core::AudioMgr::playSound("spec_award_max");
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionDungeonFightResultView::onDisplayUI() {
    SCRIPT_HOOK(UnionDungeonFightResultView, onDisplayUI);
    if (!contextData) return;
    const auto parts = children();
    GameTool::setOptionalLabel(parts.des, contextData->txtDes);
    dungeon::showRewardCells(*this, parts.rewards, contextData->rewardItemList);
}

void UnionDungeonFightResultView::hide() {
    SCRIPT_HOOK(UnionDungeonFightResultView, hide);
    dungeon::hideThenClose(*this, contextData);
}

void UnionDungeonFightResultView::DestroyWindow() {
    SCRIPT_HOOK(UnionDungeonFightResultView, DestroyWindow);
    OnMouseClick(nullptr);
    // The list is looked up through the UI, so it is emptied before the base class tears the
    // window down; the model goes last.
    if (auto* list = children().rewards) list->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionDungeonFightWinView::SetWindowId() {
    SCRIPT_HOOK(UnionDungeonFightWinView, SetWindowId);
    setID(vell::ui::ViewType::UnionFightWin);
}

void UnionDungeonFightWinView::InitWindowData() {
    SCRIPT_HOOK(UnionDungeonFightWinView, InitWindowData);
    setComponent("UnionBossFightWinView");
    BasicMotionUIView::InitWindowData();
}

void UnionDungeonFightLoseView::SetWindowId() {
    SCRIPT_HOOK(UnionDungeonFightLoseView, SetWindowId);
    setID(vell::ui::ViewType::UnionFightLose);
}

void UnionDungeonFightLoseView::InitWindowData() {
    SCRIPT_HOOK(UnionDungeonFightLoseView, InitWindowData);
    setComponent("UnionBossFightLoseView");
    BasicMotionUIView::InitWindowData();
}

/*
 * Prepares the texts of the arena's result dialogs and drives how they open, close on a tap and
 * report back. Each context is filled by its constructor, and the matching view casts the shared
 * contextData to its own type before drawing. ArenaResultView supplies the common course:
 * ShowWindow installs the tap handler and draws, hide runs afterClose once the window is hidden,
 * and DestroyWindow disposes the context. Closing work has to happen before that disposal, because
 * it drops clickok.
 */
#include "game/arena/pvp/ArenaResultDialogs.h"

#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/AudioMgr.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Loader.h"
#include "model/ArenaText.h"
#include "model/BagDataMgr.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using vell::core::Language;
using vell::ui::GameTool;

namespace {

constexpr std::string_view kAwardSound = "spec_award_max";

}  // namespace

// The default closing step, which uses the callback of the base context. A context that reports
// through clickok overrides it.
void ArenaResultCxtData::afterClose() {
    SCRIPT_HOOK(ArenaResultCxtData, afterClose);
    callBack();
}

void ArenaResultCxtData::dispose() {
    SCRIPT_HOOK(ArenaResultCxtData, dispose);
    BaseWindowContextData::dispose();
    // Assigning nullptr destroys the stored function and releases whatever it captured. After
    // this, afterClose of the failed dialog does nothing.
    clickok = nullptr;
}

ArenaBattleWinCxtData::ArenaBattleWinCxtData(std::int32_t exp, std::int32_t score, std::int32_t itemId,
                                             std::int32_t itemNum, std::function<void()> clickok) {
    // The parameter hides the member of the same name: the function is stored in closeCallBack,
    // and the clickok member is not touched.
    closeCallBack = std::move(clickok);
    initData(exp, score, itemId, itemNum);
}

void ArenaBattleWinCxtData::initData(std::int32_t exp, std::int32_t score, std::int32_t itemId,
                                     std::int32_t itemNum) {
    SCRIPT_HOOK(ArenaBattleWinCxtData, initData, exp, score, itemId, itemNum);
    // Selects the page of the dialog: exp 0 gives page 1, without experience and item, and exp 50
    // gives page 0, which shows both. onDisplayUI uses the same number to decide how much to fill.
    uiType = exp == 0 ? 1 : 0;
    txtWin = Language::getText("dungeon_txt_sl");
    scoreLabel = Language::getText("street_txt_jjjf");
    txtScore = std::to_string(score);
    txt_Des = Language::getText("txt_djryqygb");
    txt_Des2 = Language::getText("street_txt_zsrcsm");
    txt_exp = Language::getText("street_txt_rczzjy");
    txt_expNum = std::to_string(exp);
    // Item id 0 means no reward and leaves icon and count unset. An id without a config row still
    // gets its count, only without an icon.
    if (itemId != 0) {
        if (const auto* row = BagDataMgr::getConfig(itemId)) itemIcon = vellGameData::itemIcon(*row);
        itemNums = std::to_string(itemNum);
    }
}

ArenaBattleFailedCxtData::ArenaBattleFailedCxtData(std::int32_t arenaScore, std::function<void()> ok) {
    // Kept in clickok, because afterClose of this context calls that and not the base callback.
    clickok = std::move(ok);
    initData(arenaScore);
}

void ArenaBattleFailedCxtData::initData(std::int32_t arenaScore) {
    SCRIPT_HOOK(ArenaBattleFailedCxtData, initData, arenaScore);
    txt_lose = Language::getText("dungeon_txt_sb");
    txt_point = Language::getText("street_txt_jjfs");
    txt_pointNum = std::to_string(arenaScore);
    txt_Des = Language::getText("txt_djryqygb");
}

void ArenaBattleFailedCxtData::afterClose() {
    SCRIPT_HOOK(ArenaBattleFailedCxtData, afterClose);
    // The test is needed, since calling an empty std::function throws std::bad_function_call.
    if (clickok) clickok();
}

ArenaChallengeSuccessCxtData::ArenaChallengeSuccessCxtData(std::int32_t arenaScore, std::int32_t chanceNum,
                                                           std::function<void()> ok) {
    // Unlike in the failed dialog, this function is called by the view's onTap, at the tap itself
    // and before the window starts to hide.
    clickok = std::move(ok);
    initData(arenaScore, chanceNum);
}

void ArenaChallengeSuccessCxtData::initData(std::int32_t arenaScore, std::int32_t chanceNum) {
    SCRIPT_HOOK(ArenaChallengeSuccessCxtData, initData, arenaScore, chanceNum);
    txt_challengeSuccess = Language::getText("street_txt_tzcg");
    txt_point = Language::getText("street_txt_jjfs");
    txt_pointNum = std::to_string(arenaScore);
    txt_getRewardChance = Language::getText("street_txt_hqcjjh");
    txt_chanceNum = std::to_string(chanceNum);
    txt_Des = Language::getText("txt_djryqygb");
}

ArenaEndOfBattleWinCxtData::ArenaEndOfBattleWinCxtData(std::int32_t shopNum, std::int32_t score,
                                                       std::int32_t heroNo) {
    initData(shopNum, score, heroNo);
}

void ArenaEndOfBattleWinCxtData::initData(std::int32_t shopNum, std::int32_t score, std::int32_t heroNo) {
    SCRIPT_HOOK(ArenaEndOfBattleWinCxtData, initData, shopNum, score, heroNo);
    txt_win = Language::getText("street_txt_zb");
    // The arguments fill the text by position, the shop count first and the score second: 3 and
    // 120 are passed as "3" and "120". Swapping them would still compile.
    txt_result = arena::text("street_txt_bcjjzsdfdp", {std::to_string(shopNum), std::to_string(score)});
    txt_Des = Language::getText("txt_djryqygb");
    heroId = heroNo;
}

ArenaEndOfBattleFailedCxtData::ArenaEndOfBattleFailedCxtData(std::int32_t heroNo) {
    initData(heroNo);
}

void ArenaEndOfBattleFailedCxtData::initData(std::int32_t heroNo) {
    SCRIPT_HOOK(ArenaEndOfBattleFailedCxtData, initData, heroNo);
    txt_win = Language::getText("street_txt_zb");
    txt_result = Language::getText("street_txt_hyhbcjjsb");
    txt_Des = Language::getText("txt_djryqygb");
    heroId = heroNo;
}

void ArenaResultView::SetWindowId() {
    SCRIPT_HOOK(ArenaResultView, SetWindowId);
    // The id and the component name are members, so this one class can serve several dialogs that
    // differ only in these values and in what they draw.
    setID(id_);
}

void ArenaResultView::InitWindowData() {
    SCRIPT_HOOK(ArenaResultView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = component_;
    BasicMotionUIView::InitWindowData();
}

// The context is stored before onDisplayUI runs, because the drawing code reads contextData and
// not the argument. Data of another type keeps the earlier context, and a different one that gets
// replaced is disposed first.
void ArenaResultView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaResultView, ShowWindow, data);
    BasicMotionUIView::ShowWindow(data);
    if (auto model = std::dynamic_pointer_cast<ArenaResultCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    engine::runtime::Weak<ArenaResultView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->onTap();
    });
    onDisplayUI();
    vell::core::AudioMgr::playSound(kAwardSound);
}

// Starts the hiding and leaves the rest to the callback. Without a manager it returns before
// touching the tap handler, so the dialog can still be tapped again.
void ArenaResultView::hide() {
    SCRIPT_HOOK(ArenaResultView, hide);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    // Removed before the hiding starts, so a second tap meanwhile cannot call onTap and run the
    // closing steps twice.
    OnMouseClick(nullptr);
    engine::runtime::Weak<ArenaResultView> self(this);
    // Held weakly, so if the window is destroyed before the callback runs and nothing else owns
    // the context, afterClose is skipped. The id is copied because the callback may no longer have
    // a window to ask.
    std::weak_ptr<ArenaResultCxtData> model = contextData;
    const int id = ID();
    manager->HideWindow(id, [self, model, id] {
        if (auto* m = vell::ui::UICenterMasterManager::Instance()) m->CloseWindow(id);
        // Has to come before DestroyWindow, which disposes the context and clears clickok; the
        // other way round the failed dialog would never report that it was closed.
        if (auto m = model.lock()) m->afterClose();
        if (auto* w = self.get()) w->DestroyWindow();
    });
}

void ArenaResultView::DestroyWindow() {
    SCRIPT_HOOK(ArenaResultView, DestroyWindow);
    // Repeated here because a window can be destroyed without going through hide.
    OnMouseClick(nullptr);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void ArenaBattleWinView::onDisplayUI() {
    SCRIPT_HOOK(ArenaBattleWinView, onDisplayUI);
    auto* ui = getUI<Bnd::fight::UIArenaBattleWinView>();
    // The cast yields null for a missing context or one of another dialog, and then nothing is
    // drawn.
    auto* d = dynamic_cast<ArenaBattleWinCxtData*>(contextData.get());
    if (!ui || !d) return;
    if (ui->cType) ui->cType->setSelectedIndex(d->uiType);
    GameTool::setOptionalLabel(ui->txt_win, d->txtWin);
    // Label and value go to the same txt_score component: the caption through setOptionalLabel,
    // the number through setOptionalValue. txt_exp is filled the same way.
    GameTool::setOptionalLabel(ui->txt_score, d->scoreLabel);
    GameTool::setOptionalValue(ui->txt_score, d->txtScore);
    GameTool::setOptionalLabel(ui->txt_Des, d->txt_Des);
    GameTool::setOptionalLabel(ui->txt_des2, d->txt_Des2);
    // Page 1 has no experience or item to show, so the rest is filled for page 0 only.
    if (d->uiType != 0) return;
    GameTool::setOptionalLabel(ui->txt_exp, d->txt_exp);
    GameTool::setOptionalValue(ui->txt_exp, d->txt_expNum);
    auto* item = ui->mc_item ? Bnd::child<engine::ui::Loader>(ui->mc_item, "loader_img") : nullptr;
    if (item) loadImge(*item, d->itemIcon);
    GameTool::setOptionalLabel(ui->txt_itemNum, d->itemNums);
}

void ArenaBattleFailedView::onDisplayUI() {
    SCRIPT_HOOK(ArenaBattleFailedView, onDisplayUI);
    auto* ui = getUI<Bnd::fight::UIArenaBattleFailedView>();
    auto* d = dynamic_cast<ArenaBattleFailedCxtData*>(contextData.get());
    if (!ui || !d) return;
    GameTool::setOptionalLabel(ui->txt_lose, d->txt_lose);
    GameTool::setOptionalLabel(ui->txt_point, d->txt_point);
    GameTool::setOptionalLabel(ui->txt_pointNum, d->txt_pointNum);
    GameTool::setOptionalLabel(ui->txt_Des, d->txt_Des);
}

void ArenaChallengeSuccessView::onDisplayUI() {
    SCRIPT_HOOK(ArenaChallengeSuccessView, onDisplayUI);
    auto* ui = getUI<Bnd::fight::UIArenaChallengeSuccessView>();
    auto* d = dynamic_cast<ArenaChallengeSuccessCxtData*>(contextData.get());
    if (!ui || !d) return;
    GameTool::setOptionalLabel(ui->txt_challengeSuccess, d->txt_challengeSuccess);
    GameTool::setOptionalLabel(ui->txt_point, d->txt_point);
    GameTool::setOptionalLabel(ui->txt_pointNum, d->txt_pointNum);
    GameTool::setOptionalLabel(ui->txt_getRewardChance, d->txt_getRewardChance);
    GameTool::setOptionalLabel(ui->txt_chanceNum, d->txt_chanceNum);
    // The hint line reads as in the other four dialogs.
    GameTool::setOptionalLabel(ui->txt_Des, d->txt_Des);
}

// Runs the action before hiding starts, while contextData is still set. A missing context or an
// empty function just closes the dialog.
void ArenaChallengeSuccessView::onTap() {
    SCRIPT_HOOK(ArenaChallengeSuccessView, onTap);
    if (contextData && contextData->clickok) contextData->clickok();
    hide();
}

// Reaches the figure through two layers, the mask component and the loader inside it. The result
// is null when the UI or the mask is missing, so callers have to test it.
HeroLoader* ArenaEndOfBattleWinView::hero() const {
    auto* ui = getUI<Bnd::fight::UIArenaEndOfBattleWinView>();
    auto* mask = ui ? Bnd::as<Bnd::common::UIHeroMaskLoader>(ui->mc_hero) : nullptr;
    return mask ? Bnd::as<HeroLoader>(mask->mc_hero) : nullptr;
}

void ArenaEndOfBattleWinView::onDisplayUI() {
    SCRIPT_HOOK(ArenaEndOfBattleWinView, onDisplayUI);
    auto* ui = getUI<Bnd::fight::UIArenaEndOfBattleWinView>();
    auto* d = dynamic_cast<ArenaEndOfBattleWinCxtData*>(contextData.get());
    if (!ui || !d) return;
    GameTool::setOptionalLabel(ui->txt_win, d->txt_win);
    GameTool::setOptionalLabel(ui->txt_result, d->txt_result);
    GameTool::setOptionalLabel(ui->txt_Des, d->txt_Des);
    // The texts above are set even when there is no figure to load.
    if (auto* figure = hero()) {
        figure->setData(d->heroId);
        figure->setMask();
    }
}

void ArenaEndOfBattleWinView::DestroyWindow() {
    SCRIPT_HOOK(ArenaEndOfBattleWinView, DestroyWindow);
    // The figure is released first, because hero() finds it through the window's UI, which the
    // base DestroyWindow takes down.
    if (auto* figure = hero()) figure->release();
    ArenaResultView::DestroyWindow();
}

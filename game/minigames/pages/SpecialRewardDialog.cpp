/*
 * Fills and shows a reward dialog for one activity, with the view-model and its view side by side.
 * The model's initData looks the activity up by type and keeps its id. That id names the property
 * whose changes lead to initSelectedRewardData, which computes the dates and the reward list. The
 * view copies the model's fields into its widgets in onDisplayUI. It opens one of two reward track
 * windows according to curType, so curType must be set before the buy button is used.
 */
#include "game/minigames/pages/SpecialRewardDialog.h"

#include "content/tables/ListText.h"
#include "content/tables/PetRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/items/ItemLoader.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/ActivityPageRules.h"
#include "model/FigureLoaders.h"
#include "model/PetDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

using Bnd::activitygame::UIPetSpecialRewardView;
using vell::core::Language;
using vell::ui::GameTool;

PetSpecialRewardViewCxtData::PetSpecialRewardViewCxtData(std::int32_t type) {
    initData(type);
}

// Sets the labels before the activity lookup, so a dialog without an open activity still has its
// texts. The dates and rewards are not computed here but in initSelectedRewardData.
void PetSpecialRewardViewCxtData::initData(std::int32_t type) {
    SCRIPT_HOOK(PetSpecialRewardViewCxtData, initData, type);
    // curType serves twice: as the page index of the cType controller and as the choice of track
    // window in the buy handler. MergeGame gives 1, and any other type gives 0.
    curType = type == ActivitySubType::MergeGame ? 1 : 0;
    if (const auto* pet = PetDataMgr::getConfig(kPetId)) petImage = vellGameData::spineUrl(*pet);
    txt_title = Language::getText("brick_txt_tsjl2");
    txt_teshu = Language::getText("piece_txt_ts");
    txt_jiangli = Language::getText("piece_txt_jl");
    txt_time = Language::getText("brick_txt_hdsj");
    btn_buyLabel = Language::getText("brick_btn_qwgm");
    selectedItemCxts.clear();
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfoByType(type) : nullptr;
    if (!info) {
        // Returning here skips OnUIEnable. When called from the constructor, activityID is still
        // 0, so a later OnUIEnable adds no subscription either.
        vell::core::DebugTool::LogError("special reward: no open activity of type " + std::to_string(type));
        return;
    }
    activityID = info->id();
    const auto amount = minipages::topTrackAmount(*info);
    // An activity without a top track amount gets the sentence with its {0} placeholder replaced
    // by nothing.
    txt_tips = vell::core::StringUtils::replaceAll(Language::getText("brick_txt_gmts"), "{0}",
                                                   amount ? minipages::hundredths(*amount) : "");
    // Must come after activityID is set, because OnUIEnable builds the property key from it.
    OnUIEnable();
}

void PetSpecialRewardViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(PetSpecialRewardViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    if (activityID == 0) return;
    // The key carries the id, so id 57 listens to "ActivityMSG57" and changes to other activities
    // do not reach this model.
    addPropertyChange<std::shared_ptr<moraline::UserActivityData>>(
        "ActivityMSG" + std::to_string(activityID),
        [this](const auto&, const auto& current, bool) { onChangeActivtyDataResp(current); });
}

// A null value is ignored, which leaves the last computed dates and rewards standing. Otherwise
// the fields are recomputed first and the redraw comes second, so that the view reads the new
// values.
void PetSpecialRewardViewCxtData::onChangeActivtyDataResp(
    const std::shared_ptr<moraline::UserActivityData>& currentValue) {
    SCRIPT_HOOK(PetSpecialRewardViewCxtData, onChangeActivtyDataResp, currentValue);
    if (!currentValue) return;
    initSelectedRewardData(currentValue.get());
    reDrawUI();
}

// Accepts null for the user data and then falls back to what ActivityDataMgr holds for this
// activity. That lookup can also give null, which is passed on to trackItems as it is.
void PetSpecialRewardViewCxtData::initSelectedRewardData(const moraline::UserActivityData* userActivityData) {
    SCRIPT_HOOK(PetSpecialRewardViewCxtData, initSelectedRewardData, userActivityData);
    auto* activities = ActivityDataMgr::getInstance();
    // Declared outside the if block so that it owns the fetched data until trackItems has run;
    // userActivityData is only a raw pointer into it.
    std::shared_ptr<moraline::UserActivityData> stored;
    if (!userActivityData && activities) {
        stored = activities->getActivityUserInfo(activityID);
        userActivityData = stored.get();
    }
    const auto info = activities ? activities->getActivityInfo(activityID) : nullptr;
    // Without the activity's info the previous dates and list stay unchanged.
    if (!info) return;
    txt_timeValue = minipages::dateRange(*info, " - ");
    selectedItemCxts = minipages::trackItems(*info, userActivityData);
}

void PetSpecialRewardView::SetWindowId() {
    SCRIPT_HOOK(PetSpecialRewardView, SetWindowId);
    setID(vell::ui::ViewType::PetSpecialReward);
}

void PetSpecialRewardView::InitWindowData() {
    SCRIPT_HOOK(PetSpecialRewardView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetSpecialRewardView";
}

void PetSpecialRewardView::InitWindow() {
    SCRIPT_HOOK(PetSpecialRewardView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<UIPetSpecialRewardView>();
    if (!ui) return;
    // The handlers hold a weak reference and test it on each tap, so they do nothing once the view
    // is gone.
    engine::runtime::Weak<PetSpecialRewardView> self(this);
    for (auto* button : {ui->btn_close, ui->btn_close2})
        if (button)
            bindButton(*button, [self] {
                if (self) self->hide();
            });
    if (ui->btn_buy) {
        bindButton(*ui->btn_buy, [self] {
            // The window manager is fetched at tap time, not captured when the button is bound.
            auto* windows = vell::ui::UIMgr::getInstance();
            if (!self || !self->contextData || !windows) return;
            if (self->contextData->curType != 0)
                showMergeActiveRewardView(*windows);
            else
                showPetParadiseActiveRewardView(*windows);
        });
    }
}

// Null data keeps the present model and displays it again. Data of another type makes the cast
// give null, so the old model is disposed and the method ends at the check below without
// displaying anything.
void PetSpecialRewardView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetSpecialRewardView, ShowWindow, data);
    if (data) {
        auto model = std::dynamic_pointer_cast<PetSpecialRewardViewCxtData>(data);
        // The comparison keeps a model that is passed in a second time from being disposed while
        // it is still in use.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void PetSpecialRewardView::onDisplayUI() {
    SCRIPT_HOOK(PetSpecialRewardView, onDisplayUI);
    auto* ui = getUI<UIPetSpecialRewardView>();
    if (!ui || !contextData) return;
    auto& m = *contextData;
    if (ui->cType) ui->cType->setSelectedIndex(m.curType);
    GameTool::setOptionalLabel(ui->txt_title, m.txt_title);
    GameTool::setOptionalLabel(ui->txt_teshu, m.txt_teshu);
    GameTool::setOptionalLabel(ui->txt_jiangli, m.txt_jiangli);
    GameTool::setOptionalLabel(ui->txt_time, m.txt_time);
    GameTool::setOptionalLabel(ui->value_time, m.txt_timeValue);
    GameTool::setOptionalLabel(ui->txt_tips, m.txt_tips);
    if (auto* buy = Bnd::as<Bnd::common::UIbtn_filletButton>(ui->btn_buy))
        GameTool::setOptionalLabel(buy->txt_context, m.btn_buyLabel);
    if (auto* pet = Bnd::as<PetLoader>(ui->img_pet)) pet->setData(m.petImage);
    if (ui->list_reward) {
        engine::runtime::Weak<PetSpecialRewardView> self(this);
        // The list gets its own copy of the items, so a later initSelectedRewardData can replace
        // the model's vector without touching what the renderer reads. New items appear at the
        // next onDisplayUI.
        GameTool::setList<vell::ui::SelectedItemCxtData, Bnd::common::UINeedItemMc>(
            *ui->list_reward,
            std::make_shared<const std::vector<vell::ui::SelectedItemCxtData>>(m.selectedItemCxts),
            [self](int32_t, Bnd::common::UINeedItemMc* cell, const vell::ui::SelectedItemCxtData& item) {
                if (!self || !cell) return;
                GameTool::setOptionalValue(cell->txt_label, item.numLabel);
                if (auto* frame = cell->mc_item) {
                    if (frame->loader_img) self->loadImge(*frame->loader_img, item.icon);
                    if (frame->quality) frame->quality->setSelectedIndex(item.quality);
                    if (auto* loader = Bnd::as<ItemLoader>(frame))
                        loader->setToolTipData(vell::content::parseInt32(item.itemId).value_or(0),
                                               ToolTipDir::UP);
                }
            });
    }
    BasicMotionUIView::onDisplayUI();
}

void PetSpecialRewardView::DestroyWindow() {
    SCRIPT_HOOK(PetSpecialRewardView, DestroyWindow);
    // The pet loader is released before the base class tears the window down, while getUI can
    // still reach the widget.
    if (auto* ui = getUI<UIPetSpecialRewardView>())
        if (auto* pet = Bnd::as<PetLoader>(ui->img_pet)) pet->release();
    BasicMotionUIView::DestroyWindow();
    // The model is disposed explicitly because resetting the pointer would not end it if another
    // owner still held it.
    if (contextData) contextData->dispose();
    contextData.reset();
}

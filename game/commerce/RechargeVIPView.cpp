/*
 * Drives the recharge window from a single VipViewCxtData model. ShowWindow lets the base class
 * take the data, picks the model out of contextData, restores the selected page, rebuilds the card
 * page's controller and paints through onDisplayUI. A page change goes back to the model through
 * onTypeChanged, and a click on a recharge item goes to VipDataMgr. The page controller, the model
 * and cardView may each be absent, and the code tests for that before use.
 */
#include "game/commerce/RechargeVIPView.h"

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/VipDataMgr.h"
#include "game/items/ItemLoader.h"
#include "game/items/ToolTipDir.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

Bnd::activity::UIRechargeVIPView* viewOf(const RechargeVIPView& window) {
    return window.getUI<Bnd::activity::UIRechargeVIPView>();
}

// Gives null for a null holder, for one that isn't a component and for one without the named
// loader, so callers test the result before loading a picture.
engine::ui::Loader* loaderIn(engine::ui::UiObject* holder) {
    auto* component = dynamic_cast<engine::ui::Component*>(holder);
    return component ? Bnd::child<engine::ui::Loader>(component, "loader_img") : nullptr;
}

}  // namespace

void RechargeVIPView::SetWindowId() {
    SCRIPT_HOOK(RechargeVIPView, SetWindowId);
    setID(ViewType::RechargeVIP);
}

void RechargeVIPView::InitWindowData() {
    SCRIPT_HOOK(RechargeVIPView, InitWindowData);
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "RechargeVIPView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    bgSoung = std::string(vell::content::ResMgr::gameMainSoundURL1);
}

void RechargeVIPView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RechargeVIPView, ShowWindow, data);
    BaseActivityView::ShowWindow(data);
    auto model = std::dynamic_pointer_cast<VipViewCxtData>(contextData);
    // OnUIEnable runs only when the model changes, so showing the window again with the same one
    // doesn't repeat it. A contextData of another type makes vipData null, and the check below
    // then ends the call before anything is painted.
    if (model != vipData) {
        vipData = model;
        if (vipData) vipData->OnUIEnable();
    }
    auto* ui = viewOf(*this);
    if (!ui || !vipData) return;
    if (ui->cPage) {
        // The old listener goes before the page is set from code, and the new one is added
        // afterwards. Otherwise restoring the page would come back through onTypeChanged as if the
        // user had switched.
        ui->cPage->onChanged().clear();
        // Valid pages run from 0 to pageCount() - 1: with three pages, both -1 and 3 are refused.
        // The model is told about page 0 before uiSelected is read again below.
        if (vipData->uiSelected < 0 || vipData->uiSelected >= ui->cPage->pageCount()) {
            vell::core::DebugTool::LogError("RechargeVIPView: no page " +
                                            std::to_string(vipData->uiSelected) + ", the first page shown");
            vipData->setTabIdex(0);
        }
        ui->cPage->setSelectedIndex(vipData->uiSelected);
        engine::runtime::Weak<RechargeVIPView> self(this);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (self) self->onTypeChanged();
        });
    }
    // The old controller lets go of the panel before a new one is built on it. Without a panel of
    // the expected type or without month card data, cardView stays null.
    if (cardView) cardView->dispose();
    cardView.reset();
    if (auto* panel = Bnd::as<Bnd::common::UIWelfareMonthCardMc>(ui->mc_card);
        panel && vipData->monthCardData)
        cardView = std::make_unique<VipMonthCardInfoView>(panel, vipData->monthCardData);
    onDisplayUI();
}

void RechargeVIPView::InitWindow() {
    SCRIPT_HOOK(RechargeVIPView, InitWindow);
    BaseActivityView::InitWindow();
    auto* ui = viewOf(*this);
    if (!ui) return;
    engine::runtime::Weak<RechargeVIPView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (auto* bottom = ui->bottom; bottom && bottom->btn_order) {
        // Captures nothing, since it needs the window manager and not this window.
        bindButton(*bottom->btn_order, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showOrderDetailView(*windows);
        });
        if (vipData) bottom->btn_order->setTitle(vipData->checkOrderLabel);
    }
}

// Hands the chosen page to the model and paints nothing itself; the lists of the new page are
// filled by a call to onDisplayUI.
void RechargeVIPView::onTypeChanged() {
    SCRIPT_HOOK(RechargeVIPView, onTypeChanged);
    auto* ui = viewOf(*this);
    if (ui && ui->cPage && vipData) vipData->setTabIdex(ui->cPage->selectedIndex());
}

// Only the item's id is passed on from the entry. Without a VipDataMgr the click has no effect.
void RechargeVIPView::ClickBuyCallback(const VipViewCxtData::MoneyItemData& item) {
    SCRIPT_HOOK(RechargeVIPView, ClickBuyCallback, item);
    if (auto* vip = VipDataMgr::getInstance()) vip->PreChargeReq(item.id, 0);
}

// Fills only the lists that belong to the current page, then the texts and pictures common to
// every call. The page is read from the controller, not from the model's uiSelected. Index 0, or a
// window without a controller, fills the rewards and recharge items; any other index fills the
// privilege list.
void RechargeVIPView::onDisplayUI() {
    SCRIPT_HOOK(RechargeVIPView, onDisplayUI);
    auto* ui = viewOf(*this);
    if (!ui || !vipData) return;
    const auto& d = *vipData;
    engine::runtime::Weak<RechargeVIPView> self(this);
    const bool firstPage = !ui->cPage || ui->cPage->selectedIndex() == 0;
    if (firstPage) {
        if (ui->list_reward) {
            // The renderer works on a copy, so the cells don't depend on the model's vector
            // staying unchanged.
            auto items = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.vipData.itemList);
            GameTool::setList<vell::ui::RewardItemCxtData, Bnd::activity::UIVipRewardItem>(
                *ui->list_reward, items,
                [self](int32_t, Bnd::activity::UIVipRewardItem* entry, vell::ui::RewardItemCxtData reward) {
                    // The reward is drawn in a frame nested inside the cell; a cell without that
                    // frame is left as it is.
                    auto* frame = entry ? Bnd::as<Bnd::common::UINeedItemMc>(entry->needMC) : nullptr;
                    if (!self || !frame) return;
                    if (frame->txt_label) GameTool::setTextValue(*frame->txt_label, reward.numLabel);
                    if (auto* icon = frame->mc_item) {
                        if (icon->loader_img) self->loadImge(*icon->loader_img, reward.icon);
                        // The id is kept as text: "1203" becomes 1203, and text that doesn't start
                        // with a number becomes 0.
                        if (auto* loader = Bnd::as<ItemLoader>(icon))
                            loader->setToolTipData(std::atoi(reward.itemId.c_str()), ToolTipDir::DOWN);
                    }
                });
        }
        if (ui->list_items) {
            auto money = std::make_shared<const std::vector<VipViewCxtData::MoneyItemData>>(d.moneyList);
            // Copied by value, so the renderer keeps no reference into the model through d.
            const std::string firstText = d.txt_extra;
            GameTool::setList<VipViewCxtData::MoneyItemData, Bnd::activity::UIRechargeVIPItem>(
                *ui->list_items, money,
                [self, firstText](int32_t, Bnd::activity::UIRechargeVIPItem* item,
                                  VipViewCxtData::MoneyItemData entry) {
                    if (!self || !item) return;
                    if (item->cType) item->cType->setSelectedIndex(entry.isFirst ? 1 : 0);
                    if (item->txt_level) GameTool::setTextLabel(*item->txt_level, entry.starDiamond);
                    if (item->txt_exp) GameTool::setTextLabel(*item->txt_exp, entry.vipExp);
                    if (item->txt_money) GameTool::setTextLabel(*item->txt_money, entry.price);
                    if (item->txt_extra) GameTool::setTextLabel(*item->txt_extra, entry.addtionNum);
                    if (item->txt_firstRecharge) GameTool::setTextLabel(*item->txt_firstRecharge, firstText);
                    if (item->loader_diamon) self->loadImge(*item->loader_diamon, entry.icon);
                    // The handler owns a copy of the entry, so a click asks for the item this cell
                    // was drawn with, even if moneyList has changed since.
                    item->onClick().set([self, entry](engine::ui::EventContext&) {
                        if (self) self->ClickBuyCallback(entry);
                    });
                });
        }
        // The size comes from the same itemList that filled the list, so it has to be worked out
        // again at each fill.
        if (ui->list_reward) ui->list_reward->resizeToFit(static_cast<int>(d.vipData.itemList.size()));
    } else if (ui->list_pivilege) {
        auto levels = std::make_shared<const std::vector<VipViewCxtData::VipItemData>>(d.vipItemDataList);
        GameTool::setList<VipViewCxtData::VipItemData, Bnd::activity::UIPivilegeItem>(
            *ui->list_pivilege, levels,
            [](int32_t, Bnd::activity::UIPivilegeItem* item, VipViewCxtData::VipItemData entry) {
                if (!item) return;
                if (item->cStatus) item->cStatus->setSelectedIndex(entry.status);
                if (item->txt_level) GameTool::setTextLabel(*item->txt_level, entry.title);
                if (item->label_1) GameTool::setTextValue(*item->label_1, entry.descript);
            });
    }
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.title);
    // Both text objects of a tab carry the same name, so they are set as a pair.
    for (auto* tab : {ui->txt_recharge1, ui->txt_recharge2})
        if (tab) GameTool::setTextLabel(*tab, d.tabName1);
    for (auto* tab : {ui->txt_vip1, ui->txt_vip2})
        if (tab) GameTool::setTextLabel(*tab, d.tabName2);
    if (auto* bottom = ui->bottom) {
        if (bottom->txt_curLv) GameTool::setTextLabel(*bottom->txt_curLv, d.label1);
        if (bottom->txt_tips) {
            GameTool::setTextLabel(*bottom->txt_tips, d.label2);
            // The tip's text is set in any case but hidden at the highest VIP level. A later draw
            // with isMaxVip false shows it again.
            bottom->txt_tips->setVisible(!d.isMaxVip);
        }
        if (bottom->loader_vip) loadImge(*bottom->loader_vip, d.vipLevelIcon);
        if (bottom->progress) bottom->progress->setValue(d.progress);
    }
    if (ui->txt_nextLvReward) GameTool::setTextLabel(*ui->txt_nextLvReward, d.vipData.name);
    if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, d.vipData.heroName);
    if (ui->txt_talent) GameTool::setTextLabel(*ui->txt_talent, d.vipData.talentValue);
    // Type 2 goes to heroThumb and every other type to petImage, so exactly one of the two is
    // meant to be visible. Both draw on heroImage, but only the visible one loads it: type 2 shows
    // heroThumb and hides petImage, type 3 the reverse.
    const bool hero = d.vipData.itemType == 2;
    if (ui->heroThumb) {
        ui->heroThumb->setVisible(hero);
        if (auto* picture = loaderIn(ui->heroThumb); picture && hero) loadImge(*picture, d.vipData.heroImage);
    }
    if (ui->petImage) {
        ui->petImage->setVisible(!hero);
        if (auto* picture = loaderIn(ui->petImage); picture && !hero) loadImge(*picture, d.vipData.heroImage);
    }
}

void RechargeVIPView::DestroyWindow() {
    SCRIPT_HOOK(RechargeVIPView, DestroyWindow);
    // The card page lets go of the panel before the window's objects go.
    if (cardView) cardView->dispose();
    cardView.reset();
    BaseActivityView::DestroyWindow();
    // Only the reference is dropped. Unlike cardView, the model isn't disposed of here, as it was
    // taken from the base class's contextData.
    vipData.reset();
}

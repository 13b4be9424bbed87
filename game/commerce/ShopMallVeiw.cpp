/*
 * Draws the shop mall window from a ShopMallVeiwCxtData and passes its buy clicks back to that
 * context. ShowWindow adopts the context, wires the page switch and the back button, then calls
 * onDisplayUI, which fills the current page through onTypeChanged before it sets the titles and
 * times. onTypeChanged hands the entries of the selected page to GameTool::setList, whose
 * callbacks end in the per-item render methods. The window disposes its context when another
 * replaces it and again in DestroyWindow. Handlers hold the window through a weak pointer, so a
 * late click or list callback does nothing once the window is gone.
 */
#include "game/commerce/ShopMallVeiw.h"

#include <charconv>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemLoader.h"
#include "game/items/ToolTipDir.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/shop/shopBindings.h"
#include "ui/framework/GameTool.h"

using vell::core::DebugTool;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// The result can be null, so callers test it before they touch a control. The const parameter lets
// getButton, a const method, use it too.
Bnd::shop::UIShopMallVeiw* viewOf(const ShopMallVeiw& window) {
    return window.getUI<Bnd::shop::UIShopMallVeiw>();
}

}  // namespace

void ShopMallVeiw::SetWindowId() {
    SCRIPT_HOOK(ShopMallVeiw, SetWindowId);
    setID(ViewType::ShopMall);
}

void ShopMallVeiw::InitWindowData() {
    SCRIPT_HOOK(ShopMallVeiw, InitWindowData);
    resURL = "bnd/shop";
    packageName = "shop";
    componentName = "ShopMallVeiw";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ShopMallVeiw::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ShopMallVeiw, ShowWindow, data);
    auto model = std::dynamic_pointer_cast<ShopMallVeiwCxtData>(data);
    // Only a different model replaces the held one. Without this test, showing the same context
    // again would dispose it and then draw its emptied lists. Null data, or data of another type,
    // leaves the held context in place, and that one goes to the base class instead.
    if (model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = model;
    }
    UIWindowBase::ShowWindow(model ? data : contextData);
    auto* ui = viewOf(*this);
    if (!ui || !contextData) return;
    // Both pages count as not yet shown at each opening, so each scrolls to its top the first time
    // it has entries to draw.
    singleFirstShow_ = packageFirstShow_ = true;
    engine::runtime::Weak<ShopMallVeiw> self(this);
    if (ui->cPage) {
        // The handler is removed while the index is set from curType, so this change does not
        // start onTypeChanged; onDisplayUI below draws the page instead.
        ui->cPage->onChanged().clear();
        ui->cPage->setSelectedIndex(contextData->curType);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (self) self->onTypeChanged();
        });
    }
    if (ui->cStatus) ui->cStatus->setSelectedIndex(contextData->curStatus);
    if (ui->btn_back)
        ui->btn_back->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->back();
        });
    onDisplayUI();
}

void ShopMallVeiw::onTypeChanged() {
    SCRIPT_HOOK(ShopMallVeiw, onTypeChanged);
    auto* ui = viewOf(*this);
    if (!ui || !contextData) return;
    engine::runtime::Weak<ShopMallVeiw> self(this);
    const auto& d = *contextData;
    // Page 0 matches ShopType::Single. Without a page controller the window falls back to the
    // single goods.
    const bool single = !ui->cPage || ui->cPage->selectedIndex() == 0;
    if (single && ui->list_single) {
        // The list gets its own copy of the goods, so a callback that runs later does not depend
        // on the context's vector, which onItemData edits and dispose clears.
        auto goods = std::make_shared<const std::vector<SingleItemInfoData>>(d.singleItemInfos);
        GameTool::setList<SingleItemInfoData, Bnd::shop::UIShopItem>(
            *ui->list_single, goods,
            [self](int32_t index, Bnd::shop::UIShopItem* item, SingleItemInfoData good) {
                if (self) self->onDisplaySingleItemInfo(index, item, good);
            });
        // The flag is spent only when there is an entry to scroll to. Later redraws, such as one
        // after a changed purchase count, then do not jump back to the top here.
        if (!d.singleItemInfos.empty() && singleFirstShow_) {
            singleFirstShow_ = false;
            ui->list_single->scrollToView(0);
        }
    } else if (!single && ui->list_package) {
        // A null package list is drawn as an empty one. packageFirstShow_ stays true in that case,
        // so the scroll to the top waits for the first packages.
        auto packages = std::make_shared<const std::vector<DisCountShopItemCxtData>>(
            d.discountShopItemList ? *d.discountShopItemList : std::vector<DisCountShopItemCxtData>{});
        GameTool::setList<DisCountShopItemCxtData, Bnd::shop::UIGiftPackageItem>(
            *ui->list_package, packages,
            [self](int32_t, Bnd::shop::UIGiftPackageItem* item, DisCountShopItemCxtData package) {
                if (self) self->onRenderPackageItem(item, package);
            });
        if (packages->size() > 0 && packageFirstShow_) {
            packageFirstShow_ = false;
            ui->list_package->scrollToView(0);
        }
    }
}

// One good of the single page: its icon, name, limits and the buy button with its price.
void ShopMallVeiw::onDisplaySingleItemInfo(int32_t index, Bnd::shop::UIShopItem* item,
                                           const SingleItemInfoData& good) {
    SCRIPT_HOOK(ShopMallVeiw, onDisplaySingleItemInfo, index, item, good);
    engine::runtime::Weak<ShopMallVeiw> self(this);
    if (!item) {
        DebugTool::LogError("ShopMallVeiw: good " + std::to_string(good.itemId) +
                            " has no shop item to draw in");
        return;
    }
    // getButton finds the item by this name, so it must stay the plain list index: the fourth good
    // is named "3".
    item->setName(std::to_string(index));
    if (item->cIsVIP) item->cIsVIP->setSelectedIndex(good.cIsVIP);
    if (item->cLimit) item->cLimit->setSelectedIndex(good.cLimit);
    if (auto* buy = item->btn_buy) {
        if (auto* inner = Bnd::as<Bnd::common::UIUseItemMc>(buy->mc_item)) {
            if (inner->mc_item && inner->mc_item->loader_img)
                loadImge(*inner->mc_item->loader_img, good.diamonImg);
            if (inner->title) GameTool::setTextLabel(*inner->title, std::to_string(good.needDiamond));
        }
        // The good is captured by value because the click comes long after the reference passed in
        // has ended. contextData is tested again at click time since DestroyWindow resets it.
        buy->onClick().set([self, good](engine::ui::EventContext&) {
            if (!self || !self->contextData) return;
            auto* view = viewOf(*self);
            // This is the middle of the whole view, not of the button: a view of 1280 by 720 gives
            // (640, 360). buySingle keeps it as the place where BuyShopResp plays the reward
            // effect.
            const engine::runtime::Vec2 centre =
                view ? engine::runtime::Vec2{view->width() / 2, view->height() / 2} : engine::runtime::Vec2{};
            self->contextData->buySingle(good, centre);
        });
    }
    if (auto* icon = Bnd::as<ItemLoader>(item->itemMc)) {
        if (icon->loader_img) loadImge(*icon->loader_img, good.itemImg);
        icon->setToolTipData(good.itemId, ToolTipDir::UP);
    }
    if (item->txt_itemName) GameTool::setTextLabel(*item->txt_itemName, good.itemName);
    if (item->txt_limitNum) GameTool::setTextLabel(*item->txt_limitNum, good.buyNum);
    if (item->txt_vipNum) GameTool::setTextLabel(*item->txt_vipNum, good.vipLevel);
}

// One discount package: its name, count, price button and the list of what it holds.
void ShopMallVeiw::onRenderPackageItem(Bnd::shop::UIGiftPackageItem* item,
                                       const DisCountShopItemCxtData& package) {
    SCRIPT_HOOK(ShopMallVeiw, onRenderPackageItem, item, package);
    engine::runtime::Weak<ShopMallVeiw> self(this);
    if (!item) {
        DebugTool::LogError("ShopMallVeiw: package \"" + package.name + "\" has no package item to draw in");
        return;
    }
    if (item->txt_packageName) GameTool::setTextLabel(*item->txt_packageName, package.name);
    if (item->txt_costNum) GameTool::setTextLabel(*item->txt_costNum, package.numLabel);
    if (auto* price = item->btn_buy) {
        if (price->txt_original) GameTool::setTextLabel(*price->txt_original, package.costItemNums_Original);
        if (price->txt_price) GameTool::setTextLabel(*price->txt_price, package.costItemNums_Discount);
        if (auto* icon = Bnd::as<Bnd::common::UIItemMc>(price->mc_item))
            if (icon->loader_img) loadImge(*icon->loader_img, package.costItemIcon);
        // The click hands over the package as it was drawn, price included, even if
        // onActivtyDataChange has rebuilt the list since.
        price->onClick().set([self, package](engine::ui::EventContext&) {
            if (self && self->contextData) self->contextData->buyPackage(package);
        });
    }
    if (!item->list_item) return;
    auto content = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(package.itemList);
    GameTool::setList<vell::ui::RewardItemCxtData, Bnd::shop::UIPackageItem>(
        *item->list_item, content,
        [self](int32_t, Bnd::shop::UIPackageItem* entry, vell::ui::RewardItemCxtData reward) {
            if (self) self->onRenderRewardList(entry, reward);
        });
    // The fit comes after the list is filled, since the size depends on the entries it holds.
    item->list_item->resizeToFit();
}

// One item of a package's list, in the common need-item frame: its icon, quality, count and tip.
void ShopMallVeiw::onRenderRewardList(Bnd::shop::UIPackageItem* entry,
                                      const vell::ui::RewardItemCxtData& reward) {
    SCRIPT_HOOK(ShopMallVeiw, onRenderRewardList, entry, reward);
    // A missing entry and a needItem of another type both end as a null frame, so the one check
    // below covers both.
    auto* frame = entry ? Bnd::as<Bnd::common::UINeedItemMc>(entry->needItem) : nullptr;
    if (!frame) {
        DebugTool::LogError(
            "ShopMallVeiw: a package's list item has no needItem frame (common.NeedItemMc) for item " +
            reward.itemId);
        return;
    }
    if (frame->txt_label) GameTool::setTextValue(*frame->txt_label, reward.numLabel);
    if (auto* icon = frame->mc_item) {
        if (icon->loader_img) loadImge(*icon->loader_img, reward.icon);
        if (icon->quality) icon->quality->setSelectedIndex(reward.quality);
        if (icon->cshowEffect) icon->cshowEffect->setSelectedIndex(1);
        // The id is text here while the tooltip takes a number. from_chars leaves id at 0 when the
        // text does not start with a number or the number overflows, and it stops at the first
        // other character, so "12a" gives 12.
        std::int32_t id = 0;
        std::from_chars(reward.itemId.data(), reward.itemId.data() + reward.itemId.size(), id);
        if (auto* loader = Bnd::as<ItemLoader>(icon)) loader->setToolTipData(id, ToolTipDir::UP);
    }
}

void ShopMallVeiw::onDisplayUI() {
    SCRIPT_HOOK(ShopMallVeiw, onDisplayUI);
    auto* ui = viewOf(*this);
    if (!ui || !contextData) return;
    onTypeChanged();
    const auto& d = *contextData;
    if (ui->cStatus) ui->cStatus->setSelectedIndex(d.curStatus);
    if (ui->txt_activityTime) GameTool::setTextLabel(*ui->txt_activityTime, d.timeLabel);
    if (ui->value_activityTime) GameTool::setTextLabel(*ui->value_activityTime, d.timeValue);
    if (ui->txt_leftTime) GameTool::setTextLabel(*ui->txt_leftTime, d.leftTimeLabel);
    if (ui->value_leftTime && d.leftTimer) {
        // The timer belongs to the context, not to the view, so the callback holds the text field
        // weakly and skips the update once the field is gone.
        engine::runtime::Weak<engine::ui::TextField> label(ui->value_leftTime);
        d.leftTimer->addLabel([label](const std::string& text) {
            if (auto* t = label.get()) t->setText(text);
        });
    }
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.txt_title);
    if (ui->txt_single1) GameTool::setTextLabel(*ui->txt_single1, d.txt_single1);
    if (ui->txt_single2) GameTool::setTextLabel(*ui->txt_single2, d.txt_single2);
    if (ui->txt_package1) GameTool::setTextLabel(*ui->txt_package1, d.txt_package1);
    if (ui->txt_package2) GameTool::setTextLabel(*ui->txt_package2, d.txt_package2);
}

// Turns a name such as "item3" into the buy button of the single good at index 3. The first "item"
// is cut out wherever it stands and the rest must be one whole number, so "item" alone or "item3x"
// gives null. Names without "item" go to the base class. Packages are not searched.
engine::ui::UiObject* ShopMallVeiw::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(ShopMallVeiw, getButton, buttonName);
    const auto at = buttonName.find("item");
    if (at == std::string::npos) return UIWindowBase::getButton(buttonName);
    const std::string rest = buttonName.substr(0, at) + buttonName.substr(at + 4);
    int index = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    auto* ui = viewOf(*this);
    if (ec != std::errc() || ptr != rest.data() + rest.size() || !ui || !ui->list_single) return nullptr;
    auto* entry = dynamic_cast<engine::ui::Component*>(ui->list_single->getChild(std::to_string(index)));
    return entry ? entry->getChild("btn_buy") : nullptr;
}

void ShopMallVeiw::DestroyWindow() {
    SCRIPT_HOOK(ShopMallVeiw, DestroyWindow);
    // The lists are emptied and the back handler removed while the view can still be reached,
    // before the base class tears the window down.
    if (auto* ui = viewOf(*this)) {
        if (ui->list_single) ui->list_single->removeChildrenToPool();
        if (ui->list_package) ui->list_package->removeChildrenToPool();
        if (ui->btn_back) ui->btn_back->onClick().clear();
    }
    UIWindowBase::DestroyWindow();
    // The context goes last. After the reset, methods and click handlers that test contextData
    // return early.
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Draws the shop window: a menu list, and a detail panel for the selected pack. ShowWindow takes
 * the shop data and draws the list; the first cell drawn while nothing is selected opens its pack.
 * A click builds new detail data and a new controller on the same panel object. curItem remembers
 * the highlighted cell, and infoView owns the controller, which disposes the detail data it shows.
 * Handlers on list cells and buttons outlive single calls, so the window's own handlers hold it
 * weakly.
 */
#include "game/commerce/GiftShopView.h"

#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceWidgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using MenuListData = GiftShopCxtData::MenuListData;

namespace {

// Binds a countdown to a text field (its label variable), which it writes while the field lives.
void attachTimer(const vell::core::TimeCounter::Ptr& timer, engine::ui::TextField* field) {
    // A null timer is an ordinary case: detail data has none until onSyncUserData creates it, and
    // a later redraw binds it.
    if (!timer || !field) return;
    engine::runtime::Weak<engine::ui::TextField> label(field);
    timer->addLabel([label](const std::string& text) {
        if (auto* t = label.get()) GameTool::setTextLabel(*t, text);
    });
}

}  // namespace

// The detail panel

GiftShopInfoMcView::GiftShopInfoMcView(Bnd::welfare::UIGiftShopInfoMc* panel,
                                       std::shared_ptr<GiftShopInfoMcCxtData> data)
    : BaiscViewController(panel) {
    // setData must come last, because it draws the panel at once.
    initData({});
    initUI();
    initEvent();
    setData(std::move(data));
}

void GiftShopInfoMcView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(GiftShopInfoMcView, initData, param);
}

void GiftShopInfoMcView::initUI() {
    SCRIPT_HOOK(GiftShopInfoMcView, initUI);
}

void GiftShopInfoMcView::initEvent() {
    SCRIPT_HOOK(GiftShopInfoMcView, initEvent);
    if (ui && ui->btn_buy)
        ui->btn_buy->onClick().set([this](engine::ui::EventContext&) {
            // contextData is read at click time, so this one handler also serves packs set later
            // through setData.
            if (contextData && !contextData->disposed()) contextData->reBuyGiftPack();
        });
}

void GiftShopInfoMcView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GiftShopInfoMcView, setData, data);
    // The controller disposes the data it replaces. The redraw callback is cut first, so the
    // disposal cannot draw into the panel. Passing the same object again keeps it alive.
    if (contextData && contextData != data) {
        contextData->onDisplayUI = nullptr;
        contextData->dispose();
    }
    // Data of another type casts to null, and onDisplayUI then returns without drawing.
    contextData = std::dynamic_pointer_cast<GiftShopInfoMcCxtData>(data);
    BaiscViewController::setData(std::move(data));
    onDisplayUI();
}

void GiftShopInfoMcView::onDisplayUI() {
    SCRIPT_HOOK(GiftShopInfoMcView, onDisplayUI);
    if (!ui || !contextData || disposed) return;
    const auto& d = *contextData;
    // The detail data carries no pack picture, so it is looked up by id among the pack rows. A
    // pack whose row is not of kGiftPackType gets no picture loaded here.
    if (ui->loader_Item)
        for (const auto& entry : GiftShopCxtData::packRows())
            if (entry.id == d.currentId) loadImge(*ui->loader_Item, entry.icon);
    if (ui->cBack) ui->cBack->setSelectedIndex(d.backStatus);
    if (ui->cLimit) ui->cLimit->setSelectedIndex(d.limitStatus);
    if (ui->cStatus) ui->cStatus->setSelectedIndex(d.vipStatus);
    // Pairs each text field with the string it shows; a field absent from the layout is skipped.
    // The pointers refer into the context data, which stays alive for the whole loop.
    const std::pair<engine::ui::TextField*, const std::string*> texts[] = {
        {ui->txt_giftName, &d.giftName}, {ui->txt_limit, &d.limit},   {ui->txt_limitNum, &d.limitNum},
        {ui->txt_time, &d.time},         {ui->txt_tips, &d.tips},     {ui->txt_fanli, &d.fanli},
        {ui->txt_only, &d.only},         {ui->txt_pecent, &d.percent}};
    for (const auto& [field, text] : texts)
        if (field) GameTool::setTextLabel(*field, *text);
    if (ui->loader_vip) loadImge(*ui->loader_vip, d.vipLV);
    if (ui->list_gift) {
        // The list gets its own shared copy of the rewards, so drawing a cell does not depend on
        // the context data still being there. The renderer does capture this controller, which is
        // why dispose() removes it.
        auto items = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.rewardItems);
        GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
            *ui->list_gift, items,
            [this](int32_t, Bnd::common::UINeedItemMc* cell, vell::ui::RewardItemCxtData reward) {
                commerce::drawRewardCell(*this, cell, reward);
            });
    }
    // The price goes into the text inside the button, and only when the button has the expected
    // component type.
    if (auto* buy = ui->btn_buy ? ui->btn_buy->as<Bnd::common::UIbtn_filletButton>() : nullptr;
        buy && buy->txt_context)
        GameTool::setTextLabel(*buy->txt_context, d.btn_buyLabel);
    // Repeated on each redraw because onSyncUserData replaces the timer object, and the new one
    // has no label yet.
    attachTimer(d.leftTimer, ui->txt_cd);
}

void GiftShopInfoMcView::dispose() {
    SCRIPT_HOOK(GiftShopInfoMcView, dispose);
    // The panel object outlives this controller and is reused for the next pack, so the click
    // handler and the renderer, which both capture this, have to go now.
    if (ui) {
        if (ui->btn_buy) ui->btn_buy->onClick().clear();
        if (ui->list_gift) ui->list_gift->setItemRenderer({});
    }
    if (contextData) {
        // Both callbacks are removed before the data is disposed, so nothing it does on the way
        // out reaches this controller.
        contextData->onDisplayUI = nullptr;
        contextData->onBatchUpdate = nullptr;
        contextData->dispose();
    }
    contextData.reset();
    _data.reset();
    BaiscViewController::dispose();
}

// The shop window

void GiftShopView::SetWindowId() {
    SCRIPT_HOOK(GiftShopView, SetWindowId);
    setID(ViewType::GiftShop);
}

void GiftShopView::InitWindowData() {
    SCRIPT_HOOK(GiftShopView, InitWindowData);
    resURL = "bnd/welfare";
    packageName = "welfare";
    componentName = "GiftShopView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void GiftShopView::InitWindow() {
    SCRIPT_HOOK(GiftShopView, InitWindow);
    if (auto* ui = getUI<Bnd::welfare::UIGiftShopView>(); ui && ui->btn_back) {
        // The handler holds the window weakly, so a click that arrives after the window is gone
        // does nothing.
        engine::runtime::Weak<GiftShopView> self(this);
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    }
    BaseActivityView::InitWindow();
}

void GiftShopView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GiftShopView, ShowWindow, data);
    // The base call goes first, since contextData is read right after it.
    BaseActivityView::ShowWindow(data);
    auto model = std::dynamic_pointer_cast<GiftShopCxtData>(contextData);
    if (!model) return;
    // Other shop data drops the highlight and empties curItem, which makes the next drawn cell
    // select itself. Showing the same data again keeps the player's selection.
    if (model != shopData) {
        if (auto* held = curItem.get(); held && held->cStatus) held->cStatus->setSelectedIndex(0);
        curItem = {};
    }
    shopData = std::move(model);
    onDisplayUI();
}

void GiftShopView::onDisplayUI() {
    SCRIPT_HOOK(GiftShopView, onDisplayUI);
    auto* ui = getUI<Bnd::welfare::UIGiftShopView>();
    if (!ui || !shopData) return;
    if (ui->list_menu) {
        engine::runtime::Weak<GiftShopView> self(this);
        // A copy shared with the list, so later cell drawing does not read shopData, which can be
        // replaced or released.
        auto menu = std::make_shared<const std::vector<MenuListData>>(shopData->menuList);
        GameTool::setList<MenuListData, Bnd::welfare::UIgiftMenuItem>(
            *ui->list_menu, menu,
            [self](int32_t idx, Bnd::welfare::UIgiftMenuItem* item, MenuListData entry) {
                if (self && item) self->onRenderMenu(idx, *item, entry);
            });
    }
    // The shop's own timer also writes the panel's countdown, so it can run before the pack's data
    // has a timer.
    if (ui->giftInfoMc) attachTimer(shopData->leftTimer, ui->giftInfoMc->txt_cd);
}

void GiftShopView::onRenderMenu(int32_t idx, Bnd::welfare::UIgiftMenuItem& item, const MenuListData& data) {
    SCRIPT_HOOK(GiftShopView, onRenderMenu, idx, item, data);
    // Stores the record on the cell; onClickMenu reads it back and needs exactly this type.
    item.setData(data);
    if (item.loader_img) loadImge(*item.loader_img, data.icon);
    if (item.txt_name) GameTool::setTextLabel(*item.txt_name, data.name);
    engine::runtime::Weak<GiftShopView> self(this);
    engine::runtime::Weak<Bnd::welfare::UIgiftMenuItem> clicked(&item);
    item.onClick().set([self, clicked](engine::ui::EventContext&) {
        if (self && clicked) self->onClickMenu(*clicked);
    });
    // Only the first cell drawn without a selection goes on. With three packs, cell 0 opens its
    // pack and sets curItem through selecteItem, and cells 1 and 2 return here.
    if (curItem) return;
    auto* ui = getUI<Bnd::welfare::UIGiftShopView>();
    if (ui && ui->giftInfoMc) {
        auto detail = std::make_shared<GiftShopInfoMcCxtData>(data.id);
        // A controller left from earlier shop data is reused, and its setData disposes the old
        // pack's data.
        if (infoView)
            infoView->setData(detail);
        else
            infoView = std::make_unique<GiftShopInfoMcView>(ui->giftInfoMc, detail);
    }
    if (ui && ui->list_menu) ui->list_menu->scrollToView(idx);
    selecteItem(item);
}

void GiftShopView::onClickMenu(Bnd::welfare::UIgiftMenuItem& item) {
    SCRIPT_HOOK(GiftShopView, onClickMenu, item);
    // The pointer form of any_cast gives null for an empty or different value, and the open pack
    // then stays as it is.
    const auto* data = std::any_cast<MenuListData>(&item.data());
    auto* ui = getUI<Bnd::welfare::UIGiftShopView>();
    if (!data || !ui || !ui->giftInfoMc) return;
    auto detail = std::make_shared<GiftShopInfoMcCxtData>(data->id);
    // The old controller must be disposed before the new one is built. Both work on the same
    // panel, so the other order would clear the buy handler and the reward renderer just
    // installed.
    if (infoView) infoView->dispose();
    infoView = std::make_unique<GiftShopInfoMcView>(ui->giftInfoMc, detail);
    selecteItem(item);
}

void GiftShopView::selecteItem(Bnd::welfare::UIgiftMenuItem& item) {
    SCRIPT_HOOK(GiftShopView, selecteItem, item);
    // The old cell is reset before the new one is marked, so selecting the current cell again
    // still ends on page 1.
    if (auto* held = curItem.get(); held && held->cStatus) held->cStatus->setSelectedIndex(0);
    if (item.cStatus) item.cStatus->setSelectedIndex(1);
    curItem = engine::runtime::Weak<Bnd::welfare::UIgiftMenuItem>(&item);
}

void GiftShopView::DestroyWindow() {
    SCRIPT_HOOK(GiftShopView, DestroyWindow);
    // Runs before the base teardown because the controller still touches the panel's button and
    // list.
    if (infoView) infoView->dispose();
    infoView.reset();
    BaseActivityView::DestroyWindow();
    shopData.reset();
    curItem = {};
}

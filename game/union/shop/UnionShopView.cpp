/*
 * Shows the shop's goods and the player's contributions and passes purchase clicks to the model.
 * ShowWindow adopts the model and calls onDisplayUI, which sets the labels, has onBatchUpdate
 * write the contribution values and gives the goods to the list, whose renderer calls drawRow. The
 * split lets contributions be refreshed without touching the goods. Callbacks hold the window
 * weakly and look up the model when clicked.
 */
#include "game/union/shop/UnionShopView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "game/items/ItemLoader.h"
#include "game/union/UnionWidgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Row = UnionShopCxtData::UnionShopItemCxtData;

void UnionShopView::SetWindowId() {
    SCRIPT_HOOK(UnionShopView, SetWindowId);
    setID(vell::ui::ViewType::UnionShop);
}

void UnionShopView::InitWindowData() {
    SCRIPT_HOOK(UnionShopView, InitWindowData);
    setScreenPackage(*this, "union", "UnionShopView");
}

void UnionShopView::InitWindow() {
    SCRIPT_HOOK(UnionShopView, InitWindow);
    UIWindowBase::InitWindow();
    // DestroyWindow undoes this binding.
    if (auto* ui = view()) bindBack(*this, ui->btn_back);
}

void UnionShopView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionShopView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    // Drawing precedes the base call so the window opens filled; the scroll to the top follows
    // both and is not repeated by a redraw.
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    if (auto* ui = view()) scrollListTop(ui->list_item);
}

// Writes values only. The label of txt_hisconstrut is set in onDisplayUI, so this method alone
// does not complete that field.
void UnionShopView::onBatchUpdate() {
    SCRIPT_HOOK(UnionShopView, onBatchUpdate);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_hisconstrut, contextData->hisconstrut);
    GameTool::setOptionalValue(ui->txt_construt, contextData->construt);
}

void UnionShopView::onDisplayUI() {
    SCRIPT_HOOK(UnionShopView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_title, contextData->title);
    GameTool::setOptionalLabel(ui->txt_hisconstrut, contextData->label1);
    // Called directly so that a full redraw and a contribution update write the values in the same
    // way.
    onBatchUpdate();
    if (!ui->list_item) return;
    engine::runtime::Weak<UnionShopView> self(this);
    GameTool::setList<Row, Bnd::union_::UIUnionShopItem>(
        *ui->list_item, contextData->shopItemList,
        [self](std::int32_t, Bnd::union_::UIUnionShopItem* item, Row row) {
            if (self && item) self->drawRow(*item, row);
        });
}

void UnionShopView::drawRow(Bnd::union_::UIUnionShopItem& item, const Row& row) {
    // Status numbers serve as controller pages: 0 Lock, 1 CanBuy, 2 LimitBuy. The two orders must
    // stay equal.
    if (item.cstatus) item.cstatus->setSelectedIndex(static_cast<int>(row.status));
    GameTool::setOptionalLabel(item.txt_name, row.itemName);
    const bool locked = row.status == UnionShopCxtData::UnionShopItemStatus::Lock;
    // The count, such as "3/5", is shown in each state. Only the label changes: a locked good
    // gives the level it needs, another the usual limit text.
    if (item.txt_limitLabel) {
        GameTool::setTextValue(*item.txt_limitLabel, row.buyNum);
        GameTool::setTextLabel(*item.txt_limitLabel, locked ? row.lockDes : contextData->label2);
    }
    // If mc_item is not an ItemLoader, tooltip and icon are skipped and the rest of the row is
    // still drawn.
    if (auto* icon = Bnd::as<ItemLoader>(item.mc_item)) {
        icon->setToolTipData(row.itemId, ToolTipDir::UP);
        if (icon->loader_img) icon->loader_img->setUrl(row.itemImg);
    }
    auto* button = item.btn_buy;
    if (!button) return;
    GameTool::setOptionalValue(button->txt_price, std::to_string(row.need_contribution));
    engine::runtime::Weak<UnionShopView> self(this);
    // The row is copied into the handler because the model empties its list on new shop data and
    // on dispose. The lock test therefore uses the status that was drawn.
    button->onClick().set([self, row](engine::ui::EventContext&) {
        // A locked good is not for sale yet; the server judges every other click.
        if (!self || !self->contextData || row.status == UnionShopCxtData::UnionShopItemStatus::Lock) return;
        self->contextData->ExchangeUnionItemReq(row.id);
    });
}

// The back button is unbound before the base teardown. Disposing the model empties its goods, and
// the reset makes later buy clicks stop at the contextData test.
void UnionShopView::DestroyWindow() {
    SCRIPT_HOOK(UnionShopView, DestroyWindow);
    if (auto* ui = view()) unBind(*this, {ui->btn_back});
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

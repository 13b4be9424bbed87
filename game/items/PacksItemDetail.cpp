/*
 * Drives the bag's detail panel for the selected item. resetData picks a page from the item's
 * kind, fills it through one of the SetBagItem methods, binds the use button and sets up the
 * amount slider. The chosen amount and hero are written back into the shared BagPackCxtData, where
 * the use action can find them. List rows register themselves as they are drawn: compose rows in
 * itemList, which OpenComposeItemView checks for shortages, and hero rows through curHero and
 * onClickHero.
 */
#include "game/items/PacksItemDetail.h"

#include <algorithm>

#include "content/resources/CreateObj.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "model/AreaHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

// Maps the item's function kind to a page by its numeric value, so the two enums must keep the
// same numbers for 0 to 5. The result is also stored in type, which the default case of resetData
// uses.
PacksItemDetail::ItemWindowType PacksItemDetail::GetBagType(BagPackCxtData::ItemFuncType funcType) {
    SCRIPT_HOOK(PacksItemDetail, GetBagType, funcType);
    const auto value = static_cast<std::int32_t>(funcType);
    // A value outside 0 to 5 leaves type as it was, so the previous page kind is returned.
    if (value >= 0 && value <= 5) type = static_cast<ItemWindowType>(value);
    return type;
}

void PacksItemDetail::resetData(std::shared_ptr<BagPackCxtData> contentData) {
    SCRIPT_HOOK(PacksItemDetail, resetData, contentData);
    contextData = std::move(contentData);
    // A null model is stored, but the widgets keep showing what they had.
    if (!contextData) return;
    switch (GetBagType(contextData->currentItemData.funcType)) {
        case ItemWindowType::Compose:
            SetBagItemCompose(ItemWindowType::Compose, contextData->getItemDataInfo_Compose());
            break;
        case ItemWindowType::SingHero:
        case ItemWindowType::BatchHero:
            // Both hero kinds show page 1.
            isReset = true;
            // No row has index -1, so the first click after a reset is not taken for a repeat by
            // onClickHeroCB. This and isReset must be set before the list is filled, because
            // onUpdateHero reads isReset while drawing.
            count = -1;
            SetBagItemHero(ItemWindowType::canSingleUse,
                           contextData->getItemDataInfo_Hero(contextData->currentItemData.objectofType,
                                                             contextData->currentItemData.itemType));
            // Scrolling to row 0 needs a row to exist, so an empty hero list is left alone.
            if (list_hero && list_hero->numItems() > 0) list_hero->scrollToView(0);
            break;
        default:
            SetBagItem(type, contextData->getItemDataInfo_More());
            break;
    }
    if (auto* bar = Bnd::as<vell::ui::SliderCom>(slider)) {
        const bool first = bar->max() == 0 || bar->isFirstInit;
        engine::runtime::Weak<PacksItemDetail> self(this);
        // The slider's upper end is the number held, and its callback writes the chosen amount
        // into the model through SetValue. The panel is held weakly because the slider keeps the
        // callback.
        bar->init(static_cast<double>(contextData->currentItemData.itemNums), first ? 0 : 1,
                  vell::core::Callback<long>([self](long nums) {
                      if (self) self->SetValue(nums);
                  }));
        if (contextData->currentItemData.itemNums == 1) bar->Update();
    }
    // Set last, so that the amount starts at 1 whatever the slider reported while it was being set
    // up.
    contextData->currentNums = 1;
}

void PacksItemDetail::setUse(std::function<void()> action) {
    SCRIPT_HOOK(PacksItemDetail, setUse, action);
    // The old connection is let go before a new one is made; otherwise one click would also run
    // the action of an item shown earlier. An empty action leaves the button without a handler.
    useClick_ = {};
    if (btn_use && action)
        useClick_ = btn_use->onClick().add([action](engine::ui::EventContext&) { action(); });
}

void PacksItemDetail::SetBagItem(ItemWindowType page, const BagPackCxtData::BagItemMoreCxtData& itemData) {
    SCRIPT_HOOK(PacksItemDetail, SetBagItem, page, itemData);
    if (pos) pos->setSelectedIndex(contextData->currentItemData.pos);
    if (cType) cType->setSelectedIndex(static_cast<int>(page));
    if (txt_itemName) GameTool::setTextLabel(*txt_itemName, itemData.name);
    if (txt_itemEffect) GameTool::setTextLabel(*txt_itemEffect, itemData.effectLabel);
    if (txt_fromLable) GameTool::setTextLabel(*txt_fromLable, itemData.fromLabel);
    if (auto* label = btn_use ? btn_use->as<engine::ui::Label>() : nullptr)
        label->setTitle(contextData->btn_sy);
    // The button's handler does not keep the model alive, and a click after the model is gone does
    // nothing.
    std::weak_ptr<BagPackCxtData> model = contextData;
    setUse([model] {
        if (auto m = model.lock()) m->BagUseItem();
    });
}

void PacksItemDetail::SetBagItemCompose(ItemWindowType page,
                                        const BagPackCxtData::BagItemComposeCxtData& itemData) {
    SCRIPT_HOOK(PacksItemDetail, SetBagItemCompose, page, itemData);
    if (pos) pos->setSelectedIndex(contextData->currentItemData.pos);
    if (cType) cType->setSelectedIndex(static_cast<int>(page));
    if (txt_itemName) GameTool::setTextLabel(*txt_itemName, itemData.name);
    if (txt_itemEffect) GameTool::setTextLabel(*txt_itemEffect, itemData.effectLabel);
    if (txt_compose) GameTool::setTextLabel(*txt_compose, itemData.label);
    // Cleared before the list is filled, since onUpdateItem appends a cell for each row it draws;
    // leftover cells would count in the shortage check for the new item.
    itemList.clear();
    engine::runtime::Weak<PacksItemDetail> panel(this);
    if (list_composeItem)
        GameTool::setList<NeedItemCxtData, Bnd::common::UINeedItemMc>(
            *list_composeItem, std::make_shared<const std::vector<NeedItemCxtData>>(itemData.needList),
            [panel](int32_t idx, Bnd::common::UINeedItemMc* cell, NeedItemCxtData need) {
                if (panel && cell) panel->onUpdateItem(idx, *cell, need);
            });
    if (auto* label = btn_use ? btn_use->as<engine::ui::Label>() : nullptr)
        label->setTitle(contextData->btn_hc);
    engine::runtime::Weak<PacksItemDetail> self(this);
    // The id is fixed when the page is filled; showing another item goes through resetData, which
    // binds a new handler.
    const std::int64_t id = contextData->currentItemData.itemId;
    setUse([self, id] {
        if (self) self->OpenComposeItemView(id);
    });
}

void PacksItemDetail::onUpdateItem(std::int32_t idx, Bnd::common::UINeedItemMc& item,
                                   const NeedItemCxtData& data) {
    SCRIPT_HOOK(PacksItemDetail, onUpdateItem, idx, item, data);
    if (item.txt_label) GameTool::setTextValue(*item.txt_label, data.numLabel);
    if (auto* icon = item.mc_item) {
        if (icon->loader_img) vell::content::CreateObj::loadImage(icon->loader_img, data.icon);
        if (icon->status) icon->status->setSelectedIndex(static_cast<int>(data.status));
        if (icon->quality) icon->quality->setSelectedIndex(data.quality);
    }
    // Kept for two later uses: OpenComposeItemView reads the cell's status, and dispose releases
    // its image.
    itemList.emplace_back(&item);
}

void PacksItemDetail::SetBagItemHero(ItemWindowType page,
                                     const BagPackCxtData::BagItemHeroCxtData& itemData) {
    SCRIPT_HOOK(PacksItemDetail, SetBagItemHero, page, itemData);
    if (pos) pos->setSelectedIndex(contextData->currentItemData.pos);
    if (cType) cType->setSelectedIndex(static_cast<int>(page));
    if (txt_itemName) GameTool::setTextLabel(*txt_itemName, itemData.name);
    if (txt_itemEffect) GameTool::setTextLabel(*txt_itemEffect, itemData.effectLabel);
    // The selection and the click connections of the previous item go first, because drawing the
    // new rows fills both again.
    curHero = {};
    onClickHero.clear();
    using Hero = BagPackCxtData::BagHeroData;
    engine::runtime::Weak<PacksItemDetail> self(this);
    if (list_hero)
        GameTool::setList<Hero, Bnd::bagpack::UIHeroItemButton>(
            *list_hero, std::make_shared<const std::vector<Hero>>(itemData.heroList),
            [self](int32_t idx, Bnd::bagpack::UIHeroItemButton* cell, Hero hero) {
                if (self && cell) self->onUpdateHero(idx, *cell, hero);
            });
    if (auto* label = btn_use ? btn_use->as<engine::ui::Label>() : nullptr)
        label->setTitle(contextData->btn_sy);
    std::weak_ptr<BagPackCxtData> model = contextData;
    // The hero item use window takes a copy of the hero-item record and the item's kind.
    setUse([model, itemData] {
        auto m = model.lock();
        // The hook is read at click time, so it may be installed after this page was filled; while
        // it is empty, a click does nothing.
        const auto& show = AreaHooks::current().showHeroItemUse;
        if (!m || !show) return;
        show(itemData, static_cast<std::int32_t>(m->currentItemData.itemType));
    });
}

void PacksItemDetail::onUpdateHero(std::int32_t idx, Bnd::bagpack::UIHeroItemButton& item,
                                   const BagPackCxtData::BagHeroData& data) {
    SCRIPT_HOOK(PacksItemDetail, onUpdateHero, idx, item, data);
    if (auto* head = item.mc_Icon ? Bnd::child<engine::ui::Loader>(item.mc_Icon, "img_head") : nullptr)
        vell::content::CreateObj::loadImage(head, data.icon);
    // Row 0 is the default choice after a reset, until onClickHeroCB clears isReset; from then on,
    // redrawing row 0 does not take the selection back.
    const bool first = idx == 0 && isReset;
    if (item.status) item.status->setSelectedIndex(first ? 1 : 0);
    if (first) {
        curHero = &item;
        if (contextData) contextData->currentTargetId = data.heroId;
    } else if (!curHero) {
        selecteHero(item, data.heroId, idx);
    }
    engine::runtime::Weak<PacksItemDetail> self(this);
    engine::runtime::Weak<Bnd::bagpack::UIHeroItemButton> cell(&item);
    // The connection is stored so that the next fill or dispose can drop it; the panel and the
    // cell are both held weakly, and the hero's data is copied.
    onClickHero.push_back(item.onClick().add([self, cell, data](engine::ui::EventContext&) {
        if (self && cell) self->onClickHeroCB(*cell, data);
    }));
}

void PacksItemDetail::onClickHeroCB(Bnd::bagpack::UIHeroItemButton& item,
                                    const BagPackCxtData::BagHeroData& data) {
    SCRIPT_HOOK(PacksItemDetail, onClickHeroCB, item, data);
    isReset = false;
    // A click on the row already chosen is ignored: with count at 2, clicking row 2 returns here,
    // while clicking row 0 scrolls to the top and moves the selection.
    if (data.idx == count) return;
    if (data.idx == 0 && list_hero) list_hero->scrollToView(0);
    selecteHero(item, data.heroId, data.idx);
}

void PacksItemDetail::selecteHero(Bnd::bagpack::UIHeroItemButton& hero, std::int32_t heroId,
                                  std::int32_t idx) {
    SCRIPT_HOOK(PacksItemDetail, selecteHero, hero, heroId, idx);
    // The old cell is switched off before the new one is switched on, so choosing the same cell
    // again still ends with it highlighted.
    if (auto* last = curHero.get(); last && last->status) last->status->setSelectedIndex(0);
    count = idx;
    if (contextData) contextData->currentTargetId = heroId;
    if (hero.status) hero.status->setSelectedIndex(1);
    curHero = &hero;
}

void PacksItemDetail::SetValue(std::int64_t currentNums) {
    SCRIPT_HOOK(PacksItemDetail, SetValue, currentNums);
    if (contextData) contextData->currentNums = currentNums;
}

void PacksItemDetail::OpenComposeItemView(std::int64_t itemID) {
    SCRIPT_HOOK(PacksItemDetail, OpenComposeItemView, itemID);
    auto* ui = vell::ui::UIMgr::getInstance();
    // The shortage is read from the drawn cells, not from the model, so onUpdateItem must have set
    // their status first. Statuses 0, 1, 0 block the compose because of the middle row; an empty
    // list blocks nothing.
    canNotCompose = std::any_of(itemList.begin(), itemList.end(), [](const auto& row) {
        const auto* icon = row ? row->mc_item : nullptr;
        return icon && icon->status &&
               icon->status->selectedIndex() == static_cast<int>(ItemStatus::NoEnough);
    });
    if (!ui) return;
    if (canNotCompose) {
        ui->showTipBox(vell::core::Language::getText("item_tip_hcclbz"), nullptr);
        return;
    }
    // The id is boxed as an int64_t in slot 0, the slot openCompose reads for this window type.
    ui->ShowWindow(vell::ui::ViewType::ComposeItem, std::vector<std::any>{itemID});
}

void PacksItemDetail::dispose() {
    SCRIPT_HOOK(PacksItemDetail, dispose);
    // Hero images are found through the list's current children, as no separate record of those
    // cells is kept. This has to run before the base dispose at the end, while the children can
    // still be reached.
    if (list_hero)
        for (int i = 0; i < list_hero->numChildren(); ++i)
            if (auto* row = Bnd::as<Bnd::bagpack::UIHeroItemButton>(list_hero->getChildAt(i));
                row && row->mc_Icon)
                vell::content::CreateObj::disposeImage(
                    Bnd::child<engine::ui::Loader>(row->mc_Icon, "img_head"));
    for (const auto& row : itemList)
        if (row && row->mc_item) vell::content::CreateObj::disposeImage(row->mc_item->loader_img);
    // The cells are forgotten after their images are released, and dropping the click connections
    // keeps later clicks from reaching this panel.
    itemList.clear();
    onClickHero.clear();
    useClick_ = {};
    Bnd::bagpack::UIPacksItemDetail::dispose();
}

#include "game/items/PacksItemDetail.h"

#include <algorithm>

#include "content/resources/CreateObj.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/base/AreaHooks.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

PacksItemDetail::ItemWindowType PacksItemDetail::GetBagType(BagPackCxtData::ItemFuncType funcType) {
    SCRIPT_HOOK(PacksItemDetail, GetBagType, funcType);
    const auto value = static_cast<std::int32_t>(funcType);
    if (value >= 0 && value <= 5) type = static_cast<ItemWindowType>(value);
    return type;
}

void PacksItemDetail::resetData(std::shared_ptr<BagPackCxtData> contentData) {
    SCRIPT_HOOK(PacksItemDetail, resetData, contentData);
    contextData = std::move(contentData);
    if (!contextData) return;
    switch (GetBagType(contextData->currentItemData.funcType)) {
        case ItemWindowType::Compose:
            SetBagItemCompose(ItemWindowType::Compose, contextData->getItemDataInfo_Compose());
            break;
        case ItemWindowType::SingHero:
        case ItemWindowType::BatchHero:
            // Both hero kinds show page 1.
            isReset = true;
            count = -1;
            SetBagItemHero(ItemWindowType::canSingleUse,
                           contextData->getItemDataInfo_Hero(contextData->currentItemData.objectofType,
                                                             contextData->currentItemData.itemType));
            if (list_hero && list_hero->numItems() > 0) list_hero->scrollToView(0);
            break;
        default:
            SetBagItem(type, contextData->getItemDataInfo_More());
            break;
    }
    if (auto* bar = dynamic_cast<vell::ui::SliderCom*>(slider)) {
        const bool first = bar->max() == 0 || bar->isFirstInit;
        engine::runtime::Weak<PacksItemDetail> self(this);
        bar->init(static_cast<double>(contextData->currentItemData.itemNums), first ? 0 : 1,
                  vell::core::Callback<long>([self](long nums) {
                      if (self) self->SetValue(nums);
                  }));
    }
    contextData->currentNums = 1;
}

void PacksItemDetail::setUse(std::function<void()> action) {
    SCRIPT_HOOK(PacksItemDetail, setUse, action);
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
    statuses_.clear();
    for (const auto& need : itemData.needList) statuses_.push_back(need.status);
    if (list_composeItem)
        GameTool::setList<NeedItemCxtData, Bnd::common::UINeedItemMc>(
            *list_composeItem, std::make_shared<const std::vector<NeedItemCxtData>>(itemData.needList),
            [](int32_t, Bnd::common::UINeedItemMc* cell, NeedItemCxtData need) {
                if (!cell) return;
                if (cell->txt_label) GameTool::setTextValue(*cell->txt_label, need.numLabel);
                if (auto* icon = cell->mc_item) {
                    if (icon->loader_img) vell::content::CreateObj::loadImage(icon->loader_img, need.icon);
                    if (icon->status) icon->status->setSelectedIndex(static_cast<int>(need.status));
                    if (icon->quality) icon->quality->setSelectedIndex(need.quality);
                }
            });
    if (auto* label = btn_use ? btn_use->as<engine::ui::Label>() : nullptr)
        label->setTitle(contextData->btn_hc);
    engine::runtime::Weak<PacksItemDetail> self(this);
    const std::int64_t id = contextData->currentItemData.itemId;
    setUse([self, id] {
        if (self) self->OpenComposeItemView(id);
    });
}

void PacksItemDetail::SetBagItemHero(ItemWindowType page,
                                     const BagPackCxtData::BagItemHeroCxtData& itemData) {
    SCRIPT_HOOK(PacksItemDetail, SetBagItemHero, page, itemData);
    if (pos) pos->setSelectedIndex(contextData->currentItemData.pos);
    if (cType) cType->setSelectedIndex(static_cast<int>(page));
    if (txt_itemName) GameTool::setTextLabel(*txt_itemName, itemData.name);
    if (txt_itemEffect) GameTool::setTextLabel(*txt_itemEffect, itemData.effectLabel);
    curHero = {};
    heroClicks_.clear();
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
        const auto& show = AreaHooks::current().showHeroItemUse;
        if (!m || !show) return;
        show(itemData, static_cast<std::int32_t>(m->currentItemData.itemType));
    });
}

void PacksItemDetail::onUpdateHero(std::int32_t idx, Bnd::bagpack::UIHeroItemButton& item,
                                   const BagPackCxtData::BagHeroData& data) {
    SCRIPT_HOOK(PacksItemDetail, onUpdateHero, idx, item, data);
    if (auto* head =
            item.mc_Icon ? dynamic_cast<engine::ui::Loader*>(item.mc_Icon->getChild("img_head")) : nullptr)
        vell::content::CreateObj::loadImage(head, data.icon);
    const bool first = idx == 0 && isReset;
    if (item.status) item.status->setSelectedIndex(first ? 1 : 0);
    if (first) {
        curHero = &item;
        count = 0;
        if (contextData) contextData->currentTargetId = data.heroId;
    } else if (!curHero) {
        selecteHero(item, data.heroId, idx);
    }
    engine::runtime::Weak<PacksItemDetail> self(this);
    engine::runtime::Weak<Bnd::bagpack::UIHeroItemButton> cell(&item);
    heroClicks_.push_back(item.onClick().add([self, cell, data](engine::ui::EventContext&) {
        if (self && cell) self->onClickHeroCB(*cell, data);
    }));
}

void PacksItemDetail::onClickHeroCB(Bnd::bagpack::UIHeroItemButton& item,
                                    const BagPackCxtData::BagHeroData& data) {
    SCRIPT_HOOK(PacksItemDetail, onClickHeroCB, item, data);
    isReset = false;
    if (data.idx == count) return;
    if (data.idx == 0 && list_hero) list_hero->scrollToView(0);
    selecteHero(item, data.heroId, data.idx);
}

void PacksItemDetail::selecteHero(Bnd::bagpack::UIHeroItemButton& hero, std::int32_t heroId,
                                  std::int32_t idx) {
    SCRIPT_HOOK(PacksItemDetail, selecteHero, hero, heroId, idx);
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
    canNotCompose = std::find(statuses_.begin(), statuses_.end(), ItemStatus::NoEnough) != statuses_.end();
    if (!ui) return;
    if (canNotCompose) {
        ui->showTipBox(vell::core::Language::getText("item_tip_hcclbz"), nullptr);
        return;
    }
    ui->ShowWindow(vell::ui::ViewType::ComposeItem, std::vector<std::any>{itemID});
}

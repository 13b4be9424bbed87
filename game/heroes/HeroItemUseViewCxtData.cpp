/*
 * Prepares the texts for using one item on a hero and decides what a click does. The constructor
 * fills the item fields, then subscribes to the item's record and to the record of each listed
 * hero; from then on the two change handlers refresh the texts and ask for a redraw. After a use,
 * the new count and hero values arrive through those subscriptions, while the reply callback just
 * redraws.
 */
#include "game/heroes/HeroItemUseViewCxtData.h"

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

// The hero rows are copied, so replacing them later leaves the caller's item data as it was.
HeroItemUseViewCxtData::HeroItemUseViewCxtData(const BagPackCxtData::BagItemHeroCxtData& itemData,
                                               ItemType itemType)
    : curItemType(itemType), heroDetails(std::make_shared<std::vector<BagHeroData>>(itemData.heroList)) {
    if (auto* mgr = HeroDataMgr::getInstance()) list = mgr->getHeroList();
    tips = Language::getText("txt_daojubuzu");
    title = Language::getText("hero_recruit_txt_rcxq");
    btnLabel = "[color=23]" + Language::getText("btn_shiyong");
    txt_itemName = itemData.name;
    curItemId = itemData.id;
    curItemNum = BagDataMgr::getItemNums(std::int64_t{itemData.id});
    // Count held over the one needed: with 3 in the bag this reads "(3/1)".
    txt_itemNum = "(" + std::to_string(curItemNum) + "/1)";
    txt_itemDesc = itemData.effectLabel;
    itemIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                    std::to_string(itemData.id));
    curItemData = {itemData.id, itemData.name, itemData.effectLabel, itemIcon};
    addPropertyChange<std::shared_ptr<ItemData>>(
        std::string(BagDataMgr::kItemKey) + std::to_string(curItemId),
        [this](const std::shared_ptr<ItemData>&, const std::shared_ptr<ItemData>& current, bool) {
            if (current) onItemChanged(current->itemNums());
        });
    // Ids are collected first because `followHeroRecord` runs its callback at once, and
    // `onHeroChanged` overwrites entries of `heroDetails`; the loop should not walk that vector
    // meanwhile.
    std::vector<std::int32_t> ids;
    for (const auto& row : *heroDetails) ids.push_back(row.heroId);
    for (const std::int32_t id : ids)
        followHeroRecord(*this, id, [this](const HeroData& hero) { onHeroChanged(hero); });
}

void HeroItemUseViewCxtData::onItemChanged(std::int64_t count) {
    SCRIPT_HOOK(HeroItemUseViewCxtData, onItemChanged, count);
    curItemNum = count;
    // A count of 0 gives "[color=6](0/1)" and 3 gives "[color=24](3/1)".
    txt_itemNum = std::string(count < 1 ? "[color=6](" : "[color=24](") + std::to_string(count) + "/1)";
    reDrawUI();
}

void HeroItemUseViewCxtData::onHeroChanged(const HeroData& hero) {
    SCRIPT_HOOK(HeroItemUseViewCxtData, onHeroChanged, hero);
    const auto* item = BagDataMgr::getConfig(std::int64_t{curItemId});
    const auto gives = item ? vell::ui::GameTool::toList(item->open_get()) : std::vector<std::string>{};
    // The first entry of `open_get` is taken as an item id: "1005" gives 1005. An empty list or
    // text that is not a number gives 0, which matches no case in `GetCurrentOpenGetItem`, so the
    // value after the colon stays blank.
    const std::int32_t k = gives.empty() ? 0 : vell::content::parseInt32(gives.front()).value_or(0);
    const auto* given = BagDataMgr::getConfig(std::int64_t{k});
    const auto* row = hero.config();
    for (auto& entry : *heroDetails) {
        if (entry.heroId != hero.data.heroid()) continue;
        BagPackCxtData::BagHeroData fresh;
        fresh.heroId = entry.heroId;
        fresh.heroName = row ? vellGameData::realName(*row) : std::string();
        fresh.icon = row ? vellGameData::heroIcon(*row) : std::string();
        // The item type picks the figure shown: intimacy for Skill items, talent value for the
        // rest.
        fresh.property = curItemType == ItemType::Skill
                             ? Language::getText("hero_txt_qmd1") + ":" + hero.intimacyText()
                             : Language::getText("vip_txt_zzz") + ":" + std::to_string(hero.talenValue());
        fresh.propertyExp = (given ? vellGameData::realName(*given) : std::string()) + ":" +
                            GetCurrentOpenGetItem(k, hero).value_or("");
        entry = std::move(fresh);
    }
    reDrawUI();
}

std::optional<std::string> HeroItemUseViewCxtData::GetCurrentOpenGetItem(std::int32_t itemId,
                                                                         const HeroData& heroData) {
    SCRIPT_HOOK_STATIC(HeroItemUseViewCxtData, GetCurrentOpenGetItem, itemId, heroData);
    switch (itemId) {
        case 1001:
            return std::to_string(heroData.data.talentexp());
        case 1005:
            return heroData.intimacyProgressLabel();
        case 1006:
            return std::to_string(heroData.fashionValue());
        // `onHeroChanged` turns the empty result into blank text, so an id without a case costs a
        // log line and not the row.
        default:
            vell::core::DebugTool::Log("没有找到打开奖励道具");
            return std::nullopt;
    }
}

void HeroItemUseViewCxtData::HeroItemUseItem(std::int32_t heroId) {
    SCRIPT_HOOK(HeroItemUseViewCxtData, HeroItemUseItem, heroId);
    auto* bag = BagDataMgr::getInstance();
    if (!bag) return;
    // `weak_from_this` gives an empty pointer instead of throwing when no shared_ptr owns the
    // model.
    std::weak_ptr<BaseWindowContextData> self = weak_from_this();
    bag->UseItemReq(curItemId, 1, heroId, UseItemType::HeroUseItem, [self] {
        if (auto model = self.lock()) model->reDrawUI();
    });
}

void HeroItemUseViewCxtData::onUseClick(std::int32_t heroId) {
    SCRIPT_HOOK(HeroItemUseViewCxtData, onUseClick, heroId);
    auto* ui = vell::ui::UIMgr::getInstance();
    // Tested before `>= 1`, which would otherwise take the counts meant for the number dialog. A
    // single use goes out even when there is no UIMgr; the dialog and the tip need one.
    if (curItemNum >= kCountDialogFrom) {
        if (ui) showSelectNumForHeroView(*ui, curItemData, heroId);
    } else if (curItemNum >= 1) {
        HeroItemUseItem(heroId);
    } else if (ui) {
        ui->showTipBox(tips, nullptr);
    }
}

/*
 * Turns configuration tables, language texts and player properties into the strings and lists the
 * window shows. uiSelected decides what is built: 1 fills the list of VIP levels, other values
 * fill the recharge panel, and a redraw follows. A tab switch builds from the stored level, while
 * a level change passes the new value to the builder and stores it afterwards. The money list is
 * separate from the tabs and is rebuilt when the first-recharge list changes.
 */
#include "game/commerce/VipViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipCardViewCxtData.h"
#include "model/CommerceText.h"
#include "model/HeroDataMgr.h"

using vell::content::ProtoDatabase;
using vell::core::Language;

namespace {

const vellGameData::TC_VIP* vipRow(std::int32_t level) {
    // The result is null for a level without a row, and buildRecharge uses that to recognise the
    // top level.
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_VIP>(level);
}

int currentVipExp() {
    return Property<int>::getProperty("vipExp")->Value();
}

std::string priceOf(std::int32_t rechargeId) {
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE>(rechargeId);
    // An item whose recharge row is missing gets an empty price and still appears in the list.
    return row ? vellGameData::PriceLabel(*row) : std::string();
}

// The highlight of a gift: the only candidate, else the first hero, else an empty record.
HightestRewardCxtData pickHighlight(const std::vector<HightestRewardCxtData>& candidates) {
    if (candidates.size() == 1) return candidates.front();
    // Item types 1, 2, 2 pick the second candidate; types 1, 3 pick none. A lone candidate has
    // already been returned above, whatever its type.
    for (const auto& c : candidates)
        if (c.itemType == 2) return c;
    return {};
}

}  // namespace

VipViewCxtData::VipViewCxtData(std::int32_t page) {
    uiSelected = page;
    txt_extra = Language::getText("vip_txt_sczs");
    title = tabName1 = Language::getText("vip_txt_cz");
    tabName2 = Language::getText("vip_txt_viptq");
    checkOrderLabel = Language::getText("vip_btn_ddcx");
    monthCardData = std::make_shared<MonthCardViewCxtData>();
    // The subscriptions come before the first build because setTabIdex builds from level, which
    // stays 0 until onVipChange has stored a value.
    OnUIEnable();
    setTabIdex(uiSelected);
}

void VipViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(VipViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<int>("vipLevel", [this](int last, int current, bool) { onVipChange(last, current); });
    using Ids = std::shared_ptr<std::vector<std::int32_t>>;
    addPropertyChange<Ids>("first_recharge_list",
                           [this](const Ids&, const Ids& current, bool) { onFirstChargeChange(current); });
}

void VipViewCxtData::onVipChange(int last, int current) {
    SCRIPT_HOOK(VipViewCxtData, onVipChange, last, current);
    // Only the selected tab is rebuilt; the other one is built by setTabIdex when the player
    // switches to it.
    if (uiSelected == 1)
        buildVipList(current);
    else
        buildRecharge(current);
    level = current;
    reDrawUI();
}

void VipViewCxtData::setTabIdex(std::int32_t idx) {
    SCRIPT_HOOK(VipViewCxtData, setTabIdex, idx);
    uiSelected = idx;
    if (idx == 1)
        buildVipList(level);
    else
        buildRecharge(level);
    reDrawUI();
}

void VipViewCxtData::onFirstChargeChange(const std::shared_ptr<std::vector<std::int32_t>>& current) {
    SCRIPT_HOOK(VipViewCxtData, onFirstChargeChange, current);
    // The list is rebuilt from scratch. If the table is unavailable it stays empty, and the redraw
    // still happens.
    moneyList.clear();
    if (const auto* all = ProtoDatabase::getInstance().GetData<vellGameData::TC_RECHARGE_ITEM>())
        for (const auto& row : *all) {
            if (row.type() != 0) continue;
            MoneyItemData item;
            item.icon = vellGameData::itemIcon(row);
            item.id = row.id();
            item.vipExp = Language::getText("vip_txt_vipjy") + "+" + std::to_string(row.vip_exp());
            item.price = priceOf(row.recharge_id());
            item.starDiamond = std::to_string(row.star_diamond()) + Language::getText("item_name_18");
            item.addtionNum = "+" + std::to_string(row.first_charge_diamond());
            // The bonus applies while the item's id is not in the list. With ids 3 and 5 in it,
            // item 3 gets false and item 4 gets true; a null list gives true for all items.
            item.isFirst =
                !current || std::find(current->begin(), current->end(), row.id()) == current->end();
            moneyList.push_back(std::move(item));
        }
    reDrawUI();
}

void VipViewCxtData::buildRecharge(std::int32_t vipLevel) {
    SCRIPT_HOOK(VipViewCxtData, buildRecharge, vipLevel);
    const int exp = currentVipExp();
    const auto* row = vipRow(vipLevel);
    const auto* next = vipRow(vipLevel + 1);
    // At the top level there is no next row, so the current row stands in. At level 3 with a row
    // for 4, the target and the shown level are 4; if 3 is the last level, both stay at 3 and
    // progress is 100.
    const auto* target = next ? next : row;
    const std::int32_t shown = next ? vipLevel + 1 : vipLevel;
    isMaxVip = next == nullptr;
    // A target without experience counts as reached.
    progress = next && next->vip_exp() > 0
                   ? static_cast<float>(static_cast<double>(exp) / next->vip_exp() * 100.0)
                   : 100.0f;
    label1 = Language::getText("vip_txt_dqdj");
    // With 150 experience and a target of 200, need is 50 and progress is 75. The cast makes the
    // subtraction 64-bit, and a missing target gives 0.
    const std::int64_t need = target ? static_cast<std::int64_t>(target->vip_exp()) - exp : 0;
    label2 = commerce::format("vip_txt_jyczts", {std::to_string(need), std::to_string(shown)});
    vipLevelIcon =
        vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::VipIcon, std::to_string(vipLevel));
    // Clears the previous build's gift, since the paths below may leave some fields unset.
    vipData = {};
    // Below level 1 the panel offers the first-charge gift, which comes from GameConfig and not
    // from a VIP row.
    if (vipLevel < 1) {
        vipData.name = Language::getText("vip_txt_sclbjlyl");
        vipData.itemType = 2;
        // Both values are declared with defaults outside the try block, so a configuration error
        // is logged and the build goes on. If only the hero id fails, the gift that was already
        // read is still shown.
        std::string gift;
        std::int32_t heroId = 0;
        try {
            gift = vell::core::GameConfig::getFirstChargeRewardList();
            heroId = vell::core::GameConfig::FirstChargeHeroId();
        } catch (const vell::core::GameConfig::ConfigError& e) {
            vell::core::DebugTool::LogError(std::string("VipViewCxtData: ") + e.what());
        }
        vipData.itemList = vell::ui::GameTool::RewardItemDataToCxt(gift);
        // An unknown hero id leaves the name, image and talent texts empty.
        if (const auto* hero = HeroDataMgr::getHeroDataT(heroId)) {
            vipData.heroName = vellGameData::realName(*hero);
            vipData.heroImage = vellGameData::heroImage(*hero);
            vipData.talentValue =
                Language::getText("vip_txt_zzz") + std::to_string(HeroDataMgr::getHeroTalentValue(heroId));
        }
        return;
    }
    std::vector<HightestRewardCxtData> candidates;
    if (target) {
        vipData.itemList = vell::ui::GameTool::RewardItemDataToCxt(target->reward());
        for (const auto& item : vipData.itemList) {
            // Item ids arrive as text and are converted to numbers for the lookup. Items without a
            // highlight add no candidate.
            const auto highlight =
                VipCardViewCxtData::highlightOf(std::atoi(item.itemId.c_str()), false, false);
            if (highlight) candidates.push_back(*highlight);
        }
    }
    const auto highlight = pickHighlight(candidates);
    vipData.name = commerce::format("vip_txt_lbjlyl", {std::to_string(shown)});
    vipData.heroName = highlight.name;
    vipData.heroImage = highlight.image;
    vipData.talentValue = Language::getText("vip_txt_zzz") + highlight.value;
    vipData.itemType = highlight.itemType;
}

std::string VipViewCxtData::privilegeLines(const vellGameData::TC_VIP& row, std::int32_t reached) {
    SCRIPT_HOOK_STATIC(VipViewCxtData, privilegeLines, row, reached);
    // The order of the pairs is the order of the lines on screen.
    const std::pair<std::int32_t, const char*> columns[] = {
        {row.max_strength_num(), "vip_txt_cytlsx"},       {row.recover_fortune_num(), "vip_txt_cymfhfyscs"},
        {row.max_vitality_num(), "vip_txt_xtpyhlsx"},     {row.offline_revenue_time(), "vip_txt_lxjbsysczj"},
        {row.max_investment_num(), "vip_txt_tgljcssxzj"},
    };
    // Levels the player has reached get the colour tag. With reached at 2, the row for level 2 is
    // coloured and the row for level 3 is plain.
    const std::string value = row.level() > reached ? ":{0}" : ":[clr=24]{0}[/clr]";
    std::string out;
    int number = 0;
    for (const auto& [amount, key] : columns) {
        if (amount == 0) continue;
        if (number > 0) out += "\n";
        // Counts only the printed lines, so a zero amount leaves no gap: amounts 10, 0, 5 are
        // numbered 1 and 2. The line break is added ahead of later lines, so the text never ends
        // with one.
        ++number;
        const std::string line = Language::getText(key) + value;
        // The replacement runs over the joined line, so a {0} inside the language text would be
        // filled in as well.
        out += std::to_string(number) + "." +
               vell::core::StringUtils::replaceAll(line, "{0}", std::to_string(amount));
    }
    return out;
}

void VipViewCxtData::buildVipList(std::int32_t vipLevel) {
    SCRIPT_HOOK(VipViewCxtData, buildVipList, vipLevel);
    vipItemDataList.clear();
    if (const auto* all = ProtoDatabase::getInstance().GetData<vellGameData::TC_VIP>())
        for (const auto& row : *all) {
            // Level 0 is the state before any VIP level and gets no entry in the list.
            if (row.level() == 0) continue;
            // The last field is 1 for a reached level and 0 otherwise: a player at level 2 gets 1,
            // 1, 0 for levels 1 to 3.
            vipItemDataList.push_back({row.level(),
                                       commerce::format("vip_txt_viptq1", {std::to_string(row.level())}),
                                       privilegeLines(row, vipLevel), vipLevel >= row.level() ? 1 : 0});
        }
}

void VipViewCxtData::dispose() {
    SCRIPT_HOOK(VipViewCxtData, dispose);
    BaseWindowContextData::dispose();
    if (monthCardData) monthCardData->dispose();
    // Drops only this object's reference; a page that still holds the card model keeps it alive in
    // its disposed state. With the pointer null, a repeated call skips the card model.
    monthCardData.reset();
}

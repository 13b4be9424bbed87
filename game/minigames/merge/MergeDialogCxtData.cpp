/*
 * Turns hero records, piece rows and reward messages into the finished texts, icon paths and lists
 * that the merge dialogs display. The constructors go straight to initData, so an object is filled
 * once it is built and can be refilled by another call. The hero choice also talks to the server:
 * ChangeMergeGameHeroReq sends the chosen hero, and the reply, routed through eventMethods, closes
 * the window. Missing table rows or heroes do not stop a dialog; they give blank fields or a
 * shorter list.
 */
#include "game/minigames/merge/MergeDialogCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RewardText.h"
#include "content/tables/TC_PIECE_TYPE.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/minigames/merge/GameMainMergeCxtData.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "model/StreetText.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

// The table is static, so it is built on the first call and then shared by the instances. It adds
// the hero-change reply to the handlers of the base class.
const vell::core::MethodTable& MergeChooseViewCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("ChangeMergeGameHeroResp", &MergeChooseViewCxtData::ChangeMergeGameHeroResp)});
    return table;
}

MergeChooseViewCxtData::MergeChooseViewCxtData(std::int32_t hId) {
    initData(hId);
}

void MergeChooseViewCxtData::initData(std::int32_t hId) {
    SCRIPT_HOOK(MergeChooseViewCxtData, initData, hId);
    heroId = hId;
    update();
}

// Rebuilds everything from heroId: 0 gives New with an empty heroData, any other id gives Instead
// with that hero's details. heroData and heroList are emptied before they are filled, so a
// repeated call keeps nothing of the previous hero.
void MergeChooseViewCxtData::update() {
    SCRIPT_HOOK(MergeChooseViewCxtData, update);
    title = Language::getText("piece_txt_xzrc");
    title2 = Language::getText("piece_txt_djtxxzrc");
    txtLabel1 = Language::getText("piece_txt_ypq");
    txtqmd = Language::getText("piece_txt_qmd");
    txtqmjy = Language::getText("piece_txt_qmjy");
    type = DispatchType::New;
    heroData = {};
    auto* heroes = HeroDataMgr::getInstance();
    if (heroId != 0) {
        type = DispatchType::Instead;
        heroData.heroId = heroId;
        if (const auto* row = HeroDataMgr::getHeroDataT(heroId)) {
            heroData.name = vellGameData::realName(*row);
            heroData.icon = vellGameData::heroIcon(*row);
        }
        // When the player's data has no such hero, intimacy keeps its 0 and is still written into
        // its label, while the experience label stays empty.
        if (const auto hero = heroes ? heroes->getHeroById(heroId) : nullptr) {
            heroData.intimacy = hero->intimacy();
            heroData.intimacyExp = hero->data.intimacyexp();
            heroData.intimacyExpLabel = txtqmjy + ":[color=24]" + hero->intimacyProgressLabel();
        }
        heroData.intimacyLabel = txtqmd + ":[color=24]" + std::to_string(heroData.intimacy);
    }
    heroList.clear();
    for (const auto& hero : heroes ? heroes->getHeroList() : std::vector<std::shared_ptr<const HeroData>>{}) {
        const auto& msg = hero->data;
        // The hero already in place is not offered as its own replacement.
        if (type == DispatchType::Instead && msg.heroid() == heroId) continue;
        const auto* row = hero->config();
        // Name and picture come from the table row, so a hero without one cannot be listed;
        // MainRoler heroes are left out as well.
        if (!row || row->hero_type() == static_cast<std::int32_t>(vellGameData::HeroType::MainRoler))
            continue;
        HeroItemInfo item;
        item.name = vellGameData::realName(*row);
        item.intimacy = txtqmd + hero->intimacyText();
        item.intimacyExp = txtqmjy + hero->intimacyProgressLabel();
        item.thumb = vellGameData::heroThumb(*row);
        item.qualityIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Quality,
                                                                std::to_string(msg.starlevel()));
        item.id = msg.heroid();
        item.fashionValue = hero->fashionValue();
        heroList.push_back(std::move(item));
    }
    // Highest fashionValue first. The sort is stable, so equal heroes keep the order of
    // getHeroList: 30, 50, 30 becomes 50 followed by the two 30s in their former order.
    std::stable_sort(heroList.begin(), heroList.end(), [](const HeroItemInfo& a, const HeroItemInfo& b) {
        return a.fashionValue > b.fashionValue;
    });
}

// Sending does not close the dialog; that is left to the reply handler.
void MergeChooseViewCxtData::ChangeMergeGameHeroReq(std::int32_t heroid) {
    SCRIPT_HOOK(MergeChooseViewCxtData, ChangeMergeGameHeroReq, heroid);
    moraline::ChangeMergeGameHeroReq req;
    req.set_heroid(heroid);
    sendMsg(ProtoColID::S_MERGE_GAME_CHANGE_HERO, playerID(), &req, true);
}

void MergeChooseViewCxtData::ChangeMergeGameHeroResp(const moraline::ChangeMergeGameHeroResp& info) {
    SCRIPT_HOOK(MergeChooseViewCxtData, ChangeMergeGameHeroResp, info);
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->HideWindow(vell::ui::ViewType::MergeChooseHero);
}

MergePieceInfoViewCxtData::MergePieceInfoViewCxtData(std::int32_t itemId) {
    initData(itemId);
}

// The id and icon are set before the row is looked up, so for an unknown level they are the only
// fields that change. The level number doubles as the row id in TC_PIECE_TYPE.
void MergePieceInfoViewCxtData::initData(std::int32_t itemId) {
    SCRIPT_HOOK(MergePieceInfoViewCxtData, initData, itemId);
    m_itemId = itemId;
    icon = GameMainMergeCxtData::pieceIcon(itemId);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PIECE_TYPE>(itemId);
    if (!row) {
        vell::core::DebugTool::LogError("MergePieceInfoViewCxtData: no piece level " +
                                        std::to_string(itemId));
        return;
    }
    name = Language::getText(row->key_name());
    level = street::format("piece_txt_jj", std::to_string(itemId));
    desc = Language::getText(row->key_piece_desc());
    tip = Language::getText("piece_txt_jlgz");
    reward1 = Language::getText("piece_txt_mchcjl");
    reward2 = Language::getText("piece_txt_schcjl");
    // A compose_reward of -1 marks a level without a merge score. The method then ends before
    // value1 and value2 are worked out, which the view allows for by showing them only for type 1.
    type = row->compose_reward() != "-1" ? 1 : 0;
    if (type == 0) return;
    value1 = Language::getText("activity_txt_jf") + "+" + row->compose_reward();
    value2.clear();
    for (const auto& entry : vell::content::rewardEntries(row->unlock_reward())) {
        const auto* item = BagDataMgr::getConfig(entry.itemId);
        if (!item) continue;
        // The comma is added only when text already precedes it, so skipped items leave no stray
        // separator. Items A and B with amounts 5 and 2 give A+5,B+2.
        if (!value2.empty()) value2 += ",";
        value2 += vellGameData::realName(*item) + "+" + entry.itemNums;
    }
}

MergeGetNewComposeCxtData::MergeGetNewComposeCxtData(const std::vector<moraline::RewardMsg>& itemData,
                                                     std::int32_t itemId) {
    initData(itemData, itemId);
}

// Unlike the piece card, an unknown level does not end the work here: its name is blank in the
// headline and the rewards are still listed. The list is cleared first, so a second call replaces
// the rewards instead of adding to them.
void MergeGetNewComposeCxtData::initData(const std::vector<moraline::RewardMsg>& itemData,
                                         std::int32_t itemId) {
    SCRIPT_HOOK(MergeGetNewComposeCxtData, initData, itemData, itemId);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PIECE_TYPE>(itemId);
    txt_reward =
        street::format("piece_txt_gxnschc", row ? Language::getText(row->key_name()) : std::string());
    itemIcon = GameMainMergeCxtData::pieceIcon(itemId);
    txt_getReward = Language::getText("txt_gxhd");
    txt_close = Language::getText("txt_djryqygb");
    txt_tip = Language::getText("piece_txt_jl");
    soundUrl = "spec_award_min";
    rewardItemList.clear();
    for (const auto& reward : itemData) {
        vell::ui::RewardItemCxtData cell;
        cell.itemId = std::to_string(reward.itemid());
        // Without an item row the cell has no icon but still carries its amount.
        if (const auto* item = BagDataMgr::getConfig(reward.itemid()))
            cell.icon = vellGameData::itemIcon(*item);
        cell.quality = 0;
        cell.numLabel = reward.value();
        rewardItemList.push_back(std::move(cell));
    }
}

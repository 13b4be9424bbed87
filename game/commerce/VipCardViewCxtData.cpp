/*
 * Turns one VIP level into ready-to-draw fields by joining two sources: the level's table row and
 * the stored "vipMsg" entry that VipDataMgr fills. Construction subscribes to that entry, and
 * onVipMsgChanged then rebuilds the button, the highlights, the item list and the texts in one
 * pass before asking for a redraw. The claim runs apart from this: the request goes out with the
 * level, and the reply merely opens the reward window. The button therefore turns to claimed when
 * a later VIP push changes the entry, not when the reply arrives.
 */
#include "game/commerce/VipCardViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/PetRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/CommerceText.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/PetDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vellGameData::ItemType;

VipCardViewCxtData::VipCardViewCxtData(std::int32_t level)
    : hightestRewardList(std::make_shared<std::vector<HightestRewardCxtData>>()) {
    initData(level);
}

const vell::core::MethodTable& VipCardViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all instances. The string is the name the
    // handler is found under, so renaming the method means changing the string as well.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetVipRewardResp", &VipCardViewCxtData::GetVipRewardResp)});
    return table;
}

void VipCardViewCxtData::initData(std::int32_t level) {
    SCRIPT_HOOK(VipCardViewCxtData, initData, level);
    // Set before the subscription because onVipMsgChanged compares against vipLevel; a callback
    // that ran during registration would otherwise describe level 0.
    vipLevel = level;
    using Msg = std::shared_ptr<moraline::SyncVipDataMsg>;
    // The callback holds a plain `this`, so the subscription must not outlive this object.
    addPropertyChange<Msg>("vipMsg", [this](const Msg& last, const Msg& current, bool first) {
        onVipMsgChanged(last, current, first);
    });
}

std::optional<HightestRewardCxtData> VipCardViewCxtData::highlightOf(std::int32_t itemId, bool petSpine,
                                                                     bool withSuit) {
    // Two lookups must both succeed: the item config gives the kind, then the kind's own table
    // gives the details. A miss in either yields no highlight, so the caller can skip it without
    // further checks.
    SCRIPT_HOOK_STATIC(VipCardViewCxtData, highlightOf, itemId, petSpine, withSuit);
    const auto* item = BagDataMgr::getConfig(itemId);
    if (!item) return std::nullopt;
    switch (static_cast<ItemType>(item->item_type())) {
        case ItemType::HERO:
            // `value` changes its meaning with the kind: the talent value for a hero, the level
            // for a pet, the quality for a suit. A reader has to look at itemType first.
            if (const auto* hero = HeroDataMgr::getHeroDataT(itemId))
                return HightestRewardCxtData{2,
                                             vellGameData::realName(*hero),
                                             vellGameData::heroImage(*hero),
                                             {},
                                             std::to_string(HeroDataMgr::getHeroTalentValue(itemId)),
                                             hero->id()};
            return std::nullopt;
        case ItemType::PET:
            if (const auto* pet = PetDataMgr::getConfig(itemId))
                return HightestRewardCxtData{
                    3,
                    vellGameData::realName(*pet),
                    petSpine ? vellGameData::spineUrl(*pet) : vellGameData::petImage(*pet),
                    {},
                    pet->level(),
                    pet->pet_id()};
            return std::nullopt;
        case ItemType::Suit:
            if (!withSuit) return std::nullopt;
            if (const auto* suit =
                    vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(
                        itemId))
                return HightestRewardCxtData{9,
                                             vellGameData::realName(*suit),
                                             "",
                                             MainRolerDataMgr::getSuitSkinList(itemId),
                                             suit->quality(),
                                             suit->id()};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void VipCardViewCxtData::onVipMsgChanged(const std::shared_ptr<moraline::SyncVipDataMsg>& lastValue,
                                         const std::shared_ptr<moraline::SyncVipDataMsg>& currentValue,
                                         bool isFirst) {
    SCRIPT_HOOK(VipCardViewCxtData, onVipMsgChanged, lastValue, currentValue, isFirst);
    // The starting state covers both a missing message and a level not reached yet. With lv 3 and
    // claimed gifts {1, 2}, a card for level 2 ends as Rewarded, level 3 as Reward, and level 4
    // stays CanBuy.
    buttonLabel = Language::getText("welfare_btn_cz");
    status = CanBuy;
    if (currentValue) {
        const auto& claimed = currentValue->rewardlist();
        // The claimed list is tested before the level, because a claimed gift also passes the
        // level test and would otherwise be offered again.
        if (std::find(claimed.begin(), claimed.end(), vipLevel) != claimed.end()) {
            buttonLabel = Language::getText("welfare_txt_ylq");
            status = Rewarded;
        } else if (currentValue->lv() >= vipLevel) {
            buttonLabel = Language::getText("activity_btn_lq");
            status = Reward;
        }
    }
    // dispose drops this list, so a change handled after it needs a new one.
    if (!hightestRewardList) hightestRewardList = std::make_shared<std::vector<HightestRewardCxtData>>();
    // Emptied in place and not replaced, so a holder of the same shared list sees the new
    // highlights. Without this, each VIP push would append them again.
    hightestRewardList->clear();
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_VIP>(vipLevel);
    // Without a row the highlights stay empty, while the title, the item list and the background
    // keep their earlier values.
    if (row) {
        title = commerce::format("welfare_txt_czddviphd", {std::to_string(row->level())});
        if (auto ids = vell::ui::GameTool::toIntList(row->show_reward()))
            for (std::int32_t id : *ids)
                if (auto highlight = highlightOf(id, true, true))
                    hightestRewardList->push_back(std::move(*highlight));
        // The text "-1" stands for a gift without items and is never parsed; listReward is then
        // left as it was.
        if (row->reward() != "-1") {
            listReward = vell::ui::GameTool::RewardItemDataToCxt(row->reward());
            // Heroes, pets and suits are taken out of the plain item list, since those are the
            // kinds highlightOf can show. An entry whose item has no config stays in, because its
            // kind cannot be told.
            std::erase_if(listReward, [](const vell::ui::RewardItemCxtData& entry) {
                const auto* item = BagDataMgr::getConfig(std::atoll(entry.itemId.c_str()));
                if (!item) return false;
                const auto type = static_cast<ItemType>(item->item_type());
                return type == ItemType::Suit || type == ItemType::HERO || type == ItemType::PET;
            });
        }
        heroImageBg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg,
                                                           row->background_img());
    }
    talent = Language::getText("vip_txt_zzz");
    subTitle = commerce::format("welfare_txt_viplb", {std::to_string(vipLevel)});
    // Comes last so that the redraw finds all fields of the new state together.
    reDrawUI();
}

void VipCardViewCxtData::GetVipRewardReq() {
    SCRIPT_HOOK(VipCardViewCxtData, GetVipRewardReq);
    moraline::GetVipRewardReq req;
    // The level is the whole request. Neither `status` nor the stored VIP level is checked here,
    // so the decision whether a claim makes sense lies with the caller and the server.
    req.set_lv(vipLevel);
    sendMsg(ProtoColID::S_GET_VIP_REWARD, &req, true);
}

void VipCardViewCxtData::GetVipRewardResp(const moraline::GetVipRewardResp& info) {
    SCRIPT_HOOK(VipCardViewCxtData, GetVipRewardResp, info);
    // A nonzero result opens no window and leaves the card's fields unchanged.
    if (info.ret() != 0) return;
    if (auto* windows = vell::ui::UIMgr::getInstance()) showRewardsItemView_Max(*windows, info.reward());
}

void VipCardViewCxtData::dispose() {
    SCRIPT_HOOK(VipCardViewCxtData, dispose);
    // Emptied before the reference is dropped, so another holder of the list is left with an empty
    // one and not with stale highlights.
    if (hightestRewardList) hightestRewardList->clear();
    hightestRewardList.reset();
    listReward.clear();
    title.clear();
    label.clear();
    subTitle.clear();
    heroImageBg.clear();
    talent.clear();
    buttonLabel.clear();
    BaseWindowContextData::dispose();
}

/*
 * Builds the view-models of the two recharge packs and carries the claim of a pack's reward out
 * and back. Each derived constructor passes its type, 1 or 2, and runs its own initData, which
 * takes the shared labels and reward cells from initPack, adds a hero or a suit, and subscribes to
 * recharge_time_reward_list last. A change of that list passes through onDataChanged to statusOf
 * and then batchUpdate. The claim is sent with the type, and its answer closes the dialog
 * belonging to that type.
 */
#include "game/commerce/ChargePackageCxtData.h"

#include <nlohmann/json.hpp>

#include "content/ProtoDatabase.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "login/GameLoggerSys.h"
#include "model/CommerceText.h"
#include "model/Data.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::GameConfig;
using vell::core::Language;

// Both packs

ChargePackageCxtData::ChargePackageCxtData(std::int32_t type) : type_(type) {}

const vell::core::MethodTable& ChargePackageCxtData::eventMethods() const {
    using vell::core::method;
    // Built on the first call and shared by both packs from then on, so it must hold nothing that
    // differs between instances.
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("GetFirstRechargeRewardResp", &ChargePackageCxtData::GetFirstRechargeRewardResp)});
    return table;
}

std::int32_t ChargePackageCxtData::statusOf(const PackList& list, std::int32_t type) {
    SCRIPT_HOOK_STATIC(ChargePackageCxtData, statusOf, list, type);
    // A null list counts as one without the pack. With a type 1 entry of status 2 and a type 2
    // entry of status 1, asking for type 2 gives 1, which is kWaiting.
    if (list)
        for (const auto& pack : *list)
            if (pack.type() == type) return pack.status();
    return kDone;
}

void ChargePackageCxtData::initPack(const std::string& rewards) {
    SCRIPT_HOOK(ChargePackageCxtData, initPack, rewards);
    getRewardLabel = Language::getText("first_recharge_btn_lqjl");
    chargeLabel = Language::getText("first_recharge_btn_cz");
    // Replaces the whole vector, so cells added before this call would be lost; the second pack
    // appends its suit pieces afterwards.
    rewardItemCxts = vell::ui::GameTool::RewardItemDataToCxt(rewards);
}

void ChargePackageCxtData::onDataChanged(const PackList& last, const PackList& current, bool isFirst) {
    SCRIPT_HOOK(ChargePackageCxtData, onDataChanged, last, current, isFirst);
    // Only the new list counts. The status is stored before batchUpdate so that a redraw reads the
    // new value.
    curStatus = statusOf(current, type_);
    batchUpdate();
}

void ChargePackageCxtData::GetFirstRechargeRewardReq() {
    SCRIPT_HOOK(ChargePackageCxtData, GetFirstRechargeRewardReq);
    moraline::GetFirstRechargeRewardReq req;
    // One message serves both packs and the type tells them apart. The status is not checked here;
    // onClickCharge in the view tests for kWaiting before it calls this.
    req.set_type(type_);
    sendMsg(ProtoColID::S_GET_FIRST_CHARGE_REWARD, &req, true);
}

void ChargePackageCxtData::GetFirstRechargeRewardResp(const moraline::GetFirstRechargeRewardResp& info) {
    SCRIPT_HOOK(ChargePackageCxtData, GetFirstRechargeRewardResp, info);
    // Every answer closes the dialog; a refusal has shown its error text and is not reported.
    if (info.ret() == 0) {
        const Data* data = Data::getInstance();
        // Without player data both facts are reported as "0", and so is the fashion value while
        // its property is absent.
        nlohmann::json facts{
            {"loginDayTimes", std::to_string(data ? data->userData().loginDayTimes : 0)},
            {"fashionValue",
             std::to_string(data && data->userData().fashion ? data->userData().fashion->Value() : 0)}};
        using Event = GameLoggerSys::EvnetType;
        GameLoggerSys::LogEvent(type_ == 1 ? Event::event_114 : Event::event_119, "0", facts);
    }
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!windows) return;
    // The window ids must match those the two views set in SetWindowId. After this call only
    // windows and info are used, no member of the model.
    windows->closeWindow(type_ == 1 ? vell::ui::ViewType::FirstChargePackage
                                    : vell::ui::ViewType::SecondChargePackage);
    // Depends on the answer carrying a reward, not on ret.
    if (info.has_reward()) showRewardsItemView(*windows, info.reward());
}

// First pack

FirstChargePackageCxtData::FirstChargePackageCxtData() : ChargePackageCxtData(1) {
    // A virtual call inside a constructor runs this class's own initData, and the base has already
    // set the type by then.
    initData();
}

void FirstChargePackageCxtData::initData() {
    SCRIPT_HOOK(FirstChargePackageCxtData, initData);
    initPack(GameConfig::getFirstChargeRewardList());
    packeageName = Language::getText("first_recharge_txt_sclb");
    prize = Language::getText("first_recharge_txt_jzhl");
    desc1 = Language::getText("first_recharge_txt_scjl1");
    desc2 = Language::getText("first_recharge_txt_scjl2");
    desc3 = Language::getText("first_recharge_txt_scjl3");
    desc4 = Language::getText("first_recharge_txt_scjl4");
    tips = Language::getText("first_recharge_txt_tjgmts");
    heroId = GameConfig::FirstChargeHeroId();
    // A hero that is not found leaves heroName empty; the talent text is formatted either way.
    if (const auto* hero = HeroDataMgr::getHeroDataT(heroId)) heroName = vellGameData::realName(*hero);
    talent =
        commerce::format("first_recharge_txt_zz", {std::to_string(HeroDataMgr::getHeroTalentValue(heroId))});
    addPropertyChange<PackList>("recharge_time_reward_list",
                                [this](const PackList& last, const PackList& current, bool first) {
                                    onDataChanged(last, current, first);
                                });
}

// Second pack

SecondChargePackageCxtData::SecondChargePackageCxtData() : ChargePackageCxtData(2) {
    initData();
}

void SecondChargePackageCxtData::initData() {
    SCRIPT_HOOK(SecondChargePackageCxtData, initData);
    initPack(GameConfig::getSecondChargeRewardList());
    packeageName = Language::getText("first_recharge_txt_cclb");
    prize = Language::getText("first_recharge_txt_jzhl2");
    desc1 = Language::getText("first_recharge_txt_ccjl1");
    desc2 = Language::getText("first_recharge_txt_scjl2");
    desc3 = Language::getText("first_recharge_txt_ccjl2");
    suitId = GameConfig::SecondChargeSuitID();
    // Without a row for the suit no pieces are added and the name and quality stay empty, but
    // suitSkinList is still asked for by the id.
    if (const auto* suit =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(suitId)) {
        std::string pieces;
        std::size_t taken = 0;
        // An empty id or "-1" ends the list instead of being skipped: the ids 101, 102, -1, 103
        // give "101,1;102,1". The kSuitPieces limit counts the ids taken.
        for (const auto& id : vell::ui::GameTool::toList(suit->unlock_suit_id())) {
            if (taken == kSuitPieces || id.empty() || id == "-1") break;
            pieces += (pieces.empty() ? "" : ";") + id + ",1";
            ++taken;
        }
        if (!pieces.empty())
            for (auto& cell : vell::ui::GameTool::RewardItemDataToCxt(pieces))
                rewardItemCxts.push_back(std::move(cell));
        suitName = vellGameData::realName(*suit);
        qualityLabel = suit->quality();
    }
    suitSkinList = MainRolerDataMgr::getSuitSkinList(suitId);
    addPropertyChange<PackList>("recharge_time_reward_list",
                                [this](const PackList& last, const PackList& current, bool first) {
                                    onDataChanged(last, current, first);
                                });
}

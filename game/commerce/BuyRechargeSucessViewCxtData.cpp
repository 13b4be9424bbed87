/*
 * Fills the fixed titles and reward cells of the success dialog when it is built, and derives the
 * VIP part later. initData, run from the constructor, handles the delivery; OnUIEnable then
 * subscribes to vipLevel and routes its changes to onVipChange. The experience is read at that
 * moment, so a change of vipExp alone recomputes nothing here.
 */
#include "game/commerce/BuyRechargeSucessViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/Language.h"
#include "core/Property.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"

using vell::core::Language;
using vell::core::StringUtils;

BuyRechargeSucessViewCxtData::BuyRechargeSucessViewCxtData(const moraline::RewardListMsg& reward) {
    initData(reward);
}

void BuyRechargeSucessViewCxtData::initData(const moraline::RewardListMsg& reward) {
    SCRIPT_HOOK(BuyRechargeSucessViewCxtData, initData, reward);
    title = Language::getText("vip_txt_gxhd");
    subTitle = Language::getText("vip_txt_hdjl");
    descript = Language::getText("txt_djryqygb");
    rewardList = vell::ui::GameTool::RewardItemDataToCxt(reward.reward());
}

void BuyRechargeSucessViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(BuyRechargeSucessViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<int>("vipLevel", [this](int last, int current, bool) { onVipChange(last, current); });
}

void BuyRechargeSucessViewCxtData::onVipChange(int last, int level) {
    SCRIPT_HOOK(BuyRechargeSucessViewCxtData, onVipChange, last, level);
    const int exp = Property<int>::getProperty("vipExp")->Value();
    const auto& db = vell::content::ProtoDatabase::getInstance();
    // The row of level + 1 picks the branch: without one the level counts as the highest, and its
    // own row gives the right-hand number of vipValue.
    const auto* row = db.GetTypeAndId<vellGameData::TC_VIP>(level);
    const auto* next = db.GetTypeAndId<vellGameData::TC_VIP>(level + 1);
    if (next) {
        isMaxLevel = false;
        // At level 3 with 250 experience and a need of 1000 for level 4, progress is 25, vipValue
        // is "250/1000", and {0}, {1} and {2} become 3, 750 and 4.
        const int need = next->vip_exp();
        // A next level that needs nothing reads as reached.
        progress = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) * 100.0f : 100.0f;
        vipValue = std::to_string(exp) + "/" + std::to_string(need);
        std::string text = Language::getText("vip_txt_czcgts");
        text = StringUtils::replaceAll(text, "{0}", std::to_string(level));
        // Past the need, nothing more is needed.
        text = StringUtils::replaceAll(text, "{1}",
                                       std::to_string(std::max<std::int64_t>(0, std::int64_t{need} - exp)));
        descriptLabel = StringUtils::replaceAll(text, "{2}", std::to_string(level + 1));
        return;
    }
    isMaxLevel = true;
    progress = 100;
    // Without a row for the level itself the experience stands on both sides, such as "500/500".
    vipValue = std::to_string(exp) + "/" + std::to_string(row ? row->vip_exp() : exp);
    descriptLabel = Language::getText("vip_txt_vipymj");
}

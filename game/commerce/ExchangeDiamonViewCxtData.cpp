/*
 * Computes the state behind the diamond exchange dialog and talks to the server about it.
 * OnUIEnable subscribes to the stored counts of both items; a change in the star diamond count
 * rebuilds the cost entry and runs setComposeNums, the one place that derives the slider range and
 * the cost and gain labels. The slider enters at the same method. exchange sends the chosen count,
 * and the reply plays an effect without touching the counts, which come in through the
 * subscriptions.
 */
#include "game/commerce/ExchangeDiamonViewCxtData.h"

#include <algorithm>
#include <limits>

#include "content/resources/ResMgr.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/items/ItemAddEffect.h"
#include "model/StreetText.h"
#include "model/UserData.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

namespace {

std::string itemIcon(std::int64_t itemId) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(itemId));
}
// Builds the store key of an item's count: item 18 gives "UserValue18".
std::string valueKey(std::int64_t itemId) {
    return "UserValue" + std::to_string(itemId);
}

}  // namespace

ExchangeDiamonViewCxtData::ExchangeDiamonViewCxtData() {
    initData();
}

// Extends the base table with the reply handler under its message name. The table is static, so it
// is built on the first call and shared by later ones.
const vell::core::MethodTable& ExchangeDiamonViewCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("ExchangeDiamondResp", &ExchangeDiamonViewCxtData::ExchangeDiamondResp)});
    return table;
}

void ExchangeDiamonViewCxtData::initData() {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, initData);
    txt_desc = street::format("role_txt_lzdhts", std::to_string(vell::core::GameConfig::ExchangeDiamonNum()));
    buttonLabel = vell::core::Language::getText("role_btn_dh");
}

void ExchangeDiamonViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    using Entry = std::shared_ptr<UserValue>;
    // Both callbacks capture the raw this pointer, so the subscriptions must not outlive the
    // model.
    addPropertyChange<Entry>(valueKey(blueId), [this](const Entry& last, const Entry& current, bool first) {
        onDiamonChanged(last, current, first);
    });
    addPropertyChange<Entry>(valueKey(curItemId), [this](const Entry& last, const Entry& current,
                                                         bool first) { onRMBChanged(last, current, first); });
}

void ExchangeDiamonViewCxtData::onDiamonChanged(const std::shared_ptr<UserValue>& lastValue,
                                                const std::shared_ptr<UserValue>& currentValue,
                                                bool isFirst) {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, onDiamonChanged, lastValue, currentValue, isFirst);
    // A missing entry counts as zero. The number is just stored here; onDisplayUI reads it for the
    // blue cell.
    curBlueNum = currentValue ? currentValue->itemNums() : 0;
}

void ExchangeDiamonViewCxtData::onRMBChanged(const std::shared_ptr<UserValue>& lastValue,
                                             const std::shared_ptr<UserValue>& currentValue, bool isFirst) {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, onRMBChanged, lastValue, currentValue, isFirst);
    curStarDiamonNum = currentValue ? std::max<std::int64_t>(currentValue->itemNums(), 0) : 0;
    // The entry must be rebuilt before setComposeNums runs, because that method reads the owned
    // count from the front of this list.
    composeDataList.clear();
    composeDataList.push_back({itemIcon(curItemId), std::to_string(curStarDiamonNum), curStarDiamonNum,
                               vell::core::GameConfig::ExchangeDiamonNum(), 0});
    // Preselects one exchange if enough is owned, else none. With needNum at 1, owning 7 gives 1
    // and owning 0 gives 0. A change in the count thus resets an earlier slider choice.
    currentNums = curStarDiamonNum >= needNum ? 1 : 0;
    icon = itemIcon(blueId);
    setComposeNums(currentNums);
}

std::int32_t ExchangeDiamonViewCxtData::sliderMax(std::int64_t owned) {
    SCRIPT_HOOK_STATIC(ExchangeDiamonViewCxtData, sliderMax, owned);
    // An owned count of 3000000000 gives 2147483647, and -5 gives 0.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(owned, 0, std::numeric_limits<std::int32_t>::max()));
}

void ExchangeDiamonViewCxtData::setComposeNums(std::int64_t n) {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, setComposeNums, n);
    // Before the first star diamond update the list is empty and the owned count is taken as 0,
    // which forces the choice to 0 too.
    const std::int64_t owned = composeDataList.empty() ? 0 : composeDataList.front().itemNums;
    exchangeMaxNums = sliderMax(owned);
    // Any input is brought into range. With 5 owned, a request for 8 becomes 5 and the cost label
    // reads "5/5"; at a ratio of 10 the gain would be "50". With none owned both labels start with
    // the color tag.
    currentNums = std::clamp<std::int64_t>(n, 0, exchangeMaxNums);
    const std::string warn = owned == 0 ? "[color=6]" : "";
    costLabel = warn + std::to_string(currentNums) + "/" + std::to_string(owned);
    exchangeNum = warn + std::to_string(currentNums * vell::core::GameConfig::ExchangeDiamonNum());
    reDrawUI();
}

void ExchangeDiamonViewCxtData::exchange() {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, exchange);
    if (curStarDiamonNum < 1) {
        if (auto* windows = vell::ui::UIMgr::getInstance())
            windows->showMessageBox(vell::core::Language::getText("role_txt_xzbgts"),
                                    vell::core::Language::getText("btn_queding"), [] {
                                        // The manager is fetched again because this runs when the
                                        // box is confirmed, some time after exchange has returned.
                                        if (auto* w = vell::ui::UIMgr::getInstance())
                                            showRechargeVIPView(*w, 0);
                                    });
        return;
    }
    moraline::ExchangeDiamondReq req;
    // The cast loses nothing: setComposeNums keeps currentNums between 0 and a 32-bit maximum.
    req.set_num(static_cast<std::int32_t>(currentNums));
    sendMsg(ProtoColID::S_EXCHANGE_DIAMOND, &req, true);
}

void ExchangeDiamonViewCxtData::ExchangeDiamondResp(const moraline::ExchangeDiamondResp& resp) {
    SCRIPT_HOOK(ExchangeDiamonViewCxtData, ExchangeDiamondResp, resp);
    // A refused exchange or an empty reward list ends silently. Otherwise the first reward alone
    // is animated, from the point the view stored in m_pos.
    if (resp.ret() != 0 || resp.reward().reward_size() == 0) return;
    const auto& first = resp.reward().reward(0);
    ItemAddEffect::showItemAddEffect(first.value(), first.itemid(), m_pos);
}

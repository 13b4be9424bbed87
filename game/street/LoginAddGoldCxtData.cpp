/*
 * Prepares the texts of the offline-earnings dialog and keeps the offline-time limit up to date.
 * The constructor fills the labels from its arguments and the configured limit, then subscribes to
 * the privilege card data. Each update recomputes the limit from the player's title level and the
 * unexpired cards, rebuilds the description and requests a redraw.
 */
#include "game/street/LoginAddGoldCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "model/Data.h"
#include "model/StreetText.h"

using vell::core::Language;

LoginAddGoldCxtData::LoginAddGoldCxtData(const std::string& addGold, std::int32_t addTime,
                                         std::function<void()> callback) {
    closeCallBack = std::move(callback);
    initData(addGold, addTime);
}

LoginAddGoldCxtData::~LoginAddGoldCxtData() {
    vell::core::DebugTool::Log("~LoginAddGoldCxtData==================");
}

void LoginAddGoldCxtData::initData(const std::string& addGold, std::int32_t addTime) {
    SCRIPT_HOOK(LoginAddGoldCxtData, initData, addGold, addTime);
    title = Language::getText("build_txt_txsy");
    moneyLabel = vell::core::StringFormat::getMoneyFormat(addGold);
    timeLabel = street::format("build_txt_txsj", vell::core::StringUtils::GetTimeForLoinAddGold(addTime));
    // This configured limit is a starting value; onSyncProvilegeTime replaces both it and
    // desLabel.
    curMaxTime = vell::core::GameConfig::MaxOutLineTime();
    desLabel = street::format("build_txt_zclxsysj", std::to_string(curMaxTime));
    buttonLabel = Language::getText("btn_queding");
    GoldImg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, "2");
    using Msg = std::shared_ptr<moraline::SyncPrivilegeMsg>;
    addPropertyChange<Msg>("privilege_card_info", [this](const Msg& last, const Msg& cur, bool first) {
        onSyncProvilegeTime(last, cur, first);
    });
}

std::int32_t LoginAddGoldCxtData::extraMinutes(const moraline::SyncPrivilegeMsg* cards, std::int64_t now) {
    SCRIPT_HOOK_STATIC(LoginAddGoldCxtData, extraMinutes, cards, now);
    std::int32_t minutes = 0;
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_PRIVILEGE>();
    // Without card data or the privilege table there is nothing to add, so the result is 0.
    if (!cards || !rows) return minutes;
    for (const auto& card : cards->privilegedata()) {
        // A card whose expiry equals now already counts as expired.
        if (card.expiretime() <= now) continue;
        for (const auto& row : *rows) {
            if (row.id() != card.id()) continue;
            const std::string_view type = row.privilege_type();
            // Only the text before the first semicolon counts, and its second comma-separated part
            // is the time in seconds. From "1,7200;2,5" this takes "1,7200" and reads 7200, which
            // adds 120 minutes. Without a semicolon, find gives npos and substr keeps the whole
            // text.
            const auto parts = vell::content::splitText(type.substr(0, type.find(';')), ',');
            const auto seconds = parts.size() > 1 ? vell::content::parseInt32(parts[1]) : std::nullopt;
            // A row whose second part is absent or not a number is logged and adds nothing, while
            // the other cards still count.
            if (!seconds) {
                vell::core::DebugTool::LogError("LoginAddGoldCxtData: privilege " + std::to_string(row.id()) +
                                                " has no offline time in \"" + row.privilege_type() + "\"");
                continue;
            }
            // Integer division drops leftover seconds: 5430 seconds add 90 minutes.
            minutes += *seconds / 60;
        }
    }
    return minutes;
}

void LoginAddGoldCxtData::onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& lastValue,
                                              const std::shared_ptr<moraline::SyncPrivilegeMsg>& currentValue,
                                              bool isFirst) {
    SCRIPT_HOOK(LoginAddGoldCxtData, onSyncProvilegeTime, lastValue, currentValue, isFirst);
    // One clock reading serves both the sum and the timer, so a card can't be active for one and
    // expired for the other.
    const std::int64_t now = vell::core::TimeCounter::now();
    privilegTime = extraMinutes(currentValue.get(), now);
    if (currentValue)
        for (const auto& card : currentValue->privilegedata())
            if (card.expiretime() > now)
                pLeftTimer = vell::core::TimeCounter::CreateTimer(card.expiretime() - now);
    const std::int32_t hours = privilegTime / 60;
    const std::int32_t minutes = privilegTime % 60;
    const Data* data = Data::getInstance();
    // Without player data the title is looked up for level 0; a level with no title row adds 0
    // hours below.
    const std::int32_t level = data ? data->userData().level->Value() : 0;
    const auto* title =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ROLE_TITLE>(level);
    // Whole hours are summed here and the leftover minutes go into the label separately. A title
    // worth 28800 seconds gives 8 hours; 150 card minutes give 2 hours and 30 minutes, so the
    // limit is 10 and the label ends with 30 minutes.
    curMaxTime = hours + (title ? title->offline_revenue_time() / 3600 : 0);
    desLabel = street::format("build_txt_zclxsysj", std::to_string(curMaxTime)) + "[color=6]" +
               std::to_string(minutes) + Language::getText("txt_shijian_fen");
    reDrawUI();
}

void LoginAddGoldCxtData::dispose() {
    SCRIPT_HOOK(LoginAddGoldCxtData, dispose);
    if (pLeftTimer) pLeftTimer->dispose();
    pLeftTimer.reset();
    BaseWindowContextData::dispose();
}

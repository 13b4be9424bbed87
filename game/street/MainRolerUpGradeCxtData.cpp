/*
 * Turns a title level into the values the upgrade window shows, and carries the upgrade request
 * out and its answer back in. initData fills the fixed texts and the background, then calls
 * OnUIEnable, which subscribes to the "level" property. On a level change, onLevelChange rebuilds
 * the perks, rewards, bar and flags together and asks for a redraw. UpTitleReq relies on isMax and
 * progress from the last rebuild. UpTitleResp is reached through the event table; it plays the
 * effect and logs, but sets none of the window's values itself.
 */
#include "game/street/MainRolerUpGradeCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RewardText.h"
#include "content/tables/RoleRows.h"
#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/street/StreetEffects.h"
#include "login/GameLoggerSys.h"
#include "model/Data.h"
#include "model/MainRolerDataMgr.h"
#include "net/messages/ProtoColID.h"

using vell::content::ProtoDatabase;
using vell::core::Language;
using vell::core::StringFormat;

namespace {

constexpr std::int32_t kHeroItem = 2;
constexpr std::int32_t kApparelItem = 4;

// Keeps the order and any repeated entries of the reward text. Ids without an item row are
// dropped, and so are items that are neither apparel nor hero, so the result can be empty even
// when the text is not.
std::vector<MainRolerUpGradeCxtData::MainRoleRewardItemData> rewardsOf(const std::string& reward) {
    std::vector<MainRolerUpGradeCxtData::MainRoleRewardItemData> out;
    auto& db = ProtoDatabase::getInstance();
    for (const auto& entry : vell::content::rewardEntries(reward)) {
        const auto* item = db.GetTypeAndId<vellGameData::TC_ITEM>(entry.itemId);
        if (!item) continue;
        // The braces fill the struct by position (itemId, icon, type, quality, desc), so
        // reordering its fields would shift these values.
        MainRolerUpGradeCxtData::MainRoleRewardItemData data{
            entry.itemId, {}, item->item_type(), static_cast<std::int32_t>(item->quality()), {}};
        // A missing apparel or hero row does not drop the entry: apparel then gets a path built
        // from an empty name, a hero an empty icon. Only heroes get a desc, which the window hands
        // to the hero detail on a click.
        if (item->item_type() == kApparelItem) {
            const auto* apparel = db.GetTypeAndId<vellGameData::TC_APPAREL>(entry.itemId);
            data.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ApparelIcon,
                                                             apparel ? apparel->icon() : std::string());
        } else if (item->item_type() == kHeroItem) {
            const auto* hero = db.GetTypeAndId<vellGameData::TC_HERO>(entry.itemId);
            data.icon = hero ? vellGameData::heroIcon(*hero) : std::string();
            data.desc = Language::getText(item->key_from_desc());
        } else {
            continue;
        }
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace

const vell::core::MethodTable& MainRolerUpGradeCxtData::eventMethods() const {
    // Built on the first call and shared by all instances. It starts from the base table, so
    // inherited events stay registered.
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("UpTitleResp", &MainRolerUpGradeCxtData::UpTitleResp)});
    return table;
}

void MainRolerUpGradeCxtData::initData() {
    SCRIPT_HOOK(MainRolerUpGradeCxtData, initData);
    auto* mgr = MainRolerDataMgr::getInstance();
    heroId = mgr ? mgr->mainRolerId() : 0;
    title = Language::getText("role_txt_txjs");
    buttonLabel = Language::getText("role_btn_txjs");
    if (const auto* hero = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(heroId))
        heroImageBg = vellGameData::heroImageBg(*hero);
    maxFashionLabel = Language::getText("role_txt_zgssl") + ":";
    // Comes last so that heroId and the labels are set before a level change can trigger a redraw.
    OnUIEnable();
}

void MainRolerUpGradeCxtData::OnUIEnable() {
    SCRIPT_HOOK(MainRolerUpGradeCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::int32_t>(
        "level", [this](std::int32_t, std::int32_t current, bool) { onLevelChange(current); });
}

void MainRolerUpGradeCxtData::onLevelChange(std::int32_t level) {
    SCRIPT_HOOK(MainRolerUpGradeCxtData, onLevelChange, level);
    const auto* cur = MainRolerDataMgr::getLevelData(level);
    // The row after the current one decides the maximum: with rows up to 5, level 4 finds row 5
    // and can go on, while level 5 finds nothing and sets isMax. The code below may therefore
    // dereference next whenever isMax is false.
    const auto* next = MainRolerDataMgr::getLevelData(level + 1);
    isMax = next == nullptr;
    curLevelName = cur ? vellGameData::realName(*cur) : std::string();
    nextLevelName = next ? vellGameData::realName(*next) : std::string("Max");
    // Cleared and refilled in place, so the vector shared with the window's list stays the same
    // object.
    upLevelList->clear();
    // One call adds one row. A missing current level leaves the left value empty, and a missing
    // next level puts "Max" on the right.
    auto perk = [&](auto value, const char* key) {
        upLevelList->push_back({cur ? value(*cur) : std::string(), next ? value(*next) : std::string("Max"),
                                Language::getText(key)});
    };
    perk([](const auto& row) { return StringFormat::getMoneyFormat(std::to_string(row.diamond())); },
         "role_txt_mrttj");
    perk([](const auto& row) { return std::to_string(row.max_investment_num()); }, "role_txt_ltzsx");
    perk([](const auto& row) { return StringFormat::getSeconds(row.offline_revenue_time()); },
         "role_txt_jbsysc");
    const Data* data = Data::getInstance();
    curTitleExp = data ? data->userData().getUserValue(static_cast<std::int64_t>(UserValueType::Title)) : 0;
    if (isMax) {
        maxFashionValue = StringFormat::getFashionFormat(curTitleExp);
        progress = 10000;
    } else {
        maxFashionValue = StringFormat::getFashionFormat(curTitleExp) + "/" +
                          StringFormat::getFashionFormat(next->role_exp());
        // A percentage of the next title's cost: 300 of 400 gives 75, and 500 of 400 gives 125,
        // since nothing caps it here. A cost of zero or less skips the division and counts as
        // full.
        progress = next->role_exp() > 0
                       ? static_cast<float>(curTitleExp) / static_cast<float>(next->role_exp()) * 100.0f
                       : 100.0f;
    }
    buttonLabel = Language::getText(isMax ? "hero_txt_ymj" : "role_btn_txjs");
    rewardItems->clear();
    if (!isMax) *rewardItems = rewardsOf(next->reward());
    // Switches the button effect in the window; the request itself is gated by isMax and progress.
    canUpLevel = !isMax && static_cast<float>(curTitleExp) >= static_cast<float>(next->role_exp());
    reDrawUI();
}

void MainRolerUpGradeCxtData::UpTitleReq() {
    SCRIPT_HOOK(MainRolerUpGradeCxtData, UpTitleReq);
    if (isMax) return;
    // The button handler tests the same two conditions beforehand, so these guards matter to other
    // callers.
    if (progress < 100) {
        LogError(kNotEnoughCode);
        return;
    }
    moraline::UpTitleReq req;
    sendMsg(ProtoColID::S_UP_TITLE, &req, true);
}

void MainRolerUpGradeCxtData::UpTitleResp(const moraline::UpTitleResp& resp) {
    SCRIPT_HOOK(MainRolerUpGradeCxtData, UpTitleResp, resp);
    // A nonzero ret ends the handling here, with neither the effect nor the log events.
    if (resp.ret() != 0) return;
    street::showHeroTitleLevelUp(resp);
    const std::string level = std::to_string(Property<std::int32_t>::getProperty("level")->Value());
    GameLoggerSys::LogToSDKEvent(GameLoggerSys::EvnetType::roleLevelUp, std::vector<std::string>{level});
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_110, "0", nlohmann::json{{"level", level}});
}

void MainRolerUpGradeCxtData::dispose() {
    SCRIPT_HOOK(MainRolerUpGradeCxtData, dispose);
    upLevelList->clear();
    BaseWindowContextData::dispose();
}

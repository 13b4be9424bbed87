/*
 * Fills the role window's card in two stages. initData takes the fixed texts, ids and shown pet,
 * then OnUIEnable subscribes to the player's properties, whose handlers turn a change into display
 * values and ask for a redraw. The level handler does most of the work: fashion values, earnings,
 * title name and upgrade progress are computed there. The countdown timers of the honour titles
 * belong to this object, which disposes them on each resync and at the end.
 */
#include "game/street/MainRolerInfoViewCxtData.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/RoleRows.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "model/AreaHooks.h"
#include "model/Data.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/PetDataMgr.h"
#include "model/RedPointSys.h"
#include "net/ServerNumbers.h"

using vell::core::Language;
using vell::core::StringFormat;

namespace {

// The result can be null for an id without a row, so test it before use.
const vellGameData::TC_HERO* mainRolerRow(std::int32_t heroId) {
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(heroId);
}

// Gives 0 when there is no Data; by the range check a value below 0 or above 2147483647 becomes 0
// as well, so callers can print and divide the result without testing it.
std::int64_t titleExpNow() {
    const Data* data = Data::getInstance();
    const std::int64_t exp =
        data ? data->userData().getUserValue(static_cast<std::int64_t>(UserValueType::Title)) : 0;
    // A count: one past a count's range shows none.
    return vell::core::server::inRange("title experience", exp, 0, std::numeric_limits<std::int32_t>::max())
        .value_or(0);
}

}  // namespace

void MainRolerInfoViewCxtData::initData() {
    SCRIPT_HOOK(MainRolerInfoViewCxtData, initData);
    fixClothesLabel = Language::getText("role_btn_hz");
    titleLabel = Language::getText("role_txt_wjxx");
    setLabel = Language::getText("role_btn_sz");
    accountLabel = Language::getText("role_btn_zh");
    mileLabel = Language::getText("role_btn_ry");
    unionLabel = Language::getText("role_txt_lm");
    IDLabel = Language::getText("role_txt_bh");
    maxFashionLabel = Language::getText("role_txt_zgssl") + ":";
    totalFashionLabel = Language::getText("role_txt_zssl");
    apprenticeFashionLabel = Language::getText("role_txt_xtssl");
    profitSpeedLabel = Language::getText("txt_zqsd");
    buttonLabel = Language::getText("role_btn_txjs");
    copySuccess = Language::getText("role_txt_bhfzcg");
    const auto& union_ = AreaHooks::current().unionName;
    // The hook may be unset. That case and an empty name both end at the role_txt_w text, so the
    // union line is not left to an empty string.
    unionName = union_ ? union_() : std::string();
    if (unionName.empty()) unionName = Language::getText("role_txt_w");
    headIconRed = RedPointSys::getKey(RedPointType::HeadFrame);
    if (const Data* data = Data::getInstance()) id = data->userData().userId;
    if (auto* mgr = MainRolerDataMgr::getInstance()) heroId = mgr->mainRolerId();
    // Needs heroId from the line before, since the pet is looked up by the hero that shows it.
    // petId is 0 when there is no pet manager or this hero shows no pet.
    const auto* pets = PetDataMgr::getInstance();
    const auto shown = pets ? pets->getPetByHeroShow(heroId) : nullptr;
    petId = shown ? shown->data.petno() : 0;
    // The VIP level the VIP data keeps.
    vipLevel = Property<int>::getProperty("vipLevel")->Value();
    curTitleExp = titleExpNow();
    // Subscribing comes last, so a handler that runs from here on finds the labels and ids already
    // filled.
    OnUIEnable();
}

// Ties the view-model to the player's properties by name; the type given to each subscription is
// the type its handler receives. The handlers capture a bare this, so none of them may run after
// this object is gone.
void MainRolerInfoViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(MainRolerInfoViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<const std::vector<std::int32_t>>>(
        "showAppareList", [this](const auto&, const auto& current, bool) { onApparelChange(current); });
    addPropertyChange<std::int32_t>(
        "level", [this](std::int32_t, std::int32_t current, bool) { onLevelChange(current); });
    addPropertyChange<std::string>("mainHead", [this](const std::string&, const std::string& current, bool) {
        curHeadId = current;
        headIcon = HeadIconLoader::headIconPath(HeadIconLoader::parseId(current, "mainHead"));
        reDrawUI();
    });
    addPropertyChange<std::string>("mainFrame", [this](const std::string&, const std::string& current, bool) {
        curFrameId = current;
        const std::int32_t frame = HeadIconLoader::parseId(current, "mainFrame");
        // Frame id 0 means no frame and keeps the path empty; other ids become a path. The head
        // icon above has no such case and is always turned into a path.
        headFrame = frame == 0 ? std::string() : HeadIconLoader::headFramePath(frame);
        reDrawUI();
    });
    addPropertyChange<std::shared_ptr<const std::vector<moraline::TitleData>>>(
        "title_data", [this](const auto&, const auto& current, bool) { onSyncTitleData(current); });
    addPropertyChange<std::string>("nickName", [this](const std::string&, const std::string& current, bool) {
        name = current;
        reDrawUI();
    });
}

// Recomputes what depends on the level and on the role manager's figures. The fashion and earnings
// strings are filled here and not in initData, so they stay empty until this has run.
void MainRolerInfoViewCxtData::onLevelChange(std::int32_t current) {
    SCRIPT_HOOK(MainRolerInfoViewCxtData, onLevelChange, current);
    // Without the manager the earlier figures and images stay, while the level, experience and
    // title name below are still updated.
    if (auto* mgr = MainRolerDataMgr::getInstance()) {
        const auto& fashion = mgr->data;
        maxFashionValue = StringFormat::getFashionFormat(fashion.historyFashion);
        totalFashionValue = StringFormat::getFashionFormat(fashion.totalFashion());
        heroFashionValue = StringFormat::getFashionFormat(fashion.heroFashion);
        apprenticeFashionValue = StringFormat::getFashionFormat(fashion.apprenticeFashion);
        const auto hero = mgr->mainRoler();
        // The earnings arrive as a string, not a number, so the fallback for a missing main role
        // is the string "0".
        profitSpeedValue = StringFormat::getMoneyFormat(hero ? hero->profitspeed() : std::string("0"));
        if (const auto* row = mainRolerRow(mgr->mainRolerId())) {
            heroImage = vellGameData::heroImage(*row);
            heroImageBg = vellGameData::heroImageBg(*row);
        }
    }
    // Set before the lookups below, which read the member: at level 4 the experience needed comes
    // from row 5 and the title name from row 4.
    level = current;
    // Read again because the experience may have moved since initData took it.
    curTitleExp = titleExpNow();
    if (const auto* next = MainRolerDataMgr::getLevelData(level + 1)) {
        // With 150 experience and 200 needed this shows "150/200", a progress of 75 and no
        // upgrade. With 250 the progress is 125, as it is not capped here, and the upgrade opens.
        titleEXPValue = std::to_string(curTitleExp) + "/" + std::to_string(next->role_exp());
        // A next title that needs nothing is full.
        progress = next->role_exp() > 0
                       ? static_cast<float>(curTitleExp) / static_cast<float>(next->role_exp()) * 100.0f
                       : 100.0f;
        // Reaching the need exactly is enough. A need of 0 also opens the upgrade, because the
        // count is at least 0.
        canUpLevel = static_cast<float>(curTitleExp) >= static_cast<float>(next->role_exp());
    } else {
        // Without a row for the next level there is nothing to compare with, so the plain count is
        // shown and no upgrade is offered.
        titleEXPValue = std::to_string(curTitleExp);
        progress = 10000;
        canUpLevel = false;
    }
    const auto* row = MainRolerDataMgr::getLevelData(level);
    levelName = row ? vellGameData::realName(*row) : std::string();
    reDrawUI();
}

void MainRolerInfoViewCxtData::onSyncTitleData(
    const std::shared_ptr<const std::vector<moraline::TitleData>>& list) {
    SCRIPT_HOOK(MainRolerInfoViewCxtData, onSyncTitleData, list);
    // A null list means no data and keeps the present titles; an empty list goes on and clears
    // them.
    if (!list) return;
    // The old timers must end before their entries are replaced. The vector is refilled in place,
    // so holders of the shared pointer see the new titles.
    clearTitles();
    const std::int64_t now = vell::core::TimeCounter::now();
    for (const auto& title : *list) {
        TitleCxtData entry;
        entry.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                          std::to_string(title.titleid()));
        entry.id = title.titleid();
        // The timer gets the time left, not the expiry itself: expiry 1000 at time 940 gives 60,
        // and expiry 900 gives 0 instead of a negative span.
        entry.leftTime =
            vell::core::TimeCounter::CreateTimer(std::max<std::int64_t>(0, title.expiretime() - now));
        titleList->push_back(std::move(entry));
    }
    reDrawUI();
}

void MainRolerInfoViewCxtData::onApparelChange(const std::shared_ptr<const std::vector<std::int32_t>>& list) {
    SCRIPT_HOOK(MainRolerInfoViewCxtData, onApparelChange, list);
    // Cleared before the null test, so skins of an earlier outfit do not survive a null list.
    spineSkins.clear();
    if (!list) return;
    spineSkins = MainRolerDataMgr::getFullSkin(list.get());
    reDrawUI();
}

// Disposes each timer before dropping its entry. A title's copies share the timer, as in the click
// handler of the role window's rows, so releasing the pointer here alone need not end it.
void MainRolerInfoViewCxtData::clearTitles() {
    for (auto& title : *titleList)
        if (title.leftTime) title.leftTime->dispose();
    titleList->clear();
}

// Calling this again finds an empty title list, so the timer step has nothing left to do.
void MainRolerInfoViewCxtData::dispose() {
    SCRIPT_HOOK(MainRolerInfoViewCxtData, dispose);
    BaseWindowContextData::dispose();
    clearTitles();
}

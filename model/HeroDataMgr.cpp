/*
 * Takes hero records from a sync message, keeps those whose table row marks them as heroes proper,
 * and answers questions about owned heroes and hero tables. Control enters through initEvent,
 * which registers the sync handler; the handler filters and updateHeroData stores the result in
 * heroDataList. getHeroById joins that list with the main role held by MainRolerDataMgr, and the
 * profit, bonus and combination-halo methods build on it. The static methods read tables or reach
 * the shared instance, and give 0 or empty text when a row, a hero or the manager is absent.
 */
#include "model/HeroDataMgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_HERO_JOB.pb.h"
#include "content/tables/TC_HERO_UPGRADE.pb.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/MainRolerDataMgr.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;

// The table is a function-local static, so it is built on the first call and reused afterwards.
// The handler name here is the one initEvent passes to registerIn, so a new or renamed handler has
// to be changed in both places.
const vell::core::MethodTable& HeroDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncAllHeroDataMsg", &HeroDataMgr::SyncAllHeroDataMsg)});
    return table;
}

void HeroDataMgr::initEvent() {
    SCRIPT_HOOK(HeroDataMgr, initEvent);
    vell::core::Event::registerIn("SyncAllHeroDataMsg", *this, "SyncAllHeroDataMsg");
}

void HeroDataMgr::SyncAllHeroDataMsg(const moraline::SyncAllHeroDataMsg& msg) {
    SCRIPT_HOOK(HeroDataMgr, SyncAllHeroDataMsg, msg);
    for (const auto& hero : msg.herodata()) {
        const auto* config = getHeroDataT(hero.heroid());
        if (!config) {
            // One unknown hero is skipped; the rest of the push still applies.
            DebugTool::LogError("找不到英雄编号为" + std::to_string(hero.heroid()));
            continue;
        }
        // MainRolerDataMgr handles the same message and takes the rows of type MainRoler, so
        // hero_type splits one push between the two managers. Rows of a different type are passed
        // over here without a log entry.
        if (config->hero_type() == static_cast<std::int32_t>(vellGameData::HeroType::Hero))
            updateHeroData(hero);
    }
}

// Stored heroes are handed out as shared pointers to const, so an update clones the old object,
// changes the clone and swaps it in. A caller still holding the old pointer keeps a consistent,
// older hero.
void HeroDataMgr::updateHeroData(const moraline::HeroDataMsg& message) {
    SCRIPT_HOOK(HeroDataMgr, updateHeroData, message);
    for (const auto& entry : heroDataList) {
        if (!entry->Value() || entry->Value()->data.heroid() != message.heroid()) continue;
        auto next = entry->Value()->Clone();
        // The previous record goes in as the second argument; a hero's first arrival below passes
        // nullptr because there is nothing to compare with.
        next->data = HeroData::checked(message, &entry->Value()->data);
        entry->Value(std::move(next));
        return;
    }
    // The key is the prefix plus the id, so hero 12 gets "HeroData12". The value is set before the
    // entry joins heroDataList, so code walking the list does not meet this hero half built.
    auto entry = HeroEntry::getProperty(std::string(kHeroKey) + std::to_string(message.heroid()));
    entry->Value(HeroData::parse(HeroData::checked(message, nullptr)));
    heroDataList.push_back(std::move(entry));
}

// The main role is kept by its own manager as a raw message, so it is parsed here on each call.
// Nothing is cached in this class, and a change over there shows up on the next call.
std::shared_ptr<const HeroData> HeroDataMgr::mainRoler() const {
    const auto* roles = MainRolerDataMgr::getInstance();
    const auto msg = roles ? roles->mainRoler() : nullptr;
    return msg ? HeroData::parse(*msg) : nullptr;
}

std::shared_ptr<const HeroData> HeroDataMgr::getHeroById(std::int32_t heroId) const {
    SCRIPT_HOOK(HeroDataMgr, getHeroById, heroId);
    const auto* roles = MainRolerDataMgr::getInstance();
    // mainRolerId() is 0 while no main role has arrived, so the separate mainRoler() test keeps a
    // lookup of id 0 from matching that placeholder.
    if (roles && roles->mainRoler() && roles->mainRolerId() == heroId) return mainRoler();
    for (const auto& entry : heroDataList)
        if (entry->Value() && entry->Value()->data.heroid() == heroId) return entry->Value();
    return nullptr;
}

// Entries without a value are left out, and so is the main role until it has arrived. Callers can
// use each returned pointer without a null test on that account.
std::vector<std::shared_ptr<const HeroData>> HeroDataMgr::getHeroList() const {
    SCRIPT_HOOK(HeroDataMgr, getHeroList);
    std::vector<std::shared_ptr<const HeroData>> list;
    if (auto role = mainRoler()) list.push_back(std::move(role));
    for (const auto& entry : heroDataList)
        if (entry->Value()) list.push_back(entry->Value());
    return list;
}

// Walks the whole hero table and keeps the rows getHeroById cannot find, so the main role's own
// row counts as owned once it has arrived. The pointers refer to the table's rows, not to copies.
std::vector<const vellGameData::TC_HERO*> HeroDataMgr::getNoHaveHero() const {
    SCRIPT_HOOK(HeroDataMgr, getNoHaveHero);
    std::vector<const vellGameData::TC_HERO*> list;
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO>())
        for (const auto& hero : *rows)
            if (!getHeroById(hero.id())) list.push_back(&hero);
    return list;
}

// The lookup goes through getHeroById, so the main role's id yields its speed as well.
std::int64_t HeroDataMgr::getProfitSpeed(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getProfitSpeed, id);
    const auto* mgr = getInstance();
    const auto hero = mgr ? mgr->getHeroById(id) : nullptr;
    return hero ? hero->profitSpeed() : 0;
}

// A missing list and an empty one both give 0. For ids 3, 0, 5 the result is the speed of 3 plus
// that of 5; an id listed twice is added twice.
std::int64_t HeroDataMgr::getProfitSpeeds(const std::optional<std::vector<std::int32_t>>& ids) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getProfitSpeeds, ids);
    std::int64_t sum = 0;
    if (!ids) return sum;
    for (std::int32_t id : *ids)
        if (id != 0) sum += getProfitSpeed(id);
    return sum;
}

int HeroDataMgr::getAddtion(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getAddtion, id);
    const auto* mgr = getInstance();
    const auto hero = mgr ? mgr->getHeroById(id) : nullptr;
    if (!hero) {
        DebugTool::LogError("getAddtion: hero " + std::to_string(id) + " is not owned");
        return 0;
    }
    return hero->getAddtion();
}

int HeroDataMgr::getAddtions(const std::optional<std::vector<std::int32_t>>& ids) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getAddtions, ids);
    int sum = 0;
    if (!ids) return sum;
    // Skipping 0 matters more here than in getProfitSpeeds: getAddtion logs an error for an id
    // that is not owned, so a 0 entry would write one on each sum.
    for (std::int32_t id : *ids)
        if (id != 0) sum += getAddtion(id);
    return sum;
}

// Sums over heroDataList alone, so the main role adds nothing here, unlike in getHeroList.
std::int64_t HeroDataMgr::totalIntimacy() const {
    SCRIPT_HOOK(HeroDataMgr, totalIntimacy);
    std::int64_t sum = 0;
    for (const auto& entry : heroDataList)
        // A level outside a count's range counts as none; int32 levels cannot overflow the sum.
        if (entry->Value())
            sum += vell::core::server::inRange("HeroData.intimacy", entry->Value()->intimacy(), 0,
                                               std::numeric_limits<std::int32_t>::max())
                       .value_or(0);
    return sum;
}

// Searches heroDataList directly instead of calling getHeroById, so the main role's id gives 0.
// The value is returned as stored, without the range check totalIntimacy applies.
std::int64_t HeroDataMgr::getHeroIntimacy(std::int32_t heroId) const {
    SCRIPT_HOOK(HeroDataMgr, getHeroIntimacy, heroId);
    for (const auto& entry : heroDataList)
        if (entry->Value() && entry->Value()->data.heroid() == heroId) return entry->Value()->intimacy();
    return 0;
}

// Works from the tables alone, so the hero need not be owned. Talents with stars 2 and 3 plus an
// id without a talent row give 5, since the unknown id adds nothing.
int HeroDataMgr::getHeroTalentValue(std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroTalentValue, heroId);
    const auto* hero = getHeroDataT(heroId);
    if (!hero) return 0;
    const auto ids = vell::content::toIntList(hero->talent_id());
    if (!ids) {
        DebugTool::LogError("hero " + std::to_string(heroId) + ": talent_id \"" + hero->talent_id() +
                            "\" is no list of numbers");
        return 0;
    }
    int value = 0;
    for (std::int32_t id : *ids)
        if (const auto* talent = getHeroTalentData(id)) value += talent->star();
    return value;
}

// A level without a row gives 0, which a caller cannot tell from a row that asks for no
// experience. The range overload relies on this to run past the end of the table.
std::int64_t HeroDataMgr::getHeroUpGradeNeedExp(int level) {
    SCRIPT_HOOK_FORM_STATIC(HeroDataMgr, getHeroUpGradeNeedExp, level);
    const auto* upgrade = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO_UPGRADE>(level);
    return upgrade ? upgrade->need_hero_exp() : 0;
}

std::int64_t HeroDataMgr::getHeroUpGradeNeedExp(int level1, int level2) {
    SCRIPT_HOOK_FORM_STATIC(HeroDataMgr, getHeroUpGradeNeedExp, level1, level2);
    std::int64_t sum = 0;
    // The start level is excluded and the end level included: from 3 to 6 the rows 4, 5 and 6 are
    // added. When level2 is not above level1 the loop does not run and the sum is 0.
    for (int level = level1 + 1; level <= level2; ++level) sum += getHeroUpGradeNeedExp(level);
    return sum;
}

// Returns the id of the first row, in table order, whose slot number matches. If rows 1, 2 and 3
// hold 1, 1 and 2, slot 1 gives 1 and slot 2 gives 3.
int HeroDataMgr::getHeroSoltUnLockLevel(int soltIdx) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroSoltUnLockLevel, soltIdx);
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO_STAR_UPGRADE>())
        for (const auto& star : *rows)
            if (star.unlock_pet_slot_num() == soltIdx) return star.id();
    // Reached when the table is absent or no row names this slot.
    return 6;
}

// The first halo in table order that lists the hero wins. Rows without an id list are passed over,
// and 0 means the hero belongs to none.
std::int32_t HeroDataMgr::getHeroHaloId(std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroHaloId, heroId);
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO_HALO>();
    if (!rows) return 0;
    for (const auto& halo : *rows) {
        const auto* ids = vellGameData::heroIds(halo);
        if (ids && std::find(ids->begin(), ids->end(), heroId) != ids->end()) return halo.id();
    }
    return 0;
}

// The level is the number of listed heroes that are owned: two owned out of four listed gives 2.
// The main role counts too, because the test is getHeroById. Single-type halos have no combination
// level and give 0.
int HeroDataMgr::getCombinationHaloLevel(std::int32_t haloId) const {
    SCRIPT_HOOK(HeroDataMgr, getCombinationHaloLevel, haloId);
    const auto* halo = getHeroHaloData(haloId);
    if (!halo || vellGameData::isSingleType(*halo)) return 0;
    const auto* ids = vellGameData::heroIds(*halo);
    if (!ids) return 0;
    return static_cast<int>(std::count_if(ids->begin(), ids->end(),
                                          [this](std::int32_t id) { return getHeroById(id) != nullptr; }));
}

int HeroDataMgr::getHaloLevel(const HeroData& hero, std::int32_t haloId) const {
    SCRIPT_HOOK(HeroDataMgr, getHaloLevel, hero, haloId);
    // The hero's own record takes precedence, so a recorded level of 3 is returned even if the
    // combination count would be 2.
    for (const auto& halo : hero.data.halo())
        if (halo.haloid() == haloId) return halo.level();
    return haloId == 0 ? 0 : getCombinationHaloLevel(haloId);
}

// An unknown job gives empty text, as the picture lookups below do for an unknown hero.
std::string HeroDataMgr::getHeroJobName(std::int32_t jobType) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroJobName, jobType);
    const auto* job = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO_JOB>(jobType);
    return job ? vellGameData::realName(*job) : std::string();
}

std::string HeroDataMgr::getHeroImage(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroImage, id);
    const auto* hero = getHeroDataT(id);
    return hero ? vellGameData::heroImage(*hero) : std::string();
}
std::string HeroDataMgr::getHeroThumb(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroThumb, id);
    const auto* hero = getHeroDataT(id);
    return hero ? vellGameData::heroThumb(*hero) : std::string();
}
std::string HeroDataMgr::getHeroIcon(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeroDataMgr, getHeroIcon, id);
    const auto* hero = getHeroDataT(id);
    return hero ? vellGameData::heroIcon(*hero) : std::string();
}

void HeroDataMgr::clear() {
    SCRIPT_HOOK(HeroDataMgr, clear);
    // Entries are disposed while the list still holds them; clearing it first would leave nothing
    // to walk, and would drop just this list's references.
    for (const auto& entry : heroDataList) entry->dispose();
    heroDataList.clear();
    BaseNet::clear();
}

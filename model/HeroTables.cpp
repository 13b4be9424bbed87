/*
 * Fetches rows of the hero tables by key and counts the levels and star levels. The lookups run
 * their script hook and then share one helper, which asks ProtoDatabase for the row; the two
 * counters ask it for the whole table. No state is kept here.
 */
#include "model/HeroTables.h"

#include "content/ProtoDatabase.h"
#include "content/tables/TC_HERO_UPGRADE.pb.h"
#include "engine/script/MethodHooks.h"

using vell::content::ProtoDatabase;

namespace {

// T selects the table and has to be named by the caller, while K is deduced from the argument. The
// row is not copied, so callers receive a pointer they do not own.
template <class T, class K>
const T* row(K key) {
    return ProtoDatabase::getInstance().GetTypeAndId<T>(key);
}

}  // namespace

// Scripts replace these as the hero manager's, whose names the callers use.
const vellGameData::TC_HERO* HeroTables::getHeroDataT(std::int32_t id) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroDataT, id);
    return row<vellGameData::TC_HERO>(id);
}
const vellGameData::TC_CHARACTER_RES* HeroTables::getResConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getResConfig, id);
    return row<vellGameData::TC_CHARACTER_RES>(id);
}
const vellGameData::TC_HERO_HALO* HeroTables::getHeroHaloData(std::int32_t id) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroHaloData, id);
    return row<vellGameData::TC_HERO_HALO>(id);
}
const vellGameData::TC_HERO_TALENT* HeroTables::getHeroTalentData(std::int32_t id) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroTalentData, id);
    return row<vellGameData::TC_HERO_TALENT>(id);
}
// The key is the talent type, not the id of a talent as in getHeroTalentData.
const vellGameData::TC_HERO_TALENT_TYPE* HeroTables::getHeroTalentTypeData(std::int32_t type) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroTalentTypeData, type);
    return row<vellGameData::TC_HERO_TALENT_TYPE>(type);
}
// Keyed by star level, so there is one row per star level rather than per talent.
const vellGameData::TC_HERO_TALENT_UPGRADE* HeroTables::getHeroTalentUpGradeData(std::int32_t starLevel) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroTalentUpGradeData, starLevel);
    return row<vellGameData::TC_HERO_TALENT_UPGRADE>(starLevel);
}
const vellGameData::TC_HERO_STAR_UPGRADE* HeroTables::getHeroUpGradeStarData(std::int32_t level) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroUpGradeStarData, level);
    return row<vellGameData::TC_HERO_STAR_UPGRADE>(level);
}
const vellGameData::TC_HERO_INTIMATE_SKILL* HeroTables::getHeroSkillData(std::int32_t id) {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getHeroSkillData, id);
    return row<vellGameData::TC_HERO_INTIMATE_SKILL>(id);
}

// This is a count of rows, so it equals the highest level only while the ids run from 1 without
// gaps: ids 1 to 100 give 100, but dropping row 50 would give 99.
int HeroTables::getMaxLevelNum() {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getMaxLevelNum);
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO_UPGRADE>();
    return rows ? rows->size() : 0;
}

// Counts rows as getMaxLevelNum does, in the table that getHeroUpGradeStarData reads by level.
int HeroTables::getMaxStarNum() {
    SCRIPT_HOOK_STATIC_AS(HeroDataMgr, HeroTables, getMaxStarNum);
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO_STAR_UPGRADE>();
    return rows ? rows->size() : 0;
}

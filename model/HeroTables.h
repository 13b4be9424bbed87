#pragma once
// The hero tables' rows by id, and the numbers of hero levels and star levels: what a hero record and
// the hero manager both look up.

#include <cstdint>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_HERO_HALO.pb.h"
#include "content/tables/TC_HERO_INTIMATE_SKILL.pb.h"
#include "content/tables/TC_HERO_STAR_UPGRADE.pb.h"
#include "content/tables/TC_HERO_TALENT.pb.h"
#include "content/tables/TC_HERO_TALENT_TYPE.pb.h"
#include "content/tables/TC_HERO_TALENT_UPGRADE.pb.h"

struct HeroTables {
    // Null when the table has no such row.
    static const vellGameData::TC_HERO* getHeroDataT(std::int32_t id);
    static const vellGameData::TC_CHARACTER_RES* getResConfig(std::int32_t id);
    static const vellGameData::TC_HERO_HALO* getHeroHaloData(std::int32_t id);
    static const vellGameData::TC_HERO_TALENT* getHeroTalentData(std::int32_t id);
    static const vellGameData::TC_HERO_TALENT_TYPE* getHeroTalentTypeData(std::int32_t type);
    static const vellGameData::TC_HERO_TALENT_UPGRADE* getHeroTalentUpGradeData(std::int32_t starLevel);
    static const vellGameData::TC_HERO_STAR_UPGRADE* getHeroUpGradeStarData(std::int32_t level);
    static const vellGameData::TC_HERO_INTIMATE_SKILL* getHeroSkillData(std::int32_t id);
    // The rows of the level and star tables; 0 without the table.
    static int getMaxLevelNum();
    static int getMaxStarNum();
};

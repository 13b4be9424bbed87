#pragma once
// The player's heroes as the server pushes them: one store entry per hero proper ("HeroData" + id)
// in the order each first arrived, joined by the main role (kept by the main-role manager) where a
// lookup, list or count includes it; and the hero tables' lookups.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_HERO_HALO.pb.h"
#include "content/tables/TC_HERO_INTIMATE_SKILL.pb.h"
#include "content/tables/TC_HERO_STAR_UPGRADE.pb.h"
#include "content/tables/TC_HERO_TALENT.pb.h"
#include "content/tables/TC_HERO_TALENT_TYPE.pb.h"
#include "content/tables/TC_HERO_TALENT_UPGRADE.pb.h"
#include "core/Property.h"
#include "model/HeroData.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

class HeroDataMgr : public BaseNetSingleton<HeroDataMgr> {
  public:
    using HeroEntry = Property<std::shared_ptr<const HeroData>>;
    static constexpr std::string_view kHeroKey = "HeroData";

    std::vector<std::shared_ptr<HeroEntry>> heroDataList;

    void SyncAllHeroDataMsg(const moraline::SyncAllHeroDataMsg& msg);
    void updateHeroData(const moraline::HeroDataMsg& message);

    // An owned hero or the main role; null otherwise.
    std::shared_ptr<const HeroData> getHeroById(std::int32_t heroId) const;
    // The main role first, then the heroes in arrival order.
    std::vector<std::shared_ptr<const HeroData>> getHeroList() const;
    std::vector<const vellGameData::TC_HERO*> getNoHaveHero() const;
    // The heroes plus the main role.
    int heroTotal() const { return getHeroNums(); }
    int getHeroNums() const { return static_cast<int>(heroDataList.size()) + 1; }

    // Sums over a shop's hero ids skip 0 entries; an id not owned adds 0 (logged for the bonus).
    static std::int64_t getProfitSpeed(std::int32_t id);
    static std::int64_t getProfitSpeeds(const std::optional<std::vector<std::int32_t>>& ids);
    static int getAddtion(std::int32_t id);
    static int getAddtions(const std::optional<std::vector<std::int32_t>>& ids);
    std::int64_t totalIntimacy() const;
    std::int64_t getHeroIntimacy(std::int32_t heroId) const;
    static int getHeroTalentValue(std::int32_t heroId);
    static int getTalentValue(int starLevel, int level) { return starLevel * level; }
    static std::int64_t getHeroUpGradeNeedExp(int level);
    static std::int64_t getHeroUpGradeNeedExp(int level1, int level2);
    static int getMaxLevelNum();
    static int getMaxStarNum();
    static int getHeroSoltUnLockLevel(int soltIdx);
    static std::int32_t getHeroHaloId(std::int32_t heroId);
    int getCombinationHaloLevel(std::int32_t haloId) const;

    static const vellGameData::TC_HERO* getHeroDataT(std::int32_t id);
    static const vellGameData::TC_CHARACTER_RES* getResConfig(std::int32_t id);
    static const vellGameData::TC_HERO_HALO* getHeroHaloData(std::int32_t id);
    static const vellGameData::TC_HERO_TALENT* getHeroTalentData(std::int32_t id);
    static const vellGameData::TC_HERO_TALENT_TYPE* getHeroTalentTypeData(std::int32_t type);
    static const vellGameData::TC_HERO_TALENT_UPGRADE* getHeroTalentUpGradeData(std::int32_t starLevel);
    static const vellGameData::TC_HERO_STAR_UPGRADE* getHeroUpGradeStarData(std::int32_t level);
    static const vellGameData::TC_HERO_INTIMATE_SKILL* getHeroSkillData(std::int32_t id);
    static std::string getHeroJobName(std::int32_t jobType);
    static std::string getHeroImage(std::int32_t id);
    static std::string getHeroThumb(std::int32_t id);
    static std::string getHeroIcon(std::int32_t id);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    std::shared_ptr<const HeroData> mainRoler() const;
};

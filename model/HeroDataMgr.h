#pragma once
// The player's heroes as the server pushes them: one store entry per hero proper ("HeroData" + id)
// in the order each first arrived, joined by the main role (kept by the main-role manager) where a
// lookup, list or count includes it; and the hero tables' lookups (the rows by id are HeroTables').

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ProtoDatabase.h"
#include "core/Property.h"
#include "model/HeroData.h"
#include "model/HeroTables.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

class HeroDataMgr : public BaseNetSingleton<HeroDataMgr>, public HeroTables {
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
    static int getHeroSoltUnLockLevel(int soltIdx);
    static std::int32_t getHeroHaloId(std::int32_t heroId);
    int getCombinationHaloLevel(std::int32_t haloId) const;
    // A hero's level of a halo: the level its record holds, else 0 for the personal halo (id 0) and
    // the combination's level for another.
    int getHaloLevel(const HeroData& hero, std::int32_t haloId) const;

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

#pragma once
// The street's shops: one store entry per shop row ("BudilerData" + id), filled from the server's
// shop push; a locked shop becomes buildable once the dungeon progress has passed its unlock stage.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_BUILD_PRODUCT.pb.h"
#include "content/tables/TC_BUILD_STAR_UPGRADE.pb.h"
#include "content/tables/TC_BUILD_UPGRADE.pb.h"
#include "core/Property.h"
#include "core/Subscription.h"
#include "model/BuildeData.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

class BuildeDataMgr : public BaseNetSingleton<BuildeDataMgr> {
  public:
    using Entry = Property<BuildeData>;
    static constexpr std::string_view kKey = "BudilerData";

    // The store key of a shop.
    static std::string keyOf(std::int32_t id) { return std::string(kKey) + std::to_string(id); }

    std::vector<std::shared_ptr<Entry>> budilerDataList;

    // A copy of the shop's record; a fresh OFF record for an id outside the table.
    BuildeData getBudilerData(std::int32_t id) const;
    const vellGameData::TC_BUILD_BASE* getBudilerDataT(std::int32_t id) const;
    bool isUnLock(std::int32_t bId) const;
    int getOpenBudilerNums() const;
    const vellGameData::TC_BUILD_PRODUCT* getProductData(std::int32_t id) const;
    const vellGameData::TC_BUILD_UPGRADE* getBuildUpGradeData(std::int32_t bid, std::int32_t level);
    const vellGameData::TC_BUILD_STAR_UPGRADE* getBuildUpStarGradeData(std::int32_t bid, std::int32_t star);
    const std::vector<vellGameData::TC_BUILD_UPGRADE>& getBuildUpGradeDatas();
    const std::vector<vellGameData::TC_BUILD_STAR_UPGRADE>& getBuildUpStarDatas();
    // The star at which hero slot soltIdx (from 1) opens; 4 when no star row opens it.
    int getHeroSoltUnLockLevel(std::int32_t buildeId, std::int32_t soltIdx) const;
    // The shop the hero works in, 0 when none.
    std::int32_t getHeroEntryBuilde(std::int32_t heroId) const;
    static std::string getBuildeIconUrl(std::int32_t id);

    // Replace one shop's record; false (logged) for an id outside the table.
    bool updateBuidlerData(const moraline::BuildingDataMsg& info);
    bool updateBuidlerData(const BuildeData& data);
    void checkBuildeStatus();
    void updateBuildeStatus(Entry& entry);
    void BuildBuildingReq(std::int32_t buildId);

    void BuildingDataListMsg(const moraline::BuildingDataListMsg& info);
    void BuildBuildingResp(const moraline::BuildBuildingResp& result);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
    void onStart() override;

  private:
    void initBudilerData();
    std::shared_ptr<Entry> entryOf(std::int32_t id) const;

    std::vector<vellGameData::TC_BUILD_UPGRADE> upGradeList;
    std::vector<vellGameData::TC_BUILD_STAR_UPGRADE> upStarList;
    bool upGradeLoaded_ = false;
    bool upStarLoaded_ = false;
    // The dungeon id a dungeon change tells, while its check runs.
    std::optional<std::int32_t> newDungeon_;
    std::vector<vell::core::Subscription> watches_;
};

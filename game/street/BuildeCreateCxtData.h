/*
 * Holds plain public fields that update refills together and the window reads without further
 * calculation. Amounts and labels are kept as finished text, while both enums double as page
 * numbers in the window. Creating an object already subscribes it to the record, so dispose has to
 * follow when it is no longer shown.
 */
#pragma once
// The view-model of a shop's detail window: its name, level, stars, gold speeds, the gold needed
// for the next level, the four hero slots, and the level-up request. It follows the shop's record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/BuildeData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class BuildeCreateCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Star means the level cap of the current star is reached, and Level that the gold covers the
    // next level. The numbers select controller pages, so they must not be reordered.
    enum class UpLevelStatus : std::int32_t { None = 0, Level = 1, Star = 2 };
    enum class BuildeHeroSlotStatus : std::int32_t { Lock = 0, UnLock = 1, HasHero = 2 };
    struct BuildeHeroSlotInfo {
        std::string icon;
        BuildeHeroSlotStatus status = BuildeHeroSlotStatus::Lock;
        std::string lockDes;
        // 0 for a slot without a hero.
        std::int32_t heroId = 0;
        // Counted from 0.
        std::int32_t pos = 0;
    };

    explicit BuildeCreateCxtData(std::int32_t bId);

    std::int32_t buildId() const { return _buildId; }

    BuildeData buildeData;
    std::string buildeName;
    std::int32_t level = 1;
    std::int32_t starNum = 0;
    std::string buttonLabel;
    std::string fullLabel;
    std::string txt_xhjb;
    std::string shop_profitSpeed;
    std::string total_profitSpeed;
    std::string hero_profitSpeed;
    std::string star_profitSpeed;
    std::string hero_addtionValue;
    std::string hero_addtion;
    // Not refreshed at the top level, where it keeps its last value, so test isFullMax before
    // using it. The same holds for levelExp.
    std::string needGold;
    std::string levelExp;
    // Either 0 or 100 after an update: it tells whether the gold suffices, not how much of it is
    // there.
    float levelProgress = 0;
    bool isFullMax = false;
    UpLevelStatus levelStatus = UpLevelStatus::None;
    // Replaced as a whole by update, and not null from the start.
    std::shared_ptr<std::vector<BuildeHeroSlotInfo>> slotList =
        std::make_shared<std::vector<BuildeHeroSlotInfo>>();

    using BaseWindowContextData::initData;
    void initData(std::int32_t bId);
    void OnUIEnable() override;
    void onChangeBuildData(const BuildeData& last, const BuildeData& cur, bool isfirst);
    void update(const BuildeData& bd);
    void UpBuildingLevelReq();
    void UpBuildingLevelResp(const moraline::UpBuildingLevelResp& info);
    void NoticeBuildLevelUpMsg(const moraline::NoticeBuildLevelUpMsg& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    std::int32_t _buildId = 0;
};

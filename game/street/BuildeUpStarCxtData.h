#pragma once
// The star-up window's view-model: the current and the next star's cap, slots and bonus, the cost
// item and the star-up request. At the top star there is no next row: the window shows its full
// state and sends nothing.

#include <cstdint>
#include <string>

#include "model/BuildeData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class BuildeUpStarCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class StarStaus : std::int32_t { NotFULL = 0, IsFULL = 1 };

    explicit BuildeUpStarCxtData(std::int32_t bId);
    ~BuildeUpStarCxtData() override;

    std::int32_t buildId = 0;
    BuildeData buildeData;
    std::int32_t curStar = 0;
    std::int32_t nextStar = 1;
    StarStaus starStatus = StarStaus::NotFULL;
    std::string title;
    std::string txt_buildPer;
    std::string txt_buildLimitLv;
    std::string txt_buildHeroNum;
    std::string txt_upPer;
    std::string txt_upLv;
    std::string txt_upHeroNum;
    std::int64_t costItemId = 0;
    std::string costItemImg;
    std::string costItemNum;

    using BaseWindowContextData::initData;
    void initData(std::int32_t bId);
    void UpBuildingStarReq();
    void UpBuildingStarResp(const moraline::UpBuildingStarResp& info);
    const vell::core::MethodTable& eventMethods() const override;
};

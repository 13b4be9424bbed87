#pragma once
// The diamond exchange: how many star diamonds (item 18) to turn into blue diamonds (item 1) at the
// configured ratio, the cost and gain labels, and the exchange request.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Input.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UserValue;

class ExchangeDiamonViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ComposeNeedItemCxtData {
        std::string icon;
        std::string numLabel;
        std::int64_t itemNums = 0;
        std::int32_t cell = 0;
        std::int32_t status = 0;
    };
    static constexpr std::int32_t kStarDiamond = 18;
    static constexpr std::int32_t kBlueDiamond = 1;

    ExchangeDiamonViewCxtData();

    std::string txt_desc;
    std::string buttonLabel;
    std::int64_t currentNums = 0;
    std::int32_t curItemId = kStarDiamond;
    std::int32_t needNum = 1;
    std::vector<ComposeNeedItemCxtData> composeDataList;
    std::int64_t curBlueNum = 0;
    std::string icon;
    std::int32_t exchangeMaxNums = 1;
    std::string costLabel;
    std::string exchangeNum;
    std::int64_t blueId = kBlueDiamond;
    std::int64_t curStarDiamonNum = 0;
    engine::runtime::Vec2 m_pos;

    void initData() override;
    void OnUIEnable() override;
    void onDiamonChanged(const std::shared_ptr<UserValue>& lastValue,
                         const std::shared_ptr<UserValue>& currentValue, bool isFirst);
    void onRMBChanged(const std::shared_ptr<UserValue>& lastValue,
                      const std::shared_ptr<UserValue>& currentValue, bool isFirst);
    void setComposeNums(std::int64_t n);
    // Sends the exchange, or tells the player to recharge when no star diamond is owned.
    void exchange();
    void ExchangeDiamondResp(const moraline::ExchangeDiamondResp& resp);

    // The slider's end: the owned count, capped so that the request's 32-bit count cannot overflow.
    static std::int32_t sliderMax(std::int64_t owned);

    const vell::core::MethodTable& eventMethods() const override;
};

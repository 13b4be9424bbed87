#pragma once
// The mini-games' strength dialog: a card to buy strength with blue diamonds and a card to use the
// game's strength item. It checks the strength limit and the diamonds on the client, sends the
// purchase, takes the remaining counts from the answer and pops the gain over the tapped card. One
// family; the members differ in window id, tunables, request and answer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Types.h"
#include "game/minigames/GamePropCxtData.h"
#include "net/messages/minigames.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"
#include "ui/widgets/BasicMotionUIView.h"

struct StrengthMember {
    vell::ui::ViewType id;
    std::int32_t (*strengthMax)();
    std::int32_t (*recoverNum)();
    bool subscribeOnEnable;  // the diamond watch is made again whenever the view-model is enabled
};

extern const StrengthMember kBrickStrength;
extern const StrengthMember kMergeStrength;

struct CardCxtData {
    std::string name;
    std::string icon;
    std::string tips;
    std::string desc;
    std::int32_t id = 0;
    std::string cost;
    std::string total;
};

class GetStrengthCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kFullCode = 478;
    static constexpr std::int64_t kMinDiamonds = 100;

    GetStrengthCxtData(const StrengthMember& member, const std::vector<GamePropCxtData>& list,
                       std::int32_t power);

    std::int32_t curPower = 0;
    std::vector<CardCxtData> cardList;
    std::int64_t blueDiamonNum = 0;
    std::int32_t addPower = 0;

    using BaseWindowContextData::initData;
    void initData(const std::vector<GamePropCxtData>& list, std::int32_t power);
    void OnUIEnable() override;
    void DiamondNum(std::int64_t current);
    // The purchase: type 1 buys with diamonds, otherwise the strength item's id.
    void buy(std::int32_t type);
    void dispose() override;

    // The remaining purchases as the card shows them.
    static std::string tipsText(std::int32_t limit, std::int32_t bought);

  protected:
    virtual void sendBuy(std::int32_t type) = 0;
    // An answer: on success the gain; the counts it carries; the sound only on success.
    template <class Answer>
    void applyAnswer(const Answer& info);

  private:
    void watchDiamonds();
    const StrengthMember& member_;
};

class PetParadiseGetStrengthCxtData : public GetStrengthCxtData {
  public:
    PetParadiseGetStrengthCxtData(const std::vector<GamePropCxtData>& list, std::int32_t power)
        : GetStrengthCxtData(kBrickStrength, list, power) {}
    void BuyBrickPowerReq(std::int32_t type);
    void BuyBrickPowerResp(const moraline::BuyBrickPowerResp& info);
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void sendBuy(std::int32_t type) override { BuyBrickPowerReq(type); }
};

class MergeGetStrengthCxtData : public GetStrengthCxtData {
  public:
    MergeGetStrengthCxtData(const std::vector<GamePropCxtData>& list, std::int32_t power)
        : GetStrengthCxtData(kMergeStrength, list, power) {}
    void BuyMergeGamePowerReq(std::int32_t type);
    void BuyMergeGamePowerResp(const moraline::BuyMergeGamePowerResp& info);
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void sendBuy(std::int32_t type) override { BuyMergeGamePowerReq(type); }
};

class GetStrengthView : public vell::ui::BasicMotionUIView {
  public:
    explicit GetStrengthView(const StrengthMember& member) : member_(member) {}
    std::shared_ptr<GetStrengthCxtData> contextData;
    engine::ui::Vec2 effectPos{};

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void onItemBuyClick(const CardCxtData& card, engine::ui::UiObject& button);

  private:
    const StrengthMember& member_;
};

class PetParadiseGetStrengthView : public GetStrengthView {
  public:
    PetParadiseGetStrengthView() : GetStrengthView(kBrickStrength) {}
};

class MergeGetStrengthView : public GetStrengthView {
  public:
    MergeGetStrengthView() : GetStrengthView(kMergeStrength) {}
};

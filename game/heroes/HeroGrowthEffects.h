#pragma once
// The effects of hero growth: the talent result over the talent window, the cost items flying into
// the hero of the star-up window, and the burst over the personal halo. Each draws into its open
// window; its delayed steps stop when the effect is removed (its window closes) and do nothing once
// the window is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "game/items/NeedItemCxtData.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"

// The after page of the star-up window: caps of the from star, then of the to star.
struct StarUpSuccessData {
    std::string txtLastValue1, txtLastValue2, txtCurValue1, txtCurValue2;
    std::int32_t curStarLevel = 0;
    std::int32_t nextStarLevel = 0;
    std::int32_t cLevel = 0;  // 1 when the new star is the last one
};

class HeroStarUpEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    HeroStarUpEffectCxtData(const StarUpSuccessData& data, std::shared_ptr<std::vector<NeedItemCxtData>> list)
        : m_upSuccessData(data), needItemCxtData(std::move(list)) {}
    ~HeroStarUpEffectCxtData() override;
    StarUpSuccessData m_upSuccessData;
    // The window's own cost list.
    std::shared_ptr<std::vector<NeedItemCxtData>> needItemCxtData;
};

// Delayed steps that end with the effect and skip themselves once `open` answers false.
class GrowthEffectBase : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    std::size_t pendingSteps() const { return steps_.size(); }

  protected:
    void after(double seconds, std::function<bool()> open, std::function<void()> step);
    void stopSteps();

  private:
    std::vector<engine::runtime::RoutineHandle> steps_;
};

class HeroTalentUpLevelEffect : public GrowthEffectBase {
  public:
    static constexpr std::string_view kTitlePool = "ui://x45emzakh8p85q";
    static constexpr std::string_view kRisePool = "ui://x45emzakh8p85p";
    static constexpr double kStarStep = 0.35;

    engine::runtime::Weak<engine::ui::UiObject> piaoTxt;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

  private:
    engine::runtime::Weak<vell::ui::EffectObj> obj;
    engine::runtime::Weak<vell::ui::EffectObj> obj2;
};

class HeroStarUpEffect : public GrowthEffectBase {
  public:
    static constexpr std::string_view kPool = "ui://x45emzaknrkn5h";
    static constexpr double kStep = 0.8;
    static constexpr double kFlight = 0.5;

    StarUpSuccessData upSuccessData;
    std::shared_ptr<std::vector<NeedItemCxtData>> needItemCxtData;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

  private:
    engine::runtime::Weak<vell::ui::EffectObj> obj;
};

class HeroHaloUpLevelEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

  private:
    engine::runtime::Weak<vell::ui::EffectObj> obj;
};

// Plays the talent result (0 success, 1 failure) over the open talent window.
void showHeroTalentUpLevel(std::int32_t effectType, const std::string& talentType, std::int32_t starLevel);
// Plays the star-up flight over the open star-up window.
void showHeroStarUpEffect(const StarUpSuccessData& data, std::shared_ptr<std::vector<NeedItemCxtData>> list);

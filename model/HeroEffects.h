#pragma once
// The hero effects: the level-up burst and bar sweep in the hero info window, the intimacy text that
// rises from its hero figure, and the data of the talent-result effect.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Object.h"
#include "net/messages/street.pb.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"

class HeroUpLevelEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HeroUpLevelEffectCxtData(moraline::UpHeroLevelResp resp) : data(std::move(resp)) {}
    ~HeroUpLevelEffectCxtData() override;
    moraline::UpHeroLevelResp data;
    void dispose() override {}
};

class HeroUpLevelEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr double kParticleSeconds = 3.0;
    static constexpr double kSweepSeconds = 0.5;

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

  private:
    engine::runtime::Weak<vell::ui::EffectObj> obj;
};

class HeroAddIntimacyEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HeroAddIntimacyEffectCxtData(std::string value);
    std::string value;
    std::string label;
    vell::ui::EffectIconType type = vell::ui::EffectIconType::Intimacy;
};

class HeroAddIntimacyEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override {}
};

// The talent window's result message and the points of its message and per-star increments.
class UpLevelEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    UpLevelEffectCxtData(std::int32_t effectType, std::string talentType, std::int32_t starLevel);
    ~UpLevelEffectCxtData() override;
    engine::ui::Vec2 _posArray[2] = {{380, 310}, {369, 350}};
    std::string _msg;
    std::string _talentType;
    std::int32_t _starLevel = 0;
    std::int32_t _effectType = 0;  // 0 success
    void dispose() override {}
};

// Plays the level-up effect of a successful level-up reply on the root layer.
void showHeroUpLevelEffect(const moraline::UpHeroLevelResp& info);
// Plays the intimacy text over the hero info window's figure.
void showHeroAddIntimacy(const std::string& value);

#pragma once
// The role-title level-up effect: particles in the upgrade window, the bar running full, a sound,
// and the stage's touch input held off for a second before the rewards show.

#include <memory>

#include "engine/runtime/Object.h"
#include "net/messages/login.pb.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"

class HeroTitleLevelUpCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HeroTitleLevelUpCxtData(moraline::UpTitleResp resp) : data(std::move(resp)) {}
    ~HeroTitleLevelUpCxtData() override;
    moraline::UpTitleResp data;
    void dispose() override {}
};

class HeroTitleLevelUpEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr double kInputOffSeconds = 1.0;

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

  private:
    engine::runtime::Weak<vell::ui::EffectObj> obj;
};

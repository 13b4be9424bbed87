#pragma once
// The street's effects: the shop level-up and star-up bursts in the detail window, the gold speed
// over a shop, the gold message, the flying coin, the gained amount, the offline earnings'
// collection and the shop-unlock burst; and the launchers that build their data and show them.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Component.h"
#include "engine/ui/Types.h"
#include "net/messages/login.pb.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"

class LoginAddGoldCxtData;

namespace street {

void showBuildLevelUplEffect();
void showBuildStarUplEffect();
void showBudilerAddGold(std::int32_t buildId);
void showCollectGold(engine::ui::Component* group, std::shared_ptr<LoginAddGoldCxtData> contextData);
void showGlodAdd(const std::string& msg, engine::ui::Vec2 pos, std::int64_t itemId);
void showGlodFly(engine::ui::Vec2 pos, engine::ui::Component* parent);
void showGlodEffect(const std::string& msg);
// The title-up banner with the title-up reply.
void showHeroTitleLevelUp(const moraline::UpTitleResp& info);
void removeEffect(vell::ui::EffectType type);

// The flying coin's target: the gold icon "n85" of the top bar, in screen coordinates; none without
// the top bar.
std::optional<engine::ui::Vec2> goldIconGlobal();

}  // namespace street

// The empty data of the shop level-up and star-up bursts.
class BuildLevelUpEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~BuildLevelUpEffectCxtData() override;
};
class BuildStarUpEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~BuildStarUpEffectCxtData() override;
};

class BudileAddGoldEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit BudileAddGoldEffectCxtData(std::int32_t buidleId);
    std::string value;
    engine::ui::Vec2 pos{};
    engine::runtime::Weak<engine::ui::Component> parent;
};

class GlodEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~GlodEffectCxtData() override;
    std::string msg;
};
class GoldFlyCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~GoldFlyCxtData() override;
    float pos_x = 0, pos_y = 0;
    engine::runtime::Weak<engine::ui::Component> parent;
};
class GoldAddCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~GoldAddCxtData() override;
    std::string value;
    float pos_x = 0, pos_y = 0;
    std::int64_t itemId = 0;
};
class CollectGoldCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~CollectGoldCxtData() override;
    engine::runtime::Weak<engine::ui::Component> group;
    std::shared_ptr<LoginAddGoldCxtData> contextData;
};

// The burst in the detail window's anchor "buildupEffect"; the level-up one also refills the bar.
class BuildUpEffectBase : public vell::ui::UIEffectBase {
  public:
    vell::ui::EffectObj* obj = nullptr;
    void init() override {}
    void disposeEffect() override;

  protected:
    void burst(bool refillBar);

  private:
    engine::runtime::Weak<vell::ui::EffectObj> held_;
};
class BuildLevelUpEffect : public BuildUpEffectBase {
  public:
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};
class BuildStarUpEffect : public BuildUpEffectBase {
  public:
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

class BudileAddGoldEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void disposeEffect() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

class GoldEffect : public vell::ui::UIEffectBase {
  public:
    engine::runtime::Weak<engine::ui::Component> effect;
    void init() override {}
    void disposeEffect() override;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

class GoldFlyEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void disposeEffect() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

class GoldAddEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void disposeEffect() override;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

class CollectGoldEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void disposeEffect() override;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

class UnlockBuildEffect : public vell::ui::UIEffectBase {
  public:
    engine::runtime::Weak<vell::ui::EffectObj> obj1;
    engine::runtime::Weak<vell::ui::EffectObj> obj2;
    void init() override {}
    void disposeEffect() override;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
};

#pragma once
// The effects over the brick board: the lightning flying from its button to the target brick, the
// colour token flying to each brick of that colour and the burst over every cell of a removed brick.
// They draw into the open brick game window and stop with it.

#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "game/minigames/brick/BrickBoard.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIEffectBase.h"

class BigFlashEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    BigFlashEffectCxtData(brick::Square target, Bnd::activitygame::UIbtn_tool& button)
        : m_targetItem(std::move(target)), btnItem(&button) {}
    ~BigFlashEffectCxtData() override;
    brick::Square m_targetItem;
    engine::runtime::Weak<Bnd::activitygame::UIbtn_tool> btnItem;
    void dispose() override;
};

class ClearColorEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    ClearColorEffectCxtData(Bnd::activitygame::UICandyItem& item, Bnd::activitygame::UIbtn_tool& button)
        : candyItem(&item), btnItem(&button) {}
    ~ClearColorEffectCxtData() override;
    engine::runtime::Weak<Bnd::activitygame::UICandyItem> candyItem;
    engine::runtime::Weak<Bnd::activitygame::UIbtn_tool> btnItem;
    void dispose() override;
};

class CandyClearEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    CandyClearEffectCxtData(std::int32_t look, Bnd::activitygame::UICandyItem& candy)
        : type(look), item(&candy) {}
    ~CandyClearEffectCxtData() override;
    std::int32_t type = 0;
    engine::runtime::Weak<Bnd::activitygame::UICandyItem> item;
    void dispose() override;
};

// The steps an effect waits for, stopped when it is disposed or the game window closes.
class BrickEffectBase : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    // The waits started and not yet stopped.
    const std::vector<engine::runtime::RoutineHandle>& steps() const { return steps_; }

  protected:
    // The brick game window's component, none (logged) when the window is not open.
    static engine::ui::Component* gameWindow(const char* effect);
    void after(double seconds, std::function<void()> step);
    void stopSteps();

  private:
    std::vector<engine::runtime::RoutineHandle> steps_;
};

class BigFlashEffect : public BrickEffectBase {
  public:
    brick::Square targetItem;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;
};

class ClearColorEffect : public BrickEffectBase {
  public:
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;
};

class CandyClearEffect : public BrickEffectBase {
  public:
    static constexpr float candyWidth = 70;
    static constexpr float offset = 7;
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;
};

// The launchers.
void showBigFlashEffect(vell::ui::EffectMgr& effects, brick::Square target,
                        Bnd::activitygame::UIbtn_tool& btn);
void showClearColorEffect(vell::ui::EffectMgr& effects, Bnd::activitygame::UICandyItem& item,
                          Bnd::activitygame::UIbtn_tool& btn);
void showCandyClearEffect(vell::ui::EffectMgr& effects, Bnd::activitygame::UICandyItem& item,
                          std::int32_t type);

#pragma once
// The main-task-finished banner: the title and the task's number and type name over the whole
// screen, held 1.5 s and faded out; each play takes a banner from the effect pool.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/UIEffectBase.h"

class MainTaskFinishEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit MainTaskFinishEffectCxtData(std::int32_t taskId);

    std::string title;
    std::string name;
};

class MainTaskFinishEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr double kHoldSeconds = 1.5;
    static constexpr double kFadeSeconds = 0.2;

    void init() override {}
    void disposeEffect() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;

    // Shows the banner of a main task on the UI root.
    static void showMainTaskFinish(std::int32_t taskId);
};

#pragma once
// The fashion counter: "fashion" and the value running from the old fashion value to the new one,
// held a moment, then faded out. Each play borrows its own pooled text.

#include <memory>
#include <string_view>

#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIEffectBase.h"

class FashionAddtionEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr double kCountSeconds = 0.5;
    static constexpr double kHoldSeconds = 1.5;
    static constexpr double kFadeSeconds = 0.2;
    static constexpr float kTopGap = 80;

    void disposeEffect() override {}
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;

    // The running counter's text: the tween value rounded up, in plain digits.
    static std::string runningText(float value);
};

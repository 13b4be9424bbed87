#pragma once
// Base of every pop-up dialog: centred, opened and closed with a short tween, destroyed once hidden.

#include <functional>

#include "ui/framework/UIWindowBase.h"

namespace vell::ui {

class BasicMotionUIView : public UIWindowBase {
  public:
    static constexpr double kTweenSeconds = 0.2;

    void SetWindowId() override {}
    void InitWindowData() override;
    void adapterUI() override {}
    void setWindowPos() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> onComplete) override;
    void hide() override;
    void close() override;

    virtual void EnterAnimationComplete() {}
    virtual void EnterAnimation(std::function<void()> callBack);
    virtual void QuitAnimation(std::function<void()> callBack);

  private:
    engine::runtime::Routine after(double seconds, std::function<void()> callBack);
};

}  // namespace vell::ui

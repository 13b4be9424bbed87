#pragma once
// The first and second recharge pack dialogs: the pack's texts, rewards and featured hero or suit,
// and one button that claims the waiting reward or leads to the recharge window.

#include <memory>

#include "game/commerce/ChargePackageCxtData.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

// What both dialogs share: the view-model held, the button, the reward list and the clicks.
class ChargePackageView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ChargePackageCxtData> contextData;

    void InitWindowData() override;
    // Binds the clicks, once per window.
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onBatchUpdate() override;
    void onRenderRewardList(engine::ui::List& list);
    void onClickCharge();
    void DestroyWindow() override;

  protected:
    // The dialog's own parts: its root's backdrop, button, detail button, reward list and hero loader.
    struct Parts {
        engine::ui::UiObject* backdrop = nullptr;
        engine::ui::Button* charge = nullptr;
        engine::ui::UiObject* detail = nullptr;
        engine::ui::List* rewards = nullptr;
        engine::ui::Component* hero = nullptr;
    };
    virtual Parts parts() const = 0;
    // The page of the recharge window the button leads to when no reward waits.
    virtual std::int32_t rechargePage() const = 0;
    virtual void onClickDetail() = 0;
};

class FirstChargePackageView : public ChargePackageView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void onDisplayUI() override;

  protected:
    Parts parts() const override;
    std::int32_t rechargePage() const override { return 2; }
    void onClickDetail() override;
};

class SecondChargePackageView : public ChargePackageView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void onDisplayUI() override;

  protected:
    Parts parts() const override;
    std::int32_t rechargePage() const override { return 0; }
    void onClickDetail() override;
};

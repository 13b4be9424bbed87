#pragma once
// The suit detail dialog: the suit's names, bonuses and pieces, the avatar wearing it once the
// opening animation ends, and the remaining time of a complete timed suit.

#include <memory>

#include "game/items/dress/ClothesSuitViewCxtData.h"
#include "net/EventHandler.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/clothes/clothesBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class ClothesSuitView : public vell::ui::BasicMotionUIView, public vell::core::EventHandler {
  public:
    std::shared_ptr<ClothesSuitViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void EnterAnimationComplete() override;
    void onEnable() override;
    void onDisable() override;

    void SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& message);
    const vell::core::MethodTable& eventMethods() const override;

  private:
    Bnd::clothes::UIClothesSuitViewUI* view() const { return getUI<Bnd::clothes::UIClothesSuitViewUI>(); }
};

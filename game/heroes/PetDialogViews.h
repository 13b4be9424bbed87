#pragma once
// The pet detail dialog and the new-pet pop-up: the card of one pet number with its animated figure;
// the pop-up's second button leads to the hero list.

#include <memory>

#include "engine/ui/Types.h"
#include "game/heroes/PetDialogCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

namespace engine::ui {
class Component;
}
namespace vell::ui {
class SpineLoader;
}

// The animation loader `spine` of a pet figure component; null (logged) when it has none.
vell::ui::SpineLoader* petFigureOf(engine::ui::Component* holder);

class PetDetailUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PetDetailCxtData> contextData;
    engine::ui::Vec2 originalPos{};
    bool originalTaken = false;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
};

class GetNewPetUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<Reward_GePetCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
};

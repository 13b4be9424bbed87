#pragma once
// Another player's street: the shops show their state and level but take no touch; the view can
// highlight and centre one shop.

#include <cstdint>
#include <memory>

#include "game/street/BudilerFuncView.h"
#include "game/street/MainBudilerView.h"

class PlayerBudilerFuncView : public BudilerFuncView {
  public:
    PlayerBudilerFuncView(engine::ui::Component* shop, Bnd::game::UIBuidleLevelItem* name,
                          Bnd::game::UILockIconItem* lock, std::shared_ptr<BuildeCxtData> data);

    void initEvent() override;
    void onDisplayUI() override;
};

class PlayerBudilerView : public MainBudilerView {
  public:
    static constexpr float kPlayerMinWidth = 1110;

    PlayerBudilerView(Bnd::game::UISceneBg* street, List list);

    void initUI() override;
    void initEvent() override;
    void checkScrollRect() override;
    void onDisplayUI() override;
    // Plays the shop's highlight and centres it without animation.
    void find(std::int32_t id);
};

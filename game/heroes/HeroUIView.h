#pragma once
// The hero list: the player's heroes as cards, three to a row, in one of four orders, with the heroes
// not owned below them on request; a tap opens the hero (or its recruitment detail).

#include <memory>
#include <string>
#include <vector>

#include "game/heroes/HeroViewCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class HeroUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<HeroViewCxtData> contextData;
    // The cells of the three lists, as last built.
    std::shared_ptr<const std::vector<HeroViewCxtData::HeroItemInfo>> cells;

    static constexpr float kCellHeight = 328;
    static constexpr float kSeparatorCellHeight = 399;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void ResetWindow() override;
    void DestroyWindow() override;
    void back() override;
    engine::ui::UiObject* getButton(const std::string& param) const override;

    void onTabChanged();
    void onItemClick(const HeroViewCxtData::HeroItemInfo& cell);

  private:
    Bnd::game::UIHeroViewUI* view() const { return getUI<Bnd::game::UIHeroViewUI>(); }
    void followScroll();

    engine::runtime::Subscription tabChanged_;
    engine::runtime::Subscription scrolled_;
};

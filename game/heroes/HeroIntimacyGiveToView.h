#pragma once
// The intimacy gift dialog of a hero: its intimacy level and progress, and every gift item of the
// game with the count held; giving uses the item on the hero, and the dialog rebuilds after a gift.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroIntimacyGiveToCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ItemDataCxt {
        std::string name;
        std::string effect;
        std::string image;
        std::string itemNums;
        std::int32_t quality = 0;
        std::int32_t id = 0;
    };

    explicit HeroIntimacyGiveToCxtData(std::int32_t heroId);

    std::string title, title2, buttonLabel, label1, label2;
    std::string intimacyValue;
    std::string heroIcon;
    float progress = 0;
    std::string progressExp;
    std::int32_t currentItemId = 0;
    std::vector<ItemDataCxt> listData;
    std::function<void(std::int64_t)> selecteCallBack;
    std::int32_t heroID = 0;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroId);
    // Gives itemNum of the current item; false when nothing was sent.
    bool HeroIntimacyUseItem(std::int64_t itemNum);
    void dispose() override;
};

class HeroIntimacyGiveToView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroIntimacyGiveToCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& name) const override;
    void onGiveClick(const HeroIntimacyGiveToCxtData::ItemDataCxt& entry);

  private:
    Bnd::game::UIGiveItemToHeroView* view() const { return getUI<Bnd::game::UIGiveItemToHeroView>(); }
};

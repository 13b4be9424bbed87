#pragma once
// A shop's detail window: name, level, stars, gold speeds, the gold for the next level, the hero
// slots, level-up and star-up. While open it borrows the shop from the street, at the same place
// on screen, and gives it back before it hides, is disabled or is destroyed.

#include <memory>

#include "game/street/BuildeCreateCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class BuildeCreateUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<BuildeCreateCxtData> contextData;

    void adapterUI() override {}
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;
    void hide() override;
    void onDisplayUI() override;
    engine::ui::UiObject* getButton(const std::string& param) const override;
    void onClickItem(engine::ui::UiObject& item);
    void addBuildeToStage();
    void RenderListItem(int index, engine::ui::UiObject* item,
                        const BuildeCreateCxtData::BuildeHeroSlotInfo& slot);
    // The borrowed shop, or null.
    engine::ui::UiObject* borrowed() const { return buildItem.get(); }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void borrowBuilde();

    engine::runtime::Weak<engine::ui::UiObject> buildItem;
    engine::runtime::Weak<engine::ui::Component> buildItemParent;
    engine::ui::Vec2 lastPos{};
    int lastDepth = 0;
};

#pragma once
// The dress-up window: a two-level apparel menu, the owned pieces or complete suits of the chosen
// kind, the avatar previewing the edited set, and the restore, save, preview and wardrobe buttons.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Subscription.h"
#include "game/items/dress/FixClothesViewCxtData.h"
#include "net/EventHandler.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/clothes/clothesBindings.h"
#include "ui/framework/UIWindowBase.h"

enum class FixUIStatus : std::int32_t { Fix = 0, PreView = 1 };

class FixClothesUIView : public vell::ui::UIWindowBase, public vell::core::EventHandler {
  public:
    // The tab list's x while the menu slides out.
    static constexpr float kMenuOutX = 751;
    static constexpr float kPreviewX = 325;

    std::shared_ptr<FixClothesViewCxtData> contextData;
    FixUIStatus status = FixUIStatus::Fix;
    float orgPos = 0;
    engine::runtime::Weak<Bnd::clothes::UIFixTabButton> currentMenu;
    bool isshowMenu = false;
    ApparelMenuType curType = ApparelMenuType::All;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void back() override;
    void onDisplayUI() override;
    engine::ui::UiObject* getButton(const std::string& buttonName) const override;
    void onEnable() override;
    void onDisable() override;

    bool canback();
    void onTabMenuClick(Bnd::clothes::UIFixTabButton& tab);
    void onSecTabMenuClick(Bnd::clothes::UIFixTabButton& tab);
    void onApparelItemClick(std::int32_t id);
    void onPreview();
    void onBackgroundClick();
    void SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& message);
    const vell::core::MethodTable& eventMethods() const override;

  private:
    Bnd::clothes::UIFixClothesViewUI* view() const { return getUI<Bnd::clothes::UIFixClothesViewUI>(); }
    void showPanel(const FixClothesViewCxtData::ApparePanelData& panel, bool fade);
    // Routes taps on the tab list to `handler`; the list, or null without one.
    engine::ui::List* routeTabs(void (FixClothesUIView::*handler)(Bnd::clothes::UIFixTabButton&));
    void bindFirstLevel();
    void bindSecondLevel();
    void slideMenu(bool second);
    void showSkins();
    void forgetTab();
    bool started_ = false;
};

#pragma once
// The street home window: the street of shops, the header card, the bottom and shortcut menus, the
// investment button, the activity menu and the menu buttons. While enabled it pops the gold speed over the
// open shops on screen every 5 s and steps the login pop-up queue 1 s after each enable.

#include <functional>
#include <memory>

#include "engine/runtime/Routine.h"
#include "game/activities/ActivityMenuView.h"
#include "game/street/GameMainCxtData.h"
#include "game/street/InvesMentBuildeMenu.h"
#include "game/street/MainBudilerView.h"
#include "game/street/MainMenuView.h"
#include "game/street/ShortMenuView.h"
#include "game/street/UserInfoView.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class GameUIView : public vell::ui::UIWindowBase {
  public:
    std::unique_ptr<UserInfoView> usesrInfoView;
    std::unique_ptr<MainMenuView> mainMenuView;
    std::unique_ptr<ShortMenuView> shortcutMenu;
    std::unique_ptr<MainBudilerView> mainBudilerView;
    std::unique_ptr<InvesMentBuildeMenu> invesMentBuildeMenu;
    std::unique_ptr<ActivityMenuView> activityMenuView;
    std::shared_ptr<GameMainCxtData> contextData;
    bool isMoveing = false;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    engine::ui::UiObject* getButton(const std::string& name) const override;
    // Called by scripts only.
    void onScroll();
    // One round of gold-speed pop-ups over the open shops on screen.
    void popShopGold();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    // The badges of the side buttons and of the button to the city.
    void bindRedPoints();
    engine::runtime::Routine checkBuildePlayEffect();
    engine::runtime::Routine popupLater();
    engine::runtime::RoutineHandle goldRoutine_;
    engine::runtime::RoutineHandle popupRoutine_;
};

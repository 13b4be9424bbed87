#pragma once
// The city scene: a map of seven buildings, each opening its feature and showing by its name plate
// whether that feature is unlocked, with the player's header card, the bottom menu and the shortcuts.

#include <memory>
#include <vector>

#include "game/street/MainMenuView.h"
#include "game/street/MainSceneViewCxtData.h"
#include "game/street/ShortMenuView.h"
#include "game/street/UserInfoView.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class MainSceneView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<MainSceneViewCxtData> contextData;
    std::unique_ptr<UserInfoView> usesrInfoView;
    std::unique_ptr<MainMenuView> mainMenuView;
    std::unique_ptr<ShortMenuView> shortcutMenu;
    // The seven name plates, once NameComponentEffect has collected them.
    std::vector<engine::runtime::Weak<Bnd::common::UIBuildNameItem>> NameCom;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    // The plates' transitions play for ever, 1.5 s apart (for scripts; the client does not call it).
    void NameComponentEffect();

  private:
    Bnd::game::UIMainScene* view() const { return getUI<Bnd::game::UIMainScene>(); }
};

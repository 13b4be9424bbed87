#pragma once
// The mail list: every mail with its title, time and state; a tap reads it and opens its detail.

#include <memory>

#include "game/tasks/mail/GameMailCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIWindowBase.h"

class GameMailView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<GameMailCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::common::UIGameMaiiWindow* view() const { return getUI<Bnd::common::UIGameMaiiWindow>(); }
};

#pragma once
// Another player's card: name, id with a copy button, role title, union, VIP, fashion values, gold
// speed, intimacy, dungeon progress, honour titles and head icon.

#include <memory>

#include "game/street/PlayerInfoViewCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIWindowBase.h"

class PlayerInfoView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<PlayerInfoViewCxtData> contextData;

    ~PlayerInfoView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::common::UIPlayerInfoViewUI* view() const { return getUI<Bnd::common::UIPlayerInfoViewUI>(); }
};

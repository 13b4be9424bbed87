#pragma once
// The language window: choosing another language asks first, then switches and logs out, so that the
// login road starts again with every text in the new language.

#include <memory>

#include "login/GameMulLanguageCtrlCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class GameMulLanguageCtrlView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<GameMulLanguageCtrlCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;

    // A click on the item of `item`: nothing for the current language, else the confirm box.
    void onItemClick(const LanguageItemData& item);
    // The box's confirm button: close, switch the language, log out.
    void switchTo(vell::core::LanguageType type);
};

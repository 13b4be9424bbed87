#pragma once
// The apprentice home: the training and entrepreneurship entries and the guide character whose
// bubble types its line; going back closes every apprentice window.

#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "game/apprentices/ApprenticeHomeCxtData.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::apprentice {
class UIApprenticeHomeView;
}

class ApprenticeHomeView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ApprenticeHomeCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void back() override;
    void DestroyWindow() override;

    engine::runtime::Routine playTalk(std::string text);

  private:
    Bnd::apprentice::UIApprenticeHomeView* view() const;
};

#pragma once
// The entrepreneurship screen: the records and not-yet entries, the character typing its line and
// the apprentice news line.

#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "game/apprentices/EntrepreneurshipMainCxtData.h"
#include "ui/framework/UIWindowBase.h"

class EntrepreneurshipMainView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<EntrepreneurshipMainCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    engine::runtime::Routine playTalk(std::string text);
    void DestroyWindow() override;
};

#pragma once
// The create-role window: a player without a role names the main character (typed or drawn at
// random) and creates it on the chosen server.

#include <memory>

#include "login/GameCreateRolerCxtData.h"
#include "ui/framework/UIWindowBase.h"

class GameCreateRolerView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<GameCreateRolerCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;

    // Puts a random name into the input.
    void RandomName();
    // Sends the name in the input (cut to the limit); nothing when it is empty.
    void Create();
};

#pragma once
// The shape of the privacy and terms windows: a full screen showing a title and a plain text, with a
// back button; it shows only with a view-model.

#include <memory>
#include <string>

#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

class PlainTextCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::string title;
    std::string msg;
};

class PlainTextScreen : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<PlainTextCxtData> contextData;

    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;

  protected:
    // The window settings of both screens, with the component of the derived one.
    void setScreenData(const char* component);
};

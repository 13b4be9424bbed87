#pragma once
// The view-model of the message box and the toast.

#include <functional>
#include <string>

#include "ui/framework/BaseWindowContextData.h"

namespace vell::ui {

class MessageBoxCxtData : public BaseWindowContextData {
  public:
    std::string msg;
    std::string txt_title;
    std::string rightBtnText;
    std::string leftBtnText;
    std::string centerBtnText;
    std::function<void()> rightCallBack;
    std::function<void()> leftCallBack;
    std::function<void()> centerCallBack;
    // closeCallBack (of the base): the close button, or the toast's time-out.
    int buttonNum = 1;
};

}  // namespace vell::ui

#pragma once
// The spend-diamonds dialog: a title, a text with the price and either a priced accept button with
// the currency icon or a plain confirm button; accepting runs the caller's callback.

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class UseDiamonViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    UseDiamonViewCxtData(std::int32_t itemID, const std::string& needNum, const std::string& costNum,
                         const std::string& title, const std::string& tips, std::function<void()> clickok);

    std::string title;
    std::string txt_tips;
    std::string icon;
    std::string costNumLabel;
    std::string cancelLabel;
    std::function<void()> clickok;
    std::int32_t type = 0;

    using BaseWindowContextData::initData;
    void initData(std::int32_t itemID, const std::string& needNum, const std::string& costNum,
                  const std::string& title, const std::string& tips, std::function<void()> clickok);
};

class UseDiamonView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UseDiamonViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // Closes the dialog, then runs the accept callback.
    void hide() override;
    void DestroyWindow() override;
};

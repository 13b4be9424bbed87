#pragma once
// The main-task bar of the street screens: one line with the current main task's description,
// progress and claim hint, redrawn on every change of the held main task.

#include <memory>
#include <string>

#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class MainTaskCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr const char* kNoRow = "数据找不到~!";
    static constexpr const char* kClaimable = "[u]可领取[/u]";

    MainTaskCxtData() = default;

    // Empty until the first main task arrives.
    std::string name;
    std::string icon;

    // Subscribes to the held main task.
    void OnUIEnable() override;
    void onMainTaskChanged(const std::shared_ptr<moraline::TaskDataMsg>& last,
                           const std::shared_ptr<moraline::TaskDataMsg>& current, bool isFirst);

    // The bar's line for a task.
    static std::string barText(const moraline::TaskDataMsg& task);
};

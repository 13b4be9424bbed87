#pragma once
// The task window: the daily page with the activity meter, its number marks and reward boxes, and
// the achievement page of chains; claims, jumps and the chain dialog start here.

#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "game/tasks/TaskInfoViewCxtData.h"
#include "model/BaseActivityView.h"

namespace Bnd::enter {
class UIProgressItem;
class UIRewardBox;
}  // namespace Bnd::enter

class TaskInfoView : public BaseActivityView {
  public:
    std::shared_ptr<TaskInfoViewCxtData> model() const;

    std::vector<engine::runtime::Weak<Bnd::enter::UIProgressItem>> numberGoList;
    std::vector<engine::runtime::Weak<Bnd::enter::UIRewardBox>> boxGoList;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void DestroyWindow() override;

    // Binds the list of the page shown.
    void bindPage();
    // The box handler: a preview for a box that cannot be opened, else the box's claim.
    void onBoxClick(BoxStatus status, std::int32_t id, const std::vector<ActiveRewardData>& rewards);

  private:
    void CreatProgressNumber();
    void restyleBoxes();
    engine::ui::Vec2 centre() const;
};

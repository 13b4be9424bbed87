#pragma once
// The list of the open ranking activities: one row per activity with its phase, countdown, the
// player's rank and score and its red dot; a tap opens the activity's detail window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "model/BaseActivityView.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

namespace Bnd::activity {
class UIRushEnterItem;
}

class RankingActivityViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kNotAvailable = 10002;

    struct ActivityCxtData {
        std::string name;
        std::int64_t activityId = 0;
        std::string statusLabel;
        std::int32_t leftTime = 0;
        vell::core::TimeCounter::Ptr leftTimer;
        std::string rank, score, timeLabel, redPoint;
        bool hasRedPoint = false;
        bool join = true;
        std::string thumb;
        std::int32_t priority = 0;
    };

    RankingActivityViewCxtData();

    std::string title, descript, scoreLabel, rankLabel;
    std::vector<std::int64_t> activeIds;
    std::vector<ActivityCxtData> activityList;

    void initData() override;
    void updata();
    void ReqActivityMsg(const std::vector<std::int64_t>& ids);
    void RespActivityMsg(const moraline::RespActivityMsg& reply);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void stopTimers();
};

class RankingActivityView : public BaseActivityView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // One row of the list: its picture, texts, countdown and red dot.
    void onRenderList(std::int32_t index, Bnd::activity::UIRushEnterItem* item,
                      const RankingActivityViewCxtData::ActivityCxtData& row);
    void DestroyWindow() override;
    void onClickItem(std::int64_t activityId);

    RankingActivityViewCxtData* model() const {
        return dynamic_cast<RankingActivityViewCxtData*>(contextData.get());
    }
};

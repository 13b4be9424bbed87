#pragma once
// The view-model of the union home: the page (join, cooldown or member), the union's texts, the
// join cooldown and the position-change notices taken one at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "net/messages/activities.pb.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

enum class UnionStatus : std::int32_t { CanJoin = 0, JoinCD = 1, Joined = 2 };

class UnionHomeCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionHomeCxtData() { initData(); }

    UnionStatus status = UnionStatus::CanJoin;
    vell::core::TimeCounter::Ptr leftTimer;
    std::string title, buttonLabel1, buttonLabel2, buttonLabel3, buttonLabel4;
    std::string buildName1, buildName2, buildName3, buildName5, label1, label2;
    std::string talkMsg, bannerImage, unionName, totalNumLabel, unionFashionValue, unionFirstMsg;
    std::string heroImage, bgImage;
    std::int32_t unionLevel = 0;
    std::shared_ptr<std::vector<moraline::NoticePositionChangeMsg>> currentList;

    void initData() override;
    void OnUIEnable() override;
    void dispose() override;
    // Subscribes again to the notices and shows the first one waiting.
    void watchNotices();
    void showNextNotice();
    void onTimerEnd();

  private:
    void disposeTimer();
};

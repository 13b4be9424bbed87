/*
 * Holds the texts, picture name and ids the reward window displays, all filled by the time the
 * constructor returns.
 */
#pragma once
// An apprentice met on travel: picture, title, talent and master.

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ApprenticeRewardsViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    ApprenticeRewardsViewCxtData(const moraline::TravelResultMsg& result, std::function<void()> callback);

    std::int64_t apprenticeId = 0;
    std::int32_t apprenticeNo = 0;
    std::string apprenticeImg;
    std::string txt_teacher, txt_teacherName, txt_litle, txt_title, txt_star, txt_zaishuo, txt_qianwangpy;

    using BaseWindowContextData::initData;
    // An overload beside the base class's initData, which this declaration would hide without the
    // using line above.
    void initData(const moraline::TravelResultMsg& result);
};

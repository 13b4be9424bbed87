#pragma once
// The graduation dialog: the graduate's title, teacher, fashion value and gold speed.

#include <string>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ApprentGraduationCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit ApprentGraduationCxtData(const moraline::ApprenticeGraduationResp& info);

    std::string txt_title, txt_Des, txt_job, txt_teacherName, txt_fashion, txt_earnSpeed, heroImg;

    using BaseWindowContextData::initData;
    void initData(const moraline::ApprenticeGraduationResp& info);
};

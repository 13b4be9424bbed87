#pragma once
// The apprentice home: its labels and pictures, the guide character's line, and whether other players
// wait for a cooperation (the line and red dot 17 follow the reply to 20188).

#include <string>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ApprenticeHomeCxtData : public vell::ui::BaseWindowContextData {
  public:
    ApprenticeHomeCxtData();

    std::string title, txt_py, txt_cy;
    std::string buttonPyUrl, buttonCyUrl, bgImage, heroImage;
    std::string heroTalk;
    float speekDuration = 0.1f;

    void initData() override;
    void GetCooperationApplyReq();
    void GetCooperationApplyResp(const moraline::GetCooperationApplyResp& reply);

    const vell::core::MethodTable& eventMethods() const override;
};

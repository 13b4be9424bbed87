#pragma once
// The entrepreneurship screen's model: its texts and pictures, the fetch of the cooperation results
// (each unread success presented in turn, then the failures), the records entry and the apprentice
// news line.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/TalkDataMgr.h"
#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class EntrepreneurshipMainCxtData : public vell::ui::BaseWindowContextData {
  public:
    using TalkList = std::shared_ptr<TalkDataMgr::MsgList>;
    // News lines kept for the scrolling line.
    static constexpr std::size_t kNewsLines = 10;

    EntrepreneurshipMainCxtData();

    std::string txt_title, btn_ycy, btn_wcy, dialog, heroImage, bgImage;
    float speekDuration = 0.1f;
    std::vector<moraline::CooperationRecordData> recordList;
    std::size_t curIdx = 0;
    std::vector<moraline::CooperationRecordData> cooprationList;
    std::deque<std::string> msgQue;
    std::vector<std::string> msgList;

    void initData() override;
    void CooperationRecordReq();
    void CooperationRecordResp(const moraline::CooperationRecordResp& reply);
    void GetCooperationSuccessResp(const moraline::GetCooperationSuccessResp& reply);
    void showOneCooperationSuccess();
    void SyncTalkDataMsg(const TalkList& last, const TalkList& current, bool first);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

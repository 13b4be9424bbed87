#pragma once
// The view-model of one position-change notice: the union's name and banner, the notice's two
// lines, and where the player goes once it is dismissed.

#include <string>
#include <utility>

#include "game/union/UnionDataMgr.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionMessageCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionMessageCxtData(const moraline::NoticePositionChangeMsg& msg, std::function<void()> callback);

    std::string unionName, bannerImage, descript1, descript2;
    UnionMsgType msgType = UnionMsgType::Join;
    moraline::NoticePositionChangeMsg msg;

    using BaseWindowContextData::initData;
    void initData(const moraline::NoticePositionChangeMsg& notice);
    void onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current);
    // A new leader sets a password, a dissolution leads back to the home; else the callback runs.
    void callBack() override;
};

// {descript1, descript2} of a notice for the union named unionName (escaped already).
std::pair<std::string, std::string> unionNoticeTexts(const moraline::NoticePositionChangeMsg& msg,
                                                     const std::string& unionName);

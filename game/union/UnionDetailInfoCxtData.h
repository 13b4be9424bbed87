#pragma once
// The view-model of the own union's detail dialog: the union's texts, the experience bar and quitting.

#include <cstdint>
#include <string>
#include <utility>

#include "game/union/UnionDataMgr.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

// {fill from 0 to 1, "exp/need"} of a union at level with exp: the next level's need, or a full bar
// and the current level's need at the highest level; a need of 0 or less shows a full bar. A negative
// exp is refused (logged) and counts as none.
std::pair<float, std::string> unionExpProgress(std::int32_t level, std::int32_t exp);

class UnionDetailInfoCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionDetailInfoCxtData() { initData(); }

    std::string title, memberLabel, fashionLabel, subTitle, label3, label4;
    std::string text1Label, text2Label, text3Label, text4Label, rankLabel, exitLabel;
    std::string unionName, bannerImage, memberText, unionIdText, wealthText, expText;
    std::string weiXin, qq, notice, outerManifesto, totalFashion;
    std::int32_t level = 0;
    float expProgress = 0;
    UnionPostType postType = UnionPostType::Member;

    void initData() override;
    void onUnionData(const std::shared_ptr<moraline::SyncUnionDataMsg>& current);
    void onMoreInfo(const std::shared_ptr<moraline::GetUnionDataResp>& current);
    // Asks first; the leader cannot quit.
    void quitUnion();
    void QuitUnionReq();
    // Closes the dialog once the server let the player go; a refusal keeps it open.
    void QuitUnionResp(const moraline::QuitUnionResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

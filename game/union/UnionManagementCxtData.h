/*
 * Holds the state that the union management views draw and the calls they send back. The Change
 * and Resp methods take in moraline messages, the views read the public fields when they draw, and
 * clicks return through the Req methods and saveData(). The window's model owns the panel models
 * through shared pointers and keeps the uiType1/uiType2 pair that decides which of them is drawn.
 */
#pragma once
// The view-models of the union management window: the window's own (its two page types and the
// panels it creates on first use), the member list page, the information panel, the join
// applications panel and the member-management panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/union/UnionMemberCxtData.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionMemberInfoCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Field initialisers run before this body, so initData() already finds a non-null list. A
    // virtual call made from a constructor reaches this class's own version, not one from a
    // further derived class.
    UnionMemberInfoCxtData() { initData(); }

    std::shared_ptr<std::vector<UnionMemberCxtData>> memberList =
        std::make_shared<std::vector<UnionMemberCxtData>>();
    std::string memberTotalLabel;

    void initData() override;
    void OnUIEnable() override;
    void onMemberListChanged(const std::shared_ptr<std::vector<moraline::UnionMemberDataMsg>>& members);
    void fresh() {}
    void LookUnionMemberInfoReq();
};

class UnionInfoManagementCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionInfoManagementCxtData() { initData(); }

    // The Tip strings are drawn as the prompt of an input and their partners as its text;
    // outerManifesto is paired with unionManifestoTip.
    std::string unionName, unionVX, unionVXTip, unionQQ, unionQQTip, outerManifesto, unionManifestoTip;
    std::string unionNotice, unionNoticeTip, editNum, bannerImage, unionLevel, exp;
    float expProgress = 0;

    void initData() override;
    void OnUIEnable() override;
    void onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current);
    void onUnionMoreMsgChange(const std::shared_ptr<moraline::GetUnionDataResp>& current);
    void fresh() {}
    void saveData(const moraline::ChangeUnionOtherInfoReq& info);
};

class UnionApplyManagementCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class SortType : std::int32_t { Time = 0, Fashion = 1 };

    UnionApplyManagementCxtData() { initData(); }

    bool randomJoin = false;
    std::string applyNum = "0";
    // buttonLabel1 titles the refuse button of a row and buttonLabel2 the accept button.
    std::string buttonLabel1, buttonLabel2;
    // Must stay non-null: the view calls empty() through this pointer without testing it, so "no
    // applications" is an empty vector.
    std::shared_ptr<std::vector<UnioApplynMemberCxtData>> aplyMemberList =
        std::make_shared<std::vector<UnioApplynMemberCxtData>>();
    SortType sortType = SortType::Time;

    void initData() override;
    void OnUIEnable() override;
    void onUnionMoreMsgChange(const std::shared_ptr<moraline::GetUnionDataResp>& current);
    void UnionApplyMemberListChange(const std::shared_ptr<std::vector<moraline::UnionApplyMsg>>& current);
    void GetUnionApplyListResp(const moraline::GetUnionApplyListResp& info);
    // Sorts only a list that holds something; redraws in any case.
    void setSortByFashion(bool isfashion);
    void GetUnionApplyListReq();
    void IgnoreAllApplyReq();
    void IgnoreAllApplyResp(const moraline::IgnoreAllApplyResp& info);
    void DealUnionApplyReq(std::int64_t applicantId, bool agree);
    void DealUnionApplyResp(const moraline::DealUnionApplyResp& info);
    void ChangeRandomJoinReq(bool selected);
    void fresh() {}

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void rebuild(const google::protobuf::RepeatedPtrField<moraline::UnionApplyMsg>* applies,
                 const std::vector<moraline::UnionApplyMsg>* stored);
};

class UnionMemberManagementCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionMemberManagementCxtData() { initData(); }

    // Here buttonLabel1 titles the kick-out button and buttonLabel2 the change-post button.
    std::string buttonLabel1, buttonLabel2, memberTotalLabel;
    // Replaced by each list that holds a leader, never cleared.
    UnionMemberCxtData leaderData;
    std::shared_ptr<std::vector<UnionMemberCxtData>> memberList =
        std::make_shared<std::vector<UnionMemberCxtData>>();

    void initData() override;
    void OnUIEnable() override;
    void onMemberListChanged(const std::shared_ptr<std::vector<moraline::UnionMemberDataMsg>>& members);
    void fresh() {}
    // The callback of the kick-out and change-post dialogs.
    void LookUnionMemberInfoReq();
};

class UnionManagementCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The values double as page indexes of the view's cType controller and are cast both ways, so
    // renumbering them would select the wrong page.
    enum class UIType1 : std::int32_t { MemberInfo = 0, Management = 1 };
    // Same bond with cSubType: index 2 is MemberMgr, for example. None is a valid index too, but
    // no panel is drawn for it.
    enum class UIType2 : std::int32_t { UnionInfo = 0, UnionApply = 1, MemberMgr = 2, None = 3 };

    UnionManagementCxtData(UIType1 _uiType1, UIType2 _uiType2);

    // A null model passed to a panel does not replace the one the panel already holds.
    std::shared_ptr<UnionMemberInfoCxtData> memberInfoCxtData;
    std::shared_ptr<UnionInfoManagementCxtData> unionInfoManagementCxtData;
    std::shared_ptr<UnionApplyManagementCxtData> unionApplyManagementCxtData;
    std::shared_ptr<UnionMemberManagementCxtData> unionMemberManagementCxtData;
    UIType1 uiType1 = UIType1::MemberInfo;
    UIType2 uiType2 = UIType2::None;

    void setUIType(UIType1 _uiType1, UIType2 _uiType2);
    void updata();
    void initData() override;
    void OnUIEnable() override;
    void OnUIDisEnable() override;

  private:
    // The pointers are borrowed from the shared_ptr members above, so the result must not be kept
    // beyond them.
    std::vector<vell::ui::BaseWindowContextData*> panels() const;
};

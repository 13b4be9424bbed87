#pragma once
// The union: the player's union and membership as the server pushes them, the union's extra
// information, bosses, shop stock, members, join applications and position-change notices, the
// union requests, the post rights and the union table lookups.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_UNION.pb.h"
#include "content/tables/TC_UNION_BANNER.pb.h"
#include "content/tables/TC_UNION_CONSTRUCTION.pb.h"
#include "content/tables/UnionRows.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/union.pb.h"

using UnionPostType = vellGameData::UnionPostType;

namespace vell::ui {
class BaseWindowContextData;
}

enum class UnionMsgType : std::int32_t {
    Join = 1,
    KickOut = 2,
    Promote = 3,
    Demote = 4,
    Demise = 5,
    AutoDemise = 6,
    Dissolved = 7
};

class UnionDataMgr : public BaseNetSingleton<UnionDataMgr> {
  public:
    template <class T>
    using Msg = Property<std::shared_ptr<T>>;
    template <class T>
    using List = Property<std::shared_ptr<std::vector<T>>>;

    static constexpr std::string_view kUnionInfo = "SyncUnionMsg";
    static constexpr std::string_view kUserInfo = "SyncUnionUserMsg";
    static constexpr std::string_view kMoreInfo = "unionMoreInfo";
    static constexpr std::string_view kRankList = "UnionRankList";
    static constexpr std::string_view kDungeonInfo = "unionDungeonInfo";
    static constexpr std::string_view kDungeonHeroList = "unionDungeonHeroList";
    static constexpr std::string_view kShopInfo = "UnionShopInfo";
    static constexpr std::string_view kNoticeInfo = "UnionNoticeInfo";
    static constexpr std::string_view kMemberList = "UnionMemberList";
    static constexpr std::string_view kApplyList = "UnionApplyMemberList";

    std::shared_ptr<Msg<moraline::SyncUnionDataMsg>> unionInfo;
    std::shared_ptr<Msg<moraline::SyncUnionUserDataMsg>> unionUserInfo;
    std::shared_ptr<Msg<moraline::GetUnionDataResp>> unionMoreInfo;
    std::shared_ptr<Msg<moraline::UnionRankInfoResp>> unionRankList;
    std::shared_ptr<List<moraline::UnionBossData>> unionDungeonInfo;
    std::shared_ptr<List<moraline::UnionBossHeroFightMsg>> unionDungeonHeroList;
    std::shared_ptr<List<moraline::UnionShopMsg>> unionShopItemList;
    std::shared_ptr<List<moraline::NoticePositionChangeMsg>> unionNoticeList;
    std::shared_ptr<List<moraline::UnionMemberDataMsg>> unionMemberList;
    std::shared_ptr<List<moraline::UnionApplyMsg>> unionApplyMemberList;

    // Getters; outside a union they give 0, the empty text or false.
    bool hasJoinInUnion() const;
    std::int64_t unionId() const;
    std::string unionName() const;
    std::int32_t unionLevel() const;
    std::int64_t unionWealth() const;
    std::int64_t maxMemberNum() const;
    UnionPostType postType() const;
    const vellGameData::TC_UNION_JOB* postConfig() const;
    std::int64_t personalContribution() const;
    bool canOperateApply() const;
    bool canOpenDungeon() const;

    static const vellGameData::TC_UNION* getConfig(std::int32_t level);
    static const vellGameData::TC_UNION_JOB* getPostConfig(std::int32_t post);
    static const vellGameData::TC_UNION_BANNER* getBannerConfig(std::int32_t id);
    static const vellGameData::TC_UNION_SHOP* getShopConfig(std::int32_t id);
    static const vellGameData::TC_UNION_CONSTRUCTION* getConstructionConfig(std::int32_t id);
    static const vellGameData::TC_UNION_BOSS* getBossConfig(std::int32_t id);
    // The boss's pushed health; its full health without a push; 0 for a boss neither pushed nor configured.
    double getBossBoold(std::int32_t bossId) const;
    // The banner's icon path; empty for an id without a row.
    static std::string getBannerIcon(std::int32_t id);
    // The display name of a post given as decimal text; empty when it is no post.
    static std::string postName(const std::string& post);

    // Requests; each but GetUnionDataReq waits for its answer. A screen passes its view-model as
    // `by`: the view-model then awaits the answer and handles it; without one the manager does.
    using Requester = vell::ui::BaseWindowContextData*;
    void GetUnionDataReq();
    void ApplyJoinUnionReq(std::int64_t unionId, Requester by = nullptr);
    void ChangeRandomJoinReq(bool randomJoin);
    void ChangeUnionOtherInfoReq(const moraline::ChangeUnionOtherInfoReq& info);
    void LookUnionMemberInfoReq();
    void ChangeUnionBannerReq(std::int32_t bannerId);
    void GetUnionApplyListReq(Requester by = nullptr);
    void CreateUnionReq(const moraline::CreateUnionReq& info, Requester by = nullptr);
    void ChangeUnionNameReq(const std::string& unionName, Requester by = nullptr);
    // The passwords leave no copy in the request once it has gone out.
    void ChangeUnionPassReq(const std::string& oldPass, const std::string& newPass, Requester by = nullptr);
    void SearchUnionReq(std::int64_t unionId, Requester by = nullptr);
    void IgnoreAllApplyReq(Requester by = nullptr);
    void DealUnionApplyReq(std::int64_t applicantId, bool agree, Requester by = nullptr);
    void ChangeUnionPositionReq(std::int64_t userId, UnionPostType pos, Requester by = nullptr);
    void KickOutReq(std::int64_t userId, Requester by = nullptr);
    void DisbandUnionReq(const std::string& passWord, Requester by = nullptr);
    void ConstructUnionReq(std::int32_t itemId, Requester by = nullptr);
    void ExchangeUnionItemReq(std::int32_t itemId, Requester by = nullptr);
    void UnionRankInfoReq(Requester by = nullptr);
    void AttackUnionBossReq(std::int32_t bossId, std::int32_t heroId, Requester by = nullptr);
    void LookUnionBossRecordReq(std::int32_t bossId, Requester by = nullptr);

    // Pushes and answers.
    void SyncUnionUserDataMsg(const moraline::SyncUnionUserDataMsg& msg);
    void SyncUnionDataMsg(const moraline::SyncUnionDataMsg& msg);
    void SyncUnionBossMsg(const moraline::SyncUnionBossMsg& msg);
    void SyncAttackBossHero(const moraline::SyncAttackBossHero& msg);
    void SyncUnionShopMsg(const moraline::SyncUnionShopMsg& msg);
    void NoticePositionChangeMsg(const moraline::NoticePositionChangeMsg& msg);
    void GetUnionDataResp(const moraline::GetUnionDataResp& msg);
    void GetUnionApplyListResp(const moraline::GetUnionApplyListResp& msg);
    void ChangeRandomJoinResp(const moraline::ChangeRandomJoinResp& msg);
    void LookUnionMemberInfoResp(const moraline::LookUnionMemberInfoResp& msg);
    // Accepted: the edit count in place, then the extra information asked for again.
    void ChangeUnionOtherInfoResp(const moraline::ChangeUnionOtherInfoResp& msg);
    void ConstructUnionResp(const moraline::ConstructUnionResp& msg);
    void UnionRankInfoResp(const moraline::UnionRankInfoResp& msg);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;

  private:
    const moraline::UnionData* data() const;
    const moraline::UnionUserData* userData() const;
    void resetEntries();
    void request(std::int32_t msgId, const google::protobuf::Message& req, Requester by);
};

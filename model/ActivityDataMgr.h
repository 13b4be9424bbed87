#pragma once
// The server-defined activities: each activity's record, the player's progress and rank record in
// store entries keyed by the activity id, the seven-day login state, lookups by id, type and class,
// and the activities' red dots, recomputed in batches.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/Property.h"
#include "model/RedPointSys.h"
#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"

// The `class` column of TC_ACTIVITY_TYPE.
enum class ActivityType : std::int32_t {
    Ranking = 1,
    LimitTime = 2,
    GiftShop = 3,
    Recharge = 4,
    GiftPack = 5,
    LimitedRecruit = 6,
    TurnTable = 7,
    PetParadise = 9,
    Merge = 11,
};

// A goal's state.
enum class ActivityStatus : std::int32_t { NoFinish = 0, Finish = 1, Rewarded = 2 };

// The activity types of the mini-games.
enum ActivitySubType : std::int32_t { PetParadise = 90001, MergeGame = 90002 };

class ActivityDataMgr : public BaseNetSingleton<ActivityDataMgr> {
  public:
    template <class M>
    using Entry = Property<std::shared_ptr<M>>;
    using InfoEntry = Entry<moraline::ActivityInfo>;
    using UserEntry = Entry<moraline::UserActivityData>;
    using BaseEntry = Entry<moraline::UserActivityBaseMsg>;
    using SevenEntry = Entry<moraline::SyncSevenLoginMsg>;

    // A waiting batch of red dots is drained on this frame after the previous drain.
    static constexpr int kRedPointFrames = 51;

    std::vector<std::shared_ptr<InfoEntry>> activityDataList;
    std::vector<std::shared_ptr<UserEntry>> activityInfoList;
    std::vector<std::shared_ptr<BaseEntry>> activityBaseInfoList;
    std::shared_ptr<SevenEntry> SevenDayData;
    std::vector<std::int64_t> changeActiveIds;
    std::int32_t RedTimeCount = 0;

    static std::string_view nameOf(ActivityType type);

    std::shared_ptr<moraline::ActivityInfo> getActivityInfo(std::int64_t id) const;
    std::shared_ptr<moraline::UserActivityData> getActivityUserInfo(std::int64_t id) const;
    std::shared_ptr<moraline::UserActivityBaseMsg> getActivityBaseInfo(std::int64_t id) const;
    // The first held activity of the type, while it is open (now < endRewardTime).
    std::shared_ptr<moraline::ActivityInfo> getActivityInfoByType(std::int32_t type) const;
    bool hasActivityById(std::int64_t id) const;
    static const vellGameData::TC_ACTIVITY_TYPE* getConfig(std::int32_t id);
    bool hasActivityInfoByType(std::int32_t activityClass) const;
    std::shared_ptr<moraline::ActivityInfo> getActivityInfoByClass(std::int32_t activityClass) const;
    // Held, shown activities of the class with now <= endRewardTime, in held order.
    std::vector<std::shared_ptr<moraline::ActivityInfo>> getActivityInfo(ActivityType type) const;
    std::vector<std::int64_t> getActivityIds(ActivityType type) const;
    bool hasActivitySevenDay() const;
    void addRedPointActivity(std::int64_t id);
    void addRedPointActivity(ActivityType type);
    RedPointStatus getActivityRedPoint(std::int64_t activityId);
    static RedPointStatus getActivityRedPoint(std::int32_t activityType,
                                              const moraline::ActivityConditionInfo& conditionData1,
                                              const moraline::UserActivityConditionData& conditionData2);
    // Seconds since midnight of "HH:mm"; none for another text.
    static std::optional<std::int32_t> getTime(std::string_view str);
    // Drains the queued red dots.
    void drainRedPoints();

    void SyncActivityInfo(const moraline::SyncActivityInfo& msg);
    void SyncActivityClose(const moraline::SyncActivityClose& msg);
    void SyncUserActivityData(const moraline::SyncUserActivityData& msg);
    void RespActivityMsg(const moraline::RespActivityMsg& msg);
    void SyncSevenLoginMsg(const moraline::SyncSevenLoginMsg& msg);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onUpdate() override;

  private:
    // The goal rule: a claimable type-1 goal of the activity, or a ranking's claimable rank reward.
    static bool goalRule(std::int32_t activityClass, const moraline::ActivityInfo& info,
                         const moraline::UserActivityData* user);
    RedPointStatus miniGameRule(ActivityType activityClass, const moraline::ActivityInfo& info,
                                const moraline::UserActivityData* user);
};

#pragma once
// The travel map's view-model: strength and fortune with their texts, the strength recovery and
// quick-travel countdowns, the travel checks and requests, and the travel results to present.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "net/messages/apprentices.pb.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class JourneyViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class BuildId : std::int32_t {
        yule = 100001,
        company = 100002,
        jiutian = 100003,
        seabuild = 100004,
        yishuguan = 100005,
        daxue = 100006,
        suit = 100007,
        fashion = 100008,
        motianlun = 100009,
        times = 100010,
        pifacheng = 100011,
        center = 100012,
    };
    enum class TravelStatus : std::int32_t { YES = 0, NO = 1 };
    struct SeaItem {
        std::string url;
    };
    // One building: its id, its button below the map, its picture and its scroll position.
    struct Building {
        BuildId id;
        const char* button;
        const char* picture;
        float position;
    };
    static const std::array<Building, 12> kBuildings;

    static constexpr std::int32_t kFortuneItem = 6046;
    static constexpr std::int32_t kStrengthItem = 6004;

    std::string txt_strength, txt_fortune, txt_viptravel, txt_travel, txt_recover, txt_title, txt_strengthNum,
        txt_fortuneNum;
    std::int32_t maxStrength = 0;
    std::int32_t curfortuneNum = 0;
    std::int32_t curstrengthNum = 0;
    std::int32_t fortuneId = kFortuneItem;
    std::int32_t strengthId = kStrengthItem;
    vell::core::TimeCounter::Ptr cdTime;
    vell::core::TimeCounter::Ptr strengthTimer;
    std::int32_t freeTurnTimes = 0;
    std::int32_t canTravel = 0;
    TravelStatus status = TravelStatus::YES;
    std::shared_ptr<std::vector<SeaItem>> seaList = std::make_shared<std::vector<SeaItem>>();
    bool doneTravel = false;
    std::optional<moraline::TravelResp> respInfo;
    std::vector<moraline::TravelResultMsg> apprenticeInfo;

    void initData() override;
    void OnUIEnable() override;
    void dispose() override;

    // The scroll position of a building; an unknown id gives the last position returned.
    float GetPosByBuildId(std::int32_t buildId);
    static std::string GetBuildName(std::int32_t buildId);
    static std::string GetBuildUrl(std::string_view picture);
    // The client error a travel meets: 182 for fortune below 2, then 181 for strength below 1; 0 passes.
    static std::int32_t travelRefusal(std::int32_t fortune, std::int32_t strength);

    void TravelReq();
    void QuickTravekReq();
    void SyncTravelReq();
    void RecoveryStrength();
    void AddFortune();
    // The travel button: a quick travel when it is asked for and the privilege is held.
    void onTravelClick(bool fast);

    void TravelResp(const moraline::TravelResp& msg);
    void QuickTravekResp(const moraline::QuickTravekResp& msg);
    // Opens the next apprentice met on the last quick travel, each when the previous one closes.
    void rewardShowCallback();

    void onUpdateData();
    void onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& info);
    void EndProvilegeTime();
    const vell::core::MethodTable& eventMethods() const override;

  private:
    bool sendTravel(std::int32_t msgId, const google::protobuf::Message& msg);
    void getCountDownTime(std::int32_t time);
    float per_ = 0;
};

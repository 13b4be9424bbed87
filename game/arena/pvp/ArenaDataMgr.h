#pragma once
// The street arena's state as the server pushes it: the status, the matched opponent, the running
// round, the notices and the headline, with the manager-level requests, the result of a round that
// ended until the home shows it, and the arena's two red dots.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/arena.pb.h"

enum class ArenaStatus : std::int32_t { Ready = 0, FindPlayer = 1, EnterRound = 2, GetRewardBox = 3 };

// The attempt counts of one arena state (integer arithmetic, division truncating).
struct ArenaAttempts {
    std::int32_t heroes = 0;
    std::int32_t freeQuota = 0;
    std::int32_t freeLeft = 0;
    std::int32_t extraQuota = 0;
    std::int32_t extraLeft = 0;
    std::int64_t cooldownLeft = 0;

    // From the state, the number of heroes that may fight, the free attempts tunable and the time.
    static ArenaAttempts of(const moraline::ArenaDataMsg& data, std::int32_t heroes, std::int32_t freeTime,
                            std::int64_t now);
};

class ArenaDataMgr : public BaseNetSingleton<ArenaDataMgr> {
  public:
    template <class T>
    using Msg = Property<std::shared_ptr<T>>;

    static constexpr std::string_view ARENA_NOTICE_NEWEST = "arena_notice_newest";
    static constexpr std::string_view ARENA_DATA = "arena_data";
    static constexpr std::string_view ARENA_MATCH_PLAYER_DATA = "arena_match_player_data";
    static constexpr std::string_view ARENA_ROUND_PLAYER_DATA = "arena_round_player_data";
    static constexpr std::string_view ARENA_HEADLINE_MSG = "arena_headline_msg";

    std::vector<moraline::ArenaNoticeMsg> noticeList;
    std::shared_ptr<Msg<moraline::ArenaNoticeMsg>> firstNoticeMsg;
    std::shared_ptr<Msg<moraline::ArenaDataMsg>> arenaData;
    std::shared_ptr<Msg<moraline::FinderPlayerData>> matchPlayerData;
    std::shared_ptr<Msg<moraline::EnterRoundData>> enterRoundData;
    std::shared_ptr<Msg<moraline::ArenaHeadlineMsg>> hedlineMsgData;
    std::optional<moraline::FinishData> gameRecord;
    std::int32_t curFightHeroID = 0;

    ArenaStatus fightStatus() const;
    std::shared_ptr<moraline::ArenaDataMsg> GetArenaData() const;
    // The player's heroes at or above the arena's hero level, the main role included.
    std::int32_t getArenaHeroNum() const;
    // The attempt counts of the stored state; all zero without one.
    ArenaAttempts attempts() const;
    // The stored opponent's name; none without an opponent.
    std::optional<std::string> getFightPlayerName() const;

    // Requests.
    void GetNoticeReq();
    void MatchReq();
    void EnterRoundReq(std::int32_t heroId);
    void GetDefenseRecordReq();
    void GetEnemyDataReq();

    // Pushes and answers.
    void ArenaDataMsg(const moraline::ArenaDataMsg& info);
    void SyncNoticeMsg(const moraline::SyncNoticeMsg& info);
    void GetNoticeResp(const moraline::GetNoticeResp& info);
    void ArenaHeadlineMsg(const moraline::ArenaHeadlineMsg& info);
    void MatchResp(const moraline::MatchResp& info);
    void EnterRoundResp(const moraline::EnterRoundResp& info);
    void GetDefenseRecordResp(const moraline::GetDefenseRecordResp& info);
    void GetEnemyDataResp(const moraline::GetEnemyDataResp& info);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
};

#pragma once
// The leaderboards: the menu (one leading entry per board family) and one list per board, each kept
// for a minute; the worship flags the server pushes; and another player's card on request.

#include <cstdint>
#include <map>
#include <memory>

#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"

enum class GameRankType : std::int32_t { Local = 1, Cross = 2 };

// Cross-server boards are their local board + 20; the value is also the board's worship bit.
enum class SubRankType : std::int32_t {
    Fashion = 1,
    Dungeon = 2,
    Intimacy = 3,
    Union = 4,
    Arena = 5,
    CrossFashion = 21,
    CrossDungeon = 22,
    CrossIntimacy = 23,
    CrossUnion = 24,
    CrossArena = 25,
};

class RankDataMgr : public BaseNetSingleton<RankDataMgr> {
  public:
    struct RankListInfo {
        std::int64_t lastReqTime = 0;
        std::shared_ptr<const moraline::GetRankListResp> data;
    };

    std::shared_ptr<const moraline::RankEntryDataMsg> rankMenuList;
    std::int64_t lastReqTime = 0;
    std::map<std::int32_t, RankListInfo> localRankList;
    std::shared_ptr<Property<std::int64_t>> rankWorshipData;
    std::shared_ptr<Property<bool>> hallRankWorshipData;

    // The cached menu while at most a minute old; otherwise asks for it and gives none.
    std::shared_ptr<const moraline::RankEntryDataMsg> getRankMainMenuData();
    void reqRankMainMenu();
    // The cached board while less than a minute old; otherwise asks for it and gives none.
    std::shared_ptr<const moraline::GetRankListResp> getRankData(SubRankType type);
    void GetRankListReq(SubRankType type);
    void ShowUserDataReq(std::int64_t userId, std::int64_t serverId);
    // Whether the player has worshipped on the board already.
    bool hasWorshipped(SubRankType type) const;

    void RankEntryDataMsg(const moraline::RankEntryDataMsg& msg);
    void GetRankListResp(const moraline::GetRankListResp& msg);
    void ShowUserDataResp(const moraline::ShowUserDataResp& msg);
    void SyncWorshipData(const moraline::SyncWorshipData& msg);
    void SyncHallFameWorshipData(const moraline::SyncHallFameWorshipData& msg);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;
};

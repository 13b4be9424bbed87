/*
 * Declares the leaderboard's context and its window. The context owns the rows and the choice of
 * board and receives the answers, while the window only reads it when drawing.
 */
#pragma once
// The arena leaderboard: the server's ranked players and the player's own place, name and score.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/activities/ranks/GameRankViews.h"
#include "model/RankDataMgr.h"
#include "net/messages/activities.pb.h"
#include "ui/bindings/rank/rankBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

class ArenaRankUICxtData : public vell::ui::BaseWindowContextData {
  public:
    // The same row the leaderboard windows show.
    using RankItemCxtDat = GameRankViewCxtData::RankItemCxtDat;

    // Registers for answers and loads any stored board at once, so a context has to be disposed
    // even if it is never shown.
    ArenaRankUICxtData(GameRankType type, SubRankType subType) { initData(type, subType); }

    std::string title, title1, title2, title3;
    std::string myRankLabel;
    std::string myName;
    std::string myScore;
    GameRankType rankType = GameRankType::Local;
    // After getRankData this holds the shifted id, for example 21 instead of 1 on a cross-server
    // board, and incoming answers must carry the same number.
    SubRankType subRankType = SubRankType::Arena;
    // In the order of the last accepted answer, which replaces the earlier rows instead of adding
    // to them.
    std::vector<RankItemCxtDat> listData;

    using BaseWindowContextData::initData;
    void initData(GameRankType type, SubRankType subType);
    SubRankType getRankType(SubRankType sub) const;
    void getRankData(SubRankType sub);
    void GetRankListResp(const moraline::GetRankListResp& answer);
    void ShowUserDataReq(std::int64_t userId, std::int64_t serverId);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class ArenaRankUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ArenaRankUICxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::rank::UIArenaRankUI* view() const { return getUI<Bnd::rank::UIArenaRankUI>(); }
};

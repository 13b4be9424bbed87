/*
 * Declares three windows together with the context data each one draws from. A context holds
 * finished texts and rows, and a window keeps its context in a shared_ptr and reaches its widgets
 * through view(). Two of the contexts also take server replies, which they list in eventMethods.
 * The worship context declares no replies and is built from one player's data.
 */
#pragma once
// The leaderboard windows: the menu (one card per board family), the board (three tabs, the
// server's list, the player's own line and the worship button) and the worship result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/RankDataMgr.h"
#include "net/messages/activities.pb.h"
#include "ui/bindings/rank/rankBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

class GameRankMainCxtData : public vell::ui::BaseWindowContextData {
  public:
    // One card of the menu. The type is the board family the card stands for, the same enum the
    // board's context takes in its constructor.
    struct RankMenuCxt {
        std::string title, name, value;
        std::vector<std::string> skinsList;
        GameRankType type = GameRankType::Local;
    };

    GameRankMainCxtData();

    std::string title, descript, label, bgImage;
    std::vector<RankMenuCxt> listData;

    void RankEntryDataMsg(const moraline::RankEntryDataMsg& msg);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class GameRankViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // One row as the board draws it, with figures already turned into text. The two ids stay
    // numeric because they identify the player rather than being displayed.
    struct RankItemCxtDat {
        std::string icon, frame;
        std::int32_t idx = 0;
        std::string name, value, levelName, vipLevel;
        std::int64_t userId = 0, serverId = 0;
        std::vector<std::string> titleIcon;
    };

    GameRankViewCxtData(GameRankType type, SubRankType subType);

    GameRankType rankType = GameRankType::Local;
    SubRankType subRankType = SubRankType::Fashion;
    std::string title, title1, title2, title3, label1, label2, label3, buttonLabel, worshipLabel, myRankLabel,
        myName, myValue, myValueLabel, myUnionNameLabel;
    std::vector<RankItemCxtDat> listData;
    bool canMoBai = true;
    std::int64_t currentWorshipData = 0;

    // The board of a tab of a window type.
    static SubRankType boardOfTab(GameRankType type, int index);
    // The own place: the number up to 9999, else (and for 0) "9999+".
    static std::string rankLabel(std::int32_t myRank);
    // Static, so it sees no context: the caller has to pass the flags in along with the board.
    static bool worshipOpen(std::int64_t flags, SubRankType board);

    void onTabChange(int index);
    void setColumns(SubRankType board);
    void GetRankListResp(const moraline::GetRankListResp& msg);
    void WorshipReq();
    void WorshipResp(const moraline::WorshipResp& msg);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    std::string ownFigure(std::int32_t board) const;
};

class RankWorshipCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Takes all server data at construction. With no eventMethods override here, no later message
    // of its own changes the content.
    RankWorshipCxtData(const moraline::WorshipPlayerData& info, GameRankType type);

    std::string name, talkTips, rewardStr, rewardIcon;
    std::vector<std::string> skinsList;
    std::string heroImageBg;
    std::int32_t petId = 0;
    bool hasReward = false;
};

class GameRankMainView : public vell::ui::UIWindowBase {
  public:
    // Empty until a context is assigned, so a method that can run before ShowWindow has to test it
    // first.
    std::shared_ptr<GameRankMainCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void back() override;
    void DestroyWindow() override;

  private:
    Bnd::rank::UIGameRankMainView* view() const { return getUI<Bnd::rank::UIGameRankMainView>(); }
};

class GameRankView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<GameRankViewCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void selectTab(int index);
    // One leaderboard row: medal page or place, name, title, value, head; a tap opens the player's card.
    static void renderRow(Bnd::rank::UIRandItem* item, const GameRankViewCxtData::RankItemCxtDat& row);

  private:
    Bnd::rank::UIGameRankUI* view() const { return getUI<Bnd::rank::UIGameRankUI>(); }
};

// Declares no onDisplayUI, unlike the two windows above, matching a context that has no replies to
// redraw for.
class RankWorshipView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<RankWorshipCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;

  private:
    Bnd::rank::UIWorshipUI* view() const { return getUI<Bnd::rank::UIWorshipUI>(); }
};

#pragma once
// The two screens that close a dungeon fight: the win screen with its rewards, which hands over to
// the announcement of the first extra reward, and the lose screen with its advice or damage text.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/arena/dungeon/DungeonFightCxtData.h"
#include "game/arena/dungeon/FightRecords.h"
#include "game/items/ExtendRewardData.h"
#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/widgets/BasicMotionUIView.h"

class FightResultWinViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    FightResultWinViewCxtData(const std::vector<moraline::RewardMsg>& rewardList,
                              std::vector<ExtendRewardData> extendList);
    std::string txtWin, txtTitle, txtDes;
    std::vector<ExtendRewardData> extendList;
    std::vector<vell::ui::RewardItemCxtData> rewardItemList;
};

class FightResultLoseViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    FightResultLoseViewCxtData(FightType type, std::any param);
    std::string txtLose, txtDes;
    FightType fightType = FightType::Dungeon_Normal;
    std::any param;
    // The advice list of a lost stage fight; empty otherwise.
    std::vector<DungeonGotoData> advice() const;
    // The damage text of a lost boss fight; empty otherwise.
    std::string damageText() const;
};

class FightResultWinView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<FightResultWinViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void extendRewardCallBack();
    void showOneExtendReward();
    void hide() override;
    void DestroyWindow() override;
};

class FightResultLoseView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<FightResultLoseViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;
};

// Shared by the result screens of the dungeon and of the union.
namespace dungeon {
// The reward cells: each item's icon and its count as received.
void showRewardCells(vell::ui::UIWindowBase& window, engine::ui::List* list,
                     const std::vector<vell::ui::RewardItemCxtData>& cells);
// The closing tween; then the window closes and the view-model's callback runs.
void hideThenClose(vell::ui::BasicMotionUIView& window, std::weak_ptr<vell::ui::BaseWindowContextData> model);
}  // namespace dungeon

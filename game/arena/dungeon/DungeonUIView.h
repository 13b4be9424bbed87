#pragma once
// The dungeon's chapter map: the chapter of the current stage with one card per stage, the button
// that starts the next fight (its story first when it has one), the reward preview of a card, the
// story replay and the help page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/arena/dungeon/DungeonRules.h"
#include "net/messages/arena.pb.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

struct StageData {
    std::string name;
    std::int32_t id = 0;
    std::string icon;
    dungeon::StageStatus status = dungeon::StageStatus::Lock;
};

class DungeonViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    DungeonViewCxtData() { initData(); }
    ~DungeonViewCxtData() override;

    std::string chapterName, descript, stageName, stageIcon, chapterBg, replayBtnText, passAllText;
    std::vector<StageData> stageList;
    bool passAllChapter = false;
    std::int32_t id = 0;

    void initData() override;
    void onData(const std::shared_ptr<moraline::DungeonDataMsg>& lastValue,
                const std::shared_ptr<moraline::DungeonDataMsg>& currentValue, bool isFirst);
    // The stage button: the story first when the stage has one, then the fight.
    void DungeonFightReq();
    void dispose() override;
};

class DungeonUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<DungeonViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onItemRenderCard(int index, Bnd::dungeon::UIStageItem* item, const StageData& data);
    void showRewardWindow(std::int32_t stageId);
    void showHelpWindow();
    void back() override;
    void onCloseClick();
    void DestroyWindow() override;

  private:
    Bnd::dungeon::UIDungeonViewUI* view() const { return getUI<Bnd::dungeon::UIDungeonViewUI>(); }
};

#pragma once
// The arena home: the keeper (the fight button) with its line, the attempt counter or cooldown, the
// notice panel with the headline, and the ways to the records, ranking, gains and help.

#include <memory>

#include "game/arena/pvp/ArenaHomeCxtData.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/UIWindowBase.h"

class ArenaHomeView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ArenaHomeCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void back() override;
    void DestroyWindow() override;
    void onRenderMsgItem(int index, Bnd::dungeon::UIArenaMsgItem* item,
                         const ArenaHomeCxtData::ArenaFightRecordInfo& data);
    void onRecordItemClick(const ArenaHomeCxtData::ArenaFightRecordInfo& data);

  private:
    Bnd::dungeon::UIArenaHome* view() const { return getUI<Bnd::dungeon::UIArenaHome>(); }
    void togglePanel();
};

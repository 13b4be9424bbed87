/*
 * Pairs a model that fills its chapter list from the stored dungeon state with a view that draws
 * it and tracks which card was opened last. The view expects a HistoryReplayCxtData in ShowWindow;
 * any other model type leaves its current one in place.
 */
#pragma once
// The story replay dialog: the chapters reached so far as cards that open into their passed stages
// with a story; a stage plays its story again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/arena/dungeon/DungeonRules.h"
#include "net/messages/arena.pb.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HistoryReplayCxtData : public vell::ui::BaseWindowContextData {
  public:
    HistoryReplayCxtData() { initData(); }
    ~HistoryReplayCxtData() override;

    std::string title;
    // Empty while the dungeon state is null or its id has no config row.
    std::vector<dungeon::HistoryInfo> historyList;

    void initData() override;
    void OnUIEnable() override;
    void onData(const std::shared_ptr<moraline::DungeonDataMsg>& lastValue,
                const std::shared_ptr<moraline::DungeonDataMsg>& currentValue, bool isFirst);
    void dispose() override;
};

class HistoryReplayerUIView : public vell::ui::BasicMotionUIView {
  public:
    static constexpr double duration = 0.2;
    // Also the test for a folded list: anything taller counts as open, so a fitted list has to
    // exceed it.
    static constexpr float kClosedHeight = 5;

    ~HistoryReplayerUIView() override;
    std::shared_ptr<HistoryReplayCxtData> contextData;
    // The inner list opened last, held weakly so that it turns null once the widget is destroyed;
    // folding a card leaves it set.
    engine::runtime::Weak<engine::ui::List> currentMenuList;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onItemRenderCard(int index, Bnd::dungeon::UIHistoryReplayItem* item,
                          const dungeon::HistoryInfo& info);
    void onHistoryItemRender(int index, Bnd::dungeon::UIHistoryReplaySubItem* item,
                             const dungeon::HistoryStageInfo& info);
    void openMenu(engine::ui::List* list, int idx);
    void closeMenu(engine::ui::List* list);
    void DestroyWindow() override;

  private:
    void bindStages(engine::ui::List& list, const dungeon::HistoryInfo& info);
};

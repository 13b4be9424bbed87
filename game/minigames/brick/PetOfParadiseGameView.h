#pragma once
// The brick game's screen: the board as pooled brick items, the preview line, score, best score,
// rank, countdowns, strength and the three props. A drag becomes a move request; every batch update
// of the view-model is answered by the next animation of the turn and, after its wait, the next step.

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Types.h"
#include "game/minigames/brick/TurSquareGameViewCxtData.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/framework/UIWindowBase.h"

class PetLoader;

class PetOfParadiseGameView : public vell::ui::UIWindowBase {
  public:
    using GameStatus = TurSquareGameViewCxtData::SquareGameStatus;
    using RoundStatus = TurSquareGameViewCxtData::SquareRoundStatus;
    using Look = TurSquareGameViewCxtData::EffectType;
    using Item = Bnd::activitygame::UICandyItem;
    using PrevItem = Bnd::activitygame::UISquarePrevItem;

    std::shared_ptr<TurSquareGameViewCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::activitygame::UIPetOfParadiseGameView> _ui;
    std::vector<engine::runtime::Weak<Item>> pool;
    std::vector<engine::runtime::Weak<PrevItem>> poolPrev;
    std::vector<engine::runtime::Weak<Item>> squareList;
    std::vector<engine::runtime::Weak<PrevItem>> prevSquareList;
    bool isFistInitScore = true;
    std::int32_t maxLineIdx = 0;
    engine::ui::Vec2 lastPos{};
    engine::runtime::Weak<Item> curretnDaragItem;
    engine::runtime::Weak<Item> alphaItem;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void DestroyWindow() override;
    void back() override;

    void ResetWindow() override;
    void playAgain();
    void createSquareItems();
    void createPrevSquareItems();
    void moveSquareItems();
    void resetSquareItems();
    void onItemTouchBeginEvent(Item& item);
    void onItemTouchEndEvent(Item& item);
    void onItemDragMove(Item& item);
    void onPropItemClickEvent(std::int32_t itemId);
    void playClearItem(std::function<void()> callback, Look look);
    void PlayUsePropEffect();
    void PlayGameOverEffect();
    // The strength dialog with the strength cards of the props list.
    void showStrength();
    // The brick of an item on the board.
    TurSquareGameViewCxtData::Square brickOf(const Item& item) const;

  private:
    // The pet's animation widget, img_pet, or null.
    PetLoader* petLoader() const;
    Item* takeItem(const TurSquareGameViewCxtData::SquareCxtData& brick);
    void giveBack(Item* item);
    void emptyPool();
    void later(double seconds, std::function<void()> callback);
    void sweepLine();
    void afterProp();
    Bnd::activitygame::UIbtn_tool* propButton(std::int32_t itemId) const;

    std::vector<engine::runtime::RoutineHandle> waits_;
};

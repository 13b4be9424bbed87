#pragma once
// The merge game's screen: the board as sixteen cell images, swipes into moves, the slide tweens,
// merges with score pop-ups, the new piece, the props from the choice of cells to their animation,
// and the score, rank, strength, countdowns, hero and piece levels of its view-model.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/ui/Types.h"
#include "game/minigames/merge/GameMainMergeCxtData.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/framework/UIWindowBase.h"

class GameMainMergeView : public vell::ui::UIWindowBase {
  public:
    using PropType = GameMainMergeCxtData::PropType;
    struct ChoosePosData {
        int r = 0;
        int c = 0;
        engine::runtime::Weak<Bnd::activitygame::UISpriteImg> spriteImg;
    };
    struct UseItemRecordData {
        int r = 0;
        int c = 0;
        std::int32_t num = 0;
    };

    std::shared_ptr<GameMainMergeCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::activitygame::UIGameMainMergeView> _ui;
    std::vector<engine::runtime::Weak<Bnd::activitygame::UISpriteImg>> itemList;
    std::array<std::array<engine::runtime::Weak<Bnd::activitygame::UISpriteImg>, merge::kSize>, merge::kSize>
        ImageArray{};
    PropType propType = PropType::ClearOne;
    std::int32_t itemLv = 0;
    std::vector<ChoosePosData> choosePosList;
    std::vector<moraline::MergeGameBrick> sendBrickList;
    UseItemRecordData useItemRecord;
    std::function<void()> cancelCB;
    bool isDown = false;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void DestroyWindow() override;

    void InitMap();
    void CreatItem(int r, int c);
    void RefreshMap();
    void onTouchBegin(engine::ui::Vec2 position);
    void onTouchMove(engine::ui::Vec2 position);
    void UseItem(std::int32_t itemId, PropType type, Bnd::activitygame::UIbtn_useItem* gButton,
                 std::function<void()> callback);
    void UnUseItem();
    void onCellClick(int r, int c);
    void UseItemAnimation();
    void MoveAnimation();
    void MergeEffect();
    void NewBrickEffect();
    void AddScoreEffect(std::int32_t score, engine::ui::UiObject* parent);
    void onRenderPiece(int idx, Bnd::activitygame::UIComposeRewardItem* item,
                       const GameMainMergeCxtData::PieceCxtData& data);
    void onClickPieceCallBack(const GameMainMergeCxtData::PieceCxtData& context);
    // The strength dialog with the strength cards of the props list.
    void showStrength();

  private:
    engine::ui::UiObject* placeholder(int r, int c) const;
    void unmarkChosen();
    void endPropMode(Bnd::activitygame::UIbtn_useItem* button);
    void putBack(Bnd::activitygame::UIbtn_useItem* button);
    void setTouch(bool on);
    void later(double seconds, std::function<void()> callback);

    engine::ui::Vec2 touchStart_{};
};

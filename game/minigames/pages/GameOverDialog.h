/*
 * Each dialog pairs a context with a view, and both are built from the same GameOverMember
 * constant, so the window id, text keys and props agree. The shared logic sits in
 * CanNotMoveCxtData and CanNotMoveView, and the derived classes only pick the constant. Results
 * and the restart callback enter through the context's constructor, and the view reaches them
 * through contextData.
 */
#pragma once
// The mini-games' game-over dialog: the score line, the game's three props with the player's stock,
// restart (the caller's callback, then close) and cancel. One family; the members differ in window
// id, text keys and prop ids.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/ViewType.h"
#include "ui/widgets/BasicMotionUIView.h"

// What sets one dialog apart from another. The keys are plain pointers, so they must outlive the
// dialogs; string literals do.
struct GameOverMember {
    vell::ui::ViewType id;
    const char* atOrAboveKey;
    const char* belowKey;
    // Exactly three slots: a shorter initialiser list still compiles and leaves the remaining ids
    // at 0.
    std::array<std::int32_t, 3> props;
};

// An inline constexpr object is one object across the whole program, so the references that views
// keep to it stay valid.
inline constexpr GameOverMember kBrickGameOver{
    vell::ui::ViewType::PetParadiseCanNotMove, "brick_txt_wfydts", "brick_txt_wfydts1", {6069, 6070, 6071}};
inline constexpr GameOverMember kMergeGameOver{
    vell::ui::ViewType::MergeCanNotMove, "piece_txt_wfhcts", "piece_txt_wfhcts1", {6072, 6073, 6074}};

class CanNotMoveCxtData : public vell::ui::BaseWindowContextData {
  public:
    CanNotMoveCxtData(const GameOverMember& member, std::int32_t rank, std::int32_t score,
                      std::int32_t historyScore, std::int32_t curScore, std::function<void()> callback);

    std::string txt_desc;
    std::string rank;
    std::string score;
    std::vector<vell::ui::RewardItemCxtData> itemList;

    void dispose() override;

  private:
    // Takes the member as a parameter because the context, unlike the view, stores no reference to
    // it.
    void fillItems(const GameOverMember& member);
};

class PetParadiseCanNotMoveCxtData : public CanNotMoveCxtData {
  public:
    PetParadiseCanNotMoveCxtData(std::int32_t rank, std::int32_t score, std::int32_t historyScore,
                                 std::int32_t curScore, std::function<void()> callback)
        : CanNotMoveCxtData(kBrickGameOver, rank, score, historyScore, curScore, std::move(callback)) {}
};

class MergeCanNotMoveCxtData : public CanNotMoveCxtData {
  public:
    MergeCanNotMoveCxtData(std::int32_t rank, std::int32_t score, std::int32_t historyScore,
                           std::int32_t curScore, std::function<void()> callback)
        : CanNotMoveCxtData(kMergeGameOver, rank, score, historyScore, curScore, std::move(callback)) {}
};

class CanNotMoveView : public vell::ui::BasicMotionUIView {
  public:
    explicit CanNotMoveView(const GameOverMember& member) : member_(member) {}
    std::shared_ptr<CanNotMoveCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    // Held by reference, not copied: pass a constant with static lifetime, never a temporary.
    const GameOverMember& member_;
};

class PetParadiseCanNotMoveView : public CanNotMoveView {
  public:
    PetParadiseCanNotMoveView() : CanNotMoveView(kBrickGameOver) {}
};

class MergeCanNotMoveView : public CanNotMoveView {
  public:
    MergeCanNotMoveView() : CanNotMoveView(kMergeGameOver) {}
};

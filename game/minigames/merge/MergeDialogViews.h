#pragma once
// The merge game's dialogs: the hero choice, the piece-level card, the new piece level with its
// rewards, and the empty dialog registered beside them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/minigames/merge/MergeDialogCxtData.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class MergeChooseHeroView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<MergeChooseViewCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::activitygame::UIMergeChooseHeroView> _ui;
    // The click handler of the card list, with the card's hero id.
    std::function<void(std::int32_t)> EventHeroItemClick;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindow(std::function<void()> action) override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& buttonName) const override;

    void updateList();
    void onHeroItemClick(std::int32_t heroId);
    void onCloseClick();
    void onUpdateCardPos();
};

class MergePieceInfoView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<MergePieceInfoViewCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::activitygame::UIMergePieceInfoView> _ui;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

class MergeGetNewComposeView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<MergeGetNewComposeCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::activitygame::UIMergeGetNewComposeView> _ui;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

class ProjectGameView : public vell::ui::BasicMotionUIView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
};

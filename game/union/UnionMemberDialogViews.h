/*
 * Declares four dialog windows on a common base, each holding the view-model it draws as a
 * shared_ptr. Three of them look up their typed binding through view() when it is needed. The
 * change-post window keeps a weak handle to its binding instead, and adds a row renderer and a
 * click handler that takes the chosen post.
 */
#pragma once
// The dialogs that act on members and on the union: kick-out confirmation, change of post,
// hand-over to a deputy and disbanding.

#include <cstdint>
#include <functional>
#include <memory>

#include "game/union/UnionMemberDialogCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionKickOutSureView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionKickOutSureCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    // Asks for the binding at each call and stores nothing, so no raw pointer can go stale between
    // two uses.
    Bnd::union_::UIUnionKickOutSureView* view() const { return getUI<Bnd::union_::UIUnionKickOutSureView>(); }
};

class UnionChangePostView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionChangePostCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::union_::UIUnionChangePostView> _ui;
    // The click handler of every post row's button, with the row's post.
    std::function<void(UnionPostType)> onPostChangeEvent;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    // The row is only borrowed for the call, so a click handler made for the item has to copy the
    // post it needs; a kept reference could dangle.
    void onRenderMemberItem(std::int32_t index, Bnd::union_::UIChangePostItem* item,
                            const UnionPostCxtData& row);
    // Fits the signature of onPostChangeEvent and gets a post, not a row index, so it does not
    // depend on the order of the rows.
    void onPostChangeClick(UnionPostType post);
    void DestroyWindow() override;
};

class UnionDemiseView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionDemiseCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionDemiseView* view() const { return getUI<Bnd::union_::UIUnionDemiseView>(); }
};

class UnionDisbandView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionDisbandCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionDisbandView* view() const { return getUI<Bnd::union_::UIUnionDisbandView>(); }
};

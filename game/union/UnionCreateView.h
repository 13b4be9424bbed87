/*
 * Declares the two windows of union creation, each tied to one context type. A window shares
 * ownership of its context from ShowWindow until DestroyWindow, when it disposes and releases it.
 */
#pragma once
// The union creation form and the success dialog that follows it.

#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "game/union/UnionCreateCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionCreateView : public vell::ui::BasicMotionUIView {
  public:
    // Null until ShowWindow receives a context of this type and null again after DestroyWindow, so
    // each use tests it.
    std::shared_ptr<UnionCreateCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    // Looks the layout up on each call and can give null, so callers test the result.
    Bnd::union_::UIUnionCreateView* view() const { return getUI<Bnd::union_::UIUnionCreateView>(); }
    void onInput();
    void create();
    // Owns the listeners of the text fields; clearing it ends them.
    std::vector<engine::runtime::Subscription> inputs_;
};

class UnionCreateSucessView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionCreateSucessCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionCreateSuccessView* view() const {
        return getUI<Bnd::union_::UIUnionCreateSuccessView>();
    }
};

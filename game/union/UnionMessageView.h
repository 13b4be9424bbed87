/*
 * Declares the window for a single notice, which looks up its binding on demand and shares its
 * model with the caller that passed it in.
 */
#pragma once
// The position-change notice window; a tap anywhere dismisses it.

#include <memory>

#include "game/union/UnionMessageCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionMessageView : public vell::ui::BasicMotionUIView {
  public:
    // Empty until a fitting context is shown, and emptied again at the start of the destroy steps.
    std::shared_ptr<UnionMessageCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionMessageView* view() const { return getUI<Bnd::union_::UIUnionMessageView>(); }
};

/*
 * Ties each of three windows to its own view-model type and its own component type. They share one
 * life cycle: ids and resource names, then button binding, then a model on show, and release of
 * that model on destroy. The model does the work behind the buttons, and the window only moves
 * texts in and out.
 */
#pragma once
// The union password dialogs: change, set (no way to close it but a password accepted) and the
// prompt. Every input is in password mode.

#include <memory>

#include "game/union/UnionPassWordCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionChangePassWordView : public vell::ui::BasicMotionUIView {
  public:
    // Filled by ShowWindow and reset by DestroyWindow, so it is null outside that span.
    std::shared_ptr<UnionChangePassWordCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    // Gives the component under its generated type; the setup, display and teardown methods test
    // the result for null before they use it.
    Bnd::union_::UIUnionModifyPassWordView* view() const {
        return getUI<Bnd::union_::UIUnionModifyPassWordView>();
    }
};

class UnionSetPassWordView : public vell::ui::BasicMotionUIView {
  public:
    // Shared ownership matters here: while the model handles an accepted reply it holds itself
    // alive, because the closing window drops this reference.
    std::shared_ptr<UnionSetPassWordCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionSetPassWordView* view() const { return getUI<Bnd::union_::UIUnionSetPassWordView>(); }
};

class UnionPassWordSureView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionPassWordSureCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    // Gone at once, without the closing tween.
    void QuitAnimation(std::function<void()> callBack) override;

  private:
    Bnd::union_::UIUnionPassWordSureView* view() const {
        return getUI<Bnd::union_::UIUnionPassWordSureView>();
    }
};

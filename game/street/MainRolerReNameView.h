/*
 * Declares the dialog that connects the apprentice package's naming component with the rename
 * view-model.
 */
#pragma once
// The rename dialog: a nickname input with a random-name dice and the paid confirm button.

#include <memory>

#include "game/street/MainRolerReNameCxtData.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class MainRolerReNameView : public vell::ui::BasicMotionUIView {
  public:
    // Null until ShowWindow receives a matching context, and again after DestroyWindow; methods
    // that use it test it first.
    std::shared_ptr<MainRolerReNameCxtData> contextData;

    ~MainRolerReNameView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    // Can be null while no component is loaded, so callers check it.
    Bnd::apprentice::UIApprentNamingView* view() const {
        return getUI<Bnd::apprentice::UIApprentNamingView>();
    }
    // With cut set, the input is shortened to kNameLimit before the name is sent.
    void send(bool cut);
};

#pragma once
// The waiting spinner: shown at once with its background; its own component shows later.

#include "ui/framework/UIWindowBase.h"

namespace vell::ui {

class NetLoadingUIView : public UIWindowBase {
  public:
    void SetWindowId() override { setID(ViewType::NetLoading); }
    void InitWindowData() override {
        resURL = "bnd/common";
        packageName = "common";
        componentName = "NetLoading";
        windowData.windowGroup = UIWindowGroup::Alert;
        windowData.windowType = UIWindowType::Fixed;
        windowData.colliderMode = UIWindowColliderMode::Normal;
        windowData.navigationMode = UIWindowNavigationMode::IgnoreNavigation;
    }
    bool spinnerVisible() const { return spinnerVisible_; }
    void setSpinnerVisible(bool visible);

  private:
    bool spinnerVisible_ = false;
};

}  // namespace vell::ui

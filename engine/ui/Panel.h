#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/ui/Component.h"

namespace engine::ui {

enum class FitScreen { None, FitSize, FitWidthAndSetMiddle, FitHeightAndSetCenter };

// An engine component that places a UI container on the root for its object: drawn above panels of
// lower sorting order, shown while its object is active, disposed with it.
class Panel final : public runtime::Component {
  public:
    Panel();
    ~Panel() override;

    // The panel's container on the root.
    ui::Component& container() { return *container_; }
    // Creates the package component and shows it in the container (replacing an earlier content).
    UiObject* setContent(std::string_view packageName, std::string_view componentName);
    UiObject* content() const;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);
    FitScreen fitScreen() const { return fit_; }
    void setFitScreen(FitScreen fit);
    // Sizes and places the container for the fit mode against the root.
    void applyFit();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    runtime::Weak<ui::Component> container_;
    runtime::Weak<UiObject> content_;
    int sortingOrder_ = 0;
    FitScreen fit_ = FitScreen::None;
};

}  // namespace engine::ui

#include "ui/framework/NetLoadingUIView.h"

#include "engine/ui/UiObject.h"

namespace vell::ui {

void NetLoadingUIView::setSpinnerVisible(bool visible) {
    spinnerVisible_ = visible;
    if (auto* g = gui()) g->setVisible(visible);
}

}  // namespace vell::ui

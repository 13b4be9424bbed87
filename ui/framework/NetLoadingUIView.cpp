/*
 * Records whether the spinner should show, and passes it on to the component only when gui()
 * returns one.
 */
#include "ui/framework/NetLoadingUIView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/UiObject.h"

namespace vell::ui {

void NetLoadingUIView::setSpinnerVisible(bool visible) {
    SCRIPT_HOOK(NetLoadingUIView, setSpinnerVisible, visible);
    spinnerVisible_ = visible;
    if (auto* g = gui()) g->setVisible(visible);
}

}  // namespace vell::ui

#include "ui/framework/FrameworkModule.h"

#include "ui/framework/NetLoadingUIView.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/MessageBoxUIView.h"
#include "ui/widgets/TipsWindowUIView.h"

namespace vell::ui {

const FeatureModule& frameworkModule() {
    static const FeatureModule module{
        .name = "framework",
        .windows =
            {
                VELL_WINDOW_ROW(NetLoadingUIView, ViewType::NetLoading),
                VELL_WINDOW_ROW(MessageBoxUIView, ViewType::MessageBox),
                VELL_WINDOW_ROW(TipsWindowUIView, ViewType::TipsWindow),
            },
        .launchers =
            {
                {"showMain", [](UIMgr& ui, const WindowArgs&) { ui.showMain(); }},
            },
    };
    return module;
}

}  // namespace vell::ui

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
                {"showMain", launch<&UIMgr::showMain>},
                {"showLogin", launch<&UIMgr::showLogin>},
                {"showMainTopBar", launch<&UIMgr::showMainTopBar>},
                {"showMainSceneView", launch<&UIMgr::showMainSceneView>},
                {"showArenaEnterRound", launch<&UIMgr::showArenaEnterRound>},
            },
    };
    return module;
}

}  // namespace vell::ui

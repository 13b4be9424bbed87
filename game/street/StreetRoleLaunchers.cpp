// The launchers of the main role's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/street/ChangeHeadIconViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

ShowWindowData withModel(std::shared_ptr<BaseWindowContextData> model) {
    model->initData();
    ShowWindowData data;
    data.contextData = std::move(model);
    return data;
}

}  // namespace

void UIMgr::showChangeHeadIconView() {
    SCRIPT_HOOK(UIMgr, showChangeHeadIconView);
    ShowWindow(ViewType::ChangeHeadIcon, withModel(std::make_shared<ChangeHeadIconViewCxtData>()));
}

}  // namespace vell::ui

// The launchers of the union's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/UnionSearchCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

ShowWindowData withModel(std::shared_ptr<BaseWindowContextData> model) {
    ShowWindowData data;
    data.contextData = std::move(model);
    return data;
}

}  // namespace

void UIMgr::showUnionSearch() {
    SCRIPT_HOOK(UIMgr, showUnionSearch);
    ShowWindow(ViewType::UnionSearch, withModel(std::make_shared<UnionSearchCxtData>()));
}

}  // namespace vell::ui

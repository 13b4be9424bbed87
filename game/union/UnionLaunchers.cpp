// The launchers of the union's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/UnionCreateCxtData.h"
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

void UIMgr::showUnionCreate() {
    SCRIPT_HOOK(UIMgr, showUnionCreate);
    ShowWindow(ViewType::UnionCreate, withModel(std::make_shared<UnionCreateCxtData>()));
}

void UIMgr::showUnionCreateSuccess(const std::string& unionName, const std::string& passWord) {
    SCRIPT_HOOK(UIMgr, showUnionCreateSuccess, unionName, passWord);
    // The dialog shows the name the server pushed, not the one typed.
    ShowWindow(ViewType::UnionCreateSuccess, withModel(std::make_shared<UnionCreateSucessCxtData>(passWord)));
}

}  // namespace vell::ui

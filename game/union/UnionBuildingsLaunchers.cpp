// The launchers of the union's construction, shop and ranking windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/construct/UnionConstructCxtData.h"
#include "game/union/rank/UnionRankCxtData.h"
#include "game/union/shop/UnionShopCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::UnionConstructView() {
    SCRIPT_HOOK(UIMgr, UnionConstructView);
    ShowWindow(ViewType::UnionConstruct, withModel(std::make_shared<UnionConstructCxtData>()));
}

void UIMgr::showUnionShop() {
    SCRIPT_HOOK(UIMgr, showUnionShop);
    ShowWindow(ViewType::UnionShop, withModel(std::make_shared<UnionShopCxtData>()));
}

void UIMgr::showUnionRank() {
    SCRIPT_HOOK(UIMgr, showUnionRank);
    ShowWindow(ViewType::UnionRank, withModel(std::make_shared<UnionRankCxtData>()));
}

}  // namespace vell::ui

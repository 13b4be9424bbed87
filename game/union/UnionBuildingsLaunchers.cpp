// The launchers of the union's construction, shop and ranking windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/construct/UnionConstructCxtData.h"
#include "game/union/rank/UnionRankCxtData.h"
#include "game/union/shop/UnionShopCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// Each call builds a new context, so the window opens on fresh data. The hook files this free
// function under UIMgr, passing ui as its subject.
void UnionConstructView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, UnionConstructView, ui);
    ui.ShowWindow(ViewType::UnionConstruct, withModel(std::make_shared<UnionConstructCxtData>()));
}

void showUnionShop(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionShop, ui);
    // The view type and the context type must stay a matching pair.
    ui.ShowWindow(ViewType::UnionShop, withModel(std::make_shared<UnionShopCxtData>()));
}

void showUnionRank(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionRank, ui);
    // Ownership of the context passes on through withModel; no reference is kept here.
    ui.ShowWindow(ViewType::UnionRank, withModel(std::make_shared<UnionRankCxtData>()));
}

}  // namespace vell::ui

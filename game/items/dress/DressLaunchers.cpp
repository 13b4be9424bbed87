// The launchers of the dress-up windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/dress/ClothesItemDetailCxtData.h"
#include "game/items/dress/ClothesPackViewCxtData.h"
#include "game/items/dress/ClothesSuitViewCxtData.h"
#include "game/items/dress/ClothingViewCxtData.h"
#include "game/items/dress/FixClothesViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void showFixClothesView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showFixClothesView, ui);
    // Each launch builds a new model, so nothing carries over from an earlier opening.
    ui.ShowWindow(ViewType::FixClothes, withModel(std::make_shared<FixClothesViewCxtData>()));
}

void showClothPackView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showClothPackView, ui);
    ui.ShowWindow(ViewType::ClothesPack, withModel(std::make_shared<ClothesPackViewCxtData>()));
}

void showClothesSuitView(UIMgr& ui, int32_t suitId) {
    SCRIPT_HOOK_AS(UIMgr, showClothesSuitView, ui, suitId);
    // The model's constructor loads the suit, so its content is complete before the window sees
    // it. An id without a row still opens the dialog, with no pieces or bonuses.
    ui.ShowWindow(ViewType::ClothesSuit, withModel(std::make_shared<ClothesSuitViewCxtData>(suitId)));
}

void showClothinglView(UIMgr& ui, int32_t apparelId) {
    SCRIPT_HOOK_AS(UIMgr, showClothinglView, ui, apparelId);
    // Passing -1, or a piece that has no suit, still opens the window, but with no pieces to tap.
    ui.ShowWindow(ViewType::Clothing, withModel(std::make_shared<ClothingViewCxtData>(apparelId)));
}

void showClothesItemDetailView(UIMgr& ui, int32_t itemId, bool show) {
    SCRIPT_HOOK_AS(UIMgr, showClothesItemDetailView, ui, itemId, show);
    // The suit dialog opens this same window type with a bare id in a vector, so the window is
    // reached with two kinds of argument.
    ui.ShowWindow(ViewType::ClothesItemDetail,
                  withModel(std::make_shared<ClothesItemDetailCxtData>(itemId, show)));
}

}  // namespace vell::ui

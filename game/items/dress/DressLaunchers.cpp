// The launchers of the dress-up windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/items/dress/ClothesItemDetailCxtData.h"
#include "game/items/dress/ClothesPackViewCxtData.h"
#include "game/items/dress/ClothesSuitViewCxtData.h"
#include "game/items/dress/ClothingViewCxtData.h"
#include "game/items/dress/FixClothesViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showFixClothesView() {
    SCRIPT_HOOK(UIMgr, showFixClothesView);
    ShowWindow(ViewType::FixClothes, withModel(std::make_shared<FixClothesViewCxtData>()));
}

void UIMgr::showClothPackView() {
    SCRIPT_HOOK(UIMgr, showClothPackView);
    ShowWindow(ViewType::ClothesPack, withModel(std::make_shared<ClothesPackViewCxtData>()));
}

void UIMgr::showClothesSuitView(int32_t suitId) {
    SCRIPT_HOOK(UIMgr, showClothesSuitView, suitId);
    ShowWindow(ViewType::ClothesSuit, withModel(std::make_shared<ClothesSuitViewCxtData>(suitId)));
}

void UIMgr::showClothinglView(int32_t apparelId) {
    SCRIPT_HOOK(UIMgr, showClothinglView, apparelId);
    ShowWindow(ViewType::Clothing, withModel(std::make_shared<ClothingViewCxtData>(apparelId)));
}

void UIMgr::showClothesItemDetailView(int32_t itemId, bool show) {
    SCRIPT_HOOK(UIMgr, showClothesItemDetailView, itemId, show);
    ShowWindow(ViewType::ClothesItemDetail,
               withModel(std::make_shared<ClothesItemDetailCxtData>(itemId, show)));
}

}  // namespace vell::ui

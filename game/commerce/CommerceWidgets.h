#pragma once
// Widget helpers of the commerce screens: a reward drawn into an item cell, the hero loader of a
// portrait mask.

#include <cstdlib>
#include <string>

#include "game/items/ItemLoader.h"
#include "game/items/ToolTipDir.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

namespace commerce {

// Draws one reward into an item cell: the icon (loaded by the owning window or sub-view, which gives
// the texture back), the quality, the count and the item tip above it.
template <class Owner>
void drawRewardCell(Owner& owner, engine::ui::UiObject* holder, const vell::ui::RewardItemCxtData& reward,
                    bool showEffect = true) {
    auto* cell = holder ? holder->as<Bnd::common::UINeedItemMc>() : nullptr;
    if (!cell) return;
    if (cell->txt_label) vell::ui::GameTool::setTextValue(*cell->txt_label, reward.numLabel);
    auto* icon = cell->mc_item;
    if (!icon) return;
    if (icon->loader_img) owner.loadImge(*icon->loader_img, reward.icon);
    if (icon->quality) icon->quality->setSelectedIndex(reward.quality);
    if (icon->cshowEffect && showEffect) icon->cshowEffect->setSelectedIndex(1);
    if (auto* loader = icon->as<ItemLoader>())
        loader->setToolTipData(std::atoi(reward.itemId.c_str()), ToolTipDir::UP);
}

// The hero loader of a portrait mask ("HeroMaskLoader"), or null.
inline HeroLoader* heroLoaderIn(engine::ui::Component* holder) {
    auto* mask = holder ? holder->as<Bnd::common::UIHeroMaskLoader>() : nullptr;
    return mask && mask->mc_hero ? mask->mc_hero->as<HeroLoader>() : nullptr;
}

}  // namespace commerce

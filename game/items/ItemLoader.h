#pragma once
// The item icon of every package: a tap explains the item, a suit through the suit window, any
// other item through the tip window placed against the icon.

#include <cstdint>
#include <string>

#include "game/items/ToolTipDir.h"
#include "ui/bindings/common/commonBindings.h"

class ItemLoader : public Bnd::common::UIItemMc {
  public:
    std::int32_t id = 0;

    // Stores the item and installs the tap for that direction, replacing an earlier one.
    void setToolTipData(std::int32_t itemId, ToolTipDir dir);
    // Store the item only: a tap installed before shows the new item, none is installed.
    void setToolTipData(std::int32_t itemId, std::int32_t itemNums);
    void setToolTipData(std::int32_t itemId, const std::string& numLabel);
    void addToolTip(ToolTipDir dir);
    // Where the tip points (global): the icon's centre, below it or 145 above its place in the parent.
    engine::ui::Vec2 tipPoint(ToolTipDir dir) const;

  private:
    void onTap(ToolTipDir dir);
};

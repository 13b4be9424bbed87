#pragma once
// What the window framework asks of the feature subsystems: each feature sets its entries when it
// lands. An unset entry answers for a player with nothing: no feature opened by the server, every
// unlock value 0, no union, none of any item, no street view, no weak guide.

#include <cstdint>
#include <functional>
#include <string>

#include "content/tables/UnlockRule.h"
#include "core/Run.h"
#include "ui/framework/GameSystem.h"

namespace vell::ui {

struct FeatureHooks {
    // Whether the server's list of the player's opened features holds the id.
    std::function<bool(GameSystem)> openedByServer;
    // The player values that unlock rules read.
    std::function<vellGameData::UnlockValues()> unlockValues;
    // Whether the player is in a union.
    std::function<bool()> hasJoinInUnion;
    // The owned amount of an item as decimal text: the gold value for item 2, else the bag's count.
    std::function<std::string(int64_t itemId)> ownedAmount;
    // Scrolls the main window's street to the building and calls `scrolled` when the scroll ends;
    // false when there is no street view.
    std::function<bool(int32_t buildingId, std::function<void()> scrolled)> moveToBuilding;
    // Plays a weak-guide step (nothing while guides are off or one is playing).
    std::function<void(int32_t guideId, const std::string& param)> playWeakGuide;
    // Whether a new-player or system guide is playing.
    std::function<bool()> isPlayGuide;
    // The text of an item's emoji, its icon put in the system emoji set (the rich texts' icon tag).
    std::function<std::string(uint32_t itemId)> itemToEmoji;

    // The hooks of the run.
    static FeatureHooks& current() { return core::Run::state<FeatureHooks>(); }
};

}  // namespace vell::ui

#pragma once
// What the model, the login and the lower areas reach of the higher areas and of the data managers
// those declare: each higher area sets its hooks in its registration entry. An unset hook does nothing
// (a value reads 0).

#include <cstdint>
#include <functional>
#include <string>

#include "core/Run.h"

namespace moraline {
class RewardListMsg;
class UserShowData;
}  // namespace moraline
struct BagItemHeroCxtData;

struct AreaHooks {
    // Items: the reward pop-up of a granted list.
    std::function<void(const moraline::RewardListMsg&)> showRewards;
    // Heroes: the new-hero and new-pet pop-ups, and using a bag item on one of its heroes.
    std::function<void(std::int32_t heroId)> showNewHero;
    std::function<void(std::int32_t petNo)> showNewPet;
    std::function<void(const BagItemHeroCxtData&, std::int32_t itemType)> showHeroItemUse;
    // Street: the offline-earnings dialog and a player's card.
    std::function<void(const std::string& money, std::int32_t addTime, std::function<void()> callback)>
        showLoginAddGold;
    std::function<void(const moraline::UserShowData&)> showPlayerInfo;
    // Tasks: starts the new-player guide of an entered game when it is due.
    std::function<void()> startNewPlayerGuide;
    // Activities: starts the login pop-up queue of an entered game.
    std::function<void()> startLoginPopups;
    // The VIP level and experience, the apprentice count, and the hero count (the main role counted).
    std::function<int()> vipLevel;
    std::function<int()> vipExp;
    std::function<int()> apprenticeCount;
    std::function<int()> heroCount;
    // Union: the name of the player's union, empty without one.
    std::function<std::string()> unionName;

    // The hooks of the run.
    static AreaHooks& current() { return vell::core::Run::state<AreaHooks>(); }
};

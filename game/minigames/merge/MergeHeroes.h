#pragma once
// The player's hero records as the merge game reads them: the "HeroData" store entries that the
// hero pushes fill.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/street.pb.h"

namespace merge {

using HeroRecord = std::shared_ptr<const moraline::HeroDataMsg>;

// The player's record of a hero, none when the player has no such hero.
HeroRecord heroRecord(std::int32_t heroId);
// The player's heroes in the order of the hero table.
std::vector<HeroRecord> heroList();
// The intimacy experience as shown beside a hero.
std::string intimacyProgressLabel(const moraline::HeroDataMsg& hero);

}  // namespace merge

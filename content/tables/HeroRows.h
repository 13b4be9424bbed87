// Computed accessors of the hero tables: names, the character art of heroes, and intimacy skills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_HERO_JOB.pb.h"

namespace vellGameData {

enum class HeroType : int32_t { MainRoler = 1, Hero = 2 };

std::string realName(const TC_HERO& row);
// The hero's art row, looked up on every call; null when there is none.
const TC_CHARACTER_RES* resInfo(const TC_HERO& row);
// The art of the hero's art row; "" (logged) without one.
std::string heroImage(const TC_HERO& row);
std::string heroImageBg(const TC_HERO& row);
std::string heroSpineUrl(const TC_HERO& row);
std::string humanSoundUrl(const TC_HERO& row);
std::string heroThumb(const TC_HERO& row);
std::string heroIcon(const TC_HERO& row);
// The intimacy skill ids, made on the first call and kept (the same list on every call): empty for
// "-1", an empty entry counting as 0. Null (logged) when an entry is not a number.
const std::vector<int32_t>* skills(const TC_HERO& row);

std::string heroImage(const TC_CHARACTER_RES& row);
std::string heroIcon(const TC_CHARACTER_RES& row);
std::string heroImageBg(const TC_CHARACTER_RES& row);
// The spine path; "-1" itself when the character has none.
std::string heroSpineUrl(const TC_CHARACTER_RES& row);
std::string heroHumanUrl(const TC_CHARACTER_RES& row);

std::string realName(const TC_HERO_JOB& row);

}  // namespace vellGameData

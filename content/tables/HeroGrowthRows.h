// Computed accessors of hero talents, halos and intimacy skills: names and one level's value out of
// the per-level list columns. A level outside a list, or an entry that is not a number, is logged and
// gives 0, "" or the safe answer named below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/TC_HERO_HALO.pb.h"
#include "content/tables/TC_HERO_INTIMATE_SKILL.pb.h"
#include "content/tables/TC_HERO_TALENT.pb.h"
#include "content/tables/TC_HERO_TALENT_TYPE.pb.h"

namespace vellGameData {

std::string realName(const TC_HERO_TALENT& row);
std::string realName(const TC_HERO_TALENT_TYPE& row);

bool isSingleType(const TC_HERO_HALO& row);
std::string realName(const TC_HERO_HALO& row);
// The halo's hero ids, made on the first call and kept (the same list on every call); an empty entry
// counts as 0. Null (logged) when an entry is not a number.
const std::vector<int32_t>* heroIds(const TC_HERO_HALO& row);
// The bonus at `level` (from 1); 0 for level 0 and levels above max_level.
int32_t getAddtion(const TC_HERO_HALO& row, int level);
// The cost item of going beyond `level`; 1 when need_item is "-1".
int32_t getNeedItemId(const TC_HERO_HALO& row, int level);
int32_t getNeedItemNums(const TC_HERO_HALO& row, int level);

std::string realName(const TC_HERO_INTIMATE_SKILL& row);
std::string unLockDes(const TC_HERO_INTIMATE_SKILL& row);
// The bonus text of `level` (from 1): the fixed entry, or the percentage entry / 10000 * 100 with "%"
// ("150" gives "1.5%") when intimate_fixed_add is "-1".
std::string getFashion(const TC_HERO_INTIMATE_SKILL& row, int level);
// Whether no cost entry exists for going beyond `level`.
bool isFullOrNot(const TC_HERO_INTIMATE_SKILL& row, int level);
std::string getNeedItemNums(const TC_HERO_INTIMATE_SKILL& row, int level);

}  // namespace vellGameData

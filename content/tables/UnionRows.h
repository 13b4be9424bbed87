// Computed accessors of the union tables: post names, icons and rights, banners, constructions,
// bosses and the union shop's limits by level.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/TC_UNION_BANNER.pb.h"
#include "content/tables/TC_UNION_BOSS.pb.h"
#include "content/tables/TC_UNION_CONSTRUCTION.pb.h"
#include "content/tables/TC_UNION_JOB.pb.h"
#include "content/tables/TC_UNION_SHOP.pb.h"

namespace vellGameData {

// The union posts, the keys of TC_UNION_JOB.
enum class UnionPostType : int32_t { Leader = 1, DeputyLeader = 2, EliteMember = 3, Member = 4 };

std::string realName(const TC_UNION_JOB& row);
std::string postIcon(const TC_UNION_JOB& row);
// Each right is granted only when its column holds exactly 1.
bool detailAuthority(const TC_UNION_JOB& row);
bool applicationAuthority(const TC_UNION_JOB& row);
bool memberManagementAuthority(const TC_UNION_JOB& row);
bool passWordAuthority(const TC_UNION_JOB& row);
bool transferAuthority(const TC_UNION_JOB& row);
bool disbandAuthority(const TC_UNION_JOB& row);

std::string IconUrl(const TC_UNION_BANNER& row);

std::string realName(const TC_UNION_CONSTRUCTION& row);
std::string iconUrl(const TC_UNION_CONSTRUCTION& row);

std::string realName(const TC_UNION_BOSS& row);
std::string heroImage(const TC_UNION_BOSS& row);

// The purchase limit at union level `level` (counted from 1); -1 (not sold) and logged when the list
// has no such entry or it is not a number.
int32_t getCanBuyNum(const TC_UNION_SHOP& row, int level);
// The first union level (counted from 1) at which the good is sold; 0 (logged) when it is sold at
// none or the list is malformed.
int32_t getLockLevel(const TC_UNION_SHOP& row);

}  // namespace vellGameData

#pragma once
// One union row shown to a player looking for a union, and the text rules of union rows.

#include <cstdint>
#include <string>
#include <string_view>

#include "net/messages/union.pb.h"

enum class UnionApplyStatus : std::int32_t { CannotJoin = 0, CanJoin = 1, Joined = 2 };

struct UnionCxtData {
    std::string name;
    std::string level;
    std::string bannerImage;
    std::string totalFashion;
    std::string lordName;
    std::string memberTotalLabel;
    std::string outerManifesto;
    std::string rank;
    UnionApplyStatus status = UnionApplyStatus::CannotJoin;
    bool canJoin = false;
    std::int64_t unionId = 0;

    // Player texts (names, manifesto) come escaped.
    static UnionCxtData from(const moraline::UnionDataMsg& msg);
};

// "n/max", preceded by the colour tag of a full union.
std::string unionMemberLabel(std::int32_t memberNum, std::int32_t maxMemberNum);
// The rank as text; "9999+" for 0 (unranked) or above 9999.
std::string unionRankText(std::int32_t rank);

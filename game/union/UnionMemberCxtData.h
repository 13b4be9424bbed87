#pragma once
// One member row and one join-application row of the union windows, and the list rules they share:
// the member list by post, the management list with the leader apart, the hand-over candidates, the
// application orders and the rows of the change-post dialog.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/union/UnionDataMgr.h"
#include "net/messages/union.pb.h"

struct UnionMemberCxtData {
    std::string headImage;
    std::string borldImage;
    std::string vipLevel;
    std::string vipIcon;
    std::string userName;
    std::string loginTime;
    std::string fashionValue;
    std::string titleType;
    std::string historyTotalConstrut;
    std::string personalContribution;
    UnionPostType postType = static_cast<UnionPostType>(0);
    std::string postTypeIcon;
    std::string constructIcon;
    std::int64_t userId = 0;
    std::int32_t job = 0;
    UnionPostType posType = static_cast<UnionPostType>(0);

    // The name comes escaped; `now` is the server time in seconds.
    static UnionMemberCxtData from(const moraline::UnionMemberDataMsg& msg, std::int32_t job,
                                   std::int64_t now);
};

struct UnioApplynMemberCxtData {
    std::string headImage;
    std::string borldImage;
    std::string vipLevel;
    std::string userName;
    std::string applyTime;
    std::int32_t time = 0;
    std::int64_t fashion = 0;
    std::string fashionValue;
    std::string titleType;
    std::int64_t userId = 0;
    std::string vipIcon;

    static UnioApplynMemberCxtData from(const moraline::UnionApplyMsg& msg, std::int64_t now);
};

// "members/max", the leader counted.
std::string unionMemberTotal(std::size_t members, std::int64_t maxMembers);
// The member list page: every member, leader first, then deputies, elite members and members.
std::vector<UnionMemberCxtData> unionMembersByPost(const std::vector<moraline::UnionMemberDataMsg>& members,
                                                   std::int64_t now);
// The management panel: the others in the server's order; the leader's row, when there is one, apart.
std::vector<UnionMemberCxtData> unionMembersBesideLeader(
    const std::vector<moraline::UnionMemberDataMsg>& members, std::int64_t now,
    std::optional<UnionMemberCxtData>& leader);
// The hand-over candidates: the deputy leaders in the list's order.
std::vector<UnionMemberCxtData> unionDeputies(const std::vector<moraline::UnionMemberDataMsg>& members,
                                              std::int64_t now);
// Applications by fashion (highest first) or by application time (earliest first).
void sortUnionApplies(std::vector<UnioApplynMemberCxtData>& list, bool byFashion);

enum class UnionPostStatus : std::int32_t { NoEnough = 0, Enough = 1, Current = 2 };

struct UnionPostCxtData {
    std::string name;
    std::string postIcon;
    std::string postNumLabel;
    std::string costNumLabel;
    UnionPostStatus status = UnionPostStatus::NoEnough;
    UnionPostType postType = static_cast<UnionPostType>(0);
};

// One row per post below the leader's, in table order: its holders over the union level's maximum,
// the member's contribution over the post's need, and whether the member holds or may take it.
std::vector<UnionPostCxtData> unionPostRows(const UnionMemberCxtData& member,
                                            const std::vector<moraline::UnionMemberDataMsg>& members,
                                            std::int32_t unionLevel);

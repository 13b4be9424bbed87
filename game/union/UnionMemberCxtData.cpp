/*
 * Turns the server's member and application messages into rows of ready-to-draw text and icon
 * paths, then filters, orders or splits those rows for the lists. The two from functions do the
 * conversion and share the small helpers for icons, titles and elapsed time; the member list
 * functions call from for the messages they keep and hold no state between calls. unionPostRows
 * goes the other way for one value: it reads a number back out of a finished member row and
 * compares it with the post table.
 */
#include "game/union/UnionMemberCxtData.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/RoleRows.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "model/MainRolerDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/framework/UBBParser.h"

using vell::core::StringUtils;

namespace {

// Level 0 gets no special case: it asks for the icon named "0" like any other level.
std::string vipIconOf(std::int32_t vipLv) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::VipIcon, std::to_string(vipLv));
}

// A level without a table row gives an empty title, so the row is still built.
std::string titleOf(std::int32_t level) {
    const auto* row = MainRolerDataMgr::getLevelData(level);
    return row ? vellGameData::realName(*row) : std::string();
}

// Seconds since `since`; 0 for 0 (online now) or a time ahead of the clock.
std::int64_t agoOf(std::int64_t now, std::int64_t since) {
    // With now = 1000, a time of 940 gives 60, while 1010 or 0 gives 0, so the result is never
    // negative.
    return since > 0 && now > since ? now - since : 0;
}

// Accepts the text only when all of it is one number: "1200" gives 1200, while "", "1200a" and a
// number too large for 64 bits all give 0.
std::int64_t wholeOf(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// The caller picks job, which serves as the sort key: unionMembersByPost passes the post number,
// and the other lists pass 0 because they keep the order of the messages.
UnionMemberCxtData UnionMemberCxtData::from(const moraline::UnionMemberDataMsg& msg, std::int32_t job,
                                            std::int64_t now) {
    UnionMemberCxtData r;
    r.headImage = msg.headicon();
    r.borldImage = msg.headframe();
    r.vipIcon = vipIconOf(msg.viplv());
    r.userName = vell::ui::UBBParser::escapePlayerText(msg.nickname());
    r.loginTime = StringUtils::getTimeToText(agoOf(now, msg.lastonlinetime()), msg.lastonlinetime());
    // A count that is refused comes back empty and is shown as 0, so one bad number does not cost
    // the whole row.
    r.fashionValue = vell::core::StringFormat::getFashionFormat(
        vell::core::server::count("UnionMemberDataMsg.fashion", msg.fashion()).value_or(0));
    r.titleType = titleOf(msg.lv());
    // Contributions are amounts: one outside 0..2^53-1 is refused and shows 0.
    r.historyTotalConstrut =
        vell::core::server::amountText("UnionMemberDataMsg.historyTotalConstrut", msg.historytotalconstrut());
    r.personalContribution =
        vell::core::server::amountText("UnionMemberDataMsg.personalContribution", msg.personalcontribution());
    // The cast keeps whatever number the server sent. When that number has no config row,
    // postTypeIcon simply stays empty.
    r.postType = static_cast<UnionPostType>(msg.pos());
    if (const auto* post = UnionDataMgr::getPostConfig(msg.pos()))
        r.postTypeIcon = vellGameData::postIcon(*post);
    // 0 skips the lookup, and constructIcon stays empty then, as it does for an id without a
    // config row.
    if (msg.constructitem() != 0)
        if (const auto* c = UnionDataMgr::getConstructionConfig(msg.constructitem()))
            r.constructIcon = vellGameData::iconUrl(*c);
    r.userId = msg.userid();
    r.job = job;
    return r;
}

UnioApplynMemberCxtData UnioApplynMemberCxtData::from(const moraline::UnionApplyMsg& msg, std::int64_t now) {
    UnioApplynMemberCxtData r;
    r.headImage = msg.headicon();
    r.borldImage = msg.headframe();
    r.userName = vell::ui::UBBParser::escapePlayerText(msg.nickname());
    r.applyTime = StringUtils::getTimeToText(agoOf(now, msg.applytime()), msg.applytime());
    r.time = msg.applytime();
    // The raw number is kept beside the formatted text because sortUnionApplies has to compare
    // numbers; formatted text would not sort by size.
    r.fashion = msg.fashion();
    r.fashionValue = vell::core::StringFormat::getFashionFormat(
        vell::core::server::count("UnionApplyMsg.fashion", msg.fashion()).value_or(0));
    r.titleType = titleOf(msg.lv());
    r.userId = msg.userid();
    r.vipIcon = vipIconOf(msg.viplv());
    return r;
}

std::string unionMemberTotal(std::size_t members, std::int64_t maxMembers) {
    return std::to_string(members) + "/" + std::to_string(maxMembers);
}

std::vector<UnionMemberCxtData> unionMembersByPost(const std::vector<moraline::UnionMemberDataMsg>& members,
                                                   std::int64_t now) {
    std::vector<UnionMemberCxtData> list;
    for (const auto& m : members) list.push_back(UnionMemberCxtData::from(m, m.pos(), now));
    // The sort is stable, so members of one post keep the server's order: jobs 3, 1, 3, 2 become
    // 1, 2, 3, 3 with the two 3s as they came. The page order therefore rests on the numbering of
    // the posts.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.job < b.job; });
    return list;
}

// leader is written only when a leader is found; otherwise it keeps what the caller passed in, so
// pass an empty optional.
std::vector<UnionMemberCxtData> unionMembersBesideLeader(
    const std::vector<moraline::UnionMemberDataMsg>& members, std::int64_t now,
    std::optional<UnionMemberCxtData>& leader) {
    std::vector<UnionMemberCxtData> list;
    for (const auto& m : members) {
        auto row = UnionMemberCxtData::from(m, 0, now);
        if (row.postType == UnionPostType::Leader)
            leader = std::move(row);
        else
            list.push_back(std::move(row));
    }
    return list;
}

std::vector<UnionMemberCxtData> unionDeputies(const std::vector<moraline::UnionMemberDataMsg>& members,
                                              std::int64_t now) {
    std::vector<UnionMemberCxtData> list;
    for (const auto& m : members)
        if (static_cast<UnionPostType>(m.pos()) == UnionPostType::DeputyLeader)
            list.push_back(UnionMemberCxtData::from(m, 0, now));
    return list;
}

// Both comparisons are strict, as std::stable_sort requires, and equal applications keep their
// earlier order.
void sortUnionApplies(std::vector<UnioApplynMemberCxtData>& list, bool byFashion) {
    if (byFashion)
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.fashion > b.fashion; });
    else
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
}

std::vector<UnionPostCxtData> unionPostRows(const UnionMemberCxtData& member,
                                            const std::vector<moraline::UnionMemberDataMsg>& members,
                                            std::int32_t unionLevel) {
    std::vector<UnionPostCxtData> rows;
    const auto* level = UnionDataMgr::getConfig(unionLevel);
    // Gives 0 when the union level has no config row or the post is not one of the four cases, so
    // the label then reads like "2/0".
    const auto maxOf = [level](std::int32_t post) -> std::int64_t {
        if (!level) return 0;
        switch (static_cast<UnionPostType>(post)) {
            case UnionPostType::Leader:
                return level->lords_num();
            case UnionPostType::DeputyLeader:
                return level->deputy_lords_num();
            case UnionPostType::EliteMember:
                return level->elite_num();
            case UnionPostType::Member:
                return level->max_people_num();
        }
        return 0;
    };
    // Counts the holders of each post. Reading a post nobody holds through operator[] below adds
    // it with 0, so its label starts with "0/".
    std::map<std::int32_t, int> held;
    for (const auto& m : members) ++held[m.pos()];
    const auto* table = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_UNION_JOB>();
    if (!table) return rows;
    // The row carries the contribution only as text, so it is parsed back here; text that is no
    // whole number counts as 0.
    const std::int64_t contribution = wholeOf(member.historyTotalConstrut);
    for (const auto& job : *table) {
        // Skips the leader's post and any id below it; the leader's post changes hands through the
        // hand-over dialog instead.
        if (job.id() <= static_cast<std::int32_t>(UnionPostType::Leader)) continue;
        UnionPostCxtData row;
        row.name = vellGameData::realName(job);
        row.postIcon = vellGameData::postIcon(job);
        row.postType = static_cast<UnionPostType>(job.id());
        row.postNumLabel = std::to_string(held[job.id()]) + "/" + std::to_string(maxOf(job.id()));
        // A need of -1 is shown as 0 and is met by any contribution. With a contribution of 500,
        // need -1 gives "500/0" and Enough, while need 800 gives "500/800" and NoEnough.
        const std::int64_t need = job.need_contribution();
        row.costNumLabel = member.historyTotalConstrut + "/" + std::to_string(need == -1 ? 0 : need);
        // The held post is tested first, so it shows Current even when the contribution is below
        // its need. The holder count is display only and does not change the status.
        if (row.postType == member.postType)
            row.status = UnionPostStatus::Current;
        else
            row.status = contribution >= need ? UnionPostStatus::Enough : UnionPostStatus::NoEnough;
        rows.push_back(std::move(row));
    }
    return rows;
}

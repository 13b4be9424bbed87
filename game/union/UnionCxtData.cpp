/*
 * Turns a union message from the server into display text for one row. Numbers are checked before
 * they are formatted and player texts are escaped, so a bad value costs one field and not the
 * whole row.
 */
#include "game/union/UnionCxtData.h"

#include <limits>
#include <string_view>

#include "core/StringFormat.h"
#include "game/union/UnionDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/framework/UBBParser.h"

using vell::ui::UBBParser;

UnionCxtData UnionCxtData::from(const moraline::UnionDataMsg& msg) {
    UnionCxtData row;
    row.name = UBBParser::escapePlayerText(msg.unionname());
    // The level, the member counts and the fashion are counts: one outside a count's range shows 0.
    const auto count = [](std::string_view field, std::int64_t value) {
        // A member count of -3 is refused here and shows as 0.
        return vell::core::server::inRange(field, value, 0, std::numeric_limits<std::int32_t>::max())
            .value_or(0);
    };
    row.level = std::to_string(count("UnionDataMsg.lv", msg.lv()));
    row.bannerImage = UnionDataMgr::getBannerIcon(msg.banner());
    // The fashion is a number sent as text, so it is validated as an amount first and "0" is
    // formatted in its place if it is none.
    row.totalFashion = vell::core::StringFormat::getFashionFormat(
        vell::core::server::amount("UnionDataMsg.totalFashion", msg.totalfashion()) ? msg.totalfashion()
                                                                                    : "0");
    row.lordName = UBBParser::escapePlayerText(msg.lordname());
    row.memberTotalLabel = unionMemberLabel(count("UnionDataMsg.memberNum", msg.membernum()),
                                            count("UnionDataMsg.maxMemberNum", msg.maxmembernum()));
    row.outerManifesto = UBBParser::escapePlayerText(msg.outermanifesto());
    row.rank = unionRankText(msg.rank());
    row.status = static_cast<UnionApplyStatus>(msg.status());
    row.unionId = msg.unionid();
    return row;
}

std::string unionMemberLabel(std::int32_t memberNum, std::int32_t maxMemberNum) {
    std::string text = std::to_string(memberNum) + "/" + std::to_string(maxMemberNum);
    // 29 of 30 gives "29/30", while 30 of 30 gives "[clr=22]30/30". Equality counts as full.
    return memberNum >= maxMemberNum ? "[clr=22]" + text : text;
}

std::string unionRankText(std::int32_t rank) {
    // A negative rank also falls to "9999+".
    return rank > 0 && rank <= 9999 ? std::to_string(rank) : "9999+";
}

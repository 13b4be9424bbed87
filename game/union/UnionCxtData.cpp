#include "game/union/UnionCxtData.h"

#include "core/StringFormat.h"
#include "game/union/UnionDataMgr.h"
#include "ui/framework/UBBParser.h"

using vell::ui::UBBParser;

UnionCxtData UnionCxtData::from(const moraline::UnionDataMsg& msg) {
    UnionCxtData row;
    row.name = UBBParser::escapePlayerText(msg.unionname());
    row.level = std::to_string(msg.lv());
    row.bannerImage = UnionDataMgr::getBannerIcon(msg.banner());
    row.totalFashion = vell::core::StringFormat::getFashionFormat(msg.totalfashion());
    row.lordName = UBBParser::escapePlayerText(msg.lordname());
    row.memberTotalLabel = unionMemberLabel(msg.membernum(), msg.maxmembernum());
    row.outerManifesto = UBBParser::escapePlayerText(msg.outermanifesto());
    row.rank = unionRankText(msg.rank());
    row.status = static_cast<UnionApplyStatus>(msg.status());
    row.unionId = msg.unionid();
    return row;
}

std::string unionMemberLabel(std::int32_t memberNum, std::int32_t maxMemberNum) {
    std::string text = std::to_string(memberNum) + "/" + std::to_string(maxMemberNum);
    return memberNum >= maxMemberNum ? "[clr=22]" + text : text;
}

std::string unionRankText(std::int32_t rank) {
    return rank != 0 && rank <= 9999 ? std::to_string(rank) : "9999+";
}

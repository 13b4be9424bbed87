/*
 * Requests the union ranking, turns the answer into display rows and sends applications to join.
 * Creating the model sends the first request, and the answer to an application sends another, so
 * the rows' join state is taken from a new ranking and not edited in place. Both answers are
 * registered by name in eventMethods.
 */
#include "game/union/rank/UnionRankCxtData.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "net/messages/ProtoColID.h"

// The length test keeps "10" from passing as rank 1. "2" gives '2' - '1' = 1, while "10", "0" and
// an empty text give 3.
int unionRankPage(const std::string& rankText) {
    if (rankText.size() == 1 && rankText[0] >= '1' && rankText[0] <= '3') return rankText[0] - '1';
    return 3;
}

const vell::core::MethodTable& UnionRankCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("UnionRankInfoResp", &UnionRankCxtData::UnionRankInfoResp),
                        method("ApplyJoinUnionResp", &UnionRankCxtData::ApplyJoinUnionResp)});
    return table;
}

void UnionRankCxtData::initData() {
    SCRIPT_HOOK(UnionRankCxtData, initData);
    UnionRankInfoReq();
}

void UnionRankCxtData::UnionRankInfoReq() {
    SCRIPT_HOOK(UnionRankCxtData, UnionRankInfoReq);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->UnionRankInfoReq(this);
}

void UnionRankCxtData::UnionRankInfoResp(const moraline::UnionRankInfoResp& resp) {
    SCRIPT_HOOK(UnionRankCxtData, UnionRankInfoResp, resp);
    // The vector is emptied and refilled in place, so holders of rankListData see the new rows
    // through the same pointer.
    rankListData->clear();
    for (const auto& entry : resp.data()) {
        auto row = UnionCxtData::from(entry);
        // The ranking marks a full union in its own colour.
        row.memberTotalLabel = (entry.membernum() >= entry.maxmembernum() ? "[clr=3]" : "") +
                               std::to_string(entry.membernum()) + "/" + std::to_string(entry.maxmembernum());
        row.outerManifesto.clear();
        rankListData->push_back(std::move(row));
    }
    for (const auto& row : *rankListData) vell::core::DebugTool::Log(row.name);
    // An answer without mydata leaves myRankData as it was.
    if (resp.has_mydata()) {
        myRankData = UnionCxtData::from(resp.mydata());
        myRankData.memberTotalLabel.clear();
        myRankData.outerManifesto.clear();
        // Set after the conversion, so it overrides whatever status from() gave: the player's own
        // union can't be applied to.
        myRankData.status = UnionApplyStatus::CannotJoin;
    }
    reDrawUI();
}

void UnionRankCxtData::ApplyJoinUnionReq(std::int64_t unionId) {
    SCRIPT_HOOK(UnionRankCxtData, ApplyJoinUnionReq, unionId);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ApplyJoinUnionReq(unionId, this);
}

void UnionRankCxtData::ApplyJoinUnionResp(const moraline::ApplyJoinUnionResp& resp) {
    SCRIPT_HOOK(UnionRankCxtData, ApplyJoinUnionResp, resp);
    UnionRankInfoReq();
}

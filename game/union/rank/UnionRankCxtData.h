#pragma once
// The view-model of the union ranking: the ranked unions of the last answer, the player's own union
// and the join application, after which the ranking is asked for again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/union/UnionCxtData.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

// The page of a ranking row: 0, 1 and 2 for the ranks 1 to 3, 3 for every other rank text.
int unionRankPage(const std::string& rankText);

class UnionRankCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Asks for the ranking at once.
    UnionRankCxtData() { initData(); }

    std::shared_ptr<std::vector<UnionCxtData>> rankListData = std::make_shared<std::vector<UnionCxtData>>();
    UnionCxtData myRankData;

    void initData() override;
    void UnionRankInfoReq();
    void UnionRankInfoResp(const moraline::UnionRankInfoResp& resp);
    void ApplyJoinUnionReq(std::int64_t unionId);
    // Refused or not, the ranking is asked for again.
    void ApplyJoinUnionResp(const moraline::ApplyJoinUnionResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

#pragma once
// The view-model of the union search: the last union found and the search and apply requests.

#include <string>

#include "game/union/UnionCxtData.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionSearchCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionSearchCxtData() { initData(); }

    UnionCxtData searchData;
    std::string title, label1, label2, inputTips, btnSearch, btnJoin;
    std::string leaderLabel, memberLabel, fashionLabel, rankLabel, manifestoLabel;

    void initData() override;
    // Sends nothing unless text is a decimal union id.
    bool SearchUnionReq(const std::string& text);
    // Sends nothing before a union was found.
    bool ApplyJoinUnionReq();
    void SearchUnionResp(const moraline::SearchUnionResp& resp);
    // The row turns Joined only when the server accepted.
    void ApplyJoinUnionResp(const moraline::ApplyJoinUnionResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

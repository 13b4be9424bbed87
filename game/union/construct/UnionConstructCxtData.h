#pragma once
// The view-model of the union construction window: the union's banner, level, wealth and experience,
// the player's contributions, one row per way of donating, and the donation with its gains.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Types.h"
#include "game/items/NeedItemCxtData.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

enum class ConstructStatus : std::int32_t { CanBuild = 0, Builded = 1, None = 2 };

struct UnionConstructItemCxtData {
    std::string constructIcon;
    std::int32_t id = 0;
    std::int32_t exp = 0;
    std::int32_t wealth = 0;
    std::int32_t contribution = 0;
    std::string name;
    NeedItemCxtData costItem;
    ConstructStatus status = ConstructStatus::CanBuild;
};

// The status of the row `rowId` for the member's used row `constructItem` (0 while none).
ConstructStatus constructStatus(std::int32_t constructItem, std::int32_t rowId);
// The text on a row's cost button: the needed count of a currency, else owned/needed, coloured.
std::string constructCostText(const NeedItemCxtData& cost);

class UnionConstructCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionConstructCxtData() { initData(); }

    std::string title, bannerImage, unionName;
    std::int32_t unionLevel = 0;
    std::string wealth, constructLabel;
    float constructProgress = 0;
    std::string personalContribution, historyTotalConstrut;
    std::string label3, label4, label5, label6;
    std::shared_ptr<std::vector<UnionConstructItemCxtData>> constructItemList =
        std::make_shared<std::vector<UnionConstructItemCxtData>>();
    engine::ui::Vec2 curPos{};
    // Experience, wealth and contribution of the last donation asked for.
    std::vector<std::int32_t> creatData;

    void initData() override;
    void OnUIEnable() override;
    void onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current);
    void onUnionUserChange(const std::shared_ptr<moraline::SyncUnionUserDataMsg>& current);
    void ConstructUnionReq(std::int32_t itemId, std::int32_t exp, std::int32_t wealth,
                           std::int32_t contribution, engine::ui::Vec2 position);
    // Accepted: the three gains float up 0.35 s apart from curPos.
    void ConstructUnionResp(const moraline::ConstructUnionResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

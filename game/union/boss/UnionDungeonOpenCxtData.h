#pragma once
// Opening a union boss with union wealth or diamonds, and a boss's damage ranking.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionDungeonOpenCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class BuyDungeonType : std::int32_t { Wealth = 1, Diamonds = 2 };
    enum class ItemStatus : std::int32_t { Enough = 0, NoEnough = 1 };

    struct UnionDungeonBuyItemCxtData {
        std::string icon;
        std::string needNum;
        std::string curNum;
        std::string label1;
        std::string label2;
        std::string name;
        BuyDungeonType type = BuyDungeonType::Wealth;
        ItemStatus status = ItemStatus::Enough;
    };

    explicit UnionDungeonOpenCxtData(std::int32_t bossId) { initData(bossId); }

    std::int32_t bossID = 0;
    std::string name;
    std::shared_ptr<std::vector<UnionDungeonBuyItemCxtData>> buyItemList;

    using BaseWindowContextData::initData;
    void initData(std::int32_t bossId);
    // Without the right to open (leader or deputy) nothing is sent and code 268 (wealth) or 269
    // (diamonds) is shown.
    void OpenUnionBossReq(BuyDungeonType type);
    // The request itself.
    void sendOpenUnionBossReq(std::int32_t bossId, BuyDungeonType type);
    // Accepted: the dialog closes; a refusal keeps it open.
    void OpenUnionBossResp(const moraline::OpenUnionBossResp& reply);

    const vell::core::MethodTable& eventMethods() const override;
};

class UnionDungeonDmgRankCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct UnionDungeonDmgCxtData {
        std::string name;
        std::string damage;
        std::string contribution;
        std::int32_t rank = 0;
        std::string headIcon;
        std::string headFrame;
    };

    explicit UnionDungeonDmgRankCxtData(std::int32_t bossId) { initData(bossId); }

    std::int32_t bossID = 0;
    std::string bossName, unionExp, myName, myRank, myDmg = "0", myConstrut = "0", descript;
    std::shared_ptr<std::vector<UnionDungeonDmgCxtData>> ranknList =
        std::make_shared<std::vector<UnionDungeonDmgCxtData>>();

    using BaseWindowContextData::initData;
    void initData(std::int32_t bossId);
    // Asks for the ranking each time the view-model is enabled.
    void OnUIEnable() override;
    void LookUnionBossRecordReq(std::int32_t bossId);
    void LookUnionBossRecordResp(const moraline::LookUnionBossRecordResp& reply);

    const vell::core::MethodTable& eventMethods() const override;
};

#pragma once
// The union boss list: one row per boss of the table with its state, remaining health and rewards,
// rebuilt whenever the bosses are pushed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionDungeonCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class UnionDungeonStatus : std::int32_t { EOF_ = 0, CanOpen = 1, Open = 2, Faile = 3 };

    struct UnionDungeonItemCxtData {
        std::string heroImage;
        std::string name;
        std::string exp;
        std::string contribution;
        UnionDungeonStatus status = UnionDungeonStatus::EOF_;
        std::string lockDes;
        float progress = 100;
        std::int32_t bossId = 0;
    };

    UnionDungeonCxtData() { initData(); }

    std::string descript;
    std::shared_ptr<std::vector<UnionDungeonItemCxtData>> dungeonList;

    void initData() override;
    void OnUIEnable() override;
    void onUnionBossData(const std::shared_ptr<std::vector<moraline::UnionBossData>>& current);
    // Not used by the dialog.
    void openDungeon(std::int32_t bossId);
    void enterDungeon(std::int32_t bossId);

    // The remaining health in percent, rounded to the nearest whole number (halves to even); 0
    // (logged) for a boss without health.
    static float progressOf(std::int64_t curBlood, std::int64_t fashion);
};

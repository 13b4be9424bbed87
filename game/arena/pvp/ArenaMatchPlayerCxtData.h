#pragma once
// The view-model of the arena match: asks the server for an opponent, lists the heroes it offers
// (highest fashion value first) and the opponent's shops, and enters the round with the picked hero.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/street/BuildeCxtData.h"
#include "net/messages/arena.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ArenaMatchPlayerCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ArenaHeroCxtData {
        std::string name;
        std::string thumb;
        std::string fashion;
        std::int64_t fashionValue = 0;
        std::string qualityIcon;
        std::int32_t heroId = 0;
        std::vector<std::string> skinList;
    };
    using BuildeList = std::vector<std::shared_ptr<BuildeBasicCxtData>>;

    ArenaMatchPlayerCxtData() { initData(); }

    std::string fightMsgLabel;
    std::string fightButtonLabel;
    std::string descriptLabel;
    std::optional<std::vector<ArenaHeroCxtData>> heroList;
    std::int32_t curHeroId = 0;
    std::optional<BuildeList> buildeDatas;

    void initData() override;
    void OnUIEnable() override;
    void OnUIDisEnable() override;
    void dispose() override;
    void onArenPlayerDataChange(const std::shared_ptr<moraline::FinderPlayerData>& last,
                                const std::shared_ptr<moraline::FinderPlayerData>& current, bool isFirst);
    // The opponent's shops as street items; none for a missing or empty list.
    static std::optional<BuildeList> parseBudileDatas(
        const google::protobuf::RepeatedPtrField<moraline::ArenaBuildingDataMsg>& buildingData);
    void reqFight();
    void EnterRoundResp(const moraline::EnterRoundResp& answer);
    const vell::core::MethodTable& eventMethods() const override;
};

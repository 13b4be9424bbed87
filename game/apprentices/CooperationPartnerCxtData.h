#pragma once
// The models of finding a partner for an open cooperation entry: publishing an offer (to all players
// or to one typed player id), browsing the offers the server found, and agreeing with one of them.
// Publishing and agreeing cost one of the items that the entry's title lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "game/items/NeedItemCxtData.h"
#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

namespace apprentices {

// One cost option of a cooperation entry.
struct PusherItemCxtData {
    NeedItemCxtData itemData;
    bool isSel = false;
    std::int32_t itemId = 0;
};

// The cost options that the title of the cooperation entry lists, in text order, the first one
// selected; empty (logged) without the entry, its title row or a readable item list.
std::vector<PusherItemCxtData> costOptions(std::int64_t cooperationId);
// "needed/owned" written back as "owned/needed".
std::string ownedFirst(const std::string& numLabel);

}  // namespace apprentices

class PusherEntrepreneurshipCxtData : public vell::ui::BaseWindowContextData {
  public:
    using PusherItemCxtData = apprentices::PusherItemCxtData;

    explicit PusherEntrepreneurshipCxtData(std::int64_t id);

    std::string title, descript, sharetoWorldLabel, buttonLabel1, buttonLabel2, currnetInputId, promptText;
    std::vector<PusherItemCxtData> itemList;
    std::int32_t currentItemID = 0;
    bool shareToWorld = true;
    std::int64_t cooperationId = 0;

    using BaseWindowContextData::initData;
    void initData(std::int64_t id);
    void setCurrentItemId(std::int32_t itemId);
    void ServerPublishReq();
    void ServerPublishResp(const moraline::ServerPublishResp& info);
    // Sends nothing (a message box says why) for an empty or malformed id or the player's own id.
    void PlayerPublishReq();
    void PlayerPublishResp(const moraline::PlayerPublishResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class RecruitPartnersCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct PartnerCxtData {
        std::string name, apprenticeshipName, levelName, fashion, apprenticeshipImage;
        std::int64_t cooperationId = 0;
    };

    explicit RecruitPartnersCxtData(std::int64_t id);

    std::string title, apprenticeshipLabel, levelLabel, fashionLabel, NullLable, freshTitle, freshTips,
        needCost = "10", noPlayerTips, buttonLabel, bgImg;
    std::int32_t costItemId = 1;
    std::int64_t curId = 0;
    PartnerCxtData myData, currentSelPartnerData;
    std::vector<PartnerCxtData> playerList;
    int playerNums = 0;
    vell::core::TimeCounter::Ptr timer;

    using BaseWindowContextData::initData;
    void initData(std::int64_t id);
    void SearchServerCooperationReq(std::int64_t id, bool useItem);
    void refresh();
    void SearchServerCooperationResp(const moraline::SearchServerCooperationResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    PartnerCxtData noPartner() const;
};

class EntrepreneurshipSureCxtData : public vell::ui::BaseWindowContextData {
  public:
    using PusherItemCxtData = apprentices::PusherItemCxtData;

    EntrepreneurshipSureCxtData(std::int64_t id, std::int64_t cooperationId);

    std::string title, descript, buttonLabel1;
    std::vector<PusherItemCxtData> itemList;
    std::int32_t currentItemID = 0;
    std::int64_t curApprenticeId = 0;
    std::int64_t otherCooperId = 0;

    using BaseWindowContextData::initData;
    void initData(std::int64_t id, std::int64_t cooperationId);
    void setCurrentItemId(std::int32_t itemId);
    // Sends nothing without an offer to agree with (its id 0).
    void AgreeServerCooperationReq();
    void AgreeServerCooperationResp(const moraline::AgreeServerCooperationResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

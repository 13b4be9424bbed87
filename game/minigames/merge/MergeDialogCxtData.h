/*
 * Holds what the merge dialogs display as public fields, which the views read after adopting the
 * model. Each constructor with an argument passes it to initData, which fills the fields, so no
 * separate set-up call is needed. The hero choice goes further and exchanges messages with the
 * server.
 */
#pragma once
// The view-models of the merge game's dialogs: the hero choice, the piece-level card, the
// announcement of a newly reached level with its rewards, and the empty dialog.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/login.pb.h"
#include "net/messages/minigames.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class MergeChooseViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The view uses the value directly as the page index of its status controller, so the numbers
    // have to agree with the layout's pages.
    enum class DispatchType : std::int32_t { Instead = 0, New = 1 };
    enum class Status : std::int32_t { Up = 0, Down = 1, None = 2 };
    // The hero to be replaced, left at these defaults when there is none. The numbers are the raw
    // values, the labels the texts shown.
    struct EntryHeroData {
        std::string name;
        std::string icon;
        std::int64_t intimacy = 0;
        std::int64_t intimacyExp = 0;
        std::string intimacyLabel;
        std::string intimacyExpLabel;
        std::int32_t heroId = 0;
    };
    // A hero on offer, shown both as a card and as a text row. id also becomes the card's name, by
    // which the view's getButton finds it.
    struct HeroItemInfo {
        std::string name;
        std::string intimacy;
        std::string intimacyExp;
        std::string thumb;
        std::string qualityIcon;
        std::int32_t id = 0;
        Status status = Status::Up;
        std::vector<std::string> skins;
        std::int64_t fashionValue = 0;
    };

    explicit MergeChooseViewCxtData(std::int32_t hId);

    std::string title;
    std::string title2;
    std::string txtLabel1;
    std::string txtqmd;
    std::string txtqmjy;
    EntryHeroData heroData;
    std::vector<HeroItemInfo> heroList;
    DispatchType type = DispatchType::New;
    // The hero now in place, 0 for none; update() derives type from it.
    std::int32_t heroId = 0;

    using BaseWindowContextData::initData;
    // A declaration of this name hides the base class's initData, hence the using-declaration
    // above it.
    void initData(std::int32_t hId);
    void update();
    void ChangeMergeGameHeroReq(std::int32_t heroid);
    void ChangeMergeGameHeroResp(const moraline::ChangeMergeGameHeroResp& info);
    const vell::core::MethodTable& eventMethods() const override;
};

class MergePieceInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit MergePieceInfoViewCxtData(std::int32_t itemId);

    std::int32_t m_itemId = 0;
    std::string icon;
    std::string name;
    std::string level;
    std::string desc;
    std::string tip;
    std::string reward1;
    std::string reward2;
    std::string value1;
    std::string value2;
    std::int32_t type = 0;  // 1 when the level has a merge score

    using BaseWindowContextData::initData;
    void initData(std::int32_t itemId);
};

// itemId is the level reached and itemData its rewards. Both are read only while the fields are
// filled and are not kept.
class MergeGetNewComposeCxtData : public vell::ui::BaseWindowContextData {
  public:
    MergeGetNewComposeCxtData(const std::vector<moraline::RewardMsg>& itemData, std::int32_t itemId);

    std::string txt_reward;
    std::string txt_tip;
    std::string txt_getReward;
    std::string txt_close;
    std::vector<vell::ui::RewardItemCxtData> rewardItemList;
    std::string itemIcon;
    std::string soundUrl;

    using BaseWindowContextData::initData;
    void initData(const std::vector<moraline::RewardMsg>& itemData, std::int32_t itemId);
};

class ProjectGameCxtData : public vell::ui::BaseWindowContextData {};

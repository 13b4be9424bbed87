#pragma once
// What happened on one travel: the building, the character met with its picture and talk line (by
// the player's fortune), and the reward texts.

#include <cstdint>
#include <string>

#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"
#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

enum class TravelEventType : std::int32_t { HERO = 1, NPC = 2, APPRENTICE = 3, NONE = -1 };

class JourneyEventCxtData : public vell::ui::BaseWindowContextData {
  public:
    JourneyEventCxtData(const moraline::TravelResultMsg& result, std::int32_t fortune);

    moraline::TravelResultMsg msgData;
    TravelEventType eventType = TravelEventType::NONE;
    std::int32_t isEmpty = 1;
    std::string txt_buildName;
    std::string bgUrl;
    const vellGameData::TC_TRAVEL_CHARACTER* chracterData = nullptr;
    std::string icon;
    std::string txt_talk;
    std::string txt_gxhd, txt_getInfo;
    std::string heroName;
    std::string tempId;
    std::int32_t random = 0;
    float speekDuration = 0.1f;

    using BaseWindowContextData::initData;
    void initData(const moraline::TravelResultMsg& result, std::int32_t fortune);
    // The talk-line key of a character for a fortune: high from 90, general from 70, low below.
    static std::string talkKey(const vellGameData::TC_TRAVEL_CHARACTER& character, std::int32_t fortune);
    // The hero-image path of a character's picture row.
    static std::string characterPicture(std::int32_t resId);
    // The controller page of the reward panel: hero 0, NPC 1, apprentice 2, nothing 0.
    std::int32_t rewardPage() const;
    void dispose() override;

  private:
    void drawNpc(const std::string& npcIds, std::int32_t fortune);
    void talk(std::int32_t fortune);
};

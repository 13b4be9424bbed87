/*
 * Turns one travel result into the picture, talk line and reward texts that the event window
 * shows. The constructor hands the message to initData, which resolves the building row and then
 * branches on the event type to choose a character. talk() reads the stored character row, so that
 * row has to be set before it is called. Rows are borrowed from ProtoDatabase as plain pointers,
 * and a missing row gives empty texts.
 */
#include "game/apprentices/JourneyEventCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_TRAVEL_BUILD.pb.h"
#include "core/AudioMgr.h"
#include "core/EngineAccess.h"
#include "core/Language.h"
#include "engine/runtime/Random.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "model/StreetText.h"

using vell::content::ProtoDatabase;
using vell::core::Language;

JourneyEventCxtData::JourneyEventCxtData(const moraline::TravelResultMsg& result, std::int32_t fortune) {
    initData(result, fortune);
}

std::string JourneyEventCxtData::talkKey(const vellGameData::TC_TRAVEL_CHARACTER& character,
                                         std::int32_t fortune) {
    SCRIPT_HOOK_STATIC(JourneyEventCxtData, talkKey, character, fortune);
    // The thresholds are tried from the top down: 95 stops here, 89 falls to the next test, and 69
    // or a negative fortune reaches the last line.
    if (fortune >= 90) return character.key_high_fortune_lines();
    if (fortune >= 70) return character.key_general_fortune_lines();
    return character.key_low_fortune_lines();
}

std::string JourneyEventCxtData::characterPicture(std::int32_t resId) {
    SCRIPT_HOOK_STATIC(JourneyEventCxtData, characterPicture, resId);
    const auto* res = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_CHARACTER_RES>(resId);
    return res ? vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Image, res->img())
               : std::string();
}

// NONE is -1 and the subtraction would give page -2, so it is sent to page 0 by hand; HERO, with
// value 1, lands there too.
std::int32_t JourneyEventCxtData::rewardPage() const {
    SCRIPT_HOOK(JourneyEventCxtData, rewardPage);
    return eventType == TravelEventType::NONE ? 0 : static_cast<std::int32_t>(eventType) - 1;
}

void JourneyEventCxtData::talk(std::int32_t fortune) {
    SCRIPT_HOOK(JourneyEventCxtData, talk, fortune);
    txt_talk = chracterData ? Language::getText(talkKey(*chracterData, fortune)) : std::string();
}

void JourneyEventCxtData::drawNpc(const std::string& npcIds, std::int32_t fortune) {
    SCRIPT_HOOK(JourneyEventCxtData, drawNpc, npcIds, fortune);
    const auto ids = vell::content::splitText(npcIds, ',');
    // The drawn number indexes the list directly, so it has to stay below the count passed as
    // upper limit. With "12,15,18" there are three ids; a draw of 1 makes tempId "15" and picks
    // row 15. initData calls this only for a text that is neither empty nor "-1".
    random = vell::core::engineRandom().range(0, static_cast<int>(ids.size()));
    tempId = std::string(ids[static_cast<std::size_t>(random)]);
    const auto id = vell::content::parseInt32(tempId);
    chracterData = id ? JourneyDataMgr::getApprenticeData(*id) : nullptr;
    icon = chracterData ? characterPicture(chracterData->res_id()) : std::string();
    talk(fortune);
}

void JourneyEventCxtData::initData(const moraline::TravelResultMsg& result, std::int32_t fortune) {
    SCRIPT_HOOK(JourneyEventCxtData, initData, result, fortune);
    msgData = result;
    const auto* build =
        ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TRAVEL_BUILD>(result.buildingid());
    if (build) {
        bgUrl = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::DungeonBg,
                                                     build->background_img());
        txt_buildName = Language::getText(build->key_name());
    }
    eventType = static_cast<TravelEventType>(result.eventtype());
    // isEmpty is a page index for the view's controller: it stays 1 for the three handled event
    // types and becomes 0 in the default branch.
    isEmpty = 1;
    const bool hasReward = result.has_reward() && result.reward().reward_size() > 0;
    const moraline::RewardMsg first = hasReward ? result.reward().reward(0) : moraline::RewardMsg();
    const bool npcs = build && build->npc_id() != "-1" && !build->npc_id().empty();
    switch (eventType) {
        case TravelEventType::HERO: {
            tempId = std::to_string(result.heroid());
            if (const auto* hero =
                    ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(result.heroid())) {
                heroName = Language::getText(hero->key_name());
                icon = characterPicture(hero->res_id());
            }
            // The hero id is looked up in the travel-character table as well, because talk() takes
            // its line from that row and not from the hero row.
            chracterData = JourneyDataMgr::getApprenticeData(result.heroid());
            talk(fortune);
            const auto* item =
                ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(first.itemid());
            txt_gxhd = Language::getText("txt_gxhd") + ":" +
                       (item ? Language::getText(item->key_name()) : std::string());
            txt_getInfo = first.value();
            break;
        }
        case TravelEventType::NPC:
            if (npcs)
                drawNpc(build->npc_id(), fortune);
            else
                txt_talk.clear();
            txt_gxhd = Language::getText("txt_gxhd") + ":";
            txt_getInfo = first.value();
            break;
        case TravelEventType::APPRENTICE: {
            // An apprentice event without its apprentice message keeps its type and page, but
            // leaves icon and reward texts as they were, which is empty in a new object.
            if (!result.has_apprentice()) break;
            auto* mgr = ApprenticeDataMgr::getInstance();
            const auto seat = mgr ? mgr->getApprenticeData(result.apprentice().apprenticeid()) : nullptr;
            chracterData = seat ? JourneyDataMgr::getApprenticeData(seat->data.apprenticeno()) : nullptr;
            if (chracterData) icon = characterPicture(chracterData->res_id()) + "_1";
            talk(fortune);
            txt_gxhd = Language::getText("txt_gxhd") + ":";
            txt_getInfo =
                street::format("travel_txt_xxt",
                               chracterData ? Language::getText(chracterData->key_title()) : std::string());
            // Played while the data is being built, so calling initData again for the same result
            // repeats the sound. The view plays the sounds of hero and NPC events.
            vell::core::AudioMgr::playSound("spec_award_max");
            break;
        }
        default:
            eventType = TravelEventType::NONE;
            // A character may still be drawn here for its picture. drawNpc also writes a talk
            // line, so the clearing has to come after it.
            if (npcs) drawNpc(build->npc_id(), fortune);
            txt_talk.clear();
            txt_gxhd.clear();
            txt_getInfo.clear();
            isEmpty = 0;
            break;
    }
}

void JourneyEventCxtData::dispose() {
    SCRIPT_HOOK(JourneyEventCxtData, dispose);
    msgData.Clear();
    chracterData = nullptr;
    BaseWindowContextData::dispose();
}

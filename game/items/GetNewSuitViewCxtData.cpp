/*
 * Prepares what the new-suit window shows: the suit's name and quality, one line for each bonus it
 * has, the skins for the figure and the first hero among the accompanying rewards. The constructor
 * does all the work through initData, and ShowNextWindow later hands the hero's id to a hook of
 * the current area.
 */
#include "game/items/GetNewSuitViewCxtData.h"

#include <cstdio>

#include "content/ProtoDatabase.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/AreaHooks.h"
#include "model/BagDataMgr.h"
#include "model/MainRolerDataMgr.h"

using vell::core::Language;

GetNewSuitViewCxtData::GetNewSuitViewCxtData(std::int32_t suitId,
                                             const std::optional<std::vector<std::int32_t>>& rewardList) {
    initData(suitId, rewardList);
}

void GetNewSuitViewCxtData::initData(std::int32_t suitId,
                                     const std::optional<std::vector<std::int32_t>>& rewardList) {
    SCRIPT_HOOK(GetNewSuitViewCxtData, initData, suitId, rewardList);
    // Emptied first because initData can be called again, and the bonus lines below are appended.
    fashionList->clear();
    txt_title = Language::getText("login_txt_gxjs");
    btnLabel = Language::getText("btn_queding");
    m_rewardList = rewardList;
    const auto* suit =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(suitId);
    // A missing suit row is logged and leaves name, quality and bonuses unset; the hero search and
    // the skins below still run.
    if (!suit) {
        vell::core::DebugTool::LogError("new suit " + std::to_string(suitId) + " has no suit row");
    } else {
        txt_suitName = vellGameData::realName(*suit);
        txt_quality = suit->quality();
        // -1 marks a bonus the suit does not have, for both kinds. The percentage is stored in
        // hundredths: 1250 gives +12.5%. The %.15g format drops trailing zeros and rounds away the
        // small error of multiplying by 0.01.
        if (suit->suit_percentage_add() != -1) {
            char number[32];
            std::snprintf(number, sizeof number, "%.15g", suit->suit_percentage_add() * 0.01);
            fashionList->push_back({Language::getText("hero_txt_ssljc") + "+" + number + "%"});
        }
        if (suit->suit_fixed_add() != -1)
            fashionList->push_back(
                {Language::getText("txt_shishangli") + "+" + std::to_string(suit->suit_fixed_add())});
    }
    // The first hero in list order wins and ends the search; ids without a config row are passed
    // over.
    if (rewardList)
        for (std::int32_t id : *rewardList) {
            const auto* row = BagDataMgr::getConfig(id);
            if (row && row->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::HERO)) {
                heroRewardId = id;
                break;
            }
        }
    spineSkins = MainRolerDataMgr::getSuitSkinList(suitId);
}

void GetNewSuitViewCxtData::ShowNextWindow(std::int32_t rewardID) {
    SCRIPT_HOOK_STATIC(GetNewSuitViewCxtData, ShowNextWindow, rewardID);
    vell::core::DebugTool::Log("new hero " + std::to_string(rewardID));
    // The hook may be unset, in which case only the log line is written.
    if (const auto& show = AreaHooks::current().showNewHero) show(rewardID);
}

void GetNewSuitViewCxtData::dispose() {
    SCRIPT_HOOK(GetNewSuitViewCxtData, dispose);
    spineSkins.clear();
    // The list is emptied in place and the pointer kept, so whoever shares it sees it empty too.
    fashionList->clear();
    BaseWindowContextData::dispose();
}

/*
 * Turns a suit id into display-ready strings and lists by combining the suit row, the apparel rows
 * and the player's own records. The constructor and updata both go through initData; updata reuses
 * the remembered suitID and then requests a redraw. Each run allocates new lists instead of
 * editing the old ones, so a holder of an earlier pointer keeps its earlier content.
 */
#include "game/items/dress/ClothesSuitViewCxtData.h"

#include <cstdio>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/dress/DressRules.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"

using vell::core::Language;

namespace {

// A rate in 1/100 of a percent as the shortest decimal ("15", "12.5") and "%"; empty for -1.
std::string percent(std::int32_t value) {
    // Only -1 means that there is no bonus; 0 gives "0%" and therefore still produces a bonus
    // line.
    if (value == -1) return {};
    char number[32];
    // The 15 significant digits hide the rounding noise of multiplying by 0.01, and %g drops
    // trailing zeros: 1250 becomes "12.5" and 1500 becomes "15".
    std::snprintf(number, sizeof number, "%.15g", value * 0.01);
    return std::string(number) + "%";
}

std::string talentName(const std::string& column) {
    if (column == "-1" || column.empty()) return {};
    std::int32_t id = 0;
    // sscanf needs only a leading number, so "12abc" is read as 12; the error is logged when the
    // text does not start with a number.
    if (std::sscanf(column.c_str(), "%d", &id) != 1) {
        vell::core::DebugTool::LogError("suit talent \"" + column + "\" is not a number");
        return {};
    }
    const auto* row = HeroDataMgr::getHeroTalentData(id);
    return row ? vellGameData::realName(*row) : std::string();
}

}  // namespace

ClothesSuitViewCxtData::ClothesSuitViewCxtData(std::int32_t suitId) {
    initData(suitId);
}

void ClothesSuitViewCxtData::initData(std::int32_t suitId) {
    SCRIPT_HOOK(ClothesSuitViewCxtData, initData, suitId);
    suitID = suitId;
    suitItemList = std::make_shared<std::vector<SuitListData>>();
    additionList = std::make_shared<std::vector<AdditionListData>>();
    txt_addition = Language::getText("role_txt_tzjc");
    const auto* suit =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(suitId);
    // The lists are already new and empty here, so a redraw shows no bonuses or pieces, and cType
    // 0 keeps the countdown off.
    if (!suit) {
        vell::core::DebugTool::LogError("suit " + std::to_string(suitId) + " has no suit row");
        spineSkins.clear();
        cType = 0;
        return;
    }
    txt_SuitName = vellGameData::realName(*suit);
    txt_suitName = Language::getText(suit->key_name());
    txt_suitDecipe = Language::getText(suit->key_suit_desc());
    // The array order is the display order. An absent bonus ends up with empty content and is
    // skipped below, so a suit with only a fixed bonus of 20 gets a single line whose content is
    // "20".
    const std::pair<std::string, std::string> lines[] = {
        {Language::getText("role_txt_jszzx") + ":", talentName(suit->suit_talent_id())},
        {Language::getText("role_txt_ssljc") + ":+", percent(suit->suit_percentage_add())},
        {Language::getText("role_txt_ssl") + ":+",
         suit->suit_fixed_add() == -1 ? std::string() : std::to_string(suit->suit_fixed_add())},
        {Language::getText("role_txt_zsjc") + ":+", percent(suit->suit_gold_add())},
    };
    for (const auto& [name, content] : lines)
        if (!content.empty()) additionList->push_back({name, content});

    const auto pieces = dress::suitPieces(suitId);
    auto* roles = MainRolerDataMgr::getInstance();
    int ownedCount = 0;
    for (std::int32_t id : pieces) {
        const auto* row = MainRolerDataMgr::getApparelData(id);
        const auto* record = roles ? roles->getAppareData(id) : nullptr;
        SuitListData entry;
        // Having a record is what counts as owning the piece; entries without one keep the default
        // isOwn of 1 and an empty owned text.
        if (record) {
            ++ownedCount;
            // An expiry of 0 or less means no time limit. The timer runs for the difference to
            // now: expiry 5000 at time 4400 gives 600. With several timed pieces the last one in
            // suit order supplies the countdown, and the timer it replaces is disposed first.
            if (record->expiretime() > 0) {
                if (cdTime) cdTime->dispose();
                cdTime = vell::core::TimeCounter::CreateTimer(record->expiretime() -
                                                              vell::core::TimeCounter::now());
            }
            entry.yongyou = Language::getText("role_txt_yyy");
            entry.isOwn = 0;
        }
        // A piece without a row is still listed with its id, so the list length agrees with the
        // total in txt_suitPartsNum.
        if (row) {
            entry.icon =
                vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ApparelIcon, row->icon());
            entry.name = vellGameData::realName(*row);
        }
        entry.id = id;
        suitItemList->push_back(std::move(entry));
    }
    txt_suitPartsNum = Language::getText("role_txt_tzbj") + "(" + std::to_string(ownedCount) + "/" +
                       std::to_string(pieces.size()) + ")";
    spineSkins = MainRolerDataMgr::getSuitSkinList(suitId);
    // Five of five owned with a timer gives 1; four of five gives 0 even if one of them is timed.
    // The emptiness test is there because a suit without pieces would otherwise pass as complete
    // with 0 == 0.
    cType = !pieces.empty() && ownedCount == static_cast<int>(pieces.size()) && cdTime ? 1 : 0;
}

void ClothesSuitViewCxtData::updata() {
    SCRIPT_HOOK(ClothesSuitViewCxtData, updata);
    initData(suitID);
    reDrawUI();
}

void ClothesSuitViewCxtData::dispose() {
    SCRIPT_HOOK(ClothesSuitViewCxtData, dispose);
    if (cdTime) cdTime->dispose();
    cdTime.reset();
    spineSkins.clear();
    // The lists are emptied in place and not reset, so the pointers stay valid and other holders
    // see them empty too.
    suitItemList->clear();
    additionList->clear();
    BaseWindowContextData::dispose();
}

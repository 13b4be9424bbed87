/*
 * Computes bonus numbers and dungeon texts for display from owned records and config rows, and
 * keeps no record state of its own. The hero bonuses scale a rate by the hero's talenValueAttr(),
 * and some add flat amounts from the rows. They reach the hero through heroOf(), which logs a miss
 * so that the caller can answer 0. getMainRolerApparelAdd() asks the manager itself, because its
 * flat part must survive a missing role. Each public method opens with its script hook, which has
 * to stay ahead of the work it can replace.
 */
#include "model/FormulaUtils.h"

#include <cmath>
#include <regex>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/PetRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_DUNGEON.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/PetDataMgr.h"
#include "net/ServerNumbers.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using vell::core::GameConfig;
namespace server = vell::core::server;

namespace {

// An absent manager gives the same log line and null as an unowned hero. Callers must hold the
// returned pointer while they use anything taken from the record, such as a learned skill, which
// points into it.
std::shared_ptr<const HeroData> heroOf(std::int32_t heroId) {
    const auto* mgr = HeroDataMgr::getInstance();
    auto hero = mgr ? mgr->getHeroById(heroId) : nullptr;
    if (!hero) DebugTool::LogError("FormulaUtils: hero " + std::to_string(heroId) + " is not owned");
    return hero;
}

// Entry level - 1 of a per-level list; none (logged) when the level is outside it.
std::optional<std::int32_t> levelEntry(const vellGameData::TC_HERO_INTIMATE_SKILL& row,
                                       const std::string& list, int level) {
    // For the list "5,8,12", level 2 asks for entry 1 and gets 8. Level 0 fails the test below and
    // is logged, so a learned skill still at level 0 adds nothing.
    const auto entry = vell::content::listEntry(list, ',', level - 1);
    const auto value = level >= 1 && entry ? vell::content::parseInt32(*entry) : std::nullopt;
    if (!value)
        DebugTool::LogError("intimacy skill " + std::to_string(row.id()) + ": no bonus for level " +
                            std::to_string(level) + " in \"" + list + "\"");
    return value;
}

}  // namespace

std::int64_t FormulaUtils::getPetAddtion(std::int64_t petId, std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(FormulaUtils, getPetAddtion, petId, heroId);
    const auto* pets = PetDataMgr::getInstance();
    const auto pet = pets ? pets->getData(petId) : nullptr;
    const auto* row = pet ? pet->config() : nullptr;
    const auto hero = heroOf(heroId);
    if (!row || !hero) return 0;
    const int star = pet->data.star();
    const float x = hero->talenValueAttr();
    // Rounds down after adding both parts: with x = 205, a percent of 0.05 and a flat 3, 13.25
    // becomes 13. A result that whole() refuses counts as 0.
    return server::whole("pet bonus", std::floor(x * vellGameData::getPercent(*row, star) +
                                                 static_cast<float>(vellGameData::getAddtion(*row, star))))
        .value_or(0);
}

std::int64_t FormulaUtils::getHeroPetAdd(std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(FormulaUtils, getHeroPetAdd, heroId);
    const auto* pets = PetDataMgr::getInstance();
    std::int64_t sum = 0;
    if (!pets) return sum;
    // Each pet is rounded down before it is summed, so two pets worth 1.6 each give 2, not 3.
    // Summing the unrounded values would disagree with the bonus shown per pet.
    for (const auto& pet : pets->getPetByHeroId(heroId)) sum += getPetAddtion(pet->data.petid(), heroId);
    return sum;
}

float FormulaUtils::getHeroSkillFixAdd(std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(FormulaUtils, getHeroSkillFixAdd, heroId);
    const auto hero = heroOf(heroId);
    const auto* config = hero ? hero->config() : nullptr;
    const auto* skills = config ? vellGameData::skills(*config) : nullptr;
    if (!skills) return 0;
    std::int32_t fixed = 0;
    float share = 0;
    for (std::int32_t id : *skills) {
        const auto* learned = hero->getSkillById(id);
        const auto* row = HeroDataMgr::getHeroSkillData(id);
        // The hero row lists all its skills, learned or not; one the hero has not learned is
        // passed over without a log line.
        if (!learned || !row) continue;
        const int level = learned->level();
        // "-1" in the fixed column sends the skill to its percentage list. A skill therefore feeds
        // one of the two sums, never both.
        if (row->intimate_fixed_add() != "-1") {
            fixed += levelEntry(*row, row->intimate_fixed_add(), level).value_or(0);
        } else {
            // Percentages are stored in units of Rate(): were it 10000, entries of 500 and 300
            // would give a share of 0.08.
            share += static_cast<float>(levelEntry(*row, row->intimate_percentage_add(), level).value_or(0)) /
                     GameConfig::Rate();
        }
    }
    // The shares are added first and scale the base once, so skills do not compound on each other.
    // The fixed sum is not scaled.
    return share * hero->talenValueAttr() + static_cast<float>(fixed);
}

float FormulaUtils::getHeroHaloAdd(std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(FormulaUtils, getHeroHaloAdd, heroId);
    const auto hero = heroOf(heroId);
    if (!hero) return 0;
    const float h = hero->haloValue();
    float g = 0;
    if (const std::int32_t haloId = HeroDataMgr::getHeroHaloId(heroId); haloId != 0) {
        const auto* halo = HeroDataMgr::getHeroHaloData(haloId);
        // heroOf() has just found a hero through this same manager, so the instance exists here.
        // The level asked for is that of the combination halo, while haloValue() covers the hero's
        // personal one.
        const int owned = HeroDataMgr::getInstance()->getCombinationHaloLevel(haloId);
        if (halo) g = static_cast<float>(vellGameData::getAddtion(*halo, owned)) / GameConfig::Rate();
    }
    return (h + g) * hero->talenValueAttr();
}

float FormulaUtils::getMainRolerApparelAdd() {
    SCRIPT_HOOK_STATIC(FormulaUtils, getMainRolerApparelAdd);
    const auto* roles = MainRolerDataMgr::getInstance();
    if (!roles) return 0;
    std::int64_t apparel = 0;
    for (const auto& owned : roles->getAllAppareData()) {
        const auto* row = MainRolerDataMgr::getApparelData(owned.apparelno());
        // Every owned copy counts: a fixed bonus of 20 on an apparel held three times adds 60. The
        // factor is widened to 64 bits before the multiplication.
        if (row && row->apparel_fixed_add() > 0)
            apparel += static_cast<std::int64_t>(row->apparel_fixed_add()) * owned.num();
    }
    std::int64_t suitSum = 0;
    float suitShare = 0;
    if (const auto* suits = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_SUIT>()) {
        for (const auto& suit : *suits) {
            const auto pieces = vellGameData::apparelList(suit);
            if (!pieces) continue;
            bool complete = true;
            // One missing piece voids the whole suit. Only ownership is asked, so spare copies of
            // the pieces do not make the suit count twice.
            for (std::int32_t id : *pieces) complete = complete && roles->getAppareData(id) != nullptr;
            if (!complete) continue;
            if (suit.suit_percentage_add() > 0)
                suitShare += static_cast<float>(suit.suit_percentage_add()) / GameConfig::Rate();
            if (suit.suit_fixed_add() > 0) suitSum += suit.suit_fixed_add();
        }
    }
    const auto* mgr = HeroDataMgr::getInstance();
    const auto role = mgr ? mgr->getHeroById(roles->mainRolerId()) : nullptr;
    // Without a role record the base is 0: the suit percentages drop out, and the fixed apparel
    // and suit amounts still count.
    const float attr = role ? role->talenValueAttr() : 0;
    return static_cast<float>(apparel) + static_cast<float>(suitSum) + attr * suitShare;
}

std::string FormulaUtils::parseRankDungeonValue(std::string_view myValue) {
    SCRIPT_HOOK_FORM_STATIC(FormulaUtils, parseRankDungeonValue, myValue);
    // The last character is the step and everything before it the dungeon id: "10015" is dungeon
    // 1001 with digit 5. A text of one character has no id and ends in the error below.
    const auto id =
        myValue.size() >= 2 ? vell::content::parseInt32(myValue.substr(0, myValue.size() - 1)) : std::nullopt;
    const auto digit =
        myValue.empty() ? std::nullopt : vell::content::parseInt32(myValue.substr(myValue.size() - 1));
    const auto* row = id ? ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_DUNGEON>(*id) : nullptr;
    if (!row || !digit) {
        DebugTool::LogError("parseRankDungeonValue: \"" + std::string(myValue) + "\" names no dungeon");
        return {};
    }
    return std::to_string(row->chapter_id()) + "-" + std::to_string(row->stage_id()) + ".(" +
           std::to_string(*digit) + ")";
}

std::string FormulaUtils::parseRankDungeonValue(std::int32_t myValue) {
    SCRIPT_HOOK_FORM_STATIC(FormulaUtils, parseRankDungeonValue, myValue);
    // Zero needs its own answer, since the arithmetic below would give "0-0.(0)". For 1234 that
    // arithmetic gives "12-3.(4)".
    if (myValue == 0) return "1-1.(0)";
    return std::to_string(myValue / 100) + "-" + std::to_string(myValue % 100 / 10) + ".(" +
           std::to_string(myValue % 10) + ")";
}

bool FormulaUtils::IsNumeric(std::string_view value) {
    SCRIPT_HOOK_STATIC(FormulaUtils, IsNumeric, value);
    // Static, so the pattern is built once, on the first call that gets here. Digits on either
    // side of the dot are optional: "5.", ".5" and "-1.5" all match.
    static const std::regex pattern(R"(^[+-]?\d*[.]?\d*$)");
    return std::regex_match(value.begin(), value.end(), pattern);
}

bool FormulaUtils::IsInt(std::string_view value) {
    SCRIPT_HOOK_STATIC(FormulaUtils, IsInt, value);
    // The same pattern without the dot, so "+12" matches and "1.0" does not.
    static const std::regex pattern(R"(^[+-]?\d*$)");
    return std::regex_match(value.begin(), value.end(), pattern);
}

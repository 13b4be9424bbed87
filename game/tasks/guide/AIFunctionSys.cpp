/*
 * Resolves a guide target to a number by asking a module about the player's present state. parseAI
 * splits the name, getModule finds or makes the module, and the module's getData reads the
 * target's fields and picks the query. The queries read the hero, pet and shop managers and change
 * nothing there. A failure ends in 0, so callers get a number in every case.
 */
#include "game/tasks/guide/AIFunctionSys.h"

#include <algorithm>
#include <vector>

#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Run.h"
#include "game/tasks/guide/GuidePlayerCxtData.h"
#include "model/BuildeDataMgr.h"
#include "model/HeroDataMgr.h"
#include "model/PetDataMgr.h"

using vell::core::DebugTool;

namespace ai {

namespace {

// Field `index` of the target text, or the 1st when there is only one, as a number.
std::optional<std::int32_t> field(const std::string& target, std::size_t index, bool firstWhenAlone) {
    // With index 1, "5,12" gives 12. A lone "12" gives 12 only when firstWhenAlone is set,
    // otherwise no value. A field that is no number gives no value either.
    const auto fields = vell::content::splitText(target, ',');
    if (fields.size() > index) return vell::content::parseInt32(fields[index]);
    if (firstWhenAlone && fields.size() == 1) return vell::content::parseInt32(fields[0]);
    return std::nullopt;
}

// Returns 0 so that a query can log and answer in one conditional expression.
std::int32_t badTarget(const char* module, std::int32_t type, const std::string& target) {
    DebugTool::LogError(std::string("ai: ") + module + " query " + std::to_string(type) +
                        " cannot read its target \"" + target + "\"");
    return 0;
}

}  // namespace

std::int32_t BaseAIModule::getData(std::int32_t, const std::string&) {
    return 0;
}

namespace {

// The modules made in a run, by name.
struct Modules {
    std::map<std::string, std::unique_ptr<BaseAIModule>> list;
};

}  // namespace

// The map lives in the run's state, so modules are shared within a run and a new run starts with
// none. The map owns them; callers only borrow the pointer.
std::map<std::string, std::unique_ptr<BaseAIModule>>& AIFunctionSys::aiList() {
    return vell::core::Run::state<Modules>().list;
}

BaseAIModule* AIFunctionSys::getModule(const std::string& type) {
    auto& list = aiList();
    if (const auto it = list.find(type); it != list.end()) return it->second.get();
    std::unique_ptr<BaseAIModule> module;
    if (type == "hero")
        module = std::make_unique<AIHeroModule>();
    else if (type == "budile")
        module = std::make_unique<AIBudileModule>();
    else
        DebugTool::LogError("ai: no module \"" + type + "\"");
    // An unknown name is stored as well, with a null module, so a repeated lookup returns null
    // from the map and the error is logged once per run.
    return (list[type] = std::move(module)).get();
}

// "ai:hero:1:7" asks the hero module query 1 with target "7", while a plain "42" is simply 42. A
// name with three parts, such as "ai:budile:0", takes its target from the running guide's
// parameter.
std::int32_t AIFunctionSys::parseAI(const std::string& param) {
    const auto parts = vell::content::splitText(param, ':');
    if (parts.size() == 1) {
        const auto value = vell::content::parseInt32(param);
        if (!value) DebugTool::LogError("ai: \"" + param + "\" is no number");
        return value.value_or(0);
    }
    // A name with only two parts has no type and is treated like one whose type is not a number.
    const auto type = parts.size() >= 3 ? vell::content::parseInt32(parts[2]) : std::nullopt;
    if (!type) {
        DebugTool::LogError("ai: \"" + param + "\" names no query");
        return 0;
    }
    auto* module = getModule(std::string(parts[1]));
    if (!module) return 0;
    const std::string target = parts.size() >= 4 ? std::string(parts[3]) : GuidePlayerCxtData::guideParam();
    return module->getData(*type, target);
}

std::int32_t AIHeroModule::getData(std::int32_t type, const std::string& target) {
    switch (type) {
        case 0: {
            // The level must be the second field: "3,20" asks for level 20, and a lone "20" is
            // refused, unlike in the two queries below.
            const auto level = field(target, 1, false);
            return level ? getHeroIdByLevel(*level) : badTarget("hero", type, target);
        }
        case 1: {
            const auto hero = field(target, 1, true);
            return hero ? getTalentIdByHero(*hero) : badTarget("hero", type, target);
        }
        case 2: {
            const auto pos = field(target, 1, true);
            return pos ? getHeroIdByPetPos(*pos) : badTarget("hero", type, target);
        }
        default:
            return 0;
    }
}

// Finds the highest hero still below the level. For levels 30, 20, 20, 10 and a limit of 25 it is
// the first of the two at 20, as the stable sort keeps their order. When no hero is below the
// limit, the highest one is returned; an empty list gives 0.
std::int32_t AIHeroModule::getHeroIdByLevel(std::int32_t level) {
    const auto* heroes = HeroDataMgr::getInstance();
    if (!heroes) return 0;
    // A copy, so sorting does not disturb the manager's own order.
    auto list = heroes->getHeroList();
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->data.level() > b->data.level(); });
    for (const auto& hero : list)
        if (hero->data.level() < level) return hero->data.heroid();
    return list.empty() ? 0 : list.front()->data.heroid();
}

// The first talent with a red point wins, in the order of the hero's data; an unknown hero, or one
// without such a talent, gives 0.
std::int32_t AIHeroModule::getTalentIdByHero(std::int32_t heroId) {
    const auto* heroes = HeroDataMgr::getInstance();
    const auto hero = heroes ? heroes->getHeroById(heroId) : nullptr;
    if (!hero) return 0;
    for (const auto& talent : hero->data.talent())
        if (hero->hasTalentRedPoint(talent)) return talent.talentid();
    return 0;
}

// Returns the lowest hero id that has no pet, whatever the position. Without a pet manager every
// hero counts as having none, so the lowest id of all is returned.
std::int32_t AIHeroModule::getHeroIdByPetPos(std::int32_t) {
    const auto* heroes = HeroDataMgr::getInstance();
    const auto* pets = PetDataMgr::getInstance();
    if (!heroes) return 0;
    auto list = heroes->getHeroList();
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->data.heroid() < b->data.heroid(); });
    for (const auto& hero : list)
        if (!pets || pets->getPetByHeroId(hero->data.heroid()).empty()) return hero->data.heroid();
    return 0;
}

std::int32_t AIBudileModule::getData(std::int32_t type, const std::string& target) {
    if (type != 0) return 0;
    const auto shop = field(target, 0, true);
    return shop ? getEmptyIdxByBuildeId(*shop) : badTarget("budile", type, target);
}

std::int32_t AIBudileModule::getEmptyIdxByBuildeId(std::int32_t buildeId) {
    auto* shops = BuildeDataMgr::getInstance();
    if (!shops) return 0;
    const auto d = shops->getBudilerData(buildeId);
    const auto* g = shops->getBuildUpStarGradeData(buildeId, d.star);
    // Without a grade row for the shop's star no slot counts as unlocked, and the result is 0.
    const std::int32_t unlocked = g ? g->unlock_hero_slot_num() : 0;
    for (std::int32_t i = 0; i < vell::core::GameConfig::Max_BuildeHeroSlotNums(); ++i) {
        // A slot past the end of the staff list is free, as is one holding 0. With staff 5, 7 and
        // three unlocked slots, the loop returns index 2.
        const bool taken = d.hero && static_cast<std::size_t>(i) < d.hero->size() && (*d.hero)[i] != 0;
        if (!taken && i < unlocked) return i;
    }
    return 0;
}

}  // namespace ai

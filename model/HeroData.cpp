/*
 * Holds one hero's message and derives from it the values and red dots that windows show. A pushed
 * message can go through checked(), which replaces bad fields with the last held ones, and parse()
 * then wraps it in a record. talenValue() feeds talenValueAttr(), the base that the bonus formulas
 * scale. The intimacy texts and progress both come from intimacySpan(), so they agree on what can
 * be shown. The red dots compare the hero's levels with the table limits, then the player's stock
 * or experience with the next cost.
 */
#include "model/HeroData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "model/HeroTables.h"
#include "net/ServerNumbers.h"

using vell::core::DebugTool;
using vell::core::GameConfig;
namespace server = vell::core::server;

// Copies the message as it stands, without checking it; the bounds are checked()'s work and have
// to be applied before this call.
std::shared_ptr<HeroData> HeroData::parse(const moraline::HeroDataMsg& _data) {
    SCRIPT_HOOK_STATIC(HeroData, parse, _data);
    auto record = std::make_shared<HeroData>();
    record->data = _data;
    return record;
}

moraline::HeroDataMsg HeroData::checked(const moraline::HeroDataMsg& pushed,
                                        const moraline::HeroDataMsg* held) {
    // Stands in for a hero not held before, so refused numbers fall back to the message defaults.
    // It must be declared before the reference that may bind to it.
    const moraline::HeroDataMsg none;
    const auto& last = held ? *held : none;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const auto step = [&](const char* field, std::int32_t value, std::int32_t kept) {
        // The bound is one below the maximum so that level + 1, as hasSkillRedPoint() computes it,
        // cannot overflow. The kept value is not tested again, so `held` must itself be a checked
        // message.
        return server::inRange(field, value, 0, kMax - 1).value_or(kept);
    };
    auto msg = pushed;
    msg.set_level(step("HeroDataMsg.level", pushed.level(), last.level()));
    if (!server::inRange("HeroDataMsg.talentExp", pushed.talentexp(), 0, kMax))
        msg.set_talentexp(last.talentexp());
    // The fashion value every window shows and sums.
    if (!server::inRange("HeroDataMsg.fashionValue", pushed.fashionvalue(), 0, kMax))
        msg.set_fashionvalue(last.fashionvalue());
    // An absent speed stays absent. A refused one takes the held text, or "0" if there is none,
    // which leaves profitSpeed() a text it can read.
    if (pushed.has_profitspeed() && !server::amount("HeroDataMsg.profitSpeed", pushed.profitspeed()))
        msg.set_profitspeed(last.has_profitspeed() ? last.profitspeed() : "0");
    // Skills are matched by id, not by position, because a push may order or extend them
    // differently. If a skill held at level 4 arrives with -1, it stays at 4; one not held before
    // becomes 0.
    for (auto& skill : *msg.mutable_skill()) {
        const auto was = std::find_if(last.skill().begin(), last.skill().end(),
                                      [&](const auto& k) { return k.skillid() == skill.skillid(); });
        skill.set_level(
            step("HeroSkillDataMsg.level", skill.level(), was != last.skill().end() ? was->level() : 0));
    }
    // Talents get the same bounds and the same fallback, matched by talentid.
    for (auto& talent : *msg.mutable_talent()) {
        const auto was = std::find_if(last.talent().begin(), last.talent().end(),
                                      [&](const auto& t) { return t.talentid() == talent.talentid(); });
        talent.set_level(
            step("HeroTalentDataMsg.level", talent.level(), was != last.talent().end() ? was->level() : 0));
    }
    for (auto& halo : *msg.mutable_halo()) {
        const auto was = std::find_if(last.halo().begin(), last.halo().end(),
                                      [&](const auto& h) { return h.haloid() == halo.haloid(); });
        halo.set_level(
            step("HeroHaloDataMsg.level", halo.level(), was != last.halo().end() ? was->level() : 0));
    }
    return msg;
}

std::shared_ptr<HeroData> HeroData::Clone() const {
    SCRIPT_HOOK(HeroData, Clone);
    auto copy = std::make_shared<HeroData>();
    copy->data.CopyFrom(data);
    // The copied row belongs to the heroid held now. Once it is set, changing data.heroid() on the
    // copy does not make config() look up another row.
    copy->config_ = config_;
    return copy;
}

const vellGameData::TC_HERO* HeroData::config() const {
    SCRIPT_HOOK(HeroData, config);
    // Looked up on first use and then kept. A miss is not remembered, so a hero without a row is
    // looked up again on each call.
    if (!config_) config_ = HeroTables::getHeroDataT(data.heroid());
    return config_;
}

std::int64_t HeroData::profitSpeed() const {
    SCRIPT_HOOK(HeroData, profitSpeed);
    const auto speed = vell::content::parseInt64(data.profitspeed());
    if (!speed) {
        DebugTool::LogError("hero " + std::to_string(data.heroid()) + ": profitSpeed \"" +
                            data.profitspeed() + "\" is no number");
        return 0;
    }
    return *speed;
}

// Talents at levels 3 and 2 whose rows have 4 and 5 stars give 3 * 4 + 2 * 5 = 22. A talent
// without a row is left out, but a sum that fails or ends outside 0..int32 max makes the whole
// value 0, never a partial one.
int HeroData::talenValue() const {
    SCRIPT_HOOK(HeroData, talenValue);
    std::int64_t value = 0;
    for (const auto& talent : data.talent()) {
        const auto* row = HeroTables::getHeroTalentData(talent.talentid());
        if (!row) {
            DebugTool::LogError("hero talent " + std::to_string(talent.talentid()) + " has no table row");
            continue;
        }
        // Two 32-bit factors multiply within 64 bits.
        const auto total =
            server::sum("hero talent value", value, std::int64_t{talent.level()} * row->star());
        if (!total) return 0;
        value = *total;
    }
    return server::inRange("hero talent value", value, 0, std::numeric_limits<std::int32_t>::max())
        .value_or(0);
}

float HeroData::talenValueAttr() const {
    SCRIPT_HOOK(HeroData, talenValueAttr);
    std::vector<float> f;
    try {
        // Reading the formula can throw. The exception stops here and the base becomes 0, so
        // windows that show a bonus keep working and lose just the scaled part.
        f = GameConfig::Formula_hero_talent();
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("formula_hero_talent: ") + e.what());
        return 0;
    }
    // The formula below reads f[0] to f[8], so a shorter list must not reach it; further values
    // are ignored.
    if (f.size() < 9) {
        DebugTool::LogError("formula_hero_talent holds " + std::to_string(f.size()) + " values, not 9");
        return 0;
    }
    const float L = static_cast<float>(data.level());
    const float T = static_cast<float>(talenValue());
    // The last term falls as T grows until f[7] - T reaches f[8], then stays constant. With f[7] =
    // 100 and f[8] = 0, T = 40 gives 60 * f[6], and any T from 100 up gives 0.
    return (f[0] * L + f[1] * std::pow(L, f[2]) + f[3]) * T + f[4] * (T - f[5]) +
           f[6] * std::max(f[7] - T, f[8]);
}

std::int64_t HeroData::getHeroSkillIntimacyExp(std::int64_t level) {
    // Scripts replace it as FormulaUtils.getHeroSkillIntimacyExp.
    SCRIPT_HOOK_STATIC_AS(FormulaUtils, HeroData, getHeroSkillIntimacyExp, level);
    std::string text;
    try {
        text = GameConfig::Formula_intimacy_upgrade();
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("formula_intimacy_upgrade: ") + e.what());
        return 0;
    }
    // The first number is the experience per level and the second the level at which counting
    // starts: "100,1" puts level 3 at (3 - 1) * 100 = 200. Parts after the second are ignored.
    const auto parts = vell::content::splitText(text, ',');
    const auto a = parts.size() >= 2 ? vell::content::parseInt64(parts[0]) : std::nullopt;
    const auto b = parts.size() >= 2 ? vell::content::parseInt64(parts[1]) : std::nullopt;
    if (!a || !b) {
        DebugTool::LogError("formula_intimacy_upgrade \"" + text + "\" is not two whole numbers");
        return 0;
    }
    const auto steps = server::difference("intimacy level", level, *b);
    if (!steps) return 0;
    return server::whole("intimacy experience", static_cast<float>(*steps) * static_cast<float>(*a))
        .value_or(0);
}

// With the formula "100,1", intimacy 3 and experience 250, the level runs from 200 to 300, so done
// is 50 and span 100. If the formula cannot be read, both starts are 0, which leaves a span of 0
// and the whole experience as done.
std::optional<HeroData::IntimacySpan> HeroData::intimacySpan() const {
    // The next level is summed with a check, since an intimacy at the top of its range has no next
    // one.
    const auto next = server::sum("hero intimacy", data.intimacy(), 1);
    if (!next) return std::nullopt;
    const std::int64_t a = getHeroSkillIntimacyExp(data.intimacy());
    const std::int64_t b = getHeroSkillIntimacyExp(*next);
    const auto done = server::difference("hero intimacy experience", data.intimacyexp(), a);
    const auto span = server::difference("hero intimacy span", b, a);
    if (!done || !span) return std::nullopt;
    // Shown within its sense: an experience below its level's start or past a count's range shows none.
    if (*done < 0 || *span < 0 || *done > std::numeric_limits<std::int32_t>::max()) {
        DebugTool::LogError("hero " + std::to_string(data.heroid()) + ": intimacy experience " +
                            std::to_string(data.intimacyexp()) + " lies outside intimacy level " +
                            std::to_string(data.intimacy()) + "; refused");
        return std::nullopt;
    }
    return IntimacySpan{*done, *span};
}

std::string HeroData::intimacyText() const {
    return server::countText("HeroData.intimacy", data.intimacy());
}

float HeroData::intimacyProgress() const {
    SCRIPT_HOOK(HeroData, intimacyProgress);
    const auto span = intimacySpan();
    // Refused numbers and an empty span both show an empty bar; the test also keeps the division
    // below from dividing by zero.
    if (!span || span->span == 0) return 0;  // an empty level span
    return static_cast<float>(span->done) / static_cast<float>(span->span);
}

std::string HeroData::intimacyProgressLabel() const {
    SCRIPT_HOOK(HeroData, intimacyProgressLabel);
    const auto span = intimacySpan();
    // A refused span reads "0/0". An empty but accepted one keeps its done part, for example
    // "50/0".
    if (!span) return "0/0";
    return std::to_string(span->done) + "/" + std::to_string(span->span);
}

float HeroData::haloValue() const {
    SCRIPT_HOOK(HeroData, haloValue);
    const auto* row = config();
    if (!row || data.halo().empty()) return 0;
    // The quotient is taken in float, so a bonus smaller than one Rate() is not lost: half a
    // Rate() at level 3 gives 1.5.
    return static_cast<float>(row->personal_halo_add()) / GameConfig::Rate() *
           static_cast<float>(data.halo(0).level());
}

int HeroData::getAddtion() const {
    SCRIPT_HOOK(HeroData, getAddtion);
    const auto* star = HeroTables::getHeroUpGradeStarData(data.starlevel());
    if (!star) return 0;
    // The cast drops the fraction: a gold_add of 2.7 times Rate() gives 2, and anything below one
    // Rate() gives 0.
    return static_cast<int>(static_cast<float>(star->gold_add()) / GameConfig::Rate());
}

// The reference points into this record's message, so the caller must keep the record alive while
// using it. Callers that cannot be sure of the slot have to catch the exception.
const moraline::HeroTalentDataMsg& HeroData::getTalentByPos(std::int32_t pos) const {
    SCRIPT_HOOK(HeroData, getTalentByPos, pos);
    for (const auto& talent : data.talent())
        if (talent.pos() == pos) return talent;
    throw std::out_of_range("No Find Talent Pos=" + std::to_string(pos));
}

// Null means the hero has not learned the skill. Otherwise the pointer is into this record and
// lives as long as it does.
const moraline::HeroSkillDataMsg* HeroData::getSkillById(std::int32_t id) const {
    SCRIPT_HOOK(HeroData, getSkillById, id);
    for (const auto& skill : data.skill())
        if (skill.skillid() == id) return &skill;
    return nullptr;
}

bool HeroData::getHeroRedPoint() const {
    SCRIPT_HOOK(HeroData, getHeroRedPoint);
    // Stops at the first rule that holds, so the later ones, with their table and bag lookups, may
    // not run.
    return hasUpLevelRedPoint() || hasTalentRedPoint() || hasSkillRedPoint();
}

bool HeroData::hasUpLevelRedPoint() const {
    SCRIPT_HOOK(HeroData, hasUpLevelRedPoint);
    const auto* star = HeroTables::getHeroUpGradeStarData(data.starlevel());
    if (!star) return false;
    // The dot announces a star step, not a plain level: it needs a hero who has reached the level
    // cap of the current star while the overall maximum is still ahead. With a star cap of 50,
    // level 49 shows nothing and level 50 goes on to the cost check.
    if (data.level() >= HeroTables::getMaxLevelNum() || data.level() < star->max_hero_level()) return false;
    if (data.starlevel() >= HeroTables::getMaxStarNum()) return false;
    // The price stands in the row of the star to be reached, not in that of the current one.
    const auto* next = HeroTables::getHeroUpGradeStarData(data.starlevel() + 1);
    if (!next) return false;
    const auto costs = vell::content::parseItemList(next->need_item());
    if (!costs) {
        DebugTool::LogError("hero star " + std::to_string(next->id()) + ": need_item \"" + next->need_item() +
                            "\" is no item list");
        return false;
    }
    for (const auto& cost : *costs)
        if (BagDataMgr::getItemNums(cost.itemId) < cost.itemNums) return false;
    return true;
}

bool HeroData::hasTalentRedPoint() const {
    SCRIPT_HOOK_FORM(HeroData, hasTalentRedPoint);
    for (const auto& talent : data.talent())
        if (hasTalentRedPoint(talent)) return true;
    return false;
}

bool HeroData::hasTalentRedPoint(const moraline::HeroTalentDataMsg& talent) const {
    SCRIPT_HOOK_FORM(HeroData, hasTalentRedPoint, talent);
    const auto* row = HeroTables::getHeroTalentData(talent.talentid());
    // The type row names the item to spend and the upgrade row the experience needed. Both hang on
    // the talent's own row, so they are looked up only if it exists; the test below covers all
    // four rows together.
    const auto* type = row ? HeroTables::getHeroTalentTypeData(row->talent_type()) : nullptr;
    const auto* upgrade = row ? HeroTables::getHeroTalentUpGradeData(row->star()) : nullptr;
    const auto* star = HeroTables::getHeroUpGradeStarData(data.starlevel());
    if (!row || !type || !upgrade || !star) return false;
    // The cap comes from the hero's star, so a talent at its cap shows no dot, whatever the player
    // holds, until the star rises.
    if (talent.level() >= star->max_talent_level()) return false;
    const auto* bag = BagDataMgr::getInstance();
    const std::int64_t items = bag ? bag->getItemData(type->need_item())->itemNums() : 0;
    // Either way of paying is enough: the type's item in the configured number, or talent
    // experience above the need. Without a bag the items count 0 and the experience alone decides.
    return items >= GameConfig::TalentNeedItemNum() || data.talentexp() > upgrade->need_talent_exp();
}

bool HeroData::hasSkillRedPoint() const {
    SCRIPT_HOOK_FORM(HeroData, hasSkillRedPoint);
    const auto* row = config();
    const auto* skills = row ? vellGameData::skills(*row) : nullptr;
    if (!skills) return false;
    // Goes through the skills of the hero row; those not yet learned are turned down by the
    // overload for one skill.
    for (std::int32_t id : *skills)
        if (hasSkillRedPoint(id)) return true;
    return false;
}

bool HeroData::hasSkillRedPoint(std::int32_t skillId) const {
    SCRIPT_HOOK_FORM(HeroData, hasSkillRedPoint, skillId);
    const auto* row = HeroTables::getHeroSkillData(skillId);
    const auto* skill = getSkillById(skillId);
    if (!row || !skill) return false;
    const auto costs = vell::content::splitText(row->need_item(), ',');
    const int lv = skill->level();
    // The list holds the cost of leaving each level, so it is indexed by the level itself, unlike
    // the bonus lists, which use level - 1. For "10,20,30", level 1 needs 20, and level 3 has no
    // entry and shows no dot. The negative test must come before the cast to an unsigned index.
    if (lv < 0 || static_cast<int>(costs.size()) < lv + 1) return false;
    const auto cost = vell::content::parseInt64(costs[static_cast<std::size_t>(lv)]);
    if (!cost) {
        DebugTool::LogError("intimacy skill " + std::to_string(skillId) + ": need_item \"" +
                            row->need_item() + "\" is no list of numbers");
        return false;
    }
    return data.intimacyskillexp() >= *cost;
}

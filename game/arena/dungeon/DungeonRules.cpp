/*
 * Holds the rules of the dungeon fights apart from any window: stage standing, loss rating, hero
 * choice, reward lists and the story history. Most functions work on the rows and lists passed in;
 * a few read the data managers, and finishAnswer also hands new dungeon data back to one. A hero
 * list is built by ownFightHeroes, given its standings by applyStanding, and then ordered and
 * searched by the functions after them. Bad numbers and standings are logged and replaced or
 * refused, so that a fight screen can still be drawn.
 */
#include "game/arena/dungeon/DungeonRules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>

#include "content/resources/ResMgr.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RewardText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/StringFormat.h"
#include "model/BagDataMgr.h"
#include "model/DungeonDataMgr.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"

using vell::core::GameConfig;

namespace dungeon {

// Ids are taken to rise in playing order. With curId 105, row 104 is Pass, 105 UnLock and 106
// Lock; stage type 1 turns the last two into BossUnLock and BossLock, while a passed boss is plain
// Pass.
StageStatus stageStatus(const vellGameData::TC_DUNGEON& row, std::int32_t curId, bool passAllChapter) {
    if (passAllChapter) return StageStatus::Pass;
    const bool boss = row.stage_type() == 1;
    if (row.id() == curId) return boss ? StageStatus::BossUnLock : StageStatus::UnLock;
    if (row.id() > curId) return boss ? StageStatus::BossLock : StageStatus::Lock;
    return StageStatus::Pass;
}

// True only for a boss row whose removed blood has reached the enemy's value: 5000 of 5000 passes,
// 4999 does not. If either text is no number the answer is false, so bad data never counts as a
// victory.
bool passAll(const vellGameData::TC_DUNGEON& row, const moraline::DungeonDataMsg& state) {
    if (row.stage_type() != 1) return false;
    const auto fashion = vell::content::parseInt64(vellGameData::getEnemyFashion(row, state.strongholdid()));
    const auto removed = vell::content::parseInt64(state.removeblood());
    return fashion && removed && *fashion <= *removed;
}

// Changes nothing in any other status, so a transition ending late cannot throw a running fight
// back to WaiteForPlay.
void finishEnterAni(GameStatus& status) {
    if (status == GameStatus::EnterAniPlaying) status = GameStatus::WaiteForPlay;
}

// Text that is no number is logged and gives 0, but empty text is not logged here. "-5" is logged
// as no amount and also gives 0.
double number(const std::string& text) {
    const auto value = vell::content::parseDouble(text);
    if (!value && !text.empty()) vell::core::DebugTool::LogError("dungeon: \"" + text + "\" is no number");
    // Blood and gold are amounts: a negative or endless one counts as none.
    if (value && !(std::isfinite(*value) && *value >= 0)) {
        vell::core::DebugTool::LogError("dungeon: \"" + text + "\" is no amount; refused");
        return 0;
    }
    return value.value_or(0);
}

int percentOf(double value, double max) {
    // Written as a negation so that a NaN maximum is caught together with zero and negative ones,
    // before the division.
    if (!(max > 0)) return 0;
    // Rounded up so that a side still alive never shows an empty bar: 1 of 1000 is 0.1 percent and
    // draws as 1.
    const double percent = std::ceil(value / max * 100);
    // A health past what any bar holds (or no number) from the server is logged; every health outside
    // 0..max draws an empty or a full bar.
    if (!(std::fabs(percent) <= std::numeric_limits<int>::max()))
        vell::core::DebugTool::LogError("dungeon: health " + vell::core::StringFormat::plainDecimal(value) +
                                        " of " + vell::core::StringFormat::plainDecimal(max) +
                                        " is outside any bar");
    // Also catches NaN. The cast below is reached only with 0 to 100, as converting a double that
    // does not fit into an int is undefined.
    if (!(percent >= 0)) return 0;
    if (percent > 100) return 100;
    return static_cast<int>(percent);
}

// The rating follows from enemy strength divided by player strength: 3000 against 2000 looks up
// the scale for 1.5. The cost is the gold left times that scale, so gold 500, removed 200 and
// scale 2 give 600.
LossRating lossRating(std::int64_t enemyFashion, std::int64_t playerFashion, float gold, float removed) {
    LossRating r;
    try {
        if (playerFashion > 0) {
            const float ratio = static_cast<float>(enemyFashion) / static_cast<float>(playerFashion);
            r.scale = GameConfig::getDungeonScale(ratio, r.band);
        } else {
            // No ratio can be formed with a player strength of zero or less, so the general loss
            // number serves as the scale.
            r.band = 0;
            r.scale = GameConfig::getLossNum();
        }
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("dungeon loss rating: ") + e.what());
        // Drops a band that may have been written before the throw; the cost is then reckoned with
        // the default scale.
        r = {};
    }
    r.needGold = std::max(0.f, gold - removed) * r.scale;  // a blow past the last blood leaves none
    return r;
}

namespace {

// The sorting rank is spelled out here so that the list order does not hang on the enum's numbers.
// Any other value sorts last.
int statusOrder(FightStatus s) {
    switch (s) {
        case FightStatus::Free:
            return 0;
        case FightStatus::ReLife:
            return 1;
        case FightStatus::CanBuy:
            return 2;
        case FightStatus::Dead:
            return 3;
    }
    return 4;
}

}  // namespace

bool mayFight(FightStatus s) {
    return s == FightStatus::Free || s == FightStatus::ReLife;
}

// Standing comes first, then the higher fashion: Free 300, ReLife 900, Free 500 becomes Free 500,
// Free 300, ReLife 900. Equal heroes keep their order, so the list does not jump when sorted
// again.
void sortFightHeroes(std::vector<DungeonHeroData>& list) {
    std::stable_sort(list.begin(), list.end(), [](const DungeonHeroData& a, const DungeonHeroData& b) {
        if (statusOrder(a.status) != statusOrder(b.status))
            return statusOrder(a.status) < statusOrder(b.status);
        return a.fashion > b.fashion;
    });
}

bool applyStanding(std::vector<DungeonHeroData>& list, int heroId, std::int32_t status) {
    auto* hero = findHero(list, heroId);
    if (!hero) {
        vell::core::DebugTool::LogError("dungeon: standing of a hero not owned " + std::to_string(heroId));
        return false;
    }
    // Checked before the cast, so that only 0 to 3 can become a FightStatus. A refused standing
    // leaves the hero as it was.
    if (status < 0 || status > 3) {
        vell::core::DebugTool::LogError("dungeon: bad hero standing " + std::to_string(status));
        return false;
    }
    hero->status = static_cast<FightStatus>(status);
    return true;
}

// Heroes without a config row are left out, as name and picture come from it. The status keeps its
// default here; applyStanding fills it in afterwards.
std::vector<DungeonHeroData> ownFightHeroes() {
    std::vector<DungeonHeroData> out;
    auto* heroes = HeroDataMgr::getInstance();
    if (!heroes) return out;
    for (const auto& h : heroes->getHeroList()) {
        const auto* config = h ? h->config() : nullptr;
        if (!config) continue;
        DungeonHeroData d;
        d.id = h->data.heroid();
        d.fashion = static_cast<double>(h->fashionValue());
        d.name = vellGameData::realName(*config);
        d.thumb = vellGameData::heroThumb(*config);
        d.qualityIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Quality,
                                                             std::to_string(h->data.starlevel()));
        out.push_back(std::move(d));
    }
    return out;
}

// Fashion doubles as health: a hero of 1200 gets a full bar of 1200, or 0 of 1200 when Dead or
// CanBuy. The maximum stays in both cases, so the bar keeps its scale.
FightHeroData heroSide(const DungeonHeroData& hero) {
    FightHeroData side;
    side.name = hero.name;
    const bool out = hero.status == FightStatus::Dead || hero.status == FightStatus::CanBuy;
    side.FaishValue =
        out ? "0" : vell::core::StringFormat::getFashionFormat(static_cast<std::int64_t>(hero.fashion));
    side.curHpValue = out ? 0 : hero.fashion;
    side.progress = out ? 0 : 100;
    side.maxHpValue = hero.fashion;
    side.heroId = hero.id;
    const auto* config = HeroDataMgr::getHeroDataT(hero.id);
    // Heroes of type 1 are drawn with the role's own skins; a skin list takes precedence over the
    // hero id when the figure is shown.
    if (config && config->hero_type() == 1)
        if (auto* role = MainRolerDataMgr::getInstance()) side.skinList = role->getMainRolerSkinList();
    return side;
}

// The pointer goes into the list itself and is void once the list is sorted or grows.
DungeonHeroData* findHero(std::vector<DungeonHeroData>& list, int heroId) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.id == heroId; });
    return it == list.end() ? nullptr : &*it;
}

// ReLife reads as Free, since both may fight; a hero not in the list counts as Dead.
FightStatus usableStatus(const std::vector<DungeonHeroData>& list, int heroId) {
    for (const auto& h : list)
        if (h.id == heroId) return h.status == FightStatus::ReLife ? FightStatus::Free : h.status;
    return FightStatus::Dead;
}

// Takes the first hero able to fight, then the first that can be bought, then simply the first. On
// a list sorted by sortFightHeroes that is the strongest of the best standing. An empty list gives
// 0.
int defaultHero(const std::vector<DungeonHeroData>& list) {
    for (const auto& h : list)
        if (mayFight(h.status)) return h.id;
    for (const auto& h : list)
        if (h.status == FightStatus::CanBuy) return h.id;
    return list.empty() ? 0 : list.front().id;
}

// Adds up repeated items at the place of their first appearance: item 7 with 10 and later with 5
// becomes one entry of 15. If either amount is no whole number, the first text stays unchanged.
std::vector<std::pair<std::int32_t, std::string>> mergedRewards(std::string_view reward) {
    std::vector<std::pair<std::int32_t, std::string>> out;
    for (auto part : vell::content::splitText(reward, '|')) {
        for (const auto& entry : vell::content::rewardEntries(part)) {
            auto it =
                std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == entry.itemId; });
            if (it == out.end()) {
                out.emplace_back(entry.itemId, entry.itemNums);
                continue;
            }
            const auto a = vell::content::parseInt64(it->second);
            const auto b = vell::content::parseInt64(entry.itemNums);
            if (a && b) it->second = std::to_string(*a + *b);
        }
    }
    return out;
}

std::vector<ExtendRewardData> extendRewards(const vellGameData::TC_DUNGEON& row) {
    return ExtendRewardData::parse(row.unlock_system_preview()).value_or(std::vector<ExtendRewardData>{});
}

// Hero items leave the plain rewards and are appended to extend, which keeps its earlier entries.
// Items without a config stay plain rewards, and the order of the rest is kept.
void moveHeroRewards(std::vector<moraline::RewardMsg>& rewards, std::vector<ExtendRewardData>& extend) {
    std::vector<moraline::RewardMsg> kept;
    for (const auto& r : rewards) {
        const auto* item = BagDataMgr::getConfig(r.itemid());
        if (item && item->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::HERO))
            extend.push_back({vell::ui::GameSystem::HeorSys, r.itemid()});
        else
            kept.push_back(r);
    }
    rewards = std::move(kept);
}

void finishAnswer(const moraline::DungeonFightResp& info, std::vector<moraline::RewardMsg>& rewards,
                  std::vector<ExtendRewardData>& extend, GameStatus& status) {
    // Cleared even when the answer has no reward, so that those of the previous fight are not
    // shown again.
    rewards.clear();
    if (info.has_reward()) {
        rewards.assign(info.reward().reward().begin(), info.reward().reward().end());
        moveHeroRewards(rewards, extend);
    }
    // Set before the new dungeon data is passed on, so whatever reacts to that data already finds
    // RequestFinish.
    status = GameStatus::RequestFinish;
    if (info.has_dungeondata())
        if (auto* mgr = DungeonDataMgr::getInstance()) mgr->DungeonDataMsg(info.dungeondata());
}

// With the player at chapter 3, stage 4, chapter 2 is listed in full, chapter 3 up to stage 3 and
// chapter 4 not at all. The current chapter gets its heading even if no stage in it qualifies yet.
std::vector<HistoryInfo> historyList(const vellGameData::TC_DUNGEON& current,
                                     const std::vector<const vellGameData::TC_DUNGEON*>& rows,
                                     const std::function<bool(std::int32_t)>& hasStory) {
    std::vector<HistoryInfo> out;
    std::map<std::int32_t, std::size_t> byChapter;
    for (const auto* row : rows) {
        if (!row || !hasStory(row->id())) continue;
        if (row->chapter_id() > current.chapter_id()) continue;
        auto it = byChapter.find(row->chapter_id());
        if (it == byChapter.end()) {
            // Remembers an index and not a pointer, because out may move its elements as it grows.
            it = byChapter.emplace(row->chapter_id(), out.size()).first;
            out.push_back({vellGameData::chapterName(*row), row->chapter_id() < current.chapter_id(), {}});
        }
        if (row->chapter_id() < current.chapter_id() || row->stage_id() < current.stage_id())
            out[it->second].infoList.push_back(
                {vellGameData::stageName(*row), row->chapter_id(), row->stage_id(), row->id()});
    }
    return out;
}

}  // namespace dungeon

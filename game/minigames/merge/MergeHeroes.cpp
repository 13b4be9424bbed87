/*
 * Reads the player's heroes from the shared property store, one entry per hero id, and lists them
 * by walking the hero table and keeping the rows that have a record there.
 */
#include "game/minigames/merge/MergeHeroes.h"

#include "content/ProtoDatabase.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/Property.h"

namespace merge {

namespace {

using HeroEntry = Property<std::shared_ptr<moraline::HeroDataMsg>>;

std::string heroKey(std::int32_t heroId) {
    return "HeroData" + std::to_string(heroId);
}

}  // namespace

HeroRecord heroRecord(std::int32_t heroId) {
    // The key is tested before the read, so an unknown hero gives null without touching a missing
    // entry.
    if (heroId == 0 || !HeroEntry::ContainsKey(heroKey(heroId))) return nullptr;
    return HeroEntry::getProperty(heroKey(heroId))->Value();
}

std::vector<HeroRecord> heroList() {
    std::vector<HeroRecord> heroes;
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO>();
    if (!rows) return heroes;
    for (const auto& row : *rows)
        if (auto hero = heroRecord(row.id())) heroes.push_back(std::move(hero));
    return heroes;
}

std::string intimacyProgressLabel(const moraline::HeroDataMsg& hero) {
    return std::to_string(hero.intimacyexp());
}

}  // namespace merge

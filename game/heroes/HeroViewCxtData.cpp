/*
 * Turns hero records into flat display cells, so the window needs no access to the records.
 * getHeroList builds in a fixed sequence: sorted owned heroes, fillers up to a full row, the
 * separator mark, then the heroes not owned. It also stores the order it used, which the window
 * later passes on to the info window. The fixed texts and the owned/total count are set once, in
 * the constructor.
 */
#include "game/heroes/HeroViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/HeroDataMgr.h"

using vell::core::Language;

namespace {

std::string qualityIcon(const std::string& star) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Quality, star);
}

// The talent order with a value of 120 gives the label text followed by ":120". The other orders
// give a single space, which renderText treats as nothing to show.
std::string valueLabel(HeroSortType type, std::int64_t talent, std::int64_t fashion) {
    switch (type) {
        case HeroSortType::Talen:
            return Language::getText("hero_txt_zz") + ":" + std::to_string(talent);
        case HeroSortType::Fashion:
            return Language::getText("txt_shishangli") + ":" + std::to_string(fashion);
        default:
            return " ";
    }
}

}  // namespace

HeroViewCxtData::HeroViewCxtData() {
    title = Language::getText("hero_txt_rc");
    tabLabel1 = Language::getText("hero_txt_mr");
    tabLabel2 = Language::getText("txt_dengji_zw");
    tabLabel3 = Language::getText("hero_txt_zz");
    tabLabel4 = Language::getText("txt_shishangli");
    showAllLabel = Language::getText("hero_txt_xssyrc");
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO>();
    // A missing manager or table counts as 0 instead of failing; 5 heroes out of 40 table rows
    // read "5/40".
    const int heroes = HeroDataMgr::getInstance() ? HeroDataMgr::getInstance()->heroTotal() : 0;
    numLabel = std::to_string(heroes) + "/" + std::to_string(rows ? rows->size() : 0);
}

// Ids sort ascending, the other keys descending. The comparisons must stay strict, as std::sort
// requires, and it leaves the order of equal heroes open. The pointers are dereferenced unchecked,
// so none may be null.
void sortHeroes(std::vector<std::shared_ptr<const HeroData>>& heroes, HeroSortType type) {
    std::sort(heroes.begin(), heroes.end(), [type](const auto& a, const auto& b) {
        switch (type) {
            case HeroSortType::Default:
                return a->data.heroid() < b->data.heroid();
            case HeroSortType::Level:
                return a->data.level() > b->data.level();
            case HeroSortType::Talen:
                return a->talenValue() > b->talenValue();
            case HeroSortType::Fashion:
                return a->fashionValue() > b->fashionValue();
        }
        // An order outside the enum makes all heroes compare equal, which is still a valid
        // ordering for std::sort.
        return false;
    });
}

std::vector<HeroViewCxtData::HeroItemInfo> HeroViewCxtData::getHeroList(HeroSortType type, bool isAll) {
    SCRIPT_HOOK(HeroViewCxtData, getHeroList, type, isAll);
    // Stored before the early returns, so the order is kept even when no cells can be built.
    sortType = type;
    std::vector<HeroItemInfo> cells;
    auto* mgr = HeroDataMgr::getInstance();
    if (!mgr) return cells;
    auto heroes = mgr->getHeroList();
    sortHeroes(heroes, type);
    for (const auto& hero : heroes) {
        HeroItemInfo cell;
        cell.id = hero->data.heroid();
        // A hero without a table row still gets its card, with an empty name and thumb.
        if (const auto* row = hero->config()) {
            cell.name = vellGameData::realName(*row);
            cell.thumb = vellGameData::heroThumb(*row);
        }
        cell.level = std::to_string(hero->data.level());
        cell.qualityIcon = qualityIcon(std::to_string(hero->data.starlevel()));
        cell.redPoint = hero->getHeroRedPoint();
        cell.has = true;
        cell.valueLabel = valueLabel(type, hero->talenValue(), hero->fashionValue());
        cells.push_back(std::move(cell));
    }
    if (!isAll) return cells;
    const auto missing = mgr->getNoHaveHero();
    if (missing.empty()) return cells;
    // Zero cells would pass the padding loop untouched, and size() - 2 would then wrap around to a
    // huge index.
    if (cells.empty()) {
        // The main role is always a card; without it the separator has no row to sit in.
        vell::core::DebugTool::LogError("HeroViewCxtData: no main-role record, the hero list stays empty");
        return cells;
    }
    while (cells.size() % 3 != 0) cells.emplace_back();
    // After padding, this is the middle cell of the last row before the heroes not owned. Four
    // heroes are padded to six cells and index 4 is a filler; with three heroes nothing is added
    // and index 1, an owned hero's cell, gets the mark.
    cells[cells.size() - 2].isNUll = true;
    // These cells come after the sort and keep the manager's order whatever the tab. The has flag
    // stays false, which selects the not-owned page in renderText.
    for (const auto* row : missing) {
        HeroItemInfo cell;
        cell.id = row->id();
        cell.name = vellGameData::realName(*row);
        cell.level = "1";
        cell.thumb = vellGameData::heroThumb(*row);
        cell.qualityIcon = qualityIcon("0");
        cell.valueLabel = valueLabel(type, 0, 0);
        cells.push_back(std::move(cell));
    }
    return cells;
}

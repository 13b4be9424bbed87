/*
 * Builds one display row per hero from its arena level and experience, then shows the rows in a
 * list. The data object does the work in initData: it checks the server's numbers, looks up the
 * level's row and the next one, and stores finished texts. ShowWindow takes over such an object
 * and onDisplayUI hands a copy of its rows to the list, which calls back once for a row to draw.
 * Opening and closing the detail panel only switches a controller on the row and leaves the data
 * alone. DestroyWindow empties the list before it releases the data.
 */
#include "game/arena/pvp/ArenaCompetitiveGainView.h"

#include <fmt/format.h>

#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_HERO_SKILLS.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/tasks/TasksLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Row = ArenaCompetitiveGainViewCxtData::HeroGainInfoData;
using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;

namespace {

// Item whose configured icon appears in the rows; its stock is not read here.
constexpr std::int32_t kGainItem = 1004;

// The row of an arena level for its bonuses; past the last row, the one before (so the next level of
// the highest shows the same values).
const vellGameData::TC_HERO_SKILLS* bonusRow(std::int32_t level) {
    // The last row is taken as the highest id, so the table has to be in ascending order. The step
    // back is a single one: with a highest id of 50, level 51 reads row 50, but 52 looks for 51,
    // logs an error and returns null.
    auto& db = vell::content::ProtoDatabase::getInstance();
    const auto* table = db.GetData<vellGameData::TC_HERO_SKILLS>();
    if (table && !table->empty() && level > (*table)[table->size() - 1].id()) --level;
    const auto* row = db.GetTypeAndId<vellGameData::TC_HERO_SKILLS>(level);
    if (!row) DebugTool::LogError("ArenaCompetitiveGain: no hero skills row " + std::to_string(level));
    return row;
}

// Turns hundredths of a percent into text: 1250 gives "12.5%" and 300 gives "3%". Fifteen
// significant digits hide the rounding noise of the multiplication by 0.01, and the g format drops
// trailing zeros.
std::string percentText(std::int32_t hundredths) {
    return fmt::format("{:.15g}", hundredths * 0.01) + "%";
}

}  // namespace

void ArenaCompetitiveGainViewCxtData::initData() {
    SCRIPT_HOOK(ArenaCompetitiveGainViewCxtData, initData);
    txt_title = Language::getText("street_txt_jjzy");
    // Cleared first, so a repeated call rebuilds the rows instead of adding the heroes a second
    // time. Without a hero manager the list stays empty and only the title is set.
    heroGainInfoDatas.clear();
    auto* heroes = HeroDataMgr::getInstance();
    if (!heroes) return;
    const auto* item = BagDataMgr::getConfig(kGainItem);
    const std::string itemIcon = item ? vellGameData::itemIcon(*item) : std::string();
    for (const auto& hero : heroes->getHeroList()) {
        if (!hero) continue;
        const auto* config = hero->config();
        // A level has a next one; a hero whose level has none, or is negative, is left out.
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        const auto checked =
            vell::core::server::inRange("HeroDataMsg.arenaLv", hero->data.arenalv(), 0, kMax - 1);
        if (!checked) continue;
        const std::int32_t level = *checked;
        Row row;
        row.heroName = config ? vellGameData::realName(*config) : std::string();
        row.arenaGain = Language::getText("street_txt_jjzy2");
        row.arenaLevel = "Lv." + std::to_string(level);
        row.levelCost = Language::getText("street_txt_sjxh");
        // Experience is a count: a negative one is refused and shows 0.
        row.curExp =
            vell::core::server::inRange("HeroDataMsg.arenaExp", hero->data.arenaexp(), 0, kMax).value_or(0);
        // A level without a row needs 0 experience, which progressOf shows as a full bar; with 30
        // points the bar's text is then "30/0".
        row.needExp = getNeedExp(level);
        row.progress = progressOf(row.curExp, row.needExp);
        row.heroIcon = config ? vellGameData::heroIcon(*config) : std::string();
        row.curEffect = Language::getText("street_txt_dqxg");
        row.levelEffect = Language::getText("street_txt_sjjy");
        row.hitChance = Language::getText("street_txt_bjgl");
        row.hitChancePer = getRateAdd(level);
        // The sum cannot overflow, because the range check above stops at one below the largest
        // int32.
        row.nextChancePer = getRateAdd(level + 1);
        row.damagePer = Language::getText("street_txt_bjshjc");
        row.damagePerNum = getDamageAdd(level);
        row.nextDamagePerNum = getDamageAdd(level + 1);
        row.itemIcon = itemIcon;
        heroGainInfoDatas.push_back(std::move(row));
    }
}

// A missing row gives an empty text, so the label is blank rather than showing a false "0%".
std::string ArenaCompetitiveGainViewCxtData::getRateAdd(std::int32_t level) {
    SCRIPT_HOOK_STATIC(ArenaCompetitiveGainViewCxtData, getRateAdd, level);
    const auto* row = bonusRow(level);
    return row ? percentText(row->crit_rate_add()) : std::string();
}

std::string ArenaCompetitiveGainViewCxtData::getDamageAdd(std::int32_t level) {
    SCRIPT_HOOK_STATIC(ArenaCompetitiveGainViewCxtData, getDamageAdd, level);
    const auto* row = bonusRow(level);
    return row ? percentText(row->crit_damage_add()) : std::string();
}

// Looks up exactly the given level, without the step back that the bonuses use, because the
// experience of a lower level would be wrong here.
std::int32_t ArenaCompetitiveGainViewCxtData::getNeedExp(std::int32_t level) {
    SCRIPT_HOOK_STATIC(ArenaCompetitiveGainViewCxtData, getNeedExp, level);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO_SKILLS>(level);
    if (!row) {
        DebugTool::LogError("ArenaCompetitiveGain: no hero skills row " + std::to_string(level));
        return 0;
    }
    return row->need_skills_exp();
}

// 30 of 120 gives 25. The result is not capped, so 150 of 120 gives 125. The casts come before the
// division, since dividing whole numbers would give 0 for a partly filled bar.
float ArenaCompetitiveGainViewCxtData::progressOf(std::int32_t exp, std::int32_t needExp) {
    if (needExp <= 0) return 100.0f;
    return static_cast<float>(exp) / static_cast<float>(needExp) * 100.0f;
}

void ArenaCompetitiveGainViewCxtData::dispose() {
    SCRIPT_HOOK(ArenaCompetitiveGainViewCxtData, dispose);
    BaseWindowContextData::dispose();
    heroGainInfoDatas.clear();
}

void ArenaCompetitiveGainView::SetWindowId() {
    SCRIPT_HOOK(ArenaCompetitiveGainView, SetWindowId);
    setID(vell::ui::ViewType::ArenaCompetitiveGain);
}

void ArenaCompetitiveGainView::InitWindowData() {
    SCRIPT_HOOK(ArenaCompetitiveGainView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "ArenaCompetitiveGainView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ArenaCompetitiveGainView::InitWindow() {
    SCRIPT_HOOK(ArenaCompetitiveGainView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The click handler may outlive the window, so it holds a weak reference and does nothing once
    // the window is gone.
    engine::runtime::Weak<ArenaCompetitiveGainView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showHelp(*windows, 606);
        });
}

// Data of another type is ignored and the object already held is shown again. The base class
// receives contextData rather than the argument, so it gets the same object that was drawn.
void ArenaCompetitiveGainView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaCompetitiveGainView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<ArenaCompetitiveGainViewCxtData>(data)) {
        // Only a different object is disposed of. Reopening with the same one would otherwise
        // clear the rows just before they are drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Set before drawing, because the row callback reads it to decide whether to put the row back
    // to its first state.
    resetRows_ = true;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void ArenaCompetitiveGainView::onDisplayUI() {
    SCRIPT_HOOK(ArenaCompetitiveGainView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_title, contextData->txt_title);
    if (!ui->list_heroGainInfo) return;
    engine::runtime::Weak<ArenaCompetitiveGainView> self(this);
    // The list gets its own read-only copy of the rows, so dispose can clear heroGainInfoDatas
    // without pulling data from under a row that is still being drawn.
    GameTool::setList<Row, Bnd::dungeon::UIHeroGainInfoItem>(
        *ui->list_heroGainInfo, std::make_shared<const std::vector<Row>>(contextData->heroGainInfoDatas),
        [self](int32_t idx, Bnd::dungeon::UIHeroGainInfoItem* item, Row row) {
            if (self) self->onDisPlayHeroGainInfo(idx, item, row);
        });
}

// Fills one row widget from its data. Optional parts are tested before use, so a row without a bar
// or detail panel still shows the rest.
void ArenaCompetitiveGainView::onDisPlayHeroGainInfo(int32_t idx, Bnd::dungeon::UIHeroGainInfoItem* item,
                                                     const Row& data) {
    SCRIPT_HOOK(ArenaCompetitiveGainView, onDisPlayHeroGainInfo, idx, item, data);
    if (!item) return;
    item->setData(data);
    if (auto* icon = loaderIn(item->com_heroIcon)) loadImge(*icon, data.heroIcon);
    GameTool::setOptionalLabel(item->txt_heroName, data.heroName);
    GameTool::setOptionalLabel(item->txt_arenaGain, data.arenaGain);
    GameTool::setOptionalLabel(item->txt_arenaLevel, data.arenaLevel);
    GameTool::setOptionalLabel(item->txt_levelCost, data.levelCost);
    if (auto* bar = item->progress_uplevel) {
        // The bar takes the percentage, while its title shows the raw numbers: 30 of 120 sets the
        // value 25 and the text "30/120".
        bar->setValue(data.progress);
        if (auto* title = Bnd::child<engine::ui::TextField>(bar, "title"))
            title->setText(std::to_string(data.curExp) + "/" + std::to_string(data.needExp));
    }
    if (auto* panel = item->com_AdditionInfo) {
        GameTool::setOptionalLabel(panel->txt_curEffect, data.curEffect);
        GameTool::setOptionalLabel(panel->txt_levelEffect, data.levelEffect);
        // The two captions are the same text; the values beneath them differ, with suffix 1 for
        // the current level and suffix 2 for the next.
        GameTool::setOptionalLabel(panel->txt_hitChance1, data.hitChance);
        GameTool::setOptionalLabel(panel->txt_hitChance2, data.hitChance);
        GameTool::setOptionalLabel(panel->txt_hitChancePer1, data.hitChancePer);
        GameTool::setOptionalLabel(panel->txt_hitChancePer2, data.nextChancePer);
        GameTool::setOptionalLabel(panel->txt_DamagePer1, data.damagePer);
        GameTool::setOptionalLabel(panel->txt_DamagePer2, data.damagePer);
        GameTool::setOptionalLabel(panel->txt_DamagePerNum1, data.damagePerNum);
        GameTool::setOptionalLabel(panel->txt_DamagePerNum2, data.nextDamagePerNum);
    }
    if (auto* icon = loaderIn(item->mc_icon)) loadImge(*icon, data.itemIcon);
    if (auto* extend = item->btn_extend) {
        extend->setData(data);
        engine::runtime::Weak<ArenaCompetitiveGainView> self(this);
        // The row is held weakly as well as the window, since the list can drop a row widget while
        // the window lives on.
        engine::runtime::Weak<Bnd::dungeon::UIHeroGainInfoItem> row(item);
        bindButton(*extend, [self, row] {
            if (self && row) self->onClickBtnExtend(row.get());
        });
    }
    if (resetRows_ && item->cStatus) item->cStatus->setSelectedIndex(0);
}

void ArenaCompetitiveGainView::onClickBtnExtend(Bnd::dungeon::UIHeroGainInfoItem* item) {
    SCRIPT_HOOK(ArenaCompetitiveGainView, onClickBtnExtend, item);
    if (!item || !item->cStatus) return;
    // Index 0 goes to 1 and any other index returns to 0. The state lives in the row's controller,
    // so each row opens and closes independently of the others.
    item->cStatus->setSelectedIndex(item->cStatus->selectedIndex() == 0 ? 1 : 0);
    extended_ = item->cStatus->selectedIndex() == 1;
}

// The handler and the list are cleared while the view is still in use, before the base class is
// called. The data goes last, after the rows that showed it.
void ArenaCompetitiveGainView::DestroyWindow() {
    SCRIPT_HOOK(ArenaCompetitiveGainView, DestroyWindow);
    if (auto* ui = view()) {
        if (ui->btn_back) ui->btn_back->onClick().clear();
        if (ui->list_heroGainInfo) ui->list_heroGainInfo->setNumItems(0);
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

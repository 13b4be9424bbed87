/*
 * Builds the hero rows from the player's heroes and the arena data, then turns a click on one row
 * into a challenge request. The context object prepares the texts and rows while it is
 * constructed, and the window copies them to the UI. A click stores the hero id, checks the
 * ticket, asks for confirmation and then calls ChallengeReq, which reads the ids and the action
 * back from the context. An answer with result 0 opens the enter-round window.
 */
#include "game/arena/pvp/ArenaPursuitView.h"

#include <algorithm>
#include <optional>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaConfig.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/HeroData.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using Row = ArenaPursuitViewCxtData::PursuitHeroData;
using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;

namespace {

struct TypeInfo {
    const char* title;
    std::int32_t ticket;
};

// The title key and the ticket of an action; none for another value.
std::optional<TypeInfo> typeInfo(ArenaFigthtType type) {
    // Strike and Challenge use the same ticket, 6007, and differ only in their title; Pursuit uses
    // 6011. A number cast to the enum that matches no case leaves the switch and yields nullopt.
    switch (type) {
        case ArenaFigthtType::Strike:
            return TypeInfo{"street_btn_fj", 6007};
        case ArenaFigthtType::Challenge:
            return TypeInfo{"street_btn_tz", 6007};
        case ArenaFigthtType::Pursuit:
            return TypeInfo{"street_btn_zj", 6011};
    }
    return std::nullopt;
}

}  // namespace

// Adds ChallengeResp to the base class's table under its name. The table is a function-local
// static, so it is built on the first call and shared by all contexts of this type.
const vell::core::MethodTable& ArenaPursuitViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("ChallengeResp", &ArenaPursuitViewCxtData::ChallengeResp)});
    return table;
}

// Fills the header texts first and the hero rows last. The ticket has to be stored in curItemId
// before the name, count and icon are looked up, since all three are derived from it.
void ArenaPursuitViewCxtData::initData(ArenaFigthtType type, std::int64_t defendId) {
    SCRIPT_HOOK(ArenaPursuitViewCxtData, initData, type, defendId);
    figthtType = type;
    defendID = defendId;
    const auto info = typeInfo(type);
    if (!info) DebugTool::LogError("ArenaPursuit: unknown action " + std::to_string(static_cast<int>(type)));
    txt_title = info ? Language::getText(info->title) : std::string();
    // Zero marks an unknown action. The lookups below are then skipped, which leaves the name and
    // icon empty and the count at "x0"; onPursuitClick tests the same zero.
    curItemId = info ? info->ticket : 0;
    const auto* item = curItemId ? BagDataMgr::getConfig(curItemId) : nullptr;
    txt_itemName = item ? vellGameData::realName(*item) : std::string();
    value_cardNum = "x" + std::to_string(curItemId ? BagDataMgr::getItemNums(curItemId) : 0);
    img_item = curItemId ? vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                                std::to_string(curItemId))
                         : std::string();
    txt_chooseHero = Language::getText("street_txt_xxrc");
    InitPursuitData();
}

// Rebuilds the rows from scratch, so it can be called again without duplicating heroes. Without a
// hero manager the list stays empty.
void ArenaPursuitViewCxtData::InitPursuitData() {
    SCRIPT_HOOK(ArenaPursuitViewCxtData, InitPursuitData);
    pursuitHeroDatas.clear();
    auto* arena = ArenaDataMgr::getInstance();
    auto* heroes = HeroDataMgr::getInstance();
    const auto data = arena ? arena->GetArenaData() : nullptr;
    if (!heroes) return;
    if (!data) DebugTool::LogError("ArenaPursuit: no arena data; every hero is offered");
    const std::int32_t minLevel = ArenaConfig::ARENA_BATTLE_HERO_LEVEL();
    for (const auto& hero : heroes->getHeroList()) {
        if (!hero) continue;
        const std::int32_t id = hero->data.heroid();
        // Heroes listed in challengeheroids are left out. When there is no arena data this filter
        // is skipped, but the level limit below still applies.
        if (data && std::find(data->challengeheroids().begin(), data->challengeheroids().end(), id) !=
                        data->challengeheroids().end())
            continue;
        // The limit is inclusive: a hero exactly at minLevel is offered.
        if (hero->data.level() < minLevel) continue;
        // A hero without a config row is still listed, with an empty name and image.
        const auto* config = hero->config();
        Row row;
        row.heroId = id;
        row.heroName = config ? vellGameData::realName(*config) : std::string();
        row.level = "Lv." + std::to_string(hero->data.level());
        row.fashion = Language::getText("txt_shishangli");
        row.fashionValue = hero->fashionValue();
        row.fashionNum = std::to_string(row.fashionValue);
        row.totalTalent = Language::getText("hero_txt_zhzz");
        row.tatalTalentNum = getTanlentNum(*hero);
        row.heroImg = config ? vellGameData::heroImage(*config) : std::string();
        pursuitHeroDatas.push_back(std::move(row));
    }
    // Highest fashionValue first, and equal values keep the hero list's order: 300, 500, 300
    // becomes 500, then the first 300, then the second. The number is compared rather than its
    // text, because as strings "90" would come before "100".
    std::stable_sort(pursuitHeroDatas.begin(), pursuitHeroDatas.end(),
                     [](const Row& a, const Row& b) { return a.fashionValue > b.fashionValue; });
}

std::string ArenaPursuitViewCxtData::getTanlentNum(const HeroData& hero) {
    SCRIPT_HOOK_STATIC(ArenaPursuitViewCxtData, getTanlentNum, hero);
    return std::to_string(hero.talenValue());
}

// Sends what the context holds at this moment: defendID and figthtType from initData, and heroID
// from the last click. heroID is 0 until onPursuitClick has set it.
void ArenaPursuitViewCxtData::ChallengeReq() {
    SCRIPT_HOOK(ArenaPursuitViewCxtData, ChallengeReq);
    moraline::ChallengeReq req;
    req.set_defenderid(defendID);
    req.set_heroid(heroID);
    // Strike has the enum value 1 but is sent as 2, the same as Challenge, while Pursuit goes out
    // as 3. The request therefore does not tell a strike back from a challenge.
    req.set_type(figthtType == ArenaFigthtType::Strike ? 2 : static_cast<std::int32_t>(figthtType));
    sendMsg(ProtoColID::S_ARENA_CHALLENGE, &req, true);
}

void ArenaPursuitViewCxtData::ChallengeResp(const moraline::ChallengeResp& answer) {
    SCRIPT_HOOK(ArenaPursuitViewCxtData, ChallengeResp, answer);
    // Any result other than 0 ends here, so the enter-round window is not opened.
    if (answer.ret() != 0) return;
    if (auto* ui = UIMgr::getInstance()) showArenaEnterRound(*ui);
}

void ArenaPursuitViewCxtData::dispose() {
    SCRIPT_HOOK(ArenaPursuitViewCxtData, dispose);
    BaseWindowContextData::dispose();
    pursuitHeroDatas.clear();
}

void ArenaPursuitView::SetWindowId() {
    SCRIPT_HOOK(ArenaPursuitView, SetWindowId);
    setID(vell::ui::ViewType::ArenaPursuit);
}

void ArenaPursuitView::InitWindowData() {
    SCRIPT_HOOK(ArenaPursuitView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "ArenaPursuitView";
    BasicMotionUIView::InitWindowData();
}

void ArenaPursuitView::InitWindow() {
    SCRIPT_HOOK(ArenaPursuitView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<ArenaPursuitView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

// Data of another type, or null, leaves the current context in place. A replaced context is
// disposed first, but showing the same one again must not dispose it, or its rows would be cleared
// before they are drawn.
void ArenaPursuitView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaPursuitView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<ArenaPursuitViewCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Set again on each show, because hide() returns early while the flag is true and a reopened
    // window could not be closed.
    hiding_ = false;
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void ArenaPursuitView::onDisplayUI() {
    SCRIPT_HOOK(ArenaPursuitView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.txt_title);
    GameTool::setOptionalLabel(ui->txt_pursuitCard, d.txt_itemName);
    GameTool::setOptionalLabel(ui->txt_chooseHero, d.txt_chooseHero);
    GameTool::setOptionalValue(ui->value_cardNum, d.value_cardNum);
    if (auto* icon = loaderIn(ui->itemMc)) loadImge(*icon, d.img_item);
    if (!ui->list_hero) return;
    engine::runtime::Weak<ArenaPursuitView> self(this);
    // The list receives its own copy of the rows, so clearing pursuitHeroDatas in dispose does not
    // pull them away from a renderer that still runs.
    GameTool::setList<Row, Bnd::dungeon::UIPurSuitHeroItem>(
        *ui->list_hero, std::make_shared<const std::vector<Row>>(d.pursuitHeroDatas),
        [self](int32_t idx, Bnd::dungeon::UIPurSuitHeroItem* item, Row row) {
            if (self) self->onDisPlayHeroData(idx, item, row);
        });
}

void ArenaPursuitView::onDisPlayHeroData(int32_t idx, Bnd::dungeon::UIPurSuitHeroItem* item, const Row& row) {
    SCRIPT_HOOK(ArenaPursuitView, onDisPlayHeroData, idx, item, row);
    if (!item || !contextData) return;
    GameTool::setOptionalLabel(item->txt_level, row.level);
    GameTool::setOptionalLabel(item->txt_heroName, row.heroName);
    GameTool::setOptionalLabel(item->txt_totalTalent, row.totalTalent);
    GameTool::setOptionalLabel(item->txt_totalTalentNum, row.tatalTalentNum);
    GameTool::setOptionalLabel(item->txt_fashion, row.fashion);
    GameTool::setOptionalLabel(item->txt_fashionNum, row.fashionNum);
    if (auto* image = loaderIn(item->com_hero)) loadImge(*image, row.heroImg);
    if (auto* button = item->btn_Pursuit) {
        button->setTitle(contextData->txt_title);
        button->setData(row);
        engine::runtime::Weak<ArenaPursuitView> self(this);
        // The row is captured by value, because the reference passed to this method is not
        // guaranteed to outlive the call while the click comes later.
        button->onClick().set([self, row](engine::ui::EventContext&) {
            if (self) self->onPursuitClick(row);
        });
    }
}

// Stores the picked hero and asks before spending. The hero id is written to the context before
// the ticket check, since the confirmation callback carries no row and ChallengeReq reads the id
// from there.
void ArenaPursuitView::onPursuitClick(const Row& row) {
    SCRIPT_HOOK(ArenaPursuitView, onPursuitClick, row);
    auto* ui = UIMgr::getInstance();
    // An unknown action has no ticket and sends nothing.
    if (!contextData || !ui || contextData->curItemId == 0) return;
    contextData->heroID = row.heroId;
    if (!ui->hasEngoughItem(contextData->curItemId, "1", true, std::nullopt)) return;
    // The confirmation can outlast this dialog. With a weak pointer it does not keep the context
    // alive, and confirming after the context has been freed sends nothing.
    std::weak_ptr<ArenaPursuitViewCxtData> model = contextData;
    showSureUseItemVeiw(*ui, contextData->curItemId, "1", Language::getText("apprentice_txt_sydj"),
                        Language::getText("street_txt_sfxhtzk"), [model] {
                            if (auto m = model.lock()) m->ChallengeReq();
                        });
}

void ArenaPursuitView::hide() {
    SCRIPT_HOOK(ArenaPursuitView, hide);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    // The flag blocks a second close while the first is still running. It is set only after the
    // manager is known to exist, so a call without a manager can be repeated.
    if (!manager || hiding_) return;
    hiding_ = true;
    engine::runtime::Weak<ArenaPursuitView> self(this);
    // A strong copy is needed here: DestroyWindow resets the window's own pointer, and callBack is
    // still called on the context after that.
    auto model = contextData;
    manager->HideWindow(ID(), [self, model] {
        if (auto* window = self.get()) window->DestroyWindow();
        if (model) model->callBack();
    });
}

void ArenaPursuitView::DestroyWindow() {
    SCRIPT_HOOK(ArenaPursuitView, DestroyWindow);
    // The click handler and the list items are cleared before the base class tears the window
    // down, while view() can still reach them.
    if (auto* ui = view()) {
        if (ui->btn_close) ui->btn_close->onClick().clear();
        if (ui->list_hero) ui->list_hero->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Shows three lists about arena rivals: who attacked this player, which opponents can be struck
 * back, and the result of a search by player id. Opening the model registers its answer handlers
 * and asks for the defense records; the other two lists are requested by buttons. Each answer
 * handler turns the server's data into rows of finished text and asks for a redraw, which binds
 * all three lists again. Strike back and pursuit both lead to the pursuit window, provided the
 * arena is idle. Disposing the model undoes the registrations.
 */
#include "game/arena/pvp/ArenaVisitorInfoView.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "content/tables/ListText.h"
#include "content/tables/RoleRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/tasks/TasksLaunchers.h"
#include "model/ArenaText.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/TypedId.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using Defense = ArenaVisitorInfoViewCxtData::DefenseInfoData;
using Opponent = ArenaVisitorInfoViewCxtData::OpponentInfoData;
using Repel = ArenaVisitorInfoViewCxtData::RepelHeroInfoData;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UBBParser;
using vell::ui::UIMgr;

namespace {

// Used for both registering and deregistering, and each name must also be in the table of
// eventMethods. A new answer has to be added in both places.
constexpr const char* kAnswers[] = {"GetDefenseRecordResp", "GetEnemyDataResp", "GetPurseAttackDataResp"};

std::string idText(std::int64_t id) {
    return "(ID:" + std::to_string(id) + ")";
}

// A title without a table row shows as empty text.
std::string titleName(std::int32_t title) {
    const auto* row = MainRolerDataMgr::getLevelData(title);
    return row ? vellGameData::realName(*row) : std::string();
}

// Passes both the age and the moment itself, since getTimeToText shows one or the other depending
// on the age.
std::string timeText(std::int64_t fightTime) {
    return ArenaVisitorInfoViewCxtData::getTimeToText(vell::core::TimeCounter::now() - fightTime, fightTime);
}

// Latest first; equal times keep the answer's order.
template <class T>
void latestFirst(std::vector<T>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const T& a, const T& b) { return a.fightTime > b.fightTime; });
}

// The arena must be idle before another player is attacked.
bool arenaIdle() {
    // Without an arena manager the arena counts as not idle, so the player gets the same error as
    // during a fight.
    auto* arena = ArenaDataMgr::getInstance();
    if (arena && arena->fightStatus() == ArenaStatus::Ready) return true;
    vell::ui::BaseWindowContextData::LogError(277);
    return false;
}

}  // namespace

const vell::core::MethodTable& ArenaVisitorInfoViewCxtData::eventMethods() const {
    using vell::core::method;
    // A function-local static: the table is built at the first call and reused by later models. It
    // extends the base class's methods rather than replacing them.
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("GetDefenseRecordResp", &ArenaVisitorInfoViewCxtData::GetDefenseRecordResp),
         method("GetEnemyDataResp", &ArenaVisitorInfoViewCxtData::GetEnemyDataResp),
         method("GetPurseAttackDataResp", &ArenaVisitorInfoViewCxtData::GetPurseAttackDataResp)});
    return table;
}

void ArenaVisitorInfoViewCxtData::initData() {
    SCRIPT_HOOK(ArenaVisitorInfoViewCxtData, initData);
    BaseWindowContextData::initData();
    // Registered before the request below is sent, so that its answer finds a handler. dispose
    // removes the same name and object pairs.
    for (const char* name : kAnswers) vell::core::Event::registerIn(name, *this, name);
    // Only the defense records are loaded at opening. The opponents wait for their button and the
    // search for an entered id.
    if (auto* arena = ArenaDataMgr::getInstance()) arena->GetDefenseRecordReq();
    txt_defenseInfo1 = txt_defenseInfo2 = Language::getText("street_btn_fsxx");
    txt_opponent1 = txt_opponent2 = Language::getText("street_btn_ds");
    txt_repel1 = txt_repel2 = Language::getText("street_txt_jt");
    txt_title = Language::getText("street_txt_lfxx");
    txt_result = Language::getText("street_txt_cxjg");
    txt_search = Language::getText("street_btn_cx");
    txt_inputText = Language::getText("street_txt_qsrwjid");
}

// Rebuilds the defense list from scratch with each answer; nothing is merged with earlier rows.
void ArenaVisitorInfoViewCxtData::GetDefenseRecordResp(const moraline::GetDefenseRecordResp& answer) {
    SCRIPT_HOOK(ArenaVisitorInfoViewCxtData, GetDefenseRecordResp, answer);
    // A new vector rather than clearing the old one: whoever still shares the previous vector
    // keeps its rows unchanged.
    defenseInfoDatas = std::make_shared<std::vector<Defense>>();
    std::int32_t idx = 1;
    for (const auto& record : answer.record()) {
        // A count of shops: a record with a negative one is refused, the others show.
        if (!vell::core::server::inRange("DefenseRecord.beatNum", record.beatnum(), 0,
                                         std::numeric_limits<std::int32_t>::max()) ||
            !arena::shownPlayerId("DefenseRecord.enemyId", record.enemyid()))
            continue;
        Defense row;
        row.idx = idx++;
        // The name was chosen by another player, so it is escaped before it becomes label text.
        // The other lists do the same.
        row.visitorName = UBBParser::escapePlayerText(record.enemyname());
        row.visitorId = idText(record.enemyid());
        row.time = timeText(record.fighttime());
        row.info = arena::text("street_txt_qltz",
                               {arena::heroName(record.enemyheroid()), std::to_string(record.beatnum())});
        row.arenaScore = Language::getText("street_txt_wfjjfs");
        row.arenaNum = vell::core::server::countText("DefenseRecord.reduceScore", record.reducescore());
        // The raw time is kept beside its text because latestFirst sorts by it; the text mixes
        // clock times and day counts and has no usable order.
        row.fightTime = record.fighttime();
        defenseInfoDatas->push_back(std::move(row));
    }
    latestFirst(*defenseInfoDatas);
    reDrawUI();
}

// Works like the defense list, but its rows can be acted on, so they keep the numeric id as well
// as its text.
void ArenaVisitorInfoViewCxtData::GetEnemyDataResp(const moraline::GetEnemyDataResp& answer) {
    SCRIPT_HOOK(ArenaVisitorInfoViewCxtData, GetEnemyDataResp, answer);
    opponentInfoDatas = std::make_shared<std::vector<Opponent>>();
    std::int32_t idx = 1;
    for (const auto& enemy : answer.enemydata()) {
        // An entry whose id is refused is left out, since the row would show that id and strike
        // back would send the player to it.
        if (!arena::shownPlayerId("EnemyData.enemyId", enemy.enemyid())) continue;
        Opponent row;
        row.idx = idx++;
        row.oppName = UBBParser::escapePlayerText(enemy.enemyname());
        row.txt_oppId = idText(enemy.enemyid());
        // onStrikeBack passes this number on; txt_oppId is the same id wrapped for display, such
        // as "(ID:123)" for 123.
        row.enermyId = enemy.enemyid();
        row.time = timeText(enemy.fighttime());
        row.title = Language::getText("street_txt_tx");
        row.titleInfo = titleName(enemy.title());
        row.fashion = Language::getText("txt_shishangli");
        row.fashionNum = vell::core::server::countText("ArenaEnemyData.fashion", enemy.fashion());
        row.fightTime = enemy.fighttime();
        opponentInfoDatas->push_back(std::move(row));
    }
    latestFirst(*opponentInfoDatas);
    reDrawUI();
}

// Takes the single player found by the search. Unlike the other two answers it carries a result
// code, and data is read only when that code is 0 and the data is present.
void ArenaVisitorInfoViewCxtData::GetPurseAttackDataResp(const moraline::GetPurseAttackDataResp& answer) {
    SCRIPT_HOOK(ArenaVisitorInfoViewCxtData, GetPurseAttackDataResp, answer);
    if (answer.ret() == 0 && answer.has_data()) {
        const auto& found = answer.data();
        Repel row;
        row.heroName = UBBParser::escapePlayerText(found.enemyname());
        row.enermyId = found.enemyid();
        row.title = titleName(found.title());
        row.arenaScore = Language::getText("street_txt_jjfs");
        row.arenaScoreNum = vell::core::server::countText("PursueAttackData.enemyScore", found.enemyscore());
        row.fashion = Language::getText("txt_shishangli");
        row.fashionNum = vell::core::server::countText("PursueAttackData.fashion", found.fashion());
        // A refused count shows as 0 here, so an odd building number does not hide the player
        // found. In the defense list a refused count drops the whole record instead.
        row.shopNum =
            Language::getText("street_txt_dpsl") + ":" +
            std::to_string(vell::core::server::inRange("PursueAttackData.buildingNum", found.buildingnum(), 0,
                                                       std::numeric_limits<std::int32_t>::max())
                               .value_or(0));
        row.arenaRank = Language::getText("street_txt_jjpm");
        row.arenaRankNum = vell::core::server::countText("PursueAttackData.arenaRank", found.arenarank());
        // Kept as text and turned into numbers when the head is drawn.
        row.headIcon = found.headid();
        row.headFrame = found.headframeid();
        // The result is a list of one row, so it can go through the same list drawing as the
        // others; a new search replaces it.
        repelHeroInfoDatas = std::make_shared<std::vector<Repel>>(std::vector<Repel>{std::move(row)});
    }
    reDrawUI();
}

// Gives the clock time for a fight less than a day old, and otherwise the number of full days.
// With 86400 seconds to a day, 86399 still shows the clock, 86400 gives 1, and 180000 gives 2
// because the division drops the rest. A fightTime ahead of the local clock makes elapsed negative
// and also shows the clock time.
std::string ArenaVisitorInfoViewCxtData::getTimeToText(std::int64_t elapsed, std::int64_t fightTime) {
    SCRIPT_HOOK_STATIC(ArenaVisitorInfoViewCxtData, getTimeToText, elapsed, fightTime);
    if (elapsed < 86400) return arena::clockTime(fightTime);
    return arena::text("street_txt_tq", {std::to_string(elapsed / 86400)});
}

// Checks the typed id before anything is sent: empty, then not a valid id, then the player's own.
// Each refusal reports its error and leaves the current result as it is.
void ArenaVisitorInfoViewCxtData::GetPurseAttackDataReq() {
    SCRIPT_HOOK(ArenaVisitorInfoViewCxtData, GetPurseAttackDataReq);
    // The text was copied from the input box by the view, so this method needs no access to the
    // window.
    if (currnetInputId.empty()) {
        LogError(kEmptyIdCode);
        return;
    }
    // Only a whole number that fits an id is searched; other text is refused like an empty box.
    const auto id = parseTypedId(currnetInputId);
    if (!id) {
        LogError(kEmptyIdCode);
        return;
    }
    // Players cannot search for themselves; this has its own error code so that the message
    // differs from that for unusable text.
    if (*id == arena::selfId()) {
        LogError(kOwnIdCode);
        return;
    }
    moraline::GetPurseAttackDataReq req;
    req.set_userid(*id);
    sendMsg(ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA, &req, true);
}

void ArenaVisitorInfoViewCxtData::dispose() {
    SCRIPT_HOOK(ArenaVisitorInfoViewCxtData, dispose);
    BaseWindowContextData::dispose();
    // Name and object must match those given in initData, otherwise the registration would outlive
    // the model's use.
    for (const char* name : kAnswers) vell::core::Event::deregisterIn(name, *this, name);
    defenseInfoDatas.reset();
    opponentInfoDatas.reset();
    repelHeroInfoDatas.reset();
}

void ArenaVisitorInfoView::SetWindowId() {
    SCRIPT_HOOK(ArenaVisitorInfoView, SetWindowId);
    setID(vell::ui::ViewType::ArenaVisitorInfo);
}

void ArenaVisitorInfoView::InitWindowData() {
    SCRIPT_HOOK(ArenaVisitorInfoView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "ArenaVisitorInfoView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Binds the input box and the buttons. It needs a model that is already set, because the prompt
// and the search title come from it; with none, it returns before binding a single button.
void ArenaVisitorInfoView::InitWindow() {
    SCRIPT_HOOK(ArenaVisitorInfoView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !contextData) return;
    engine::runtime::Weak<ArenaVisitorInfoView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (auto* input = ui->input_Id) {
        input->setPrompt(contextData->txt_inputText);
        // The handler holds the input box weakly as well as the view, and tests both, since a
        // change event could come when either has gone.
        engine::runtime::Weak<engine::ui::InputTextField> box(input);
        input->onChanged().set([self, box](engine::ui::EventContext&) {
            // Keeps the model's text in step with the box at each change, so the search button
            // reads the model alone.
            if (self && self->contextData && box) self->contextData->currnetInputId = box->text();
        });
    }
    if (ui->btn_opponent)
        bindButton(*ui->btn_opponent, [] {
            // Goes straight to the arena manager. The answer reaches the window through the
            // model's registered GetEnemyDataResp, not through this handler.
            if (auto* arena = ArenaDataMgr::getInstance()) arena->GetEnemyDataReq();
        });
    if (ui->btn_search) {
        ui->btn_search->setTitle(contextData->txt_search);
        bindButton(*ui->btn_search, [self] {
            if (self && self->contextData) self->contextData->GetPurseAttackDataReq();
        });
    }
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* windows = UIMgr::getInstance()) showHelp(*windows, 604);
        });
}

void ArenaVisitorInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaVisitorInfoView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<ArenaVisitorInfoViewCxtData>(data)) {
        // The old model must be disposed before it is replaced, or its registrations for the three
        // answers would stay in place. The same model shown again is kept.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (auto* ui = view()) {
        if (ui->cPage) ui->cPage->setSelectedIndex(0);
        // The box may still hold text from an earlier showing, while a new model has not seen it
        // and no change event announces it. Without this copy the search could refuse an id the
        // player can see.
        if (contextData && ui->input_Id) contextData->currnetInputId = ui->input_Id->text();
    }
    // Passes the stored model, not the argument, so that data of another type leaves the window
    // working with the model it already has.
    UIWindowBase::ShowWindow(contextData);
}

// Draws the whole window whichever answer arrived: the three lists are bound again from the
// model's current rows, then the fixed labels are set.
void ArenaVisitorInfoView::onDisplayUI() {
    SCRIPT_HOOK(ArenaVisitorInfoView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // The list callbacks may run later than this method, so they hold the view weakly and do
    // nothing once it has gone.
    engine::runtime::Weak<ArenaVisitorInfoView> self(this);
    if (ui->list_defenseInfo)
        GameTool::setList<Defense, Bnd::dungeon::UIDefenseInfoItem>(
            *ui->list_defenseInfo, d.defenseInfoDatas,
            [self](int32_t idx, Bnd::dungeon::UIDefenseInfoItem* item, Defense row) {
                if (self) self->onDisplayDefenseInfo(idx, item, row);
            });
    if (ui->list_oppInfo)
        GameTool::setList<Opponent, Bnd::dungeon::UIOpponentInfoItem>(
            *ui->list_oppInfo, d.opponentInfoDatas,
            [self](int32_t idx, Bnd::dungeon::UIOpponentInfoItem* item, Opponent row) {
                if (self) self->onDisplayOpponentInfo(idx, item, row);
            });
    if (ui->list_searchResult)
        GameTool::setList<Repel, Bnd::dungeon::UIRepelHeroInfoItem>(
            *ui->list_searchResult, d.repelHeroInfoDatas,
            [self](int32_t idx, Bnd::dungeon::UIRepelHeroInfoItem* item, Repel row) {
                if (self) self->onDisplayRepelHeroInfo(idx, item, row);
            });
    GameTool::setOptionalLabel(ui->txt_defenseInfo1, d.txt_defenseInfo1);
    GameTool::setOptionalLabel(ui->txt_defenseInfo2, d.txt_defenseInfo2);
    GameTool::setOptionalLabel(ui->txt_opponent1, d.txt_opponent1);
    GameTool::setOptionalLabel(ui->txt_opponent2, d.txt_opponent2);
    GameTool::setOptionalLabel(ui->txt_repel1, d.txt_repel1);
    GameTool::setOptionalLabel(ui->txt_repel2, d.txt_repel2);
    GameTool::setOptionalLabel(ui->txt_title, d.txt_title);
    GameTool::setOptionalLabel(ui->txt_result, d.txt_result);
    UIWindowBase::onDisplayUI();
}

// Only copies finished text. Formatting belongs in GetDefenseRecordResp, where the row is built.
void ArenaVisitorInfoView::onDisplayDefenseInfo(int32_t idx, Bnd::dungeon::UIDefenseInfoItem* item,
                                                const Defense& row) {
    SCRIPT_HOOK(ArenaVisitorInfoView, onDisplayDefenseInfo, idx, item, row);
    if (!item) return;
    GameTool::setOptionalLabel(item->txt_idx, std::to_string(row.idx));
    GameTool::setOptionalLabel(item->txt_visitorName, row.visitorName);
    GameTool::setOptionalLabel(item->txt_visitorId, row.visitorId);
    GameTool::setOptionalLabel(item->txt_time, row.time);
    GameTool::setOptionalLabel(item->txt_info, row.info);
    GameTool::setOptionalLabel(item->txt_arenaScore, row.arenaScore);
    GameTool::setOptionalLabel(item->txt_arenaNum, row.arenaNum);
}

void ArenaVisitorInfoView::onDisplayOpponentInfo(int32_t idx, Bnd::dungeon::UIOpponentInfoItem* item,
                                                 const Opponent& row) {
    SCRIPT_HOOK(ArenaVisitorInfoView, onDisplayOpponentInfo, idx, item, row);
    if (!item) return;
    GameTool::setOptionalLabel(item->txt_idx, std::to_string(row.idx));
    GameTool::setOptionalLabel(item->txt_oppName, row.oppName);
    GameTool::setOptionalLabel(item->txt_oppId, row.txt_oppId);
    GameTool::setOptionalLabel(item->txt_time, row.time);
    GameTool::setOptionalLabel(item->txt_title, row.title);
    GameTool::setOptionalLabel(item->txt_titleInfo, row.titleInfo);
    GameTool::setOptionalLabel(item->txt_fashion, row.fashion);
    GameTool::setOptionalLabel(item->txt_fashionNum, row.fashionNum);
    if (auto* button = item->btn_StrikeBack) {
        button->setData(row);
        engine::runtime::Weak<ArenaVisitorInfoView> self(this);
        // Captures a copy of the row, so a tap uses the opponent last drawn on this item even if
        // the model's list has been replaced since.
        button->onClick().set([self, row](engine::ui::EventContext&) {
            if (self) self->onStrikeBack(row);
        });
    }
}

void ArenaVisitorInfoView::onDisplayRepelHeroInfo(int32_t idx, Bnd::dungeon::UIRepelHeroInfoItem* item,
                                                  const Repel& row) {
    SCRIPT_HOOK(ArenaVisitorInfoView, onDisplayRepelHeroInfo, idx, item, row);
    if (!item) return;
    GameTool::setOptionalLabel(item->txt_heroName, row.heroName);
    GameTool::setOptionalLabel(item->txt_title, row.title);
    GameTool::setOptionalLabel(item->txt_arenaScore, row.arenaScore);
    GameTool::setOptionalLabel(item->txt_arenaScoreNum, row.arenaScoreNum);
    GameTool::setOptionalLabel(item->txt_fashion, row.fashion);
    GameTool::setOptionalLabel(item->txt_fashionNum, row.fashionNum);
    GameTool::setOptionalLabel(item->txt_ShopNum, row.shopNum);
    GameTool::setOptionalLabel(item->txt_arenaRank, row.arenaRank);
    GameTool::setOptionalLabel(item->txt_arenaRankNum, row.arenaRankNum);
    // The head loader wants numbers while the row holds text: "12" becomes 12, and text that is no
    // number, such as "abc", becomes 0.
    if (auto* head = Bnd::as<HeadIconLoader>(item->mc_head))
        head->setHeadAllData(vell::content::parseInt32(row.headIcon).value_or(0),
                             vell::content::parseInt32(row.headFrame).value_or(0));
    if (auto* button = item->btn_Pursuit) {
        button->setData(row);
        engine::runtime::Weak<ArenaVisitorInfoView> self(this);
        // As with strike back, the row is copied into the handler, so the tap pursues the player
        // shown on the item and not a newer search result.
        button->onClick().set([self, row](engine::ui::EventContext&) {
            if (self) self->onPursuitClick(row);
        });
    }
}

// The idle check is made at the tap and not when the row is drawn, because the arena's status can
// change while the list is on screen.
void ArenaVisitorInfoView::onStrikeBack(const Opponent& row) {
    SCRIPT_HOOK(ArenaVisitorInfoView, onStrikeBack, row);
    if (!arenaIdle()) return;
    if (auto* ui = UIMgr::getInstance()) showArenaPursuitView(*ui, ArenaFigthtType::Strike, row.enermyId);
}

// Differs from strike back only in the fight type handed to the pursuit window.
void ArenaVisitorInfoView::onPursuitClick(const Repel& row) {
    SCRIPT_HOOK(ArenaVisitorInfoView, onPursuitClick, row);
    if (!arenaIdle()) return;
    if (auto* ui = UIMgr::getInstance()) showArenaPursuitView(*ui, ArenaFigthtType::Pursuit, row.enermyId);
}

void ArenaVisitorInfoView::DestroyWindow() {
    SCRIPT_HOOK(ArenaVisitorInfoView, DestroyWindow);
    // Items and click handlers are released while the view's objects can still be reached, so this
    // must stay ahead of the base class's DestroyWindow.
    if (auto* ui = view()) {
        for (auto* list : {ui->list_defenseInfo, ui->list_oppInfo, ui->list_searchResult})
            if (list) list->setNumItems(0);
        for (auto* button : {ui->btn_back, ui->btn_opponent, ui->btn_search})
            if (button) button->onClick().clear();
    }
    UIWindowBase::DestroyWindow();
    // Deregisters the answer handlers through the model's dispose. The reset after it makes later
    // callbacks that test contextData do nothing.
    if (contextData) contextData->dispose();
    contextData.reset();
}

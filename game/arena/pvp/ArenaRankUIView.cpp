/*
 * Turns a leaderboard answer into rows and draws them beside the player's own name, score and
 * place. The context registers for answers and then looks for a stored one; both paths end in
 * GetRankListResp, which rebuilds the rows and asks for a redraw. Answers are matched by
 * subRankType, so that id must be settled before one is handled. Disposing the context ends the
 * registration.
 */
#include "game/arena/pvp/ArenaRankUIView.h"

#include "content/tables/RoleRows.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/tasks/TasksLaunchers.h"
#include "model/Data.h"
#include "model/MainRolerDataMgr.h"
#include "model/UserData.h"
#include "net/Event.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using Row = ArenaRankUICxtData::RankItemCxtDat;

const vell::core::MethodTable& ArenaRankUICxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("GetRankListResp", &ArenaRankUICxtData::GetRankListResp)});
    return table;
}

// The order matters: rankType has to be set before getRankData, because getRankType reads it to
// pick the local or cross-server id. This runs from the constructor, so the redraw it triggers can
// come before a window holds the context.
void ArenaRankUICxtData::initData(GameRankType type, SubRankType subType) {
    SCRIPT_HOOK(ArenaRankUICxtData, initData, type, subType);
    rankType = type;
    subRankType = subType;
    // Registered by method name, which must match the entry in eventMethods. dispose undoes it.
    vell::core::Event::registerIn("GetRankListResp", *this, "GetRankListResp");
    // Without a Data instance the player's name and score stay empty, and the leaderboard itself
    // is still loaded.
    if (const Data* data = Data::getInstance()) {
        myScore = std::to_string(data->userData().getUserValue(17));
        if (data->userData().nickName)
            myName = vell::ui::UBBParser::escapePlayerText(data->userData().nickName->Value());
    }
    title = Language::getText("street_txt_jjphb");
    title1 = Language::getText("txt_paiming");
    title2 = Language::getText("txt_wanjiamingcheng");
    title3 = Language::getText("street_txt_jjfs");
    getRankData(subType);
}

// Cross-server boards use the local id plus 20, so 1 becomes 21. Ids from 20 upward are returned
// unchanged, so passing an already shifted id through again is harmless: 21 stays 21.
SubRankType ArenaRankUICxtData::getRankType(SubRankType sub) const {
    SCRIPT_HOOK(ArenaRankUICxtData, getRankType, sub);
    const auto id = static_cast<std::int32_t>(sub);
    return rankType == GameRankType::Cross && id < 20 ? static_cast<SubRankType>(id + 20) : sub;
}

// Switches to a board and stores its shifted id, the one answers are compared with. A stored
// answer takes the same path as one that arrives later; without one, the window is redrawn with
// what the context holds now.
void ArenaRankUICxtData::getRankData(SubRankType sub) {
    SCRIPT_HOOK(ArenaRankUICxtData, getRankData, sub);
    subRankType = getRankType(sub);
    auto* ranks = RankDataMgr::getInstance();
    if (auto stored = ranks ? ranks->getRankData(subRankType) : nullptr)
        GetRankListResp(*stored);
    else
        reDrawUI();
}

void ArenaRankUICxtData::GetRankListResp(const moraline::GetRankListResp& answer) {
    SCRIPT_HOOK(ArenaRankUICxtData, GetRankListResp, answer);
    // Answers for the other leaderboards belong to other screens.
    if (answer.rankmsg().ranktype() != static_cast<std::int32_t>(subRankType)) return;
    listData.clear();
    // Places are counted from 1 in the order of the answer, so the server's order is the ranking;
    // nothing is sorted here.
    std::int32_t idx = 1;
    for (const auto& entry : answer.rankmsg().rankinfo()) {
        Row row;
        row.icon = entry.headicon();
        row.frame = entry.headframe();
        row.idx = idx++;
        row.name = vell::ui::UBBParser::escapePlayerText(entry.nickname());
        row.value = entry.value();
        // An entry whose level has no config row keeps its place and gets an empty levelName.
        const auto* title = MainRolerDataMgr::getLevelData(entry.level());
        row.levelName = title ? vellGameData::realName(*title) : std::string();
        row.userId = entry.userid();
        row.serverId = entry.serverid();
        listData.push_back(std::move(row));
    }
    // The player's own place comes from a separate field of the answer, so it does not depend on
    // the player being among the listed entries.
    myRankLabel = GameRankViewCxtData::rankLabel(answer.myrank());
    reDrawUI();
}

void ArenaRankUICxtData::ShowUserDataReq(std::int64_t userId, std::int64_t serverId) {
    SCRIPT_HOOK(ArenaRankUICxtData, ShowUserDataReq, userId, serverId);
    if (auto* ranks = RankDataMgr::getInstance()) ranks->ShowUserDataReq(userId, serverId);
}

void ArenaRankUICxtData::dispose() {
    SCRIPT_HOOK(ArenaRankUICxtData, dispose);
    BaseWindowContextData::dispose();
    listData.clear();
    vell::core::Event::deregisterIn(*this);
}

void ArenaRankUIView::SetWindowId() {
    SCRIPT_HOOK(ArenaRankUIView, SetWindowId);
    setID(vell::ui::ViewType::ArenaRankUI);
}

void ArenaRankUIView::InitWindowData() {
    SCRIPT_HOOK(ArenaRankUIView, InitWindowData);
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "ArenaRankUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ArenaRankUIView::InitWindow() {
    SCRIPT_HOOK(ArenaRankUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<ArenaRankUIView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showHelp(*windows, 605);
        });
}

// Null or data of another type keeps the current context, and a replaced one is disposed, which
// also ends its event registration. With no context at all the base ShowWindow is not reached.
void ArenaRankUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaRankUIView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<ArenaRankUICxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    UIWindowBase::ShowWindow(contextData);
}

void ArenaRankUIView::onDisplayUI() {
    SCRIPT_HOOK(ArenaRankUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalValue(ui->txt_title, d.title);
    GameTool::setOptionalValue(ui->txt_title1, d.title1);
    GameTool::setOptionalValue(ui->txt_title2, d.title2);
    GameTool::setOptionalValue(ui->txt_title3, d.title3);
    if (auto* mine = ui->com_myInfo) {
        GameTool::setOptionalValue(mine->txt_rank, d.myRankLabel);
        GameTool::setOptionalValue(mine->txt_name, d.myName);
        GameTool::setOptionalValue(mine->txt_score, d.myScore);
    }
    // The renderer captures nothing and works from the row it is given, so it needs no weak
    // reference to the window. The rows are copied, so a later answer can rebuild listData without
    // touching what the list is using.
    if (ui->list_rank)
        GameTool::setVirtualList<Row, Bnd::rank::UIRandItem>(
            *ui->list_rank, std::make_shared<const std::vector<Row>>(d.listData),
            [](int32_t, Bnd::rank::UIRandItem* item, Row row) { GameRankView::renderRow(item, row); });
    UIWindowBase::onDisplayUI();
}

void ArenaRankUIView::DestroyWindow() {
    SCRIPT_HOOK(ArenaRankUIView, DestroyWindow);
    auto* ui = view();
    // The list is emptied and the button handler removed while the UI can still be reached; the
    // context is disposed last.
    if (ui && ui->list_rank) ui->list_rank->setNumItems(0);
    if (ui && ui->btn_back) ui->btn_back->onClick().clear();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

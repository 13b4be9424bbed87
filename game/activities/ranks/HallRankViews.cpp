/*
 * Runs three hall of fame windows: the list of halls, the page for one hall's holder, and the
 * history of a hall. Each context sends its request in its constructor, turns the reply into
 * entries, and asks for a redraw through callbacks that the window's ShowWindow installs. An entry
 * from the list is handed to the holder page on a tap, and its type then selects the holders and
 * the history to request. Windows own their context and dispose it when it is replaced or the
 * window is destroyed. Server records are merged with the hall table, so a hall without a holder
 * still shows the table's default figure.
 */
#include "game/activities/ranks/HallRankViews.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/ListText.h"
#include "content/tables/PetRows.h"
#include "content/tables/RoleRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "model/ArenaText.h"
#include "model/Data.h"
#include "model/FigureLoaders.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/PetDataMgr.h"
#include "model/RankDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Entry = HallRankViewCxtData::HallRankItemCxtData;

namespace {

// Looks the id up in the portrait table. An id without a row gives an empty path, so callers need
// no null check of their own.
std::string portraitPath(std::int32_t id) {
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ROLE_HEAD_PORTRAIT>(id);
    return row ? vellGameData::headIcon(*row) : std::string();
}

std::string framePath(std::int32_t id) {
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ROLE_HEAD_FRAME>(id);
    return row ? vellGameData::headFrameIcon(*row) : std::string();
}

// Ids arrive as text both in messages and in table cells. Text such as "12" gives 12, while "abc"
// is logged and gives 0, so one bad id costs a picture and not the whole list.
std::int32_t idOf(const std::string& text) {
    const auto id = vell::content::parseInt32(text);
    if (!id) DebugTool::LogError("hall of fame: id \"" + text + "\" is no number");
    return id.value_or(0);
}

// A level's display name is stored on its level row; a level without a row gives an empty name.
std::string titleName(std::int32_t level) {
    const auto* row = MainRolerDataMgr::getLevelData(level);
    return row ? vellGameData::realName(*row) : std::string();
}

}  // namespace

// Number 0 means no pet and returns an empty path silently. Another number without a row also
// returns an empty path, but is logged as a data error. The holder page tests for that empty path
// to hide the pet.
std::string HallRankViewCxtData::petSpine(std::int32_t petNo) {
    SCRIPT_HOOK_STATIC(HallRankViewCxtData, petSpine, petNo);
    if (petNo == 0) return {};
    const auto* row = PetDataMgr::getConfig(petNo);
    if (!row) {
        DebugTool::LogError("hall of fame: pet " + std::to_string(petNo) + " has no row");
        return {};
    }
    return vellGameData::spineUrl(*row);
}

// Converts a server record into an entry for both the hall list and the paging list. It does not
// set hallName, heroImage, npcId or type, because those belong to the hall and not to the holder;
// the callers add what they need.
Entry HallRankViewCxtData::holderOf(const moraline::HallFameData& data) {
    SCRIPT_HOOK_STATIC(HallRankViewCxtData, holderOf, data);
    Entry entry;
    entry.petImage = petSpine(data.petid());
    entry.headIcon = portraitPath(idOf(data.headicon()));
    entry.headFrame = framePath(idOf(data.frameicon()));
    entry.rewardTime = arena::dateTime(data.rewardtime());
    entry.skins = MainRolerDataMgr::getFullSkin(
        std::vector<std::int32_t>(data.apparel().begin(), data.apparel().end()));
    // Nicknames are typed by players. Escaping keeps UBB tags inside a name from being read as
    // markup by the text fields.
    entry.name = vell::ui::UBBParser::escapePlayerText(data.nickname());
    entry.levelName = titleName(data.level());
    entry.value = data.value();
    entry.isRobot = false;
    entry.userId = data.userid();
    // The holder's server is not carried over, as the plaques always did.
    entry.serverId = 0;
    return entry;
}

HallRankViewCxtData::HallRankViewCxtData() {
    title = Language::getText("fame_txt_mrt");
    descript = Language::getText("fame_txt_mbts");
    imageBg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::RankingBg, "worshipBg");
    sendMsg(ProtoColID::S_GET_HALL_FAME_LIST, nullptr, true);
    // Feeds the handler an empty message, so that no hall finds a holder and each one gets its
    // table default. The list therefore has content before the server's answer arrives and
    // replaces it.
    GetHallFameListResp(moraline::GetHallFameListResp());
}

// Rebuilds the list from scratch with one entry per row of the hall table. The table decides what
// appears: a record whose type matches no row is dropped, and if two records share a type the
// first one wins.
void HallRankViewCxtData::GetHallFameListResp(const moraline::GetHallFameListResp& msg) {
    SCRIPT_HOOK(HallRankViewCxtData, GetHallFameListResp, msg);
    rankList1.clear();
    auto* halls = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_FAME_HALL>();
    // Without the table the list stays empty, but the redraw still runs so that rows from an
    // earlier reply leave the screen.
    if (!halls) return reDrawUI();
    // Sorting pointers leaves the shared table in its own order and copies no rows. The pointers
    // are used within this call and not stored.
    std::vector<const vellGameData::TC_FAME_HALL*> rows;
    for (const auto& row : *halls) rows.push_back(&row);
    // Lower priority comes first and equal priorities keep their table order. Rows A, B, C with
    // priorities 2, 1, 2 come out as B, A, C.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->priority() < b->priority(); });
    for (const auto* row : rows) {
        const auto it =
            std::find_if(msg.list().begin(), msg.list().end(),
                         [row](const moraline::HallFameData& d) { return d.type() == row->id(); });
        Entry entry;
        if (it != msg.list().end()) {
            entry = holderOf(*it);
        } else {
            // A pet cell of "0" means the default figure has no pet. Other text goes through idOf,
            // so a cell that is no number is logged and also ends without a pet.
            entry.petImage = row->pet_img() != "0" ? petSpine(idOf(row->pet_img())) : std::string();
            entry.headIcon = portraitPath(idOf(row->head_portrait()));
            entry.headFrame = framePath(idOf(row->head_frame()));
            entry.name = vellGameData::realName(*row);
            entry.levelName = vellGameData::realTitle(*row);
            entry.value = std::to_string(row->honor_points());
            // Marks a holder made up from the table. The holder page reads this flag to draw the
            // figure from npcId instead of skins and to hide the history button.
            entry.isRobot = true;
        }
        // Hall fields come from the table for real and default holders alike. They have to be set
        // after the branch, since assigning the result of holderOf replaces the whole entry.
        entry.hallName = vellGameData::real_Fame_hall_name(*row);
        entry.heroImage = vellGameData::heroImage(*row);
        entry.npcId = vell::content::parseInt32(row->img()).value_or(0);
        // The row id doubles as the type, and it is what the later requests for a hall's holders
        // and history send.
        entry.type = row->id();
        rankList1.push_back(std::move(entry));
    }
    reDrawUI();
}

const vell::core::MethodTable& HallRankViewCxtData::eventMethods() const {
    // Built once on the first call and then shared by all instances, so it may hold member
    // pointers but nothing that belongs to one object.
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("GetHallFameListResp", &HallRankViewCxtData::GetHallFameListResp)});
    return table;
}

// Asks for the history of one hall. No list is created here: the window takes a missing list as a
// reply still on its way and draws no rows until it exists.
HallRankUICxtData::HallRankUICxtData(std::int32_t type) : rankType(type) {
    title = Language::getText("fame_txt_lshjmd");
    title1 = Language::getText("fame_txt_wjxx");
    title2 = Language::getText("fame_txt_hjsjf");
    title3 = Language::getText("fame_txt_hjsj");
    moraline::GetHallFameHistoryReq req;
    req.set_type(type);
    sendMsg(ProtoColID::S_GET_HALL_FAME_HISTORY, &req, true);
}

void HallRankUICxtData::GetHallFameHistoryResp(const moraline::GetHallFameHistoryResp& msg) {
    SCRIPT_HOOK(HallRankUICxtData, GetHallFameHistoryResp, msg);
    // Replaces an earlier list and at the same time marks the reply as received. A hall without
    // history thus ends up with an empty list, which the window treats differently from no list.
    rankList.emplace();
    const std::string server = Language::getText("fame_txt_qf") + ":";
    for (const auto& data : msg.list()) {
        Entry row;
        // These two fields hold ids as text here, whereas holderOf puts picture paths into them.
        // The history window turns them back into numbers; an id that is no number is stored as
        // "0".
        row.headIcon = std::to_string(idOf(data.headicon()));
        row.headFrame = std::to_string(idOf(data.frameicon()));
        row.name = vell::ui::UBBParser::escapePlayerText(data.nickname());
        row.rewardTime = arena::dateTime(data.rewardtime());
        row.serverName = server;
        row.skins = MainRolerDataMgr::getFullSkin(
            std::vector<std::int32_t>(data.apparel().begin(), data.apparel().end()));
        row.value = data.value();
        row.userId = data.userid();
        // The server is kept here, unlike in holderOf, and is passed on with the user id when a
        // row is tapped.
        row.serverId = data.serverid();
        rankList->push_back(std::move(row));
    }
    reDrawUI();
}

const vell::core::MethodTable& HallRankUICxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("GetHallFameHistoryResp", &HallRankUICxtData::GetHallFameHistoryResp)});
    return table;
}

HallWorshipCxtData::HallWorshipCxtData(const Entry& record) {
    honorLabel = hornorLabel = Language::getText("fame_txt_ryjf");
    titleLabel = Language::getText("fame_txt_wdtx");
    descriptLabel = Language::getText("fame_txt_tjjl");
    buttonLabel = Language::getText("fame_btn_tj");
    worshipLabel = Language::getText("fame_txt_ytj");
    buttonLabel2 = Language::getText("fame_txt_lshjmd");
    // The user data or its level property may not exist yet; the level then counts as 0, and if
    // that has no row the title and reward texts are left untouched.
    const Data* data = Data::getInstance();
    const std::int32_t ownLevel =
        data && data->userData().level ? static_cast<std::int32_t>(data->userData().level->Value()) : 0;
    if (const auto* row = MainRolerDataMgr::getLevelData(ownLevel)) {
        levelLabel = vellGameData::realName(*row);
        // The reward depends on the level of the player looking at the page, not on the holder's,
        // which is why paging through holders does not recompute it.
        rewardValue = std::to_string(row->diamond());
    }
    rewardIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, "1");
    heroImageBg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::RankingBg, "worshipBg");
    myhornorScore = record.value;
    // Fills the page from the tapped entry, so there is something to draw before the server's list
    // of holders arrives.
    parseHallData(record);
    // Follows the property that says whether worship has been done. A change calls lightUI and not
    // a full redraw, so the figure and head are not loaded again. The callback captures this, so
    // the subscription must not outlive the context.
    addPropertyChange<bool>("HallRankWorshipData", [this](const bool&, const bool& current, bool) {
        isWorship = current;
        lightUI();
    });
    moraline::GetHallFameByTypeReq req;
    req.set_type(record.type);
    sendMsg(ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE, &req, true);
}

// Spreads an entry over the fields the window draws. It serves both the tapped entry and each page
// turn, so a new per-holder field has to be copied here to change while paging.
void HallWorshipCxtData::parseHallData(const Entry& entry) {
    SCRIPT_HOOK(HallWorshipCxtData, parseHallData, entry);
    serverId = entry.serverId;
    userId = entry.userId;
    headIconId = entry.headIcon;
    headFrameId = entry.headFrame;
    heroImage = entry.heroImage;
    isRobot = entry.isRobot;
    type = entry.type;
    // Set once from the tapped entry. Entries from the paging list carry no hall name, so copying
    // it on each page turn would blank the title.
    if (rankName.empty()) rankName = entry.hallName;
    // The name "Ann" with the level name "Knight" becomes "Ann(Knight)".
    userName = entry.name + "(" + entry.levelName + ")";
    score = entry.value;
    skinsList = entry.skins;
    petImage = entry.petImage;
    heroId = entry.npcId;
}

// Steps back through the holders and wraps at the start: with three of them, index 0 goes to 2,
// then to 1. Returns false and draws nothing when the list has not arrived or has fewer than two
// entries.
bool HallWorshipCxtData::moveLeft() {
    SCRIPT_HOOK(HallWorshipCxtData, moveLeft);
    if (!allList || allList->size() <= 1) return false;
    idx = idx <= 0 ? static_cast<std::int32_t>(allList->size()) - 1 : idx - 1;
    parseHallData((*allList)[static_cast<std::size_t>(idx)]);
    reDrawUI();
    return true;
}

bool HallWorshipCxtData::moveRight() {
    SCRIPT_HOOK(HallWorshipCxtData, moveRight);
    if (!allList || allList->size() <= 1) return false;
    // Wraps at the end: with three holders, index 2 gives 3, which is not below the size, so it
    // returns to 0. The size is cast to a signed type to match idx.
    idx = idx + 1 >= static_cast<std::int32_t>(allList->size()) ? 0 : idx + 1;
    parseHallData((*allList)[static_cast<std::size_t>(idx)]);
    reDrawUI();
    return true;
}

// Sends the request and changes nothing on the page. The button's state follows the
// HallRankWorshipData property, and the rewards come with the reply.
void HallWorshipCxtData::HallFameWorshipReq() {
    SCRIPT_HOOK(HallWorshipCxtData, HallFameWorshipReq);
    sendMsg(ProtoColID::S_HALL_FAME_WORSHIP, nullptr, true);
}

// Adds the holders to the paging list without moving idx or the holder on show. The tapped entry
// stays on screen until the player turns a page, and lightUI is enough to bring up the arrows.
void HallWorshipCxtData::GetHallFameByTypeResp(const moraline::GetHallFameByTypeResp& msg) {
    SCRIPT_HOOK(HallWorshipCxtData, GetHallFameByTypeResp, msg);
    if (!allList) allList.emplace();
    for (const auto& data : msg.list()) {
        Entry entry = HallRankViewCxtData::holderOf(data);
        // holderOf leaves the type unset. Since parseHallData copies it back into the context on a
        // page turn, an entry without it would make the history button ask for the wrong hall.
        entry.type = type;
        allList->push_back(std::move(entry));
        isRobot = false;
    }
    lightUI();
}

void HallWorshipCxtData::HallFameWorshipResp(const moraline::HallFameWorshipResp& msg) {
    SCRIPT_HOOK(HallWorshipCxtData, HallFameWorshipResp, msg);
    // A result other than 0 is a refusal: no rewards window opens and the page stays as it is.
    if (msg.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, msg.reward());
}

const vell::core::MethodTable& HallWorshipCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("GetHallFameByTypeResp", &HallWorshipCxtData::GetHallFameByTypeResp),
         vell::core::method("HallFameWorshipResp", &HallWorshipCxtData::HallFameWorshipResp)});
    return table;
}

void HallRankUIView::SetWindowId() {
    SCRIPT_HOOK(HallRankUIView, SetWindowId);
    setID(ViewType::HallRank);
}

void HallRankUIView::InitWindowData() {
    SCRIPT_HOOK(HallRankUIView, InitWindowData);
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "HallRankUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void HallRankUIView::InitWindow() {
    SCRIPT_HOOK(HallRankUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // Button handlers can be called after the window is gone. The weak reference is tested on each
    // click, so a late one does nothing.
    engine::runtime::Weak<HallRankUIView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showHelp(*windows, 2700);
        });
}

void HallRankUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HallRankUIView, ShowWindow, context);
    // A context of another type, or none, leaves the current one in place, so the window can be
    // shown again with what it had. Without any context nothing is shown.
    if (auto typed = std::dynamic_pointer_cast<HallRankViewCxtData>(context)) {
        // The old context is disposed before it is let go. The comparison prevents showing the
        // window again with the same context from disposing the one about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    engine::runtime::Weak<HallRankUIView> self(this);
    // The window owns the context and the context holds this callback, so a strong reference here
    // would keep both alive. Replies arriving from now on redraw through it.
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
}

void HallRankUIView::onDisplayUI() {
    SCRIPT_HOOK(HallRankUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, contextData->title);
    if (ui->txt_descript) GameTool::setTextLabel(*ui->txt_descript, contextData->descript);
    if (auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(ui->bg)) bg->loadImg(contextData->imageBg);
    if (!ui->list_rank) return;
    // The list gets its own copy of the entries. A later reply clears and refills rankList1, and
    // rows rendered on demand must not read it halfway through.
    GameTool::setList<Entry, Bnd::rank::UIHallRankItem2>(
        *ui->list_rank, std::make_shared<const std::vector<Entry>>(contextData->rankList1),
        [](int32_t index, Bnd::rank::UIHallRankItem2* item, Entry entry) {
            if (!item) return;
            if (auto* head = dynamic_cast<HeadIconLoader*>(item->mc_icon))
                head->setHeadAllData(entry.headIcon, entry.headFrame);
            GameTool::setOptionalValue(item->txt_name, entry.name);
            GameTool::setOptionalValue(item->txt_title, entry.hallName);
            GameTool::setOptionalValue(item->txt_areal, entry.serverName);
            item->setData(entry);
            // The name is the key by which getButton finds this row again, so the two have to use
            // the same format.
            item->setName(std::to_string(index));
            // The handler keeps its own copy of the entry, because a tap comes long after the
            // render call and its arguments have ended.
            item->onClick().set([entry](engine::ui::EventContext&) {
                if (auto* windows = vell::ui::UIMgr::getInstance()) showHallWorshipView(*windows, entry);
            });
        });
}

// Lets a guide point at a row of the list: a name that guideItemIndex resolves to an index is
// looked up among the rows by that index as text. Other names go to the base class.
engine::ui::UiObject* HallRankUIView::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(HallRankUIView, getButton, buttonName);
    if (const auto index = guideItemIndex(buttonName)) {
        auto* ui = view();
        return ui && ui->list_rank ? ui->list_rank->getChild(std::to_string(*index)) : nullptr;
    }
    return UIWindowBase::getButton(buttonName);
}

void HallRankUIView::back() {
    SCRIPT_HOOK(HallRankUIView, back);
    UIWindowBase::back();
    // Going back also destroys the window, so the next opening starts with a new context and a new
    // request.
    if (auto* windows = vell::ui::UIMgr::getInstance()) DestroyHallRank(*windows);
}

void HallRankUIView::DestroyWindow() {
    SCRIPT_HOOK(HallRankUIView, DestroyWindow);
    // The rows are removed while the component still exists, before the base class tears the
    // window down.
    if (auto* ui = view(); ui && ui->list_rank) ui->list_rank->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void HallHistoryRankUIView::SetWindowId() {
    SCRIPT_HOOK(HallHistoryRankUIView, SetWindowId);
    setID(ViewType::HallHistoryRank);
}

void HallHistoryRankUIView::InitWindowData() {
    SCRIPT_HOOK(HallHistoryRankUIView, InitWindowData);
    // The base class fills in the window settings first. Only the resource names are replaced
    // afterwards; the other way round the base could overwrite them.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "HallHistoryRankUI";
}

void HallHistoryRankUIView::InitWindow() {
    SCRIPT_HOOK(HallHistoryRankUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<HallHistoryRankUIView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->close();
    });
}

void HallHistoryRankUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HallHistoryRankUIView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<HallRankUICxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // Headings are set here and not in onDisplayUI, which returns early until the history has
    // arrived. The window thus has its titles while it waits.
    if (auto* ui = view()) {
        GameTool::setOptionalValue(ui->txt_title, contextData->title);
        GameTool::setOptionalValue(ui->txt_title1, contextData->title1);
        GameTool::setOptionalValue(ui->txt_title2, contextData->title2);
        GameTool::setOptionalValue(ui->txt_title3, contextData->title3);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
    engine::runtime::Weak<HallHistoryRankUIView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
}

void HallHistoryRankUIView::onDisplayUI() {
    SCRIPT_HOOK(HallHistoryRankUIView, onDisplayUI);
    auto* ui = view();
    // Tells a missing list from an empty one: before the reply the rows are left alone, whereas an
    // empty reply carries on and clears them.
    if (!ui || !contextData || !contextData->rankList || !ui->list_rank) return;
    GameTool::setList<Entry, Bnd::rank::UIHallHistroryRankItem>(
        *ui->list_rank, std::make_shared<const std::vector<Entry>>(*contextData->rankList),
        [](int32_t, Bnd::rank::UIHallHistroryRankItem* item, Entry entry) {
            if (!item) return;
            // The head fields hold numbers as text here, so "12" is passed as the id 12. The hall
            // list passes paths from the same fields, which is why the two calls differ.
            if (auto* head = dynamic_cast<HeadIconLoader*>(item->mc_icon))
                head->setHeadAllData(vell::content::parseInt32(entry.headIcon).value_or(0),
                                     vell::content::parseInt32(entry.headFrame).value_or(0));
            GameTool::setOptionalValue(item->txt_name, entry.name);
            GameTool::setOptionalValue(item->txt_areal, entry.serverName);
            GameTool::setOptionalValue(item->txt_value, entry.value);
            GameTool::setOptionalValue(item->txt_time, entry.rewardTime);
            // Copies just the two ids into the handler, which needs nothing else of the entry to
            // request the player's data.
            const auto userId = entry.userId;
            const auto serverId = entry.serverId;
            item->onClick().set([userId, serverId](engine::ui::EventContext&) {
                if (auto* ranks = RankDataMgr::getInstance()) ranks->ShowUserDataReq(userId, serverId);
            });
        });
}

void HallHistoryRankUIView::DestroyWindow() {
    SCRIPT_HOOK(HallHistoryRankUIView, DestroyWindow);
    if (auto* ui = view(); ui && ui->list_rank) ui->list_rank->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void HallWorshipUIView::SetWindowId() {
    SCRIPT_HOOK(HallWorshipUIView, SetWindowId);
    setID(ViewType::HallWorship);
}

void HallWorshipUIView::InitWindowData() {
    SCRIPT_HOOK(HallWorshipUIView, InitWindowData);
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "HallWorshipUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void HallWorshipUIView::InitWindow() {
    SCRIPT_HOOK(HallWorshipUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<HallWorshipUIView> self(this);
    // Looks the context up at the moment of the tap. InitWindow can run before a context is
    // assigned, and ShowWindow may swap it later, so a pointer taken here would be missing or
    // stale.
    auto model = [self]() -> HallWorshipCxtData* { return self ? self->contextData.get() : nullptr; };
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_fight)
        bindButton(*ui->btn_fight, [model] {
            if (auto* m = model()) m->HallFameWorshipReq();
        });
    if (ui->btn_history)
        bindButton(*ui->btn_history, [model] {
            // Uses the type of the entry on show, which is the same hall for all pages, so the
            // history does not depend on the page.
            if (auto* m = model())
                if (auto* windows = vell::ui::UIMgr::getInstance())
                    showHallHistoryRankView(*windows, m->type);
        });
    if (ui->btn_left)
        bindButton(*ui->btn_left, [model] {
            if (auto* m = model()) m->moveLeft();
        });
    if (ui->btn_right)
        bindButton(*ui->btn_right, [model] {
            if (auto* m = model()) m->moveRight();
        });
    if (ui->mc_imageBg) {
        swipe_ = std::make_unique<engine::ui::SwipeGesture>(*ui->mc_imageBg, 50);
        swipe_->onAction().set([self](engine::ui::EventContext&) {
            // swipe_ is tested as well as the window, because DestroyWindow resets it while the
            // window object can still exist.
            if (self && self->swipe_) self->onSwipe(self->swipe_->velocity().x);
        });
    }
    if (ui->mc_headIcon)
        bindButton(*ui->mc_headIcon, [model] {
            auto* m = model();
            // User id 0 means there is no player behind the figure, so a tap on the head sends no
            // request.
            if (!m || m->userId == 0) return;
            if (auto* ranks = RankDataMgr::getInstance()) ranks->ShowUserDataReq(m->userId, m->serverId);
        });
}

void HallWorshipUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HallWorshipUIView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<HallWorshipCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // Both callbacks are in place before the first draw, so a redraw or a light update requested
    // from here on reaches this window.
    engine::runtime::Weak<HallWorshipUIView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    contextData->onLightUI = [self] {
        if (self) self->onLightUI();
    };
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

// The small update: worship state and paging arrows, without touching pictures or the figure. The
// context calls it when worship is done or the holders arrive.
void HallWorshipUIView::onLightUI() {
    SCRIPT_HOOK(HallWorshipUIView, onLightUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (ui->cStatus) ui->cStatus->setSelectedIndex(contextData->isWorship ? 1 : 0);
    // The same condition moveLeft and moveRight test, so the arrows are visible exactly when a tap
    // would turn the page. One holder alone keeps them hidden.
    const bool paging = contextData->allList && contextData->allList->size() > 1;
    if (ui->btn_left) ui->btn_left->setVisible(paging);
    if (ui->btn_right) ui->btn_right->setVisible(paging);
}

// The full redraw, run on showing the window and on each page turn. It copes with a missing widget
// by skipping it, so a layout without some of them still works.
void HallWorshipUIView::onDisplayUI() {
    SCRIPT_HOOK(HallWorshipUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->txt_label) EmojiMgr::addSysText(*ui->txt_label);
    if (ui->cStatus) ui->cStatus->setSelectedIndex(d.isWorship ? 1 : 0);
    GameTool::setOptionalLabel(ui->txt_label2, d.worshipLabel);
    GameTool::setOptionalLabel(ui->txt_title, d.rankName);
    if (ui->txt_name) {
        GameTool::setTextLabel(*ui->txt_name, d.userName);
        GameTool::setTextValue(*ui->txt_name, d.areaName);
    }
    if (ui->txt_score) {
        GameTool::setTextLabel(*ui->txt_score, d.hornorLabel);
        GameTool::setTextValue(*ui->txt_score, d.myhornorScore);
    }
    if (ui->txt_level) {
        GameTool::setTextLabel(*ui->txt_level, d.titleLabel);
        GameTool::setTextValue(*ui->txt_level, d.levelLabel);
    }
    if (ui->txt_label) {
        GameTool::setTextLabel(*ui->txt_label, d.descriptLabel);
        GameTool::setTextValue(*ui->txt_label, d.rewardValue);
    }
    // The button's caption sits in a child called "title". A button without that child, or with
    // one that is no text field, is left as it is.
    auto buttonText = [](engine::ui::UiObject* button, const std::string& text) {
        auto* box = button ? button->as<engine::ui::Component>() : nullptr;
        if (auto* title = box ? box->getChild("title") : nullptr)
            if (auto* field = title->as<engine::ui::TextField>()) GameTool::setTextValue(*field, text);
    };
    buttonText(ui->btn_fight, d.buttonLabel);
    buttonText(ui->btn_history, d.buttonLabel2);
    if (auto* head = Bnd::as<HeadIconLoader>(ui->mc_headIcon))
        head->setHeadAllData(d.headIconId, d.headFrameId);
    // A default holder from the table has no history to open, so the button is hidden for it.
    if (ui->btn_history) ui->btn_history->setVisible(!d.isRobot);
    // A default holder is drawn from the hero id in the table and a player from the skins worn.
    // The pet is set in both cases, since the loader would otherwise keep the pet of the holder
    // shown before.
    if (auto* figure = Bnd::as<HeroPetLoader>(ui->mc_hero)) {
        if (d.isRobot)
            figure->setHero(d.heroId);
        else
            figure->setSkins(d.skinsList);
        // No pet image hides the widget's pet.
        if (d.petImage.empty())
            figure->setPet(0);
        else
            figure->setPet(d.petImage);
    }
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(d.heroImageBg);
    if (ui->cPetStatus) ui->cPetStatus->setSelectedIndex(d.petImage.empty() ? 0 : 1);
    // Finishes with the light update so that the arrows match the list as well; a full redraw
    // leaves nothing for the caller to refresh.
    onLightUI();
}

// Turns a page when the horizontal speed is beyond 5 in either direction: 6 moves right, -6 moves
// left, and exactly 5 or -5 counts as no swipe. With fewer than two holders the move itself does
// nothing.
void HallWorshipUIView::onSwipe(float velocityX) {
    SCRIPT_HOOK(HallWorshipUIView, onSwipe, velocityX);
    if (!contextData) return;
    if (velocityX > 5)
        contextData->moveRight();
    else if (velocityX < -5)
        contextData->moveLeft();
}

void HallWorshipUIView::DestroyWindow() {
    SCRIPT_HOOK(HallWorshipUIView, DestroyWindow);
    // The gesture goes first, so no swipe can reach the context while the rest is taken down.
    if (swipe_) swipe_->dispose();
    swipe_.reset();
    // The figure is released while the component tree can still be reached, ahead of the base
    // class's teardown.
    if (auto* ui = view())
        if (auto* figure = dynamic_cast<HeroPetLoader*>(ui->mc_hero)) figure->release();
    UIWindowBase::DestroyWindow();
    // Disposed last and then dropped. The null tests here and above let a second call pass without
    // effect on the context.
    if (contextData) contextData->dispose();
    contextData.reset();
}

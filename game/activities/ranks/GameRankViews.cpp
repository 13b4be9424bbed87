/*
 * Runs the three ranking windows: the menu with a card per board group, the board window with its
 * tabs, and the result of a worship. Each window owns a context object that turns server messages
 * into display texts; the menu and board contexts then ask for a redraw through a hook the window
 * sets in ShowWindow. A card opens the board window, its tabs pick a board number, and that number
 * decides the column labels, the value format and the worship bit. A successful worship reply
 * opens the result window, whose context is filled once in its constructor. On teardown a window
 * disposes its context and lets go of it.
 */
#include "game/activities/ranks/GameRankViews.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RoleRows.h"
#include "content/tables/TextRows.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Transition.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/heroes/HeroGrowthText.h"
#include "model/BagDataMgr.h"
#include "model/Data.h"
#include "model/DungeonDataMgr.h"
#include "model/FigureLoaders.h"
#include "model/FormulaUtils.h"
#include "model/HeadIconLoader.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UBBParser;
using vell::ui::ViewType;

namespace {

std::vector<std::int32_t> idsOf(const google::protobuf::RepeatedField<std::int32_t>& list) {
    return {list.begin(), list.end()};
}

// A level without a config row gives an empty title.
std::string titleName(std::int32_t level) {
    const auto* row = MainRolerDataMgr::getLevelData(level);
    return row ? vellGameData::realName(*row) : std::string();
}

// The dungeon board's value: the number as the stage text, "" (logged) for a malformed one.
std::string dungeonValue(const std::string& value) {
    const auto number = vell::content::parseInt32(value);
    if (!number) {
        DebugTool::LogError("rank: dungeon value \"" + value + "\" is no number");
        return {};
    }
    return FormulaUtils::parseRankDungeonValue(*number);
}

}  // namespace

GameRankMainCxtData::GameRankMainCxtData() {
    title = Language::getText("rank_txt_phb");
    descript = Language::getText("rank_txt_mbhdzs");
    label = Language::getText("txt_shishangli");
    // A menu the manager already holds goes through the same handler as a live message, so the
    // cards exist before the window is first drawn. Later messages replace them through the
    // registration below.
    if (auto* ranks = RankDataMgr::getInstance())
        if (auto menu = ranks->getRankMainMenuData()) RankEntryDataMsg(*menu);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::RankingBg, "RankingBg");
    vell::core::Event::registerIn("RankEntryDataMsg", *this, "RankEntryDataMsg");
}

// Replaces the whole card list. Entry type 1 becomes the local card and any other type the cross
// one, both for the title and for the board group that a tap opens.
void GameRankMainCxtData::RankEntryDataMsg(const moraline::RankEntryDataMsg& msg) {
    SCRIPT_HOOK(GameRankMainCxtData, RankEntryDataMsg, msg);
    listData.clear();
    for (const auto& entry : msg.rankdata()) {
        RankMenuCxt card;
        card.title = Language::getText(entry.type() == 1 ? "rank_txt_bfphb" : "rank_txt_kfphb");
        // The nickname is written by a player, so it is escaped before a text field could read it
        // as markup.
        card.name = UBBParser::escapePlayerText(entry.nickname());
        card.value = entry.value();
        card.skinsList = MainRolerDataMgr::getFullSkin(idsOf(entry.weardata()));
        card.type = entry.type() == 1 ? GameRankType::Local : GameRankType::Cross;
        listData.push_back(std::move(card));
    }
    // The cards follow the numeric order of GameRankType, not the order of the message;
    // renumbering that enum would reorder the menu.
    std::stable_sort(listData.begin(), listData.end(), [](const RankMenuCxt& a, const RankMenuCxt& b) {
        return static_cast<int>(a.type) < static_cast<int>(b.type);
    });
    reDrawUI();
}

void GameRankMainCxtData::dispose() {
    SCRIPT_HOOK(GameRankMainCxtData, dispose);
    // Deregistering comes first, so no further menu message is delivered to a context that is
    // being emptied.
    vell::core::Event::deregisterIn(*this);
    listData.clear();
    BaseWindowContextData::dispose();
}

// The name here must equal the method name given to registerIn in the constructor, since that
// string is how the event finds its handler.
const vell::core::MethodTable& GameRankMainCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("RankEntryDataMsg", &GameRankMainCxtData::RankEntryDataMsg)});
    return table;
}

// Sets the texts that do not depend on the tab. The rows and column titles are filled later by
// onTabChange, which the window calls from ShowWindow. A type other than Local or Cross leaves the
// title and the three tab labels untouched.
GameRankViewCxtData::GameRankViewCxtData(GameRankType type, SubRankType subType)
    : rankType(type), subRankType(subType) {
    vell::core::Event::registerIn("GetRankListResp", *this, "GetRankListResp");
    worshipLabel = Language::getText("rank_txt_ymb");
    buttonLabel = Language::getText("rank_btn_mb");
    if (const Data* data = Data::getInstance(); data && data->userData().nickName)
        myName = data->userData().nickName->Value();
    title1 = Language::getText("txt_paiming");
    title2 = Language::getText("txt_wanjiamingcheng");
    if (type == GameRankType::Local || type == GameRankType::Cross) {
        title = Language::getText(type == GameRankType::Local ? "rank_txt_bfphb" : "rank_txt_kfphb");
        label2 = Language::getText(type == GameRankType::Local ? "rank_txt_jqb" : "rank_txt_lmb");
        label1 = Language::getText("rank_txt_ssb");
        label3 = Language::getText("rank_txt_qmdb");
    }
    // The worship flags can change while the window is open, for example after a worship. The
    // listener stores them and tests them against the board selected at that moment, not the one
    // given to the constructor.
    addPropertyChange<std::int64_t>("RankWorshipData",
                                    [this](const std::int64_t&, const std::int64_t& current, bool) {
                                        currentWorshipData = current;
                                        canMoBai = worshipOpen(current, subRankType);
                                        reDrawUI();
                                    });
}

// Turns a tab index into a board number. Local tabs 0, 1, 2 give boards 1, 2, 3. Cross boards are
// numbered 20 higher and their second tab is board 4, so cross tabs 0, 1, 2 give 21, 24, 23.
SubRankType GameRankViewCxtData::boardOfTab(GameRankType type, int index) {
    SCRIPT_HOOK_STATIC(GameRankViewCxtData, boardOfTab, type, index);
    if (type != GameRankType::Cross) return static_cast<SubRankType>(index + 1);
    const int board = index == 1 ? 4 : index + 1;
    return static_cast<SubRankType>(board < 20 ? board + 20 : board);
}

// Ranks 1 to 9999 are printed as they are; 0 and anything from 10000 on become "9999+".
std::string GameRankViewCxtData::rankLabel(std::int32_t myRank) {
    SCRIPT_HOOK_STATIC(GameRankViewCxtData, rankLabel, myRank);
    return myRank != 0 && myRank <= 9999 ? std::to_string(myRank) : std::string("9999+");
}

// Bit n of the flags marks board n as already worshipped. With flags 2, bit 1 is set, so board 1
// is closed and board 2 is open. Board numbers outside 0 to 62 count as open, which also keeps the
// shift within the positive range of an int64.
bool GameRankViewCxtData::worshipOpen(std::int64_t flags, SubRankType board) {
    const auto bit = static_cast<std::int32_t>(board);
    return bit < 0 || bit >= 63 || (flags & (std::int64_t{1} << bit)) == 0;
}

void GameRankViewCxtData::setColumns(SubRankType board) {
    SCRIPT_HOOK(GameRankViewCxtData, setColumns, board);
    // Case 4 is the one that changes title2, so it is reset first; otherwise that heading would
    // stay on after a switch to another tab.
    title2 = Language::getText("txt_wanjiamingcheng");
    // The remainder lets a cross board share the labels of its local counterpart: 21 is handled as
    // 1, 23 as 3 and 24 as 4.
    switch (static_cast<int>(board) % 20) {
        case 1:
            title3 = myValueLabel = Language::getText("txt_shishangli");
            break;
        case 2:
            title3 = myValueLabel = Language::getText("rank_txt_jq");
            break;
        case 3:
            title3 = myValueLabel = Language::getText("rank_txt_qmdb");
            break;
        // Here the list column and the player's own bar carry different labels, unlike in cases 1
        // to 3.
        case 4:
            title2 = Language::getText("role_txt_lm");
            title3 = Language::getText("rank_txt_qf");
            myValueLabel = Language::getText("txt_shishangli");
            break;
        case 5:
            myValueLabel = title3;
            break;
        default:
            break;
    }
}

// Switches the labels, the worship state and, if the manager holds it, the list of the chosen
// board. subRankType must be set before GetRankListResp is called, because that handler works out
// canMoBai from it.
void GameRankViewCxtData::onTabChange(int index) {
    SCRIPT_HOOK(GameRankViewCxtData, onTabChange, index);
    const auto board = boardOfTab(rankType, index);
    setColumns(board);
    subRankType = board;
    canMoBai = worshipOpen(currentWorshipData, subRankType);
    // With no list held for the board, the rows change when a GetRankListResp event arrives. The
    // redraw below is needed in that case too, to show the new labels.
    if (auto* ranks = RankDataMgr::getInstance())
        if (auto list = ranks->getRankData(board)) GetRankListResp(*list);
    reDrawUI();
}

// The player's own value as the client knows it, used when the rank list supplied none. The board
// number is compared unfolded, so 21 to 24 give an empty text, as does a missing data source for
// boards 1 and 3.
std::string GameRankViewCxtData::ownFigure(std::int32_t board) const {
    switch (board) {
        case 1:
            if (const Data* data = Data::getInstance(); data && data->userData().fashion)
                return std::to_string(data->userData().fashion->Value());
            return {};
        case 3:
            if (auto* heroes = HeroDataMgr::getInstance()) return std::to_string(heroes->totalIntimacy());
            return {};
        case 2: {
            const auto* dungeon = DungeonDataMgr::getInstance();
            if (!dungeon) return dungeonValue("0");
            // The two indexes are joined as digits, not added: task 12 and stage 3 make "123",
            // which dungeonValue parses back into one number and turns into the stage text.
            // Without a manager the number is 0.
            return dungeonValue(std::to_string(dungeon->taskIdx()) + std::to_string(dungeon->curStageIdx()));
        }
        default:
            return {};
    }
}

void GameRankViewCxtData::GetRankListResp(const moraline::GetRankListResp& msg) {
    SCRIPT_HOOK(GameRankViewCxtData, GetRankListResp, msg);
    // The board number in the message, not the selected tab, decides how the values below are
    // formatted.
    const std::int32_t board = msg.rankmsg().ranktype();
    listData.clear();
    // The position in the message is the rank shown, counted from 1; the entries are not sorted
    // here.
    std::int32_t idx = 1;
    for (const auto& entry : msg.rankmsg().rankinfo()) {
        RankItemCxtDat row;
        row.idx = idx++;
        row.name = UBBParser::escapePlayerText(entry.nickname());
        // Board 2 sends an encoded stage number that needs translating; other boards send text
        // that is shown as it is.
        row.value = board == 2 ? dungeonValue(entry.value()) : entry.value();
        row.levelName = titleName(entry.level());
        row.vipLevel = std::to_string(entry.viplv());
        row.icon = entry.headicon();
        row.frame = entry.headframe();
        row.userId = entry.userid();
        row.serverId = entry.serverid();
        listData.push_back(std::move(row));
    }
    myValue.clear();
    const auto count = static_cast<std::int32_t>(listData.size());
    if (msg.myrank() >= 1 && msg.myrank() < count) {
        // The player's entry is found by user id rather than by using the rank as an index.
        const auto own = playerID();
        for (const auto& entry : msg.rankmsg().rankinfo())
            if (entry.userid() == own) {
                myValue = board == 2 ? dungeonValue(entry.value()) : entry.value();
                break;
            }
    }
    // An own value that is still empty here falls back to the figure the client holds itself.
    if (myValue.empty()) myValue = ownFigure(board);
    myRankLabel = rankLabel(msg.myrank());
    // These two boards show a fixed text in place of the player's rank and no own value. This has
    // to follow the general steps above, since it overrides their results.
    if (board == 4 || board == 24) {
        myValue.clear();
        myRankLabel = Language::getText("rank_txt_swjrlm");
    }
    canMoBai = worshipOpen(currentWorshipData, subRankType);
    reDrawUI();
}

// Asks for a worship on the board currently selected. canMoBai is not touched here; it follows the
// RankWorshipData flags.
void GameRankViewCxtData::WorshipReq() {
    SCRIPT_HOOK(GameRankViewCxtData, WorshipReq);
    moraline::WorshipReq req;
    req.set_ranktype(static_cast<std::int32_t>(subRankType));
    sendMsg(ProtoColID::S_RANK_WORSHIP, &req, true);
}

void GameRankViewCxtData::WorshipResp(const moraline::WorshipResp& msg) {
    SCRIPT_HOOK(GameRankViewCxtData, WorshipResp, msg);
    // A non-zero result opens no window.
    if (msg.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showWorshipUI(*ui, msg.worshipdata(), rankType);
}

void GameRankViewCxtData::dispose() {
    SCRIPT_HOOK(GameRankViewCxtData, dispose);
    vell::core::Event::deregisterIn(*this);
    listData.clear();
    BaseWindowContextData::dispose();
}

const vell::core::MethodTable& GameRankViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("GetRankListResp", &GameRankViewCxtData::GetRankListResp),
                        vell::core::method("WorshipResp", &GameRankViewCxtData::WorshipResp)});
    return table;
}

// Copies what the window needs out of the reply, so the context does not depend on the message
// afterwards. It registers for no events, as nothing in it changes later.
RankWorshipCxtData::RankWorshipCxtData(const moraline::WorshipPlayerData& info, GameRankType type) {
    // The result shows the first reward; a reply without one shows none.
    hasReward = info.reward().reward_size() > 0;
    if (hasReward) {
        const auto& first = info.reward().reward(0);
        rewardStr = first.value();
        // An item without a config row keeps its reward text and has an empty icon.
        if (const auto* row = BagDataMgr::getConfig(first.itemid()))
            rewardIcon = vellGameData::itemIcon(*row);
    } else {
        DebugTool::LogError("worship: the reply carries no reward");
    }
    name = UBBParser::escapePlayerText(info.nickname());
    skinsList = MainRolerDataMgr::getFullSkin(idsOf(info.wearapparel()));
    auto* lines = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_RANK_WORSHIP_LINES>();
    // The pick is used as an index, so an empty or missing table is skipped and talkTips stays as
    // it was. The rank type then selects which text of the chosen row is spoken.
    if (lines && !lines->empty()) {
        const int pick = vell::core::engineRandom().range(0, lines->size());
        talkTips = vellGameData::getLine(lines->Get(pick), static_cast<std::int32_t>(type));
    }
    heroImageBg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg,
                                                       "hero_background_img_30");
    petId = info.petno();
}

void GameRankMainView::SetWindowId() {
    SCRIPT_HOOK(GameRankMainView, SetWindowId);
    setID(ViewType::GameRankMain);
}

void GameRankMainView::InitWindowData() {
    SCRIPT_HOOK(GameRankMainView, InitWindowData);
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "GameRankMainView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void GameRankMainView::InitWindow() {
    SCRIPT_HOOK(GameRankMainView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !ui->btn_back) return;
    // The button can keep its callback longer than the window lives, hence the weak handle and the
    // test inside.
    engine::runtime::Weak<GameRankMainView> self(this);
    bindButton(*ui->btn_back, [self] {
        if (self) self->back();
    });
}

void GameRankMainView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(GameRankMainView, ShowWindow, context);
    // A context of the right type replaces the current one, which is disposed first. The
    // comparison matters when the same context is shown again: disposing it would empty the data
    // about to be drawn. With a null or differently typed context the window carries on with the
    // one it has.
    if (auto typed = std::dynamic_pointer_cast<GameRankMainCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    if (auto* ui = view()) {
        if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, contextData->title);
        if (ui->txt_des) GameTool::setTextLabel(*ui->txt_des, contextData->descript);
    }
    // The first drawing is a direct call; the hook set below serves the redraws the context asks
    // for afterwards.
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    engine::runtime::Weak<GameRankMainView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
}

// Runs on every redraw, so it covers what a new message can change, plus the background. The title
// and description are fixed and are written in ShowWindow.
void GameRankMainView::onDisplayUI() {
    SCRIPT_HOOK(GameRankMainView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(ui->mc_imageBg))
        bg->loadImg(contextData->bgImage);
    if (!ui->list_menu) return;
    using Card = GameRankMainCxtData::RankMenuCxt;
    // Copied so that the item renderer captures the text itself and does not reach back into
    // contextData, which may have been replaced or reset by then.
    const std::string label = contextData->label;
    GameTool::setList<Card, Bnd::rank::UIrankMenu>(
        *ui->list_menu, std::make_shared<const std::vector<Card>>(contextData->listData),
        [label](int32_t, Bnd::rank::UIrankMenu* item, Card card) {
            if (!item) return;
            GameTool::setOptionalLabel(item->txt_title, card.title);
            GameTool::setOptionalLabel(item->txt_name, card.name);
            if (item->txt_label) {
                GameTool::setTextLabel(*item->txt_label, label);
                GameTool::setTextValue(*item->txt_label, card.value);
            }
            // The card's avatar: the skeletal loader inside its masked picture, dressed in the player's
            // outfit.
            if (auto* mask = dynamic_cast<Bnd::common::UIHeroSpineMaskImage*>(item->mc_spine))
                if (auto* avatar = dynamic_cast<vell::ui::SpineLoader*>(mask->spine_mask_play))
                    avatar->resetSkin(card.skinsList);
            // The handler captures just the board group, not the whole card. It is set on every
            // rendering, so a reused item opens the group it now shows.
            const auto type = card.type;
            item->onClick().set([type](engine::ui::EventContext&) {
                if (auto* windows = vell::ui::UIMgr::getInstance())
                    showGameRankUI(*windows, type, SubRankType::Fashion);
            });
        });
    // The list is sized to the number of cards, so they are all laid out without scrolling.
    ui->list_menu->resizeToFit(static_cast<int>(contextData->listData.size()));
}

// Leaving through the back button also runs DestroyRank, after the base class has handled the step
// back. DestroyWindow does not do this by itself.
void GameRankMainView::back() {
    SCRIPT_HOOK(GameRankMainView, back);
    UIWindowBase::back();
    if (auto* windows = vell::ui::UIMgr::getInstance()) DestroyRank(*windows);
}

// The list is emptied while its widgets still exist, before the base teardown. The context goes
// last, and after the reset the checks for contextData in the other methods stop late calls.
void GameRankMainView::DestroyWindow() {
    SCRIPT_HOOK(GameRankMainView, DestroyWindow);
    if (auto* ui = view(); ui && ui->list_menu) ui->list_menu->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void GameRankView::SetWindowId() {
    SCRIPT_HOOK(GameRankView, SetWindowId);
    setID(ViewType::GameRankUI);
}

void GameRankView::InitWindowData() {
    SCRIPT_HOOK(GameRankView, InitWindowData);
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "GameRankUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void GameRankView::InitWindow() {
    SCRIPT_HOOK(GameRankView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<GameRankView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->mc_value && ui->mc_value->btn_mobai)
        bindButton(*ui->mc_value->btn_mobai, [self] {
            // contextData is read at the moment of the tap, so this one binding also serves a
            // context that is shown later.
            if (self && self->contextData) self->contextData->WorshipReq();
        });
}

// Takes over the context by the same rule as the menu window. The redraw hook has to be set before
// selectTab, because the drawing here comes from the redraw at the end of onTabChange and not from
// a direct call.
void GameRankView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(GameRankView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<GameRankViewCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    engine::runtime::Weak<GameRankView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    // Tab 0 and its board, whatever tab a reused window was left on; only then the tab listener.
    auto* ui = view();
    // A reused window still has its old listener. Left in place, it could react to the index set
    // in selectTab and load the board a second time.
    if (ui && ui->cType) ui->cType->onChanged().clear();
    selectTab(0);
    if (ui && ui->cType)
        ui->cType->onChanged().set([self](engine::ui::EventContext&) {
            // The window, its context or its widgets may be gone when the event fires, so each is
            // tested again.
            if (!self || !self->contextData || !self->view() || !self->view()->cType) return;
            self->contextData->onTabChange(self->view()->cType->selectedIndex());
        });
    UIWindowBase::ShowWindow(contextData);
}

// Moves the tab control and loads the board itself, so the data is filled even when the control is
// missing or already stands on this index.
void GameRankView::selectTab(int index) {
    SCRIPT_HOOK(GameRankView, selectTab, index);
    auto* ui = view();
    if (ui && ui->cType) ui->cType->setSelectedIndex(index);
    if (contextData) contextData->onTabChange(index);
}

void GameRankView::onDisplayUI() {
    SCRIPT_HOOK(GameRankView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalValue(ui->txt_title, d.title);
    GameTool::setOptionalValue(ui->txt_title1, d.title1);
    GameTool::setOptionalValue(ui->txt_title2, d.title2);
    GameTool::setOptionalValue(ui->txt_title3, d.title3);
    GameTool::setOptionalValue(ui->txt_label1, d.label1);
    GameTool::setOptionalValue(ui->txt_label2, d.label2);
    GameTool::setOptionalValue(ui->txt_label3, d.label3);
    if (auto* bar = ui->mc_value) {
        // Page 1 of the bar is for the cross union board; other boards use page 0.
        if (bar->cType) bar->cType->setSelectedIndex(d.subRankType == SubRankType::CrossUnion ? 1 : 0);
        GameTool::setOptionalValue(bar->txt_rank, d.myRankLabel);
        GameTool::setOptionalValue(bar->txt_name, d.myName);
        if (bar->txt_progress) {
            GameTool::setTextLabel(*bar->txt_progress, d.myValueLabel);
            GameTool::setTextValue(*bar->txt_progress, d.myValue);
        }
        GameTool::setOptionalValue(bar->txt_unionName, d.myUnionNameLabel);
        // Page 0 offers the worship and page 1 shows it as done.
        if (bar->worshipStatus) bar->worshipStatus->setSelectedIndex(d.canMoBai ? 0 : 1);
        GameTool::setOptionalLabel(bar->txt_label2, d.worshipLabel);
        if (bar->btn_mobai)
            if (auto* text = bar->btn_mobai->getChild("title"))
                if (auto* field = text->as<engine::ui::TextField>())
                    GameTool::setTextValue(*field, d.buttonLabel);
    }
    if (!ui->list_rank) return;
    using Row = GameRankViewCxtData::RankItemCxtDat;
    // A virtual list reuses a few row items while scrolling, so renderRow is called again for
    // items that still carry another player's data. The rows are handed over as a copy,
    // independent of listData.
    GameTool::setVirtualList<Row, Bnd::rank::UIRandItem>(
        *ui->list_rank, std::make_shared<const std::vector<Row>>(d.listData),
        [](int32_t, Bnd::rank::UIRandItem* item, Row row) { GameRankView::renderRow(item, row); });
}

void GameRankView::renderRow(Bnd::rank::UIRandItem* item, const GameRankViewCxtData::RankItemCxtDat& row) {
    if (!item) return;
    // Ranks 1 to 3 have their own pages 0 to 2 and the rest share page 3: rank 2 selects page 1,
    // rank 4 and rank 50 both select page 3.
    if (item->rank) item->rank->setSelectedIndex(row.idx < 4 ? row.idx - 1 : 3);
    // The number is written from rank 4 on; the first three are told apart by their page.
    if (row.idx > 3) GameTool::setOptionalValue(item->txt_idx, std::to_string(row.idx));
    GameTool::setOptionalValue(item->txt_name, row.name);
    GameTool::setOptionalValue(item->txt_level, row.levelName);
    GameTool::setOptionalValue(item->txt_value, row.value);
    // The icon and frame arrive as text. One that is not a number is passed on as 0.
    if (auto* head = dynamic_cast<HeadIconLoader*>(item->mc_icon))
        head->setHeadAllData(vell::content::parseInt32(row.icon).value_or(0),
                             vell::content::parseInt32(row.frame).value_or(0));
    item->setData(row);
    // The handler outlives this call and the row reference does not, so the two ids are copied.
    // Setting it anew on each rendering makes a reused item open the player it now shows.
    const auto userId = row.userId;
    const auto serverId = row.serverId;
    item->onClick().set([userId, serverId](engine::ui::EventContext&) {
        if (auto* ranks = RankDataMgr::getInstance()) ranks->ShowUserDataReq(userId, serverId);
    });
}

void GameRankView::DestroyWindow() {
    SCRIPT_HOOK(GameRankView, DestroyWindow);
    // Dropping the rows first releases their items before the base class takes the window down.
    if (auto* ui = view(); ui && ui->list_rank) ui->list_rank->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void RankWorshipView::SetWindowId() {
    SCRIPT_HOOK(RankWorshipView, SetWindowId);
    setID(ViewType::WorshipUI);
}

void RankWorshipView::InitWindowData() {
    SCRIPT_HOOK(RankWorshipView, InitWindowData);
    resURL = "bnd/rank";
    packageName = "rank";
    componentName = "WorshipUI";
    effectSound = "spec_award_min";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void RankWorshipView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(RankWorshipView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<RankWorshipCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // Clears the tap handler from an earlier showing, so a tap cannot close the window before
    // closeOnTap installs a new one.
    OnMouseClick(nullptr);
    if (auto* ui = view()) {
        const auto& d = *contextData;
        GameTool::setOptionalLabel(ui->txt_title, d.name);
        if (auto* talk = ui->mc_talk) {
            GameTool::setOptionalLabel(talk->txt_msg, d.talkTips);
            GameTool::setOptionalValue(talk->txt_reward, d.rewardStr);
            if (auto* loader = loaderIn(talk->mc_icon)) loadImge(*loader, d.rewardIcon);
        }
        if (auto* figure = dynamic_cast<HeroPetLoader*>(ui->mc_spine2)) figure->setData(d.skinsList, d.petId);
        // A petId of 0 means no pet and selects page 0; any other id selects page 1.
        if (ui->cType) ui->cType->setSelectedIndex(d.petId != 0 ? 1 : 0);
        if (auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(ui->mc_imageBg)) bg->loadImg(d.heroImageBg);
        engine::runtime::Weak<RankWorshipView> self(this);
        // Arms closing by a tap. It is passed to the animation as its completion callback, so the
        // window cannot be tapped away while the talk bubble is still playing. Without an
        // animation it is called at once, as there would be nothing to trigger it later.
        auto closeOnTap = [self] {
            if (self)
                self->OnMouseClick([self](engine::ui::EventContext&) {
                    if (self) self->back();
                });
        };
        if (ui->talkAni)
            ui->talkAni->play(closeOnTap);
        else
            closeOnTap();
    }
    UIWindowBase::ShowWindow(contextData);
}

void RankWorshipView::DestroyWindow() {
    SCRIPT_HOOK(RankWorshipView, DestroyWindow);
    // The figure is released before the base teardown, while the loader can still be reached
    // through the ui.
    if (auto* ui = view())
        if (auto* figure = dynamic_cast<HeroPetLoader*>(ui->mc_spine2)) figure->release();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

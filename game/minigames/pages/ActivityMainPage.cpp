/*
 * Runs three activity main pages from one context class and one view class, with a constant row
 * per page choosing title, activity type, launchers and flags. The context finds the open
 * activity, listens to its two store entries and asks the server for a ranking; the answers and
 * store changes rewrite its public strings, which the view copies into a shared layout. A daily
 * clock gives the status and a countdown, and when the countdown ends the view calls back into the
 * context to work out the next one.
 */
#include "game/minigames/pages/ActivityMainPage.h"

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/Run.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/tasks/TasksLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"

using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Status = minipages::PageStatus;

// The fields are filled by position: the three booleans are redDots, brick and project in that
// order, and the three pointers open the game, the reward track and the ranking.
const MainPageMember kMergeMainPage{ViewType::MergeMain,
                                    ActivitySubType::MergeGame,
                                    "piece_txt_xyss",
                                    "activity_background_img_10",
                                    3400,
                                    true,
                                    false,
                                    false,
                                    &vell::ui::showGameMainMergeView,
                                    &vell::ui::showMergeActiveRewardView,
                                    &vell::ui::showMergeRankView};
// Shares the activity type, title, art, help and launchers of the merge row; only the window id
// and the flags differ, so it shows no red dots and follows the project rules for rank and score.
const MainPageMember kProjectMainPage{ViewType::ProjectMain,
                                      ActivitySubType::MergeGame,
                                      "piece_txt_xyss",
                                      "activity_background_img_10",
                                      3400,
                                      false,
                                      false,
                                      true,
                                      &vell::ui::showGameMainMergeView,
                                      &vell::ui::showMergeActiveRewardView,
                                      &vell::ui::showMergeRankView};
const MainPageMember kBrickMainPage{ViewType::PetOfParadise,
                                    ActivitySubType::PetParadise,
                                    "brick_txt_mcly",
                                    "gamebrickBg1",
                                    2600,
                                    true,
                                    true,
                                    false,
                                    &vell::ui::showPetOfParadiseGameView,
                                    &vell::ui::showPetParadiseActiveRewardView,
                                    &vell::ui::showPetParadiseRankView};

namespace {

using UserEntry = ActivityDataMgr::UserEntry;
using InfoEntry = ActivityDataMgr::InfoEntry;

std::shared_ptr<moraline::ActivityInfo> activityOf(std::int32_t type) {
    auto* activities = ActivityDataMgr::getInstance();
    return activities ? activities->getActivityInfoByType(type) : nullptr;
}

// A page class's special-reward flag of the run.
template <class Page>
struct SpecRewardShown {
    // Only the template argument makes this type distinct: each page class gets its own
    // instantiation and so its own slot in Run::state, and showing the reward on one page leaves
    // the others' flags alone.
    bool shown = false;
};

}  // namespace

bool& MergeActiveMainView::todayShowSpecReward() {
    return vell::core::Run::state<SpecRewardShown<MergeActiveMainView>>().shown;
}
bool& ProjectRunawayMainView::todayShowSpecReward() {
    return vell::core::Run::state<SpecRewardShown<ProjectRunawayMainView>>().shown;
}
bool& PetOfParadiseView::todayShowSpecReward() {
    return vell::core::Run::state<SpecRewardShown<PetOfParadiseView>>().shown;
}

// Adds the ranking handler, under its name, to the methods of the base. The table is static, so it
// is built on the first call and shared by every context.
const vell::core::MethodTable& ActivityMainCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("RespActivityRankData", &ActivityMainCxtData::RespActivityRankData)});
    return table;
}

ActivityMainCxtData::ActivityMainCxtData(const MainPageMember& member) : member_(member) {
    if (member.project) myRank = myScore = "0";
    // A virtual call inside a constructor stops at this class, so an initData overridden in a
    // derived context would not run from here.
    initData();
}

void ActivityMainCxtData::initData() {
    SCRIPT_HOOK(ActivityMainCxtData, initData);
    txt_title = Language::getText(member_.titleKey);
    txt_rank = Language::getText("brick_txt_pm");
    txt_playerName = Language::getText("brick_txt_wjmc");
    txt_grscore = Language::getText("brick_txt_grjf");
    txt_myRank = Language::getText("brick_txt_wdpm");
    txt_wdscore = Language::getText("brick_txt_wdjf");
    txt_time = Language::getText("brick_txt_hdsj");
    txt_addRank = Language::getText("brick_txt_ljpm");
    txt_singleRank = Language::getText("brick_txt_djpm");
    bgImage =
        vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg, member_.background);
    // Without red dots both keys stay empty; onDisplayUI tests the same flag before it uses them.
    if (member_.redDots) {
        const bool brick = member_.brick;
        activeRedPoint =
            RedPointSys::getKey(brick ? RedPointType::PetParadiseActive : RedPointType::MergeActive);
        rankRedPoint = RedPointSys::getKey(brick ? RedPointType::PetParadiseRank : RedPointType::MergeRank);
    }
    if (member_.brick)
        OnUIEnable();
    else
        subscribe();
}

void ActivityMainCxtData::OnUIEnable() {
    SCRIPT_HOOK(ActivityMainCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    if (member_.brick) subscribe();
}

// Ties the context to the activity currently open for its type. The id is stored first because the
// store keys and the ranking request are built from it: with id 57 it listens to ActivityMSG57 and
// ActivityInfo57. When no activity is open, it logs and leaves without listeners or a request.
void ActivityMainCxtData::subscribe() {
    SCRIPT_HOOK(ActivityMainCxtData, subscribe);
    const auto info = activityOf(member_.activityType);
    if (!info) {
        DebugTool::LogError("activity page: no open activity of type " +
                            std::to_string(member_.activityType));
        return;
    }
    activityID = info->id();
    addPropertyChange<std::shared_ptr<moraline::UserActivityData>>(
        "ActivityMSG" + std::to_string(activityID),
        [this](const auto&, const auto& current, bool) { onActivityChange(current); });
    addPropertyChange<std::shared_ptr<moraline::ActivityInfo>>(
        "ActivityInfo" + std::to_string(activityID),
        [this](const auto&, const auto&, bool) { onActivityDataChange(); });
    getRankList(minipages::ConditionType::Single_Rank);
}

// Remembers the type so that refreshRank can repeat the last choice, then asks for four rows. The
// result is not returned here; it arrives later in RespActivityRankData.
void ActivityMainCxtData::getRankList(std::int32_t type) {
    SCRIPT_HOOK(ActivityMainCxtData, getRankList, type);
    curRankType = type;
    moraline::ReqActivityRankData req;
    req.set_activityid(activityID);
    req.set_type(type);
    req.set_nums(4);
    sendMsg(ProtoColID::S_GET_ACTIVITY_RANK, playerID(), &req, true);
}

void ActivityMainCxtData::refreshRank() {
    SCRIPT_HOOK(ActivityMainCxtData, refreshRank);
    getRankList(curRankType);
}

void ActivityMainCxtData::onActivityDataChange() {
    SCRIPT_HOOK(ActivityMainCxtData, onActivityDataChange);
    updata();
}

// The purchase flag is the second value of the record, so a record with fewer than two values is
// logged and the old flag kept. A null record also keeps it, without a log entry; the redraw
// follows in every case.
void ActivityMainCxtData::onActivityChange(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(ActivityMainCxtData, onActivityChange, current);
    if (current && current->value_size() > 1)
        isBuyReward = current->value(1);
    else if (current)
        DebugTool::LogError("activity page: the record of activity " + std::to_string(activityID) +
                            " has no purchase flag");
    reDrawUI();
}

// Rebuilds the date line, the status and the countdown from the current activity record. It runs
// when that record changes and when a countdown ends, which is how the page moves from one status
// to the next.
void ActivityMainCxtData::updata() {
    SCRIPT_HOOK(ActivityMainCxtData, updata);
    // The old timer goes before the checks below, so each early return leaves the page with no
    // countdown instead of an outdated one.
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
    const auto info = activityOf(member_.activityType);
    if (!info) {
        if (auto* windows = UIMgr::getInstance()) windows->checkCloseActivityView(nullptr, member_.id);
        return;
    }
    // The fourth parameter goes in the brackets; with three or fewer the brackets stay empty.
    timeStr = minipages::dateRange(*info, "~") + "(" + (info->param_size() > 3 ? info->param(3) : "") + ")";
    const auto window = minipages::dailyWindow(*info);
    if (!window) return;
    const std::int64_t now = vell::core::TimeCounter::now();
    const std::int64_t dayZero = vell::core::TimeCounter::currentDayZero();
    // If pageClock gives nothing, the previous status stands and leftTimer stays null, but the
    // label below is still chosen again.
    if (const auto clock = minipages::pageClock(now, dayZero, *info, *window)) {
        status = clock->status;
        leftTimer = vell::core::TimeCounter::CreateTimer(clock->countdown);
        if (member_.brick && status == Status::Playing) {
            DebugTool::Log("eTime : " + std::to_string(dayZero + window->close));
            DebugTool::Log("nowTime : " + std::to_string(now));
            DebugTool::Log("eTime - nowTime  : " + std::to_string(dayZero + window->close - now));
        }
    }
    switch (status) {
        case Status::Waiting:
            txt_cd = Language::getText("brick_txt_hdkqdjs");
            break;
        case Status::Playing:
            txt_cd = "[color=24]" + Language::getText("brick_txt_hdjsdjs");
            break;
        case Status::Rewarding:
            txt_cd = "[color=6]" + Language::getText("brick_txt_hdjsts");
            break;
    }
    reDrawUI();
}

void ActivityMainCxtData::RespActivityRankData(const moraline::RespActivityRankData& answer) {
    SCRIPT_HOOK(ActivityMainCxtData, RespActivityRankData, answer);
    const auto none = Language::getText("brick_txt_zw");
    rankList = minipages::rankPreview(answer, none);
    // A rank or score that is none is refused and the last one kept.
    if (const auto rank = minipages::ownRank(answer)) {
        // Rank 0 shows the "none" text on every page. Rank 12000 appears as 12000 on the merge and
        // brick pages, but as the "none" text on the project page, whose limit is 9999.
        const bool shown = member_.project ? *rank >= 1 && *rank <= 9999 : *rank != 0;
        myRank = shown ? std::to_string(*rank) : none;
    }
    if (vell::core::server::amount("RespActivityRankData.myScore", answer.myscore())) {
        // The project page judges by the rows: an answer without rows hides even a score of 50,
        // and one with rows shows a score of 0. The other pages look only at the score and hide
        // "0".
        const bool unscored = member_.project ? answer.data_size() == 0 : answer.myscore() == "0";
        myScore = unscored ? none : answer.myscore();
    }
    batchUpdate();
    reDrawUI();
}

void ActivityMainCxtData::dispose() {
    SCRIPT_HOOK(ActivityMainCxtData, dispose);
    BaseWindowContextData::dispose();
    rankList.clear();
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
}

void ActivityMainView::SetWindowId() {
    SCRIPT_HOOK(ActivityMainView, SetWindowId);
    setID(member_.id);
}

// All members open the same component, which is why the view's methods read the
// UIPetOfParadiseView binding whatever page they serve.
void ActivityMainView::InitWindowData() {
    SCRIPT_HOOK(ActivityMainView, InitWindowData);
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetOfParadiseView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ActivityMainView::InitWindow() {
    SCRIPT_HOOK(ActivityMainView, InitWindow);
    auto* ui = getUI<Bnd::activitygame::UIPetOfParadiseView>();
    if (ui) {
        engine::runtime::Weak<ActivityMainView> self(this);
        auto open = [](void (*launcher)(UIMgr&)) {
            return [launcher] {
                if (auto* windows = UIMgr::getInstance()) launcher(*windows);
            };
        };
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->btn_help)
            bindButton(*ui->btn_help, [help = member_.helpId] {
                if (auto* windows = UIMgr::getInstance()) showHelp(*windows, help);
            });
        if (ui->btn_enter) bindButton(*ui->btn_enter, open(member_.enter));
        if (ui->btn_reward) bindButton(*ui->btn_reward, open(member_.reward));
        if (ui->btn_rankReward) bindButton(*ui->btn_rankReward, open(member_.rank));
        if (ui->btn_draw) {
            if (member_.brick)
                bindButton(*ui->btn_draw, open(&vell::ui::showPetParadiseBearPawHutView));
            else
                ui->btn_draw->setVisible(false);
        }
        if (auto* model = this->model(); model && ui->mc_bg)
            if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(model->bgImage);
    }
    BaseActivityView::InitWindow();
}

// Null data means the page is brought up again with the context it has: this method then leaves
// the tab and its handler alone, and only the brick page asks for its last ranking type again.
void ActivityMainView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ActivityMainView, ShowWindow, data);
    if (!data) {
        if (member_.brick)
            if (auto* model = this->model()) model->refreshRank();
        BaseActivityView::ShowWindow(nullptr);
        return;
    }
    BaseActivityView::ShowWindow(data);
    auto* ui = getUI<Bnd::activitygame::UIPetOfParadiseView>();
    if (ui && ui->cPage) {
        // The handlers are cleared before the tab is reset, since setting index 0 while
        // onRankChange is attached could send another request for the single ranking that
        // subscribe has already asked for.
        ui->cPage->onChanged().clear();
        ui->cPage->setSelectedIndex(0);
        engine::runtime::Weak<ActivityMainView> self(this);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (self) self->onRankChange();
        });
    }
    onDisplayUI();
}

void ActivityMainView::onRankChange() {
    SCRIPT_HOOK(ActivityMainView, onRankChange);
    auto* ui = getUI<Bnd::activitygame::UIPetOfParadiseView>();
    auto* model = this->model();
    if (!ui || !ui->cPage || !model) return;
    model->getRankList(ui->cPage->selectedIndex() == 0 ? minipages::ConditionType::Single_Rank
                                                       : minipages::ConditionType::Total_Rank);
}

void ActivityMainView::onDisplayUI() {
    SCRIPT_HOOK(ActivityMainView, onDisplayUI);
    auto* ui = getUI<Bnd::activitygame::UIPetOfParadiseView>();
    auto* m = model();
    if (!ui || !m) return;
    // The flag is set before the dialog opens, so a further onDisplayUI during the opening does
    // not bring it up twice. The reference points into the run's state, so the assignment outlives
    // this view.
    if (bool& shown = todayShowSpecReward_(); m->isBuyReward == "0" && !shown) {
        shown = true;
        if (auto* windows = UIMgr::getInstance()) showPetSpecialRewardView(*windows, member_.activityType);
    }
    if (member_.redDots) {
        if (ui->btn_reward)
            if (auto* dot = RedPointUI::of(ui->btn_reward->redPointMc1)) dot->setName(m->activeRedPoint);
        if (ui->btn_rankReward)
            if (auto* dot = RedPointUI::of(ui->btn_rankReward->redPointMc1)) dot->setName(m->rankRedPoint);
    }
    // The status number is used directly as the controller page, so the order of PageStatus and
    // the order of the pages in the layout must agree.
    if (ui->CStatus) ui->CStatus->setSelectedIndex(static_cast<int>(m->status));
    GameTool::setOptionalLabel(ui->txt_title, m->txt_title);
    GameTool::setOptionalLabel(ui->txt_rank, m->txt_rank);
    GameTool::setOptionalLabel(ui->txt_playerName, m->txt_playerName);
    GameTool::setOptionalLabel(ui->txt_score, m->txt_grscore);
    GameTool::setOptionalLabel(ui->txt_myRank, m->txt_myRank);
    GameTool::setOptionalValue(ui->txt_myRank, m->myRank);
    GameTool::setOptionalLabel(ui->txt_myScore, m->txt_wdscore);
    GameTool::setOptionalValue(ui->txt_myScore, m->myScore);
    GameTool::setOptionalLabel(ui->txt_time, m->txt_time);
    GameTool::setOptionalValue(ui->txt_time, m->timeStr);
    for (auto* label : {ui->txt_addRank1, ui->txt_addRank2})
        GameTool::setOptionalLabel(label, m->txt_addRank);
    for (auto* label : {ui->txt_singleRank1, ui->txt_singleRank2})
        GameTool::setOptionalLabel(label, m->txt_singleRank);
    GameTool::setOptionalLabel(ui->txt_cd, m->txt_cd);
    // The timer belongs to the context, not to the view, so both callbacks hold weak handles and
    // do nothing once the text field or the view is gone. The first writes the remaining time, the
    // second starts the next status.
    if (m->leftTimer && ui->txt_cdNum) {
        engine::runtime::Weak<engine::ui::TextField> label(ui->txt_cdNum);
        engine::runtime::Weak<ActivityMainView> self(this);
        m->leftTimer->addLabel(
            [label](const std::string& text) {
                if (auto* t = label.get()) t->setText(text);
            },
            [self](const std::any&) {
                if (self) self->endTimerCount();
            });
    }
}

void ActivityMainView::endTimerCount() {
    SCRIPT_HOOK(ActivityMainView, endTimerCount);
    if (auto* m = model()) m->updata();
}

// The list gets its own constant copy of the rows, so a later answer that replaces rankList cannot
// change them under a row being drawn.
void ActivityMainView::onBatchUpdate() {
    SCRIPT_HOOK(ActivityMainView, onBatchUpdate);
    auto* ui = getUI<Bnd::activitygame::UIPetOfParadiseView>();
    auto* m = model();
    if (!ui || !m || !ui->list_rank) return;
    GameTool::setList<minipages::RankRow, Bnd::activitygame::UIPetScoreRankItem>(
        *ui->list_rank, std::make_shared<const std::vector<minipages::RankRow>>(m->rankList),
        [](int32_t, Bnd::activitygame::UIPetScoreRankItem* item, const minipages::RankRow& row) {
            if (!item) return;
            GameTool::setOptionalLabel(item->txt_num, row.idx);
            GameTool::setOptionalLabel(item->txt_name, row.name);
            GameTool::setOptionalLabel(item->txt_score, row.score);
        });
}

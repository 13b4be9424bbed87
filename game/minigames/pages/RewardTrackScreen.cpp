/*
 * Runs the reward track page of a mini-game activity, with a normal and a senior reward per row,
 * progress points, a countdown and an unlock button. The context data finds the open activity by
 * type, subscribes to its user data, and on each change rebuilds status, timer and rows before
 * asking for a redraw. The view copies that state into the widgets and turns clicks into claim
 * requests or the unlock window. The activity id found in initData keys the subscription, the
 * lookups and the requests, so it has to be set before any of them. Server replies come back
 * through the event method table.
 */
#include "game/minigames/pages/RewardTrackScreen.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/lists/ActivityListWidgets.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Bnd::activitygame::UIPetParadiseActiveRewardView;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

// The last two fields steer behaviour elsewhere: the red dot that initSelectedRewardData updates,
// and whether OnUIEnable subscribes again. This member has a dot but keeps its first subscription.
const RewardTrackMember kMergeRewardTrack{ViewType::MergeActiveReward, ActivitySubType::MergeGame,
                                          RedPointType::MergeReward, false};
// The one member that renews its subscription whenever the page is enabled.
const RewardTrackMember kBrickRewardTrack{ViewType::PetParadiseActiveReward, ActivitySubType::PetParadise,
                                          RedPointType::PetParadiseReward, true};
// Looks up the same activity type as the merge member, so both resolve their activity through the
// same query. With no red dot of its own, the dot update is skipped for this page.
const RewardTrackMember kProjectRewardTrack{ViewType::ProjectActiveReward, ActivitySubType::MergeGame,
                                            std::nullopt, false};

// Extends the base class's methods with the claim reply handler, registered under its string name.
// A renamed handler needs the string kept in step with whatever name the reply is dispatched by.
const vell::core::MethodTable& RewardTrackCxtData::eventMethods() const {
    using vell::core::method;
    // Built once on the first call and then shared by all instances, so nothing specific to one
    // page or activity may go into it.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetActivityRewardResp", &RewardTrackCxtData::GetActivityRewardResp)});
    return table;
}

// member_ is bound in the initializer list before the body runs, which matters because initData
// reads the activity type from it at once.
RewardTrackCxtData::RewardTrackCxtData(const RewardTrackMember& member) : member_(member) {
    initData();
}

// Captions are filled before the activity lookup, so a page without an open activity still has its
// texts. In that case the method logs and returns early: no id, background, button label or
// subscription is set.
void RewardTrackCxtData::initData() {
    SCRIPT_HOOK(RewardTrackCxtData, initData);
    title = Language::getText("brick_btn_hyjl");
    txt_score = Language::getText("brick_txt_jf");
    txt_reward = Language::getText("brick_txt_ptjl");
    txt_SeniorReward = Language::getText("activity_txt_gjrwjl");
    txt_tips = Language::getText("brick_txt_wljts");
    txt_limitName1 = Language::getText("brick_txt_hyjlts");
    txt_limitStatus = Language::getText("brick_txt_djs");
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfoByType(member_.activityType) : nullptr;
    if (!info) {
        vell::core::DebugTool::LogError("reward track: no open activity of type " +
                                        std::to_string(member_.activityType));
        return;
    }
    // Must precede subscribe(), which builds its key from this id.
    activityID = info->id();
    if (const auto* type = ActivityDataMgr::getConfig(info->type()))
        loader_bg =
            vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Activity_Thumb, type->img());
    buttonLabel = minipages::topTrackLabel(*info);
    subscribe();
}

// The id check skips pages whose lookup in initData failed, since there is no activity to listen
// to.
void RewardTrackCxtData::OnUIEnable() {
    SCRIPT_HOOK(RewardTrackCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    if (member_.renewOnEnable && activityID != 0) subscribe();
}

// The key carries the activity id: id 42 listens on "ActivityMSG42". Each change hands the new
// user data to onActivityChange, which does all the refreshing.
void RewardTrackCxtData::subscribe() {
    SCRIPT_HOOK(RewardTrackCxtData, subscribe);
    addPropertyChange<std::shared_ptr<moraline::UserActivityData>>(
        "ActivityMSG" + std::to_string(activityID),
        [this](const auto&, const auto& current, bool) { onActivityChange(current); });
}

// Entry point for every data change. State, timer and rows are all updated before reDrawUI, so the
// redraw sees one consistent set. A null update is ignored and leaves the page as it was.
void RewardTrackCxtData::onActivityChange(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(RewardTrackCxtData, onActivityChange, current);
    if (!current) return;
    // The purchase state is the second entry of the value list, so at least two entries are needed
    // before it is read. "1" gives status 1 and buyTopReward true; "2" gives status 2 but
    // buyTopReward false. Text that does not parse as a number gives status 0.
    const std::string bought = current->value_size() > 1 ? current->value(1) : "";
    status = vell::content::parseInt32(bought).value_or(0);
    buyTopReward = bought == "1";
    initTimer(*current);
    initSelectedRewardData(current.get());
    reDrawUI();
}

// Counts down to the end of the activity first, then to the end of the claiming period. With an
// end of 1600 and a reward end of 2000, a clock of 1000 gives 600 seconds, and 1700 gives 300. At
// exactly 1600 the second phase has already begun; from 2000 on the timer is left untouched.
void RewardTrackCxtData::initTimer(const moraline::UserActivityData& info) {
    SCRIPT_HOOK(RewardTrackCxtData, initTimer, info);
    auto* activities = ActivityDataMgr::getInstance();
    const auto activity = activities ? activities->getActivityInfo(activityID) : nullptr;
    if (!activity) return;
    const std::int64_t now = vell::core::TimeCounter::now();
    std::int64_t seconds = 0;
    if (now < activity->endtime())
        seconds = activity->endtime() - now;
    else if (now < activity->endrewardtime())
        seconds = activity->endrewardtime() - now;
    else
        return;
    // An existing counter is reset rather than replaced, so the label callbacks that onDisplayUI
    // attached stay on the object that is counting.
    if (!timeCounter)
        timeCounter = vell::core::TimeCounter::CreateTimer(seconds);
    else
        timeCounter->resetTime(seconds);
}

// Rebuilds both lists from the activity and the user's progress. Passing null makes it fetch the
// stored user data instead.
void RewardTrackCxtData::initSelectedRewardData(const moraline::UserActivityData* userActivityData) {
    SCRIPT_HOOK(RewardTrackCxtData, initSelectedRewardData, userActivityData);
    auto* activities = ActivityDataMgr::getInstance();
    // Declared at function scope because userActivityData may point into it; a narrower scope
    // could release the object before rewardTrack reads it.
    std::shared_ptr<moraline::UserActivityData> stored;
    if (!userActivityData && activities) {
        stored = activities->getActivityUserInfo(activityID);
        userActivityData = stored.get();
    }
    const auto activity = activities ? activities->getActivityInfo(activityID) : nullptr;
    // Cleared before the check below, so missing data leaves an empty track rather than rows from
    // an earlier update.
    selectedRewardList.clear();
    selectedProgressList.clear();
    if (!activity || !userActivityData) return;
    auto track = minipages::rewardTrack(*activity, *userActivityData);
    selectedRewardList = std::move(track.rows);
    selectedProgressList = std::move(track.points);
    redPoint = track.claimable;
    // Mirrors the claimable flag onto the member's red dot, showing it while something can be
    // claimed and hiding it otherwise. Members without a dot skip this.
    if (member_.redDot)
        if (auto* dots = RedPointSys::getInstance())
            dots->updata(*member_.redDot, redPoint ? RedPointStatus::Show : RedPointStatus::Hide);
}

// Claims the reward of one condition. Parameter order matters: the constant first, then the
// condition id, so condition 7 sends "1", "7". Normal and senior claims both go through here with
// the same form.
void RewardTrackCxtData::GetActivitySelectedRewardReq(std::int32_t conditionId) {
    SCRIPT_HOOK(RewardTrackCxtData, GetActivitySelectedRewardReq, conditionId);
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityID);
    req.add_param("1");
    req.add_param(std::to_string(conditionId));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

// The reward window opens only if the reply carries a reward, while the redraw follows any granted
// claim.
void RewardTrackCxtData::GetActivityRewardResp(const moraline::GetActivityRewardResp& info) {
    SCRIPT_HOOK(RewardTrackCxtData, GetActivityRewardResp, info);
    // A refused claim has had its error text; only a granted one shows its rewards.
    if (info.ret() != 0) return;
    if (info.has_reward())
        if (auto* windows = UIMgr::getInstance()) showRewardsItemView_Max(*windows, info.reward());
    reDrawUI();
}

void RewardTrackCxtData::dispose() {
    SCRIPT_HOOK(RewardTrackCxtData, dispose);
    selectedRewardList.clear();
    selectedProgressList.clear();
    // The counter is disposed while the pointer is still held, then released; a later initTimer
    // would find it null and create a new one. The base class is disposed last, after this class
    // has let go of its own state.
    if (timeCounter) timeCounter->dispose();
    timeCounter.reset();
    BaseWindowContextData::dispose();
}

void RewardTrackView::SetWindowId() {
    SCRIPT_HOOK(RewardTrackView, SetWindowId);
    setID(member_.id);
}

void RewardTrackView::InitWindowData() {
    SCRIPT_HOOK(RewardTrackView, InitWindowData);
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetParadiseActiveRewardView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Wires the buttons and links the two lists once; texts and rows are left to onDisplayUI. The base
// InitWindow runs even if the UI object is missing.
void RewardTrackView::InitWindow() {
    SCRIPT_HOOK(RewardTrackView, InitWindow);
    auto* ui = getUI<UIPetParadiseActiveRewardView>();
    if (ui) {
        // Callbacks hold a weak reference and test it, so a click arriving after the view is gone
        // does nothing.
        engine::runtime::Weak<RewardTrackView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->btn_buy) {
            // Without its activity's price the button keeps its own caption.
            if (auto* buy = Bnd::as<Bnd::common::UIbtn_filletButton>(ui->btn_buy);
                buy && model() && !model()->buttonLabel.empty())
                GameTool::setOptionalLabel(buy->txt_context, model()->buttonLabel);
            bindButton(*ui->btn_buy, [self] {
                if (self) self->openUnlock();
            });
        }
        // Ties the scrolling of the rows to that of the progress points, so that the points stay
        // beside their rows. Both lists are needed.
        if (ui->list_InRank && ui->list_point) activitylists::followScroll(*ui->list_InRank, *ui->list_point);
    }
    BaseActivityView::InitWindow();
}

// Refuses data of another type before the base class sees it, since the rest of the view reads the
// model as RewardTrackCxtData. Null data is passed on to the base. Drawing comes after the base
// call.
void RewardTrackView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RewardTrackView, ShowWindow, data);
    if (data && !std::dynamic_pointer_cast<RewardTrackCxtData>(data)) return;
    BaseActivityView::ShowWindow(data);
    onDisplayUI();
}

void RewardTrackView::onClickGet(std::int32_t conditionId) {
    SCRIPT_HOOK(RewardTrackView, onClickGet, conditionId);
    if (auto* m = model()) m->GetActivitySelectedRewardReq(conditionId);
}

// Handles the senior reward's button: with the senior track bought it claims the condition, just
// as onClickGet does; otherwise it leads to the unlock window.
void RewardTrackView::onClickContinue(std::int32_t conditionId) {
    SCRIPT_HOOK(RewardTrackView, onClickContinue, conditionId);
    auto* m = model();
    if (!m) return;
    if (m->buyTopReward)
        m->GetActivitySelectedRewardReq(conditionId);
    else
        openUnlock();
}

// Shared by the buy button and by senior rows that are still locked. The activity id tells the
// window which track to unlock.
void RewardTrackView::openUnlock() {
    SCRIPT_HOOK(RewardTrackView, openUnlock);
    auto* m = model();
    if (auto* windows = UIMgr::getInstance(); windows && m)
        showUnLockActivityTopRewardView(*windows, m->activityID);
}

// Copies the whole model into the widgets, checking each widget on its own so that a layout
// lacking one still shows the rest. Without a UI object or model nothing is drawn.
void RewardTrackView::onDisplayUI() {
    SCRIPT_HOOK(RewardTrackView, onDisplayUI);
    auto* ui = getUI<UIPetParadiseActiveRewardView>();
    auto* m = model();
    if (!ui || !m) return;
    if (ui->cStatus) ui->cStatus->setSelectedIndex(m->status);
    GameTool::setOptionalLabel(ui->txt_title, m->title);
    GameTool::setOptionalLabel(ui->txt_limitName1, m->txt_limitName1);
    GameTool::setOptionalLabel(ui->txt_limitStatus, m->txt_limitStatus);
    GameTool::setOptionalLabel(ui->txt_tips, m->txt_tips);
    GameTool::setOptionalLabel(ui->txt_score, m->txt_score);
    GameTool::setOptionalLabel(ui->txt_reward, m->txt_reward);
    GameTool::setOptionalLabel(ui->txt_SeniorReward, m->txt_SeniorReward);
    if (ui->loader_bg) loadImge(*ui->loader_bg, m->loader_bg);
    if (m->timeCounter && ui->txt_limitCD) {
        // The counter calls back later, so it gets a weak reference to the text field and skips
        // the update once the field is gone.
        engine::runtime::Weak<engine::ui::TextField> label(ui->txt_limitCD);
        m->timeCounter->addLabel(
            [label](const std::string& text) {
                if (auto* t = label.get()) t->setText(text);
            },
            [](const std::any&) {});
    }
    engine::runtime::Weak<RewardTrackView> self(this);
    // The list receives its own shared copy of the rows. When initSelectedRewardData clears and
    // refills the model's vector, rows being rendered keep valid data until the next redraw hands
    // over a new copy.
    if (ui->list_InRank)
        GameTool::setVirtualList<RewardTrackCxtData::SelectedRewardCxtData,
                                 Bnd::common::UISelectedRewardItem>(
            *ui->list_InRank,
            std::make_shared<const std::vector<RewardTrackCxtData::SelectedRewardCxtData>>(
                m->selectedRewardList),
            [self](std::int32_t index, Bnd::common::UISelectedRewardItem* item,
                   const RewardTrackCxtData::SelectedRewardCxtData& row) {
                if (self) self->onRenderInRank(index, item, row);
            });
    if (ui->list_point)
        GameTool::setList<RewardTrackCxtData::SelectedProgressCxtData, Bnd::common::UIPointItem>(
            *ui->list_point,
            std::make_shared<const std::vector<RewardTrackCxtData::SelectedProgressCxtData>>(
                m->selectedProgressList),
            [self](std::int32_t index, Bnd::common::UIPointItem* item,
                   const RewardTrackCxtData::SelectedProgressCxtData& point) {
                if (self) self->onRenderProgress(index, item, point);
            });
}

// Passes the row to the shared renderer together with four callbacks: one per reward cell kind,
// then the claim and continue clicks. Routing them through this view's methods keeps the
// claim-or-unlock decision in onClickContinue.
void RewardTrackView::onRenderInRank(std::int32_t index, Bnd::common::UISelectedRewardItem* item,
                                     const RewardTrackCxtData::SelectedRewardCxtData& row) {
    SCRIPT_HOOK(RewardTrackView, onRenderInRank, index, item, row);
    engine::runtime::Weak<RewardTrackView> self(this);
    activitylists::renderTrackRow(
        *this, item, row, nullptr,
        [self](std::int32_t i, Bnd::common::UICompetitionItemMc* cell,
               const vell::ui::SelectedItemCxtData& data) {
            if (self) self->onRenderNormalReward(i, cell, data);
        },
        [self](std::int32_t i, Bnd::common::UICompetitionItemMc* cell,
               const vell::ui::SelectedItemCxtData& data) {
            if (self) self->onRenderTopReward(i, cell, data);
        },
        [self](std::int32_t id) {
            if (self) self->onClickGet(id);
        },
        [self](std::int32_t id) {
            if (self) self->onClickContinue(id);
        });
}

void RewardTrackView::onRenderProgress(std::int32_t index, Bnd::common::UIPointItem* item,
                                       const RewardTrackCxtData::SelectedProgressCxtData& point) {
    SCRIPT_HOOK(RewardTrackView, onRenderProgress, index, item, point);
    activitylists::renderTrackPoint(item, point);
}

void RewardTrackView::onRenderNormalReward(std::int32_t index, Bnd::common::UICompetitionItemMc* cell,
                                           const vell::ui::SelectedItemCxtData& item) {
    SCRIPT_HOOK(RewardTrackView, onRenderNormalReward, index, cell, item);
    activitylists::renderTrackCell(*this, cell, item, nullptr, false);
}

// Draws exactly as the normal cell does; the two remain separate methods so that each reward kind
// has its own hook.
void RewardTrackView::onRenderTopReward(std::int32_t index, Bnd::common::UICompetitionItemMc* cell,
                                        const vell::ui::SelectedItemCxtData& item) {
    SCRIPT_HOOK(RewardTrackView, onRenderTopReward, index, cell, item);
    activitylists::renderTrackCell(*this, cell, item, nullptr, false);
}

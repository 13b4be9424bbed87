/*
 * Drives two windows, a list of limited-time activities and the detail of one, each drawn from its
 * own view-model. The list model rebuilds its rows in updata(); a click on a row passes just the
 * activity id on, and the detail model looks the activity up again by that id. The detail's goals
 * are built when the player's record is delivered to its subscription, and the claim button sends
 * a request whose reply shows the rewards. Both models hold countdown timers, which have to be
 * stopped when rows are replaced or a model is disposed of. Draw and click handlers hold weak
 * references to their window, as they can run after it is gone.
 */
#include "game/activities/limited/LimitTimeActivityViews.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/lists/ActivityListRules.h"
#include "game/activities/lists/ActivityListWidgets.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "net/BaseNet.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using ListModel = LimitTimeActivityViewCxtData;
using DetailModel = LimitTimeActivityDetailViewCxtData;
using UserPtr = std::shared_ptr<moraline::UserActivityData>;
using InfoPtr = std::shared_ptr<moraline::ActivityInfo>;

// initData is virtual, but a call made from a constructor runs this class's own version, even for
// an object of a derived class.
ListModel::LimitTimeActivityViewCxtData() {
    initData();
}

void ListModel::initData() {
    SCRIPT_HOOK(LimitTimeActivityViewCxtData, initData);
    title = Language::getText("activity_txt_xsjl");
    descript = Language::getText("activity_txt_xsjlts");
    updata();
}

// Timers are stopped before the rows go, because clearing the list drops the handles needed to
// stop them.
void ListModel::stopTimers() {
    for (auto& row : activityList) activitylists::stopCountdown(row.leftTimer);
    activityList.clear();
}

// Rebuilds the rows from nothing, so activities that have ended drop out and phases are worked out
// afresh.
void ListModel::updata() {
    SCRIPT_HOOK(LimitTimeActivityViewCxtData, updata);
    stopTimers();
    auto* activities = ActivityDataMgr::getInstance();
    if (activities) {
        // The clock is read once, so that the phase, the time left and the timer of all rows rest
        // on the same moment.
        const std::int64_t now = vell::core::TimeCounter::now();
        for (const auto& info : activities->getActivityInfo(ActivityType::LimitTime)) {
            const auto clock = activitylists::phaseAt(now, *info);
            // An activity without a phase at this moment is not listed.
            if (!clock) continue;
            ActivityCxtData row;
            row.activityId = info->id();
            row.statusLabel = Language::getText(
                clock->phase == activitylists::Phase::Claiming ? "activity_txt_ljjxz" : "activity_txt_hdjxz");
            // leftTime runs to the activity's end time, while the timer below runs to the target
            // of the current phase, so the two can differ.
            row.leftTime = static_cast<std::int32_t>(info->endtime() - now);
            row.leftTimer = vell::core::TimeCounter::CreateTimer(clock->target - now);
            row.timeLabel = activitylists::periodText(*info);
            row.redPoint = RedPointSys::getKey(RedPointType::Activity, info->id());
            // A type without a configuration still gets its row, with name and picture left empty.
            if (const auto* type = ActivityDataMgr::getConfig(info->type())) {
                row.name = vellGameData::realName(*type);
                row.thumb = vellGameData::thumb(*type);
            }
            activityList.push_back(std::move(row));
        }
    }
    // By the red-dot key as text, so ids compare as text.
    std::stable_sort(
        activityList.begin(), activityList.end(),
        [](const ActivityCxtData& a, const ActivityCxtData& b) { return a.redPoint < b.redPoint; });
    // Redraws even when no row was built, so that rows of an earlier run do not stay on screen.
    reDrawUI();
}

// The timers are stopped here as well, since after disposal no further updata() would do it.
void ListModel::dispose() {
    SCRIPT_HOOK(LimitTimeActivityViewCxtData, dispose);
    stopTimers();
    BaseWindowContextData::dispose();
}

// Registers the claim's reply on top of the base's methods; the table is built once and shared by
// all instances.
const vell::core::MethodTable& DetailModel::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetActivityRewardResp", &DetailModel::GetActivityRewardResp)});
    return table;
}

DetailModel::LimitTimeActivityDetailViewCxtData(std::int64_t activityId) {
    initData(activityId);
}

// Gives "[color=6](3/5)" for a value of 3 against a target of 5, and "[color=24](5/5)" once they
// are equal. Only a comparison result of 0 or more earns colour 24.
std::string DetailModel::progressText(const vellGameData::TC_ACTIVITY_TYPE& type, const std::string& value,
                                      const std::string& target) {
    SCRIPT_HOOK_STATIC(LimitTimeActivityDetailViewCxtData, progressText, type, value, target);
    const auto order = vellGameData::compare(type, value, target);
    return std::string(order && *order >= 0 ? "[color=24](" : "[color=6](") + value + "/" + target + ")";
}

void DetailModel::sortGoals(std::vector<ActivityItemCxtData>& goals) {
    SCRIPT_HOOK_STATIC(LimitTimeActivityDetailViewCxtData, sortGoals, goals);
    // Indexed by the status number, with the higher rank shown first: not met (0) has rank 1,
    // claimable (1) rank 2 and claimed (2) rank 0. Goals 1, 2 and 3 with statuses 0, 1 and 2 come
    // out as 2, 1, 3.
    static constexpr int kRank[] = {1, 2, 0};
    const auto rank = [](RewardStatus s) {
        const auto k = static_cast<std::int32_t>(s);
        // The status is cast from the record's number unchecked, so it is tested before it is used
        // as an index; a number outside 0 to 2 ranks with the claimed goals.
        return k >= 0 && k < 3 ? kRank[k] : 0;
    };
    std::stable_sort(goals.begin(), goals.end(),
                     [&](const ActivityItemCxtData& a, const ActivityItemCxtData& b) {
                         if (a.Status != b.Status) return rank(a.Status) > rank(b.Status);
                         return a.idx < b.idx;
                     });
}

// Sets the texts and the countdown, but not the goal rows: those come from
// onChangeActivtyDataResp, through the subscription made at the end.
void DetailModel::initData(std::int64_t activityId) {
    SCRIPT_HOOK(LimitTimeActivityDetailViewCxtData, initData, activityId);
    activityID = activityId;
    title = Language::getText("activity_txt_xsjl");
    label1 = Language::getText("activity_txt_hddjs");
    label2 = Language::getText("activity_txt_lq");
    buttonLabel = Language::getText("activity_btn_lq");
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfo(activityId) : nullptr;
    // Without the activity there is nothing to follow: the fixed labels stay, and no countdown or
    // subscription is started.
    if (!info) {
        vell::core::DebugTool::LogError("limited-time detail: no activity " + std::to_string(activityId));
        return;
    }
    activityTime = activitylists::periodText(*info);
    if (const auto* type = ActivityDataMgr::getConfig(info->type())) {
        activityImage = vellGameData::thumb(*type);
        activityName = vellGameData::realName(*type);
    }
    const std::int64_t now = vell::core::TimeCounter::now();
    // Counts to the end of the activity while it runs, then to the end of claiming. With ends at
    // 100 and 150, a clock of 80 leaves 20, a clock of 120 leaves 30, and from 150 on the
    // countdown is stopped.
    const std::int64_t target = now < info->endtime() ? info->endtime() : info->endrewardtime();
    if (now < target)
        activitylists::restartCountdown(timeCounter, target - now);
    else
        activitylists::stopCountdown(timeCounter);
    // The id is part of the key, so updates of other activities do not reach this model. The
    // handlers hold a bare this and must not outlive it.
    addPropertyChange<UserPtr>(
        "ActivityMSG" + std::to_string(activityID),
        [this](const UserPtr&, const UserPtr& current, bool) { onChangeActivtyDataResp(current); });
    addPropertyChange<InfoPtr>(
        "ActivityInfo" + std::to_string(activityID),
        [this](const InfoPtr&, const InfoPtr& current, bool) { onActivtyDataChange(current); });
}

// Joins the activity's goals with the player's record by goal id. The goals decide which rows
// exist; entries of the record that match no goal are ignored.
void DetailModel::onChangeActivtyDataResp(const UserPtr& current) {
    SCRIPT_HOOK(LimitTimeActivityDetailViewCxtData, onChangeActivtyDataResp, current);
    // Cleared before the lookups, so that the early return below redraws an empty list instead of
    // old goals.
    activityItemList.clear();
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfo(activityID) : nullptr;
    const auto* type = info ? ActivityDataMgr::getConfig(info->type()) : nullptr;
    if (!info || !type) return reDrawUI();
    for (const auto& goal : info->condition()) {
        const moraline::UserActivityConditionData* mine = nullptr;
        // Without a record, mine stays null for all goals, and they read as value 0 and not
        // claimable.
        if (current)
            for (const auto& c : current->conditiondata())
                if (c.id() == goal.id()) {
                    mine = &c;
                    break;
                }
        // A goal the player's record leaves out reads as not begun.
        const std::string value = mine ? mine->value() : "0";
        const std::string target = goal.paramlist_size() > 0 ? goal.paramlist(0) : "";
        // The progress and the target are shown: a goal whose either is no number of 0 or more is left out.
        const auto shown = [&](const char* what, const std::string& text) {
            const auto number = vellGameData::getValue(*type, text);
            // The test is a negated >= and not a plain < 0, so that a NaN would be refused too.
            // Text that gives no number at all is left out without this log entry.
            if (number && !(*number >= 0))
                vell::core::DebugTool::LogError("limited-time activity " + std::to_string(activityID) +
                                                ": goal " + std::to_string(goal.id()) + " " + what + " " +
                                                text + " is no count; refused");
            return number && *number >= 0;
        };
        if (!shown("value", value) || !shown("target", target)) continue;
        ActivityItemCxtData row;
        // idx carries the goal's id, not its place in the list; it breaks ties in sorting and is
        // what the claim sends back.
        row.idx = goal.id();
        row.name = std::to_string(goal.id()) + "." + vellGameData::realName(*type);
        row.value = progressText(*type, value, target);
        // A goal without a record entry gets status 0, which is CanNotGetRward.
        row.Status = static_cast<RewardStatus>(mine ? mine->status() : 0);
        row.rewardList = GameTool::RewardItemDataToCxt(goal.reward());
        activityItemList.push_back(std::move(row));
    }
    // Sorted after the loop, as the place of a goal depends on the status of the others.
    sortGoals(activityItemList);
    reDrawUI();
}

// Reacts just to a record whose show flag is off; a null record is ignored.
void DetailModel::onActivtyDataChange(const InfoPtr& current) {
    SCRIPT_HOOK(LimitTimeActivityDetailViewCxtData, onActivtyDataChange, current);
    // Closing is left to the callback, which captures nothing and finds the window by its type, so
    // it does not depend on this model still existing.
    if (current && !current->show())
        BaseNet::LogError(kClosed, [] {
            if (auto* windows = UIMgr::getInstance()) windows->closeWindow(ViewType::LimitTimeActivityDetail);
        });
}

// The parameters are positional: the fixed "1" comes first and the goal id second, as text. The
// activity id travels in its own field.
void DetailModel::GetActivitySelectedRewardReq(std::int32_t conditionId) {
    SCRIPT_HOOK(LimitTimeActivityDetailViewCxtData, GetActivitySelectedRewardReq, conditionId);
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityID);
    req.add_param("1");
    req.add_param(std::to_string(conditionId));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

// Shows the granted rewards and leaves the goal rows alone; those change when the player's record
// reaches onChangeActivtyDataResp.
void DetailModel::GetActivityRewardResp(const moraline::GetActivityRewardResp& reply) {
    SCRIPT_HOOK(LimitTimeActivityDetailViewCxtData, GetActivityRewardResp, reply);
    if (!activitylists::granted(reply)) return;
    if (auto* windows = UIMgr::getInstance()) showRewardsItemView(*windows, reply.reward());
}

// Stops the detail's single countdown, so that its end handler has no cause to run for a window
// that is done.
void DetailModel::dispose() {
    SCRIPT_HOOK(LimitTimeActivityDetailViewCxtData, dispose);
    BaseWindowContextData::dispose();
    activitylists::stopCountdown(timeCounter);
}

void LimitTimeActivityView::SetWindowId() {
    SCRIPT_HOOK(LimitTimeActivityView, SetWindowId);
    setID(ViewType::LimitTimeActivity);
}

void LimitTimeActivityView::InitWindowData() {
    SCRIPT_HOOK(LimitTimeActivityView, InitWindowData);
    activitylists::setActivityWindow(*this, "LimitTimeActivityView");
}

void LimitTimeActivityView::InitWindow() {
    SCRIPT_HOOK(LimitTimeActivityView, InitWindow);
    if (auto* ui = getUI<Bnd::activity::UILimitTimeActivityView>()) {
        // The handlers below can fire after the window is gone, so they hold a weak reference and
        // test it; a captured this would dangle.
        engine::runtime::Weak<LimitTimeActivityView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->list_limited)
            ui->list_limited->onClickItem().set([self](engine::ui::EventContext& context) {
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // an unexpected event is simply ignored.
                auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
                if (!self || !item || !*item) return;
                // Reads back the id that onDisplayUI stored on the item. The stored type must be
                // exactly std::int64_t, or the cast gives null and the click does nothing.
                if (const auto* id = std::any_cast<std::int64_t>(&(*item)->data())) self->onClickItem(*id);
            });
    }
    BaseActivityView::InitWindow();
}

void LimitTimeActivityView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(LimitTimeActivityView, ShowWindow, data);
    // A context of another kind is refused before it reaches the base; a null one is let through.
    if (data && !std::dynamic_pointer_cast<ListModel>(data)) return;
    BaseActivityView::ShowWindow(data);
    // Comes after the base call, because drawing reads the model out of contextData.
    onDisplayUI();
}

void LimitTimeActivityView::onDisplayUI() {
    SCRIPT_HOOK(LimitTimeActivityView, onDisplayUI);
    auto* ui = getUI<Bnd::activity::UILimitTimeActivityView>();
    auto* m = model();
    if (!ui || !m) return;
    if (ui->list_limited) {
        engine::runtime::Weak<LimitTimeActivityView> self(this);
        // The renderer works on a shared copy of the rows, so a later updata() that clears
        // activityList cannot pull them away while items are still being drawn.
        GameTool::setList<ListModel::ActivityCxtData, Bnd::activity::UILimitedRewardItem>(
            *ui->list_limited,
            std::make_shared<const std::vector<ListModel::ActivityCxtData>>(m->activityList),
            [self](int32_t, Bnd::activity::UILimitedRewardItem* item, const ListModel::ActivityCxtData& row) {
                if (!self || !item) return;
                if (item->loader_bg) self->loadImge(*item->loader_bg, row.thumb);
                // The dot is named with the same key that the rows are sorted by.
                if (auto* dot = RedPointUI::of(item->mcRed)) dot->setName(row.redPoint);
                // Stores the id for the click handler of InitWindow, which relies on its type.
                item->setData(row.activityId);
                GameTool::setOptionalLabel(item->txt_rushName, row.name);
                GameTool::setOptionalLabel(item->txt_rushStatus, row.statusLabel);
                GameTool::setOptionalLabel(item->txt_rushTime, row.timeLabel);
                // Nothing is done when a row's countdown ends; in the detail window the same event
                // leads back out.
                activitylists::bindCountdown(row.leftTimer, item->txt_rushCD, [](const std::any&) {});
            });
        // Row 0 exists only in a list that is not empty.
        if (!m->activityList.empty()) ui->list_limited->scrollToView(0);
    }
    GameTool::setOptionalLabel(ui->txt_title, m->title);
    GameTool::setOptionalLabel(ui->txt_descript, m->descript);
}

// Hands over the id alone, so the detail reads the activity's present state and not the copy in
// the row.
void LimitTimeActivityView::onClickItem(std::int64_t activityId) {
    SCRIPT_HOOK(LimitTimeActivityView, onClickItem, activityId);
    if (auto* windows = UIMgr::getInstance()) showLimitTimeActivityDetailView(*windows, activityId);
}

void LimitTimeActivityView::DestroyWindow() {
    SCRIPT_HOOK(LimitTimeActivityView, DestroyWindow);
    BaseActivityView::DestroyWindow();
    // The layout is fetched and tested after the base's teardown, so a layout that is no longer
    // there just skips returning the items to the pool.
    if (auto* ui = getUI<Bnd::activity::UILimitTimeActivityView>(); ui && ui->list_limited)
        ui->list_limited->removeChildrenToPool();
}

void LimitTimeActivityDetailView::SetWindowId() {
    SCRIPT_HOOK(LimitTimeActivityDetailView, SetWindowId);
    setID(ViewType::LimitTimeActivityDetail);
}

void LimitTimeActivityDetailView::InitWindowData() {
    SCRIPT_HOOK(LimitTimeActivityDetailView, InitWindowData);
    activitylists::setActivityWindow(*this, "LimitTimeActivityDetailView");
}

// Only the back button is bound here; the claim buttons belong to list items and are bound as
// those are drawn.
void LimitTimeActivityDetailView::InitWindow() {
    SCRIPT_HOOK(LimitTimeActivityDetailView, InitWindow);
    if (auto* ui = getUI<Bnd::activity::UILimitTimeActivityDetailView>(); ui && ui->btn_back) {
        engine::runtime::Weak<LimitTimeActivityDetailView> self(this);
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    }
    BaseActivityView::InitWindow();
}

void LimitTimeActivityDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(LimitTimeActivityDetailView, ShowWindow, data);
    // Accepts the detail's own model or null, so a list model passed by mistake does not replace
    // the context.
    if (data && !std::dynamic_pointer_cast<DetailModel>(data)) return;
    BaseActivityView::ShowWindow(data);
    onDisplayUI();
}

// Draws the whole window from the model, and copes with a model that found no activity: its list
// is empty and its texts are blank apart from the fixed labels.
void LimitTimeActivityDetailView::onDisplayUI() {
    SCRIPT_HOOK(LimitTimeActivityDetailView, onDisplayUI);
    auto* ui = getUI<Bnd::activity::UILimitTimeActivityDetailView>();
    auto* m = model();
    if (!ui || !m) return;
    engine::runtime::Weak<LimitTimeActivityDetailView> self(this);
    if (ui->list_limited)
        GameTool::setList<DetailModel::ActivityItemCxtData, Bnd::activity::UILimitedRewardDetailItem>(
            *ui->list_limited,
            std::make_shared<const std::vector<DetailModel::ActivityItemCxtData>>(m->activityItemList),
            [self](int32_t, Bnd::activity::UILimitedRewardDetailItem* item,
                   const DetailModel::ActivityItemCxtData& row) {
                // The model is fetched again through the window, as an item may be drawn after the
                // outer call has returned and its pointer is out of date.
                auto* m = self ? self->model() : nullptr;
                if (!m || !item) return;
                // The status number is used directly as the controller's page, so the order of the
                // pages must match RewardStatus.
                if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(row.Status));
                GameTool::setOptionalLabel(item->txt_rewardName, row.name);
                GameTool::setOptionalLabel(item->txt_progress, row.value);
                GameTool::setOptionalLabel(item->txt_alreadyGet, m->label2);
                if (item->btn_get) {
                    GameTool::setOptionalLabel(item->btn_get->titleField(), m->buttonLabel);
                    // Copied out of the row because the click comes later, when the reference may
                    // no longer be valid.
                    const std::int32_t id = row.idx;
                    self->bindButton(*item->btn_get, [self, id] {
                        if (self && self->model()) self->model()->GetActivitySelectedRewardReq(id);
                    });
                }
                if (item->list_rewards)
                    GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
                        *item->list_rewards,
                        std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(row.rewardList),
                        [self](int32_t, Bnd::common::UINeedItemMc* cell,
                               const vell::ui::RewardItemCxtData& reward) {
                            if (!self || !cell) return;
                            activitylists::renderItemFrame(*self, cell->mc_item, reward.icon, reward.quality,
                                                           reward.itemId, false);
                            GameTool::setOptionalValue(cell->txt_label, reward.numLabel);
                        });
            });
    GameTool::setOptionalLabel(ui->txt_title, m->title);
    GameTool::setOptionalLabel(ui->txt_limitName, m->activityName);
    GameTool::setOptionalLabel(ui->txt_limitTime, m->activityTime);
    GameTool::setOptionalLabel(ui->txt_limitStatus, m->label1);
    // When the time runs out the player is told through kNotAvailable, and the window goes back
    // from that message's callback, provided it still exists.
    activitylists::bindCountdown(m->timeCounter, ui->txt_limitCD, [self](const std::any&) {
        BaseNet::LogError(DetailModel::kNotAvailable, [self] {
            if (self) self->back();
        });
    });
    if (ui->loader_bg) loadImge(*ui->loader_bg, m->activityImage);
}

// Hands the goal items back to the list's pool after the base's teardown, if the layout is still
// there.
void LimitTimeActivityDetailView::DestroyWindow() {
    SCRIPT_HOOK(LimitTimeActivityDetailView, DestroyWindow);
    BaseActivityView::DestroyWindow();
    if (auto* ui = getUI<Bnd::activity::UILimitTimeActivityDetailView>(); ui && ui->list_limited)
        ui->list_limited->removeChildrenToPool();
}

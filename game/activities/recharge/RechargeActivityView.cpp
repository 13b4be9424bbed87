/*
 * Shows three recharge activities as tabs of one window. The view-model's updata picks the
 * activity for a tab and subscribes to two properties keyed by its id: the activity's info, which
 * can hide it, and the player's data, from which onActivityChanged rebuilds the tiers. The result
 * goes into activityCxtData, and onDisplayUI draws from there. A reward click sends a request, and
 * its reply shows the items. The daily activity carries the whole window: without it updata
 * disposes the view-model whichever tab was asked for. Subscriptions and countdowns follow the
 * selected tab, so they are ended before another takes over.
 */
#include "game/activities/recharge/RechargeActivityView.h"

#include <algorithm>
#include <cmath>

#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/activities/lists/ActivityListRules.h"
#include "game/activities/lists/ActivityListWidgets.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/ActivityPageRules.h"
#include "model/CommerceText.h"
#include "net/BaseNet.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

using Bnd::activity::UIRechargeActivityView;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Model = ReChargeActivityViewCxtData;
using UserPtr = std::shared_ptr<moraline::UserActivityData>;
using InfoPtr = std::shared_ptr<moraline::ActivityInfo>;

namespace {

// The default branch serves the third tab. updata also uses this text when a tab has no activity,
// so the tab is still described above an empty list.
std::string describe(Model::UIType tab) {
    switch (tab) {
        case Model::UIType::Daily:
            return Language::getText("activity_txt_mrczbty");
        case Model::UIType::Accumulated:
            return Language::getText("activity_txt_ljczbty");
        default:
            return Language::getText("activity_txt_ltczbty");
    }
}

}  // namespace

const vell::core::MethodTable& Model::eventMethods() const {
    using vell::core::method;
    // Built once on the first call and shared by all instances; it holds member pointers and no
    // object, so nothing in it belongs to a particular view-model.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetActivityRewardResp", &Model::GetActivityRewardResp)});
    return table;
}

// Loads data right away, and updata may dispose the view-model if the daily activity is absent. A
// freshly built object can therefore already be disposed, which the page handler in ShowWindow
// checks for.
Model::ReChargeActivityViewCxtData() {
    initData();
}

// Any value other than Daily and Accumulated maps to kDaysType, the same split that describe
// makes.
std::int32_t Model::typeOf(UIType tab) {
    SCRIPT_HOOK_STATIC(ReChargeActivityViewCxtData, typeOf, tab);
    switch (tab) {
        case UIType::Daily:
            return kDailyType;
        case UIType::Accumulated:
            return kAccumulatedType;
        default:
            return kDaysType;
    }
}

void Model::initData() {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, initData);
    tabName1 = Language::getText("activity_btn_mrcz");
    tabName2 = Language::getText("activity_btn_ljcz");
    tabName3 = Language::getText("activity_btn_ltcz");
    title = Language::getText("activity_txt_czhd");
    timeLabel = Language::getText("activity_txt_djs");
    buttonLabel1 = Language::getText("activity_btn_cz");
    buttonLabel2 = Language::getText("activity_btn_lq");
    // Daily matches page 0, which ShowWindow selects, so the data and the visible tab agree from
    // the start.
    updata(UIType::Daily);
}

// Builds the keys from activityId, so it must run while that still holds the old id. An id of 0
// means no activity was chosen and there is nothing to remove.
void Model::unsubscribe() {
    if (activityId == 0) return;
    removePropertyChange("ActivityInfo" + std::to_string(activityId));
    removePropertyChange("ActivityMSG" + std::to_string(activityId));
}

// Switches to a tab: red points for all three, then the old subscriptions off, then the new
// activity's on. Once daily is found, activities is known to be non-null, so the code below uses
// it without another test.
void Model::updata(UIType tab) {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, updata, tab);
    // Cleared before the early return, so without a daily activity the list stays empty and a
    // redraw hides every dot.
    activityRedPoints.clear();
    auto* activities = ActivityDataMgr::getInstance();
    const auto daily = activities ? activities->getActivityInfoByType(kDailyType) : nullptr;
    if (!daily) {
        if (auto* windows = UIMgr::getInstance())
            windows->checkCloseActivityView(nullptr, ViewType::RechargeActivity);
        dispose();
        return;
    }
    // The order is that of the tabs. A missing activity still adds an entry, Hide, because
    // onDisplayUI pairs entry k with dot k; skipping it would shift the later dots.
    for (auto type : {kDailyType, kAccumulatedType, kDaysType}) {
        const auto info = activities->getActivityInfoByType(type);
        activityRedPoints.push_back(info ? activities->getActivityRedPoint(info->id())
                                         : RedPointStatus::Hide);
    }
    // Has to come before activityId is overwritten below, or the previous activity's keys could no
    // longer be built and its updates would keep arriving.
    unsubscribe();
    uiSelected = tab;
    const auto info = activities->getActivityInfoByType(typeOf(tab));
    activityId = info ? info->id() : 0;
    if (!info) {
        // A tab without its activity shows no tiers.
        vell::core::DebugTool::LogError("recharge activities: no open activity of type " +
                                        std::to_string(typeOf(tab)));
        // Stopped before the struct is reset. Resetting alone would only drop this pointer, while
        // the activity's entry in activityList holds the same countdown.
        activitylists::stopCountdown(activityCxtData.leftTimer);
        activityCxtData = {};
        descript1 = describe(tab);
        reDrawUI();
        return;
    }
    const std::string infoKey = "ActivityInfo" + std::to_string(activityId);
    // The callback can run before addPropertyChange returns. That is why activityId is set
    // beforehand, as unsubscribe needs it, and why the key is looked up again afterwards.
    addPropertyChange<InfoPtr>(infoKey, [this](const InfoPtr&, const InfoPtr& current, bool first) {
        onActivtyDataChange(current, first);
    });
    // A hidden activity ended its subscription at once: its tiers are not shown.
    if (!hasPropertyChange(infoKey)) return;
    // uiSelected is already the new tab here, which matters because onActivityChanged reads it to
    // choose the description.
    addPropertyChange<UserPtr>(
        "ActivityMSG" + std::to_string(activityId),
        [this](const UserPtr&, const UserPtr& current, bool) { onActivityChanged(current); });
}

// Reacts only to an activity that is no longer shown; other changes of the info are ignored. The
// flag picks the message: hidden on the first call means not available, hidden later means closed.
void Model::onActivtyDataChange(const InfoPtr& current, bool first) {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, onActivtyDataChange, current, first);
    if (!current || current->show()) return;
    // Closing the window disposes this view-model.
    BaseNet::LogError(first ? kNotAvailable : kClosed, [] {
        if (auto* windows = UIMgr::getInstance()) windows->closeWindow(ViewType::RechargeActivity);
    });
    // Ends the subscriptions before clearing, so later player data cannot fill the tiers of a
    // hidden activity again.
    unsubscribe();
    activitylists::stopCountdown(activityCxtData.leftTimer);
    activityCxtData = {};
    reDrawUI();
}

// Joins the activity's conditions with the player's record of each and returns the rows to draw. A
// condition with parameters 100 and 50 and a player value of 60 is shown, since 60 reaches the
// minimum of 50, with the text "[color=22](60/100)" and a progress of 60.
std::vector<Model::ActivityItemCxtData> Model::tiers(const moraline::ActivityInfo& info,
                                                     const moraline::UserActivityData& user,
                                                     const vellGameData::TC_ACTIVITY_TYPE* type) {
    SCRIPT_HOOK_STATIC(ReChargeActivityViewCxtData, tiers, info, user, type);
    std::vector<ActivityItemCxtData> list;
    for (const auto& c : info.condition()) {
        const moraline::UserActivityConditionData* mine = nullptr;
        // Matches by condition id, and the first record wins if an id occurs twice.
        for (const auto& u : user.conditiondata())
            if (u.id() == c.id()) {
                mine = &u;
                break;
            }
        // Parameter 0 is the target and parameter 1 the amount from which the tier appears. A
        // missing parameter gives nullopt, like text that does not parse.
        const auto target = c.paramlist_size() > 0 ? vell::content::parseInt64(c.paramlist(0)) : std::nullopt;
        const auto from = c.paramlist_size() > 1 ? vell::content::parseInt64(c.paramlist(1)) : std::nullopt;
        const auto value = mine ? vell::content::parseInt64(mine->value()) : std::nullopt;
        // One missing number drops the whole tier with a log entry instead of showing it with a
        // made-up 0. A tier the player has no record for is dropped the same way.
        if (!mine || !target || !from || !value) {
            vell::core::DebugTool::LogError("recharge activity " + std::to_string(info.id()) + ": tier " +
                                            std::to_string(c.id()) + " has no numbers to show");
            continue;
        }
        // The target and the amount reached are shown: each must be an amount.
        const auto field =
            "recharge activity " + std::to_string(info.id()) + ": tier " + std::to_string(c.id());
        if (!vell::core::server::amount(field + " target", c.paramlist(0)) ||
            !vell::core::server::amount(field + " value", mine->value()))
            continue;
        // Both values were checked above, so the fallback 0 is never used. The progress below
        // rounds up: 100 of 300 is 33.3 and becomes 34, so any positive amount shows at least 1.
        const std::int64_t goal = target.value_or(0), reached = value.value_or(0);
        // A tier stays hidden until its starting amount is reached: with a start of 50, a player
        // at 49 does not see it and one at 50 does.
        if (reached < from.value_or(0)) continue;
        ActivityItemCxtData tier;
        tier.id = c.id();
        // Without a config row the bare target stands in for the description: tier 3 with target
        // 100 reads "3.100".
        tier.name = std::to_string(c.id()) + "." +
                    (type ? commerce::format(type->key_activity_desc(), {c.paramlist(0)}) : c.paramlist(0));
        // Uses the server's own strings, not the parsed numbers. The color prefix is added only
        // below the target, so 100 of 100 reads "(100/100)".
        tier.value = std::string(reached < goal ? "[color=22]" : "") + "(" + mine->value() + "/" +
                     c.paramlist(0) + ")";
        tier.status = mine->status();
        // Finish comes first, then NoFinish, then any other status, so tiers in the Finish state
        // stand at the top.
        tier.sort = tier.status == static_cast<std::int32_t>(ActivityStatus::Finish)     ? 0
                    : tier.status == static_cast<std::int32_t>(ActivityStatus::NoFinish) ? 1
                                                                                         : 2;
        // A tier without a target is reached.
        tier.progress = goal > 0 ? static_cast<float>(std::ceil(static_cast<double>(reached) /
                                                                static_cast<double>(goal) * 100.0))
                                 : 100.0f;
        tier.txt_expLabel = Language::getText("vip_txt_vipjy");
        tier.type = c.type();
        tier.itemList = GameTool::RewardItemDataToCxt(c.reward());
        list.push_back(std::move(tier));
    }
    // Within one status the lower id comes first: Finish 5, NoFinish 2 and Finish 1 end up as 1,
    // 5, 2.
    std::stable_sort(list.begin(), list.end(),
                     [](const ActivityItemCxtData& a, const ActivityItemCxtData& b) {
                         if (a.status != b.status) return a.sort < b.sort;
                         return a.id < b.id;
                     });
    return list;
}

// Rebuilds the entry of the activity named by the data, stores it in activityList and makes it the
// shown one. If the activity is no longer known, it returns before changing anything.
void Model::onActivityChanged(const UserPtr& current) {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, onActivityChanged, current);
    if (!current) return;
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfo(current->id()) : nullptr;
    if (!info) return;
    const auto* type = ActivityDataMgr::getConfig(info->type());
    auto found = std::find_if(activityList.begin(), activityList.end(),
                              [&](const ActivityCxtData& e) { return e.activityId == current->id(); });
    ActivityCxtData entry;
    // Starts from the earlier entry, so the thumb survives when no config row is found; the
    // remaining fields are written anew below.
    if (found != activityList.end()) entry = *found;
    entry.activityId = current->id();
    if (type) entry.thumb = vellGameData::thumb(*type);
    const std::int64_t now = vell::core::TimeCounter::now();
    // The daily activity counts down to the next day's start, the others to their own end time.
    // With an end of 5000 and now at 1400, leftTime is 3600.
    const std::int64_t end =
        info->type() == kDailyType ? vell::core::TimeCounter::nextDayZero() : info->endtime();
    entry.leftTime = static_cast<std::int32_t>(end - now);
    entry.timeLabel = minipages::dateRange(*info, " - ");
    // The previous countdown is stopped before its pointer is overwritten; afterwards the entry
    // could no longer reach it.
    activitylists::stopCountdown(entry.leftTimer);
    entry.leftTimer = vell::core::TimeCounter::CreateTimer(entry.leftTime);
    descript1 = describe(uiSelected);
    descript2 = Language::getText("activity_txt_vipjyz");
    // Set to an empty string for the other types, so the daily text does not remain after a tab
    // change.
    descript3 = info->type() == kDailyType ? Language::getText("activity_txt_czjemrcz") : "";
    entry.listData = tiers(*info, *current, type);
    // The iterator from the search is still valid, as activityList has not been changed since.
    if (found != activityList.end())
        *found = entry;
    else
        activityList.push_back(entry);
    // The countdown of another activity shown before stops; this entry keeps its new one.
    if (activityCxtData.activityId != entry.activityId)
        activitylists::stopCountdown(activityCxtData.leftTimer);
    // A copy, but its leftTimer points to the same countdown as the entry in activityList, so
    // stopping it through one stops it for both.
    activityCxtData = entry;
    reDrawUI();
}

// Asks for the reward of one tier in the selected activity. The order of the parameters matters:
// the fixed "1" first, then the tier id as decimal text.
void Model::GetActivitySelectedRewardReq(std::int32_t conditionId) {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, GetActivitySelectedRewardReq, conditionId);
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityId);
    req.add_param("1");
    req.add_param(std::to_string(conditionId));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

// A reply that was not granted changes nothing. Tier statuses are not touched here either; they
// change when new player data arrives and onActivityChanged runs tiers again.
void Model::GetActivityRewardResp(const moraline::GetActivityRewardResp& reply) {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, GetActivityRewardResp, reply);
    if (!activitylists::granted(reply)) return;
    if (auto* windows = UIMgr::getInstance()) showRewardsItemView(*windows, reply.reward());
    reDrawUI();
}

// Stops the shown countdown and those of all kept entries before the list is cleared. The shown
// one is usually shared with its entry, so the same countdown can reach stopCountdown twice.
void Model::dispose() {
    SCRIPT_HOOK(ReChargeActivityViewCxtData, dispose);
    activitylists::stopCountdown(activityCxtData.leftTimer);
    for (auto& entry : activityList) activitylists::stopCountdown(entry.leftTimer);
    activityList.clear();
    unsubscribe();
    BaseWindowContextData::dispose();
}

void RechargeActivityView::SetWindowId() {
    SCRIPT_HOOK(RechargeActivityView, SetWindowId);
    setID(ViewType::RechargeActivity);
}

void RechargeActivityView::InitWindowData() {
    SCRIPT_HOOK(RechargeActivityView, InitWindowData);
    activitylists::setActivityWindow(*this, "RechargeActivityView");
}

void RechargeActivityView::InitWindow() {
    SCRIPT_HOOK(RechargeActivityView, InitWindow);
    if (auto* ui = getUI<UIRechargeActivityView>(); ui && ui->btn_back) {
        engine::runtime::Weak<RechargeActivityView> self(this);
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    }
    BaseActivityView::InitWindow();
}

void RechargeActivityView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RechargeActivityView, ShowWindow, data);
    // A context of another type is refused before the base class sees it; null is passed on.
    if (data && !std::dynamic_pointer_cast<Model>(data)) return;
    BaseActivityView::ShowWindow(data);
    if (auto* ui = getUI<UIRechargeActivityView>()) {
        if (ui->cPage) {
            // Handlers are removed before page 0 is selected, so this change made by code does not
            // set off updata; only later page changes do.
            ui->cPage->onChanged().clear();
            ui->cPage->setSelectedIndex(0);
            engine::runtime::Weak<RechargeActivityView> self(this);
            ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
                auto* ui = self ? self->getUI<UIRechargeActivityView>() : nullptr;
                // The page index is cast straight to UIType, so the order of the pages in the
                // layout must match the enum. Page changes after the view-model was disposed are
                // ignored.
                if (ui && self->model() && !self->model()->disposed())
                    self->model()->updata(static_cast<Model::UIType>(ui->cPage->selectedIndex()));
            });
        }
        for (auto* list : {ui->list_days, ui->list_reward})
            if (list) list->scrollToView(0);
    }
    onDisplayUI();
}

namespace {

// A template because the two row classes share these field names but not a type used here. Only
// one of them has a progress bar, so the caller sets that.
template <class Row>
void renderTier(RechargeActivityView& window, Row* item, const Model::ActivityItemCxtData& tier) {
    if (!item) return;
    engine::runtime::Weak<RechargeActivityView> self(&window);
    GameTool::setOptionalLabel(item->txt_itemName, tier.name);
    GameTool::setOptionalLabel(item->txt_progress, tier.value);
    if (item->cStatus) item->cStatus->setSelectedIndex(tier.status);
    // The id is copied for the click handler, which runs long after the tier reference has ended.
    const std::int32_t id = tier.id;
    if (item->btn_get)
        window.bindButton(*item->btn_get, [self, id] {
            if (self && self->model()) self->model()->GetActivitySelectedRewardReq(id);
        });
    if (item->btn_recharge)
        window.bindButton(*item->btn_recharge, [] {
            if (auto* windows = UIMgr::getInstance()) showRechargeVIPView(*windows, 0);
        });
    if (!item->list_reward) return;
    GameTool::setList<vell::ui::RewardItemCxtData, Bnd::activity::UIRechargeRewardItem>(
        *item->list_reward, std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(tier.itemList),
        [self](int32_t, Bnd::activity::UIRechargeRewardItem* cell,
               const vell::ui::RewardItemCxtData& reward) {
            auto* need = cell ? Bnd::as<Bnd::common::UINeedItemMc>(cell->needMc) : nullptr;
            if (!self || !need) return;
            activitylists::renderItemFrame(*self, need->mc_item, reward.icon, reward.quality, reward.itemId);
            GameTool::setOptionalValue(need->txt_label, reward.numLabel);
        });
    // Uses this tier's own reward count, so rows with different numbers of rewards get lists of
    // different sizes.
    item->list_reward->resizeToFit(static_cast<int>(tier.itemList.size()));
}

}  // namespace

// Redraws everything from the view-model and can be called repeatedly. Widgets absent from the
// layout are skipped one by one, so one missing label does not stop the rest.
void RechargeActivityView::onDisplayUI() {
    SCRIPT_HOOK(RechargeActivityView, onDisplayUI);
    auto* ui = getUI<UIRechargeActivityView>();
    auto* m = model();
    if (!ui || !m) return;
    const engine::ui::UiObject* dots[] = {ui->mcRed1, ui->mcRed2, ui->mcRed3};
    for (std::size_t k = 0; k < 3; ++k) {
        // Casting a null dot gives null, so a missing one is passed over. A dot without an entry
        // in activityRedPoints is hidden.
        auto* holder = dynamic_cast<const engine::ui::Component*>(dots[k]);
        if (auto* dot = holder ? holder->getChild("mc") : nullptr)
            dot->setVisible(k < m->activityRedPoints.size() &&
                            m->activityRedPoints[k] == RedPointStatus::Show);
    }
    GameTool::setOptionalLabel(ui->txt_title, m->title);
    for (auto* label : {ui->txt_label11, ui->txt_label12}) GameTool::setOptionalLabel(label, m->tabName1);
    for (auto* label : {ui->txt_label21, ui->txt_label22}) GameTool::setOptionalLabel(label, m->tabName2);
    for (auto* label : {ui->txt_label31, ui->txt_label32}) GameTool::setOptionalLabel(label, m->tabName3);
    GameTool::setOptionalLabel(ui->descript1, m->descript1);
    GameTool::setOptionalLabel(ui->descript2, m->descript2);
    GameTool::setOptionalLabel(ui->descript3, m->descript3);
    const auto& shown = m->activityCxtData;
    if (ui->loader_bg) loadImge(*ui->loader_bg, shown.thumb);
    GameTool::setOptionalLabel(ui->txt_cd, m->timeLabel);
    GameTool::setOptionalLabel(ui->txt_time, shown.timeLabel);
    engine::runtime::Weak<RechargeActivityView> self(this);
    // When the countdown ends, a message is raised and its callback leaves the window. The inner
    // lambda keeps its own weak copy of self, so it depends neither on the outer lambda nor on the
    // window still existing.
    activitylists::bindCountdown(shown.leftTimer, ui->value_cd, [self](const std::any&) {
        BaseNet::LogError(Model::kTimeOut, [self] {
            if (self) self->back();
        });
    });
    // The rows are copied into a shared vector the list can keep, so replacing activityCxtData
    // later does not pull data from under rows still on screen.
    auto rows = std::make_shared<const std::vector<Model::ActivityItemCxtData>>(shown.listData);
    // The daily tab has its own list, whose rows carry a progress bar; the other two tabs share
    // list_reward.
    if (m->uiSelected == Model::UIType::Daily) {
        if (ui->list_days)
            GameTool::setVirtualList<Model::ActivityItemCxtData, Bnd::activity::UIRechargeItemWithBar>(
                *ui->list_days, rows,
                [self](int32_t, Bnd::activity::UIRechargeItemWithBar* item,
                       const Model::ActivityItemCxtData& tier) {
                    if (!self || !item) return;
                    renderTier(*self, item, tier);
                    if (item->progressBar) item->progressBar->setValue(tier.progress);
                });
    } else if (ui->list_reward) {
        GameTool::setVirtualList<Model::ActivityItemCxtData, Bnd::activity::UIRechargeItem>(
            *ui->list_reward, rows,
            [self](int32_t, Bnd::activity::UIRechargeItem* item, const Model::ActivityItemCxtData& tier) {
                if (self) renderTier(*self, item, tier);
            });
    }
}

/*
 * Fetches, stores and draws the rows of the ranking activity list. Creating the model already
 * sends a request for the known activity ids, and the rows are built when RespActivityMsg arrives,
 * by joining the reply with the activity infos and config rows held on the client. The reply ends
 * in a redraw, for which the window hands its list a copy of the rows. A row may own a running
 * countdown, so rows are dropped through stopTimers rather than by clearing the vector alone. The
 * activity id stored on a list item while it is rendered is what a later tap reads back.
 */
#include "game/activities/ranking/RankingActivityView.h"

#include <algorithm>
#include <limits>

#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/lists/ActivityListRules.h"
#include "game/activities/lists/ActivityListWidgets.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "net/BaseNet.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Bnd::activity::UIRankingActivityView;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Model = RankingActivityViewCxtData;

// The table is built once, on the first call, and extends the base table. Its string is the name
// under which the handler is found, so it has to match the message name.
const vell::core::MethodTable& Model::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(baseMethods(),
                                               {method("RespActivityMsg", &Model::RespActivityMsg)});
    return table;
}

// A virtual call inside a constructor resolves to this class's own version, so the texts are set
// and the request goes out as soon as the model exists.
Model::RankingActivityViewCxtData() {
    initData();
}

void Model::initData() {
    SCRIPT_HOOK(RankingActivityViewCxtData, initData);
    title = Language::getText("activity_txt_hdcb");
    descript = Language::getText("activity_txt_cbjlts");
    rankLabel = Language::getText("activity_txt_ph");
    scoreLabel = Language::getText("activity_txt_jf");
    updata();
}

// Without a manager the id list becomes empty, and the request is still sent with no ids.
void Model::updata() {
    SCRIPT_HOOK(RankingActivityViewCxtData, updata);
    auto* activities = ActivityDataMgr::getInstance();
    activeIds = activities ? activities->getActivityIds(ActivityType::Ranking) : std::vector<std::int64_t>{};
    ReqActivityMsg(activeIds);
}

void Model::ReqActivityMsg(const std::vector<std::int64_t>& ids) {
    SCRIPT_HOOK(RankingActivityViewCxtData, ReqActivityMsg, ids);
    moraline::ReqActivityMsg req;
    for (auto id : ids) req.add_ids(id);
    sendMsg(ProtoColID::S_GET_ACTIVITY_BASE_MSG, playerID(), &req, true);
}

// The countdowns are stopped while the rows still hold them; after the clear there would be no
// handle left to stop them with.
void Model::stopTimers() {
    for (auto& row : activityList) activitylists::stopCountdown(row.leftTimer);
    activityList.clear();
}

void Model::RespActivityMsg(const moraline::RespActivityMsg& reply) {
    SCRIPT_HOOK(RankingActivityViewCxtData, RespActivityMsg, reply);
    // The old rows go before the manager is checked, so a missing manager leaves an empty list.
    stopTimers();
    auto* activities = ActivityDataMgr::getInstance();
    if (!activities) return;
    const std::int64_t now = vell::core::TimeCounter::now();
    for (const auto& info : activities->getActivityInfo(ActivityType::Ranking)) {
        // An activity for which phaseAt finds no phase at this moment gets no row.
        const auto clock = activitylists::phaseAt(now, *info);
        if (!clock) continue;
        // The first reply entry with the same id wins. The pointer refers into the reply, so it is
        // used during this call and its values are copied into the row.
        const moraline::UserActivityBaseMsg* entry = nullptr;
        for (const auto& e : reply.data())
            if (e.id() == info->id()) {
                entry = &e;
                break;
            }
        ActivityCxtData row;
        row.activityId = info->id();
        row.statusLabel = Language::getText(
            clock->phase == activitylists::Phase::Running ? "activity_txt_hdjxz" : "activity_txt_ljjxz");
        // This counts to the end of the activity, while the timer below counts to the target of
        // the current phase. With an end time of 1000 and now at 1200 it is -200, even if the
        // phase still has time to run.
        row.leftTime = static_cast<std::int32_t>(info->endtime() - now);
        // A target that is already reached creates no timer, and leftTimer keeps its default.
        if (clock->target - now >= 1)
            row.leftTimer = vell::core::TimeCounter::CreateTimer(clock->target - now);
        // An activity the reply leaves out shows no rank and no score.
        // A negative rank is refused and shows as none.
        row.rank = entry ? activitylists::listRankText(
                               vell::core::server::inRange("UserActivityBaseMsg.rankIdx", entry->rankidx(), 0,
                                                           std::numeric_limits<std::int32_t>::max())
                                   .value_or(0))
                         : "";
        row.score = entry ? entry->value() : "";
        row.timeLabel = activitylists::dashedPeriodText(*info);
        // The key is kept so that onRenderList can tie the dot widget to it; hasRedPoint is the
        // value at the time of the reply.
        row.redPoint = RedPointSys::getKey(RedPointType::Activity, info->id());
        if (auto* dots = RedPointSys::getInstance()) row.hasRedPoint = dots->getValue(row.redPoint);
        // An activity type without a config row still gets its row, with an empty name and picture
        // and priority 0.
        if (const auto* type = ActivityDataMgr::getConfig(info->type())) {
            row.name = vellGameData::realName(*type);
            row.thumb = vellGameData::thumb(*type);
            row.priority = type->order_id();
        }
        activityList.push_back(std::move(row));
    }
    // Higher priorities come first, and equal ones keep the manager's order: priorities 5, 9, 5
    // become 9 followed by the two fives as they stood.
    std::stable_sort(
        activityList.begin(), activityList.end(),
        [](const ActivityCxtData& a, const ActivityCxtData& b) { return a.priority > b.priority; });
    reDrawUI();
}

void Model::dispose() {
    SCRIPT_HOOK(RankingActivityViewCxtData, dispose);
    stopTimers();
    BaseWindowContextData::dispose();
}

void RankingActivityView::SetWindowId() {
    SCRIPT_HOOK(RankingActivityView, SetWindowId);
    setID(ViewType::RankingActivity);
}

void RankingActivityView::InitWindowData() {
    SCRIPT_HOOK(RankingActivityView, InitWindowData);
    activitylists::setActivityWindow(*this, "RankingActivityView");
}

void RankingActivityView::InitWindow() {
    SCRIPT_HOOK(RankingActivityView, InitWindow);
    if (auto* ui = getUI<UIRankingActivityView>()) {
        // The widgets keep these callbacks, so they hold the window weakly and do nothing once it
        // is gone.
        engine::runtime::Weak<RankingActivityView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->list_rush)
            ui->list_rush->onClickItem().set([self](engine::ui::EventContext& context) {
                // The event carries the tapped item, and the item carries the id. Both casts need
                // the exact stored type: an item whose data is not an int64 is ignored.
                auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
                if (!self || !item || !*item) return;
                if (const auto* id = std::any_cast<std::int64_t>(&(*item)->data())) self->onClickItem(*id);
            });
    }
    BaseActivityView::InitWindow();
}

void RankingActivityView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RankingActivityView, ShowWindow, data);
    // A context of another type is refused before the base class sees it, while a null one is
    // passed on.
    if (data && !std::dynamic_pointer_cast<Model>(data)) return;
    BaseActivityView::ShowWindow(data);
    onDisplayUI();
}

void RankingActivityView::onDisplayUI() {
    SCRIPT_HOOK(RankingActivityView, onDisplayUI);
    auto* ui = getUI<UIRankingActivityView>();
    auto* m = model();
    if (!ui || !m) return;
    if (ui->list_rush) {
        engine::runtime::Weak<RankingActivityView> self(this);
        // The list receives its own shared copy of the rows, so rebuilding activityList later does
        // not change what it is rendering.
        GameTool::setList<Model::ActivityCxtData, Bnd::activity::UIRushEnterItem>(
            *ui->list_rush, std::make_shared<const std::vector<Model::ActivityCxtData>>(m->activityList),
            [self](int32_t index, Bnd::activity::UIRushEnterItem* item, const Model::ActivityCxtData& row) {
                if (self) self->onRenderList(index, item, row);
            });
        // Index 0 exists only in a non-empty list. Each redraw brings the list back to its top.
        if (!m->activityList.empty()) ui->list_rush->scrollToView(0);
    }
    GameTool::setOptionalLabel(ui->txt_title, m->title);
    GameTool::setOptionalLabel(ui->txt_descript, m->descript);
}

void RankingActivityView::onRenderList(std::int32_t index, Bnd::activity::UIRushEnterItem* item,
                                       const Model::ActivityCxtData& row) {
    SCRIPT_HOOK(RankingActivityView, onRenderList, index, item, row);
    auto* m = model();
    if (!m || !item) return;
    if (item->loader_bg) loadImge(*item->loader_bg, row.thumb);
    GameTool::setOptionalLabel(item->txt_rushName, row.name);
    GameTool::setOptionalLabel(item->txt_rushStatus, row.statusLabel);
    GameTool::setOptionalLabel(item->txt_rushRank, m->rankLabel);
    GameTool::setOptionalLabel(item->txt_rushRankNum, row.rank);
    GameTool::setOptionalLabel(item->txt_rushScore, m->scoreLabel);
    GameTool::setOptionalLabel(item->txt_rushScoreNum, row.score);
    GameTool::setOptionalLabel(item->txt_rushTime, row.timeLabel);
    activitylists::bindCountdown(row.leftTimer, item->txt_rushCD);
    if (auto* dot = RedPointUI::of(item->mcRed)) dot->setName(row.redPoint);
    // The tap handler casts this back to int64, so the type stored here must stay the same.
    item->setData(row.activityId);
}

void RankingActivityView::onClickItem(std::int64_t activityId) {
    SCRIPT_HOOK(RankingActivityView, onClickItem, activityId);
    auto* activities = ActivityDataMgr::getInstance();
    // The activity may have closed since the rows were built, so it is looked up again at the tap,
    // and a missing one logs the error instead of opening the window.
    if (!activities || !activities->hasActivityById(activityId))
        return BaseNet::LogError(Model::kNotAvailable);
    if (auto* windows = UIMgr::getInstance()) showRankingActivityDetailView(*windows, activityId);
}

void RankingActivityView::DestroyWindow() {
    SCRIPT_HOOK(RankingActivityView, DestroyWindow);
    BaseActivityView::DestroyWindow();
    // The ui is looked up again after the base teardown, and the row items go back to the pool
    // only if the list is still there.
    if (auto* ui = getUI<UIRankingActivityView>(); ui && ui->list_rush) ui->list_rush->removeChildrenToPool();
}

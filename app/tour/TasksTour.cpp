/*
 * Claims one finished daily task and opens one activity box, and says the main-line task bar
 * before and after. The task window's model is the authority: waits look for a changed status in
 * it, while the spoken lines set the drawn rows beside the model's state. The claimed task and the
 * opened box are followed by id, since their place in the lists may change after an update. The
 * step needs a claimable task in first place and, after that claim, a box that can be opened;
 * otherwise it fails.
 */
#include "app/tour/TasksTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/street/GameUIView.h"
#include "game/tasks/TaskInfoView.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;

// Wording for the log only. Values other than 0 and 1 all read as taken, whereas the wait after
// the claim accepts exactly 2.
const char* statusName(std::int32_t cStatus) {
    switch (cStatus) {
        case 0:
            return "claimable";
        case 1:
            return "unfinished";
        default:
            return "taken";
    }
}

const char* boxName(BoxStatus status) {
    switch (status) {
        case BoxStatus::AlreadyGet:
            return "opened";
        case BoxStatus::CanGet:
            return "can open";
        default:
            return "locked";
    }
}

// The main-task bar as the street's task button shows it.
std::string barText() {
    auto* home = shown<GameUIView>(ViewType::Main);
    auto* ui = home ? home->getUI<Bnd::game::UIGame>() : nullptr;
    // Every link down to the button is tested, as the bottom bar is built from nested parts that
    // may be missing.
    auto* task = ui && ui->mc_bottom && ui->mc_bottom->menu_shortcut ? ui->mc_bottom->menu_shortcut->btn_task
                                                                     : nullptr;
    return task ? textOf(task->txt_title) : std::string("<no street window>");
}

// Says the bar once it is drawn: the street window leaves it empty on its first frames.
rt::Routine sayBar(TourContext& ctx) {
    bool met = false;
    std::function<bool()> drawn = [] { return !barText().empty(); };
    // Running out of time is no failure here: the bar is said as it stands, even if empty. The
    // "<no street window>" text is not empty, so without a street window the wait ends at once and
    // that text is said.
    co_await TourContext::waitFor(drawn, kWaitSeconds, met);
    ctx.say("main-line task bar: " + barText());
}

// The daily rows as drawn, with each task's state in the window's data, then the points and boxes.
void sayTasks(TourContext& ctx, const TaskInfoView& window) {
    // Needs a window whose model is set; run makes sure of that by waiting for filled taskItems
    // first.
    const auto& d = *window.model();
    auto* ui = window.getUI<Bnd::enter::UITaskInfoView>();
    const auto rows = drawnRows(ui ? ui->list_taskInfo : nullptr);
    for (std::size_t i = 0; i < d.taskItems.size(); ++i)
        ctx.say("daily task \"" + (i < rows.size() ? rows[i] : std::string("<none>")) + "\" (" +
                statusName(d.taskItems[i].cStatus) + " in the task data)");
    std::string boxes;
    for (const auto& box : d.progressList)
        boxes += (boxes.empty() ? "" : ", ") + std::to_string(box.needActive) + " " + boxName(box.status);
    ctx.say("activity points " + textOf(ui ? ui->txt_level : nullptr) + "; boxes in the task data: " + boxes);
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    co_await sayBar(ctx);
    bool met = false;
    showDailyView(*ui);
    // An open window is not enough: the later front() call needs at least one task in the list.
    auto opened = [] {
        auto* w = shown<TaskInfoView>(ViewType::TaskInfo);
        return w && w->model() && !w->model()->taskItems.empty();
    };
    co_await TourContext::waitFor(opened, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the daily tasks did not open");
        co_return;
    }
    auto* window = shown<TaskInfoView>(ViewType::TaskInfo);
    sayTasks(ctx, *window);

    // The finished task comes first; its claim button sends the claim.
    const auto first = window->model()->taskItems.front();
    if (first.cStatus != 0) {
        ctx.fail("no daily task is claimable");
        co_return;
    }
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    // The list's first child is taken to be the row of the model's first task, the same matching
    // by position as in sayTasks. The cast gives null if the row is of another kind.
    auto* item = view && view->list_taskInfo
                     ? dynamic_cast<Bnd::enter::UITaskDailyItem*>(view->list_taskInfo->getChildAt(0))
                     : nullptr;
    if (!item || !item->btn_get) {
        ctx.fail("the claimable task has no claim button");
        co_return;
    }
    ctx.say("the player claims \"" + textOf(item) + "\"");
    ctx.tap(*item->btn_get);
    // Searches the current list by id, since the claimed task need not stay first. A task that is
    // no longer listed does not count as taken.
    auto taken = [id = first.taskId] {
        auto* w = shown<TaskInfoView>(ViewType::TaskInfo);
        if (!w || !w->model()) return false;
        for (const auto& task : w->model()->taskItems)
            if (task.taskId == id) return task.cStatus == 2;
        return false;
    };
    co_await TourContext::waitFor(taken, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the claimed task did not turn to taken");
        co_return;
    }
    window = shown<TaskInfoView>(ViewType::TaskInfo);
    sayTasks(ctx, *window);

    // A box that can be opened.
    std::size_t boxAt = window->model()->progressList.size();
    for (std::size_t i = 0; i < window->model()->progressList.size(); ++i)
        if (window->model()->progressList[i].status == BoxStatus::CanGet) {
            boxAt = i;
            break;
        }
    // Boxes and progress entries share their index, so the entry's position picks the object to
    // tap.
    auto* box = boxAt < window->boxGoList.size() ? window->boxGoList[boxAt].get() : nullptr;
    if (!box) {
        ctx.fail("no activity box can be opened");
        co_return;
    }
    // Taken before the tap so that the wait can find this box again in an updated model.
    const auto boxId = window->model()->progressList[boxAt].id;
    ctx.say("the player opens the box of " + std::to_string(window->model()->progressList[boxAt].needActive) +
            " points");
    ctx.tap(*box);
    // The pop-up is read and closed before the box's status is checked, as it lies over the task
    // window.
    co_await readReward(ctx, "box reward: ");
    // readReward reports its own failure and returns normally, so it has to be checked here.
    if (ctx.failure) co_return;
    auto opened2 = [boxId] {
        auto* w = shown<TaskInfoView>(ViewType::TaskInfo);
        if (!w || !w->model()) return false;
        for (const auto& b : w->model()->progressList)
            if (b.id == boxId) return b.status == BoxStatus::AlreadyGet;
        return false;
    };
    co_await TourContext::waitFor(opened2, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the opened box did not turn to opened");
        co_return;
    }
    // Fetched again after the waits, which the earlier pointer may not have outlived.
    window = shown<TaskInfoView>(ViewType::TaskInfo);
    sayTasks(ctx, *window);
    co_await ctx.leave(*window);

    auto home = [] { return shown(ViewType::Main); };
    // The result is not tested: sayBar does its own waiting and says whatever the bar shows.
    co_await TourContext::waitFor(home, kWaitSeconds, met);
    co_await sayBar(ctx);
}

}  // namespace

TourStep tasksTour() {
    return {"tasks", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app

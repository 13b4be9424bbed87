/*
 * Draws the task window from the context data returned by model(), and sends clicks back to that
 * data or on to other windows. ShowWindow wires the page switch and the back button, builds the
 * meter's marks and boxes, then calls onDisplayUI, which fills the texts, styles the boxes and
 * binds the list of the selected page. onBatchUpdate is the lighter refresh: it touches the level,
 * the meter and the boxes and leaves the lists alone. boxGoList runs parallel to the model's
 * progressList, so the same index means the same reward box in both. DestroyWindow empties the
 * lists and handles so that a later show can build them again.
 */
#include "game/tasks/TaskInfoView.h"

#include "content/resources/ResMgr.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Ui.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/TaskText.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// Passed as the last argument of play() for the box animation in restyleBoxes.
constexpr double kBoxAniDelay = 0.6;
// Shown when the model has no countdown timer, and also written by the second callback given to
// the timer.
constexpr const char* kZeroTime = "00:00:00";

// The result can be null, so callers test it before touching a widget.
Bnd::enter::UITaskInfoView* viewOf(const TaskInfoView& window) {
    return window.getUI<Bnd::enter::UITaskInfoView>();
}

// The caller owns the returned object until it moves it into a container; without a current Ui the
// result is null.
std::unique_ptr<engine::ui::UiObject> createItem(std::string_view url) {
    auto* ui = engine::ui::Ui::current();
    return ui ? ui->factory().createFromUrl(url) : nullptr;
}

}  // namespace

// Null when contextData is empty or holds another type, which is why the methods here leave early
// or skip the model's part without it.
std::shared_ptr<TaskInfoViewCxtData> TaskInfoView::model() const {
    SCRIPT_HOOK(TaskInfoView, model);
    return std::dynamic_pointer_cast<TaskInfoViewCxtData>(contextData);
}

void TaskInfoView::SetWindowId() {
    SCRIPT_HOOK(TaskInfoView, SetWindowId);
    setID(ViewType::TaskInfo);
}

void TaskInfoView::InitWindowData() {
    SCRIPT_HOOK(TaskInfoView, InitWindowData);
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "TaskInfoView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Half the window's width and height, passed along with a daily claim as the place where the
// reward effect plays. Without a view it is a default Vec2.
engine::ui::Vec2 TaskInfoView::centre() const {
    SCRIPT_HOOK(TaskInfoView, centre);
    auto* ui = viewOf(*this);
    return ui ? engine::ui::Vec2{ui->width() / 2, ui->height() / 2} : engine::ui::Vec2{};
}

void TaskInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(TaskInfoView, ShowWindow, data);
    BaseActivityView::ShowWindow(data);
    auto* ui = viewOf(*this);
    auto d = model();
    if (!ui || !d) return;
    // The handlers hold a weak handle and test it on each call, since a widget's event or a list
    // callback may still fire after the window is gone.
    engine::runtime::Weak<TaskInfoView> self(this);
    if (ui->cPage) {
        // The old handler goes first, so selecting the start page below does not run bindPage
        // early. The new one is set only after the selection, and onDisplayUI does the first
        // binding.
        ui->cPage->onChanged().clear();
        ui->cPage->setSelectedIndex(d->curType);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (self) self->bindPage();
        });
    }
    // The inverted mask doubles as a "not yet shown" mark for each list. bindPage clears it and
    // scrolls to the top the first time that list has entries, so later refreshes keep the
    // player's scroll position.
    for (auto* list : {ui->list_taskInfo, ui->list_achievementInfo})
        if (list) list->setMaskInverted(true);
    if (ui->btn_back)
        ui->btn_back->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->back();
        });
    // Marks and boxes are built once per window life: a filled boxGoList blocks a second set on a
    // repeated show, and an empty progressList leaves the building to a later show.
    if (boxGoList.empty() && !d->progressList.empty()) CreatProgressNumber();
    onDisplayUI();
}

// Places one number mark and one reward box per progressList entry along the meter. The positions
// are computed here only; later refreshes change the style and handlers of the boxes, not their
// place.
void TaskInfoView::CreatProgressNumber() {
    SCRIPT_HOOK(TaskInfoView, CreatProgressNumber);
    auto* ui = viewOf(*this);
    auto d = model();
    if (!ui || !d || !ui->progress || !ui->itemContainer) return;
    const float x = ui->progress->x();
    const float y = ui->progress->y();
    const float width = ui->progress->width();
    for (const auto& entry : d->progressList) {
        auto markObject = createItem(Bnd::enter::UIProgressItem::URL);
        auto boxObject = createItem(Bnd::enter::UIRewardBox::URL);
        auto* mark = Bnd::as<Bnd::enter::UIProgressItem>(markObject.get());
        auto* box = Bnd::as<Bnd::enter::UIRewardBox>(boxObject.get());
        // Both objects must exist before either is added, which keeps numberGoList and boxGoList
        // the same length. On failure the local owners free the new pair, and the pairs already
        // added stay.
        if (!mark || !box) {
            vell::core::DebugTool::LogError("TaskInfoView: the meter's marks or boxes cannot be made");
            return;
        }
        // The entry's share of the meter's width, with mark and box then centred on it. With x
        // 100, width 500 and progress 0.4 the point is 300, so a mark 40 wide starts at 280.
        const float at = x + width * entry.progress;
        if (mark->txt_num) mark->txt_num->setText(std::to_string(entry.needActive));
        mark->setPosition(at - mark->width() / 2, y + 16);
        mark->setVisible(true);
        if (box->cStatus) box->cStatus->setSelectedIndex(static_cast<int>(entry.status));
        box->setPosition(at - box->width() / 2, y - 71);
        box->setVisible(true);
        // The container takes ownership here. The raw pointers stay valid because only the owner
        // changes, and the two vectors keep weak handles that do not hold the widgets alive.
        ui->itemContainer->addChild(std::move(markObject));
        ui->itemContainer->addChild(std::move(boxObject));
        numberGoList.emplace_back(mark);
        boxGoList.emplace_back(box);
    }
}

// Brings each existing box in line with its progressList entry. It runs on both refresh paths, so
// it has to be repeatable without side effects on boxes whose status is unchanged.
void TaskInfoView::restyleBoxes() {
    SCRIPT_HOOK(TaskInfoView, restyleBoxes);
    auto d = model();
    if (!d) return;
    engine::runtime::Weak<TaskInfoView> self(this);
    // Boxes made for a shorter list keep the entries they have.
    for (std::size_t i = 0; i < boxGoList.size() && i < d->progressList.size(); ++i) {
        auto* box = boxGoList[i].get();
        if (!box) continue;
        const auto& entry = d->progressList[i];
        // The handler takes copies of the entry's values because the model rebuilds progressList
        // on each meter push. It must therefore be set again on every refresh, or a click would
        // act on the earlier status.
        box->onClick().set(
            [self, status = entry.status, id = entry.id, rewards = entry.rewards](engine::ui::EventContext&) {
                if (self) self->onBoxClick(status, id, rewards);
            });
        if (box->cStatus) box->cStatus->setSelectedIndex(static_cast<int>(entry.status));
        if (!box->ani) continue;
        if (entry.status == BoxStatus::CanGet) {
            // An animation already running is left to go on; starting it at each refresh would
            // keep throwing it back to its delay.
            if (!box->ani->playing()) box->ani->play({}, 0, kBoxAniDelay);
        } else {
            box->ani->stop(true, false);
        }
    }
}

void TaskInfoView::onBoxClick(BoxStatus status, std::int32_t id,
                              const std::vector<ActiveRewardData>& rewards) {
    SCRIPT_HOOK(TaskInfoView, onBoxClick, status, id, rewards);
    vell::core::AudioMgr::playSound(vell::content::ResMgr::gameBtnClickSoundURL);
    // Boxes not yet reached and boxes already claimed both open the preview; only CanGet goes on
    // to the request.
    if (status != BoxStatus::CanGet) {
        if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardBoxInfolView(*ui, rewards);
        return;
    }
    vell::core::DebugTool::Log("发送领取消息=================================");
    if (auto d = model()) d->GetDayActiveRewardReq(id);
}

void TaskInfoView::onDisplayUI() {
    SCRIPT_HOOK(TaskInfoView, onDisplayUI);
    auto* ui = viewOf(*this);
    auto d = model();
    if (!ui || !d) return;
    for (auto* label : {ui->txt_dayTask1, ui->txt_dayTask2})
        if (label) label->setText(d->txt_dayTask);
    for (auto* label : {ui->txt_achie1, ui->txt_achie2})
        if (label) label->setText(d->txt_achie);
    if (ui->txt_level) ui->txt_level->setText(d->txt_level);
    if (ui->progress) ui->progress->setFillAmount(d->curProgress);
    if (ui->txt_cd) {
        if (d->levelTimer) {
            // The timer belongs to the context data and can outlast this text field, so its
            // callbacks hold the label weakly and do nothing once it is gone.
            engine::runtime::Weak<engine::ui::TextField> label(ui->txt_cd);
            d->levelTimer->addLabel(
                [label](const std::string& text) {
                    if (auto* t = label.get()) t->setText(text);
                },
                [label](const std::any&) {
                    if (auto* t = label.get()) t->setText(kZeroTime);
                });
        } else {
            ui->txt_cd->setText(kZeroTime);
        }
    }
    // Boxes and list come last and read the model afresh, so a redraw after a push also replaces
    // the click handlers.
    restyleBoxes();
    bindPage();
}

void TaskInfoView::onBatchUpdate() {
    SCRIPT_HOOK(TaskInfoView, onBatchUpdate);
    auto* ui = viewOf(*this);
    auto d = model();
    if (ui && d) {
        if (ui->txt_level) ui->txt_level->setText(d->txt_level);
        if (ui->progress) ui->progress->setFillAmount(d->curProgress);
    }
    restyleBoxes();
}

void TaskInfoView::bindPage() {
    SCRIPT_HOOK(TaskInfoView, bindPage);
    auto* ui = viewOf(*this);
    auto d = model();
    if (!ui || !d) return;
    engine::runtime::Weak<TaskInfoView> self(this);
    // The controller decides the page once it exists; curType is only the starting page and the
    // fallback for a view without a controller.
    const int page = ui->cPage ? ui->cPage->selectedIndex() : d->curType;
    if (page == static_cast<int>(TaskType::DailyTask) && ui->list_taskInfo) {
        // The two labels are copied out so that the item callback needs nothing from the model
        // while it draws a row.
        const std::string alreadyGet = d->txt_alreadyGet;
        const std::string goLabel = d->btnLabel;
        // The list gets its own copy of taskItems. A push that clears and sorts the model's vector
        // cannot change the rows this binding draws; they change with the next bindPage.
        GameTool::setList<TaskItemData, Bnd::enter::UITaskDailyItem>(
            *ui->list_taskInfo, std::make_shared<const std::vector<TaskItemData>>(d->taskItems),
            [self, alreadyGet, goLabel](std::int32_t, Bnd::enter::UITaskDailyItem* item, TaskItemData task) {
                if (!self || !item) return;
                if (item->cStatus) item->cStatus->setSelectedIndex(task.cStatus);
                if (item->txt_TaskName) item->txt_TaskName->setText(task.taskName);
                if (item->txt_taskProgress) item->txt_taskProgress->setText(task.progress);
                if (item->txt_Activity) item->txt_Activity->setText(task.Activity);
                if (item->txt_ActivityNum) item->txt_ActivityNum->setText(task.ActivityNum);
                if (item->txt_gold) item->txt_gold->setText(task.gold);
                if (item->txt_goldNum) item->txt_goldNum->setText(task.goldNum);
                if (item->txt_alreadyGet) item->txt_alreadyGet->setText(alreadyGet);
                if (auto* icon = Bnd::child<engine::ui::Loader>(item->itemMc, "loader_img"))
                    self->loadImge(*icon, task.itemimg);
                item->setData(task);
                // The model is looked up at click time and the centre measured then, so the claim
                // uses the current view size. Only the task id is fixed when the row is drawn.
                if (item->btn_get)
                    item->btn_get->onClick().set([self, id = task.taskId](engine::ui::EventContext&) {
                        if (!self) return;
                        if (auto m = self->model()) m->GetTaskRewardReq(id, self->centre());
                    });
                if (item->btn_goto) {
                    item->btn_goto->setTitle(goLabel);
                    item->btn_goto->onClick().set([task](engine::ui::EventContext&) {
                        tasks::jump(task.gotoCommand, task.weakGuideId, task.task_completion_condition);
                    });
                }
            });
        // Runs once per show, when the first rows arrive. An empty list keeps its mark, so the
        // scroll to the top waits for real data.
        if (!d->taskItems.empty() && ui->list_taskInfo->maskInverted()) {
            ui->list_taskInfo->setMaskInverted(false);
            ui->list_taskInfo->scrollToView(0);
        }
    } else if (page == static_cast<int>(TaskType::Achievement) && ui->list_achievementInfo) {
        GameTool::setList<AchievItemData, Bnd::enter::UIAchievementItem>(
            *ui->list_achievementInfo, std::make_shared<const std::vector<AchievItemData>>(d->achievItems),
            [self](std::int32_t, Bnd::enter::UIAchievementItem* item, AchievItemData chain) {
                if (!self || !item) return;
                if (item->cStatus) item->cStatus->setSelectedIndex(chain.cStatus);
                if (item->loader_img) self->loadImge(*item->loader_img, chain.rewardImg);
                if (item->txt_chengjiuming) item->txt_chengjiuming->setText(chain.achiecName);
                if (item->txt_zhuangbeiming) item->txt_zhuangbeiming->setText(chain.rewardName);
                item->setData(chain);
                // The click passes the chain's task type rather than the achievement id, so the
                // dialog is opened for the whole chain.
                item->onClick().set([type = chain.ahchieveType](engine::ui::EventContext&) {
                    if (auto* ui = vell::ui::UIMgr::getInstance()) showAchievementInfoView(*ui, type);
                });
            });
        if (!d->achievItems.empty() && ui->list_achievementInfo->maskInverted()) {
            ui->list_achievementInfo->setMaskInverted(false);
            ui->list_achievementInfo->scrollToView(0);
        }
    }
}

// The view is still needed to pool the rows and drop the handlers, so that happens before the base
// class destroys the window. The weak handles are cleared last; an empty boxGoList is what lets
// ShowWindow build the meter again.
void TaskInfoView::DestroyWindow() {
    SCRIPT_HOOK(TaskInfoView, DestroyWindow);
    if (auto* ui = viewOf(*this)) {
        if (ui->list_taskInfo) ui->list_taskInfo->removeChildrenToPool();
        if (ui->list_achievementInfo) ui->list_achievementInfo->removeChildrenToPool();
        if (ui->btn_back) ui->btn_back->onClick().clear();
        if (ui->cPage) ui->cPage->onChanged().clear();
    }
    BaseActivityView::DestroyWindow();
    numberGoList.clear();
    boxGoList.clear();
}

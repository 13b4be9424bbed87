// The task windows on small tables: the daily page's order, texts, meter and boxes; the achievement
// page and its chain dialog (which closes for a chain the model does not hold); the main-task bar's
// line and the main-task dialog with its claim and its jump after the dialog has closed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/tables/TC_DUNGEON.pb.h"
#include "core/GameCore.h"
#include "core/TimeCounter.h"
#include "core/kpUtility.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/street/GameUIView.h"
#include "game/tasks/AchievementInfoView.h"
#include "game/tasks/MainTaskCxtData.h"
#include "game/tasks/MainTaskView.h"
#include "game/tasks/TaskInfoView.h"
#include "game/tasks/TasksLaunchers.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/tasks/TaskFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using taskstest::Task;
using vell::ui::ViewType;

class TaskWindowsTest : public taskstest::TaskFixture {
  protected:
    void SetUp() override {
        startTasks();
        vellGameData::TC_DUNGEON_ARRAY dungeons;
        auto* row = dungeons.add_items();
        row->set_id(103);
        row->set_chapter_id(1);
        row->set_stage_id(3);
        vell::test::putTable(dungeons);
    }
    // The main task dialog's content, opened over a main task under way.
    Bnd::enter::UIMainTaskView* openMainTask() {
        pushMain({{1, "2", 0}});
        showMainTaskView(*ui);
        frames(30);
        auto* dialog = ui->GetGameWindow<MainTaskView>(ViewType::MainTask);
        return dialog ? dialog->getUI<Bnd::enter::UIMainTaskView>() : nullptr;
    }
    // The street's task button, the street shown.
    auto* streetTaskButton() {
        ui->showMain();
        frames(2);
        auto* home = ui->GetGameWindow<GameUIView>(ViewType::Main);
        return home ? home->getUI<Bnd::game::UIGame>()->mc_bottom->menu_shortcut->btn_task : nullptr;
    }
    TaskInfoView* openTasks(TaskType page) {
        showTaskInfoView(*ui, static_cast<std::int32_t>(page));
        frames(30);
        return ui->GetGameWindow<TaskInfoView>(ViewType::TaskInfo);
    }
    // The daily page over a claimable and an unfinished task, its meter at 60 with the first box
    // opened.
    TaskInfoView* openDailyWithBoxes() {
        pushDaily({{1, "1", 1}, {2, "0", 0}});
        pushActive(60, {1});
        return openTasks(TaskType::DailyTask);
    }
    std::size_t sent(std::int32_t id) const { return sentCount(id); }
    // The reward items flying on the UI root.
    static int rewardEffects() {
        int n = 0;
        auto& root = engine::ui::Ui::get().root();
        for (int i = 0; i < root.numChildren(); ++i) {
            auto* item = dynamic_cast<Bnd::common::UIGetRewardEffect*>(root.getChildAt(i));
            if (item && item->visible()) ++n;
        }
        return n;
    }
    static moraline::GetTaskRewardResp rewardReply(std::int32_t ret, int entries) {
        moraline::GetTaskRewardResp reply;
        reply.set_ret(ret);
        for (int i = 0; i < entries; ++i) {
            auto* reward = reply.mutable_reward()->add_reward();
            reward->set_itemid(i + 1);
            reward->set_value("10");
        }
        return reply;
    }
};

TEST_F(TaskWindowsTest, TheDailyPageListsClaimableThenUnfinishedThenTakenTasks) {
    pushDaily({{1, "1", 2}, {2, "1", 0}, {3, "10", 1}});
    auto model = std::make_shared<TaskInfoViewCxtData>(0);
    ASSERT_EQ(model->taskItems.size(), 3u);
    struct Row {
        std::int32_t id, page;
        const char* progress;
    };
    const Row rows[] = {{3, 0, "[color=24](10/10)"}, {2, 1, "[color=6](1/3)"}, {1, 2, "[color=6](1/1)"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(model->taskItems[i].taskId, rows[i].id) << i;
        EXPECT_EQ(model->taskItems[i].cStatus, rows[i].page) << i;
        EXPECT_EQ(model->taskItems[i].progress, rows[i].progress) << i;
    }
    const auto& task = model->taskItems[1];
    EXPECT_EQ(task.taskName, "Recruit");
    EXPECT_EQ(task.Activity + task.ActivityNum, "Points+20");
    EXPECT_EQ(task.gold + task.goldNum, "Gold+1000");
    EXPECT_EQ(task.weakGuideId, 7);
    ASSERT_TRUE(task.gotoCommand);
    // The list follows the store.
    pushDaily({{2, "3", 1}});
    EXPECT_EQ(model->taskItems[0].cStatus, 0);
    EXPECT_EQ(model->taskItems[2].cStatus, 2);
    model->dispose();
}

TEST_F(TaskWindowsTest, TheMeterAndBoxesFollowThePointsAndTheOpenedBoxes) {
    pushActive(60, {1, 2});
    auto model = std::make_shared<TaskInfoViewCxtData>(0);
    ASSERT_EQ(model->progressList.size(), 3u);
    const BoxStatus statuses[] = {BoxStatus::AlreadyGet, BoxStatus::AlreadyGet, BoxStatus::CanNotGet};
    const float places[] = {0.2f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(model->progressList[i].status, statuses[i]) << i;
        EXPECT_FLOAT_EQ(model->progressList[i].progress, places[i]) << i;
    }
    EXPECT_FLOAT_EQ(model->curProgress, 0.6f);
    EXPECT_EQ(model->txt_level, "60");
    ASSERT_EQ(model->progressList[0].rewards.size(), 2u);
    EXPECT_EQ(model->progressList[0].rewards[1].itemNum, 100);
    // Points beyond the last box are passed on unchanged.
    pushActive(150, {});
    EXPECT_FLOAT_EQ(model->curProgress, 1.5f);
    EXPECT_EQ(model->progressList[2].status, BoxStatus::CanGet);
    model->dispose();
}

// The day's points and the countdown to the reset each read after a caption on their line.
TEST_F(TaskWindowsTest, ThePointsAndTheCountdownStandAfterTheirCaptions) {
    // The core's GUI pass ticks the countdown.
    engine().createObject("tasksCore").addComponent<vell::core::GameCore>();
    auto* window = openDailyWithBoxes();
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    ASSERT_NE(view, nullptr);
    frames(2);
    const auto screen = engine::ui::probe::drawn();
    for (const auto& [captionName, value] :
         {std::pair<const char*, engine::ui::UiObject*>{"txt_levelCaption", view->txt_level},
          {"txt_cdCaption", view->txt_cd}}) {
        SCOPED_TRACE(captionName);
        auto* caption = view->getChild(captionName);
        ASSERT_NE(caption, nullptr);
        ASSERT_FALSE(engine::ui::probe::drawnText(*caption).empty());
        ASSERT_FALSE(engine::ui::probe::drawnText(*value).empty());
        const auto a = drawnlayout::drawnBox(*caption, screen), b = drawnlayout::drawnBox(*value, screen);
        EXPECT_LE(a.right(), b.x + 1) << "the caption runs into its value";
        EXPECT_LE(b.x - a.right(), 40) << "the value stands away from its caption";
        EXPECT_NEAR(a.y + a.height / 2, b.y + b.height / 2, 6) << "not on one line";
    }
}

TEST_F(TaskWindowsTest, ALastBoxNeedingNothingFillsTheMeter) {
    boxes({{1, 0}});
    pushActive(0, {});
    auto model = std::make_shared<TaskInfoViewCxtData>(0);
    EXPECT_FLOAT_EQ(model->curProgress, 1.0f);
    EXPECT_FLOAT_EQ(model->progressList[0].progress, 1.0f);
    model->dispose();
}

TEST_F(TaskWindowsTest, TheWindowPlacesTheBoxesOnTheMeterAndClaimsFromItsButtons) {
    auto* window = openDailyWithBoxes();
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(window->boxGoList.size(), 3u);
    ASSERT_EQ(window->numberGoList.size(), 3u);
    const float places[] = {0.2f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* mark = window->numberGoList[i].get();
        ASSERT_NE(mark, nullptr);
        EXPECT_FLOAT_EQ(mark->x() + mark->width() / 2,
                        view->progress->x() + view->progress->width() * places[i]);
    }
    auto* second = window->boxGoList[1].get();
    ASSERT_NE(second, nullptr);
    // The opened box says so, the one that can be opened glows, the one out of reach is veiled.
    const auto looks = [&window](std::size_t i) {
        return drawnparts::drawnOfThese(*window->boxGoList[i].get(), {"txt_get1", "openable", "lockedVeil"});
    };
    EXPECT_EQ(looks(0), std::set<std::string>{"txt_get1"});
    EXPECT_EQ(looks(1), std::set<std::string>{"openable"});
    EXPECT_EQ(looks(2), std::set<std::string>{"lockedVeil"});
    EXPECT_TRUE(second->ani->playing());
    EXPECT_FALSE(window->boxGoList[0].get()->ani->playing());
    EXPECT_FLOAT_EQ(view->progress->fillAmount(), 0.6f);
    EXPECT_EQ(view->txt_level->text(), "60");
    EXPECT_TRUE(window->model()->levelTimer);

    // The claimable task comes first; its button claims it as a daily task.
    ASSERT_EQ(view->list_taskInfo->numItems(), 2);
    auto* item = dynamic_cast<Bnd::enter::UITaskDailyItem*>(view->list_taskInfo->getChildAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(drawnparts::drawnOfThese(*item, {"btn_get", "btn_goto", "txt_alreadyGet"}),
              std::set<std::string>{"btn_get"});
    // The task's icon shows in the picture loader of its icon button.
    const auto* icon = window->getResInfo(Bnd::child<engine::ui::Loader>(item->itemMc, "loader_img"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(window->model()->taskItems[0].itemimg.empty());
    EXPECT_EQ(icon->url, window->model()->taskItems[0].itemimg);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_get));
    auto claim = lastSent<moraline::GetTaskRewardReq>(ProtoColID::S_GET_TASK_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->type(), 2);
    EXPECT_EQ(claim->taskid(), 1);

    // A box that can be opened sends its claim; a locked one shows its rewards.
    ASSERT_TRUE(engine::ui::probe::press(*second));
    auto box = lastSent<moraline::GetDayActiveRewardReq>(ProtoColID::S_GET_DAILY_ACTIVE_REWARD);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->id(), 2);
    ASSERT_TRUE(engine::ui::probe::press(*window->boxGoList[2].get()));
    frames(5);
    EXPECT_NE(ui->GetGameWindow(ViewType::RewardBoxInfo), nullptr);
    EXPECT_EQ(sent(ProtoColID::S_GET_DAILY_ACTIVE_REWARD), 1u);

    // The box opens when the server says so.
    moraline::GetDayActiveRewardResp opened;
    opened.set_ret(0);
    deliver(ProtoColID::S_GET_DAILY_ACTIVE_REWARD, opened);
    pushActive(60, {1, 2});
    EXPECT_EQ(looks(1), std::set<std::string>{"txt_get1"});
}

// As drawn, each daily row offers what its task allows: a finished one a captioned claim button that a
// tap reaches, an unfinished one a captioned go button, a taken one its mark and no button.
TEST_F(TaskWindowsTest, EachDailyRowDrawsTheActionItsTaskAllows) {
    pushDaily({{1, "1", 2}, {2, "1", 0}, {3, "10", 1}});
    auto* window = openTasks(TaskType::DailyTask);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    ASSERT_EQ(view->list_taskInfo->numItems(), 3);
    const auto screen = engine::ui::probe::drawn();
    auto row = [&](int i) {
        return dynamic_cast<Bnd::enter::UITaskDailyItem*>(view->list_taskInfo->getChildAt(i));
    };
    const struct {
        const char* what;
        engine::ui::UiObject* shown;
        std::vector<engine::ui::UiObject*> hidden;
    } cases[] = {
        {"finished", row(0)->btn_get, {row(0)->btn_goto, row(0)->txt_alreadyGet}},
        {"unfinished", row(1)->btn_goto, {row(1)->btn_get, row(1)->txt_alreadyGet}},
        {"taken", row(2)->txt_alreadyGet, {row(2)->btn_get, row(2)->btn_goto}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.shown, nullptr);
        EXPECT_NE(engine::ui::probe::drawnText(*c.shown), "") << "nothing tells the player what it does";
        for (const auto* other : c.hidden) EXPECT_TRUE(engine::ui::probe::drawnOf(*other, screen).empty());
    }
    const auto tap = engine::ui::probe::tap(*row(0)->btn_get);
    ASSERT_TRUE(tap) << tap.fault;
    auto claim = lastSent<moraline::GetTaskRewardReq>(ProtoColID::S_GET_TASK_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->taskid(), 3);
}

// As drawn: each reward box stands over the meter as a box of its own size, captioned inside it, the
// taken one marked so; a player's tap on a locked box reaches it and shows its rewards.
TEST_F(TaskWindowsTest, TheRewardBoxesAreDrawnOverTheMeterWithTheirCaptions) {
    auto* window = openDailyWithBoxes();
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(window->boxGoList.size(), 3u);
    const auto screen = engine::ui::probe::drawn();
    const auto meter = drawnlayout::drawnBox(*view->progress, screen);
    const char* captions[] = {"已领取 | 宝箱", "宝箱", "宝箱"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* box = window->boxGoList[i].get();
        ASSERT_NE(box, nullptr);
        const auto place = drawnlayout::rootBox(*box);
        EXPECT_LT(place.width, 100) << i;
        EXPECT_LE(place.bottom(), meter.y) << "box " << i << " covers the meter";
        EXPECT_EQ(engine::ui::probe::drawnText(*box), captions[i]) << i;
        for (const auto& e : engine::ui::probe::drawnOf(*box, screen)) {
            const auto inside = drawnlayout::intersection(drawnlayout::rectOf(e.rect), place);
            EXPECT_NEAR(inside.width * inside.height, e.rect.width * e.rect.height, 1)
                << e.path << " is drawn outside its box";
        }
    }
    const auto tap = engine::ui::probe::tap(*window->boxGoList[2].get());
    ASSERT_TRUE(tap) << tap.fault;
    frames(5);
    EXPECT_NE(ui->GetGameWindow(ViewType::RewardBoxInfo), nullptr);
}

TEST_F(TaskWindowsTest, AClaimsEffectsFlyAThirdOfASecondApartAndTheCountdownRunsToMidnight) {
    // The core's routines space the effects and its GUI pass ticks the countdown.
    engine().createObject("tasksCore").addComponent<vell::core::GameCore>();
    pushDaily({{1, "1", 1}});
    auto* window = openTasks(TaskType::DailyTask);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    frames(2);
    const auto left = vell::core::TimeCounter::nextDayZero() - vell::core::TimeCounter::now();
    ASSERT_GT(left, 0);
    EXPECT_EQ(view->txt_cd->text(),
              vell::core::kpUtility::getTimeStringFromSeconds(static_cast<std::int32_t>(left)));

    auto* item = dynamic_cast<Bnd::enter::UITaskDailyItem*>(view->list_taskInfo->getChildAt(0));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_get));
    deliver(ProtoColID::S_GET_TASK_REWARD, rewardReply(0, 3));
    // The frames on which an effect starts (its item becomes visible).
    std::vector<int> starts;
    std::set<engine::ui::UiObject*> shown;
    for (int frame = 0; frame < 60; ++frame) {
        std::set<engine::ui::UiObject*> now;
        auto& root = engine::ui::Ui::get().root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (auto* effect = dynamic_cast<Bnd::common::UIGetRewardEffect*>(root.getChildAt(i));
                effect && effect->visible()) {
                now.insert(effect);
                if (!shown.contains(effect)) starts.push_back(frame);
            }
        shown = now;
        frames(1);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 21, 1);  // 0.35 s at 60 frames a second
    EXPECT_NEAR(starts[2] - starts[1], 21, 1);

    // At midnight the countdown ends on zeros.
    data->offServerTime = left + 1;
    frames(3);
    EXPECT_EQ(view->txt_cd->text(), "00:00:00");
}

TEST_F(TaskWindowsTest, TheAchievementPageOpensFirstAndItsItemsOpenTheirChain) {
    pushAchievements({{21, "0", 0}, {13, "3", 1}});
    auto* window = openTasks(TaskType::Achievement);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::enter::UITaskInfoView>();
    // The page shown: its tab lit, and the achievements' list on theirs (no daily task is held here).
    const auto page = [view] {
        return drawnparts::drawnOfThese(*view, {"txt_dayTask2", "list_achievementInfo", "txt_achie2"});
    };
    const std::set<std::string> daily{"txt_dayTask2"};
    const std::set<std::string> achievements{"list_achievementInfo", "txt_achie2"};
    EXPECT_EQ(page(), achievements);
    ASSERT_EQ(view->list_achievementInfo->numItems(), 2);
    auto* chain = dynamic_cast<Bnd::enter::UIAchievementItem*>(view->list_achievementInfo->getChildAt(0));
    ASSERT_NE(chain, nullptr);
    // The claimable chain first, marked as such.
    EXPECT_EQ(drawnparts::drawnOfThese(*chain, {"claimable", "takenVeil", "txt_clearance"}),
              std::set<std::string>{"claimable"});
    EXPECT_EQ(chain->txt_chengjiuming->text(), "Heroes");
    // Tapping the tabs switches the pages, each binding its list.
    ASSERT_TRUE(engine::ui::probe::click(*view->btn_defenseInfo)) << tapReaches(*view->btn_defenseInfo);
    EXPECT_EQ(page(), daily);
    EXPECT_EQ(view->list_taskInfo->numItems(), 0);
    EXPECT_EQ(engine::ui::probe::drawnText(*view->list_achievementInfo).find("Heroes"), std::string::npos);
    ASSERT_TRUE(engine::ui::probe::click(*view->btn_opponent));
    EXPECT_EQ(page(), achievements);
    EXPECT_NE(engine::ui::probe::drawnText(*view->list_achievementInfo).find("Heroes"), std::string::npos);
    ASSERT_TRUE(engine::ui::probe::press(*view->list_achievementInfo->getChildAt(0)));
    frames(30);
    auto* dialog = ui->GetGameWindow<AchievementInfoView>(ViewType::AchievementInfo);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->contextData, nullptr);
    EXPECT_EQ(dialog->contextData->curType, 11);
}

TEST_F(TaskWindowsTest, TheChainDialogListsLaterStepsThenEarlierOnes) {
    pushAchievements({{13, "2", 0}});
    auto model = std::make_shared<AchievementInfoViewCxtData>(11);
    ASSERT_TRUE(model->held);
    EXPECT_EQ(model->curId, 13);
    EXPECT_EQ(model->txt_curValue, "[color=6](2/3)");
    EXPECT_EQ(model->txt_title, "Heroes");
    EXPECT_EQ(model->curItemType, 0);
    EXPECT_EQ(model->itemQuality, 3);
    EXPECT_EQ(model->weakGuideId, 2);
    struct Step {
        std::int32_t idx;
        AchieveStatus status;
        const char* value;
    };
    const Step steps[] = {{4, AchieveStatus::NotFinish, ""},
                          {5, AchieveStatus::NotFinish, ""},
                          {1, AchieveStatus::Finish, "[color=24](1/1)"},
                          {2, AchieveStatus::Finish, "[color=24](2/2)"}};
    ASSERT_EQ(model->achievInfos.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(model->achievInfos[i].idx, steps[i].idx) << i;
        EXPECT_EQ(model->achievInfos[i].status, steps[i].status) << i;
        EXPECT_EQ(model->achievInfos[i].achieveValue, steps[i].value) << i;
    }
    EXPECT_EQ(model->achievInfos[0].achieveReward, "Points+");
    EXPECT_EQ(model->achievInfos[0].notFinish, "Not done");
    model->dispose();
}

TEST_F(TaskWindowsTest, TheChainDialogShowsApparelAndDungeonSteps) {
    pushAchievements({{12, "2", 1}, {21, "103", 0}});
    auto apparel = std::make_shared<AchievementInfoViewCxtData>(11);
    EXPECT_EQ(apparel->curItemType, 1);
    EXPECT_EQ(apparel->clothName, "Scarf");
    EXPECT_EQ(apparel->txt_curValue, "[color=24](2/2)");
    auto dungeon = std::make_shared<AchievementInfoViewCxtData>(25);
    EXPECT_EQ(dungeon->txt_curValue, "[color=6]1-0.(3)/1-3.(8)");
    apparel->dispose();
    dungeon->dispose();

    showAchievementInfoView(*ui, 11);
    frames(30);
    auto* dialog = ui->GetGameWindow<AchievementInfoView>(ViewType::AchievementInfo);
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->getUI<Bnd::enter::UIAchievementInfoView>();
    // The apparel's frame, its try-on button and the claim button.
    EXPECT_EQ(drawnparts::drawnOfThese(*view, {"itemMc", "clotheItem", "btn_goto", "btn_get", "takenTick"}),
              (std::set<std::string>{"clotheItem", "btn_get"}));
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_info), "试穿");
    EXPECT_EQ(view->list_loginInfoList->numItems(), 4);
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_get));
    auto claim = lastSent<moraline::GetTaskRewardReq>(ProtoColID::S_GET_TASK_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->type(), 3);
    EXPECT_EQ(claim->taskid(), 12);
    // A refusal leaves the dialog as it was.
    moraline::GetTaskRewardResp refused;
    refused.set_ret(5);
    deliver(ProtoColID::S_GET_TASK_REWARD, refused);
    frames(5);
    EXPECT_EQ(ui->GetGameWindow(ViewType::GetReward), nullptr);
    EXPECT_NE(ui->GetGameWindow(ViewType::AchievementInfo), nullptr);
    // Trying the apparel on opens the apparel window of the reward.
    const auto tap = engine::ui::probe::tap(*view->btn_info);
    ASSERT_TRUE(tap) << tap.fault;
    frames(30);
    auto* clothing = ui->GetGameWindow(ViewType::Clothing);
    EXPECT_TRUE(clothing && clothing->isShown);
}

// The chain dialog as drawn: the frame of its reward's kind (an apparel's with its try-on button), the one
// button its step allows, and "Not done" beside the steps still open only, a finished step ticked.
TEST_F(TaskWindowsTest, TheChainDialogDrawsItsStepsStatesAndItsRewardsFrame) {
    struct Case {
        Task step;
        std::set<std::string> dialog;
    };
    const Case cases[] = {
        {{13, "2", 0}, {"itemMc", "btn_goto"}},
        {{12, "2", 1}, {"clotheItem", "btn_get", "btn_info"}},
    };
    for (const auto& c : cases) {
        pushAchievements({c.step});
        showAchievementInfoView(*ui, 11);
        frames(30);
        auto* dialog = ui->GetGameWindow<AchievementInfoView>(ViewType::AchievementInfo);
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->getUI<Bnd::enter::UIAchievementInfoView>();
        EXPECT_EQ(drawnparts::drawnOfThese(
                      *view, {"itemMc", "clotheItem", "btn_goto", "btn_get", "btn_info", "takenTick"}),
                  c.dialog)
            << "step " << c.step.id;
        const auto& steps = dialog->contextData->achievInfos;
        ASSERT_EQ(view->list_loginInfoList->numItems(), static_cast<int>(steps.size()));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The row scrolled into the list's view, as a player swipes to it.
            view->list_loginInfoList->scrollToView(static_cast<int>(i));
            frames(1);
            auto& row = *view->list_loginInfoList->getChildAt(static_cast<int>(i));
            ASSERT_FALSE(engine::ui::probe::drawnOf(row).empty()) << "row " << i;
            const bool open = steps[i].status == AchieveStatus::NotFinish;
            EXPECT_EQ(engine::ui::probe::drawnText(row).find("Not done") != std::string::npos, open)
                << "step " << c.step.id << ", row " << i;
            EXPECT_EQ(drawnparts::drawnOfThese(row, {"doneTick"}).empty(), open)
                << "step " << c.step.id << ", row " << i;
        }
        ui->closeWindow(ViewType::AchievementInfo);
        frames(30);
    }
}

TEST_F(TaskWindowsTest, TheChainDialogOfAChainNotHeldClosesAndLogs) {
    pushAchievements({{13, "2", 0}});
    showAchievementInfoView(*ui, 25);
    frames(30);
    EXPECT_TRUE(loggedError("holds no achievement of chain 25"));
    auto* dialog = ui->GetGameWindow<AchievementInfoView>(ViewType::AchievementInfo);
    EXPECT_TRUE(!dialog || !dialog->isShown);
}

TEST_F(TaskWindowsTest, TheMainTaskBarLineFollowsTheTaskType) {
    struct Case {
        Task task;
        const char* line;
    };
    const Case cases[] = {
        {{1, "2", 0}, "Recruit once[color=6](2/5)"},
        {{1, "5", 1}, "Recruit once[color=4](5/5)[u]可领取[/u]"},
        {{2, "103", 0}, "[color=6]Recruit once/1-0.(3)"},
        {{77, "1", 0}, "数据找不到~!"},
    };
    for (const auto& c : cases) {
        moraline::TaskDataMsg task;
        task.set_taskid(c.task.id);
        task.set_value(c.task.value);
        task.set_status(c.task.status);
        EXPECT_EQ(MainTaskCxtData::barText(task), c.line) << c.task.id;
    }
    // The bar is empty until the first main task and follows the store once enabled.
    auto bar = std::make_shared<MainTaskCxtData>();
    bar->OnEnable();
    EXPECT_EQ(bar->name, "");
    pushMain({{1, "2", 0}});
    EXPECT_EQ(bar->name, "Recruit once[color=6](2/5)");
    bar->dispose();
}

// A task's progress is the server's amount: a push whose progress is none is refused, and the street's
// task button keeps the last good line.
TEST_F(TaskWindowsTest, TheTaskButtonKeepsItsLineOverAProgressThatIsNoAmount) {
    auto* task = streetTaskButton();
    ASSERT_NE(task, nullptr);
    const struct {
        const char* value;
        const char* line;
    } cases[] = {{"-1", "Recruit once[color=6](2/5)"},
                 {"-9223372036854775808", "Recruit once[color=6](2/5)"},
                 {"", "Recruit once[color=6](2/5)"},
                 {"abc", "Recruit once[color=6](2/5)"},
                 {"3", "Recruit once[color=6](3/5)"}};
    for (const auto& c : cases) {
        pushMain({{1, "2", 0}});
        pushMain({{1, c.value, 0}});
        EXPECT_EQ(task->txt_title->var("value"), c.line) << c.value;
    }
}

TEST_F(TaskWindowsTest, TheStreetsTaskButtonShowsTheBarAndOpensTheDialog) {
    auto* task = streetTaskButton();
    ASSERT_NE(task, nullptr);
    pushMain({{1, "2", 0}});
    EXPECT_EQ(task->txt_title->var("value"), "Recruit once[color=6](2/5)");
    pushMain({{1, "5", 1}});
    EXPECT_EQ(task->txt_title->var("value"), "Recruit once[color=4](5/5)[u]可领取[/u]");
    ASSERT_TRUE(engine::ui::probe::press(*task));
    frames(30);
    EXPECT_NE(ui->GetGameWindow<MainTaskView>(ViewType::MainTask), nullptr);
}

TEST_F(TaskWindowsTest, TheMainTaskDialogClaimsAndJumpsOnlyAfterItHasClosed) {
    pushMain({{1, "2", 0}});
    showMainTaskView(*ui);
    frames(30);
    auto* dialog = ui->GetGameWindow<MainTaskView>(ViewType::MainTask);
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->getUI<Bnd::enter::UIMainTaskView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txt_taskName->text(), "1.Recruit");
    EXPECT_EQ(view->txt_taskDesc->text(), "Task: Recruit once");
    EXPECT_EQ(view->txt_taskNum->text(), "[color=6](2/5)");
    // Under way: the go button only.
    const auto shown = [view] {
        return drawnparts::drawnOfThese(*view, {"btn_goto", "btn_ok", "txt_clearance"});
    };
    EXPECT_EQ(shown(), std::set<std::string>{"btn_goto"});
    EXPECT_EQ(view->list_rewards->numItems(), 3);
    EXPECT_EQ(dialog->contextData->weakGuideId, 7);

    pushMain({{1, "5", 1}});  // done: the claim button shows
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_ok));
    auto claim = lastSent<moraline::GetTaskRewardReq>(ProtoColID::S_GET_TASK_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->type(), 1);
    EXPECT_EQ(claim->taskid(), 1);
    deliver(ProtoColID::S_GET_TASK_REWARD, rewardReply(5, 3));
    EXPECT_NE(ui->GetGameWindow(ViewType::MainTask), nullptr);
    EXPECT_EQ(rewardEffects(), 0);
    // Only the first reward entry flies.
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_ok));
    deliver(ProtoColID::S_GET_TASK_REWARD, rewardReply(0, 3));
    EXPECT_EQ(rewardEffects(), 1);

    // The next task redraws the open dialog.
    pushMain({{1, "5", 2}});
    EXPECT_EQ(view->txt_taskNum->text(), "[color=24](5/5)");
    frames(1);
    ASSERT_EQ(engine::ui::probe::drawnText(*view->txt_taskNum), "(5/5)") << "the dialog is still drawn";
    EXPECT_EQ(shown(), std::set<std::string>{}) << "claimed: neither button";

    // The heroes feature has no unlock row here: its refusal follows the closed dialog.
    pushMain({{1, "2", 0}});  // under way again: the go button shows
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_goto));
    EXPECT_NE(ui->GetGameWindow(ViewType::MainTask), nullptr);  // closing first
    EXPECT_FALSE(loggedError("no unlock row"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::MainTask), nullptr);
    EXPECT_TRUE(loggedError("feature 100 has no unlock row"));
}

// The main task dialog shows one button for the task's state: go while it runs, claim once it is
// done, none once claimed.
TEST_F(TaskWindowsTest, TheMainTaskDialogShowsTheOneButtonOfTheTasksState) {
    using engine::ui::probe::drawnOf;
    struct Case {
        int status;
        bool go, claim;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    auto* view = openMainTask();
    ASSERT_NE(view, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        pushMain({{1, "2", c.status}});
        frames(2);
        EXPECT_EQ(!drawnOf(*view->btn_goto).empty(), c.go);
        EXPECT_EQ(!drawnOf(*view->btn_ok).empty(), c.claim);
    }
}

// The achievement chain dialog opened as a jump does, over the shipped packages: no lookup into its
// package misses, for a held step under way and one to claim (a chain not held opens no dialog).
class TaskWindowsSweepTest : public windowsweep::WindowSweep<TaskWindowsTest> {};

TEST_F(TaskWindowsSweepTest, TheAchievementChainLooksUpNothingItsPackageLacks) {
    for (const Task step : {Task{13, "2", 0}, Task{13, "3", 1}}) {
        pushAchievements({step});
        const windowsweep::Branch branches[] = {
            {ViewType::AchievementInfo,
             step.status == 0 ? "a step under way" : "a step to claim",
             {int32_t{11}}},
        };
        openBranches(branches);
    }
    failOnWarnings();
}

}  // namespace

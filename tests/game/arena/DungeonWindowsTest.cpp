// The dungeon's windows on a chapter of three stages: the map's cards and its stage button, the
// stage fight with auto fight, a loss and its advice, the win screen's extra rewards, the boss fight's
// heroes and retries, and the reward preview's groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "content/tables/TC_DUNGEON.pb.h"
#include "content/tables/TC_DUNGEON_PLOT.pb.h"
#include "content/tables/TC_ITEM_FROM.pb.h"
#include "content/tables/TC_LINES.pb.h"
#include "core/AudioMgr.h"
#include "core/GameCore.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/Bloodbar.h"
#include "game/arena/dungeon/DungeonBossFightUIView.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "game/arena/dungeon/DungeonUIView.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "game/arena/dungeon/HistoryReplay.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "game/street/UnLockNewFeaterView.h"
#include "game/tasks/story/PlotPlayerView.h"
#include "model/DungeonDataMgr.h"
#include "tests/game/WaysOut.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/BarSegments.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"

namespace {

namespace probe = engine::ui::probe;
using vell::ui::ViewType;

// Builds one row of chapter 1. The two reward parts merge to 12 of item 4004, 3 of item 6008 and
// item 1, which is a hero. A row of type 1, the boss, also announces feature 1001 of system 200,
// while the others announce nothing.
vellGameData::TC_DUNGEON stage(int id, int index, int type, const char* fashion, const char* gold) {
    vellGameData::TC_DUNGEON row;
    row.set_id(id);
    row.set_chapter_id(1);
    row.set_stage_id(index);
    row.set_stage_type(type);
    row.set_fashion(fashion);
    row.set_gold(gold);
    row.set_enemy_lines("1");
    row.set_key_enemy_name("enemy_a,enemy_b");
    row.set_reward("4004,5;6008,3|4004,7;1,1");
    row.set_furniture_side("0,-200");  // the shipped stages' offset
    row.set_unlock_system_preview(type == 1 ? "200,1001" : "-1");
    return row;
}

// Sets up a chapter of two plain stages and a boss, a player with 100,000 gold and 1,000 fashion,
// and the helpers that play the server and the player. A test pushes a dungeon state, opens a
// window, presses its parts and delivers answers, with frames run in between so that animations
// and routines can move on. No state is pushed here, so a test has to push one before it opens a
// dungeon window.
class DungeonWindowsTest : public heroestest::HeroesFixture {
  protected:
    DungeonWindowsTest() {
        engine().createObject("dungeonCore").addComponent<vell::core::GameCore>();
        ui->regisiterComponents();
        vellGameData::TC_DUNGEON_ARRAY table;
        *table.add_items() = stage(101, 1, 2, "1000", "500");
        *table.add_items() = stage(102, 2, 2, "2000,3000", "800,1200");
        *table.add_items() = stage(103, 3, 1, "3000", "1000");
        vell::test::putTable(table);
        // Just stage 101 gets a story row. Its button therefore plays a story first, while stage
        // 102 goes to its fight directly.
        vellGameData::TC_DUNGEON_PLOT_ARRAY plot;
        auto* p = plot.add_items();
        p->set_id(1);
        p->set_dungeon_id(101);
        p->set_plot_id(1);
        vell::test::putTable(plot);
        vellGameData::TC_LINES_ARRAY lines;
        lines.add_items()->set_id(1);
        vell::test::putTable(lines);
        // The lose screen lists the rows of item 10000000, which are the first and the third. The
        // second row belongs to item 4004 and has to be left out there.
        vellGameData::TC_ITEM_FROM_ARRAY advice;
        for (auto [id, item, system] : {std::tuple{1, 10000000, 300}, {2, 4004, 200}, {3, 10000000, 200}}) {
            auto* row = advice.add_items();
            row->set_id(id);
            row->set_item_id(item);
            row->set_system(system);
            row->set_key_guidance_des("advice_" + std::to_string(id));
        }
        vell::test::putTable(advice);
        streettest::configValues({{"formula_gold_loss_ratio", "1,0.3"},
                                  {"formula_gold_loss_rating", "0.5,1,0"},
                                  {"key_gold_loss_rating", "g0"}});
        items({{4004, 5}, {6008, 5}, {1, 2}});
        // The fight's captions as the game gives them: a missing one would stand in a longer marker.
        texts({{"dungeon_txt_dzcdsh", "{0} lost {1}"}, {"dungeon_txt_shjb", "傷害擊敗"}});
        setGold("100000");
        data->userData().fashion->Value(1000);
    }
    // Puts back the static clip loader that the music test replaces. That replacement writes to a
    // vector local to the test, so leaving it in place would let a later test write to a destroyed
    // object.
    ~DungeonWindowsTest() override {
        vell::core::AudioMgr::loadClip() = vell::core::AudioMgr::loadResourceClip;
    }
    void push(int id, int enemy, const char* removed = "0",
              std::initializer_list<std::pair<int, int>> standings = {}) {
        deliver(ProtoColID::U_SYNC_DUNGEON_DATA, state(id, enemy, removed, standings));
    }
    // Builds the state without delivering it, so that the same message can be pushed as a sync or
    // travel inside a fight's answer. Standings are pairs of hero id and status.
    static moraline::DungeonDataMsg state(int id, int enemy, const char* removed = "0",
                                          std::initializer_list<std::pair<int, int>> standings = {}) {
        moraline::DungeonDataMsg msg;
        msg.set_id(id);
        msg.set_strongholdid(enemy);
        msg.set_removeblood(removed);
        for (auto [hero, status] : standings) {
            auto* s = msg.add_fighthero();
            s->set_heroid(hero);
            s->set_status(status);
        }
        return msg;
    }
    // The answer carries the state that follows the fight, so one delivery both reports the result
    // and moves the dungeon on. The blood texts and the next state's removed blood have to agree:
    // 400 removed of an enemy's 800 leaves "400". The reward is attached to losses too.
    static moraline::DungeonFightResp answer(bool win, const moraline::DungeonDataMsg& next,
                                             const char* enemyBlood = "0", const char* myBlood = "99000") {
        moraline::DungeonFightResp resp;
        resp.set_ret(0);
        resp.set_win(win);
        resp.set_enemyblood(enemyBlood);
        resp.set_myblood(myBlood);
        auto* r = resp.mutable_reward()->add_reward();
        r->set_itemid(4004);
        r->set_value("2");
        *resp.mutable_dungeondata() = next;
        return resp;
    }
    // Story rows {id, stage, step, kind, next step}.
    static void story(std::initializer_list<std::tuple<int, int, int, int, int>> rows) {
        vellGameData::TC_DUNGEON_PLOT_ARRAY plot;
        for (const auto& [id, stage, step, kind, next] : rows) {
            auto* p = plot.add_items();
            p->set_id(id);
            p->set_dungeon_id(stage);
            p->set_plot_id(step);
            p->set_event_type(kind);
            p->set_link_1(next);
            p->set_anitype("-1");
            p->set_background_img("-1");
            p->set_dub("-1");
        }
        vell::test::putTable(plot);
    }
    // Gives null for a window that was not created and also for one that exists but is hidden. A
    // closed window can still be found by its id, so the pointer alone does not tell whether the
    // player sees it.
    template <class W>
    W* shownWindow(ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Presses the panel's own container, not a button, and runs 30 frames so that the closing can
    // finish. A failed assertion in here returns from this helper alone; the calling test goes on.
    void tapAway(ViewType id) {
        auto* w = ui->GetGameWindow(id);
        ASSERT_TRUE(w && w->isShown);
        probe::press(w->originPanel()->container());
        frames(30);
    }
    std::size_t fights() const {
        return requests<moraline::DungeonFightReq>(ProtoColID::U_DUNGEON_FIGHT).size();
    }
    // Five frames bring the entered fight to WaiteForPlay, the one status in which its button
    // sends a request. The result is null when the window did not open, so callers assert on it
    // first.
    DungeonFightUIView* openFight() {
        showDungeonFight(*ui);
        frames(5);
        return shownWindow<DungeonFightUIView>(ViewType::DungeoFight);
    }
};

TEST_F(DungeonWindowsTest, TheMapShowsTheChapterAndStartsTheStoryOrTheFight) {
    push(102, 1);
    showDungeon(*ui);
    frames(2);
    auto* map = shownWindow<DungeonUIView>(ViewType::Dungeon);
    ASSERT_NE(map, nullptr);
    std::vector<dungeon::StageStatus> cards;
    for (const auto& s : map->contextData->stageList) cards.push_back(s.status);
    EXPECT_EQ(cards,
              (std::vector<dungeon::StageStatus>{dungeon::StageStatus::Pass, dungeon::StageStatus::UnLock,
                                                 dungeon::StageStatus::BossLock}));
    auto* mapUi = map->getUI<Bnd::dungeon::UIDungeonViewUI>();
    ASSERT_TRUE(mapUi && mapUi->list_stage && mapUi->btn_stage);
    EXPECT_EQ(mapUi->list_stage->numChildren(), 3);
    EXPECT_EQ(map->contextData->stageList[1].name, "1-2");
    // The chapter's background, the stage button's icon and each card's icon.
    const auto& d = *map->contextData;
    auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(mapUi->mc_bg);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->url, d.chapterBg);
    // Walks from the icon component to its loader and then to the picture registered for it. A
    // missing link gives an empty text, so a broken icon fails the comparison and does not crash
    // the test.
    auto iconOf = [map](Bnd::dungeon::UItaskIcon* icon) {
        auto* picture = icon && icon->mc_Icon ? icon->mc_Icon->getChild("loader_img") : nullptr;
        const auto* shown = picture ? map->getResInfo(picture) : nullptr;
        return shown ? shown->url : std::string();
    };
    EXPECT_EQ(iconOf(mapUi->btn_stage->mc_stageIcon), d.stageIcon);
    auto* card = dynamic_cast<Bnd::dungeon::UIStageItem*>(mapUi->list_stage->getChildAt(1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(iconOf(card->mc_Icon), d.stageList[1].icon);
    ASSERT_TRUE(probe::press(*mapUi->btn_stage));
    frames(3);
    EXPECT_NE(shownWindow<DungeonFightUIView>(ViewType::DungeoFight), nullptr)
        << "no story: the fight at once";
    // The windows are torn down before the new state is pushed, so the map is built again from
    // stage 101. The old map pointer must not be used after this and is fetched anew below.
    DestroyDungeon(*ui);
    push(101, 1);
    showDungeon(*ui);
    frames(2);
    map = shownWindow<DungeonUIView>(ViewType::Dungeon);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->contextData->stageList[0].status, dungeon::StageStatus::UnLock);
    probe::press(*map->getUI<Bnd::dungeon::UIDungeonViewUI>()->btn_stage);
    frames(3);
    // The plot window just has to exist here, while the fight must not be shown: for a stage with
    // a story the button opens one or the other, not both.
    EXPECT_NE(ui->GetGameWindow(ViewType::PlotPlayer), nullptr) << "the story plays first";
    EXPECT_EQ(shownWindow<DungeonFightUIView>(ViewType::DungeoFight), nullptr);
}

// A stage card tapped for its reward preview still shows its icon and name once the preview closes.
TEST_F(DungeonWindowsTest, ATappedStageCardStillShowsItsIconAndName) {
    // The first stage's enemy, hero 1, shows its icon.
    for (auto& row : *vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_DUNGEON>())
        if (row.id() == 101) row.set_res_id("1");
    // Supplies the picture for the enemy set on stage 101 above. The test asks for the icon to be
    // drawn, which needs a real picture behind the loader and not just an address.
    picture("ui/hero/icon/img_1");
    push(102, 1);
    showDungeon(*ui);
    frames(2);
    auto* map = shownWindow<DungeonUIView>(ViewType::Dungeon);
    ASSERT_NE(map, nullptr);
    auto* mapUi = map->getUI<Bnd::dungeon::UIDungeonViewUI>();
    auto* card = dynamic_cast<Bnd::dungeon::UIStageItem*>(mapUi->list_stage->getChildAt(0));  // passed
    ASSERT_TRUE(card && card->mc_Icon && card->mc_Icon->mc_Icon);
    // Stage 102 is current, so the card of 101 is a passed one, and tapping it opens the reward
    // preview and not a fight.
    const auto tapped = probe::tap(*card);
    ASSERT_TRUE(tapped) << tapped.fault;
    frames(2);
    ASSERT_NE(shownWindow<RewardPreViewUIView>(ViewType::Reward), nullptr);
    ui->closeWindow(ViewType::Reward);
    frames(30);
    auto* icon = card->mc_Icon->mc_Icon->getChild("loader_img");
    ASSERT_NE(icon, nullptr);
    // One capture serves all the checks, so they speak of the same frame. Being drawn is not
    // enough: something laid over the card would still hide the icon or the name, so each must
    // also be seen at its middle.
    const auto screen = probe::drawn();
    ASSERT_FALSE(probe::drawnOf(*icon, screen).empty()) << "the stage's icon is drawn";
    EXPECT_EQ(probe::drawnText(*card->txt_name), "1-1");
    for (auto* part : {icon, static_cast<engine::ui::UiObject*>(card->txt_name)})
        EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*part, screen))
            << part->name() << ": " << drawnlayout::seenAtMiddleOf(*part, screen);
}

TEST_F(DungeonWindowsTest, AStageWithAStoryOpensItsFightFromTheStorysFightStep) {
    // Stage 101's story: a narration, then its fight.
    story({{1, 101, 1, 1, 2}, {2, 101, 2, 5, -1}});
    push(101, 1);
    showDungeon(*ui);
    frames(2);
    auto* map = shownWindow<DungeonUIView>(ViewType::Dungeon);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(probe::press(*map->getUI<Bnd::dungeon::UIDungeonViewUI>()->btn_stage));
    frames(3);
    auto* story = shownWindow<vell::ui::UIWindowBase>(ViewType::PlotPlayer);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(shownWindow<DungeonFightUIView>(ViewType::DungeoFight), nullptr);
    // Taps finish the narration and go on; the fight step needs none.
    for (int i = 0; i < 10 && !shownWindow<DungeonFightUIView>(ViewType::DungeoFight); ++i) {
        // The loop stops as soon as the fight is shown, so no tap meant for the story lands on the
        // fight. Ten taps of 20 frames are its upper limit if the story does not move on.
        probe::press(story->originPanel()->container());
        frames(20);
    }
    auto* fight = shownWindow<DungeonFightUIView>(ViewType::DungeoFight);
    ASSERT_NE(fight, nullptr) << "the story's fight step opens the stage fight";
    EXPECT_FALSE(story->isShown);
    EXPECT_EQ(fight->contextData->taskIdxLabel, "1/1");
    // Lets the fight's entry finish. A press before the model reaches WaiteForPlay would send
    // nothing, and the count of one below would fail.
    frames(60);
    ASSERT_TRUE(probe::press(*fight->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea->btn_fight));
    EXPECT_EQ(fights(), 1u) << "and the player fights it";
}

TEST_F(DungeonWindowsTest, TheReplayDialogListsPassedStoriesByChapterAndReplaysAStage) {
    // Chapter 1 (101 to 103, all passed) and chapter 2, whose second stage is the current one;
    // stories on 101, 102 and 201.
    vellGameData::TC_DUNGEON_ARRAY table;
    *table.add_items() = stage(101, 1, 2, "1000", "500");
    *table.add_items() = stage(102, 2, 2, "2000,3000", "800,1200");
    *table.add_items() = stage(103, 3, 1, "3000", "1000");
    // The helper writes chapter 1 into every row, so the chapter is replaced before these two rows
    // go into the table.
    for (auto [id, index] : {std::pair{201, 1}, {202, 2}}) {
        auto row = stage(id, index, 2, "1000", "500");
        row.set_chapter_id(2);
        *table.add_items() = row;
    }
    vell::test::putTable(table);
    story({{101, 101, 1, 1, -1}, {102, 102, 1, 1, -1}, {201, 201, 1, 1, -1}});
    // With 202 current, all of chapter 1 is passed, while chapter 2 has just 201 behind the
    // player. Stage 103 has no story, which leaves two entries on the first card.
    push(202, 1);
    showDungeon(*ui);
    frames(2);
    auto* map = shownWindow<DungeonUIView>(ViewType::Dungeon);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(probe::press(*map->getUI<Bnd::dungeon::UIDungeonViewUI>()->btn_replay));
    frames(30);
    auto* dialog = shownWindow<vell::ui::UIWindowBase>(ViewType::HistoryReplay);
    ASSERT_NE(dialog, nullptr);
    auto* cards = dialog->getUI<Bnd::dungeon::UIHistoryReplayViewUI>()->list_items;
    ASSERT_EQ(cards->numItems(), 2);
    // Looks the card up by index at each use and casts it to its bound class; the assertion below
    // checks both casts before a part of a card is read.
    auto card = [&](int i) { return dynamic_cast<Bnd::dungeon::UIHistoryReplayItem*>(cards->getChildAt(i)); };
    ASSERT_TRUE(card(0) && card(1));
    EXPECT_TRUE(card(0)->mc_perfect->visible()) << "chapter 1 lies wholly behind";
    EXPECT_FALSE(card(1)->mc_perfect->visible());
    EXPECT_EQ(card(0)->list_items->numItems(), 2) << "the first card opens by itself";
    // Each stage entry reads as its chapter and stage number before its name.
    for (int i : {0, 1}) {
        const std::string entry = probe::drawnText(*card(0)->list_items->getChildAt(i));
        EXPECT_EQ(entry.rfind("1-" + std::to_string(i + 1) + " ", 0), 0u) << entry;
    }
    // A closed card keeps its list at a height of 5, so more than 5 means open. After the second
    // card is pressed the first must be back at exactly that height.
    const float open = card(0)->list_items->height();
    EXPECT_GT(open, 5);
    // The second card opens and the first closes.
    ASSERT_TRUE(probe::press(*card(1)));
    frames(30);
    ASSERT_EQ(card(1)->list_items->numItems(), 1) << "only the passed stage before the current one";
    EXPECT_GT(card(1)->list_items->height(), 5);
    EXPECT_FLOAT_EQ(card(0)->list_items->height(), 5);
    // A stage replays its story.
    ASSERT_TRUE(probe::press(*card(1)->list_items->getChildAt(0)));
    frames(5);
    auto* story = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_TRUE(story && story->isShown);
    // The player window is reached by its id alone, so the stage id in its data shows that the
    // pressed entry's story was started and not that of the current stage, 202.
    EXPECT_EQ(story->contextData->dungeonId, 201);
}

TEST_F(DungeonWindowsTest, TheLoseScreensAdviceButtonLeadsToItsFeature) {
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(probe::press(*window->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea->btn_fight));
    // A loss after taking 400 of the enemy's 800: the next state keeps the same enemy with 400
    // removed, the answer names the 400 left, and the player's own blood is gone.
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(false, state(102, 1, "400"), "400", "0"));
    // The playback has to run out before the lose screen opens, so these frames cover both.
    frames(90);
    auto* lost = shownWindow<FightResultLoseView>(ViewType::FightResultLose);
    ASSERT_NE(lost, nullptr);
    auto* list = lost->getUI<Bnd::fight::UIFightResultLoseViewUI>()->list_item;
    ASSERT_EQ(list->numChildren(), 2);
    // The second advice row names the shops (200); its button goes to the street.
    moraline::UnlockSystemData opened;
    // System 200 is unlocked first, so that the advice row's button has an open feature to lead
    // to.
    opened.add_systemid(200);
    deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, opened);
    auto* row = list->getChildAt(1)->as<engine::ui::Component>();
    ASSERT_NE(row, nullptr);
    auto* go = probe::find(*row, "btn_goto");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(probe::press(*go));
    frames(30);
    EXPECT_EQ(shownWindow<FightResultLoseView>(ViewType::FightResultLose), nullptr);
    EXPECT_EQ(shownWindow<DungeonFightUIView>(ViewType::DungeoFight), nullptr) << "every window closes";
    EXPECT_NE(shownWindow<vell::ui::UIWindowBase>(ViewType::Main), nullptr);
    // Tapping the lose screen away brings the map back. The advice button leaves for another
    // feature instead, so a map opened by the fight's close action would cover the place the
    // player asked for.
    EXPECT_EQ(shownWindow<DungeonUIView>(ViewType::Dungeon), nullptr)
        << "the fight's close action does not run";
}

TEST_F(DungeonWindowsTest, EachWindowPlaysItsMusic) {
    std::vector<std::string> music;
    // Stands in for the clip loader and notes each background track asked for. Returning null
    // keeps audio files out of the test. Other sounds are ignored by their path, so a click or an
    // effect does not disturb the comparison.
    vell::core::AudioMgr::loadClip() = [&music](const std::string& path) -> vell::core::AudioMgr::Clip {
        if (path.starts_with("audio/bg/")) music.push_back(path);
        return nullptr;
    };
    struct Case {
        int stage;
        void (*open)(vell::ui::UIMgr&);
        ViewType id;
        const char* track;
    };
    for (const auto& c :
         {Case{102, vell::ui::showDungeon, ViewType::Dungeon, "audio/bg/bg_dungeon_normal"},
          Case{102, vell::ui::showDungeonFight, ViewType::DungeoFight, "audio/bg/bg_dungeon_fight"},
          Case{103, vell::ui::showDungeonBossFight, ViewType::DungeoBossFight,
               "audio/bg/bg_dungeon_fight"}}) {
        push(c.stage, 1);
        // Emptied after the push and before the window opens, so the list holds just what opening
        // asked for. Comparing the whole list also catches a track requested twice or a second one
        // started over it.
        music.clear();
        c.open(*ui);
        frames(5);
        ASSERT_NE(shownWindow<vell::ui::UIWindowBase>(c.id), nullptr) << c.track;
        EXPECT_EQ(music, std::vector<std::string>({c.track})) << static_cast<int>(c.id);
        DestroyDungeon(*ui);
        frames(2);
    }
}

TEST_F(DungeonWindowsTest, TheBossBeatenLeavesEveryCardPassedAndTheButtonIdle) {
    // The boss has 3,000, all of it removed, so the chapter is done although 103 is still the
    // current stage. With 2,999 removed, further down, one point is left and the card reads as an
    // open boss again.
    push(103, 1, "3000");
    showDungeon(*ui);
    frames(2);
    auto* map = shownWindow<DungeonUIView>(ViewType::Dungeon);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->contextData->passAllChapter);
    for (const auto& s : map->contextData->stageList) EXPECT_EQ(s.status, dungeon::StageStatus::Pass);
    // With the boss beaten there is nothing left to fight, so the button must not even create the
    // boss window.
    probe::press(*map->getUI<Bnd::dungeon::UIDungeonViewUI>()->btn_stage);
    frames(3);
    EXPECT_EQ(ui->GetGameWindow(ViewType::DungeoBossFight), nullptr);
    push(103, 1, "2999");
    // The map is not reopened between the push and this check: the sync itself has to refresh the
    // list of the window already on screen.
    EXPECT_EQ(map->contextData->stageList[2].status, dungeon::StageStatus::BossUnLock) << "a push redraws";
}

TEST_F(DungeonWindowsTest, EachFightersBarReadsItsFashionCaptionApartFromItsValue) {
    // The caption is given without a colon, so the full-width colon checked below comes from the
    // bar's own text. The size check compares bytes and asks for at least one more after the
    // caption, the value itself.
    texts({{"txt_shishangli", "時尚力"}});
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    auto* fightUi = window->getUI<Bnd::fight::UIDungeonFightViewUI>();
    ASSERT_TRUE(fightUi && fightUi->mc_blood1 && fightUi->mc_blood2);
    for (auto* bar : {fightUi->mc_blood1, fightUi->mc_blood2}) {
        const std::string shown = probe::drawnText(*bar->txt_fashion);
        EXPECT_TRUE(shown.starts_with("時尚力：") && shown.size() > std::string("時尚力：").size())
            << bar->name() << ": " << shown;
    }
}

TEST_F(DungeonWindowsTest, AutoFightTakesEveryEnemyThenWaitsForThePlayer) {
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    auto& d = *window->contextData;
    EXPECT_EQ(d.gameStatus, GameStatus::WaiteForPlay);
    auto* fightUi = window->getUI<Bnd::fight::UIDungeonFightViewUI>();
    ASSERT_TRUE(fightUi && fightUi->btn_auto);
    // Pressing auto is enough to start: the first request goes out by itself, without the fight
    // button.
    probe::press(*fightUi->btn_auto);
    frames(2);
    ASSERT_EQ(fights(), 1u);
    // The next state names enemy 2 of the same stage, so auto fight has someone left to take. It
    // should show the win for a while, close it without a tap and send the next request.
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(true, state(102, 2)));
    frames(45);
    EXPECT_NE(shownWindow<FightResultWinView>(ViewType::FightResultWin), nullptr);
    frames(60);
    EXPECT_EQ(shownWindow<FightResultWinView>(ViewType::FightResultWin), nullptr) << "closed by auto fight";
    EXPECT_EQ(d.taskIdxLabel, "2/2");
    frames(10);
    ASSERT_EQ(fights(), 2u) << "the next enemy without input";
    // This answer moves on to stage 103, so both enemies of 102 are beaten. Auto fight ends here,
    // and the win stays open for the 90 frames in which the earlier one had already closed.
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(true, state(103, 1)));
    frames(90);
    auto* won = shownWindow<FightResultWinView>(ViewType::FightResultWin);
    ASSERT_NE(won, nullptr) << "the last win waits";
    EXPECT_FALSE(d.autoFight);
    ASSERT_EQ(won->contextData->rewardItemList.size(), 1u);
    EXPECT_EQ(won->contextData->rewardItemList[0].numLabel, "2");
    EXPECT_EQ(fights(), 2u);
    // The last win needs the player's tap, and closing it also takes the fight window away, since
    // the stage has no enemy left.
    tapAway(ViewType::FightResultWin);
    frames(30);
    EXPECT_EQ(shownWindow<DungeonFightUIView>(ViewType::DungeoFight), nullptr)
        << "the fight window goes back";
}

TEST_F(DungeonWindowsTest, ARefusalDuringAutoFightGivesTheFightButtonBack) {
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    auto* fightUi = window->getUI<Bnd::fight::UIDungeonFightViewUI>();
    auto* button = fightUi->mc_fightArea->btn_fight;
    auto* image = fightUi->mc_fightArea->img_1;
    ASSERT_TRUE(probe::press(*fightUi->btn_auto));
    // The button is hidden through its alpha. A refusal has to bring back both the button and its
    // image, or the player would be left in a fight with nothing to press.
    EXPECT_FLOAT_EQ(button->alpha(), 0) << "auto fight hides the button";
    frames(2);
    ASSERT_EQ(fights(), 1u);
    // A refusal carries ret alone, with no result, reward or next state, so the fight must recover
    // from the state it already has.
    moraline::DungeonFightResp refused;
    refused.set_ret(7);
    deliver(ProtoColID::U_DUNGEON_FIGHT, refused);
    // Long enough for an auto fight that had not stopped to send again. The count staying at one
    // shows that it did stop.
    frames(30);
    EXPECT_FALSE(window->contextData->autoFight);
    EXPECT_FLOAT_EQ(button->alpha(), 1);
    EXPECT_FLOAT_EQ(image->alpha(), 1);
    EXPECT_EQ(fights(), 1u) << "auto fight stopped";
    ASSERT_TRUE(probe::press(*button));
    EXPECT_EQ(fights(), 2u) << "the player fights again by hand";
}

// The stage fight's scene: the background covers the screen and the furniture laid over it at the
// stage's offset reaches down to the screen's bottom edge, across its whole width.
TEST_F(DungeonWindowsTest, TheStageFightsFurnitureStandsOnTheScreensBottom) {
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    auto* area = window->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea;
    ASSERT_TRUE(area && area->mc_bg1 && area->mc_bg2);
    // The box on the screen of a big picture's four parts.
    const auto extent = [](engine::ui::UiObject* layer) {
        auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(layer);
        EXPECT_TRUE(bg && bg->mc_img);
        if (!bg || !bg->mc_img) return engine::ui::Rect{};
        const auto* i = bg->mc_img;
        const auto first = drawnlayout::rootBox(*i->img01), last = drawnlayout::rootBox(*i->img04);
        return engine::ui::Rect{first.x, first.y, last.right() - first.x, last.bottom() - first.y};
    };
    // The screen is 750 by 1334. The row's offset of "0,-200" lifts the furniture above the top
    // edge, so its picture has to be tall enough to reach the bottom all the same.
    const auto scene = extent(area->mc_bg1);
    const auto furniture = extent(area->mc_bg2);
    EXPECT_FLOAT_EQ(scene.y, 0);
    EXPECT_NEAR(scene.height, 1334, 1);
    EXPECT_LT(furniture.y, 0) << "laid at the stage's offset, above the top";
    EXPECT_NEAR(furniture.bottom(), 1334, 1) << "its lower part on the bottom edge";
    EXPECT_FLOAT_EQ(furniture.x, 0);
    EXPECT_NEAR(furniture.width, 750, 1);
}

// A stage fight's playback: both sides fire bullets, each showing one of the package's bullet
// pictures, on their way from the side's launch point to its hit points.
TEST_F(DungeonWindowsTest, TheStageFightFiresBothSidesBulletsBetweenTheirPoints) {
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    auto* area = window->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea;
    ASSERT_TRUE(area && area->btn_fight);
    // Each side's box on the screen: its launch point and hit points.
    struct Box {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        // A drawn picture lies between the points when its centre is in the box grown by half its size.
        bool holds(const engine::runtime::PixelRect& r) const {
            const float cx = r.x + r.width / 2.0f, cy = r.y + r.height / 2.0f;
            return cx >= left - r.width / 2.0f && cx <= right + r.width / 2.0f &&
                   cy >= top - r.height / 2.0f && cy <= bottom + r.height / 2.0f;
        }
    };
    Box sides[2];
    int points[2] = {0, 0};
    for (int i = 0; i < area->numChildren(); ++i) {
        auto* child = area->getChildAt(i);
        for (int side = 0; side < 2; ++side) {
            // The points of both sides are children of the same area and share their names, so the
            // group a child belongs to is what tells the sides apart.
            if (child->group() != (side == 0 ? area->bullet_skill1 : area->bullet_skill2)) continue;
            ++points[side];
            const auto at = child->localToGlobal({0, 0});
            auto& box = sides[side];
            box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                   std::max(box.bottom, at.y)};
        }
    }
    EXPECT_EQ(points[0], 6) << "att0 and hit0 to hit4";
    EXPECT_EQ(points[1], 6) << "att0 and hit0 to hit4 once more";
    // Clicks the button as a player does, and then waits for the request before answering it,
    // since the playback starts from the answer.
    ASSERT_TRUE(probe::click(*area->btn_fight));
    frames(2);
    ASSERT_EQ(fights(), 1u);
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(true, state(102, 2)));
    // What the player sees of the bullets: their pictures in the drawn fight.
    std::set<std::string> pictures;
    int flying[2] = {0, 0};
    for (int f = 0; f < 40; ++f) {
        frames(1);
        for (const auto& e : probe::drawnOf(*area)) {
            if (!e.picture.starts_with("ui://fight/bullet_")) continue;
            pictures.insert(e.picture);
            // A bullet inside the player's box counts for the player, and all others are tried
            // against the enemy's box. One that lies in neither fails the check below, with its
            // picture and place in the message.
            const int side = sides[0].holds(e.rect) ? 0 : 1;
            EXPECT_TRUE(sides[side].holds(e.rect))
                << e.picture << " drawn at " << e.rect.x << "," << e.rect.y;
            ++flying[side];
        }
    }
    EXPECT_GT(flying[0], 0) << "the player's bullets";
    EXPECT_GT(flying[1], 0) << "the enemy's bullets";
    // Two or more different pictures show that the bullets vary and do not all repeat the same
    // one.
    EXPECT_GT(pictures.size(), 1u);
}

// A stage fight's playback as drawn: every bullet is drawn from its side's attack point along a
// straight line to one of its side's hit points, where its flight ends, and that hit point flashes
// where the bullet lands, seen over the window's texts.
TEST_F(DungeonWindowsTest, EachBulletIsDrawnFromItsAttackPointToAHitPointThatFlashes) {
    using engine::ui::Vec2;
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    auto* area = window->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea;
    ASSERT_TRUE(area && area->btn_fight);
    // A side's attack point, its five hit points and the number of its finished flights. The
    // points are in screen coordinates, the same as the drawn rectangles they are compared with.
    struct Side {
        Vec2 attack;
        std::vector<engine::ui::UiObject*> hits;
        int flights = 0;
    };
    Side sides[2];
    for (int i = 0; i < area->numChildren(); ++i) {
        auto* child = area->getChildAt(i);
        for (int s = 0; s < 2; ++s) {
            if (child->group() != (s == 0 ? area->bullet_skill1 : area->bullet_skill2)) continue;
            if (child->name().starts_with("att")) sides[s].attack = child->localToGlobal({0, 0});
            if (child->name().starts_with("hit")) sides[s].hits.push_back(child);
        }
    }
    ASSERT_EQ(sides[0].hits.size(), 5u);
    ASSERT_EQ(sides[1].hits.size(), 5u);
    // Takes the drawn rectangle's top left corner, which matches the origin that localToGlobal
    // gives for the points. Drawn places are whole pixels, which is why the distances below allow
    // a pixel or two.
    const auto at = [](const engine::runtime::PixelRect& r) {
        return Vec2{static_cast<float>(r.x), static_cast<float>(r.y)};
    };
    const auto length = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    ASSERT_TRUE(probe::click(*area->btn_fight));
    frames(2);
    ASSERT_EQ(fights(), 1u);
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(true, state(102, 2)));
    // Each bullet's drawn places while it flies; a flight ends when the bullet is no longer drawn.
    std::map<const engine::ui::UiObject*, std::vector<Vec2>> flying;
    // Faults are gathered and not failed on the spot, so that one broken flight does not flood the
    // log; the end of the test prints the first fault and the number of the others.
    std::vector<std::string> faults;
    std::map<const engine::ui::UiObject*, int> landed;
    // The distance of p from the line through a and h.
    const auto offLine = [&](Vec2 p, Vec2 a, Vec2 h) {
        // The cross product of the line and the way to p, over the line's length. From a at (0,0)
        // to h at (800,0), a point at (400,3) gives 2400 / 800 = 3 pixels.
        return std::abs((h.x - a.x) * (a.y - p.y) - (a.x - p.x) * (h.y - a.y)) / length(a, h);
    };
    // Judges one finished flight from its drawn places and the screen of the frame in which it
    // ended. The side is not known from the bullet itself, so the attack point nearer to its first
    // place decides it.
    const auto land = [&](const std::vector<Vec2>& track, const engine::ui::DrawnList& screen) {
        const int s =
            length(track.front(), sides[0].attack) <= length(track.front(), sides[1].attack) ? 0 : 1;
        auto& side = sides[s];
        const std::string who = "a bullet of side " + std::to_string(s);
        ++side.flights;
        // Where it landed: the hit point its drawn path points at.
        engine::ui::UiObject* target = nullptr;
        float best = 1e9f;
        for (auto* hit : side.hits) {
            float off = 0;
            // Keeps the largest distance along the whole track, so a path that merely crosses the
            // line to another hit point does not match it. The hit point with the smallest such
            // distance is taken as the target.
            for (const Vec2 p : track)
                off = std::max(off, offLine(p, side.attack, hit->localToGlobal({0, 0})));
            if (off < best) best = off, target = hit;
        }
        const Vec2 h = target->localToGlobal({0, 0});
        if (best > 2) faults.push_back(who + " is drawn off every line to its hit points");
        const auto flash = engine::ui::probe::drawnOf(*target, screen);
        // Every bullet that lands on a hit point makes it flash there, the flash of an earlier one
        // at the same point still running or not.
        ++landed[target];
        if (flash.empty())
            faults.push_back(who + " lands on " + target->name() + ", which does not flash");
        else if (length(at(flash.front().rect), h) > 1)
            faults.push_back("hit point " + target->name() + " flashes away from its place");
        else {
            // The player sees the flash at its middle, or a bullet still flying to it.
            const auto& f = flash.front().rect;
            const Vec2 middle{f.x + f.width / 2.0f, f.y + f.height / 2.0f};
            // Another bullet may be over the flash at this moment, and that is accepted. A text or
            // any other part on top of it is a fault.
            const auto* top = engine::ui::probe::seenAt(screen, middle);
            if (!engine::ui::probe::seenAt(screen, middle, *target) &&
                !(top && top->picture.starts_with("ui://fight/bullet_")))
                faults.push_back("hit point " + target->name() + " flashes under " +
                                 (top ? top->path : std::string("nothing")));
        }
        // It starts on its attack point and ends on its hit point: each lies within a frame's step.
        const float step = track.size() > 1 ? length(track[1], track[0]) : 0;
        // The first capture may fall up to one frame after the launch, and the last one up to one
        // frame before the landing, so each end may be off by one step. The extra pixel covers
        // rounding.
        if (length(track.front(), side.attack) > step + 1)
            faults.push_back(who + " is first drawn away from its attack point");
        if (length(track.back(), h) > step + 1)
            faults.push_back(who + " is last drawn short of " + target->name());
        // Lying on the line and ending close by does not give a direction, so the flight must also
        // finish nearer to its target than it began.
        if (length(track.back(), h) >= length(track.front(), h))
            faults.push_back(who + " does not come nearer to " + target->name());
        // At an even pace: every whole frame's step between the first and the last is alike.
        for (std::size_t i = 2; i + 1 < track.size(); ++i)
            if (std::abs(length(track[i], track[i - 1]) - length(track[1], track[0])) > 2)
                return faults.push_back(who + " does not fly at an even pace");
    };
    // Each round runs one frame, captures it once, adds every visible bullet's place to its track
    // and then closes the tracks of bullets that are gone. Bullets still in the air after the last
    // frame are not judged.
    for (int f = 0; f < 60; ++f) {
        frames(1);
        const auto screen = engine::ui::probe::drawn();
        std::set<const engine::ui::UiObject*> seen;
        for (int i = 0; i < area->numChildren(); ++i) {
            auto* bullet = dynamic_cast<Bnd::fight::UIBulletItem*>(area->getChildAt(i));
            if (!bullet) continue;
            // Pooled bullets can remain children of the area after their flight. One that draws
            // nothing is left out of the seen set, and that is what ends its track below.
            const auto drawn = engine::ui::probe::drawnOf(*bullet, screen);
            if (drawn.empty()) continue;
            seen.insert(bullet);
            // A bullet given back to the pool and fired again within one frame starts a new flight: it
            // comes back nearer its attack point, or stands on an attack point again.
            auto& track = flying[bullet];
            const Vec2 now = at(drawn.front().rect);
            // Measures from the attack point of the side the flight began on. It reads the first
            // place of the track, so the track must not be empty; the condition below tests that
            // first.
            const auto fromAttack = [&](Vec2 p) {
                const Vec2 first = track.front();
                const bool own = length(first, sides[0].attack) <= length(first, sides[1].attack);
                return length(p, sides[own ? 0 : 1].attack);
            };
            const auto onAnAttackPoint = [&](Vec2 p) {
                return length(p, sides[0].attack) <= 1 || length(p, sides[1].attack) <= 1;
            };
            if (!track.empty() && (fromAttack(now) + 1 < fromAttack(track.back()) ||
                                   (onAnAttackPoint(now) && !onAnAttackPoint(track.back())))) {
                // The old flight is judged before its track is cleared, and the place just seen
                // then becomes the first of the new one. Without the split, two flights would be
                // joined into a path that jumps back.
                land(track, screen);
                track.clear();
            }
            track.push_back(now);
        }
        // Erasing from the map makes the erased iterator invalid, so the loop goes on from the one
        // that erase returns and steps forward by itself only for bullets still seen.
        for (auto it = flying.begin(); it != flying.end();) {
            if (seen.contains(it->first)) {
                ++it;
                continue;
            }
            land(it->second, screen);
            it = flying.erase(it);
        }
    }
    EXPECT_GT(sides[0].flights, 3) << "the player's bullets";
    EXPECT_GT(sides[1].flights, 3) << "the enemy's bullets";
    // A hit point has to be reached more than once in this playback; otherwise the flash of a
    // repeated hit, restarted while an earlier one may still run, would not have been tested.
    EXPECT_TRUE(std::ranges::any_of(landed, [](const auto& l) { return l.second > 1; }))
        << "some hit point is landed on again";
    // The streamed message is evaluated only when the check fails, so taking the first fault from
    // the list is not reached while the list is empty.
    EXPECT_TRUE(faults.empty()) << faults.front() << " (and " << faults.size() - 1 << " more)";
}

// The win and lose screens: a panel in the screen's middle holds every text, the result on top.
TEST_F(DungeonWindowsTest, EachResultScreenDrawsItsResultAtTheTopOfAPanelInTheScreensMiddle) {
    texts({{"dungeon_txt_sl", "Victory"},
           {"dungeon_txt_zlp", "Spoils"},
           {"dungeon_txt_sb", "Defeat"},
           {"txt_djryqygb", "Tap anywhere to close"}});
    moraline::RewardMsg reward;
    reward.set_itemid(4004);
    reward.set_value("2");
    // The two screens are opened by functions with different arguments, so each case wraps its own
    // call. The result field is the name of the text expected on top.
    const struct {
        ViewType id;
        const char* result;
        std::function<void()> open;
    } cases[] = {
        {ViewType::FightResultWin, "txt_win", [&] { showFightResultWin(*ui, {reward}, {}, nullptr); }},
        {ViewType::FightResultLose, "txt_lose",
         [&] {
             showFightResultLose(*ui, FightType::Dungeon_Boss, std::string("The boss lost 100"), nullptr);
         }},
    };
    for (const auto& c : cases) {
        c.open();
        frames(30);
        auto* w = ui->GetGameWindow(c.id);
        ASSERT_TRUE(w && w->isShown) << c.result;
        auto* content = w->getUI<engine::ui::Component>();
        auto* frame = content ? content->getChild("frame") : nullptr;
        ASSERT_NE(frame, nullptr) << c.result << ": no panel";
        const auto screen = probe::drawn();
        const auto panel = drawnlayout::drawnBox(*frame, screen);
        // The screen's middle is 375 by 667, half of 750 by 1334. The width leaves 2 pixels and
        // the height 60, so a panel may sit a little above or below the middle but not to one
        // side.
        EXPECT_NEAR(panel.x + panel.width / 2, 375, 2) << c.result;
        EXPECT_NEAR(panel.y + panel.height / 2, 667, 60) << c.result;
        const auto shown = drawnlayout::drawnTexts(*content);
        ASSERT_GE(shown.size(), 2u) << c.result;
        for (const auto& fault : drawnlayout::faults(shown, panel))
            ADD_FAILURE() << c.result << ": " << fault;
        // The topmost text is the one with the smallest y. The size check above makes sure that
        // the list is not empty before this result is read.
        const auto top = std::ranges::min_element(shown, {}, [](const auto& t) { return t.box.y; });
        EXPECT_EQ(top->path, c.result) << "the topmost text";
        // Destroyed before the next case, so that the second result screen is captured without the
        // first one under it.
        ui->DestroyWindow({c.id});
        frames(2);
    }
}

// Both fights as the player meets them: the places of both figures stay clear of the bars, names,
// cards and buttons around them, and no hit point flashes before a bullet lands on it.
TEST_F(DungeonWindowsTest, TheFightsFiguresStandClearOfTheirBarsAndNoHitFlashesAtRest) {
    pushFashionHeroes({{1, 500}, {2, 900}});
    // The two fights have different windows but the same kind of fight area, so a case gives the
    // state's stage, the name the window is drawn under and a function that opens it and returns
    // its area, or null if it did not open.
    const struct {
        const char* fight;
        int stage;
        std::string window;
        std::function<Bnd::fight::UIDungonFightMotion*()> open;
    } cases[] = {
        {"stage", 102, "DungeonFightViewUI",
         [this] {
             auto* w = openFight();
             return w ? w->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea : nullptr;
         }},
        {"boss", 103, "BossFightViewUI",
         [this] {
             showDungeonBossFight(*ui);
             frames(5);
             auto* w = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
             return w ? w->getUI<Bnd::fight::UIBossFightViewUI>()->mc_fightArea : nullptr;
         }},
    };
    for (const auto& c : cases) {
        push(c.stage, 1);
        auto* area = c.open();
        ASSERT_TRUE(area && area->mc_hero1 && area->mc_hero2) << c.fight;
        // Lets the entry animation end, so that the figures and bars are measured where they come
        // to rest.
        frames(60);
        const auto screen = probe::drawn();
        const auto& window = c.window;
        // The capture holds the whole screen, so entries are filtered by window name. A flash
        // drawn now would be a hit that no bullet has made, since no fight has been requested.
        for (const auto& e : screen)
            EXPECT_FALSE(e.window == window && e.picture == "ui://fight/hit_flash")
                << c.fight << ": " << e.path << " flashes at rest";
        for (const auto& fault : drawnlayout::placeFaults(screen, window, {area->mc_hero1, area->mc_hero2}))
            ADD_FAILURE() << c.fight << ": " << fault;
        for (const auto& fault : drawnlayout::figureFaults(screen, window))
            ADD_FAILURE() << c.fight << ": " << fault;
        ui->DestroyWindow({ViewType::DungeoFight, ViewType::DungeoBossFight});
        frames(2);
    }
}

// Out of a fight in the middle of its playback, from the map: its bullets, shots and routines stop
// with the window.
TEST_F(DungeonWindowsTest, LeavingAFightMidPlaybackReadsNothingOfIt) {
    pushFashionHeroes({{1, 500}});
    // Wraps the fixture's method so it can be handed over as a callable. The call inside needs
    // this, because the local name hides the method from here on.
    const auto frames = [this](int n) { this->frames(n); };
    // The first function opens the map and the fight, the second sends the request and delivers a
    // win, which starts the playback. The numbers at the end are frame counts, from just after its
    // start to late in it, so that the way out is taken with different parts still running.
    waysout::sweep(
        ViewType::DungeoFight,
        [&] {
            push(102, 1);
            showDungeon(*ui);
            frames(2);
            ASSERT_NE(openFight(), nullptr);
        },
        [&] {
            auto* window = shownWindow<DungeonFightUIView>(ViewType::DungeoFight);
            ASSERT_NE(window, nullptr);
            // Goes through the model and not the button, so the request does not depend on where
            // the button is. The answer can follow at once.
            window->contextData->DungeonFightReq();
            deliver(ProtoColID::U_DUNGEON_FIGHT, answer(true, state(102, 2)));
        },
        frames, {2, 15, 40, 80});
    waysout::sweep(
        ViewType::DungeoBossFight,
        [&] {
            push(103, 1, "1000");
            showDungeon(*ui);
            frames(2);
            showDungeonBossFight(*ui);
            frames(5);
        },
        [&] {
            auto* window = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
            ASSERT_NE(window, nullptr);
            window->contextData->onFightButton();
            // A loss that agrees with the state before it: 400 more removed takes the boss from
            // 1,000 to 1,400 removed, which leaves 1,600 of 3,000. Hero 1 comes back with status
            // 1, as having lost.
            deliver(ProtoColID::U_DUNGEON_FIGHT, answer(false, state(103, 1, "1400", {{1, 1}}), "1600", "0"));
        },
        frames, {2, 30, 60, 90});
}

TEST_F(DungeonWindowsTest, ALossEndsAutoFightAndItsScreenLeadsBackToTheMap) {
    push(102, 1);
    auto* window = openFight();
    ASSERT_NE(window, nullptr);
    probe::press(*window->getUI<Bnd::fight::UIDungeonFightViewUI>()->btn_auto);
    frames(2);
    ASSERT_EQ(fights(), 1u);
    // The same enemy stays current with 400 removed, so there is still someone to fight; auto
    // fight must end because of the loss and not for lack of an enemy.
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(false, state(102, 1, "400"), "400", "0"));
    frames(90);
    auto* lost = shownWindow<FightResultLoseView>(ViewType::FightResultLose);
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(window->contextData->autoFight);
    const auto advice = lost->contextData->advice();
    ASSERT_EQ(advice.size(), 2u) << "the rows of item 10000000";
    // The second advice entry is the table's third row, system 200. Row 2 names the same system
    // but belongs to item 4004, so the count above shows that it was left out.
    EXPECT_EQ(advice[1].systemID.sysType, vell::ui::GameSystem::BuildeSys);
    auto* lostUi = lost->getUI<Bnd::fight::UIFightResultLoseViewUI>();
    ASSERT_TRUE(lostUi && lostUi->list_item);
    EXPECT_EQ(lostUi->list_item->numChildren(), 2);
    // Time in which an auto fight that was still on would have sent its next request behind the
    // lose screen.
    frames(60);
    EXPECT_EQ(fights(), 1u) << "auto fight waits for nothing after a loss";
    // Tapping the screen away runs the fight's close action, which leads to the map, although this
    // test opened the fight without one.
    tapAway(ViewType::FightResultLose);
    frames(5);
    EXPECT_NE(shownWindow<DungeonUIView>(ViewType::Dungeon), nullptr);
}

TEST_F(DungeonWindowsTest, OnlyTheFirstExtraRewardIsAnnouncedAndItsCloseRunsTheFightsAction) {
    // Counts how often the close action runs. It must run once per win screen, whichever way the
    // screen ends: too few would stop the fight, too many would move it on twice.
    int closed = 0;
    moraline::RewardMsg r;
    r.set_itemid(4004);
    r.set_value("3");
    showFightResultWin(*ui, {r},
                       {{vell::ui::GameSystem::BuildeSys, 1001}, {vell::ui::GameSystem::HeorSys, 1}},
                       [&closed] { ++closed; });
    frames(2);
    ASSERT_NE(shownWindow<FightResultWinView>(ViewType::FightResultWin), nullptr);
    // The win closes, but its action is held back because the unlocked feature is announced first.
    // The second extra reward, a hero, gets no window of its own.
    tapAway(ViewType::FightResultWin);
    EXPECT_EQ(shownWindow<FightResultWinView>(ViewType::FightResultWin), nullptr);
    auto* unlock = shownWindow<UnLockNewFeaterView>(ViewType::UnLockNewFeater);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(ui->GetGameWindow(ViewType::RewardGetNewHero), nullptr);
    EXPECT_EQ(closed, 0);
    // Confirming the announcement is what finally lets the action run, so the count goes from 0 to
    // 1 here.
    unlock->onConfirmClick();
    frames(30);
    EXPECT_EQ(closed, 1);
    showFightResultWin(*ui, {}, {}, [&closed] { ++closed; });
    frames(2);
    tapAway(ViewType::FightResultWin);
    EXPECT_EQ(closed, 2) << "without extra rewards the tap closes and runs the action once";
    // This extra reward opens no announcement, so there is no later confirmation to wait for, and
    // the tap itself has to run the action.
    showFightResultWin(*ui, {}, {{vell::ui::GameSystem::DungeonSys, 3}}, [&closed] { ++closed; });
    frames(2);
    tapAway(ViewType::FightResultWin);
    EXPECT_EQ(closed, 3) << "an extra reward with nothing to announce still lets the fight go on";
}

TEST_F(DungeonWindowsTest, BossHeroesLoseBuyAndLoseAgain) {
    pushFashionHeroes({{1, 500}, {2, 900}});
    // The boss starts with 1,000 of its 3,000 removed. The 2,000 left are 66.7 percent, which is
    // rounded up to 67.
    push(103, 1, "1000");
    showDungeonBossFight(*ui);
    frames(5);
    auto* window = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
    ASSERT_NE(window, nullptr);
    // The window stays open through the loss and the purchase, so this reference follows one and
    // the same model to the end of the test.
    auto& d = *window->contextData;
    ASSERT_GE(d.fightHeroList.size(), 2u);
    EXPECT_EQ(d.fightHeroList[0].id, 2) << "highest fashion first";
    EXPECT_EQ(d.curHeroId, 2);
    EXPECT_DOUBLE_EQ(d.enemtyData.curHpValue, 2000);
    EXPECT_EQ(d.enemtyData.progress, 67);
    EXPECT_DOUBLE_EQ(d.myHeroData->Value().curHpValue, 900);
    EXPECT_EQ(d.gameStatus, GameStatus::WaiteForPlay);
    // Each card shows its hero's thumbnail in its quality frame.
    auto* cards = window->getUI<Bnd::fight::UIBossFightViewUI>()->list_card;
    ASSERT_GE(cards->numChildren(), 2);
    // Compares the picture each loader was given with the one in the model's hero list at the same
    // index, so a card drawn for another hero after sorting would fail here.
    for (int k = 0; k < 2; ++k) {
        auto* card = dynamic_cast<Bnd::fight::UIHeroCardItem*>(cards->getChildAt(k));
        ASSERT_NE(card, nullptr) << k;
        const auto& shownHero = d.fightHeroList[static_cast<std::size_t>(k)];
        auto* thumb = dynamic_cast<Bnd::common::UIHeroThumbItem*>(card->mc_heroThumb);
        ASSERT_TRUE(thumb && thumb->cType && thumb->loader_img) << k;
        const auto* picture = window->getResInfo(thumb->loader_img);
        ASSERT_NE(picture, nullptr) << k;
        EXPECT_EQ(picture->url, shownHero.thumb);
        EXPECT_FALSE(picture->url.empty());
        auto* quality = dynamic_cast<Bnd::common::UIHeroQualityItem*>(card->mc_heroQuality);
        ASSERT_TRUE(quality && quality->loader_img) << k;
        picture = window->getResInfo(quality->loader_img);
        ASSERT_NE(picture, nullptr) << k;
        EXPECT_EQ(picture->url, shownHero.qualityIcon);
    }
    auto* bossBar = dynamic_cast<Bloodbar*>(window->getUI<Bnd::fight::UIBossFightViewUI>()->mc_blood2->pbar);
    ASSERT_NE(bossBar, nullptr) << "the segmented bar replaces the package's class";
    EXPECT_DOUBLE_EQ(bossBar->max(), 3000);
    ASSERT_EQ(bossBar->barList.size(), 3u);
    // The segments drawn: 2000 of 3000 shows the full second; the third over it is empty.
    const auto segmentsDrawn = [bossBar] {
        // Takes the names from the ends of the drawn paths, in drawing order and each followed by
        // a space, and leaves out what is not a segment.
        std::string out;
        for (const auto& e : engine::ui::probe::drawnOf(*bossBar))
            if (e.path.find("/bar_") != std::string::npos) out += e.path.substr(e.path.rfind('/') + 1) + " ";
        return out;
    };
    frames(1);
    // The three segments hold 1,000 each. At exactly 2,000 the current one is the third with a
    // fill of 0, which draws nothing, and the full second one beneath it is what remains.
    EXPECT_EQ(segmentsDrawn(), "bar_1 ");
    ASSERT_TRUE(bossBar->Cstyless && bossBar->Cstyless->pageCount() == 2);
    // The second page of this controller is the single style. Here 150 of 300 is half of the one
    // segment, where the segmented style would divide the same 300 by three.
    bossBar->Cstyless->setSelectedIndex(1);
    bossBar->Init(300, 150);
    frames(1);
    EXPECT_EQ(barsegments::describe(barsegments::drawnSegments(*bossBar)), "bar_1 0.50")
        << "the single style draws one segment over the whole maximum";
    // The style and the values go back to the boss's own, because the fight that follows plays on
    // this same bar.
    bossBar->Cstyless->setSelectedIndex(0);
    bossBar->Init(3000, 2000);
    d.onFightButton();
    ASSERT_EQ(fights(), 1u);
    EXPECT_EQ(requests<moraline::DungeonFightReq>(ProtoColID::U_DUNGEON_FIGHT).back().heroid(), 2);
    // The boss goes from 1,000 to 1,400 removed, so the damage text must give the difference, 400,
    // and not the total. The standing marks hero 2 as having lost.
    deliver(ProtoColID::U_DUNGEON_FIGHT, answer(false, state(103, 1, "1400", {{2, 1}}), "1600", "0"));
    EXPECT_NE(d.currentDamageText.find(" lost 400"), std::string::npos) << d.currentDamageText;
    frames(200);
    ASSERT_NE(shownWindow<FightResultLoseView>(ViewType::FightResultLose), nullptr);
    tapAway(ViewType::FightResultLose);
    EXPECT_EQ(d.gameStatus, GameStatus::WaiteForPlay);
    // Closing the lose screen moves the choice to hero 1 and sorts hero 2 to the end of the list,
    // although its fashion is the higher one.
    EXPECT_EQ(d.curHeroId, 1) << "the hero that may still fight";
    EXPECT_EQ(d.fightHeroList.back().status, FightStatus::CanBuy);
    d.setFightHero(2);
    EXPECT_EQ(d.getHeroStatus(), FightStatus::CanBuy);
    EXPECT_DOUBLE_EQ(d.myHeroData->Value().curHpValue, 0);
    // Called on the model directly, past whatever the button would do: the request itself must
    // hold back for a hero with CanBuy.
    d.DungeonFightReq();
    EXPECT_EQ(fights(), 1u) << "a hero that lost fights only after a purchase";
    moraline::BuyFightTimesResp refused;
    refused.set_ret(3);
    // A refused purchase changes nothing, so the hero still has to be bought. Only an answer with
    // ret 0 gives it back.
    d.BuyFightTimesResp(refused);
    EXPECT_EQ(d.getHeroStatus(), FightStatus::CanBuy);
    moraline::BuyFightTimesResp bought;
    bought.set_ret(0);
    d.BuyFightTimesResp(bought);
    EXPECT_EQ(d.getHeroStatus(), FightStatus::Free) << "ReLife reads as Free";
    // The bought hero returns with its whole fashion as health, and the fight goes back to waiting
    // for the entry animation, so it is not ready for a request at once.
    EXPECT_DOUBLE_EQ(d.myHeroData->Value().curHpValue, 900);
    EXPECT_EQ(d.gameStatus, GameStatus::WaiteForEnterAni);
}

TEST_F(DungeonWindowsTest, TheRewardPreviewGroupsItemsHeroesAndFeatures) {
    // Row 103 is the boss, which also carries a feature. Its two parts give 5 and 7 of item 4004,
    // shown as one entry of 12; item 1 goes into the hero group and feature 1001 into a third one.
    auto model = RewardDungeonCxtData().initData(103);
    ASSERT_NE(model, nullptr);
    const auto& g = model->rewardList;
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].type, RewardType::Normal);
    ASSERT_EQ(g[0].rewardList.size(), 2u);
    EXPECT_EQ(g[0].rewardList[0].itemId, "4004");
    EXPECT_EQ(g[0].rewardList[0].numLabel, "12");
    EXPECT_EQ(g[0].rewardList[1].numLabel, "3");
    EXPECT_EQ(g[1].type, RewardType::Hero);
    EXPECT_EQ(g[2].type, RewardType::Builde);
    EXPECT_EQ(g[2].rewardList[0].itemId, "1001");
    // The texts are read in pairs of item and amount, so "4004" and "1" make an entry and "6008"
    // is left without an amount. The numbers form a pair of system and target; 7 is no known
    // system, and its group is kept without a name.
    const RewardPreViewCxtData odd("t", "s", {"4004", "1", "6008"}, std::vector<std::int32_t>{7, 3});
    ASSERT_EQ(odd.rewardList.size(), 2u);
    EXPECT_EQ(odd.rewardList[0].rewardList.size(), 1u) << "a trailing odd element is ignored";
    EXPECT_TRUE(odd.rewardList[1].name.empty()) << "an unknown system has no name";
    showRewardView(*ui, model);
    frames(2);
    auto* window = shownWindow<RewardPreViewUIView>(ViewType::Reward);
    ASSERT_NE(window, nullptr);
    auto* list = window->getUI<Bnd::common::UIRewardViewUI>()->list_items;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numChildren(), 3);
}

// The chapter map, the stage and boss fights, their result screens, the unlocked feature and the
// story replay over the chapter: no lookup into the package misses.
struct DungeonWindowSweepTest : windowsweep::WindowSweep<DungeonWindowsTest> {};

TEST_F(DungeonWindowSweepTest, EveryDungeonWindowLooksUpNothingItsPackageLacks) {
    pushFashionHeroes({{1, 500}, {2, 900}});
    story({{101, 101, 1, 1, -1}, {102, 102, 1, 1, -1}});
    moraline::RewardMsg reward;
    reward.set_itemid(4004);
    reward.set_value("3");
    // Each entry names the window to look at and how to bring it up. The two stage fight entries
    // push no state of their own and rely on stage 102 being current from the first entry, so an
    // entry that pushes another stage should not be put before them.
    const windowsweep::Shown shown[] = {
        {ViewType::Dungeon, "the second stage of three",
         [this] {
             push(102, 1);
             showDungeon(*ui);
         }},
        {ViewType::DungeoFight, "a stage fight", [this] { openFight(); }},
        {ViewType::FightResultLose, "a lost stage fight with advice",
         [this] {
             auto* window = openFight();
             ASSERT_NE(window, nullptr);
             ASSERT_TRUE(
                 probe::press(*window->getUI<Bnd::fight::UIDungeonFightViewUI>()->mc_fightArea->btn_fight));
             deliver(ProtoColID::U_DUNGEON_FIGHT, answer(false, state(102, 1, "400"), "400", "0"));
             frames(90);
         }},
        {ViewType::FightResultWin, "a reward and an unlocked feature",
         [this, reward] {
             showFightResultWin(*ui, {reward}, {{vell::ui::GameSystem::BuildeSys, 1001}}, nullptr);
         }},
        {ViewType::UnLockNewFeater, "a shop unlocked by a win",
         [this, reward] {
             showFightResultWin(*ui, {reward}, {{vell::ui::GameSystem::BuildeSys, 1001}}, nullptr);
             frames(2);
             // The unlock window has no opener of its own here; it comes up when the win screen
             // that carries the extra reward is tapped away.
             tapAway(ViewType::FightResultWin);
         }},
        {ViewType::DungeoBossFight, "the boss over two heroes",
         [this] {
             push(103, 1, "1000");
             showDungeonBossFight(*ui);
         }},
        {ViewType::HistoryReplay, "a chapter with two stories",
         [this] {
             push(103, 1);
             showHistoryReplayView(*ui);
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace

// The boss's bar as drawn for the blood left of 300 in three segments of 100: the current segment
// filled by its share over the full one beneath it, each segment in its own colour. Blood removed
// below none or past the whole draws a full or an empty bar.
TEST_F(DungeonWindowsTest, TheBossBarDrawsTheBloodLeftAcrossItsSegments) {
    // Hero 2 has the higher fashion and is chosen at first. Hero 1 is the one marked as lost at
    // the end of the test.
    pushFashionHeroes({{1, 500}, {2, 900}});
    vellGameData::TC_DUNGEON_ARRAY table;
    *table.add_items() = stage(101, 1, 2, "1000", "500");
    *table.add_items() = stage(102, 2, 2, "2000,3000", "800,1200");
    *table.add_items() = stage(103, 3, 1, "300", "1000");
    vell::test::putTable(table);
    // Removing 50 leaves 250: segment 2 at half over a full segment 1, while segment 0 is covered
    // and not drawn. Removing 270 leaves 30, which is 0.30 of segment 0 with nothing beneath it.
    // At 300 or 4,000 removed no segment is drawn.
    const struct {
        const char* removed;
        const char* drawn;
    } cases[] = {{"50", "bar_1 1.00 bar_2 0.50"},
                 {"150", "bar_0 1.00 bar_1 0.50"},
                 {"300", ""},
                 {"0", "bar_1 1.00 bar_2 1.00"},
                 {"270", "bar_0 0.30"},
                 {"-5", "bar_1 1.00 bar_2 1.00"},
                 {"4000", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        push(103, 1, c.removed);
        showDungeonBossFight(*ui);
        frames(5);
        auto* window = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
        ASSERT_NE(window, nullptr);
        const auto* bar = window->getUI<Bnd::fight::UIBossFightViewUI>()->mc_blood2->pbar;
        const auto segments = barsegments::drawnSegments(*bar);
        EXPECT_EQ(barsegments::describe(segments), c.drawn);
        // The map is ordered by name, so the first entry is the lower segment and the last the
        // current one. Both need a colour to compare, since equal colours would hide where the
        // current segment ends.
        if (segments.size() == 2) {
            const auto& low = segments.begin()->second;
            const auto& high = segments.rbegin()->second;
            ASSERT_TRUE(low.color && high.color);
            EXPECT_FALSE(low.color->r == high.color->r && low.color->g == high.color->g &&
                         low.color->b == high.color->b)
                << "a segment looks apart from the one beneath it";
        }
        // Closed in each round so that the next state is shown by a newly opened fight and not
        // through a refresh of this one.
        ui->closeWindow(ViewType::DungeoBossFight);
        frames(2);
    }
    // A hero that lost has no health left: choosing its card empties the hero's bar.
    push(103, 1, "0", {{1, static_cast<int>(FightStatus::CanBuy)}});
    showDungeonBossFight(*ui);
    frames(5);
    auto* window = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::fight::UIBossFightViewUI>();
    EXPECT_EQ(barsegments::describe(barsegments::drawnSegments(*view->mc_blood1->pbar)),
              "bar_1 1.00 bar_2 1.00")
        << "the free hero at its whole fashion";
    // A hero that may still fight comes before one that lost, so the second card is hero 1. It is
    // tapped as a player would, and the bar has to follow the new choice.
    ASSERT_GE(view->list_card->numChildren(), 2);
    ASSERT_TRUE(engine::ui::probe::tap(*view->list_card->getChildAt(1)));
    frames(5);
    ASSERT_EQ(window->contextData->curHeroId, 1);
    EXPECT_EQ(barsegments::describe(barsegments::drawnSegments(*view->mc_blood1->pbar)), "");
}

// The removed blood is a decimal text from the server: one that is no amount counts as none, and a
// blow past the boss's last blood leaves none, never a negative figure.
TEST_F(DungeonWindowsTest, TheBossBloodLeftIsNeverNegativeWhateverTheServerRemoved) {
    pushHeroes({hero(1)});
    // The last text is the largest signed 64-bit number, far past the boss's 3,000. Subtracting it
    // must stop at 0 in the same way as 4,000 does, while "-5" and "abc" count as nothing removed
    // and leave the boss whole.
    const struct {
        const char* removed;
        double left;
        int progress;
    } cases[] = {
        {"-5", 3000, 100}, {"abc", 3000, 100}, {"3000", 0, 0}, {"4000", 0, 0}, {"9223372036854775807", 0, 0}};
    for (const auto& c : cases) {
        push(103, 1, c.removed);
        showDungeonBossFight(*ui);
        frames(5);
        auto* window = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
        ASSERT_NE(window, nullptr) << c.removed;
        const auto& enemy = window->contextData->enemtyData;
        EXPECT_DOUBLE_EQ(enemy.curHpValue, c.left) << c.removed;
        EXPECT_EQ(enemy.progress, c.progress) << c.removed;
        // The shown text is checked on its own, because it could be made from the unclamped
        // difference even when the number beside it is right.
        EXPECT_EQ(enemy.FaishValue.find('-'), std::string::npos) << c.removed << ": " << enemy.FaishValue;
        ui->closeWindow(ViewType::DungeoBossFight);
        frames(2);
    }
}

namespace {

// The reward preview opened as a jump does with the record its callers give, over the shipped
// packages: no lookup into its package misses.
TEST_F(DungeonWindowSweepTest, TheRewardPreviewLooksUpNothingItsPackageLacks) {
    // A single pair of item and amount with no features, so the preview is built with one group
    // alone. The other branch has all three kinds, and between them the window is laid out at both
    // ends.
    auto itemsOnly = std::make_shared<RewardPreViewCxtData>("t", "s", std::vector<std::string>{"4004", "12"},
                                                            std::vector<std::int32_t>{});
    const windowsweep::Branch branches[] = {
        {ViewType::Reward, "items, a hero and a shop", {RewardDungeonCxtData().initData(103)}},
        {ViewType::Reward, "items alone", {itemsOnly}},
    };
    openBranches(branches);
    failOnWarnings();
}

}  // namespace

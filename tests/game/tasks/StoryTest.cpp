// The story on small scenes: the rows of a scene, the resume point, replay, options, skip and the
// animations of a row; then the story player typing, choosing and ending a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_DUNGEON_PLOT.pb.h"
#include "core/AudioMgr.h"
#include "core/EngineAccess.h"
#include "engine/assets/Files.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Device.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/List.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/story/PlotDataMgr.h"
#include "game/tasks/story/PlotPlayerView.h"
#include "tests/game/WaysOut.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/street/StreetFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;

struct Row {
    std::int32_t id, scene, plot, kind, link1, link2 = 0;
    const char* ani = "-1";
    std::int32_t side = 1;
    const char* background = "-1";
    const char* voice = "-1";
    std::int32_t figure = 0;
};

class StoryTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        texts({{"t1", "Twenty letters here!"}, {"t2", "Second"}, {"dungeon_txt_zhong", "The end"}});
        start({}, {}, {});
        // Scene 1203: narration, dialog, option (to 4 or 5), fight 6 ... end 9; scene 1104 of one row.
        scene({{1, 1203, 3, 4, 4, 5},
               {2, 1203, 1, 1, 2},
               {3, 1203, 2, 3, 3, 0, "1,200;6,5", -1},
               {4, 1203, 4, 2, 6},
               {5, 1203, 5, 7, 6},
               {6, 1203, 6, 5, 9},
               {7, 1203, 9, 6, -1},
               {8, 1104, 1, 1, -1},
               {9, 7, 1, 8, 2, 0, "8,0"},
               {10, 7, 2, -1, 3},
               {11, 7, 3, 2, -1}});
        data->userData().userId = 42;
        vell::core::settingsStore().deleteKey("42PlotData");
    }
    static void scene(std::initializer_list<Row> rows) {
        vellGameData::TC_DUNGEON_PLOT_ARRAY table;
        for (const auto& r : rows) {
            auto* row = table.add_items();
            row->set_id(r.id);
            row->set_dungeon_id(r.scene);
            row->set_plot_id(r.plot);
            row->set_event_type(r.kind);
            row->set_link_1(r.link1);
            row->set_link_2(r.link2);
            row->set_anitype(r.ani);
            row->set_img_side(r.side);
            row->set_background_img(r.background);
            row->set_dub(r.voice);
            row->set_res_id(r.figure);
            row->set_key_text_1("t1");
            row->set_key_text_2("t2");
        }
        vell::test::putTable(table);
    }
    static std::vector<std::int32_t> walk(PlotPlayerCxtData& model, int limit = 20) {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < limit; ++i) {
            const auto pd = model.getCurPlotData();
            if (!pd) break;
            ids.push_back(pd->plotData->plotId);
        }
        return ids;
    }
    static void save(const std::string& text) { vell::core::settingsStore().setString("42PlotData", text); }
};

TEST_F(StoryTest, AScenesRowsComeInStepOrderAndAReplayPassesOverTheFight) {
    const auto rows = PlotDataMgr::getPlotDataT(1203);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0]->plot_id(), 1);
    EXPECT_EQ(rows[2]->plot_id(), 3);
    EXPECT_TRUE(PlotDataMgr::getPlotDataT(55).empty());
    PlotPlayerCxtData replay(1203, true);
    EXPECT_EQ(replay.forceIdx, 6);
    EXPECT_EQ(walk(replay), (std::vector<std::int32_t>{1, 2, 3, 4, 9}));
    // The option reached was saved, the fight passed over was not.
    EXPECT_EQ(vell::core::settingsStore().getString("42PlotData"), "1203_3");
}

TEST_F(StoryTest, TheResumePointOpensItsOwnSceneAtItsStepAndNothingElse) {
    struct Case {
        const char* saved;
        std::int32_t first;
    };
    const Case cases[] = {
        {nullptr, 1}, {"1203_5", 5}, {"1104_5", 1}, {"1203_77", 1},  // a step the scene lacks
        {"junk", 1},  {"1203_", 1},  {"a_b_c", 1},
    };
    for (const auto& c : cases) {
        if (c.saved)
            save(c.saved);
        else
            vell::core::settingsStore().deleteKey("42PlotData");
        PlotPlayerCxtData model(1203, false);
        EXPECT_EQ(model.key, "42PlotData");
        const auto pd = model.getCurPlotData();
        ASSERT_NE(pd, nullptr);
        EXPECT_EQ(pd->plotData->plotId, c.first) << (c.saved ? c.saved : "none");
    }
    EXPECT_TRUE(loggedError("unreadable"));
    // A fight reached saves it.
    save("1203_5");
    PlotPlayerCxtData model(1203, false);
    walk(model, 2);
    EXPECT_EQ(vell::core::settingsStore().getString("42PlotData"), "1203_6");
}

TEST_F(StoryTest, OptionsSkipAndLinksChooseTheNextStep) {
    PlotPlayerCxtData model(1203, true);
    walk(model, 3);  // on the option
    model.linkTo(std::static_pointer_cast<PlotPlayerCxtData::OptionPlotData>(model.currentPlotData->plotData)
                     ->optionData[1]
                     .linkId);
    EXPECT_EQ(model.getCurPlotData()->plotData->plotId, 5);
    // Skip jumps to the fight, a second skip ends the scene.
    PlotPlayerCxtData skip(1203, false);
    skip.setAutoPlay();
    skip.getCurPlotData();
    skip.setForce();
    EXPECT_FALSE(skip.autoPlay);
    EXPECT_EQ(skip.getCurPlotData()->plotType, PlotType::Fight);
    skip.setForce();
    EXPECT_EQ(skip.getCurPlotData(), nullptr);
    // Without a fight the skip ends the scene; a link to a missing step ends it too, logged.
    PlotPlayerCxtData single(1104, false);
    EXPECT_EQ(single.forceIdx, -1);
    single.setForce();
    EXPECT_EQ(single.getCurPlotData(), nullptr);
    scene({{1, 50, 1, 1, 8}});
    PlotPlayerCxtData broken(50, false);
    EXPECT_NE(broken.getCurPlotData(), nullptr);
    EXPECT_EQ(broken.getCurPlotData(), nullptr);
    EXPECT_TRUE(loggedError("missing step 8"));
}

TEST_F(StoryTest, RowsBecomeRecordsOfTheirKind) {
    PlotPlayerCxtData model(1203, true);
    const auto& dialog =
        *std::static_pointer_cast<PlotPlayerCxtData::DialogPlotData>(model.plotDataList[2]->plotData);
    EXPECT_EQ(dialog.dir, DialogDirector::Left);  // side -1
    ASSERT_EQ(dialog.aniDatas.size(), 2u);
    EXPECT_EQ(dialog.aniDatas[0].type, BgImageAniType::LeftToRight);
    EXPECT_FLOAT_EQ(dialog.aniDatas[0].target, 200);
    EXPECT_EQ(dialog.aniDatas[1].type, BgImageAniType::ZoomOut);
    EXPECT_FLOAT_EQ(dialog.aniDatas[1].target, 0.5f);
    EXPECT_EQ(PlotPlayerCxtData::parseAnimations("0").front().type, BgImageAniType::Stop);
    EXPECT_TRUE(PlotPlayerCxtData::parseAnimations("1,x").empty());
    const auto& end =
        *std::static_pointer_cast<PlotPlayerCxtData::EndChapterPlotData>(model.plotDataList[9]->plotData);
    EXPECT_EQ(end.subTitle, "The end");
    EXPECT_EQ(end.chaptreName, "Twenty letters here!");
    // A guide's scene keeps its None steps; a dungeon's scene has no record for them.
    PlotPlayerCxtData guide(7);
    EXPECT_TRUE(guide.isPlayGuide);
    EXPECT_EQ(guide.key, "PlotData");
    EXPECT_EQ(guide.plotDataList.size(), 3u);
    PlotPlayerCxtData dungeon(7, false);
    EXPECT_EQ(dungeon.plotDataList.size(), 2u);
}

TEST_F(StoryTest, ThePlayerTypesTheNarrationTakesAChoiceAndEndsOnTheChapterTitle) {
    showPlotPlayer(*ui, 1203, true);
    frames(2);
    auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_NE(window, nullptr);
    auto* v = window->view();
    ASSERT_NE(v, nullptr);
    // 20 letters at 0.1 s after 0.2 s.
    frames(12 + 30);
    const auto partial = v->txt_talk1->text().size();
    EXPECT_GT(partial, 0u);
    EXPECT_LT(partial, 20u);
    auto tap = [&] { engine::ui::probe::press(window->originPanel()->container()); };
    auto kind = [&] { return window->contextData->currentPlotData->plotType; };
    // Taps until the step of that kind is on show.
    auto tapTo = [&](PlotType wanted) {
        for (int i = 0; i < 20 && kind() != wanted; ++i) {
            tap();
            frames(20);
        }
        return kind() == wanted;
    };
    tap();
    frames(8);
    EXPECT_EQ(v->txt_talk1->text(), "Twenty letters here!");
    EXPECT_TRUE(window->waiteForNext);
    tap();
    frames(5);
    EXPECT_EQ(window->contextData->currentPlotData->plotData->plotId, 2);
    // The dialog, then the option: a tap does not pass a choice.
    ASSERT_TRUE(tapTo(PlotType::Option));
    frames(30);
    tap();
    frames(30);
    EXPECT_EQ(kind(), PlotType::Option);
    ASSERT_EQ(v->list_options->numChildren(), 2);
    engine::ui::probe::press(*v->list_options->getChildAt(1));
    frames(5);
    EXPECT_EQ(window->contextData->currentPlotData->plotData->plotId, 5);
    // The side text, then (past the fight of a replay) the chapter end, which waits for a tap.
    ASSERT_TRUE(tapTo(PlotType::End));
    EXPECT_EQ(v->txt_title2->text(), "The end");
    tap();
    frames(60);
    auto* after = ui->GetGameWindow(ViewType::PlotPlayer);
    EXPECT_TRUE(!after || !after->isShown);
}

TEST_F(StoryTest, EachKindOfStepIsDrawnInItsPlaceAndTheSpeakerStandsOnItsSide) {
    // Narration on black, a speaker on the left and one on the right, a choice, the chapter end.
    scene({{21, 50, 1, 1, 2},
           {22, 50, 2, 3, 3, 0, "-1", 1, "-1", "-1", 7},
           {23, 50, 3, 3, 4, 0, "-1", 2, "-1", "-1", 7},
           {24, 50, 4, 4, 5, 6},
           {25, 50, 5, 6, -1},
           {26, 50, 6, 6, -1}});
    vellGameData::TC_CHARACTER_RES_ARRAY art;
    auto* figure = art.add_items();
    figure->set_id(7);
    figure->set_img("1002");
    figure->set_spine("-1");
    vell::test::putTable(art);
    // The speaker's picture the build makes for the client.
    auto* assets = dynamic_cast<engine::assets::MemoryAssetStore*>(&vell::content::ResMgr::store());
    ASSERT_NE(assets, nullptr);
    const auto picture =
        engine::assets::readFile(std::filesystem::path(VELL_DEVDATA_PICTURES) / "ui/hero/image/1002.png");
    ASSERT_TRUE(picture);
    assets->resources["ui/hero/image/1002"] = engine::assets::Texture::decode("1002", *picture);
    ui->regisiterComponents();
    showPlotPlayer(*ui, 50, true);
    frames(2);
    auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_NE(window, nullptr);
    auto* v = window->view();
    const auto screen = engine::ui::Ui::current()->root().screenSize();
    // The step's text typed whole, as the player sees it before tapping on.
    const auto settle = [&] {
        for (int i = 0; i < 300 && !window->waiteForNext; ++i) frames(1);
        ASSERT_TRUE(window->waiteForNext);
    };
    const auto goOn = [&] {
        ASSERT_TRUE(
            engine::ui::probe::tap(window->originPanel()->container(), engine::ui::probe::TapAt::FreeSpot));
        frames(5);
    };
    const auto boxOf = [&](const engine::ui::UiObject* o) -> engine::runtime::PixelRect {
        const auto d = engine::ui::probe::drawnOf(*o);
        return d.empty() ? engine::runtime::PixelRect{} : d.front().rect;
    };
    const auto drawnNamed = [&](const std::string& tail) {
        for (const auto& e : engine::ui::probe::drawn())
            if (e.path.size() >= tail.size() &&
                e.path.compare(e.path.size() - tail.size(), tail.size(), tail) == 0)
                return std::optional<engine::ui::DrawnElement>(e);
        return std::optional<engine::ui::DrawnElement>();
    };
    const auto centreX = [](const engine::runtime::PixelRect& r) { return r.x + r.width / 2; };

    // Narration: white on a black screen, in its middle; no text box.
    settle();
    const auto black = drawnNamed("PlotViewUI/blackout");
    ASSERT_TRUE(black);
    EXPECT_EQ(black->rect.width, static_cast<int>(screen.x));
    EXPECT_EQ(black->rect.height, static_cast<int>(screen.y));
    const auto narration = boxOf(v->txt_talk1);
    EXPECT_NEAR(centreX(narration), screen.x / 2, 20);
    EXPECT_GT(narration.y, screen.y / 3);
    EXPECT_LT(narration.y + narration.height, screen.y * 2 / 3);
    EXPECT_FALSE(drawnNamed("mc_dialog/box"));

    // Each speaker: the box across the bottom holds the name above the words; the figure stands
    // over the box on the speaker's side.
    for (const bool left : {true, false}) {
        goOn();
        settle();
        SCOPED_TRACE(left ? "left" : "right");
        const auto box = drawnNamed("mc_dialog/box");
        ASSERT_TRUE(box);
        EXPECT_GT(box->rect.width, screen.x * 0.9);
        EXPECT_GT(box->rect.y, screen.y * 3 / 4);
        const auto name = boxOf(v->mc_dialog->txt_name);
        const auto words = boxOf(v->mc_dialog->txt_dialog);
        const auto tip = boxOf(v->mc_dialog->txt_tip);
        EXPECT_TRUE(name.width > 0 && drawnlayout::inside(name, box->rect)) << "the name";
        EXPECT_TRUE(words.width > 0 && drawnlayout::inside(words, box->rect)) << "the words";
        EXPECT_TRUE(tip.width > 0 && drawnlayout::inside(tip, box->rect)) << "the tip";
        EXPECT_LT(name.y + name.height, words.y);
        const auto figure = boxOf(v->mc_hero);
        ASSERT_GT(figure.width, 0);
        EXPECT_LE(figure.y + figure.height, box->rect.y);
        if (left)
            EXPECT_LT(centreX(figure), screen.x / 2);
        else
            EXPECT_GT(centreX(figure), screen.x / 2);
    }

    // The choice: two buttons apart in the middle, no text box; the one tapped chooses.
    goOn();
    for (int i = 0; i < 60 && v->list_options->numChildren() < 2; ++i) frames(1);
    ASSERT_EQ(v->list_options->numChildren(), 2);
    const auto first = boxOf(v->list_options->getChildAt(0));
    const auto second = boxOf(v->list_options->getChildAt(1));
    EXPECT_LE(first.y + first.height, second.y);
    EXPECT_NEAR(centreX(first), screen.x / 2, 20);
    EXPECT_FALSE(drawnNamed("mc_dialog/box"));
    ASSERT_TRUE(engine::ui::probe::tap(*v->list_options->getChildAt(1)));
    frames(5);
    EXPECT_EQ(window->contextData->currentPlotData->plotData->plotId, 6);

    // The chapter end: its two titles one over the other in the middle of a black screen; the
    // choice is gone.
    frames(30);
    EXPECT_TRUE(drawnNamed("PlotViewUI/blackout"));
    const auto title = boxOf(v->txt_title);
    const auto subtitle = boxOf(v->txt_title2);
    EXPECT_NEAR(centreX(title), screen.x / 2, 20);
    EXPECT_LE(title.y + title.height, subtitle.y);
    EXPECT_TRUE(engine::ui::probe::drawnOf(*v->list_options).empty());
}

TEST_F(StoryTest, TheLastLetterHasItsWaitBeforeTheTipShows) {
    showPlotPlayer(*ui, 1104, true);
    frames(1);
    auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_NE(window, nullptr);
    auto* v = window->view();
    int full = -1;
    int waiting = -1;
    for (int f = 0; f < 300 && waiting < 0; ++f) {
        frames(1);
        if (full < 0 && v->txt_talk1->text() == "Twenty letters here!") full = f;
        if (window->waiteForNext) waiting = f;
    }
    ASSERT_GE(full, 0);
    ASSERT_GE(waiting, 0);
    EXPECT_NEAR(waiting - full, 6, 1) << "0.1 s after the last letter";
    EXPECT_TRUE(v->mc_dialog->txt_tip->visible());
}

TEST_F(StoryTest, AStepShakesOnceAndPansItsPictureFramePerFrameWhileOnShow) {
    // Scene 30 over bg1: a narration that shakes and pans right by 200, one that rocks, a plain one.
    scene({{1, 30, 1, 1, 2, 0, "1,200", 1, "bg1"},
           {2, 30, 2, 1, 3, 0, "-1", 1, "bg1"},
           {3, 30, 3, 1, -1, 0, "-1", 1, "bg1"}});
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_DUNGEON_PLOT>();
    for (auto& row : *rows)
        if (row.dungeon_id() == 30 && row.id() < 3) row.set_shock(static_cast<std::int32_t>(row.id()));
    const auto before = vell::core::engineDevice().vibrations().size();
    showPlotPlayer(*ui, 30, true);
    frames(1);
    auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_NE(window, nullptr);
    auto* v = window->view();
    auto* picture = window->bgImage();
    ASSERT_NE(picture, nullptr);
    const float x0 = picture->x();
    EXPECT_EQ(vell::core::engineDevice().vibrations().size(), before + 1) << "the device shakes once";
    // The shake throws the background about both ways and puts it back.
    ASSERT_TRUE(v->shock->playing());
    EXPECT_FALSE(v->sock->playing());
    // The farthest the background gets from its place, each way, over n frames.
    const auto reach = [&](int n) {
        std::pair<float, float> far{0, 0};
        for (int i = 0; i < n; ++i) {
            frames(1);
            far.first = std::max(far.first, std::abs(v->mc_bg->x()));
            far.second = std::max(far.second, std::abs(v->mc_bg->y()));
        }
        return far;
    };
    const auto [farX, farY] = reach(12);
    EXPECT_GT(farX, 5);
    EXPECT_GT(farY, 3);
    frames(18);
    EXPECT_FALSE(v->shock->playing());
    EXPECT_FLOAT_EQ(v->mc_bg->x(), 0);
    EXPECT_FLOAT_EQ(v->mc_bg->y(), 0);
    EXPECT_NEAR(picture->x() - x0, 30, 2) << "the pan: one unit a frame";

    // Gone on to the next step, the pan stops where it was; that step rocks the background sideways.
    const auto plot = [&] { return window->contextData->currentPlotData->plotData->plotId; };
    const auto tapTo = [&](std::int32_t wanted) {
        for (int i = 0; i < 10 && plot() != wanted; ++i) {
            engine::ui::probe::press(window->originPanel()->container());
            frames(10);
        }
        return plot() == wanted;
    };
    ASSERT_TRUE(tapTo(2));
    const float stopped = picture->x();
    EXPECT_FALSE(v->shock->playing());
    ASSERT_TRUE(v->sock->playing()) << "the rock plays when its step starts";
    const auto [swayX, swayY] = reach(30);
    EXPECT_GT(swayX, 3);
    EXPECT_FLOAT_EQ(swayY, 0) << "a rock only sways";
    EXPECT_FLOAT_EQ(picture->x(), stopped);
    EXPECT_EQ(vell::core::engineDevice().vibrations().size(), before + 1) << "only a shake vibrates";
    frames(30);
    EXPECT_FALSE(v->sock->playing());
    EXPECT_FLOAT_EQ(v->mc_bg->x(), 0);

    // A plain step neither shakes nor rocks.
    ASSERT_TRUE(tapTo(3));
    EXPECT_FALSE(v->shock->playing());
    EXPECT_FALSE(v->sock->playing());
    EXPECT_EQ(vell::core::engineDevice().vibrations().size(), before + 1);
}

// Out of the story while it types, fades and waits: its routines stop with the window.
TEST_F(StoryTest, LeavingTheStoryMidLineReadsNothingOfIt) {
    const auto frames = [this](int n) { this->frames(n); };
    waysout::sweep(
        ViewType::PlotPlayer, [&] { showPlotPlayer(*ui, 1203, true); },
        [&] {
            auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
            ASSERT_NE(window, nullptr);
            frames(12);
            engine::ui::probe::press(window->originPanel()->container());
        },
        frames, {1, 5, 20, 45});
}

TEST_F(StoryTest, AutoPlayWaitsForTheVoiceClipAndANewPictureFadesInBeforeItsStep) {
    // Scene 20: a dialog with a 6 s clip over picture bg1, then narration over bg2.
    scene({{1, 20, 1, 3, 2, 0, "-1", 1, "bg1", "clip6"}, {2, 20, 2, 1, -1, 0, "-1", 1, "bg2"}});
    struct Restore {
        ~Restore() { vell::core::AudioMgr::loadClip() = vell::core::AudioMgr::loadResourceClip; }
    } restore;
    vell::core::AudioMgr::loadClip() = [](const std::string& path) -> vell::core::AudioMgr::Clip {
        if (!path.ends_with("clip6")) return nullptr;
        return std::make_shared<engine::audio::AudioClip>(path, 6.0);
    };
    showPlotPlayer(*ui, 20, true);
    frames(1);
    auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_NE(window, nullptr);
    auto* v = window->view();
    ASSERT_TRUE(engine::ui::probe::press(*v->btn_autoPlay));
    ASSERT_TRUE(window->contextData->autoPlay);
    const auto plot = [&] { return window->contextData->currentPlotData->plotData->plotId; };
    const auto typed = [&] { return v->mc_dialog->txt_dialog->text().size(); };
    // 20 letters over the 6 s of the clip: 0.3 s each, after 0.2 s.
    frames(192);  // 3.2 s
    EXPECT_NEAR(static_cast<double>(typed()), 10, 2);
    frames(198);  // 6.5 s: typed by 6.2 s with the clip, not yet the second that follows it
    EXPECT_EQ(typed(), 20u);
    EXPECT_EQ(plot(), 1);
    for (int i = 0; i < 60 && plot() == 1; ++i) frames(1);
    ASSERT_EQ(plot(), 2) << "auto-play goes on a second after the clip";

    // The new picture: the mask fades in for 0.5 s and out for 0.5 s, then the step types.
    EXPECT_TRUE(v->mc_bgmask->visible());
    frames(15);
    EXPECT_GT(v->mc_bgmask->alpha(), 0.2f);
    EXPECT_LT(v->mc_bgmask->alpha(), 0.95f);
    frames(30);
    EXPECT_TRUE(v->mc_bgmask->visible());
    EXPECT_LT(v->mc_bgmask->alpha(), 0.95f);
    EXPECT_TRUE(v->txt_talk1->text().empty());
    frames(20);  // 1.08 s
    EXPECT_FALSE(v->mc_bgmask->visible());
    EXPECT_FLOAT_EQ(v->mc_bgmask->alpha(), 1);
    frames(20);
    EXPECT_FALSE(v->txt_talk1->text().empty()) << "typing begins 0.2 s after the fade";
}

TEST_F(StoryTest, AGuidesSceneHidesTheBackAndAutoPlayButtonsAndCallsBackWhenItEnds) {
    int closed = 0;
    showPlotPlayer(*ui, 7, [&closed] { ++closed; });
    frames(2);
    auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->view()->btn_back->visible());
    EXPECT_FALSE(window->view()->btn_autoPlay->visible());
    for (int i = 0; i < 12 && closed == 0; ++i) {
        engine::ui::probe::press(window->originPanel()->container());
        frames(30);
    }
    EXPECT_EQ(closed, 1);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PlotPlayer), nullptr);
}

struct StorySweepTest : windowsweep::WindowSweep<StoryTest> {};

TEST_F(StorySweepTest, EachKindOfStepLooksUpNothingItsPackageLacks) {
    // Taps through narration, dialog, a choice, the side text and the fight of a replay, up to the
    // chapter end.
    const auto playThrough = [this] {
        showPlotPlayer(*ui, 1203, true);
        frames(2);
        auto* window = ui->GetGameWindow<PlotPlayerView>(ViewType::PlotPlayer);
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < 40 && window->contextData->currentPlotData->plotType != PlotType::End; ++i) {
            auto* options = window->view()->list_options;
            if (window->contextData->currentPlotData->plotType == PlotType::Option &&
                options->numChildren() > 1)
                engine::ui::probe::press(*options->getChildAt(1));
            else
                engine::ui::probe::press(window->originPanel()->container());
            frames(20);
        }
        EXPECT_EQ(window->contextData->currentPlotData->plotType, PlotType::End);
    };
    const windowsweep::Shown shown[] = {
        {ViewType::PlotPlayer, "a scene played to its end", playThrough},
        {ViewType::PlotPlayer, "a scene of one row", [this] { showPlotPlayer(*ui, 1104, true); }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace

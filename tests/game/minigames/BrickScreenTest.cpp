/*
 * Plays the brick game through its real window: a test opens it with a built board, swipes bricks
 * or presses buttons, reads the request that was sent, delivers an answer and steps frames until
 * the turn has played out. The results are read from two places that must agree, the context data
 * (bricks, status, combo) and the view's items and drawn output. Tables, bag contents and
 * component classes are set up before openGame, since the window is built from them. Waits are
 * counted in frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/PetRows.h"
#include "content/tables/TC_PET.pb.h"
#include "core/GameCore.h"
#include "core/TimeCounter.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"
#include "game/items/ItemAddEffect.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/brick/BrickEffects.h"
#include "game/minigames/brick/PetOfParadiseGameView.h"
#include "model/BagDataMgr.h"
#include "model/FigureLoaders.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "tests/content/TableFixture.h"
#include "tests/game/minigames/BrickFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

namespace {

using GameStatus = TurSquareGameViewCxtData::SquareGameStatus;
using vell::ui::ViewType;
namespace probe = engine::ui::probe;

// The core component as the host of the effects' waits, without the start-up it runs.
class HostCore : public vell::core::GameCore {
  protected:
    // Replaces the base start-up and does not call it; only the global pointer is set, through
    // which the running steps of an effect are looked up.
    void onCreate() override { It() = this; }
};

class BrickScreenTest : public bricktest::BrickFixture {
  protected:
    // The host is made before any test body runs, so an effect started by a test already finds a
    // core to run its waits on.
    BrickScreenTest() { engine().createObject("host").addComponent<HostCore>(); }

    // Opens the window first and delivers the game only after five frames; five more let the board
    // be built from it. The result is null when the window is not there, so callers check it
    // before use.
    PetOfParadiseGameView* openGame(const moraline::GetBrickGameInfoResp& info) {
        showPetOfParadiseGameView(*ui);
        frames(5);
        deliver(ProtoColID::S_GET_BRICK_GAME, info);
        frames(5);
        return ui->GetGameWindow<PetOfParadiseGameView>(ViewType::PetOfParadiseGame);
    }
    // Finds the view's item through the brick's id in the context data, and returns null once the
    // brick has left the board. Items go back to a pool when their brick is cleared, so look them
    // up again after a turn instead of keeping an old pointer.
    static PetOfParadiseGameView::Item* itemOf(PetOfParadiseGameView& view, std::int32_t id) {
        for (const auto& square : view.contextData->squareList)
            if (square->id == id) return dynamic_cast<PetOfParadiseGameView::Item*>(square->squareItem.get());
        return nullptr;
    }
    // The bag holds `count` of the item.
    void hold(std::int64_t itemId, std::int32_t count) {
        moraline::SyncBagMsg bag;
        auto* held = bag.add_items();
        held->set_itemid(itemId);
        held->set_num(count);
        deliver(ProtoColID::U_SYNC_BAG_MSG, bag);
    }
    static Bnd::activitygame::UIPetOfParadiseGameView& bound(PetOfParadiseGameView& view) {
        return *view.getUI<Bnd::activitygame::UIPetOfParadiseGameView>();
    }
    // The board of the local game: a bar on line 1 that clears line 0 when dragged two cells right.
    static moraline::GetBrickGameInfoResp board() {
        return game({{1, 0, 0, 4, 0}, {2, 0, 4, 2, 1}, {3, 1, 4, 2, 2}}, {{{4, 0, 1, 2, 3}}});
    }
};

TEST_F(BrickScreenTest, ThePetOfTheGamePlaysInItsLoaderUntilTheWindowCloses) {
    vellGameData::TC_PET_ARRAY pets;
    auto* row = pets.add_items();
    row->set_id(1);
    row->set_pet_id(TurSquareGameViewCxtData::kPetId);
    row->set_spine("pet_220003");
    vell::test::putTable(pets);
    auto& store = dynamic_cast<engine::assets::MemoryAssetStore&>(vell::content::ResMgr::store());
    const std::string path = vellGameData::spineUrl(*row);
    // The skeleton is put into the memory store under the same path the pet's row gives, so the
    // loader finds it there.
    store.addText(path, R"({"name": "pet", "bones": [{"name": "root"}]})");
    ui->regisiterComponents();  // img_pet becomes the pet figure widget
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto* pet = dynamic_cast<PetLoader*>(bound(*view).img_pet);
    ASSERT_NE(pet, nullptr);
    auto* spine = dynamic_cast<vell::ui::SpineLoader*>(pet->spine);
    ASSERT_NE(spine, nullptr);
    ASSERT_TRUE(spine->skeleton2);
    EXPECT_EQ(spine->skeleton2->path(), path);
    // A copy of the handle, taken while the pet is shown. The copy itself is never reset here, so
    // it turns false only when the skeleton behind it has been destroyed, which is stronger than
    // the loader merely letting go of it.
    const auto shown = spine->skeleton2;
    view->back();
    frames(30);
    EXPECT_FALSE(shown);
}

TEST_F(BrickScreenTest, ADraggedBarMovesAndTheTurnPlaysToItsEnd) {
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->squareList.size(), 3u);
    EXPECT_EQ(view->prevSquareList.size(), 1u);
    auto* bar = itemOf(*view, 3);
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->x(), 308);
    EXPECT_FLOAT_EQ(bar->y(), 694 - 77);
    ASSERT_TRUE(probe::swipe(*bar, {2 * 77, 0}));
    frames(2);
    const auto req = lastSent<moraline::BrickMoveToReq>(ProtoColID::S_MOVE_BRICK);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->id(), 3);
    // The request carries the column to land on, not the distance: 4 + 154 / 77 = 6.
    EXPECT_EQ(req->gridx(), 6);
    EXPECT_FALSE(bound(*view).mc_bar->visible());

    // The first line of the answer (bricks 10 and 11) is pushed in after the clear, and the second
    // (brick 12) becomes the new preview.
    deliver(ProtoColID::S_MOVE_BRICK,
            moveResp(0, 6, {{{10, 0, 0, 3, 3}, {11, 0, 5, 1, 4}}, {{12, 0, 2, 4, 1}}}));
    EXPECT_EQ(view->contextData->gameStatus, GameStatus::Playing);
    // Five seconds of frames cover the slide, the fall, the clear and the push; the status returns
    // to Control only when all of it has played.
    frames(300);
    auto& d = *view->contextData;
    EXPECT_EQ(d.gameStatus, GameStatus::Control);
    EXPECT_EQ(boardText(d), "333..4..");
    EXPECT_EQ(d.comboxNum, 1);
    EXPECT_EQ(d.prevSquareData[0]->id, 12);
    // The cleared bricks went back to the pool; the pushed line has its items in place.
    EXPECT_EQ(view->squareList.size(), 2u);
    auto* pushed = itemOf(*view, 11);
    ASSERT_TRUE(pushed);
    EXPECT_FLOAT_EQ(pushed->x(), 5 * 77);
    EXPECT_FLOAT_EQ(pushed->y(), 694);
}

TEST_F(BrickScreenTest, ARefusedMoveSnapsTheBarBackAnd474RebuildsTheBoard) {
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto* bar = itemOf(*view, 3);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(probe::swipe(*bar, {2 * 77, 0}));
    frames(2);
    EXPECT_GT(bar->x(), 308 + 77);  // left where it was dropped until the answer
    // A refusal must both put the bar back at column 4 and return the status to Control, or the
    // player could not try again.
    deliver(ProtoColID::S_MOVE_BRICK, moveResp(3, 0, {}));
    frames(2);
    EXPECT_FLOAT_EQ(bar->x(), 308);
    EXPECT_EQ(view->contextData->gameStatus, GameStatus::Control);

    // The second request is sent straight from the context data, without a drag, because only the
    // handling of the answer matters here.
    view->contextData->BrickMoveToReq(3, 6);
    // This answer brings a whole board. The old three bricks must give way to the single brick 7
    // instead of being joined by it.
    deliver(ProtoColID::S_MOVE_BRICK, moveResp(474, 0, {}, {{7, 0, 6, 2, 4}}));
    frames(2);
    EXPECT_EQ(view->squareList.size(), 1u);
    auto* rebuilt = itemOf(*view, 7);
    ASSERT_TRUE(rebuilt);
    EXPECT_FLOAT_EQ(rebuilt->x(), 6 * 77);
}

TEST_F(BrickScreenTest, ADropUnderHalfACellPutsTheBarBackAndSendsNothing) {
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto* bar = itemOf(*view, 3);
    ASSERT_TRUE(bar);
    // 30 / 77 is about 0.39 of a cell and rounds to 0, so the brick stays in its column and there
    // is nothing to ask the server.
    ASSERT_TRUE(probe::swipe(*bar, {30, 0}));
    frames(2);
    EXPECT_FALSE(sentAny(ProtoColID::S_MOVE_BRICK));
    EXPECT_FLOAT_EQ(bar->x(), 308);
    // A bar that cannot move is not dragged.
    auto* boxed = itemOf(*view, 1);
    ASSERT_TRUE(boxed);
    // 100 to the left would round to one whole cell, so the silence here comes from the brick
    // being boxed in and not from a short drag.
    ASSERT_TRUE(probe::swipe(*boxed, {-100, 0}));
    frames(2);
    EXPECT_FLOAT_EQ(boxed->x(), 0);
    EXPECT_FALSE(sentAny(ProtoColID::S_MOVE_BRICK));
}

TEST_F(BrickScreenTest, ATouchOnAFullBoardOpensTheGameOverDialog) {
    auto* view = openGame(game({{1, 9, 0, 2, 0}, {2, 8, 0, 2, 0}}, {{{4, 0, 1, 2, 3}}}));
    ASSERT_TRUE(view);
    // Opening a full board does not bring up the dialog by itself; it takes the touch below.
    EXPECT_FALSE(ui->GetGameWindow(ViewType::PetParadiseCanNotMove));
    auto* top = itemOf(*view, 1);
    ASSERT_TRUE(top);
    // A swipe of one unit is in effect just a touch: it rounds to no cell, so the dialog cannot
    // come from a finished move.
    ASSERT_TRUE(probe::swipe(*top, {1, 0}));
    frames(30);
    auto* dialog = ui->GetGameWindow(ViewType::PetParadiseCanNotMove);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isShown);
}

TEST_F(BrickScreenTest, ATouchWithoutStrengthOpensTheStrengthDialog) {
    auto* drained = openGame(board());
    ASSERT_TRUE(drained);
    // The strength is emptied after opening, directly in the context data, so it is the touch that
    // has to notice it.
    drained->contextData->power = 0;
    ASSERT_TRUE(probe::swipe(*itemOf(*drained, 3), {1, 0}));
    frames(30);
    EXPECT_TRUE(ui->GetGameWindow(ViewType::PetParadiseGetStrength));
}

// Out of strength, the strength button counts the recovery down; once strength is back (the
// server's push) it shows the strength again, not the last countdown.
// The strength button's lines and each prop's uses stand in the middle across their buttons; the
// count of a prop held stands on its icon.
TEST_F(BrickScreenTest, TheButtonTextsStandInTheMiddleAndEachPropsCountOnItsIcon) {
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto& shown = bound(*view);
    const auto screen = probe::drawn();
    // The text must draw something, lie wholly inside the button (its overlap with the button
    // equals its own box) and have its middle within 3 of the button's. A failed ASSERT leaves
    // only this lambda, so the remaining buttons are still checked.
    const auto centred = [&](engine::ui::UiObject& button, engine::ui::UiObject& text) {
        SCOPED_TRACE(button.name() + "/" + text.name());
        ASSERT_FALSE(probe::drawnText(text).empty());
        const auto box = drawnlayout::drawnBox(button, screen), caption = drawnlayout::drawnBox(text, screen);
        EXPECT_EQ(drawnlayout::intersection(box, caption), caption)
            << drawnlayout::describe({"text", caption});
        EXPECT_NEAR(caption.x + caption.width / 2, box.x + box.width / 2, 3)
            << drawnlayout::describe({"text", caption}) << " in " << drawnlayout::describe({"button", box});
    };
    centred(*shown.btn_flash, *shown.btn_flash->txt_value);
    centred(*shown.btn_flash, *shown.btn_flash->txt_add);
    for (auto* tool : {shown.btn_tool1, shown.btn_tool2, shown.btn_tool3}) {
        centred(*tool, *tool->txt_title);
        const auto icon = drawnlayout::drawnBox(*tool->img_loader, screen);
        const auto count = drawnlayout::drawnBox(*tool->txt_num, screen);
        EXPECT_FALSE(probe::drawnText(*tool->txt_num).empty()) << tool->name();
        // The overlap equals the count's own box only when no part of the count sticks out of the
        // icon.
        EXPECT_EQ(drawnlayout::intersection(icon, count), count)
            << tool->name() << ": " << drawnlayout::describe({"count", count}) << " off "
            << drawnlayout::describe({"icon", icon});
    }
}

// Each brick of the preview line is a bar as wide as the columns it will fill, right under the board and
// clear of the best score, the rank and the countdown.
TEST_F(BrickScreenTest, ThePreviewBarsSpanTheirColumnsUnderTheBoardClearOfTheScores) {
    // The three bricks have widths 1, 2 and 4, so a bar drawn at one fixed size would fail for at
    // least two of them.
    auto* view = openGame(game({{1, 0, 0, 4, 0}}, {{{4, 0, 0, 1, 3}, {5, 0, 1, 2, 1}, {6, 0, 4, 4, 2}}}));
    ASSERT_TRUE(view);
    auto& shown = bound(*view);
    const auto screen = probe::drawn();
    const auto board = drawnlayout::rootBox(*shown.mc_container);
    ASSERT_EQ(view->prevSquareList.size(), 3u);
    ASSERT_EQ(view->contextData->prevSquareData.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The view's preview items and the context's preview bricks are paired by index, so both
        // lists must keep the same order.
        const auto& brick = *view->contextData->prevSquareData[i];
        SCOPED_TRACE("preview brick " + std::to_string(brick.id));
        auto* item = view->prevSquareList[i].get();
        ASSERT_NE(item, nullptr);
        std::vector<engine::ui::Rect> drawn;
        for (const auto& e : probe::drawnOf(*item, screen))
            if (e.kind == engine::ui::Kind::Graph) drawn.push_back(drawnlayout::rectOf(e.rect));
        ASSERT_EQ(drawn.size(), 1u) << "one bar a brick";
        const auto& bar = drawn.front();
        // Brick 5 at column 1 with width 2 should start 77 right of the board's left side and be
        // 154 wide; the tolerances below leave room for a small gap between bars.
        const float left = board.x + brick.posIdx * 77.0f, width = brick.size() * 77.0f;
        EXPECT_NEAR(bar.x, left, 4);
        EXPECT_NEAR(bar.width, width, 6);
        EXPECT_GE(bar.y, board.bottom() - 1) << "the preview is drawn on the board";
        for (auto* text : {shown.txt_historyCore, shown.txt_rank, shown.txt_cd}) {
            // A text that draws nothing has no box to collide with.
            if (probe::drawnText(*text).empty()) continue;
            const auto box = drawnlayout::drawnBox(*text, screen);
            const auto shared = drawnlayout::intersection(bar, box);
            // Comparing the area lets a bar and a text touch along an edge without counting as an
            // overlap.
            EXPECT_EQ(shared.width * shared.height, 0)
                << text->name() << " " << drawnlayout::describe({"text", box});
        }
    }
}

// The strength button is a face with the strength's mark over it, the count and the gain per recovery
// beside the mark; a prop's count reads as one ("×2").
TEST_F(BrickScreenTest, TheStrengthButtonHasAFaceAndAMarkAndThePropCountsReadAsCounts) {
    // The bag is filled before the window opens, so the buttons already have the count when they
    // are first drawn.
    hold(6069, 2);
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto& shown = bound(*view);
    const auto screen = probe::drawn();
    auto* flash = shown.btn_flash;
    auto* face = flash->getChild("face");
    ASSERT_NE(face, nullptr);
    ASSERT_FALSE(probe::drawnOf(*face, screen).empty()) << "the button has no face";
    const auto faceBox = drawnlayout::drawnBox(*face, screen);
    // The face must span the button's whole width, not just sit behind the mark.
    EXPECT_NEAR(faceBox.width, drawnlayout::rootBox(*flash).width, 2);
    auto* mark = flash->getChild("heart");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(probe::drawnText(*mark).empty()) << "the button shows no mark of strength";
    // The cast gives both entries the same pointer type, which the list needs.
    for (auto* text : {mark, static_cast<engine::ui::UiObject*>(flash->txt_value)}) {
        const auto box = drawnlayout::drawnBox(*text, screen);
        EXPECT_TRUE(drawnlayout::drawnOn(*text, faceBox, screen)) << text->name();
        // Lying on the face is not enough: the middle of the text must also be visible, so nothing
        // drawn later may cover it.
        EXPECT_TRUE(probe::seenAt(screen, {box.x + box.width / 2, box.y + box.height / 2}, *text))
            << text->name();
    }
    EXPECT_EQ(probe::drawnText(*flash->txt_add).front(), '+') << probe::drawnText(*flash->txt_add);
    // The second button belongs to item 6069, of which two are held. The first belongs to 6070,
    // which is not in the bag and still shows a count of zero.
    EXPECT_EQ(probe::drawnText(*shown.btn_tool2->txt_num), "×2");
    EXPECT_EQ(probe::drawnText(*shown.btn_tool1->txt_num), "×0");
}

// Under its icon each prop tells how many more times it can be bought, never a bare number.
TEST_F(BrickScreenTest, EachPropTellsItsPurchasesLeft) {
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto& shown = bound(*view);
    for (auto* tool : {shown.btn_tool1, shown.btn_tool2, shown.btn_tool3})
        EXPECT_EQ(probe::drawnText(*tool->txt_title), "可购买2次") << tool->name();
}

TEST_F(BrickScreenTest, TheStrengthButtonCountsDownAtZeroAndShowsTheStrengthOnceItIsBack) {
    auto info = board();
    info.mutable_gamedata()->set_power(0);
    // The recovery time is a point in time in seconds, not a duration: one minute after the
    // current server time.
    info.mutable_gamedata()->set_powerecoverytime(
        static_cast<std::int32_t>(vell::core::TimeCounter::now() + 60));
    auto* view = openGame(info);
    ASSERT_TRUE(view);
    auto* flash = bound(*view).btn_flash;
    ASSERT_TRUE(flash && flash->txt_value && flash->cType);
    // The countdown's rim, drawn only while the strength recovers.
    const auto rimDrawn = [flash] {
        auto* rim = flash->getChild("rim_countdown");
        return rim && !probe::drawnOf(*rim).empty();
    };
    frames(2);
    EXPECT_TRUE(rimDrawn());
    const auto countdown = probe::drawnText(*flash->txt_value);
    // A colon marks a clock; the strength text uses a slash instead, as in the last check.
    EXPECT_NE(countdown.find(':'), std::string::npos) << countdown;

    // The push brings strength 4 and recovery time 0. Both the rim and the clock must go, which
    // fails if a running countdown keeps writing to the text.
    moraline::SyncGameData back;
    fillData(*back.mutable_data(), 0, 4);
    deliver(ProtoColID::S_SYNC_BRICK_GAME_DATA, back);
    frames(5);
    EXPECT_FALSE(rimDrawn());
    EXPECT_EQ(probe::drawnText(*flash->txt_value),
              "4/" + std::to_string(MiniGameConfig::BrickGame_Strength_Max()));
}

TEST_F(BrickScreenTest, TwoLinesAtOnceShowTheScoreTheComboAndOneBadgeForTheirRewards) {
    texts({{"brick_txt_fs", "points"}, {"brick_txt_lx", "combo"}});
    // Lines 0 and 1 each lack columns 6-7: the dragged bar falls into line 0, the one above it into 1.
    auto info = game({{1, 0, 0, 4, 0},
                      {2, 0, 4, 2, 1},
                      {3, 1, 0, 4, 2},
                      {4, 1, 4, 2, 3},
                      {5, 2, 2, 2, 4},
                      {6, 3, 6, 2, 4}},
                     {{{9, 0, 0, 1, 1}}});
    for (auto [brick, count] : {std::pair{0, "2"}, {3, "3"}}) {
        auto* reward = info.mutable_brickinfo(brick)->mutable_reward();
        reward->set_itemid(6069);
        reward->set_value(count);
    }
    auto* view = openGame(info);
    ASSERT_TRUE(view);
    std::set<std::pair<std::string, std::string>> shown;
    // The pop-ups live only briefly, so they are collected after every single frame. The set
    // merges repeated sightings of the same text, leaving one entry for each different pop-up.
    const auto watch = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            const auto& root = engine::ui::Ui::current()->root();
            for (int c = 0; c < root.numChildren(); ++c)
                if (auto* popUp = root.getChildAt(c)->as<Bnd::common::UIAddScoreEffect>();
                    popUp && popUp->visible())
                    shown.insert({popUp->txt_des->var("value").value_or(""),
                                  popUp->txt_des->var("label").value_or("")});
        }
    };
    view->contextData->BrickMoveToReq(5, 6);
    deliver(ProtoColID::S_MOVE_BRICK, moveResp(0, 6, {{{9, 0, 0, 1, 1}}}));
    watch(200);
    EXPECT_EQ(view->contextData->comboxNum, 2);
    // The whole set is compared: 10 for the first line and 40 for the second must appear as one
    // +50, and separate pop-ups for each line would fail.
    EXPECT_EQ(shown, (std::set<std::pair<std::string, std::string>>{{"+50", "points"}, {"X2", "combo"}}));
    auto* badge = dynamic_cast<ItemAddEffect*>(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::ItemAdd));
    ASSERT_TRUE(badge && badge->effect);
    // The rewards of 2 and 3 are added up on one badge.
    EXPECT_EQ(badge->effect->txt_msg->text(), "+5");
    EXPECT_EQ(view->contextData->gameStatus, GameStatus::Control);
}

TEST_F(BrickScreenTest, ALightningFromItsButtonStrikesAfterTwoSecondsAndHandsTheTurnBack) {
    hold(6069, 2);
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto& d = *view->contextData;
    ASSERT_EQ(d.gameStatus, GameStatus::Control);
    // A prop the player does not hold is not asked for.
    ASSERT_TRUE(probe::press(*bound(*view).btn_tool3));
    frames(5);
    EXPECT_EQ(sentCount(ProtoColID::S_USE_BRICK_GAME_ITEM), 0u);
    EXPECT_NE(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
    ui->closeWindow(ViewType::NotEnoughRes);
    frames(5);
    ASSERT_TRUE(probe::press(*bound(*view).btn_tool2));
    const auto req = lastSent<moraline::UseBrickPropItemReq>(ProtoColID::S_USE_BRICK_GAME_ITEM);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->itemid(), 6069);
    auto& screen = bound(*view);
    // The button and the flash may have different parents, so positions are compared in the
    // coordinates of the window, where the flash is placed.
    const auto inScreen = [&screen](engine::ui::UiObject& object) {
        return screen.globalToLocal(object.localToGlobal({0, 0}));
    };
    const auto start = inScreen(*screen.btn_tool2);
    // The 1 is the id of the brick to strike.
    deliver(ProtoColID::S_USE_BRICK_GAME_ITEM, propResp(6069, 1));
    EXPECT_EQ(d.gameStatus, GameStatus::UseProping);
    // The flash leaves the button, crosses to the middle of the board, and is gone after its flight.
    const auto flash = [&screen]() -> Bnd::activitygame::UIBigFlashItem* {
        for (int i = 0; i < screen.numChildren(); ++i)
            if (auto* f = screen.getChildAt(i)->as<Bnd::activitygame::UIBigFlashItem>(); f && f->visible())
                return f;
        return nullptr;
    };
    ASSERT_NE(flash(), nullptr);
    EXPECT_NEAR(flash()->x(), start.x, 1);
    EXPECT_NEAR(flash()->y(), start.y, 1);
    frames(46);
    ASSERT_NE(flash(), nullptr);
    auto* board = screen.mc_container;
    // The flash is placed by its top left corner, so half its own size is taken off to bring its
    // middle onto the board's middle.
    EXPECT_NEAR(flash()->x(), board->x() + board->width() / 2 - flash()->width() / 2, 2);
    EXPECT_NEAR(flash()->y(), board->y() + board->height() / 2 - flash()->height() / 2, 2);
    // 46 + 44 = 90 frames, or 1.5 seconds after the answer; the strike has not come yet.
    frames(44);
    EXPECT_NE(itemOf(*view, 1), nullptr) << "1.5 s: the struck brick still stands";
    frames(300);
    EXPECT_EQ(flash(), nullptr) << "the flash went back to its pool";
    EXPECT_EQ(itemOf(*view, 1), nullptr) << "struck and removed";
    EXPECT_EQ(d.gameStatus, GameStatus::Control) << "the turn comes back to the player";
}

TEST_F(BrickScreenTest, TheColourPropSendsATokenToEachBrickOfItsColourAndRemovesThemAfterward) {
    hold(6071, 1);
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto& screen = bound(*view);
    ASSERT_TRUE(probe::press(*screen.btn_tool3));
    ASSERT_EQ(lastSent<moraline::UseBrickPropItemReq>(ProtoColID::S_USE_BRICK_GAME_ITEM)->itemid(), 6071);
    const auto start = screen.globalToLocal(screen.btn_tool3->localToGlobal({0, 0}));
    deliver(ProtoColID::S_USE_BRICK_GAME_ITEM, propResp(6071, 2));  // colour 2: brick 3 alone
    // Gathers all visible tokens, so the size tells how many bricks were aimed at as well as
    // whether the flights are over.
    const auto tokens = [&screen] {
        std::vector<Bnd::activitygame::UIColorItem*> shown;
        for (int i = 0; i < screen.numChildren(); ++i)
            if (auto* t = screen.getChildAt(i)->as<Bnd::activitygame::UIColorItem>(); t && t->visible())
                shown.push_back(t);
        return shown;
    };
    ASSERT_EQ(tokens().size(), 1u);
    // The names of all drawn tints are joined, so a second tint or a wrong one changes the text
    // and fails the comparison.
    std::string tints;
    for (const auto& e : probe::drawnOf(*tokens()[0]))
        if (e.path.find("/tint_") != std::string::npos) tints += e.path.substr(e.path.rfind('/') + 1);
    EXPECT_EQ(tints, "tint_2") << "tinted with the brick's colour";
    EXPECT_NEAR(tokens()[0]->x(), start.x, 1);
    auto* target = itemOf(*view, 3);
    ASSERT_NE(target, nullptr);
    // The target's place is read before the flight, while the brick still stands; afterwards its
    // item has left the board.
    const auto end = screen.globalToLocal(target->localToGlobal({0, 0}));
    // 1.5 seconds are 90 frames, and two more let the token arrive. It must still be visible then,
    // as it is removed later together with the brick.
    frames(92);  // the 1.5 s flight
    ASSERT_EQ(tokens().size(), 1u);
    EXPECT_NEAR(tokens()[0]->x(), end.x, 1);
    EXPECT_NEAR(tokens()[0]->y(), end.y, 1);
    frames(300);
    EXPECT_TRUE(tokens().empty());
    EXPECT_EQ(itemOf(*view, 3), nullptr);
    EXPECT_EQ(view->contextData->gameStatus, GameStatus::Control);
}

TEST_F(BrickScreenTest, TheRelifePropRemovesItsLineAtOnce) {
    hold(6070, 1);
    auto* view = openGame(board());
    ASSERT_TRUE(view);
    ASSERT_TRUE(probe::press(*bound(*view).btn_tool1));
    ASSERT_EQ(lastSent<moraline::UseBrickPropItemReq>(ProtoColID::S_USE_BRICK_GAME_ITEM)->itemid(), 6070);
    deliver(ProtoColID::S_USE_BRICK_GAME_ITEM, propResp(6070, 1));  // the top line: brick 3
    frames(60);
    EXPECT_EQ(itemOf(*view, 3), nullptr) << "removed within a second, without a flight first";
    EXPECT_NE(itemOf(*view, 1), nullptr);
    frames(240);
    EXPECT_EQ(view->contextData->gameStatus, GameStatus::Control);
}

TEST_F(BrickScreenTest, TheClearEffectsDrawOnlyIntoTheOpenGameAndStopWithIt) {
    auto* effects = vell::ui::EffectMgr::getInstance();
    ASSERT_TRUE(effects);
    auto made = Bnd::activitygame::UICandyItem::CreateInstance();
    // With no game window open there is nothing to draw into, so the call has to end in a logged
    // error.
    showCandyClearEffect(*effects, *made, 0);
    EXPECT_TRUE(loggedError("CandyClearEffect: the brick game window is not open"));

    auto* view = openGame(board());
    ASSERT_TRUE(view);
    auto* bar = itemOf(*view, 3);
    ASSERT_TRUE(bar);
    showCandyClearEffect(*effects, *bar, 1);
    auto* burst =
        dynamic_cast<CandyClearEffect*>(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::CandyClear));
    ASSERT_TRUE(burst);
    // The steps are copied out because the effect goes away with the window, and they are still
    // needed for the check at the end.
    const auto steps = burst->steps();
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(vell::core::GameCore::It()->isRoutineRunning(steps.back()));
    view->back();
    frames(2);
    EXPECT_FALSE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::CandyClear));
    // Every step must have stopped, not only the last one; a step still running would go on
    // working for a window that is closed.
    for (const auto& step : steps) EXPECT_FALSE(vell::core::GameCore::It()->isRoutineRunning(step));
}

}  // namespace

namespace {

TEST_F(BrickScreenTest, ARewardBrickShowsItsItemAndTheRewardButtonItsDot) {
    ui->regisiterComponents();  // the red dot's own class
    // The red point is set before the window opens, so the button has to take it from the stored
    // state and not from a later change.
    RedPointSys::getInstance()->updata(RedPointType::PetParadiseActive, RedPointStatus::Show);
    auto info = board();
    // Position 1 in the list is brick 2.
    auto* reward = info.mutable_brickinfo(1)->mutable_reward();
    reward->set_itemid(6069);
    reward->set_value("1");
    auto* view = openGame(info);
    ASSERT_TRUE(view);
    auto* tab = bound(*view).btn_reward->as<Bnd::game::UIHeroTabButton>();
    ASSERT_TRUE(tab);
    auto* dot = RedPointUI::of(tab->redPointMc1);
    ASSERT_TRUE(dot && dot->img_red);
    EXPECT_TRUE(dot->img_red->visible());
    auto* brick = itemOf(*view, 2);
    ASSERT_TRUE(brick && brick->list_item);
    // Icons are gathered over all cells of the brick, skipping those without one. Brick 2 covers
    // two columns, yet exactly one icon is expected, so the reward must not be repeated in each
    // cell.
    std::vector<std::string> icons;
    for (int c = 0; c < brick->list_item->numItems(); ++c) {
        auto* cell = dynamic_cast<Bnd::activitygame::UISquareStylessItem*>(brick->list_item->getChildAt(c));
        auto* icon = cell && cell->mc_item ? cell->mc_item->as<Bnd::common::UIItemMc>() : nullptr;
        const auto* shown = icon && icon->loader_img ? view->getResInfo(icon->loader_img) : nullptr;
        if (shown) icons.push_back(shown->url);
    }
    // The expected address is worked out from the item's table row, so the check follows the table
    // and holds no fixed path.
    const auto* row = BagDataMgr::getConfig(6069);
    ASSERT_TRUE(row);
    EXPECT_EQ(icons, std::vector<std::string>{vellGameData::itemIcon(*row)});
}

TEST_F(BrickScreenTest, TheEndOfTheActivityEndsTheGameAndSweepsTheBoard) {
    auto info = board();
    // The end lies two seconds ahead, so the game opens normally and starts its timer before the
    // activity is over.
    info.set_activetyendtime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 2));
    auto* view = openGame(info);
    ASSERT_TRUE(view && view->contextData->leftTimer);
    // Shifting the server clock passes the end at once; the five frames that follow are far too
    // short for two real seconds.
    data->offServerTime = 10;
    frames(5);
    EXPECT_EQ(view->contextData->gameStatus, GameStatus::GameOver);
    frames(300);
    // Both lists must be empty: the bricks in the context data and the items the view holds for
    // them.
    EXPECT_TRUE(view->contextData->squareList.empty());
    EXPECT_TRUE(view->squareList.empty());
    // Puts the clock back. The checks above are EXPECTs, which carry on after a failure, so this
    // line is still reached; an ASSERT between the two would skip it.
    data->offServerTime = 0;
}

}  // namespace

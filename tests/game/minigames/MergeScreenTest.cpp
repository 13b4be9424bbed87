/*
 * Plays the merge game's main screen from the player's side: it swipes, presses props and clicks
 * cells, delivers the server's replies and looks at what is drawn. Requests and replies are
 * separate steps, so a test can check the screen between them. After a reply the tests let frames
 * run until the animation has ended, and only then read the cells. Cells are addressed as
 * [row][column] from the top, while requests and replies count rows from the bottom. Some tests
 * read the view's own state, and others measure drawn boxes or pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "content/resources/ResMgr.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Ui.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/merge/GameMainMergeView.h"
#include "model/RedPointSys.h"
#include "tests/engine/ScreenPixels.h"
#include "tests/game/minigames/MergeFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;
namespace probe = engine::ui::probe;

// Adds ways to open the game and to read its cells, its score pop-ups and its bound parts.
class MergeScreenTest : public mergetest::MergeFixture {
  protected:
    // The view is shown first and the board delivered after it, since the view has to be up to
    // take the reply. The few frames after each step let it settle. The result may be null, so
    // tests assert it.
    GameMainMergeView* openGame(const moraline::GetMergeGameResp& info) {
        showGameMainMergeView(*ui);
        frames(5);
        deliver(ProtoColID::S_GET_MERGE_GAME, info);
        frames(5);
        return ui->GetGameWindow<GameMainMergeView>(ViewType::GameMainMerge);
    }
    static std::string cellUrl(GameMainMergeView& view, int r, int c) {
        auto* cell = view.ImageArray[r][c].get();
        const auto* shown = cell && cell->loader_img ? view.getResInfo(cell->loader_img) : nullptr;
        return shown ? shown->url : std::string("<none>");
    }
    // The texts of the score pop-ups made so far: each stays below `from` once made, shown or pooled.
    static std::vector<std::string> popUpTexts(const engine::ui::Component& from) {
        std::vector<std::string> texts;
        // Walks the tree depth first, parents before children, so the texts come in the order the
        // pop-ups stand in it. Hidden ones are included, as visibility is not asked.
        for (int i = 0; i < from.numChildren(); ++i) {
            auto* child = from.getChildAt(i);
            if (auto* popUp = child->as<Bnd::common::UIMergeAddEffect>())
                texts.push_back(popUp->txt_des->var("value").value_or(""));
            if (auto* inner = child->as<engine::ui::Component>()) {
                const auto below = popUpTexts(*inner);
                texts.insert(texts.end(), below.begin(), below.end());
            }
        }
        return texts;
    }
    static Bnd::activitygame::UIGameMainMergeView& bound(GameMainMergeView& view) {
        return *view.getUI<Bnd::activitygame::UIGameMainMergeView>();
    }
};

TEST_F(MergeScreenTest, ASwipeMovesAndTheReplyIsAnimated) {
    // Two level 1 pieces side by side at the left of the top row, ready to merge by a swipe to the
    // left.
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}}));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->itemList.size(), 16u);
    EXPECT_EQ(cellUrl(*view, 0, 0), "ui/activity/piece/piece_type_img_1");
    EXPECT_EQ(cellUrl(*view, 1, 1), "ui/activity/piece/piece_type_img_0");
    EXPECT_EQ(bound(*view).txt_value1->var("value").value_or(""), "10");
    // The intimacy bar and the button to add a hero exclude each other: with hero 2001 chosen only
    // the bar is drawn.
    EXPECT_FALSE(probe::drawnOf(*bound(*view).progress).empty()) << "the chosen hero's intimacy is shown";
    EXPECT_TRUE(probe::drawnOf(*bound(*view).btn_addHero).empty());

    auto& touch = *bound(*view).mc_touch;
    ASSERT_TRUE(probe::swipe(touch, {4, -4}));  // too short, and diagonal
    frames(2);
    EXPECT_FALSE(sentAny(ProtoColID::S_MERGE_GAME_MOVE));
    ASSERT_TRUE(probe::swipe(touch, {-80, 3}));
    frames(2);
    const auto req = lastSent<moraline::moveReq>(ProtoColID::S_MERGE_GAME_MOVE);
    ASSERT_TRUE(req);
    // Left is sent as 2.
    EXPECT_EQ(req->type(), 2);
    // Until the reply the images show the board before the move.
    EXPECT_EQ(cellUrl(*view, 0, 1), "ui/activity/piece/piece_type_img_1");

    // The server lists the new piece among the cells.
    deliver(ProtoColID::S_MERGE_GAME_MOVE, moveResp(0, {{0, 3, 2}, {3, 0, 1}}, mergetest::Cell{3, 0, 1}));
    // Enough frames for the slide, the merge and the new piece to play out.
    frames(30);
    // {0, 3, 2} is the merged piece at [0][0], and {3, 0, 1} the new one at [3][3], the bottom
    // right corner.
    EXPECT_EQ(cellUrl(*view, 0, 0), "ui/activity/piece/piece_type_img_2");
    EXPECT_EQ(cellUrl(*view, 0, 1), "ui/activity/piece/piece_type_img_0");
    EXPECT_EQ(cellUrl(*view, 3, 3), "ui/activity/piece/piece_type_img_1");
    // Once the move has played, nothing of it may stay pending, neither the new piece nor the mark
    // of a change.
    EXPECT_FALSE(view->contextData->newBrickData);
    EXPECT_FALSE(view->contextData->IsChange);
    // Every image is back on its own placeholder.
    auto* slot = bound(*view).container->getChild("n01");
    // This image slid over column 0 to merge. It must return to its own slot, or the next board
    // would show its piece in the wrong place.
    EXPECT_EQ(view->ImageArray[0][1]->position().x, slot->x());

    // A push that answers no request: the score on screen must go from 10 to 30 by itself.
    moraline::SyncMergeGameData push;
    fillData(*push.mutable_gamedata(), 30, 4, 2001);
    deliver(ProtoColID::S_SYNC_MERGE_GAME_DATA, push);
    frames(2);
    EXPECT_EQ(bound(*view).txt_value1->var("value").value_or(""), "30");
}

// The pieces as drawn, on opening and once a slide and a swap have played: each covers its cell's
// placeholder, four to a row and four to a column, none left over another.
TEST_F(MergeScreenTest, TheSixteenPiecesSitOnTheirCellsInAFourByFourGrid) {
    // Reports three of every item as owned, so that the props can be used.
    vell::ui::FeatureHooks::current().ownedAmount = [](std::int64_t) { return std::string("3"); };
    // The bottom row holds a 5 and a 6, which do not merge in the slide and are left for the swap.
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}, {0, 0, 5}, {1, 0, 6}}));
    ASSERT_TRUE(view);
    // The steps run in this order on one view, each from the board the last one left, so an image
    // left out of place by a slide would still show up after the swap.
    const struct {
        const char* moment;
        std::function<void()> play;
    } moments[] = {
        {"on opening", [] {}},
        {"after a slide that merges two pieces",
         [&] {
             ASSERT_TRUE(probe::swipe(*bound(*view).mc_touch, {-80, 3}));
             frames(2);
             deliver(ProtoColID::S_MERGE_GAME_MOVE,
                     moveResp(0, {{0, 3, 2}, {0, 0, 5}, {1, 0, 6}, {3, 0, 1}}, mergetest::Cell{3, 0, 1}));
             frames(60);
         }},
        {"after a swap",
         [&] {
             // Swap mode first, then the two bottom left cells, holding 5 and 6. The request goes
             // out on the second press, and the reply has them exchanged.
             ASSERT_TRUE(probe::press(*bound(*view).btnCom->btn_tool2));
             ASSERT_TRUE(probe::press(*view->ImageArray[3][0]));
             ASSERT_TRUE(probe::press(*view->ImageArray[3][1]));
             moraline::UseMergeGameItemResp done;
             done.set_ret(0);
             addCells(*done.mutable_brick(), {{0, 0, 6}, {1, 0, 5}});
             deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, done);
             frames(120);
         }},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        m.play();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                SCOPED_TRACE("cell " + std::to_string(r) + std::to_string(c));
                auto* piece = view->ImageArray[r][c].get();
                // Placeholders are named by row and column, from n00 to n33.
                auto* slot = bound(*view).container->getChild("n" + std::to_string(r) + std::to_string(c));
                ASSERT_TRUE(piece && slot);
                const auto drawn = drawnlayout::rootBox(*piece);
                // Two empty boxes would also be equal, so the size is checked before the boxes are
                // compared.
                EXPECT_GT(drawn.width, 0);
                EXPECT_GT(drawn.height, 0);
                EXPECT_EQ(drawn, drawnlayout::rootBox(*slot));
                // Level with the piece to its left and starting at or past that one's right edge,
                // so the two cannot overlap. The check against the piece above does the same for
                // columns.
                if (c > 0) {
                    const auto left = drawnlayout::rootBox(*view->ImageArray[r][c - 1]);
                    EXPECT_EQ(drawn.y, left.y);
                    EXPECT_GE(drawn.x, left.right());
                }
                if (r > 0) {
                    const auto above = drawnlayout::rootBox(*view->ImageArray[r - 1][c]);
                    EXPECT_EQ(drawn.x, above.x);
                    EXPECT_GE(drawn.y, above.bottom());
                }
            }
    }
    // The hook is reached through a shared object, so it is cleared lest its answer carry over
    // into later tests.
    vell::ui::FeatureHooks::current().ownedAmount = nullptr;
}

// The reward dot, lit through the red-dot store, is a disc on the top right corner of the reward
// button it marks.
TEST_F(MergeScreenTest, TheRewardDotStandsOnTheRewardButtonsCorner) {
    ui->regisiterComponents();  // the red-dot class of the common package, as the client's start-up does
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}}));
    ASSERT_NE(view, nullptr);
    auto& shown = bound(*view);
    // No dot may be drawn before the store is changed, or the disc found below would prove
    // nothing.
    ASSERT_TRUE(drawnlayout::drawnPictures(*shown.redPointMc, probe::drawn()).empty());
    RedPointSys::getInstance()->updata(RedPointType::MergeActive, RedPointStatus::Show);
    frames(2);
    const auto screen = probe::drawn();
    const auto discs = drawnlayout::drawnPictures(*shown.redPointMc, screen);
    // Exactly one picture: a second would mean that the dot is drawn twice.
    ASSERT_EQ(discs.size(), 1u);
    const auto holder = drawnlayout::drawnBox(*shown.btn_reward, screen);
    EXPECT_TRUE(drawnlayout::onTopRightCorner(discs[0], holder))
        << drawnlayout::describe({"redPointMc", discs[0]}) << " on "
        << drawnlayout::describe({"btn_reward", holder});
}

// The captions of the hero and strength buttons: each drawn inside its button, in the middle across it.
TEST_F(MergeScreenTest, TheButtonCaptionsStandInTheMiddleOfTheirButtons) {
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}}));
    ASSERT_TRUE(view);
    auto& shown = bound(*view);
    auto* strength = shown.btnCom->btn_flash;
    const auto screen = probe::drawn();
    // The first pair spells out its type, which the list then takes for the others, so the
    // different button and text types all become plain object pointers. The strength button has
    // two captions, each checked by itself.
    for (const auto& [button, text] : {std::pair<engine::ui::UiObject*, engine::ui::UiObject*>{
                                           shown.btn_change, shown.btn_change->txt_change},
                                       {strength, strength->txt_strength},
                                       {strength, strength->txt_add}}) {
        SCOPED_TRACE(text->name());
        // A caption with no words would have no box worth measuring.
        ASSERT_FALSE(probe::drawnText(*text).empty());
        const auto box = drawnlayout::drawnBox(*button, screen),
                   caption = drawnlayout::drawnBox(*text, screen);
        // The overlap equals the caption's box only when no part of it sticks out of the button.
        EXPECT_EQ(drawnlayout::intersection(box, caption), caption)
            << drawnlayout::describe({"caption", caption});
        // Compares the middles from side to side only, with 3 units to spare for rounding. The
        // height is left free, as one button carries two captions.
        EXPECT_NEAR(caption.x + caption.width / 2, box.x + box.width / 2, 3)
            << drawnlayout::describe({"caption", caption}) << " in "
            << drawnlayout::describe({"button", box});
    }
}

// The strength button is a face with the strength's mark on it, and each prop's bag count reads as a count.
TEST_F(MergeScreenTest, TheStrengthButtonHasAFaceAndAMarkAndThePropCountsReadAsCounts) {
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}}));
    ASSERT_TRUE(view);
    auto& shown = bound(*view);
    auto* strength = shown.btnCom->btn_flash;
    const auto screen = probe::drawn();
    // The face and the mark are looked up by name, so these tests rely on the children being
    // called "face" and "heart".
    auto* face = strength->getChild("face");
    ASSERT_NE(face, nullptr);
    ASSERT_FALSE(probe::drawnOf(*face, screen).empty()) << "the button has no face";
    const auto faceBox = drawnlayout::drawnBox(*face, screen);
    auto* mark = strength->getChild("heart");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(probe::drawnText(*mark).empty()) << "the button shows no mark of strength";
    // The cast gives both entries of the list the same pointer type.
    for (auto* text : {mark, static_cast<engine::ui::UiObject*>(strength->txt_strength)}) {
        const auto box = drawnlayout::drawnBox(*text, screen);
        EXPECT_TRUE(drawnlayout::drawnOn(*text, faceBox, screen)) << text->name();
        // Lying on the face is not enough: the text must also be what is seen at its middle, not
        // hidden under the face.
        EXPECT_TRUE(probe::seenAt(screen, {box.x + box.width / 2, box.y + box.height / 2}, *text))
            << text->name();
    }
    for (auto* tool : {shown.btnCom->btn_tool1, shown.btnCom->btn_tool2, shown.btnCom->btn_tool3}) {
        // Only the sign in front is checked, not the number, which depends on what the bag
        // reports.
        const auto count = probe::drawnText(*tool->txt_num);
        EXPECT_TRUE(count.starts_with("×")) << tool->name() << ": " << count;
    }
}

// An empty cell is drawn as a place for a piece: the board's ground shows through its faint middle
// within a rim, where a piece's tile covers it.
TEST_F(MergeScreenTest, AnEmptyCellIsDrawnAsAPlaceNotAPiece) {
    // The pieces' pictures are the built-in ones the build makes: the client's downloads lie apart.
    dynamic_cast<engine::assets::MemoryAssetStore&>(vell::content::ResMgr::store()).persistent =
        "/persistent";
    // Only the first two cells of the top row hold pieces; the other fourteen are empty.
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}}));
    ASSERT_TRUE(view);
    // Loaded once and kept, as the painter needs a font whatever it draws.
    static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
    engine::ui::Painter painter(font);
    const auto size = engine::ui::Ui::current()->root().screenSize();
    // The scene is painted into a texture of the screen's size, because the question is about
    // colours, which the list of drawn objects does not answer.
    engine::runtime::RenderTexture screen(static_cast<int>(size.x), static_cast<int>(size.y));
    painter.draw(engine::ui::Ui::current()->root(), screen);
    // How far two colours lie apart: the largest difference in any one of the first three
    // channels. (10, 20, 30) and (12, 80, 25) differ by 2, 60 and 5, which gives 60.
    const auto apart = [](engine::testing::Pixel a, engine::testing::Pixel b) {
        int most = 0;
        for (int i = 0; i < 3; ++i) most = std::max(most, std::abs(a[i] - b[i]));
        return most;
    };
    const auto board = drawnlayout::rootBox(*bound(*view).container);
    struct Case {
        int r, c;
        bool empty;
    };
    // Two empty cells away from the pieces, and the two that hold one.
    for (const auto& k : {Case{1, 1, true}, Case{2, 3, true}, Case{0, 0, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(k.r) + "," + std::to_string(k.c));
        // The box of the first thing the cell's loader draws is taken as the tile.
        const auto drawn = probe::drawnOf(*view->ImageArray[k.r][k.c]->loader_img);
        ASSERT_FALSE(drawn.empty()) << "the cell draws nothing";
        const auto& box = drawn.front().rect;
        const int y = box.y + box.height / 2;
        // The ground beside the board on the cell's row.
        const auto ground = screen.pixel(static_cast<int>(board.x) - 6, y);
        ASSERT_EQ(ground, screen.pixel(static_cast<int>(board.right()) + 6, y)) << "a plain ground";
        const auto middle = screen.pixel(box.x + box.width / 2, y);
        // An empty cell's middle has to stay within 64 of the ground, while a piece has to differ
        // by more than that.
        if (k.empty) {
            EXPECT_LT(apart(middle, ground), 64) << "the ground shows through the middle";
            // One pixel inside the left edge, where the rim runs. It must stand out from the
            // middle by more than 40, or the empty cell would hardly be seen.
            EXPECT_GT(apart(screen.pixel(box.x + 1, y), middle), 40) << "a rim shows the place";
        } else {
            EXPECT_GT(apart(middle, ground), 64) << "a piece covers the ground";
        }
    }
}

TEST_F(MergeScreenTest, SwipesAreRefusedWithoutHeroOrStrength) {
    // Opened with no strength and no hero, so both reasons to refuse a move hold at once and the
    // first swipe shows which is tested first.
    auto* view = openGame(game({{0, 3, 1}, {1, 3, 1}}, 0, 0));
    ASSERT_TRUE(view);
    EXPECT_FALSE(probe::drawnOf(*bound(*view).btn_addHero).empty()) << "without a hero the choice is offered";
    EXPECT_TRUE(probe::drawnOf(*bound(*view).progress).empty());
    // Boxes are counted from here, so any shown on opening do not matter.
    const auto boxes = netUi->boxes.size();
    ASSERT_TRUE(probe::swipe(*bound(*view).mc_touch, {60, 0}));
    frames(5);
    EXPECT_FALSE(sentAny(ProtoColID::S_MERGE_GAME_MOVE));
    EXPECT_EQ(netUi->boxes.size(), boxes + 1);  // 483: no hero chosen

    // The hero is set straight in the view's data, without a request. The missing strength is now
    // the only reason left, and instead of a message the dialog for getting strength opens.
    view->contextData->curHeroId = 2001;
    ASSERT_TRUE(probe::swipe(*bound(*view).mc_touch, {60, 0}));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_MERGE_GAME_MOVE));
    EXPECT_TRUE(ui->GetGameWindow<vell::ui::UIWindowBase>(ViewType::MergeGetStrength));
}

// Follows the clear prop through its whole course: the press enters a mode, a filled cell sends
// the request, and the reply empties the cell and ends the mode.
TEST_F(MergeScreenTest, TheClearPropPicksACellAndAnimatesTheReply) {
    vell::ui::FeatureHooks::current().ownedAmount = [](std::int64_t) { return std::string("3"); };
    auto* view = openGame(game({{0, 0, 1}, {1, 0, 2}}));
    ASSERT_TRUE(view);
    auto& tools = *bound(*view).btnCom;
    ASSERT_TRUE(probe::press(*tools.btn_tool1));
    frames(2);
    // A cancel callback is set for as long as the mode lasts, so the tests take it as the sign of
    // the mode.
    EXPECT_TRUE(view->cancelCB);
    EXPECT_TRUE(bound(*view).Mask->visible());
    // Swipes are off while a cell is being picked, so a press on the board cannot start a move.
    EXPECT_FALSE(bound(*view).mc_touch->touchable());
    // The prop's button moves onto the mask, where it can still be pressed to leave the mode.
    EXPECT_EQ(tools.btn_tool1->parent(), bound(*view).Mask);

    // An empty cell does nothing and keeps the mode.
    view->onCellClick(0, 0);
    // No request also means that no prop was spent on an empty cell.
    EXPECT_FALSE(sentAny(ProtoColID::S_USE_MERGE_GAME_ITEM));
    // {0, 0, 1} is the bottom left piece, so it is at [3][0] here.
    ASSERT_TRUE(probe::press(*view->ImageArray[3][0]));
    const auto req = lastSent<moraline::UseMergeGameItemReq>(ProtoColID::S_USE_MERGE_GAME_ITEM);
    ASSERT_TRUE(req);
    // The first tool button stands for item 6072.
    EXPECT_EQ(req->itemid(), 6072);
    ASSERT_EQ(req->brick_size(), 1);
    // The brick names the piece by its level as well as its place.
    EXPECT_EQ(req->brick(0).styleid(), 1);

    moraline::UseMergeGameItemResp done;
    done.set_ret(0);
    // The reply lists the pieces that remain, and the cleared cell is simply missing from it.
    addCells(*done.mutable_brick(), {{1, 0, 2}});
    deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, done);
    frames(40);
    EXPECT_EQ(cellUrl(*view, 3, 0), "ui/activity/piece/piece_type_img_0");
    EXPECT_FALSE(view->cancelCB);
    EXPECT_TRUE(bound(*view).mc_touch->touchable());
    // Back under its bar. Left on the mask, the button would vanish with it.
    EXPECT_EQ(tools.btn_tool1->parent(), &tools);
    vell::ui::FeatureHooks::current().ownedAmount = nullptr;
}

TEST_F(MergeScreenTest, TheLevelUpPropStopsAboveItsCapAndASwapSendsTwoCells) {
    vell::ui::FeatureHooks::current().ownedAmount = [](std::int64_t) { return std::string("3"); };
    // Levels 5, 6 and 1 stand in the bottom row, at [3][0], [3][1] and [3][2].
    auto* view = openGame(game({{0, 0, 5}, {1, 0, 6}, {2, 0, 1}}));
    ASSERT_TRUE(view);
    auto& tools = *bound(*view).btnCom;
    ASSERT_TRUE(probe::press(*tools.btn_tool3));
    view->onCellClick(3, 1);  // level 6 is above the cap of 5
    // The refused piece leaves the mode on, so the next click can still pick another.
    EXPECT_FALSE(sentAny(ProtoColID::S_USE_MERGE_GAME_ITEM));
    view->onCellClick(3, 0);  // level 5 is allowed
    // Exactly one request over both clicks, the one for level 5.
    EXPECT_EQ(sentCount(ProtoColID::S_USE_MERGE_GAME_ITEM), 1u);
    moraline::UseMergeGameItemResp refused;
    // A refusal ends the mode as an accepted use does: the callback is gone and the button is back
    // in its bar.
    refused.set_ret(4);
    deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, refused);
    frames(5);
    EXPECT_FALSE(view->cancelCB);
    EXPECT_EQ(tools.btn_tool3->parent(), &tools);

    // A swap cancelled after one cell, then two other cells: exactly those two go.
    ASSERT_TRUE(probe::press(*tools.btn_tool2));
    // One cell is picked and then given up. If the pick outlived the cancel, the next click would
    // complete a pair with it.
    view->onCellClick(3, 0);
    ASSERT_TRUE(probe::press(*tools.btn_tool2));  // the same button leaves the mode
    EXPECT_FALSE(view->cancelCB);
    ASSERT_TRUE(probe::press(*tools.btn_tool2));
    view->onCellClick(3, 1);
    view->onCellClick(3, 2);
    const auto req = lastSent<moraline::UseMergeGameItemReq>(ProtoColID::S_USE_MERGE_GAME_ITEM);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->itemid(), 6073);
    // Two bricks in the order they were clicked, level 6 and then level 1. The level 5 piece from
    // the cancelled try is not among them.
    ASSERT_EQ(req->brick_size(), 2);
    EXPECT_EQ(req->brick(0).styleid(), 6);
    EXPECT_EQ(req->brick(1).styleid(), 1);
    vell::ui::FeatureHooks::current().ownedAmount = nullptr;
}

TEST_F(MergeScreenTest, AnAcceptedSwapAnimatesThenGivesTheBoardBack) {
    vell::ui::FeatureHooks::current().ownedAmount = [](std::int64_t) { return std::string("3"); };
    // A 5 at [3][0] and a 6 at [3][1], so that an exchange can be seen in the pictures.
    auto* view = openGame(game({{0, 0, 5}, {1, 0, 6}}));
    ASSERT_TRUE(view);
    auto& tools = *bound(*view).btnCom;
    ASSERT_TRUE(probe::press(*tools.btn_tool2));
    // Checked before the swap, so that the button's return at the end is a real change.
    ASSERT_EQ(tools.btn_tool2->parent(), bound(*view).Mask);
    ASSERT_TRUE(probe::press(*view->ImageArray[3][0]));
    ASSERT_TRUE(probe::press(*view->ImageArray[3][1]));
    // The first press only picks, and the second sends both cells in a single request.
    ASSERT_EQ(sentCount(ProtoColID::S_USE_MERGE_GAME_ITEM), 1u);
    moraline::UseMergeGameItemResp done;
    done.set_ret(0);
    addCells(*done.mutable_brick(), {{0, 0, 6}, {1, 0, 5}});
    deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, done);
    // Two frames are just enough for the animation to have begun, and the board must take no swipe
    // while it runs.
    frames(2);
    EXPECT_FALSE(bound(*view).mc_touch->touchable()) << "the swap plays untouched";
    frames(120);
    // Each cell shows the other's level: the images are back in their places and have exchanged
    // pictures.
    EXPECT_EQ(cellUrl(*view, 3, 0), "ui/activity/piece/piece_type_img_6");
    EXPECT_EQ(cellUrl(*view, 3, 1), "ui/activity/piece/piece_type_img_5");
    EXPECT_TRUE(bound(*view).mc_touch->touchable()) << "swipes again";
    EXPECT_FALSE(bound(*view).Mask->visible()) << "the mask closed";
    EXPECT_EQ(tools.btn_tool2->parent(), &tools) << "the button back in its bar";
    // Both images are looked at, because the first and the second piece picked could each keep a
    // rim.
    for (int c : {0, 1}) {
        // Neither swapped piece keeps the chosen or the picked rim.
        EXPECT_FALSE(drawsPart(view->ImageArray[3][c].get(), "rim_chosen")) << c;
        EXPECT_FALSE(drawsPart(view->ImageArray[3][c].get(), "rim_picked")) << c;
    }
    // Picks left here would count towards the next swap.
    EXPECT_TRUE(view->choosePosList.empty());
    vell::ui::FeatureHooks::current().ownedAmount = nullptr;
}

TEST_F(MergeScreenTest, ALevelUpToALevelWithoutScoreShowsNoPopUp) {
    vell::ui::FeatureHooks::current().ownedAmount = [](std::int64_t) { return std::string("3"); };
    // Searches from the root of the whole interface, as a pop-up need not sit below the game's
    // view.
    auto popUps = [] { return popUpTexts(engine::ui::Ui::current()->root()); };
    // The piece that is raised, by its column in the bottom row, and the pop-up texts expected
    // from it.
    struct Case {
        int column;  // the level-2 piece first (level 3 scores "-1"), while the pool is empty
        std::vector<std::string> popUps;
    };
    for (const Case& c : {Case{1, {}}, Case{0, {"+20"}}}) {
        auto* view = openGame(game({{0, 0, 1}, {1, 0, 2}}));
        ASSERT_TRUE(view);
        // Pop-ups stay in the tree after use, so those already there are counted and only later
        // ones are compared.
        const auto before = popUps().size();
        ASSERT_TRUE(probe::press(*bound(*view).btnCom->btn_tool3));
        // The piece in column 0 goes from level 1 to 2, which scores 20. The one in column 1 goes
        // from 2 to 3, which scores nothing.
        view->onCellClick(3, c.column);
        moraline::UseMergeGameItemResp done;
        done.set_ret(0);
        // Only the raised piece changes: column 0 gives levels 2 and 2, and column 1 gives 1 and
        // 3.
        addCells(*done.mutable_brick(), {{0, 0, c.column == 0 ? 2 : 1}, {1, 0, c.column == 0 ? 2 : 3}});
        deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, done);
        frames(25);
        // Skips the first `before` texts and compares the rest as a whole, so an empty or a
        // surplus pop-up fails too.
        const auto after = popUps();
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before), after.end()),
                  c.popUps)
            << c.column;
        // Leaves the game, so the next case opens it afresh with the original board.
        view->back();
        frames(30);
    }
    vell::ui::FeatureHooks::current().ownedAmount = nullptr;
}

TEST_F(MergeScreenTest, APropTheServerDidNotListIsShownDisabled) {
    auto info = game({});
    // The props are listed as 6072, 6073, 6074, 6075 and 1, so index 1 is the swap prop.
    info.mutable_propinfo()->DeleteSubrange(1, 1);  // no 6073
    auto* view = openGame(info);
    ASSERT_TRUE(view);
    auto& tools = *bound(*view).btnCom;
    EXPECT_TRUE(tools.btn_tool1->enabled());
    // Only the button of the missing prop is off; its neighbour stays usable.
    EXPECT_FALSE(tools.btn_tool2->enabled());
    // The limit of 3 less the 1 already bought.
    EXPECT_EQ(tools.btn_tool1->txt_limitNum->var("value").value_or(""), "2");
}

TEST_F(MergeScreenTest, PieceLevelsOpenTheirCardOrClaimTheirReward) {
    auto info = game({});
    // Marks level 2 as having an unlock reward to claim, while the board itself stays empty.
    info.mutable_gamedata()->add_unlockblockid(2);
    auto* view = openGame(info);
    ASSERT_TRUE(view);
    auto& list = *bound(*view).list_reward;
    // One entry for each piece level. Entry i belongs to level i + 1, an offset the checks below
    // rely on.
    ASSERT_EQ(list.numItems(), 12);
    auto* second = list.getChildAt(1)->as<Bnd::activitygame::UIComposeRewardItem>();
    ASSERT_TRUE(second);
    // By level: reached or not, a reward waiting to be claimed, and the top level's star.
    const auto marks = [&list](int i) { return probe::drawnText(*list.getChildAt(i)); };
    EXPECT_EQ(marks(0), "") << "the first level, reached, nothing to claim";
    EXPECT_EQ(marks(1), "领取") << "a level reached and waiting for its reward";
    EXPECT_EQ(marks(3), "?") << "a level not reached yet";
    // The last entry lies outside the visible part of the row and must be scrolled into view
    // before its texts can be read as drawn.
    list.scrollToView(11);  // as the player drags the row to its end
    frames(2);
    EXPECT_EQ(marks(11), "? | ★") << "the top level";
    // The same click does two things, depending on the level. Level 2 has a reward waiting, so a
    // click asks for it by level.
    view->onClickPieceCallBack(view->contextData->pieceCxts[1]);
    EXPECT_EQ(lastSent<moraline::GetUnlockBlockRewardReq>(ProtoColID::S_GET_MERGE_GAME_UNLOCK_REWARD)->id(),
              2);
    // Level 4 has nothing to claim, so the click opens its card instead.
    view->onClickPieceCallBack(view->contextData->pieceCxts[3]);
    frames(30);
    EXPECT_TRUE(ui->GetGameWindow<vell::ui::UIWindowBase>(ViewType::MergePiece));
}

}  // namespace

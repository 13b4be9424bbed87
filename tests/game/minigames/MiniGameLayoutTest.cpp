// How the mini-game screens read as drawn: the reward pool's paws on a four by four grid of cells, and
// its dialogs on their panel from the heading at the top down to the buttons at the foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Probe.h"
#include "game/minigames/GamePropCxtData.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/pages/PawHutScreens.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/minigames/PagesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activitygame/activitygameBindings.h"

namespace {

using vell::ui::ViewType;

// Adds the wording these screens show to the tables and clock of PagesFixture, and two helpers for
// reading a window. The tests open a window through its launcher, run frames so that it builds and
// draws, then measure boxes on a screen 750 wide and 1334 high.
class MiniGameLayoutTest : public pagestest::PagesFixture {
  protected:
    MiniGameLayoutTest() {
        texts({{"piece_name_4", "Silk scarf"},
               {"piece_desc_4", "Two ribbons merged into one soft scarf."},
               {"piece_txt_jj", "Level {0}"},
               {"piece_txt_jlgz", "Rewards"},
               {"piece_txt_mchcjl", "Each merge"},
               {"piece_txt_schcjl", "First merge"},
               {"activity_txt_jf", "Score"},
               {"item_name_1", "Diamond"},
               {"item_name_6068", "Bone"},
               {"piece_txt_gxnschc", "You made your first {0}!"},
               {"piece_txt_jl", "Rewards"},
               {"txt_gxhd", "Congratulations"},
               {"txt_djryqygb", "Tap anywhere to close"},
               {"brick_txt_wfydts", "Rank {0}, {1} points"},
               {"brick_txt_wfydts1", "Best {0}, {1} to go"},
               {"brick_txt_lzgm", "Diamonds"},
               {"brick_txt_tlgmts", "Buy 5 strength with diamonds"},
               {"brick_txt_tlgmts1", "Use a bone for 5 strength"}});
    }
    // Gives null both for a window that was never made and for one that exists but is hidden, so a
    // caller's single ASSERT_NE covers either case.
    engine::ui::Component* content(ViewType id) {
        auto* w = ui->GetGameWindow(id);
        return w && w->isShown ? w->getUI<engine::ui::Component>() : nullptr;
    }
    // The boxes of the pictures the object and the objects under it draw.
    static std::vector<engine::ui::Rect> pictures(const engine::ui::UiObject& object,
                                                  const engine::ui::DrawnList& screen) {
        std::vector<engine::ui::Rect> out;
        // The drawn entries of the object include those of its children. Entries without a
        // picture, such as plain text, are skipped, and the rest keep their order, so front() is
        // the first picture listed.
        for (const auto& e : engine::ui::probe::drawnOf(object, screen))
            if (!e.picture.empty()) out.push_back(drawnlayout::rectOf(e.rect));
        return out;
    }
};

// The cells are found by name, "n" then row then column, and the paws by index in itemList, so the
// test also pins how the two orders match: the paw at row * 4 + column belongs over cell
// n<row><column>.
TEST_F(MiniGameLayoutTest, TheRewardPoolLaysAPawOverEachOfSixteenCellsInAFourByFourGrid) {
    showPetParadiseBearPawHutView(*ui);
    frames(30);
    auto* hut = ui->GetGameWindow<PetParadiseBearPawHutView>(ViewType::PetParadiseBearPawHut);
    ASSERT_TRUE(hut && hut->isShown);
    auto& bound = *hut->getUI<Bnd::activitygame::UIPetParadiseBearPawHutView>();
    // A missing ItemMC and one that is not a Component both end as null here, and the assertion
    // below stops the test before any child is looked up.
    auto* cells = bound.ItemMC ? bound.ItemMC->as<engine::ui::Component>() : nullptr;
    ASSERT_NE(cells, nullptr);
    // Asserted rather than expected because the loop and the tap below index itemList up to 15
    // without checking its size again.
    ASSERT_EQ(hut->itemList.size(), 16u);
    // This is a snapshot of what was on screen at this moment. It does not follow later changes,
    // which is why it is taken anew after the tap.
    auto screen = engine::ui::probe::drawn();
    EXPECT_FALSE(engine::ui::probe::drawnText(*bound.txt_title).empty()) << "the page has a title";
    EXPECT_LT(drawnlayout::drawnBox(*bound.txt_title, screen).y, 220) << "the title is at the top";
    EXPECT_EQ(drawnlayout::readingFaults(*hut->getUI<engine::ui::Component>()), std::vector<std::string>{});
    const auto box = [](const engine::ui::UiObject& o) { return drawnlayout::rootBox(o); };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE("cell " + std::to_string(row) + std::to_string(column));
            auto* cell = cells->getChild("n" + std::to_string(row) + std::to_string(column));
            ASSERT_NE(cell, nullptr);
            // Root boxes put cells and drawn pictures in one coordinate space, so they can be
            // compared with each other and with the 750 by 1334 screen.
            const auto at = box(*cell);
            EXPECT_GT(at.width, 50);
            EXPECT_TRUE(at.x >= 0 && at.right() <= 750 && at.y >= 0 && at.bottom() <= 1334);
            // Each row of cells side by side, each column one above the other, none over another.
            if (column > 0) {
                const auto left =
                    box(*cells->getChild("n" + std::to_string(row) + std::to_string(column - 1)));
                // The tops must match exactly, while the left edge may touch the neighbour's right
                // edge but not cross it: after a cell ending at x 200, the next may start at 200
                // or later.
                EXPECT_EQ(at.y, left.y);
                EXPECT_GE(at.x, left.right());
            }
            if (row > 0) {
                const auto above =
                    box(*cells->getChild("n" + std::to_string(row - 1) + std::to_string(column)));
                EXPECT_EQ(at.x, above.x);
                EXPECT_GE(at.y, above.bottom());
            }
            // The paw of the cell is drawn, a picture over the whole cell.
            auto* paw = hut->itemList[static_cast<std::size_t>(row * 4 + column)].get();
            ASSERT_NE(paw, nullptr);
            const auto drawn = pictures(*paw, screen);
            ASSERT_FALSE(drawn.empty()) << "no paw drawn";
            // Only the first picture of the paw is measured. It must share at least nine tenths of
            // the cell's area: for a cell of 100 by 100, an overlap of 9000 or more.
            const auto covered = drawnlayout::intersection(drawn.front(), at);
            EXPECT_GE(covered.width * covered.height, at.width * at.height * 0.9f);
        }
    }
    // A tapped paw plays and goes, and the cell's frame under it shows.
    auto* paw = hut->itemList[5].get();
    ASSERT_TRUE(paw);
    const auto tapped = engine::ui::probe::tap(*paw);
    ASSERT_TRUE(tapped) << tapped.fault;
    // The paw plays before it goes, so this wait is longer than the 30 frames given to an opening
    // window.
    frames(120);
    screen = engine::ui::probe::drawn();
    EXPECT_TRUE(pictures(*paw, screen).empty());
    EXPECT_FALSE(engine::ui::probe::drawnOf(*cells->getChild("n11"), screen).empty());
    // The untouched neighbour must still be drawn, which shows that the tap took away one paw and
    // did not clear the whole board.
    EXPECT_FALSE(pictures(*hut->itemList[4].get(), screen).empty());
}

// The dialogs of the reward pool, the merge game and the game over, each on its panel in the middle.
TEST_F(MiniGameLayoutTest, TheDialogsReadFromTheirHeadingDownToWhatClosesThem) {
    // One row for each dialog. The launchers take different arguments, so each is wrapped in a
    // function without any, and the loop below can treat all dialogs alike.
    struct Case {
        ViewType id;
        const char* what;
        std::function<void()> open;
        const char* heading;
        // What ends the dialog, drawn below all it says.
        std::vector<const char*> last;
    };
    const Case cases[] = {
        {ViewType::PetParadiseBearReset,
         "the reset confirmation",
         [this] { showPetParadiseBearResetRewardView(*ui); },
         "txt_title",
         {"btn_cancel", "btn_ok"}},
        {ViewType::PetParadiseBearRewardLvUp,
         "the upgrade offer",
         [this] { showPetParadiseBearRewardLvUp(*ui); },
         "txt_title",
         {"btn_ok"}},
        {ViewType::PetParadiseRewardUpSuccess,
         "the upgrade's success",
         [this] { showPetParadiseRewardUpSuccessView(*ui); },
         "txt_getReward",
         {"txt_close"}},
        {ViewType::MergePiece,
         "a piece level's card",
         [this] { showMergePieceInfoView(*ui, 4); },
         "txt_name",
         {"txt_close"}},
        {ViewType::MergeGetNewCompose,
         "a new piece level",
         [this] {
             // The same reward is passed twice, so the dialog has to lay out a list of two entries
             // and not just a single one.
             moraline::RewardMsg reward;
             reward.set_itemid(1);
             reward.set_value("400");
             showMergeGetNewComposeView(*ui, {reward, reward}, 4);
         },
         "txt_getReward",
         {"txt_close"}},
        {ViewType::PetParadiseCanNotMove,
         "the game over",
         [this] { showPetParadiseCanNotMoveView(*ui, 3, 10, 50, 20, [] {}); },
         "txt_title",
         {"btn_reStart", "btn_cancel"}},
        {ViewType::PetParadiseGetStrength,
         "the strength cards",
         [this] {
             // Item 6068 is the bone and item 1 the diamond of the texts above, so both kinds of
             // card are laid out. This dialog names no closing element, so its texts are held only
             // to the screen's bottom edge.
             showPetParadiseGetStrengthView(*ui, {makeGameProp(6068, 3, 1), makeGameProp(1, 3, 1)}, 5);
         },
         "txt_title",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        frames(30);
        auto* dialog = content(c.id);
        ASSERT_NE(dialog, nullptr);
        auto* heading = dialog->getChild(c.heading);
        ASSERT_NE(heading, nullptr);
        // One snapshot serves both the fault check and the closing elements, so all of them are
        // judged on the same frame.
        const auto screen = engine::ui::probe::drawn();
        EXPECT_EQ(drawnlayout::dialogFaults(*dialog, *heading, screen), std::vector<std::string>{});
        // Starts at the bottom of the screen and rises to the top edge of the highest closing
        // element. With buttons starting at y 900 and 910 it ends at 900, and other texts must end
        // by 901.
        float foot = 1334;
        for (const char* name : c.last) {
            auto* end = dialog->getChild(name);
            ASSERT_NE(end, nullptr) << name;
            ASSERT_FALSE(engine::ui::probe::drawnOf(*end, screen).empty()) << name;
            foot = std::min(foot, drawnlayout::drawnBox(*end, screen).y);
        }
        for (const auto& text : drawnlayout::drawnTexts(*dialog)) {
            // A button's own label lies below the foot line by nature, so texts whose path begins
            // with the name of a closing element are exempt. The match is on the prefix, which
            // takes in texts nested inside the button.
            const bool closing = std::any_of(c.last.begin(), c.last.end(),
                                             [&](const char* name) { return text.path.starts_with(name); });
            if (!closing) EXPECT_LE(text.box.bottom(), foot + 1) << drawnlayout::describe(text);
        }
        // Each dialog goes before the next one opens, otherwise the next snapshot would hold the
        // drawing of both.
        ui->DestroyWindow({c.id});
        frames(30);
    }
}

// The score lines under and over both boards: no number stands bare, each is captioned in its own text
// or by one just left of it on its line.
TEST_F(MiniGameLayoutTest, EveryScoreOfBothBoardsIsDrawnWithItsCaption) {
    pushBoth();
    frames(2);
    // Opening and answering are separate steps: the board is opened first, gets a few frames, and
    // only then receives the game it has to show.
    struct Case {
        ViewType id;
        const char* what;
        std::function<void()> open, answer;
        std::vector<const char*> scores;
    };
    const Case cases[] = {
        {ViewType::GameMainMerge,
         "the merge board",
         [this] { showGameMainMergeView(*ui); },
         [this] {
             // The last argument is the chosen hero, here 2001. The test of the hero line passes 0
             // there for a board without one.
             deliver(ProtoColID::S_GET_MERGE_GAME,
                     mergetest::MergeFixture::game({{0, 3, 1}, {1, 3, 2}}, 5, 2001));
         },
         {"txt_value1", "txt_value2", "txt_value3"}},
        {ViewType::PetOfParadiseGame,
         "the brick board",
         [this] { showPetOfParadiseGameView(*ui); },
         [this] {
             // The last argument is the game's status, 1 for a game already running.
             deliver(ProtoColID::S_GET_BRICK_GAME,
                     BrickFixture::game({{1, 0, 0, 2, 1}, {2, 1, 3, 3, 2}}, {{{3, 0, 1, 1, 0}}}, 1));
         },
         {"txt_score", "txt_historyCore", "txt_rank"}},
    };
    // Bare means digits and nothing else: "150" is bare, "Rank 2" is not. An empty text is not
    // bare either, so the caption search has to rule out empty texts by itself.
    const auto bare = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        frames(5);
        c.answer();
        frames(30);
        auto* board = content(c.id);
        ASSERT_NE(board, nullptr);
        const auto texts = drawnlayout::drawnTexts(*board);
        for (const char* name : c.scores) {
            auto* score = board->getChild(name);
            ASSERT_NE(score, nullptr) << name;
            const std::string shown = engine::ui::probe::drawnText(*score);
            ASSERT_FALSE(shown.empty()) << name << " is not drawn";
            // A score whose own text holds more than digits carries its caption already and needs
            // no neighbour.
            if (!bare(shown)) continue;
            const auto at = drawnlayout::rootBox(*score);
            // A caption must end close to the left of the number and overlap it in height. For a
            // number starting at x 300, the caption's right edge must lie above 240 and at most at
            // 301. Another bare number does not count, nor does a text whose path leads to no
            // child of the board.
            const bool captioned = std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
                auto* other = board->getChild(t.path);
                const std::string caption = other ? engine::ui::probe::drawnText(*other) : std::string();
                return !caption.empty() && !bare(caption) && t.box.right() <= at.x + 1 &&
                       t.box.right() > at.x - 60 && t.box.y < at.bottom() && at.y < t.box.bottom();
            });
            EXPECT_TRUE(captioned) << name << " draws the bare number " << shown;
        }
        ui->DestroyWindow({c.id});
        frames(30);
    }
}

// The brick board's reward button says what it opens, and a tap on its caption opens the score rewards.
TEST_F(MiniGameLayoutTest, TheBrickBoardsRewardButtonIsCaptionedAndATapOnItOpensItsTrack) {
    pushBoth();
    frames(2);
    showPetOfParadiseGameView(*ui);
    frames(30);
    deliver(ProtoColID::S_GET_BRICK_GAME,
            BrickFixture::game({{1, 0, 0, 2, 1}, {2, 1, 3, 3, 2}}, {{{3, 0, 1, 1, 0}}}, 1));
    frames(30);
    auto* board = content(ViewType::PetOfParadiseGame);
    ASSERT_NE(board, nullptr);
    auto* button = board->getChild("btn_reward");
    ASSERT_NE(button, nullptr);
    const auto screen = engine::ui::probe::drawn();
    const auto at = drawnlayout::drawnBox(*button, screen);
    const auto texts = drawnlayout::drawnTexts(*board);
    // The caption is found by place and not by name: any text of the board counts if nine tenths
    // of its area lie on the button. A text of 80 by 20 needs at least 1440 of its 1600 on it.
    const auto caption = std::find_if(texts.begin(), texts.end(), [&](const drawnlayout::TextBox& t) {
        const auto on = drawnlayout::intersection(t.box, at);
        return on.width * on.height >= t.box.width * t.box.height * 0.9f;
    });
    ASSERT_NE(caption, texts.end()) << "no caption on " << drawnlayout::describe({"btn_reward", at});
    // The tap goes to the button, after the search above has shown that the caption lies on it.
    const auto tapped = engine::ui::probe::tap(*button);
    ASSERT_TRUE(tapped) << tapped.fault;
    frames(30);
    EXPECT_TRUE(isShown(ViewType::PetParadiseActiveReward));
}

// The merge board's hero line shows the chosen hero with the button to change it, and without a hero
// only the button to choose one, which a tap opens the hero choice with.
TEST_F(MiniGameLayoutTest, TheMergeBoardShowsTheChosenHeroOrOnlyTheWayToChooseOne) {
    pushBoth();
    frames(2);
    // btn_addHero is left out because it follows the opposite rule: it shows its text just when
    // this line is absent. It is checked on its own below.
    const std::vector<std::string> heroLine = {"heroHeadMc", "txt_heroName", "txt_inmacy", "progress",
                                               "btn_change"};
    // The value 0 stands for no chosen hero. The board is destroyed after each round, so the
    // second one opens afresh and cannot keep parts drawn for the first.
    for (std::int32_t hero : {2001, 0}) {
        SCOPED_TRACE(hero);
        showGameMainMergeView(*ui);
        frames(5);
        deliver(ProtoColID::S_GET_MERGE_GAME, mergetest::MergeFixture::game({{0, 3, 1}}, 5, hero));
        frames(30);
        auto* board = content(ViewType::GameMainMerge);
        ASSERT_NE(board, nullptr);
        const auto screen = engine::ui::probe::drawn();
        for (const auto& name : heroLine) {
            auto* part = board->getChild(name);
            // The parts must exist in both rounds. Whether a hero is chosen changes only what is
            // drawn, so absence is judged by the drawn list and not by a missing child.
            ASSERT_NE(part, nullptr) << name;
            // The hero's head and name need the hero's table row; the rest of the line draws without.
            const bool drawn = !engine::ui::probe::drawnOf(*part, screen).empty();
            // Without a hero none of the five may draw. With hero 2001 the test requires
            // txt_inmacy, progress and btn_change, and accepts the head and name either way.
            if (hero == 0)
                EXPECT_FALSE(drawn) << name;
            else if (name != "heroHeadMc" && name != "txt_heroName")
                EXPECT_TRUE(drawn) << name;
        }
        auto* choose = board->getChild("btn_addHero");
        ASSERT_NE(choose, nullptr);
        // Both sides are true with a hero and both false without, so one comparison covers the two
        // rounds.
        EXPECT_EQ(engine::ui::probe::drawnText(*choose).empty(), hero != 0);
        if (hero == 0) {
            const auto tapped = engine::ui::probe::tap(*choose);
            ASSERT_TRUE(tapped) << tapped.fault;
            frames(30);
            EXPECT_TRUE(isShown(ViewType::MergeChooseHero));
            // The hero choice was opened over the board, so it is closed here before the board
            // itself goes.
            ui->DestroyWindow({ViewType::MergeChooseHero});
        }
        ui->DestroyWindow({ViewType::GameMainMerge});
        frames(30);
    }
}

// The rank rewards list each tier under its caption, the next tier just below the last line of rewards.
TEST_F(MiniGameLayoutTest, EachRankTierEndsWithItsLastLineOfRewards) {
    pushBoth();
    frames(2);
    showPetParadiseRankView(*ui);
    frames(30);
    auto* view = content(ViewType::PetParadiseRank);
    ASSERT_NE(view, nullptr);
    auto* tiers = view->getChild("list_singleReward");
    auto* list = tiers ? tiers->as<engine::ui::Component>() : nullptr;
    ASSERT_NE(list, nullptr);
    // With fewer than two tiers the spacing check at the end of the loop would never run and the
    // test would pass without it.
    ASSERT_GE(list->numChildren(), 2);
    for (int i = 0; i < list->numChildren(); ++i) {
        SCOPED_TRACE("tier " + std::to_string(i));
        auto* row = list->getChildAt(i)->as<engine::ui::Component>();
        ASSERT_NE(row, nullptr);
        auto* lines = row->getChild("list_rewards");
        ASSERT_NE(lines, nullptr);
        // The two checks below hold the row's bottom to within 1 of its reward list's bottom. If
        // the list ends at 400, the row must end between 399 and 401, so it neither cuts off
        // rewards nor leaves empty space.
        const auto box = drawnlayout::rootBox(*row), last = drawnlayout::rootBox(*lines);
        EXPECT_LE(box.bottom(), last.bottom() + 1) << drawnlayout::describe({"the tier", box});
        EXPECT_GE(box.bottom(), last.bottom() - 1) << drawnlayout::describe({"its lines", last});
        // The first tier has none above it. For the others, a tier ending at 400 lets the next
        // start anywhere from 400 to 420.
        if (i > 0) {
            const auto above = drawnlayout::rootBox(*list->getChildAt(i - 1));
            EXPECT_GE(box.y, above.bottom());
            EXPECT_LE(box.y, above.bottom() + 20) << "a gap between the tiers";
        }
    }
}

}  // namespace

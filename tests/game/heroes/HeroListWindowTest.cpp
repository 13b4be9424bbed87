/*
 * Checks the hero list in two ways: the cells its model builds for a given order and show-all
 * setting, and the window that draws those cells and opens a hero on a tap. Heroes arrive through
 * a pushed sync message, so a test calls own() before it builds the model or opens the window. The
 * window spreads a card over several lists, so the cell at one index is read from the list that
 * holds the part in question, be it text, picture or touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/ui/Component.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/heroes/HeroUIView.h"
#include "game/heroes/HeroViewCxtData.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

class HeroListWindowTest : public heroestest::HeroesFixture {
  protected:
    // Eight rows in all, which is the total behind "4/8" and "5/8" below.
    HeroListWindowTest() {
        // 1000 the main role, heroes 1 to 7.
        streettest::heroTable({{1000, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}});
    }
    // Pushes the main role and heroes 1..n-1 (n cards in all), hero i at level i + 1 with fashion 10 * i.
    void own(int cards) {
        // With 0 cards the message goes out empty, without even the main role. With 4 it holds
        // 1000 at level 1 and heroes 1, 2, 3 at levels 2, 3, 4 with fashion 10, 20, 30.
        moraline::SyncAllHeroDataMsg push;
        if (cards > 0) *push.add_herodata() = hero(1000, 1);
        for (int i = 1; i < cards; ++i) {
            auto msg = hero(i, i + 1);
            msg.set_fashionvalue(10 * i);
            *push.add_herodata() = msg;
        }
        deliver(ProtoColID::U_SYNC_ALL_HERO, push);
    }
    // The hero list as it opens.
    HeroUIView* shown() {
        // Gives the opening time to settle before positions and drawings are read. The result is
        // null if the window did not open, so callers assert on it first.
        showHeroList(*ui);
        frames(30);
        return ui->GetGameWindow<HeroUIView>(ViewType::Hero);
    }
};

TEST_F(HeroListWindowTest, ShowAllFillsTheLastRowAndMarksTheSeparator) {
    // Cells stand three to a row. With 5 owned they fill 0 to 4, a filler takes 5 and the three
    // missing heroes 6 to 8, which makes 9. With 6 owned no filler is needed, and the two missing
    // heroes bring the size to 8.
    struct Case {
        int cards;
        bool all;
        size_t size;
        // The index of the cell flagged isNUll. It is the middle cell of the last owned row: 4 in
        // the row 3 to 5, for 5 owned as for 6.
        int separator;  // -1: none
        int firstMissing;
    };
    // 0 cards: the main-role record is missing and nothing is owned; show-all is refused.
    for (const Case& c : {Case{1, false, 1, -1, -1}, Case{5, true, 9, 4, 6}, Case{6, true, 8, 4, 6},
                          Case{8, true, 8, -1, -1}, Case{0, true, 0, -1, -1}}) {
        SCOPED_TRACE(c.cards);
        // The heroes live in stores that outlast a case, so all three are emptied by hand.
        // Otherwise a smaller case would still count the heroes of the one before, and the empty
        // case would still find a main role.
        HeroDataMgr::HeroEntry::clear();
        heroes->heroDataList.clear();
        MainRolerDataMgr::getInstance()->mainRolerDataList.clear();
        own(c.cards);
        HeroViewCxtData model;
        const auto cells = model.getHeroList(HeroSortType::Default, c.all);
        ASSERT_EQ(cells.size(), c.size);
        for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].isNUll, int(i) == c.separator) << i;
        if (c.cards == 5) {
            EXPECT_EQ(cells[5].id, 0);  // the filler
        }
        // The empty case runs last, so the error it logs cannot be met by another case.
        EXPECT_EQ(loggedError("no main-role record"), c.cards == 0);
        if (c.firstMissing < 0) continue;
        EXPECT_FALSE(cells[c.firstMissing].has);
        EXPECT_EQ(cells[c.firstMissing].level, "1");
        // The cell before the first missing hero is either an owned one or the filler, so no
        // missing hero comes earlier than expected.
        EXPECT_TRUE(cells[c.firstMissing - 1].has || cells[c.firstMissing - 1].id == 0);
    }
}

TEST_F(HeroListWindowTest, EachOrderSortsAndLabelsTheCards) {
    own(4);
    HeroViewCxtData model;
    EXPECT_EQ(model.numLabel, "4/8");
    auto ids = [](const std::vector<HeroViewCxtData::HeroItemInfo>& cells) {
        std::vector<int> out;
        for (const auto& c : cells) out.push_back(c.id);
        return out;
    };
    // The default order puts the main role after the other owned heroes. By level the order is 4,
    // 3, 2, 1, which leaves 1000 last again.
    EXPECT_EQ(ids(model.getHeroList(HeroSortType::Default, false)), (std::vector<int>{1, 2, 3, 1000}));
    EXPECT_EQ(ids(model.getHeroList(HeroSortType::Level, false)), (std::vector<int>{3, 2, 1, 1000}));
    // With show-all the heroes not owned follow the owned ones, so the last cell is a missing
    // hero, and it must still carry a label with 0.
    const auto fashion = model.getHeroList(HeroSortType::Fashion, true);
    EXPECT_EQ(fashion[0].id, 3);
    EXPECT_TRUE(fashion[0].valueLabel.ends_with("txt_shishangli:30"));
    EXPECT_TRUE(fashion.back().valueLabel.ends_with("txt_shishangli:0"));
    // getHeroList also stores the order it was asked for, which the window test reads back after a
    // tab is tapped.
    EXPECT_EQ(model.sortType, HeroSortType::Fashion);
    EXPECT_EQ(model.getHeroList(HeroSortType::Default, false)[0].valueLabel, " ");
    const auto talent = model.getHeroList(HeroSortType::Talen, true);
    EXPECT_TRUE(talent.back().valueLabel.ends_with("hero_txt_zz:0"));
}

TEST_F(HeroListWindowTest, TheWindowRebuildsOnATabAndOpensTheTappedHero) {
    own(5);
    auto* window = shown();
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroViewUI>();
    EXPECT_EQ(binding->list_card2->numItems(), 5);
    EXPECT_NE(binding->txt_num->text().find("5/8"), std::string::npos);

    // The switch is turned on before the tab is tapped, so the rebuilt list must honour both: 5
    // owned, 1 filler and 3 missing give 9 cells.
    ASSERT_TRUE(engine::ui::probe::click(*binding->btn_showAll));
    ASSERT_TRUE(binding->btn_showAll->selected()) << "the show-all switch turns on by a tap";
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab2")));  // the level tab
    EXPECT_EQ(window->contextData->sortType, HeroSortType::Level);
    ASSERT_EQ(binding->list_txt->numItems(), 9);
    // Cell 4 carries the separator text and takes a height of its own, while cell 0 is an ordinary
    // card.
    auto* separator = dynamic_cast<Bnd::game::UIHeroCardText*>(binding->list_txt->itemObject(4));
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->txt_descript->visible());
    EXPECT_FLOAT_EQ(separator->height(), HeroUIView::kSeparatorCellHeight);
    auto* plain = dynamic_cast<Bnd::game::UIHeroCardText*>(binding->list_txt->itemObject(0));
    EXPECT_FALSE(plain->img_labelbg->visible());

    // The filler does nothing; a hero not owned opens its recruitment detail; an owned one its info.
    ASSERT_TRUE(engine::ui::probe::press(*binding->list_card2->itemObject(5)));
    frames(5);
    EXPECT_EQ(ui->GetGameWindow(ViewType::HeroInfo), nullptr);
    EXPECT_EQ(ui->GetGameWindow(ViewType::LimitedRecruitHeroDetail), nullptr);
    // 6 is the first hero not owned, after five owned cells and the filler at 5.
    ASSERT_TRUE(engine::ui::probe::press(*binding->list_card2->itemObject(6)));
    frames(5);
    auto* preview = ui->GetGameWindow(ViewType::LimitedRecruitHeroDetail);
    ASSERT_NE(preview, nullptr);
    // The preview hides the list; its back step shows the list again.
    preview->back();
    frames(5);
    // The buttons are named by hero id, not by index. The filler's id is 0, and it must not leave
    // a "hero0" button behind.
    ASSERT_NE(window->getButton("hero2"), nullptr);
    EXPECT_EQ(window->getButton("hero0"), nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*window->getButton("hero2")));
    frames(5);
    EXPECT_NE(ui->GetGameWindow(ViewType::HeroInfo), nullptr);
}

// A tapped hero's portrait reads as before when the list shows again after the hero's info.
TEST_F(HeroListWindowTest, ATappedHeroKeepsItsPortraitInSightWhenTheListShowsAgain) {
    // The portraits of the three heroes that own(3) gives: the main role and heroes 1 and 2.
    for (const char* thumb : {"ui/hero/thumb/img_1000", "ui/hero/thumb/img_1", "ui/hero/thumb/img_2"})
        picture(thumb);
    own(3);
    auto* window = shown();
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroViewUI>();
    auto* card = binding->list_card2->itemObject(1);
    ASSERT_NE(card, nullptr);
    const auto tapped = engine::ui::probe::tap(*card);
    ASSERT_TRUE(tapped) << tapped.fault;
    frames(5);
    auto* info = ui->GetGameWindow(ViewType::HeroInfo);
    ASSERT_NE(info, nullptr);
    info->back();
    frames(30);
    ASSERT_EQ(binding->list_card2->numItems(), 3);
    const auto screen = engine::ui::probe::drawn();
    for (int i = 0; i < 3; ++i) {
        auto* portrait =
            binding->list_card2->itemObject(i)->as<engine::ui::Component>()->getChild("loader_img");
        ASSERT_NE(portrait, nullptr);
        // Being drawn is not enough, as something else may lie over the portrait. The first check
        // proves it is drawn, the second that it is what shows at its middle.
        ASSERT_FALSE(engine::ui::probe::drawnOf(*portrait, screen).empty()) << i;
        EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*portrait, screen))
            << i << ": " << drawnlayout::seenAtMiddleOf(*portrait, screen);
    }
}

// The three lists lie in one box, three cards to a row: each card shown in the list's view draws its
// level and name inside its own box, and a tap at a card's centre reaches that card's hero.
TEST_F(HeroListWindowTest, EveryCardDrawsItsTextsInItsOwnBoxThreeToARow) {
    own(5);
    auto* window = shown();
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroViewUI>();
    ASSERT_EQ(binding->list_card->numItems(), 5);
    // list_card2 takes the taps, so its box is the measure for the other two lists. If one lay
    // apart, a player would see a card in one place and have to tap it in another.
    const auto view = drawnlayout::rootBox(*binding->list_card2);
    for (auto* list : {binding->list_card, binding->list_txt}) {
        const auto box = drawnlayout::rootBox(*list);
        EXPECT_EQ(std::tuple(box.x, box.y, box.width, box.height),
                  std::tuple(view.x, view.y, view.width, view.height))
            << list->name() << " lies apart from the cards' touch list";
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto card = drawnlayout::rootBox(*binding->list_card->itemObject(i));
        // The integer division gives the first card of the same row: for card 4, 4 / 3 * 3 is 3.
        const auto first = drawnlayout::rootBox(*binding->list_card->itemObject(i / 3 * 3));
        EXPECT_FLOAT_EQ(card.y, first.y) << "a row holds three cards";
        EXPECT_GT(card.width * 3, view.width * 0.9f) << "a card takes a third of its row";
        const auto texts = drawnlayout::drawnTexts(*binding->list_txt->itemObject(i));
        std::string names;
        for (const auto& t : texts) {
            names += t.path + " ";
            // Compares the area of the text that lies on the card with the text's whole area. The
            // 1% allowed covers rounding: a box of 100 by 20 needs 1980 of its 2000 inside.
            const auto inside = drawnlayout::intersection(t.box, card);
            EXPECT_GE(inside.width * inside.height, t.box.width * t.box.height * 0.99f)
                << drawnlayout::describe(t) << " lies outside its card";
        }
        // Without these two checks a card that draws no text at all would pass, since the loop
        // above would have nothing to compare.
        EXPECT_NE(names.find("txt_name"), std::string::npos) << names;
        EXPECT_NE(names.find("txt_level"), std::string::npos) << names;
        // The hit test may return a part deep inside the card, so the walk goes up through the
        // parents until it meets the card's own item, or ends at null if the tap landed elsewhere.
        auto* reached =
            engine::ui::Ui::get().root().hitTest({card.x + card.width / 2, card.y + card.height / 2});
        while (reached && reached != binding->list_card2->itemObject(i)) reached = reached->parent();
        EXPECT_NE(reached, nullptr) << "a tap on the card misses its hero";
    }
}

}  // namespace

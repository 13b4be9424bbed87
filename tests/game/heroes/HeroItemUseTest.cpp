/*
 * Checks the dialog that uses a bag item on a hero, from the model's strings to the request a
 * button press sends. The fixture sets up a small item table and one hero with known talent
 * experience, then a test either builds the model directly or opens the window over a pushed bag
 * and runs frames before reading it. The row list comes from the record handed to the dialog,
 * while the number held comes from the bag, so the two are set separately.
 */
#include <gtest/gtest.h>

#include "content/resources/ResMgr.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroItemUseView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace {

using vell::ui::ViewType;

class HeroItemUseTest : public heroestest::HeroesFixture {
  protected:
    HeroItemUseTest() {
        ui->regisiterComponents();
        // Held for the test, so that a dialog opened after one closed finds its package loaded.
        vell::content::ResMgr::AddPackage("bnd/bagpack", true);
        // 7001 gives talent experience (1001), 7005 intimacy (1005), 7009 something unknown (999).
        vellGameData::TC_ITEM_ARRAY table;
        // 1001 and 1005 have rows of their own, so what 7001 and 7005 give can be looked up in
        // turn. 999 has none, which makes 7009 the unknown case.
        for (auto [id, gives] :
             {std::pair{7001, "1001"}, {7005, "1005"}, {7009, "999"}, {1001, "-1"}, {1005, "-1"}}) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_item_type(5);
            row->set_open_get(gives);
            row->set_key_name("item_name_" + std::to_string(id));
        }
        vell::test::putTable(table);
        auto one = hero(1, 2);
        // The 40 that the ":40" checks look for at the end of the row's text.
        one.set_talentexp(40);
        pushHeroes({hero(1000), one});
    }
    // The record lists hero 1 alone, so a dialog opened with it has exactly one row.
    static BagItemHeroCxtData record(int itemId) {
        BagItemHeroCxtData item;
        item.id = itemId;
        item.name = "item_name_" + std::to_string(itemId);
        BagHeroData row;
        row.heroId = 1;
        item.heroList.push_back(row);
        return item;
    }
};

TEST_F(HeroItemUseTest, EachHeroRowShowsWhatTheItemGives) {
    struct Case {
        int itemId;
        std::string tail;
    };
    // Only the part after the label is compared, which keeps the test free of the language's
    // wording. The unknown gift must end at the colon itself: a text ending in ":0" would fail.
    for (const Case& c :
         {Case{7001, ":40"}, Case{7005, ":" + heroes->getHeroById(1)->intimacyProgressLabel()},
          Case{7009, ":"}}) {
        const auto item = record(c.itemId);
        HeroItemUseViewCxtData model(item, vellGameData::ItemType::Item);
        ASSERT_EQ(model.heroDetails->size(), 1u);
        EXPECT_TRUE((*model.heroDetails)[0].propertyExp.ends_with(c.tail))
            << c.itemId << " " << (*model.heroDetails)[0].propertyExp;
        EXPECT_FALSE((*model.heroDetails)[0].heroName.empty());
    }
}

TEST_F(HeroItemUseTest, FewItemsAreUsedOneByOneManyThroughTheCountDialogNoneShowsTheTip) {
    const auto item = record(7001);
    struct Case {
        int count;
        bool sendsOne, countDialog, tip;
    };
    // 5 and 6 stand on either side of the limit: with 5 held a press sends one item, with 6 it
    // asks for a count first. With 0 nothing may be sent.
    for (const Case& c :
         {Case{5, true, false, false}, Case{6, false, true, false}, Case{0, false, false, true}}) {
        SCOPED_TRACE(c.count);
        pushBag({{7001, c.count}});
        // Requests of an earlier case may still be recorded, so a case counts only what its own
        // press adds.
        const size_t before = requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM).size();
        showHeroItemUseView(*ui, item, 5);
        frames(5);
        auto* window = ui->GetGameWindow<HeroItemUseView>(ViewType::HeroItemUse);
        ASSERT_NE(window, nullptr);
        auto* binding = window->getUI<Bnd::bagpack::UIHeroItemUseView>();
        ASSERT_EQ(binding->list_finish->numItems(), 1);
        auto* row = dynamic_cast<Bnd::bagpack::UIHeroUseItem*>(binding->list_finish->itemObject(0));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(engine::ui::probe::press(*row->btn_use));
        frames(5);
        const auto sent = requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM);
        EXPECT_EQ(sent.size() - before, c.sendsOne ? 1u : 0u);
        if (c.sendsOne) {
            EXPECT_EQ(sent.back().num(), 1);
        }
        EXPECT_EQ(ui->GetGameWindow(ViewType::SelectNumForHero) != nullptr, c.countDialog);
        EXPECT_EQ(ui->GetGameWindow(ViewType::TipsWindow) != nullptr, c.tip);
        // Closed by their own buttons: the next case opens them anew.
        if (auto* count = ui->GetGameWindow(ViewType::SelectNumForHero))
            if (auto* close = count->getButton("btn_close")) engine::ui::probe::press(*close);
        // The count dialog is closed before the window beneath it, and the frames after let the
        // closing finish before the bag changes again.
        ASSERT_TRUE(engine::ui::probe::press(*binding->btn_close));
        frames(30);
    }
}

// The dialog shows the item's name, count line and title, and each hero row its name and what it has.
TEST_F(HeroItemUseTest, TheDialogShowsTheItemAndEachHerosRow) {
    pushBag({{7001, 2}});
    showHeroItemUseView(*ui, record(7001), 5);
    frames(5);
    auto* window = ui->GetGameWindow<HeroItemUseView>(ViewType::HeroItemUse);
    ASSERT_NE(window, nullptr);
    const auto& m = *window->contextData;
    auto* binding = window->getUI<Bnd::bagpack::UIHeroItemUseView>();
    // The fields are compared with the model's own strings, so the check holds in any language.
    for (const auto& [field, text] : {std::pair{binding->txt_itemName, m.txt_itemName},
                                      {binding->txt_itemNum, m.txt_itemNum},
                                      {binding->txt_title, m.title}}) {
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), text);
    }
    // Two empty strings would also be equal, so the count line must have some text.
    EXPECT_FALSE(binding->txt_itemNum->text().empty());
    ASSERT_EQ(binding->list_finish->numItems(), 1);
    auto* row = dynamic_cast<Bnd::bagpack::UIHeroUseItem*>(binding->list_finish->itemObject(0));
    ASSERT_NE(row, nullptr);
    const auto& hero = (*m.heroDetails)[0];
    EXPECT_EQ(row->txt_name->text(), hero.heroName);
    EXPECT_FALSE(row->txt_name->text().empty());
    EXPECT_EQ(row->txt_property->text(), hero.property);
    EXPECT_EQ(row->txt_propertyExp->text(), hero.propertyExp);
    EXPECT_TRUE(row->txt_propertyExp->text().ends_with(":40"));
}

TEST_F(HeroItemUseTest, TheCountLineFollowsTheBag) {
    pushBag({{7001, 1}});
    HeroItemUseViewCxtData model(record(7001), vellGameData::ItemType::Item);
    EXPECT_EQ(model.txt_itemNum, "[color=24](1/1)");
    // The model is not built again: the second push must reach the living one and rewrite its line
    // from 1/1 to 0/1, with the colour changing from 24 to 6.
    pushBag({{7001, 0}});
    EXPECT_EQ(model.curItemNum, 0);
    EXPECT_EQ(model.txt_itemNum, "[color=6](0/1)");
}

}  // namespace

/*
 * Opens the merge game's dialogs over the small tables and checks both the data they prepare and
 * what is drawn on screen. The fixture first puts texts, heroes and hero records in place, because
 * a dialog builds its data from them when it is shown. Each test then calls a launcher, lets
 * frames run until the window is up, and reads its context data and its bound parts. Where a
 * dialog is opened again within a test, the earlier one is closed first and given frames to go.
 */
#include <gtest/gtest.h>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/merge/MergeDialogViews.h"
#include "model/HeroDataMgr.h"
#include "tests/game/minigames/MergeFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;

// Adds to the merge tables what the dialogs need: texts, four heroes with their art, and the
// player's record of each hero.
class MergeDialogsTest : public mergetest::MergeFixture {
  protected:
    MergeDialogsTest() {
        // Keys are mapped to the words the tests look for. The {0} in the level text is filled
        // with the level, so level 4 reads "Level 4".
        texts({{"piece_txt_qmd", "Intimacy"},
               {"piece_txt_qmjy", "亲密经验"},
               {"piece_txt_jj", "Level {0}"},
               {"activity_txt_jf", "Score"},
               {"item_name_1", "Diamond"},
               {"item_name_6072", "Broom"}});
        vellGameData::TC_HERO_ARRAY heroes;
        // Hero 1001 has type 1 and the others type 2. The choice is expected to offer type 2 only,
        // so 1001 is here to be left out.
        for (const auto& [id, type] :
             {std::pair{1001, 1}, std::pair{2001, 2}, std::pair{2002, 2}, std::pair{2003, 2}}) {
            auto* row = heroes.add_items();
            row->set_id(id);
            row->set_hero_type(type);
            row->set_key_name("hero_" + std::to_string(id));
            row->set_res_id(id);
        }
        vell::test::putTable(heroes);
        vellGameData::TC_CHARACTER_RES_ARRAY art;
        for (int id : {1001, 2001, 2002, 2003}) {
            auto* row = art.add_items();
            row->set_id(id);
            row->set_img("hero_art_" + std::to_string(id));
        }
        vell::test::putTable(art);
        // 1001 has the highest fashion value on purpose: if its type were ignored it would head
        // the list. The others rise with their id, so a list sorted from the highest down is the
        // reverse of the order they are added in.
        hero(1001, 5000);
        hero(2001, 100);
        hero(2002, 500);
        hero(2003, 900);
    }
    // Stores the player's record of one hero. Intimacy is derived from the id by whole division,
    // so 2001, 2002 and 2003 all get 20 and 1001 gets 10.
    static void hero(std::int32_t id, std::int64_t fashion) {
        moraline::HeroDataMsg record;
        record.set_heroid(id);
        record.set_fashionvalue(fashion);
        record.set_intimacy(id / 100);
        HeroDataMgr::getInstance()->updateHeroData(record);
    }
    // Runs 30 frames before it looks the window up, so that a dialog just launched has time to
    // open. The result is null when no such window is open, so callers assert it first.
    template <class W>
    W* window(ViewType id) {
        frames(30);
        return ui->GetGameWindow<W>(id);
    }
};

TEST_F(MergeDialogsTest, TheHeroChoiceOffersHeroesByFashionAndLeavesOutTheCurrentOne) {
    // Hero id 0 stands for no hero in play, so the part for the current hero stays undrawn and all
    // three type 2 heroes are offered.
    showMergeChooseHeroView(*ui, 0);
    auto* view = window<MergeChooseHeroView>(ViewType::MergeChooseHero);
    ASSERT_TRUE(view && view->contextData);
    auto& bound = *view->getUI<Bnd::activitygame::UIMergeChooseHeroView>();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*bound.mc_item).empty()) << "no current hero to show";
    std::vector<std::int32_t> ids;
    for (const auto& h : view->contextData->heroList) ids.push_back(h.id);
    // By fashion value: 900, 500, 100.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2003, 2002, 2001}));
    EXPECT_EQ(bound.list_card->numItems(), 3);
    // Cards are named by hero id, and their order on screen must follow the data.
    EXPECT_EQ(bound.list_card->getChildAt(0)->name(), "2003");

    // A click on a card asks for that hero; the reply hides the dialog even when refused.
    ASSERT_TRUE(engine::ui::probe::press(*view->getButton("hero2002")));
    EXPECT_EQ(lastSent<moraline::ChangeMergeGameHeroReq>(ProtoColID::S_MERGE_GAME_CHANGE_HERO)->heroid(),
              2002);
    moraline::ChangeMergeGameHeroResp refused;
    // A ret other than 0 is a refusal. The dialog must close on it as well, and the 60 frames
    // below leave time for that.
    refused.set_ret(6);
    deliver(ProtoColID::S_MERGE_GAME_CHANGE_HERO, refused);
    frames(60);
    EXPECT_FALSE(ui->GetGameWindow<MergeChooseHeroView>(ViewType::MergeChooseHero));

    showMergeChooseHeroView(*ui, 2002);
    view = window<MergeChooseHeroView>(ViewType::MergeChooseHero);
    ASSERT_TRUE(view && view->contextData);
    EXPECT_FALSE(
        engine::ui::probe::drawnOf(*view->getUI<Bnd::activitygame::UIMergeChooseHeroView>()->txt_label1)
            .empty())
        << "the current hero is shown above the choice";
    EXPECT_EQ(view->contextData->heroData.heroId, 2002);
    // The label keeps its colour tag in the data. The same label is checked below as drawn, where
    // the tag is gone and "Intimacy:20" is left; 20 is 2002 / 100.
    EXPECT_EQ(view->contextData->heroData.intimacyLabel, "Intimacy:[color=24]20");
    // The hero in play: its icon, name and intimacy on screen.
    auto& current = *view->getUI<Bnd::activitygame::UIMergeChooseHeroView>();
    auto* icon = current.mc_item->as<Bnd::common::UIHeroIconItem>();
    ASSERT_TRUE(icon && icon->loader_img);
    const auto* shown = view->getResInfo(icon->loader_img);
    ASSERT_TRUE(shown);
    // The icon on screen must be the one named in the data, not merely some picture.
    EXPECT_EQ(shown->url, view->contextData->heroData.icon);
    EXPECT_EQ(engine::ui::probe::drawnText(*current.txt_label2), "Intimacy:20");
    EXPECT_EQ(engine::ui::probe::drawnText(*current.txt_label1), view->contextData->heroData.name);
    ids.clear();
    for (const auto& h : view->contextData->heroList) ids.push_back(h.id);
    // Hero 2002 is now the current one and drops out, while the order of the others stays.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2003, 2001}));
}

// Each hero's name, intimacy and intimacy experience are drawn on that hero's card, readable (at the
// readable size at least, and seen where they stand), the cards side by side in rows.
TEST_F(MergeDialogsTest, TheHeroChoiceDrawsEachHerosTextsOnItsCard) {
    showMergeChooseHeroView(*ui, 0);
    auto* view = window<MergeChooseHeroView>(ViewType::MergeChooseHero);
    ASSERT_TRUE(view);
    auto& bound = *view->getUI<Bnd::activitygame::UIMergeChooseHeroView>();
    ASSERT_EQ(bound.list_card->numItems(), 3);
    // Cards and texts are two separate lists, tied by index alone: entry k of both belongs to the
    // same hero. Their counts must agree before the loop can pair them.
    ASSERT_EQ(bound.list_txt->numItems(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("hero " + std::to_string(k));
        const auto card = drawnlayout::rootBox(*bound.list_card->getChildAt(k));
        const auto texts = drawnlayout::drawnTexts(*bound.list_txt->getChildAt(k));
        ASSERT_FALSE(texts.empty());
        // The overlap of text and card equals the text's own box only when the text lies wholly on
        // the card.
        for (const auto& text : texts)
            EXPECT_EQ(drawnlayout::intersection(text.box, card), text.box)
                << drawnlayout::describe(text) << " off " << drawnlayout::describe({"card", card});
        if (k > 0) {
            // Each card is compared with the one before it: the same top edge, and a left edge at
            // or past the other's right edge, so they share a row and do not overlap.
            const auto before = drawnlayout::rootBox(*bound.list_card->getChildAt(k - 1));
            EXPECT_EQ(card.y, before.y) << "the cards stand side by side";
            EXPECT_GE(card.x, before.right());
        }
        // The whole screen is captured, since the check for covered texts has to know what else is
        // drawn over a text.
        const auto screen = engine::ui::probe::drawn();
        const auto drawn = engine::ui::probe::drawnOf(*bound.list_txt->getChildAt(k), screen);
        EXPECT_NE(engine::ui::probe::drawnText(*bound.list_txt->getChildAt(k)).find("亲密经验"),
                  std::string::npos);
        for (const auto& text : drawn) {
            // Pictures have no text size and are skipped.
            if (text.kind != engine::ui::Kind::Text) continue;
            EXPECT_GE(text.textSize, engine::ui::kMinTextSize) << text.path << " \"" << text.text << "\"";
            // A text counts as visible when it is what is seen at the middle of its box.
            const engine::ui::Vec2 centre{text.rect.x + text.rect.width / 2.f,
                                          text.rect.y + text.rect.height / 2.f};
            EXPECT_TRUE(engine::ui::probe::seenAt(screen, centre, *text.object))
                << text.path << " is covered";
        }
    }
}

// The title and the instruction under it read apart, not as one run of words.
TEST_F(MergeDialogsTest, TheHeroChoiceTitleStandsApartFromItsInstruction) {
    // Plain words replace the key names, and they are set before the dialog opens so that its
    // title is built from them.
    texts({{"piece_txt_xzrc", "Choose"}, {"piece_txt_djtxxzrc", "Tap a face"}});
    showMergeChooseHeroView(*ui, 0);
    auto* view = window<MergeChooseHeroView>(ViewType::MergeChooseHero);
    ASSERT_TRUE(view);
    const auto title =
        engine::ui::probe::drawnText(*view->getUI<Bnd::activitygame::UIMergeChooseHeroView>()->txt_title);
    EXPECT_EQ(title.find("ChooseTap"), std::string::npos) << title;
    const auto at = title.find("Choose");
    ASSERT_NE(at, std::string::npos) << title;
    ASSERT_NE(title.find("Tap a face"), std::string::npos) << title;
    // "Choose" has 6 letters, so at + 6 is the character right after it, which must be the line
    // break.
    EXPECT_EQ(title.substr(at + 6, 1), "\n") << "the instruction starts its own line: " << title;
}

TEST_F(MergeDialogsTest, ThePieceCardShowsScoreAndRewardsOnlyForScoringLevels) {
    // One level with its unlock reward as the table writes it, and what its card should say. A
    // type of 1 means the score line is drawn, and 0 that it is not.
    struct Case {
        std::int32_t level;
        const char* unlock;
        int type;
        const char* value1;
        const char* value2;
    };
    // An unlock reward is "item,count", with several joined by a semicolon: "1,500;6072,2" becomes
    // "Diamond+500,Broom+2". Level 3 has such a reward too, yet both its values stay empty because
    // it scores nothing.
    for (const Case& c : {Case{3, "1,300", 0, "", ""}, Case{4, "1,400", 1, "Score+40", "Diamond+400"},
                          Case{5, "1,500;6072,2", 1, "Score+50", "Diamond+500,Broom+2"}}) {
        // The level gets a row of its own before its card opens. The shared table gives level 5 a
        // single reward, so the case with two needs this.
        vellGameData::TC_PIECE_TYPE_ARRAY rows;
        auto* row = rows.add_items();
        row->set_id(c.level);
        // "-1" marks a level without a score. Otherwise the score is ten times the level, so level
        // 4 shows "Score+40".
        row->set_compose_reward(c.level == 3 ? "-1" : std::to_string(c.level * 10));
        row->set_unlock_reward(c.unlock);
        vell::test::putTable(rows);
        showMergePieceInfoView(*ui, c.level);
        auto* view = window<MergePieceInfoView>(ViewType::MergePiece);
        ASSERT_TRUE(view && view->contextData) << c.level;
        EXPECT_EQ(view->contextData->level, "Level " + std::to_string(c.level));
        auto* reward = view->getUI<Bnd::activitygame::UIMergePieceInfoView>()->txt_value1;
        EXPECT_EQ(!engine::ui::probe::drawnOf(*reward).empty(), c.type == 1) << c.level;
        EXPECT_EQ(view->contextData->value1, c.value1) << c.level;
        EXPECT_EQ(view->contextData->value2, c.value2) << c.level;
        // The card is closed and given frames to go, so the next round reads a new card and not
        // this one.
        view->hide();
        frames(60);
    }
}

TEST_F(MergeDialogsTest, TheNewLevelDialogListsItsRewardsFitted) {
    moraline::RewardMsg reward;
    // Item 1 is the diamond, and its value is sent as text.
    reward.set_itemid(1);
    reward.set_value("400");
    showMergeGetNewComposeView(*ui, {reward}, 4);
    auto* view = window<MergeGetNewComposeView>(ViewType::MergeGetNewCompose);
    ASSERT_TRUE(view && view->contextData);
    auto& bound = *view->getUI<Bnd::activitygame::UIMergeGetNewComposeView>();
    ASSERT_EQ(bound.list_rewards->numItems(), 1);
    EXPECT_EQ(view->contextData->rewardItemList[0].numLabel, "400");
    view->hide();
    frames(60);

    // Opened again without rewards: the list must be empty and keep no row from the first showing.
    showMergeGetNewComposeView(*ui, {}, 4);
    view = window<MergeGetNewComposeView>(ViewType::MergeGetNewCompose);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getUI<Bnd::activitygame::UIMergeGetNewComposeView>()->list_rewards->numItems(), 0);
}

}  // namespace

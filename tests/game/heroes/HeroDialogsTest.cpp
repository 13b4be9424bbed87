/*
 * Opens the hero pop-ups for a new hero, a star-up, a halo inclusion and the hero details, and
 * compares what they show with the content tables and the owned heroes. Tests put rows and push
 * heroes first, because the context data reads both when it is built. Figures are checked on
 * context data built directly, or on a window shown through the UI manager and read back through
 * its bindings and the drawing probe. Frames must run between opening or closing a window and the
 * checks on it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "core/Language.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroStarUpGradeView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/HeroDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BigImageBgLoader.h"

namespace {

using vell::ui::ViewType;

class HeroDialogsTest : public heroestest::HeroesFixture {
  protected:
    HeroDialogsTest() {
        // Registered before any window opens, since the tests ask the windows for their views by
        // binding type.
        ui->regisiterComponents();
        // Held for the test, so that a pop-up opened after one closed finds its package loaded.
        vell::content::ResMgr::AddPackage("bnd/common", true);
    }
    // Talents 101 (star 1) and 102 (star 2) at the given levels.
    static moraline::HeroDataMsg withTalents(int id, int level101, int level102) {
        // The position follows from the id: 101 sits at 1 and 102 at 2. A talent at level 0 is
        // still sent and adds 0 to the talent value.
        auto msg = hero(id);
        for (auto [talent, level] : {std::pair{101, level101}, {102, level102}}) {
            auto* t = msg.add_talent();
            t->set_pos(talent - 100);
            t->set_talentid(talent);
            t->set_level(level);
        }
        return msg;
    }
    // Puts a table with the single halo 301. The four bonuses are in ten-thousandths, one for each
    // level: level 1 reads 250, which is 2.5%, and level 4 reads 1000, which is 10%.
    static void halo(const char* heroIds, int maxLevel) {
        vellGameData::TC_HERO_HALO_ARRAY table;
        auto* row = table.add_items();
        row->set_id(301);
        row->set_hero_id(heroIds);
        row->set_max_level(maxLevel);
        row->set_hero_halo_add("250,500,750,1000");
        row->set_key_name("halo_301");
        vell::test::putTable(table);
    }
    // Halo 301 of heroes 1, 2, 3 and the main role, of which only `owned` are held.
    void ownOfQuartet(const std::vector<int>& owned) {
        // Pushes add to the heroes already held, so without clearing both the keyed entries and
        // the list, the heroes of an earlier case would raise the halo's level in the next one.
        HeroDataMgr::HeroEntry::clear();
        heroes->heroDataList.clear();
        halo("1,2,3,1000", 4);
        moraline::SyncAllHeroDataMsg push;
        for (int id : owned) *push.add_herodata() = hero(id);
        deliver(ProtoColID::U_SYNC_ALL_HERO, push);
    }
    // The result is null if the window is not open after five frames, so callers assert on it. The
    // pointer is good only while the pop-up stays open.
    RewardGetNewHeroView* openNewHero(int heroId, RewardWindowType type, std::function<void()> callback) {
        showGetNewHeroView(*ui, heroId, type, std::move(callback));
        frames(5);
        return ui->GetGameWindow<RewardGetNewHeroView>(ViewType::RewardGetNewHero);
    }
};

TEST_F(HeroDialogsTest, TheNewHeroShowsTheLargerOfItsTalentValueAndItsConfiguredStars) {
    // The configured stars act as a lower bound for the value shown: hero 1's trained 8 beats 3,
    // hero 2's 1 does not, and hero 3 has no record at all, so its 3 comes from the row alone.
    heroRow(1, "101,102", 250, "201,202");           // configured stars 1 + 2 = 3
    pushHeroes({hero(1000), withTalents(1, 4, 2)});  // 1*4 + 2*2 = 8
    struct Case {
        int heroId;
        const char* shown;
    };
    heroRow(2, "101,102", 250, "201,202");
    pushHeroes({withTalents(2, 1, 0)});  // 1
    for (const Case& c : {Case{1, "8"}, Case{2, "3"}, Case{3, "3"}}) {
        // The row has to be in place before the model is built. Hero 3 is not owned, so the two
        // talents expected below can come only from here.
        if (c.heroId == 3) heroRow(3, "101,102", 250, "");
        RewardGetNewHeroCxtData model(c.heroId, RewardWindowType::NewHero, nullptr);
        EXPECT_EQ(model.talentValue, c.shown) << c.heroId;
        EXPECT_EQ(model.talentList.size(), 2u);
    }
    // Built with the same arguments as the window's own data, so the fields are compared with the
    // model's texts, and only the talent value 3 is written out.
    RewardGetNewHeroCxtData preview(3, RewardWindowType::HeroInfo, nullptr);
    auto* window = openNewHero(3, RewardWindowType::HeroInfo, nullptr);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::common::UIGetNewHeroView>();
    EXPECT_EQ(binding->txt_title->text(), preview.heroInfoLabel);
    EXPECT_EQ(binding->txt_name->text(), preview.heroName);
    EXPECT_EQ(binding->txt_subTitle->text(), preview.subTitle + " 3");
    EXPECT_EQ(binding->list_info->numItems(), 2);
}

TEST_F(HeroDialogsTest, TheStarUpSuccessShowsItsHeadingLabelsAndTheLimitsBeforeAndAfter) {
    pushHeroes({hero(1000), hero(1)});
    vell::content::ResMgr::AddPackage("bnd/game", true);
    // The arguments are the hero's id, the star before and the star after. std::any gives a value
    // back only under the exact type it was stored with, hence the explicit int32_t.
    ui->ShowWindow(ViewType::HeroStarUpGradeSuccess,
                   std::vector<std::any>{int32_t{1}, int32_t{2}, int32_t{3}});
    frames(5);
    auto* window = ui->GetGameWindow<HeroStarUpGradeSucView>(ViewType::HeroStarUpGradeSuccess);
    ASSERT_NE(window, nullptr);
    auto* shown = window->getUI<Bnd::game::UIHeroUpGradeStarSuccessUI>();
    // The limits on the left come from the row of star 2 and those on the right from star 3, so
    // swapped stars would fail the comparison.
    const auto* before = HeroDataMgr::getHeroUpGradeStarData(2);
    const auto* after = HeroDataMgr::getHeroUpGradeStarData(3);
    ASSERT_TRUE(before && after);
    using vell::core::Language;
    const std::pair<engine::ui::TextField*, std::string> texts[] = {
        {shown->txt_title, Language::getText("hero_txt_sxcg")},
        {shown->txt_Des, Language::getText("txt_djryqygb")},
        {shown->txt_label1, Language::getText("hero_txt_djsx")},
        {shown->txt_label2, Language::getText("hero_txt_zzdjsx")},
        {shown->txt_label3, Language::getText("hero_txt_zzjy")},
        {shown->txt_lastValue1, std::to_string(before->max_hero_level())},
        {shown->txt_curValue1, std::to_string(after->max_hero_level())},
        {shown->txt_lastValue2, std::to_string(before->max_talent_level())},
        {shown->txt_curValue2, std::to_string(after->max_talent_level())}};
    for (const auto& [field, text] : texts) {
        ASSERT_NE(field, nullptr) << text;
        EXPECT_EQ(field->text(), text);
        // If a text key gave empty text, both sides would be empty and the equality above would
        // still hold; this check catches that.
        EXPECT_FALSE(field->text().empty()) << field->name();
    }
    ASSERT_NE(shown->txt_curValue3, nullptr);
    // The third value is the table's reward text for the new star, shown as it stands.
    EXPECT_EQ(shown->txt_curValue3->text(), after->reward());
}

TEST_F(HeroDialogsTest, TheNewHeroPopUpOpensWithTheBigAwardSound) {
    pushHeroes({hero(1000), hero(1)});
    // The log has to exist before the pop-up opens, or the sound played on opening would be
    // missed.
    heroestest::SoundLog sounds;
    ASSERT_NE(openNewHero(1, RewardWindowType::NewHero, nullptr), nullptr);
    EXPECT_EQ(sounds.countOf(vell::content::ResMgr::gameSpecAwardMaxSoundURL), 1u);
}

// Each mode offers its own buttons: a new hero the way to its info window, a recruited one also the
// way on, a previewed one only its OK. The fight result goes on only through the close callback: it
// runs once whichever button closes the pop-up (btn_ok and btn_continue used to close it without
// running it); btn_goto, which opens the info window, comes last.
TEST_F(HeroDialogsTest, EachModeOffersItsButtonsAndTheCloseCallbackRunsOnceWhicheverCloses) {
    pushHeroes({hero(1000), hero(1)});
    struct Case {
        RewardWindowType type;
        std::vector<const char*> offered;
        const char* tapped;
    };
    const std::vector<const char*> all = {"btn_close", "btn_goto", "btn_continue", "btn_ok"};
    for (const Case& c :
         {Case{RewardWindowType::NewHero, {"btn_close", "btn_goto"}, "btn_close"},
          Case{RewardWindowType::HeroInfo, {"btn_close", "btn_ok"}, "btn_ok"},
          Case{RewardWindowType::LimitHero, {"btn_close", "btn_goto", "btn_continue"}, "btn_continue"},
          Case{RewardWindowType::NewHero, {"btn_close", "btn_goto"}, "btn_goto"}}) {
        SCOPED_TRACE(c.tapped);
        // The callback writes to this local, so the pop-up has to be gone before the pass ends;
        // the null check at the end of the pass confirms it.
        int calls = 0;
        auto* window = openNewHero(1, c.type, [&calls] { ++calls; });
        ASSERT_NE(window, nullptr);
        for (const char* name : all) {
            auto* button = window->getButton(name);
            ASSERT_NE(button, nullptr) << name;
            // The name is searched for as a string_view, so the entries match by their characters
            // and not by pointer.
            const bool offered =
                std::find(c.offered.begin(), c.offered.end(), std::string_view(name)) != c.offered.end();
            // All four buttons exist in each mode. One that is not offered is still found by name
            // but draws nothing, so the test looks at what is drawn.
            EXPECT_EQ(engine::ui::probe::drawnOf(*button).empty(), !offered) << name;
        }
        const auto tap = engine::ui::probe::tap(*window->getButton(c.tapped));
        ASSERT_TRUE(tap) << tap.fault;
        // Counting only after these frames also catches a callback that runs a second time while
        // the window closes.
        frames(30);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ui->GetGameWindow(ViewType::RewardGetNewHero), nullptr);
    }
    // Opened by btn_goto in the last pass, and still there after the pop-up has gone.
    EXPECT_NE(ui->GetGameWindow(ViewType::HeroInfo), nullptr);
}

TEST_F(HeroDialogsTest, TheInclusionPopUpShowsTheLevelTheOwnedHeroesGiveAndTheNext) {
    struct Case {
        std::vector<int> owned;
        const char *level, *target, *bonus, *targetBonus;
        int top;
    };
    // The number of owned members is the level, and the level picks the bonus: three heroes read
    // 750, shown as +7.5%, and the next entry, 1000, is shown as 10% without a sign. With all
    // four, the main role included, there is no next level, so the target texts are empty and
    // cLevel is 1.
    for (const Case& c :
         {Case{{1}, "Lv.1", "Lv.2", "+2.5%", "5%", 0}, Case{{1, 2, 3}, "Lv.3", "Lv.4", "+7.5%", "10%", 0},
          Case{{1, 2, 3, 1000}, "Lv.4", "", "+10%", "", 1}}) {
        SCOPED_TRACE(c.level);
        ownOfQuartet(c.owned);
        moraline::ActivityInfo info;
        SuccessfulInclusionCxtData model(301, info);
        EXPECT_EQ(model.value_haloLv, c.level);
        EXPECT_EQ(model.value_targetLv, c.target);
        EXPECT_EQ(model.per_fashion, c.bonus);
        EXPECT_EQ(model.per_targetfashion, c.targetBonus);
        EXPECT_EQ(model.cLevel, c.top);
        ASSERT_EQ(model.heroDatas.size(), 4u);
        // Status 0 stands for an owned hero, and hero 1 is held in each case.
        EXPECT_EQ(model.heroDatas[0].status, 0);
    }
}

TEST_F(HeroDialogsTest, TheInclusionPopUpShowsItsBackgroundAndTheFourHeroesPictures) {
    halo("1,2,3,1000", 4);
    // With hero 1 pushed and heroes 2 and 3 not, the loop below meets both looks of a card, bright
    // and dimmed.
    moraline::SyncAllHeroDataMsg push;
    *push.add_herodata() = hero(1);
    deliver(ProtoColID::U_SYNC_ALL_HERO, push);
    showSuccessfulInclusionView(*ui, 301, moraline::ActivityInfo{});
    frames(30);
    auto* view = ui->GetGameWindow<SuccessfulInclusionView>(ViewType::SuccessfulInclusion);
    ASSERT_TRUE(view && view->contextData);
    const auto& m = *view->contextData;
    auto& bound = *view->getUI<Bnd::activity::UISuccessfulInclusionView>();
    // The binding holds the background under a wider type. The cast checks that the loader class
    // was really created and gives access to its url.
    auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(bound.mc_bg);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->url, m.bgImage);
    // The cards stand in the order of heroDatas, so an index means the same hero in both.
    engine::ui::Component* cards[] = {bound.heroMC1, bound.heroMC2, bound.heroMC3, bound.heroMC4};
    ASSERT_EQ(m.heroDatas.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* card = cards[i] ? cards[i]->as<Bnd::common::UIHeroImageMc>() : nullptr;
        ASSERT_TRUE(card && card->loader_img) << i;
        // Asks the view which picture it has for this loader; comparing the url card by card would
        // reveal two heroes in each other's place.
        const auto* picture = view->getResInfo(card->loader_img);
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_EQ(picture->url, m.heroDatas[i].img) << i;
        // A hero the player does not own stands dimmed.
        EXPECT_EQ(engine::ui::probe::drawnOf(*card->getChild("dim_notOwned")).empty(),
                  m.heroDatas[i].status == 0)
            << i;
    }
}

// What the pop-up reads on screen: its heading, the halo's name, the level the owned heroes give and
// the next one with their fashion bonuses; at the top level the next level's texts are empty.
TEST_F(HeroDialogsTest, TheInclusionPopUpShowsItsHeadingHaloLevelsAndBonuses) {
    // halo_301 is the key name in the row that halo() puts, so "Quartet" reaches the screen only
    // by way of the table. Four different words make a swapped field visible.
    texts({{"hero_recruit_txt_cgsl", "Collected"},
           {"hero_recruit_txt_ghdj", "Halo level"},
           {"hero_recruit_txt_ssljc", "Fashion bonus"},
           {"halo_301", "Quartet"}});
    struct Case {
        std::vector<int> owned;
        const char *level, *target, *bonus, *targetBonus;
    };
    for (const Case& c :
         {Case{{1}, "Lv.1", "Lv.2", "+2.5%", "5%"}, Case{{1, 2, 3, 1000}, "Lv.4", "", "+10%", ""}}) {
        SCOPED_TRACE(c.level);
        ownOfQuartet(c.owned);
        showSuccessfulInclusionView(*ui, 301, moraline::ActivityInfo{});
        frames(30);
        auto* view = ui->GetGameWindow<SuccessfulInclusionView>(ViewType::SuccessfulInclusion);
        ASSERT_NE(view, nullptr);
        auto& bound = *view->getUI<Bnd::activity::UISuccessfulInclusionView>();
        EXPECT_EQ(bound.txt_success->text(), "Collected");
        EXPECT_EQ(bound.txt_combination->text(), "Quartet");
        EXPECT_EQ(bound.txt_haloLv->text(), "Halo level");
        EXPECT_EQ(bound.txt_fashion->text(), "Fashion bonus");
        EXPECT_EQ(bound.value_haloLv->text(), c.level);
        EXPECT_EQ(bound.value_targetLv->text(), c.target);
        EXPECT_EQ(bound.per_fashion->text(), c.bonus);
        EXPECT_EQ(bound.per_targetfashion->text(), c.targetBonus);
        // Closed so that the next pass reads a window built from its own heroes and not the texts
        // of this one.
        ui->DestroyWindow({ViewType::SuccessfulInclusion});
        frames(2);
    }
}

TEST_F(HeroDialogsTest, TheDetailDialogShowsTheMainRolesApparelOrAHerosSkillsAndHalos) {
    pushHeroes({hero(1000), hero(1, 2)});
    // Type 0 is the main role and type 1 a hero. The role fills the apparel text and leaves those
    // of skills and halos empty; a hero has no apparel text, and without pets it shows "0" and not
    // an empty field.
    HeroDetailInfoCxtData mainRole(1000);
    EXPECT_EQ(mainRole.type, 0);
    EXPECT_FALSE(mainRole.txt_value5.empty());
    EXPECT_TRUE(mainRole.txt_value2.empty());
    EXPECT_TRUE(mainRole.txt_value4.empty());
    HeroDetailInfoCxtData heroOne(1);
    EXPECT_EQ(heroOne.type, 1);
    EXPECT_EQ(heroOne.txt_value3, "0");  // no pets
    EXPECT_FALSE(heroOne.txt_value2.empty());
    EXPECT_TRUE(heroOne.txt_value5.empty());

    showHeroDetailInfo(*ui, 1);
    frames(5);
    auto* window = ui->GetGameWindow<HeroDetailInfoView>(ViewType::HeroDetailInfo);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroDetailInfoUI>();
    // A hero's dialog bears the hero's band colour, the main role's its own.
    const auto* band = binding->getChild("band_role");
    ASSERT_NE(band, nullptr);
    // The probe reports what is really drawn. Exactly one piece is required, so a hidden band
    // fails here, before its colour is read.
    const auto drawnBand = engine::ui::probe::drawnOf(*band);
    ASSERT_EQ(drawnBand.size(), 1u);
    ASSERT_TRUE(drawnBand[0].color);
    EXPECT_EQ(drawnBand[0].color->toString(), "#6fa8dc");
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_value4), heroOne.txt_value4);
    // The title bar carries the window's title.
    auto* title = binding->mc_title ? binding->mc_title->getChild("txt_title") : nullptr;
    ASSERT_NE(title, nullptr) << "the title bar has no title text";
    // An empty title would match a title bar that draws nothing, so the model's title is checked
    // first.
    EXPECT_FALSE(heroOne.title.empty());
    EXPECT_EQ(engine::ui::probe::drawnText(*title), heroOne.title);
}

TEST_F(HeroDialogsTest, TheDetailDialogWritesFiguresWithSevenSignificantDigits) {
    auto strong = withTalents(1, 1, 0);  // talent value 1: the attribute is the level
    // The level is taken as sent, far above the levels of the content table. With a stream's
    // default precision of six digits the figure would read 1.23457e+06; a float still holds
    // 1234567 exactly, as it lies below 2^24.
    strong.set_level(1234567);
    pushHeroes({hero(1000), strong});
    EXPECT_EQ(HeroDetailInfoCxtData(1).txt_value1, "1234567");
}

}  // namespace

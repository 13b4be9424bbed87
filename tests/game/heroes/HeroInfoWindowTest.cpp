/*
 * Drives the hero info window, its tab models and its dialogs with pushed heroes, bag items, pets
 * and server replies. Some tests build a tab model straight from a parsed hero message and check
 * its numbers; others open the window, tap its widgets and compare what is drawn with the model
 * behind it. Tables come first, then the heroes and items, then the window, then a number of
 * frames, because drawing and effects move on with the frames. Replies are delivered by hand, so a
 * request stays unanswered until the test answers it. The tab models are reached through static
 * entries, and a few tests change other state that outlives them and put it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "core/AudioMgr.h"
#include "core/StringFormat.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroInfoView.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "game/heroes/HeroInfoViewCxtDataScript.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "model/HeroEffects.h"
#include "net/Event.h"
#include "tests/game/WaysOut.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/EffectMgr.h"

namespace {

using Info = HeroInfoViewCxtData;
using vell::core::StringFormat;
using vell::ui::ViewType;

class HeroInfoWindowTest : public heroestest::HeroesFixture {
  protected:
    // Registers the widget classes and fills the item and pet tables before a test body runs, so
    // heroes and pets pushed later find their rows. The tests cast to generated widget types such
    // as UIHeroPetSlotItem, which relies on that registration.
    HeroInfoWindowTest() {
        ui->regisiterComponents();
        items({{2, 1}, {13, 5}, {4004, 5}, {4006, 5}, {5001, 5}, {6, 1}});
        petTable({{2001, 1, "1", "10", "0", "1"}, {2002, 2, "1", "10", "0", "1"}});
    }
    // The main role and heroes 1 (level 5) and 2 (level 3).
    void ownThree() { pushHeroes({hero(1000, 1), hero(1, 5, 3), hero(2, 3, 2)}); }
    // Reads the current value of a static entry, not a member of the window. Call it again after
    // the window moves to another hero, since a pointer taken earlier may still describe the
    // previous one.
    static std::shared_ptr<Info::HeroBaseInfoCxtData> basic() {
        return Info::DefaultEntry::getProperty(Info::kDefaultKey)->Value();
    }
    // Works without a window as well: one test reads it after closing the window and compares the
    // pointers to see that nothing was rebuilt.
    static std::shared_ptr<Info::HeroPetInfoCxtData> petTab() {
        return Info::PetEntry::getProperty(Info::kPetKey)->Value();
    }
    // Opens the window through the public launcher and runs five frames so that it is there and
    // laid out. The default sort goes through the two-argument call, which covers the launcher's
    // own default as well. The result can be null, so callers assert it before use.
    HeroInfoView* open(std::int32_t heroId, HeroSortType type = HeroSortType::Default) {
        if (type == HeroSortType::Default)
            showHeroInfoView(*ui, heroId);
        else
            showHeroInfoView(*ui, heroId, type);
        frames(5);
        return ui->GetGameWindow<HeroInfoView>(ViewType::HeroInfo);
    }
};

TEST_F(HeroInfoWindowTest, TheBasicTabFollowsTheLevelTheStarCapAndTheLastLevel) {
    // Star s caps the level at 2s; level l needs 100 * l; the table has ten levels; item 13 holds 5.
    pushBag({{13, 5}});
    // need1 is the whole cost of the next level. needTen is the cost of up to ten levels before
    // the experience already gained is taken off.
    struct Case {
        int level, star, exp;
        Info::Status status;
        int progress;
        std::int64_t need1, needTen;
    };
    // Star 1 caps the level at 2, so from level 1 both modes buy level 2 alone: 200, with 50
    // gained making 25 percent. Star 5 caps it at 10, so ten-level mode sums levels 2 to 10: 100 *
    // (2 + ... + 10) = 5400. The last row sits at its star's cap and at the table's end together,
    // and there Full wins over LevelLimit.
    for (const Case& c : {Case{1, 1, 50, Info::Status::Enough, 25, 200, 200},
                          Case{1, 5, 0, Info::Status::Enough, 0, 200, 5400},
                          Case{2, 1, 0, Info::Status::LevelLimit, 100, 0, 0},
                          Case{10, 5, 0, Info::Status::Full, 100, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.star));
        auto msg = hero(1, c.level, c.star);
        msg.set_curexp(c.exp);
        const auto record = HeroData::parse(msg);
        const auto data = Info::HeroBaseInfoCxtData().init(*record);
        EXPECT_EQ(data.status, c.status);
        EXPECT_EQ(data.progress1, c.progress);
        // The one-level line shows the full cost and the ten-level line what is still missing. For
        // the first row, with 50 gained, that is 200 here and 200 - 50 = 150 below.
        EXPECT_EQ(data.txtValue7, StringFormat::getExpFormat(5) + "/" + StringFormat::getExpFormat(c.need1));
        EXPECT_EQ(data.txtValue8, "5/" + StringFormat::getExpFormat(c.needTen - c.exp));
        // Compares the ending alone, so whatever stands before the key in the label does not
        // matter.
        EXPECT_EQ(data.buttonLabel.ends_with("hero_btn_sx"), c.status == Info::Status::LevelLimit);
    }
}

// The level-up panel draws what its state offers, hero by hero as the arrow steps on: the level-up
// button while a level can be bought, the star-up button and its hint at the star's cap, and at the
// last level the full mark with no button to tap.
TEST_F(HeroInfoWindowTest, TheLevelUpPanelDrawsWhatItsStateOffers) {
    pushBag({{13, 5}});
    // One hero for each state: hero 1 is below its cap of 2, hero 2 stands at that cap, and hero 3
    // is at level 10, the last in the table.
    pushHeroes({hero(1000, 1), hero(1, 1, 1), hero(2, 2, 1), hero(3, 10, 5)});
    auto* window = open(1);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
    ASSERT_NE(binding, nullptr);
    auto* panel = binding->mc_default;
    using engine::ui::probe::drawnText;
    struct Case {
        int heroId;
        bool button, starHint, full;
    };
    for (const Case& c :
         {Case{1, true, false, false}, Case{2, true, true, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.heroId);
        // Hero 1 is the one the window opened on; the later cases step right from the case before.
        // The cases therefore depend on their order, and the heroId check below stops the test if
        // a step lands elsewhere.
        if (c.heroId != 1) {
            ASSERT_TRUE(engine::ui::probe::tap(*binding->btn_right));
            frames(5);
        }
        const auto data = basic();
        ASSERT_EQ(data->heroId, c.heroId);
        // Each widget must draw the model's own string when the state offers it and nothing
        // otherwise. At the star cap the button stays and carries the star-up caption, which is
        // why that case expects both button and hint.
        EXPECT_EQ(drawnText(*panel->btn_upGrade), c.button ? data->buttonLabel : "");
        EXPECT_EQ(drawnText(*panel->txt_label9), c.starHint ? data->txtLabel9 : "");
        EXPECT_EQ(drawnText(*panel->txt_label8), c.full ? data->txtLabel8 : "");
        EXPECT_EQ(drawnText(*panel->txt_value7) != "", c.button) << "the experience line";
        // Tapped only where no button should be drawn. Tapping in the other states could send a
        // request and upset the check after the loop.
        if (!c.button) EXPECT_FALSE(engine::ui::probe::tap(*panel->btn_upGrade));
    }
    EXPECT_TRUE(requests<moraline::UpHeroLevelReq>(ProtoColID::S_UP_TALENT_LEVEL).empty());
}

// The detail dialog, opened from the info window, lays each value on its caption's line: a hero's rows
// with its skill and halo bonuses, the main role's with its apparel bonus, the pet bonus on both.
TEST_F(HeroInfoWindowTest, TheDetailDialogDrawsEachValueOnItsCaptionsLine) {
    ownThree();
    // The rows are indexes into the table of caption and value pairs below: a hero shows 0 to 4,
    // the main role 0, 1, 3 and 5. Rows left out must draw nothing.
    struct Case {
        int heroId;
        std::vector<int> rows;
    };
    for (const Case& c : {Case{1, {0, 1, 2, 3, 4}}, Case{1000, {0, 1, 3, 5}}}) {
        SCOPED_TRACE(c.heroId);
        auto* window = open(c.heroId);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(engine::ui::probe::tap(*window->getUI<Bnd::game::UIHeroInfoViewUI>()->btn_info));
        frames(30);
        auto* dialog = ui->GetGameWindow<HeroDetailInfoView>(ViewType::HeroDetailInfo);
        ASSERT_TRUE(dialog && dialog->contextData);
        const auto& m = *dialog->contextData;
        auto* d = dialog->getUI<Bnd::game::UIHeroDetailInfoUI>();
        ASSERT_NE(d, nullptr);
        // Pairs the widgets with the model strings they should show. The entries are pointers into
        // the open dialog, so the table is built anew in each pass and is not used once the dialog
        // is closed.
        const std::tuple<engine::ui::TextField*, engine::ui::TextField*, const std::string*,
                         const std::string*>
            rows[] = {{d->txt_label, d->txt_value, &m.txt_label, &m.txt_value},
                      {d->txt_label1, d->txt_value1, &m.txt_label1, &m.txt_value1},
                      {d->txt_label2, d->txt_value2, &m.txt_label2, &m.txt_value2},
                      {d->txt_label3, d->txt_value3, &m.txt_label3, &m.txt_value3},
                      {d->txt_label4, d->txt_value4, &m.txt_label4, &m.txt_value4},
                      {d->txt_label5, d->txt_value5, &m.txt_label5, &m.txt_value5}};
        // One snapshot serves all the boxes measured below, so the positions compared belong to
        // the same drawing.
        const auto screen = engine::ui::probe::drawn();
        std::vector<float> lines;
        for (int i = 0; i < 6; ++i) {
            const auto& [label, value, caption, number] = rows[i];
            const bool shown = std::find(c.rows.begin(), c.rows.end(), i) != c.rows.end();
            EXPECT_EQ(engine::ui::probe::drawnText(*label), shown ? *caption : "") << i;
            // A hidden row has no drawn box to measure, so the loop moves on after checking that
            // its value is blank too.
            if (!shown) {
                EXPECT_EQ(engine::ui::probe::drawnText(*value), "") << i;
                continue;
            }
            // An empty number would match a value field that draws nothing, and the next check
            // would pass without proving anything.
            ASSERT_NE(*number, "") << i;
            EXPECT_EQ(engine::ui::probe::drawnText(*value), *number) << i;
            const auto left = drawnlayout::drawnBox(*label, screen);
            const auto right = drawnlayout::drawnBox(*value, screen);
            // Compares the vertical middles, not the tops, so a caption and a value of different
            // heights still count as one line when they are within 4 of each other.
            EXPECT_NEAR(left.y + left.height / 2, right.y + right.height / 2, 4)
                << i << ": value off its line";
            EXPECT_LE(left.right(), right.x) << i << ": value on its caption";
            // Measures against every caption shown so far, not just the previous one, so two rows
            // drawn on top of each other are found even if they are not neighbours in the table.
            for (float line : lines) EXPECT_GT(std::abs(line - left.y), 20) << i << " shares a line";
            lines.push_back(left.y);
        }
        // Closing takes some frames, so the dialog is looked up again only after 30. The info
        // window is then destroyed as well, so that the next hero starts from a fresh one.
        ASSERT_TRUE(engine::ui::probe::tap(*d->btn_close));
        frames(30);
        EXPECT_EQ(ui->GetGameWindow(ViewType::HeroDetailInfo), nullptr);
        DestroyHero(*ui);
        frames(2);
    }
}

TEST_F(HeroInfoWindowTest, ANegativeExperienceCountsAsNoneAndMoreThanNeededLeavesNoneToGo) {
    // Level 1 at star 1 needs 200 for the next level and for the ten.
    pushBag({{13, 5}});
    // With a cost of 200, 50 gives 25 percent and 150 to go, and 200 gives 100 percent and 0. The
    // largest 64-bit value must give the same as 200, although a plain multiplication by 100 would
    // overflow. A negative value counts as 0, so -1 leaves 200 to go and not 201.
    const struct {
        std::int64_t exp;
        int progress;
        std::int64_t toGo;
        const char* refusal;  // empty: none
    } cases[] = {{50, 25, 150, ""},
                 {200, 100, 0, ""},
                 {std::numeric_limits<std::int64_t>::max(), 100, 0, ""},
                 {-1, 0, 200, "HeroDataMsg.curExp -1 is negative; refused"},
                 {std::numeric_limits<std::int64_t>::min(), 0, 200,
                  "HeroDataMsg.curExp -9223372036854775808 is negative; refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        auto msg = hero(1, 1, 1);
        msg.set_curexp(c.exp);
        const auto record = HeroData::parse(msg);
        // Cleared after parsing, so the refusal looked for below has to be logged while the tab
        // model is built.
        errors.clear();
        const auto data = Info::HeroBaseInfoCxtData().init(*record);
        EXPECT_EQ(data.progress1, c.progress);
        EXPECT_EQ(data.txtValue8, "5/" + StringFormat::getExpFormat(c.toGo));
        // An empty refusal means more than the absence of that message: nothing at all may be
        // logged for a value that is accepted.
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(HeroInfoWindowTest, PetSlotsAreLinesOfThreeLockedBeyondTheStar) {
    ownThree();
    // Positions count from 0, so a pet with position 1 sits in the second slot and leaves the
    // first one open.
    pushPets({[] {
        auto p = pet(9001, 2001, 2);
        p.set_pos(1);
        p.set_show(true);
        return p;
    }()});
    Info::HeroPetInfoCxtData tab;
    tab.init(*heroes->getHeroById(2));  // star 2: two open slots
    ASSERT_EQ(tab.listData.size(), 2u);
    ASSERT_EQ(tab.listData[0].list.size(), 3u);
    ASSERT_EQ(tab.listData[1].list.size(), 1u);
    // Here UNLOCK is an open slot without a pet, ADD is a slot that holds one, and LOCK lies
    // beyond the hero's star. The list follows the slot positions, not the lines.
    const Info::SlotStatus expected[] = {Info::SlotStatus::UNLOCK, Info::SlotStatus::ADD,
                                         Info::SlotStatus::LOCK, Info::SlotStatus::LOCK};
    for (int i = 0; i < 4; ++i) {
        const auto& slot = tab.listData[i / 3].list[i % 3];
        EXPECT_EQ(slot.status, expected[i]) << i;
        EXPECT_EQ(slot.pos, i);
    }
    EXPECT_EQ(tab.listData[0].list[1].id, 9001);
    EXPECT_TRUE(tab.listData[0].list[1].isShow);
    // The texts go with the state: the open empty slot carries a hint, a locked one tells how to
    // unlock it, and an open one has no unlock text.
    EXPECT_FALSE(tab.listData[0].list[0].tips.empty());
    EXPECT_FALSE(tab.listData[0].list[2].unlockDes.empty());
    EXPECT_TRUE(tab.listData[0].list[0].unlockDes.empty());
}

TEST_F(HeroInfoWindowTest, APetSlotShowsItsKindAndTheBarPointsAtItsColumn) {
    ownThree();
    struct Case {
        int heroId, petNo;
        int page;  // the pet's kind: 1 ordinary, 2 rare
    };
    for (const Case& c : {Case{1, 2001, 1}, Case{2, 2002, 2}}) {
        SCOPED_TRACE(c.petNo);
        // The last argument is the star count, which the rare pet must draw as three stars further
        // down. Position 1 leaves the slot at 0 open, and the check of the plus needs that empty
        // neighbour.
        auto held = pet(9000 + c.heroId, c.petNo, c.heroId, 3);
        held.set_pos(1);
        pushPets({held});
        auto* window = open(c.heroId);
        ASSERT_NE(window, nullptr);
        auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
        ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab4")));
        auto* line = dynamic_cast<Bnd::game::UIHeroPetLineItem*>(binding->mc_pet->getChildAt(0));
        ASSERT_TRUE(line && line->list_pets);
        auto* slot = dynamic_cast<Bnd::game::UIHeroPetSlotItem*>(line->list_pets->getChildAt(1));
        ASSERT_NE(slot, nullptr);
        using engine::ui::probe::drawnOf;
        using engine::ui::probe::drawnText;
        // A rare pet reads its level under its picture with its stars; an ordinary one its level alone.
        const bool rare = c.page == 2;
        EXPECT_EQ(drawnText(*slot->txt_level2), rare ? "Lv.1" : "");
        EXPECT_EQ(drawnText(*slot->txt_level), rare ? "" : "Lv.1");
        // Counts the drawn shapes under the star widget rather than reading a property, so stars
        // that exist but are hidden do not count.
        const auto stars = drawnOf(*slot->mc_star);
        EXPECT_EQ(std::count_if(stars.begin(), stars.end(),
                                [](const auto& e) { return e.kind == engine::ui::Kind::Graph; }),
                  rare ? 3 : 0)
            << "stars drawn";
        EXPECT_TRUE(drawnText(*slot->txt_tip).empty()) << "a held slot shows no hint";
        // The plus stands on the open empty slot beside it, never over a pet.
        auto* empty = dynamic_cast<Bnd::game::UIHeroPetSlotItem*>(line->list_pets->getChildAt(0));
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(drawnOf(*slot->getChild("plus_v")).empty()) << "the plus drawn over the pet";
        EXPECT_FALSE(drawnOf(*empty->getChild("plus_v")).empty()) << "the open slot draws no plus";
        // The tap opens the bar under the line, its pointer under the tapped slot.
        EXPECT_TRUE(drawnOf(*line->mc_tab).empty());
        ASSERT_TRUE(engine::ui::probe::tap(*slot));
        EXPECT_FALSE(drawnText(*line->mc_tab).empty()) << "the bar stays hidden";
        // The line has one pointer for each kind of pet. The one for the tapped kind must be drawn
        // as a single element and the other not at all.
        auto* pointer = line->getChild(rare ? "pointer_rare" : "pointer");
        ASSERT_NE(pointer, nullptr);
        // Taken after the tap, because an earlier snapshot would lack the bar and its pointer.
        const auto screen = engine::ui::probe::drawn();
        ASSERT_EQ(drawnOf(*pointer, screen).size(), 1u);
        EXPECT_TRUE(drawnOf(*line->getChild(rare ? "pointer" : "pointer_rare"), screen).empty());
        const auto at = drawnlayout::drawnBox(*pointer, screen);
        const auto under = drawnlayout::rootBox(*slot);
        // The pointer's left and right edges must both lie within the tapped slot's width, so a
        // pointer under a neighbouring column fails.
        EXPECT_GE(at.x, under.x);
        EXPECT_LE(at.right(), under.right()) << "the pointer misses the tapped slot";
        DestroyHero(*ui);
        frames(2);
    }
}

TEST_F(HeroInfoWindowTest, TheHeroSpeaksWhenItsWindowOpensButNotWhileAGuidePlays) {
    ownThree();
    // Gives each character row a voice named after its id, so that a logged sound can be traced to
    // hero 2 and not to some other character. The rows are changed in place in the loaded table.
    for (auto& row : *vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_CHARACTER_RES>())
        row.set_dub("voice_" + std::to_string(row.id()));
    heroestest::SoundLog sounds;
    auto* guides = GuideDataMgr::getInstance();
    ASSERT_NE(guides, nullptr);
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide);
        // Set before the window opens, because opening is the moment at which the hero would
        // speak.
        guides->isPlayNewBieGuide = guide;
        sounds.clear();
        ASSERT_NE(open(2), nullptr);
        EXPECT_EQ(sounds.countOf("voice_2") > 0, !guide);
        DestroyHero(*ui);
        frames(2);
    }
    // The flag lives in a singleton that outlasts this test; left on, it would silence the hero
    // for whatever runs next.
    guides->isPlayNewBieGuide = false;
}

// The basic tab's fashion value counts up when its own hero is drawn again; drawn for another hero,
// by the arrows or in the kept window opened again, it is set at once.
TEST_F(HeroInfoWindowTest, TheSameHerosNumbersCountUpAndAnotherHerosAreSetAtOnce) {
    // Builds a hero with a chosen fashion value and a fixed star of 2, so between two pushes of
    // the same hero only that value differs.
    const auto withFashion = [](int id, int level, std::int64_t fashion) {
        auto msg = hero(id, level, 2);
        msg.set_fashionvalue(fashion);
        return msg;
    };
    pushHeroes({hero(1000, 1), withFashion(1, 5, 500), withFashion(2, 3, 100)});
    auto* window = open(2);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
    auto* fashion = binding->mc_default->txt_value1;
    // Reads the number held in the field's text variable. An unset variable reads as -1, which
    // cannot be mistaken for the main role's real value of 0.
    const auto shown = [fashion] { return std::stoll(fashion->var("value").value_or("-1")); };
    EXPECT_EQ(shown(), 100) << "the first drawing sets the number";

    // A count runs 0.3 s from the number shown: partway after a few frames, exact at the end.
    const auto countsUp = [&](std::int64_t from, std::int64_t to, int after) {
        frames(after);
        EXPECT_GT(shown(), from) << "counting";
        EXPECT_LT(shown(), to) << "counting";
        frames(20);
        EXPECT_EQ(shown(), to);
    };
    // The push changes hero 2 from 100 to 900 while its window is open. No frame runs before the
    // next check, so the old number must still stand.
    pushHeroes({hero(1000, 1), withFashion(1, 5, 500), withFashion(2, 3, 900)});
    EXPECT_EQ(shown(), 100) << "the count starts from the number shown";
    countsUp(100, 900, 9);

    // The arrows go to another hero and back: each number is set at once.
    const std::map<std::int32_t, std::int64_t> fashionOf{{1000, 0}, {1, 500}, {2, 900}};
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_left));
    const auto other = window->contextData->heroId;
    ASSERT_NE(other, 2);
    // Read with no frame in between: a count would still show the old 900 here.
    EXPECT_EQ(shown(), fashionOf.at(other));
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_right));
    ASSERT_EQ(window->contextData->heroId, 2);
    EXPECT_EQ(shown(), 900);

    // Back out; the hero grows while the window is hidden; the kept window opened again for it
    // shows the new number, and opened for another hero that hero's number at once.
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_back));
    frames(5);
    pushHeroes({hero(1000, 1), withFashion(1, 5, 500), withFashion(2, 3, 1500)});
    // Calls the launcher directly and not through open(), because the number of frames run before
    // each check matters from here on.
    showHeroInfoView(*ui, 2);
    ASSERT_EQ(ui->GetGameWindow<HeroInfoView>(ViewType::HeroInfo), window) << "the window is kept";
    // 25 frames are enough for a count to finish, so this check accepts the new number whether it
    // was counted up or set.
    frames(25);
    EXPECT_EQ(shown(), 1500);
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_back));
    frames(5);
    showHeroInfoView(*ui, 1);
    // A single frame is far too short for a count from 1500 down to 500, so finding 500 shows that
    // it was set at once.
    frames(1);
    EXPECT_EQ(basic()->heroId, 1) << "the tabs are the new hero's";
    EXPECT_EQ(shown(), 500);
    EXPECT_EQ(binding->mc_default->txt_value3->var("value"), "5") << "its level";
}

TEST_F(HeroInfoWindowTest, TheArrowsWrapAndThePetsTabSurvivesTheLayoutChange) {
    ownThree();
    // By level the order is hero 1 (5), hero 2 (3) and the main role (1). Left from index 0 wraps
    // to index 2, and right from there wraps back to 0.
    Info model(1, HeroSortType::Level);
    EXPECT_EQ(model.heroIds, (std::vector<std::int32_t>{1, 2, 1000}));
    EXPECT_EQ(model.curIdx, 0);
    model.moveLeft();
    EXPECT_EQ(model.heroId, 1000);
    EXPECT_EQ(model.curIdx, 2);
    model.moveRight();
    EXPECT_EQ(model.heroId, 1);

    // Tab indexes count from 0. A hero keeps its pets on tab 3 and the main role on tab 2, so
    // going from hero 1 to the main role turns 3 into 2, and going back turns 2 into 3. Between
    // two heroes the index stays as it is.
    struct Case {
        std::int32_t from, to, page, landed;
    };
    for (const Case& c : {Case{1, 1000, 3, 2}, Case{1000, 1, 2, 3}, Case{1, 1000, 2, 2}, Case{1, 2, 3, 3}}) {
        Info swipe(c.from, HeroSortType::Default);
        // The open tab has to be set before the hero is switched, since initData adjusts the index
        // it finds.
        swipe.tabIdex = c.page;
        swipe.initData(c.to);
        EXPECT_EQ(swipe.tabIdex, c.landed) << c.from << "->" << c.to << " page " << c.page;
    }
    // Hero 3 is not owned, so it has no place in the list and the index is -1, which must not be
    // used to look into heroIds.
    Info stranger(3, HeroSortType::Default);
    EXPECT_EQ(stranger.curIdx, -1);
}

TEST_F(HeroInfoWindowTest, TheLevelUpButtonSendsOneOrTenLevelsAndTheReplyPlaysTheEffect) {
    ownThree();
    pushBag({{13, 5}});
    auto* window = open(2);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
    ASSERT_NE(binding, nullptr);
    frames(2);
    auto* fourth = binding->getChild("btn_tab4");
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*fourth, engine::ui::probe::drawn()).empty())
        << "a hero shows its fourth tab";
    auto* panel = binding->mc_default;
    EXPECT_EQ(engine::ui::probe::drawnText(*panel->txt_value7), basic()->txtValue7);

    // The mode switch, tapped, turns ten-level mode on and off; each level-up follows the mode shown.
    // The player taps again once the level-up is answered (until then the wait covers the window).
    moraline::UpHeroLevelResp refused;
    refused.set_ret(7);
    refused.set_prelv(3);
    auto* ten = panel->btn_tenlevel;
    auto* one = panel->getChild("btn_onelevel");
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(engine::ui::probe::click(*panel->btn_upGrade)) << tapReaches(*panel->btn_upGrade);
    deliver(ProtoColID::S_UP_TALENT_LEVEL, refused);
    frames(2);
    EXPECT_NE(engine::ui::probe::drawnText(*ten), "") << "the switch draws no caption";
    ASSERT_TRUE(engine::ui::probe::click(*ten)) << tapReaches(*ten);
    // The same text field serves both modes: it shows txtValue8 in ten-level mode and txtValue7 in
    // one-level mode.
    EXPECT_EQ(engine::ui::probe::drawnText(*panel->txt_value7), basic()->txtValue8);
    EXPECT_NE(engine::ui::probe::drawnText(*one), "") << "the switch back draws no caption";
    EXPECT_FALSE(engine::ui::probe::click(*ten)) << "in ten-level mode the switch turns back to one level";
    ASSERT_TRUE(engine::ui::probe::click(*panel->btn_upGrade));
    deliver(ProtoColID::S_UP_TALENT_LEVEL, refused);
    frames(2);
    ASSERT_TRUE(engine::ui::probe::click(*one)) << tapReaches(*one);
    EXPECT_EQ(engine::ui::probe::drawnText(*panel->txt_value7), basic()->txtValue7);
    ASSERT_TRUE(engine::ui::probe::click(*panel->btn_upGrade));
    // Collects the three requests in the order sent; their quickup flags must follow the switch:
    // off, on, off.
    const auto sent = requests<moraline::UpHeroLevelReq>(ProtoColID::S_UP_TALENT_LEVEL);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].heroid(), 2);
    EXPECT_FALSE(sent[0].quickup());
    EXPECT_TRUE(sent[1].quickup());
    EXPECT_FALSE(sent[2].quickup());

    // Answers the third request, which was still open. A refusal must not start the effect, and
    // checking that first makes the effect found further down the work of the good reply.
    deliver(ProtoColID::S_UP_TALENT_LEVEL, refused);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroUpLevel), nullptr);
    // Sent through the model this time. The earlier request has been answered, so a new one goes
    // out before the successful reply arrives.
    ASSERT_TRUE(window->contextData->UpHeroLevelReq());
    moraline::UpHeroLevelResp done;
    done.set_ret(0);
    done.set_prelv(3);
    done.set_curlv(4);
    deliver(ProtoColID::S_UP_TALENT_LEVEL, done);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroUpLevel), nullptr);
    EXPECT_TRUE(binding->heroUpEffect->visible());
}

TEST_F(HeroInfoWindowTest, TheLevelUpEffectSweepsTheBarAndPlaysItsSoundOnce) {
    std::vector<std::string> sounds;
    // Swaps the global clip loader for one that notes the path and returns no clip, so nothing has
    // to be loaded. The lambda refers to the local list, so the real loader must be back in place
    // before that list is gone.
    vell::core::AudioMgr::loadClip() = [&sounds](const std::string& path) -> vell::core::AudioMgr::Clip {
        sounds.push_back(path);
        return nullptr;
    };
    // Level 4 costs 400, so 150 fills a little over a third of the bar. A bar that starts above 0
    // is needed to tell its resting value from the empty start of the sweep.
    auto halfway = hero(2, 3, 2);
    halfway.set_curexp(150);
    pushHeroes({hero(1000, 1), hero(1, 5, 3), halfway});
    pushBag({{13, 5}});
    auto* window = open(2);
    ASSERT_NE(window, nullptr);
    auto* bar = window->getUI<Bnd::game::UIHeroInfoViewUI>()->mc_default->progress_exp;
    const double shown = bar->value();
    ASSERT_GT(shown, 0);
    // Drops the sounds loaded while the window was opening, so that the count at the end covers
    // the level-up alone.
    sounds.clear();
    ASSERT_TRUE(window->contextData->UpHeroLevelReq());
    moraline::UpHeroLevelResp done;
    done.set_ret(0);
    done.set_prelv(3);
    done.set_curlv(4);
    deliver(ProtoColID::S_UP_TALENT_LEVEL, done);
    EXPECT_DOUBLE_EQ(bar->value(), 0) << "the sweep starts empty";
    frames(15);  // a quarter second of the half-second sweep
    EXPECT_GT(bar->value(), 10);
    EXPECT_LT(bar->value(), 90);
    // 45 frames in all are 0.75 s, beyond the end of the sweep. No new hero was pushed, so the bar
    // must come back to the value it had before.
    frames(30);
    EXPECT_DOUBLE_EQ(bar->value(), shown) << "and the bar shows its value again";
    const auto played = std::count_if(sounds.begin(), sounds.end(), [](const std::string& path) {
        return path.find("hero_upgrade") != std::string::npos;
    });
    EXPECT_EQ(played, 1);
    vell::core::AudioMgr::loadClip() = vell::core::AudioMgr::loadResourceClip;
}

// Out of the hero window while its level-up effect plays: the effect's steps stop with it.
TEST_F(HeroInfoWindowTest, LeavingDuringTheLevelUpEffectReadsNothingOfIt) {
    ownThree();
    pushBag({{13, 5}});
    // The this-> is needed: inside the lambda the bare name would mean the variable being
    // declared, not the fixture's method.
    const auto frames = [this](int n) { this->frames(n); };
    // The two callbacks look the window up each time and keep no pointer to it, so they can run
    // again after it has been left. An assertion that fails inside one of them leaves only that
    // callback, not the test.
    waysout::sweep(
        ViewType::HeroInfo, [&] { ASSERT_NE(open(2), nullptr); },
        [&] {
            auto* window = ui->GetGameWindow<HeroInfoView>(ViewType::HeroInfo);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->contextData->UpHeroLevelReq());
            moraline::UpHeroLevelResp done;
            done.set_ret(0);
            done.set_prelv(3);
            done.set_curlv(4);
            deliver(ProtoColID::S_UP_TALENT_LEVEL, done);
        },
        frames, {1, 10, 30, 60});
}

TEST_F(HeroInfoWindowTest, AReplyWithoutAPreviousLevelShowsTheTipAndNoEffect) {
    ownThree();
    pushBag({{13, 5}});
    auto* window = open(2);
    ASSERT_NE(window, nullptr);
    window->contextData->UpHeroLevelReq();
    moraline::UpHeroLevelResp reply;
    reply.set_ret(0);
    // The reply reports success, yet a previous level of 0 gives the effect no level to start
    // from, so the result appears as a tip.
    reply.set_prelv(0);
    deliver(ProtoColID::S_UP_TALENT_LEVEL, reply);
    frames(3);
    EXPECT_NE(ui->GetGameWindow(ViewType::TipsWindow), nullptr);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroUpLevel), nullptr);
}

TEST_F(HeroInfoWindowTest, WithoutExperienceItemsTheButtonSendsNothingAndOpensTheShortageDialog) {
    // The bag is deliberately left without item 13. The hero itself could still level up, at level
    // 3 under a cap of 4, so the lack of items is the one thing that stops the request.
    ownThree();
    auto* window = open(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(
        engine::ui::probe::press(*window->getUI<Bnd::game::UIHeroInfoViewUI>()->mc_default->btn_upGrade));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_UP_TALENT_LEVEL));
    EXPECT_NE(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
}

TEST_F(HeroInfoWindowTest, ThePetTabFollowsAPetReplySentByAnotherWindow) {
    ownThree();
    auto* window = open(2);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab4")));
    EXPECT_TRUE(binding->mc_pet->visible());
    // The list counts lines, not slots: the four slots make one line of three and one of a single
    // slot.
    EXPECT_EQ(binding->mc_pet->numItems(), 2);
    EXPECT_EQ(petTab()->listData[0].list[0].status, Info::SlotStatus::UNLOCK);

    // Another window equips a pet: the pet push changes no hero record, the reply rebuilds the tab.
    pushPets({pet(9001, 2001, 2)});
    moraline::EquipPetResp reply;
    reply.set_ret(0);
    deliver(ProtoColID::S_EQUIP_PET, reply);
    EXPECT_EQ(petTab()->listData[0].list[0].status, Info::SlotStatus::ADD);

    // Closing the window ends the following: a later reply builds nothing.
    DestroyHero(*ui);
    frames(2);
    // Comparing shared pointers compares the objects' identity, so a rebuilt tab would show up
    // even with equal contents. Holding the old one also keeps its address from being reused for a
    // new tab.
    const auto kept = petTab();
    deliver(ProtoColID::S_EQUIP_PET, reply);
    EXPECT_EQ(petTab(), kept);
}

TEST_F(HeroInfoWindowTest, TheMainRoleHasThreeTabsTheThirdShowingItsPets) {
    ownThree();
    auto* window = open(1000);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
    // The main role's pets move up to the third tab, which therefore carries the caption of a
    // hero's fourth.
    EXPECT_EQ(window->contextData->tabLabel3, window->contextData->tabLabel4);
    // The player reads three captions, each on its tab; none is left where the fourth tab is not.
    frames(2);
    const auto screen = engine::ui::probe::drawn();
    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(tab);
        auto* button = binding->getChild("btn_tab" + std::to_string(tab));
        auto* caption = binding->getChild("txt_label" + std::to_string(tab));
        ASSERT_TRUE(button && caption);
        // Button and caption are checked apart, because a hidden button could leave its caption
        // standing alone.
        EXPECT_EQ(engine::ui::probe::drawnOf(*button, screen).empty(), tab == 4);
        EXPECT_EQ(engine::ui::probe::drawnOf(*caption, screen).empty(), tab == 4);
    }
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab3")));
    EXPECT_TRUE(binding->mc_pet->visible());
    EXPECT_FALSE(binding->mc_skill->visible());
    // The third tab is the skill tab for a hero. For the main role it must open the pets without
    // ever building the skill panel.
    EXPECT_EQ(window->skillUI, nullptr);
}

TEST_F(HeroInfoWindowTest, AnIntimacyReplyRaisesTheTextOverTheOpenWindowUntilItCloses) {
    ownThree();
    pushBag({{5001, 5}});
    ASSERT_NE(open(2), nullptr);
    // What the item is used for is told in the request; the reply built below carries just a
    // result and a reward. The request therefore has to go out first for the reply to raise the
    // intimacy text.
    ASSERT_TRUE(bag->UseItemReq(5001, 1, 2, UseItemType::HeroAddIntimacy, nullptr));
    moraline::UseItemResp reply;
    reply.set_ret(0);
    auto* entry = reply.mutable_reward()->add_reward();
    entry->set_itemid(5001);
    entry->set_value("10");
    deliver(ProtoColID::S_USE_ITEM, reply);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroAddIntimacy), nullptr);
    DestroyHero(*ui);
    // The text belongs to the window: destroying the window must end the effect too, not leave it
    // running over whatever comes next.
    frames(2);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroAddIntimacy), nullptr);
}

}  // namespace

namespace {

// The hero push is the server's: a hero, skill or halo level without a next one, a negative talent
// experience or a gold speed that is no amount is refused where it enters, and the window shows the last
// good hero.
TEST_F(HeroInfoWindowTest, AHeroValueOutsideItsSenseKeepsTheLastGoodOne) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Puts the same value into the hero level, the talent experience, the skill level and the halo
    // level, so one case tries four fields together with the gold speed.
    const auto pushed = [](std::int32_t value, const char* speed) {
        auto msg = hero(1, value, 3);
        msg.set_talentexp(value);
        msg.set_profitspeed(speed);
        auto* skill = msg.add_skill();
        skill->set_skillid(1);
        skill->set_level(value);
        auto* halo = msg.add_halo();
        halo->set_haloid(1);
        halo->set_level(value);
        return msg;
    };
    // kept and speedKept are what must be held after the second push. -1 and the smallest value
    // are negative, and the largest has no next level, so all three fall back to 5; 0 and 4 are
    // accepted.
    const struct {
        std::int32_t value;
        const char* speed;
        std::int32_t kept;
        const char* speedKept;
    } cases[] = {
        {-1, "-1", 5, "1"}, {kMin, "abc", 5, "1"}, {kMax, "", 5, "1"}, {0, "0", 0, "0"}, {4, "20", 4, "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A good hero goes in first in each pass, so a refused field falls back to 5 and "1" and
        // not to what the case before left behind. The log is cleared after it, so that only the
        // second push is judged.
        pushHeroes({pushed(5, "1")});
        errors.clear();
        pushHeroes({pushed(c.value, c.speed)});
        EXPECT_EQ(loggedError("HeroDataMsg.level"), c.value != c.kept);
        const auto held = heroes->getHeroById(1);
        ASSERT_NE(held, nullptr);
        for (const std::int64_t v :
             {std::int64_t{held->data.level()}, std::int64_t{held->data.skill(0).level()},
              std::int64_t{held->data.halo(0).level()}})
            EXPECT_EQ(v, c.kept);
        // Experience needs no next value, so the largest number is accepted here while the levels
        // in the same push fall back to 5. Only the negative ones are refused.
        EXPECT_EQ(held->data.talentexp(), c.value < 0 ? 5 : c.value) << "a count has no next to keep";
        EXPECT_EQ(held->data.profitspeed(), c.speedKept);
        auto* window = open(1);
        ASSERT_NE(window, nullptr);
        auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
        ASSERT_TRUE(binding && binding->txt_name);
        // Checks the level the window itself shows, so the value kept in the record also has to
        // reach the name line.
        EXPECT_EQ(binding->txt_name->var("level"), std::to_string(c.kept));
        DestroyHero(*ui);
        frames(2);
    }
}

// A talent level is the server's count: one outside a count's range shows 0 and its points 0, and the
// points of a large level are computed without overflow.
TEST_F(HeroInfoWindowTest, TheTalentTabShowsNoNegativeLevelNorOverflowedPoints) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // A negative level shows as 0; any other is shown as it came, up to the largest 32-bit value.
    const struct {
        std::int32_t level;
        std::int32_t shown;
    } cases[] = {{-1, 0}, {std::numeric_limits<std::int32_t>::min(), 0}, {kMax, kMax}, {3, 3}};
    for (const auto& c : cases) {
        auto msg = hero(1, 5, 3);
        auto* talent = msg.add_talent();
        talent->set_pos(1);
        talent->set_talentid(1);
        talent->set_level(c.level);
        Info::HeroTalentInfoCxtData tab;
        tab.init(*HeroData::parse(msg));
        ASSERT_EQ(tab.listData.size(), 1u) << c.level;
        EXPECT_EQ(tab.listData[0].level, c.shown) << c.level;
        // The points are star times level. They are multiplied in 64 bits because even 2 *
        // 2147483647 = 4294967294 is too large for 32.
        EXPECT_EQ(tab.listData[0].point, std::to_string(std::int64_t{tab.listData[0].star} * c.shown))
            << c.level;
    }
}

}  // namespace

namespace {

// A script makes the skill and pet tab models and sends their requests: the intimacy item it picked
// for its hero, and the pet taken off its hero; a count that does not fit the request sends nothing.
TEST_F(HeroInfoWindowTest, AScriptSendsTheIntimacyItemAndThePetRequests) {
    namespace es = engine::script;
    // No window is opened: the script creates the two models itself, so they have to send their
    // requests without any view behind them.
    es::LuaState env;
    es::bindClass<HeroInfoViewCxtData::HeroSkillInfoCxtData>(env);
    es::bindClass<HeroInfoViewCxtData::HeroPetInfoCxtData>(env);
    // The item is picked before it is used, so the first call sends 3 of item 4004 for hero 1. 1
    // << 40 has its low 32 bits all zero, so cutting it down would turn it into a count of 0; the
    // call must send nothing instead.
    ASSERT_TRUE(env.run(R"(
        local skill = HeroSkillInfoCxtData()
        skill.heroId = 1
        skill:setDefaultItem(4004)
        skill:HeroInfoUseItem(3)
        skill:HeroInfoUseItem(1 << 40)
        HeroPetInfoCxtData():EquipPetReq(9002)
    )",
                        "fix"))
        << env.lastError();
    const auto used = requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM);
    ASSERT_EQ(used.size(), 1u) << "the count past 32 bits is not sent";
    EXPECT_EQ(used[0].itemid(), 4004);
    EXPECT_EQ(used[0].num(), 3);
    EXPECT_EQ(used[0].target(), 1);
    const auto equipped = requests<moraline::EquipPetReq>(ProtoColID::S_EQUIP_PET);
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0].petid(), 9002);
    // The script passes a pet id alone. Hero 0 and position 0 in the request are what takes the
    // pet off.
    EXPECT_EQ(equipped[0].heroid(), 0);
    EXPECT_EQ(equipped[0].pos(), 0);
}

}  // namespace

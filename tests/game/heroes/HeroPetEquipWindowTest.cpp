/*
 * Checks the window that puts a pet into a hero's slot, and the small dialog that takes one out.
 * Whether the slot already holds a pet decides between two modes, give and change, which differ in
 * panel, row button, order and marks. Tests push heroes and pets first, then build the model or
 * open the window for a hero and a slot number. A choice sends a request, and the window's fate
 * depends on the answer a test delivers. In these tests pet ids are in the 9000s and table numbers
 * in the 2000s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/Language.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroPetEquipView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using Model = HeroPetEquipViewCxtData;
using vell::ui::ViewType;

// Whether the window draws the give layout's panel (the change layout draws the slot's pet instead).
bool drawsGiveLayout(const Bnd::game::UIHeroPetEquipView& binding) {
    // Asks what is really drawn instead of trusting the model's mode, so a window in the right
    // mode with the wrong panel is caught. A missing panel counts as not drawn.
    const auto* panel = binding.getChild("frame_grant");
    return panel && !engine::ui::probe::drawnOf(*panel).empty();
}

class HeroPetEquipWindowTest : public heroestest::HeroGrowthFixture {
  protected:
    HeroPetEquipWindowTest() {
        // Pets with levels 2001 (+100), 2002 (+250), 2003 (+100); rare 2101 with stars.
        petTable({{2001, 1, "1", "100", "-1", "1"},
                  {2002, 1, "2", "250", "-1", "1"},
                  {2003, 1, "3", "100", "-1", "1"},
                  {2101, 2, "1", "0,100,200", "500,1000,1500", "1"}});
    }
    // A pet sitting in slot pos of a hero. Free pets are made with pet() and no hero.
    static moraline::PetDataMsg placed(std::int64_t id, int no, int heroId, int pos) {
        auto p = pet(id, no, heroId);
        p.set_pos(pos);
        return p;
    }
};

TEST_F(HeroPetEquipWindowTest, GiveModeListsFreePetsByRowAndChangeModeMarksTheBetterOnes) {
    pushHeroes({hero(1000), hero(1), hero(2)});
    // Hero 1 has 9001 in slot 0 and nothing in slot 1, so one push serves both modes: slot 1 opens
    // to give, slot 0 to change. 9004 sits with hero 2 and must not be offered to hero 1 either.
    pushPets({placed(9001, 2001, 1, 0), pet(9002, 2002), pet(9003, 2003), placed(9004, 2101, 2, 0)});
    Model give(1, 1);
    EXPECT_EQ(give.windowType, Model::WindowType::grantPet);
    ASSERT_EQ(give.singelPetDatas.size(), 2u);      // pets with a hero are not offered
    // petNo holds the id of the pet itself, such as 9003, not its number in the table.
    EXPECT_EQ(give.singelPetDatas[0].petNo, 9003);  // row 3 before row 2
    // With no pet in the slot there is nothing to compare with, so no entry is marked up or down.
    for (const auto& entry : give.singelPetDatas) {
        EXPECT_EQ(entry.cUpdown, Model::Status::None);
        EXPECT_EQ(entry.cHasHero, 1);
        EXPECT_TRUE(entry.heroImage.empty());
    }
    // The slot holds pet 2001 (+100): 2002 (+250) is better, 2003 (+100) is not.
    Model change(1, 0);
    EXPECT_EQ(change.windowType, Model::WindowType::changePet);
    ASSERT_EQ(change.singelPetDatas.size(), 2u);
    // The change mode orders the same two pets the other way round, with the better one first.
    EXPECT_EQ(change.singelPetDatas[0].petNo, 9002);
    EXPECT_EQ(change.singelPetDatas[0].cUpdown, Model::Status::Up);
    // An equal bonus counts as down: 100 against the slot's 100 is no gain.
    EXPECT_EQ(change.singelPetDatas[1].cUpdown, Model::Status::Down);
    // These are the figures of the pet in the slot, not of a pet on offer.
    EXPECT_EQ(change.txt_fashionAdd, "100");
    EXPECT_EQ(change.txt_fashionPer, "1%");
    // A rare pet at star 1: its fixed and percentage entries of that star.
    Model rare(2, 0);
    EXPECT_EQ(rare.petType, 1);
    // Star 1 takes the first entry of "0,100,200", which is 0.
    EXPECT_EQ(rare.txt_fashionAdd, "0");
}

// In both modes every row is drawn whole across the list and its button is reached by a tap; the slot's
// own pet is drawn only while the slot holds one.
TEST_F(HeroPetEquipWindowTest, RowsFitTheListAndTheSlotPetShowsOnlyInTheChangeMode) {
    pushHeroes({hero(1000), hero(1)});
    pushPets({placed(9001, 2001, 1, 0), pet(9002, 2002), pet(9003, 2003)});
    struct Case {
        int pos;
        Model::WindowType mode;
    };
    // Slot 1 is empty and slot 0 holds 9001, so each mode lists the same two free pets.
    for (const Case& c : {Case{1, Model::WindowType::grantPet}, Case{0, Model::WindowType::changePet}}) {
        showHeroPetEquipView(*ui, 1, c.pos);
        frames(30);
        auto* w = window<HeroPetEquipView>(ViewType::HeroPetEquip);
        ASSERT_NE(w, nullptr);
        auto* binding = w->getUI<Bnd::game::UIHeroPetEquipView>();
        ASSERT_EQ(drawsGiveLayout(*binding), c.mode == Model::WindowType::grantPet) << c.pos;
        // The panel and the slot's pet are checked separately, since the give mode must show the
        // one without the other.
        EXPECT_EQ(binding->petMc->displayed(), c.mode == Model::WindowType::changePet) << c.pos;
        const auto list = drawnlayout::rootBox(*binding->list_pets);
        ASSERT_EQ(binding->list_pets->numItems(), 2) << c.pos;
        for (int i = 0; i < binding->list_pets->numItems(); ++i) {
            auto* item = dynamic_cast<Bnd::game::UIHeroPetItem*>(binding->list_pets->itemObject(i));
            ASSERT_NE(item, nullptr);
            const auto row = drawnlayout::rootBox(*item);
            EXPECT_GE(row.x, list.x) << c.pos << " row " << i;
            EXPECT_LE(row.right(), list.right()) << c.pos << " row " << i;
            // A row holds a button for each mode, and the one that belongs to the current mode is
            // measured and tapped.
            auto* button = c.mode == Model::WindowType::grantPet ? item->btn_choose : item->btn_change;
            // The screen is captured again for each row, because the tap and the answer of the row
            // before have come in between.
            const auto box = drawnlayout::drawnBox(*button, engine::ui::probe::drawn());
            EXPECT_LE(box.right(), list.right()) << c.pos << " row " << i;
            EXPECT_FALSE(engine::ui::probe::drawnText(*button).empty()) << c.pos << " row " << i;
            // A tap goes to the place where the button stands, so a button covered by something
            // else fails here and the fault says why.
            const auto tap = engine::ui::probe::tap(*button);
            EXPECT_TRUE(tap) << tap.fault;
            // The request's veil goes with its refusal.
            moraline::EquipPetResp refused;
            // A result other than 0 leaves the window open for the next row. A success would close
            // it after the first.
            refused.set_ret(3);
            deliver(ProtoColID::S_EQUIP_PET, refused);
            frames(30);
        }
        // The window is hidden between the modes, so the second one is opened from the start and
        // not changed over from the first.
        ui->HideWindow(ViewType::HeroPetEquip);
        frames(30);
    }
}

// Four free pets stand whole in the list in either mode, the list inside the dialog's panel; in the
// change mode each row marks whether its pet is better than the slot's, in the give mode none does.
TEST_F(HeroPetEquipWindowTest, FourPetsStandWholeInThePanelAndTheChangeModeMarksTheBetter) {
    pushHeroes({hero(1000), hero(1)});
    // 9001 fills slot 0 and the other four are free. 9004 has the same number as the slot's pet,
    // so an equal pet is among the rows, and 9005 brings in the rare kind.
    pushPets({placed(9001, 2001, 1, 0), pet(9002, 2002), pet(9003, 2003), pet(9004, 2001), pet(9005, 2101)});
    for (int pos : {1, 0}) {
        SCOPED_TRACE(pos);
        showHeroPetEquipView(*ui, 1, pos);
        frames(30);
        auto* w = window<HeroPetEquipView>(ViewType::HeroPetEquip);
        ASSERT_TRUE(w && w->contextData);
        auto* binding = w->getUI<Bnd::game::UIHeroPetEquipView>();
        const bool change = pos == 0;
        // The window holds a panel for each mode. One must be displayed and the other not, or the
        // two would lie over each other.
        auto* frame = binding->getChild(change ? "frame" : "frame_grant");
        ASSERT_TRUE(frame && frame->displayed());
        EXPECT_FALSE(binding->getChild(change ? "frame_grant" : "frame")->displayed());
        const auto screen = engine::ui::probe::drawn();
        const auto panel = drawnlayout::rootBox(*frame);
        const auto list = drawnlayout::rootBox(*binding->list_pets);
        EXPECT_TRUE(drawnlayout::drawnOn(*binding->list_pets, panel, screen)) << "the list leaves the panel";
        EXPECT_TRUE(drawnlayout::drawnOn(*binding->txt_title, panel, screen));
        EXPECT_TRUE(drawnlayout::drawnOn(*binding->getChild("band_kind"), panel, screen))
            << "the kind's band leaves the panel";
        ASSERT_EQ(binding->list_pets->numItems(), 4);
        // The entries stand in the same order as the rows, so index i names the same pet in both.
        const auto& entries = w->contextData->singelPetDatas;
        for (int i = 0; i < 4; ++i) {
            auto* item = dynamic_cast<Bnd::game::UIHeroPetItem*>(binding->list_pets->itemObject(i));
            ASSERT_NE(item, nullptr);
            const auto row = drawnlayout::rootBox(*item);
            EXPECT_GE(row.y, list.y) << "row " << i;
            // Half a unit is allowed at the bottom edge for rounding.
            EXPECT_LE(row.bottom(), list.bottom() + 0.5f) << "row " << i << " is cut";
            // Both marks are read and joined, so a row that draws the two at once gives two arrows
            // and fails, as does a row with none in the change mode.
            const auto marks = engine::ui::probe::drawnText(*item->getChild("mark_up")) +
                               engine::ui::probe::drawnText(*item->getChild("mark_down"));
            const char* expected = !change ? "" : entries[i].cUpdown == Model::Status::Up ? "▲" : "▼";
            EXPECT_EQ(marks, expected) << "row " << i;
            // Every pet offered is with no hero: no hero's card stands in its row.
            EXPECT_TRUE(engine::ui::probe::drawnOf(*item->com_heroItem).empty()) << "row " << i;
        }
        ui->HideWindow(ViewType::HeroPetEquip);
        frames(30);
    }
}

// Each pet is named once where the player reads it: in its row of the list, whatever its kind, and
// in the change mode's panel of the pet in the slot; the give mode shows no such panel.
TEST_F(HeroPetEquipWindowTest, EachPetIsNamedOnceInItsRowAndInTheSlotsPanel) {
    pushHeroes({hero(1000), hero(1)});
    // The free pets are one of each kind, as a row has two name fields and the kind may decide
    // which of them is used.
    pushPets({placed(9001, 2001, 1, 0), pet(9002, 2002), pet(9005, 2101)});
    // Counts the names drawn over both fields: 1 is right, 2 means the pet is named twice and 0
    // that it has no name.
    const auto names = [](engine::ui::UiObject* first, engine::ui::UiObject* second) {
        return drawnlayout::drawnTexts(*first).size() + drawnlayout::drawnTexts(*second).size();
    };
    for (int pos : {1, 0}) {
        SCOPED_TRACE(pos);
        showHeroPetEquipView(*ui, 1, pos);
        frames(30);
        auto* w = window<HeroPetEquipView>(ViewType::HeroPetEquip);
        ASSERT_NE(w, nullptr);
        auto* binding = w->getUI<Bnd::game::UIHeroPetEquipView>();
        ASSERT_EQ(binding->list_pets->numItems(), 2);
        for (int i = 0; i < binding->list_pets->numItems(); ++i) {
            auto* item = dynamic_cast<Bnd::game::UIHeroPetItem*>(binding->list_pets->itemObject(i));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(names(item->txt_petName1, item->txt_petName2), 1u) << "row " << i;
        }
        // The mode is taken from what is drawn and then compared with the slot: 0 is filled, 1 is
        // empty.
        const bool change = !drawsGiveLayout(*binding);
        EXPECT_EQ(change, pos == 0);
        EXPECT_EQ(names(binding->txt_petName1, binding->txt_petName2), change ? 1u : 0u);
        // The bonus text belongs to the panel of the slot's pet, so it must go away together with
        // the name.
        EXPECT_EQ(drawnlayout::drawnTexts(*binding->txt_fashion1).size(), change ? 1u : 0u);
        ui->HideWindow(ViewType::HeroPetEquip);
        frames(30);
    }
}

// A pet whose flat bonus is none ("-1") or below zero draws the bonus it adds, 0, never the table's entry.
TEST_F(HeroPetEquipWindowTest, APetWithoutAFlatBonusDrawsItAsZero) {
    // 2001 is the ordinary pet to compare with. The other two have a flat entry of -1 and -5 next
    // to real percentages.
    petTable({{2001, 1, "1", "100", "-1", "1"},
              {2102, 2, "1", "-1", "500,1000", "1"},
              {2103, 2, "1", "-5", "500", "1"}});
    pushHeroes({hero(1000), hero(1)});
    pushPets({pet(9002, 2001), pet(9006, 2102), pet(9007, 2103)});
    // No pet is with a hero here, so slot 0 is empty and all three pets are offered.
    showHeroPetEquipView(*ui, 1, 0);
    frames(30);
    auto* w = window<HeroPetEquipView>(ViewType::HeroPetEquip);
    ASSERT_TRUE(w && w->contextData);
    auto* binding = w->getUI<Bnd::game::UIHeroPetEquipView>();
    ASSERT_EQ(binding->list_pets->numItems(), 3);
    // Keyed by pet id, so the check does not depend on the order of the rows.
    std::map<std::int64_t, std::string> drawn;
    for (int i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<Bnd::game::UIHeroPetItem*>(binding->list_pets->itemObject(i));
        ASSERT_NE(item, nullptr);
        drawn[w->contextData->singelPetDatas[i].petNo] = engine::ui::probe::drawnText(*item->txt_fashionAdd);
    }
    EXPECT_EQ(drawn, (std::map<std::int64_t, std::string>{{9002, "100"}, {9006, "0"}, {9007, "0"}}));
}

TEST_F(HeroPetEquipWindowTest, PetsOnShowComeLastWithTheirOwnCountdowns) {
    pushHeroes({hero(1000), hero(1)});
    auto shownPet = pet(9002, 2002);
    // The end of the show lies 600 ahead of now, so the pet is still on show when the model is
    // built.
    shownPet.set_showtime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 600));
    pushPets({shownPet, pet(9003, 2003)});
    Model give(1, 0);
    ASSERT_EQ(give.singelPetDatas.size(), 2u);
    EXPECT_EQ(give.singelPetDatas[1].petNo, 9002);
    EXPECT_EQ(give.singelPetDatas[1].cStatus, 1);
    // The timer belongs to the entry of the pet on show. An entry without a show has none, so code
    // that uses it must allow for null.
    EXPECT_NE(give.singelPetDatas[1].showTimer, nullptr);
    EXPECT_EQ(give.singelPetDatas[0].showTimer, nullptr);
}

TEST_F(HeroPetEquipWindowTest, AChoiceSendsTheSlotAndOnlyASuccessClosesTheWindow) {
    pushHeroes({hero(1000), hero(1)});
    pushPets({pet(9002, 2002)});
    showHeroPetEquipView(*ui, 1, 0);
    auto* w = window<HeroPetEquipView>(ViewType::HeroPetEquip);
    ASSERT_NE(w, nullptr);
    auto* binding = w->getUI<Bnd::game::UIHeroPetEquipView>();
    // One free pet is listed, so the hint for an empty list stays hidden.
    EXPECT_FALSE(binding->mc_txtTip->visible());
    auto* item = dynamic_cast<Bnd::game::UIHeroPetItem*>(binding->list_pets->itemObject(0));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_choose));
    auto sent = requests<moraline::EquipPetReq>(ProtoColID::S_EQUIP_PET);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries three things: which pet, for which hero and into which slot.
    EXPECT_EQ(sent[0].petid(), 9002);
    EXPECT_EQ(sent[0].heroid(), 1);
    EXPECT_EQ(sent[0].pos(), 0);
    moraline::EquipPetResp refused;
    // The first answer refuses. The window must stay, with the same row still able to send, which
    // the second press relies on.
    refused.set_ret(3);
    deliver(ProtoColID::S_EQUIP_PET, refused);
    frames(30);
    EXPECT_TRUE(w->isShown);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_choose));
    moraline::EquipPetResp done;
    // 0 is success, and the frames after it give the window time to close before it is checked.
    done.set_ret(0);
    deliver(ProtoColID::S_EQUIP_PET, done);
    frames(30);
    EXPECT_FALSE(w->isShown);

    // No free pet: the hint with the pet-room link shows.
    pushPets({placed(9002, 2002, 1, 0)});
    // The only pet sits in slot 0, so slot 1 opens in the give mode with nothing to list.
    showHeroPetEquipView(*ui, 1, 1);
    auto* empty = window<HeroPetEquipView>(ViewType::HeroPetEquip);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getUI<Bnd::game::UIHeroPetEquipView>()->mc_txtTip->visible());
}

TEST_F(HeroPetEquipWindowTest, ASlotPetWhoseNumberHasNoRowIsRefusedAndTheSlotOffered) {
    pushHeroes({hero(1000), hero(1)});
    pushPets({placed(9001, 2001, 1, 0), pet(9003, 2003)});
    // The table now lacks the slot's pet 2001.
    petTable({{2003, 1, "3", "100", "-1", "1"}});
    // Drops what was logged during the setup, so the refusal found below comes from opening the
    // window or using it.
    errors.clear();
    showHeroPetEquipView(*ui, 1, 0);
    auto* w = window<HeroPetEquipView>(ViewType::HeroPetEquip);
    ASSERT_NE(w, nullptr);
    auto* binding = w->getUI<Bnd::game::UIHeroPetEquipView>();
    // The give layout, as for an empty slot: no pet of the slot is shown.
    EXPECT_TRUE(drawsGiveLayout(*binding));
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_title),
              vell::core::Language::getText("hero_txt_zycw"));
    // The pet without a row is with the hero, so it is not among the offers and only 9003 remains.
    ASSERT_EQ(binding->list_pets->numItems(), 1);
    auto* item = dynamic_cast<Bnd::game::UIHeroPetItem*>(binding->list_pets->itemObject(0));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_choose));
    auto sent = requests<moraline::EquipPetReq>(ProtoColID::S_EQUIP_PET);
    ASSERT_EQ(sent.size(), 1u);
    // The slot can still be used: the choice goes out like one for an empty slot.
    EXPECT_EQ(sent[0].petid(), 9003);
    // The message names both the pet's id and its table number. It is searched for among the
    // errors, so other messages may stand beside it.
    const std::string refusal = "pet equip: pet 9001 of number 2001 has no table row; refused";
    EXPECT_NE(std::find(errors.begin(), errors.end(), refusal), errors.end())
        << ::testing::PrintToString(errors);
}

// Taking off uses the same request as putting on, told apart by its hero: 0 means that the pet
// goes to no hero.
TEST_F(HeroPetEquipWindowTest, TheTakeOffTipSendsThePetAloneAndClosesAtOnce) {
    pushHeroes({hero(1000), hero(1)});
    pushPets({placed(9002, 2002, 1, 0)});
    // The dialog is given just the pet's id, without the hero or the slot.
    showHeroPetPutOffTipView(*ui, 9002);
    auto* w = window<HeroPetPutOffTipsView>(ViewType::HeroPetPutOffTips);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*w->getUI<Bnd::game::UIHeroPetPutOffTipsView>()->btn_ok));
    const auto sent = requests<moraline::EquipPetReq>(ProtoColID::S_EQUIP_PET);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].petid(), 9002);
    EXPECT_EQ(sent[0].heroid(), 0);
    EXPECT_EQ(sent[0].pos(), 0);
    frames(30);
    // No answer was delivered, so the dialog closes on the press itself, unlike the choice window,
    // which waits for a success.
    EXPECT_EQ(ui->GetGameWindow(ViewType::HeroPetPutOffTips), nullptr);
}

}  // namespace

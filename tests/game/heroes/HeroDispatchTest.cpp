/*
 * Checks the dialog that puts a hero into a shop slot, first through its data model
 * HeroDispatchViewCxtData alone, then through the open window. The fixture constructor pushes the
 * heroes and one shop as server messages, so each test starts from the same roster. A window test
 * opens the dialog, runs some frames, finds the window by its ViewType and then compares its bound
 * parts and drawn output with the model. Taps are checked by reading back the recorded requests,
 * and replies are fed in with deliver. Requests pile up over a test, so their order or the last
 * one matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroDispatchView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace {

using Model = HeroDispatchViewCxtData;
using vell::ui::ViewType;

class HeroDispatchTest : public heroestest::HeroesFixture {
  protected:
    // Components are registered before a test opens a window. Hero 3 counts as working only
    // because the shop message names it; its own hero message says nothing of work.
    HeroDispatchTest() {
        ui->regisiterComponents();
        // The main role; hero 1 with a high star bonus and a low income, 2 and 3 alike, 3 at work in 1001.
        auto speed = [](moraline::HeroDataMsg msg, const char* text) {
            msg.set_profitspeed(text);
            // Ten times the id makes the expected order easy to work out: hero 1000 has 10000,
            // hero 3 has 30, hero 2 has 20 and hero 1 has 10.
            msg.set_fashionvalue(msg.heroid() * 10);
            return msg;
        };
        pushHeroes({speed(hero(1000, 1, 1), "1"), speed(hero(1, 1, 3), "1"), speed(hero(2, 1, 1), "9"),
                    speed(hero(3, 1, 1), "9")});
        moraline::BuildingDataListMsg shops;
        auto* shop = shops.add_buildingdata();
        shop->set_buildingid(1001);
        shop->set_star(1);
        shop->set_level(1);
        shop->add_hero(3);
        shop->set_basegoldspeed("1");
        shop->set_totalgoldspeed("1");
        deliver(205, shops);
    }
    // Keeps the list's order, so one comparison proves both who is offered and in what order.
    static std::vector<std::int32_t> ids(const Model& m) {
        std::vector<std::int32_t> out;
        for (const auto& h : m.heroList) out.push_back(h.id);
        return out;
    }
};

TEST_F(HeroDispatchTest, CandidatesAreMarkedAgainstTheSlotsHeroAndWorkersComeLast) {
    // The arguments are the building, the slot position and the hero now in the slot, where 0
    // stands for an empty slot. With nobody to compare against, each candidate keeps the status
    // None.
    Model empty(1001, 0, 0);
    EXPECT_EQ(empty.type, Model::DispatchType::New);
    // Free heroes first by fashion value, then the one at work.
    EXPECT_EQ(ids(empty), (std::vector<std::int32_t>{1000, 2, 1, 3}));
    for (const auto& h : empty.heroList) EXPECT_EQ(h.status, Model::Status::None) << h.id;
    // Hero 3 has more fashion value than heroes 1 and 2 (30 against 20 and 10) and still ends up
    // last, because being at work outranks the value in the sort. Only such a hero carries a
    // building name.
    EXPECT_EQ(empty.heroList.back().type, Model::StatusType::Dispatch);
    EXPECT_FALSE(empty.heroList.back().buildeName.empty());
    EXPECT_TRUE(empty.heroList.front().buildeName.empty());

    Model occupied(1001, 1, 2);
    EXPECT_EQ(occupied.type, Model::DispatchType::Instead);
    EXPECT_EQ(ids(occupied), (std::vector<std::int32_t>{1000, 1, 3}));  // the slot's own hero is left out
    struct Case {
        std::int32_t id;
        Model::Status status;
    };
    // The slot's hero 2 has income 9 and star 1. Hero 1 earns just 1 but has star 3, so it is
    // marked Up. Hero 3 equals hero 2 in both figures, which shows that a tie counts as Down, and
    // hero 1000 is lower in income with the same star.
    for (const Case& c : {Case{1, Model::Status::Up},  // a higher bonus wins over a lower income
                          Case{3, Model::Status::Down}, Case{1000, Model::Status::Down}})
        for (const auto& h : occupied.heroList) {
            // An id missing from the list would check nothing here; the comparison of ids above is
            // what proves that all three are present.
            if (h.id != c.id) continue;
            EXPECT_EQ(h.status, c.status) << c.id;
        }
    EXPECT_EQ(occupied.heroData.heroId, 2);
    // The income arrives as the text "9" and is held as a number.
    EXPECT_EQ(occupied.heroData.speed, 9);
}

TEST_F(HeroDispatchTest, ACardSendsItsHeroTheRecallSendsNoneAndAnyReplyCloses) {
    // Each tap waits for its reply under the loading mask; any reply closes the window.
    const auto open = [this]() -> Bnd::game::UIHeroDispatchViewUI* {
        // A window that has been closed may still be found, so isShown is tested as well and the
        // caller gets null for both a missing and a hidden window.
        showHeroDispatchView(*ui, 1001, 2, 2);
        frames(5);
        auto* window = ui->GetGameWindow<HeroDispatchView>(ViewType::HeroDispatch);
        return window && window->isShown ? window->getUI<Bnd::game::UIHeroDispatchViewUI>() : nullptr;
    };
    const auto replyCloses = [this] {
        moraline::SendHeroIntoBuildingResp refused;
        // A result other than 0 is used on purpose: even a refusal has to close the window, not
        // just a success.
        refused.set_ret(3);
        deliver(ProtoColID::S_SEND_TALENT_INTO_BUILDING, refused);
        frames(30);
        auto* after = ui->GetGameWindow(ViewType::HeroDispatch);
        return after == nullptr || !after->isShown;
    };
    auto* binding = open();
    ASSERT_NE(binding, nullptr);
    auto* window = ui->GetGameWindow<HeroDispatchView>(ViewType::HeroDispatch);
    // Four heroes are owned and the slot's own hero 2 is left out, which leaves three cards.
    ASSERT_EQ(binding->list_card->numItems(), 3);
    ASSERT_EQ(window->getButton("hero1"), binding->list_card->itemObject(1));
    // The number in the button name is the card's index, not a hero id, and it matches the index
    // in heroList. The id is read before the tap because the reply closes the window.
    const int chosen = window->contextData->heroList[1].id;
    const auto card = engine::ui::probe::tap(*window->getButton("hero1"));
    ASSERT_TRUE(card) << card.fault;
    EXPECT_TRUE(replyCloses());

    // A slot a hero works in offers the recall.
    binding = open();
    ASSERT_NE(binding, nullptr);
    EXPECT_FALSE(engine::ui::probe::drawnText(*binding->btn_calllback).empty());
    const auto recall = engine::ui::probe::tap(*binding->btn_calllback);
    ASSERT_TRUE(recall) << recall.fault;
    EXPECT_TRUE(replyCloses());
    const auto sent = requests<moraline::SendHeroIntoBuildingReq>(ProtoColID::S_SEND_TALENT_INTO_BUILDING);
    // Both taps are in the record in the order they were made: the card first, then the recall,
    // which is the same request with hero 0.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].buildingid(), 1001);
    EXPECT_EQ(sent[0].heroid(), chosen);
    EXPECT_EQ(sent[0].pos(), 2);
    EXPECT_EQ(sent[1].heroid(), 0);
}

TEST_F(HeroDispatchTest, TheJumpFormOpensAnEmptySlotByItsNumber) {
    // The jump form passes text, and std::any keeps the exact type it is given, so the values are
    // wrapped in std::string; a bare literal would be stored as a const char pointer.
    ASSERT_TRUE(
        ui->ShowWindow(ViewType::HeroDispatch, std::vector<std::any>{std::string("12"), std::string("3")}));
    frames(5);
    auto* window = ui->GetGameWindow<HeroDispatchView>(ViewType::HeroDispatch);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contextData->buildeId, 12);
    // Slot numbers in the jump form start at 1 and positions at 0, so "3" becomes 2.
    EXPECT_EQ(window->contextData->pos, 2);
    EXPECT_EQ(window->contextData->heroId, 0);
    EXPECT_EQ(window->contextData->type, Model::DispatchType::New);
}

TEST_F(HeroDispatchTest, TheWindowShowsItsTitleAndTheSlotsHeroIcon) {
    showHeroDispatchView(*ui, 1001, 2, 2);
    frames(5);
    auto* window = ui->GetGameWindow<HeroDispatchView>(ViewType::HeroDispatch);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroDispatchViewUI>();
    ASSERT_NE(binding, nullptr);
    const Model& m = *window->contextData;
    auto* title = binding->mc_title ? binding->mc_title->getChild("txt_title") : nullptr;
    ASSERT_NE(title, nullptr) << "the title bar has no title text";
    // Without this, the comparison of the drawn text would also pass if both sides were empty. The
    // icon's address is guarded in the same way below.
    EXPECT_FALSE(m.title.empty());
    EXPECT_EQ(engine::ui::probe::drawnText(*title), m.title);
    // The slot's own hero, whom a new one replaces.
    auto* icon = binding->mc_item ? binding->mc_item->getChild("loader_img") : nullptr;
    ASSERT_NE(icon, nullptr) << "the slot's hero icon has no picture place";
    const auto* picture = window->getResInfo(icon);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->url, m.heroData.icon);
    EXPECT_FALSE(m.heroData.icon.empty());
}

}  // namespace

// Each card draws how its hero compares with the slot's: a green mark for one who would raise it, a
// red one for one who would not, none for an empty slot; a hero at work in a shop is dimmed, and the
// row's income reads in the mark's colour.
TEST_F(HeroDispatchTest, EachCardDrawsItsHerosComparisonAndWhetherItWorks) {
    using engine::ui::probe::drawnOf;
    const auto green = engine::ui::Color::parse("#ff2e9e48"), red = engine::ui::Color::parse("#ffd03a3a");
    // An empty mark means that neither the mark nor the band may be drawn at all.
    struct Case {
        std::int32_t slotHero, id;
        std::optional<engine::ui::Color> mark;
        bool dimmed;
    };
    for (const Case& c : {Case{2, 1, green, false}, Case{2, 1000, red, false}, Case{2, 3, red, true},
                          Case{0, 2, std::nullopt, false}, Case{0, 3, std::nullopt, true}}) {
        showHeroDispatchView(*ui, 1001, 1, c.slotHero);
        frames(5);
        auto* window = ui->GetGameWindow<HeroDispatchView>(ViewType::HeroDispatch);
        ASSERT_TRUE(window && window->isShown);
        auto* binding = window->getUI<Bnd::game::UIHeroDispatchViewUI>();
        const auto& list = window->contextData->heroList;
        const auto at = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.id == c.id; });
        ASSERT_NE(at, list.end()) << c.id;
        // The cards and the text rows are two separate lists filled in the same order, so one
        // index from the model reaches both parts of a hero.
        const int i = static_cast<int>(at - list.begin());
        auto* card = dynamic_cast<engine::ui::Component*>(binding->list_card->itemObject(i));
        auto* row = dynamic_cast<Bnd::common::UIHeroDispatchCardText*>(binding->list_txt->itemObject(i));
        ASSERT_TRUE(card && row) << c.id;
        // One capture of the screen serves the mark, the band, the income and the dimmer, so they
        // are all judged on the same picture.
        const auto screen = engine::ui::probe::drawn();
        const auto mark = drawnOf(*card->getChild("mark_status"), screen);
        const auto band = drawnOf(*row->getChild("band_status"), screen);
        const auto income = drawnOf(*row->txt_value2, screen);
        ASSERT_EQ(income.size(), 1u) << c.id;
        if (c.mark) {
            ASSERT_EQ(mark.size(), 1u) << c.id;
            EXPECT_EQ(mark[0].color, c.mark) << c.id;
            ASSERT_EQ(band.size(), 1u) << c.id;
            EXPECT_EQ(band[0].color, c.mark) << c.id;
            EXPECT_EQ(income[0].color, c.mark) << c.id;
        } else {
            EXPECT_TRUE(mark.empty()) << c.id;
            EXPECT_TRUE(band.empty()) << c.id;
            // The income is still drawn for an empty slot; it just must not take either of the
            // comparison colours.
            EXPECT_NE(income[0].color, green) << c.id;
            EXPECT_NE(income[0].color, red) << c.id;
        }
        EXPECT_EQ(drawnOf(*card->getChild("dim_dispatched"), screen).empty(), !c.dimmed) << c.id;
        if (c.dimmed) {
            // The dimmer takes no tap: the card under it still sends its hero.
            const auto tap = engine::ui::probe::tap(*card);
            ASSERT_TRUE(tap) << tap.fault;
            const auto sent =
                requests<moraline::SendHeroIntoBuildingReq>(ProtoColID::S_SEND_TALENT_INTO_BUILDING);
            ASSERT_FALSE(sent.empty());
            // Two of the cases are dimmed and earlier requests stay recorded, so only the last one
            // belongs to this tap.
            EXPECT_EQ(sent.back().heroid(), c.id);
            moraline::SendHeroIntoBuildingResp done;
            done.set_ret(0);
            deliver(ProtoColID::S_SEND_TALENT_INTO_BUILDING, done);
        } else {
            // Each case has to leave the window closed so that the next one opens with its own
            // slot hero. In the dimmed branch the reply does the closing.
            ui->closeWindow(ViewType::HeroDispatch);
        }
        frames(30);
    }
}

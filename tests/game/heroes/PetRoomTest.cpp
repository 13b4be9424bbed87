/*
 * Runs the pet windows against pushed records, bag counts and server replies, and checks the
 * models, the figures drawn and the requests sent. The fixture installs its own pet table and
 * offers helpers to open the room, find and drag a figure, and deliver adoption and merge replies.
 * A room shows a pet once its record is there, so the order of record and reply is varied between
 * tests. Layout tests measure what is really drawn, and the sweeps at the end open the windows in
 * many data states and fail on warnings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/resources/ResMgr.h"
#include "core/Language.h"
#include "core/Run.h"
#include "core/UIEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/PetAdoptViews.h"
#include "game/heroes/PetCottageViews.h"
#include "game/heroes/PetDialogViews.h"
#include "game/heroes/PetStarUpGradeView.h"
#include "net/Event.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureHooks.h"

namespace {

using vell::ui::ViewType;
using Room = PetCottageCxtData;

// Pet rows {pet number, type, level, star list, fixed list, percentage list, need_item}.
struct Row {
    // The star, fixed and percentage lists are comma separated and read side by side by star,
    // while `needItem` separates its "item,count" pairs with semicolons. For 3201 at star 2 this
    // gives a fixed bonus of 5 and a percentage of 200, and a fixed entry of "-1" means that star
    // has none.
    int no, type;
    const char* level;
    const char* star;
    const char* fixed;
    const char* percent;
    const char* needItem;
};

// Base of the room tests, with a table of five pet kinds small enough to work out each expected
// value by hand. Tests that need other rows call `table` again, as the one on zero bonuses does.
class PetRoomTest : public heroestest::HeroesFixture {
  protected:
    PetRoomTest() {
        // 3101..3103 ordinary levels 1, 2 and the top level 15; 3201 rare with six stars; 3202 rare.
        table({{3101, 1, "1", "0", "10", "-1", "-1"},
               {3102, 1, "2", "0", "20", "-1", "-1"},
               {3103, 1, "15", "0", "90", "-1", "-1"},
               {3201, 2, "1", "0,1,2,3,4,5", "-1,-1,5,6,7,8", "100,150,200,250,300,400",
                "7001,2;7001,1;7001,2;7001,5;7001,4;7001,5"},
               {3202, 2, "1", "0,1", "1,2", "10,20", "7002,1;7002,1"}});
        items({{2, 1}, {6052, 5}, {7001, 5}, {7002, 5}});
        // Components and the pet package are set up before a test opens a window, since the tests
        // cast what they find to the generated binding types.
        ui->regisiterComponents();
        vell::content::ResMgr::AddPackage("bnd/pet", true);
        // Every feature counts as opened by the server, so no window is held back by a lock the
        // tests do not care about.
        vell::ui::FeatureHooks::current().openedByServer = [](vell::ui::GameSystem) { return true; };
        // The hook captures `this` and reads `guide` at each call, so a test can switch the guide
        // on halfway through.
        vell::ui::FeatureHooks::current().isPlayGuide = [this] { return guide; };
        // A fixed seed makes the jitter and the random places the same in each run. The tests
        // still check ranges and not exact places, so they do not depend on the seed.
        engine().random().seed(7);
        pushBag({{6052, 5}});
    }

    // Fills the whole pet table from the short rows. Row ids are counted up from 1, and size and
    // scales are the same for all rows, because the tests vary only the columns that `Row` has.
    static void table(std::initializer_list<Row> rows) {
        vellGameData::TC_PET_ARRAY t;
        int n = 0;
        for (const auto& r : rows) {
            auto* row = t.add_items();
            row->set_id(++n);
            row->set_pet_id(r.no);
            row->set_pet_type(r.type);
            row->set_level(r.level);
            row->set_star(r.star);
            row->set_pet_fixed_add(r.fixed);
            row->set_pet_percentage_add(r.percent);
            row->set_need_item(r.needItem);
            row->set_size("100,100");
            row->set_scale_size("1");
            row->set_detail_size("1");
            row->set_spine(r.type == 2 ? "pet_2101" : "pet_2001");  // shipped skeletons
        }
        vell::test::putTable(t);
    }
    // Opens the room, lets 30 frames pass and looks the window up by its type. The result is null
    // when the window did not open, so callers assert on it before use.
    PetCottageUIView* openRoom() {
        showPetCottage(*ui, true);
        frames(30);
        return ui->GetGameWindow<PetCottageUIView>(ViewType::Pet);
    }
    // Lists the pet ids in the order of the figures. A figure that is gone, or one with no slot,
    // is skipped, so the result tells what the room shows and not how long its list is.
    static std::vector<std::int64_t> shownPets(
        const std::vector<engine::runtime::Weak<PetCottageUIView::Figure>>& list) {
        std::vector<std::int64_t> ids;
        for (const auto& weak : list)
            if (const auto slot = weak ? PetCottageUIView::slotOf(*weak.get()) : nullptr)
                ids.push_back(slot->petData.petId);
        return ids;
    }
    // Finds the figure of one pet by the slot tied to it. The pointer is not owning and may be
    // stale after a rebuild of the room, so tests look the figure up again after each change.
    static PetCottageUIView::Figure* figureOf(PetCottageUIView& room, std::int64_t petId) {
        for (const auto& weak : room.itemList)
            if (const auto slot = weak ? PetCottageUIView::slotOf(*weak.get()) : nullptr)
                if (slot->petData.petId == petId) return weak.get();
        return nullptr;
    }
    // Drags the figure of `from` onto the place of `to` (or by `delta` when `to` is 0).
    bool drag(PetCottageUIView& room, std::int64_t from, std::int64_t to, engine::ui::Vec2 delta = {}) {
        auto* a = figureOf(room, from);
        if (!a) return false;
        if (auto* b = to ? figureOf(room, to) : nullptr) {
            // Both centres are taken in root coordinates, so their difference is the way the
            // finger has to go whatever the parents' offsets are. If `to` is not shown, `delta`
            // keeps the value passed in.
            const auto p = a->localToRoot({a->width() / 2, a->height() / 2});
            const auto q = b->localToRoot({b->width() / 2, b->height() / 2});
            delta = {q.x - p.x, q.y - p.y};
        }
        const bool ok = static_cast<bool>(engine::ui::probe::swipe(*a, delta));
        // Ten frames pass before the result is returned, so a caller can check requests and slots
        // straight after the drag.
        frames(10);
        return ok;
    }
    // The part shared by the adoption and merge replies. It names a pet by id and number, but the
    // record itself comes in a separate push.
    static moraline::AddPetMsg added(std::int64_t id, int no, bool isNew = false) {
        moraline::AddPetMsg msg;
        msg.set_petid(id);
        msg.set_petno(no);
        msg.set_isnew(isNew);
        return msg;
    }
    // The room's adoption request (unless one is pending) and its reply.
    void adoptReply(PetCottageUIView& room, std::int64_t id, int no, int ret = 0, bool send = true) {
        // `send` is false when a tap on the button has already sent the request, so that it is not
        // sent twice. A `ret` other than 0 makes the reply a refusal.
        if (send) room.contextData->AdoptPetReq();
        moraline::AdoptPetResp resp;
        resp.set_ret(ret);
        *resp.mutable_addpet() = added(id, no);
        deliver(ProtoColID::S_ADOPT_PET, resp);
    }
    // Delivers a successful merge reply. `isNew` is what makes the room announce the result in the
    // new pet window.
    void composeReply(std::int64_t id, int no, bool isNew = false) {
        moraline::PetComposeResp resp;
        resp.set_ret(0);
        *resp.mutable_addpet() = added(id, no, isNew);
        deliver(ProtoColID::S_COMPOSE_PET, resp);
    }

    // Whether a guide counts as playing. With it on, an adopted pet goes to a known slot and not
    // to a random place.
    bool guide = false;
};

TEST(PetRoomGrid, SlotsFillFourColumnsThenGoDownWithTheirJitter) {
    struct Case {
        int c, jx, jy;
        float x, y;
    };
    // Four columns, 150 apart both ways, starting at 150, 600. Slot 9 is column 1 of row 2, so 150
    // + 150 - 10 = 290 and 600 + 300 + 9 = 909.
    for (const auto& k : {Case{0, 0, 0, 150, 600}, Case{3, 0, 0, 600, 600}, Case{4, 9, -10, 159, 740},
                          Case{9, -10, 9, 290, 909}}) {
        const auto p = Room::gridPlace(k.c, k.jx, k.jy);
        EXPECT_FLOAT_EQ(p.x, k.x) << k.c;
        EXPECT_FLOAT_EQ(p.y, k.y) << k.c;
    }
}

TEST_F(PetRoomTest, NewSlotsStayWithinTheJitterAndReturnAtTheNextOpening) {
    // Five ordinary pets fill the first row of four and begin the second, so the range check below
    // covers the step to a new row.
    pushPets({pet(1, 3101), pet(2, 3101), pet(3, 3102), pet(4, 3102), pet(5, 3101), pet(6, 3201)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));  // rare 6 is not here
    const auto& slots = room->contextData->petPosList;
    ASSERT_EQ(slots.size(), 5u);
    for (std::size_t c = 0; c < slots.size(); ++c) {
        const auto grid = Room::gridPlace(static_cast<int>(c), 0, 0);
        EXPECT_GE(slots[c]->pos.x, grid.x - 10);
        // The jitter runs from -10 to +9, so the upper bound is one less than the lower one.
        EXPECT_LE(slots[c]->pos.x, grid.x + 9);
        EXPECT_GE(slots[c]->pos.y, grid.y - 10);
        EXPECT_LE(slots[c]->pos.y, grid.y + 9);
    }
    // Dropped on another pet number: nothing is sent and the figure stays where it was dropped.
    ASSERT_TRUE(drag(*room, 1, 3));
    EXPECT_FALSE(sentAny(ProtoColID::S_COMPOSE_PET));
    // A copy, because the window is closed next and its slots with it.
    const auto dropped = slots[0]->pos;
    // The slot keeps its first place in `originalPos` while `pos` follows the drop. A drop that
    // was not stored would leave the two equal.
    EXPECT_NE(dropped.x, slots[0]->originalPos.x);
    // Reopened, the room shows the pets where they were left.
    room->back();
    frames(30);
    room = openRoom();
    ASSERT_NE(room, nullptr);
    // Both the slot and the new figure are checked: the place must be remembered by the model and
    // also applied to what is drawn.
    EXPECT_FLOAT_EQ(room->contextData->petPosList[0]->pos.x, dropped.x);
    EXPECT_FLOAT_EQ(figureOf(*room, 1)->x(), dropped.x);
}

TEST_F(PetRoomTest, ADropNearTheEdgeIsKeptInsideTheRoot) {
    pushPets({pet(1, 3101)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    // The drag asks for 2000 to the right, far beyond the root. What is kept is an x of W - 100.
    ASSERT_TRUE(drag(*room, 1, 0, {2000, 0}));
    const float W = engine::ui::Ui::get().root().width();
    EXPECT_FLOAT_EQ(room->contextData->petPosList[0]->pos.x, W - 100);
}

// Two full rows of pets: every figure is drawn whole on the screen, the fourth column too, and the
// columns stand apart from left to right.
TEST_F(PetRoomTest, EveryColumnOfPetsIsDrawnWholeOnTheScreen) {
    // Eight pets make two rows of four. Numbers 3101 and 3102 use the same skeleton, so their
    // drawn boxes can be compared with each other.
    pushPets({pet(1, 3101), pet(2, 3101), pet(3, 3102), pet(4, 3102), pet(5, 3101), pet(6, 3101),
              pet(7, 3102), pet(8, 3102)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    // The screen is captured once, so all figures are measured at the same moment of their
    // animation.
    const auto screen = engine::ui::probe::drawn();
    const float W = engine::ui::Ui::get().root().width();
    const float H = engine::ui::Ui::get().root().height();
    std::vector<float> rowLeft;
    for (std::int64_t id = 1; id <= 8; ++id) {
        auto* figure = figureOf(*room, id);
        ASSERT_NE(figure, nullptr) << id;
        std::vector<engine::ui::Rect> boxes;
        for (const auto& e : engine::ui::probe::drawnOf(*figure, screen))
            boxes.push_back(drawnlayout::rectOf(e.rect));
        // An empty list of boxes would pass the loop below without a single check, so it is ruled
        // out first.
        ASSERT_FALSE(boxes.empty()) << "pet " << id << " is not drawn ";
        for (const auto& r : boxes) {
            // A figure cut by the screen's edge is drawn up to the edge exactly.
            EXPECT_GT(r.x, 0) << "pet " << id;
            EXPECT_LT(r.right(), W) << "pet " << id;
            EXPECT_GT(r.y, 0) << "pet " << id;
            EXPECT_LT(r.bottom(), H) << "pet " << id;
        }
        if (id <= 4) rowLeft.push_back(boxes.front().x);
    }
    // Columns are 150 apart and the jitter can bring two neighbours closer by 19 at most, which
    // leaves 131. A gap over 100 therefore holds for any jitter, yet fails if two columns fall
    // together.
    for (std::size_t c = 1; c < rowLeft.size(); ++c) EXPECT_GT(rowLeft[c], rowLeft[c - 1] + 100) << c;
}

TEST_F(PetRoomTest, AdoptionNeedsACardAndShowsThePetAtARandomPlace) {
    pushPets({pet(1, 3101)});
    // The constructor gave 5 cards, so the count is pushed down to 0 to reach the refusal.
    pushBag({{6052, 0}});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    // The held count and the needed count are separate texts. Held is drawn in colour 6 when it is
    // too low and in colour 3 when it is enough, as the check with one card shows.
    EXPECT_EQ(room->contextData->card_num, "[color=6]0");
    EXPECT_EQ(room->contextData->need_num, "/1");
    ASSERT_TRUE(tap(*room, "btn_get"));
    EXPECT_FALSE(sentAny(ProtoColID::S_ADOPT_PET));

    pushBag({{6052, 2}});
    ASSERT_TRUE(tap(*room, "btn_get"));
    EXPECT_TRUE(sentAny(ProtoColID::S_ADOPT_PET));
    pushPets({pet(2, 3101)});
    pushBag({{6052, 1}});
    // The tap has already sent the request, so only the reply is delivered. The record and the
    // lower card count come before it, and the pet can be shown at once.
    adoptReply(*room, 2, 3101, 0, false);
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{1, 2}));
    const auto slot = room->contextData->getPetPos(2);
    // A random place has an x from 150 to 649 and a y from 700 to 1299, so a width of 500 and a
    // height of 600, with the far ends left out.
    EXPECT_GE(slot->pos.x, 150);
    EXPECT_LE(slot->pos.x, 649);
    EXPECT_GE(slot->pos.y, 700);
    EXPECT_LE(slot->pos.y, 1299);
    auto* counter = room->getUI<Bnd::pet::UIPetHomeViewUI>()->CardNumTitleMC;
    EXPECT_EQ(counter->txt_cardNum->text(), "[color=3]1");
    // The counter says what it counts, in the player's language.
    const std::string card =
        vell::core::Language::langType() == vell::core::LanguageType::CN ? "领养卡" : "領養卡";
    // The texts are joined in drawing order: cards held, cards needed, then the label. The label
    // is chosen by language, so the test holds in both scripts.
    EXPECT_EQ(engine::ui::probe::drawnText(*counter), "1 | /1 | " + card);
    // A refused adoption changes nothing.
    adoptReply(*room, 3, 3101, 5);
    EXPECT_EQ(shownPets(room->itemList).size(), 2u);
}

// The adoption and merge replies may come before the record they name: logged, shown when it comes.
TEST_F(PetRoomTest, APetWhoseRecordComesAfterTheReplyIsShownWhenItComes) {
    pushPets({pet(1, 3101), pet(2, 3101)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    // No record for pet 7 has come yet, so the reply alone must not put a figure in the room.
    adoptReply(*room, 7, 3102);
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{1, 2}));
    pushPets({pet(7, 3102)});
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{1, 2, 7}));

    ASSERT_TRUE(drag(*room, 1, 2));
    const auto req = requests<moraline::PetComposeReq>(ProtoColID::S_COMPOSE_PET);
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].petid(0), 1);
    EXPECT_EQ(req[0].petid(1), 2);
    const auto target = room->contextData->getPetPos(2);
    // The place is copied now, because the merge removes the slot of pet 2 and the new pet is
    // expected to stand there.
    const auto place = target->pos;
    composeReply(8, 3102);
    // The reply takes both merged figures away at once, although the records of pets 1 and 2 are
    // still held and pet 8 is not known yet.
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{7}));
    // One push removes the two old pets and brings the new one, and the waiting merge is completed
    // from it.
    pushPets({pet(1, 3101, 0, 0, false), pet(2, 3101, 0, 0, false), pet(8, 3102)});
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{7, 8}));
    EXPECT_FLOAT_EQ(figureOf(*room, 8)->x(), place.x);
    EXPECT_FLOAT_EQ(figureOf(*room, 8)->y(), place.y);
}

TEST_F(PetRoomTest, AMergeReplacesBothFiguresAndTheNextPetTakesTheDraggedSlot) {
    pushPets({pet(1, 3101), pet(2, 3101), pet(3, 3101)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    // Taken before the drag: the grid place of pet 1 is the one the next pet will be given further
    // down.
    const auto draggedGrid = room->contextData->getPetPos(1)->originalPos;
    const auto target = room->contextData->getPetPos(2)->pos;
    // Pet 3 overlaps the drop point too, but farther away.
    room->contextData->getPetPos(3)->pos = {target.x + 60, target.y};
    // The slot of pet 3 was moved behind the room's back, so the room is drawn again to bring the
    // figure to its new place before the drag.
    room->onDisplayUI();
    ASSERT_TRUE(drag(*room, 1, 2));
    const auto req = requests<moraline::PetComposeReq>(ProtoColID::S_COMPOSE_PET);
    ASSERT_EQ(req.size(), 1u);
    // Pet 2 lies right under the drop point and pet 3 is 60 away. Naming pet 2 shows that the
    // nearest one is chosen, not the last or the first that overlaps.
    EXPECT_EQ(req[0].petid(1), 2);
    // This time the records come before the reply, the other order from the test above. Both
    // orders must end with the merged pet at the target's place.
    pushPets({pet(1, 3101, 0, 0, false), pet(2, 3101, 0, 0, false), pet(4, 3102)});
    composeReply(4, 3102, true);
    frames(30);
    // The result was marked as new, so its window opens over the room.
    EXPECT_NE(ui->GetGameWindow(ViewType::GetNewPet), nullptr);
    EXPECT_EQ(shownPets(room->itemList), (std::vector<std::int64_t>{3, 4}));
    EXPECT_FLOAT_EQ(figureOf(*room, 4)->x(), target.x);
    // The next pet stands on the dragged pet's grid place while a guide plays.
    guide = true;
    pushPets({pet(5, 3101)});
    adoptReply(*room, 5, 3101);
    EXPECT_FLOAT_EQ(room->contextData->getPetPos(5)->pos.x, draggedGrid.x);
    EXPECT_FLOAT_EQ(room->contextData->getPetPos(5)->pos.y, draggedGrid.y);
}

TEST_F(PetRoomTest, PetsAtTheTopLevelAreNotMerged) {
    // The check takes a pet number: 3101 is level 1 and 3103 is level 15, the top.
    EXPECT_FALSE(Room::PetIsMaxLevelOrNot(3101));
    EXPECT_TRUE(Room::PetIsMaxLevelOrNot(3103));
    pushPets({pet(1, 3103), pet(2, 3103)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(drag(*room, 1, 2));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_COMPOSE_PET));
    // Two pets of the same number would normally merge. At the top the player gets a message box,
    // no request goes out and both figures stay.
    EXPECT_NE(ui->GetGameWindow(ViewType::MessageBox), nullptr);
    EXPECT_EQ(shownPets(room->itemList).size(), 2u);
}

TEST_F(PetRoomTest, TheRareRoomShowsStarsRebuildsOnItsEventAndTapsOpenTheStarUp) {
    // One ordinary pet and two rare ones. The rare room must show two figures, so pet 1 is there
    // to prove that it is left out.
    pushPets({pet(1, 3101), pet(6, 3201, 0, 0), pet(7, 3202, 0, 2)});
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(tap(*room, "btn_look"));
    frames(30);
    auto* rare = ui->GetGameWindow<RarePetCottageUIView>(ViewType::RarePet);
    ASSERT_NE(rare, nullptr);
    ASSERT_EQ(rare->itemList.size(), 2u);
    auto* zero = rare->itemList[0].get();
    auto* two = rare->itemList[1].get();
    // A figure of no star draws no star row; one of two stars draws two.
    const auto starsDrawn = [](const Bnd::pet::UIpetItem& figure) {
        int stars = 0;
        for (const auto& e : engine::ui::probe::drawnOf(*figure.mc_star))
            if (e.kind == engine::ui::Kind::Graph) ++stars;
        return stars;
    };
    EXPECT_EQ(starsDrawn(*zero), 0);
    EXPECT_EQ(starsDrawn(*two), 2);
    // The rare room's title is drawn in its own colour.
    auto* home = rare->getUI<Bnd::pet::UIPetHomeViewUI>();
    const auto title = engine::ui::probe::drawnOf(*home->txt_title);
    // The title has to be one drawn element, or the colour read from the first one would not speak
    // for the whole text.
    ASSERT_EQ(title.size(), 1u);
    ASSERT_TRUE(title[0].color);
    EXPECT_EQ(title[0].color->toString(), "#d08a00");

    pushPets({pet(8, 3202)});
    // The event is only queued by `fireIn`, and `processInEvents` hands it out. Without that
    // second call the room would still have two figures at the check.
    vell::core::Event::fireIn(toString(UIEvent::UpdateRarePet), {});
    vell::core::Event::processInEvents();
    EXPECT_EQ(rare->itemList.size(), 3u);

    ASSERT_TRUE(engine::ui::probe::press(*rare->itemList[0].get()));
    frames(30);
    auto* star = ui->GetGameWindow<PetStarUpGradeView>(ViewType::PetStarUpGrade);
    ASSERT_NE(star, nullptr);
    // The first figure is pet 6, and the star-up window must be opened for the pet's id and not
    // for its number, 3201.
    EXPECT_EQ(star->contextData->Id, 6);
}

// The rooms take their figures from the named pools: the pet room from the pool of each pet's
// number, the rare room from the one pool "petItem"; an idle figure waiting there is the one shown.
TEST_F(PetRoomTest, TheRoomsTakeTheirFiguresFromTheNamedPools) {
    using Figure = PetCottageUIView::Figure;
    pushPets({pet(3, 3102), pet(6, 3201, 0, 0)});
    // Makes a figure and gives it straight back, so it lies idle in the pool. The weak pointer
    // lets the test recognise it later without keeping it alive.
    const auto idle = [](std::string_view pool) {
        auto* figure =
            vell::ui::EffectMgr::createEffect<Figure>(pool, [] { return Figure::CreateInstance(); });
        vell::ui::EffectMgr::reclaimObject(pool, figure);
        return engine::runtime::Weak<Figure>(figure);
    };
    // Placed in the pool before the room opens, since the room takes its figures while it builds.
    // The pool name is "petItem" followed by the pet number.
    const auto waiting = idle("petItem3102");
    auto* room = openRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->itemList.size(), 1u);
    ASSERT_TRUE(waiting.get());
    EXPECT_EQ(room->itemList[0].get(), waiting.get()) << "the pool of pet number 3102";
    // Being the same object is not enough: the reused figure must also hang in the room's pet
    // layer and be visible again.
    EXPECT_EQ(waiting.get()->parent(), room->getUI<Bnd::pet::UIPetHomeViewUI>()->mc_pets);
    EXPECT_TRUE(waiting.get()->visible());

    // The rare room uses the plain name with no number, so this figure would not be found if it
    // looked for "petItem3201".
    const auto rareWaiting = idle("petItem");
    ASSERT_TRUE(tap(*room, "btn_look"));
    frames(30);
    auto* rare = ui->GetGameWindow<RarePetCottageUIView>(ViewType::RarePet);
    ASSERT_NE(rare, nullptr);
    ASSERT_EQ(rare->itemList.size(), 1u);
    EXPECT_EQ(rare->itemList[0].get(), rareWaiting.get()) << "the rare room's one pool";
}

TEST_F(PetRoomTest, TheAdoptionDialogListsHeldItemsAndAdoptsOnlyWithEnough) {
    // Item 7001 is short of its cost of 2, and 7002 is not held at all. The first kind is listed
    // but cannot be adopted, the second is not listed.
    pushBag({{7001, 1}, {7002, 0}});
    showPetAdot(*ui);
    frames(30);
    auto* dialog = ui->GetGameWindow<PetAdoptUIView>(ViewType::PetAdopt);
    ASSERT_NE(dialog, nullptr);
    auto& list = *dialog->contextData->adoptList;
    ASSERT_EQ(list.size(), 1u);  // 3202's item is not held
    EXPECT_EQ(list[0].petNo, 3201);
    EXPECT_EQ(list[0].needItemData.numLabel, "1/2");
    auto* binding = dialog->getUI<Bnd::pet::UIPetAdoptUI>();
    auto* row = dynamic_cast<Bnd::pet::UIPetAdoptItem*>(binding->list->itemObject(0));
    ASSERT_NE(row, nullptr);
    // The cost the player cannot pay is drawn in red.
    const auto cost = engine::ui::probe::drawnOf(*row->txt_num);
    ASSERT_EQ(cost.size(), 1u);
    ASSERT_TRUE(cost[0].color);
    EXPECT_EQ(cost[0].color->toString(), "#d03030");
    // The button can still be pressed, so the refusal must come from the count check, before a
    // request is made.
    ASSERT_TRUE(engine::ui::probe::press(*row->btn_recruit));
    EXPECT_FALSE(sentAny(ProtoColID::S_RECRUIT_PET));

    pushBag({{7001, 2}});
    // The dialog is told to read the bag again, and then the row is fetched anew, since the list
    // may have put another object in that place.
    dialog->contextData->updata();
    row = dynamic_cast<Bnd::pet::UIPetAdoptItem*>(binding->list->itemObject(0));
    ASSERT_TRUE(engine::ui::probe::press(*row->btn_recruit));
    const auto req = requests<moraline::AdoptRarePetReq>(ProtoColID::S_RECRUIT_PET);
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].petno(), 3201);
    // The item is used up before the reply, so the rebuild after it finds nothing held and the
    // list becomes empty.
    pushBag({{7001, 0}});
    moraline::AdoptRarePetResp resp;
    resp.set_ret(0);
    *resp.mutable_addpet() = added(9, 3201);
    deliver(ProtoColID::S_RECRUIT_PET, resp);
    frames(30);
    EXPECT_TRUE(dialog->contextData->adoptList->empty());
    // With nothing left to adopt the dialog draws its note in place of the list.
    EXPECT_FALSE(engine::ui::probe::drawnText(*binding->txt_descript).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->list).empty());
    EXPECT_NE(ui->GetGameWindow(ViewType::GetNewPet), nullptr);
}

TEST_F(PetRoomTest, ClosingTheAdoptionDialogRebuildsTheOpenRareRoomOnce) {
    pushPets({pet(6, 3201)});
    showRarePetCottage(*ui, true);
    frames(30);
    auto* rare = ui->GetGameWindow<RarePetCottageUIView>(ViewType::RarePet);
    ASSERT_NE(rare, nullptr);
    int rebuilt = 0;
    // The room's own redraw is replaced by a counter, so the test sees how often a rebuild is
    // asked for. The value 1 rules out both a missing and a doubled one.
    rare->contextData->onDisplayUI = [&rebuilt] { ++rebuilt; };
    showPetAdot(*ui);
    frames(30);
    auto* dialog = ui->GetGameWindow<PetAdoptUIView>(ViewType::PetAdopt);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tap(*dialog, "btn_close"));
    frames(30);
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(PetRoomTest, TheHandbookPutsThreePetsToALineUnderTwoHeadings) {
    auto model = std::make_shared<PetIllustratedCxtData>();
    model->initData();
    const auto& lines = *model->listData;
    // Three ordinary numbers fill one line exactly and the two rare ones make a shorter line.
    // Heading lines have the type None.
    ASSERT_EQ(lines.size(), 4u);  // heading, 3 ordinary, heading, 2 rare
    EXPECT_EQ(lines[0].type, PetIllustratedCxtData::IllustrateType::None);
    EXPECT_EQ(lines[1].list.size(), 3u);
    EXPECT_EQ(lines[2].type, PetIllustratedCxtData::IllustrateType::None);
    EXPECT_EQ(lines[3].list.size(), 2u);

    moraline::PetHandBookMsg book;
    // Only 3102 is in the handbook, so the first card is unknown and the second is known within
    // the same line.
    book.add_petno(3102);
    deliver(ProtoColID::S_SYNC_PET_HANDBOOK, book);
    showPetIllustrated(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<PetIllustratedUIView>(ViewType::PetIllustrate);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::pet::UIPetIllustratedUI>();
    auto* line = dynamic_cast<Bnd::pet::UIPetIllustratedLineItem*>(binding->list_pet->itemObject(1));
    ASSERT_NE(line, nullptr);
    auto* first = dynamic_cast<Bnd::pet::UIPetIllustratedtItem*>(line->list->itemObject(0));
    auto* second = dynamic_cast<Bnd::pet::UIPetIllustratedtItem*>(line->list->itemObject(1));
    ASSERT_TRUE(first && second);
    // The colour controller is at 1 for a pet missing from the handbook and at 0 for one that is
    // in it.
    EXPECT_EQ(dynamic_cast<Bnd::common::UIPetLoader*>(first->mc_img)->Color->selectedIndex(), 1);
    EXPECT_EQ(dynamic_cast<Bnd::common::UIPetLoader*>(second->mc_img)->Color->selectedIndex(), 0);
    // Each card reads its pet's level as a level, under the pet's picture in the card's middle.
    for (const auto& [card, level] : {std::pair{first, "Lv.1"}, {second, "Lv.2"}}) {
        EXPECT_EQ(engine::ui::probe::drawnText(*card->txt_level1), level);
        const auto box = drawnlayout::rootBox(*card), icon = drawnlayout::rootBox(*card->mc_img);
        const auto text = drawnlayout::rootBox(*card->txt_level1);
        EXPECT_NEAR(icon.x + icon.width / 2, box.x + box.width / 2, 1)
            << level << ": the picture is off centre";
        EXPECT_GE(text.y, icon.bottom()) << level << ": the level is not under the picture";
    }
    // A press on the unknown card must open nothing. It comes first, as the detail window opened
    // by the known card would hide a wrong opening.
    ASSERT_TRUE(engine::ui::probe::press(*first));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PetDetail), nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*second));
    frames(30);
    auto* detail = ui->GetGameWindow<PetDetailUIView>(ViewType::PetDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->contextData->data.petNo, 3102);
}

TEST_F(PetRoomTest, TheStarUpWindowShowsTheNextStarAndItsCost) {
    // Percentages are in hundredths: star 2 reads 200 and shows +2%, and the next star reads 250
    // and shows 2.5%. The cost belongs to the next star too, so from star 2 it is the fourth pair,
    // "7001,5", and with 3 held the label is 3/5. Star 5 is the last, so it has neither a next
    // value nor a cost.
    struct Case {
        int star;
        int isFull;
        const char* per;
        const char* after;
        const char* cost;
    };
    pushBag({{7001, 3}});
    for (const auto& k :
         {Case{2, 0, "+2%", "2.5%", "3/5"}, Case{1, 0, "+1.5%", "2%", "3/2"}, Case{5, 1, "+4%", "", ""}}) {
        pushPets({pet(6, 3201, 0, k.star)});
        PetUpGradeStarCxtData m(6);
        EXPECT_EQ(m.isFull, k.isFull) << k.star;
        EXPECT_EQ(m.txt_fashionPer, k.per) << k.star;
        if (!k.isFull) {
            EXPECT_EQ(m.txt_afterPer, k.after) << k.star;
        }
        EXPECT_EQ(m.txt_needItemNum, k.cost) << k.star;
        // The first two fixed entries of 3201 are "-1", so stars 0 and 1 have no fixed bonus and
        // later stars have one.
        EXPECT_EQ(m.fixedEntry == "-1", k.star < 2) << k.star;
        // Each model is made by hand inside the loop, so it is disposed of before the next push
        // changes the pet.
        m.dispose();
    }
    // The loop ended with the pet at star 5, so the success model shows that star's 400 as 4%.
    PetUpGradeSuccessStarCxtData success(6);
    EXPECT_EQ(success.txt_fashionPer, "4%");
}

// What the star-up dialog draws by the pet's star: the fixed fashion row only where the star has a
// fixed entry, "full" only at the top star, the food count over its row below it, and every text on
// the dialog's panel.
TEST_F(PetRoomTest, TheStarUpDialogDrawsItsFixedRowAndFullByTheStarOnItsPanel) {
    pushBag({{7001, 3}});
    struct Case {
        int star;
        bool fixedRow, full;
    };
    // Star 1 has the fixed entry "-1" and draws no fixed row, although the next star has a bonus
    // of 5. Star 2 has a row and is not full, and star 5 has a row and is full.
    for (const auto& k : {Case{1, false, false}, Case{2, true, false}, Case{5, true, true}}) {
        pushPets({pet(6, 3201, 0, k.star)});
        showPetStarUpGrade(*ui, 6);
        frames(30);
        auto* window = ui->GetGameWindow<PetStarUpGradeView>(ViewType::PetStarUpGrade);
        ASSERT_NE(window, nullptr) << k.star;
        auto* b = window->getUI<Bnd::pet::UIPetStarUpGradeView>();
        EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_fashion).empty(), !k.fixedRow) << k.star;
        // At the top there is no next star, so the value after the star-up is compared only below
        // it.
        if (!k.full) EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_afterNum).empty(), !k.fixedRow) << k.star;
        EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_label8).empty(), !k.full) << k.star;
        if (!k.full) {
            // The food count is seen over its row.
            const auto screen = engine::ui::probe::drawn();
            EXPECT_FALSE(engine::ui::probe::drawnText(*b->txt_foodNum).empty()) << k.star;
            EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*b->txt_foodNum, screen))
                << k.star << " " << drawnlayout::seenAtMiddleOf(*b->txt_foodNum, screen);
        }
        auto* panel = b->getChild("frame");
        ASSERT_NE(panel, nullptr);
        const auto texts = drawnlayout::drawnTexts(*b);
        // With no texts there would be no faults to find, so an empty dialog is ruled out first.
        EXPECT_FALSE(texts.empty());
        for (const auto& fault : drawnlayout::faults(texts, drawnlayout::rootBox(*panel)))
            ADD_FAILURE() << "star " << k.star << ": " << fault;
        // The window is closed in each round, so the next star is read by a new opening and not by
        // one already on screen.
        ASSERT_TRUE(tap(*window, "btn_close")) << k.star;
        frames(30);
    }
}

// Both star-up windows draw the fixed bonuses as they count: a next star without one ("-1") or a
// negative entry adds 0, never the table's entry.
TEST_F(PetRoomTest, TheStarUpWindowsDrawAFixedBonusWithoutOneAsZero) {
    // These rows replace the table of the constructor. Row 3203 goes from 4 to no bonus, and 3204
    // has a negative entry at both stars, so the expected pairs are 4 and 0, then 0 and 0.
    table({{3203, 2, "1", "0,1", "4,-1", "100,150", "7001,1;7001,1"},
           {3204, 2, "1", "0,1", "-2,-6", "100,150", "7001,1;7001,1"}});
    struct Case {
        std::int64_t id;
        int no;
        const char *now, *after;
    };
    for (const auto& k : {Case{6, 3203, "4", "0"}, Case{7, 3204, "0", "0"}}) {
        SCOPED_TRACE(k.no);
        pushPets({pet(k.id, k.no)});
        showPetStarUpGrade(*ui, k.id);
        frames(30);
        auto* window = ui->GetGameWindow<PetStarUpGradeView>(ViewType::PetStarUpGrade);
        ASSERT_NE(window, nullptr);
        auto* b = window->getUI<Bnd::pet::UIPetStarUpGradeView>();
        // The star-up window puts a plus sign before the current bonus, while the success window
        // shows the bare number.
        EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_fashionNum), std::string("+") + k.now);
        EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_afterNum), k.after);
        ASSERT_TRUE(tap(*window, "btn_close"));
        frames(30);
        // The pet has not changed between the two windows, so both must draw the same pair of
        // bonuses.
        showPetStarUpGradeSuccess(*ui, k.id);
        frames(30);
        auto* success = ui->GetGameWindow<PetStarUpGradeSuccessView>(ViewType::PetStarUpGradeSuccess);
        ASSERT_NE(success, nullptr);
        auto* card = success->getUI<Bnd::pet::UIPetStarUpGradeSuccessView>();
        EXPECT_EQ(engine::ui::probe::drawnText(*card->txt_fashionNum), k.now);
        EXPECT_EQ(engine::ui::probe::drawnText(*card->txt_afterNum), k.after);
        ASSERT_TRUE(tap(*success, "btn_ok"));
        frames(30);
    }
}

// The pet dialogs draw their pet in the middle across their panel, with every text on the panel and
// none over another or over the pet.
TEST_F(PetRoomTest, ThePetDialogsDrawTheirPetInTheMiddleOfThePanel) {
    pushPets({pet(6, 3201, 0, 2)});
    pushBag({{7001, 3}});
    // Each case carries its own way of opening, because two windows take a pet number and the two
    // star-up windows take a pet id. The component name only labels a failure.
    struct Case {
        const char* component;
        ViewType id;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"GetPetRewardUI", ViewType::GetNewPet, [this] { showGetNewPet(*ui, 3101); }},
        {"PetDetailUI", ViewType::PetDetail, [this] { showPetDetail(*ui, 3201); }},
        {"PetStarUpGradeView", ViewType::PetStarUpGrade, [this] { showPetStarUpGrade(*ui, 6); }},
        {"PetStarUpGradeSuccessView", ViewType::PetStarUpGradeSuccess,
         [this] { showPetStarUpGradeSuccess(*ui, 6); }}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.component);
        k.open();
        frames(30);
        auto* shown = ui->GetGameWindow(k.id);
        // The window is taken as a plain component and its children are found by name, so one loop
        // serves four different bindings.
        auto* window = shown ? shown->getUI<engine::ui::Component>() : nullptr;
        ASSERT_TRUE(window);
        auto* panel = window->getChild("frame");
        auto* figure = window->getChild("mc_spine");
        ASSERT_TRUE(panel && figure);
        const auto screen = engine::ui::probe::drawn();
        // These are the boxes as drawn and not the laid out ones, since a skeleton may be drawn
        // larger than or away from its holder.
        const auto frame = drawnlayout::drawnBox(*panel, screen),
                   pet = drawnlayout::drawnBox(*figure, screen);
        EXPECT_NEAR(pet.x + pet.width / 2, frame.x + frame.width / 2, 4);
        // The shared part equals the pet's own box only when the pet lies wholly inside the panel.
        EXPECT_EQ(drawnlayout::intersection(pet, frame), pet) << drawnlayout::describe({"mc_spine", pet});
        const auto texts = drawnlayout::drawnTexts(*window);
        ASSERT_FALSE(texts.empty());
        for (const auto& fault : drawnlayout::faults(texts, frame)) ADD_FAILURE() << fault;
        for (const auto& text : texts) {
            const auto shared = drawnlayout::intersection(pet, text.box);
            // Boxes that merely touch share an area of 0 and pass. Any real overlap gives a
            // positive product.
            EXPECT_EQ(shared.width * shared.height, 0) << "the pet covers " << drawnlayout::describe(text);
        }
        // Hidden before the next case opens, so the next capture of the screen does not include
        // this window.
        ui->HideWindow(k.id);
        frames(30);
    }
}

TEST_F(PetRoomTest, AStarUpPlaysItsEffectOnlyOnSuccessAndTheFullWindowClosesOnItsButton) {
    // Star 4 is one below the top, so a single successful star-up reaches the full state.
    pushPets({pet(6, 3201, 0, 4)});
    showPetStarUpGrade(*ui, 6);
    frames(30);
    auto* window = ui->GetGameWindow<PetStarUpGradeView>(ViewType::PetStarUpGrade);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::pet::UIPetStarUpGradeView>();
    EXPECT_TRUE(binding->Group_add->visible());  // the fixed entry of star 4 is 7
    // The test puts no item 7001 in the bag, yet the request is sent: whether the pet can go up is
    // left to the server's answer.
    ASSERT_TRUE(tap(*window, "btn_upStar"));
    EXPECT_EQ(requests<moraline::PetUpStarReq>(ProtoColID::S_PET_UP_STAR).size(), 1u);
    moraline::PetUpStarResp refused;
    refused.set_ret(3);
    deliver(ProtoColID::S_PET_UP_STAR, refused);
    // A refused reply must leave no effect behind. This also makes sure that the effect found
    // later comes from the accepted one.
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::PetUpStar), nullptr);

    ASSERT_TRUE(tap(*window, "btn_upStar"));
    // The record with star 5 comes before the reply, so the window already has the top star when
    // it handles the success.
    pushPets({pet(6, 3201, 0, 5)});
    moraline::PetUpStarResp ok;
    ok.set_ret(0);
    deliver(ProtoColID::S_PET_UP_STAR, ok);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::PetUpStar), nullptr);
    // At the top star the window draws no food to feed.
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->loader_itemImg).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->txt_foodNum).empty());
    // Opened below the top star, the button still asks the server.
    ASSERT_TRUE(tap(*window, "btn_upStar"));
    // Three taps so far make three requests, the last one at the full star. What the button does
    // is therefore fixed when the window opens, not by the present star.
    EXPECT_EQ(requests<moraline::PetUpStarReq>(ProtoColID::S_PET_UP_STAR).size(), 3u);
    ASSERT_TRUE(tap(*window, "btn_close"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PetStarUpGrade), nullptr);

    showPetStarUpGrade(*ui, 6);
    frames(30);
    window = ui->GetGameWindow<PetStarUpGradeView>(ViewType::PetStarUpGrade);
    ASSERT_NE(window, nullptr);
    // Opened at star 5, the same button closes the window, and the request count stays at 3.
    ASSERT_TRUE(tap(*window, "btn_upStar"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PetStarUpGrade), nullptr);
    EXPECT_EQ(requests<moraline::PetUpStarReq>(ProtoColID::S_PET_UP_STAR).size(), 3u);
}

// The pet windows opened as a jump does over the shipped packages, each branch that draws other
// children with its data (ordinary and rare pets, stars below and at the top): no lookup into their
// packages misses.
class PetWindowsSweepTest : public windowsweep::WindowSweep<PetRoomTest> {};

TEST_F(PetWindowsSweepTest, EachBranchLooksUpNothingItsPackagesLack) {
    // The pets cover the states a window draws differently: ordinary ones of two levels, and rare
    // ones with no star, with star 1 and at the top star 5.
    pushPets({pet(1, 3101), pet(2, 3102), pet(6, 3201, 0, 0), pet(7, 3202, 0, 1), pet(9, 3201, 0, 5)});
    pushBag({{7001, 3}, {7002, 1}});
    // The type of each argument is part of the call: star-up windows take a pet id as
    // `std::int64_t`, detail and new pet windows take a pet number as `int32_t`. The rooms, the
    // handbook and the adoption window take none.
    const windowsweep::Branch branches[] = {
        {ViewType::Pet, "a room of ordinary pets", {}},
        {ViewType::RarePet, "a room of rare pets with stars", {}},
        {ViewType::PetStarUpGrade, "a rare pet without a star", {std::int64_t{6}}},
        {ViewType::PetStarUpGrade, "a rare pet with a star", {std::int64_t{7}}},
        {ViewType::PetStarUpGrade, "a rare pet at its top star", {std::int64_t{9}}},
        {ViewType::PetStarUpGradeSuccess, "a rare pet one star up", {std::int64_t{7}}},
        {ViewType::PetDetail, "an ordinary pet kind", {int32_t{3101}}},
        {ViewType::PetDetail, "a rare pet kind", {int32_t{3201}}},
        {ViewType::GetNewPet, "a new ordinary pet", {int32_t{3101}}},
        {ViewType::GetNewPet, "a new rare pet", {int32_t{3201}}},
        {ViewType::PetIllustrate, "the handbook of both kinds", {}},
        {ViewType::PetAdopt, "pets to adopt with items held", {}},
    };
    openBranches(branches);
    failOnWarnings();
}

}  // namespace

namespace {

// A second sweep over the same fixture, kept to the two rooms so that they can be opened first
// with no pets at all.
class PetRoomSweepTest : public windowsweep::WindowSweep<PetRoomTest> {};

// The pet room empty, then with ordinary pets of two levels and one at the top level, and the rare
// room with its pets: no lookup into the package misses.
TEST_F(PetRoomSweepTest, BothRoomsEmptyAndWithPetsLookUpNothingTheirPackageLacks) {
    // One list serves both rounds, so the rooms are opened with the same arguments and differ only
    // in the pets held.
    const windowsweep::Branch branches[] = {{ViewType::Pet, "the pet room", {}},
                                            {ViewType::RarePet, "the rare pet room", {}}};
    // This round has to come before the push, as it is the one that opens the rooms without any
    // figure.
    openBranches(branches);
    // Numbers 3101, 3102 and 3103 go to the pet room, the last at the top level, and 3201 and 3202
    // go to the rare room.
    pushPets({pet(1, 3101), pet(2, 3102), pet(3, 3103), pet(4, 3201), pet(5, 3202)});
    openBranches(branches);
    // Called once after both rounds, so it also covers warnings from the empty rooms.
    failOnWarnings();
}

}  // namespace

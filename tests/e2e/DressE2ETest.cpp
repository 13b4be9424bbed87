// Dressing up against the local server: a piece that rules out a type, a whole suit and the save,
// confirmed by the server's push of the worn list.

#include <gtest/gtest.h>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/dress/FixClothesUIView.h"
#include "model/MainRolerDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;
using vell::ui::ViewType;
using Ids = std::vector<std::int32_t>;

struct DressE2ETest : e2e::ClientFixture {
    // Auto play stays on until the role is created, since the player's own tap does that. It is
    // then switched off, so that no automatic taps mix with the test's.
    void enterGame() {
        startServer();
        startClient();
        ASSERT_TRUE(runUntil([&] { return sawScreen("the player taps create"); })) << screenText();
        client->setAutoPlay(false);
        ASSERT_TRUE(runUntil([&] { return client->inGame(); })) << screenText();
    }
    static vell::ui::UIMgr& ui() { return *vell::ui::UIMgr::getInstance(); }
};

TEST_F(DressE2ETest, APieceAndAWholeSuitAreSavedAsTheWornSet) {
    enterGame();
    auto* roles = MainRolerDataMgr::getInstance();
    // The worn list the test builds on: the tap below turns {3001, 3003} into {3003, 3101}.
    ASSERT_TRUE(runUntil([&] { return roles->getMainRolerApparelList() == Ids{3001, 3003}; }, 10s));
    showFixClothesView(ui());
    ASSERT_TRUE(runUntil([] { return shown(ViewType::FixClothes); }, 10s)) << screenText();
    runFor(0.5);
    auto* window = ui().GetGameWindow<FixClothesUIView>(ViewType::FixClothes);
    ASSERT_TRUE(window && window->contextData);

    // The overall rules out hair: the worn hair leaves with the tap.
    ASSERT_TRUE(tap(ViewType::FixClothes, "tabmenu2"));
    // From here on the local ui hides the fixture's ui(), so the manager can't be reached by that
    // name in the rest of the test.
    auto* ui = window->getUI<Bnd::clothes::UIFixClothesViewUI>();
    auto* piece = ui->mc_items->list_item1->list_items1->getChild("3101");
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(tap(*piece));
    EXPECT_EQ(window->contextData->currentApparelList, (Ids{3003, 3101}));
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::S_READ_APPAREL) == 1; }, 10s));

    ASSERT_TRUE(tap(ViewType::FixClothes, "tabmenu3"));
    auto* suit = ui->mc_items->list_item2->list_items2->getChild("911");
    ASSERT_NE(suit, nullptr);
    ASSERT_TRUE(tap(*suit));
    // The suit replaces the single pieces: from {3003, 3101}, 3003 leaves, 3101 stays and 3102
    // joins.
    EXPECT_EQ(window->contextData->currentApparelList, (Ids{3101, 3102}));
    // Skins don't match the worn list one for one: 3006 has a skin here without being in the list.
    EXPECT_EQ(window->contextData->spineSkins,
              (std::vector<std::string>{"skin_3101", "skin_3102#tex_3102", "skin_3006#tex_3006"}));

    ASSERT_TRUE(tap(ViewType::FixClothes, "btn_save"));
    // The window's own list held these ids before the save. The wait therefore reads the role's
    // data, which still had the old set.
    ASSERT_TRUE(runUntil(
        [&] {
            return roles->getMainRolerApparelList() == Ids{3101, 3102};
        },
        10s))
        << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_CHANGE_APPAREL_WEAR), 1);
    // Once the save is confirmed, the new set is the one the window compares with, so nothing
    // counts as changed.
    EXPECT_FALSE(window->contextData->hasChanged());
    EXPECT_EQ(window->contextData->suitId, 911);
}

}  // namespace

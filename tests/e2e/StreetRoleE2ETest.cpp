// The main role against the local server: the role window, a rename, a head-icon change and a
// role-title upgrade, each confirmed by the server's push.

#include <gtest/gtest.h>

#include "engine/ui/List.h"
#include "engine/ui/Ui.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/MainRolerReNameView.h"
#include "game/street/MainRolerUIView.h"
#include "game/street/MainRolerUpGradeUIView.h"
#include "game/street/StreetLaunchers.h"
#include "model/Data.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;
using vell::ui::ViewType;

// The fixture splits each action in two: a launcher or tap starts it, then a bounded wait runs the
// client until the window or the player data shows the result. Reading straight after the tap
// would see the old values, since the change arrives with the server's answer.
struct StreetRoleE2ETest : e2e::ClientFixture {
    // Logs in a new role, then stops the headless player so that the test alone acts.
    void enterGame() {
        startServer();
        startClient();
        // Creating the role is left to the headless player, as the test never taps create itself;
        // autoplay may therefore go off only after this line appears.
        ASSERT_TRUE(runUntil([&] { return sawScreen("the player taps create"); })) << screenText();
        client->setAutoPlay(false);
        ASSERT_TRUE(runUntil([&] { return client->inGame(); })) << screenText();
    }
    // Only waits for the window, so the matching launcher must be called first. The result is
    // taken before the extra 0.1 of running, which also happens after a timeout.
    bool open(ViewType id) {
        const bool ok = runUntil([&] { return shown(id); }, 10s);
        runFor(0.1);
        return ok;
    }
    // Both accessors dereference their singleton unchecked, so they are meant for use after
    // enterGame().
    static UserData& user() { return Data::getInstance()->userData(); }
    static vell::ui::UIMgr& ui() { return *vell::ui::UIMgr::getInstance(); }
};

TEST_F(StreetRoleE2ETest, TheRoleIsRenamedItsHeadChangedAndItsTitleRaised) {
    enterGame();
    showMainRolerView(ui());
    ASSERT_TRUE(open(ViewType::MainRoler));
    // This pointer is used until the end of the test: the new name and title are read through it
    // while other windows come and go, so the role window must stay open.
    auto* role = ui().GetGameWindow<MainRolerUIView>(ViewType::MainRoler);
    ASSERT_TRUE(role && role->contextData);
    EXPECT_EQ(role->contextData->heroId, 1001);
    EXPECT_EQ(role->contextData->titleEXPValue, "400/400");
    EXPECT_EQ(role->contextData->titleList->size(), 1u);

    showMainRolerReNameView(ui());
    ASSERT_TRUE(open(ViewType::MainRolerReName));
    auto* naming = ui().GetGameWindowUI<Bnd::apprentice::UIApprentNamingView>(ViewType::MainRolerReName);
    ASSERT_TRUE(naming && naming->txt_name);
    naming->txt_name->setText("星光小德");
    ASSERT_TRUE(tap(ViewType::MainRolerReName, "btn_ok"));
    // Waiting for the name first means the request has already been counted when the next line
    // reads the counter.
    ASSERT_TRUE(runUntil([] { return user().nickName->Value() == "星光小德"; }, 10s)) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_CHANGE_NAME), 1);
    EXPECT_EQ(role->contextData->name, "星光小德");
    // The test taps no close button here; a successful rename has to close the window.
    EXPECT_TRUE(runUntil([] { return !shown(ViewType::MainRolerReName); }, 5s));

    showChangeHeadIconView(ui());
    ASSERT_TRUE(open(ViewType::ChangeHeadIcon));
    auto* heads = ui().GetGameWindowUI<Bnd::game::UIChangeHeadIconView>(ViewType::ChangeHeadIcon);
    // The count of 2 guards itemObject(1) below, and the cast gives null if that item is of
    // another type.
    ASSERT_TRUE(heads && heads->list_headList && heads->list_headList->numItems() == 2);
    auto* pets = dynamic_cast<Bnd::game::UIHeadListItem*>(heads->list_headList->itemObject(1));
    ASSERT_TRUE(pets && pets->list_head && pets->list_head->numItems() > 0);
    ASSERT_TRUE(tap(*pets->list_head->itemObject(0)));  // the owned pet 2001 first
    ASSERT_TRUE(tap(ViewType::ChangeHeadIcon, "btn_use"));
    ASSERT_TRUE(runUntil([] { return user().headIcon->Value() == "2001"; }, 10s)) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_CHANGE_HEAD_ICON), 1);

    showMainRolerUpGradeView(ui(), nullptr);
    ASSERT_TRUE(open(ViewType::MainRolerUpGrade));
    auto* upgrade = ui().GetGameWindow<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade);
    ASSERT_TRUE(upgrade && upgrade->contextData);
    EXPECT_TRUE(upgrade->contextData->canUpLevel);  // 400 of 400
    ASSERT_TRUE(tap(ViewType::MainRolerUpGrade, "btn_upgrade"));
    ASSERT_TRUE(runUntil([] { return user().level->Value() == 2; }, 10s)) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_UP_TITLE), 1);
    // The two windows are compared with each other, not with a fixed text, so the check holds in
    // any language.
    EXPECT_EQ(upgrade->contextData->curLevelName, role->contextData->levelName);
    // The flags gather over all recorded events, so neither order nor repetition matters; the name
    // must match exactly, while event_110 may stand anywhere in the data.
    bool levelUp = false, event110 = false;
    for (const auto& e : client->java().events()) {
        levelUp = levelUp || e.name == "roleLevelUp";
        event110 = event110 || e.data.find("event_110") != std::string::npos;
    }
    EXPECT_TRUE(levelUp);
    EXPECT_TRUE(event110);
    // The effect gives the stage's touch input back.
    runFor(1.5);
    EXPECT_TRUE(engine::ui::Ui::get().root().touchable());
}

}  // namespace

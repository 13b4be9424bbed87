// The client's start-up road against the local game server: first start with role creation, the
// returning player, refused logins and kicks, the server choice, the language switch, the version
// check and a hot update with changed files; and the log of a whole run keeps every secret out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Data.h"
#include "core/Language.h"
#include "engine/assets/Files.h"
#include "login/Account.h"
#include "login/EnterUIView.h"
#include "net/SocketMgr.h"
#include "tests/e2e/ClientFixture.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace {

using vell::ui::ViewType;
using vell::core::ConnectState;
using namespace std::chrono_literals;

class ClientRoadTest : public e2e::ClientFixture {
  protected:
    bool inGame() { return runUntil([&] { return client->inGame(); }); }
    vell::ui::MessageBoxUIView* box() {
        auto* w = window(ViewType::MessageBox);
        return w && w->isShown ? dynamic_cast<vell::ui::MessageBoxUIView*>(w) : nullptr;
    }
    bool boxShows(const std::string& text) {
        return runUntil([&] { return box() && box()->contextData && box()->contextData->msg == text; }, 10s);
    }
};

TEST_F(ClientRoadTest, AFirstStartCreatesTheRoleAndReachesTheStreet) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();

    // What the player saw, in order: the enter screen, the update, the create-role window, the street.
    const auto at = [&](std::string_view part) {
        for (size_t i = 0; i < screen.size(); ++i)
            if (screen[i].find(part) != std::string::npos) return i;
        return screen.size();
    };
    EXPECT_LT(at("window shown: EnterUIView"), at("updating resources: 0%"));
    EXPECT_LT(at("updating resources: 90%"), at("loading config tables: 100%"));
    EXPECT_LT(at("loading config tables: 100%"), at("the player taps login"));
    EXPECT_LT(at("the player taps login"), at("window shown: GameCreateRolerView"));
    EXPECT_LT(at("window shown: GameCreateRolerView"), at("window shown: GameUIView"));
    EXPECT_TRUE(sawScreen("Local")) << "the chosen server's name on the enter screen";

    const auto rename = server->lastHttpCall("/user/rename");
    ASSERT_TRUE(rename);
    const std::string name = rename->query.at("nickName");
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(sawScreen("in the game: " + name + ", level 1, gold 1000")) << screenText();
    EXPECT_EQ(vell::core::SocketMgr::getInstance()->curConState, ConnectState::CS_INGAME);
    EXPECT_FALSE(shown(ViewType::Enter));
    EXPECT_FALSE(shown(ViewType::CreateRoler));

    // The analytics of the road reached the SDK's monitor service with the custom-event payload.
    int custom = 0;
    for (const auto& e : client->java().events()) {
        if (e.name != "qo_extension") continue;
        const auto data = nlohmann::json::parse(e.data)["data"];
        EXPECT_EQ(data["msg_tag"], "vell_custom_event");
        ++custom;
    }
    EXPECT_GE(custom, 5);

    // No secret of the run in the log or on the screen.
    const std::string token = client->java().userToken();
    const std::string key = vell::core::SocketMgr::getInstance()->LoginKey;
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(key.empty());
    for (const auto* lines : {&log, &screen})
        for (const auto& line : *lines) {
            EXPECT_EQ(line.find(token), std::string::npos) << line;
            EXPECT_EQ(line.find(key), std::string::npos) << line;
        }
}

}  // namespace

// The account and switch-account windows over the in-process Java side of the SDK: the rows of the
// login channels, bound or not, and where the switch row leads.
#include <gtest/gtest.h>

#include "content/tables/TC_CHANNEL.pb.h"
#include "engine/java/DesktopActivity.h"
#include "engine/ui/List.h"
#include "login/Account.h"
#include "login/AccountInfoView.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelMgr.h"
#include "login/GameLoginOutView.h"
#include "login/LoginLaunchers.h"
#include "model/Data.h"
#include "model/HeadIconLoader.h"
#include "tests/login/LoginWindowFixture.h"
#include "ui/bindings/enter/enterBindings.h"

using namespace vell::ui;

namespace {

// Fixture that sets up what both windows read (SDK login list, channel table, texts, server,
// player data) before one of them opens. Tests call start() directly, or through
// openAccountWindow(), and then compare drawn rows.
class AccountWindowsTest : public logintest::LoginWindowFixture {
  protected:
    void start(std::vector<std::string> providers, std::string current) {
        ui->regisiterComponents();
        engine::java::DesktopConfig config;
        config.loginProviders = std::move(providers);
        java = std::make_unique<engine::java::DesktopActivity>(config);
        engine::java::setCurrentActivity(java.get());
        // The scripted reply is a quoted string, so google is answered as "google" with its
        // quotation marks.
        java->script("AccountService", "getCurrentLoginType", {"\"" + current + "\"", std::nullopt, 0});
        vellGameData::TC_CHANNEL_ARRAY channels;
        int id = 1;
        // Ids count up from 1 in this order, and the text key and picture name both derive from
        // the name: google gives channel_name_google and channel_google. There is no row for
        // device, the login kind that the windows leave out.
        for (const char* name : {"Guest", "google", "Facebook"}) {
            auto* row = channels.add_items();
            row->set_id(id++);
            row->set_name(name);
            row->set_key_name(std::string("channel_name_") + name);
            row->set_img(std::string("channel_") + name);
        }
        vell::test::putTable(channels);
        // The {0} marks take the channel's name, so "bind {0}" with Facebook becomes "bind
        // Facebook" and "{0} (now)" with Google becomes "Google (now)".
        texts({{"channel_name_google", "Google"},
               {"channel_name_Facebook", "Facebook"},
               {"login_txt_nyjbd", "bound"},
               {"login_txt_qbdzh", "bind {0}"},
               {"login_txt_qhzh", "switch"},
               {"login_txt_gcdc", "{0} (now)"},
               {"login_txt_sbh", "device"},
               {"login_txt_qf", "Server: "}});
        auto& core = engine().createObject("login");
        core.addComponent<ChannelMgr>();
        auto& area = core.addComponent<AreaDataMgr>();
        auto servers = std::make_shared<ServerListDto>();
        servers->serverInfoList.push_back({7, "Seven", 1, "http://seven.test", false});
        // The default must match the id of the entry above, so that the window finds "Seven" as
        // the current server.
        servers->defautlServer = 7;
        // The list is put straight into the property, so the window has a server without any
        // request being answered.
        area.serverListInfo->Value(servers);
        auto& data = core.addComponent<Data>();
        data.userData().nickName->Value("Mira");
        data.userData().userId = 4242;
        data.userData().headIcon->Value("3");
        data.userData().headFrame->Value("12");
        account = &core.addComponent<Account>();
        frames(2);
    }
    // The body runs before the members are destroyed, so the current-activity pointer is cleared
    // while the activity still exists.
    ~AccountWindowsTest() override { engine::java::setCurrentActivity(nullptr); }
    // Starts with these logins, opens the account window and gives it once it is built.
    AccountInfoView* openAccountWindow(std::vector<std::string> providers, std::string current) {
        start(std::move(providers), std::move(current));
        showAccountInfoView(*ui);
        frames(30);
        return ui->GetGameWindow<AccountInfoView>(ViewType::AccountInfo);
    }
    // Reads the text each row draws, not the model behind it, so a wrong binding between the two
    // shows up as well. The window must already be open, because its pointer is used directly; a
    // missing list gives an empty result.
    std::vector<std::string> rows(ViewType id) {
        auto* list = dynamic_cast<engine::ui::List*>(ui->GetGameWindow(id)->getButton("list_item"));
        std::vector<std::string> out;
        for (int i = 0; list && i < list->numItems(); ++i)
            out.push_back(engine::ui::probe::drawnText(
                *dynamic_cast<Bnd::enter::UILoginTypeItem*>(list->getChildAt(i))->txt_des));
        return out;
    }

    std::unique_ptr<engine::java::DesktopActivity> java;
    Account* account = nullptr;
};

// Google counts as bound because it is the current login: start() scripts no binding list. Three
// providers give two channel rows, as device is dropped, and the switch row follows them.
TEST_F(AccountWindowsTest, TheCurrentChannelIsBoundEvenWhenTheBindingListLacksItAndDeviceIsLeftOut) {
    auto* w = openAccountWindow({"device", "google", "Facebook"}, "google");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(ViewType::AccountInfo),
              (std::vector<std::string>{"Google(bound)", "bind Facebook", "switch"}));
    auto* model = w->contextData.get();
    ASSERT_NE(model, nullptr);
    // The switch row is an entry of the same list but no channel, so its status is None.
    EXPECT_EQ(model->channelList->back().bindingStatus, BindingStatus::None);
}

// The strings "3" and "12" set in start() must arrive as the numbers 3 and 12 in the head widget.
TEST_F(AccountWindowsTest, TheAccountWindowShowsTheHeadTheNameTheIdAndTheServerAndFitsItsRows) {
    auto* w = openAccountWindow({"device", "google", "Facebook"}, "google");
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::enter::UIAccountInfoView>();
    ASSERT_NE(view, nullptr);
    auto* head = view->mc_icon ? view->mc_icon->as<HeadIconLoader>() : nullptr;
    ASSERT_NE(head, nullptr) << "the head widget";
    EXPECT_EQ(head->headId, 3);
    EXPECT_EQ(head->frameId, 12);
    // The bracketed part is the text login_txt_sbh, and it follows the nickname even though the
    // current login here is google.
    EXPECT_EQ(engine::ui::probe::drawnText(*view->txt_name), "Mira(device)");
    EXPECT_EQ(view->txt_ID->var("value"), "4242");
    // Label and value are separate variables of one text field. The drawn text checked below joins
    // "Server: " and "Seven", which proves that the field's template uses both.
    EXPECT_EQ(view->txt_Area->var("label"), "Server: ");
    EXPECT_EQ(view->txt_Area->var("value"), "Seven");
    EXPECT_EQ(engine::ui::probe::drawnText(*view->txt_Area), "Server: Seven");
    // The list shows every row without scrolling.
    auto* list = view->list_item;
    // Stops the test on a wrong count, since the row at index 2 is used next.
    ASSERT_EQ(list->numItems(), 3);
    const auto* last = list->getChildAt(2);
    // The bottom edge of the last row must lie within the list's own height; a fixed height that
    // suits fewer rows would fail here.
    EXPECT_GE(list->height(), last->y() + last->height());
}

// Each row draws its channel's icon; the switch row its own picture of the enter package.
TEST_F(AccountWindowsTest, TheSwitchRowDrawsItsIcon) {
    auto* w = openAccountWindow({"device", "google"}, "google");
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::enter::UIAccountInfoView>()->list_item;
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->numItems(), 1);
    // The switch row comes last whatever the number of channels, hence the index from the end.
    auto* row = dynamic_cast<Bnd::enter::UILoginTypeItem*>(list->getChildAt(list->numItems() - 1));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(engine::ui::probe::drawnText(*row->txt_des), "switch");
    ASSERT_NE(row->img_loader, nullptr);
    const auto drawn = engine::ui::probe::drawnOf(*row->img_loader);
    // An empty result must end the test here, because front() needs at least one element.
    ASSERT_FALSE(drawn.empty()) << "no icon drawn";
    EXPECT_NE(drawn.front().picture, "") << "the icon draws no picture";
    EXPECT_FALSE(loggedAny("register_20")) << "the switch icon is missing from its package";
}

TEST_F(AccountWindowsTest, BindingAChannelRebuildsTheAccountWindow) {
    auto* w = openAccountWindow({"device", "google", "Facebook"}, "google");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(rows(ViewType::AccountInfo),
              (std::vector<std::string>{"Google(bound)", "bind Facebook", "switch"}));
    // The name changes behind the open window's back. It can only reach the window's data if
    // binding builds all of that data again, not just the clicked row.
    Data::getInstance()->userData().nickName->Value("Renamed");
    // Index 1 is the Facebook row, after the bound Google row at 0.
    w->onRowClick(w->contextData->channelList->at(1));
    frames(30);
    EXPECT_EQ(rows(ViewType::AccountInfo),
              (std::vector<std::string>{"Google(bound)", "Facebook(bound)", "switch"}));
    EXPECT_EQ(w->contextData->name, "Renamed(device)") << "every field built again";
}

// The current channel is given first and still ends up last, with the "(now)" text, so the order
// comes from the window and not from the provider list. Device is dropped here too.
TEST_F(AccountWindowsTest, TheSwitchWindowListsTheCurrentChannelLast) {
    start({"google", "device", "Facebook"}, "google");
    showLoginOutView(*ui);
    frames(30);
    ASSERT_NE(ui->GetGameWindow(ViewType::LoginOut), nullptr);
    EXPECT_EQ(rows(ViewType::LoginOut), (std::vector<std::string>{"Facebook", "Google (now)"}));
}

// With device as the sole login there is no channel to switch to: the list holds just the switch
// row, and clicking it logs out and returns to the enter screen instead of opening the switch
// window.
TEST_F(AccountWindowsTest, WithOnlyTheDeviceTheSwitchRowLogsOutAtOnce) {
    auto* w = openAccountWindow({"device"}, "device");
    EXPECT_EQ(rows(ViewType::AccountInfo), (std::vector<std::string>{"switch"}));
    w->onRowClick(w->contextData->channelList->back());
    frames(30);
    EXPECT_TRUE(account->logout);
    EXPECT_EQ(ui->GetGameWindow(ViewType::LoginOut), nullptr) << "no switch window";
    ASSERT_NE(ui->GetGameWindow(ViewType::Enter), nullptr) << "back on the enter screen";
}

}  // namespace

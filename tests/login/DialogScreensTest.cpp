// The notice window, the settings hub and the local account-login dialog.
#include <gtest/gtest.h>

#include "core/EngineAccess.h"
#include "core/PropertyType.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "login/GameLoginView.h"
#include "login/GameNoticeView.h"
#include "login/GameSettingView.h"
#include "login/LoginLaunchers.h"
#include "login/LoginStore.h"
#include "login/LoginUi.h"
#include "platform/mock/ProtectedStore.h"
#include "tests/login/LoginWindowFixture.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/widgets/MessageBoxUIView.h"

using namespace vell::ui;

namespace {

// Records each address without filtering it, so an address missing from the record was refused by
// the window before it got here. The vector belongs to the fixture and must outlive this object.
struct OpenedUrls : LoginUi {
    std::vector<std::string>* opened;
    explicit OpenedUrls(std::vector<std::string>* o) : opened(o) {}
    void openURL(const std::string& url) override { opened->push_back(url); }
};

class DialogScreensTest : public logintest::LoginWindowFixture {
  protected:
    // The process id in the directory name keeps test runs at the same time apart. The store is
    // built before the body runs, so its address can be handed to LoginStore there.
    DialogScreensTest()
        : secrets(std::filesystem::temp_directory_path() / ("vell-dialogs-" + std::to_string(::getpid()))) {
        LoginStore::installSecrets(&secrets);
        LoginUi::set(std::make_unique<OpenedUrls>(&opened));
    }
    ~DialogScreensTest() override {
        // Both hooks point at members of this fixture, so they are withdrawn before those members
        // are destroyed.
        LoginStore::installSecrets(nullptr);
        LoginUi::set(nullptr);
        // With an error code, remove_all reports a failure instead of throwing, which matters
        // inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(secrets.FilePath().parent_path(), ec);
    }
    // A message box can exist while hidden, so its presence alone is not enough: the result is
    // null when it is absent and also when it is not shown.
    MessageBoxUIView* box() {
        auto* w = ui->GetGameWindow<MessageBoxUIView>(ViewType::MessageBox);
        return w && w->isShown ? w : nullptr;
    }

    Orrin::Mock::ProtectedStore secrets;
    std::vector<std::string> opened;
};

TEST_F(DialogScreensTest, TheNoticeFollowsTheListOpensOnlyWebLinksAndHidesOnClose) {
    auto list = std::make_shared<ServerListDto>();
    list->noticeInfo = {"News", "Sale [url=https://shop.test/a]today[/url]"};
    // The list is published through the shared property, where the notice window finds its title
    // and text; no server request is involved.
    Property<std::shared_ptr<const ServerListDto>>::getProperty(PropertyType::AreaInfoList)->Value(list);
    showNoticeView(*ui);
    frames(30);
    auto* w = ui->GetGameWindow<GameNoticeView>(ViewType::Notice);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textAt(*w, "txt_NoticeTitle"), "News");
    // A tap on the link in the text opens it.
    auto* content = dynamic_cast<engine::ui::RichTextField*>(w->getButton("mc_content.txt_msg"));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(engine::ui::probe::pressLink(*content, "https://shop.test/a"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://shop.test/a"}));
    // Emptied so that the comparison further down counts only the direct clicks.
    opened.clear();

    auto next = std::make_shared<ServerListDto>();
    next->noticeInfo = {"Later", "Maintenance"};
    // Publishing while the window is open must change its texts at once: no frame passes before
    // the checks.
    Property<std::shared_ptr<const ServerListDto>>::getProperty(PropertyType::AreaInfoList)->Value(next);
    EXPECT_EQ(textAt(*w, "txt_NoticeTitle"), "Later");
    EXPECT_EQ(textAt(*w, "mc_content.txt_msg"), "Maintenance");

    // Calls the handler directly, so addresses that are not in the shown text can be tried too.
    // The two web addresses pass, in order, and the script and file addresses do not.
    for (const char* link :
         {"https://shop.test/a", "http://shop.test/b", "javascript:alert(1)", "file:///etc/passwd"})
        w->onClickLink(link);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://shop.test/a", "http://shop.test/b"}));

    ASSERT_TRUE(tap(*w, "btn_close"));
    frames(30);
    ASSERT_NE(ui->GetGameWindow(ViewType::Notice), nullptr) << "hidden, not closed";
    EXPECT_FALSE(ui->GetGameWindow(ViewType::Notice)->isShown);
}

TEST_F(DialogScreensTest, LinksOpenThroughThePlatformsOpenAddressCall) {
    std::vector<std::string> platform;
    // The callback holds a reference to a local vector, so it has to be removed again before the
    // test returns.
    engine().device().setUrlOpener([&](std::string_view url) { platform.emplace_back(url); });
    // The base class, not the recording one, so its own address check is tested: the web address
    // goes through with its query unchanged and the script address is dropped.
    LoginUi plain;
    plain.openURL("https://shop.test/a?token=1");
    plain.openURL("javascript:alert(1)");
    EXPECT_EQ(platform, (std::vector<std::string>{"https://shop.test/a?token=1"}));
    engine().device().setUrlOpener(nullptr);
}

TEST_F(DialogScreensTest, TheSettingsHubOpensEachScreenByItsId) {
    texts({{"role_txt_sz", "Settings"}, {"role_txt_yszc", "Privacy"}, {"role_txt_fwtk", "Terms"}});
    showGameSetting(*ui);
    frames(2);
    auto* w = ui->GetGameWindow(ViewType::GameSetting);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textAt(*w, "txt_title"), "Settings");
    struct Case {
        const char* button;
        ViewType opens;
    } cases[] = {
        {"btn_lan", ViewType::GameLanguageSetting},
        {"btn_sound", ViewType::GameSoundSetting},
        {"btn_private", ViewType::GamePrivate},
        {"btn_server", ViewType::GameServerTerms},
    };
    // The cases run on one hub in sequence, so the hub must be usable again after each screen
    // before the next button is tapped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(tap(*w, c.button));
        frames(30);
        // This local window pointer hides the fixture's list of opened addresses, which has the
        // same name.
        auto* opened = ui->GetGameWindow(c.opens);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isShown);
        EXPECT_NE(opened->data, nullptr) << "opened with its view-model";
        // The full screens hide the hub; back shows it again.
        if (!w->isShown) {
            opened->back();
            frames(2);
            ASSERT_TRUE(w->isShown);
        }
    }
}

#ifdef VELL_TEST_ADAPTER
TEST_F(DialogScreensTest, TheAccountLoginChecksTheTestPasswordAndRemembersTheAcceptedOne) {
    // The expected password is read from the settings, so it must be stored before the dialog
    // confirms an input.
    vell::core::settingsStore().setString(LoginStore::kTestPassword, "246810");
    vell::core::settingsStore().setString(LoginStore::kTestOpenIdPrefix, "testid_");
    showLogin(*ui);
    frames(30);
    auto* w = ui->GetGameWindow<GameLoginView>(ViewType::Login);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::enter::UILoginView>();
    view->txt_nameEx->setText("ann");
    view->txt_password->setText("111111");
    w->Confirm();
    frames(30);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->contextData->msg, GameLoginView::kWrongPassword);
    EXPECT_EQ(view->txt_nameEx->text(), "ann") << "the inputs stay";
    // A refused attempt must leave nothing behind, not even the name.
    EXPECT_EQ(secrets.Get(LoginStore::kLastUserName), "");

    view->txt_password->setText("246810");
    // Looks at what the field draws, as its text still holds the real characters.
    EXPECT_EQ(engine::ui::probe::drawnText(*view->txt_password).find("246810"), std::string::npos)
        << "the password shows masked";
    w->Confirm();
    // Checked straight after Confirm() with no frame in between, so the accepted login has to be
    // stored within that call.
    EXPECT_EQ(secrets.Get(LoginStore::kLastUserName), "ann");
    EXPECT_EQ(secrets.Get(LoginStore::kLastPassWord), "246810");
    EXPECT_FALSE(vell::core::settingsStore().hasKey(LoginStore::kLastPassWord))
        << "never in the plain settings";
    EXPECT_TRUE(ui->isShowLoginLoading);

    // The next opening fills the inputs from the protected store.
    ui->closeLongTimeLoading();
    // Closed first, so that the inputs checked next come from the store and are not simply those
    // typed above.
    ui->closeWindow(ViewType::Login);
    frames(30);
    showLogin(*ui);
    frames(30);
    auto* again = ui->GetGameWindow<GameLoginView>(ViewType::Login)->getUI<Bnd::enter::UILoginView>();
    EXPECT_EQ(again->txt_nameEx->text(), "ann");
    EXPECT_EQ(again->txt_password->text(), "246810");
    // Goes through both the normal and the error log of the whole test, the refused attempt and
    // the refill included; the password may appear in neither.
    for (const auto* kind : {&lines, &errors})
        for (const auto& line : *kind) EXPECT_EQ(line.find("246810"), std::string::npos) << line;
}
#endif

}  // namespace

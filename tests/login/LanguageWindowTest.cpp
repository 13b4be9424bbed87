// The language window: the current language is marked and changes nothing; another asks first and
// then switches.
#include <gtest/gtest.h>

#include "core/EngineAccess.h"
#include "core/Language.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "login/GameMulLanguageCtrlView.h"
#include "login/LoginLaunchers.h"
#include "tests/login/LoginWindowFixture.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/widgets/MessageBoxUIView.h"

using namespace vell::ui;
using vell::core::Language;
using vell::core::LanguageType;

namespace {

class LanguageWindowTest : public logintest::LoginWindowFixture {
  protected:
    // The language is static state, and the confirming test leaves it at HK, so each test sets CN
    // before the window opens and reads it.
    LanguageWindowTest() {
        Language::langType() = LanguageType::CN;
        texts({{"role_txt_sfqhyy", "Switch to {0}?"}, {"btn_quxiao", "No"}, {"btn_queding", "Yes"}});
        showGameLanuageSetting(*ui);
        frames(30);
        window_ = ui->GetGameWindow<GameMulLanguageCtrlView>(ViewType::GameLanguageSetting);
    }

    // Needs a non-null `window_`, which is why the tests assert it first. The result is null when
    // the entry is not a language item.
    Bnd::game::UILanguageItem* item(int index) {
        auto* list = window_->getUI<Bnd::game::UILanaguageControlUI>()->list_item;
        return dynamic_cast<Bnd::game::UILanguageItem*>(list->getChildAt(index));
    }
    MessageBoxUIView* box() { return ui->GetGameWindow<MessageBoxUIView>(ViewType::MessageBox); }

    GameMulLanguageCtrlView* window_ = nullptr;
};

TEST_F(LanguageWindowTest, ListsBothChineseScriptsWithTheCurrentOneMarked) {
    ASSERT_NE(window_, nullptr);
    ASSERT_NE(item(1), nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*item(0)), "简体中文");
    EXPECT_EQ(engine::ui::probe::drawnText(*item(1)), "繁體中文");
    // The current one, simplified Chinese, is ringed and marked; the other is not.
    const auto marked = [](const engine::ui::UiObject& row) {
        // Ring and mark each add 1, so the current row gives 2 and a row with only one of them
        // fails.
        int marks = 0;
        for (const auto& e : engine::ui::probe::drawnOf(row))
            marks += e.path.ends_with("/ring_current") || e.path.ends_with("/mark_current");
        return marks;
    };
    EXPECT_EQ(marked(*item(0)), 2);
    EXPECT_EQ(marked(*item(1)), 0);
}

TEST_F(LanguageWindowTest, TheCurrentLanguageShowsNoBox) {
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*item(0)));
    frames(2);
    // Accepts a box that was never created as well as one that is hidden.
    EXPECT_TRUE(!box() || !box()->isShown);
    EXPECT_EQ(Language::langType(), LanguageType::CN);
}

TEST_F(LanguageWindowTest, CancellingTheBoxKeepsTheLanguageAndConfirmingSwitches) {
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*item(1)));
    frames(30);
    ASSERT_NE(box(), nullptr);
    // The {0} of the text is filled with the target language's name in its own script.
    EXPECT_EQ(box()->contextData->msg, "Switch to 繁體中文?");
    EXPECT_EQ(box()->contextData->leftBtnText, "No");
    EXPECT_EQ(box()->contextData->rightBtnText, "Yes");
    box()->leftClick();
    frames(30);
    EXPECT_EQ(Language::langType(), LanguageType::CN);
    EXPECT_NE(ui->GetGameWindow(ViewType::GameLanguageSetting), nullptr);

    // The cancelled box is gone, so the same entry is pressed again to get a new one.
    ASSERT_TRUE(engine::ui::probe::press(*item(1)));
    frames(30);
    ASSERT_NE(box(), nullptr);
    box()->rightClick();
    frames(30);
    EXPECT_EQ(Language::langType(), LanguageType::HK);
    // The default of -1 tells a missing setting from a stored one; HK is stored as 1.
    EXPECT_EQ(vell::core::settingsStore().getInt(Language::kSettingKey, -1), 1);
    // The manager no longer knows the window, so `window_` must not be used from here on.
    EXPECT_EQ(ui->GetGameWindow(ViewType::GameLanguageSetting), nullptr) << "the language window closes";
}

}  // namespace

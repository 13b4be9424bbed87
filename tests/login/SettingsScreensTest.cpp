// The settings family: sound toggles and their stored factors, the privacy and terms screens, the
// hidden pre-load window.
#include <gtest/gtest.h>

#include "core/AudioMgr.h"
#include "core/EngineAccess.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Probe.h"
#include "login/GamePrivateView.h"
#include "login/GameServerTermsView.h"
#include "login/PreLoadUIView.h"
#include "login/SoundControlView.h"
#include "tests/game/WindowSweep.h"
#include "tests/login/LoginWindowFixture.h"
#include "ui/bindings/game/gameBindings.h"

using namespace vell::ui;
using vell::core::AudioMgr;

namespace {

// Gives the settings windows an audio manager and the texts they show. Both volume factors are
// reset to 1 for each test because they are reached through static accessors and outlive a window;
// the toggle test, for one, ends with the effects at 0.
class SettingsScreensTest : public logintest::LoginWindowFixture {
  protected:
    SettingsScreensTest() {
        engine().createObject("audio").addComponent<AudioMgr>();
        AudioMgr::gBgSoundVolum() = 1;
        AudioMgr::gEffectSoundVolum() = 1;
        texts({{"role_txt_sy", "Sound"},
               {"role_txt_yy3", "Music"},
               {"role_txt_yx", "Effects"},
               {"role_txt_yszc", "Privacy policy"},
               {"role_txt_fwtk", "Terms of service"}});
    }
    // The default of -1 tells a key that was never stored from a stored 0 or 1.
    static float stored(std::string_view key) { return vell::core::settingsStore().getFloat(key, -1); }
    // What a switch shows: 0 its track on, 1 its track off, -1 neither or both.
    static int page(Bnd::game::UIsettingOptionButton* toggle) {
        // Counts the drawn parts by the end of their path. One "track_off" alone gives on = 0 and
        // off = 1, so the result is 1; with both drawn the sum is 2 and the result is -1, which no
        // test accepts.
        int on = 0, off = 0;
        for (const auto& e : engine::ui::probe::drawnOf(*toggle)) {
            on += e.path.ends_with("/track_on");
            off += e.path.ends_with("/track_off");
        }
        return on + off != 1 ? -1 : off;
    }
};

TEST_F(SettingsScreensTest, SoundTogglesFlipTheirFactorAndStoreBoth) {
    auto* w = open<SoundControlView>(ViewType::GameSoundSetting, model<SoundControlCxtData>());
    ASSERT_NE(w, nullptr);
    auto* ui = w->getUI<Bnd::game::UISoundControlUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->txt_title->text(), "Sound");
    EXPECT_EQ(ui->txt_label1->text(), "Music");
    EXPECT_EQ(ui->txt_label2->text(), "Effects");
    // The switch starts on because the fixture set the factor to 1.
    EXPECT_EQ(page(ui->btn_bgSound), 0);
    ASSERT_TRUE(tap(*w, "btn_bgSound"));
    EXPECT_EQ(AudioMgr::gBgSoundVolum(), 0);
    EXPECT_EQ(page(ui->btn_bgSound), 1);
    EXPECT_EQ(stored(AudioMgr::kBgSetting), 0);
    // Nobody touched the effects, yet their factor is stored too: one tap writes both keys.
    EXPECT_EQ(stored(AudioMgr::kEffectSetting), 1);

    ASSERT_TRUE(tap(*w, "btn_bgSound"));
    EXPECT_EQ(AudioMgr::gBgSoundVolum(), 1);
    EXPECT_EQ(page(ui->btn_bgSound), 0);
    EXPECT_EQ(stored(AudioMgr::kBgSetting), 1);

    ASSERT_TRUE(tap(*w, "btn_effectSound"));
    EXPECT_EQ(AudioMgr::gEffectSoundVolum(), 0);
    // The music factor keeps its value, so each switch changes only its own factor.
    EXPECT_EQ(AudioMgr::gBgSoundVolum(), 1);
    EXPECT_EQ(page(ui->btn_effectSound), 1);
    EXPECT_EQ(stored(AudioMgr::kEffectSetting), 0);
}

TEST_F(SettingsScreensTest, AFactorThatIsNotExactlyOneCountsAsOffAndTurnsOn) {
    // Set before the window opens, so that the first drawing already has to judge 0.5. It shows as
    // off, and the tap then goes to 1, not to 0 or to some mirrored value.
    AudioMgr::gBgSoundVolum() = 0.5f;
    auto* w = open<SoundControlView>(ViewType::GameSoundSetting, model<SoundControlCxtData>());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(page(w->getUI<Bnd::game::UISoundControlUI>()->btn_bgSound), 1);
    ASSERT_TRUE(tap(*w, "btn_bgSound"));
    EXPECT_EQ(AudioMgr::gBgSoundVolum(), 1);
}

TEST_F(SettingsScreensTest, PrivacyAndTermsShowTheirTextAsNavigatedFullScreens) {
    struct Case {
        ViewType id;
        std::shared_ptr<BaseWindowContextData> model;
        std::string text;
    } cases[] = {
        {ViewType::GamePrivate, model<GamePrivateCxtData>(), "Privacy policy"},
        {ViewType::GameServerTerms, model<GameServerTermsCxtData>(), "Terms of service"},
    };
    // The order of the cases matters: the terms open last and cover the privacy screen, which the
    // back step below relies on. Both are opened as the common window base because only shared
    // parts and named texts are read.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        auto* w = open<UIWindowBase>(c.id, c.model);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isShown);
        EXPECT_EQ(textAt(*w, "txt_title"), c.text);
        EXPECT_EQ(textAt(*w, "mc_text.txt_msg"), c.text);
        EXPECT_EQ(w->windowData.showMode, UIWindowShowMode::HideOtherWindow);
        EXPECT_EQ(w->windowData.navigationMode, UIWindowNavigationMode::NormalNavigation);
    }
    // The terms covered the privacy screen; back shows it again.
    ASSERT_TRUE(tap(*window(ViewType::GameServerTerms), "btn_back"));
    frames(2);
    // Going back may either destroy the terms window or just hide it, and both count as gone. The
    // privacy window, in contrast, must still exist and be shown.
    EXPECT_FALSE(window(ViewType::GameServerTerms) && window(ViewType::GameServerTerms)->isShown);
    ASSERT_NE(window(ViewType::GamePrivate), nullptr);
    EXPECT_TRUE(window(ViewType::GamePrivate)->isShown);
}

TEST_F(SettingsScreensTest, PrivacyAndTermsDoNotShowWithoutAViewModel) {
    for (ViewType id : {ViewType::GamePrivate, ViewType::GameServerTerms}) {
        SCOPED_TRACE(static_cast<int>(id));
        // Empty window data carries no view-model. The check accepts a window that was never made
        // as well as one that was made but not shown.
        show(id, {});
        frames(2);
        auto* w = window(id);
        EXPECT_TRUE(!w || !w->isShown);
    }
}

TEST_F(SettingsScreensTest, PreLoadWindowHidesAndGoesAfterATenthOfASecond) {
    // The test keeps its own shared pointer, so the view-model can still be read after the window
    // has gone.
    auto preload = std::make_shared<PreLoadViewCxtData>();
    preload->spineSkins = {"hair_1", "dress_2"};
    ShowWindowData data;
    data.contextData = preload;
    show(ViewType::PreLoadView, data);
    // One frame is enough to create the window but too short for its timer, so it must be found
    // here. Twelve more frames take it past its tenth of a second.
    frames(1);
    ASSERT_NE(window(ViewType::PreLoadView), nullptr);
    frames(12);
    EXPECT_EQ(window(ViewType::PreLoadView), nullptr);
    EXPECT_TRUE(preload->spineSkins.empty()) << "the view-model is disposed with the window";
}

// Lays the sweep's warning checks over the settings fixture, so the same audio set-up and texts
// apply.
class PreLoadSweepTest : public windowsweep::WindowSweep<SettingsScreensTest> {};

// The pre-load window goes by itself within a tenth of a second, too soon for a sweep's opening, so
// it is shown here as the road shows it, wearing the main role's skins: no lookup into its package
// misses while it lives.
TEST_F(PreLoadSweepTest, ThePreLoadWindowLooksUpNothingItsPackageLacks) {
    auto preload = std::make_shared<PreLoadViewCxtData>();
    preload->spineSkins = {"hair_1", "dress_2"};
    ShowWindowData data;
    data.contextData = preload;
    // Named before the window is shown and cleared only after it has gone, so the name covers the
    // window's whole life, its opening lookups included.
    current = "PreLoadUIView";
    show(ViewType::PreLoadView, data);
    frames(1);
    // Proves that the window really lived; without this, an absence of warnings would say nothing.
    ASSERT_NE(window(ViewType::PreLoadView), nullptr);
    frames(12);
    current.clear();
    failOnWarnings();
}

}  // namespace

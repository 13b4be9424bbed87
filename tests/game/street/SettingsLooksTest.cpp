// The settings' own looks as the player sees them: each sound switch drawn on or off, and the current
// language marked in its list.
#include <gtest/gtest.h>

#include "core/AudioMgr.h"
#include "core/Language.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "login/GameMulLanguageCtrlView.h"
#include "login/LoginLaunchers.h"
#include "login/SoundControlView.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "tests/login/LoginWindowFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/game/gameBindings.h"

namespace {

using vell::core::AudioMgr;
using vell::ui::ViewType;

struct SettingsLooksTest : logintest::LoginWindowFixture {
    SettingsLooksTest() {
        engine().createObject("audio").addComponent<AudioMgr>();
        AudioMgr::gBgSoundVolum() = 1;
        AudioMgr::gEffectSoundVolum() = 1;
    }
};

// A tap on a switch turns it off as drawn: its track turns from green to grey and its knob slides from
// the right end to the left; a second tap turns it back. The other switch stays as it was.
TEST_F(SettingsLooksTest, EachSoundSwitchIsDrawnOnOrOffAsItsTapLeavesIt) {
    auto* w = open<SoundControlView>(ViewType::GameSoundSetting, model<SoundControlCxtData>());
    ASSERT_NE(w, nullptr);
    auto* ui = w->getUI<Bnd::game::UISoundControlUI>();
    // Whether the switch is drawn on, checked by its track and by where its knob stands.
    const auto drawnOn = [](Bnd::game::UIsettingOptionButton& toggle) {
        const bool on = drawsPart(&toggle, "track_on");
        EXPECT_NE(on, drawsPart(&toggle, "track_off")) << toggle.name() << " draws one track";
        auto* knob = toggle.getChild("knob");
        EXPECT_NE(knob, nullptr);
        if (!knob) return on;
        const auto box = drawnlayout::rootBox(toggle);
        const auto at = drawnlayout::rootBox(*knob);
        EXPECT_EQ(at.right() >= box.right() - 1, on) << toggle.name() << "'s knob at " << at.x;
        return on;
    };
    struct Case {
        Bnd::game::UIsettingOptionButton* tapped;
        bool music, effects;
    };
    ASSERT_TRUE(ui->btn_bgSound && ui->btn_effectSound);
    EXPECT_TRUE(drawnOn(*ui->btn_bgSound));
    EXPECT_TRUE(drawnOn(*ui->btn_effectSound));
    for (const Case& c : {Case{ui->btn_bgSound, false, true}, Case{ui->btn_effectSound, false, false},
                          Case{ui->btn_bgSound, true, false}}) {
        SCOPED_TRACE(c.tapped->name());
        const auto tap = engine::ui::probe::tap(*c.tapped);
        ASSERT_TRUE(tap) << tap.fault;
        frames(2);
        EXPECT_EQ(drawnOn(*ui->btn_bgSound), c.music);
        EXPECT_EQ(drawnOn(*ui->btn_effectSound), c.effects);
    }
}

// Each caption stands on the line of its own switch, to the left of the switch's track.
TEST_F(SettingsLooksTest, EachSoundCaptionStandsBesideItsSwitch) {
    auto* w = open<SoundControlView>(ViewType::GameSoundSetting, model<SoundControlCxtData>());
    ASSERT_NE(w, nullptr);
    auto* ui = w->getUI<Bnd::game::UISoundControlUI>();
    const auto screen = engine::ui::probe::drawn();
    for (const auto& [caption, toggle] :
         {std::pair{ui->txt_label1, ui->btn_bgSound}, {ui->txt_label2, ui->btn_effectSound}}) {
        SCOPED_TRACE(caption->name());
        ASSERT_FALSE(engine::ui::probe::drawnText(*caption).empty());
        const auto text = drawnlayout::drawnBox(*caption, screen);
        const auto track =
            drawnlayout::rootBox(*toggle->getChild(drawsPart(toggle, "track_on") ? "track_on" : "track_off"));
        const float middle = text.y + text.height / 2;
        EXPECT_GE(middle, track.y - 4) << drawnlayout::describe({"caption", text});
        EXPECT_LE(middle, track.bottom() + 4) << drawnlayout::describe({"caption", text});
        EXPECT_LE(text.right(), track.x) << "the caption runs into its switch";
        EXPECT_TRUE(engine::ui::probe::seenAt(screen, {text.x + text.width / 2, middle}, *caption));
    }
}

// The current language's row alone wears its ring and mark.
TEST_F(SettingsLooksTest, TheCurrentLanguageAloneIsMarked) {
    vell::core::Language::langType() = vell::core::LanguageType::CN;
    showGameLanuageSetting(*ui);
    frames(30);
    auto* w = ui->GetGameWindow<GameMulLanguageCtrlView>(ViewType::GameLanguageSetting);
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::game::UILanaguageControlUI>()->list_item;
    ASSERT_GE(list->numItems(), 2);
    for (int i = 0; i < list->numItems(); ++i) {
        auto* row = list->getChildAt(i);
        ASSERT_NE(row, nullptr);
        const bool current = engine::ui::probe::drawnText(*row) == "简体中文";
        EXPECT_EQ(drawsPart(row, "ring_current"), current) << i;
        EXPECT_EQ(drawsPart(row, "mark_current"), current) << i;
    }
}

}  // namespace

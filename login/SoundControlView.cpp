/*
 * Switches music and effects between factor 0 and 1 and shows their state on two buttons. The
 * factors live in AudioMgr, not here: a click changes one in place, showToggles reads both back
 * into the buttons, and saveSound stores them. InitWindow writes the labels, binds the buttons and
 * draws the first state.
 */
#include "login/SoundControlView.h"

#include "core/AudioMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "login/LoginScreens.h"
#include "ui/bindings/game/gameBindings.h"

using vell::core::AudioMgr;
using namespace vell::ui;

namespace {

// The comparison is exact: 1 gives 0, while 0 and a part factor such as 0.5 both give 1.
float toggled(float factor) {
    return factor == 1.0f ? 0.0f : 1.0f;
}

void saveSound() {
    if (auto* audio = AudioMgr::getInstance()) audio->saveCtrl();
}

}  // namespace

void SoundControlView::SetWindowId() {
    SCRIPT_HOOK(SoundControlView, SetWindowId);
    setID(ViewType::GameSoundSetting);
}

void SoundControlView::InitWindowData() {
    SCRIPT_HOOK(SoundControlView, InitWindowData);
    // Runs first so that the package and component below replace the base class's settings.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "SoundControlUI";
}

void SoundControlView::InitWindow() {
    SCRIPT_HOOK(SoundControlView, InitWindow);
    auto* ui = getUI<Bnd::game::UISoundControlUI>();
    if (!ui) return;
    // Only the texts need the model; the buttons work without it.
    if (contextData) {
        login::setText(ui->txt_title, contextData->title);
        login::setText(ui->txt_label1, contextData->label1);
        login::setText(ui->txt_label2, contextData->label2);
    }
    engine::runtime::Weak<SoundControlView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->close();
        });
    if (ui->btn_bgSound)
        bindButton(*ui->btn_bgSound, [self] {
            if (self) self->toggleBgSound();
        });
    if (ui->btn_effectSound)
        bindButton(*ui->btn_effectSound, [self] {
            if (self) self->toggleEffectSound();
        });
    // Shows the stored factors at once, before any click.
    showToggles();
}

void SoundControlView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(SoundControlView, ShowWindow, context);
    // Stored before the base class call, because InitWindow takes its texts from contextData.
    login::takeModel(contextData, context);
    BasicMotionUIView::ShowWindow(contextData);
}

void SoundControlView::toggleBgSound() {
    SCRIPT_HOOK(SoundControlView, toggleBgSound);
    // The accessor returns a reference, so this assignment changes the shared factor itself.
    AudioMgr::gBgSoundVolum() = toggled(AudioMgr::gBgSoundVolum());
    showToggles();
    // Saving follows the change, so the new factor is the one stored.
    saveSound();
}

void SoundControlView::toggleEffectSound() {
    SCRIPT_HOOK(SoundControlView, toggleEffectSound);
    AudioMgr::gEffectSoundVolum() = toggled(AudioMgr::gEffectSoundVolum());
    showToggles();
    saveSound();
}

// Redraws both buttons whichever one was clicked; a missing button or controller is skipped.
void SoundControlView::showToggles() {
    SCRIPT_HOOK(SoundControlView, showToggles);
    auto* ui = getUI<Bnd::game::UISoundControlUI>();
    if (!ui) return;
    if (ui->btn_bgSound && ui->btn_bgSound->status)
        ui->btn_bgSound->status->setSelectedIndex(statusPage(AudioMgr::gBgSoundVolum()));
    if (ui->btn_effectSound && ui->btn_effectSound->status)
        ui->btn_effectSound->status->setSelectedIndex(statusPage(AudioMgr::gEffectSoundVolum()));
}

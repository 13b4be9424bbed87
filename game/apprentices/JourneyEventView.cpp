/*
 * Shows one finished travel from its context: texts and pictures at once, the talk line letter by
 * letter after half a second. ShowWindow takes over the context and onDisplayUI fills the controls
 * and starts the typing routine, which the continue button speeds up through the shared fastModel
 * flag. Closing an apprentice event also opens the rewards window, which needs the message still
 * held by the context.
 */
#include "game/apprentices/JourneyEventView.h"

#include <string>

#include "core/AudioMgr.h"
#include "core/kpUtility.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Transition.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/TalkText.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

using apprentices::letterCount;
using apprentices::letterEnd;

void JourneyEventView::SetWindowId() {
    SCRIPT_HOOK(JourneyEventView, SetWindowId);
    setID(ViewType::JourneyEvent);
}

void JourneyEventView::InitWindowData() {
    SCRIPT_HOOK(JourneyEventView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "JourneyEventUI";
}

void JourneyEventView::InitWindow() {
    SCRIPT_HOOK(JourneyEventView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::apprentice::UIJourneyEventUI>();
    if (!ui) return;
    // The callbacks hold a weak reference, so a click or delay that fires after the window is gone
    // does nothing.
    engine::runtime::Weak<JourneyEventView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_continue) {
        bindButton(*ui->btn_continue, [self] {
            if (self) self->fastModel = true;
        });
        if (ui->btn_continue->ani) ui->btn_continue->ani->play({}, 0, 0.5);
    }
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
}

void JourneyEventView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(JourneyEventView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<JourneyEventCxtData>(data)) {
        // The old context is disposed only when a different one replaces it; showing the same
        // object again must not clear its data first. Data of another type keeps the current
        // context.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void JourneyEventView::onDisplayUI() {
    SCRIPT_HOOK(JourneyEventView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIJourneyEventUI>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->cEventType) ui->cEventType->setSelectedIndex(d.isEmpty);
    if (auto* reward = ui->com_rewardInfo) {
        if (reward->cEventType) reward->cEventType->setSelectedIndex(d.rewardPage());
        if (reward->txt_gxhd) GameTool::setTextLabel(*reward->txt_gxhd, d.txt_gxhd);
        if (reward->txt_getInfo) GameTool::setTextLabel(*reward->txt_getInfo, d.txt_getInfo);
    }
    if (ui->txt_bulidName) GameTool::setTextLabel(*ui->txt_bulidName, d.txt_buildName);
    if (auto* hero = Bnd::as<Bnd::common::UIHeroImageMc>(ui->mc_hero); hero && hero->loader_img)
        loadImge(*hero->loader_img, d.icon);
    if (ui->mc_bg)
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg->bg)) bg->loadImg(d.bgUrl);
    // Emptied now because the typing starts half a second later, and a line from an earlier event
    // would stay visible until then.
    if (ui->txt_talk) ui->txt_talk->setText("");
    engine::runtime::Weak<JourneyEventView> self(this);
    startRoutine(vell::core::kpUtility::DelayCallBack(0.5, [self] {
        if (self) self->startRoutine(self->playTalk());
    }));
    auto* effects = vell::ui::EffectMgr::getInstance();
    if (!effects || !ui->mc_bg) return;
    // The effect starts at the middle of the background, 70 above its lower edge: a 640 by 1000
    // background at 0,0 gives 320,930.
    const engine::ui::Vec2 at{ui->mc_bg->x() + ui->mc_bg->width() * 0.5f,
                              ui->mc_bg->y() + ui->mc_bg->height() - 70};
    if (d.eventType == TravelEventType::NPC) {
        effects->playTextIconEffect("", d.txt_getInfo, vell::ui::EffectIconType::Gold, at);
        vell::core::AudioMgr::playSound("spec_award_min");
    } else if (d.eventType == TravelEventType::HERO) {
        effects->playTextIconEffect(d.heroName, d.txt_getInfo, vell::ui::EffectIconType::IntimacySkill, at);
        vell::core::AudioMgr::playSound("spec_award_min");
    }
}

engine::runtime::Routine JourneyEventView::playTalk() {
    SCRIPT_HOOK_ROUTINE(JourneyEventView, playTalk);
    fastModel = false;
    auto* ui = getUI<Bnd::apprentice::UIJourneyEventUI>();
    if (!ui || !ui->txt_talk || !contextData) co_return;
    // The line is copied because the routine pauses between letters, and the context may be
    // disposed or replaced meanwhile. The label is held weakly for the same reason.
    const std::string line = contextData->txt_talk;
    const float step = contextData->speekDuration;
    engine::runtime::Weak<engine::ui::TextField> label(ui->txt_talk);
    label->setText("");
    const std::size_t length = letterCount(line);
    for (std::size_t n = 1; n <= length; ++n) {
        // A skip jumps to the last letter, so this pass shows the whole line and the loop ends
        // after its wait. For ten letters skipped after the third, n goes from 4 to 10. Cutting at
        // letterEnd rather than at n keeps letters of several bytes whole.
        if (fastModel) n = length;
        if (!label) co_return;
        label->setText(line.substr(0, letterEnd(line, n)));
        co_await engine::runtime::waitSeconds(step);
    }
}

void JourneyEventView::hide() {
    SCRIPT_HOOK(JourneyEventView, hide);
    // The message is handed over before the base class hides the window, while the context still
    // holds it; dispose() would clear it.
    if (contextData && contextData->eventType == TravelEventType::APPRENTICE)
        if (auto* mgr = vell::ui::UIMgr::getInstance())
            showApprenticeRewardsView(*mgr, contextData->msgData, nullptr);
    BasicMotionUIView::hide();
}

void JourneyEventView::DestroyWindow() {
    SCRIPT_HOOK(JourneyEventView, DestroyWindow);
    // Stopped first, so neither the delayed start nor the typing goes on while the controls are
    // torn down.
    stopAllRoutines();
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

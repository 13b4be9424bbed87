/*
 * Plays a story scene one step at a time. ShowWindow takes the model, and onDisplayUI pulls a step
 * from it, resets the widgets and hands the step to excue, directly or after loadImageBg has
 * changed the picture. excue starts the routine for the step's type; the text, dialog, option and
 * None routines end in checkPlayNextPlot, which waits for the go-on and calls onDisplayUI again. A
 * Fight step opens another window instead, an End step waits for a closing tap, and a null step
 * closes the player. Taps and routines talk through flags: waiteForNext and fastModel here,
 * clickForce in the model.
 */
#include "game/tasks/story/PlotPlayerView.h"

#include <any>
#include <vector>

#include "core/AudioMgr.h"
#include "core/Messenger.h"
#include "core/TimeCounter.h"
#include "core/UIEvent.h"
#include "core/Utf8.h"
#include "core/kpUtility.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Widgets.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "login/GameSDKImp.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using PCD = PlotPlayerCxtData;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// These three helpers accept null, so callers can pass optional widgets straight from the bindings
// without a test of their own.
void page(engine::ui::Controller* c, int index) {
    if (c) c->setSelectedIndex(index);
}
void text(engine::ui::TextField* t, const std::string& value) {
    if (t) GameTool::setTextValue(*t, value);
}
void show(engine::ui::UiObject* o, bool on) {
    if (o) o->setVisible(on);
}

}  // namespace

Bnd::dungeon::UIPlotViewUI* PlotPlayerView::view() const {
    return getUI<Bnd::dungeon::UIPlotViewUI>();
}

// Null when the window has no UI, no mc_bg or no such child, so callers test the result.
engine::ui::UiObject* PlotPlayerView::bgImage() const {
    auto* ui = view();
    auto* bg = ui && ui->mc_bg ? ui->mc_bg : nullptr;
    return bg ? bg->getChild("mc_img") : nullptr;
}

void PlotPlayerView::SetWindowId() {
    SCRIPT_HOOK(PlotPlayerView, SetWindowId);
    setID(ViewType::PlotPlayer);
}

void PlotPlayerView::InitWindowData() {
    SCRIPT_HOOK(PlotPlayerView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "PlotViewUI";
    bgSoung = "bg_dungeon_normal";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
}

void PlotPlayerView::InitWindow() {
    SCRIPT_HOOK(PlotPlayerView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    // The buttons are bound once per UI. DestroyWindow clears their handlers and this flag
    // together, so a window built anew binds them again.
    if (!ui || buttonsReady_) return;
    buttonsReady_ = true;
    // The handlers hold the view weakly and test it, since a click may be delivered after the view
    // has gone.
    rt::Weak<PlotPlayerView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_autoPlay)
        bindButton(*ui->btn_autoPlay, [self] {
            if (!self || !self->contextData) return;
            auto* v = self->view();
            // Page 0 of autoPlayStatus stands for off and page 1 for on, so the page and the
            // model's flag must change together.
            if (self->contextData->autoPlay) {
                page(v ? v->autoPlayStatus : nullptr, 0);
                self->contextData->setAutoPlayFalse();
            } else {
                page(v ? v->autoPlayStatus : nullptr, 1);
                self->contextData->setAutoPlay();
            }
        });
    if (ui->btn_force)
        bindButton(*ui->btn_force, [self] {
            if (!self || !self->contextData) return;
            vell::core::AudioMgr::StopHumanSound();
            // setForce moves the model, and clickForce then frees the wait loop in
            // checkPlayNextPlot. typeText does not read clickForce, so a line still being typed
            // runs to its end first.
            self->contextData->setForce();
            self->contextData->clickForce = true;
        });
}

void PlotPlayerView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PlotPlayerView, ShowWindow, data);
    auto model = std::dynamic_pointer_cast<PlotPlayerCxtData>(data);
    // Null data, data of another type or the model already held all keep the current model: it is
    // shown again without resetting the labels, bgUrl or the tap handler.
    if (!model || model == contextData) {
        UIWindowBase::ShowWindow(contextData);
        if (contextData) onDisplayUI();
        return;
    }
    // checkPlayNextPlot keeps its own reference to the old model and leaves its wait when that
    // model is disposed, so dispose must come before the swap.
    if (contextData) contextData->dispose();
    contextData = std::move(model);
    // An empty bgUrl makes loadImageBg load the new scene's first picture even if the address is
    // the same, and show it without a fade.
    bgUrl.clear();
    auto* ui = view();
    if (ui) {
        page(ui->autoPlayStatus, 0);
        ui->onClick().clear();
        if (ui->mc_dialog && ui->mc_dialog->txt_tip)
            GameTool::setTextLabel(*ui->mc_dialog->txt_tip, contextData->continueText);
        if (ui->txt_autoPlay) GameTool::setTextLabel(*ui->txt_autoPlay, contextData->autoPlayText);
        if (auto* label = ui->btn_force ? Bnd::child<engine::ui::TextField>(ui->btn_force, "txt") : nullptr)
            GameTool::setTextLabel(*label, contextData->linkText);
    }
    UIWindowBase::ShowWindow(contextData);
    // playEndChapter writes this title, so it is blanked before the new scene's first step is
    // shown.
    text(ui ? ui->txt_title : nullptr, "");
    onDisplayUI();
    rt::Weak<PlotPlayerView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->onTap();
    });
    // A guide's own scene hides both back and auto-play. While a guide is merely running, the test
    // below hides just the back button and its backing.
    if (ui && contextData->isPlayGuide) {
        show(ui->btn_back, false);
        show(ui->btn_autoPlay, false);
        show(ui->txt_autoPlay, false);
        show(ui->back_btn_bg, false);
    }
    const auto* guides = GuideDataMgr::getInstance();
    if (ui && guides && guides->isPlayGuide()) {
        show(ui->btn_back, false);
        show(ui->back_btn_bg, false);
    }
}

// On these steps a background tap must not count as the go-on: an option needs a choice and a
// fight has its own window. checkPlayNextPlot uses the same test to keep auto-play from passing a
// choice.
bool PlotPlayerView::ignoreClick() const {
    const auto& pd = contextData ? contextData->currentPlotData : nullptr;
    return pd && (pd->plotType == PlotType::Option || pd->plotType == PlotType::Fight);
}

void PlotPlayerView::onTap() {
    SCRIPT_HOOK(PlotPlayerView, onTap);
    if (!contextData) return;
    // A tap has two meanings. Before waiteForNext is set it asks typeText to finish the line at
    // once; after that it sets clickForce, which lets checkPlayNextPlot move on.
    if (ignoreClick() || !waiteForNext)
        fastModel = true;
    else
        contextData->clickForce = true;
}

// Serves both the first display and each advance: playNextPlot is just a call to this, and the
// model decides which step comes next.
void PlotPlayerView::onDisplayUI() {
    SCRIPT_HOOK(PlotPlayerView, onDisplayUI);
    UIWindowBase::onDisplayUI();
    auto* ui = view();
    if (!ui || !contextData) return;
    if (step_) stopRoutine(step_);
    auto pd = contextData->getCurPlotData();
    // The close is deferred because this can run inside ShowWindow, which goes on to bind the tap
    // handler and set button visibility after this returns.
    if (!pd) {
        rt::Weak<PlotPlayerView> self(this);
        startRoutine(vell::core::kpUtility::DelayCallBack([self] {
            if (self) self->back();
        }));
        return;
    }
    waiteForNext = false;
    // PlotType counts from 1 and controller pages from 0, so Black (1) gives page 0 and TextLeft
    // (8) gives page 7. None is -1 and gets page 8 of its own.
    page(ui->cType, pd->plotType == PlotType::None ? 8 : static_cast<int>(pd->plotType) - 1);
    if (ui->mc_dialog) {
        show(ui->mc_dialog->txt_tip, false);
        text(ui->mc_dialog->txt_dialog, "");
        text(ui->mc_dialog->txt_name, "");
        page(ui->mc_dialog->cType, 0);
    }
    show(ui->mc_hero, false);
    text(ui->txt_talkLeft, "");
    text(ui->txt_talkRight, "");
    text(ui->txt_talk1, "");
    // A step without a picture keeps the one on show and runs at once.
    if (pd->plotData->bgImage.empty())
        excue(pd);
    else
        step_ = startRoutine(loadImageBg(pd));
    // Forgets the last voice's length, so an unvoiced step neither paces its text by it nor waits
    // for it. playDialog sets it after its 0.2 s pause, later than this reset.
    waiteTime = 0;
    vell::core::AudioMgr::StopHumanSound();
}

// Changes the mask's alpha linearly over time: from 0.1 to 1 in 0.5 s, it stands at 0.1 + 0.9 *
// 0.5 = 0.55 after 0.25 s. The last line sets the exact end value, which the loop itself may miss.
// Without an engine, t becomes `seconds` after one frame and the loop ends.
rt::Routine PlotPlayerView::fadeMask(float from, float to, double seconds) {
    auto* ui = view();
    if (!ui || !ui->mc_bgmask) co_return;
    rt::Weak<engine::ui::UiObject> mask(ui->mc_bgmask);
    auto* engine = rt::Engine::current();
    const double start = engine ? engine->time().time() : 0;
    for (double t = 0; t < seconds && mask; t = (engine ? engine->time().time() : seconds) - start) {
        mask->setAlpha(from + (to - from) * static_cast<float>(t / seconds));
        co_await rt::nextFrame();
    }
    if (mask) mask->setAlpha(to);
}

// Changes the picture under a full mask, then runs the step. The step's text therefore starts
// after the fade, not during it.
rt::Routine PlotPlayerView::loadImageBg(std::shared_ptr<PlotData> pd) {
    const std::string url = pd->plotData->bgImage;
    if (bgUrl == url) {
        excue(pd);
        co_return;
    }
    auto* ui = view();
    if (!ui) co_return;
    // bgUrl is empty before the scene's first picture, so there is nothing to fade out from.
    const bool fade = !bgUrl.empty();
    if (fade && ui->mc_bgmask) {
        show(ui->mc_bgmask, true);
        ui->mc_bgmask->setAlpha(0.1f);
        co_await fadeMask(0.1f, 1, 0.5);
    }
    // The UI may have gone during the fade, so it is fetched again after the wait.
    ui = view();
    if (!ui) co_return;
    bgUrl = url;
    // Earlier animations may have moved, scaled or greyed the picture, so it goes back to the
    // middle, to scale 1 and to neutral saturation before the new image loads.
    if (auto* picture = bgImage()) {
        picture->setPosition(ui->width() / 2, ui->height() / 2);
        picture->setScale(1, 1);
        GameTool::setSaturation(*picture, 0);
    }
    if (auto* bg = ui->mc_bg ? ui->mc_bg->as<vell::ui::BigImageBgLoader>() : nullptr) bg->loadImg(url);
    if (fade && ui->mc_bgmask) {
        co_await fadeMask(1, 0, 0.5);
        if (auto* v = view(); v && v->mc_bgmask) {
            show(v->mc_bgmask, false);
            v->mc_bgmask->setAlpha(1);
        }
    }
    excue(pd);
}

// Starts the step's effects, then the routine for its type. The casts in those routines rely on
// plotType matching the record class in plotData.
void PlotPlayerView::excue(const std::shared_ptr<PlotData>& pd) {
    SCRIPT_HOOK(PlotPlayerView, excue, pd);
    auto* ui = view();
    if (!ui) return;
    // shock wins when both flags are set: it calls the SDK's Shake as well as its own transition,
    // while rock plays a transition alone.
    if (pd->plotData->shock) {
        GameSDKImp::Shake();
        if (ui->shock) ui->shock->play();
    } else if (pd->plotData->rock && ui->sock) {
        ui->sock->play();
    }
    // This call removes the Stop and ClearText entries, so the list must be tested again below. A
    // routine that is still running is not started twice, because it picks up the new step's list
    // by itself.
    if (!pd->plotData->aniDatas.empty()) playBgImageAni(pd->plotData->aniDatas);
    if (!pd->plotData->aniDatas.empty() && !isRoutineRunning(bgAni_))
        bgAni_ = startRoutine(PlayBgImageAni(pd));
    switch (pd->plotType) {
        case PlotType::Black:
        case PlotType::Text:
        case PlotType::TextRight:
        case PlotType::TextLeft:
            step_ = startRoutine(playText(pd));
            break;
        case PlotType::Dialog:
            step_ = startRoutine(playDialog(pd));
            break;
        case PlotType::Option:
            step_ = startRoutine(playOptionGroup(pd));
            break;
        case PlotType::Fight:
            step_ = startRoutine(playFight(pd));
            break;
        // A step of no type shows nothing of its own and goes straight to the wait for the go-on.
        case PlotType::None:
            step_ = startRoutine(checkPlayNextPlot());
            break;
        case PlotType::End:
            playEndChapter(pd);
            break;
    }
}

// Carries out the entries that are commands rather than animations and erases them from the step's
// list. With {Stop, ZoomIn}, the running routine is stopped, {ZoomIn} is left, and excue starts a
// fresh routine for it.
void PlotPlayerView::playBgImageAni(std::vector<PCD::AnimationData>& list) {
    auto has = [&list](BgImageAniType type) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->type == type) {
                // Erasing invalidates the iterator, so the search returns right away. One entry of
                // the type is removed per call.
                list.erase(it);
                return true;
            }
        return false;
    };
    if (has(BgImageAniType::Stop)) stopPlayAni();
    if (has(BgImageAniType::ClearText)) {
        if (auto* ui = view()) {
            text(ui->txt_talkLeft, "");
            text(ui->txt_talkRight, "");
        }
    }
}

// Ends the animation routine and restarts the saturation count from 0, but leaves the picture as
// it stands. The emptied handle lets excue start a new routine.
void PlotPlayerView::stopPlayAni() {
    saturation = 0;
    if (bgAni_) stopRoutine(bgAni_);
    bgAni_ = {};
}

// Advances the unfinished animations by one frame's amount. Progress is kept in the entry's pos,
// and speeds are per frame, not per second.
rt::Routine PlotPlayerView::PlayBgImageAni(std::shared_ptr<PlotData> owner) {
    // The step's list, emptied by the advance that leaves the step; the routine then idles.
    while (true) {
        auto* picture = bgImage();
        auto* ui = view();
        for (auto& a : owner->plotData->aniDatas) {
            // An entry is finished once pos reaches target, so a target of 0 does nothing. While
            // there is no picture, progress is held.
            if (a.isEnd() || !picture) continue;
            switch (a.type) {
                // For the four moves pos counts frames: a target of 100 with moveSpeed 1 shifts
                // the picture by 100 units, and moveSpeed 2 by 200.
                case BgImageAniType::LeftToRight:
                    picture->setX(picture->x() + moveSpeed);
                    a.addValue(1);
                    break;
                case BgImageAniType::RightToLeft:
                    picture->setX(picture->x() - moveSpeed);
                    a.addValue(1);
                    break;
                case BgImageAniType::UpToDown:
                    picture->setY(picture->y() + moveSpeed);
                    a.addValue(1);
                    break;
                case BgImageAniType::DownToUp:
                    picture->setY(picture->y() - moveSpeed);
                    a.addValue(1);
                    break;
                case BgImageAniType::ZoomIn:
                case BgImageAniType::ZoomOut: {
                    if (ui && ui->mc_bg) ui->mc_bg->setPivot(0.5f, 0.5f);
                    // The sign goes into the scale alone; pos grows by scaleSpeed both ways, so
                    // targets are positive. A target of 0.2 at 0.001 takes about 200 frames, from
                    // scale 1 to about 1.2 or 0.8.
                    const float d = a.type == BgImageAniType::ZoomIn ? scaleSpeed : -scaleSpeed;
                    picture->setScale(picture->scale().x + d, picture->scale().y + d);
                    a.addValue(scaleSpeed);
                    break;
                }
                case BgImageAniType::SaturationDown:
                    saturation -= saturationSpeed;
                    GameTool::setSaturation(*picture, saturation);
                    a.addValue(saturationSpeed);
                    break;
                default:
                    break;
            }
        }
        co_await rt::nextFrame();
        // Follows the model to its current step, so one routine can serve several steps in a row.
        // It ends when there is no current step.
        if (contextData && contextData->currentPlotData != owner) owner = contextData->currentPlotData;
        if (!owner) co_return;
    }
}

rt::Routine PlotPlayerView::typeText(engine::ui::TextField* target, std::string value, double perChar,
                                     bool pause) {
    if (pause) co_await rt::waitSeconds(0.2);
    rt::Weak<engine::ui::TextField> label(target);
    // Cutting by code points rather than bytes keeps a multi-byte character from being split on
    // screen.
    const std::u32string chars = vell::core::utf8::decode(value);
    for (std::size_t n = 1; n <= chars.size(); ++n) {
        const bool fast = fastModel;
        // Finishes the line on a tap: with 5 characters and 2 shown, n jumps to 5, the whole text
        // is written and the loop ends without a further wait.
        if (fast) n = chars.size();
        if (label) GameTool::setTextValue(*label, vell::core::utf8::encode(chars.substr(0, n)));
        if (fast) break;
        co_await rt::waitSeconds(perChar);
    }
    // Empty text skips the loop and comes straight here.
    co_await checkPlayNextPlot();
}

rt::Routine PlotPlayerView::playText(std::shared_ptr<PlotData> pd) {
    auto* ui = view();
    if (!ui || !contextData) co_return;
    auto* dialog = ui->mc_dialog;
    engine::ui::TextField* target = nullptr;
    std::string value;
    if (pd->plotType == PlotType::Text) {
        page(dialog ? dialog->cType : nullptr, 1);
        text(dialog ? dialog->txt_name : nullptr, "");
        if (dialog && dialog->ani) dialog->ani->play();
        target = dialog ? dialog->txt_dialog : nullptr;
        value = std::static_pointer_cast<PCD::MessageTextPlotData>(pd->plotData)->text;
    } else {
        value = std::static_pointer_cast<PCD::BlackPlotData>(pd->plotData)->text;
        if (pd->plotType == PlotType::Black) {
            page(dialog ? dialog->cType : nullptr, 0);
            target = ui->txt_talk1;
        } else {
            page(dialog ? dialog->cType : nullptr, 4);
            // Both side texts share page 7, so this overrides the page 6 that onDisplayUI chose
            // for TextRight. The side comes from the text field picked below.
            page(ui->cType, 7);
            target = pd->plotType == PlotType::TextLeft ? ui->txt_talkLeft : ui->txt_talkRight;
        }
    }
    text(target, "");
    co_await typeText(target, value, contextData->speekDuration, true);
}

rt::Routine PlotPlayerView::playDialog(std::shared_ptr<PlotData> pd) {
    auto* ui = view();
    if (!ui || !contextData) co_return;
    const auto d = std::static_pointer_cast<PCD::DialogPlotData>(pd->plotData);
    auto* dialog = ui->mc_dialog;
    page(dialog ? dialog->cType : nullptr, 2);
    text(dialog ? dialog->txt_name : nullptr, "");
    text(dialog ? dialog->txt_dialog : nullptr, "");
    if (dialog && dialog->ani) dialog->ani->play();
    // Left (1) becomes page 0 and Right (2) page 1.
    page(ui->HeroPosType, static_cast<int>(d->dir) - 1);
    if (ui->mc_hero) {
        show(ui->mc_hero, true);
        if (auto* hero = ui->mc_hero->as<HeroPetLoader>()) hero->setHero(d->heroId);
    }
    co_await rt::waitSeconds(0.2);
    if (!d->hummanSound.empty()) {
        // The start is noted with the voice's length, so that checkPlayNextPlot can work out how
        // much of the voice is left.
        startTime = vell::core::TimeCounter::now();
        waiteTime = vell::core::AudioMgr::playHuamSound(d->hummanSound);
    }
    ui = view();
    if (!ui || !contextData) co_return;
    dialog = ui->mc_dialog;
    text(dialog ? dialog->txt_name : nullptr, d->name);
    const auto length = vell::core::utf8::decode(d->msg).size();
    // Spreads the typing over the voice: 4 s for 20 characters gives 0.2 s each. With no voice the
    // model's speekDuration is used, and the length test avoids dividing by zero.
    const double perChar =
        waiteTime > 0 && length > 0 ? waiteTime / static_cast<double>(length) : contextData->speekDuration;
    // No pause is asked for, because the 0.2 s wait has already been made above.
    co_await typeText(dialog ? dialog->txt_dialog : nullptr, d->msg, perChar, false);
}

rt::Routine PlotPlayerView::playOptionGroup(std::shared_ptr<PlotData> pd) {
    auto* ui = view();
    if (!ui) co_return;
    page(ui->mc_dialog ? ui->mc_dialog->cType : nullptr, 3);
    co_await rt::waitSeconds(0.2);
    ui = view();
    if (!ui || !ui->list_options) co_return;
    // The list's callback shares ownership of this copy, so the options do not depend on the step
    // record staying alive.
    const auto options = std::make_shared<const std::vector<PCD::OptionData>>(
        std::static_pointer_cast<PCD::OptionPlotData>(pd->plotData)->optionData);
    rt::Weak<PlotPlayerView> self(this);
    GameTool::setList<PCD::OptionData, Bnd::dungeon::UIPlotOptionsItem>(
        *ui->list_options, options,
        [self](std::int32_t, Bnd::dungeon::UIPlotOptionsItem* item, PCD::OptionData option) {
            if (!item) return;
            if (item->txt_text) GameTool::setTextLabel(*item->txt_text, option.buttonLabel);
            rt::Weak<Bnd::dungeon::UIPlotOptionsItem> it(item);
            item->onClick().set([self, it, link = option.linkId](engine::ui::EventContext&) {
                if (it && it->selecte) it->selecte->setSelectedIndex(1);
                if (!self || !self->contextData) return;
                // The chosen link becomes the model's current id before clickForce frees the wait,
                // so the advance starts from the choice.
                self->contextData->linkTo(link);
                self->contextData->clickForce = true;
            });
        });
    co_await checkPlayNextPlot();
}

// Opens the fight window for the dungeon and ends without checkPlayNextPlot, so this routine does
// not advance the scene; another call to onDisplayUI has to.
rt::Routine PlotPlayerView::playFight(std::shared_ptr<PlotData>) {
    auto* ui = view();
    if (!ui || !contextData) co_return;
    page(ui->mc_dialog ? ui->mc_dialog->cType : nullptr, 4);
    co_await rt::nextFrame();
    if (!contextData) co_return;
    vell::core::Messenger<ViewType, std::vector<std::any>>::Broadcast(
        ::toString(::UIEvent::ShowWindow), ViewType::DungeoFight,
        std::vector<std::any>{contextData->dungeonId});
}

void PlotPlayerView::playEndChapter(const std::shared_ptr<PlotData>& pd) {
    auto* ui = view();
    if (!ui) return;
    const auto end = std::static_pointer_cast<PCD::EndChapterPlotData>(pd->plotData);
    text(ui->txt_title, end->chaptreName);
    text(ui->txt_title2, end->subTitle);
    rt::Weak<PlotPlayerView> self(this);
    // From here a tap closes the player instead of going to onTap.
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->back();
    });
}

rt::Routine PlotPlayerView::checkPlayNextPlot() {
    if (!contextData) co_return;
    // Keeps the model alive through the waits, since DestroyWindow drops contextData and
    // ShowWindow may replace it.
    auto model = contextData;
    // Auto-play lets the voice finish first: if the text of a 4 s voice is typed after 3 s, it
    // waits about 1 s more. Without auto-play the player may go on earlier.
    if (waiteTime > 0 && model->autoPlay) {
        while (waiteTime > static_cast<float>(vell::core::TimeCounter::now() - startTime))
            co_await rt::nextFrame();
    }
    waiteForNext = true;
    // Clears the fast request, so that one tap does not also rush the next step's text.
    fastModel = false;
    auto* ui = view();
    show(ui && ui->mc_dialog ? ui->mc_dialog->txt_tip : nullptr, true);
    // Auto-play goes on after about a second, except on an option, which waits for clickForce like
    // manual play. The mode is read here once, so switching it during the wait has no effect on
    // this step.
    if (model->autoPlay && !ignoreClick()) {
        co_await rt::waitSeconds(1);
        co_await rt::nextFrame();
    } else {
        while (!model->clickForce && !model->disposed()) co_await rt::nextFrame();
        co_await rt::nextFrame();
    }
    // The wait also ends when the model is disposed, and a disposed model must not be advanced.
    if (model->disposed()) co_return;
    ui = view();
    show(ui && ui->mc_dialog ? ui->mc_dialog->txt_tip : nullptr, false);
    playNextPlot();
}

void PlotPlayerView::clearClicks() {
    if (auto* ui = view()) ui->onClick().clear();
    OnMouseClick(nullptr);
}

void PlotPlayerView::back() {
    SCRIPT_HOOK(PlotPlayerView, back);
    vell::core::AudioMgr::StopHumanSound();
    // Taps are unbound first, so that another background tap during the close cannot call this
    // again.
    clearClicks();
    const auto model = contextData;
    if (model) {
        // The callback is taken out of the model before it runs, so it runs at most once even if
        // it leads back here.
        auto callback = std::exchange(model->closeCallBack, nullptr);
        if (callback) callback();
    }
    // A guide's scene does not use the base class's back: it stops its routines, asks the manager
    // to hide the window and destroys it once that is done.
    if (model && model->isPlayGuide) {
        stopAllRoutines();
        rt::Weak<PlotPlayerView> self(this);
        if (auto* mgr = vell::ui::UICenterMasterManager::Instance())
            mgr->HideWindow(ID(), [self] {
                if (self) self->DestroyWindow();
            });
        return;
    }
    UIWindowBase::back();
}

void PlotPlayerView::HideWindowDirectly() {
    SCRIPT_HOOK(PlotPlayerView, HideWindowDirectly);
    UIWindowBase::HideWindowDirectly();
    vell::core::AudioMgr::StopHumanSound();
}

void PlotPlayerView::DestroyWindow() {
    SCRIPT_HOOK(PlotPlayerView, DestroyWindow);
    // Routines stop first, before the widgets they work on are released. The handlers are cleared
    // while view() can still reach the UI, which is before the base class's DestroyWindow.
    stopAllRoutines();
    bgAni_ = {};
    step_ = {};
    if (auto* ui = view()) {
        if (auto* hero = ui->mc_hero ? ui->mc_hero->as<HeroPetLoader>() : nullptr) hero->release();
        for (engine::ui::UiObject* b : {static_cast<engine::ui::UiObject*>(ui->btn_autoPlay),
                                        static_cast<engine::ui::UiObject*>(ui->btn_back),
                                        static_cast<engine::ui::UiObject*>(ui->btn_force)})
            if (b) b->onClick().clear();
    }
    clearClicks();
    buttonsReady_ = false;
    UIWindowBase::DestroyWindow();
    // Disposing before letting go tells other holders of the model, through disposed(), that the
    // scene is over.
    if (contextData) contextData->dispose();
    contextData.reset();
}

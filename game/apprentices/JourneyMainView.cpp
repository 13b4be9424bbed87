/*
 * Runs the travel map: five horizontal layers that scroll together, the building buttons, and the
 * strength and fortune controls. The layer the player touches leads and the others follow its
 * scroll ratio. When the context reports a finished travel, onDisplayUI passes the result to
 * presentTravel, which scrolls the map to the building, plays the building's animation and opens
 * the event window. That sequence can end in several ways, all of which go through openEvent,
 * where presenting_ lets the first one through and stops the rest.
 */
#include "game/apprentices/JourneyMainView.h"

#include <cmath>
#include <utility>

#include "core/DebugTool.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Events.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Transition.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The map's picture loaders (paths below `bg`) and their pictures.
constexpr std::pair<const char*, const char*> kPictures[] = {
    {"img_bg.loader_sky", "BG"},
    {"img_build1.com_build1.btn_daxue.loader_img", "xhdx"},
    {"img_build1.com_build1.btn_jiutian.loader_img", "zhjt"},
    {"img_build1.com_build1.btn_motianlun.loader_img", "beach"},
    {"img_build1.com_build1.btn_pifacheng.loader_img", "xypfc"},
    {"img_build1.com_build1.btn_yishuguan.loader_img", "xhysg"},
    {"img_build1.com_build1.btn_yule.loader_img", "hmyl"},
    {"img_build2.com_build2.btn_center.loader_img", "center"},
    {"img_build2.com_build2.btn_company.loader_img", "fullmoon"},
    {"img_build2.com_build2.btn_Fashion.loader_img", "jim"},
    {"img_build2.com_build2.btn_suit.loader_img", "brille"},
    {"img_build2.com_build2.btn_times.loader_img", "times"},
    {"img_build3.com_build3.loader_build1", "build_3_01"},
    {"img_build3.com_build3.loader_build2", "build_3_02"},
    {"img_build3.com_build3.loader_build3", "build_3_01"},
    {"img_build3.com_build3.loader_build4", "build_3_02"},
    {"img_sea.btn_seaBuild.loader_img", "build_4"},
    {"img_build1.com_build1.loader_boat1", "c1"},
    {"img_build1.com_build1.loader_boat2", "c1"},
    {"img_build1.com_build1.loader_boat3", "c2"},
    {"img_build1.com_build1.loader_boat4", "c3"},
    {"img_build1.com_build1.loader_boat5", "c4"},
    {"img_build1.com_build1.loader_build1", "build_1_01"},
    {"img_build1.com_build1.loader_build2", "build_1_02"},
    {"img_build1.com_build1.loader_build3", "build_1_03"},
    {"img_build1.com_build1.loader_build4", "build_1_04"},
};

// Gives null both for a missing layer and for one without a scroll pane, so callers need a single
// check.
engine::ui::ScrollPane* paneOf(engine::ui::Component* layer) {
    return layer ? layer->scrollPane() : nullptr;
}

}  // namespace

void JourneyMainView::SetWindowId() {
    SCRIPT_HOOK(JourneyMainView, SetWindowId);
    setID(ViewType::Jounrney);
}

void JourneyMainView::InitWindowData() {
    SCRIPT_HOOK(JourneyMainView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "JourneyMainUI";
    bgSoung = "bg_travel_normal";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// The order matters to callers: index 0 is the backdrop, which follows but does not lead, and
// index 3 is the layer presentTravel measures and listens to. Without a ui all five entries are
// null, so each one has to be tested before use.
std::array<engine::ui::Component*, 5> JourneyMainView::layers() const {
    SCRIPT_HOOK(JourneyMainView, layers);
    auto* ui = _ui.get();
    if (!ui || !ui->bg) return {};
    auto* bg = ui->bg;
    return {bg->img_bg, bg->img_build3, bg->img_build2, bg->img_build1, bg->img_sea};
}

void JourneyMainView::InitWindow() {
    SCRIPT_HOOK(JourneyMainView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = _ui.get();
    if (!ui || !ui->bg) return;
    engine::runtime::Weak<JourneyMainView> self(this);
    const auto all = layers();
    for (auto* layer : all)
        if (layer) layer->enableScrolling(engine::ui::ScrollType::Horizontal);
    // Starts at 1, so a touch on the backdrop itself does not make it the leader. The leader is
    // chosen at touch begin, before the drag produces scroll events.
    for (std::size_t i = 1; i < all.size(); ++i) {
        engine::runtime::Weak<engine::ui::Component> layer(all[i]);
        if (all[i])
            all[i]->onTouchBegin().set([self, layer](engine::ui::EventContext&) {
                if (self && layer) self->lead(*layer.get());
            });
    }
    for (const auto& building : JourneyViewCxtData::kBuildings) {
        auto* button = Bnd::child(ui->bg, building.button);
        if (!button) continue;
        const auto id = static_cast<std::int32_t>(building.id);
        // Button and id are added together, after the check for a missing button, so the same
        // index in both lists means the same building. arrived() relies on this to find the button
        // to animate.
        gButtons.push_back(button);
        buildids.push_back(id);
        // Captures the id alone and no window, so this handler needs no weak reference.
        bindButton(*button, [id] {
            if (auto* mgr = UIMgr::getInstance())
                mgr->ShowWindow(ViewType::JourneyBuildInfo, std::vector<std::any>{id});
        });
        if (auto* label = Bnd::child<engine::ui::Component>(button, "buildNameItem")) {
            btnCom.push_back(label);
            if (auto* ani = label->getTransition("ani")) ani->play({}, 0, 1.5);
        }
    }
    for (const auto& [path, picture] : kPictures) {
        auto* typed = Bnd::child<engine::ui::Loader>(ui->bg, path);
        if (!typed) continue;
        // The loaders found are remembered so that DestroyWindow can empty their pictures; a path
        // that leads to no loader is skipped.
        urlArray.push_back(typed);
        pathArray.emplace_back(picture);
        loadImge(*typed, JourneyViewCxtData::GetBuildUrl(picture));
    }
}

void JourneyMainView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(JourneyMainView, ShowWindow, data);
    _ui = getUI<Bnd::apprentice::UIJourneyMainUI>();
    if (auto typed = std::dynamic_pointer_cast<JourneyViewCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    engine::runtime::Weak<JourneyMainView> self(this);
    if (auto* ui = _ui.get()) {
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->com_fortune && ui->com_fortune->btn_addFortune)
            bindButton(*ui->com_fortune->btn_addFortune, [self] {
                // The context is looked up at click time, not captured, so the button acts on
                // whichever context is current when it is pressed.
                if (self && self->contextData) self->contextData->AddFortune();
            });
        if (auto* mc = ui->com_mcItem) {
            if (mc->btn_recovery)
                bindButton(*mc->btn_recovery, [self] {
                    if (self && self->contextData) self->contextData->RecoveryStrength();
                });
            if (mc->btn_travel)
                bindButton(*mc->btn_travel, [self] {
                    if (!self || !self->contextData) return;
                    // The fast switch is read at the moment of the click; without the switch the
                    // travel counts as a normal one.
                    auto* fast = self->_ui ? self->_ui->com_mcItem->btn_isFast : nullptr;
                    self->contextData->onTravelClick(fast && fast->selected());
                });
        }
    }
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void JourneyMainView::onDisplayUI() {
    SCRIPT_HOOK(JourneyMainView, onDisplayUI);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.txt_title);
    if (ui->txt_fortuneCD) GameTool::setTextLabel(*ui->txt_fortuneCD, "");
    if (auto* fortune = ui->com_fortune) {
        if (fortune->txt_fortune) GameTool::setTextLabel(*fortune->txt_fortune, d.txt_fortune);
        if (fortune->txt_fortuneNum) GameTool::setTextLabel(*fortune->txt_fortuneNum, d.txt_fortuneNum);
    }
    // The timer callbacks below get a weak pointer to the context. The context holds the timers,
    // so a shared pointer inside them would let the two keep each other alive.
    std::weak_ptr<vell::ui::BaseWindowContextData> weak = contextData;
    if (auto* mc = ui->com_mcItem) {
        if (mc->btn_travel) mc->btn_travel->setTitle(d.txt_travel);
        if (mc->btn_recovery) mc->btn_recovery->setTitle(d.txt_recover);
        if (mc->txt_strength) GameTool::setTextLabel(*mc->txt_strength, d.txt_strength);
        if (mc->txt_strengthNum) GameTool::setTextLabel(*mc->txt_strengthNum, d.txt_strengthNum);
        if (mc->txt_viptravel) GameTool::setTextLabel(*mc->txt_viptravel, d.txt_viptravel);
        if (mc->cVip) mc->cVip->setSelectedIndex(d.cdTime ? 1 : 0);
        if (mc->cUseable) mc->cUseable->setSelectedIndex(d.canTravel);
        if (mc->txt_cdTime) {
            if (d.cdTime) {
                engine::runtime::Weak<engine::ui::TextField> label(mc->txt_cdTime);
                d.cdTime->addLabel(
                    [label](const std::string& text) {
                        if (auto* t = label.get()) t->setText(text);
                    },
                    [weak](const std::any&) {
                        if (auto model = std::static_pointer_cast<JourneyViewCxtData>(weak.lock()))
                            model->EndProvilegeTime();
                    });
            } else {
                GameTool::setTextLabel(*mc->txt_cdTime, "");
            }
        }
        // The recovery countdown is touched only while strength is below 1. With 1 or more the
        // label is left as it is.
        if (mc->txt_reStrengthTime && d.curstrengthNum < 1) {
            if (d.strengthTimer) {
                engine::runtime::Weak<engine::ui::TextField> label(mc->txt_reStrengthTime);
                d.strengthTimer->addLabel(
                    [label](const std::string& text) {
                        if (auto* t = label.get()) t->setText(text);
                    },
                    [weak](const std::any&) {
                        auto model = std::static_pointer_cast<JourneyViewCxtData>(weak.lock());
                        if (!model) return;
                        // The finished timer is dropped before the request, so a redraw with
                        // strength still below 1 blanks the label unless a new timer has been set
                        // by then.
                        model->strengthTimer.reset();
                        model->SyncTravelReq();
                    });
            } else {
                GameTool::setTextLabel(*mc->txt_reStrengthTime, "");
            }
        }
    }
    for (std::size_t i = 0; i < btnCom.size() && i < buildids.size(); ++i) {
        auto* plate = dynamic_cast<Bnd::common::UIBuildNameItem*>(btnCom[i]);
        if (plate && plate->effectItem && plate->effectItem->txt_name)
            GameTool::setTextLabel(*plate->effectItem->txt_name,
                                   JourneyViewCxtData::GetBuildName(buildids[i]));
    }
    if (ui->bg && ui->bg->img_sea && ui->bg->img_sea->list_sea) {
        engine::runtime::Weak<JourneyMainView> self(this);
        GameTool::setList<JourneyViewCxtData::SeaItem, Bnd::apprentice::UIOcean>(
            *ui->bg->img_sea->list_sea, d.seaList,
            [self](int32_t, Bnd::apprentice::UIOcean* item, JourneyViewCxtData::SeaItem sea) {
                if (self && item && item->loader_sea) self->loadImge(*item->loader_sea, sea.url);
            });
    }
    // doneTravel works once: it is cleared after use, so a later redraw from the same context does
    // not play the travel again.
    if (d.doneTravel && d.respInfo && d.respInfo->has_result()) presentTravel(d.respInfo->result());
    d.doneTravel = false;
}

void JourneyMainView::lead(engine::ui::Component& leader) {
    SCRIPT_HOOK(JourneyMainView, lead, leader);
    // The previous leader's listener goes first, leaving one layer that drives the others. If
    // followers kept listeners too, moving them here could send positions back to the leader.
    clearParallax();
    engine::runtime::Weak<JourneyMainView> self(this);
    engine::runtime::Weak<engine::ui::Component> from(&leader);
    parallax_.push_back(leader.on(engine::ui::events::kScroll).add([self, from](engine::ui::EventContext&) {
        if (!self || !from) return;
        auto* pane = paneOf(from.get());
        if (!pane) return;
        // The ratio is copied, not the distance, which makes layers of different width move at
        // different speeds. At 0.5 a layer with 800 to scroll stands at 400 and one with 200
        // stands at 100.
        const float ratio = pane->percX();
        for (auto* layer : self->layers())
            if (layer && layer != from.get())
                if (auto* other = paneOf(layer)) other->setPercX(ratio, false);
    }));
}

void JourneyMainView::clearParallax() {
    SCRIPT_HOOK(JourneyMainView, clearParallax);
    parallax_.clear();
}

void JourneyMainView::setTouch(bool on) {
    SCRIPT_HOOK(JourneyMainView, setTouch, on);
    if (auto* root = gui()) root->setTouchable(on);
}

void JourneyMainView::ScrollCloseComponent(bool open) {
    SCRIPT_HOOK(JourneyMainView, ScrollCloseComponent, open);
    auto* ui = _ui.get();
    if (!ui) return;
    if (ui->bg) {
        ui->bg->setEnabled(open);
        // Set after setEnabled in both directions, so the map keeps its colours while it is
        // disabled.
        ui->bg->setGrayed(false);
    }
    if (ui->com_fortune && ui->com_fortune->btn_addFortune) ui->com_fortune->btn_addFortune->setEnabled(open);
    if (ui->com_mcItem && ui->com_mcItem->btn_travel) ui->com_mcItem->btn_travel->setEnabled(open);
}

// Locks touch on the whole window and moves the map to the building of the result. Touch comes
// back in openEvent, so every way out of this sequence has to end there.
void JourneyMainView::presentTravel(const moraline::TravelResultMsg& result) {
    SCRIPT_HOOK(JourneyMainView, presentTravel, result);
    setTouch(false);
    presenting_ = true;
    arrived_ = false;
    // A copy is kept because the event window opens later, after the scroll and the animation,
    // when the caller's reference may no longer be valid.
    presented_ = result;
    const float target = contextData->GetPosByBuildId(result.buildingid());
    per = target;
    const auto all = layers();
    auto* pane = paneOf(all[3]);
    // Without a pane the current position equals the target, so the short way below is taken. Past
    // that check the fourth layer is known to exist, which the listener further down depends on.
    const float current = pane ? pane->percX() : target;
    // A map that is already close enough does not scroll: at 0.50 with a target of 0.51 the
    // difference is 0.01 and the event opens at once. At 0.55 the map has to move.
    if (std::fabs(current - target) < 0.02f) {
        openEvent();
        ScrollCloseComponent(true);
        return;
    }
    // All layers are sent to the target on their own, so the last leader must stop steering them,
    // or its scroll events would set their positions again on the way.
    clearParallax();
    for (auto* layer : all)
        if (auto* p = paneOf(layer)) p->setPercX(target, true);
    ScrollCloseComponent(false);
    engine::runtime::Weak<JourneyMainView> self(this);
    const std::int32_t building = result.buildingid();
    scrollEnd_ = all[3]->on(engine::ui::events::kScrollEnd).add([self, building](engine::ui::EventContext&) {
        if (self) self->arrived(building);
    });
    // The scroll's end may never be announced: the result is presented anyway.
    arrivalTimer_ = startRoutine(vell::core::kpUtility::DelayCallBack(kArrivalTimeout, [self] {
        // This also covers a building animation that does not finish in time, since presenting_
        // stays true until openEvent has run. If the animation ends later, its call to openEvent
        // does nothing.
        if (!self || !self->presenting_) return;
        self->scrollEnd_.reset();
        self->ScrollCloseComponent(true);
        self->openEvent();
    }));
}

void JourneyMainView::arrived(std::int32_t buildingId) {
    SCRIPT_HOOK(JourneyMainView, arrived, buildingId);
    // The end of the scroll may be reported more than once, and a repeat must not start the
    // animation or the delay again.
    if (arrived_) return;
    arrived_ = true;
    scrollEnd_.reset();
    engine::runtime::Weak<JourneyMainView> self(this);
    // The map and buttons are enabled again after one second, independent of the animation. The
    // lock on the whole window is separate and lasts until openEvent.
    controlsTimer_ = startRoutine(vell::core::kpUtility::DelayCallBack(1.0, [self] {
        if (self) self->ScrollCloseComponent(true);
    }));
    for (std::size_t i = 0; i < gButtons.size() && i < buildids.size(); ++i) {
        if (buildids[i] != buildingId) continue;
        auto* button = gButtons[i]->as<engine::ui::Component>();
        if (auto* ani = button ? button->getTransition("ani") : nullptr) {
            ani->play([self] {
                if (self) self->openEvent();
            });
            // The animation's end opens the event, so the direct call below is left for a building
            // without a button or without the "ani" transition.
            return;
        }
    }
    openEvent();
}

void JourneyMainView::openEvent() {
    SCRIPT_HOOK(JourneyMainView, openEvent);
    // Scroll end, animation end and timeout can all arrive for one travel; the first clears the
    // flag, so one event window opens per travel.
    if (!presenting_) return;
    presenting_ = false;
    stopRoutine(arrivalTimer_);
    setTouch(true);
    auto* mgr = UIMgr::getInstance();
    if (!mgr || !contextData) return;
    // std::any gives a value back only under its exact type, so whoever reads these arguments has
    // to ask for a shared_ptr to a const TravelResultMsg, then for the type of curfortuneNum.
    mgr->ShowWindow(ViewType::JourneyEvent,
                    std::vector<std::any>{std::make_shared<const moraline::TravelResultMsg>(presented_),
                                          contextData->curfortuneNum});
}

void JourneyMainView::back() {
    SCRIPT_HOOK(JourneyMainView, back);
    UIWindowBase::back();
    if (auto* mgr = UIMgr::getInstance()) DestroyJoure(*mgr);
}

void JourneyMainView::DestroyWindow() {
    SCRIPT_HOOK(JourneyMainView, DestroyWindow);
    // The lists hold plain pointers to controls of this window. They are used for the last time
    // here and cleared before the base class destroys the window, so none is left pointing at a
    // destroyed control.
    for (auto* loader : urlArray) loader->setUrl("");
    if (auto* ui = _ui.get()) {
        if (ui->btn_back) unBindButton(*ui->btn_back);
        if (ui->com_fortune && ui->com_fortune->btn_addFortune)
            unBindButton(*ui->com_fortune->btn_addFortune);
    }
    for (auto* button : gButtons) unBindButton(*button);
    clearParallax();
    scrollEnd_.reset();
    urlArray.clear();
    pathArray.clear();
    btnCom.clear();
    gButtons.clear();
    buildids.clear();
    UIWindowBase::DestroyWindow();
    // Disposed last, after the listeners and controls that read from the context are gone.
    if (contextData) contextData->dispose();
    contextData.reset();
}

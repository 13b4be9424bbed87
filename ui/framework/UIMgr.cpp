/*
 * Gives the game typed access to windows and prepares the UI toolkit under them. Calls with a
 * ViewType are turned into int ids and passed to UICenterMasterManager, and do nothing while there
 * is no manager. init makes sure the toolkit exists, which regisiterComponents then relies on to
 * install component classes. Panels get their sorting order from per-group lists of live windows.
 * The network spinner is an ordinary window steered by two timers, one to reveal it and one to
 * reset the connection.
 */
#include "ui/framework/UIMgr.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/Messenger.h"
#include "core/Run.h"
#include "core/UIEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "net/BaseNet.h"
#include "net/Errors.h"
#include "net/Event.h"
#include "net/GameNetEvent.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"
#include "ui/bindings/Binders.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/ImageLoader.h"
#include "ui/framework/NetLoadingUIView.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/WindowNetUi.h"

namespace vell::ui {

UIMgr::RunState& UIMgr::runState() {
    return core::Run::state<RunState>();
}

using core::DebugTool;

// Null until the manager has been created and again after it is gone, so callers test the result.
UICenterMasterManager* UIMgr::manager() {
    SCRIPT_HOOK_STATIC(UIMgr, manager);
    return UICenterMasterManager::Instance();
}

void UIMgr::init() {
    SCRIPT_HOOK(UIMgr, init);
    // A toolkit that is already running is reused, so the UI root is not set up twice.
    if (!engine::ui::Ui::current()) gameObject().addComponent<engine::ui::Ui>();
    // The packages' captions show in the player's language.
    engine::ui::Ui::get().setLanguage(std::string(core::Language::tableSuffix(core::Language::langType())));
    // The windows' panels are placed by their groups' orders; what is added loose to the UI root (the
    // effects, the pop-ups of the effect service) is drawn over them all.
    engine::ui::Ui::get().root().setChildSortingOrder(kEffectsDepth);
    // Every text that renders bracket tags renders the game's own ([clr=…] palette colours among them).
    UBBParser::inst();
    core::NetServices::setUiFactory([] { return std::make_unique<WindowNetUi>(); });
    mainUI_ = &engine().createObject("MainUI", &gameObject());
    // The flag is read by netTimeOut, which leaves the connection alone during a hot update.
    updateStart_ = content::ResUpdate::startEvent().add([this] { hotUpdateRunning_ = true; });
    updateFinish_ = content::ResUpdate::finishEvent().add([this] { hotUpdateRunning_ = false; });
}

// Lets a sender open a window by broadcasting the event, without a reference to this object.
void UIMgr::onStart() {
    SCRIPT_HOOK(UIMgr, onStart);
    showWindowEvent_ = core::Messenger<ViewType, std::vector<std::any>>::AddListener(
        ::toString(::UIEvent::ShowWindow),
        [this](ViewType type, std::vector<std::any> args) { ShowWindow(type, args); });
}

void UIMgr::regisiterComponents() {
    SCRIPT_HOOK(UIMgr, regisiterComponents);
    // The generated classes go first, because the extensions set below for the same URLs have to
    // replace them.
    Bnd::bindAllPackages();
    // The framework's own subclasses replace the generated ones of the same items.
    auto& factory = engine::ui::Ui::get().factory();
    factory.setExtension<SliderCom>(Bnd::common::UISlider::URL);
    factory.setExtension<BigImageBgLoader>(Bnd::common::UIBigImageLoader::URL);
    factory.setExtension<ImageLoader>(Bnd::common::UIImageLoader::URL);
    factory.setExtension<SpineLoader>(Bnd::common::UISpineLoader::URL);
    // Then each area's own classes, in the order of the areas.
    for (const FeatureModule* module : FeatureModules::all())
        for (const ComponentRow& row : module->components) row.install(factory, row.url);
    content::ResMgr::attachUi(&engine::ui::Ui::get().packages());
    // Remembered so that onDestroy detaches the packages only if they were attached here.
    attachedUi_ = true;
}

void UIMgr::onDestroy() {
    SCRIPT_HOOK(UIMgr, onDestroy);
    if (attachedUi_) content::ResMgr::attachUi(nullptr);
    attachedUi_ = false;
}

void UIMgr::ShowWindow(ViewType type, ShowWindowData showData) {
    if (auto* m = manager()) m->ShowWindow(static_cast<int>(type), std::move(showData));
}

// Without a manager the callback is dropped and not run.
void UIMgr::HideWindow(ViewType type, std::function<void()> onComplete) {
    if (auto* m = manager()) m->HideWindow(static_cast<int>(type), std::move(onComplete));
}

void UIMgr::closeWindow(ViewType type) {
    SCRIPT_HOOK(UIMgr, closeWindow, type);
    if (auto* m = manager()) m->CloseWindow(static_cast<int>(type));
}

UIWindowBase* UIMgr::GetGameWindow(ViewType type) const {
    SCRIPT_HOOK_FORM(UIMgr, GetGameWindow, type);
    auto* m = manager();
    return m ? m->GetGameWindow(static_cast<int>(type)) : nullptr;
}

// Both entries are needed: ReadyToShowBaseWindow refuses an id that is not in the control list and
// cannot create a window without a registry entry. Call it after the manager's onCreate, which
// empties both.
void UIMgr::addWindwoDefined(ViewType winType, WindowRegistry::Entry entry) {
    if (auto* m = manager()) m->AddWindowInControl(static_cast<int>(winType));
    WindowRegistry::add(static_cast<int>(winType), std::move(entry));
}

// Passes mustbe, so windows named in the history are destroyed too; Main is still kept. Unused
// assets are unloaded once, after the last window has let go of its own.
void UIMgr::DestroyWindow(std::initializer_list<ViewType> types) {
    SCRIPT_HOOK(UIMgr, DestroyWindow, types);
    if (auto* m = manager())
        for (ViewType t : types) m->DestroyWindow(static_cast<int>(t), true);
    content::ResMgr::UnloadUnusedAssets();
}

void UIMgr::showMain() {
    SCRIPT_HOOK(UIMgr, showMain);
    ShowWindowData data;
    data.forceResetWindow = true;
    data.forceClearBackSeqData = true;
    // Runs before the show, so that a Main window already open, unless it is Fixed, leaves the
    // shown list and is not refused as shown.
    if (auto* m = manager()) m->HideAllShownWindow(false);
    ShowWindow(ViewType::Main, std::move(data));
}

// Landscape scales by height alone, while setScreenVertical lets width or height decide. Neither
// does anything before the toolkit exists.
void UIMgr::setScreenHorizontal(int screenWidth, int screenHeight) {
    SCRIPT_HOOK(UIMgr, setScreenHorizontal, screenWidth, screenHeight);
    if (auto* toolkit = engine::ui::Ui::current())
        toolkit->root().setContentScale(static_cast<float>(screenWidth), static_cast<float>(screenHeight),
                                        engine::ui::ScreenMatchMode::MatchHeight);
}

void UIMgr::setScreenVertical(int screenWidth, int screenHeight) {
    SCRIPT_HOOK(UIMgr, setScreenVertical, screenWidth, screenHeight);
    if (auto* toolkit = engine::ui::Ui::current())
        toolkit->root().setContentScale(static_cast<float>(screenWidth), static_cast<float>(screenHeight),
                                        engine::ui::ScreenMatchMode::MatchWidthOrHeight);
}

// Takes the depth as given and does not enter the panel in a group list; addToStage later replaces
// the depth with one from the window's group.
engine::ui::Panel* UIMgr::createPanelUI(const std::string& name, int depth) {
    SCRIPT_HOOK(UIMgr, createPanelUI, name, depth);
    auto& object = engine().createObject(name, mainUI_);
    object.setLayer(engine::runtime::layerFromName("UI"));
    object.setLocalScale({1, 1, 1});
    auto& panel = object.addComponent<engine::ui::Panel>();
    panel.setFitScreen(engine::ui::FitScreen::None);
    panel.setSortingOrder(depth);
    return &panel;
}

void UIMgr::addToStage(engine::ui::Panel& panel, UIWindowGroup group, UIWindowBase& ui) {
    SCRIPT_HOOK(UIMgr, addToStage, panel, group, ui);
    if (mainUI_) panel.gameObject().setParent(mainUI_);
    panel.setFitScreen(isTablet() ? engine::ui::FitScreen::FitHeightAndSetCenter
                                  : engine::ui::FitScreen::FitSize);
    panel.setSortingOrder(getDepth(group, ui));
}

// The group is marked as used first, since getMaxDepth returns 0 for an unused one. The window
// joins the list only after the depth is taken, so it is not counted in its own depth.
int UIMgr::getDepth(UIWindowGroup group, UIWindowBase& ui) {
    SCRIPT_HOOK(UIMgr, getDepth, group, ui);
    const auto g = static_cast<size_t>(group);
    groupUsed_[g] = true;
    const int depth = getMaxDepth(group);
    UIPanelList[g].emplace_back(&ui);
    return depth;
}

// Renumbers the group's windows without gaps and returns the next free depth. Group 2 with three
// live windows gets 40, 41 and 42, and 43 is returned. Groups start 20 apart, so a group stays
// below the next one while it holds at most 20 windows.
int UIMgr::getMaxDepth(UIWindowGroup group) {
    SCRIPT_HOOK(UIMgr, getMaxDepth, group);
    const auto g = static_cast<size_t>(group);
    if (!groupUsed_[g]) return 0;
    auto& list = UIPanelList[g];
    // Dead windows go first, because the sort and the renumbering below dereference each entry.
    std::erase_if(
        list, [](const engine::runtime::Weak<UIWindowBase>& w) { return !w.get() || w.get()->destoryed; });
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.get()->MinDepth() < b.get()->MinDepth(); });
    int depth = 20 * static_cast<int>(g);
    for (auto& w : list) w.get()->setMinDepth(depth++);
    return depth;
}

// Leaves the other depths alone; the gap closes at the group's next getMaxDepth.
void UIMgr::removeDepth(UIWindowGroup group, UIWindowBase& ui) {
    SCRIPT_HOOK(UIMgr, removeDepth, group, ui);
    auto& list = UIPanelList[static_cast<size_t>(group)];
    std::erase_if(list, [&ui](const engine::runtime::Weak<UIWindowBase>& w) { return w.get() == &ui; });
}

void UIMgr::stopSpinnerRoutines() {
    SCRIPT_HOOK(UIMgr, stopSpinnerRoutines);
    stopRoutine(netLoadingCoroutine1);
    stopRoutine(netLoadingCoroutine2);
    netLoadingCoroutine1 = {};
    netLoadingCoroutine2 = {};
}

// Each call restarts both timers, so the timeout counts from the latest request. With showNow
// false the window opens at once but its spinner stays hidden until revealSpinner, so that a quick
// reply shows no flicker.
void UIMgr::showNetLoading(bool showNow, bool checknetOut) {
    SCRIPT_HOOK(UIMgr, showNetLoading, showNow, checknetOut);
    DebugTool::Log("showNetLoading =========================");
    stopSpinnerRoutines();
    ShowWindowData data;
    // Keeps the spinner out of the back history, so going back never leads to it.
    data.ignoreAddNavData = true;
    data.forceResetWindow = true;
    ShowWindow(ViewType::NetLoading, std::move(data));
    // Also reached when the window was already open and the show was refused, so the spinner's
    // visibility still follows the latest call.
    if (auto* spinner = dynamic_cast<NetLoadingUIView*>(GetGameWindow(ViewType::NetLoading))) {
        spinner->setSpinnerVisible(showNow);
        if (!showNow) netLoadingCoroutine2 = startRoutine(revealSpinner());
    }
    if (checknetOut) netLoadingCoroutine1 = startRoutine(netTimeOut());
}

engine::runtime::Routine UIMgr::revealSpinner() {
    SCRIPT_HOOK_ROUTINE(UIMgr, revealSpinner);
    co_await engine::runtime::waitSeconds(core::GameConfig::IgnoreNetLoaingTime());
    // Looked up again after the wait, as the window may have been destroyed in the meantime.
    if (auto* spinner = dynamic_cast<NetLoadingUIView*>(GetGameWindow(ViewType::NetLoading)))
        spinner->setSpinnerVisible(true);
}

// Resets the connection if no hideNetLoading or newer showNetLoading has stopped the routine
// within the time limit.
engine::runtime::Routine UIMgr::netTimeOut() {
    SCRIPT_HOOK_ROUTINE(UIMgr, netTimeOut);
    co_await engine::runtime::waitSeconds(core::GameConfig::NetOutTime());
    // The hot update has no game connection to reset.
    if (hotUpdateRunning_) co_return;
    DebugTool::Log("长时间等待无响应回来关掉====================================");
    auto* socket = core::SocketMgr::getInstance();
    if (!socket || !socket->networker) co_return;
    socket->networker->reset();
    // The reconnect event is fired from the callback handed to LogError, not directly after the
    // reset.
    BaseNet::LogError(Errors::NetError, [] { core::Event::fireIn(eventName(GameNetEvent::ReConnect), {}); });
}

// Ignored during a long loading, so an ordinary reply cannot close the spinner that
// showLongTimeLoading has opened.
void UIMgr::hideNetLoading() {
    SCRIPT_HOOK(UIMgr, hideNetLoading);
    if (isShowLoginLoading) return;
    stopSpinnerRoutines();
    HideWindow(ViewType::NetLoading);
}

void UIMgr::showLongTimeLoading() {
    SCRIPT_HOOK(UIMgr, showLongTimeLoading);
    isShowLoginLoading = true;
    // Visible at once and without a timeout, because a long loading must not reset the connection.
    showNetLoading(true, false);
}

void UIMgr::closeLongTimeLoading() {
    SCRIPT_HOOK(UIMgr, closeLongTimeLoading);
    // Cleared first, or hideNetLoading would return without hiding anything.
    isShowLoginLoading = false;
    hideNetLoading();
}

}  // namespace vell::ui

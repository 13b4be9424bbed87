/*
 * Carries a window through its life: creation loads its package and builds its panel, the first
 * start runs its one-time setup, showing links a view-model and takes a depth, and destruction
 * undoes these steps. The panel, the content and the recorded buttons are held weakly, so they are
 * tested before use. Textures and click handlers are tracked as they are added, which lets
 * teardown release them without help from the caller. Closing and going back are requested from
 * the center manager, while depths and the stage belong to UIMgr.
 */
#include "ui/framework/UIWindowBase.h"

#include "content/resources/ResMgr.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Messenger.h"
#include "core/Run.h"
#include "core/TimeCounter.h"
#include "core/UIEvent.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/ObjectFactory.h"
#include "engine/ui/Package.h"
#include "engine/ui/Ui.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

UIWindowBase::RunState& UIWindowBase::runState() {
    return core::Run::state<RunState>();
}

using core::DebugTool;

int UIWindowBase::ID() const {
    SCRIPT_HOOK(UIWindowBase, ID);
    // An id of -1 is logged but still returned, so callers have to cope with it.
    if (windowID == -1) DebugTool::LogError("window id is " + std::to_string(windowID));
    return windowID;
}

void UIWindowBase::setMinDepth(int depth) {
    SCRIPT_HOOK(UIWindowBase, setMinDepth, depth);
    // Stored even when there is no panel yet; the sorting order is changed only on a live one.
    minDepth = depth;
    if (auto* p = panel_.get()) p->setSortingOrder(depth);
}

UIManagerBase* UIWindowBase::GetWindowManager() const {
    SCRIPT_HOOK(UIWindowBase, GetWindowManager);
    return gameObject().getComponent<UIManagerBase>();
}

void UIWindowBase::onCreate() {
    SCRIPT_HOOK(UIWindowBase, onCreate);
    gameObject().setActive(true);
    // The id and the window data have to be set before preLoadRes, which picks the stage group and
    // the background from windowData.
    SetWindowId();
    InitWindowData();
    preLoadRes();
}

void UIWindowBase::onStart() {
    SCRIPT_HOOK(UIWindowBase, onStart);
    if (!isfirstInit) return;
    InitWindow();
    // Cleared only after InitWindow has returned; later starts then leave at the test above.
    isfirstInit = false;
}

void UIWindowBase::preLoadRes() {
    SCRIPT_HOOK(UIWindowBase, preLoadRes);
    // Comes before the item lookups below, which need the package. DestroyWindowEx gives the count
    // back under the same resURL.
    if (!resURL.empty()) content::ResMgr::AddPackage(resURL, true);
    if (!componentName.empty()) gameObject().setName(componentName);
    if (!engine::ui::Ui::current()) {
        DebugTool::LogError("UIWindowBase: no UI for the panel of " + componentName);
        return;
    }
    auto& panel = gameObject().addComponent<engine::ui::Panel>();
    panel_ = engine::runtime::Weak<engine::ui::Panel>(&panel);
    // Registers the window under its group; removeDepth in DestroyWindowEx is the counterpart and
    // uses the same group.
    if (UIMgr* mgr = UIMgr::getInstance()) mgr->addToStage(panel, windowData.windowGroup, *this);
    switch (windowData.colliderMode) {
        case UIWindowColliderMode::WithBg:
            showContent(panel, "common", "bgWindow");
            break;
        case UIWindowColliderMode::Normal:
            showContent(panel, "common", "alphaBgWindow");
            break;
        case UIWindowColliderMode::None:
            // Without a background the window's own component is the panel's content. If
            // showContent returns null, _gui stays empty and adapterUI does nothing.
            _gui =
                engine::runtime::Weak<engine::ui::UiObject>(showContent(panel, packageName, componentName));
            break;
    }
    if (windowData.colliderMode != UIWindowColliderMode::None && !packageName.empty() &&
        !componentName.empty()) {
        // The window's own component goes above its background.
        if (engine::ui::Ui::get().packages().item(packageName, componentName)) {
            if (auto own = engine::ui::Ui::get().factory().create(packageName, componentName)) {
                // _gui refers to the window's own component, not the background, so resizing and
                // button lookups do not touch the background.
                _gui =
                    engine::runtime::Weak<engine::ui::UiObject>(&panel.container().addChild(std::move(own)));
                // The panel goes by the window's name, not its background's.
                panel.container().setName(componentName);
            }
        } else {
            DebugTool::LogError("UIWindowBase: no UI item " + componentName + " in package " + packageName);
        }
        // Reached only by windows with a background and both names set, even if the component
        // itself could not be created.
        initWindowStyles();
    }
    adapterUI();
}

engine::ui::UiObject* UIWindowBase::showContent(engine::ui::Panel& panel, std::string_view package,
                                                std::string_view component) {
    SCRIPT_HOOK_STATIC(UIWindowBase, showContent, panel, package, component);
    // The item is looked up before it is set, so empty names and unknown items both end in null;
    // only the unknown item is logged.
    if (package.empty() || component.empty()) return nullptr;
    if (!engine::ui::Ui::get().packages().item(package, component)) {
        DebugTool::LogError("UIWindowBase: no UI item " + std::string(component) + " in package " +
                            std::string(package));
        return nullptr;
    }
    return panel.setContent(package, component);
}

void UIWindowBase::adapterUI() {
    SCRIPT_HOOK(UIWindowBase, adapterUI);
    auto* g = _gui.get();
    if (!g) return;
    const int top = GameTool::TopFilletHeight();
    const int bottom = GameTool::BottomFilletHeight();
    // With fillets of 40 and 30, a height of 1364 or less changes nothing, while at 1400 the
    // content moves down by 40 and loses 70 in height. The change is relative to the current y and
    // height, so a second call on the same content would shift it again.
    if (screen().heightPixels <= 1334 + bottom) return;
    g->setY(g->y() + static_cast<float>(top));
    g->setHeight(g->height() - static_cast<float>(top + bottom));
}

void UIWindowBase::InitWindow() {
    SCRIPT_HOOK(UIWindowBase, InitWindow);
    // The guide check is an optional callback, hence the test before it is called with this
    // window's id.
    if (checkPlaySystemGuide()) checkPlaySystemGuide()(static_cast<ViewType>(ID()));
}

void UIWindowBase::setWindowSize() {
    SCRIPT_HOOK(UIWindowBase, setWindowSize);
    auto* g = _gui.get();
    auto* ui = engine::ui::Ui::current();
    if (!g || !ui) return;
    // Takes the size of the UI root as it is now; a later change of the root needs another call.
    g->setSize(ui->root().width(), ui->root().height());
}

void UIWindowBase::OnMouseClick(std::function<void(engine::ui::EventContext&)> callback) {
    SCRIPT_HOOK(UIWindowBase, OnMouseClick, callback);
    // The handler sits on the panel's container rather than on _gui, and DestroyWindow clears it
    // there.
    auto* p = panel_.get();
    if (!p) return;
    // No callback clears the handler.
    if (callback)
        p->container().onClick().set(std::move(callback));
    else
        p->container().onClick().clear();
}

void UIWindowBase::onEnable() {
    if (data) data->OnEnable();
}

void UIWindowBase::onDisable() {
    SCRIPT_HOOK(UIWindowBase, onDisable);
    if (data) data->OnDisable();
}

void UIWindowBase::onUpdate() {
    // The panel keeps scale 1 whatever moved it.
    if (auto* p = panel_.get()) p->gameObject().setLocalScale({1, 1, 1});
}

void UIWindowBase::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    if (!bgSoung.empty()) core::AudioMgr::playBgSoundLoop(bgSoung);
    if (!effectSound.empty()) core::AudioMgr::playSound(effectSound, 0, 1);
    isLock = false;
    isShown = true;
    gameObject().setActive(true);
    disableTime = 0;
    if (contextData) {
        // The former view-model is disposed only when another one replaces it; showing the same
        // one again must not dispose what is about to be used.
        if (data && data != contextData) disposeData(data);
        // Both callbacks hold a bare this, so DestroyWindowEx has to reset them before the window
        // goes away.
        contextData->onDisplayUI = [this] { onDisplayUI(); };
        contextData->onBatchUpdate = [this] { onBatchUpdate(); };
    }
    // A re-show without a view-model (a back step) keeps the one linked before.
    if (contextData) data = std::move(contextData);
    // The depth is asked for anew on each show, from the window's own group.
    if (UIMgr* mgr = UIMgr::getInstance()) setMinDepth(mgr->getMaxDepth(windowData.windowGroup));
}

// The action runs once the window is inactive, and disableTime is taken after it. Hiding leaves
// data linked, which is what lets ShowWindow be called later without a view-model.
void UIWindowBase::HideWindow(std::function<void()> action) {
    isLock = false;
    isShown = false;
    gameObject().setActive(false);
    if (action) action();
    disableTime = core::TimeCounter::now();
}

// Hides with no follow-up action; here the time is taken before the object is deactivated.
void UIWindowBase::HideWindowDirectly() {
    SCRIPT_HOOK(UIWindowBase, HideWindowDirectly);
    disableTime = core::TimeCounter::now();
    isLock = false;
    isShown = false;
    gameObject().setActive(false);
}

void UIWindowBase::DestroyWindow() {
    SCRIPT_HOOK(UIWindowBase, DestroyWindow);
    // The id is copied first, because DestroyWindowEx destroys the game object before the manager
    // is told which window to remove.
    const int id = windowID;
    if (auto* p = panel_.get()) p->container().onClick().clear();
    // Disposal comes while the view-model's callbacks are still linked; DestroyWindowEx cuts them
    // afterwards.
    disposeData(data);
    DestroyWindowEx();
    if (auto* mgr = UICenterMasterManager::Instance()) mgr->removeFromWindow(id);
}

void UIWindowBase::DestroyWindowEx() {
    SCRIPT_HOOK(UIWindowBase, DestroyWindowEx);
    // Makes the teardown run once, so the depth and the package count are not given back twice.
    if (destoryed) return;
    if (UIMgr* mgr = UIMgr::getInstance()) mgr->removeDepth(windowData.windowGroup, *this);
    // Textures are released while the loaders and images still belong to a live game object.
    BeforeDestroyWindow();
    destoryed = true;
    // Entries are weak, so a button that is already gone is skipped.
    for (auto& w : buttonList)
        if (auto* b = w.get()) b->onClick().clear();
    buttonList.clear();
    // The view-model is shared and may outlive this window; with the callbacks cleared it can no
    // longer call into it.
    if (data) {
        data->onDisplayUI = nullptr;
        data->onBatchUpdate = nullptr;
    }
    gameObject().destroy();
    if (!resURL.empty())
        if (auto* packages = content::ResMgr::packages()) packages->removePackResCount(resURL);
}

void UIWindowBase::BeforeDestroyWindow() {
    SCRIPT_HOOK(UIWindowBase, BeforeDestroyWindow);
    NtextureList.releaseAll();
}

void UIWindowBase::loadImge(engine::ui::Loader& loader, std::string_view url) {
    SCRIPT_HOOK_FORM(UIWindowBase, loadImge, loader, url);
    // An empty address drops the texture the list holds for this loader.
    if (url.empty()) {
        NtextureList.release(loader);
        return;
    }
    if (url.find("ui://") != std::string_view::npos) {
        loader.setUrl(std::string(url));
        return;
    }
    NtextureList.load(loader, url);
}

void UIWindowBase::loadImge(engine::ui::Image& image, std::string_view url) {
    SCRIPT_HOOK_FORM(UIWindowBase, loadImge, image, url);
    if (url.find("ui://") != std::string_view::npos) {
        image.setUrl(std::string(url));
        return;
    }
    NtextureList.load(image, url);
}

void UIWindowBase::recordButton(engine::ui::UiObject& button) {
    SCRIPT_HOOK(UIWindowBase, recordButton, button);
    // Keeps one entry per button, so binding the same button again does not grow the list. An
    // expired entry reads as null and cannot match.
    for (const auto& w : buttonList)
        if (w.get() == &button) return;
    buttonList.emplace_back(&button);
}

void UIWindowBase::bindButton(engine::ui::UiObject& button, ViewType winType, std::vector<std::any> args) {
    SCRIPT_HOOK_FORM(UIWindowBase, bindButton, button, winType, args);
    // The click broadcasts an event instead of calling a manager. Type and arguments are copied
    // into the handler, so each click sends the values given at binding time.
    button.onClick().set([winType, args](engine::ui::EventContext&) {
        core::Messenger<ViewType, std::vector<std::any>>::Broadcast(::toString(::UIEvent::ShowWindow),
                                                                    winType, args);
    });
    // Recording is what makes DestroyWindowEx clear this handler.
    recordButton(button);
}

void UIWindowBase::bindButton(engine::ui::UiObject& item, std::function<void()> callback) {
    SCRIPT_HOOK_FORM(UIWindowBase, bindButton, item, callback);
    // Wraps a callback that has no use for the event; an empty one makes the click do nothing.
    item.onClick().set([callback = std::move(callback)](engine::ui::EventContext&) {
        if (callback) callback();
    });
    recordButton(item);
}

void UIWindowBase::bindButton(engine::ui::UiObject& item,
                              std::function<void(engine::ui::EventContext&)> callback) {
    SCRIPT_HOOK_FORM(UIWindowBase, bindButton, item, callback);
    item.onClick().set(std::move(callback));
    recordButton(item);
}

void UIWindowBase::unBindButton(engine::ui::UiObject& button) {
    SCRIPT_HOOK(UIWindowBase, unBindButton, button);
    button.onClick().clear();
    // Drops the entry as well, so teardown no longer touches a button that was released here.
    std::erase_if(buttonList, [&button](const auto& w) { return w.get() == &button; });
}

void UIWindowBase::back() {
    SCRIPT_HOOK(UIWindowBase, back);
    if (auto* mgr = UICenterMasterManager::Instance()) mgr->PopNavigationWindow();
}

void UIWindowBase::close() {
    SCRIPT_HOOK(UIWindowBase, close);
    auto* mgr = UICenterMasterManager::Instance();
    if (!mgr) return;
    // The manager gets a weak reference because the window may be gone when the callback runs; in
    // that case there is nothing left to destroy.
    engine::runtime::Weak<UIWindowBase> self(this);
    mgr->HideWindow(windowID, [self] {
        if (auto* w = self.get()) w->DestroyWindow();
    });
}

void UIWindowBase::hide() {
    SCRIPT_HOOK(UIWindowBase, hide);
    // Passes no action, unlike close, so DestroyWindow is not requested here.
    if (auto* mgr = UICenterMasterManager::Instance()) mgr->HideWindow(windowID, nullptr);
}

engine::ui::UiObject* UIWindowBase::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(UIWindowBase, getButton, buttonName);
    auto* root = _gui.get() ? _gui.get()->as<engine::ui::Component>() : nullptr;
    // The name "-1" counts as no button, like an empty one. Content that is not a Component has no
    // children to search and gives null too.
    if (!root || buttonName.empty() || buttonName == "-1") return nullptr;
    return root->getChildByPath(buttonName);
}

void UIWindowBase::disposeData(const std::shared_ptr<BaseWindowContextData>& d) {
    SCRIPT_HOOK(UIWindowBase, disposeData, d);
    // Disposes without resetting the caller's pointer, so after this call in DestroyWindow data is
    // still set and its callbacks can be cleared.
    if (d) d->dispose();
}

}  // namespace vell::ui

#pragma once
// The UI facade: opens and closes windows by id, owns the stage and its depth groups, and shows the
// waiting spinner while the client waits for the server.

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/BasicMgr.h"
#include "core/Subscription.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Panel.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowData.h"
#include "ui/framework/WindowRegistry.h"

namespace vell::ui {

class UIMgr : public BasicMgr<UIMgr> {
  public:
    // Binds the generated classes of every UI package.
    void regisiterComponents();
    // Fills the window table.
    void regisiterUI();
    // Opens the enter screen.
    void showEnter();
    void showNoticeView();

    // Window operations by id.
    void ShowWindow(ViewType type, ShowWindowData showData = {});
    void HideWindow(ViewType type, std::function<void()> onComplete = nullptr);
    void closeWindow(ViewType type);
    UIWindowBase* GetGameWindow(ViewType type) const;
    // The window as class T; null when absent; throws std::bad_cast for a window of another class.
    template <class T>
    T* GetGameWindow(ViewType type) const {
        UIWindowBase* w = GetGameWindow(type);
        return w ? &dynamic_cast<T&>(*w) : nullptr;
    }
    // The binding of the window's root component, or null.
    template <class T>
    T* GetGameWindowUI(ViewType type) const {
        UIWindowBase* w = GetGameWindow(type);
        return w ? w->getUI<T>() : nullptr;
    }
    template <class T>
    void addWindwoDefined(ViewType winType, const char* className) {
        addWindwoDefined(winType, WindowRegistry::entryOf<T>(className));
    }
    void addWindwoDefined(ViewType winType, WindowRegistry::Entry entry);
    // Destroys each window (Main excepted), then unloads unused assets.
    void DestroyWindow(std::initializer_list<ViewType> types);
    void DestroyClothes();
    void DestroyEnter();
    void DestroyDungeon();
    void DestroyHero();
    void DestroyUnion();
    void DestroyUnionWithOutHome();
    void DestroyApprentice();
    void DestroyJoure();
    void DestroyPet();
    void DestroyArena();
    void DestroyRank();
    void DestroyHallRank();
    // The street as the root of navigation, with an empty history.
    void showMain();
    void backWindow() {}

    // The stage.
    engine::runtime::GameObject* mainUI() const { return mainUI_; }
    void addToStage(engine::ui::Panel& panel, UIWindowGroup group, UIWindowBase& ui);
    int getDepth(UIWindowGroup group, UIWindowBase& ui);
    int getMaxDepth(UIWindowGroup group);
    void removeDepth(UIWindowGroup group, UIWindowBase& ui);
    // Whether the screen is a tablet's (fit by height).
    static inline bool isTablet = false;

    // The waiting spinner.
    void showNetLoading(bool showNow, bool checknetOut);
    void hideNetLoading();
    void showLongTimeLoading();
    void closeLongTimeLoading();
    bool isShowLoginLoading = false;

    void onStart() override;

  protected:
    void init() override;
    // The resource manager lets go of the UI packages it was attached to.
    void onDestroy() override;

  private:
    engine::runtime::Routine enterScreen();
    engine::runtime::Routine revealSpinner();
    engine::runtime::Routine netTimeOut();
    void stopSpinnerRoutines();
    static UICenterMasterManager* manager();

    core::Subscription enterFinish_;
    core::Subscription showWindowEvent_;
    core::Subscription updateStart_;
    core::Subscription updateFinish_;
    bool hotUpdateRunning_ = false;
    bool attachedUi_ = false;
    engine::runtime::GameObject* mainUI_ = nullptr;
    std::array<std::vector<engine::runtime::Weak<UIWindowBase>>, 8> UIPanelList;
    std::array<bool, 8> groupUsed_{};
    engine::runtime::RoutineHandle netLoadingCoroutine1;
    engine::runtime::RoutineHandle netLoadingCoroutine2;
};

}  // namespace vell::ui

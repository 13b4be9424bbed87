#pragma once
// The UI facade: opens and closes windows by id, owns the stage and its depth groups, and shows the
// waiting spinner while the client waits for the server.

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BasicMgr.h"
#include "core/Callback.h"
#include "core/Subscription.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Panel.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/GotoCommand.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowArgs.h"
#include "ui/framework/WindowData.h"
#include "ui/framework/WindowRegistry.h"

namespace engine::script {
template <class T>
struct ScriptClass;
}

namespace moraline {
class ActivityInfo;
}  // namespace moraline

namespace vell::ui {

class UIMgr : public BasicMgr<UIMgr> {
    template <class T>
    friend struct engine::script::ScriptClass;

  public:
    // Binds the generated classes of every UI package.
    void regisiterComponents();
    // Fills the window table.
    void regisiterUI();

    // Window operations by id.
    void ShowWindow(ViewType type, ShowWindowData showData = {});
    // Opens a window by its number with an argument array (scripts, the "ShowWindow" event, jumps),
    // through the id's dispatch row; an id without a row opens nothing. A malformed array is logged
    // with the id and opens nothing; the result tells whether the row ran to its end. (A template, so
    // that ShowWindow(id, {}) still means the show request above.)
    template <class A>
    requires std::same_as<A, WindowArgs> || std::same_as<A, std::vector<std::any>> ||
        std::same_as<A, std::nullopt_t>
    bool ShowWindow(ViewType type, const A& param) { return dispatchById(type, WindowArgs(param)); }
    // Runs an area's launcher by its name (the launcher table of the registration entries) with an
    // argument array, as a dispatch row runs; false, logged, for an unknown name or a malformed array.
    bool showByLauncher(std::string_view name, const WindowArgs& param);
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
    // The street as the root of navigation, with an empty history.
    void showMain();
    void backWindow() {}

    // The UI root scaled to the screen for a design resolution, matching the screen's height
    // (horizontal) or its width or height (vertical).
    void setScreenHorizontal(int screenWidth, int screenHeight);
    void setScreenVertical(int screenWidth, int screenHeight);
    // A new object `name` under the stage with its own render panel: no screen fitting, sorting order
    // `depth`, layer "UI", scale 1.
    engine::ui::Panel* createPanelUI(const std::string& name, int depth);
    // Does nothing: windows are created by the show path.
    template <class T>
    void createWindow(UIWindowType, UIWindowShowMode, UIWindowColliderMode) {}

    // Dispatch by id and jumps.
    // Adds the dispatch rows of the framework and of every feature.
    void regisiterDispatch();
    // The feature a window belongs to, and the window a feature's jumps open.
    static GameSystem getSystemType(ViewType sysId);
    static ViewType getViewType(int32_t sysId);
    // Runs a jump: false when the feature is closed, the union window needs a union, or the jump is
    // malformed; true otherwise, also when the window's row opens nothing.
    bool gotoPlace(const GotoCommand& data);
    // Whether the player owns needNums of the item; when short and needShowWindow, opens the
    // not-enough window with the item id (64-bit), needNums and the items of _param.
    bool hasEngoughItem(int64_t itemId, const std::string& needNums, bool needShowWindow,
                        const WindowArgs& _param);
    void showNoEnoughBlueDiamonNum();
    // True when the activity is gone (no info): a box tells the player, and on confirmation the
    // window of `type`, if still there, backs out.
    bool checkCloseActivityView(const moraline::ActivityInfo* activityInfo, ViewType type);

    // The framework's launchers: each builds a new show request and shows one window. An area
    // declares its own as free functions on the UIMgr in its <Area>Launchers.h, defines them in its
    // folder and adds their launcher and dispatch rows in its registration entry (FeatureModule.h).
    // Whether a feature is open; when closed and needShow, the tip box shows its unlock text. A
    // feature without an unlock row is closed (logged) unless the server lists it as opened.
    bool checkUnLockSys(GameSystem id, bool needShow);
    void showMessageBox(const std::string& msg);
    void showMessageBox(const std::string& msg, std::function<void()> callBack, bool mustbe);
    void showMessageBox(const std::string& msg, const std::string& centerStr, std::function<void()> callBack);
    void showMessageBox(const std::string& msg, const std::string& leftStr,
                        std::function<void()> leftCallBack, const std::string& rightStr,
                        std::function<void()> rightCallBack);
    void showMessageBox(const std::string& title, const std::string& msg, const std::string& leftStr,
                        std::function<void()> leftCallBack, const std::string& rightStr,
                        std::function<void()> rightCallBack, std::function<void()> closeCallBack);
    void showTipBox(const std::string& msg, std::function<void()> callBack);

    // The stage.
    engine::runtime::GameObject* mainUI() const { return mainUI_; }
    void addToStage(engine::ui::Panel& panel, UIWindowGroup group, UIWindowBase& ui);
    int getDepth(UIWindowGroup group, UIWindowBase& ui);
    int getMaxDepth(UIWindowGroup group);
    void removeDepth(UIWindowGroup group, UIWindowBase& ui);
    // Whether the screen is a tablet's (fit by height).
    static bool& isTablet() { return runState().isTablet; }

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
    bool dispatchById(ViewType type, const WindowArgs& param);
    engine::runtime::Routine revealSpinner();
    engine::runtime::Routine netTimeOut();
    void stopSpinnerRoutines();
    static UICenterMasterManager* manager();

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

  private:
    // What the run keeps of this class.
    struct RunState {
        bool isTablet = false;
    };
    static RunState& runState();
};

}  // namespace vell::ui

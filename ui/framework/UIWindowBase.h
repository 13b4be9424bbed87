#pragma once
// Base of every window: a component on its own scene object with a render panel on the stage, its
// settings, a linked view-model, and the show, hide and destroy steps the window manager drives.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowData.h"
#include "ui/framework/WindowTextures.h"

namespace vell::ui {

class UIManagerBase;

struct ScreenMetrics {
    int heightPixels = 1334;
};

class UIWindowBase : public engine::runtime::Component {
  public:
    using BoolDelegate = std::function<bool()>;

    WindowData windowData;
    std::string resURL;
    std::string packageName;
    std::string componentName;
    std::string bgSoung;
    std::string effectSound;
    bool isShown = false;
    bool destoryed = false;
    bool isfirstInit = true;
    std::int64_t disableTime = 0;
    std::shared_ptr<BaseWindowContextData> data;

    // Logs an error and answers -1 while the window has not set its id.
    int ID() const;
    void setID(int id) { windowID = id; }
    void setID(ViewType id) { windowID = static_cast<int>(id); }
    int PreWindowID() const { return preWindowID; }
    void setPreWindowID(int id) { preWindowID = id; }
    bool IsLock() const { return isLock; }
    void setIsLock(bool lock) { isLock = lock; }
    int MinDepth() const { return minDepth; }
    // Also sets and applies the panel's sorting order.
    void setMinDepth(int depth);
    bool CanAddedToBackSeq() const {
        return windowData.navigationMode == UIWindowNavigationMode::NormalNavigation;
    }
    bool RefreshBackSeqData() const { return CanAddedToBackSeq(); }
    // The window manager on the window's own scene object, if any.
    UIManagerBase* GetWindowManager() const;
    engine::ui::Panel* originPanel() const { return panel_.get(); }
    engine::ui::UiObject* gui() const { return _gui.get(); }

    // The root component as its binding class, or null.
    template <class T>
    T* getUI() const {
        auto* g = _gui.get();
        return g ? dynamic_cast<T*>(g) : nullptr;
    }

    virtual void adapterUI();
    virtual void initWindowStyles() { setWindowPos(); }
    virtual void setWindowPos() {}
    virtual void SetWindowId() = 0;
    virtual void InitWindow();
    virtual void ResetWindow() {}
    virtual void InitWindowData() {}
    virtual void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData);
    virtual void HideWindow(std::function<void()> action);
    virtual void HideWindowDirectly();
    virtual void DestroyWindow();
    virtual void DestroyWindowEx();
    // Gives back every texture the window loaded.
    virtual void BeforeDestroyWindow();
    virtual void back();
    virtual void uiBack() { back(); }
    virtual void close();
    virtual void hide();
    virtual void onBatchUpdate() {}
    virtual void onDisplayUI() {}
    // The component at a dotted child path below the root component, or null.
    virtual engine::ui::UiObject* getButton(const std::string& buttonName) const;
    virtual void disposeData(const std::shared_ptr<BaseWindowContextData>& d);

    // A click opens winType through the "ShowWindow" event; the handler replaces the earlier one.
    void bindButton(engine::ui::UiObject& button, ViewType winType, std::vector<std::any> args = {});
    void bindButton(engine::ui::UiObject& item, std::function<void()> callback);
    void bindButton(engine::ui::UiObject& item, std::function<void(engine::ui::EventContext&)> callback);
    void unBindButton(engine::ui::UiObject& button);
    size_t boundButtons() const { return buttonList.size(); }

    // External textures: an empty URL gives the loader's texture back and clears it; a "ui://" URL
    // is a package item and takes no reference.
    void loadImge(engine::ui::Loader& loader, std::string_view url);
    // The image form: a "ui://" URL is shown as the image's package item, without a reference.
    void loadImge(engine::ui::Image& image, std::string_view url);
    const WindowTextures::NTextureResInfo* getResInfo(const engine::ui::UiObject* widget) const {
        return NtextureList.find(widget);
    }
    // Sizes the root component to the UI root's size.
    void setWindowSize();
    // Sets the click handler of the panel's background container; none clears it.
    void OnMouseClick(std::function<void(engine::ui::EventContext&)> callback);

    // Whether a feature's system guide starts for this window; set by the guide manager when it is
    // created, none before.
    static std::function<bool(ViewType)>& checkPlaySystemGuide() { return runState().checkPlaySystemGuide; }

    void RegisterReturnLogic(BoolDelegate newLogic) { returnPreLogic = std::move(newLogic); }
    // False when no return logic is set.
    bool ExecuteReturnLogic() const { return returnPreLogic ? returnPreLogic() : false; }

    // The screen() height in pixels that adapterUI compares; set by the stage.
    static ScreenMetrics& screen() { return runState().screen; }

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  protected:
    void preLoadRes();
    // The package component shown in the panel, or null (logged) when the package lacks it.
    static engine::ui::UiObject* showContent(engine::ui::Panel& panel, std::string_view package,
                                             std::string_view component);

  private:
    int windowID = -1;
    int preWindowID = -1;
    int minDepth = 1;
    bool isLock = false;
    BoolDelegate returnPreLogic;
    engine::runtime::Weak<engine::ui::Panel> panel_;
    engine::runtime::Weak<engine::ui::UiObject> _gui;
    std::vector<engine::runtime::Weak<engine::ui::UiObject>> buttonList;
    WindowTextures NtextureList;

    void recordButton(engine::ui::UiObject& button);

  private:
    // What the run keeps of this class.
    struct RunState {
        std::function<bool(ViewType)> checkPlaySystemGuide;
        ScreenMetrics screen;
    };
    static RunState& runState();
};

}  // namespace vell::ui

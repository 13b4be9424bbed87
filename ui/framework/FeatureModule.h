#pragma once
// What one area of the client (the login, each feature of the game) adds to it, stated in one
// registration entry in the area's own folder: its windows, launchers, dispatch rows, data managers,
// component classes, effect types and the framework hooks it answers. The entries declare; the
// framework and the game-state root add what they declare at their own moments and in their own
// fixed orders (the managed window ids, the data managers, the effect types).
//
//   const FeatureModule& heroesModule() {
//       static const FeatureModule module{
//           .name = "heroes",
//           .windows = {VELL_WINDOW_ROW(HeroUIView, ViewType::Hero)},
//           .launchers = {{"showHeroUIView", launch<&showHeroUIView>}},
//           .dispatch = {{ViewType::Hero, launch<&showHeroUIView>}},
//           .managers = {VELL_MANAGER_ROW(HeroDataMgr)},
//       };
//       return module;
//   }

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/ObjectFactory.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/framework/WindowRegistry.h"

class BaseNet;

namespace engine::script {
struct DeclaredForm;
}

namespace vell::ui {

enum class EffectType : int;
class UIEffectBase;
class UIMgr;
struct FeatureHooks;

// A window class and its id: the class name is the class's own.
struct WindowRow {
    ViewType id;
    WindowRegistry::Entry entry;
};
#define VELL_WINDOW_ROW(Class, Id)                             \
    ::vell::ui::WindowRow {                                    \
        Id, ::vell::ui::WindowRegistry::entryOf<Class>(#Class) \
    }

// A launcher by its name, run with an argument array as a dispatch row is; forms gives the typed
// forms behind it (VELL_LAUNCHER_FORMS, LauncherForms.h) for scripts' declarations.
struct LauncherRow {
    std::string name;
    WindowDispatch::Row run;
    std::vector<engine::script::DeclaredForm> (*forms)() = nullptr;
};

// A launcher without arguments as a launcher or dispatch row: launch<&showEnter>.
template <void (*Launch)(UIMgr&)>
void launch(UIMgr& ui, const WindowArgs&) {
    Launch(ui);
}

struct DispatchRow {
    ViewType id;
    WindowDispatch::Row run;
};

// A data manager by class name, made as a component of the game-state root's object.
struct ManagerRow {
    std::string name;
    std::function<BaseNet&(engine::runtime::GameObject&)> create;
};
#define VELL_MANAGER_ROW(Class)                                                   \
    ::vell::ui::ManagerRow {                                                      \
#Class, [](::engine::runtime::GameObject &                                \
                   object) -> ::BaseNet& { return object.addComponent<Class>(); } \
    }

// A component class that replaces the generated class of a UI package item.
struct ComponentRow {
    std::string url;
    std::function<void(engine::ui::ObjectFactory&, std::string_view url)> install;
};
template <class T>
ComponentRow componentRow(std::string_view url) {
    return ComponentRow{std::string(url), [](engine::ui::ObjectFactory& factory, std::string_view u) {
                            factory.setExtension<T>(u);
                        }};
}

struct EffectRow {
    EffectType type;
    std::function<std::unique_ptr<UIEffectBase>()> create;
};
template <class T>
EffectRow effectRow(EffectType type) {
    return EffectRow{type, [] { return std::unique_ptr<UIEffectBase>(T::template create<T>()); }};
}

struct FeatureModule {
    std::string_view name{};
    std::vector<WindowRow> windows{};
    std::vector<LauncherRow> launchers{};
    std::vector<DispatchRow> dispatch{};
    std::vector<ManagerRow> managers{};
    std::vector<ComponentRow> components{};
    std::vector<EffectRow> effects{};
    // Sets the framework hooks the area answers.
    std::function<void(FeatureHooks&)> hooks{};
};

// The entries of the run, in the order the client states them.
class FeatureModules {
  public:
    // Installs the entries of this run and sets their hooks.
    static void install(std::vector<const FeatureModule*> modules);
    static std::span<const FeatureModule* const> all();
    // The launcher of that name, or null.
    static const LauncherRow* launcher(std::string_view name);
};

}  // namespace vell::ui

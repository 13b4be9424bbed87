#include "ui/framework/UIMgrScript.h"

#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/DebugTool.h"
#include "engine/script/Binding.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

namespace es = engine::script;

// A script's list as an argument array: integers that fit 32 bits are 32-bit integers (scripts
// have one integer kind), everything else passes as it came.
WindowArgs argsOf(std::optional<std::vector<std::any>> items) {
    if (!items) return std::nullopt;
    for (std::any& item : *items) {
        if (const auto* big = std::any_cast<int64_t>(&item);
            big && *big >= std::numeric_limits<int32_t>::min() && *big <= std::numeric_limits<int32_t>::max())
            item = static_cast<int32_t>(*big);
    }
    return items;
}

std::function<void()> callbackOf(std::optional<es::LuaRef> fn) {
    if (!fn) return nullptr;
    return [fn = *fn] { fn.call("UIMgr callback", 0, [](lua_State*) {}); };
}

}  // namespace

void openWindowLibrary(es::LuaState& env) {
    es::ClassBinder<UIMgr> binder(env, "vell.ui.UIMgr");
    // Each area's launchers by name: UIMgr.showHeroList(), UIMgr.showHeroInfoView({id, sort}).
    for (const FeatureModule* module : FeatureModules::all())
        for (const LauncherRow& row : module->launchers)
            binder.function(row.name.c_str(), [name = row.name](std::optional<std::vector<std::any>> items) {
                auto* ui = UIMgr::getInstance();
                return ui && ui->showByLauncher(name, argsOf(std::move(items)));
            });
    binder
        .function("ShowWindow",
                  [](int32_t id, std::optional<std::vector<std::any>> items) {
                      auto* ui = UIMgr::getInstance();
                      return ui && ui->ShowWindow(static_cast<ViewType>(id), argsOf(std::move(items)));
                  })
        .function("gotoPlace",
                  [](std::string command) {
                      auto* ui = UIMgr::getInstance();
                      const auto jump = GotoCommand::parse(command);
                      return ui && jump && ui->gotoPlace(*jump);
                  })
        .function("checkUnLockSys",
                  [](int32_t id, bool needShow) {
                      auto* ui = UIMgr::getInstance();
                      return ui && ui->checkUnLockSys(static_cast<GameSystem>(id), needShow);
                  })
        .function("getViewType",
                  [](int32_t sysId) { return static_cast<int32_t>(UIMgr::getViewType(sysId)); })
        .function(
            "getSystemType",
            [](int32_t id) { return static_cast<int32_t>(UIMgr::getSystemType(static_cast<ViewType>(id))); })
        .function("showMessageBox",
                  [](std::string msg, std::optional<es::LuaRef> fn) {
                      if (auto* ui = UIMgr::getInstance())
                          ui->showMessageBox(msg, callbackOf(std::move(fn)), false);
                  })
        .function("showTipBox",
                  [](std::string msg, std::optional<es::LuaRef> fn) {
                      if (auto* ui = UIMgr::getInstance()) ui->showTipBox(msg, callbackOf(std::move(fn)));
                  })
        .function("setScreenHorizontal",
                  [](int screenWidth, int screenHeight) {
                      if (auto* ui = UIMgr::getInstance()) ui->setScreenHorizontal(screenWidth, screenHeight);
                  })
        .function("setScreenVertical",
                  [](int screenWidth, int screenHeight) {
                      if (auto* ui = UIMgr::getInstance()) ui->setScreenVertical(screenWidth, screenHeight);
                  })
        // The panel travels as an opaque handle.
        .function("createPanelUI", [](std::string name, int depth) -> engine::ui::Panel* {
            auto* ui = UIMgr::getInstance();
            return ui ? ui->createPanelUI(name, depth) : nullptr;
        });
}

}  // namespace vell::ui

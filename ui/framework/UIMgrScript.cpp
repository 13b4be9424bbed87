/*
 * Turns calls from Lua scripts into calls on the window manager and converts their argument lists
 * on the way. A script's list is read into a vector of std::any by itemsOf, then argsOf and itemOf
 * rework the items in turn, going down into nested tables. The thunks below capture no manager:
 * those that need one look it up on each call, and without one they return false or null, or do
 * nothing. The conversions leave the Lua stack at the height they found it.
 */
#include "ui/framework/UIMgrScript.h"

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/DebugTool.h"
#include "core/TimeCounter.h"
#include "core/kpUtilityScript.h"
#include "engine/runtime/Input.h"
#include "engine/script/Binding.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

namespace es = engine::script;

std::optional<std::vector<std::any>> itemsOf(const std::optional<es::LuaRef>& list);
WindowArgs argsOf(std::optional<std::vector<std::any>> items, int depth = 0);

// What a script's value stands for in an argument array: a Vector2 a 2D point, a countdown the script
// holds a share of that countdown, a table a list (one nested deeper than any launcher reads, or
// holding itself, stays as it came); none when it passes as it came.
std::optional<std::any> itemOf(const es::LuaRef& value, int depth) {
    // A reference without a Lua state has no stack to be read on, so it passes unchanged.
    es::LuaState* env = value.state();
    if (!env) return std::nullopt;
    lua_State* L = env->raw();
    value.push(L);
    std::optional<std::any> out;
    if (const auto* point = es::toObject<engine::runtime::Vec2>(L, -1))
        out = *point;
    else if (auto counter = es::toShared<core::TimeCounter>(L, -1))
        out = std::move(counter);
    // Read before the pop, since the value leaves the stack there and index -1 would then name
    // something else.
    const bool table = lua_istable(L, -1);
    lua_pop(L, 1);
    // Items of the outer list come with depth 0, so tables at depths 0 to 3 become lists and one
    // at depth 4 stays a script reference. This bound is what ends the recursion for a table that
    // holds itself. The value is already popped here, so nesting does not pile up stack slots.
    if (!out && table && depth < 4)
        out = ArgList{argsOf(itemsOf(value), depth + 1).value_or(std::vector<std::any>{})};
    return out;
}

// A script's list as an argument array: integers that fit 32 bits are 32-bit integers (scripts
// have one integer kind), functions are callbacks, other values as itemOf reads them.
WindowArgs argsOf(std::optional<std::vector<std::any>> items, int depth) {
    // No list stays distinct from an empty one: the manager gets nullopt for the first and an
    // empty array for the second.
    if (!items) return std::nullopt;
    for (std::any& item : *items) {
        if (const auto* big = std::any_cast<int64_t>(&item); big &&
                                                             *big >= std::numeric_limits<int32_t>::min() &&
                                                             *big <= std::numeric_limits<int32_t>::max()) {
            // For example, 5 becomes an int32_t, while 3000000000 is above the 32-bit maximum and
            // stays an int64_t.
            item = static_cast<int32_t>(*big);
        } else if (const auto* ref = std::any_cast<es::LuaRef>(&item); ref && ref->isFunction()) {
            // The reference is copied into the callback because ref points into the very item
            // being overwritten. Arguments are pushed in order when the callback is called, and
            // their count is passed along with the pusher.
            item = ArgFunction{[fn = *ref](std::vector<std::any> args) {
                fn.call("UIMgr callback", static_cast<int>(args.size()), [&](lua_State* L) {
                    for (const std::any& arg : args) es::pushAny(L, arg);
                });
            }};
        } else if (ref) {
            // An empty result leaves the item as the script reference it was.
            if (auto read = itemOf(*ref, depth)) item = std::move(*read);
        }
    }
    return items;
}

// A script's list; its field n, when set (as table.pack sets it), counts trailing nils.
std::optional<std::vector<std::any>> itemsOf(const std::optional<es::LuaRef>& list) {
    // A missing list and an empty reference both count as no list, which is not an error.
    if (!list || !*list) return std::nullopt;
    es::LuaState* env = list->state();
    if (!env) return std::nullopt;
    lua_State* L = env->raw();
    list->push(L);
    if (!lua_istable(L, -1)) {
        // The value is popped before the throw so that the stack is balanced on this path too.
        lua_pop(L, 1);
        throw es::ScriptError("expected a table");
    }
    // The larger of the raw length and n wins. A table holding only 7 with n = 3 gives three
    // items, 7 and two nils; {1, 2, 3, n = 2} still gives three. An n that is not of integer kind,
    // such as 3.0 or "3", is ignored.
    auto n = static_cast<lua_Integer>(lua_rawlen(L, -1));
    if (lua_getfield(L, -1, "n") == LUA_TNUMBER && lua_isinteger(L, -1))
        n = std::max(n, lua_tointeger(L, -1));
    // Removes the field n, which lua_getfield pushes whatever its type, so the table is on top
    // again for the loop.
    lua_pop(L, 1);
    std::vector<std::any> items;
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, i);
        items.push_back(es::getAny(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return items;
}

}  // namespace

void openWindowLibrary(es::LuaState& env) {
    es::bindClass<UIWindowBase>(env);
    es::bindClass<UIMgr>(env);
}

namespace script {

// The name is owned by the thunk, so it outlives this call. The manager is tested first, so
// without one the list is not even read.
es::Thunk launcher(std::string name) {
    return es::functionThunk([name = std::move(name)](std::optional<es::LuaRef> list) {
        auto* ui = UIMgr::getInstance();
        return ui && ui->showByLauncher(name, argsOf(itemsOf(list)));
    });
}

es::Thunk showWindow() {
    // The list arrives here already read into items by the binding, so only argsOf is applied, not
    // itemsOf.
    return es::functionThunk([](int32_t id, std::optional<std::vector<std::any>> items) {
        auto* ui = UIMgr::getInstance();
        return ui && ui->ShowWindow(static_cast<ViewType>(id), argsOf(std::move(items)));
    });
}

es::Thunk gotoPlace() {
    return es::functionThunk([](std::string command) {
        auto* ui = UIMgr::getInstance();
        const auto jump = GotoCommand::parse(command);
        // Text that does not parse gives false, as a missing manager does.
        return ui && jump && ui->gotoPlace(*jump);
    });
}

es::Thunk checkUnLockSys() {
    return es::functionThunk([](int32_t id, bool needShow) {
        auto* ui = UIMgr::getInstance();
        return ui && ui->checkUnLockSys(static_cast<GameSystem>(id), needShow);
    });
}

es::Thunk getViewType() {
    // Calls a static member, so it answers without a manager instance too.
    return es::functionThunk([](int32_t sysId) { return static_cast<int32_t>(UIMgr::getViewType(sysId)); });
}

es::Thunk getSystemType() {
    return es::functionThunk(
        [](int32_t id) { return static_cast<int32_t>(UIMgr::getSystemType(static_cast<ViewType>(id))); });
}

es::Thunk setScreenHorizontal() {
    return es::functionThunk([](int screenWidth, int screenHeight) {
        if (auto* ui = UIMgr::getInstance()) ui->setScreenHorizontal(screenWidth, screenHeight);
    });
}

es::Thunk setScreenVertical() {
    return es::functionThunk([](int screenWidth, int screenHeight) {
        if (auto* ui = UIMgr::getInstance()) ui->setScreenVertical(screenWidth, screenHeight);
    });
}

es::Thunk createPanelUI() {
    return es::functionThunk([](std::string name, int depth) -> engine::ui::Panel* {
        auto* ui = UIMgr::getInstance();
        return ui ? ui->createPanelUI(name, depth) : nullptr;
    });
}

es::Thunk closeWindow() {
    return es::functionThunk([](int32_t id) {
        if (auto* ui = UIMgr::getInstance()) ui->closeWindow(static_cast<ViewType>(id));
    });
}

es::Thunk getGameWindow() {
    return es::functionThunk([](int32_t id) -> UIWindowBase* {
        auto* ui = UIMgr::getInstance();
        return ui ? ui->GetGameWindow(static_cast<ViewType>(id)) : nullptr;
    });
}

es::Thunk checkCloseActivityView() {
    // Written against the raw Lua state because the first argument may be nil or a message object,
    // which is read through messageAt.
    return [](lua_State* L) {
        const moraline::ActivityInfo* info = nullptr;
        if (!lua_isnoneornil(L, 1)) {
            const auto at = core::script::messageAt();
            // A missing reader, a value that is no message and a message of another type all end
            // as null here, so one check covers them. Only nil or an absent argument gets through
            // with info null.
            info = dynamic_cast<const moraline::ActivityInfo*>(at ? at(L, 1) : nullptr);
            if (info == nullptr) throw es::ScriptError("argument 1: expected an ActivityInfo message or nil");
        }
        const auto type = static_cast<ViewType>(es::get<int32_t>(L, 2));
        auto* ui = UIMgr::getInstance();
        lua_pushboolean(L, ui && ui->checkCloseActivityView(info, type));
        return 1;
    };
}

es::Thunk hasEngoughItem() {
    return es::functionThunk([](int64_t itemId, std::string needNums, bool needShowWindow,
                                std::optional<std::vector<std::any>> items) {
        auto* ui = UIMgr::getInstance();
        // The extra items go through the same conversion as a window's arguments.
        return ui && ui->hasEngoughItem(itemId, needNums, needShowWindow, argsOf(std::move(items)));
    });
}

es::Thunk showNoEnoughBlueDiamonNum() {
    return es::functionThunk([] {
        if (auto* ui = UIMgr::getInstance()) ui->showNoEnoughBlueDiamonNum();
    });
}

}  // namespace script

}  // namespace vell::ui

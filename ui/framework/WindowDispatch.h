#pragma once
// The rows of the dispatcher by id: what opening a window by its number does with the argument
// array. UIMgr::regisiterDispatch adds the framework's rows and then each feature's, so a feature
// lands its launchers (UIMgr members, defined in its own directory) together with its rows:
//
//   void registerHeroesDispatch() {
//       WindowDispatch::add(ViewType::HeroHalo, [](UIMgr& ui, const WindowArgs& args) {
//           ui.showHeroHaloView(argValue<int32_t>(args, 0));
//       });
//   }
//
// A row reads its arguments before it opens anything, so a malformed array opens nothing.

#include <functional>

#include "ui/framework/ViewType.h"
#include "ui/framework/WindowArgs.h"

namespace vell::ui {

class UIMgr;

class WindowDispatch {
  public:
    using Row = std::function<void(UIMgr&, const WindowArgs&)>;

    // Sets the row of an id, replacing an earlier one.
    static void add(ViewType id, Row row);
    // The row of an id, or null (the id opens nothing).
    static const Row* find(ViewType id);
    static void clear();
};

}  // namespace vell::ui

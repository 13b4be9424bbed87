#pragma once
// What the union steps share: the union model, and the union home opened, pressed and left.

#include "app/Tour.h"
#include "engine/ui/Widgets.h"
#include "ui/bindings/union/unionBindings.h"

class UnionDataMgr;
class UnionHomeView;

namespace app {

// The union model, or null with the step failed when it or the window manager is missing.
UnionDataMgr* unionModel(TourContext& ctx);
// Shows the union home and waits until it is open; `home` stays null, with the step failed, when it
// does not open.
engine::runtime::Routine openUnionHome(TourContext& ctx, UnionHomeView*& home);
// Taps the button of the shown union home that `pick` chooses; false, with the step failed as "the
// <what> cannot be pressed", when there is none or the tap misses it.
bool pressHome(TourContext& ctx, engine::ui::Button* (*pick)(Bnd::union_::UIUnionMainUI&), const char* what);
// Leaves the shown union home by its back button and waits until it has closed.
engine::runtime::Routine leaveUnionHome(TourContext& ctx);

}  // namespace app

/*
 * Holds a compile-time table that pairs each start-up UI package name with its binder's
 * registration and class-listing functions. Callers either read the table as a span or have the
 * registration functions run one after another in row order. Building the table runs no binder.
 */
#include "ui/bindings/Binders.h"

#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/clothes/clothesBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/bindings/rank/rankBindings.h"
#include "ui/bindings/shop/shopBindings.h"
#include "ui/bindings/turntable/turntableBindings.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/bindings/welfare/welfareBindings.h"

namespace Bnd {

namespace {

// B needs static BindAll and classes functions. Only their addresses are taken here, and the
// package name is kept as a view, so its text must outlive the row.
template <class B>
constexpr Binder binder(std::string_view package) {
    return {package, &B::BindAll, &B::classes};
}

// Row order is call order, so moving a row changes the start-up sequence.
constexpr Binder kStartup[] = {
    binder<game::gameBinder>("game"),
    binder<common::commonBinder>("common"),
    binder<dungeon::dungeonBinder>("dungeon"),
    binder<enter::enterBinder>("enter"),
    binder<bagpack::bagpackBinder>("bagpack"),
    binder<apprentice::apprenticeBinder>("apprentice"),
    binder<pet::petBinder>("pet"),
    binder<rank::rankBinder>("rank"),
    binder<shop::shopBinder>("shop"),
    binder<activity::activityBinder>("activity"),
    binder<union_::unionBinder>("union"),
    binder<turntable::turntableBinder>("turntable"),
    binder<activitygame::activitygameBinder>("activitygame"),
    binder<clothes::clothesBinder>("clothes"),
    binder<fight::fightBinder>("fight"),
    binder<welfare::welfareBinder>("welfare"),
};

}  // namespace

// The span views static storage, so callers may keep it.
std::span<const Binder> startupBinders() {
    return kStartup;
}

void bindAllPackages() {
    for (const auto& b : kStartup) b.bindAll();
}

}  // namespace Bnd

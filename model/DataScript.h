#pragma once
// What scripts see of the game-state root: Data.getInstance, nil before the update has created it.

#include "engine/script/ScriptClass.h"
#include "model/Data.h"

template <>
struct engine::script::ScriptClass<Data> {
    static constexpr const char* name = "Data";
    template <class D>
    static void members(D& d) {
        d.value("getInstance", [] { return Data::getInstance(); });
    }
};

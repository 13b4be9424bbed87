#pragma once
// What scripts see of the config tables: ProtoDatabase.getInstance, and on it GetData("TC_ITEM") (the
// rows of a loaded table, each a read-only message), GetTypeAndId("TC_ITEM", 7) (the row of a key) and
// GetId(row) (a row's key text).

#include <any>
#include <string_view>

#include "content/ProtoDatabase.h"
#include "core/kpUtilityScript.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<vell::content::ProtoDatabase> {
    static constexpr const char* name = "ProtoDatabase";
    static constexpr const char* hook = "ProtoDatabase";
    template <class D>
    static void members(D& d) {
        namespace es = engine::script;
        using P = vell::content::ProtoDatabase;
        d.value("getInstance", [] { return &P::getInstance(); });
        d.method("GetData", static_cast<std::any (P::*)(std::string_view) const>(&P::GetData));
        d.method("GetTypeAndId",
                 static_cast<std::any (P::*)(std::string_view, const std::any&) const>(&P::GetTypeAndId));
        d.body(
            es::MemberKind::Method, "GetId",
            [](lua_State* L) {
                const P* self = es::get<const P*>(L, 1);
                if (self == nullptr) throw es::ScriptError("expected the ProtoDatabase");
                const auto* row =
                    vell::core::script::messageAt() ? vell::core::script::messageAt()(L, 2) : nullptr;
                if (row == nullptr) throw es::ScriptError("argument 1: expected a row");
                es::push(L, self->GetId(*row));
                return 1;
            },
            &P::GetId);
    }
};

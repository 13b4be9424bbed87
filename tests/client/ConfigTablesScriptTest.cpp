// What a script reads of the shipped config tables through ProtoDatabase, and what it gets for a table
// or a key the store does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/LuaBindings.h"
#include "content/ProtoDatabase.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/EngineFixture.h"
#include "engine/script/LuaState.h"
#include "tests/client/ScriptEval.h"
#include "tests/content/TableFixture.h"

namespace vell::core {
namespace {

struct ConfigTablesScriptTest : EngineFixture {
    ConfigTablesScriptTest() {
        openGameLibrary(env);
        loaded = test::loadDevTables();
        env.run("PD = ProtoDatabase.getInstance", "probe");
    }
    std::string eval(const std::string& expression) { return test::evalScript(env, expression); }
    bool errorLogged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    engine::script::LuaState env;
    bool loaded = false;
};

TEST_F(ConfigTablesScriptTest, AScriptReadsTheShippedRowsWholeAndByKey) {
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(env.run(R"(
        function cells(class, ...)
            local names, out = {...}, {}
            for _, row in ipairs(PD:GetData(class)) do
                local cell = {}
                for i, name in ipairs(names) do cell[i] = tostring(row[name]) end
                out[#out + 1] = table.concat(cell, " ")
            end
            return table.concat(out, ",")
        end
    )",
                        "probe"))
        << env.lastError();
    struct Case {
        const char* script;
        const char* want;
    };
    const Case cases[] = {
        // Tables without a key, read whole in file order.
        {"cells('TC_VEHICLE', 'id', 'name', 'star', 'vehicle_fixed_add', 'vehicle_percentage_add', "
         "'key_name')",
         "1 vehicle_1 1 100 50 vehicle_name_1,2 vehicle_2 2 200 100 vehicle_name_2,"
         "3 vehicle_3 3 300 150 vehicle_name_3"},
        {"cells('T_P_TALENT', 'talent_id')", "1,2,3"},
        // A column the shipped row leaves empty reads as the empty text.
        {"'[' .. PD:GetData('TC_VEHICLE')[1].vehicle_desc .. ']'", "[]"},
        // By key: an integer and its decimal text find the same row; the pets' key is pet_id.
        {"PD:GetTypeAndId('TC_ITEM', 2).key_name", "item_name_2"},
        {"PD:GetTypeAndId('TC_ITEM', '2').priority", "2"},
        {"PD:GetTypeAndId('TC_PET', 2001).need_item", "4008,1"},
        {"PD:GetTypeAndId('TC_PET', 1)", "nil"},
        // A row's key text.
        {"PD:GetId(PD:GetData('TC_PET')[1])", "2001"},
        {"PD:GetId(PD:GetTypeAndId('TC_ITEM', 3))", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(eval(c.script), c.want) << c.script;
}

TEST_F(ConfigTablesScriptTest, ATableOrKeyTheStoreLacksIsNilWithALoggedErrorAndARowIsReadOnly) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* script;
        const char* want;
        const char* error;  // the logged error; none for a script error
    };
    const Case cases[] = {
        {"PD:GetData('TC_NOPE')", "nil", "ProtoDatabase.GetData: no config table class TC_NOPE"},
        // The language table is read at start, not from the manifest.
        {"PD:GetData('TC_LANGUAGE')", "nil",
         "ProtoDatabase.GetData: the config table TC_LANGUAGE is not loaded"},
        {"PD:GetTypeAndId('TC_NOPE', 1)", "nil", "ProtoDatabase.GetTypeAndId: no config table class TC_NOPE"},
        {"PD:GetTypeAndId('TC_ITEM', 99999)", "nil",
         "ProtoDatabase.GetTypeAndId: the config table TC_ITEM has no row of key 99999"},
        {"PD:GetTypeAndId('TC_ITEM', '02')", "nil",
         "ProtoDatabase.GetTypeAndId: the config table TC_ITEM has no row of key 02"},
        {"PD:GetTypeAndId('TC_VEHICLE', 1)",
         "error: The method or operation is not implemented: TC_VEHICLE.GetId", nullptr},
        {"PD:GetTypeAndId('TC_ITEM', {})",
         "error: ProtoDatabase.GetTypeAndId: the key is an integer or a text", nullptr},
        {"PD:GetId(PD:GetData('T_P_TALENT')[1])",
         "error: The method or operation is not implemented: T_P_TALENT.GetId", nullptr},
        {"PD:GetId(5)", "error: ProtoDatabase.GetId: argument 1: expected a row", nullptr},
        {"PD.GetId(nil, PD:GetData('TC_ITEM')[1])", "error: ProtoDatabase.GetId: expected the ProtoDatabase",
         nullptr},
    };
    for (const auto& c : cases) {
        errors.clear();
        const std::string got = eval(c.script);
        if (c.error) {
            EXPECT_EQ(got, c.want) << c.script;
            EXPECT_TRUE(errorLogged(c.error)) << c.script << " logs no \"" << c.error << "\"";
        } else {
            EXPECT_NE(got.find(c.want), std::string::npos) << c.script << " gives " << got;
        }
    }
    EXPECT_NE(eval("(function() PD:GetTypeAndId('TC_ITEM', 2).priority = 9 end)()")
                  .find("vellGameData.TC_ITEM.priority is read-only"),
              std::string::npos);
    EXPECT_EQ(content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(2)->priority(), 2);
}

// A row a script holds stays readable after the store takes a new table of its class.
TEST_F(ConfigTablesScriptTest, ARowAScriptHoldsOutlivesTheTableItCameFrom) {
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(env.run("held = PD:GetTypeAndId('TC_ITEM', 2)", "probe")) << env.lastError();
    vellGameData::TC_ITEM row;
    row.set_id(2);
    row.set_key_name("other");
    test::putTable(test::tableOf<vellGameData::TC_ITEM_ARRAY>(row));
    EXPECT_EQ(eval("held.key_name"), "item_name_2");
    EXPECT_EQ(eval("PD:GetTypeAndId('TC_ITEM', 2).key_name"), "other");
}

}  // namespace
}  // namespace vell::core

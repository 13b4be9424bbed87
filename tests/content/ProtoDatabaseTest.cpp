/*
 * Exercises a store of protobuf tables from both ends: how rows get in and how they are found
 * again. Tables enter either directly through store or by name through a fake source, whose
 * pending loads the tests complete by hand, so the order of completion is under their control.
 * Lookups then go through a key rule that belongs to the table class, or through GetData, which
 * hands out the live row list. The loading tests also fix the callback contract: progress after a
 * completed table, an error for a failed one, and one finish call even when tables fail. Table
 * classes must be registered and a source set before a load starts, which the fixture does.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"

using namespace vell::content;
using namespace vellGameData;
using vell::test::encodeTable;
using vell::test::FakeTableSource;

namespace {

class ProtoDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vell::test::registerTestTables(db.registry());
        db.setSource(&files);
    }

    // Stores a table decoded from raw file bytes under its class.
    void storeBytes(std::string_view className, std::string_view bytes) {
        const TableClass* type = db.registry().find(className);
        // A failed ASSERT leaves this helper alone and not the calling test, which would go on
        // without the table stored.
        ASSERT_TRUE(type);
        auto table = type->decode(bytes);
        ASSERT_TRUE(table);
        db.store(*type, std::move(table));
    }

    ProtoDatabase db;
    FakeTableSource files;
};

// Builds rows in the order given and lets ids repeat, so tests can check which of two equal keys
// is found and where a row sits in the list.
TC_ITEM_ARRAY items(std::initializer_list<std::pair<int, int>> idAndType) {
    TC_ITEM_ARRAY t;
    for (auto [id, type] : idAndType) {
        auto* row = t.add_items();
        row->set_id(id);
        row->set_item_type(type);
    }
    return t;
}

}  // namespace

TEST_F(ProtoDatabaseTest, KeyTextOfIntegerColumns) {
    // The item_type values differ in each row and so identify the row that was found: key 7 must
    // give 2 from the first row, not 5 from the last.
    storeBytes("TC_ITEM", encodeTable(items({{7, 2}, {-1, 3}, {0, 4}, {7, 5}})));
    struct Case {
        std::string key;
        std::optional<int> itemType;  // of the row found
    };
    // A key matches by its exact text, which must be the plain decimal form of the id. "07", "+7"
    // and " 7" would all parse to 7 but find nothing, and a number too long for 64 bits is a miss
    // rather than a wrapped match.
    const Case cases[] = {{"7", 2},
                          {"-1", 3},
                          {"0", 4},
                          {"07", {}},
                          {"+7", {}},
                          {" 7", {}},
                          {"7 ", {}},
                          {"-0", {}},
                          {"", {}},
                          {"8", {}},
                          {"99999999999999999999", {}}};
    for (const auto& c : cases) {
        const TC_ITEM* row = db.GetTypeAndId<TC_ITEM>(c.key);
        EXPECT_EQ(row ? std::optional<int>(row->item_type()) : std::nullopt, c.itemType) << c.key;
    }
    // Integer, long and text keys find the same row; the first of two equal keys wins.
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(7), db.GetTypeAndId<TC_ITEM>("7"));
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(7LL), db.GetTypeAndId<TC_ITEM>(std::string("7")));
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(0)->item_type(), 4);
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(-1)->item_type(), 3);
}

TEST_F(ProtoDatabaseTest, DecodesTableFilesByTheWireRules) {
    // One row {id 7, item_type 2}.
    storeBytes("TC_ITEM", std::string("\x0A\x04\x08\x07\x10\x02", 6));
    const TC_ITEM* row = db.GetTypeAndId<TC_ITEM>(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->item_type(), 2);
    // Fields absent from the bytes read as their protobuf defaults, an empty string and 0.
    EXPECT_EQ(row->key_name(), "");
    EXPECT_EQ(row->quality(), 0);
    // A negative int32 as a ten-byte varint.
    storeBytes("TC_ITEM", std::string("\x0A\x0B\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 13));
    ASSERT_TRUE(db.GetTypeAndId<TC_ITEM>(-1));
    EXPECT_FALSE(db.GetTypeAndId<TC_ITEM>(7)) << "a later load replaces the table";
    // A row without id is found by 0; a repeated field takes its last value; unknown tags are kept.
    storeBytes("TC_ITEM", std::string("\x0A\x07\x10\x01\x10\x05\xA0\x06\x03", 9));
    // The absent id reads as 0, which is why 0 is a usable key here, and of the two item_type
    // values 1 and 5 the later one stands.
    row = db.GetTypeAndId<TC_ITEM>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->item_type(), 5);
    EXPECT_FALSE(row->GetReflection()->GetUnknownFields(*row).empty());

    // The class object decodes without storing, so a failed decode can be checked without touching
    // the table already held.
    const TableClass* type = db.registry().find("TC_ITEM");
    EXPECT_FALSE(type->decode(std::string("\x0A\x09\x08", 3))) << "a truncated file does not decode";
}

TEST_F(ProtoDatabaseTest, KeyRulesOfSpecialTables) {
    TC_PET_ARRAY pets;
    auto* pet = pets.add_items();
    pet->set_id(1);
    // id and pet_id are given different values so the two lookups below show which column is the
    // key: 501 is found and 1 is not.
    pet->set_pet_id(501);
    // The store takes ownership of the table it is given. Passing a copy leaves the local message
    // usable, which the GetId check on channels below needs.
    db.store(*db.registry().find("TC_PET"), std::make_unique<TC_PET_ARRAY>(pets));
    EXPECT_TRUE(db.GetTypeAndId<TC_PET>(501));
    EXPECT_FALSE(db.GetTypeAndId<TC_PET>(1));

    TC_LOGIN_REWARD_ARRAY days;
    days.add_items()->set_login_days(3);
    db.store(*db.registry().find("TC_LOGIN_REWARD"), std::make_unique<TC_LOGIN_REWARD_ARRAY>(days));
    EXPECT_TRUE(db.GetTypeAndId<TC_LOGIN_REWARD>(3));

    TC_VIP_ARRAY vip;
    // Level 0 equals the protobuf default, and the row must still be found by it instead of being
    // taken for a row without a key.
    vip.add_items()->set_level(0);
    db.store(*db.registry().find("TC_VIP"), std::make_unique<TC_VIP_ARRAY>(vip));
    EXPECT_TRUE(db.GetTypeAndId<TC_VIP>(0));

    TC_CHANNEL_ARRAY channels;
    channels.add_items()->set_name("GooglePlay");
    db.store(*db.registry().find("TC_CHANNEL"), std::make_unique<TC_CHANNEL_ARRAY>(channels));
    // The row's name is lowercased to form its key, but the key passed in is not, so callers must
    // lowercase it themselves.
    EXPECT_FALSE(db.GetTypeAndId<TC_CHANNEL>("GooglePlay"));
    EXPECT_TRUE(db.GetTypeAndId<TC_CHANNEL>("googleplay"));
    EXPECT_EQ(db.registry().find("TC_CHANNEL")->GetId(channels.items(0)), "googleplay");

    TC_CONFIG_ENV_SET_ARRAY env;
    auto* a = env.add_items();
    a->set_env_key("HeartBeat");
    a->set_env_value("5");
    auto* b = env.add_items();
    // A second row with the same key and another value shows that the first one wins for text keys
    // too. These keys keep their case, unlike the channel names above.
    b->set_env_key("HeartBeat");
    b->set_env_value("9");
    db.store(*db.registry().find("TC_CONFIG_ENV_SET"), std::make_unique<TC_CONFIG_ENV_SET_ARRAY>(env));
    ASSERT_TRUE(db.GetTypeAndId<TC_CONFIG_ENV_SET>("HeartBeat"));
    EXPECT_EQ(db.GetTypeAndId<TC_CONFIG_ENV_SET>("HeartBeat")->env_value(), "5");
    EXPECT_FALSE(db.GetTypeAndId<TC_CONFIG_ENV_SET>("heartbeat"));

    TC_CHANNELCONFIG_ARRAY config;
    config.add_items()->set_code("1001");
    db.store(*db.registry().find("TC_CHANNELCONFIG"), std::make_unique<TC_CHANNELCONFIG_ARRAY>(config));
    // The code column is text, and an integer key finds it through its decimal form.
    EXPECT_TRUE(db.GetTypeAndId<TC_CHANNELCONFIG>(1001));
    EXPECT_FALSE(db.GetTypeAndId<TC_CHANNELCONFIG>("1002"));
}

TEST_F(ProtoDatabaseTest, KeylessTablesAndMissingTables) {
    EXPECT_FALSE(db.GetTypeAndId<TC_ITEM>(7)) << "no table loaded";
    EXPECT_FALSE(db.GetData<TC_ITEM>());

    const TableClass& vehicles = *db.registry().find("TC_VEHICLE");
    db.store(vehicles, std::make_unique<TC_VEHICLE_ARRAY>());
    // The missing key rule matters only once there is a row to compare, so an empty table answers
    // with no row and the exception appears after one row is stored.
    EXPECT_FALSE(db.GetTypeAndId<TC_VEHICLE>(1)) << "an empty keyless table yields none";
    TC_VEHICLE_ARRAY one;
    one.add_items()->set_id(1);
    db.store(vehicles, std::make_unique<TC_VEHICLE_ARRAY>(one));
    EXPECT_THROW(db.GetTypeAndId<TC_VEHICLE>(1), NotImplementedError);
    EXPECT_THROW(vehicles.GetId(one.items(0)), NotImplementedError);
    // Reading the whole list needs no key, so a keyless table is still fully usable this way.
    ASSERT_TRUE(db.GetData<TC_VEHICLE>());
    EXPECT_EQ(db.GetData<TC_VEHICLE>()->size(), 1);
}

TEST_F(ProtoDatabaseTest, GetDataHandsOutTheTablesOwnList) {
    storeBytes("TC_ITEM", encodeTable(items({{3, 1}, {1, 2}, {2, 3}})));
    auto* list = db.GetData<TC_ITEM>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list, db.GetData<TC_ITEM>());
    ASSERT_EQ(db.GetTypeAndId<TC_ITEM>(1), &list->Get(1));  // a lookup before the rows change
    // Sorting reorders the rows behind the store's back, from ids 3, 1, 2 to 1, 2, 3. Positions
    // remembered by the earlier lookup are now stale, so the store must notice; afterwards id n
    // has to sit at index n - 1.
    std::sort(list->begin(), list->end(), [](const TC_ITEM& a, const TC_ITEM& b) { return a.id() < b.id(); });
    EXPECT_EQ(db.GetData<TC_ITEM>()->Get(0).id(), 1);
    for (int id : {1, 2, 3}) {
        const TC_ITEM* row = db.GetTypeAndId<TC_ITEM>(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row, &list->Get(id - 1)) << "lookups see the sorted rows: " << id;
    }
    // The row is added through the pointer with no call to the store, so the next lookup has to
    // pick it up by itself.
    list->Add()->set_id(4);
    ASSERT_TRUE(db.GetTypeAndId<TC_ITEM>(4)) << "and a row added to the list";
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(4), &list->Get(3));
    EXPECT_FALSE(db.GetTypeAndId<TC_ITEM>(5));
}

TEST_F(ProtoDatabaseTest, ManifestParsing) {
    // A numeric ExcelName is taken as its text, so 7 becomes "7", and the extra member "x" is
    // ignored. The error argument may be left out.
    auto list = ProtoDatabase::parseManifest(
        R"([{"ExcelName":"tc_item","ClassName":"TC_ITEM"},{"ExcelName":7,"ClassName":"TC_VIP","x":1}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].excelName, "tc_item");
    EXPECT_EQ((*list)[1].excelName, "7");
    EXPECT_EQ((*list)[1].className, "TC_VIP");
    // An empty array is a valid manifest with no tables, distinct from the refused texts below.
    EXPECT_TRUE(ProtoDatabase::parseManifest("[]"));
    // Both names are required in an entry, and one incomplete entry refuses the whole manifest.
    // Each refusal must also fill in the error text.
    for (const char* bad :
         {"", "{}", "[1]", R"([{"ExcelName":"a"}])", R"([{"ClassName":"TC_ITEM"}])", "[{"}) {
        std::string error;
        EXPECT_FALSE(ProtoDatabase::parseManifest(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ProtoDatabaseTest, ManifestLoadReportsProgressAndEndsOnceInAnyOrder) {
    files.files["data/config_cn"] = R"([{"ExcelName":"tc_item","ClassName":"TC_ITEM"},
        {"ExcelName":"tc_vip","ClassName":"TC_VIP"},{"ExcelName":"tc_pet","ClassName":"TC_PET"}])";
    files.files["data/tc_item"] = encodeTable(items({{7, 2}}));
    TC_VIP_ARRAY vip;
    vip.add_items()->set_level(4);
    files.files["data/tc_vip"] = encodeTable(vip);
    TC_PET_ARRAY pets;
    pets.add_items()->set_pet_id(9);
    files.files["data/tc_pet"] = encodeTable(pets);

    std::vector<float> progress;
    int finished = 0;
    db.initData(
        {[&](float p) { progress.push_back(p); }, [](const std::string&) { FAIL(); }, [&] { ++finished; }});
    // The manifest was read inside initData, so just its three tables are waiting.
    ASSERT_EQ(files.pending.size(), 3u);
    EXPECT_TRUE(progress.empty()) << "completions come after initData returns";
    // The index counts the loads still pending. Taking 2 first finishes tc_pet, then 0 is tc_item,
    // and after that tc_vip has moved up to 0.
    files.complete(2);
    EXPECT_TRUE(db.GetTypeAndId<TC_PET>(9)) << "lookups answer from the tables already in";
    EXPECT_FALSE(db.GetTypeAndId<TC_ITEM>(7));
    files.complete(0);
    EXPECT_EQ(finished, 0);
    files.complete(0);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(progress.size(), 3u);
    // Progress is completed tables over the total, whichever table finished: 1/3, 2/3, then
    // exactly 1.
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(db.GetTypeAndId<TC_ITEM>(7));
    EXPECT_TRUE(db.GetTypeAndId<TC_VIP>(4));
}

TEST_F(ProtoDatabaseTest, AFewTablesLoadAtATimeAndEachCompletionStartsTheNext) {
    // The ten entries share one class, and entry i holds a single row with id i, so the id found
    // at the end tells which entry was stored last.
    std::vector<ProtoDatabaseConfig> list;
    for (int i = 0; i < 10; ++i) {
        list.push_back({"tc_item_" + std::to_string(i), "TC_ITEM"});
        files.files["data/tc_item_" + std::to_string(i)] = encodeTable(items({{i, 1}}));
    }
    std::vector<float> progress;
    int finished = 0;
    db.InitEx(list, {[&](float p) { progress.push_back(p); }, {}, [&] { ++finished; }});
    ASSERT_EQ(files.pending.size(), ProtoDatabase::kTablesAtOnce);
    EXPECT_EQ(files.pending.front().path, "data/tc_item_0");
    files.complete(1);
    ASSERT_EQ(files.pending.size(), ProtoDatabase::kTablesAtOnce);
    // Entries 0 to kTablesAtOnce - 1 were started by InitEx, so the first free slot goes to the
    // entry whose index is kTablesAtOnce.
    EXPECT_EQ(files.pending.back().path, "data/tc_item_" + std::to_string(ProtoDatabase::kTablesAtOnce))
        << "the next entry in list order";
    files.completeAll();
    EXPECT_EQ(finished, 1);
    // Progress is reported once per entry, including those started later from a completion.
    ASSERT_EQ(progress.size(), list.size());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(db.GetTypeAndId<TC_ITEM>(9)) << "the last entry, loaded last, replaced the others";
}

TEST_F(ProtoDatabaseTest, FailedTablesCountAsDoneWithAnError) {
    files.files["data/tc_item"] = "\x0A\x09\x08";  // truncated
    std::vector<std::string> errors;
    int finished = 0;
    float last = 0;
    // The three entries fail in different ways: bytes that do not decode, a file that does not
    // exist, and a class that is not registered.
    db.InitEx({{"tc_item", "TC_ITEM"}, {"tc_gone", "TC_VIP"}, {"tc_x", "TC_NO_SUCH"}},
              {[&](float p) { last = p; }, [&](const std::string& e) { errors.push_back(e); },
               [&] { ++finished; }});
    files.completeAll();
    // Failures have to count toward the total, or the finish call would never come and a caller
    // waiting on it would hang.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(last, 1.0f);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("data/tc_item"), std::string::npos);
    EXPECT_NE(errors[0].find("TC_ITEM"), std::string::npos);
    EXPECT_NE(errors[1].find("data/tc_gone"), std::string::npos);
    EXPECT_NE(errors[1].find("TC_VIP"), std::string::npos);
    EXPECT_NE(errors[2].find("TC_NO_SUCH"), std::string::npos);
    // The failed decode stored nothing, so the class still has no table rather than an empty one.
    EXPECT_FALSE(db.GetData<TC_ITEM>());
}

TEST_F(ProtoDatabaseTest, EmptyOrMissingManifestFinishesAtOnce) {
    int finished = 0;
    // With no table to wait for, the finish call comes before InitEx returns, so callers must have
    // their state ready beforehand. The progress and error handlers may be empty.
    db.InitEx({}, {{}, {}, [&] { ++finished; }});
    EXPECT_EQ(finished, 1);

    std::string error;
    db.initData({{}, [&](const std::string& e) { error = e; }, [&] { ++finished; }});
    EXPECT_EQ(finished, 2);
    EXPECT_NE(error.find("data/config_cn"), std::string::npos);

    // Valid JSON of the wrong shape is handled like a missing manifest. No error handler is given
    // this time, so the failure must be tolerated without one.
    files.files["data/config_cn"] = "{\"not\":\"an array\"}";
    db.initData({{}, {}, [&] { ++finished; }});
    EXPECT_EQ(finished, 3);
}

TEST_F(ProtoDatabaseTest, StartTablesFollowTheLanguage) {
    TC_LANGUAGE_ARRAY cn, en;
    auto* c = cn.add_items();
    c->set_key_language("enter_btn_start");
    c->set_value("开始");
    auto* e = en.add_items();
    e->set_key_language("enter_btn_start");
    e->set_value("Start");
    TC_CHANNELCONFIG_ARRAY channels;
    channels.add_items()->set_code("1001");
    files.files["data/tc_language_cn"] = encodeTable(cn);
    files.files["data/tc_language_en"] = encodeTable(en);
    files.files["data/tc_channelconfig"] = encodeTable(channels);
    TC_SYSTEM_PROMPT_ARRAY prompts;
    prompts.add_items()->set_id(10000);
    files.files["data/tc_system_prompt"] = encodeTable(prompts);
    TC_VIP_ARRAY vip;
    vip.add_items()->set_level(1);
    // This table is not among the start tables and is there to show that reading them does not
    // clear the rest.
    db.store(*db.registry().find("TC_VIP"), std::make_unique<TC_VIP_ARRAY>(vip));

    // The suffix has not been set yet, so the cn text is expected.
    db.readLanguageFile();
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("enter_btn_start")->value(), "开始");
    EXPECT_TRUE(db.GetTypeAndId<TC_CHANNELCONFIG>("1001"));
    EXPECT_TRUE(db.GetTypeAndId<TC_SYSTEM_PROMPT>(10000))
        << "the network error texts, before the tables load";
    db.setLanguageSuffix("en");
    db.readLanguageFile();
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("enter_btn_start")->value(), "Start");
    EXPECT_TRUE(db.GetTypeAndId<TC_VIP>(1)) << "other tables stay";

    // The synchronous reads.
    auto typed = db.ReadOneDataConfig<TC_LANGUAGE_ARRAY>("tc_language_cn");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->items(0).value(), "开始");
    // A file that cannot be read gives a null result, which callers must test before using the
    // rows.
    EXPECT_FALSE(db.ReadOneDataConfig<TC_LANGUAGE_ARRAY>("tc_language_xx"));
    // Init replaces the language table during the call, so the cn text is back although the suffix
    // is still en.
    db.Init({{"tc_language_cn", "TC_LANGUAGE"}, {"tc_missing", "TC_VIP"}});
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("enter_btn_start")->value(), "开始");
    EXPECT_TRUE(db.GetTypeAndId<TC_VIP>(1)) << "a missing file leaves the table";
    // Nothing was queued by the reads so far, which shows they took the synchronous path.
    EXPECT_TRUE(files.pending.empty());

    // A missing or bad file leaves the table it would replace.
    db.setLanguageSuffix("kro");
    // One start table has no file for the new suffix and another does not decode. The assertions
    // below need both earlier tables intact, so a table may be swapped only after its replacement
    // has decoded.
    files.files["data/tc_channelconfig"] = "\x0A\x09";
    db.readLanguageFile();
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("enter_btn_start")->value(), "开始");
    EXPECT_TRUE(db.GetTypeAndId<TC_CHANNELCONFIG>("1001"));
}

TEST_F(ProtoDatabaseTest, CompletionsAfterTheStoreIsGoneAreDropped) {
    // The source is declared outside the block so that it outlives the store and still holds the
    // load when the store is gone.
    FakeTableSource source;
    int finished = 0;
    {
        ProtoDatabase local;
        vell::test::registerTestTables(local.registry());
        local.setSource(&source);
        local.InitEx({{"tc_item", "TC_ITEM"}}, {{}, {}, [&] { ++finished; }});
    }
    // The completion now refers to a destroyed store. It must detect that and return without
    // touching the store or calling the finish handler.
    source.completeAll();
    EXPECT_EQ(finished, 0);
}

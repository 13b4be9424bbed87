/*
 * Checks that protobuf config tables decode, register under matching names and answer key lookups
 * through the single ProtoDatabase. Some tests load the built test data by file name, while others
 * build a few rows in code and store them with putTable, so that each key rule can be seen in
 * isolation. The database is a singleton whose tables outlive a test, and storing a table replaces
 * the earlier one of the same class. Each test therefore stores or loads the tables it asks about
 * before it looks anything up.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_BUILD_STAR_UPGRADE.pb.h"
#include "content/tables/TC_BUILD_UPGRADE.pb.h"
#include "content/tables/TC_CHANNEL.pb.h"
#include "content/tables/TC_CHANNELCONFIG.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "content/tables/TC_LOGIN_REWARD.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "content/tables/TC_TASK_ACTIVE_BOX.pb.h"
#include "content/tables/TC_UNION_ICON.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/Language.h"
#include "tests/content/TableFixture.h"

using namespace vell::content;
using namespace vellGameData;
using vell::test::putTable;
using vell::test::tableOf;

namespace {

// Uses EXPECT because gtest's ASSERT macros return void and cannot be used in a function with a
// result. On a failed read or parse the failure is recorded and an empty list comes back, so the
// caller's size check fails as well.
std::vector<ProtoDatabaseConfig> devManifest() {
    const auto text = vell::test::readDevFile("config_cn");
    EXPECT_TRUE(text.has_value());
    std::string error;
    const auto list = ProtoDatabase::parseManifest(text.value_or(""), &error);
    EXPECT_TRUE(list.has_value()) << error;
    return list.value_or(std::vector<ProtoDatabaseConfig>{});
}

TEST(ConfigTables, EveryClassIsRegistered) {
    auto& registry = ProtoDatabase::getInstance().registry();
    const auto names = registry.classNames();
    // One more than the 92 distinct classes in the manifest, so a newly registered class has to be
    // counted here too.
    EXPECT_EQ(names.size(), 93u);
    for (const auto& name : names) {
        const auto* type = registry.find(name);
        ASSERT_NE(type, nullptr);
        // Ties the three names together: registry name "TC_ITEM", row message
        // "vellGameData.TC_ITEM" and table message "vellGameData.TC_ITEM_ARRAY".
        EXPECT_EQ(type->fullName(), "vellGameData." + name);
        EXPECT_EQ(type->newTable()->GetDescriptor()->full_name(), "vellGameData." + name + "_ARRAY");
    }
}

// Every table of the local server's manifest decodes and answers its key lookup; the language
// tables of the four languages decode too.
TEST(ConfigTables, DevDataDecodesAndAnswersLookups) {
    auto& db = ProtoDatabase::getInstance();
    auto manifest = devManifest();
    EXPECT_EQ(manifest.size(), 92u);
    // Equal sizes mean that no class is named twice. The database keeps one table per class, so a
    // second entry for a class would displace the first. The language files share TC_LANGUAGE on
    // purpose and are appended only after this check.
    std::set<std::string> classes;
    for (const auto& entry : manifest) classes.insert(entry.className);
    EXPECT_EQ(classes.size(), manifest.size());
    for (const char* lang : {"cn", "hk", "kro", "en"})
        manifest.push_back({std::string("tc_language_") + lang, "TC_LANGUAGE"});

    for (const auto& entry : manifest) {
        SCOPED_TRACE(entry.excelName + " as " + entry.className);
        ASSERT_TRUE(vell::test::loadDevTable(entry.excelName, entry.className));
        const auto* type = db.registry().find(entry.className);
        const auto* table = db.findTable(type->fullName());
        ASSERT_NE(table, nullptr);
        const int rows = type->rowCount(*table);
        EXPECT_GE(rows, 1);
        EXPECT_NE(db.findRows(type->fullName()), nullptr);
        // Unknown fields would mean the data holds field numbers the compiled message lacks. Only
        // the first row is sampled.
        EXPECT_TRUE(table->GetReflection()->GetUnknownFields(type->row(*table, 0)).empty());
        // A class without a key rule has no row to look up by key, so asking must throw instead of
        // returning null, and the per-row check below is skipped.
        if (type->rule().kind == KeyKind::None) {
            EXPECT_THROW(db.findRow(type->fullName(), "1"), NotImplementedError);
            continue;
        }
        // Maps each key to the first row that carries it, because try_emplace ignores later
        // duplicates. If rows 0 and 2 both have key "3", the pass for row 2 still expects the
        // address of row 0. Comparing addresses also proves that the lookup returns the stored row
        // and not a copy.
        std::map<std::string, int> firstRow;
        for (int i = 0; i < rows; ++i) {
            const std::string key = type->GetId(type->row(*table, i));
            firstRow.try_emplace(key, i);
            const auto* found = db.findRow(type->fullName(), key);
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(found, &type->row(*table, firstRow.at(key))) << key;  // the first row wins
        }
    }
}

// Keys the client names in its own code, with a text in every shipped language table.
TEST(ConfigTables, KeysTheClientNamesHaveATextInEveryShippedLanguage) {
    for (const char* lang : {"cn", "hk", "kro", "en"}) {
        ASSERT_TRUE(vell::test::loadDevTable(std::string("tc_language_") + lang, "TC_LANGUAGE"));
        // rfind with position 0 can match only at the start, so it returns 0 exactly when the text
        // begins with the marker for a missing key.
        for (const char* key :
             {"hero_tip_rcyybz", "item_name_18", "item_name_7", "lucky_turntable_txt_hdsysj",
              "lucky_turntable_txt_xy", "lucky_turntable_txt_mzsm", "lucky_turntable_btn_xzsl",
              "lucky_turntable_txt_xzzpsm", "lucky_turntable_txt_xzzpsm2"})
            EXPECT_NE(vell::core::Language::getText(key).rfind(vell::core::Language::kLostPrefix, 0), 0u)
                << lang << ": " << key;
    }
}

// The item windows show each item's name, effect and source, so every row's three keys have a text.
TEST(ConfigTables, EveryItemsNameEffectAndSourceHaveATextInEveryShippedLanguage) {
    ASSERT_TRUE(vell::test::loadDevTable("tc_item", "TC_ITEM"));
    // Fetched once for all languages: the loads inside the loop replace only TC_LANGUAGE, so this
    // list stays in place.
    const auto* items = ProtoDatabase::getInstance().GetData<TC_ITEM>();
    ASSERT_TRUE(items && !items->empty());
    for (const char* lang : {"cn", "hk", "kro", "en"}) {
        ASSERT_TRUE(vell::test::loadDevTable(std::string("tc_language_") + lang, "TC_LANGUAGE"));
        for (const auto& row : *items)
            for (const std::string& key : {row.key_name(), row.key_effect_desc(), row.key_from_desc()})
                EXPECT_NE(vell::core::Language::getText(key).rfind(vell::core::Language::kLostPrefix, 0), 0u)
                    << lang << ": item " << row.id() << " " << key;
    }
}

// Reads the built test tables as "data/<name>"; asynchronous reads wait for flush().
class DevTableSource : public TableFileSource {
  public:
    std::optional<std::string> readText(const std::string& path) override {
        // Drops everything up to the first slash: "data/tc_item" becomes "tc_item". Without a
        // slash, npos + 1 wraps to 0 and the path is used whole.
        return vell::test::readDevFile(path.substr(path.find('/') + 1));
    }
    void readTextAsync(const std::string& path,
                       std::function<void(std::optional<std::string>)> done) override {
        // The path and callback are captured by value because the caller's arguments may be gone
        // by the time of flush(). The captured this means the source must outlive its queue. The
        // file itself is read at flush time.
        pending_.push_back([this, path, done] { done(readText(path)); });
    }
    void flush() {
        // A callback may queue further reads, so each entry is taken off the queue before it runs
        // and the queue is tested again afterwards. Reads complete in the order they were asked
        // for.
        while (!pending_.empty()) {
            auto next = std::move(pending_.front());
            pending_.pop_front();
            next();
        }
    }

  private:
    std::deque<std::function<void()>> pending_;
};

// The loader reads the start tables and the whole manifest of the test data without an error.
TEST(ConfigTables, LoaderReadsTheTestData) {
    auto& db = ProtoDatabase::getInstance();
    DevTableSource source;
    // The source and the suffix must be set before readLanguageFile, which depends on both to find
    // its file.
    db.setSource(&source);
    db.setLanguageSuffix("en");
    db.readLanguageFile();
    // Nothing has been flushed yet, so a queued read could not have supplied these rows.
    ASSERT_NE(db.GetTypeAndId<TC_LANGUAGE>("item_name_1"), nullptr);
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("item_name_1")->value(), "Gold");  // the first of two rows
    ASSERT_NE(db.GetTypeAndId<TC_CHANNELCONFIG>("local"), nullptr);

    std::vector<float> progress;
    std::vector<std::string> failures;
    int finished = 0;
    // The callbacks write to locals by reference, so the queue has to be flushed within this
    // scope. Progress is reported once per manifest entry, 92 times, and ends at 1.0.
    db.initData({[&](float p) { progress.push_back(p); },
                 [&](const std::string& e) { failures.push_back(e); }, [&] { ++finished; }});
    source.flush();
    // The singleton would otherwise keep a pointer to a local object after the test returns. The
    // suffix is put back for the same reason: later tests share the database.
    db.setSource(nullptr);
    db.setLanguageSuffix("cn");
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(progress.size(), 92u);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The explicit type matters: a bare 0 is also a null pointer constant and could match the
    // text-key overload.
    EXPECT_EQ(db.GetTypeAndId<TC_VIP>(int64_t{0})->vip_exp(), 0);
    EXPECT_EQ(db.GetTypeAndId<TC_PET>(2101)->pet_type(), 2);
}

TEST(ConfigTables, KeyColumns) {
    auto& db = ProtoDatabase::getInstance();
    // The key is pet_id, not id. The decoy row comes first with id 2001 and pet_id 9, so a lookup
    // by id would return row 0 instead of row 1. Key 5 exists only as an id and must find nothing.
    TC_PET pet;
    pet.set_id(5);
    pet.set_pet_id(2001);
    TC_PET other;
    other.set_id(2001);
    other.set_pet_id(9);
    putTable(tableOf<TC_PET_ARRAY>(other, pet));
    EXPECT_EQ(db.GetTypeAndId<TC_PET>(2001), &db.GetData<TC_PET>()->Get(1));
    EXPECT_EQ(db.GetTypeAndId<TC_PET>(5), nullptr);

    TC_LOGIN_REWARD day2, day3;
    day2.set_login_days(2);
    day3.set_login_days(3);
    putTable(tableOf<TC_LOGIN_REWARD_ARRAY>(day2, day3));
    ASSERT_NE(db.GetTypeAndId<TC_LOGIN_REWARD>(3), nullptr);
    EXPECT_EQ(db.GetTypeAndId<TC_LOGIN_REWARD>(3)->login_days(), 3);

    // vip0 never sets its level, and an unset number reads as 0, so the row must be found under
    // key 0.
    TC_VIP vip0, vip1;
    vip1.set_level(1);
    putTable(tableOf<TC_VIP_ARRAY>(vip0, vip1));
    EXPECT_EQ(db.GetTypeAndId<TC_VIP>(int64_t{0}), &db.GetData<TC_VIP>()->Get(0));
    EXPECT_EQ(db.GetTypeAndId<TC_VIP>(2), nullptr);

    // Star and build_id keys are not unique: the first row in file order wins.
    TC_BUILD_STAR_UPGRADE s1, s2;
    s1.set_build_id(1);
    s1.set_star(3);
    s2.set_build_id(2);
    s2.set_star(3);
    putTable(tableOf<TC_BUILD_STAR_UPGRADE_ARRAY>(s1, s2));
    EXPECT_EQ(db.GetTypeAndId<TC_BUILD_STAR_UPGRADE>(3)->build_id(), 1);
    // The higher level is stored first, so the expected 2 shows that file order decides and not
    // the lowest level.
    TC_BUILD_UPGRADE u1, u2;
    u1.set_build_id(4);
    u1.set_level(2);
    u2.set_build_id(4);
    u2.set_level(1);
    putTable(tableOf<TC_BUILD_UPGRADE_ARRAY>(u1, u2));
    EXPECT_EQ(db.GetTypeAndId<TC_BUILD_UPGRADE>(4)->level(), 2);

    // The row's name is lowercased to form its key, but the text asked for is not, so only the
    // lowercase spelling finds the row.
    TC_CHANNEL channel;
    channel.set_name("GooglePlay");
    putTable(tableOf<TC_CHANNEL_ARRAY>(channel));
    EXPECT_EQ(db.GetTypeAndId<TC_CHANNEL>("GooglePlay"), nullptr);
    EXPECT_NE(db.GetTypeAndId<TC_CHANNEL>("googleplay"), nullptr);

    // Two rows share a key and the first wins, giving "3" and not "99". Unlike the channel name,
    // this key keeps its case, so "Video_Name" is not found as "video_name".
    TC_CONFIG_ENV_SET a, b, c;
    a.set_env_key("pvp_free_battle_num");
    a.set_env_value("3");
    b.set_env_key("pvp_free_battle_num");
    b.set_env_value("99");
    c.set_env_key("Video_Name");
    putTable(tableOf<TC_CONFIG_ENV_SET_ARRAY>(a, b, c));
    EXPECT_EQ(db.GetTypeAndId<TC_CONFIG_ENV_SET>("pvp_free_battle_num")->env_value(), "3");
    EXPECT_EQ(db.GetTypeAndId<TC_CONFIG_ENV_SET>("video_name"), nullptr);

    // The key is key_language with its case kept. The numeric id is set only to show that "1" does
    // not find the row.
    TC_LANGUAGE text;
    text.set_id(1);
    text.set_key_language("txt_tishi");
    putTable(tableOf<TC_LANGUAGE_ARRAY>(text));
    EXPECT_NE(db.GetTypeAndId<TC_LANGUAGE>("txt_tishi"), nullptr);
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("1"), nullptr);
    EXPECT_EQ(db.GetTypeAndId<TC_LANGUAGE>("TXT_TISHI"), nullptr);
}

TEST(ConfigTables, IntegerKeysCompareAsText) {
    auto& db = ProtoDatabase::getInstance();
    const auto* type = db.registry().find("TC_ITEM");
    ASSERT_NE(type, nullptr);
    struct Case {
        std::string bytes;
        std::string key;
        int32_t id;
        int32_t itemType;
    };
    // The lengths are passed explicitly because the bytes may contain a zero, at which a plain C
    // string would end.
    const std::vector<Case> cases = {
        {std::string("\x0A\x04\x08\x07\x10\x02", 6), "7", 7, 2},
        {std::string("\x0A\x0B\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 13), "-1", -1, 0},
        {std::string("\x0A\x00", 2), "0", 0, 0},  // a row without an id has id 0
    };
    for (const auto& c : cases) {
        auto table = type->decode(c.bytes);
        ASSERT_NE(table, nullptr);
        // Storing replaces the table of the previous case, so row may be used only within its own
        // pass.
        db.store(*type, std::move(table));
        const auto* row = db.GetTypeAndId<TC_ITEM>(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->id(), c.id);
        EXPECT_EQ(row->item_type(), c.itemType);
        EXPECT_EQ(row->key_name(), "");
        // An integer key and its decimal text must lead to the same row, here compared by address.
        EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(static_cast<int64_t>(c.id)), row);
    }
    // The last case left a row with id 0. Parsed as a number, "+0" would match it; compared as
    // text against "0" it does not.
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>("-01"), nullptr);
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>("+0"), nullptr);

    // Both rows have id 7, and only the second sets a quality. Reading 0 and not 9 shows that the
    // first row was returned. "07" and " 7" equal 7 as numbers but differ from the key text "7".
    TC_ITEM seven;
    seven.set_id(7);
    TC_ITEM again;
    again.set_id(7);
    again.set_quality(9);
    putTable(tableOf<TC_ITEM_ARRAY>(seven, again));
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>("7"), db.GetTypeAndId<TC_ITEM>(7LL));
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>("7")->quality(), 0);
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>("07"), nullptr);
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(" 7"), nullptr);
}

TEST(ConfigTables, KeylessTablesAreReadWhole) {
    auto& db = ProtoDatabase::getInstance();
    // With no rows the lookup returns null, while the lookup in the filled keyless table below
    // throws.
    putTable(TC_UNION_ICON_ARRAY());
    EXPECT_EQ(db.GetTypeAndId<TC_UNION_ICON>(1), nullptr);
    TC_TASK_ACTIVE_BOX box;
    box.set_id(1);
    putTable(tableOf<TC_TASK_ACTIVE_BOX_ARRAY>(box, box));
    EXPECT_THROW(db.GetTypeAndId<TC_TASK_ACTIVE_BOX>(1), NotImplementedError);
    ASSERT_NE(db.GetData<TC_TASK_ACTIVE_BOX>(), nullptr);
    EXPECT_EQ(db.GetData<TC_TASK_ACTIVE_BOX>()->size(), 2);
}

// GetData hands out the table's own list: sorting it changes what later lookups see.
TEST(ConfigTables, GetDataIsTheTablesOwnList) {
    auto& db = ProtoDatabase::getInstance();
    TC_ITEM first, second;
    first.set_id(3);
    first.set_priority(2);
    second.set_id(3);
    second.set_priority(1);
    putTable(tableOf<TC_ITEM_ARRAY>(first, second));
    auto* rows = db.GetData<TC_ITEM>();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(db.GetData<TC_ITEM>(), rows);
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(3)->priority(), 2);
    // A lookup has already run before this sort, so the changed answer also shows that no row
    // position is remembered from it. Both rows have id 3: priority 2 comes first before the sort,
    // priority 1 after it.
    std::sort(rows->begin(), rows->end(),
              [](const TC_ITEM& a, const TC_ITEM& b) { return a.priority() < b.priority(); });
    EXPECT_EQ(db.GetTypeAndId<TC_ITEM>(3)->priority(), 1);
}

}  // namespace

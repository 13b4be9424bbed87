/*
 * Covers how Language picks, stores and switches the language, and how it turns table rows into
 * texts. ReadLanguage prefers a valid stored value and otherwise maps the device language and
 * stores the result; getText and the server error functions read the tables, giving a marker with
 * the key when no text is found. The current language, the table source and the file suffix are
 * shared state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/TableTestSupport.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "content/tables/TC_SYSTEM_PROMPT.pb.h"
#include "core/Language.h"
#include "core/ServiceFixture.h"

namespace {

using vell::core::Language;
using vell::core::LanguageType;
using vellGameData::TC_LANGUAGE;
using vellGameData::TC_LANGUAGE_ARRAY;
using vellGameData::TC_SYSTEM_PROMPT;
using vellGameData::TC_SYSTEM_PROMPT_ARRAY;

TC_LANGUAGE text(int id, const std::string& key, const std::string& value) {
    TC_LANGUAGE row;
    row.set_id(id);
    row.set_key_language(key);
    row.set_value(value);
    return row;
}

// Each language column gets its own prefix, so code 10 reads "cn10", "hk10" and so on, and a
// result tells which column it came from.
TC_SYSTEM_PROMPT prompt(int code, const std::string& windowType, const std::string& suffix) {
    TC_SYSTEM_PROMPT row;
    row.set_id(code);
    row.set_window_type(windowType);
    row.set_cn("cn" + suffix);
    row.set_hk("hk" + suffix);
    row.set_kro("kro" + suffix);
    row.set_en("en" + suffix);
    return row;
}

class LanguageTest : public ::testing::Test {
  protected:
    vell::test::FakeClockEngine engine;
    vell::test::ScratchSettings settings;

    void SetUp() override { Language::langType() = LanguageType::CN; }
    void TearDown() override {
        Language::langType() = LanguageType::CN;
        // The database keeps a pointer to a source that belongs to one test, so it is cleared
        // before another test can use it.
        vell::content::ProtoDatabase::getInstance().setSource(nullptr);
        vell::content::ProtoDatabase::getInstance().setLanguageSuffix("cn");
    }
};

TEST_F(LanguageTest, FirstStartTakesTheDeviceLanguageAndStoresIt) {
    struct Case {
        const char* device;
        LanguageType expected;
    };
    // Only "ChineseSimplified" and plain "Chinese" lead to CN; every other device language here,
    // English and Korean included, starts as HK.
    const Case cases[] = {
        {"English", LanguageType::HK}, {"ChineseSimplified", LanguageType::CN},
        {"Chinese", LanguageType::CN}, {"ChineseTraditional", LanguageType::HK},
        {"Korean", LanguageType::HK},  {"Unknown", LanguageType::HK},
    };
    for (const auto& c : cases) {
        // An empty store makes each case a first start; otherwise the language stored by the case
        // before would win.
        settings.store().deleteAll();
        engine.engine().device().setLanguage(c.device);
        Language::ReadLanguage();
        EXPECT_EQ(Language::langType(), c.expected) << c.device;
        EXPECT_EQ(settings.store().getInt("language", -1), static_cast<int>(c.expected)) << c.device;
    }
}

TEST_F(LanguageTest, LaterStartsKeepTheStoredLanguage) {
    engine.engine().device().setLanguage("English");
    Language::ReadLanguage();
    // Reopening the store shows that the choice was saved and not just held in memory.
    settings.reopen();
    engine.engine().device().setLanguage("ChineseSimplified");
    // Both the device and the current value now say CN, so the HK expected below can come only
    // from the store.
    Language::langType() = LanguageType::CN;
    Language::ReadLanguage();
    EXPECT_EQ(Language::langType(), LanguageType::HK);

    settings.store().setInt("language", 3);
    Language::ReadLanguage();
    EXPECT_EQ(Language::langType(), LanguageType::EN);
    // Reading the language also sets the suffix that selects the table files.
    EXPECT_EQ(vell::content::ProtoDatabase::getInstance().languageSuffix(), "en");
}

TEST_F(LanguageTest, StoredValueThatIsNoLanguageFallsBackToTheDevice) {
    engine.engine().device().setLanguage("ChineseSimplified");
    // Valid values run from 0 to 3, so these are one below, one above and one far outside.
    for (int bad : {-1, 4, 99}) {
        settings.store().setInt("language", bad);
        // Preset to a language the device would not give, so that a ReadLanguage that did nothing
        // would be noticed.
        Language::langType() = LanguageType::EN;
        Language::ReadLanguage();
        EXPECT_EQ(Language::langType(), LanguageType::CN) << bad;
        // The bad value is overwritten with the fallback, CN as 0, so the next start finds a valid
        // one.
        EXPECT_EQ(settings.store().getInt("language", -1), 0) << bad;
    }
    // A text stored where a number is expected counts as no language too.
    settings.store().setString("language", "en");
    Language::langType() = LanguageType::EN;
    Language::ReadLanguage();
    EXPECT_EQ(Language::langType(), LanguageType::CN);
}

TEST_F(LanguageTest, TextsAndTheMissingTextMarker) {
    vell::test::putRows<TC_LANGUAGE_ARRAY>(text(1, "btn_ok", "OK"), text(2, "txt_none", "-1"),
                                           text(3, "txt_empty", ""));
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"btn_ok", "OK"},          {"txt_none", "lost KeyName=txt_none"},  // "-1" stands for no text
        {"txt_empty", ""},         {"nope", "lost KeyName=nope"},
        {"-1", "lost KeyName=-1"}, {"", "lost KeyName="},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::getText(c.key), c.expected) << c.key;
    // The marker rule on its own: "-1" becomes the marker built from the key given second, and
    // other text passes unchanged.
    EXPECT_EQ(Language::Vaild("-1", "k"), "lost KeyName=k");
    EXPECT_EQ(Language::Vaild("x", "k"), "x");

    vell::test::putRows<TC_LANGUAGE_ARRAY>();
    EXPECT_EQ(Language::getText("btn_ok"), "lost KeyName=btn_ok");
}

TEST_F(LanguageTest, ServerErrorTextsFollowTheLanguage) {
    vell::test::putRows<TC_SYSTEM_PROMPT_ARRAY>(prompt(10, "1", "10"), prompt(11, "", "11"));
    // The last case is an enum value outside the known four; it gives the marker instead of
    // falling back to some column.
    const std::pair<LanguageType, const char*> cases[] = {{LanguageType::CN, "cn10"},
                                                          {LanguageType::HK, "hk10"},
                                                          {LanguageType::KRO, "kro10"},
                                                          {LanguageType::EN, "en10"},
                                                          {static_cast<LanguageType>(7), "lost KeyName=10"}};
    for (const auto& [lang, expected] : cases) {
        Language::langType() = lang;
        EXPECT_EQ(Language::getServerErrorText("10"), expected);
    }
    Language::langType() = LanguageType::CN;
    EXPECT_EQ(Language::getServerErrorText("12"), "lost KeyName=12");
    EXPECT_EQ(Language::getServerErrorType("10"), 1);
    EXPECT_EQ(Language::getServerErrorType("11"), 0);
    // A code without a row gives type 0, the same as a row without a type, so the result cannot
    // tell the two apart.
    EXPECT_EQ(Language::getServerErrorType("12"), 0);

    vell::test::putRows<TC_SYSTEM_PROMPT_ARRAY>(prompt(13, "tip", "13"));
    // A window type that is not a number is not treated as 0: the parse error reaches the caller.
    EXPECT_THROW(Language::getServerErrorType("13"), std::invalid_argument);

    vell::test::putRows<TC_SYSTEM_PROMPT_ARRAY>();
    EXPECT_EQ(Language::getServerErrorText("10"), "lost KeyName=10");
}

TEST_F(LanguageTest, LanguageCodesForTheSdk) {
    // HK is reported as "zh-TW", and values outside 0 to 3 fall back to "zh-CN".
    const std::pair<int, const char*> cases[] = {{0, "zh-CN"}, {1, "zh-TW"}, {2, "ko"},
                                                 {3, "en"},    {4, "zh-CN"}, {-1, "zh-CN"}};
    for (const auto& [value, code] : cases) {
        EXPECT_EQ(Language::getLanguageType(static_cast<LanguageType>(value)), code) << value;
    }
}

TEST_F(LanguageTest, SwitchingReadsTheNewTableStoresAndTellsTheSdk) {
    vell::test::FakeTableSource source;
    TC_LANGUAGE_ARRAY english;
    english.add_items()->CopyFrom(text(1, "btn_ok", "OK"));
    // The key is the table's file name with the language suffix, the name that the switch to EN
    // must ask for.
    source.files["data/tc_language_en"] = english.SerializeAsString();
    vell::content::ProtoDatabase::getInstance().setSource(&source);
    // The loaded table starts with the Chinese text, so "OK" can appear only if the switch drops
    // these rows and reads the source again.
    vell::test::putRows<TC_LANGUAGE_ARRAY>(text(1, "btn_ok", "确定"));
    std::vector<std::string> told;
    // Stands in for the call to the SDK and records each code passed to it.
    Language::setEngineLanguage() = [&](const std::string& code) { told.push_back(code); };

    Language::setLanguage(LanguageType::EN);

    EXPECT_EQ(Language::langType(), LanguageType::EN);
    EXPECT_EQ(Language::getText("btn_ok"), "OK");
    EXPECT_EQ(told, (std::vector<std::string>{"en"}));
    settings.reopen();
    EXPECT_EQ(settings.store().getInt("language", -1), 3);
}

TEST_F(LanguageTest, DeviceInChina) {
    // Traditional Chinese counts as China here, although the first start maps it to HK rather than
    // CN.
    const std::pair<const char*, bool> cases[] = {{"ChineseSimplified", true},
                                                  {"Chinese", true},
                                                  {"ChineseTraditional", true},
                                                  {"English", false},
                                                  {"Japanese", false}};
    for (const auto& [device, expected] : cases) {
        engine.engine().device().setLanguage(device);
        EXPECT_EQ(Language::hasInChina(), expected) << device;
    }
}

}  // namespace

/*
 * Checks the reading of version files: parsing the JSON, taking the small number out of a version
 * text, turning an entry into a local bundle path, and comparing downloaded bytes with an entry.
 * Entries are plain maps from text to text, so the later tests build them by hand without the
 * parser. Most tests are tables of cases, where refused input has an empty or null expectation.
 */
#include <gtest/gtest.h>

#include "content/resources/VersionFile.h"
#include "engine/assets/Digest.h"

using namespace vell::content;

TEST(VersionFile, ParsesVersionAndEntriesAsText) {
    auto file = parseVersionFile(R"({"Version":"1.0.09","files":[
        {"resPath":"1001_3","assetsPath":"Resources/ui/hero/icon/","size":12,"extra":true},
        {"resPath":"tc_item_7","assetsPath":"Resources/data/"}]})");
    ASSERT_TRUE(file);
    // The version stays text, so the leading zero of "09" survives. Numbers and booleans in
    // entries become text as well, and an absent key reads as an empty string.
    EXPECT_EQ(file->version, "1.0.09");
    ASSERT_EQ(file->files.size(), 2u);
    EXPECT_EQ(entryValue(file->files[0], "resPath"), "1001_3");
    EXPECT_EQ(entryValue(file->files[0], "size"), "12");
    EXPECT_EQ(entryValue(file->files[0], "extra"), "true");
    EXPECT_EQ(entryValue(file->files[1], "missing"), "");
}

TEST(VersionFile, RefusesMalformedFiles) {
    // Besides broken JSON this covers valid JSON of the wrong shape: no "files", a version that is
    // a number, "files" as an object, and a list element that is no object.
    for (const char* text :
         {"", "not json", "[]", "{}", R"({"Version":"1.0.1"})", R"({"Version":9,"files":[]})",
          R"({"Version":"1.0.1","files":{}})", R"({"Version":"1.0.1","files":[1]})"}) {
        std::string error;
        EXPECT_FALSE(parseVersionFile(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // An entry value nested 50,000 levels deep, whose text form a reader would build recursively.
    const std::string deep = R"({"Version":"1.0.1","files":[{"resPath":"a_1","assetsPath":"x/","v":)" +
                             std::string(50000, '[') + std::string(50000, ']') + "}]}";
    std::string error;
    EXPECT_FALSE(parseVersionFile(deep, &error));
    EXPECT_EQ(error, "the version file is nested deeper than 256 levels");
}

TEST(VersionFile, SmallVersionRules) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> small;
    };
    // The results agree with dropping every "1.0." and reading the rest as a signed decimal:
    // "1.0.1.0.3" leaves "3", while "1.1.09" loses nothing and is no number. The rest must be used
    // up completely, so a trailing letter or space is refused, and so is a number too large for 64
    // bits.
    const Case cases[] = {
        {"1.0.09", 9},
        {"1.0.07", 7},
        {"1.0.+5", 5},
        {"1.0.-2", -2},
        {"07", 7},
        {"1.1.09", {}},
        {"1.0.", {}},
        {"1.0.9a", {}},
        {"", {}},
        {"1.0.1.0.3", 3},
        {"1.0.+", {}},
        {"1.0.1 ", {}},
        {"1.0.99999999999999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(smallVersionOf(c.text, "1.0"), c.small) << c.text;
}

TEST(VersionFile, LocalFileOfEntries) {
    const std::filesystem::path persistent = "/data/p";
    struct Case {
        const char* resPath;
        const char* assetsPath;
        const char* file;  // null: refused
    };
    // The text after the last underscore is cut off, so "tc_item_2_7" gives "tc_item_2". The file
    // then lies below `Assets` of the persistent folder, and anything that could lead elsewhere is
    // refused.
    const Case cases[] = {
        {"1001_3", "Resources/ui/hero/icon/", "/data/p/Assets/Resources/ui/hero/icon/1001.assetbundle"},
        {"tc_item_2_7", "Resources/data/", "/data/p/Assets/Resources/data/tc_item_2.assetbundle"},
        {"main_1", "Resources/lua/", "/data/p/Assets/Resources/lua/main.assetbundle"},
        {"nounderscore", "Resources/", nullptr},
        {"x_1", "../../etc/", nullptr},
        {"../x_1", "Resources/", nullptr},
        {"x_1", "/etc/", nullptr},
        {"x_1", "Resources\\data\\", nullptr},
        {"x_1", "C:/Resources/", nullptr},
        {"x_1", "", "/data/p/Assets/x.assetbundle"},
    };
    for (const auto& c : cases) {
        VersionEntry entry{{"resPath", c.resPath}, {"assetsPath", c.assetsPath}};
        std::string error;
        auto file = localFileOf(entry, persistent, &error);
        if (c.file) {
            ASSERT_TRUE(file) << c.resPath << " " << c.assetsPath << ": " << error;
            EXPECT_EQ(file->string(), c.file);
        } else {
            EXPECT_FALSE(file) << c.resPath << " " << c.assetsPath;
            EXPECT_FALSE(error.empty());
        }
    }
    // The length 5 is needed to keep the zero byte; without it the string would end after "a" and
    // be refused merely for having no underscore.
    VersionEntry withNul{{"resPath", std::string("a\0b_1", 5)}, {"assetsPath", "Resources/"}};
    EXPECT_FALSE(localFileOf(withNul, persistent));
}

TEST(VersionFile, ChecksOptionalSizeAndDigest) {
    const std::string bytes = "bundle bytes";
    const std::string digest = engine::assets::sha256Hex(bytes);
    std::string upper = digest;
    // The cast to unsigned char is required because `toupper` is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        VersionEntry entry;
        bool ok;
    };
    // Size and digest are checked only if the entry has them, so an empty entry accepts any bytes.
    // The text is 12 bytes long, and the digest may be in upper case.
    const Case cases[] = {
        {{}, true},
        {{{"size", "12"}}, true},
        {{{"size", "13"}}, false},
        {{{"sha256", digest}}, true},
        {{{"sha256", upper}, {"size", "12"}}, true},
        {{{"sha256", std::string(64, '0')}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(matchesEntry(c.entry, bytes), c.ok);
    EXPECT_EQ(digest, engine::assets::sha256Hex(bytes));
    // A fixed literal ties `sha256Hex` to a known result; the checks above only compare its output
    // with itself.
    EXPECT_EQ(engine::assets::sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

/*
 * Checks how packages are loaded, counted, found, refused and removed. Most tests load through a
 * source that stands in for the file system and counts its reads, so they can tell a fresh read
 * from a reuse; others pass the JSON text directly. A package is kept under its path with a use
 * count: adding raises the count, releasing lowers it and drops the package at zero, and removing
 * drops it at once. Broken descriptions must give null and a logged error, either on loading or,
 * for faults inside an item's children, when the item is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::HasSubstr;

class UiPackageTest : public UiTest {
  protected:
    // A source that counts the reads of each file.
    Packages::Source source() {
        // Counts the request before it looks at the name, so failed reads count too. An unknown
        // name gives nullopt, which is how a missing file looks to the loader. The lambda captures
        // the fixture and must not be called after it is gone.
        return [this](std::string_view name) -> std::optional<std::string> {
            ++reads[std::string(name)];
            if (name == Packages::descriptionName("bnd/common")) return std::string(kCommonPackage);
            return std::nullopt;
        };
    }
    std::map<std::string, int> reads;
};

TEST_F(UiPackageTest, UseCountsLoadOnceAndRemoveAtZero) {
    auto& packages = ui->packages();
    const Package* first = packages.add("bnd/common", source());
    // The second add finds the path loaded, raises the count to 2 and returns the same package
    // without reading the file.
    const Package* second = packages.add("bnd/common", source());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(reads["bnd/common.ui.json"], 1);
    EXPECT_EQ(packages.useCount("bnd/common"), 2);

    // The first release takes the count from 2 to 1 and the package stays; the second reaches 0
    // and drops it; the third finds nothing and returns false.
    EXPECT_TRUE(packages.release("bnd/common"));
    EXPECT_NE(packages.byPath("bnd/common"), nullptr);
    EXPECT_TRUE(packages.release("bnd/common"));
    EXPECT_EQ(packages.byPath("bnd/common"), nullptr);
    EXPECT_FALSE(packages.release("bnd/common"));  // never counted: nothing happens

    // A third use loads it again from its file.
    EXPECT_NE(packages.add("bnd/common", source()), nullptr);
    EXPECT_EQ(reads["bnd/common.ui.json"], 2);
    EXPECT_EQ(packages.useCount("bnd/common"), 1);
}

// A removed package added again from the same description is not parsed again; a changed one is.
TEST_F(UiPackageTest, ReaddingTakesBackTheParseOfAnUnchangedDescription) {
    auto& packages = ui->packages();
    const Package* first = packages.add("bnd/common", source());
    ASSERT_NE(first, nullptr);
    const std::size_t items = first->items().size();
    packages.remove("common");
    // The same pointer comes back, so the parsed package was kept after its removal. The text is
    // still read, as it has to be compared, and the count starts again at 1.
    EXPECT_EQ(packages.add("bnd/common", source()), first);
    EXPECT_EQ(reads["bnd/common.ui.json"], 2) << "the description is still read";
    EXPECT_EQ(packages.useCount("bnd/common"), 1);

    packages.remove("bnd/common");
    std::string changed = kCommonPackage;
    // The 6 is the length of "Item" with its quotes, so the match covers the whole name and not
    // part of a longer one. Should the text no longer contain it, replace throws and the test
    // fails here.
    changed.replace(changed.find("\"Item\""), 6, "\"Item2\"");
    const Package* again = packages.addFromText("bnd/common", changed);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->items().size(), items);
    // The new name is found and the old one is not, which shows that the kept parse was not used
    // for the changed text.
    EXPECT_NE(packages.item("common", "Item2"), nullptr);
    EXPECT_EQ(packages.item("common", "Item"), nullptr);
}

TEST_F(UiPackageTest, RemoveByNameIdOrPathWhateverTheCount) {
    // Name, id and path all lead to the same package. It is added twice in each round, so a remove
    // that merely lowered the count would leave it there.
    for (const char* key : {"common", "pkgc0001", "bnd/common"}) {
        auto& packages = ui->packages();
        packages.add("bnd/common", source());
        packages.add("bnd/common", source());
        EXPECT_TRUE(packages.remove(key)) << key;
        EXPECT_EQ(packages.byName("common"), nullptr) << key;
    }
}

TEST_F(UiPackageTest, ItemUrlsInBothForms) {
    addCommon();
    auto& packages = ui->packages();
    // In the id form the item id follows the package id with no separator: pkgc0001 and it01. The
    // name form has a slash between the two names. Both give the same item, and url() answers in
    // the id form.
    const PackageItem* byId = packages.itemByUrl("ui://pkgc0001it01");
    const PackageItem* byName = packages.itemByUrl("ui://common/Item");
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId, byName);
    EXPECT_EQ(byId->url(), "ui://pkgc0001it01");
    EXPECT_EQ(byId->extends, Kind::Button);
    EXPECT_EQ(packages.normalizeUrl("ui://common/Bg"), "ui://pkgc0001im01");
    for (const char* missing : {"ui://pkgc0001zz", "ui://common/None", "ui://", "pkgc0001it01", ""})
        EXPECT_EQ(packages.itemByUrl(missing), nullptr) << missing;
}

TEST_F(UiPackageTest, MalformedDescriptionsAreRefusedAndLogged) {
    // Each text has one fault, paired with a fragment that its log message must contain. The sizes
    // cover a missing number, one beyond the range of a float and a negative one.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"name": "x", "items": []})", "no package id"},
        {R"({"id": "p1", "name": "x"})", "no item list"},
        {R"({"id": "p1", "name": "x", "items": [{"name": "a"}]})", "no id"},
        {R"({"id": "p1", "name": "x", "items": [{"id": "a", "name": "a"}, {"id": "a", "name": "b"}]})",
         "twice"},
        {R"({"id": "p1", "name": "x", "items": [{"id": "a", "name": "a", "type": "sound"}]})",
         "unknown type"},
        {R"({"id": "p1", "name": "x", "items": [{"id": "a", "name": "a", "extends": "text"}]})", "extends"},
        {R"({"id": "p1", "name": "x", "items": [{"id": "a", "name": "a", "size": [1]}]})", "bad size"},
        {R"({"id": "p1", "name": "x", "items": [{"id": "b", "name": "b", "size": [1e300, 10]}]})",
         "bad size"},
        {R"({"id": "p1", "name": "x", "items": [{"id": "c", "name": "c", "size": [10, -4]}]})", "bad size"},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(ui->packages().addFromText("bnd/x", c.text), nullptr) << c.text;
        // The log is cleared before each text, so a fault must be reported exactly once.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_THAT(errors[0], HasSubstr(c.why));
    }
    // Refused texts leave nothing behind, not even one whose first item was good.
    EXPECT_TRUE(ui->packages().all().empty());
    // A missing file is an error too, not a crash.
    errors.clear();
    EXPECT_EQ(ui->packages().add("bnd/none", source()), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UiPackageTest, ObjectsOutliveTheirPackage) {
    addCommon();
    auto panel = ui->factory().create("common", "Panel");
    ASSERT_NE(panel, nullptr);
    // The panel was built before this and keeps what it needs, so its children and titles stay
    // readable. Just building a new one fails.
    ui->packages().remove("common");
    auto& built = panel->cast<Component>();
    EXPECT_EQ(built.getChild("btn_ok")->cast<Button>().title(), "OK");
    EXPECT_EQ(ui->factory().create("common", "Panel"), nullptr);
}

}  // namespace
}  // namespace engine::ui::testing

namespace engine::ui::testing {
namespace {

TEST_F(UiPackageTest, HostilePackagesFailCleanly) {
    const char* cases[] = {
        // A field of the wrong type.
        R"({"id": "h1", "name": "h1", "items": [{"id": "a", "name": "a", "type": 5}]})",
    };
    for (const char* text : cases) EXPECT_EQ(ui->packages().addFromText("bnd/h", text), nullptr);

    // Loaded, but its items cannot be built: wrong types, self nesting, multiplying nesting.
    const char* built = R"({"id": "h2", "name": "h2", "items": [
      {"id": "t", "name": "T", "children": [{"kind": "text", "name": "x", "fontSize": "big"}]},
      {"id": "s", "name": "S", "children": [{"name": "me", "src": "ui://h2s"}]},
      {"id": "m", "name": "M", "children": [
        {"src": "ui://h2n"}, {"src": "ui://h2n"}, {"src": "ui://h2n"}, {"src": "ui://h2n"}]},
      {"id": "n", "name": "N", "children": [
        {"src": "ui://h2m"}, {"src": "ui://h2m"}, {"src": "ui://h2m"}, {"src": "ui://h2m"}]}]})";
    // Loading succeeds because the faults sit inside the children, which are not checked until an
    // item is built.
    ASSERT_NE(ui->packages().addFromText("bnd/h2", built), nullptr);
    // T has a word where a number belongs and S contains itself. M holds four N and each N four M,
    // so the count grows 4, 16, 64 without end.
    for (const char* item : {"T", "S", "M"}) {
        errors.clear();
        EXPECT_EQ(ui->factory().create("h2", item), nullptr) << item;
        // One error per item also for M, so the build has to stop as a whole and not log a failure
        // for each branch.
        EXPECT_EQ(errors.size(), 1u) << item;
    }
}

}  // namespace
}  // namespace engine::ui::testing

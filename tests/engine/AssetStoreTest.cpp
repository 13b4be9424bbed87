/*
 * Runs a FileAssetStore over a small directory tree that the fixture writes anew for each test.
 * One test looks up builtin resources by path and checks which paths are refused; the other
 * follows asynchronous requests, whose callbacks run inside update and not inside the call that
 * made the request.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Files.h"

namespace va = engine::assets;
namespace fs = std::filesystem;

class FileAssetStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("vell-store-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root);
        ASSERT_TRUE(va::writeFileAtomic(root / "builtin/data/tc_item.bytes", "table bytes"));
        ASSERT_TRUE(va::writeFileAtomic(root / "builtin/lua/main", "return 1"));
        ASSERT_TRUE(va::writeFileAtomic(root / "builtin/ui/icon/7.png", va::encodePng(1, 1, {1, 2, 3, 4})));
        // Lies one level above builtin, where ../secret and data/../../secret both point, so those
        // rows aim at a file that exists.
        ASSERT_TRUE(va::writeFileAtomic(root / "secret.txt", "outside"));
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FileAssetStoreTest, BuiltinResourcesByExtensionlessPath) {
    va::FileAssetStore store(root / "builtin", root / "persistent");
    struct Case {
        const char* path;
        const char* text;  // null: a texture, or none when `found` is false
        bool found;
    };
    // The found rows cover a .bytes file, a file without extension and a .png. The backslash row
    // names a resource that does exist under its forward-slash path.
    const Case cases[] = {
        {"data/tc_item", "table bytes", true},
        {"lua/main", "return 1", true},
        {"ui/icon/7", nullptr, true},
        {"data/tc_none", nullptr, false},
        {"../secret", nullptr, false},
        {"data/../../secret", nullptr, false},
        {"/etc/passwd", nullptr, false},
        {"data\\tc_item", nullptr, false},
        {"", nullptr, false},
    };
    for (const auto& c : cases) {
        auto asset = store.loadBuiltin(c.path);
        EXPECT_EQ(static_cast<bool>(asset), c.found) << c.path;
        // Rows expected to be missing stop here, so a null text below can only mean a texture.
        if (!asset) continue;
        if (c.text)
            EXPECT_EQ(asset->as<va::TextAsset>()->text(), c.text) << c.path;
        else
            EXPECT_EQ(asset->as<va::Texture>()->width(), 1) << c.path;
    }
}

TEST_F(FileAssetStoreTest, AsynchronousLoadsCompleteInALaterUpdate) {
    va::FileAssetStore store(root / "builtin", root / "persistent");
    ASSERT_TRUE(va::writeFileAtomic(root / "persistent/b.assetbundle",
                                    va::encodeBundle({{"x", va::AssetKind::Text, "from bundle"}})));
    std::string got;
    bool bundleDone = false;
    store.loadBuiltinAsync("data/tc_item", [&](va::AssetPtr a) {
        got = a->as<va::TextAsset>()->bytes();
        // A load started from a completion waits for the next update.
        store.loadBuiltinAsync("data/tc_none", [&](va::AssetPtr none) { got += none ? "!" : "+none"; });
    });
    store.openBundleAsync(root / "persistent/b.assetbundle",
                          [&](std::unique_ptr<va::AssetBundle> b) { bundleDone = b && b->contains("x"); });
    // Would fail if a request called back at once.
    EXPECT_TRUE(got.empty());
    store.update();
    // The exact text also shows that the nested request has not completed yet: its +none arrives
    // with the second update.
    EXPECT_EQ(got, "table bytes");
    EXPECT_TRUE(bundleDone);
    store.update();
    EXPECT_EQ(got, "table bytes+none");
}

/*
 * Exercises the asset file helpers on a real folder tree: atomic writes, reading, listing by
 * extension and removal.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Files.h"

namespace va = engine::assets;
namespace fs = std::filesystem;

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vell-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path file = dir / "a/b/c.txt";
    ASSERT_TRUE(va::writeFileAtomic(file, "first version, longer"));
    // Shorter than the first text on purpose: writing over the old content without replacing it
    // would leave its tail behind.
    ASSERT_TRUE(va::writeFileAtomic(file, "second"));
    EXPECT_EQ(va::readFile(file), "second");
    EXPECT_FALSE(fs::exists(va::temporaryPathFor(file)));

    ASSERT_TRUE(va::writeFileAtomic(dir / "x.assetbundle", "1"));
    ASSERT_TRUE(va::writeFileAtomic(dir / "a/y.assetbundle", "2"));
    EXPECT_EQ(va::listFiles(dir, ".assetbundle"),
              (std::vector<fs::path>{dir / "a/y.assetbundle", dir / "x.assetbundle"}));
    EXPECT_TRUE(va::listFiles(dir / "missing", ".assetbundle").empty());

    // A target whose folder cannot be made fails and writes nothing.
    EXPECT_FALSE(va::writeFileAtomic(file / "under-a-file", "x"));
    // Only the first removal finds a file, so the second returns false and reading yields no
    // value.
    EXPECT_TRUE(va::removeFile(file));
    EXPECT_FALSE(va::removeFile(file));
    EXPECT_FALSE(va::readFile(file));
    fs::remove_all(dir);
}

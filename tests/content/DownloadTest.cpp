/*
 * Runs the single-stream and multi-part downloaders against a local HTTP server that can ignore
 * ranges or cut a reply short, then checks the bytes on disk. It also covers the file helper and
 * the placing of bundled object templates in the scene. Transfers run on worker threads, while
 * completion callbacks and component steps need engine frames, so tests call wait() or tick frames
 * before they check results. The fixture gives each test its own directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/resources/FileHelper.h"
#include "content/resources/HttpDownLoad.h"
#include "content/resources/MultiHttpDownLoad.h"
#include "core/EngineFixture.h"
#include "engine/RangeFileServer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Files.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

using namespace vell::content;
namespace assets = engine::assets;
namespace fs = std::filesystem;
using engine::transport::test::patternBytes;
using engine::transport::test::RangeFileServer;

namespace {

// Owns a scratch directory whose name joins the process id and the test name, so test processes
// running side by side do not share files. Leftovers under the same name are removed first, since
// a stale partial file would change what a resume test sees.
class DownloadTest : public EngineFixture {
  protected:
    DownloadTest() {
        dir = fs::temp_directory_path() / ("vell-download-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~DownloadTest() override { fs::remove_all(dir); }
    // Ticks frames until `done` holds or ten seconds passed.
    bool until(const std::function<bool()>& done) {
        // 5000 rounds of 2 ms give the ten seconds. The condition is evaluated once more after the
        // loop, so it must be repeatable and have no side effects.
        for (int i = 0; i < 5000 && !done(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    fs::path dir;
};

}  // namespace

TEST_F(DownloadTest, HttpDownLoadResumesFromTheBytesAlreadyThere) {
    RangeFileServer server(patternBytes(10000));
    struct Case {
        std::size_t present;  // bytes already in the file
        const char* range;    // what the GET asked for; null: no GET
    };
    // Three starting points: an empty file asks for everything, 4000 bytes present ask from offset
    // 4000, and a complete file sends no GET at all.
    const Case cases[] = {{0, "bytes=0-"}, {4000, "bytes=4000-"}, {10000, nullptr}};
    for (const auto& c : cases) {
        const fs::path file = dir / ("f" + std::to_string(c.present));
        ASSERT_TRUE(assets::writeFileAtomic(file, server.content.substr(0, c.present)));
        const int getsBefore = server.gets();
        HttpDownLoad download;
        // The callback holds a reference to this counter, so the frame that delivers it has to run
        // before the pass ends.
        int called = 0;
        download.DownLoad(server.url(), dir.string(), file.filename().string(), [&] { ++called; });
        // Waits for the transfer only. The callback stays pending until a frame runs, hence 0
        // before frames(1) and 1 after it.
        download.wait();
        EXPECT_TRUE(download.isDone()) << c.present << ": " << download.error();
        EXPECT_EQ(download.progress(), 1.0f);
        EXPECT_EQ(assets::readFile(file), server.content);
        if (c.range) {
            EXPECT_EQ(server.ranges().back(), c.range);
        } else {
            EXPECT_EQ(server.gets(), getsBefore) << "a complete file requests no body";
        }
        EXPECT_EQ(called, 0) << "the callback runs on the main thread";
        frames(1);
        EXPECT_EQ(called, 1);
    }
}

TEST_F(DownloadTest, HttpDownLoadNeverCorruptsAPartialFile) {
    RangeFileServer server(patternBytes(8000));
    const fs::path file = dir / "part";
    ASSERT_TRUE(assets::writeFileAtomic(file, server.content.substr(0, 3000)));
    // A reply that ignores the range starts at byte 0 again. Appending it to the 3000 bytes
    // present would corrupt the file, so the download must fail and leave them as they were.
    server.ignoreRanges = true;
    HttpDownLoad download;
    download.DownLoad(server.url(), dir.string(), "part");
    download.wait();
    EXPECT_FALSE(download.isDone());
    EXPECT_FALSE(download.error().empty());
    EXPECT_EQ(assets::readFile(file), server.content.substr(0, 3000));

    // A cut transfer keeps what arrived; the next download completes it.
    server.ignoreRanges = false;
    // The reply breaks off after 2000 bytes: 3000 present plus 2000 received leaves the first
    // 5000. The same object is then used again, so an earlier failure must not stick to it.
    server.cutAt = 2000;
    download.DownLoad(server.url(), dir.string(), "part");
    download.wait();
    EXPECT_FALSE(download.isDone());
    EXPECT_EQ(assets::readFile(file), server.content.substr(0, 5000));
    server.cutAt.reset();
    download.DownLoad(server.url(), dir.string(), "part");
    download.wait();
    EXPECT_TRUE(download.isDone());
    EXPECT_EQ(assets::readFile(file), server.content);

    // A local file longer than the remote one is not a part of it.
    ASSERT_TRUE(assets::writeFileAtomic(file, server.content + "extra"));
    download.DownLoad(server.url(), dir.string(), "part");
    download.wait();
    EXPECT_FALSE(download.isDone());
}

TEST_F(DownloadTest, MultiPartRangesAndMerge) {
    auto& owner = engine().createObject("dl").addComponent<MultiHttpDownLoad>();
    owner.setThreadNum(3);
    // Splits 10 bytes over 3 parts: 10 / 3 gives 3 each, and the last part takes the remainder, 4.
    // Init is called directly, so this component needs no server, and it is destroyed before the
    // real download starts.
    owner.Init(10);
    EXPECT_EQ(owner.StartPos(), (std::vector<std::uint64_t>{0, 3, 6}));
    EXPECT_EQ(owner.FileSize(), (std::vector<std::uint64_t>{3, 3, 4}));
    owner.destroy();

    // Each entry's text and the thread it names, from every thread.
    std::mutex linesMutex;
    std::vector<std::pair<std::string, std::string>> entries;
    auto listening = engine::runtime::Log::addListener([&](const engine::runtime::LogMessage& m) {
        std::lock_guard lock(linesMutex);
        entries.emplace_back(std::string(m.text), std::string(m.context));
    });
    RangeFileServer server(patternBytes(100003));
    // No call starts the download: the fields are filled in before the first frame, and the frames
    // ticked by until() set it going.
    auto& multi = engine().createObject("dl2").addComponent<MultiHttpDownLoad>();
    multi.savePath = dir.string();
    multi.FileName = "merged.bin";
    multi.resourceURL = server.url();
    // Smaller than a part, so merging has to loop: a 20000-byte part takes four full chunks and a
    // last one of 3616 bytes.
    multi.mergeChunkBytes = 4096;
    ASSERT_TRUE(until([&] { return multi.succeeded(); }));
    EXPECT_EQ(assets::readFile(dir / "merged.bin"), server.content);
    auto ranges = server.ranges();
    // The workers' requests reach the server in no fixed order, so they are sorted before
    // comparing.
    std::sort(ranges.begin(), ranges.end());
    // Five parts by default: 100003 / 5 gives 20000 each, and the last one also takes the 3 left
    // over, ending at byte 100002. Range ends are inclusive.
    EXPECT_EQ(ranges, (std::vector<std::string>{"bytes=0-19999", "bytes=20000-39999", "bytes=40000-59999",
                                                "bytes=60000-79999", "bytes=80000-100002"}));
    // Success can be visible before the part files are gone, so their removal is awaited
    // separately.
    ASSERT_TRUE(until([&] { return !fs::exists(dir / "0.dat"); })) << "part files are deleted";
    // Each worker's lines read as written, once each, and name the worker's thread beside the text;
    // the body's end is a last read of no bytes.
    std::lock_guard lock(linesMutex);
    // Counts exact pairs of text and thread, so a result of 1 rules out both repeated and garbled
    // lines. The caller must hold linesMutex.
    auto times = [&](const std::string& text, const std::string& thread) {
        return std::count(entries.begin(), entries.end(), std::pair(text, thread));
    };
    for (int i = 0; i < 5; ++i) {
        const std::string thread = "线程" + std::to_string(i) + ":";
        const std::string part = "线程[" + std::to_string(i) + "]";
        EXPECT_EQ(times(part + " 正在接收 0", thread), 1) << i;
        EXPECT_EQ(times(part + " 结束!", thread), 1) << i;
    }
    // Position 0 restricts the match to the start: each line that names a thread must begin with
    // the worker prefix.
    for (const auto& [text, thread] : entries)
        if (!thread.empty()) EXPECT_NE(text.rfind("线程[", 0), std::string::npos) << thread << text;
}

TEST_F(DownloadTest, AFailedPartLeavesNoMergedFile) {
    RangeFileServer server(patternBytes(50000));
    // Each reply ends after 1000 bytes, far short of the 10000 that each of five parts needs.
    server.cutAt = 1000;
    auto& multi = engine().createObject("dl").addComponent<MultiHttpDownLoad>();
    multi.savePath = dir.string();
    multi.FileName = "merged.bin";
    multi.resourceURL = server.url();
    // IsMerge also becomes true after a failure, so it marks the end of the transfers and not
    // success. The extra frames give a wrongly started merge time to show up.
    ASSERT_TRUE(until([&] { return multi.IsMerge(); }));
    frames(3);
    EXPECT_FALSE(multi.succeeded());
    EXPECT_FALSE(fs::exists(dir / "merged.bin"));
    EXPECT_FALSE(errors.empty());
}

TEST_F(DownloadTest, FileHelperOperations) {
    struct Case {
        const char* path;
        const char* dir;
    };
    // Backslashes become slashes, then the last component is cut off. A bare name has no directory
    // and gives an empty string.
    for (const Case& c : {Case{"a\\b/c.txt", "a/b"}, Case{"/x/y", "/x"}, Case{"name", ""}})
        EXPECT_EQ(FileHelper::getFileDir(c.path), c.dir) << c.path;

    const std::string d = dir.string() + "/";
    // Takes the path of a file and creates the directories above it, including missing
    // intermediate ones.
    FileHelper::CreateDirIfNotExists(d + "made/deep/file.txt");
    EXPECT_TRUE(fs::is_directory(dir / "made/deep"));

    auto& helper = engine().createObject("files").addComponent<FileHelper>();
    // The last argument is the number of bytes to write, so 5 keeps only "first" of the longer
    // text.
    helper.CreateassetbundleFile(dir.string(), "m.assetbundle", "first bytes", 5);
    helper.CreateassetbundleFile(dir.string(), "m.assetbundle", "second", 6);
    EXPECT_EQ(assets::readFile(dir / "m.assetbundle"), "first") << "never overwritten";

    fs::create_directories(dir / "sizes/sub");
    for (const char* f : {"sizes/a", "sizes/b", "sizes/sub/c"})
        ASSERT_TRUE(assets::writeFileAtomic(dir / f, std::string(1500, 'x')));
    // Subdirectories are included, and each 1500-byte file rounds to 1 before it is added, giving
    // 3. Dividing the 4500-byte total by 1024 once would give 4.
    EXPECT_EQ(helper.GetAllFileSize((dir / "sizes").string()), 3u);
    EXPECT_EQ(helper.GetAllFileSize((dir / "missing").string()), 0u);
    EXPECT_EQ(helper.GetFileSize(d + "sizes/", "a"), 1u);

    // Each call adds a line to an existing file, so two calls read back as two entries. A missing
    // file yields no list at all, which differs from an empty one.
    FileHelper::CreateFile(d, "lines.txt", "one");
    FileHelper::CreateFile(d, "lines.txt", "two");
    EXPECT_EQ(FileHelper::LoadFile(d, "lines.txt"), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(FileHelper::LoadFile(d, "none.txt"));

    // The result tells whether something was deleted, so the second call for the same file returns
    // false.
    EXPECT_TRUE(helper.DeleteFiles(dir.string(), "lines.txt"));
    EXPECT_FALSE(helper.DeleteFiles(dir.string(), "lines.txt"));
    EXPECT_FALSE(helper.DeleteFiles((dir / "missing").string(), "x"));

    fs::create_directories(dir / "target");
    // The destination is a directory, and the copy keeps the name of its source.
    FileHelper::CopyFile(d + "m.assetbundle", d + "target", false);
    EXPECT_EQ(assets::readFile(dir / "target/m.assetbundle"), "first");
}

TEST_F(DownloadTest, ALocalBundlePlacesACopyOfItsObjectTemplateInTheScene) {
    auto& helper = engine().createObject("files").addComponent<FileHelper>();
    const std::string prefab = R"({"name": "shop_sign", "children": [{"name": "lamp"}]})";
    struct Case {
        const char* file;
        assets::AssetKind kind;
        bool placed;
    };
    // Both bundles hold the same content and differ only in kind. Only the prefab may be placed;
    // the text asset must log an error and leave the scene alone.
    for (const auto& c : {Case{"sign.assetbundle", assets::AssetKind::Prefab, true},
                          Case{"text.assetbundle", assets::AssetKind::Text, false}}) {
        ASSERT_TRUE(assets::writeFileAtomic(
            dir / c.file, assets::encodeBundle({{"shop_sign", c.kind, prefab}}, std::string("shop_sign"))));
        // Errors accumulate in the fixture, so they are cleared before each load to tie them to
        // that bundle.
        errors.clear();
        // Loading is a routine that advances with the frames, so nothing can be expected in the
        // scene until some have run.
        helper.startRoutine(helper.LoadAssetbundleFromLocal(dir.string(), c.file));
        frames(5);
        auto* copy = engine().find("shop_sign");
        EXPECT_EQ(copy != nullptr, c.placed) << c.file;
        EXPECT_EQ(errors.empty(), c.placed) << c.file;
        if (copy) {
            EXPECT_NE(engine().find("lamp"), nullptr) << "the template's children come with it";
            // The copy must be gone before the next pass, or find() would still return it for the
            // bundle that should place nothing.
            copy->destroy();
            frames(1);
        }
    }
    errors.clear();
    helper.startRoutine(helper.LoadAssetbundleFromLocal(dir.string(), "missing.assetbundle"));
    frames(5);
    EXPECT_FALSE(errors.empty()) << "a missing bundle is logged";
}

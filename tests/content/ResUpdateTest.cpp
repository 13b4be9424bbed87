/*
 * Runs the resource update from start to finish against a scripted HTTP client, a hand-driven
 * clock and a scratch folder, then compares the files on disk, the GameConfig strings, the log and
 * the progress values. A test seeds the folder with an installed version, scripts the server's
 * answers, and calls run, which adds a ResUpdate component and ticks the engine until the finish
 * event arrives. The client, the finish flag and the GameConfig values are reached through static
 * calls, so the fixture sets them anew for each test before a component exists. A test that runs
 * the update more than once has to zero finished in between, because run stops on it and expects
 * exactly 1.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/EngineFixture.h"
#include "core/GameConfig.h"
#include "engine/assets/Digest.h"
#include "engine/assets/Files.h"
#include "engine/assets/MemoryAssetStore.h"

using namespace vell::content;
namespace assets = engine::assets;
namespace fs = std::filesystem;
using engine::transport::HttpResponse;

namespace {

// Answers by URL (without its query) one frame later; a URL mapped to none never answers.
class FakeHttp : public engine::transport::HttpClient {
  public:
    std::map<std::string, std::vector<std::optional<HttpResponse>>> answers;  // one per call, last repeats
    // Requests in the order they were sent, retries included. A URL is noted before its answer is
    // chosen, so requests that never get a reply are in here too.
    std::vector<std::string> asked;
    // Not owned; it must be set before the first request that gets an answer, since replies are
    // posted to it.
    engine::runtime::Engine* engine = nullptr;

    // Picks the answer when the request is sent, not when it is delivered. A body exactly as long
    // as maxBytes passes, and a request without maxBytes has no limit. With an empty answer done
    // is dropped uncalled, so just the caller's own time-out can end the wait.
    void send(engine::transport::HttpRequest request, Done done) override {
        std::string url(engine::transport::urlWithoutQuery(request.url));
        asked.push_back(url);
        auto it = answers.find(url);
        // An unlisted URL still gets a body with its 404, so code that looked at the body and not
        // at the status would store the page as a file.
        std::optional<HttpResponse> answer = HttpResponse{404, "not found page", url, "HTTP/1.1 404"};
        if (it != answers.end() && !it->second.empty()) {
            answer = it->second.front();
            // The last entry is never removed. A list of 500, none, ok gives an error, silence,
            // and then ok for the third call and each one after it.
            if (it->second.size() > 1) it->second.erase(it->second.begin());
        }
        // As the transport does: a longer reply fails.
        if (answer && request.maxBytes && answer->body.size() > *request.maxBytes)
            answer =
                HttpResponse{0, "", url, "reply larger than " + std::to_string(*request.maxBytes) + " bytes"};
        // Posting keeps done from running inside send, so the caller has returned from send before
        // its callback fires.
        if (answer) engine->post([done = std::move(done), r = *answer]() mutable { done(std::move(r)); });
    }
};

// The url field stays empty, so a log line that names the URL has to take it from the request and
// not from the reply.
HttpResponse ok(std::string body) {
    return HttpResponse{200, std::move(body), "", ""};
}

// Keeps the reported values in order and unchanged, so a test can compare the whole sequence and
// notice an extra or repeated report.
class Progress : public IResUpdateUI {
  public:
    std::vector<float> values;
    void setProgress(float p) override { values.push_back(p); }
};

class ResUpdateTest : public EngineFixture {
  protected:
    // Installs the store, the HTTP client and the version strings before a ResUpdate component
    // exists. The numbers form an application version of 1.0.07, which the version texts in the
    // tests are measured against: 1.0.05 is older, 1.0.09 newer, and 2.0.03 belongs to another
    // line.
    ResUpdateTest() {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root = fs::temp_directory_path() / ("vell-update-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by an earlier process is cleared
        // first.
        fs::remove_all(root);
        auto owned = std::make_unique<assets::MemoryAssetStore>();
        owned->persistent = root;
        owned->addText("data/config_cn", "[]");
        ResMgr::setStore(std::move(owned));
        http = std::make_shared<FakeHttp>();
        http->engine = &engine();
        ResUpdate::setHttpClient(http);
        // The flag is static. Left true by an earlier test, it would let the last check in run
        // pass without this update having set it.
        ResUpdate::resUpdateFinish() = false;
        vell::core::GameConfig::hotFixResUrl() = "http://hot.example";
        vell::core::GameConfig::serverVersion() = "1.0";
        vell::core::GameConfig::smallVersion() = "07";
        finishHandle = ResUpdate::finishEvent().add(vell::core::Callback<>([this] { ++finished; }));
        progressHandle = ResUpdate::setProgressUI(progress);
    }
    // The fake client holds a plain pointer to this fixture's engine, so it must not stay
    // installed once the fixture is gone.
    ~ResUpdateTest() override {
        ResUpdate::setHttpClient(nullptr);
        fs::remove_all(root);
    }

    // Replaces the whole script for that path, so serving it again within a test starts from the
    // new first answer. The 1.0 in the address is the serverVersion set in the constructor.
    void serve(const std::string& path, std::vector<std::optional<HttpResponse>> answers) {
        http->answers["http://hot.example/1.0/" + path] = std::move(answers);
    }
    void serveVersion(const std::string& text) { serve("version.txt", {ok(text)}); }
    // Runs the update to its end (frames of one second each); files are written on a worker thread,
    // so frames go on while it writes.
    void run(int maxFrames = 2000) {
        // Each call adds a new component, so a second run in the same test is a fresh update over
        // whatever the first one left on disk.
        engine().createObject("updater").addComponent<ResUpdate>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Gives up only when both limits are passed: maxFrames simulated seconds and 20 real ones.
        // The frame count alone would not do, because thousands of frames can go by before a
        // worker thread has finished one write.
        for (int i = 0; finished == 0 && (i < maxFrames || std::chrono::steady_clock::now() < deadline);
             ++i) {
            // Clock and tick move by the same second, so time-outs measured on either of them
            // advance together.
            clock().advanceSeconds(1);
            engine().tick(1);
            // Past maxFrames the loop is just waiting for real work on another thread, so it
            // yields a millisecond per frame and does not spin.
            if (i >= maxFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Catches both an update that never ended and one that signalled its end twice. A failed
        // ASSERT leaves run but not the calling test, whose later checks still execute.
        ASSERT_EQ(finished, 1);
        EXPECT_TRUE(ResUpdate::resUpdateFinish());
    }
    // A downloaded file lands under Assets, in its assetsPath, with the revision cut from its
    // name: 1001_3 becomes 1001.assetbundle.
    fs::path bundle(const std::string& rel) { return root / "Assets" / rel; }
    std::string read(const fs::path& p) { return assets::readFile(p).value_or("<missing>"); }
    // Counts requests sent, whether they succeeded, failed or were never answered.
    int fetched(const std::string& path) {
        return static_cast<int>(
            std::count(http->asked.begin(), http->asked.end(), "http://hot.example/1.0/" + path));
    }

    fs::path root;
    std::shared_ptr<FakeHttp> http;
    Progress progress;
    int finished = 0;
    // The two handles are declared last and so destroyed first, before finished and progress,
    // which their subscriptions write to.
    engine::runtime::Subscription finishHandle;
    engine::runtime::Subscription progressHandle;
};

// A list newer than the fixture's 07, with two files at revisions 3 and 2. Its line breaks are
// part of the text: tests compare version.txt with it byte for byte, so the update has to store
// the reply as received and not write the JSON out again.
const char* kServer09 = R"({"Version":"1.0.09","files":[
    {"resPath":"1001_3","assetsPath":"Resources/ui/hero/icon/"},
    {"resPath":"main_2","assetsPath":"Resources/lua/"}]})";

}  // namespace

TEST_F(ResUpdateTest, FirstStartDownloadsEveryFileAndWritesTheVersionLast) {
    serveVersion(kServer09);
    serve("1001_3", {ok("icon bytes")});
    serve("main_2", {ok("script bytes")});
    // There is a bundle but no version.txt, so nothing tells which revision it is; it has to be
    // fetched and overwritten.
    ASSERT_TRUE(assets::writeFileAtomic(bundle("Resources/ui/hero/icon/1001.assetbundle"), "stale copy"));
    run();
    EXPECT_EQ(read(bundle("Resources/ui/hero/icon/1001.assetbundle")), "icon bytes");
    EXPECT_EQ(read(bundle("Resources/lua/main.assetbundle")), "script bytes");
    EXPECT_EQ(read(root / "version.txt"), kServer09);
    EXPECT_EQ(read(root / "version.address"), "http://hot.example") << "where the version came from";
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "09");
    // One of two files done gives 0.5, both give 1.0, and a 0 closes the sequence.
    EXPECT_EQ(progress.values, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    EXPECT_TRUE(logged("downLoadFrom url sucess http://hot.example/1.0/1001_3"));
}

// An equal server version and a lower one both leave things as they are. The installed list names
// 1001_3, which is not on disk, and still nothing is fetched: the version numbers decide before
// the files are looked at.
TEST_F(ResUpdateTest, NothingNewOnTheServer) {
    const std::string local =
        R"({"Version":"1.0.09","files":[{"resPath":"1001_3","assetsPath":"Resources/ui/"}]})";
    for (const char* server : {R"({"Version":"1.0.09","files":[]})", R"({"Version":"1.0.08","files":[]})"}) {
        ASSERT_TRUE(assets::writeFileAtomic(root / "version.txt", local));
        serveVersion(server);
        finished = 0;
        // The first pass has set this to 09, so without the reset the last check of the second
        // pass would hold even if the update did nothing.
        vell::core::GameConfig::smallVersion() = "07";
        run();
        EXPECT_EQ(fetched("1001_3"), 0);
        EXPECT_EQ(read(root / "version.txt"), local) << "not rewritten";
        EXPECT_EQ(vell::core::GameConfig::smallVersion(), "09");
    }
}

// The installed 1.0.05 is below the application's 1.0.07, so its bundles and both version files
// are removed. Only bundles go from the Assets folder; keep.txt stays.
TEST_F(ResUpdateTest, AnApplicationUpdateDropsOlderDownloads) {
    ASSERT_TRUE(assets::writeFileAtomic(root / "version.txt", R"({"Version":"1.0.05","files":[]})"));
    ASSERT_TRUE(assets::writeFileAtomic(root / "version.address", "http://hot.example"));
    ASSERT_TRUE(assets::writeFileAtomic(bundle("Resources/old/a.assetbundle"), "old"));
    ASSERT_TRUE(assets::writeFileAtomic(bundle("keep.txt"), "not a bundle"));
    // With the version request failing, nothing is downloaded afterwards, so the state of the
    // folder shows the clean-up alone.
    serve("version.txt", {HttpResponse{0, "", "", "could not connect"}});
    run();
    EXPECT_FALSE(fs::exists(bundle("Resources/old/a.assetbundle")));
    EXPECT_FALSE(fs::exists(root / "version.txt"));
    EXPECT_FALSE(fs::exists(root / "version.address"));
    EXPECT_TRUE(fs::exists(bundle("keep.txt")));
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "07");
    EXPECT_EQ(progress.values, (std::vector<float>{1.0f})) << "a failed version request reports 1";
    EXPECT_TRUE(
        logged("download  from http://hot.example/1.0/version.txt Fail.error msg: -> could not connect"));
}

TEST_F(ResUpdateTest, BadVersionTextsEndTheUpdateButTheTablesStillLoad) {
    // The installed file of another version line.
    ASSERT_TRUE(assets::writeFileAtomic(root / "version.txt", R"({"Version":"2.0.03","files":[]})"));
    ASSERT_TRUE(assets::writeFileAtomic(bundle("Resources/a.assetbundle"), "kept"));
    run();
    // This line says that the file of the last local update has errors and the update is skipped.
    // It is compared as text, so rewording it in the updater breaks the test.
    EXPECT_TRUE(logged("本地上次更新的文件有错误==================跳过更新"));
    // The update ends before the version request goes out, and unlike with an older version of the
    // same line, the bundles are kept.
    EXPECT_TRUE(http->asked.empty());
    EXPECT_EQ(read(bundle("Resources/a.assetbundle")), "kept");

    // A server version of another line.
    fs::remove(root / "version.txt");
    finished = 0;
    serveVersion(R"({"Version":"2.0.09","files":[{"resPath":"x_1","assetsPath":"Resources/"}]})");
    run();
    EXPECT_TRUE(logged("热更新目录有错==================请联系客服"));
    EXPECT_EQ(fetched("x_1"), 0);
}

// The bodies are no JSON, an object without files, and an array where an object is expected. All
// three come with status 200, so it is the content that sends the update down the failure path.
TEST_F(ResUpdateTest, MalformedServerFileTakesTheFailedRequestPath) {
    for (const char* body : {"<html>oops</html>", R"({"Version":"1.0.09"})", "[]"}) {
        serveVersion(body);
        finished = 0;
        // Values pile up over several runs, and each body must give exactly one report of 1.
        progress.values.clear();
        run();
        EXPECT_EQ(progress.values, (std::vector<float>{1.0f})) << body;
        EXPECT_FALSE(fs::exists(root / "version.txt"));
    }
    // An unreadable installed file counts as stale: its downloads are dropped and fetched again.
    ASSERT_TRUE(assets::writeFileAtomic(root / "version.txt", "{broken"));
    ASSERT_TRUE(
        assets::writeFileAtomic(bundle("Resources/ui/hero/icon/1001.assetbundle"), "unknown revision"));
    serveVersion(kServer09);
    serve("1001_3", {ok("icon")});
    serve("main_2", {ok("main")});
    finished = 0;
    run();
    EXPECT_EQ(read(bundle("Resources/ui/hero/icon/1001.assetbundle")), "icon");
    EXPECT_EQ(read(root / "version.txt"), kServer09);
}

// Both lists name 1001_3, while main went from revision 1 to 2, so a single file is due. The
// installed 08 is above the application's 07; a lower number would have the downloads dropped and
// both files fetched.
TEST_F(ResUpdateTest, OnlyChangedRevisionsAreFetched) {
    ASSERT_TRUE(assets::writeFileAtomic(root / "version.txt", R"({"Version":"1.0.08","files":[
        {"resPath":"1001_3","assetsPath":"Resources/ui/hero/icon/"},
        {"resPath":"main_1","assetsPath":"Resources/lua/"}]})"));
    ASSERT_TRUE(assets::writeFileAtomic(bundle("Resources/ui/hero/icon/1001.assetbundle"), "same revision"));
    ASSERT_TRUE(assets::writeFileAtomic(bundle("Resources/lua/main.assetbundle"), "revision 1"));
    // 1001_3 gets no scripted answer on purpose: a request for it would meet a 404 as well as
    // raise the count checked below.
    serveVersion(kServer09);
    serve("main_2", {ok("revision 2")});
    run();
    EXPECT_EQ(fetched("1001_3"), 0);
    EXPECT_EQ(read(bundle("Resources/ui/hero/icon/1001.assetbundle")), "same revision");
    EXPECT_EQ(read(bundle("Resources/lua/main.assetbundle")), "revision 2");
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "09");
}

TEST_F(ResUpdateTest, FailuresAreRetriedAfterTheOthersAndNeverStored) {
    serveVersion(kServer09);
    // An error page, then a time-out, then the file.
    serve("1001_3", {HttpResponse{500, "error page", "", "HTTP/1.1 500"}, std::nullopt, ok("icon")});
    serve("main_2", {ok("main")});
    run();
    // A failed file goes behind those still waiting: 1001_3 fails, main_2 gets its turn, and then
    // 1001_3 takes its second and third tries.
    EXPECT_EQ(http->asked,
              (std::vector<std::string>{"http://hot.example/1.0/version.txt", "http://hot.example/1.0/1001_3",
                                        "http://hot.example/1.0/main_2", "http://hot.example/1.0/1001_3",
                                        "http://hot.example/1.0/1001_3"}));
    EXPECT_EQ(read(bundle("Resources/ui/hero/icon/1001.assetbundle")), "icon");
    EXPECT_EQ(read(root / "version.txt"), kServer09);
    // Failed tries report nothing. The 0.5 comes from main_2, which is done first, and the 1.0
    // from 1001_3 on its last try.
    EXPECT_EQ(progress.values, (std::vector<float>{0.5f, 1.0f, 0.0f}));
}

// One scripted 404 is enough for all tries, as the last answer repeats. Although main_2 arrives,
// the version stays unwritten, because a stored version.txt would mark the missing file as
// installed.
TEST_F(ResUpdateTest, AFileThatKeepsFailingLeavesTheInstalledVersion) {
    serveVersion(kServer09);
    serve("1001_3", {HttpResponse{404, "missing", "", "HTTP/1.1 404"}});
    serve("main_2", {ok("main")});
    run();
    EXPECT_EQ(fetched("1001_3"), ResUpdate::kMaxTries);
    EXPECT_FALSE(fs::exists(bundle("Resources/ui/hero/icon/1001.assetbundle")));
    EXPECT_FALSE(fs::exists(root / "version.txt")) << "the next start tries again";
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "07");
    EXPECT_FALSE(errors.empty());
}

TEST_F(ResUpdateTest, AFileThatCannotBeWrittenIsTriedAgainWhileTheOthersAreWritten) {
    serveVersion(kServer09);
    serve("1001_3", {ok("icon")});
    serve("main_2", {ok("main")});
    // A folder in the way of the script's file: every write of it fails.
    fs::create_directories(bundle("Resources/lua/main.assetbundle") / "in the way");
    run();
    // The download succeeds each time, but a failed write uses up a try just as a failed request
    // does.
    EXPECT_EQ(fetched("main_2"), ResUpdate::kMaxTries);
    EXPECT_EQ(read(bundle("Resources/ui/hero/icon/1001.assetbundle")), "icon");
    EXPECT_FALSE(fs::exists(root / "version.txt")) << "the next start tries again";
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "07");
    EXPECT_TRUE(logged("(cannot write " + bundle("Resources/lua/main.assetbundle").string() + ")"));
    // Three failed tries make one error: the single failures go to the log, and giving up is what
    // counts as an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("giving up on http://hot.example/1.0/main_2 after 3 tries"), std::string::npos);
    EXPECT_FALSE(fs::exists(bundle("Resources/lua/main.assetbundle.part"))) << "no half-written file";
}

TEST_F(ResUpdateTest, SizeAndDigestAreCheckedAndUnsafeEntriesSkipped) {
    const std::string good = "lua bundle";
    // The raw text stops after the opening quote of the sha256 value and resumes with the closing
    // one, so the digest of good lands between them.
    const std::string text = std::string(R"({"Version":"1.0.09","files":[
        {"resPath":"main_2","assetsPath":"Resources/lua/","sha256":")") +
                             assets::sha256Hex(good) + R"(","size":10},
        {"resPath":"evil_1","assetsPath":"../../"},
        {"resPath":"noversion","assetsPath":"Resources/"}]})";
    serveVersion(text);
    // Both bodies are 10 bytes long, so the first passes the size check and is refused by its
    // digest alone. The second try then gets the right bytes.
    serve("main_2", {ok("tampered!!"), ok(good)});
    run();
    EXPECT_EQ(fetched("main_2"), 2);
    EXPECT_EQ(read(bundle("Resources/lua/main.assetbundle")), good);
    EXPECT_EQ(fetched("evil_1"), 0);
    EXPECT_EQ(fetched("noversion"), 0);
    // From Assets, two steps up lead to the parent of root, which is where evil_1 would have been
    // written.
    EXPECT_FALSE(fs::exists(root.parent_path() / "evil.assetbundle"));
    // Skipped entries are not failures; the version is stored once the remaining file is in place.
    EXPECT_EQ(read(root / "version.txt"), text);
}

TEST_F(ResUpdateTest, TheSingleHandlerDownloadReportsTheAnswerOrTheTimeOut) {
    serve("slow", {std::nullopt});
    serve("fast", {ok("bytes")});
    auto& updater = engine().createObject("loader").addComponent<ResUpdate>();
    std::vector<std::string> calls;
    // The pointer is null when no reply came, which is recorded as "none".
    auto record = [&](const HttpResponse* r, bool timedOut) {
        calls.push_back((r ? r->body : std::string("none")) + (timedOut ? " timed out" : ""));
    };
    updater.startRoutine(updater.DownLoad("http://hot.example/1.0/fast", record, 5));
    updater.startRoutine(updater.DownLoad("http://hot.example/1.0/slow", record, 2));
    // 12 frames of a quarter second make 3 s: past the 2 s limit of the slow request, but short of
    // the 5 s limit of the fast one.
    for (int i = 0; i < 12; ++i) {
        clock().advanceSeconds(0.25);
        engine().tick(0.25);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"bytes", "none timed out"}));
}

TEST_F(ResUpdateTest, DoFinishWithoutSubscribersDoesNothing) {
    // The fixture's handler is the subscriber here; resetting its handle ends the subscription, so
    // the event has no one to call.
    finishHandle.reset();
    ResUpdate::doFinish();
    EXPECT_EQ(finished, 0);
}

// The size from the list travels with the request as maxBytes. The fake builds its "larger than 10
// bytes" message from that value, so the log line shows that the limit reached the transport. The
// body is 2 << 20, or 2097152, bytes.
TEST_F(ResUpdateTest, ADownloadLongerThanItsSizeIsRefusedWhileItArrives) {
    const std::string text = R"({"Version":"1.0.09","files":[
        {"resPath":"main_2","assetsPath":"Resources/lua/","size":10}]})";
    serveVersion(text);
    serve("main_2", {ok(std::string(2 << 20, 'x'))});
    run();
    EXPECT_EQ(fetched("main_2"), ResUpdate::kMaxTries);
    EXPECT_TRUE(logged("downLoadFrom url Faile http://hot.example/1.0/main_2 (reply larger than 10 bytes)"));
    EXPECT_FALSE(fs::exists(root / "version.txt"));
}

// Without a limit on the whole update, two silent files would take 2 x 3 x 90 = 540 s. The bound
// of 120 s cuts this short, and the installed 08 stays in force instead of the server's 09.
TEST_F(ResUpdateTest, TheWholeUpdateEndsAtItsBoundWithTheInstalledVersion) {
    const std::string local = R"({"Version":"1.0.08","files":[]})";
    ASSERT_TRUE(assets::writeFileAtomic(root / "version.txt", local));
    serveVersion(kServer09);
    serve("1001_3", {std::nullopt});  // never answers
    serve("main_2", {std::nullopt});
    run(3000);
    EXPECT_LE(engine().time().time(), ResUpdate::updateBoundSeconds() + 5) << "not 2 files x 3 tries x 90 s";
    EXPECT_TRUE(ResUpdate::resUpdateFinish());
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "08");
    EXPECT_EQ(read(root / "version.txt"), local);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the resource update took longer than 120 s"), std::string::npos) << errors[0];
}

TEST_F(ResUpdateTest, AWriteUnderWayAtTheBoundEndsBeforeTheUpdateDoes) {
    // The bound passes while the first file downloads, so its write is still on the way there.
    struct Bound {
        // The bound is static, so the destructor puts 120 back even if an ASSERT leaves the test
        // early.
        Bound() { ResUpdate::updateBoundSeconds() = 3; }
        ~Bound() { ResUpdate::updateBoundSeconds() = 120; }
    } bound;
    serveVersion(kServer09);
    serve("1001_3", {ok("icon")});
    // Keeps the update from completing by itself, so that it is the 3 s bound which ends it.
    serve("main_2", {std::nullopt});  // never answers
    run();
    EXPECT_EQ(read(bundle("Resources/ui/hero/icon/1001.assetbundle")), "icon") << "written whole";
    EXPECT_EQ(fetched("1001_3"), 1);
    EXPECT_FALSE(fs::exists(root / "version.txt"));
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "07");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the resource update took longer than 3 s"), std::string::npos) << errors[0];
}

// The folder is tried before the version request, so not even that one is sent, and the player
// sees one error instead of one per file.
TEST_F(ResUpdateTest, AnUnusableDataFolderIsFoundOnceAndNothingIsDownloaded) {
    struct Case {
        const char* name;
        fs::path persistent;
        bool readOnly;  // else a file stands at the root
    };
    const Case cases[] = {
        {"a file", root, false},
        {"below a file", root / "data", false},
        {"read-only", root, true},
    };
    // The cast holds because the fixture's constructor installed a MemoryAssetStore.
    auto& store = static_cast<assets::MemoryAssetStore&>(ResMgr::store());
    for (const auto& c : cases) {
        if (c.readOnly && ::geteuid() == 0) continue;  // root writes anyway
        SCOPED_TRACE(c.name);
        // Removes a plain file as well as a folder, so it clears what either kind of case left
        // behind.
        fs::remove_all(root);
        if (c.readOnly) {
            fs::create_directories(root / "Assets");
            // Reading and entering stay allowed but creating files does not. Root itself is still
            // writable, so a probe there would miss this case.
            fs::permissions(root / "Assets", fs::perms::owner_read | fs::perms::owner_exec);
        } else {
            ASSERT_TRUE(assets::writeFileAtomic(root, "not a folder"));
        }
        store.persistent = c.persistent;
        serveVersion(kServer09);
        http->asked.clear();
        errors.clear();
        finished = 0;
        run();
        EXPECT_TRUE(http->asked.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("cannot be written; no resources are downloaded"), std::string::npos);
        EXPECT_EQ(vell::core::GameConfig::smallVersion(), "07");
        // Owner rights come back so that later clean-up can delete whatever stands in the folder.
        if (c.readOnly) fs::permissions(root / "Assets", fs::perms::owner_all);
    }
    fs::remove_all(root);
}

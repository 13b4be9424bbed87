// Scripts on the file helper and the downloads: what they do inside the data folder, and what they
// may not do outside it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "content/resources/FileHelperScript.h"
#include "content/resources/HttpDownLoadScript.h"
#include "content/resources/MultiHttpDownLoadScript.h"
#include "content/resources/ResMgr.h"
#include "core/EngineFixture.h"
#include "engine/RangeFileServer.h"
#include "engine/assets/Files.h"
#include "engine/assets/MemoryAssetStore.h"

using namespace vell::content;
namespace assets = engine::assets;
namespace es = engine::script;
namespace fs = std::filesystem;
using engine::transport::test::patternBytes;
using engine::transport::test::RangeFileServer;

namespace {

// A data folder and, beside it, a folder outside with one file and a link to it from inside.
class ScriptFilesTest : public EngineFixture {
  protected:
    ScriptFilesTest() {
        // The process id and the test name keep tests that run side by side from sharing a folder;
        // remove_all then clears anything left under the same name.
        root = fs::temp_directory_path() / ("vell-scriptfiles-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        data = root / "data";
        outside = root / "outside";
        fs::create_directories(data);
        fs::create_directories(outside);
        EXPECT_TRUE(assets::writeFileAtomic(outside / "victim.txt", "keep"));
        // A path such as "link/victim.txt" has no ".." and starts inside data, so only resolving
        // the link shows that it leads outside.
        fs::create_directory_symlink(outside, data / "link");
        auto store = std::make_unique<assets::MemoryAssetStore>();
        // This makes data the folder that scripts may use. It is set before the store moves into
        // ResMgr, since the local pointer is empty afterwards.
        store->persistent = data;
        ResMgr::setStore(std::move(store));
        es::bindClass<FileHelper>(env);
        es::bindClass<HttpDownLoad>(env);
        es::bindClass<MultiHttpDownLoad>(env);
        set("DATA", data.string());
        set("OUTSIDE", outside.string());
    }
    // remove_all deletes a symbolic link itself and does not follow it; outside goes because it
    // lies below root too.
    ~ScriptFilesTest() override { fs::remove_all(root); }

    void set(const char* name, const std::string& value) {
        lua_pushstring(env.raw(), value.c_str());
        lua_setglobal(env.raw(), name);
    }
    // V must own its data, as std::string does: after the pop the stack no longer keeps the Lua
    // value alive.
    template <class V>
    V global(const char* name) {
        lua_getglobal(env.raw(), name);
        V v = es::get<V>(env.raw(), -1);
        lua_pop(env.raw(), 1);
        return v;
    }
    // Ticks frames until the script's expression holds or ten seconds passed.
    bool until(const std::string& expression) {
        // The check comes before the tick, so a condition that already holds costs no frame. "and
        // true or false" turns nil into false, as for a callback flag not yet set. A script error
        // ends the wait at once.
        for (int i = 0; i < 5000; ++i) {
            if (!env.run("holds = (" + expression + ") and true or false", "until")) return false;
            if (global<bool>("holds")) return true;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // The files below the outside folder and their bytes, to see that nothing there changed.
    std::map<std::string, std::string> outsideFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(outside))
            files[e.path().string()] = assets::readFile(e.path()).value_or("<folder>");
        // From data, "../escape.txt" lands in root, beside the outside folder and not in it, so
        // stray entries there are recorded too.
        for (const auto& e : fs::directory_iterator(root))
            if (e.path() != data && e.path() != outside) files[e.path().string()] = "<stray>";
        return files;
    }

    fs::path root, data, outside;
    es::LuaState env;
};

}  // namespace

// The order of the script's steps matters: sizes are taken while both files exist, and the copy is
// made before a.txt is deleted. The second CreateFile adds a line to a.txt instead of replacing
// the first.
TEST_F(ScriptFilesTest, AScriptCreatesReadsSizesCopiesAndDeletesFilesInTheDataFolder) {
    ASSERT_TRUE(env.run(R"(
        local F = vell.content.FileHelper
        F.CreateDirIfNotExists("notes/day/x.txt")
        F.CreateFile("notes/", "a.txt", "one")
        F.CreateFile("notes/", "a.txt", string.rep("x", 2047))
        lines = F.LoadFile("notes/", "a.txt")
        local h = F()
        h:CreateassetbundleFile("notes", "b.bin", string.rep("y", 3000), 3000)
        size = h:GetFileSize("notes/", "b.bin")
        all = h:GetAllFileSize("notes")
        copies = F.CreateFolder("", "copies")
        F.CopyFile("notes/a.txt", "copies", false)
        deleted = h:DeleteFiles("notes", "b.bin")
        h:DeleteFile(DATA .. "/notes/", "a.txt")
    )",
                        "files"))
        << env.lastError();
    EXPECT_TRUE(fs::is_directory(data / "notes/day"));
    EXPECT_EQ(global<std::vector<std::string>>("lines"),
              (std::vector<std::string>{"one", std::string(2047, 'x')}));
    // Sizes are in units of 1024 bytes, rounded down, so 3000 gives 2. a.txt holds "one" and 2047
    // letters with a newline after each, 4 + 2048 = 2052 bytes, which also gives 2.
    EXPECT_EQ(global<int>("size"), 2);
    EXPECT_EQ(global<int>("all"), 2 + 2) << "a.txt holds 2052 bytes";
    EXPECT_EQ(fs::path(global<std::string>("copies")), data / "copies");
    EXPECT_EQ(assets::readFile(data / "copies/a.txt"), "one\n" + std::string(2047, 'x') + "\n");
    EXPECT_TRUE(global<bool>("deleted"));
    EXPECT_FALSE(fs::exists(data / "notes/b.bin"));
    // DeleteFile got an absolute path for this one; that is accepted when it leads into the data
    // folder.
    EXPECT_FALSE(fs::exists(data / "notes/a.txt"));
    for (const auto& e : engineErrors) EXPECT_EQ(e.find("refused"), std::string::npos) << e;
}

// Every way out of the data folder is refused: the member's error is logged, the call gives nil and
// nothing outside is made, changed or removed.
TEST_F(ScriptFilesTest, APathOrURLOutsideTheDataFolderIsRefused) {
    fs::create_directories(data / "notes");
    // The folder and the file exist so that a refusal can't be mistaken for a call that failed on
    // a missing source or target.
    ASSERT_TRUE(assets::writeFileAtomic(data / "notes/mine.txt", "mine"));
    struct Case {
        const char* call;    // sets `got`
        const char* member;  // named by the error
    };
    // The cases leave by "..", absolute paths, the link, backslashes and URL schemes. DATA ..
    // "/../outside/" begins with the data folder's own text, so comparing prefixes would not be
    // enough to refuse it. Each run of four backslashes becomes two in the Lua source and one in
    // the path. Where a download's path is under test its URL is plain http, so the path alone is
    // at fault.
    const Case cases[] = {
        {"got = F.CreateFile('../', 'escape.txt', 'x')", "FileHelper.CreateFile"},
        {"got = F.CreateFile('notes/', '../../escape.txt', 'x')", "FileHelper.CreateFile"},
        {"got = F.CreateFile(OUTSIDE .. '/', 'escape.txt', 'x')", "FileHelper.CreateFile"},
        {"got = F.CreateFile('link/', 'escape.txt', 'x')", "FileHelper.CreateFile"},
        {"got = F.CreateDirIfNotExists('..\\\\escape\\\\x')", "FileHelper.CreateDirIfNotExists"},
        {"got = F.CreateFolder('/', 'escape')", "FileHelper.CreateFolder"},
        {"got = F.LoadFile('link/', 'victim.txt')", "FileHelper.LoadFile"},
        {"got = F.CopyFile('link/victim.txt', 'notes', false)", "FileHelper.CopyFile"},
        {"got = F.CopyFile('notes/mine.txt', OUTSIDE, false)", "FileHelper.CopyFile"},
        {"got = F():DeleteFile('link/', 'victim.txt')", "FileHelper.DeleteFile"},
        {"got = F():DeleteFiles('notes', OUTSIDE .. '/victim.txt')", "FileHelper.DeleteFiles"},
        {"got = F():GetFileSize(DATA .. '/../outside/', 'victim.txt')", "FileHelper.GetFileSize"},
        {"got = F():GetAllFileSize('link')", "FileHelper.GetAllFileSize"},
        {"got = F():CreateassetbundleFile('link', 'escape.bin', 'x', 1)", "FileHelper.CreateassetbundleFile"},
        {"got = H():DownLoad('http://127.0.0.1:1/f', 'link', 'escape.bin')", "HttpDownLoad.DownLoad"},
        {"got = H():DownLoad('http://127.0.0.1:1/f', 'notes', '../../escape.bin')", "HttpDownLoad.DownLoad"},
        {"got = H():DownLoad('file:///etc/hostname', 'notes', 'escape.bin')", "HttpDownLoad.DownLoad"},
        {"got = H.GetLength('ftp://127.0.0.1/f')", "HttpDownLoad.GetLength"},
        {"got = F():loadassetbundle('file://' .. OUTSIDE .. '/victim.txt')", "FileHelper.loadassetbundle"},
    };
    const auto before = outsideFiles();
    for (const auto& c : cases) {
        engineErrors.clear();
        // got starts as 1, so a call that ends without assigning it fails the check below.
        // Userdata passes as well as nil.
        ASSERT_TRUE(env.run(
            std::string("local F, H = vell.content.FileHelper, vell.content.HttpDownLoad; got = 1; ") +
                c.call + "; gotNil = got == nil or type(got) == 'userdata'",
            "refused"))
            << c.call << ": " << env.lastError();
        EXPECT_TRUE(global<bool>("gotNil")) << c.call;
        ASSERT_EQ(engineErrors.size(), 1u) << c.call;
        EXPECT_EQ(engineErrors[0].rfind(std::string(c.member) + " refused the ", 0), 0u) << engineErrors[0];
        EXPECT_EQ(outsideFiles(), before) << c.call;
        EXPECT_EQ(assets::readFile(data / "notes/mine.txt"), "mine") << c.call;
        // A copy of the linked file would land inside data, where outsideFiles does not look.
        EXPECT_FALSE(fs::exists(data / "notes/victim.txt")) << c.call;
    }
}

// A script's download from the local test server lands in the data folder, and its callback runs.
TEST_F(ScriptFilesTest, AScriptDownloadsIntoTheDataFolder) {
    RangeFileServer server(patternBytes(6000));
    set("URL", server.url());
    // The download finishes while until ticks frames, not within this script. d is a global, so
    // Lua can't collect the object between the two runs.
    ASSERT_TRUE(env.run(R"(
        d = vell.content.HttpDownLoad()
        length = vell.content.HttpDownLoad.GetLength(URL)
        d:DownLoad(URL, "downloads", "one.bin", function() called = true end)
    )",
                        "download"))
        << env.lastError();
    EXPECT_EQ(global<int>("length"), 6000);
    ASSERT_TRUE(until("d.isDone and called == true")) << env.lastError();
    EXPECT_EQ(assets::readFile(data / "downloads/one.bin"), server.content);

    // In parts: a refused field keeps its value; the merged file lands where the script said.
    ASSERT_TRUE(env.run(R"(
        m = vell.content.MultiHttpDownLoad()
        m.savePath = "../elsewhere"
        m.resourceURL = "file:///etc/hostname"
        refusedPath, refusedUrl = m.savePath, m.resourceURL
        m.savePath = "parts"
        m.FileName = "merged.bin"
        m.ThreadNum = 3
        m.resourceURL = URL
    )",
                        "parts"))
        << env.lastError();
    // The refused assignments raised no script error, or the run above would have failed; the
    // fields simply read as they did before.
    EXPECT_EQ(global<std::string>("refusedPath"), "");
    EXPECT_EQ(global<std::string>("refusedUrl"), "");
    // The script calls nothing to start this download: setting the fields is enough, and the
    // frames ticked here carry it through to the merge.
    ASSERT_TRUE(until("m.IsMerge and m.succeeded")) << env.lastError();
    EXPECT_EQ(assets::readFile(data / "parts/merged.bin"), server.content);
    // Two more frames leave time for the part files to go, which may happen after IsMerge turns
    // true.
    frames(2);
    EXPECT_FALSE(fs::exists(data / "parts/0.dat")) << "the part files are deleted";
}

/*
 * Downloads one file in several parts at once and joins them. onStart settles the paths and calls
 * DownDoad, which fetches the length, lets Init divide it and starts one worker per part.
 * MergeFile then waits over frames for the workers, appends the parts in order to a temporary file
 * and puts that in place of saveFile. The per-part vectors share one index and must be filled
 * before the threads start; after that the workers report through their own atomic flags.
 */
#include "content/resources/MultiHttpDownLoad.h"

#include <filesystem>
#include <fstream>

#include "content/resources/ResMgr.h"
#include "content/resources/WorkerLog.h"
#include "core/DebugTool.h"
#include "engine/assets/Files.h"
#include "engine/assets/HttpFile.h"
#include "engine/runtime/Log.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

namespace fs = std::filesystem;
namespace assets = engine::assets;
using vell::core::DebugTool;

// The format yields 19 characters, so the 32-byte buffer has room for them and the terminator.
std::string nowText() {
    auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y.%m.%d %H:%M:%S", std::localtime(&t));
    return buf;
}

}  // namespace

// Copies the address, so owner.Url must be set by now. The owner is held by plain pointer and must
// outlive the worker's run.
HttpMultiThreadDownload::HttpMultiThreadDownload(MultiHttpDownLoad& owner, int id)
    : threadId(id), url(owner.Url), downLoadObj(&owner) {}

// Runs on a worker thread, so it takes no script replacement.
void HttpMultiThreadDownload::Receive() {
    const auto part = static_cast<std::size_t>(threadId);
    MultiHttpDownLoad& owner = *downLoadObj;
    // Each line names its worker thread, "线程{i}:", beside its own text.
    const std::string thread = "线程" + std::to_string(threadId) + ":";
    const std::string prefix = "线程[" + std::to_string(threadId) + "]";
    // Truncates, so a part left by an earlier run is fetched anew and not continued.
    std::ofstream out(owner.fileNames_[part], std::ios::binary | std::ios::trunc);
    bool ok = static_cast<bool>(out);
    // An empty part is skipped with success: its last position would lie before its first, and 0 -
    // 1 would wrap.
    if (ok && owner.fileSize_[part] > 0) {
        assets::HttpFileOptions options;
        options.stop = &owner.stop_;
        const std::uint64_t first = owner.startPos_[part];
        // The range includes its last byte: start 40 and size 20 ask for 40 to 59.
        const std::uint64_t last = first + owner.fileSize_[part] - 1;
        auto result = assets::httpGetRange(
            url, first, last,
            [&](std::string_view chunk) {
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                workerLog(prefix + " 正在接收 " + std::to_string(chunk.size()), thread);
                return static_cast<bool>(out);
            },
            options);
        // The body's end is the last read, of no bytes.
        if (result.ok) workerLog(prefix + " 正在接收 0", thread);
        // The byte count must match as well, because a successful reply of another length would
        // shift all later parts in the merged file.
        ok = result.ok && result.bytes == owner.fileSize_[part];
        if (!ok)
            engine::runtime::Log::error(prefix + " " + (result.error.empty() ? "short part" : result.error),
                                        thread);
    }
    // Closed before the status is set, so that the merge finds all buffered bytes in the file.
    out.close();
    workerLog(prefix + " 结束!", thread);
    // Must precede the status: MergeFile reads the failure flags once all parts have ended, and
    // would miss one stored later.
    if (!ok) owner.failed_[part]->store(true);
    owner.status_[part]->store(true);
}

void MultiHttpDownLoad::Init(std::uint64_t fileSize) {
    SCRIPT_HOOK(MultiHttpDownLoad, Init, fileSize);
    if (threadNum_ <= 0) threadNum_ = 5;
    const auto n = static_cast<std::uint64_t>(threadNum_);
    // All five lists are rebuilt together, since one index must mean the same part in each.
    fileNames_.clear();
    startPos_.clear();
    fileSize_.clear();
    status_.clear();
    failed_.clear();
    for (std::uint64_t i = 0; i < n; ++i) {
        fileNames_.push_back((fs::path(savePath) / (std::to_string(i) + ".dat")).string());
        startPos_.push_back(i * (fileSize / n));
        // The last part takes the remainder: 103 bytes in 5 parts give 20, 20, 20, 20 and 23,
        // starting at 0, 20, 40, 60 and 80. With 3 bytes the first four parts are empty and the
        // last holds all 3.
        fileSize_.push_back(fileSize / n + (i + 1 == n ? fileSize % n : 0));
        // Atomics cannot be moved, so they sit behind pointers that let the vector grow.
        status_.push_back(std::make_unique<std::atomic<bool>>(false));
        failed_.push_back(std::make_unique<std::atomic<bool>>(false));
    }
}

void MultiHttpDownLoad::onStart() {
    SCRIPT_HOOK(MultiHttpDownLoad, onStart);
    if (savePath.empty()) savePath = ResMgr::store().persistentFolder().string();
    saveFile = (fs::path(savePath) / FileName).string();
    DownDoad();
}

// Neither this nor joinWorkers is replaceable: the threads must be joined before they are destroyed.
void MultiHttpDownLoad::onDestroy() {
    // Set before the join, so that running transfers end early instead of holding up destruction.
    stop_ = true;
    joinWorkers();
}

void MultiHttpDownLoad::joinWorkers() {
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    // Clearing makes a second call harmless, as after a merge followed by onDestroy.
    threads_.clear();
}

void MultiHttpDownLoad::DownDoad() {
    SCRIPT_HOOK(MultiHttpDownLoad, DownDoad);
    DebugTool::Log("开始下载 时间:" + nowText());
    beginTime = std::chrono::system_clock::now();
    // Must come before the workers are made, because each copies Url in its constructor.
    Url = resourceURL;
    if (Url.empty()) {
        DebugTool::LogError("MultiHttpDownLoad has no resourceURL");
        return;
    }
    std::string why;
    // Runs on the calling thread, which waits here until the length is known.
    auto length = assets::httpContentLength(Url, {}, &why);
    if (!length) {
        DebugTool::LogError("cannot get the length of " + Url + ": " + why);
        return;
    }
    std::error_code ec;
    fs::create_directories(savePath, ec);
    // Also replaces a thread count of 0 or less, so the loop below starts at least one worker.
    Init(*length);
    for (int i = 0; i < threadNum_; ++i) {
        // Each worker is a separate allocation, so the pointer given to its thread stays valid
        // while the vector grows.
        workers_.push_back(std::make_unique<HttpMultiThreadDownload>(*this, i));
        threads_.emplace_back([w = workers_.back().get()] { w->Receive(); });
    }
    startRoutine(MergeFile());
}

engine::runtime::Routine MultiHttpDownLoad::MergeFile() {
    SCRIPT_HOOK_ROUTINE(MultiHttpDownLoad, MergeFile);
    auto allEnded = [this] {
        for (const auto& s : status_)
            if (!s->load()) return false;
        return true;
    };
    while (!allEnded()) co_await engine::runtime::nextFrame();
    isMerge_ = true;
    // All parts have reported their end, so this waits just for the threads to return.
    joinWorkers();
    // One failed part discards the whole download: the parts are deleted and saveFile is left
    // untouched.
    for (const auto& f : failed_) {
        if (f->load()) {
            DebugTool::LogError("a part of " + Url + " failed; nothing merged");
            co_await engine::runtime::nextFrame();
            DeleteCacheFiles();
            co_return;
        }
    }
    // Written beside the real name first, so an unfinished merge does not appear as saveFile.
    const fs::path temp = assets::temporaryPathFor(saveFile);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // At least one byte, since a chunk of 0 would read nothing and end each part at once.
        std::vector<char> chunk(std::max<std::size_t>(mergeChunkBytes, 1));
        for (const auto& name : fileNames_) {
            std::ifstream in(name, std::ios::binary);
            while (in && out) {
                in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                // The last read of a part usually falls short and ends the stream, yet its bytes
                // still count and are written before the loop tests the stream again.
                const auto n = in.gcount();
                if (n <= 0) break;
                buffSize = static_cast<int>(n);
                out.write(chunk.data(), n);
                // One chunk per frame keeps a large merge from blocking the frame loop.
                co_await engine::runtime::nextFrame();
            }
        }
        // Flushed before the check, so a write error still held in the buffer counts as failure.
        out.flush();
        succeeded_ = static_cast<bool>(out);
    }
    // Runs after the block has closed the temporary file, and only when it was written in full.
    if (succeeded_) succeeded_ = assets::replaceFile(temp, saveFile);
    if (!succeeded_) {
        assets::removeFile(temp);
        DebugTool::LogError("cannot write " + saveFile);
    }
    DebugTool::Log("接受完毕!!!结束时间:" + nowText());
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - beginTime)
            .count();
    DebugTool::LogError("下载耗时:" + std::to_string(seconds));
    co_await engine::runtime::nextFrame();
    // The parts go even when the merge failed, so a new attempt downloads them again.
    DeleteCacheFiles();
}

void MultiHttpDownLoad::DeleteCacheFiles() {
    SCRIPT_HOOK(MultiHttpDownLoad, DeleteCacheFiles);
    for (const auto& name : fileNames_) {
        engine::runtime::Log::info("Delete File " + name + " OK!");
        assets::removeFile(name);
    }
}

}  // namespace vell::content

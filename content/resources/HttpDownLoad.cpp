/*
 * Downloads a URL into a file on a worker thread, continuing after the bytes already on disk.
 * DownLoad ends and joins an earlier worker, resets the state and starts run, which asks for the
 * full length, appends the missing range and reports completion once the file has that length. The
 * worker shares the atomics for progress, completion and stopping with its owner, and the error
 * text under mutex_.
 */
#include "content/resources/HttpDownLoad.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "content/resources/WorkerLog.h"
#include "core/DebugTool.h"
#include "engine/assets/Files.h"
#include "engine/assets/HttpFile.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

namespace assets = engine::assets;

// The transfer keeps the pointer to read the current flag, so stop must outlive the request; null
// means that it cannot be stopped from outside.
assets::HttpFileOptions options(const std::atomic<bool>* stop) {
    assets::HttpFileOptions o;
    o.connectTimeoutMs = HttpDownLoad::TimeOutWait;
    o.stallTimeoutMs = HttpDownLoad::ReadWriteTimeOut;
    o.stop = stop;
    return o;
}

}  // namespace

HttpDownLoad::~HttpDownLoad() {
    // Set before the join, otherwise destruction would wait for the whole transfer. The join must
    // finish before the members the worker uses are gone.
    isStop_ = true;
    wait();
}

void HttpDownLoad::Close() {
    SCRIPT_HOOK(HttpDownLoad, Close);
    // Returns without waiting. The bytes written so far stay in the file for the next DownLoad.
    isStop_ = true;
}

// Not replaceable: the destructor and the next download rely on the join.
void HttpDownLoad::wait() {
    // Joining a thread that was not started or is already joined would throw, hence the test.
    if (thread_.joinable()) thread_.join();
}

std::string HttpDownLoad::error() const {
    SCRIPT_HOOK(HttpDownLoad, error);
    std::lock_guard lock(mutex_);
    return error_;
}

void HttpDownLoad::fail(std::string why) {
    // Logged before the lock is taken and before why is moved from.
    engine::runtime::Log::error(why);
    std::lock_guard lock(mutex_);
    error_ = std::move(why);
}

std::optional<std::uint64_t> HttpDownLoad::GetLength(const std::string& url) {
    SCRIPT_HOOK_STATIC(HttpDownLoad, GetLength, url);
    workerLog(url);
    // Runs on the calling thread and blocks it; with a null stop flag, Close has no effect on it.
    return assets::httpContentLength(url, options(nullptr));
}

void HttpDownLoad::DownLoad(const std::string& url, const std::string& savePath, const std::string& fileName,
                            std::function<void()> callBack, int threadPriority) {
    SCRIPT_HOOK(HttpDownLoad, DownLoad, url, savePath, fileName, callBack, threadPriority);
    // The order matters: the old worker must see the flag and end before it is cleared, or two
    // workers could append to one file.
    isStop_ = true;
    wait();
    isStop_ = false;
    isDone_ = false;
    {
        std::lock_guard lock(mutex_);
        error_.clear();
    }
    // The callback is handed to the main thread of the running engine.
    std::function<void()> done;
    if (callBack) {
        auto* engine = engine::runtime::Engine::current();
        if (engine) {
            // The weak pointer lets the engine go away during the download; the callback is then
            // dropped.
            done = [queue = std::weak_ptr(engine->mainThread()), callBack = std::move(callBack)] {
                if (auto q = queue.lock()) q->post(callBack);
            };
        } else {
            // Without an engine the callback runs directly on the worker thread.
            done = std::move(callBack);
        }
    }
    thread_ = std::thread(
        [this, url, savePath, fileName, done = std::move(done)] { run(url, savePath, fileName, done); });
}

void HttpDownLoad::run(std::string url, std::string savePath, std::string fileName,
                       std::function<void()> callBack) {
    // Runs on the worker thread, so it takes no script replacement.
    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    std::filesystem::create_directories(savePath, ec);
    const std::filesystem::path file = std::filesystem::path(savePath) / fileName;
    // A missing file counts as 0 bytes, so a new download and a resumed one take the same path.
    std::uint64_t offset = assets::fileSize(file).value_or(0);
    workerLog(url + " " + fileName);
    std::string why;
    auto length = assets::httpContentLength(url, options(&isStop_), &why);
    if (!length) return fail("cannot get the length of " + url + ": " + why);
    // With 1572864 of 5242880 bytes present this shows 1M done and 3M left, both rounded down. The
    // min keeps the unsigned subtraction from wrapping, as the test for a longer file comes after
    // it.
    engine::runtime::Log::info("<color=red>文件:" + fileName + " 已下载" + std::to_string(offset / 1048576) +
                               "M，剩余" + std::to_string((*length - std::min(offset, *length)) / 1048576) +
                               "M</color>");
    if (offset > *length) return fail(file.string() + " is longer than " + url + "; not a part of it");
    if (offset < *length) {
        // Append mode puts the first received byte right behind the existing ones, matching the
        // range that starts at offset.
        std::ofstream out(file, std::ios::binary | std::ios::app);
        if (!out) return fail("cannot write " + file.string());
        const std::uint64_t total = *length;
        auto result = assets::httpGetRange(
            url, offset, std::nullopt,
            [&](std::string_view chunk) {
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                if (!out) return false;
                offset += chunk.size();
                // Measured against the whole file, so a resumed download does not begin at 0.
                progress_ = static_cast<float>(static_cast<double>(offset) / static_cast<double>(total));
                return true;
            },
            options(&isStop_));
        out.close();
        // A requested stop is no error, so it leaves why empty and error() as it was.
        if (!result.ok && !result.stopped) why = result.error;
    }
    progress_ =
        *length == 0 ? 1.0f : static_cast<float>(static_cast<double>(offset) / static_cast<double>(*length));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    workerLog("耗时: " + std::to_string(ms));
    // Also true when the file was complete from the start; the callback then runs without a
    // transfer.
    if (offset == *length) {
        // Set first, so the callback already finds isDone() true.
        isDone_ = true;
        if (callBack) callBack();
        return;
    }
    if (!why.empty()) fail("download of " + url + " failed: " + why);
    workerLog("download finished");
}

}  // namespace vell::content

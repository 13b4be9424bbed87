#include "content/resources/ResUpdate.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <limits>
#include <optional>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/transport/CurlHttpClient.h"
#include "net/HttpNetWork.h"

namespace vell::content {

namespace {

namespace assets = engine::assets;
using engine::runtime::nextFrame;
using engine::runtime::Routine;
using engine::transport::HttpClient;
using engine::transport::HttpResponse;
using vell::core::DebugTool;
using vell::core::GameConfig;

// What the update keeps for the run: whether it has finished, and its HTTP client.
struct UpdateRun {
    bool finished = false;
    std::shared_ptr<HttpClient> http;
    IResUpdateUI* ui = nullptr;
    core::CallbackList<> startEvent, finishEvent;
    double updateBoundSeconds = 120;
    std::chrono::seconds stallSeconds{10};
};

std::shared_ptr<HttpClient>& httpSlot() {
    return core::Run::state<UpdateRun>().http;
}

IResUpdateUI*& progressSlot() {
    return core::Run::state<UpdateRun>().ui;
}

}  // namespace

double& ResUpdate::updateBoundSeconds() {
    return core::Run::state<UpdateRun>().updateBoundSeconds;
}

std::chrono::seconds& ResUpdate::stallSeconds() {
    return core::Run::state<UpdateRun>().stallSeconds;
}

bool& ResUpdate::resUpdateFinish() {
    return core::Run::state<UpdateRun>().finished;
}

HttpClient& ResUpdate::httpClient() {
    auto& slot = httpSlot();
    if (!slot) {
        // Replies go to the main thread of the engine running now; without one they are dropped.
        std::weak_ptr<engine::runtime::MainThreadQueue> queue;
        if (auto* engine = engine::runtime::Engine::current()) queue = engine->mainThread();
        slot = std::make_shared<engine::transport::CurlHttpClient>([queue](std::function<void()> task) {
            if (auto q = queue.lock()) q->post(std::move(task));
        });
    }
    return *slot;
}

namespace {

// Local time in 100-nanosecond units since the start of year 1: it only defeats caches.
std::string ticksNow() {
    using namespace std::chrono;
    constexpr long long kEpochTicks = 621355968000000000LL;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return std::to_string(kEpochTicks + since);
}

bool successful(const HttpResponse& r) {
    return r.ok() && r.status >= 200 && r.status < 300;
}

std::string withoutServerVersion(std::string text, const std::string& serverVersion) {
    const std::string prefix = serverVersion + ".";
    for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
    return text;
}

// A download may be as long as its entry's "size" says, or any length without one.
std::size_t maxBytesOf(const VersionEntry& entry) {
    const std::string_view text = entryValue(entry, "size");
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::numeric_limits<std::size_t>::max();
    return size;
}

void deleteDownloadedBundles(const std::filesystem::path& persistent) {
    for (const auto& file : assets::listFiles(persistent / "Assets", ".assetbundle"))
        assets::removeFile(file);
}

// An atomic write of a whole file on a worker thread; its result once it has ended.
std::future<bool> writeOnWorker(std::filesystem::path file, std::string bytes) {
    return std::async(std::launch::async, [file = std::move(file), bytes = std::move(bytes)] {
        return assets::writeFileAtomic(file, bytes);
    });
}

}  // namespace

core::CallbackList<>& ResUpdate::startEvent() {
    return core::Run::state<UpdateRun>().startEvent;
}

core::CallbackList<>& ResUpdate::finishEvent() {
    return core::Run::state<UpdateRun>().finishEvent;
}

void ResUpdate::setHttpClient(std::shared_ptr<HttpClient> client) {
    SCRIPT_HOOK_STATIC(ResUpdate, setHttpClient, client);
    httpSlot() = std::move(client);
}

engine::runtime::Subscription ResUpdate::setProgressUI(IResUpdateUI& ui) {
    SCRIPT_HOOK_STATIC(ResUpdate, setProgressUI, ui);
    progressSlot() = &ui;
    return engine::runtime::Subscription([target = &ui] {
        if (progressSlot() == target) progressSlot() = nullptr;
    });
}

void ResUpdate::updateProgress(float progress) {
    SCRIPT_HOOK_STATIC(ResUpdate, updateProgress, progress);
    if (auto* ui = progressSlot()) ui->setProgress(progress);
}

void ResUpdate::doFinish() {
    SCRIPT_HOOK_STATIC(ResUpdate, doFinish);
    finishEvent()();
}

void ResUpdate::onStart() {
    SCRIPT_HOOK(ResUpdate, onStart);
    startRoutine(checkUpdateResFromServer());
}

std::future<bool> ResUpdate::ReplaceLocalRes(std::filesystem::path strPath, std::string data) {
    SCRIPT_HOOK_STATIC(ResUpdate, ReplaceLocalRes, strPath, data);
    DebugTool::Log("ReplaceLocalRes~~~~~~~~start");
    if (data.empty()) {
        std::promise<bool> nothing;
        nothing.set_value(false);
        return nothing.get_future();
    }
    return writeOnWorker(std::move(strPath), std::move(data));
}

Routine ResUpdate::waitForWrite(std::future<bool>& write, bool& written, double& deadline) {
    SCRIPT_HOOK_ROUTINE(ResUpdate, waitForWrite, write, written, deadline);
    const double from = engine().time().time();
    // A replacement of ReplaceLocalRes may hand back no write at all: that is a failed one.
    auto ended = [&write] {
        return !write.valid() || write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    co_await engine::runtime::waitUntil(ended);
    written = write.valid() && write.get();
    deadline += engine().time().time() - from;
}

std::string ResUpdate::installedHotFixAddress() {
    SCRIPT_HOOK_STATIC(ResUpdate, installedHotFixAddress);
    return assets::readFile(ResMgr::store().persistentFolder() / kVersionAddressFileName).value_or("");
}

void ResUpdate::finish() {
    SCRIPT_HOOK(ResUpdate, finish);
    TableLoadObserver observer;
    observer.progress = [](float p) { updateProgress(p); };
    observer.finished = [] { doFinish(); };
    ProtoDatabase::getInstance().initData(std::move(observer));
}

Routine ResUpdate::DownLoad(std::string url, double countTime,
                            std::shared_ptr<std::optional<HttpResponse>> response, std::size_t maxBytes) {
    SCRIPT_HOOK_ROUTINE(ResUpdate, DownLoad, url, countTime, response, maxBytes);
    DebugTool::Log("downLoadFrom url=" + core::utf8::printable(url));
    auto done = std::make_shared<std::optional<HttpResponse>>();
    engine::transport::HttpRequest request;
    request.url = url;
    request.timeout = std::chrono::milliseconds(static_cast<long long>(countTime * 1000));
    request.maxBytes = maxBytes;
    request.stallTimeout = stallSeconds();
    httpClient().send(std::move(request), [done](HttpResponse r) { *done = std::move(r); });
    double left = countTime;
    while (!*done) {
        co_await nextFrame();
        left -= engine().time().deltaTime();
        if (left <= 0 && !*done) {
            DebugTool::Log("downLoadFrom url time out " + core::utf8::printable(url));
            co_return;  // a time-out is a failure only; a late answer is dropped
        }
    }
    *response = std::move(*done);
}

Routine ResUpdate::DownLoad(std::string url, HandleFinishDownload finishFun, double countTime) {
    SCRIPT_HOOK_ROUTINE(ResUpdate, DownLoad, url, finishFun, countTime);
    auto done = std::make_shared<std::optional<HttpResponse>>();
    engine::transport::HttpRequest request;
    request.url = std::move(url);
    request.timeout = std::chrono::milliseconds(static_cast<long long>(countTime * 1000));
    httpClient().send(std::move(request), [done](HttpResponse r) { *done = std::move(r); });
    double left = countTime;
    while (!*done) {
        co_await nextFrame();
        left -= engine().time().deltaTime();
        if (left <= 0) {
            if (finishFun) finishFun(*done ? &**done : nullptr, true);
            co_return;
        }
    }
    if (finishFun) finishFun(&**done, false);
}

Routine ResUpdate::checkUpdateResFromServer() {
    SCRIPT_HOOK_ROUTINE(ResUpdate, checkUpdateResFromServer);
    startEvent()();
    double deadline = engine().time().time() + updateBoundSeconds();
    const std::filesystem::path persistent = ResMgr::store().persistentFolder();
    const std::filesystem::path localVersionFile = persistent / GameConfig::VERSION_FILE_NAME();

    std::string newVersion = GameConfig::smallVersion();
    std::string serverVersionTxt;
    std::string lastVersion = GameConfig::serverVersion() + "." + GameConfig::smallVersion();
    std::int64_t serverSmall = 0;

    // The installed version. A file that does not parse is treated as stale.
    const bool localExists = assets::isFile(localVersionFile);
    bool localBroken = false;
    if (localExists) {
        std::string error;
        auto text = assets::readFile(localVersionFile);
        auto parsed = text ? parseVersionFile(*text, &error) : std::nullopt;
        if (parsed) {
            localResVersionDict_ = parsed->files;
            lastVersion = parsed->version;
        } else {
            DebugTool::LogError("the installed version file is unreadable (" + error +
                                "); downloading again");
            localBroken = true;
        }
    }

    const bool found = lastVersion.find(GameConfig::serverVersion()) != std::string::npos;
    bool stale = !found || localBroken;
    lastVersion = withoutServerVersion(lastVersion, GameConfig::serverVersion());
    auto lastSmall = smallVersionOf(lastVersion, GameConfig::serverVersion());
    if (!lastSmall) {
        DebugTool::Log("本地上次更新的文件有错误==================跳过更新");
        resUpdateFinish() = true;
        finish();
        co_return;
    }
    const std::int64_t builtinSmall =
        smallVersionOf(GameConfig::smallVersion(), GameConfig::serverVersion()).value_or(0);
    if (found && !localBroken && builtinSmall > *lastSmall)
        stale = true;
    else if (!localBroken)
        newVersion = lastVersion;
    if (localExists && stale) {
        deleteDownloadedBundles(persistent);
        lastVersion = GameConfig::smallVersion();
        lastSmall = builtinSmall;
        newVersion = GameConfig::smallVersion();
        assets::removeFile(localVersionFile);
        assets::removeFile(persistent / kVersionAddressFileName);
    }

    // Nothing can be stored: the update ends at once with what is installed.
    if (!assets::canWriteIn(persistent / "Assets")) {
        DebugTool::LogError("the data folder " + persistent.string() +
                            " cannot be written; no resources are downloaded, the installed ones are used");
        resUpdateFinish() = true;
        GameConfig::smallVersion() = newVersion;
        finish();
        co_return;
    }

    // The server's version file.
    const std::string versionUrl = GameConfig::getServerVersionUrl();
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    std::optional<VersionFile> server;
    std::string failure;
    if (GameConfig::resUpdateURL().empty())
        failure = "no hot-fix address";
    else
        co_await DownLoad(versionUrl + "?a=" + ticksNow(), std::min(30.0, updateBoundSeconds()), answer,
                          core::HttpNetWork::kMaxReplyBytes);
    if (!failure.empty()) {
    } else if (!*answer)
        failure = "time out";
    else if (!successful(**answer))
        failure =
            (*answer)->error.empty() ? "HTTP status " + std::to_string((*answer)->status) : (*answer)->error;
    else if (server = parseVersionFile((*answer)->body, &failure); !server)
        failure = "malformed version file: " + failure;
    if (!failure.empty()) {
        updateProgress(1);
        DebugTool::Log("download  from " + core::utf8::printable(versionUrl) + " Fail.error msg: -> " +
                       core::utf8::printable(failure));
    } else {
        serverResVersionDict_ = server->files;
        auto small = server->version.find(GameConfig::serverVersion()) != std::string::npos
                         ? smallVersionOf(server->version, GameConfig::serverVersion())
                         : std::nullopt;
        if (!small) {
            DebugTool::Log("热更新目录有错==================请联系客服");
            resUpdateFinish() = true;
            finish();
            co_return;
        }
        serverSmall = *small;
        serverVersionTxt = (*answer)->body;
    }

    // The files to fetch.
    struct Job {
        const VersionEntry* entry;
        std::filesystem::path file;
        int tries = 0;
    };
    std::deque<Job> queue;
    const std::string installedVersion = newVersion;
    if (serverSmall <= *lastSmall) {
        serverVersionTxt.clear();
    } else {
        newVersion = withoutServerVersion(server->version, GameConfig::serverVersion());
        for (const auto& entry : serverResVersionDict_) {
            std::string error;
            auto file = localFileOf(entry, persistent, &error);
            if (!file) {
                DebugTool::LogError("skipped version entry: " + core::utf8::printable(error));
                continue;
            }
            const std::string_view resPath = entryValue(entry, "resPath");
            bool known = false;
            for (const auto& local : localResVersionDict_)
                known = known || entryValue(local, "resPath") == resPath;
            if (!known && assets::isFile(*file)) assets::removeFile(*file);
            if (!assets::isFile(*file)) queue.push_back({&entry, *file});
        }
    }

    bool incomplete = false;
    bool outOfTime = false;
    if (!queue.empty()) {
        const std::size_t totalFiles = queue.size();
        // A file that failed goes to the back of the queue until its last try.
        const auto failed = [&](Job job, const std::string& url, const std::string& why) {
            DebugTool::Log("downLoadFrom url Faile " + core::utf8::printable(url) + " (" +
                           core::utf8::printable(why) + ")");
            if (outOfTime) return;
            if (++job.tries < kMaxTries) {
                queue.push_back(job);
            } else {
                DebugTool::LogError("giving up on " + core::utf8::printable(url) + " after " +
                                    std::to_string(kMaxTries) +
                                    " tries; the update is retried at the next start");
                incomplete = true;
            }
        };
        // One file is written while the next one downloads.
        struct Writing {
            Job job;
            std::string url;
            std::future<bool> done;
        };
        std::optional<Writing> writing;
        while (!queue.empty() || writing) {
            std::optional<Job> job;
            std::string url;
            auto response = std::make_shared<std::optional<HttpResponse>>();
            if (!queue.empty()) {
                const double left = deadline - engine().time().time();
                if (left <= 0) {
                    DebugTool::LogError("the resource update took longer than " +
                                        std::to_string(static_cast<int>(updateBoundSeconds())) +
                                        " s; the installed version is kept and retried at the next start");
                    incomplete = outOfTime = true;
                    queue.clear();
                } else {
                    job = queue.front();
                    queue.pop_front();
                    url = GameConfig::getResUrl() + "/" + std::string(entryValue(*job->entry, "resPath"));
                    co_await DownLoad(url, std::min(kDownloadSeconds, left), response,
                                      maxBytesOf(*job->entry));
                    co_await nextFrame();
                }
            }
            if (writing) {
                bool written = false;
                co_await waitForWrite(writing->done, written, deadline);
                if (written) {
                    const std::size_t left = queue.size() + (job ? 1 : 0);
                    const float progress = 1.0f - static_cast<float>(left) / static_cast<float>(totalFiles);
                    updateProgress(std::round(progress * 100.0f) / 100.0f);
                } else {
                    failed(writing->job, writing->url, "cannot write " + writing->job.file.string());
                }
                writing.reset();
            }
            if (!job) continue;
            std::string why;
            if (!*response)
                why = "time out";
            else if (!successful(**response))
                why = (*response)->error.empty() ? "HTTP status " + std::to_string((*response)->status)
                                                 : (*response)->error;
            else if (!matchesEntry(*job->entry, (*response)->body, &why))
                why = "content check failed: " + why;
            if (!why.empty()) {
                failed(*job, url, why);
                continue;
            }
            DebugTool::Log("downLoadFrom url sucess " + core::utf8::printable(url));
            writing = Writing{*job, url, ReplaceLocalRes(job->file, std::move((*response)->body))};
        }
        updateProgress(0);
    }

    if (incomplete) {
        newVersion = installedVersion;
    } else if (!serverVersionTxt.empty()) {
        // The old address record goes first: a failure on the way leaves none rather than a wrong one.
        const auto address = persistent / kVersionAddressFileName;
        assets::removeFile(address);
        auto version = writeOnWorker(localVersionFile, serverVersionTxt);
        bool written = false;
        co_await waitForWrite(version, written, deadline);
        if (!written) {
            DebugTool::LogError("cannot write " + localVersionFile.string());
            newVersion = installedVersion;
        } else {
            auto recorded = writeOnWorker(address, GameConfig::resUpdateURL());
            co_await waitForWrite(recorded, written, deadline);
            if (!written)
                DebugTool::LogError("cannot record the hot-fix address in " + address.string() +
                                    "; downloaded scripts run again after the next update");
        }
    }
    resUpdateFinish() = true;
    GameConfig::smallVersion() = newVersion;
    finish();
}

}  // namespace vell::content

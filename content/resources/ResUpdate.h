// The resource hot update (its addresses and versions are GameConfig's): compares the server's version file
// with the installed one, downloads every changed file into the persistent folder, writes the new version
// file last and then starts the config-table load. Its start and finish events run their handlers in the
// order of subscription; an error stops the later ones.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/VersionFile.h"
#include "core/Callback.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Subscription.h"
#include "engine/transport/HttpClient.h"

namespace vell::content {

// The progress display of the update (the enter window): 0 to 1.
class IResUpdateUI {
  public:
    virtual ~IResUpdateUI() = default;
    virtual void setProgress(float progress) = 0;
};

class ResUpdate : public engine::runtime::Component {
  public:
    static core::CallbackList<>& startEvent();
    static core::CallbackList<>& finishEvent();
    // Set when the update itself has ended (before the config tables load).
    static bool& resUpdateFinish();
    // Tries per file before the update gives up on it (and keeps the installed version).
    static constexpr int kMaxTries = 3;
    // Seconds one file may take.
    static constexpr double kDownloadSeconds = 90;
    // Seconds the whole update may take; after them the installed version is kept and the tables load.
    static double& updateBoundSeconds();
    // A transfer that moves no bytes for this long fails like a time-out.
    static std::chrono::seconds& stallSeconds();

    // The HTTP service of the update; the engine's libcurl client unless set.
    static void setHttpClient(std::shared_ptr<engine::transport::HttpClient> client);
    static engine::transport::HttpClient& httpClient();
    // Shows the progress on `ui` until the handle ends.
    [[nodiscard]] static engine::runtime::Subscription setProgressUI(IResUpdateUI& ui);
    static void updateProgress(float progress);

    // Tells every subscriber of the finish event; the config loader calls it after its last table.
    static void doFinish();

    // Beside the installed version file, the hot-fix address it was downloaded from.
    static constexpr const char* kVersionAddressFileName = "version.address";
    // That address; empty when none is recorded.
    static std::string installedHotFixAddress();

    // The versions parsed from the installed and the server's version file.
    const std::vector<VersionEntry>& localResVersionDict() const { return localResVersionDict_; }
    const std::vector<VersionEntry>& serverResVersionDict() const { return serverResVersionDict_; }

    // The response (none when it never came) and whether the time ran out first.
    using HandleFinishDownload =
        std::function<void(const engine::transport::HttpResponse* request, bool isTimeout)>;
    // One GET with a time limit in frame seconds and one handler: when the time runs out the
    // handler gets the time-out at once, whether or not the answer is there; otherwise the answer.
    engine::runtime::Routine DownLoad(std::string url, HandleFinishDownload finishFun, double countTime);

  protected:
    void onStart() override;

  private:
    engine::runtime::Routine checkUpdateResFromServer();
    // One GET with a time limit in frame seconds; `response` is none after a time-out. A reply longer
    // than maxBytes fails.
    engine::runtime::Routine DownLoad(
        std::string url, double countTime,
        std::shared_ptr<std::optional<engine::transport::HttpResponse>> response, std::size_t maxBytes);
    // Stores downloaded bytes as the whole new content of a local file (through a temporary file, so
    // no half-written file is ever in place) on a worker thread, so that its sync to the disk holds up
    // no frame. The result is false when there is nothing to store or the write failed.
    static std::future<bool> ReplaceLocalRes(std::filesystem::path strPath, std::string data);
    // Waits over frames until a write has ended; the frames spent waiting for the disk move `deadline`
    // on, so that the update's bound counts the time spent on the server. `written` is its result.
    engine::runtime::Routine waitForWrite(std::future<bool>& write, bool& written, double& deadline);
    // Starts the config-table load, whose end raises doFinish.
    void finish();

    std::vector<VersionEntry> localResVersionDict_;
    std::vector<VersionEntry> serverResVersionDict_;
};

}  // namespace vell::content

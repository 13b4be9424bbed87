// The resource hot update (its addresses and versions are GameConfig's): compares the server's version file
// with the installed one, downloads every changed file into the persistent folder, writes the new version
// file last and then starts the config-table load. Its start and finish events run their handlers in the
// order of subscription; an error stops the later ones.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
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
    static inline bool resUpdateFinish = false;
    // Tries per file before the update gives up on it (and keeps the installed version).
    static constexpr int kMaxTries = 3;
    // Seconds one file may take.
    static constexpr double kDownloadSeconds = 90;

    // The HTTP service of the update; the engine's libcurl client unless set.
    static void setHttpClient(std::shared_ptr<engine::transport::HttpClient> client);
    static engine::transport::HttpClient& httpClient();
    // Shows the progress on `ui` until the handle ends.
    [[nodiscard]] static engine::runtime::Subscription setProgressUI(IResUpdateUI& ui);
    static void updateProgress(float progress);

    // Tells every subscriber of the finish event; the config loader calls it after its last table.
    static void doFinish();

    // The versions parsed from the installed and the server's version file.
    const std::vector<VersionEntry>& localResVersionDict() const { return localResVersionDict_; }
    const std::vector<VersionEntry>& serverResVersionDict() const { return serverResVersionDict_; }

  protected:
    void onStart() override;

  private:
    engine::runtime::Routine checkUpdateResFromServer();
    // One GET with a time limit in frame seconds; `response` is none after a time-out.
    engine::runtime::Routine DownLoad(
        std::string url, double countTime,
        std::shared_ptr<std::optional<engine::transport::HttpResponse>> response);
    // Stores downloaded bytes as the whole new content of a local file (through a temporary file);
    // false when there is nothing to store or the write failed.
    static bool ReplaceLocalRes(const std::filesystem::path& strPath, std::string_view data);
    // The same with the write on a worker thread, so that syncing the file to the disk holds up no
    // frame; the outcome once it is written.
    static std::future<bool> replaceInBackground(std::filesystem::path strPath, std::string data);
    // Starts the config-table load, whose end raises doFinish.
    void finish();

    std::vector<VersionEntry> localResVersionDict_;
    std::vector<VersionEntry> serverResVersionDict_;
};

}  // namespace vell::content

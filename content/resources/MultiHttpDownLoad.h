// A download split into byte ranges fetched on several threads, one part file each, merged over
// frames into one file. Part files live beside the merged file; a failed part leaves no merged file.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Component.h"

namespace vell::content {

class MultiHttpDownLoad;

// One worker: fetches the byte range of its part into its part file.
class HttpMultiThreadDownload {
  public:
    HttpMultiThreadDownload(MultiHttpDownLoad& owner, int threadId);
    void Receive();

    int threadId;
    std::string url;
    MultiHttpDownLoad* downLoadObj;
    int buffSize = 1024;
};

class MultiHttpDownLoad : public engine::runtime::Component {
  public:
    std::string savePath;
    std::string FileName = "ClickEffect.apk";
    std::string resourceURL;  // what is downloaded; nothing when empty
    std::string saveFile;
    std::string Url;
    int buffSize = 1024;
    std::size_t mergeChunkBytes = 512;  // bytes copied per frame while merging
    std::chrono::system_clock::time_point beginTime;

    int ThreadNum() const { return threadNum_; }
    void setThreadNum(int n) { threadNum_ = n; }
    bool IsMerge() const { return isMerge_; }
    // Set once the merged file is complete (and false after a failed part).
    bool succeeded() const { return succeeded_; }

    const std::vector<std::string>& FileNames() const { return fileNames_; }
    const std::vector<std::uint64_t>& StartPos() const { return startPos_; }
    const std::vector<std::uint64_t>& FileSize() const { return fileSize_; }
    bool ThreadStatus(int part) const { return status_[static_cast<std::size_t>(part)]->load(); }

    // Computes the parts: ThreadNum 0 becomes 5; part i starts at i * (fileSize / n) and holds
    // fileSize / n bytes, the last one also the remainder.
    void Init(std::uint64_t fileSize);
    void DownDoad();
    void DeleteCacheFiles();

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    friend class HttpMultiThreadDownload;
    engine::runtime::Routine MergeFile();
    void joinWorkers();

    int threadNum_ = 0;
    bool isMerge_ = false;
    bool succeeded_ = false;
    std::vector<std::string> fileNames_;
    std::vector<std::uint64_t> startPos_;
    std::vector<std::uint64_t> fileSize_;
    std::vector<std::unique_ptr<std::atomic<bool>>> status_;
    std::vector<std::unique_ptr<std::atomic<bool>>> failed_;
    std::atomic<bool> stop_{false};
    std::vector<std::unique_ptr<HttpMultiThreadDownload>> workers_;
    std::vector<std::thread> threads_;
};

}  // namespace vell::content

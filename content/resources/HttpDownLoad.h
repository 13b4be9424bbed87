// A resumable download of one URL into a file on a background thread: bytes already in the file are
// kept and only the rest is requested (an HTTP range). The completion callback runs on the main
// thread of the engine that is running when the download starts.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vell::content {

class HttpDownLoad {
  public:
    static constexpr int ReadWriteTimeOut = 2000;  // milliseconds without a byte
    static constexpr int TimeOutWait = 5000;       // milliseconds to connect

    HttpDownLoad() = default;
    // Stops the transfer and waits for the worker thread.
    ~HttpDownLoad();
    HttpDownLoad(const HttpDownLoad&) = delete;
    HttpDownLoad& operator=(const HttpDownLoad&) = delete;

    float progress() const { return progress_.load(); }
    bool isDone() const { return isDone_.load(); }
    // Why the last download did not complete; empty while running or after success.
    std::string error() const;

    // Starts (or continues) the download of `url` into savePath + "/" + fileName on a new thread.
    // `threadPriority` is accepted for compatibility; the thread runs at normal priority.
    void DownLoad(const std::string& url, const std::string& savePath, const std::string& fileName,
                  std::function<void()> callBack = {}, int threadPriority = 0);
    // The content length answered to a HEAD request; none when unknown.
    static std::optional<std::uint64_t> GetLength(const std::string& url);
    // The worker stops reading at the next chunk.
    void Close();
    // Waits for the worker thread to end.
    void wait();

  private:
    void run(std::string url, std::string savePath, std::string fileName, std::function<void()> callBack);
    void fail(std::string why);

    std::atomic<float> progress_{0};
    std::atomic<bool> isDone_{false};
    std::atomic<bool> isStop_{false};
    mutable std::mutex mutex_;
    std::string error_;
    std::thread thread_;
};

}  // namespace vell::content

/*
 * Declares HTTP requests and file downloads through the platform, each answered by an awaitable.
 * The downloads also take a progress callback, and they differ in how they tell progress and
 * outcome.
 */
#pragma once
// The platform SDK's "NetService" service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/services/Records.h"

namespace Orrin::Services {

class INetService {
  public:
    static std::string CrossName() { return "Orrin.Services.INetService"; }
    static constexpr const char* NativeAlias = "NetService";
    // cdnDownload has the same spelling on both sides because the C++ method itself starts in
    // lower case.
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"httpPost", "HttpPost"},
            {"httpGet", "HttpGet"},
            {"download", "Download"},
            {"cdnDownload", "cdnDownload"},
        };
    }

    virtual ~INetService() = default;
    virtual std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>> HttpPost(const HttpRequestInfo& info) = 0;
    // Takes the same record as HttpPost(), whose Method member starts as "POST" unless the caller
    // sets it.
    virtual std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>> HttpGet(const HttpRequestInfo& info) = 0;
    // onProcess is given a getter and not a number: the callback calls it to read the progress as
    // an int.
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Download(
        const DownloadInfo& downloadInfo, const std::function<void(std::function<int()>)>& onProcess) = 0;
    // Progress here is a pair of 64-bit counts, and the result is a Try, so the reason and text of
    // a failure can come back as a value.
    virtual std::shared_ptr<Base::Api::IAwaitable<Try<Base::Boxed::CrossBool, DownloadError>>> cdnDownload(
        const DownloadInfo& downloadInfo,
        const std::function<void(std::function<DownloadProgress()>)>& onProcess) = 0;
};

}  // namespace Orrin::Services

#pragma once
// Forwards every operation of INetService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/INetService.h"

namespace Orrin::Services {

class GenClass_INetService : public Parral::Cross::Impl::BaseNativeProxy, public INetService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>> HttpPost(const HttpRequestInfo& info) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>>, HttpRequestInfo>(context(), nativeRef,
                                                                                     "httpPost", info);
    }
    std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>> HttpGet(const HttpRequestInfo& info) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>>, HttpRequestInfo>(context(), nativeRef,
                                                                                     "httpGet", info);
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Download(
        const DownloadInfo& downloadInfo,
        const std::function<void(std::function<int()>)>& onProcess) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>, DownloadInfo,
            std::function<void(std::function<int()>)>>(context(), nativeRef, "download", downloadInfo,
                                                       onProcess);
    }
    std::shared_ptr<Base::Api::IAwaitable<Try<Base::Boxed::CrossBool, DownloadError>>> cdnDownload(
        const DownloadInfo& downloadInfo,
        const std::function<void(std::function<DownloadProgress()>)>& onProcess) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Try<Base::Boxed::CrossBool, DownloadError>>>, DownloadInfo,
            std::function<void(std::function<DownloadProgress()>)>>(context(), nativeRef, "cdnDownload",
                                                                    downloadInfo, onProcess);
    }
};

}  // namespace Orrin::Services

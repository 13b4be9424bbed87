#pragma once
// HttpClient on libcurl's multi interface: all transfers run on one worker thread.
#include <memory>

#include "engine/transport/HttpClient.h"
#include "engine/transport/MainThreadPost.h"

namespace engine::transport {

class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(MainThreadPost post);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(HttpRequest request, Done done) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<int> alive_;  // replies posted after destruction are dropped
};

}  // namespace engine::transport

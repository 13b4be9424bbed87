#pragma once
// WebSocketFactory on Boost.Beast: every socket's I/O runs on the factory's one I/O thread.
#include <memory>

#include "engine/transport/MainThreadPost.h"
#include "engine/transport/WebSocket.h"

namespace boost::asio::ssl {
class context;
}

namespace engine::transport {

class BeastWebSocketFactory final : public WebSocketFactory {
  public:
    // `tls` verifies wss peers; without one the system's certificate store is used.
    explicit BeastWebSocketFactory(MainThreadPost post, std::shared_ptr<boost::asio::ssl::context> tls = {});
    ~BeastWebSocketFactory() override;
    BeastWebSocketFactory(const BeastWebSocketFactory&) = delete;
    BeastWebSocketFactory& operator=(const BeastWebSocketFactory&) = delete;

    std::unique_ptr<WebSocket> create(const std::string& url, WebSocketHandlers handlers) override;

    struct Impl;

  private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::transport

/*
 * Instantiates the TLS variant of the session and returns it as a SessionBase; `tls` is
 * dereferenced during construction, so it must not be null.
 */
#include "engine/transport/BeastSession.h"

namespace engine::transport::beast_session {

std::shared_ptr<SessionBase> makeSecureSession(net::io_context& ioc, ssl::context* tls, WebSocketUrl url,
                                               Emitter emitter) {
    return std::make_shared<Session<true>>(ioc, tls, std::move(url), std::move(emitter));
}

}  // namespace engine::transport::beast_session

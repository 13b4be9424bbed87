// wss against a loopback TLS peer whose certificate the test makes.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <optional>

#include "TransportTestSupport.h"
#include "engine/transport/BeastWebSocket.h"

// clang-format off
#include <utility>  // before Asio: its awaitable.hpp needs std::exchange
// clang-format on
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine::transport {
namespace {

namespace ssl = boost::asio::ssl;
using Bytes = std::vector<std::uint8_t>;

// PEM text, which the server context loads as its identity and the client loads as its trusted
// authority.
struct Credentials {
    std::string certPem;
    std::string keyPem;
};

// Runs an OpenSSL PEM writer against a memory buffer and returns what it wrote.
std::string pemOf(const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    // `data` points into the BIO's own memory, so the text is copied into the string before
    // BIO_free releases it.
    long size = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(size));
    BIO_free(bio);
    return out;
}

// A self-signed certificate for the address 127.0.0.1.
Credentials selfSigned() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The validity runs from a minute ago to an hour ahead, so the certificate is already valid
    // when a handshake follows at once.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs. That lets the
    // client load this very certificate as the authority.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // The address stands in the alternative names as an IP entry, where a check against an IP host
    // looks for it. CA:TRUE lets the certificate act as its own authority.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so the extension made in each turn is still ours to free.
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the names, dates, key and extensions set
    // above. A change after it would make the signature invalid.
    X509_sign(cert, key, EVP_sha256());
    Credentials out{pemOf([&](BIO* b) { return PEM_write_bio_X509(b, cert); }), pemOf([&](BIO* b) {
                        return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr);
                    })};
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

class SecureWebSocketTest : public ::testing::Test {
  protected:
    // The body runs after all members are built and before a test body can connect, so the server
    // context has its certificate and key in time for the first handshake.
    SecureWebSocketTest() {
        serverTls.use_certificate_chain(boost::asio::buffer(credentials.certPem));
        serverTls.use_private_key(boost::asio::buffer(credentials.keyPem), ssl::context::pem);
    }

    // Echoes binary messages over TLS.
    void serve(test::tcp::socket& socket) {
        // The TLS layer holds a reference to the socket, so the caller keeps ownership. The TLS
        // handshake must finish before the WebSocket one can be read.
        test::websocket::stream<ssl::stream<test::tcp::socket&>> ws(socket, serverTls);
        test::beast::error_code ec;
        // A client that refuses the certificate makes this fail, and the connection then ends
        // without a WebSocket being opened.
        ws.next_layer().handshake(ssl::stream_base::server, ec);
        if (ec) return;
        ws.accept(ec);
        while (!ec) {
            test::beast::flat_buffer buffer;
            ws.read(buffer, ec);
            if (ec) return;
            // Streams send text frames unless told otherwise, and the client listens for binary
            // ones.
            ws.binary(true);
            ws.write(buffer.data(), ec);
        }
    }

    Credentials credentials = selfSigned();
    ssl::context serverTls{ssl::context::tls_server};
    test::PumpedQueue queue;
    // Declared last, so the credentials and the TLS context that serve() uses exist before it
    // starts and outlive it.
    test::LoopbackServer server{[this](test::tcp::socket& s, test::LoopbackServer&) { serve(s); }};
};

TEST_F(SecureWebSocketTest, TrustedPeersAreReachedAndOthersRefused) {
    auto trusting = std::make_shared<ssl::context>(ssl::context::tls_client);
    trusting->add_certificate_authority(boost::asio::buffer(credentials.certPem));
    trusting->set_verify_mode(ssl::verify_peer);
    struct Case {
        const char* name;
        std::shared_ptr<ssl::context> tls;
        bool reached;
    };
    // Without a context of the test's own, nothing vouches for the self-made certificate and the
    // connection must fail.
    const Case cases[] = {{"certificate trusted", trusting, true}, {"unknown authority", nullptr, false}};
    for (const auto& c : cases) {
        BeastWebSocketFactory factory(queue.poster(), c.tls);
        int opened = 0;
        std::vector<Bytes> got;
        std::optional<WebSocketError> error;
        auto socket = factory.create("wss://127.0.0.1:" + std::to_string(server.port()) + "/socket.io/",
                                     {[&] { ++opened; },
                                      {},
                                      [&](const Bytes& b) { got.push_back(b); },
                                      {},
                                      [&](const WebSocketError& e) { error = e; }});
        socket->open();
        // Waits for either outcome, so a refusal ends the wait at once instead of running into the
        // time limit.
        ASSERT_TRUE(queue.pumpUntil([&] { return opened == 1 || error; })) << c.name;
        if (!c.reached) {
            EXPECT_TRUE(error) << c.name;
            EXPECT_EQ(opened, 0) << c.name;
            continue;
        }
        ASSERT_EQ(opened, 1) << (error ? error->message : c.name);
        socket->send(Bytes{1, 2, 3});
        ASSERT_TRUE(queue.pumpUntil([&] { return !got.empty(); })) << c.name;
        EXPECT_EQ(got[0], (Bytes{1, 2, 3}));
    }
}

}  // namespace
}  // namespace engine::transport

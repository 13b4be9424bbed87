/*
 * Plays the game's backend on the local machine from a JSON scenario. Every TCP connection starts
 * as an HttpSession, which answers plain requests through the route table and hands its socket to
 * a GameSession when the client asks for a websocket upgrade. The HTTP login gives an account a
 * key, and the first game message must present that key before the login pushes are sent. One I/O
 * thread runs all sessions, and the public methods reach them by posting work to it. Whatever both
 * sides touch lies in State under one non-recursive mutex, so no code may send or hold while it
 * has the lock.
 */
#include "tools/devserver/DevServer.h"

// clang-format off
#include <utility>  // before Asio: its awaitable.hpp needs std::exchange
// clang-format on

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "net/FrameFormat.h"
#include "net/messages/login.pb.h"

namespace devserver {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;
using json = nlohmann::json;

namespace {

// Message ids that the server treats itself. Any other id that arrives is looked up in the
// scenario's replies.
constexpr int32_t kLogin = 10001;
constexpr int32_t kPing = 20010;
constexpr int32_t kLoginSuccess = 2;
constexpr int32_t kPlayerData = 3;
constexpr int32_t kKickOut = 5;

// Turns "a%41+b" into "aA b". A percent sign without two hex digits after it is kept as it stands,
// so "%4" stays "%4".
std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits the target into path and query: "/p?a=1&b" gives the path "/p", a as "1" and b as an
// empty string. The path is not decoded, and of a repeated key the last value stays.
HttpCall parseCall(const http::request<http::string_body>& req) {
    HttpCall call;
    call.method = std::string(req.method_string());
    std::string_view target(req.target().data(), req.target().size());
    auto q = target.find('?');
    call.path = std::string(target.substr(0, q));
    if (q != std::string_view::npos) {
        std::string_view rest = target.substr(q + 1);
        while (!rest.empty()) {
            auto amp = rest.find('&');
            std::string_view pair = rest.substr(0, amp);
            auto eq = pair.find('=');
            call.query[percentDecode(pair.substr(0, eq))] =
                eq == std::string_view::npos ? "" : percentDecode(pair.substr(eq + 1));
            // Without a further '&' this was the last pair; going on would compute npos + 1 and
            // loop on the same text.
            if (amp == std::string_view::npos) break;
            rest.remove_prefix(amp + 1);
        }
    }
    call.body = req.body();
    return call;
}

}  // namespace

namespace {

// Reads big-endian: the bytes 01 02 give 258. The caller must have checked that `at + bytes` lies
// within the buffer, and casts the result to the signed type of the field.
uint64_t readBig(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | in[at + i];
    return v;
}

int32_t nowSeconds() {
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

std::string randomKey() {
    // The generator has no lock of its own; its one caller, the login route, holds the state's
    // mutex.
    static std::mt19937_64 rng{std::random_device{}()};
    std::ostringstream out;
    out << std::hex << rng() << rng();
    return out.str();
}

void log(const std::string& line) {
    std::clog << "[devserver] " << line << std::endl;
}

}  // namespace

class GameSession;

// The member `key` of a scenario object, in place (a large scenario is not copied per request); null
// when it is absent.
const json& memberOf(const json& object, const char* key) {
    // Gives the absent case something to refer to after the call returns. Being null, it iterates
    // as empty and is no object, so calls can be chained: the member of a missing member is absent
    // too.
    static const json absent;
    if (!object.is_object()) return absent;
    const auto it = object.find(key);
    return it == object.end() ? absent : *it;
}

// A userId of 0 marks an entry that has just been created and not yet filled in. An empty loginKey
// means that no HTTP login has taken place, or that its key was forgotten, and no game login
// succeeds then.
struct Account {
    std::string openId;
    int64_t userId = 0;
    std::string nickName;
    std::string loginKey;
};

// Member order matters here. `scenario` refers into `replies`, which must be built first, and the
// acceptor and held connections are declared after `ioc` so that they are destroyed before it.
struct DevServer::State {
    explicit State(json s) : replies(std::move(s)), scenario(replies.scenario()) {}

    net::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::thread thread;

    mutable std::mutex mutex;  // guards what follows
    ScenarioReplies replies;
    const json& scenario;
    std::map<std::string, Route> routes;
    std::map<std::string, Account> accounts;  // by open id
    int64_t nextUserId = 0;
    bool refuseLogin = false;
    bool answerPings = true;
    bool holdReplies = false;
    int httpLoginRet = 0;
    bool refuseUpgrades = false;
    std::vector<ReceivedFrame> received;
    std::map<std::string, std::vector<HttpCall>> httpCalls;
    int upgrades = 0;
    DevServer::Traffic traffic;
    std::string base;
    std::string gateway;

    std::vector<std::weak_ptr<GameSession>> sessions;  // I/O thread only
    std::vector<std::shared_ptr<void>> stalled;        // connections held without answer; I/O thread only
    // Counts by the entry's name and not by the requested path, so all paths that match one prefix
    // use up the same list. Guarded by the mutex like the fields above the sessions.
    std::map<std::string, size_t> faultIndex;          // per "faults" key

    // The next fault the scenario's "faults" lists under `key` (an HTTP path, a prefix ending in "*",
    // or "gateway"): one per call, the last repeating; null for a normal answer.
    json nextFault(const std::string& key) {
        // Call with the mutex held, because the counters change.
        const json& faults = memberOf(scenario, "faults");
        for (const auto& [name, list] : faults.items()) {
            const bool prefix = name.ends_with("*");
            const bool match =
                prefix ? key.starts_with(std::string_view(name).substr(0, name.size() - 1)) : key == name;
            if (!match || !list.is_array() || list.empty()) continue;
            // With two faults listed, successive calls get index 0, 1, 1, 1 and so on.
            size_t& next = faultIndex[name];
            return list[std::min(next++, list.size() - 1)];
        }
        return nullptr;
    }

    // Call with the mutex held and use the pointer under the same lock. Accounts are never erased
    // and map nodes do not move, so later insertions leave it valid.
    Account* accountByUser(int64_t userId) {
        for (auto& [_, a] : accounts)
            if (a.userId == userId) return &a;
        return nullptr;
    }
};

// One game connection. State keeps just a weak pointer; the session lives as long as one of its
// pending handlers holds `self`, and ends when a handler returns without starting another
// operation. Its methods run on the I/O thread, so its own fields need no lock.
class GameSession : public std::enable_shared_from_this<GameSession> {
  public:
    // `fault`: the scenario's fault for this connection ("dropAfterLogin", "badFrameAfterLogin"), or empty.
    GameSession(tcp::socket socket, DevServer::State& st, std::string fault)
        : ws_(std::move(socket)), st_(st), fault_(std::move(fault)) {}

    void start(http::request<http::string_body> req) {
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.binary(true);
        ws_.async_accept(req, [self = shared_from_this()](beast::error_code ec) {
            // A failed handshake starts no read, so the session ends here with `open_` still
            // false.
            if (ec) return;
            self->open_ = true;
            self->read();
        });
    }

    bool loggedIn() const { return userId_ != 0; }

    // Goes straight to the outbox: pushes are not kept back by holdReplies, unlike the answers
    // made in handle().
    void sendMessage(int32_t msgId, const google::protobuf::Message& message) {
        enqueue(ScenarioReplies::frameOf(msgId, message, userId_));
    }

    // Cuts the TCP connection without a websocket close message. Pending reads and writes then
    // finish with an error, and their handlers let the session go.
    void drop() {
        open_ = false;
        beast::error_code ec;
        beast::get_lowest_layer(ws_).socket().close(ec);
    }

    // The orderly way: the client gets the code and the reason. The session counts as open until
    // the closing handshake is over.
    void close(uint16_t code, const std::string& reason) {
        if (!open_) return;
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                        [self = shared_from_this()](beast::error_code) { self->open_ = false; });
    }

    // Sends the answers kept while the server held them, in order.
    void sendHeld() {
        // A moved-from vector has no promised content, so it is cleared before new answers may be
        // added to it.
        auto frames = std::move(held_);
        held_.clear();
        for (auto& f : frames) enqueue(std::move(f));
    }

  private:
    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                self->open_ = false;
                return;
            }
            auto data = self->buffer_.data();
            const auto* p = static_cast<const uint8_t*>(data.data());
            // Message borders carry no meaning here. The bytes are strung together, so one game
            // frame may be spread over several websocket messages and one message may hold several
            // frames.
            self->in_.insert(self->in_.end(), p, p + data.size());
            self->buffer_.consume(data.size());
            {
                std::lock_guard lock(self->st_.mutex);
                // Raised before the frames are handled and lowered in one step with messagesRead.
                // Whoever sees `handling` at 0 therefore knows that the answers sent for the
                // counted messages are already in messagesQueued. The lock is released in between
                // because handle() takes it.
                ++self->st_.traffic.handling;
            }
            const bool whole = self->takeFrames();
            {
                std::lock_guard lock(self->st_.mutex);
                --self->st_.traffic.handling;
                ++self->st_.traffic.messagesRead;
            }
            if (!whole) return self->drop();
            self->read();
        });
    }

    // Handles every whole frame; false on a bad header.
    bool takeFrames() {
        // Header layout: bytes 0-1 magic, 2-5 length, 6-9 message id, 10-17 player id, and the
        // body from HEAD_LENGTH on. The length includes the header.
        while (in_.size() >= static_cast<size_t>(vell::core::HEAD_LENGTH)) {
            auto magic = static_cast<int16_t>(readBig(in_, 0, 2));
            auto length = static_cast<int32_t>(readBig(in_, 2, 4));
            // Judged as soon as the header is there, before the body arrives. The lower bound
            // keeps the body's range valid and makes sure that each round removes bytes; the upper
            // one limits how much `in_` collects for one frame.
            if (magic != vell::core::HeadShort || length < vell::core::HEAD_LENGTH ||
                length > vell::core::RECV_BUFFER_MAX) {
                log("bad frame header: magic " + std::to_string(magic) + " length " + std::to_string(length));
                return false;
            }
            // The rest of the frame is still on its way; the bytes stay in `in_` for the next
            // read.
            if (in_.size() < static_cast<size_t>(length)) break;
            ReceivedFrame frame{static_cast<int32_t>(readBig(in_, 6, 4)),
                                static_cast<int64_t>(readBig(in_, 10, 8)),
                                std::string(in_.begin() + vell::core::HEAD_LENGTH, in_.begin() + length)};
            in_.erase(in_.begin(), in_.begin() + length);
            handle(frame);
        }
        return true;
    }

    // Records the frame, builds its answers under the lock, and sends or holds them after the lock
    // is released, since enqueue() takes the same mutex.
    void handle(const ReceivedFrame& frame) {
        std::vector<ScenarioReplies::Message> out;
        // The player id written into the answers' headers. For a login it becomes the id that was
        // asked for, even if the login is refused.
        int64_t framePlayer = userId_;
        if (frame.msgId == kLogin && fault_ == "dropAfterLogin") {
            std::lock_guard lock(st_.mutex);
            st_.received.push_back(frame);
            log("dropping the connection after its login request");
            // Called with the lock held, which works because drop() takes none. The read that
            // follows fails on the closed socket and ends the session.
            drop();
            return;
        }
        if (frame.msgId == kLogin && fault_ == "badFrameAfterLogin") {
            {
                std::lock_guard lock(st_.mutex);
                st_.received.push_back(frame);
            }
            std::string bad = encodeFrame(kLogin, 0, "");
            bad[0] = 0;  // a wrong magic
            enqueue(std::move(bad));
            // The login is recorded but not judged, so the session stays logged out.
            return;
        }
        {
            std::lock_guard lock(st_.mutex);
            st_.received.push_back(frame);
            if (frame.msgId == kLogin) {
                moraline::LoginReq req;
                // Tolerates a body without its required fields; the login is then judged by what
                // did arrive.
                req.ParsePartialFromString(frame.body);
                Account* account = st_.accountByUser(req.userid());
                // The test for an empty key matters: after forgetLoginKeys() the stored key is "",
                // and a request without a key would otherwise match it.
                bool ok = account && !account->loginKey.empty() && account->loginKey == req.loginkey() &&
                          !st_.refuseLogin;
                framePlayer = req.userid();
                // A key of an earlier run (the server restarted): a fresh one is asked for with status 8.
                if (!ok && account && !st_.refuseLogin &&
                    st_.scenario.value("staleLoginKey", "") == "kickOut") {
                    auto kick = std::make_unique<moraline::KickOutMsg>();
                    kick->set_type(8);
                    out.emplace_back(kKickOut, std::move(kick));
                    userId_ = 0;
                }
                moraline::LoginCheckMsg check;
                check.set_canlogin(ok);
                // Not empty when the kick-out above was queued, which then takes the place of the
                // refusal.
                if (out.empty()) {
                    userId_ = ok ? req.userid() : 0;
                    out.emplace_back(kLogin, std::make_unique<moraline::LoginCheckMsg>(check));
                }
                // The order on the wire is the check, the scenario's pushes as listed, then the
                // success message.
                if (ok) {
                    const json& login = memberOf(st_.scenario, "login");
                    for (const auto& push : memberOf(login, "pushes")) {
                        // A copy, so that writing the user id into it leaves the scenario as it
                        // was for the next login.
                        json body = push.value("body", json());
                        const bool player = push.at("id").get<int32_t>() == kPlayerData && body.is_object();
                        if (player) body["userId"] = std::to_string(account->userId);
                        // A push for which build() gives null is left out. For kPlayerData the
                        // cast below relies on build() returning a PlayerDataMsg.
                        if (auto m = st_.replies.build(push.at("id").get<int32_t>(), body)) {
                            // The player's own data names the account that logged in, its nickname
                            // byte for byte.
                            if (player)
                                static_cast<moraline::PlayerDataMsg&>(*m).set_nickname(account->nickName);
                            out.emplace_back(push.at("id").get<int32_t>(), std::move(m));
                        }
                    }
                    auto success = std::make_unique<moraline::LoginSuccessMsg>();
                    // value() throws on anything but an object, and `login` is null when the
                    // scenario has no such part.
                    success->set_lastlogintime(login.is_object() ? login.value("lastLoginTime", 0) : 0);
                    success->set_curtime(nowSeconds());
                    out.emplace_back(kLoginSuccess, std::move(success));
                }
            } else if (frame.msgId == kPing) {
                // With pings switched off the frame is still recorded above; the client merely
                // hears nothing.
                if (st_.answerPings) {
                    auto ping = std::make_unique<moraline::PingDataMsg>();
                    ping->set_curtime(nowSeconds());
                    out.emplace_back(kPing, std::move(ping));
                }
            } else {
                for (auto& m : st_.replies.answer(frame)) out.push_back(std::move(m));
            }
        }
        // Read once per frame, so all answers to one frame take the same way. Login and ping
        // answers are held as well.
        const bool hold = [&] {
            std::lock_guard lock(st_.mutex);
            return st_.holdReplies;
        }();
        for (auto& [id, m] : out) {
            std::string f = ScenarioReplies::frameOf(id, *m, framePlayer);
            if (hold)
                held_.push_back(std::move(f));
            else
                enqueue(std::move(f));
        }
    }

    // A websocket stream allows one write at a time, so frames wait in the outbox and each
    // finished write starts the next. On a session that is not open the frame is dropped and not
    // counted.
    void enqueue(std::string frame) {
        if (!open_) return;
        {
            std::lock_guard lock(st_.mutex);
            ++st_.traffic.messagesQueued;
        }
        outbox_.push_back(std::move(frame));
        if (!writing_) writeNext();
    }

    void writeNext() {
        writing_ = true;
        // The buffer merely points at the front string, which therefore stays in the deque until
        // the write is done. Adding at the back of a deque does not move it.
        ws_.async_write(net::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, size_t) {
                            self->writing_ = false;
                            if (ec) {
                                self->open_ = false;
                                self->outbox_.clear();
                                return;
                            }
                            self->outbox_.pop_front();
                            {
                                std::lock_guard lock(self->st_.mutex);
                                ++self->st_.traffic.messagesWritten;
                            }
                            if (!self->outbox_.empty()) self->writeNext();
                        });
    }

    websocket::stream<beast::tcp_stream> ws_;
    DevServer::State& st_;
    std::string fault_;
    std::vector<std::string> held_;
    beast::flat_buffer buffer_;
    std::vector<uint8_t> in_;
    std::deque<std::string> outbox_;
    bool writing_ = false;
    bool open_ = false;
    // 0 until a login succeeds, and again after one is refused.
    int64_t userId_ = 0;
};

namespace {

// One plain HTTP connection, handling one request at a time: read, answer, and read again if the
// connection is kept. It stays alive through its handlers, or through State's `stalled` list once
// it is held. After an upgrade the socket has moved to a GameSession and this object ends.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
  public:
    HttpSession(tcp::socket socket, DevServer::State& st) : stream_(std::move(socket)), st_(st) {}

    void start() { read(); }

  private:
    void read() {
        // The parser needs an empty message, while `buffer_` is kept because it may already hold
        // the start of the next request.
        req_ = {};
        // Covers the wait for the request and also the write of its answer, since the limit is not
        // renewed before the next read().
        stream_.expires_after(std::chrono::seconds(30));
        http::async_read(stream_, buffer_, req_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return;
            self->onRequest();
        });
    }

    void onRequest() {
        HttpCall call = parseCall(req_);
        if (websocket::is_upgrade(req_)) {
            bool refuse;
            json fault;
            {
                std::lock_guard lock(st_.mutex);
                ++st_.upgrades;
                refuse = st_.refuseUpgrades || call.path != "/socket.io/";
                // Taken even when the upgrade is refused, so a refused attempt uses up one entry
                // of the "gateway" list.
                fault = st_.nextFault("gateway");
            }
            if (!refuse && fault == "neverOpen") return hold();
            if (!refuse) {
                // The websocket stream gets its own time limits in start(), so the one for HTTP is
                // lifted before the socket is handed over.
                stream_.expires_never();
                auto session = std::make_shared<GameSession>(
                    stream_.release_socket(), st_, fault.is_string() ? fault.get<std::string>() : "");
                // Stored weakly; from start() on, the handlers keep the session alive.
                st_.sessions.push_back(session);
                session->start(std::move(req_));
                return;
            }
            return respond({503, "text/plain", "gateway closed"}, false);
        }
        DevServer::Route route;
        json fault;
        {
            std::lock_guard lock(st_.mutex);
            st_.httpCalls[call.path].push_back(call);
            auto it = st_.routes.find(call.path);
            // The route is copied so that it can run without the lock: the built-in routes take
            // the same mutex themselves. An unknown path leaves it empty and gets the 404.
            if (it != st_.routes.end()) route = it->second;
            fault = st_.nextFault(call.path);
        }
        HttpReply reply{404, "text/plain", "not found"};
        if (route) {
            // An exception that left this handler would leave ioc.run() too and end the process,
            // so it becomes a 500 with its text.
            try {
                reply = route(call);
            } catch (const std::exception& e) {
                reply = {500, "text/plain", e.what()};
            }
        }
        // The route has already run at this point. A login whose answer is dropped has still
        // replaced the account's key.
        if (fault.is_object()) return misbehave(fault, std::move(reply));
        respond(reply, req_.keep_alive());
    }

    // A scenario's fault: {"drop": true} cuts the connection, {"stall": n} sends the header and n bytes
    // and then nothing, {"nest": n} answers {"ret":0,"data":...} nested n levels deep, {"grow": n} pads
    // the answer to n bytes.
    void misbehave(const json& fault, HttpReply reply) {
        if (fault.value("drop", false)) {
            beast::error_code ignored;
            stream_.socket().close(ignored);
            return;
        }
        // Two levels give {"ret":0,"data":[[]]}. "grow" and "stall" below work on this new body,
        // so the three can be combined.
        if (const int levels = fault.value("nest", 0); levels > 0) {
            reply.body = R"({"ret":0,"data":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
        }
        if (const size_t size = fault.value("grow", size_t{0}); size > reply.body.size()) {
            if (reply.body.ends_with("}")) {
                const std::string pad = R"(,"pad":")";
                // For {"ret":0}, 9 bytes, and a size of 30: the pad text takes 8 and the closing
                // quote 1, so 12 fill bytes make up the 30. When there is no room for the pad text
                // the fill is 0.
                const size_t fill =
                    size > reply.body.size() + pad.size() + 1 ? size - reply.body.size() - pad.size() - 1 : 0;
                reply.body.insert(reply.body.size() - 1, pad + std::string(fill, 'x') + "\"");
            } else {
                // A body that does not end as a JSON object is simply lengthened.
                reply.body.append(size - reply.body.size(), 'x');
            }
        }
        if (!fault.contains("stall")) return respond(reply, false);
        http::response<http::string_body> res{static_cast<http::status>(reply.status), req_.version()};
        res.set(http::field::content_type, reply.contentType);
        res.body() = reply.body;
        // Announces the length of the full body although only its first n bytes follow, which is
        // what leaves the client waiting for the rest.
        res.prepare_payload();
        std::ostringstream header;
        header << res.base();
        // Shared with the handler, because the write needs the bytes after this function has
        // returned. substr() stops at the body's end if n is larger.
        auto bytes = std::make_shared<std::string>(header.str() +
                                                   reply.body.substr(0, fault.value("stall", size_t{0})));
        net::async_write(stream_.socket(), net::buffer(*bytes),
                         [self = shared_from_this(), bytes](beast::error_code, size_t) { self->hold(); });
    }

    // Keeps the connection open without a word more until the server stops, counted as held until its
    // client closes it.
    void hold() {
        stream_.expires_never();
        {
            std::lock_guard lock(st_.mutex);
            ++st_.traffic.held;
        }
        // A strong pointer that is not removed when the client leaves; the connection object goes
        // with State.
        st_.stalled.push_back(shared_from_this());
        watchHeld();
    }
    void watchHeld() {
        // Throws away whatever the client still sends. The first error or end of stream means that
        // the client has gone, and lowers the count once.
        stream_.socket().async_read_some(net::buffer(scratch_),
                                         [self = shared_from_this()](beast::error_code ec, size_t) {
                                             if (!ec) return self->watchHeld();
                                             std::lock_guard lock(self->st_.mutex);
                                             --self->st_.traffic.held;
                                         });
    }

    // The response is shared with the handler since the write refers to it until it ends.
    // prepare_payload() sets the length from the body and so has to come after it.
    void respond(const HttpReply& reply, bool keepAlive) {
        auto res = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(reply.status), req_.version());
        res->set(http::field::content_type, reply.contentType);
        res->body() = reply.body;
        res->keep_alive(keepAlive);
        res->prepare_payload();
        http::async_write(stream_, *res,
                          [self = shared_from_this(), res, keepAlive](beast::error_code ec, size_t) {
                              if (ec || !keepAlive) {
                                  beast::error_code ignored;
                                  // Ends the sending side, so the client gets the whole answer and
                                  // then the end of the stream. The socket closes when the session
                                  // is released.
                                  self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
                                  return;
                              }
                              self->read();
                          });
    }

    beast::tcp_stream stream_;
    DevServer::State& st_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> req_;
    std::array<char, 256> scratch_{};
};

// Each accepted connection starts the wait for the next. An error, such as the acceptor being
// closed, ends the chain.
void accept(DevServer::State& st) {
    st.acceptor.async_accept([&st](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        std::make_shared<HttpSession>(std::move(socket), st)->start();
        accept(st);
    });
}

// Gives {"ret":15} without data and {"ret":0,"data":...} with it; null data is left out rather
// than written as null.
json reply(int ret, json data = nullptr) {
    json out{{"ret", ret}};
    if (!data.is_null()) out["data"] = std::move(data);
    return out;
}

// The HTTP status is 200 even when a call is refused; the outcome is in "ret".
HttpReply jsonReply(const json& body) {
    // A nickname may hold any bytes (nickNameHex); in JSON the malformed ones become U+FFFD.
    return {200, "application/json", body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

// "4142" as "AB".
std::string fromHex(const std::string& hex) {
    std::string out;
    // Takes whole pairs, so a single digit left at the end is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Runs on the I/O thread, which owns the list. lock() keeps a session alive while `f` works on it,
// and those already gone are swept out afterwards. `f` must not add sessions, as that could move
// the list under the loop.
template <class F>
void forEachSession(DevServer::State& st, F f) {
    for (auto& weak : st.sessions)
        if (auto s = weak.lock()) f(*s);
    std::erase_if(st.sessions, [](const auto& w) { return w.expired(); });
}

}  // namespace

DevServer::DevServer(json scenario, unsigned short port, const std::string& host)
    : state_(std::make_shared<State>(std::move(scenario))), host_(host) {
    // Accepts a numeric address and throws for a host name.
    auto address = net::ip::make_address(host);
    if (!address.is_loopback()) throw std::invalid_argument("the local game server listens on loopback only");
    State& st = *state_;
    st.nextUserId = st.scenario.value("newAccounts", json::object()).value("firstUserId", int64_t{900001});
    for (const auto& a : st.scenario.value("accounts", json::array())) {
        // "nickNameHex" wins over "nickName". The key starts empty, so even a listed account has
        // to log in over HTTP before the game login.
        Account account{a.at("openId").get<std::string>(), a.at("userId").get<int64_t>(),
                        a.contains("nickNameHex") ? fromHex(a["nickNameHex"]) : a.value("nickName", ""), ""};
        st.accounts[account.openId] = account;
    }
    tcp::endpoint endpoint(address, port);
    st.acceptor.open(endpoint.protocol());
    // Lets a restarted server bind the same port while old connections still linger in the system.
    st.acceptor.set_option(net::socket_base::reuse_address(true));
    st.acceptor.bind(endpoint);
    st.acceptor.listen();
    // With port 0 the system chooses a free one, so the real number is read back before the two
    // addresses below are built from it.
    port_ = st.acceptor.local_endpoint().port();
    st.base = baseUrl();
    st.gateway = gatewayAddress();

    addRoute("/channel/info", [&st](const HttpCall&) {
        std::lock_guard lock(st.mutex);
        json channel = st.scenario.value("channel", json::object());
        // Addresses that the scenario gives are kept; missing ones point back to this server.
        if (!channel.contains("serverListUrl")) channel["serverListUrl"] = st.base + "/server/list";
        if (!channel.contains("hotFixResUrl")) channel["hotFixResUrl"] = st.base + "/hotfix";
        return jsonReply(reply(st.scenario.value("channelRet", 0), channel));
    });
    addRoute("/server/list", [&st](const HttpCall& call) {
        std::lock_guard lock(st.mutex);
        json servers = json::array();
        // Each entry is copied, so adding the URL does not alter the scenario.
        for (auto s : st.scenario.value("servers", json::array())) {
            if (!s.contains("gameUrl")) s["gameUrl"] = st.base;
            servers.push_back(s);
        }
        json last = json::array();
        auto openId = call.query.count("openId") ? call.query.at("openId") : "";
        auto it = st.accounts.find(openId);
        // An account without a nickname gets an empty list, as does an unknown open id.
        if (it != st.accounts.end() && !it->second.nickName.empty()) {
            for (auto l : st.scenario.value("lastLogins", json::array())) {
                l["openId"] = openId;
                last.push_back(l);
            }
        }
        json data{{"lastLoginList", last},
                  {"serverInfoList", servers},
                  {"defautlServer", st.scenario.value("defaultServer", int64_t{1})},
                  {"noticeInfo", st.scenario.value("notice", json{{"title", ""}, {"content", ""}})}};
        return jsonReply(reply(st.scenario.value("serverListRet", 0), data));
    });
    addRoute("/user/login", [&st](const HttpCall& call) {
        std::lock_guard lock(st.mutex);
        // The forced result comes before any account is looked up or created.
        if (st.httpLoginRet != 0) return jsonReply(reply(st.httpLoginRet));
        auto openId = call.query.count("openId") ? call.query.at("openId") : "";
        if (openId.empty()) return jsonReply(reply(15));
        // Creates an empty entry for an unknown open id, and its userId of 0 then draws the next
        // number: 900001 for the first one by default, 900002 for the second.
        auto& account = st.accounts[openId];
        if (account.userId == 0) account = {openId, st.nextUserId++, "", ""};
        // Every login replaces the key, so a game login with the previous one is refused.
        account.loginKey = randomKey();
        return jsonReply(reply(0, {{"userId", account.userId},
                                   {"nickName", account.nickName},
                                   {"gatewayAddress", st.gateway},
                                   {"loginKey", account.loginKey}}));
    });
    addRoute("/user/rename", [&st](const HttpCall& call) {
        std::lock_guard lock(st.mutex);
        auto openId = call.query.count("openId") ? call.query.at("openId") : "";
        auto nick = call.query.count("nickName") ? call.query.at("nickName") : "";
        auto it = st.accounts.find(openId);
        if (it == st.accounts.end() || it->second.userId == 0) return jsonReply(reply(15));
        // An empty name leaves the account unchanged and returns the scenario's code, or 9.
        if (nick.empty()) return jsonReply(reply(st.scenario.value("renameRefusedRet", 9)));
        it->second.nickName = nick;
        return jsonReply(reply(0));
    });

    // Has to come before run(), which would return at once if no operation were pending.
    accept(st);
    st.thread = std::thread([&st] { st.ioc.run(); });
}

DevServer::~DevServer() {
    State& st = *state_;
    net::post(st.ioc, [&st] {
        beast::error_code ec;
        st.acceptor.close(ec);
        forEachSession(st, [](GameSession& s) { s.drop(); });
    });
    // run() would otherwise keep waiting for clients that are still connected. The join comes
    // before the state is released because the handlers refer to it.
    st.ioc.stop();
    st.thread.join();
}

namespace {

json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read scenario " + path.string());
    return json::parse(in);
}

// A feature's part of a scenario: its login pushes follow those already there, its replies join
// the others (a command answered twice is an error), any other key replaces the one there.
void mergeScenario(json& into, const json& part, const std::string& name) {
    // Only a "login" that contains "pushes" is merged; one without them falls to the last branch
    // and replaces the whole login part.
    for (const auto& [key, value] : part.items()) {
        if (key == "login" && value.contains("pushes")) {
            // Creates the missing levels, so the base scenario need not have a login part.
            auto& pushes = into["login"]["pushes"];
            for (const auto& p : value["pushes"]) pushes.push_back(p);
            for (const auto& [k, v] : value.items())
                if (k != "pushes") into["login"][k] = v;
        } else if (key == "replies") {
            for (const auto& [id, answers] : value.items()) {
                // Answers kept apart by "when" may join a command that another part answers.
                const auto guarded = [](const json& list) {
                    return list.is_array() && !list.empty() &&
                           std::all_of(list.begin(), list.end(),
                                       [](const json& a) { return a.is_object() && a.contains("when"); });
                };
                // Two parts may answer the same command if at least one of the two lists has
                // "when" in every entry. The later part's answers are added behind the earlier
                // ones.
                if (!into["replies"].contains(id)) {
                    into["replies"][id] = answers;
                } else if (guarded(answers) || guarded(into["replies"][id])) {
                    for (const auto& a : answers) into["replies"][id].push_back(a);
                } else {
                    throw std::runtime_error("scenario part " + name + " answers command " + id + " again");
                }
            }
        } else {
            into[key] = value;
        }
    }
}

}  // namespace

json DevServer::loadScenario(const std::string& path) {
    json scenario = readJson(path);
    // The parts in the folder beside it (scenario.d/ for scenario.json), in the order of their names.
    std::filesystem::path parts = std::filesystem::path(path).replace_extension(".d");
    std::error_code ec;
    // Without such a folder the file alone is the scenario; the error code keeps a missing path
    // from throwing.
    if (!std::filesystem::is_directory(parts, ec)) return scenario;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(parts, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting makes the merge repeatable, and for plain
    // keys the part with the later name wins.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) addScenarioPart(scenario, file.string());
    return scenario;
}

// Changes `scenario` in place. The bare file name is passed on for the error about a command
// answered twice.
void DevServer::addScenarioPart(json& scenario, const std::string& path) {
    mergeScenario(scenario, readJson(path), std::filesystem::path(path).filename().string());
}

std::string DevServer::baseUrl() const {
    // An IPv6 address contains colons itself, so it is put in brackets to keep the port apart.
    bool v6 = host_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_);
}

std::string DevServer::gatewayAddress() const {
    // Cuts the four letters "http" and puts "ws" in their place, keeping the host and port.
    return "ws" + baseUrl().substr(4);
}

// Works while the server runs, and replaces a route already there, including the built-in ones.
// The route runs on the I/O thread without the lock.
void DevServer::addRoute(const std::string& path, Route route) {
    std::lock_guard lock(state_->mutex);
    state_->routes[path] = std::move(route);
}

void DevServer::push(int32_t msgId, const json& body) {
    {
        std::lock_guard lock(state_->mutex);
        // Raised before the work is posted and lowered after the messages are queued, so a push is
        // visible in the traffic counters at every moment.
        ++state_->traffic.pushing;
    }
    net::post(state_->ioc, [st = state_, msgId, body] {
        std::unique_ptr<google::protobuf::Message> m;
        {
            // Held just for the build, because sending takes the mutex again. If build() gives
            // null, nothing is sent.
            std::lock_guard lock(st->mutex);
            m = st->replies.build(msgId, body);
        }
        if (m)
            forEachSession(*st, [&](GameSession& s) {
                if (s.loggedIn()) s.sendMessage(msgId, *m);
            });
        std::lock_guard lock(st->mutex);
        --st->traffic.pushing;
    });
}

// Open sessions stay logged in. The next game login with an old key is refused, or kicked out if
// the scenario's "staleLoginKey" says so.
void DevServer::forgetLoginKeys() {
    std::lock_guard lock(state_->mutex);
    for (auto& [_, account] : state_->accounts) account.loginKey.clear();
}

void DevServer::dropConnections() {
    // Posted because the sessions belong to the I/O thread, so the call returns without waiting
    // for the connections to drop.
    net::post(state_->ioc, [st = state_] { forEachSession(*st, [](GameSession& s) { s.drop(); }); });
}

void DevServer::closeConnections(uint16_t code, const std::string& reason) {
    // The reason is copied into the posted work, which may run after this call has returned.
    net::post(state_->ioc, [st = state_, code, reason] {
        forEachSession(*st, [&](GameSession& s) { s.close(code, reason); });
    });
}

// Deduces T from both the field and the value, so the two must have exactly the same type.
template <class T>
static void setLocked(std::mutex& mutex, T& field, T value) {
    std::lock_guard lock(mutex);
    field = value;
}

void DevServer::setRefuseLogin(bool refuse) {
    setLocked(state_->mutex, state_->refuseLogin, refuse);
}
void DevServer::setAnswerPings(bool answer) {
    setLocked(state_->mutex, state_->answerPings, answer);
}
void DevServer::holdReplies(bool hold) {
    // The flag is cleared before the held answers are released. In the other order, an answer
    // could be held just after the release and stay there.
    setLocked(state_->mutex, state_->holdReplies, hold);
    if (!hold)
        net::post(state_->ioc, [st = state_] { forEachSession(*st, [](GameSession& s) { s.sendHeld(); }); });
}
void DevServer::setHttpLoginRet(int ret) {
    setLocked(state_->mutex, state_->httpLoginRet, ret);
}
void DevServer::setRefuseUpgrades(bool refuse) {
    setLocked(state_->mutex, state_->refuseUpgrades, refuse);
}

// Returns a copy in order of arrival, which later frames do not change.
std::vector<ReceivedFrame> DevServer::received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

int DevServer::received(int32_t msgId) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(std::count_if(state_->received.begin(), state_->received.end(),
                                          [&](const ReceivedFrame& f) { return f.msgId == msgId; }));
}

// Counts calls to unknown paths too, but not websocket upgrades, which are counted apart. The path
// is given without its query.
int DevServer::httpCalls(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->httpCalls.find(path);
    return it == state_->httpCalls.end() ? 0 : static_cast<int>(it->second.size());
}

std::optional<HttpCall> DevServer::lastHttpCall(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->httpCalls.find(path);
    if (it == state_->httpCalls.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

// Includes the attempts that were refused or never answered.
int DevServer::upgrades() const {
    std::lock_guard lock(state_->mutex);
    return state_->upgrades;
}

// Copies all counters under one lock, so they belong to the same moment and can be compared with
// each other.
DevServer::Traffic DevServer::traffic() const {
    std::lock_guard lock(state_->mutex);
    return state_->traffic;
}

}  // namespace devserver

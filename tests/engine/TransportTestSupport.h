#pragma once
// Test helpers for the transport: a main-thread queue to pump, and small loopback servers.

// clang-format off
#include <utility>  // before Asio: its awaitable.hpp needs std::exchange
// clang-format on
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "engine/transport/MainThreadPost.h"

namespace engine::transport::test {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

// Stands in for the frame's queue: work posted from any thread runs when the test pumps.
class PumpedQueue {
  public:
    MainThreadPost poster() {
        return [this](std::function<void()> f) {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(f));
            cv_.notify_all();
        };
    }
    // Runs posted work until `done` holds or `limit` passes; returns `done()`.
    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::unique_lock lock(mutex_);
            if (!cv_.wait_until(lock, end, [&] { return !items_.empty(); })) return done();
            auto f = std::move(items_.front());
            items_.pop_front();
            lock.unlock();
            f();
        }
        return true;
    }
    void pumpFor(std::chrono::milliseconds span) {
        pumpUntil([] { return false; }, span);
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> items_;
};

// Accepts loopback connections and serves each on a thread of its own until stopped.
class LoopbackServer {
  public:
    using Serve = std::function<void(tcp::socket&, LoopbackServer&)>;
    explicit LoopbackServer(Serve serve)
        : serve_(std::move(serve)), acceptor_(ioc_, {net::ip::make_address("127.0.0.1"), 0}) {
        accept();
        io_ = std::thread([this] { ioc_.run(); });
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (auto* s : sockets_) {
                beast::error_code ec;
                s->shutdown(tcp::socket::shutdown_both, ec);
            }
        }
        cv_.notify_all();
        net::post(ioc_, [this] { acceptor_.close(); });
        io_.join();
        for (auto& t : workers_) t.join();
    }
    unsigned short port() const { return acceptor_.local_endpoint().port(); }
    std::string http() const { return "http://127.0.0.1:" + std::to_string(port()); }
    std::string ws() const { return "ws://127.0.0.1:" + std::to_string(port()); }
    // Blocks a connection's thread until the server stops (a peer that never answers).
    void hang() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return stopping_; });
    }

  private:
    void accept() {
        acceptor_.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, s = std::move(socket)]() mutable {
                {
                    std::lock_guard lock(mutex_);
                    if (stopping_) return;
                    sockets_.push_back(&s);
                }
                serve_(s, *this);
                std::lock_guard lock(mutex_);
                sockets_.remove(&s);
            });
            accept();
        });
    }

    Serve serve_;
    net::io_context ioc_;
    tcp::acceptor acceptor_;
    std::thread io_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    std::list<tcp::socket*> sockets_;
    std::list<std::thread> workers_;
};

}  // namespace engine::transport::test

/*
 * Stands in for the window, HTTP and WebSocket services so that a test decides when each answer or
 * event arrives. Calls from the code under test are only recorded: boxes keep their callbacks,
 * requests wait in a queue, and sockets keep their handlers. The test then drives the other
 * direction by running a box's callback, answering the oldest request or raising a socket event.
 * These run synchronously on the test's own stack, so the code under test may call back into a
 * fake before the raising call returns.
 */
#pragma once
// Fakes of the network layer's services: a recording window framework, an HTTP client answered by
// hand, and WebSockets whose events the test raises.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/NetServices.h"

namespace nettest {

namespace tr = engine::transport;

struct FakeUi : vell::core::NetUi {
    struct Box {
        bool tip;
        std::string text;
        std::function<void()> callback;
        bool closeRuns = false;  // the box's close runs the callback too
    };
    // shown and hidden count calls while maskUp is a plain flag: two shows and one hide leave 2, 1
    // and the mask down.
    int shown = 0;
    int hidden = 0;
    bool maskUp = false;
    bool timeOutRunning = false;  // the mask's network time-out, restarted or stopped by each call
    std::vector<Box> boxes;
    std::map<int, std::pair<std::string, int>> prompts;  // code to (text, window type)
    int enterScreens = 0;
    std::vector<std::string> calls;  // closeAllWindows and showEnterScreen, in order
    bool windows = true;

    bool windowsReady() override { return windows; }
    void showNetLoading(bool, bool checkNetOut) override {
        ++shown;
        maskUp = true;
        timeOutRunning = checkNetOut;
    }
    void hideNetLoading() override {
        ++hidden;
        maskUp = false;
        timeOutRunning = false;
    }
    void showTipBox(const std::string& text, std::function<void()> onClose) override {
        boxes.push_back({true, text, std::move(onClose), false});
    }
    void showMessageBox(const std::string& text, std::function<void()> onButton, bool mustbe) override {
        boxes.push_back({false, text, std::move(onButton), mustbe});
    }
    std::string serverErrorText(int32_t code) override {
        auto it = prompts.find(code);
        // A code without a prompt gets a fallback text, "lost KeyName=7" for 7, and window type 0.
        return it == prompts.end() ? "lost KeyName=" + std::to_string(code) : it->second.first;
    }
    int serverErrorType(int32_t code) override {
        auto it = prompts.find(code);
        return it == prompts.end() ? 0 : it->second.second;
    }
    void closeAllWindows() override { calls.push_back("closeAllWindows"); }
    void showEnterScreen() override {
        ++enterScreens;
        calls.push_back("showEnterScreen");
    }
};

struct FakeHttp : tr::HttpClient {
    struct Pending {
        tr::HttpRequest request;
        Done done;
    };
    std::deque<Pending> pending;
    void send(tr::HttpRequest request, Done done) override {
        pending.push_back({std::move(request), std::move(done)});
    }
    // Answers the oldest request.
    void answer(std::string body, std::string error = {}) {
        // The request leaves the queue before its callback runs, because the callback may send
        // another one. The queue must not be empty: front() on an empty deque is undefined.
        auto p = std::move(pending.front());
        pending.pop_front();
        // An empty error text means status 200, any other text status 0. Braces evaluate left to
        // right, so the error is tested before it is moved away.
        p.done({error.empty() ? 200 : 0, std::move(body), p.request.url, std::move(error)});
    }
};

struct FakeSocket : tr::WebSocket {
    tr::WebSocketHandlers handlers;
    std::string url;
    bool opened = false;
    bool openCalled = false;
    std::vector<std::vector<uint8_t>> sent;
    std::function<void(FakeSocket*)> onGone;

    ~FakeSocket() override {
        if (onGone) onGone(this);
    }
    void open() override { openCalled = true; }
    // Closing raises no event and leaves opened as it is; a test that wants the close event calls
    // raiseClosed.
    void close() override {}
    bool isOpen() const override { return opened; }
    bool send(std::span<const uint8_t> bytes) override {
        // A send on a socket that is not open is refused and leaves no trace in sent.
        if (!opened) return false;
        sent.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
    void raiseOpen() {
        // Set before the handler runs, so that a handler which sends at once is not refused.
        opened = true;
        handlers.onOpen();
    }
    void raiseBinary(const std::vector<uint8_t>& bytes) { handlers.onBinary(bytes); }
    void raiseError() {
        opened = false;
        handlers.onError({"connection reset", 0, {}});
    }
    void raiseClosed(uint16_t code, const std::string& reason = "bye") {
        opened = false;
        handlers.onClosed(code, reason);
    }
};

struct FakeSockets : tr::WebSocketFactory {
    // Sockets not yet destroyed, in creation order; shared, as sockets may outlive the factory.
    std::shared_ptr<std::vector<FakeSocket*>> alive = std::make_shared<std::vector<FakeSocket*>>();
    std::vector<FakeSocket*>& live() { return *alive; }
    int created = 0;
    std::unique_ptr<tr::WebSocket> create(const std::string& url, tr::WebSocketHandlers handlers) override {
        auto s = std::make_unique<FakeSocket>();
        s->url = url;
        s->handlers = std::move(handlers);
        // The callback holds its own share of the list and not the factory, so a socket destroyed
        // after the factory can still remove itself.
        s->onGone = [list = alive](FakeSocket* gone) { std::erase(*list, gone); };
        alive->push_back(s.get());
        ++created;
        return s;
    }
    // The newest socket still alive: after A and B are created and B is destroyed, this is A.
    FakeSocket* last() { return alive->empty() ? nullptr : alive->back(); }
};

}  // namespace nettest

/*
 * Holds the state of the desktop Java side and the kinds of object the game can call by id. A
 * service method either answers with a text at once or hands back a promise, whose result travels
 * to the game as a message in Impl's queue. A queued result shares its Subscription with the
 * promise, so a cancel can still stop a message that is already waiting. Services and promises
 * refer back to the Impl by plain reference and must not outlive it.
 */
#pragma once
// Inner parts of the desktop Java side, shared by the activity and its services.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/java/DesktopActivity.h"

namespace engine::java {

using Impl = DesktopActivity::Impl;

// A Java-side object; each class answers only the methods of its own table.
class JavaObject {
  public:
    virtual ~JavaObject() = default;
    virtual std::string target() const = 0;
    virtual std::optional<std::string> call(const std::string& method, const Texts& args) = 0;
};

// One awaiter subscribed to a promise.
struct Subscription {
    // Shared by the promise and the messages queued for it, so both see a change to either flag.
    std::int64_t awaiter = 0;
    bool canceled = false;
    bool delivered = false;
};

// A Java promise: "await" subscribes a game-side awaiter; results reach it only through the queue.
class JavaPromise : public JavaObject {
  public:
    explicit JavaPromise(Impl& impl) : impl_(impl) {}
    std::string target() const override { return "Promise"; }
    std::optional<std::string> call(const std::string& method, const Texts& args) override;

    // A null text is a success without a value, as "initializeSDK" gives; a rejection carries the
    // error's JSON record instead.
    void resolve(std::optional<std::string> text) { settle(true, std::move(text)); }
    void reject(const JavaError& error) { settle(false, error.toJson()); }
    void setDelay(int frames) { delay_ = frames; }
    bool settled() const { return outcome_.has_value(); }

  private:
    void settle(bool ok, std::optional<std::string> text);
    void deliver(const std::shared_ptr<Subscription>& sub);

    Impl& impl_;
    // Empty until settled. Then `first` tells success from failure and `second` is the result or
    // error text; {true, null} is a success without a text, not an open promise.
    std::optional<std::pair<bool, std::optional<std::string>>> outcome_;
    int delay_ = 0;
    std::vector<std::shared_ptr<Subscription>> waiting_;
};

using SyncMethod = std::function<std::optional<std::string>(const Texts&)>;
using AsyncMethod = std::function<std::shared_ptr<JavaPromise>(const Texts&)>;

// One SDK service; its methods are either plain or return a promise.
class DesktopService : public JavaObject {
  public:
    DesktopService(Impl& impl, std::string name, std::string extra)
        : impl_(impl), name_(std::move(name)), extra_(std::move(extra)) {}
    // "LoginService" with the extra "device" gives "LoginService/device"; without an extra there
    // is no slash. Analytics events use this text as their channel.
    std::string target() const override { return extra_.empty() ? name_ : name_ + "/" + extra_; }
    std::optional<std::string> call(const std::string& method, const Texts& args) override;

    DesktopService& plain(const std::string& method, SyncMethod fn);
    DesktopService& promise(const std::string& method, AsyncMethod fn);
    const std::string& name() const { return name_; }
    const std::string& extra() const { return extra_; }

  private:
    struct Method {
        SyncMethod sync;
        AsyncMethod async;
    };
    Impl& impl_;
    std::string name_;
    std::string extra_;
    std::map<std::string, Method, std::less<>> methods_;
};

// A message and the frame it is due in. `guard` is null for calls tied to no promise, such as
// those "downloadObb" makes.
struct QueuedMessage {
    std::int64_t due = 0;
    JavaMessage message;
    std::shared_ptr<Subscription> guard;  // skipped once its subscription is canceled
    bool callback = false;                // the promise's result (marks the subscription delivered)
};

// Refers to the purchase by index because growing the vector can move its elements and leave a
// pointer dangling.
struct PendingPurchase {
    std::size_t index = 0;  // into purchases
    std::shared_ptr<JavaPromise> promise;
};

struct DesktopActivity::Impl {
    explicit Impl(DesktopConfig c) : config(std::move(c)) {}

    std::int64_t add(std::shared_ptr<JavaObject> object);
    void enqueue(std::int64_t gameRef, MessageType type, std::string func, Texts params, int delay,
                 std::shared_ptr<Subscription> guard = nullptr, bool callback = false);
    std::shared_ptr<JavaPromise> resolved(std::optional<std::string> text);
    std::shared_ptr<JavaPromise> rejected(const JavaError& error);
    std::shared_ptr<JavaPromise> pending();
    DesktopService& service(const std::string& name, const std::string& extra = "");
    const ScriptedReply* scriptFor(const std::string& service, const std::string& method) const;
    void settle(const PendingPurchase& pending, PurchaseOutcome outcome);

    DesktopConfig config;
    // Recursive, so code that already runs under the lock can take it again on the same thread;
    // mutable, so const readers can lock too.
    mutable std::recursive_mutex mutex;
    std::map<std::int64_t, std::shared_ptr<JavaObject>> objects;
    // Ids start at 1, clear of the service manager's preset -1.
    std::int64_t nextRef = 1;
    std::shared_ptr<JavaObject> manager;
    // Keyed by name and extra, such as {"PayService", "teststore"}. The shared pointers keep each
    // service at one address, which handlers that captured a reference to it rely on.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<DesktopService>> services;
    std::deque<QueuedMessage> queue;
    std::int64_t frame = 0;

    std::vector<JavaCall> calls;
    std::vector<ActivityCall> activityCalls;
    std::vector<std::int64_t> releases;
    std::vector<AnalyticsEvent> events;
    std::map<std::pair<std::string, std::string>, ScriptedReply> scripts;

    std::string deviceId;
    std::string clipboard;
    std::string engineLanguage;
    std::string token;
    std::string loginType;
    std::vector<std::string> bound;
    bool exitRequested = false;

    PurchaseOutcome nextPurchase = PurchaseOutcome::Approve;
    // Entries must keep their positions while a purchase is pending, since PendingPurchase stores
    // an index into this list.
    std::vector<Purchase> purchases;
    std::deque<PendingPurchase> pendingPurchases;
    std::map<std::string, std::string> unconsumed;  // product id -> order number
    std::vector<std::string> consumed;
    int orderSeq = 0;
};

// Argument helpers: texts arrive in the game's value forms.
std::string textArg(const Texts& args, std::size_t i);
nlohmann::json jsonArg(const Texts& args, std::size_t i);
std::int64_t refArg(const Texts& args, std::size_t i);
std::string literal(const std::string& text);
std::string refForm(std::int64_t ref);

// Installs the desktop services into the activity.
void installDesktopServices(Impl& impl);

}  // namespace engine::java

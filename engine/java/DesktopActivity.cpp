/*
 * Answers calls made on numbered references and sends later replies as queued messages, which the
 * game collects with consume(). invoke() finds the object behind a reference; the service manager
 * has a fixed one and hands out references to services. A service method answers at once or
 * returns a reference to a promise, and awaiting that promise queues the callbacks for the
 * awaiter. Objects, queue, scripts and records live in Impl, whose mutex the activity's methods
 * take from invoke() on, so the objects called through it run with the mutex held. Time is counted
 * in frames, and a frame ends when consume() finds nothing due.
 */
#include "engine/java/DesktopActivity.h"

#include <algorithm>

#include "engine/java/DesktopInternal.h"

namespace engine::java {

using nlohmann::json;

std::string JavaError::toJson() const {
    json j;
    j["Code"] = code;
    j["Msg"] = msg;
    j["SdkCode"] = sdkCode;
    j["CodeStack"] = codeStack;
    return j.dump();
}

// ---- argument helpers

std::string textArg(const Texts& args, std::size_t i) {
    if (i >= args.size() || !args[i]) return {};
    // With exceptions off, text that is no JSON comes back as a discarded value and is passed on
    // as it stands. A JSON string loses its quotes, and other JSON is written out again in compact
    // form.
    json j = json::parse(*args[i], nullptr, false);
    if (j.is_discarded()) return *args[i];
    return j.is_string() ? j.get<std::string>() : j.dump();
}

json jsonArg(const Texts& args, std::size_t i) {
    if (i >= args.size() || !args[i]) return nullptr;
    json j = json::parse(*args[i], nullptr, false);
    return j.is_discarded() ? json(nullptr) : j;
}

std::int64_t refArg(const Texts& args, std::size_t i) {
    json j = jsonArg(args, i);
    // The object test comes first because indexing another kind of JSON value by key would throw
    // the library's own exception instead of a JavaException.
    if (!j.is_object() || !j.contains("__ref") || !j["__ref"].is_number_integer())
        throw JavaException("argument " + std::to_string(i) + " is not a reference");
    return j["__ref"].get<std::int64_t>();
}

std::string literal(const std::string& text) {
    return json(text).dump();
}

std::string refForm(std::int64_t ref) {
    return "{\"__ref\":" + std::to_string(ref) + ",\"__type\":\"remotePlatform\"}";
}

// ---- promises

namespace {

// The handle an awaiter gets through onSubscribe. It shares the subscription with the queued
// messages, so setting canceled here makes consume() drop those still waiting.
class JavaCancel : public JavaObject {
  public:
    JavaCancel(Impl& impl, std::shared_ptr<Subscription> sub) : impl_(impl), sub_(std::move(sub)) {}
    std::string target() const override { return "CancelHandle"; }
    std::optional<std::string> call(const std::string& method, const Texts&) override {
        if (method == "cancel") {
            // Once the callback has been handed out, its own release message follows, so a late or
            // repeated cancel must not queue another.
            if (!sub_->canceled && !sub_->delivered) {
                sub_->canceled = true;
                // Queued without the guard, or consume() would drop it along with the canceled
                // messages. The guarded release from deliver() is dropped, so the awaiter is
                // released once.
                impl_.enqueue(sub_->awaiter, MessageType::Release, "", {}, 0);
            }
            return std::nullopt;
        }
        if (method == "isCanceled") return sub_->canceled ? "true" : "false";
        throw JavaException("no method " + method + " on CancelHandle");
    }

  private:
    Impl& impl_;
    std::shared_ptr<Subscription> sub_;
};

class ServiceManager : public JavaObject {
  public:
    explicit ServiceManager(Impl& impl) : impl_(impl) {}
    std::string target() const override { return "ServiceManager"; }
    std::optional<std::string> call(const std::string& method, const Texts& args) override {
        if (method != "findService") throw JavaException("no method " + method + " on ServiceManager");
        // A missing second argument reads as an empty string, so it finds the service registered
        // with an empty extra. An unknown service is answered with null, not with an exception.
        auto it = impl_.services.find({textArg(args, 0), textArg(args, 1)});
        if (it == impl_.services.end()) return std::nullopt;
        // Each lookup adds a new reference to the same service, so releasing one leaves the others
        // usable.
        return refForm(impl_.add(it->second));
    }

  private:
    Impl& impl_;
};

}  // namespace

std::optional<std::string> JavaPromise::call(const std::string& method, const Texts& args) {
    if (method != "await") throw JavaException("no method " + method + " on Promise");
    auto sub = std::make_shared<Subscription>();
    sub->awaiter = refArg(args, 0);
    std::int64_t cancel = impl_.add(std::make_shared<JavaCancel>(impl_, sub));
    // Queued ahead of any result, so the awaiter holds its cancel handle before onSuccess or
    // onError arrives, even when the promise is already settled.
    impl_.enqueue(sub->awaiter, MessageType::Call, "onSubscribe", {refForm(cancel)}, 0);
    if (outcome_)
        deliver(sub);
    else
        waiting_.push_back(sub);
    return std::nullopt;
}

void JavaPromise::settle(bool ok, std::optional<std::string> text) {
    // The first outcome stands and later ones are ignored. Waiting subscriptions are served here;
    // those that come afterwards are served directly by call().
    if (outcome_) return;
    outcome_.emplace(ok, std::move(text));
    for (auto& sub : waiting_) deliver(sub);
    waiting_.clear();
}

void JavaPromise::deliver(const std::shared_ptr<Subscription>& sub) {
    const auto& [ok, text] = *outcome_;
    // Callback and release get the same due frame and are queued in this order, so the awaiter is
    // released only after its callback. Both carry the subscription as guard, but only the
    // callback marks it delivered.
    impl_.enqueue(sub->awaiter, MessageType::Call, ok ? "onSuccess" : "onError", {text}, delay_, sub, true);
    impl_.enqueue(sub->awaiter, MessageType::Release, "", {}, delay_, sub);
}

// ---- services

DesktopService& DesktopService::plain(const std::string& method, SyncMethod fn) {
    // Exactly one of the two functions is expected to be set, and call() tells the kinds apart by
    // whether async is. Registering a name again replaces its method.
    methods_[method] = Method{std::move(fn), nullptr};
    return *this;
}

DesktopService& DesktopService::promise(const std::string& method, AsyncMethod fn) {
    methods_[method] = Method{nullptr, std::move(fn)};
    return *this;
}

std::optional<std::string> DesktopService::call(const std::string& method, const Texts& args) {
    auto it = methods_.find(method);
    if (it == methods_.end()) throw JavaException("no method " + method + " on " + target());
    // A scripted error comes before a scripted result, and either one replaces the real method,
    // which then does not run. A script with neither still lets the method run and, for a promise,
    // sets the delay.
    const ScriptedReply* scripted = impl_.scriptFor(name_, method);
    if (it->second.async) {
        std::shared_ptr<JavaPromise> p;
        if (scripted && scripted->error)
            p = impl_.rejected(*scripted->error);
        else if (scripted && scripted->result)
            p = impl_.resolved(scripted->result);
        else
            p = it->second.async(args);
        // The delay is read when a subscription is delivered. Setting it on a settled promise is
        // still in time, because the game gets the reference needed to await it only from the next
        // line.
        if (scripted) p->setDelay(scripted->delayFrames);
        return refForm(impl_.add(p));
    }
    if (scripted && scripted->error) throw JavaException(scripted->error->toJson());
    if (scripted && scripted->result) return scripted->result;
    return it->second.sync(args);
}

// ---- the activity's inner state

std::int64_t Impl::add(std::shared_ptr<JavaObject> object) {
    // Adding an object twice gives it two numbers, each released on its own.
    std::int64_t ref = nextRef++;
    objects[ref] = std::move(object);
    return ref;
}

void Impl::enqueue(std::int64_t gameRef, MessageType type, std::string func, Texts params, int delay,
                   std::shared_ptr<Subscription> guard, bool callback) {
    QueuedMessage q;
    // A delay counts from the current frame: 3 at frame 10 is due at 13. A negative delay counts
    // as 0.
    q.due = frame + std::max(delay, 0);
    q.message = JavaMessage{static_cast<int>(type), gameRef, std::move(func), std::move(params)};
    q.guard = std::move(guard);
    // A message marked as callback needs a guard, since consume() sets delivered through it
    // without a null check.
    q.callback = callback;
    queue.push_back(std::move(q));
}

std::shared_ptr<JavaPromise> Impl::resolved(std::optional<std::string> text) {
    auto p = std::make_shared<JavaPromise>(*this);
    p->resolve(std::move(text));
    return p;
}

std::shared_ptr<JavaPromise> Impl::rejected(const JavaError& error) {
    auto p = std::make_shared<JavaPromise>(*this);
    p->reject(error);
    return p;
}

std::shared_ptr<JavaPromise> Impl::pending() {
    return std::make_shared<JavaPromise>(*this);
}

DesktopService& Impl::service(const std::string& name, const std::string& extra) {
    // Creates the service on first use and returns the same one afterwards, so methods can be
    // added to it in several steps.
    auto& slot = services[{name, extra}];
    if (!slot) slot = std::make_shared<DesktopService>(*this, name, extra);
    return *slot;
}

const ScriptedReply* Impl::scriptFor(const std::string& service, const std::string& method) const {
    // Scripts go by service name and method only, so services that differ just in their extra
    // share a script.
    auto it = scripts.find({service, method});
    return it == scripts.end() ? nullptr : &it->second;
}

// ---- the activity

DesktopActivity::DesktopActivity(DesktopConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {
    impl_->manager = std::make_shared<ServiceManager>(*impl_);
    installDesktopServices(*impl_);
}

DesktopActivity::~DesktopActivity() {
    // Steps down only while still the current activity, so that one installed since then stays in
    // place.
    if (currentActivity() == this) setCurrentActivity(nullptr);
}

Texts DesktopActivity::invoke(std::int64_t ref, const std::string& method, const Texts& args) {
    std::lock_guard lock(impl_->mutex);
    JavaObject* object = nullptr;
    // The manager is kept outside the objects map: its fixed reference works from the start and
    // unref() does not erase it.
    if (ref == kServiceManagerRef) {
        object = impl_->manager.get();
    } else if (auto it = impl_->objects.find(ref); it != impl_->objects.end()) {
        // The plain pointer holds during the call, as an unref() from another thread waits for the
        // mutex.
        object = it->second.get();
    }
    // Recorded before the check, so a call on an unknown reference shows up too, with an empty
    // target.
    impl_->calls.push_back(JavaCall{ref, object ? object->target() : "", method, args});
    if (!object) throw JavaException("objRef: " + std::to_string(ref) + " not found!");
    return Texts{object->call(method, args)};
}

void DesktopActivity::callActivity(const std::string& method, const ActivityArgs& args) {
    std::lock_guard lock(impl_->mutex);
    impl_->activityCalls.push_back(ActivityCall{method, args});
    if (method == "copyTextToClipboard") {
        const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        // A first argument that is missing or no string empties the clipboard.
        impl_->clipboard = text ? *text : std::string();
    }
}

void DesktopActivity::unref(std::int64_t ref) {
    std::lock_guard lock(impl_->mutex);
    impl_->releases.push_back(ref);
    // Drops only this reference's share of the object; one also held elsewhere, such as a service,
    // lives on.
    if (ref != kServiceManagerRef) impl_->objects.erase(ref);
}

// Hands out one message per call, so the game calls until it gets none, and that last call moves
// the frame on. A message due at 7 while the frame is 5 takes two empty answers, to 6 and then 7,
// and comes with the third call.
std::optional<JavaMessage> DesktopActivity::consume() {
    std::lock_guard lock(impl_->mutex);
    auto& queue = impl_->queue;
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->guard && it->guard->canceled) {
            it = queue.erase(it);
            continue;
        }
        // A message not yet due is stepped over and keeps its place, so later ones with a shorter
        // delay can overtake it. Messages due in the same frame keep their queue order.
        if (it->due > impl_->frame) {
            ++it;
            continue;
        }
        if (it->callback) it->guard->delivered = true;
        // Moved out first, because erasing destroys the queue entry.
        JavaMessage message = std::move(it->message);
        queue.erase(it);
        return message;
    }
    ++impl_->frame;  // the game's pump has drained this frame
    return std::nullopt;
}

// Like the other getters of records, returns a copy made under the lock, which the caller can read
// while calls go on.
std::vector<JavaCall> DesktopActivity::calls() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->calls;
}

std::vector<ActivityCall> DesktopActivity::activityCalls() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->activityCalls;
}

std::vector<JavaCall> DesktopActivity::callsTo(const std::string& target) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<JavaCall> out;
    for (const auto& c : impl_->calls)
        if (c.target == target) out.push_back(c);
    return out;
}

std::vector<std::int64_t> DesktopActivity::releases() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->releases;
}

std::vector<AnalyticsEvent> DesktopActivity::events() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->events;
}

// Leaves queued messages, live objects, scripts, activity calls and purchases as they are.
void DesktopActivity::clearRecords() {
    std::lock_guard lock(impl_->mutex);
    impl_->calls.clear();
    impl_->releases.clear();
    impl_->events.clear();
}

void DesktopActivity::script(const std::string& service, const std::string& method, ScriptedReply reply) {
    std::lock_guard lock(impl_->mutex);
    // Replaces an earlier script for the same pair and answers each call until replaced or
    // cleared; using it does not use it up.
    impl_->scripts[{service, method}] = std::move(reply);
}

void DesktopActivity::clearScripts() {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts.clear();
}

void DesktopActivity::setNextPurchase(PurchaseOutcome outcome) {
    std::lock_guard lock(impl_->mutex);
    impl_->nextPurchase = outcome;
}

bool DesktopActivity::settlePendingPurchase(PurchaseOutcome outcome) {
    std::lock_guard lock(impl_->mutex);
    // Pending is no final outcome, so it is turned down before a purchase is taken off the list.
    if (impl_->pendingPurchases.empty() || outcome == PurchaseOutcome::Pending) return false;
    // Copied, since pop_front() destroys the entry. The oldest pending purchase is settled first.
    PendingPurchase p = impl_->pendingPurchases.front();
    impl_->pendingPurchases.pop_front();
    impl_->settle(p, outcome);
    return true;
}

std::vector<Purchase> DesktopActivity::purchases() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->purchases;
}

std::vector<std::string> DesktopActivity::unconsumedProducts() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> out;
    for (const auto& [product, order] : impl_->unconsumed) out.push_back(product);
    return out;
}

std::vector<std::string> DesktopActivity::consumedOrders() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->consumed;
}

void DesktopActivity::post(std::int64_t gameRef, const std::string& funcName, Texts params, int delayFrames) {
    std::lock_guard lock(impl_->mutex);
    // Has no guard, so no cancel handle can withdraw it.
    impl_->enqueue(gameRef, MessageType::Call, funcName, std::move(params), delayFrames);
}

std::string DesktopActivity::clipboard() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clipboard;
}

std::string DesktopActivity::engineLanguage() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->engineLanguage;
}

std::string DesktopActivity::userToken() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->token;
}

std::string DesktopActivity::deviceId() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->deviceId;
}

bool DesktopActivity::exitRequested() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->exitRequested;
}

std::int64_t DesktopActivity::frame() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frame;
}

std::size_t DesktopActivity::liveObjects() const {
    std::lock_guard lock(impl_->mutex);
    // Counts references rather than distinct objects: a service found twice counts as two, and the
    // manager not at all.
    return impl_->objects.size();
}

}  // namespace engine::java

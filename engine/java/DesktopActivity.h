#pragma once
// The Java side of the activity, in process: Java objects by reference, the message queue that
// `consume` drains, and the platform SDK's services implemented for the desktop. Every call is
// recorded and any service method can be scripted, so tests see and steer what crosses the bridge.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/java/JavaActivity.h"

namespace engine::java {

// An error the Java side reports; sent to the game as its JSON record.
struct JavaError {
    int code = 0;
    std::string msg;
    int sdkCode = 0;
    std::string codeStack;

    std::string toJson() const;
};

// What a scripted service method answers instead of its desktop behaviour.
struct ScriptedReply {
    std::optional<std::string> result;  // result text (for a promise: the success text)
    std::optional<JavaError> error;     // a promise fails with it; a plain method throws it
    int delayFrames = 0;                // frames before a promise settles
};

// One recorded call of the activity's own methods.
struct ActivityCall {
    std::string method;
    ActivityArgs args;
};

// One recorded call: the target id, what the target is, the method and the argument texts.
struct JavaCall {
    std::int64_t ref = 0;
    std::string target;
    std::string method;
    Texts args;
};

// An analytics event a monitor or event service received.
struct AnalyticsEvent {
    std::string channel;  // service name and extra, e.g. "MonitorService/appsflyer"
    std::string name;
    std::string id;    // track id; empty for the event service
    std::string data;  // the JSON text of the event data
};

struct DesktopConfig {
    std::string deviceId;  // empty: derived from the machine, stable across runs
    std::string deviceType = "desktop";
    std::string deviceOs = "linux";
    std::string osVersion = "1";
    std::string networkType = "wifi";
    std::string deviceLanguage = "en";
    std::string retailId = "1";
    std::string appKey = "desktop";
    std::vector<std::string> loginProviders{"device"};
    std::vector<std::string> payProviders{"teststore"};
    std::vector<std::string> languages{"zh-cn", "zh-tw", "en", "ko"};
    int safeLeft = 0, safeRight = 0, safeTop = 0, safeBottom = 0;
    int advertFrames = 1;  // frames a test advert plays before it completes
};

class JavaObject;
class JavaPromise;

enum class PurchaseOutcome { Approve, Cancel, Pending, Fail };

// A paid order as the test store keeps it.
struct Purchase {
    std::string productId;
    std::string role;     // JSON text of the role record
    std::string payload;  // JSON text of the payload
    std::string orderNo;
    PurchaseOutcome outcome = PurchaseOutcome::Approve;
};

inline constexpr int kPayCancelledCode = 107017;
inline constexpr int kPayFailedCode = 107001;
inline constexpr int kTokenExpiredCode = 102010;

class DesktopActivity : public JavaActivity {
  public:
    explicit DesktopActivity(DesktopConfig config = {});
    ~DesktopActivity() override;

    Texts invoke(std::int64_t ref, const std::string& method, const Texts& args) override;
    void unref(std::int64_t ref) override;
    std::optional<JavaMessage> consume() override;
    // Recorded in activityCalls(); "copyTextToClipboard" fills the clipboard.
    void callActivity(const std::string& method, const ActivityArgs& args) override;

    // What crossed the bridge.
    std::vector<JavaCall> calls() const;
    std::vector<JavaCall> callsTo(const std::string& target) const;
    std::vector<ActivityCall> activityCalls() const;
    std::vector<std::int64_t> releases() const;
    std::vector<AnalyticsEvent> events() const;
    void clearRecords();

    // Scripting: `service` is the Java service name, `method` the Java method name.
    void script(const std::string& service, const std::string& method, ScriptedReply reply);
    void clearScripts();

    // The test store behind the pay service.
    void setNextPurchase(PurchaseOutcome outcome);
    bool settlePendingPurchase(PurchaseOutcome outcome);  // settles the oldest pending purchase
    std::vector<Purchase> purchases() const;
    std::vector<std::string> unconsumedProducts() const;
    std::vector<std::string> consumedOrders() const;

    // Queues a call on a game-side object, as the Java side's own code would.
    void post(std::int64_t gameRef, const std::string& funcName, Texts params, int delayFrames = 0);

    // Desktop state the services keep.
    std::string clipboard() const;
    std::string engineLanguage() const;
    std::string userToken() const;
    std::string deviceId() const;
    bool exitRequested() const;
    std::int64_t frame() const;
    std::size_t liveObjects() const;  // Java objects held by reference, the service manager excluded

    // Used by the Java objects (under the activity's lock).
    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::java

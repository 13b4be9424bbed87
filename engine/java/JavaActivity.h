#pragma once
// The Android activity's Java side as the bridge sees it: three methods on objects named by id.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

// Argument and result texts; an element may be null.
using Texts = std::vector<std::optional<std::string>>;

// An argument of one of the activity's own methods: a text or a 64-bit integer.
using ActivityArg = std::variant<std::string, std::int64_t>;
using ActivityArgs = std::vector<ActivityArg>;

// Id of the Java side's preset object, the service manager.
inline constexpr std::int64_t kServiceManagerRef = -1;

enum class MessageType : int { Call = 1, Release = 2 };

// A message the Java side queues for the game: a call on a game-side object or the release of one.
struct JavaMessage {
    int messageType = 0;
    std::int64_t ref = 0;
    std::string funcName;
    Texts params;
};

// A failure raised on the Java side of a call.
class JavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JavaActivity {
  public:
    virtual ~JavaActivity() = default;
    // One call of `method` on the Java object `ref`; element 0 of the result is the result text.
    virtual Texts invoke(std::int64_t ref, const std::string& method, const Texts& args) = 0;
    // Releases the Java object `ref`.
    virtual void unref(std::int64_t ref) = 0;
    // The next queued message, or nothing when the queue is empty; polled every frame.
    virtual std::optional<JavaMessage> consume() = 0;
    // One of the activity's own methods ("copyTextToClipboard", "Shake"); nothing is read back.
    virtual void callActivity(const std::string& method, const ActivityArgs& args) = 0;
};

// The application's current activity (observed, not owned); null when none is set.
JavaActivity* currentActivity();
void setCurrentActivity(JavaActivity* activity);

}  // namespace engine::java

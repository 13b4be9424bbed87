/*
 * Keeps the current activity in one atomic pointer, so threads can set and read it without a lock.
 */
#include "engine/java/JavaActivity.h"

#include <atomic>

namespace engine::java {

namespace {
std::atomic<JavaActivity*> g_current{nullptr};
}

JavaActivity* currentActivity() {
    return g_current.load();
}

void setCurrentActivity(JavaActivity* activity) {
    g_current.store(activity);
}

}  // namespace engine::java

/*
 * Checks that the clipboard and shake calls reach the current activity under the right method
 * names and argument types, and that copying without an activity does nothing.
 */
#include <gtest/gtest.h>

#include "core/ClipboardManager.h"
#include "engine/java/DesktopActivity.h"

namespace {

TEST(ClipboardManagerTest, CallsTheActivitysOwnMethods) {
    engine::java::DesktopActivity activity;
    engine::java::setCurrentActivity(&activity);
    vell::core::ClipboardManager::CopyToClipboard("invite code 42");
    vell::core::ClipboardManager::Shake();
    // The activity is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    engine::java::setCurrentActivity(nullptr);

    EXPECT_EQ(activity.clipboard(), "invite code 42");
    auto calls = activity.activityCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "copyTextToClipboard");
    EXPECT_EQ(calls[0].args, (engine::java::ActivityArgs{std::string("invite code 42")}));
    EXPECT_EQ(calls[1].method, "Shake");
    EXPECT_EQ(calls[1].args, (engine::java::ActivityArgs{std::int64_t{5000}}))
        << "a 64-bit number, not a text";
}

TEST(ClipboardManagerTest, WithoutAnActivityNothingHappens) {
    engine::java::setCurrentActivity(nullptr);
    EXPECT_NO_THROW(vell::core::ClipboardManager::CopyToClipboard("x"));
}

}  // namespace

#include <gtest/gtest.h>

#include "core/ClipboardManager.h"
#include "engine/java/DesktopActivity.h"

namespace {

TEST(ClipboardManagerTest, CallsTheActivitysOwnMethods) {
    engine::java::DesktopActivity activity;
    engine::java::setCurrentActivity(&activity);
    vell::core::ClipboardManager::CopyToClipboard("invite code 42");
    vell::core::ClipboardManager::Shake();
    engine::java::setCurrentActivity(nullptr);

    EXPECT_EQ(activity.clipboard(), "invite code 42");
    auto calls = activity.callsTo("activity");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].method, "Shake");
    EXPECT_EQ(calls[1].args, (engine::java::Texts{"5000"}));
}

TEST(ClipboardManagerTest, WithoutAnActivityNothingHappens) {
    engine::java::setCurrentActivity(nullptr);
    EXPECT_NO_THROW(vell::core::ClipboardManager::CopyToClipboard("x"));
}

}  // namespace

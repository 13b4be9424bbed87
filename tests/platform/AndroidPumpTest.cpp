/*
 * Drives the Android message pump with a fake Java side on one end and a recording local platform
 * on the other. The remote platform under test does its work in the Update of the main-thread
 * runner, so queued messages and releases have no effect until frame() runs. The runner is a
 * process-wide singleton, so each test keeps its remote platform on the stack, and its destruction
 * ends the pumping before the next test starts.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/java/JavaActivity.h"
#include "platform/cross/AndroidRemotePlatformOld.h"
#include "platform/cross/RunOnMainThread.h"

namespace {

using engine::java::JavaMessage;
using engine::java::Texts;

// A Java side that counts its calls and hands out queued messages.
class FakeActivity : public engine::java::JavaActivity {
  public:
    Texts invoke(std::int64_t, const std::string& method, const Texts&) override {
        // The method name picks the outcome: an exception, no texts at all, or one JSON string
        // literal with its quotes.
        if (method == "fail") throw engine::java::JavaException("java failed");
        if (method == "empty") return {};
        return {"\"r\""};
    }
    void unref(std::int64_t ref) override {
        // Throws before recording, so unrefs holds just the releases that succeeded.
        if (ref == 666) throw engine::java::JavaException("unref failed");
        unrefs.push_back(ref);
    }
    std::optional<JavaMessage> consume() override {
        ++consumes;
        if (queue.empty()) return std::nullopt;
        JavaMessage m = queue.front();
        queue.pop_front();
        return m;
    }
    void callActivity(const std::string&, const engine::java::ActivityArgs&) override {}
    std::deque<JavaMessage> queue;
    std::vector<std::int64_t> unrefs;
    int consumes = 0;
};

class RecordingLocal : public Parral::Cross::Api::ILocalPlatform {
  public:
    std::optional<std::string> Invoke(std::int64_t ref, const std::string& name,
                                      const Parral::Cross::ArgTexts&) override {
        // Throws before logging, so a failed handler leaves no trace in the log.
        if (name == "throws") throw std::runtime_error("handler failed");
        log.push_back("call " + std::to_string(ref) + " " + name);
        return "ignored";
    }
    void UnRef(std::int64_t ref) override { log.push_back("release " + std::to_string(ref)); }
    std::vector<std::string> log;
};

void frame() {
    Parral::Platform::RunOnMainThread::Instance().Update();
}

TEST(AndroidPump, DrainsEveryMessageInOrderEachFrame) {
    FakeActivity java;
    RecordingLocal local;
    Parral::Platform::AndroidRemotePlatformOld remote(&java);
    remote.SetLocalPlatform(&local);
    frame();
    EXPECT_EQ(java.consumes, 1);  // an empty queue costs one call per frame

    // By the expected log, a first field of 1 arrives as a call and 2 as a release, while 3 is
    // skipped. The throwing handler must not stop the messages behind it.
    java.queue = {JavaMessage{1, 5, "onSuccess", {"1"}}, JavaMessage{1, 6, "throws", {}},
                  JavaMessage{3, 7, "ignored", {}}, JavaMessage{2, 5, "", {}},
                  JavaMessage{1, 8, "call", {std::nullopt}}};
    frame();
    EXPECT_EQ(local.log, (std::vector<std::string>{"call 5 onSuccess", "release 5", "call 8 call"}));
    // Five messages take five calls and a sixth finds the queue empty; the 1 is from the earlier
    // frame.
    EXPECT_EQ(java.consumes, 1 + 6);
}

TEST(AndroidPump, ReleasesWaitForTheNextRunAndFailuresReachTheCaller) {
    FakeActivity java;
    Parral::Platform::AndroidRemotePlatformOld remote(&java);
    remote.UnRef(3);
    // The failure of this release must not hold back the 4 queued after it.
    remote.UnRef(666);
    remote.UnRef(4);
    EXPECT_TRUE(java.unrefs.empty());
    frame();
    EXPECT_EQ(java.unrefs, (std::vector<std::int64_t>{3, 4}));
    frame();
    EXPECT_EQ(java.unrefs.size(), 2u);  // one-shot: never again

    EXPECT_EQ(remote.Invoke(1, "ok", {}), "\"r\"");
    EXPECT_THROW(remote.Invoke(1, "fail", {}), engine::java::JavaException);
    EXPECT_THROW(remote.Invoke(1, "empty", {}), std::runtime_error);
}

TEST(AndroidPump, StopsPumpingWhenTheRemotePlatformIsGone) {
    FakeActivity java;
    {
        Parral::Platform::AndroidRemotePlatformOld remote(&java);
        // Queued but not yet run when the remote platform is destroyed, so this release is dropped
        // with it.
        remote.UnRef(9);
    }
    frame();
    EXPECT_EQ(java.consumes, 0);
    EXPECT_TRUE(java.unrefs.empty());
}

}  // namespace

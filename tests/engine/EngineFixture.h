#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/LogRepeats.h"

namespace engine::runtime::testing {

// An engine on a fake clock that records the log instead of printing it.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        previousOutput_ = Log::setOutput(nullptr);
        auto fake = std::make_unique<FakeClock>();
        clock = fake.get();
        engine = std::make_unique<Engine>(EngineServices{std::move(fake), nullptr});
        // The log counts repeats by the time frame() moves, an hour on from the repeats of tests before,
        // which are told before this test listens.
        logTime_ = std::chrono::steady_clock::now() + std::chrono::hours(1);
        previousLogClock_ = logRepeats::setClock([this] { return logTime_; });
        logRepeats::writeCounts();
        logSubscription_ = Log::addListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error)
                errors.push_back(std::string(m.text) + " @" + std::string(m.context));
        });
    }
    ~EngineTest() override {
        logTime_ += std::chrono::hours(1);
        logRepeats::writeCounts();
        logRepeats::setClock(previousLogClock_);
        engine.reset();
        logSubscription_.reset();
        Log::setOutput(previousOutput_);
    }

    // One frame of `dt` seconds, with the fake clock moved by as much.
    void frame(double dt = 0.1) {
        clock->advanceSeconds(dt);
        logTime_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(dt));
        engine->tick(dt);
    }

    std::vector<std::string> journal;  // outlives the engine, whose components may write to it
    std::vector<std::string> errors;
    FakeClock* clock = nullptr;
    std::unique_ptr<Engine> engine;

  private:
    Log::Output previousOutput_;
    logRepeats::Now previousLogClock_;
    std::chrono::steady_clock::time_point logTime_;
    Subscription logSubscription_;
};

// Writes "<name>.<step>" into a shared journal for every step the engine calls.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedUpdate() override { note("fixed"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onGui() override { note("gui"); }
    void onDisable() override { note("disable"); }
    void onQuit() override { note("quit"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& step) { journal_.push_back(name_ + "." + step); }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace engine::runtime::testing

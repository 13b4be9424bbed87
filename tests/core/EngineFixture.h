#pragma once
// An engine on a fake clock whose log is captured, the log lines the game writes through DebugTool,
// and a settings store in a scratch folder (never the user's own), inside the test's own run.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "core/DebugTool.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/LogRepeats.h"

class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        auto clock = std::make_unique<engine::runtime::FakeClock>();
        clock_ = clock.get();
        engine::runtime::EngineServices services;
        services.clock = std::move(clock);
        engine_ = std::make_unique<engine::runtime::Engine>(std::move(services));
        previousOutput_ = engine::runtime::Log::setOutput({});
        // The repeats counted by tests before are told, and forgotten, before this one listens.
        const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);
        const auto steady = engine::runtime::logRepeats::setClock([later] { return later; });
        engine::runtime::logRepeats::writeCounts();
        engine::runtime::logRepeats::setClock(steady);
        engineLog_ = engine::runtime::Log::addListener(
            [this](const engine::runtime::LogMessage& m) { engineErrors.emplace_back(m.text); });
        vell::core::DebugTool::isOpen() = true;
        vell::core::DebugTool::setSink(
            [this](engine::runtime::LogLevel kind, std::string_view line, std::string_view context) {
                (kind == engine::runtime::LogLevel::Error ? errors : lines).emplace_back(line);
                contexts.emplace_back(context);
            });
    }
    ~EngineFixture() override {
        engine_.reset();
        engineLog_.reset();
        engine::runtime::Log::setOutput(previousOutput_);
        // The sink writes into this fixture, which ends before the run does.
        vell::core::DebugTool::setSink({});
    }

    engine::runtime::Engine& engine() { return *engine_; }
    engine::runtime::FakeClock& clock() { return *clock_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_->advanceSeconds(1.0 / 60);
            engine_->tick(1.0 / 60);
        }
    }
    // Whether some written line contains text.
    bool logged(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> contexts;
    std::vector<std::string> engineErrors;

  private:
    vell::test::ScratchSettings settings_;
    engine::runtime::FakeClock* clock_;
    std::unique_ptr<engine::runtime::Engine> engine_;
    engine::runtime::Log::Output previousOutput_;
    engine::runtime::Subscription engineLog_;
};

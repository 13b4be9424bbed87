// Every test runs inside a run of its own, made before its fixture and ended after it, so nothing a
// test leaves in the run's state reaches the next. Core reaches the resources and tables through the
// content layer's hooks, set in each run as the client sets them at start-up.

#include <gtest/gtest.h>

#include <memory>

#include "content/CoreHooks.h"
#include "core/Run.h"

namespace {

class FreshRun : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        run_ = std::make_unique<vell::core::Run>();
        vell::content::installCoreHooks();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { run_.reset(); }

    std::unique_ptr<vell::core::Run> run_;
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return true;
}();

}  // namespace

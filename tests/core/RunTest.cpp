/*
 * Checks that state<T>() keeps one slot per type in the current run: a nested Run starts with
 * fresh slots, its end brings the outer ones back, and its slots are destroyed newest first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/Run.h"

namespace {

using ClientRun = vell::core::Run;

// Null outside the order test, so a First still held by the outer run can end later without
// writing to a vector that is gone.
std::vector<std::string>* ended = nullptr;

struct First {
    int value = 0;
    ~First() {
        if (ended) ended->push_back("first");
    }
};
struct Second {
    ~Second() {
        if (ended) ended->push_back("second");
    }
};

TEST(RunTest, EachRunHasItsOwnStateAndTheOuterRunComesBack) {
    ClientRun::state<First>().value = 7;
    vell::core::GameConfig::serverVersion() = "2.3";
    {
        ClientRun run;
        EXPECT_EQ(&ClientRun::current(), &run);
        EXPECT_EQ(ClientRun::state<First>().value, 0);
        EXPECT_EQ(vell::core::GameConfig::serverVersion(), "1.0");  // the run's own start value
        ClientRun::state<First>().value = 9;
    }
    EXPECT_EQ(ClientRun::state<First>().value, 7);
    EXPECT_EQ(vell::core::GameConfig::serverVersion(), "2.3");
}

TEST(RunTest, SlotsEndWithTheirRunNewestFirst) {
    std::vector<std::string> order;
    ended = &order;
    {
        ClientRun run;
        ClientRun::state<Second>();
        ClientRun::state<First>();
        EXPECT_TRUE(order.empty());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    ended = nullptr;
}

}  // namespace

// The program's main job against the local game server: a new player goes down the road into the
// street and tours every feature area in the tour's order, each step ending ok.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class TourE2ETest : public e2e::ClientFixture {};

TEST_F(TourE2ETest, ANewPlayerToursEveryStepInOrder) {
    startServer();
    for (const auto& step : app::tourSteps()) tour.push_back(step.feature);
    guides = true;
    startClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: " + tour.back()); }, 240s)) << screenText();
    std::vector<std::string> ends, expected;
    for (const auto& line : screen)
        if (line.starts_with("tour: ")) ends.push_back(line);
    for (const auto& feature : tour) expected.push_back("tour: " + feature + " ok");
    EXPECT_EQ(ends, expected) << screenText();
}

}  // namespace

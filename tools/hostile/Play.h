#pragma once
// One run of the sweep: the client against the local server with a scenario, headless, its frames
// not waiting for the clock, until the whole tour has ended or a bound of game time has passed.

#include <string>

namespace hostile {

// Plays the tour over the scenario in the file at `scenarioPath`: the screen lines on standard output,
// the log on standard error, then one line of how many tour steps ended; its frames so far in
// progress.txt beside the scenario. Returns the exit code.
int play(const std::string& scenarioPath);

}  // namespace hostile

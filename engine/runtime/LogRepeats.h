// How the log bounds a flood: an entry repeated (same level, text and context) within a second of its
// first writing is not written again; once the second is over, one entry tells how many were left out.
#pragma once

#include <chrono>
#include <functional>

namespace engine::runtime::logRepeats {

using Now = std::function<std::chrono::steady_clock::time_point()>;

// Replaces the clock the second is measured by (an empty function restores the steady clock);
// returns the previous one.
Now setClock(Now now);

// Writes the counts of the repeats whose second is over (the engine calls it every frame, so a flood
// that stops is still told).
void writeCounts();

}  // namespace engine::runtime::logRepeats

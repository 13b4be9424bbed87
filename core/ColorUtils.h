#pragma once
// The colour palette of rich texts.

namespace vell::core {

class ColorUtils {
  public:
    // Builds the palette; runs once at start.
    static void init();
};

}  // namespace vell::core

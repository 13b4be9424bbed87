#pragma once
// The game's rich-text parser with its own tags.

namespace vell::ui {

class UBBParser {
  public:
    // The shared instance; making it installs it as the toolkit's rich-text parser.
    static UBBParser& inst();
    void init() {}

  private:
    UBBParser();
};

}  // namespace vell::ui

#pragma once
// The game's UI loader, which the toolkit creates for every loader.

namespace vell::ui {

class VellGLoader {
  public:
    // Makes this the class the UI toolkit creates for every loader.
    static void install();
};

}  // namespace vell::ui

#pragma once
// What a player would see on the headless client, as lines of text: each window when it shows, with
// the texts drawn in it, again when those texts change, and when it goes; the update and table-load
// progress in steps of ten per cent.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Painter.h"

namespace vell::ui {
class UIWindowBase;
}

namespace app {

class ScreenTrace {
  public:
    using Output = std::function<void(std::string_view line)>;

    explicit ScreenTrace(Output output) : output_(std::move(output)) {}

    // Looks at the shown windows; call once per frame.
    void frame();
    // Called with each window that shows and the line printed for it.
    void setOnShown(std::function<void(int id, const std::string& line)> onShown) {
        onShown_ = std::move(onShown);
    }

    // The texts drawn in a window on the screen `drawn`, in drawing order, without repeats of the text
    // just before and without its progress text.
    static std::vector<std::string> textsOf(const vell::ui::UIWindowBase& window,
                                            const engine::ui::DrawnList& drawn);
    // The name a window is printed under: its registered class name, else its id.
    static std::string nameOf(int id);
    // Whether a window on the screen plays its opening or closing.
    static bool windowMoving();

  private:
    void progress(const vell::ui::UIWindowBase& window, const engine::ui::DrawnList& drawn);

    Output output_;
    std::function<void(int id, const std::string& line)> onShown_;
    std::map<int, std::vector<std::string>> shown_;
    int lastProgressStep_ = -1;
    bool lastWasUpdate_ = true;
};

}  // namespace app

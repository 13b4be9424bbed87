#pragma once
// Pictures of the screen for a reviewer: one when a window shows (once its opening has played and the
// windows over it rest, or the last screen that showed it so when it moves or closes sooner) and one at
// the end of each tour step, each a PNG
// named by its sequence and window
// ("0042-BagPackUIView.png") with the list of what it draws beside it ("0042-BagPackUIView.json":
// the screen's size, the top window and every drawn element), and an index page listing them in order beside
// the console's line for each, grouped under the tour steps.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Painter.h"

namespace engine::runtime {
class RenderTexture;
}
namespace engine::ui {
class UiObject;
}

namespace app {

class Snapshots {
  public:
    // Frames a window without an opening animation has shown before its picture is taken; one with
    // an opening is taken on the first frame after it has played.
    static constexpr int kOpeningFrames = 3;
    // Frames after which a window still animating is taken as it is.
    static constexpr int kLongestOpening = 60;

    // Pictures go into `folder` (made when missing). Throws std::runtime_error when it cannot be made.
    explicit Snapshots(std::filesystem::path folder, std::shared_ptr<engine::ui::Font> font);
    ~Snapshots();

    // A window was shown; `line` is the console's line for it.
    void windowShown(int id, std::string line);
    // The player's road reached the tour: the pictures so far form the first group.
    void tourStarted();
    // A tour step ended with the console's line `line`; its pictures form a group under that line.
    void stepEnded(std::string line);
    // A moment of a step, told by `line`: a picture of the screen now, named after the top window.
    void moment(std::string line);
    // At the end of a frame: takes the pictures that are due.
    void frame();
    // Writes the index page.
    void writeIndex() const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path indexPath() const { return folder_ / "index.html"; }

    // The screen as the player sees it: the UI root drawn over a light backdrop; with `drawn`, what
    // it drew is listed there.
    static void drawScreen(engine::ui::Painter& painter, const engine::ui::UiObject& root,
                           engine::runtime::RenderTexture& frame, engine::ui::DrawnList* drawn = nullptr);

  private:
    // A drawn screen: its pixels and what put them there.
    struct Screen {
        engine::runtime::RenderTexture frame;
        engine::ui::DrawnList drawn;
    };
    struct Pending {
        int window = 0;  // 0: the top window at the end of a step
        int order = 0;
        std::string file;
        std::string windowName;
        std::string line;
        std::size_t group = 0;
        int frames = 0;
        // Whether it has been seen playing its opening.
        bool animated = false;
        // The last screen drawn while the window opened, and the last one that showed it opened, at rest.
        std::shared_ptr<const Screen> last;
        std::shared_ptr<const Screen> rest;
    };
    struct Picture {
        int order = 0;
        std::string file;  // empty: no picture (no UI, or it could not be written)
        std::string line;
    };
    struct Group {
        std::string title;
        std::vector<Picture> pictures;
    };

    std::string nextFile(int window);
    std::shared_ptr<const Screen> drawNow();
    // Writes the picture of `screen` and its list (none: no picture) and lists it in the index.
    void write(const Pending& pending, const Screen* screen);
    void add(std::size_t group, Picture picture);

    std::filesystem::path folder_;
    engine::ui::Painter painter_;
    int sequence_ = 0;
    std::vector<Pending> pending_;
    std::vector<Group> groups_;
};

}  // namespace app

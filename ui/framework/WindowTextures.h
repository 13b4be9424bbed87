#pragma once
// The external textures a window or a sub-view shows: one record per widget of the path whose counted
// reference (ResMgr::textures()) it holds, given back when the widget switches paths or the owner goes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Object.h"

namespace engine::ui {
class Image;
class Loader;
class UiObject;
}  // namespace engine::ui

namespace vell::ui {

class WindowTextures {
  public:
    struct NTextureResInfo {
        std::string url;
        const engine::ui::UiObject* widget = nullptr;     // the key; never dereferenced
        engine::runtime::Weak<engine::ui::UiObject> img;  // null once the widget is gone
    };

    WindowTextures() = default;
    WindowTextures(const WindowTextures&) = delete;
    WindowTextures& operator=(const WindowTextures&) = delete;
    ~WindowTextures() { releaseAll(); }

    // Shows the counted texture of `url`: nothing when the widget's record holds `url` and the widget
    // still shows a live texture; a record of another path gives that reference back first.
    void load(engine::ui::Loader& loader, std::string_view url);
    void load(engine::ui::Image& image, std::string_view url);
    // Gives the widget's reference back, clears its texture and drops the record; false without one.
    bool release(engine::ui::Loader& loader);
    // Gives every reference back and forgets the records.
    void releaseAll();

    const NTextureResInfo* find(const engine::ui::UiObject* widget) const;
    const std::vector<NTextureResInfo>& records() const { return NtextureList_; }

  private:
    // Whether a load is needed, after updating the widget's record for `url`.
    bool record(engine::ui::UiObject& widget, std::string_view url, bool showsLive);

    std::vector<NTextureResInfo> NtextureList_;
};

}  // namespace vell::ui

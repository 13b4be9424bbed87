// Where the texts of a window are drawn, as boxes on the root, and the faults of a layout a player
// would see: two texts drawn over each other, a text drawn outside its window, a figure drawn over
// a text or a bar.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/UiObject.h"

namespace drawnlayout {

struct TextBox {
    std::string path;
    engine::ui::Rect box;
};

inline engine::ui::Rect rootBox(const engine::ui::UiObject& object) {
    const auto a = object.localToRoot({0, 0});
    const auto b = object.localToRoot({object.width(), object.height()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline engine::ui::Rect intersection(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float r = std::min(a.right(), b.right()), d = std::min(a.bottom(), b.bottom());
    return {x, y, std::max(0.0f, r - x), std::max(0.0f, d - y)};
}

// The displayed texts below `from` that show something, each cut by the scroll views above it; a
// text scrolled out of its view is not drawn.
inline void collect(const engine::ui::UiObject& object, const std::string& path,
                    std::optional<engine::ui::Rect> clip, std::vector<TextBox>& out) {
    if (!object.visible()) return;
    if (const auto* c = object.as<engine::ui::Component>()) {
        if (c->scrollPane()) {
            const auto view = rootBox(*c);
            clip = clip ? intersection(*clip, view) : view;
        }
        for (const auto* child : c->drawOrder())
            collect(*child, path.empty() ? child->name() : path + "/" + child->name(), clip, out);
        return;
    }
    if (engine::ui::probe::storedText(object).find_first_not_of(" \n") == std::string::npos ||
        !object.displayed())
        return;
    auto box = rootBox(object);
    if (clip) box = intersection(box, *clip);
    if (box.width > 0 && box.height > 0) out.push_back({path, box});
}

inline std::vector<TextBox> drawnTexts(const engine::ui::UiObject& window) {
    std::vector<TextBox> out;
    collect(window, "", std::nullopt, out);
    return out;
}

inline std::string describe(const TextBox& t) {
    return t.path + " [" + std::to_string(static_cast<int>(t.box.x)) + ", " +
           std::to_string(static_cast<int>(t.box.y)) + ", " + std::to_string(static_cast<int>(t.box.width)) +
           ", " + std::to_string(static_cast<int>(t.box.height)) + "]";
}

// Pairs of texts that share more than a quarter of the smaller box, and texts outside `window`.
inline std::vector<std::string> faults(const std::vector<TextBox>& texts, const engine::ui::Rect& window) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& a = texts[i];
        const auto inside = intersection(a.box, window);
        if (inside.width * inside.height < a.box.width * a.box.height * 0.99f)
            found.push_back(describe(a) + " lies outside the window");
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const auto& b = texts[j];
            const auto shared = intersection(a.box, b.box);
            const float smaller = std::min(a.box.width * a.box.height, b.box.width * b.box.height);
            if (shared.width * shared.height > smaller / 4)
                found.push_back(describe(a) + " is drawn over " + describe(b));
        }
    }
    return found;
}

// Whether a drawn box lies wholly within another.
inline bool inside(const engine::runtime::PixelRect& inner, const engine::runtime::PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

inline engine::ui::Rect rectOf(const engine::runtime::PixelRect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

// The boxes of the pictures drawn by the object and the objects under it (a red dot's disc).
inline std::vector<engine::ui::Rect> drawnPictures(const engine::ui::UiObject& object,
                                                   const engine::ui::DrawnList& screen) {
    std::vector<engine::ui::Rect> out;
    for (const auto& e : engine::ui::probe::drawnOf(object, screen))
        if (e.kind == engine::ui::Kind::Image) out.push_back(rectOf(e.rect));
    return out;
}

// Where the object is drawn; its box on the root while it shows no picture yet (a head icon without
// the player's head).
inline engine::ui::Rect drawnBox(const engine::ui::UiObject& object, const engine::ui::DrawnList& screen) {
    const auto drawn = engine::ui::probe::drawnOf(object, screen);
    return drawn.empty() ? rootBox(object) : rectOf(drawn.front().rect);
}

// What the player sees at the middle of where the object is drawn: the path of the topmost element
// there, "nothing" when none.
inline std::string seenAtMiddleOf(const engine::ui::UiObject& object, const engine::ui::DrawnList& screen) {
    const auto box = drawnBox(object, screen);
    const auto* top = engine::ui::probe::seenAt(screen, {box.x + box.width / 2, box.y + box.height / 2});
    return top ? top->window + "/" + top->path : std::string("nothing");
}

// Whether what the player sees at the middle of where the object is drawn is the object or a part of it.
inline bool seenAtItsMiddle(const engine::ui::UiObject& object, const engine::ui::DrawnList& screen) {
    const auto box = drawnBox(object, screen);
    return engine::ui::probe::seenAt(screen, {box.x + box.width / 2, box.y + box.height / 2}, object);
}

// Whether the object is drawn wholly (but for rounding) on `panel`.
inline bool drawnOn(const engine::ui::UiObject& part, const engine::ui::Rect& panel,
                    const engine::ui::DrawnList& screen) {
    const auto box = drawnBox(part, screen);
    const auto shared = intersection(box, panel);
    return shared.width * shared.height >= box.width * box.height * 0.99f;
}

// The box a field is written in: the smallest drawn shape that holds the field's box and is at most
// twice its height (a dialog's panel is no field's box); none when the field stands on nothing.
inline std::optional<engine::ui::Rect> fieldBox(const engine::ui::UiObject& field,
                                                const engine::ui::DrawnList& screen) {
    const auto own = rootBox(field);
    std::optional<engine::ui::Rect> found;
    for (const auto& e : screen) {
        if (e.kind != engine::ui::Kind::Graph) continue;
        const auto box = rectOf(e.rect);
        const auto held = intersection(box, own);
        if (held.width * held.height < own.width * own.height * 0.99f || box.height > 2 * own.height)
            continue;
        if (!found || box.width * box.height < found->width * found->height) found = box;
    }
    return found;
}

// The texts a button of `window` draws as its own (its caption, its counts) that lie off the button's
// drawn box by more than a tenth of the text.
inline std::vector<std::string> textsOffTheirButtons(const engine::ui::DrawnList& screen,
                                                     const std::string& window) {
    std::vector<std::string> found;
    for (const auto& e : screen) {
        if (e.text.empty() || e.window != window || e.parent < 0) continue;
        const auto& button = screen[static_cast<std::size_t>(e.parent)];
        if (button.kind != engine::ui::Kind::Button) continue;
        const auto box = rectOf(button.rect), text = rectOf(e.rect);
        const auto inside = intersection(box, text);
        if (inside.width * inside.height < text.width * text.height * 0.9f)
            found.push_back(describe({e.path, text}) + " is drawn off its button " +
                            describe({button.path, box}));
    }
    return found;
}

// What keeps a player from reading the window as drawn: texts over each other or outside it, a
// button's own text off the button.
inline std::vector<std::string> readingFaults(const engine::ui::UiObject& window) {
    auto found = faults(drawnTexts(window), rootBox(window));
    const auto screen = engine::ui::probe::drawn();
    const auto own = engine::ui::probe::drawnOf(window, screen);
    if (own.empty()) return found;
    for (auto& fault : textsOffTheirButtons(screen, own.front().window)) found.push_back(std::move(fault));
    return found;
}

// Whether a badge of a dot's size stands on the top right corner of `holder`.
inline bool onTopRightCorner(const engine::ui::Rect& dot, const engine::ui::Rect& holder) {
    return std::abs(dot.right() - holder.right()) <= 8 && std::abs(dot.y - holder.y) <= 8 &&
           dot.width <= 40 && dot.height <= 40;
}

// The texts and pictures of `window` on a drawn screen, smaller than a figure's box (a caption, a
// bar, an icon), that the figure covers by more than an eighth of them; what is drawn under the
// figure's own holder (a path prefix) or under the scenery (path prefixes behind every figure) does
// not count. Figures: {holder, box}.
inline std::vector<std::string> coverFaults(const engine::ui::DrawnList& screen, std::string_view window,
                                            const std::vector<TextBox>& figures,
                                            const std::vector<std::string>& scenery = {}) {
    using engine::ui::Kind;
    std::vector<std::string> found;
    for (const auto& figure : figures) {
        const auto& body = figure.box;
        for (const auto& e : screen) {
            const bool shown = e.kind == Kind::Text || e.kind == Kind::RichText || e.kind == Kind::Image ||
                               e.kind == Kind::Loader;
            const auto behind = [&](const std::string& prefix) { return e.path.starts_with(prefix); };
            if (e.window != window || !shown || behind(figure.path) || std::ranges::any_of(scenery, behind))
                continue;
            const auto box = rectOf(e.rect);
            const auto shared = intersection(body, box);
            if (box.width * box.height < body.width * body.height &&
                shared.width * shared.height > box.width * box.height / 8)
                found.push_back(describe(figure) + " is drawn over " + describe({e.path, box}));
        }
    }
    return found;
}

// The same for the figures drawn in `window`: skeletons in graphs, effects aside, each held by its
// loader (the graph's path without the skeleton's component and graph).
inline std::vector<std::string> figureFaults(const engine::ui::DrawnList& screen, std::string_view window) {
    std::vector<TextBox> figures;
    for (const auto& e : screen)
        if (e.window == window && e.kind == engine::ui::Kind::Graph && e.picture.starts_with("spine/") &&
            e.picture.find("/effects/") == std::string::npos)
            figures.push_back(
                {e.path.substr(0, e.path.rfind('/', e.path.rfind('/') - 1)) + "/", rectOf(e.rect)});
    return coverFaults(screen, window, figures);
}

// The same for the places of figures (their loaders' boxes, drawn or still empty).
inline std::vector<std::string> placeFaults(const engine::ui::DrawnList& screen, const std::string& window,
                                            std::initializer_list<const engine::ui::UiObject*> figures,
                                            const std::vector<std::string>& scenery = {}) {
    std::vector<TextBox> places;
    for (const auto* figure : figures) {
        if (!figure) continue;
        // Its path as the drawn list names it: from the window down, unnamed objects left out.
        std::string path = figure->name() + "/";
        for (const auto* p = figure->parent(); p && p->name() != window; p = p->parent())
            if (!p->name().empty()) path = p->name() + "/" + path;
        places.push_back({window + "/" + path, rootBox(*figure)});
    }
    return coverFaults(screen, window, places, scenery);
}

// What keeps a player from reading a window's title: none drawn, or drawn off the top of `panel`
// (its first 100 pixels) or off its sides.
inline std::optional<std::string> headingFault(const engine::ui::UiObject& title,
                                               const engine::ui::Rect& panel,
                                               const engine::ui::DrawnList& screen) {
    const auto heading = engine::ui::probe::drawnOf(title, screen);
    const auto text =
        std::find_if(heading.begin(), heading.end(), [](const auto& e) { return !e.text.empty(); });
    if (text == heading.end()) return "no title drawn";
    const auto box = rectOf(text->rect);
    if (box.y < panel.y || box.bottom() > panel.y + 100 || box.x < panel.x || box.right() > panel.right())
        return describe({"the title", box}) + " is not at the top of " + describe({"the panel", panel});
    return std::nullopt;
}

// What a player finds wrong with a dialog as drawn: its panel (the child "frame") missing or not in
// the middle of the screen, its title not drawn at the panel's top, a text off the panel or over another.
inline std::vector<std::string> dialogFaults(const engine::ui::Component& content,
                                             const engine::ui::UiObject& title,
                                             const engine::ui::DrawnList& screen) {
    std::vector<std::string> found;
    const auto* frame = content.getChild("frame");
    if (!frame) return {"no panel"};
    const auto panel = drawnBox(*frame, screen);
    const auto* root = content.root();
    if (!root) return {"not on the screen"};
    if (std::abs(panel.x + panel.width / 2 - root->width() / 2) > 2 ||
        std::abs(panel.y + panel.height / 2 - root->height() / 2) > 30 || panel.width >= root->width())
        found.push_back(describe({"the panel", panel}) + " is not in the middle of the screen");
    if (auto fault = headingFault(title, panel, screen)) found.push_back(*fault);
    // A text outside the panel is reported as outside its window.
    for (const auto& fault : faults(drawnTexts(content), panel)) found.push_back(fault);
    return found;
}

}  // namespace drawnlayout

// One check over a drawn screen of what keeps a player from reading it: a text drawn over another, a
// button over another, an element of a window outside its window's panel, a text on a background of
// nearly its own colour, an element at its parent's top-left corner, an effect under a window. Each
// finding names its window, the paths and the boxes; findings known to stand are listed per window in
// layout-known.txt beside this file (window | rule | paths), a list meant to shrink to empty.
//
// What a design overlays on purpose is no finding:
// - a button's caption, icon and counts on the button (texts and pictures over buttons are not checked,
//   and a button inside another button is part of it);
// - what one window draws over another (a dialog over the home screen): only the elements of one
//   window are held apart;
// - the texts of an effect over a window's (a floating "+300" rises over the street on purpose);
// - a background: an element as big as its parent sits in its corner, and so do the first row of a
//   list, the first of a row or column of its kind (stars, a picture's tiles, a slider's buttons; the rest
//   of a short row may stand hidden) and
//   anything in a component that has no size of its own, a frame, dimmer or highlight laid exactly over
//   a sibling in that corner, a shape, picture or list as wide as its parent over the parent's top
//   part, and a progress bar's bar, which grows from its track's start;
// - what stands in the corner of a component a scroll view's edge cuts (a building of a map scrolled
//   half out of sight): that corner is the cut, not a place;
// - a text with an outline, which reads on any background;
// - a button that takes no tap (under an untouchable holder, as a list of backings under the list that
//   takes the touches), over or under another.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Component.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/framework/WindowData.h"

namespace layoutcheck {

using engine::ui::DrawnElement;
using engine::ui::DrawnList;
using engine::ui::Kind;

struct Finding {
    std::string window;
    std::string rule;
    // The paths it names (window/path), and the same with their boxes for the reader.
    std::string paths;
    std::string shown;
    // The line of the known list that covers it.
    std::string key() const { return window + " | " + rule + " | " + paths; }
    std::string line() const { return window + " | " + rule + " | " + shown; }
};

// What an element of a drawn list is to the check.
struct Options {
    // Whether a root child (a drawn window) is an effect rather than a window's panel: what lies
    // loose on the UI root, drawn over every window.
    std::function<bool(const engine::ui::UiObject&)> isEffect = [](const engine::ui::UiObject& top) {
        return top.sortingOrder() >= vell::ui::kEffectsDepth;
    };
    // The screen as drawn, for the colours under the texts; without it colours are not checked.
    const engine::runtime::RenderTexture* frame = nullptr;
};

inline bool inks(Kind kind) {
    return engine::ui::probe::inksItself(kind);
}

inline bool isText(Kind kind) {
    return kind == Kind::Text || kind == Kind::RichText || kind == Kind::InputText;
}

inline long area(const engine::runtime::PixelRect& r) {
    return static_cast<long>(std::max(0, r.width)) * std::max(0, r.height);
}

inline engine::runtime::PixelRect shared(const engine::runtime::PixelRect& a,
                                         const engine::runtime::PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int r = std::min(a.x + a.width, b.x + b.width), d = std::min(a.y + a.height, b.y + b.height);
    return {x, y, std::max(0, r - x), std::max(0, d - y)};
}

// More than a quarter of the smaller box lies under the other.
inline bool overlaps(const engine::runtime::PixelRect& a, const engine::runtime::PixelRect& b) {
    const long smaller = std::min(area(a), area(b));
    return smaller > 0 && area(shared(a, b)) * 4 > smaller;
}

inline bool holds(const engine::runtime::PixelRect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

inline std::string boxText(const engine::runtime::PixelRect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + "]";
}

// Whether element `inner` lies under element `outer` in the list's tree.
inline bool under(const DrawnList& screen, int inner, int outer) {
    for (int i = screen[static_cast<std::size_t>(inner)].parent; i >= 0;
         i = screen[static_cast<std::size_t>(i)].parent)
        if (i == outer) return true;
    return false;
}

// Relative luminance of an sRGB colour, 0..1.
inline double luminance(std::array<int, 3> c) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double v = c[static_cast<std::size_t>(i)] / 255.0;
        sum += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

inline double contrast(std::array<int, 3> a, std::array<int, 3> b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of each 16-step bucket of the pixels `take` is given, with its count.
struct Buckets {
    std::map<int, std::pair<int, std::array<long, 3>>> counts;
    int total = 0;
    void take(const engine::runtime::RenderTexture& frame, int x, int y) {
        if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) return;
        const auto p = frame.pixel(x, y);
        auto& [count, sum] = counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
        ++count;
        ++total;
        for (std::size_t i = 0; i < 3; ++i) sum[i] += p[i];
    }
    static std::array<int, 3> mean(const std::pair<int, std::array<long, 3>>& entry) {
        return {static_cast<int>(entry.second[0] / entry.first),
                static_cast<int>(entry.second[1] / entry.first),
                static_cast<int>(entry.second[2] / entry.first)};
    }
};

// How far the ink of a drawn text stands out from what it is drawn on: the background is the colour
// most of a ring of pixels just around its box shows, the ink the colour in the box that differs from
// it most among those covering a thirtieth of the box or more (the glyphs' own colour, not their
// antialiased edges). 1 when nothing in the box stands out.
inline double textContrast(const engine::runtime::RenderTexture& frame,
                           const engine::runtime::PixelRect& box) {
    Buckets ring, inside;
    for (int d = 2; d <= 4; ++d) {
        for (int x = box.x - d; x < box.x + box.width + d; ++x)
            ring.take(frame, x, box.y - d), ring.take(frame, x, box.y + box.height - 1 + d);
        for (int y = box.y - d; y < box.y + box.height + d; ++y)
            ring.take(frame, box.x - d, y), ring.take(frame, box.x + box.width - 1 + d, y);
    }
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) inside.take(frame, x, y);
    const std::pair<int, std::array<long, 3>>* most = nullptr;
    for (const auto& [bucket, entry] : ring.counts)
        if (!most || entry.first > most->first) most = &entry;
    if (!most) return 1;
    const auto background = Buckets::mean(*most);
    double best = 1;
    for (const auto& [bucket, entry] : inside.counts)
        if (entry.first * 30 >= inside.total)
            best = std::max(best, contrast(Buckets::mean(entry), background));
    return best;
}

inline std::vector<Finding> check(const DrawnList& screen, const Options& options = {}) {
    std::vector<Finding> found;
    const auto n = static_cast<int>(screen.size());
    const auto at = [&](int i) -> const DrawnElement& { return screen[static_cast<std::size_t>(i)]; };
    // The top element of each element (its window's entry) and whether that is an effect.
    std::vector<int> top(screen.size(), -1);
    std::vector<char> effect(screen.size(), 0);
    for (int i = 0; i < n; ++i) {
        top[static_cast<std::size_t>(i)] = at(i).parent < 0 ? i : top[static_cast<std::size_t>(at(i).parent)];
        const auto& head = at(top[static_cast<std::size_t>(i)]);
        effect[static_cast<std::size_t>(i)] =
            head.object && options.isEffect && options.isEffect(*head.object);
    }
    const auto name = [&](int i) { return at(i).window + "/" + at(i).path; };
    // A button under an untouchable holder takes no tap: it cannot take one meant for another.
    const auto tappable = [](const DrawnElement& d) {
        for (const engine::ui::UiObject* o = d.object; o; o = o->parent())
            if (!o->touchable()) return false;
        return true;
    };
    const auto add = [&](int i, std::string rule, std::vector<int> named) {
        Finding f{at(i).window, std::move(rule), {}, {}};
        for (int j : named) {
            f.paths += (f.paths.empty() ? "" : " | ") + name(j);
            f.shown += (f.shown.empty() ? "" : " | ") + name(j) + " " + boxText(at(j).rect);
        }
        found.push_back(std::move(f));
    };
    // The panel of each window: its own component, the last one straight under the window's entry
    // (above the background a dialog dims the screen with).
    std::vector<int> panel(screen.size(), -1);
    for (int i = 0; i < n; ++i)
        if (at(i).parent >= 0 && at(at(i).parent).parent < 0)
            panel[static_cast<std::size_t>(at(i).parent)] = i;

    for (int i = 0; i < n; ++i) {
        const auto& e = at(i);
        const auto ti = static_cast<std::size_t>(i);
        if (e.rect.width <= 0 || e.rect.height <= 0) continue;
        // Texts over texts and buttons over buttons, within one window.
        if (!effect[ti] && (isText(e.kind) || e.kind == Kind::Button))
            for (int j = i + 1; j < n; ++j) {
                const auto& o = at(j);
                if (o.kind != e.kind && !(isText(o.kind) && isText(e.kind))) continue;
                if (e.kind == Kind::Button && (!tappable(e) || !tappable(o))) continue;
                if (top[static_cast<std::size_t>(j)] != top[ti] || under(screen, j, i)) continue;
                if (overlaps(e.rect, o.rect))
                    add(i, e.kind == Kind::Button ? "button over button" : "text over text", {i, j});
            }
        // An element of a window outside its panel.
        const int head = top[ti];
        const int own = panel[static_cast<std::size_t>(head)];
        if (!effect[ti] && own >= 0 && own != i && under(screen, i, own) && inks(e.kind)) {
            const auto& p = at(own).rect;
            const auto in = shared(e.rect, p);
            if (area(in) + (e.rect.width + e.rect.height) * 2 < area(e.rect))
                add(i, "outside its window's panel", {i, own});
        }
        // An element at its parent's top-left corner, smaller than its parent.
        if (e.parent >= 0 && at(e.parent).parent >= 0 && at(e.parent).kind != Kind::List) {
            const auto& p = at(e.parent);
            const bool sized = p.object && p.object->width() > 0 && p.object->height() > 0;
            // A backing, or a shape, picture or list as wide as its parent laid over its top (a dimmer
            // or a frame over the picture part of a card, a row's backing in a row grown for a panel,
            // a column of tabs).
            const bool wideTop = e.kind == Kind::Graph || e.kind == Kind::Image || e.kind == Kind::List;
            const bool background =
                e.rect.width * 10 >= p.rect.width * 9 && (e.rect.height * 10 >= p.rect.height * 9 || wideTop);
            // The first of a row or a column of its kind (a star, a tile, a slider's button) starts there.
            const auto rowOrColumn = [&] {
                for (int j = e.parent + 1; j < n; ++j) {
                    const auto& o = at(j);
                    if (j == i || o.parent != e.parent || o.kind != e.kind) continue;
                    const bool row = std::abs(o.rect.y - e.rect.y) <= 1 && std::abs(o.rect.x - e.rect.x) > 1;
                    const bool column =
                        std::abs(o.rect.x - e.rect.x) <= 1 && std::abs(o.rect.y - e.rect.y) > 1;
                    if (row || column) return true;
                }
                // A short row (one star of six) starts where the full row does: the rest stands hidden.
                const auto* holder = p.object ? p.object->as<engine::ui::Component>() : nullptr;
                for (int j = 0; holder && e.object && j < holder->numChildren(); ++j) {
                    const auto* o = holder->getChildAt(j);
                    if (o != e.object && !o->shownInParent() && o->kind() == e.object->kind() &&
                        std::abs(o->y() - e.object->y()) <= 1 && std::abs(o->x() - e.object->x()) > 1)
                        return true;
                }
                return false;
            };
            // A frame, dimmer or highlight laid exactly over a sibling (an icon in the corner) marks it.
            const auto overlay = [&] {
                for (int j = e.parent + 1; j < n; ++j) {
                    const auto& o = at(j);
                    if (j != i && o.parent == e.parent && std::abs(o.rect.x - e.rect.x) <= 1 &&
                        std::abs(o.rect.y - e.rect.y) <= 1 && std::abs(o.rect.width - e.rect.width) <= 1 &&
                        std::abs(o.rect.height - e.rect.height) <= 1)
                        return true;
                }
                return false;
            };
            // A progress bar's bar grows from its track's start.
            const bool bar = p.kind == Kind::ProgressBar && e.path.ends_with("/bar");
            // A parent that a scroll view's edge cuts starts where the cut does, and so does what
            // stands in its cut corner: neither is placed there.
            const auto cut = [&] {
                if (!p.object) return false;
                const auto origin = p.object->localToGlobal({0, 0});
                return origin.x < p.rect.x - 1 || origin.y < p.rect.y - 1;
            };
            if (sized && !background && !bar && std::abs(e.rect.x - p.rect.x) <= 1 &&
                std::abs(e.rect.y - p.rect.y) <= 1 && !rowOrColumn() && !overlay() && !cut())
                add(i, "at its parent's top-left corner", {i, e.parent});
        }
        // An effect is seen over every window at the middle of what it draws.
        if (effect[ti] && inks(e.kind)) {
            const int x = e.rect.x + e.rect.width / 2, y = e.rect.y + e.rect.height / 2;
            for (int j = i + 1; j < n; ++j)
                if (!effect[static_cast<std::size_t>(j)] && inks(at(j).kind) && holds(at(j).rect, x, y)) {
                    add(i, "effect under a window", {i, j});
                    break;
                }
        }
        // A text on a background of nearly its own colour, where nothing of another window covers it
        // (a dialog's dim darkens the window under it on purpose).
        const auto covered = [&] {
            const int x = e.rect.x + e.rect.width / 2, y = e.rect.y + e.rect.height / 2;
            for (int j = i + 1; j < n; ++j)
                if (top[static_cast<std::size_t>(j)] != top[ti] && inks(at(j).kind) &&
                    holds(at(j).rect, x, y))
                    return true;
            return false;
        };
        if (options.frame && isText(e.kind) && !e.text.empty() && !covered()) {
            const auto* field = e.object ? e.object->as<engine::ui::TextField>() : nullptr;
            if (!(field && field->stroke() > 0) && textContrast(*options.frame, e.rect) < 1.5)
                add(i, "text on a background of its own colour", {i});
        }
    }
    return found;
}

// The lines of a known-findings list beside this file (layout-known.txt: window | rule | paths), but
// for comments.
inline std::set<std::string> known() {
    std::set<std::string> lines;
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "layout-known.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.insert(line);
    return lines;
}

// Writes the findings, one a line with their boxes, to the file VELL_LAYOUT_FINDINGS names (when it
// names one): the current list for the windows' owners.
inline void writeFindings(const std::vector<Finding>& findings, const char* heading) {
    const char* file = std::getenv("VELL_LAYOUT_FINDINGS");
    if (!file || !*file) return;
    std::ofstream out(file, std::ios::app);
    out << "# " << heading << "\n";
    for (const auto& f : findings) out << f.line() << "\n";
}

}  // namespace layoutcheck

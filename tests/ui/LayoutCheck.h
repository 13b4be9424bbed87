// One check over a drawn screen of what keeps a player from reading it: a text drawn over another, a
// button over another, a text or icon whose centre the player does not see, a state mark beside what
// it marks, an element of a window outside its window's panel, a text that shows a missing-text marker
// or its markup, a text below the readable size, a text whose ink does not stand out from the pixels
// beneath, an element at its parent's top-left corner, an effect under a window. Each finding names its
// window, the paths and the boxes; findings known to stand are listed per window in layout-known.txt
// beside this file (window | rule | paths, then the reason after " # "), a list meant to shrink to
// empty.
//
// What a design overlays on purpose is no finding:
// - a button's caption and counts on the button's icon (texts over buttons are not checked, and a
//   button inside another button is part of it); a picture of the button over its icon is checked as
//   any other;
// - what one window draws over another (a dialog over the home screen): only the elements of one
//   window are held apart;
// - the texts of an effect over a window's (a floating "+300" rises over the street on purpose);
// - a state mark (a ring, rim, dimmer, veil, lock, highlight or selection, known by its name) laid over
//   the text or icon it marks when it is drawn see-through: a ring or rim is a line round an empty middle,
//   and a dimmer, veil or highlight tints what it lies on so that the item still reads through it (whether it
//   reads well enough is the contrast rule's). An opaque mark hides what it lies on: a locked control
//   still says what it is;
// - a frame picture (named "frame") over the icon it frames: a rim round an empty middle (that the
//   middle is clear is the generated pictures' own test);
// - a small mark over an icon (a tick on a claimed prize, a lock glyph, a count), less than a sixth of
//   its box: the icon stays in sight round it;
// - a cover the player taps to turn over (a paw over the reward it hides), holding the icon's whole
//   box and taking the tap itself or by a holder of its own (not by one that holds the icon too);
// - a picture laid inside a larger one over it (a portrait on its quality plate): the larger one backs
//   it; and a loaded picture of more than a sixteenth of the screen is a background, not an icon;
// - a small mark on a background as big as its holder (a padlock on its plate), and a mark alone in
//   its holder (a spinner's ring), which marks nothing but itself;
// - a background: an element as big as its parent sits in its corner, and so do the first row of a
//   list, the first of a row or column of its kind (stars, a picture's tiles, a slider's buttons; the rest
//   of a short row may stand hidden) and
//   anything in a component that has no size of its own, a frame, dimmer or highlight laid exactly over
//   a sibling in that corner, a shape, picture or list as wide as its parent over the parent's top
//   part, and a progress bar's bar, which grows from its track's start;
// - what stands in the corner of a component a scroll view's edge cuts (a building of a map scrolled
//   half out of sight): that corner is the cut, not a place;
// - what a tween carries across its window (a bullet in flight, a piece sliding to its cell) over
//   what it passes or what passes over it: it is judged where it comes to rest, when the tween ends
//   (a tween played for ever, a pulse, carries nothing anywhere: what it plays on is judged as drawn);
// - a picture drawn small while its window scales in: a picture is an icon or a background by its
//   size with the window at rest (a background's tiles drawn at half size are still a background);
// - a text with an outline, which reads on any background;
// - a button that takes no tap (under an untouchable holder, as a list of backings under the list that
//   takes the touches), over or under another.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Component.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "tests/ui/DrawnMarkup.h"
#include "ui/framework/WindowData.h"

namespace layoutcheck {

using engine::ui::DrawnElement;
using engine::ui::DrawnList;
using engine::ui::Kind;

// The width of the design the packages are laid out for, in pixels.
constexpr double kDesignWidth = 750;
// The smallest text a phone player reads, in pixels at the design width (the package format's minimum).
constexpr double kMinimumTextSize = 16;
// The contrast of a text's ink to the pixels beneath it below which it does not stand out.
constexpr double kMinimumContrast = 1.5;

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
    // The screen as drawn, for the colours under the texts; without it colours are not checked (a
    // screen read while a window still fades in or moves is no place to judge them).
    const engine::runtime::RenderTexture* frame = nullptr;
    // Whether the screen is at rest, no window playing its opening or closing: the sizes of its texts
    // are judged only then (a window scales in as it opens).
    bool settled = true;
};

// The words of a name, lowercased: "quickLock" and "dim_locked" give {quick, lock} and {dim, locked}.
inline std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (c == '_' || c == '-' || (upper && i > 0 && !words.back().empty())) words.emplace_back();
        if (c != '_' && c != '-') words.back() += static_cast<char>(upper ? c - 'A' + 'a' : c);
    }
    std::erase(words, std::string());
    return words;
}

// A state mark: a shape or picture named as a ring, rim, dimmer, veil, lock, highlight or selection
// (a chosen button's tint, a selection frame).
inline bool isMark(const DrawnElement& e) {
    if (!engine::ui::probe::inksItself(e.kind) || e.kind == Kind::Text || e.kind == Kind::RichText ||
        e.kind == Kind::InputText)
        return false;
    const auto slash = e.path.rfind('/');
    for (const auto& word : wordsOf(slash == std::string::npos ? e.path : e.path.substr(slash + 1)))
        if (word == "ring" || word == "rim" || word == "dim" || word == "dimmer" || word == "veil" ||
            word == "lock" || word == "highlight" || word == "selected" || word == "sel")
            return true;
    return false;
}

// Whether the last name of the element's path holds the word.
inline bool named(const DrawnElement& e, std::string_view word) {
    const auto slash = e.path.rfind('/');
    const auto words = wordsOf(slash == std::string::npos ? e.path : e.path.substr(slash + 1));
    return std::find(words.begin(), words.end(), word) != words.end();
}

// A mark the item under it reads through: drawn with less than its full colour (a ring's empty fill),
// or a frame picture, a rim round an empty middle.
inline bool seeThrough(const DrawnElement& e) {
    return (isMark(e) && e.color && e.color->a < 255) ||
           (named(e, "frame") && (e.kind == Kind::Loader || e.kind == Kind::Image));
}

// The nearest button an element lies under; -1 for none.
inline int buttonOf(const DrawnList& screen, int i) {
    for (int p = screen[static_cast<std::size_t>(i)].parent; p >= 0;
         p = screen[static_cast<std::size_t>(p)].parent)
        if (screen[static_cast<std::size_t>(p)].kind == Kind::Button) return p;
    return -1;
}

// The size a text is drawn at, in pixels at the design width: the smallest of its runs' sizes as the
// painter laid them out (shrinking applied) times its scale on the screen.
inline double drawnTextSize(const DrawnElement& e) {
    return e.textSize > 0 ? e.textSize : kMinimumTextSize;
}

inline std::string decimals(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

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
// it most among those covering a fiftieth or more of the box's pixels of another colour than the
// background (the glyphs' core, which stands out more than their antialiased edges; a stray pixel is
// none). 1 when nothing in the box stands out.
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
    int key = 0;
    for (const auto& [bucket, entry] : ring.counts)
        if (!most || entry.first > most->first) most = &entry, key = bucket;
    if (!most) return 1;
    const auto background = Buckets::mean(*most);
    const auto same = inside.counts.find(key);
    const int glyphs = inside.total - (same == inside.counts.end() ? 0 : same->second.first);
    double best = 1;
    for (const auto& [bucket, entry] : inside.counts)
        if (bucket != key && entry.first * 50 >= glyphs && entry.first >= 3)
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
    const auto add = [&](int i, std::string rule, std::vector<int> named, std::string note = {}) {
        Finding f{at(i).window, std::move(rule), {}, {}};
        for (int j : named) {
            f.paths += (f.paths.empty() ? "" : " | ") + name(j);
            f.shown += (f.shown.empty() ? "" : " | ") + name(j) + " " + boxText(at(j).rect);
        }
        if (!note.empty()) f.shown += ": " + note;
        found.push_back(std::move(f));
    };
    const auto indexOf = [&](const DrawnElement* e) { return e ? static_cast<int>(e - screen.data()) : -1; };
    // An icon is a loaded picture of at most a sixteenth of the screen, not a background.
    long screenArea = 0;
    if (auto* ui = engine::ui::Ui::current()) {
        const auto size = ui->root().screenSize();
        screenArea = static_cast<long>(size.x) * static_cast<long>(size.y);
    }
    // The panel of each window: its own component, the last one straight under the window's entry
    // (above the background a dialog dims the screen with).
    std::vector<int> panel(screen.size(), -1);
    for (int i = 0; i < n; ++i)
        if (at(i).parent >= 0 && at(at(i).parent).parent < 0)
            panel[static_cast<std::size_t>(at(i).parent)] = i;

    // The holders a window opens and closes with that an element lies in: its entry, panel and their
    // children, each given to `f`.
    const auto windowHolders = [&](int i, const auto& f) {
        int depth = 0;
        for (int j = at(i).parent; j >= 0; j = at(j).parent) ++depth;
        for (int j = i; j >= 0; j = at(j).parent, --depth)
            if (const auto* o = at(j).object; depth <= 2 && o) f(*o);
    };
    // Whether an element's window is at rest: those holders neither scaled nor faded, as a window is
    // while it opens or closes.
    const auto atRest = [&](int i) {
        bool rest = true;
        windowHolders(i, [&](const engine::ui::UiObject& o) {
            const auto s = o.scale();
            rest = rest && std::abs(s.x - 1) <= 0.01f && std::abs(s.y - 1) <= 0.01f && o.alpha() >= 0.99f;
        });
        return rest;
    };
    // How much of its area at rest an element is drawn with while its window scales in or out.
    const auto openingScale = [&](int i) {
        double scale = 1;
        windowHolders(i,
                      [&](const engine::ui::UiObject& o) { scale *= std::abs(o.scale().x * o.scale().y); });
        return scale;
    };
    // Whether a tween carries an element across its window, or a holder of it inside the window's
    // panel: a bullet in flight, a piece sliding to its cell. It is judged where it comes to rest,
    // not on its way over what it passes.
    const auto onItsWay = [&](int i) {
        auto* ui = engine::ui::Ui::current();
        for (int j = i; ui && j >= 0 && at(j).parent >= 0 && at(at(j).parent).parent >= 0; j = at(j).parent)
            if (at(j).object && ui->tweens().carries(*at(j).object)) return true;
        return false;
    };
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
                if (overlaps(e.rect, o.rect) && !onItsWay(i) && !onItsWay(j))
                    add(i, e.kind == Kind::Button ? "button over button" : "text over text", {i, j});
            }
        // What the player sees at the centre of a text or an icon (a loaded picture, by its size with
        // its window at rest) is it, or a mark meant to lie over it; what another window or an effect
        // draws over it is no finding, nor a text over a text (the rule of two texts names it).
        const bool icon =
            e.kind == Kind::Loader && !e.picture.empty() && area(e.rect) * 16 <= screenArea * openingScale(i);
        if (!effect[ti] && ((isText(e.kind) && !e.text.empty()) || icon)) {
            const int seen = indexOf(engine::ui::probe::seenAt(
                screen, {e.rect.x + e.rect.width / 2.f, e.rect.y + e.rect.height / 2.f}));
            const auto& o = seen >= 0 ? at(seen) : e;
            // A picture laid inside a larger one (a portrait on its quality plate) backs nothing over it.
            const bool inside = icon && !isText(o.kind) && area(shared(o.rect, e.rect)) == area(o.rect) &&
                                area(o.rect) < area(e.rect);
            const bool small = icon && area(o.rect) * 6 < area(e.rect);
            // A cover the player taps to turn over (a paw over the reward it hides) holds the icon's
            // whole box and takes the tap.
            const auto turnsOver = [&] {
                // The cover is the seen element or a holder of it that does not hold the icon too.
                for (int j = seen; icon && j >= 0 && at(j).parent >= 0 && !under(screen, i, j);
                     j = at(j).parent) {
                    const auto* c = at(j).object;
                    if (c && c->hasListener(engine::ui::events::kClick) &&
                        area(shared(at(j).rect, e.rect)) == area(e.rect))
                        return true;
                }
                return false;
            };
            const int button = buttonOf(screen, i);
            if (seen >= 0 && seen != i && !under(screen, seen, i) &&
                top[static_cast<std::size_t>(seen)] == top[ti] && !effect[static_cast<std::size_t>(seen)] &&
                !seeThrough(o) && !(isText(e.kind) && isText(o.kind)) && !inside && !small &&
                !(button >= 0 && under(screen, seen, button) && isText(o.kind)) && !turnsOver() &&
                !onItsWay(i) && !onItsWay(seen))
                add(i, "not seen at its centre", {i, seen});
        }
        // A state mark meets what it marks: a text or picture under the same holder shares more than a
        // quarter of the smaller box. A background as big as the holder counts only for a mark as big
        // too, or for a small one (a padlock on its plate); a mark alone in its holder (a spinner's
        // ring) marks nothing but itself.
        if (!effect[ti] && e.parent >= 0 && isMark(e)) {
            const auto& p = at(e.parent).rect;
            const auto big = [&](const engine::runtime::PixelRect& r) {
                return r.width * 10 >= p.width * 9 && r.height * 10 >= p.height * 9;
            };
            const bool small = area(e.rect) * 4 < area(p);
            bool meets = false, alone = true;
            for (int j = e.parent + 1; j < n && !meets; ++j) {
                const auto& o = at(j);
                if (j == i || !under(screen, j, e.parent) || under(screen, j, i) || !inks(o.kind) ||
                    isMark(o))
                    continue;
                alone = false;
                meets = overlaps(e.rect, o.rect) && (!big(o.rect) || big(e.rect) || small);
            }
            if (!meets && !alone) add(i, "mark beside what it marks", {i, e.parent});
        }
        // Texts a player cannot read: a missing text's marker, markup shown as characters, a size below
        // the readable minimum.
        if (isText(e.kind) && !e.text.empty()) {
            if (e.text.find(vell::core::Language::kLostPrefix) != std::string::npos)
                add(i, "missing text", {i}, e.text);
            if (drawnmarkup::showsMarkup(e.text)) add(i, "draws its markup", {i}, e.text);
            // An effect scales in as it rises; a window is judged at rest.
            const bool judged = options.settled && !effect[ti] && atRest(i);
            if (const double size = judged ? drawnTextSize(e) : kMinimumTextSize;
                size < kMinimumTextSize - 0.5)
                add(i, "text below the minimum size", {i},
                    "drawn at " + decimals(size, 1) + " px, the minimum " + decimals(kMinimumTextSize, 0));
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
        // A text drawn see-through is fading in or out: not at rest.
        const bool fading = e.color && e.color->a < 250;
        if (options.frame && options.settled && isText(e.kind) && !e.text.empty() && !fading && atRest(i) &&
            !covered()) {
            const auto* field = e.object ? e.object->as<engine::ui::TextField>() : nullptr;
            const double ratio = textContrast(*options.frame, e.rect);
            if (!(field && field->stroke() > 0) && ratio < kMinimumContrast)
                add(i, "text whose ink does not stand out", {i},
                    "contrast " + decimals(ratio, 2) + ":1, the minimum " + decimals(kMinimumContrast, 1) +
                        ":1");
        }
    }
    return found;
}

// The lines of a known-findings list beside this file (layout-known.txt: window | rule | paths # why),
// without their reasons, but for comments.
inline std::set<std::string> known() {
    std::set<std::string> lines;
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "layout-known.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (const auto reason = line.find(" # "); reason != std::string::npos) line.erase(reason);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.insert(line);
    }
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

/*
 * Finds objects in the live UI tree, reports what is drawn, and sends touches or clicks to them.
 * Questions about the picture start from a recording of the whole root and narrow it to one object
 * by walking parent links. Taps and swipes share one aiming step, which scrolls the object into
 * view, measures its drawn box and asks the root's hit test before a touch begins. The press
 * functions skip that and call the object's click listeners directly. Stored text comes from the
 * model, so it can differ from the drawn text.
 */
#include "engine/ui/Probe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/List.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::probe {

namespace {

// Searches depth first: a child's own name is tested before its descendants, and a whole branch is
// finished before the next sibling. A match deep under the first child therefore wins over a
// second child of that name. A hidden child hides its whole branch from the search.
UiObject* findDescendant(const Component& from, std::string_view name) {
    for (const auto& c : from.children()) {
        if (!c->displayed()) continue;
        if (c->name() == name) return c.get();
        if (auto* component = c->as<Component>())
            if (UiObject* found = findDescendant(*component, name)) return found;
    }
    return nullptr;
}

// An object counts as within itself, and a null object gives false, so a hit test result can be
// passed in without a check.
bool within(const UiObject* object, const UiObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// The names from the root's child down to the object, joined by '.' ("-" for an unnamed one).
std::string pathOf(const UiObject& object) {
    std::string path;
    // The loop stops at the object that has no parent, so the root's own name stays out of the
    // path.
    for (const UiObject* o = &object; o && o->parent(); o = o->parent())
        path = (o->name().empty() ? std::string("-") : o->name()) + (path.empty() ? "" : "." + path);
    return path;
}

std::string boxText(runtime::PixelRect box) {
    return "[" + std::to_string(box.x) + ", " + std::to_string(box.y) + ", " + std::to_string(box.width) +
           "x" + std::to_string(box.height) + "]";
}

// The object's box on the screen: what it drew, else (when nothing of it inked on the screen) its own
// area.
runtime::PixelRect screenBox(const UiObject& object, const DrawnList& screen) {
    for (const DrawnElement& element : screen)
        if (element.object == &object && element.rect.width > 0 && element.rect.height > 0)
            return element.rect;
    const Vec2 a = object.localToGlobal({0, 0});
    const Vec2 b = object.localToGlobal({object.width(), object.height()});
    // Position and size are cut to whole pixels separately: edges at 10.6 and 20.4 give x = 10 and
    // width 9.
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
            static_cast<int>(b.y - a.y)};
}

// Scrolls every scrolling component above the object so that the object's box is in its view, the
// innermost first.
void scrollIntoView(const UiObject& object) {
    for (Component* c = object.parent(); c; c = c->parent()) {
        ScrollPane* pane = c->scrollPane();
        if (!pane) continue;
        // The corners are converted again for each pane, because scrolling an inner pane has
        // already moved the object within the outer ones.
        const Vec2 a = c->rootToLocal(object.localToRoot({0, 0}));
        const Vec2 b = c->rootToLocal(object.localToRoot({object.width(), object.height()}));
        const Vec2 at = pane->position();
        // Adding the scroll position turns a place in the view into a place in the content: local
        // y 250 with the pane at 100 asks for 350. The min and fabs keep the rectangle's size
        // positive when the conversion swaps the corners.
        pane->scrollToView(Rect{std::min(a.x, b.x) + at.x, std::min(a.y, b.y) + at.y, std::fabs(b.x - a.x),
                                std::fabs(b.y - a.y)});
    }
}

void dumpInto(const UiObject& object, int depth, int maxDepth, std::string& out) {
    // A hidden object drops its whole branch from the outline. With maxDepth 0 only the starting
    // object is printed.
    if (!object.displayed() || depth > maxDepth) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += toString(object.kind());
    out += ' ';
    out += object.name().empty() ? "-" : object.name();
    if (const std::string text = storedText(object); !text.empty()) out += " \"" + text + "\"";
    out += '\n';
    if (auto* component = object.as<Component>())
        for (const auto& c : component->children()) dumpInto(*c, depth + 1, maxDepth, out);
}

}  // namespace

UiObject* find(std::string_view path) {
    auto* ui = Ui::current();
    return ui ? find(ui->root(), path) : nullptr;
}

UiObject* find(const Component& from, std::string_view path) {
    const Component* at = &from;
    UiObject* found = nullptr;
    // An empty path never enters the loop and gives null. A trailing dot leaves an empty rest, so
    // "a." finds the same object as "a".
    while (!path.empty()) {
        // The step before found an object that is not a component, so nothing can be looked up
        // under it.
        if (!at) return nullptr;
        const auto dot = path.find('.');
        const auto step = path.substr(0, dot);
        found = step.starts_with('*') ? findDescendant(*at, step.substr(1)) : at->getChild(step);
        if (!found) return nullptr;
        at = found->as<Component>();
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return found;
}

DrawnList drawn() {
    // Built on the first call and kept, so the font is loaded once for all recordings.
    static Painter painter(Font::load(Font::kDefaultFile));
    auto* ui = Ui::current();
    if (!ui) return {};
    return painter.record(ui->root(), ui->root().screenSize());
}

DrawnList drawnOf(const UiObject& object) {
    // This records the whole screen anew on each call. For several questions about one frame, take
    // drawn() once and use the overload with a list.
    return drawnOf(object, drawn());
}

DrawnList drawnOf(const UiObject& object, const DrawnList& screen) {
    DrawnList of;
    for (const DrawnElement& element : screen)
        if (within(element.object, object)) of.push_back(element);
    return of;
}

bool inksItself(Kind kind) {
    switch (kind) {
        case Kind::Image:
        case Kind::MovieClip:
        case Kind::Graph:
        case Kind::Text:
        case Kind::RichText:
        case Kind::InputText:
        case Kind::Loader:
            return true;
        // Kinds not listed count as mere holders, and seenAt looks through them to what lies
        // below. A new kind that paints its own pixels has to be added above.
        default:
            return false;
    }
}

std::string drawnJson(int width, int height, const DrawnList& drawn, const std::string& window) {
    nlohmann::json elements = nlohmann::json::array();
    for (const auto& e : drawn) {
        nlohmann::json element{{"window", e.window},
                               {"path", e.path},
                               {"kind", toString(e.kind)},
                               {"rect", {e.rect.x, e.rect.y, e.rect.width, e.rect.height}},
                               {"parent", e.parent}};
        if (e.kind == Kind::Text || e.kind == Kind::RichText || e.kind == Kind::InputText) {
            element["text"] = e.text;
            element["textSize"] = e.textSize;
        }
        // The optional keys are left out when they have no value, so a reader must test for them
        // rather than expect null.
        if (!e.picture.empty()) element["picture"] = e.picture;
        if (e.color) element["color"] = e.color->toString();
        if (e.grey) element["grey"] = true;
        elements.push_back(std::move(element));
    }
    const nlohmann::json file{
        {"screen", {width, height}}, {"window", window}, {"drawn", std::move(elements)}};
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // would throw.
    return file.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

const DrawnElement* seenAt(const DrawnList& screen, Vec2 point) {
    // Later elements are drawn over earlier ones, so the list is walked from its end. The result
    // points into the list and is valid only while that list lives unchanged.
    for (auto it = screen.rbegin(); it != screen.rend(); ++it) {
        const auto& r = it->rect;
        // The right and bottom edges are excluded: a box at x = 10 with width 5 covers 10 up to
        // but not including 15, so touching boxes never share a point.
        if (inksItself(it->kind) && point.x >= r.x && point.y >= r.y && point.x < r.x + r.width &&
            point.y < r.y + r.height)
            return &*it;
    }
    return nullptr;
}

bool seenAt(const DrawnList& screen, Vec2 point, const UiObject& object) {
    const DrawnElement* top = seenAt(screen, point);
    return top && within(top->object, object);
}

std::string drawnText(const UiObject& object) {
    std::string text;
    for (const DrawnElement& element : drawnOf(object)) {
        if (element.text.empty()) continue;
        if (!text.empty()) text += " | ";
        text += element.text;
    }
    return text;
}

std::string storedText(const UiObject& object) {
    // Input fields are asked first, so an object that passes both casts gives its display text,
    // not its plain text.
    if (auto* input = object.as<InputTextField>()) return input->displayText();
    if (auto* text = object.as<TextField>()) return text->plainText();
    if (auto* label = object.as<Label>()) {
        if (auto* field = label->titleField()) return field->plainText();
        return label->title();
    }
    return {};
}

bool clickAt(UiObject& object, Vec2 local) {
    auto* ui = Ui::current();
    if (!ui || !object.onStage() || !object.displayed()) return false;
    Root& root = ui->root();
    // The hit test takes root coordinates, while the touches below take screen coordinates, hence
    // the two conversions of one point. A hit on a descendant counts as the object. Nothing is
    // scrolled here, unlike in tap.
    if (!within(root.hitTest(object.localToRoot(local)), object)) return false;
    const Vec2 screen = object.localToGlobal(local);
    root.touchBegin(screen);
    root.touchEnd(screen);
    return true;
}

namespace {

// Where a finger lands on the object (in screen pixels), through the hit test; a fault when no spot
// of the object can be touched.
Tap aim(UiObject& object, TapAt at, Vec2& spot) {
    auto* ui = Ui::current();
    auto fault = [&object](const std::string& why, std::optional<runtime::PixelRect> box = {}) {
        return Tap{false, pathOf(object) + (box ? " " + boxText(*box) : std::string()) + " " + why};
    };
    if (!ui || !object.onStage()) return fault("is not on the screen");
    if (!object.displayed()) return fault("is not shown");
    if (object.width() <= 0 || object.height() <= 0) return fault("has no size");
    // Scrolling comes before measuring, since it moves the object; a box taken earlier would send
    // the finger to the old place.
    scrollIntoView(object);
    const runtime::PixelRect box = screenBox(object, drawn());
    if (box.width <= 0 || box.height <= 0) return fault("has no size", box);
    Root& root = ui->root();
    const Vec2 centre{box.x + box.width / 2.0f, box.y + box.height / 2.0f};
    const Vec2 screen = root.screenSize();
    // The centre has to be on the screen in both modes, even if a free spot elsewhere in the box
    // would be.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y)
        return fault("lies off the screen", box);
    // The centre first; for a free spot then the middles of a grid over the box.
    std::vector<Vec2> spots{centre};
    if (at == TapAt::FreeSpot) {
        constexpr int kCells = 8;
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column)
                spots.push_back({box.x + box.width * (column + 0.5f) / kCells,
                                 box.y + box.height * (row + 0.5f) / kCells});
    }
    for (const Vec2 candidate : spots) {
        // A box whose centre is on the screen can still reach over its edge, so grid spots are
        // checked one by one.
        if (candidate.x < 0 || candidate.y < 0 || candidate.x >= screen.x || candidate.y >= screen.y)
            continue;
        if (!within(root.hitTest(root.globalToLocal(candidate)), object)) continue;
        spot = candidate;
        return Tap{true, {}};
    }
    // The fault names what covers the centre, also when the whole grid was tried.
    const UiObject* hit = root.hitTest(root.globalToLocal(centre));
    if (!hit) return fault("takes no touch there", box);
    return fault("is under " + pathOf(*hit) + " " + boxText(screenBox(*hit, drawn())), box);
}

}  // namespace

Tap tap(UiObject& object, TapAt at) {
    Vec2 spot;
    Tap aimed = aim(object, at, spot);
    // The spot is set only when aiming succeeds, and success also means that a current Ui exists,
    // which the next line relies on.
    if (!aimed) return aimed;
    Root& root = Ui::current()->root();
    root.touchBegin(spot);
    root.touchEnd(spot);
    return aimed;
}

bool click(UiObject& object) {
    return clickAt(object, {object.width() / 2, object.height() / 2});
}

bool clickLink(RichTextField& text, std::string_view link) {
    for (const auto& area : text.linkAreas())
        if (area.link == link)
            return clickAt(text, {area.box.x + area.box.width / 2, area.box.y + area.box.height / 2});
    return false;
}

bool press(UiObject& object) {
    return pressAt(object, {object.width() / 2, object.height() / 2});
}

bool pressAt(UiObject& object, Vec2 local) {
    if (!object.onStage() || !object.displayed()) return false;
    EventContext context;
    context.type = events::kClick;
    context.sender = &object;
    context.initiator = &object;
    // Listeners get the position in root coordinates, though the caller gives it in the object's
    // own.
    context.position = object.localToRoot(local);
    object.onClick().call(context);
    // True means that the click was sent, not that anything listened to it.
    return true;
}

bool pressLink(RichTextField& text, std::string_view link) {
    for (const auto& area : text.linkAreas())
        if (area.link == link)
            return pressAt(text, {area.box.x + area.box.width / 2, area.box.y + area.box.height / 2});
    return false;
}

bool click(std::string_view path) {
    UiObject* object = find(path);
    return object && click(*object);
}

Tap swipe(UiObject& object, Vec2 delta, int steps, double seconds) {
    Vec2 start;
    Tap aimed = aim(object, TapAt::Centre, start);
    if (!aimed) return aimed;
    auto* ui = Ui::current();
    Root& root = ui->root();
    // At least one step is needed, since the step count divides both the time and the distance.
    steps = steps < 1 ? 1 : steps;
    const float s = root.contentScale();
    root.touchBegin(start);
    Vec2 at = start;
    for (int i = 1; i <= steps; ++i) {
        const double dt = seconds / steps;
        // UI time moves on before each move, so the drag is spread over frames. The defaults give
        // 5 updates of 0.02 seconds.
        ui->update(dt, dt);
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        // Touches are in screen pixels and delta in root units, so the scale converts it. With
        // delta.x = 100, scale 2 and 5 steps the finger stands 40, 80, 120, 160 and 200 pixels
        // from the start. Each point is computed from the start, so rounding does not add up.
        at = {start.x + delta.x * s * k, start.y + delta.y * s * k};
        root.touchMove(at);
    }
    root.touchEnd(at);
    return aimed;
}

std::string dump(const UiObject& from, int maxDepth) {
    std::string out;
    dumpInto(from, 0, maxDepth, out);
    return out;
}

}  // namespace engine::ui::probe

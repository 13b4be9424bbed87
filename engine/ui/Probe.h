#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Painter.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class Component;
class RichTextField;
class UiObject;

// Queries and drives the object tree the way a player would, for tests and the headless client's
// trace. Paths are child names joined with '.', searched from the root (or a given component); a
// step may name any displayed descendant when it starts with '*'.
namespace probe {

UiObject* find(std::string_view path);
UiObject* find(const Component& from, std::string_view path);
// What the player sees: the current screen as the painter draws it (in the set-up script's font),
// every element that put pixels on it.
DrawnList drawn();
// The texts drawn by the object and the objects under it, in drawing order, joined by " | "; empty
// when none of it is drawn.
std::string drawnText(const UiObject& object);
// The drawn elements of the object and the objects under it.
DrawnList drawnOf(const UiObject& object);
// The same out of a list already drawn.
DrawnList drawnOf(const UiObject& object, const DrawnList& screen);
// Whether a drawn element of the kind inks pixels itself (a picture, a shape, a text), not only through
// the elements under it.
bool inksItself(Kind kind);
// The drawn list as the file kept beside a picture of the screen: the screen's size, the window it is
// named after and every drawn element (its window, path, kind, box, parent and what it shows).
std::string drawnJson(int width, int height, const DrawnList& drawn, const std::string& window);
// What the player sees at a screen point: the topmost listed element that inked there itself (a
// picture, a shape or a text; the components that hold them ink nothing of their own), or none.
const DrawnElement* seenAt(const DrawnList& screen, Vec2 point);
// Whether what the player sees at the point belongs to the object or lies under it.
bool seenAt(const DrawnList& screen, Vec2 point, const UiObject& object);
// The text an object stores (what its model holds, drawn or not): a text field's text with its tags
// rendered away, a label's or button's title, an input's display text; empty for other kinds.
std::string storedText(const UiObject& object);
// A touch begins and ends at the object's centre, through hit testing; false when the object is not
// displayed or something else is on top.
bool click(UiObject& object);
bool click(std::string_view path);
// A touch at a point of the object's own coordinates, through hit testing.
bool clickAt(UiObject& object, Vec2 local);
// What a player's tap met.
struct Tap {
    bool reached = false;
    // Why it did not reach the object: the object's path and box on the screen, and what the finger
    // reached instead.
    std::string fault;
    explicit operator bool() const { return reached; }
};
// Where a tap lands: the centre of the object's drawn box, or the first spot of the box that nothing
// covers (the centre, then a grid over the box), as a player taps the free part of a background.
enum class TapAt { Centre, FreeSpot };
// A player's tap on the object: a row of a scrolling list is scrolled into view first, then a touch
// begins and ends on the object's drawn box, through hit testing. An object that is not shown, has no
// size, lies off the screen or under something else is not touched.
Tap tap(UiObject& object, TapAt at = TapAt::Centre);
// A tap in the middle of the first run of `link`; false when the text has no such link or the tap
// does not reach it.
bool clickLink(RichTextField& text, std::string_view link);
// The object's own click, without hit testing (for trees whose objects are not laid out apart);
// false when the object is not displayed.
bool press(UiObject& object);
// The same at a point of the object's own coordinates, and at the first run of a rich text's link.
bool pressAt(UiObject& object, Vec2 local);
bool pressLink(RichTextField& text, std::string_view link);
// A touch drags across the object by `delta` (root units) in `steps` moves spread over `seconds` of UI
// frames, from the centre of its drawn box, through hit testing as a tap is; the fault when the finger
// cannot begin on the object.
Tap swipe(UiObject& object, Vec2 delta, int steps = 5, double seconds = 0.1);
// A readable outline of the displayed tree: one line per object with its kind, name and text.
std::string dump(const UiObject& from, int maxDepth = 32);

}  // namespace probe

}  // namespace engine::ui

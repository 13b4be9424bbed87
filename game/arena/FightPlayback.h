#pragma once
// Pieces the fight screens share to play a fight back: the bullet's path between two points, the
// health bar's fill, the shake of a hit figure, and the pooled damage numbers and critical flashes
// that rise over the fight window.

#include <cstdint>
#include <string_view>

#include "engine/ui/Component.h"
#include "engine/ui/Types.h"

namespace fight {

inline constexpr float kDesignWidth = 750;

// A bullet from start to end (y down): its direction in degrees, clockwise from the x axis, the
// distance and the scale of a line whose length at scale 1 is `base`.
struct BulletPath {
    float angle = 0;
    float distance = 0;
    float scale = 0;
};
BulletPath bulletPath(engine::ui::Vec2 start, engine::ui::Vec2 end, float base);

// Lays a shot's line, drawn along its x axis and `base` long at scale 1, from the anchor `from` to
// the anchor `to` (siblings): turned to the path's angle and scaled by distance / base on both
// axes. A target straight below turns it by 90, clockwise as the engine turns: -90 about the depth
// axis counted with y up.
void aimBeam(engine::ui::UiObject& line, const engine::ui::UiObject& from, const engine::ui::UiObject& to,
             float base);

// The x of a damage number of `width` kept inside the design width by half its width.
float clampDamageX(float x, float width, float designWidth = kDesignWidth);

// The fill of a bar (an image, or a loader showing one) at once, or tweened from its current fill.
void setBarFill(engine::ui::UiObject* bar, float progress);
void tweenBarFill(engine::ui::UiObject& bar, float progress, double seconds);
// The bar's current fill; 1 for a bar that shows no picture.
float barFill(const engine::ui::UiObject& bar);

// Shakes the figure around where it stands and puts it back; nothing once it is gone.
void shake(engine::ui::UiObject& figure, float amplitude, double seconds);

// A pooled damage number "-<damage>" in `root` at `at` (root coordinates of `root`), rising 200 in
// 0.8 s; it goes back to its pool when done.
engine::ui::UiObject* showDamageNumber(engine::ui::Component& root, engine::ui::Vec2 at, std::int64_t damage);
// A pooled critical flash in `root` at (0, y), played once.
engine::ui::UiObject* showCriticalFlash(engine::ui::Component& root, float y);
// Destroys the idle damage numbers and flashes.
void disposePools();

}  // namespace fight

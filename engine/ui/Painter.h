// Draws the UI tree into a frame through the rasterizer: every displayed object in drawing order
// with its place, scale, rotation, alpha and the masks above it; pictures by their fill, shapes,
// texts in a TrueType font (runs, outline, alignment, emoji), and the engine objects shown in graphs
// (skeletons) through their own drawing, under the same clips, alpha and grey. A package image draws
// its pixels; one without pixels is drawn as a flat swatch of its own colour with an outline, so its
// place and size show. A movie clip draws its current frame's picture, and nothing without one.
//
// The same walk lists what it drew: every object that put pixels on the screen, in drawing order, with
// its box on the screen, the text it inked and the picture it shows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

class Component;
class Graph;
class Image;
class Loader;
class MovieClip;
class TextField;
class Texture;

// One object that put pixels on a drawn screen; a component is listed when something under it did.
struct DrawnElement {
    // The name of the window it belongs to (the top object under the root).
    std::string window;
    // The names from the window down to it, joined by '/' (unnamed objects left out).
    std::string path;
    Kind kind = Kind::Component;
    // Its box in screen pixels after every transform and clip: what it inked, or a component's own
    // area (the union of its children's boxes when it has no size).
    runtime::PixelRect rect;
    // Text kinds: the characters laid out, markup applied.
    std::string text;
    // Text kinds: the smallest font size its characters are drawn at, in design units (the size laid
    // out, shrinking applied, times the scale it is drawn at over the root's).
    float textSize = 0;
    // Images, loaders and clips: the picture's address; a graph: the paths of the skeletons it shows,
    // joined by ','.
    std::string picture;
    // The colour it inks (a text's, a graph's fill, a picture's tint), its alpha times the alpha it is
    // drawn with; none for a component. `grey` when it is drawn greyed.
    std::optional<Color> color;
    bool grey = false;
    // The index of the listed element it lies under; -1 for none.
    int parent = -1;
    // The object itself, for finding it again while the tree is unchanged.
    const UiObject* object = nullptr;
};
using DrawnList = std::vector<DrawnElement>;

class Painter {
  public:
    // Without a font texts draw nothing.
    // Without a font the painter draws no text, which it logs once here.
    explicit Painter(std::shared_ptr<Font> font);

    // Draws `object` where its tree places it (the root: the whole screen, in screen pixels) over
    // what the frame holds.
    // With `drawn`, the elements it drew are appended to it.
    void draw(const UiObject& object, runtime::RenderTexture& target, DrawnList* drawn = nullptr);
    // The same walk over a screen of `screen` pixels without rasterizing: only the list of what it
    // would draw.
    DrawnList record(const UiObject& object, Vec2 screen);

  private:
    // Local coordinates to frame pixels: origin + x * ex + y * ey.
    struct Transform {
        Vec2 origin;
        Vec2 ex{1, 0};
        Vec2 ey{0, 1};
        Vec2 operator()(Vec2 p) const {
            return {origin.x + p.x * ex.x + p.y * ey.x, origin.y + p.x * ex.y + p.y * ey.y};
        }
        Transform then(const Transform& local) const;
        // Pixels per local unit.
        float scale() const;
    };
    struct State {
        Transform transform;
        float alpha = 1;
        std::optional<runtime::PixelRect> clip;
        std::optional<runtime::PixelRect> cut;
        bool grey = false;
    };
    runtime::QuadStyle styleOf(const State& state, Color color) const;

    static Transform placement(const UiObject& object);
    void walk(const UiObject& object, DrawnList* drawn);
    // Steps the window and path down into `object`.
    void enter(const UiObject& object);
    // Keeps the element at `index` when it or something under it inked, with its box and picture.
    void list(const UiObject& object, const State& state, int index);
    void drawKind(const UiObject& object, const State& state);
    void drawObject(const UiObject& object, const State& parent);
    // A component whose box, grown by its own size on every side, lies off the screen or outside the
    // clip: the rows of a long list that are scrolled away. What it holds can draw nothing.
    bool outOfView(const UiObject& object, const State& state) const;
    // The screen box of a local area, cut to the screen and the clip.
    runtime::PixelRect visibleBox(const State& state, Rect area) const;
    void drawChildren(const Component& component, const State& state);
    void drawImage(const Image& image, const State& state);
    void drawLoader(const Loader& loader, const State& state);
    void drawMovieClip(const MovieClip& clip, const State& state);
    void drawGraph(const Graph& graph, const State& state);
    void drawText(const TextField& field, const State& state);
    // A rectangle of local coordinates, with the texture's (u0, v0)-(u1, v1) when it has pixels.
    void quad(const State& state, Rect area, const assets::Texture* texture, Color color,
              Rect uv = {0, 0, 1, 1});
    // Draws a quad (when there is a frame) and counts its pixels for the element being listed.
    void ink(const std::array<Vec2, 4>& corners, const std::array<float, 8>& uvs,
             const assets::Texture* texture, const runtime::QuadStyle& style);
    void inkBox(runtime::PixelRect box, const State& state);
    // A frame `line` wide just inside a local area.
    void outline(const State& state, Rect area, float line, Color color);
    // A picture over a local area, the texture window `uv` of its pixels (a swatch of its name's colour
    // without them), as much of it as its fill shows.
    void picture(const State& state, Rect area, Rect uv, FillMethod method, float amount,
                 const assets::Texture* pixels, Color color, std::string_view swatchName);
    // The swatch of a picture without pixels.
    void swatch(const State& state, Rect area, std::string_view name, Color tint);

    std::shared_ptr<Font> font_;
    runtime::RenderTexture* target_ = nullptr;
    runtime::PixelRect screen_;
    DrawnList* drawn_ = nullptr;
    // The listed element being drawn, and the window and path it lies in.
    int current_ = -1;
    std::string window_;
    std::string path_;
    int depth_ = 0;
    // Pixels per design unit: the scale of the root of what is drawn.
    float designScale_ = 1;
};

}  // namespace engine::ui

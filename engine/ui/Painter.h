// Draws the UI tree into a frame through the rasterizer: every displayed object in drawing order
// with its place, scale, rotation, alpha and the masks above it; pictures by their fill, shapes,
// texts in a TrueType font (runs, outline, alignment, emoji), and the engine objects shown in graphs
// (skeletons) through their own drawing. A package image has only its size: it is drawn as a flat
// swatch of its own colour with an outline, so its place and size show.
#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

class Component;
class Graph;
class Image;
class Loader;
class TextField;
class Texture;

class Painter {
  public:
    // Without a font texts draw nothing.
    // Without a font the painter draws no text, which it logs once here.
    explicit Painter(std::shared_ptr<Font> font);

    // Draws `object` where its tree places it (the root: the whole screen, in screen pixels) over
    // what the frame holds.
    void draw(const UiObject& object, runtime::RenderTexture& target);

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
    void drawObject(const UiObject& object, const State& parent);
    void drawChildren(const Component& component, const State& state);
    void drawImage(const Image& image, const State& state);
    void drawLoader(const Loader& loader, const State& state);
    void drawGraph(const Graph& graph, const State& state);
    void drawText(const TextField& field, const State& state);
    // A rectangle of local coordinates, with the texture's (u0, v0)-(u1, v1) when it has pixels.
    void quad(const State& state, Rect area, const assets::Texture* texture, Color color,
              Rect uv = {0, 0, 1, 1});
    // The swatch of a picture without pixels.
    void swatch(const State& state, Rect area, std::string_view name, Color tint);

    std::shared_ptr<Font> font_;
    runtime::RenderTexture* target_ = nullptr;
};

}  // namespace engine::ui

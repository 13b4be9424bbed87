// A skeleton shown by an engine object: holds one posed skeleton and its animation state, advanced
// by the engine's frame time, and the list of quads a renderer would draw (headless).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine::skeleton {

// A mask rectangle in skeleton space (y up); inverted, it cuts its area out.
struct ClipRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool inverted = false;
};

// A box in skeleton space (y up).
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class SkeletonGraphic : public runtime::Component {
  public:
    // Shows the skeleton of `path`; the path already shown changes nothing. False when the data
    // cannot be loaded (what was shown stays).
    bool load(SkeletonLibrary& library, std::string_view path);
    // Shows `data` in its set-up pose with a new animation state; the material becomes a copy of the
    // first page's.
    void setData(std::shared_ptr<const SkeletonData> data, std::string path = {});
    // Forgets the skeleton, its state, skin and path.
    void clear();

    const std::string& path() const { return path_; }
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }

    // Plays an animation on a track and poses the skeleton with its first frame at once.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop,
                             std::function<void()> onComplete = {});
    // Scales the time of every track (the engine's time scale applies as well).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Takes the skin, returns to the set-up pose and redraws.
    void setSkin(std::shared_ptr<const Skin> skin);
    void setScale(float scale);

    // A frozen graphic keeps its pose: frames no longer advance it.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }

    // Material of the whole graphic (named float properties, main texture); none before data.
    Material* material() { return material_.get(); }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Mask clipping: quads wholly outside the rectangle (inside it, when inverted) are not drawn,
    // those across its edge are marked clipped.
    void setClip(std::optional<ClipRect> clip);
    const std::optional<ClipRect>& clip() const { return clip_; }

    struct Quad {
        DrawItem item;
        bool clipped = false;
    };
    const std::vector<Quad>& drawList() const { return drawList_; }
    // The box of the quads of the draw list; none when it is empty.
    std::optional<Bounds> bounds() const;
    // Rebuilds the draw list from the current pose.
    void redraw();
    // Advances the animation state by `dt` seconds (scaled), applies it and redraws.
    void advance(float dt);

    void onUpdate() override;
    // Draws the quads at the object's scene position and scale, each from its page's texture (else
    // the graphic's material's), through the mask rectangle when one is set.
    void onRender(runtime::RenderContext& context) override;

  private:
    std::string path_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::shared_ptr<Material> material_;
    std::optional<ClipRect> clip_;
    std::vector<Quad> drawList_;
    float timeScale_ = 1;
    float scale_ = 1;
    bool frozen_ = false;
};

}  // namespace engine::skeleton

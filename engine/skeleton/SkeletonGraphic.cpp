/*
 * Keeps a posed skeleton, its animation state and a cached list of quads in step for one engine
 * object. A change to the pose follows one order: set local values, update the world transforms,
 * then rebuild the list with redraw. Each frame onUpdate runs that sequence through advance, while
 * onRender only reads the cached list. Code that changes the skeleton through its accessor has to
 * do the last two steps itself.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"

namespace engine::skeleton {

namespace {

// The box of one quad's corners.
Bounds boundsOf(const DrawItem& item) {
    // Starting from the first corner rather than from zero keeps the box right for a quad that
    // lies wholly on one side of the origin.
    Bounds box{item.vertices[0], item.vertices[1], item.vertices[0], item.vertices[1]};
    for (std::size_t k = 2; k < 8; k += 2) {
        box.left = std::min(box.left, item.vertices[k]);
        box.right = std::max(box.right, item.vertices[k]);
        box.bottom = std::min(box.bottom, item.vertices[k + 1]);
        box.top = std::max(box.top, item.vertices[k + 1]);
    }
    return box;
}

}  // namespace

bool SkeletonGraphic::load(SkeletonLibrary& library, std::string_view path) {
    if (skeleton_ && path == path_) return true;
    auto data = library.load(path);
    if (!data) return false;
    setData(std::move(data), std::string(path));
    return true;
}

void SkeletonGraphic::setData(std::shared_ptr<const SkeletonData> data, std::string path) {
    if (!data) {
        clear();
        return;
    }
    path_ = std::move(path);
    skeleton_ = std::make_unique<Skeleton>(data);
    // The scale is kept in the graphic, so it outlives a change of data and may be set before
    // there is any. The Skeleton constructor has already computed its transforms at scale 1, which
    // is why they are updated again below.
    skeleton_->setScale(scale_, scale_);
    state_ = std::make_unique<AnimationState>(data);
    material_ = std::make_shared<Material>();
    // The properties are copied into a new Material, so setting one on this graphic does not alter
    // the page's material, which other graphics may share.
    if (!data->pages.empty() && data->pages.front()->material) *material_ = *data->pages.front()->material;
    skeleton_->updateWorldTransform();
    redraw();
}

void SkeletonGraphic::clear() {
    path_.clear();
    skeleton_.reset();
    state_.reset();
    material_.reset();
    drawList_.clear();
}

// Returns null, and drops onComplete, when there is no data or the state gives no entry. Otherwise
// the pose is applied here, so the new animation shows without waiting for the next frame.
TrackEntry* SkeletonGraphic::setAnimation(int track, std::string_view name, bool loop,
                                          std::function<void()> onComplete) {
    if (!state_) return nullptr;
    TrackEntry* entry = state_->setAnimation(track, name, loop);
    if (!entry) return nullptr;
    entry->onComplete = std::move(onComplete);
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
    redraw();
    return entry;
}

void SkeletonGraphic::setSkin(std::shared_ptr<const Skin> skin) {
    if (!skeleton_) return;
    skeleton_->setSkin(std::move(skin));
    // This resolves each slot's set-up attachment again through the new skin, replacing what the
    // skin change had just matched by name. Attachments chosen by an animation come back when the
    // state is next applied.
    skeleton_->setToSetupPose();
    skeleton_->updateWorldTransform();
    redraw();
}

void SkeletonGraphic::setScale(float scale) {
    scale_ = scale;
    if (!skeleton_) return;
    skeleton_->setScale(scale, scale);
    skeleton_->updateWorldTransform();
    redraw();
}

void SkeletonGraphic::setClip(std::optional<ClipRect> clip) {
    clip_ = clip;
    redraw();
}

void SkeletonGraphic::redraw() {
    drawList_.clear();
    if (!skeleton_) return;
    for (DrawItem& item : skeleton_->drawList()) {
        Quad quad{std::move(item), false};
        if (clip_) {
            const Bounds box = boundsOf(quad.item);
            const float minX = box.left, maxX = box.right, minY = box.bottom, maxY = box.top;
            const float right = clip_->x + clip_->width, top = clip_->y + clip_->height;
            // Touching an edge counts as outside. With a clip from x 0 to 100, and the quads
            // inside it vertically, one spanning 100 to 120 is outside, one spanning 10 to 50 is
            // within, and one spanning 90 to 120 is neither, so it is marked clipped. The test
            // uses the quad's box, so a rotated quad can be marked although only its box crosses
            // the edge.
            const bool outside = maxX <= clip_->x || minX >= right || maxY <= clip_->y || minY >= top;
            const bool within = minX >= clip_->x && maxX <= right && minY >= clip_->y && maxY <= top;
            if (clip_->inverted ? within : outside) continue;
            quad.clipped = !outside && !within;
        }
        drawList_.push_back(std::move(quad));
    }
}

// Quads dropped by the clip do not count, while a clipped quad counts with its whole box,
// including the part beyond the mask.
std::optional<Bounds> SkeletonGraphic::bounds() const {
    if (drawList_.empty()) return std::nullopt;
    Bounds all = boundsOf(drawList_.front().item);
    for (const Quad& quad : drawList_) {
        const Bounds box = boundsOf(quad.item);
        all = {std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right),
               std::max(all.top, box.top)};
    }
    return all;
}

void SkeletonGraphic::advance(float dt) {
    if (!state_) return;
    state_->update(dt * timeScale_);
    // A completion may have cleared or replaced the skeleton, or destroyed this graphic.
    if (isDestroyed() || !state_) return;
    // If a completion called setData, both members already belong to the new data, so this poses
    // the new skeleton with its own state.
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
    redraw();
}

void SkeletonGraphic::onUpdate() {
    if (frozen_ || !skeleton_) return;
    advance(static_cast<float>(engine().time().deltaTime()));
}

void SkeletonGraphic::onRender(runtime::RenderContext& context) {
    const runtime::Vector3 origin = gameObject().position();
    const runtime::Vector3 scale = gameObject().lossyScale();
    auto toPixel = [&](float x, float y) {
        return context.toPixel(origin.x + scale.x * x, origin.y + scale.y * y);
    };
    std::optional<runtime::PixelMask> clip;
    if (clip_) {
        // Two opposite corners are converted, and the minimum and absolute difference below make a
        // proper rectangle whichever way the pixel axes run or the object is mirrored. Corners at
        // x 300 and 100 give left 100 and width 200.
        const auto a = toPixel(clip_->x, clip_->y + clip_->height);
        const auto b = toPixel(clip_->x + clip_->width, clip_->y);
        clip = runtime::PixelMask{runtime::PixelRect{static_cast<int>(std::lround(std::min(a.x, b.x))),
                                                     static_cast<int>(std::lround(std::min(a.y, b.y))),
                                                     static_cast<int>(std::lround(std::fabs(b.x - a.x))),
                                                     static_cast<int>(std::lround(std::fabs(b.y - a.y)))},
                                  clip_->inverted};
    }
    for (const Quad& quad : drawList_) {
        const DrawItem& item = quad.item;
        const Texture* texture = nullptr;
        if (item.page && item.page->material && item.page->material->mainTexture)
            texture = item.page->material->mainTexture.get();
        else if (material_ && material_->mainTexture)
            texture = material_->mainTexture.get();
        std::array<runtime::Vec2, 4> corners;
        for (std::size_t k = 0; k < 4; ++k)
            corners[k] = toPixel(item.vertices[2 * k], item.vertices[2 * k + 1]);
        // The mask goes along with every quad, whether or not it is marked clipped.
        context.drawQuad(corners, item.uvs, texture, clip, path_);
    }
}

}  // namespace engine::skeleton

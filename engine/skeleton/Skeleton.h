// One posed instance of skeleton data: bones with local and world transforms, slots with what they
// show, and the skin that resolves attachment names.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct Bone {
    // Local pose, relative to the parent.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    // World transform: world = (a b; c d) * local + (worldX, worldY).
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float worldX = 0;
    float worldY = 0;
};

struct Slot {
    const Attachment* attachment = nullptr;  // owned by the skin or the data; none: hidden
};

// One quad to draw, in skeleton space (y up), in slot order.
struct DrawItem {
    int slot = 0;
    const Attachment* attachment = nullptr;
    std::shared_ptr<const AtlasPage> page;
    std::array<float, 8> vertices{};  // corners bottom-left, top-left, top-right, bottom-right
    std::array<float, 8> uvs{};
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* findBone(std::string_view name);
    const Bone* findBone(std::string_view name) const;

    // The skin that attachment names resolve in, before the data's default skin. Each slot showing an
    // attachment switches to the one of the same name in the new skin (or the default skin), or is
    // hidden. A skin is not changed while a skeleton shows it.
    void setSkin(std::shared_ptr<const Skin> skin);
    const std::shared_ptr<const Skin>& skin() const { return skin_; }
    // The attachment `name` of a slot: the skin's, else the default skin's; none when neither has it.
    const Attachment* getAttachment(int slot, std::string_view name) const;

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Scale of the whole skeleton, applied at the root.
    void setScale(float scaleX, float scaleY) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
    }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    void updateWorldTransform();
    // The quads of the rendering attachments shown, from the current world transforms.
    std::vector<DrawItem> drawList() const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

}  // namespace engine::skeleton

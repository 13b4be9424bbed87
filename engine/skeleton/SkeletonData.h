// The shared, read-only description of a skeleton: bones, slots, skins, animations and the atlas it
// draws from. Many skeleton instances share one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for the root
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1;
    float scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the set-up pose; empty for none
};

// Keys of one timeline, sorted by time; values between keys are interpolated linearly.
struct FloatKey {
    float time = 0;
    float value = 0;
};
struct PairKey {
    float time = 0;
    float x = 0;
    float y = 0;
};
struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;    // added to the set-up rotation
    std::vector<PairKey> translate;  // added to the set-up position
    std::vector<PairKey> scale;      // multiplies the set-up scale
};
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

class SkeletonData {
  public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<AtlasPage>> pages;
    std::vector<std::shared_ptr<const AtlasRegion>> regions;
    std::vector<std::shared_ptr<const Skin>> skins;  // "default", when present, is the fallback
    std::vector<Animation> animations;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return findSkin("default"); }
    const Animation* findAnimation(std::string_view name) const;
    std::shared_ptr<const AtlasRegion> findRegion(std::string_view name) const;
};

}  // namespace engine::skeleton

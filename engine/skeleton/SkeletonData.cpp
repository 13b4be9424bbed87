/*
 * Finds the parts of a skeleton by exact name with a linear scan that returns the first match. A
 * missing name gives -1 or null, which callers must check before indexing.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

namespace {

template <class List>
int indexOf(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& skin : skins)
        if (skin->name() == name) return skin.get();
    return nullptr;
}

// The pointer leads into the animations vector, so adding an animation afterwards may invalidate
// it.
const Animation* SkeletonData::findAnimation(std::string_view name) const {
    int i = indexOf(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

// Returns shared ownership, so an attachment can keep its region alive by itself.
std::shared_ptr<const AtlasRegion> SkeletonData::findRegion(std::string_view name) const {
    for (const auto& region : regions)
        if (region->name == name) return region;
    return nullptr;
}

}  // namespace engine::skeleton

// Skeleton data from resource files: parsed, posed and played through every animation.
#include "engine/skeleton/SkeletonJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/runtime/Log.h"
#include "engine/skeleton/AnimationState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::runtime::Log::setOutput(nullptr);
    (void)quiet;
    auto parsed =
        engine::skeleton::parseSkeletonJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.data) return 0;
    engine::skeleton::Skeleton skeleton(parsed.data);
    engine::skeleton::AnimationState state(parsed.data);
    // Every skin is applied in turn, and the last one stays on for the drawing below.
    for (const auto& skin : parsed.data->skins) skeleton.setSkin(skin);
    int track = 0;
    for (const auto& animation : parsed.data->animations) {
        // Animations share three tracks, and the even ones loop: number 3 goes to track 0, in
        // place of number 0, and plays once.
        state.setAnimation(track % 3, animation.name, track % 2 == 0);
        ++track;
    }
    // The steps add up to 3.8 seconds; the zero step poses the skeleton before any time has
    // passed.
    for (float dt : {0.0f, 0.1f, 0.7f, 3.0f}) {
        state.update(dt);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        (void)skeleton.drawList();
    }
    return 0;
}

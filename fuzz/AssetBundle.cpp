// Downloaded asset bundles: the container is read whole or refused, and every asset it lists loads
// or is refused (images are decoded); after an unload nothing loads.

#include "engine/assets/AssetBundle.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::runtime::Log::setOutput(nullptr);
    (void)quiet;
    auto bundle =
        engine::assets::AssetBundle::fromBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!bundle) return 0;
    for (const auto& name : bundle->assetNames()) {
        if (!bundle->contains(name)) __builtin_trap();
        (void)bundle->load(name);
    }
    (void)bundle->mainAsset();
    bundle->unload(true);
    for (const auto& name : bundle->assetNames())
        if (bundle->load(name)) __builtin_trap();
    return 0;
}

// UI package descriptions of the hot update: a description is read or refused, and every item of a
// package that reads is built as an object (nested items, lists, controllers and transitions).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Package.h"
#include "engine/ui/Ui.h"

namespace {

engine::ui::Ui& ui() {
    static engine::ui::Ui* instance = [] {
        static engine::runtime::Engine engine;
        return &engine.createObject("ui").addComponent<engine::ui::Ui>();
    }();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::runtime::Log::setOutput(nullptr);
    (void)quiet;
    auto& packages = ui().packages();
    const auto* package =
        packages.addFromText("bnd/fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!package) return 0;
    for (const auto& item : package->items()) {
        try {
            (void)ui().factory().create(package->name(), item->name);
        } catch (const std::exception&) {
            // a malformed item is refused with its reason
        }
    }
    packages.remove("bnd/fuzz");
    return 0;
}

#pragma once
// A UI on a fake clock with the built-in packages "common" and "activitygame", a resource manager
// over an in-memory asset store (whose persistent folder is a scratch folder), and the error log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/assets/MemoryAssetStore.h"
#include "tests/engine/UiFixture.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"

namespace vell::ui::test {

inline std::shared_ptr<engine::assets::Texture> pixelTexture(std::string name) {
    return std::make_shared<engine::assets::Texture>(std::move(name), 1, 1,
                                                     std::vector<std::uint8_t>{1, 2, 3, 255});
}

class EffectsFixture : public engine::ui::testing::UiTest {
  protected:
    EffectsFixture() {
        folder = std::filesystem::temp_directory_path() / ("vell-effects-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        store = owned.get();
        store->persistent = folder;
        content::ResMgr::setStore(std::move(owned));
        core::DebugTool::setSink(
            [this](engine::runtime::LogLevel kind, std::string_view line, std::string_view) {
                if (kind == engine::runtime::LogLevel::Error) logErrors.emplace_back(line);
            });
        ui->packages().addFromText("bnd/common", *Bnd::builtinPackage("bnd/common"));
        ui->packages().addFromText("bnd/activitygame", *Bnd::builtinPackage("bnd/activitygame"));
        core = &engine->createObject("core");
        core->addComponent<content::ResMgr>();
    }
    ~EffectsFixture() override {
        // Loaders of this test are gone: give their references back.
        while (!content::CreateObj::records().empty())
            content::CreateObj::disposeImage(content::CreateObj::records().front().img);
        for (const auto& path : paths) content::ResMgr::textures().DestroyNTexture(path);
        engine.reset();
        core::DebugTool::setSink({});
        std::filesystem::remove_all(folder);
    }

    // A texture resource at `path`, freed after the test.
    void addTexture(const std::string& path) {
        store->resources[path] = pixelTexture(path);
        paths.push_back(path);
    }
    // References the counted cache holds for `path` (0 when none).
    static int refs(std::string_view path) {
        const auto* entry = content::ResMgr::textures().entry(path);
        return entry ? entry->count : 0;
    }
    bool loggedError(std::string_view text) const {
        return std::any_of(logErrors.begin(), logErrors.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    void seconds(double s, double step = 0.1) {
        for (double t = 0; t < s - 1e-9; t += step) frame(step);
    }

    std::filesystem::path folder;
    engine::assets::MemoryAssetStore* store = nullptr;
    engine::runtime::GameObject* core = nullptr;
    std::vector<std::string> logErrors;
    std::vector<std::string> paths;
};

}  // namespace vell::ui::test

#pragma once
// The window manager with the built-in UI packages and their bindings, the client's window table,
// a few language texts, and helpers that open a window with a fresh view-model.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Files.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/activities/ActivitiesModule.h"
#include "game/apprentices/ApprenticesModule.h"
#include "game/arena/ArenaModule.h"
#include "game/commerce/CommerceModule.h"
#include "game/heroes/HeroesModule.h"
#include "game/items/ItemsModule.h"
#include "game/minigames/MinigamesModule.h"
#include "game/street/StreetModule.h"
#include "game/tasks/TasksModule.h"
#include "game/union/UnionModule.h"
#include "login/LoginModule.h"
#include "tests/content/TableFixture.h"
#include "tests/ui/WindowFixture.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/framework/FrameworkModule.h"

namespace logintest {

// The memory store, whose built-in pictures and skeletons not put in it are the ones the build
// generates for the client, so a window loads what the shipped client shows.
class ShippedPicturesStore : public engine::assets::MemoryAssetStore {
  public:
    engine::assets::AssetPtr loadBuiltin(std::string_view path) override {
        if (auto asset = MemoryAssetStore::loadBuiltin(path)) return asset;
        constexpr std::string_view spine = "spine/";
        const bool skeleton = path.starts_with(spine);
        const auto folder = std::filesystem::path(skeleton ? VELL_DEVDATA_SPINE : VELL_DEVDATA_PICTURES);
        const std::string name(skeleton ? path.substr(spine.size()) : path);
        if (skeleton) {
            if (auto text = engine::assets::readFile(folder / (name + ".json"))) {
                addText(std::string(path), std::move(*text));
                return resources[std::string(path)];
            }
        }
        auto bytes = engine::assets::readFile(folder / (name + ".png"));
        if (!bytes) return nullptr;
        auto texture = engine::assets::Texture::decode(std::string(path), *bytes);
        if (texture) resources[std::string(path)] = texture;
        return texture;
    }
};

class LoginWindowFixture : public vell::ui::test::WindowFixture {
  protected:
    LoginWindowFixture() {
        // The built-in packages are also the store's resources, so a package released by its last
        // window loads again, and nothing is read from this machine's folders but the generated
        // pictures of the build.
        auto store = std::make_unique<ShippedPicturesStore>();
        auto& packages = engine::ui::Ui::get().packages();
        for (auto path : Bnd::builtinPackagePaths()) {
            store->addText(engine::ui::Packages::descriptionName(path),
                           std::string(*Bnd::builtinPackage(path)));
            if (!packages.byPath(path)) packages.addFromText(path, *Bnd::builtinPackage(path));
        }
        vell::content::ResMgr::setStore(std::move(store));
        Bnd::bindAllPackages();
        vell::ui::FeatureModules::install({&vell::ui::frameworkModule(), &loginModule(), &streetModule(),
                                           &heroesModule(), &itemsModule(), &commerceModule(),
                                           &activitiesModule(), &tasksModule(), &minigamesModule(),
                                           &arenaModule(), &unionModule(), &apprenticesModule()});
        ui->regisiterUI();
    }

    // The language table holds exactly these {key, text} rows.
    void texts(std::initializer_list<std::pair<const char*, const char*>> rows) {
        vellGameData::TC_LANGUAGE_ARRAY table;
        int id = 1;
        for (const auto& [key, text] : rows) {
            auto* row = table.add_items();
            row->set_id(id++);
            row->set_key_language(key);
            row->set_value(text);
        }
        vell::test::putTable(table);
    }

    // A picture of the built-in resources at `path`, for a table row a test makes.
    static void picture(const std::string& path) {
        dynamic_cast<engine::assets::MemoryAssetStore&>(vell::content::ResMgr::store()).resources[path] =
            std::make_shared<engine::assets::Texture>(path, 4, 4, std::vector<std::uint8_t>(64, 200));
    }

    // A view-model as its launcher makes it: created, then its data initialised.
    template <class T>
    static std::shared_ptr<T> model() {
        auto m = std::make_shared<T>();
        m->initData();
        return m;
    }

    // Opens the window with the view-model and lets its opening tween end.
    template <class W>
    W* open(vell::ui::ViewType id, std::shared_ptr<vell::ui::BaseWindowContextData> model) {
        vell::ui::ShowWindowData data;
        data.contextData = std::move(model);
        show(id, data);
        frames(30);
        return ui->GetGameWindow<W>(id);
    }

    // Taps the object at a dotted path of a window's component.
    static bool tap(vell::ui::UIWindowBase& window, std::string_view path) {
        auto* object = window.getButton(std::string(path));
        return object && engine::ui::probe::press(*object);
    }
    // Taps it as a player does: at its drawn centre, through the hit test.
    static bool click(vell::ui::UIWindowBase& window, std::string_view path) {
        auto* object = window.getButton(std::string(path));
        return object && engine::ui::probe::click(*object);
    }
    // What a tap at the object's centre reaches instead of it, for a failed click's message.
    static std::string tapReaches(engine::ui::UiObject& object) {
        auto* ui = engine::ui::Ui::current();
        if (!ui || !object.onStage()) return "off stage";
        if (!object.displayed()) return "not displayed";
        const auto* hit = ui->root().hitTest(object.localToRoot({object.width() / 2, object.height() / 2}));
        std::string path;
        for (const auto* o = hit; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
        return hit ? path : "nothing";
    }
    // Whether a button draws its selected look (its page "selected").
    static bool drawsSelectedLook(const engine::ui::UiObject& button) {
        for (const auto& e : engine::ui::probe::drawnOf(button))
            if (e.path.ends_with("/look_selected")) return true;
        return false;
    }
    // Whether a part of that name (the last step of its drawn path) is drawn under the object.
    static bool drawsPart(const engine::ui::UiObject* object, std::string_view name) {
        if (!object) return false;
        const std::string tail = "/" + std::string(name);
        for (const auto& e : engine::ui::probe::drawnOf(*object))
            if (e.path.ends_with(tail) || e.path == name) return true;
        return false;
    }
    static bool drawsPart(const engine::ui::UiObject& object, std::string_view name) {
        return drawsPart(&object, name);
    }
    static std::string textAt(vell::ui::UIWindowBase& window, std::string_view path) {
        auto* object = window.getButton(std::string(path));
        return object ? engine::ui::probe::drawnText(*object) : std::string("<missing>");
    }
};

}  // namespace logintest

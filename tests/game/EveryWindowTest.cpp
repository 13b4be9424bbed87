// Every window the window table knows, opened over the shipped built-in packages: no lookup of a
// window or widget into its package misses (a missing child, a child of another class, a controller
// page or a text place the package lacks).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "engine/runtime/Log.h"
#include "engine/ui/LookupReport.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/framework/WindowRegistry.h"

namespace {

using vell::ui::ViewType;

class EveryWindowTest : public heroestest::HeroesFixture {
  protected:
    EveryWindowTest() {
        engine::ui::forgetLookupReports();
        ui->regisiterComponents();
        // The packages the client holds from its start-up on, whatever windows come and go.
        for (const char* path : {"bnd/common", "bnd/sounds", "bnd/game", "bnd/effects"})
            vell::content::ResMgr::AddPackage(path, true);
        listening = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            const std::string_view text = m.text;
            // The form of the lookup reports: `owner: "path" is found, expected what`.
            if (m.level == engine::runtime::LogLevel::Warning &&
                text.find("\" is ") != std::string_view::npos &&
                text.find(", expected ") != std::string_view::npos)
                warnings[current].push_back(std::string(text) + " @" + std::string(m.context));
        });
    }

    // Opens the window as a jump does (its dispatch row), or bare when it has none, draws it, closes it.
    void openAndClose(int id, const std::string& name) {
        current = name;
        const auto type = static_cast<ViewType>(id);
        if (vell::ui::WindowDispatch::find(type))
            ui->ShowWindow(type, vell::ui::WindowArgs{});
        else
            ui->ShowWindow(type);
        frames(30);
        if (auto* window = ui->GetGameWindow(type)) packages[name] = window->packageName;
        ui->DestroyWindow({type});
        frames(2);
        current.clear();
    }

    std::string current;
    std::map<std::string, std::vector<std::string>> warnings;
    std::map<std::string, std::string> packages;
    engine::runtime::Subscription listening;
};

TEST_F(EveryWindowTest, NoWindowLooksUpWhatItsPackageLacks) {
    const std::vector<int> ids = mgr->managedWindowIds;
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        const auto* entry = vell::ui::WindowRegistry::find(id);
        ASSERT_NE(entry, nullptr) << id;
        openAndClose(id, entry->className);
    }
    for (const auto& [window, lines] : warnings)
        for (const auto& line : lines) ADD_FAILURE() << window << " (" << packages[window] << "): " << line;
}

}  // namespace

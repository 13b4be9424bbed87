// Opening windows as a jump does over the shipped built-in packages, and collecting every lookup of a
// window or widget into its package that misses (a missing child, a child of another class, a
// controller page or a text place the package lacks), every text the window holds that is not drawn
// where the player could see it, and every drawn text that shows its markup. Mixed over whichever
// fixture holds the data a family of windows draws from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/resources/ResMgr.h"
#include "core/Callback.h"
#include "core/Language.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "tests/ui/DrawnMarkup.h"
#include "tests/ui/DrawnScript.h"
#include "tests/ui/LayoutCheck.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/framework/WindowRegistry.h"

namespace windowsweep {

// A window opened with the arguments of one branch, the controller whose pages it steps through, and
// what happens once it shows (the replies it waits for).
struct Branch {
    vell::ui::ViewType id;
    const char* what;
    std::vector<std::any> args;
    const char* tabs = nullptr;
    std::function<void()> whileOpen = {};
};

// A window opened by its launcher, or shown with its view-model: the windows that no jump opens or
// that take a record.
struct Shown {
    vell::ui::ViewType id;
    const char* what;
    std::function<void()> show;
    const char* tabs = nullptr;
};

// Whether the object lies in the view of every masked component above it, at least half of it each
// way (a list row scrolled out of its list, or but a sliver of it at the view's edge, is not in view).
inline bool inView(const engine::ui::UiObject& object) {
    using engine::ui::Vec2;
    const Vec2 a = object.localToGlobal({0, 0});
    const Vec2 b = object.localToGlobal({object.width(), object.height()});
    // How much of the span [lo, hi] lies in [from, to].
    const auto shown = [](float lo, float hi, float from, float to) {
        return std::min(hi, to) - std::max(lo, from);
    };
    for (const auto* p = object.parent(); p; p = p->parent()) {
        const auto* component = p->as<engine::ui::Component>();
        const auto mask = component ? component->mask() : std::nullopt;
        if (!mask || mask->area.width <= 0 || mask->area.height <= 0) continue;
        const Vec2 m0 = p->localToGlobal({mask->area.x, mask->area.y});
        const Vec2 m1 = p->localToGlobal({mask->area.right(), mask->area.bottom()});
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y),
                    y1 = std::max(a.y, b.y);
        const float sx = shown(x0, x1, std::min(m0.x, m1.x), std::max(m0.x, m1.x));
        const float sy = shown(y0, y1, std::min(m0.y, m1.y), std::max(m0.y, m1.y));
        if (sx <= 0 || sy <= 0 || sx * 2 < x1 - x0 || sy * 2 < y1 - y0) return false;
    }
    return true;
}

template <class Base>
class WindowSweep : public Base {
  protected:
    WindowSweep() {
        engine::ui::forgetLookupReports();
        this->ui->regisiterComponents();
        // The game's bracket tags ("clr" among them), as the client installs them at its start.
        vell::ui::UBBParser::inst();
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

    void TearDown() override {
        writeIndex();
        Base::TearDown();
    }

    // Opens the window as a jump does (its dispatch row, with `args`, or the row's plain sample
    // arguments when it has no `args`), or bare when it has no row, then as openedBy does.
    bool openAndClose(int id, const std::string& name, vell::ui::WindowArgs args = vell::ui::WindowArgs{},
                      const char* tabs = nullptr, const std::function<void()>& whileOpen = {}) {
        const auto type = static_cast<vell::ui::ViewType>(id);
        auto* ui = this->ui;
        return openedBy(
            id, name,
            [&] {
                if (vell::ui::WindowDispatch::find(type))
                    ui->ShowWindow(type, args ? args : plainArguments(id));
                else
                    ui->ShowWindow(type);
            },
            tabs, whileOpen);
    }

    // Opens the window by `show` (its launcher, or a show with its view-model), draws it, shows each
    // page of its content's controller `tabs`, closes it. Once it is shown, `answerFor` delivers the
    // replies it waits for (again after what the player does in it, `whileOpen`, and after each page
    // is shown). Whether it was shown.
    bool openedBy(int id, const std::string& name, const std::function<void()>& show,
                  const char* tabs = nullptr, const std::function<void()>& whileOpen = {}) {
        current = name;
        const auto type = static_cast<vell::ui::ViewType>(id);
        auto* ui = this->ui;
        show();
        this->frames(30);
        answerFor(id);
        this->frames(30);
        auto* window = ui->GetGameWindow(type);
        const bool opened = window && window->isShown;
        if (window && whileOpen) {
            whileOpen();
            this->frames(30);
            answerFor(id);
        }
        if (window) {
            packages[name] = window->packageName;
            auto* content = window->template getUI<engine::ui::Component>();
            if (opened && content) checkDrawn(name, *content);
            if (auto* pages = tabs && content ? content->getController(tabs) : nullptr) {
                for (int page = 0; page < pages->pageCount(); ++page) {
                    pages->setSelectedIndex(page);
                    this->frames(5);
                    answerFor(id);
                    checkDrawn(name, *content);
                }
            } else if (tabs) {
                ADD_FAILURE() << name << " has no controller " << tabs;
            }
        }
        ui->DestroyWindow({type});
        this->frames(2);
        current.clear();
        return opened;
    }

    // Called once the window of `id` is shown, and again after what the player does in it and after
    // each page is shown: a sweep over a window that draws only on a server's answer delivers it here.
    virtual void answerFor(int id) { static_cast<void>(id); }

    // Opens each branch; a branch whose window does not open fails.
    void openBranches(std::span<const Branch> branches) {
        for (const auto& branch : branches) {
            const auto* entry = vell::ui::WindowRegistry::find(static_cast<int>(branch.id));
            ASSERT_NE(entry, nullptr) << branch.what;
            EXPECT_TRUE(openAndClose(static_cast<int>(branch.id), entry->className, branch.args, branch.tabs,
                                     branch.whileOpen))
                << entry->className << ", " << branch.what;
        }
    }

    // Opens each window shown by its launcher; one that is not shown fails.
    void openShown(std::span<const Shown> shown) {
        for (const auto& each : shown) {
            const auto* entry = vell::ui::WindowRegistry::find(static_cast<int>(each.id));
            ASSERT_NE(entry, nullptr) << each.what;
            EXPECT_TRUE(openedBy(static_cast<int>(each.id), entry->className, each.show, each.tabs))
                << entry->className << ", " << each.what;
        }
    }

    // The arguments of the id's row in the dispatch table when each is a plain value (i7 a 32-bit 7,
    // l8 a 64-bit 8, b1 true, s:t the text t, nil none, cb and cc a callback that does nothing); no
    // array for a row with none, an empty one for a row with an empty one or a record.
    static vell::ui::WindowArgs plainArguments(int id) {
        std::ifstream in(std::string(VELL_FIXTURES) + "/window_dispatch.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#' || line.rfind(std::to_string(id) + " | ", 0) != 0) continue;
            const auto from = line.find(" | ", line.find(" | ") + 3) + 3;
            std::istringstream spec(line.substr(from, line.find(" | ", from) - from));
            std::vector<std::any> items;
            for (std::string item; spec >> item;) {
                if (item == "-") return std::nullopt;
                if (item == "[]" || item.rfind("rec:", 0) == 0) return std::vector<std::any>{};
                if (item == "nil")
                    items.emplace_back();
                else if (item == "cb")
                    items.emplace_back(std::function<void()>([] {}));
                else if (item == "cc")
                    items.emplace_back(vell::core::Callback<>([] {}));
                else if (item.rfind("s:", 0) == 0)
                    items.emplace_back(item.substr(2));
                else if (item[0] == 'i')
                    items.emplace_back(static_cast<std::int32_t>(std::stoi(item.substr(1))));
                else if (item[0] == 'l')
                    items.emplace_back(static_cast<std::int64_t>(std::stoll(item.substr(1))));
                else if (item[0] == 'b')
                    items.emplace_back(item == "b1");
            }
            return items;
        }
        return std::nullopt;
    }

    // The arguments of the id's first branch in `branches`, none when it has no branch there.
    static vell::ui::WindowArgs firstBranchArguments(std::span<const Branch> branches, int id) {
        for (const auto& branch : branches)
            if (static_cast<int>(branch.id) == id) return branch.args;
        return std::nullopt;
    }

    // Every text the window holds in view is drawn in it (its object or one under it draws it; a plain
    // text matches as drawn, one with markup draws something), and no drawn text shows markup.
    void checkDrawn(const std::string& window, const engine::ui::Component& content) {
        swept.insert(window);
        if (checkLayout || picturesFolder()) {
            // The screen as the player sees it, drawn once for its picture and the layout check.
            auto* ui = engine::ui::Ui::current();
            static engine::ui::Painter painter(engine::ui::Font::load(engine::ui::Font::kDefaultFile));
            const auto size = ui ? ui->root().screenSize() : engine::ui::Vec2{};
            engine::runtime::RenderTexture frame(static_cast<int>(size.x), static_cast<int>(size.y));
            engine::ui::DrawnList screen;
            if (ui) {
                frame.clear({236, 236, 240, 255});
                painter.draw(ui->root(), frame, &screen);
            }
            writePicture(window, frame, screen);
            if (checkLayout && ui) checkTheLayout(window, content, frame, screen);
        }
        const engine::ui::DrawnList drawn = engine::ui::probe::drawnOf(content);
        auto& problems = undrawn[window];
        const auto report = [&](std::string line) {
            if (std::find(problems.begin(), problems.end(), line) == problems.end())
                problems.push_back(std::move(line));
        };
        // Markup shown as characters, but where the layout check's known list holds it.
        static const auto known = layoutcheck::known();
        for (const auto& element : drawn)
            if (drawnmarkup::showsMarkup(element.text) &&
                !known.contains(element.window + " | draws its markup | " + element.window + "/" +
                                element.path))
                report(element.path + " draws its markup: " + element.text);
        const std::function<void(const engine::ui::UiObject&)> visit =
            [&](const engine::ui::UiObject& object) {
                if (!object.displayed() || object.alpha() <= 0) return;
                const bool holdsText = object.as<engine::ui::TextField>() || object.as<engine::ui::Label>();
                const std::string stored = holdsText ? engine::ui::probe::storedText(object) : std::string();
                if (stored.find_first_not_of(" \t\r\n") != std::string::npos && inView(object)) {
                    const bool plain = stored.find('[') == std::string::npos;
                    std::string expected = stored;
                    std::erase(expected, '\r');
                    bool found = false;
                    for (const auto& element : engine::ui::probe::drawnOf(object, drawn))
                        found = found || (!element.text.empty() && (!plain || element.text == expected));
                    if (!found) {
                        std::string path = object.name();
                        for (const auto* p = object.parent(); p && p != &content; p = p->parent())
                            path = p->name() + "/" + path;
                        const engine::ui::Vec2 at = object.localToGlobal({0, 0});
                        std::ostringstream box;
                        box << " (at " << at.x << "," << at.y << ", " << object.width() << "x"
                            << object.height() << ")";
                        report(path + " holds \"" + stored + "\" but does not draw it" + box.str());
                    }
                }
                if (const auto* component = object.as<engine::ui::Component>())
                    for (const auto& child : component->children()) visit(*child);
            };
        visit(content);
    }

    // The text without what players wrote (their names, their unions' names and manifestos), which a
    // caption may carry and the script check does not judge; a sweep whose data names players says
    // what they wrote.
    virtual std::string withoutPlayersWords(std::string text) const { return text; }

    // Texts drawn in one script whatever the language, each with its reason: the language list names
    // each language in its own script; chat lines and the marquee are what players and the server
    // wrote; the login
    // dialog's title and the paw hut's dialogs are texts the game writes as they
    // stand, not captions of a package.
    static bool writtenAsItStands(const engine::ui::DrawnElement& element) {
        static const std::pair<std::string_view, std::string_view> kAsItStands[] = {
            {"LanaguageControlUI", "/LanguageItem/title"},
            {"TalkSysUI", "/TalkItem/txt_msg"},
            {"Game", "/mc_bottom/scrollText"},
            {"MainScene", "/mc_bottom/scrollText"},
            {"LoginView", "/titleMc/txt_title"},
            {"PetParadiseBearRewardLvUpView", ""},
            {"PetParadiseRewardUpSuccessView", ""},
            {"PetParadiseBearResetRewardView", ""},
        };
        return std::any_of(std::begin(kAsItStands), std::end(kAsItStands), [&](const auto& entry) {
            return element.window == entry.first && element.path.find(entry.second) != std::string::npos;
        });
    }

    // The layout check over the screen as drawn, for the window's own elements and the effects over it.
    void checkTheLayout(const std::string& window, const engine::ui::Component& content,
                        const engine::runtime::RenderTexture& frame, const engine::ui::DrawnList& screen) {
        const auto own = engine::ui::probe::drawnOf(content, screen);
        if (own.empty()) return;
        layoutcheck::Options options;
        options.frame = &frame;
        auto& kept = layout[window];
        for (auto& finding : layoutcheck::check(screen, options)) {
            const bool mine = finding.window == own.front().window || finding.rule == "effect under a window";
            const bool again = std::any_of(kept.begin(), kept.end(), [&](const layoutcheck::Finding& k) {
                return k.key() == finding.key();
            });
            if (mine && !again) kept.push_back(std::move(finding));
        }
        // A text of the other Chinese script than the language drawn in, but for what is not the
        // client's to translate.
        const std::string language(vell::core::Language::tableSuffix(vell::core::Language::langType()));
        for (const auto& element : own) {
            const std::u32string other =
                drawnscript::otherScriptCharacters(withoutPlayersWords(element.text), language);
            if (other.empty() || writtenAsItStands(element)) continue;
            layoutcheck::Finding finding{
                element.window, "text of the other script", element.window + "/" + element.path, {}};
            finding.shown =
                finding.paths + " \"" + element.text + "\" (" + engine::ui::encodeUtf8(other) + ")";
            const bool again = std::any_of(kept.begin(), kept.end(), [&](const layoutcheck::Finding& k) {
                return k.key() == finding.key();
            });
            if (!again) kept.push_back(std::move(finding));
        }
    }

    // Fails on each finding of the layout check that the known list does not hold, and writes them all
    // where VELL_LAYOUT_FINDINGS names.
    void failOnLayoutFindings(const char* heading) {
        const auto known = layoutcheck::known();
        std::vector<layoutcheck::Finding> all;
        std::set<std::string> keys;
        for (const auto& [window, findings] : layout)
            for (const auto& finding : findings) {
                if (!keys.insert(finding.key()).second) continue;
                all.push_back(finding);
                if (!known.contains(finding.key()))
                    ADD_FAILURE() << window << " (" << packages[window] << "): " << finding.line();
            }
        layoutcheck::writeFindings(all, heading);
    }

    // With VELL_SWEEP_PICTURES naming a folder, each screen the sweep looks at is also written there
    // as <test>/<window>-<n>.png, to be looked at by eye, with the list of what it draws beside it
    // (<window>-<n>.json, as the snapshots keep one), and the folder's index.html lists them all.
    void writePicture(const std::string& window, const engine::runtime::RenderTexture& frame,
                      const engine::ui::DrawnList& screen) {
        const auto folder = picturesFolder();
        if (!folder || frame.width() <= 0) return;
        std::filesystem::path file =
            *folder / testFolder() / (window + "-" + std::to_string(++pictures[window]) + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(engine::assets::writeFileAtomic(
            file, engine::assets::encodePng(frame.width(), frame.height(), frame.rgba())))
            << file;
        auto list = file;
        list.replace_extension(".json");
        EXPECT_TRUE(engine::assets::writeFileAtomic(
            list, engine::ui::probe::drawnJson(frame.width(), frame.height(), screen, window)))
            << list;
        // The window's texts as drawn, for the caption.
        std::string texts;
        for (const auto& e : screen)
            if (!e.text.empty() && texts.size() < 300) texts += (texts.empty() ? "" : " | ") + e.text;
        captions[file.filename().string()] = texts;
    }

    // The folder of the current test's pictures: its name, with its suite's for a test of each of its
    // values (each language's sweep apart).
    static std::string testFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test) return "sweep";
        std::string name = test->value_param() ? std::string(test->test_suite_name()) + "." + test->name()
                                               : std::string(test->name());
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    static std::optional<std::filesystem::path> picturesFolder() {
        static const char* folder = std::getenv("VELL_SWEEP_PICTURES");
        if (!folder || !*folder) return std::nullopt;
        return std::filesystem::path(folder);
    }

    // The folder's index.html: a section per test, a figure per picture in the order of its windows,
    // each captioned with the texts drawn on it (kept beside each test's pictures in captions.txt).
    void writeIndex() {
        const auto folder = picturesFolder();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!folder || !test || pictures.empty()) return;
        {
            std::ofstream out(*folder / testFolder() / "captions.txt");
            for (const auto& [file, texts] : captions) out << file << "\t" << texts << "\n";
        }
        std::string html =
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Every window in pictures</title>\n"
            "<style>body{font-family:sans-serif;background:#eee}section{margin:1em 0}"
            "figure{display:inline-block;vertical-align:top;margin:.5em;width:260px}"
            "img{width:250px;border:1px solid "
            "#999;background:#222}figcaption{font-size:12px;word-wrap:break-word}"
            "</style></head><body>\n<h1>Every window in pictures</h1>\n";
        std::set<std::filesystem::path> tests;
        for (const auto& entry : std::filesystem::directory_iterator(*folder))
            if (entry.is_directory()) tests.insert(entry.path());
        for (const auto& dir : tests) {
            std::map<std::string, std::string> shown;
            std::ifstream in(dir / "captions.txt");
            for (std::string line; std::getline(in, line);)
                if (const auto tab = line.find('\t'); tab != std::string::npos)
                    shown[line.substr(0, tab)] = line.substr(tab + 1);
            html += "<section><h2>" + engine::ui::BracketParser::escape(dir.filename().string()) + "</h2>\n";
            for (const auto& [file, texts] : shown) {
                const std::string href = dir.filename().string() + "/" + file;
                html += "<figure><a href=\"" + href + "\"><img src=\"" + href + "\" alt=\"" + href +
                        "\"></a><figcaption>" + engine::ui::BracketParser::escape(file + ": " + texts) +
                        "</figcaption></figure>\n";
            }
            html += "</section>\n";
        }
        html += "</body></html>\n";
        EXPECT_TRUE(engine::assets::writeFileAtomic(*folder / "index.html", html));
    }

    void failOnWarnings() {
        for (const auto& [window, lines] : warnings)
            for (const auto& line : lines)
                ADD_FAILURE() << window << " (" << packages[window] << "): " << line;
        for (const auto& window : swept) {
            for (const auto& line : undrawn[window])
                ADD_FAILURE() << window << " (" << packages[window] << "): " << line;
        }
    }

    std::string current;
    std::map<std::string, std::vector<std::string>> warnings;
    std::map<std::string, std::string> packages;
    // The windows whose drawn screen was looked at, and what they failed to draw.
    std::set<std::string> swept;
    std::map<std::string, std::vector<std::string>> undrawn;
    std::map<std::string, int> pictures;
    // The texts drawn on each picture written, by its file name.
    std::map<std::string, std::string> captions;
    // Whether each screen looked at goes through the layout check, and what it found per window.
    bool checkLayout = false;
    std::map<std::string, std::vector<layoutcheck::Finding>> layout;
    engine::runtime::Subscription listening;
};

}  // namespace windowsweep

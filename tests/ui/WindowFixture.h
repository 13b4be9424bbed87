/*
 * Turns a window test into a few show and hide calls followed by comparisons of plain id lists. A
 * FakeWindow type fixes its settings in template arguments, reg enters it in the window table
 * under an id, and show then opens it through UIMgr. shown and history read the outcome back from
 * the master manager. The table starts empty, so a test registers a window before showing it.
 */
#pragma once
// A core object with the UI facade and the window manager on a fake clock, an empty window table,
// and configurable fake windows.

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/core/EngineFixture.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowRegistry.h"

namespace vell::ui::test {

using Type = UIWindowType;
using Mode = UIWindowShowMode;
using Nav = UIWindowNavigationMode;
using Group = UIWindowGroup;

// The two hooks below copy the arguments into the window's ids and windowData, so a new kind of
// window needs just an alias. Pre is an int, not a ViewType, which lets -1 be the default.
template <ViewType Id, Type T = Type::Normal, Mode S = Mode::DoNothing, Nav N = Nav::IgnoreNavigation,
          Group G = Group::Mid1, int Pre = -1>
class FakeWindow : public UIWindowBase {
  public:
    void SetWindowId() override {
        setID(Id);
        setPreWindowID(Pre);
    }
    void InitWindowData() override {
        windowData.windowType = T;
        windowData.showMode = S;
        windowData.navigationMode = N;
        windowData.windowGroup = G;
    }
    void ResetWindow() override { ++resets; }
    int resets = 0;
};

using TopBar =
    FakeWindow<ViewType::GameTopBar, Type::Fixed, Mode::DoNothing, Nav::IgnoreNavigation, Group::Mid3>;
using MainWin = FakeWindow<ViewType::Main, Type::Normal, Mode::HideOtherWindow, Nav::NormalNavigation>;
using HeroWin = FakeWindow<ViewType::Hero, Type::Normal, Mode::HideOtherWindow, Nav::NormalNavigation>;
using HeroInfoWin =
    FakeWindow<ViewType::HeroInfo, Type::Normal, Mode::HideOtherWindow, Nav::NormalNavigation>;
using BoxWin =
    FakeWindow<ViewType::MessageBox, Type::PopUp, Mode::DoNothing, Nav::IgnoreNavigation, Group::Alert>;
using ToastWin =
    FakeWindow<ViewType::TipsWindow, Type::PopUp, Mode::DoNothing, Nav::IgnoreNavigation, Group::Alert>;
using SceneWin = FakeWindow<ViewType::MainScene, Type::Normal, Mode::HideOtherWindow, Nav::NormalNavigation,
                            Group::Mid1, static_cast<int>(ViewType::Main)>;

// Counts each dispose and still runs the base version, so the real unlinking takes place.
struct CountingCxtData : BaseWindowContextData {
    int disposes = 0;
    void dispose() override {
        ++disposes;
        BaseWindowContextData::dispose();
    }
};

class WindowFixture : public EngineFixture {
  protected:
    WindowFixture() {
        // The registry is static and would otherwise carry an earlier test's windows into this
        // one.
        WindowRegistry::clear();
        core_ = &engine().createObject("core");
        ui = &core_->addComponent<UIMgr>();
        mgr = &core_->addComponent<UICenterMasterManager>();
    }

    // id is passed separately from W, so keep it equal to the id W sets for itself.
    template <class W>
    void reg(ViewType id) {
        ui->addWindwoDefined<W>(id, "window");
    }
    void show(ViewType id, ShowWindowData data = {}) { ui->ShowWindow(id, std::move(data)); }
    UIWindowBase* window(ViewType id) const { return ui->GetGameWindow(id); }
    std::vector<int> shown() const {
        std::vector<int> ids;
        // Entries whose window no longer exists are left out.
        for (const auto& [id, w] : mgr->dicShownWindows)
            if (w.get()) ids.push_back(id);
        return ids;
    }
    using Record = std::pair<int, std::vector<int>>;
    std::vector<Record> history() const {
        std::vector<Record> out;
        // A record with no back targets and one with an empty list both come out as an empty
        // vector, so a test cannot tell them apart.
        for (const auto& r : mgr->backSequence)
            out.emplace_back(r.hideTargetId, r.backShowTargets.value_or(std::vector<int>{}));
        return out;
    }
    bool loggedAny(std::string_view text) const {
        auto has = [text](const std::vector<std::string>& v) {
            return std::any_of(v.begin(), v.end(),
                               [text](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        return has(lines) || has(errors);
    }

    UIMgr* ui = nullptr;
    UICenterMasterManager* mgr = nullptr;

  private:
    engine::runtime::GameObject* core_ = nullptr;
};

}  // namespace vell::ui::test

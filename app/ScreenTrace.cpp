/*
 * Compares each frame's shown windows and their drawn texts with those kept from the frame before,
 * and prints the differences: closings first, then openings and changed texts, each pass by
 * ascending window id. The progress text is kept out of that comparison and reported on its own,
 * in tenths, while the Enter window is shown.
 */
#include "app/ScreenTrace.h"

#include "content/resources/ResUpdate.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Component.h"
#include "engine/ui/Probe.h"
#include "engine/ui/UiObject.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowRegistry.h"

namespace app {

namespace {

constexpr std::string_view kProgressText = "txt_progress";

std::string joined(const std::vector<std::string>& texts) {
    std::string line;
    for (const auto& t : texts) {
        line += line.empty() ? "" : " | ";
        line += t;
    }
    return line;
}

}  // namespace

std::vector<std::string> ScreenTrace::textsOf(const vell::ui::UIWindowBase& window,
                                              const engine::ui::DrawnList& drawn) {
    std::vector<std::string> texts;
    const auto* gui = window.gui();
    if (!gui) return texts;
    for (const auto& element : engine::ui::probe::drawnOf(*gui, drawn)) {
        if (element.text.empty()) continue;
        // Left in, the progress text would print a "now shows" line at every change of the figure.
        if (element.object->name() == kProgressText) continue;
        // Only neighbours are compared: A, A, B, A gives A, B, A.
        if (texts.empty() || texts.back() != element.text) texts.push_back(element.text);
    }
    return texts;
}

std::string ScreenTrace::nameOf(int id) {
    if (const auto* entry = vell::ui::WindowRegistry::find(id)) return entry->className;
    return "window " + std::to_string(id);
}

bool ScreenTrace::windowMoving() {
    auto* mgr = vell::ui::UICenterMasterManager::Instance();
    if (!mgr) return false;
    for (const auto& [id, ref] : mgr->dicShownWindows)
        if (const auto* window = ref.get(); window && window->IsLock()) return true;
    return false;
}

void ScreenTrace::frame() {
    auto* mgr = vell::ui::UICenterMasterManager::Instance();
    std::map<int, std::vector<std::string>> now;
    // One drawn list serves all lookups of this frame. Without a manager `now` stays empty, so
    // every window in `shown_` is reported closed.
    const engine::ui::DrawnList drawn = mgr ? engine::ui::probe::drawn() : engine::ui::DrawnList{};
    if (mgr) {
        for (const auto& [id, ref] : mgr->dicAllWindows) {
            const auto* window = ref.get();
            // Leaving a destroyed, hidden or inactive window out of `now` is what makes the next
            // loop report it closed.
            if (!window || window->destoryed || !window->isShown || !window->gameObject().activeSelf())
                continue;
            // A window with no texts still gets an entry, since the key alone marks it as shown.
            now[id] = textsOf(*window, drawn);
        }
    }
    for (const auto& [id, texts] : shown_)
        if (!now.contains(id)) output_("window closed: " + nameOf(id));
    for (const auto& [id, texts] : now) {
        auto before = shown_.find(id);
        if (before == shown_.end()) {
            const std::string line =
                "window shown: " + nameOf(id) + (texts.empty() ? "" : ": " + joined(texts));
            output_(line);
            if (onShown_) onShown_(id, line);
        } else if (before->second != texts) {
            output_("window " + nameOf(id) + " now shows: " + joined(texts));
        }
    }
    // Replaced only after both loops have read the old state; the check for the Enter window below
    // needs the new one.
    shown_ = std::move(now);
    if (auto* enter = mgr ? mgr->GetGameWindow(static_cast<int>(vell::ui::ViewType::Enter)) : nullptr;
        enter && shown_.contains(static_cast<int>(vell::ui::ViewType::Enter)))
        progress(*enter, drawn);
}

void ScreenTrace::progress(const vell::ui::UIWindowBase& window, const engine::ui::DrawnList& drawn) {
    const auto* gui = window.gui() ? window.gui()->as<engine::ui::Component>() : nullptr;
    const auto* field = gui ? gui->getChild(kProgressText) : nullptr;
    if (!field || !field->displayed()) return;
    const auto of = engine::ui::probe::drawnOf(*field, drawn);
    const std::string text = of.empty() ? std::string() : of.front().text;
    int percent = 0;
    try {
        // Reads the leading number, so "45%" gives 45; a text without one throws and leaves the
        // last step as it was.
        percent = std::stoi(text);
    } catch (const std::exception&) {
        return;
    }
    // The resource update reports first, then the table load from 0 again.
    const bool update = !vell::content::ResUpdate::resUpdateFinish();
    // A change of phase forgets the last step, so the new phase prints its own 0% even if the old
    // one ended at step 0.
    if (update != lastWasUpdate_) lastProgressStep_ = -1;
    lastWasUpdate_ = update;
    const int step = percent / 10;
    // The update resets its bar to 0 when its last file is in; that is no step of its own.
    const bool back = step < lastProgressStep_;
    if (step == lastProgressStep_) return;
    // A fall is stored before the silent return, so the climb after it prints again: steps 10, 0,
    // 1 print 100%, nothing, 10%.
    lastProgressStep_ = step;
    if (back) return;
    output_(std::string(update ? "updating resources: " : "loading config tables: ") +
            std::to_string(step * 10) + "%");
}

}  // namespace app

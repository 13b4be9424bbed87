/*
 * Declares the framework's own windows and launchers and turns loosely typed launcher arguments
 * into calls on UIMgr. One launcher name covers five message box overloads, so messageBox chooses
 * by argument count and, where that is not enough, by type.
 */
#include "ui/framework/FrameworkModule.h"

#include "ui/framework/LauncherForms.h"
#include "ui/framework/NetLoadingUIView.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/MessageBoxUIView.h"
#include "ui/widgets/TipsWindowUIView.h"

namespace vell::ui {

namespace {

using Done = std::function<void()>;

// The stored type must be exactly std::string, so a char pointer does not count as text. Null or
// too short args give false.
bool isText(const WindowArgs& args, std::size_t k) {
    return args && args->size() > k && (*args)[k].type() == typeid(std::string);
}

// The message box by its arguments: (msg), (msg, callback, mustbe), (msg, centre text, callback),
// (msg, left, left callback, right, right callback) or (title, msg, left, left callback, right,
// right callback, close callback).
void messageBox(UIMgr& ui, const WindowArgs& args) {
    const std::size_t n = args ? args->size() : 0;
    const auto text = [&](std::size_t k) { return argRef<std::string>(args, k); };
    const auto done = [&](std::size_t k) { return argRef<Done>(args, k); };
    // The longest form is tried first, and a count between two forms falls to the shorter one: six
    // arguments use the five-argument form and the sixth is ignored.
    if (n >= 7) return ui.showMessageBox(text(0), text(1), text(2), done(3), text(4), done(5), done(6));
    if (n >= 5) return ui.showMessageBox(text(0), text(1), done(2), text(3), done(4));
    // Three arguments fit two forms, told apart by the second: ("Sure?", "OK", callback) is taken
    // here, while ("Sure?", callback, true) goes on to the next line with mustbe true.
    if (n >= 3 && isText(args, 1)) return ui.showMessageBox(text(0), text(1), done(2));
    if (n >= 2) return ui.showMessageBox(text(0), done(1), n >= 3 && argValue<bool>(args, 2));
    ui.showMessageBox(text(0));
}

void tipBox(UIMgr& ui, const WindowArgs& args) {
    ui.showTipBox(argRef<std::string>(args, 0), args && args->size() > 1 ? argRef<Done>(args, 1) : nullptr);
}

std::vector<engine::script::DeclaredForm> messageBoxForms() {
    using S = const std::string&;
    // Each cast picks one overload, as the bare name would be ambiguous. The list has to match the
    // forms that messageBox can call.
    return launcherForms(static_cast<void (UIMgr::*)(S)>(&UIMgr::showMessageBox),
                         static_cast<void (UIMgr::*)(S, Done, bool)>(&UIMgr::showMessageBox),
                         static_cast<void (UIMgr::*)(S, S, Done)>(&UIMgr::showMessageBox),
                         static_cast<void (UIMgr::*)(S, S, Done, S, Done)>(&UIMgr::showMessageBox),
                         static_cast<void (UIMgr::*)(S, S, S, Done, S, Done, Done)>(&UIMgr::showMessageBox));
}

}  // namespace

const FeatureModule& frameworkModule() {
    static const FeatureModule module{
        .name = "framework",
        .windows =
            {
                VELL_WINDOW_ROW(NetLoadingUIView, ViewType::NetLoading),
                VELL_WINDOW_ROW(MessageBoxUIView, ViewType::MessageBox),
                VELL_WINDOW_ROW(TipsWindowUIView, ViewType::TipsWindow),
            },
        .launchers =
            {
                {"showMain", [](UIMgr& ui, const WindowArgs&) { ui.showMain(); },
                 VELL_LAUNCHER_FORMS(&UIMgr::showMain)},
                {"showMessageBox", messageBox, messageBoxForms},
                {"showTipBox", tipBox, VELL_LAUNCHER_FORMS(&UIMgr::showTipBox)},
            },
    };
    return module;
}

}  // namespace vell::ui

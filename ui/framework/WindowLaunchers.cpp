// The launchers of the framework's own windows (message boxes, tip boxes, the screens without a
// view-model), the unlock test they share with the features, and the framework's dispatch rows.

#include <memory>
#include <utility>

#include "content/ProtoDatabase.h"
#include "content/tables/SystemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/widgets/MessageBoxCxtData.h"

namespace vell::ui {

using core::DebugTool;
using core::Language;

namespace {

// A message box or tip box request: no navigation record, the box's texts set by the caller.
ShowWindowData boxRequest(std::shared_ptr<MessageBoxCxtData> box) {
    return withModel(std::move(box), true);
}

std::shared_ptr<MessageBoxCxtData> titledBox(const std::string& title, const std::string& msg) {
    auto box = std::make_shared<MessageBoxCxtData>();
    box->msg = msg;
    box->txt_title = title;
    return box;
}

}  // namespace

// Tells whether a feature is open, asking the server's hook first and then testing the feature's
// unlock row against the current unlock values. With needShow, a feature that its row keeps closed
// also opens a tip box with the row's description.
bool UIMgr::checkUnLockSys(GameSystem id, bool needShow) {
    SCRIPT_HOOK(UIMgr, checkUnLockSys, id, needShow);
    // None names no feature: jumps to the main window test nothing.
    if (id == GameSystem::None) return true;
    auto& hooks = FeatureHooks::current();
    // The hook may be unset, and a false from it is not final: the unlock row can still open the
    // feature.
    if (hooks.openedByServer && hooks.openedByServer(id)) return true;
    const auto key = static_cast<int32_t>(id);
    const auto* row = content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(key);
    // A missing row closes the feature without a tip, even with needShow, because the tip's text
    // is made from the row.
    if (!row) {
        DebugTool::LogError("checkUnLockSys: feature " + std::to_string(key) +
                            " has no unlock row; it stays closed");
        return false;
    }
    // With no hook set, the row is tested against default-constructed values.
    const auto values = hooks.unlockValues ? hooks.unlockValues() : vellGameData::UnlockValues{};
    const bool open = vellGameData::isFeatureOpen(*row, false, values);
    if (!open && needShow) showTipBox(vellGameData::unlockDescript(*row), nullptr);
    return open;
}

// The plain notice: one confirming button and no callbacks. Like the other one-button forms, it
// leaves buttonNum at the box's default.
void UIMgr::showMessageBox(const std::string& msg) {
    SCRIPT_HOOK_FORM(UIMgr, showMessageBox, msg);
    auto box = titledBox(Language::getText("txt_tishi"), msg);
    box->centerBtnText = Language::getText("btn_queding");
    ShowWindow(ViewType::MessageBox, boxRequest(std::move(box)));
}

// With mustbe, the callback is set for closing the box as well as for the centre button, so either
// way out reports to the caller. Without it, only the centre button does.
void UIMgr::showMessageBox(const std::string& msg, std::function<void()> callBack, bool mustbe) {
    SCRIPT_HOOK_FORM(UIMgr, showMessageBox, msg, callBack, mustbe);
    auto box = titledBox(Language::getText("txt_tishi"), msg);
    box->centerBtnText = Language::getText("btn_queding");
    // This copy has to come before the move on the next line, which gives up callBack's content.
    if (mustbe) box->closeCallBack = callBack;
    box->centerCallBack = std::move(callBack);
    ShowWindow(ViewType::MessageBox, boxRequest(std::move(box)));
}

// The caller words the button here. No close callback is set, so code that must continue after the
// box is dismissed needs the mustbe form instead.
void UIMgr::showMessageBox(const std::string& msg, const std::string& centerStr,
                           std::function<void()> callBack) {
    SCRIPT_HOOK_FORM(UIMgr, showMessageBox, msg, centerStr, callBack);
    auto box = titledBox(Language::getText("txt_tishi"), msg);
    box->centerBtnText = centerStr;
    box->centerCallBack = std::move(callBack);
    ShowWindow(ViewType::MessageBox, boxRequest(std::move(box)));
}

// Adds the standard title and forwards to the form with a title, passing a null close callback:
// closing the box runs neither the left nor the right callback.
void UIMgr::showMessageBox(const std::string& msg, const std::string& leftStr,
                           std::function<void()> leftCallBack, const std::string& rightStr,
                           std::function<void()> rightCallBack) {
    SCRIPT_HOOK_FORM(UIMgr, showMessageBox, msg, leftStr, leftCallBack, rightStr, rightCallBack);
    showMessageBox(Language::getText("txt_tishi"), msg, leftStr, std::move(leftCallBack), rightStr,
                   std::move(rightCallBack), nullptr);
}

// The full two-button form, in which left, right and close each have their own callback. The form
// without a title ends here too, so a change to how the box is filled affects both.
void UIMgr::showMessageBox(const std::string& title, const std::string& msg, const std::string& leftStr,
                           std::function<void()> leftCallBack, const std::string& rightStr,
                           std::function<void()> rightCallBack, std::function<void()> closeCallBack) {
    SCRIPT_HOOK_FORM(UIMgr, showMessageBox, title, msg, leftStr, leftCallBack, rightStr, rightCallBack,
                     closeCallBack);
    auto box = titledBox(title, msg);
    box->leftBtnText = leftStr;
    box->rightBtnText = rightStr;
    box->leftCallBack = std::move(leftCallBack);
    box->rightCallBack = std::move(rightCallBack);
    box->closeCallBack = std::move(closeCallBack);
    // The button count is set only in this form, to match the left and right texts and callbacks
    // above.
    box->buttonNum = 2;
    ShowWindow(ViewType::MessageBox, boxRequest(std::move(box)));
}

// The box gets no title or button texts, and its one callback is tied to closing. callBack may be
// null, as checkUnLockSys passes it.
void UIMgr::showTipBox(const std::string& msg, std::function<void()> callBack) {
    SCRIPT_HOOK(UIMgr, showTipBox, msg, callBack);
    auto box = std::make_shared<MessageBoxCxtData>();
    box->msg = msg;
    box->closeCallBack = std::move(callBack);
    ShowWindow(ViewType::TipsWindow, boxRequest(std::move(box)));
}

void UIMgr::regisiterDispatch() {
    SCRIPT_HOOK(UIMgr, regisiterDispatch);
    using Args = const WindowArgs&;
    // The order matters because add replaces an earlier row of the same id: a module row for
    // ViewType::Main would take the place of this one, and between two modules with the same id
    // the later wins. Running the method again sets the rows anew without doubling them.
    WindowDispatch::add(ViewType::Main, [](UIMgr& ui, Args) { ui.showMain(); });
    // Then each area's rows, in the order of the areas.
    for (const FeatureModule* module : FeatureModules::all())
        for (const DispatchRow& row : module->dispatch) WindowDispatch::add(row.id, row.run);
}

}  // namespace vell::ui

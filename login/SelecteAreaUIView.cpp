/*
 * Shows server groups on one side and the servers of the selected group on the other. onDisplayUI
 * fills the group list and opens the first group; a tap on a group goes through onItemClick to
 * updataList, and a tap on a server goes through onItemAreaClick to AreaDataMgr. currentSel
 * remembers the highlighted group button between taps. Click handlers hold the window weakly and
 * carry copies of their row's data.
 */
#include "login/SelecteAreaUIView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "login/LoginScreens.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"

using namespace vell::ui;
using Bnd::enter::UIAreaInfoItem;
using Bnd::enter::UIAreanButton;

namespace {

// The status value doubles as the page index of the mark's controller, so the enum's numbers must
// match the component's pages.
void showStatus(Bnd::enter::UIArenStatusItem* mark, AreaStatus status) {
    if (!mark) return;
    if (mark->cStatus) mark->cStatus->setSelectedIndex(static_cast<int>(status));
    login::setText(mark->txt_label, ArenInfo::getStatuText(status));
}

// Page 1 is the highlighted look, page 0 the plain one; a null button is accepted, as currentSel
// may be empty.
void select(UIAreanButton* button, bool selected) {
    if (button && button->Status) button->Status->setSelectedIndex(selected ? 1 : 0);
}

}  // namespace

void SelecteAreaUIView::SetWindowId() {
    SCRIPT_HOOK(SelecteAreaUIView, SetWindowId);
    setID(ViewType::SelecteArea);
}

void SelecteAreaUIView::InitWindowData() {
    SCRIPT_HOOK(SelecteAreaUIView, InitWindowData);
    // The base class sets its defaults first, so that the values below win.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "SelecteAreaUI";
    windowData.windowGroup = UIWindowGroup::Mid1;
    bgSoung = "bg_enter";
}

void SelecteAreaUIView::InitWindow() {
    SCRIPT_HOOK(SelecteAreaUIView, InitWindow);
    auto* ui = getUI<Bnd::enter::UISelecteAreaUI>();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<SelecteAreaUIView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->close();
    });
}

void SelecteAreaUIView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(SelecteAreaUIView, ShowWindow, context);
    // Stored before the base class call; with no model the window still opens, and onDisplayUI
    // returns early.
    login::takeModel(contextData, context);
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void SelecteAreaUIView::onDisplayUI() {
    SCRIPT_HOOK(SelecteAreaUIView, onDisplayUI);
    auto* ui = getUI<Bnd::enter::UISelecteAreaUI>();
    if (!ui || !contextData) return;
    // These three marks are a fixed legend of the states and do not depend on the model.
    showStatus(ui->mc_status1, AreaStatus::Stop);
    showStatus(ui->mc_status2, AreaStatus::Busy);
    showStatus(ui->mc_status3, AreaStatus::Free);
    if (!ui->list_area) return;
    engine::runtime::Weak<SelecteAreaUIView> self(this);
    // The cast adds const to the element type without copying the groups.
    auto groups = std::const_pointer_cast<const std::vector<AreaBigInfo>>(contextData->areaList);
    GameTool::ListItemRendererEx2<AreaBigInfo, UIAreanButton> render =
        [self](int32_t index, UIAreanButton* button, AreaBigInfo group) {
            if (!button || !self) return;
            button->setTitle(group.name);
            // Drawing the list puts the highlight back on row 0, matching the servers that are
            // shown after it.
            select(button, index == 0);
            if (index == 0) self->currentSel = engine::runtime::Weak<UIAreanButton>(button);
            engine::runtime::Weak<UIAreanButton> target(button);
            // `group` is a copy, but its `areas` pointer is shared with the model, so the entries
            // themselves are not copied.
            self->bindButton(*button, [self, target, group] {
                if (self && target) self->onItemClick(*target.get(), group);
            });
        };
    GameTool::setList(*ui->list_area, groups, render);
    // No list stored: no group to show.
    if (!contextData->areaList->empty()) updataList(contextData->areaList->front().areas);
}

// Replaces the server list with the given entries; used for the first group on display and for
// each tapped group.
void SelecteAreaUIView::updataList(std::shared_ptr<const std::vector<ArenInfo>> areas) {
    SCRIPT_HOOK(SelecteAreaUIView, updataList, areas);
    auto* ui = getUI<Bnd::enter::UISelecteAreaUI>();
    if (!ui || !ui->list_item) return;
    engine::runtime::Weak<SelecteAreaUIView> self(this);
    GameTool::ListItemRendererEx2<ArenInfo, UIAreaInfoItem> render = [self](int32_t, UIAreaInfoItem* item,
                                                                            ArenInfo entry) {
        if (!item || !self) return;
        if (item->mc_status && item->mc_status->cStatus)
            item->mc_status->cStatus->setSelectedIndex(static_cast<int>(entry.status));
        // Page 1 marks the server that was the default one when the groups were built.
        if (item->selStatus) item->selStatus->setSelectedIndex(entry.isCur ? 1 : 0);
        login::setText(item->txt_name, entry.name);
        if (item->mc_status) login::setText(item->mc_status->txt_label, entry.statusLabel);
        // The handler keeps its own copy of the entry, so a tap does not depend on the list still
        // holding it.
        self->bindButton(*item, [self, entry] {
            if (self) self->onItemAreaClick(entry);
        });
    };
    GameTool::setList(*ui->list_item, std::move(areas), render);
}

void SelecteAreaUIView::onItemClick(UIAreanButton& button, const AreaBigInfo& group) {
    SCRIPT_HOOK(SelecteAreaUIView, onItemClick, button, group);
    // The old button is cleared before the new one is lit. Tapping the button already selected
    // therefore turns it off and on again, and it ends highlighted; the reverse order would leave
    // it dark.
    select(currentSel.get(), false);
    updataList(group.areas);
    currentSel = engine::runtime::Weak<UIAreanButton>(&button);
    select(&button, true);
}

void SelecteAreaUIView::onItemAreaClick(const ArenInfo& entry) {
    SCRIPT_HOOK(SelecteAreaUIView, onItemAreaClick, entry);
    // The id and address come from the tapped entry. The screen closes even if there is no manager
    // to take the choice.
    if (auto* area = AreaDataMgr::getInstance()) area->selectServer(entry.serverId, entry.serverUrl);
    close();
}

/*
 * Runs the union search dialog: the search button gives the typed id to the view-model, the join
 * button asks it to apply, and onDisplayUI paints whatever the model holds. The view stores no
 * result of its own, so a repaint at any time starts from contextData. The row with the union's
 * details stays hidden until the model has a union with a name.
 */
#include "game/union/UnionSearchView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void UnionSearchView::SetWindowId() {
    SCRIPT_HOOK(UnionSearchView, SetWindowId);
    setID(vell::ui::ViewType::UnionSearch);
}

void UnionSearchView::InitWindowData() {
    SCRIPT_HOOK(UnionSearchView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionSearch";
}

void UnionSearchView::InitWindow() {
    SCRIPT_HOOK(UnionSearchView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // Captured by the handlers in place of this, so a click that comes after the view is gone is
    // ignored.
    engine::runtime::Weak<UnionSearchView> self(this);
    if (ui->btn_search)
        bindButton(*ui->btn_search, [self] {
            // The text is passed on unchecked; the model decides whether it is an id.
            if (self && self->contextData && self->view()->input_unionID)
                self->contextData->SearchUnionReq(self->view()->input_unionID->text());
        });
    if (ui->btn_join)
        bindButton(*ui->btn_join, [self] {
            if (self && self->contextData) self->contextData->ApplyJoinUnionReq();
        });
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
}

void UnionSearchView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionSearchView, ShowWindow, context);
    // A null context or one of another type fails the cast and leaves the present model in use. A
    // new model replaces the old one, which is disposed first; the comparison keeps a model that
    // is shown again from being disposed while still needed.
    if (auto typed = std::dynamic_pointer_cast<UnionSearchCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionSearchView::onDisplayUI() {
    SCRIPT_HOOK(UnionSearchView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalValue(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_Label1, d.label1);
    GameTool::setOptionalLabel(ui->txt_Label2, d.label2);
    if (ui->input_unionID) ui->input_unionID->setPrompt(d.inputTips);
    if (ui->btn_search) ui->btn_search->setTitle(d.btnSearch);
    if (ui->btn_join) ui->btn_join->setTitle(d.btnJoin);
    auto* row = ui->mc_unionInfo;
    // An empty name means that there is no union to show yet, so the row is hidden but the search
    // controls above are still filled.
    const bool found = !d.searchData.name.empty();
    if (row) row->setVisible(found);
    if (!found || !row) return;
    const auto& s = d.searchData;
    GameTool::setOptionalLabel(row->txt_name, s.name);
    // Name and level go to the same text widget, by two separate calls.
    if (row->txt_name) GameTool::setTextLevel(*row->txt_name, s.level);
    // Captions come from the model's own texts and values from the union found. The manifesto is
    // split over two widgets: its caption in txt_title, its text in txt_msg.
    GameTool::setOptionalLabel(row->txt_learder, d.leaderLabel);
    GameTool::setOptionalValue(row->txt_learder, s.lordName);
    GameTool::setOptionalLabel(row->txt_member, d.memberLabel);
    GameTool::setOptionalValue(row->txt_member, s.memberTotalLabel);
    GameTool::setOptionalLabel(row->txt_fashion, d.fashionLabel);
    GameTool::setOptionalValue(row->txt_fashion, s.totalFashion);
    GameTool::setOptionalLabel(row->txt_rank, d.rankLabel);
    GameTool::setOptionalValue(row->txt_rank, s.rank);
    GameTool::setOptionalLabel(row->txt_title, d.manifestoLabel);
    GameTool::setOptionalLabel(row->txt_msg, s.outerManifesto);
    showBanner(row->mc_banner, s.bannerImage);
    // The enum's number is used directly as the page index, so the order of UnionApplyStatus has
    // to match the pages of cStatus.
    if (ui->cStatus) ui->cStatus->setSelectedIndex(static_cast<int>(s.status));
}

// Unbinds the three buttons before the base teardown, since they are reached through view(), then
// disposes the model and lets it go.
void UnionSearchView::DestroyWindow() {
    SCRIPT_HOOK(UnionSearchView, DestroyWindow);
    if (auto* ui = view())
        for (engine::ui::Button* button : {ui->btn_search, ui->btn_join, ui->btn_close})
            if (button) unBindButton(*button);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

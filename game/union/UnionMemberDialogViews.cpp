/*
 * Connects four dialog windows to their view-models. ShowWindow adopts the model, draws from it
 * where there is something to draw, and then calls the base class to show the window; button
 * clicks go back to the model's request methods. DestroyWindow runs in the reverse direction: it
 * unbinds the buttons while the component can still be reached, lets the base class tear the
 * window down, then disposes the model and drops it. Handlers hold weak references, so a late
 * click on a closed dialog does nothing.
 */
#include "game/union/UnionMemberDialogViews.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionManagementView.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

void UnionKickOutSureView::SetWindowId() {
    SCRIPT_HOOK(UnionKickOutSureView, SetWindowId);
    setID(ViewType::UnionKickOutSure);
}

void UnionKickOutSureView::InitWindowData() {
    SCRIPT_HOOK(UnionKickOutSureView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionKickOutSureView");
}

void UnionKickOutSureView::InitWindow() {
    SCRIPT_HOOK(UnionKickOutSureView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bindClose(*this, ui->btn_cancel);
    bindClose(*this, ui->btn_close);
    // The handler keeps a weak reference to the window, so the button does not extend its life.
    // contextData is tested at the click, because it is set in ShowWindow and cleared again in
    // DestroyWindow.
    engine::runtime::Weak<UnionKickOutSureView> self(this);
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self && self->contextData) self->contextData->KickOutReq();
        });
}

void UnionKickOutSureView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionKickOutSureView, ShowWindow, context);
    adoptModel(contextData, context);
    // Without a model the base ShowWindow is not called at all. Drawing comes before that call, so
    // the fields are filled by the time the base class shows the window.
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionKickOutSureView::onDisplayUI() {
    SCRIPT_HOOK(UnionKickOutSureView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    // Refers into the model, which stays put for the length of this method; nothing here keeps the
    // reference.
    const auto& m = contextData->memberInfo;
    if (ui->loader_vip) ui->loader_vip->setUrl(m.vipIcon);
    GameTool::setOptionalLabel(ui->txt_name, m.userName);
    GameTool::setOptionalLabel(ui->txt_msg, contextData->label1);
    showUnionHead(ui->mc_icon, m.headImage, m.borldImage);
}

void UnionKickOutSureView::DestroyWindow() {
    SCRIPT_HOOK(UnionKickOutSureView, DestroyWindow);
    // Must come before the base DestroyWindow, as the buttons are reached through the component.
    // view() may be null, and then there is nothing to unbind.
    if (auto* ui = view()) unBind(*this, {ui->btn_cancel, ui->btn_close, ui->btn_ok});
    BasicMotionUIView::DestroyWindow();
    // Disposed explicitly and not just released: the model may still be held elsewhere, for
    // example by KickOutResp while it closes this dialog.
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionChangePostView::SetWindowId() {
    SCRIPT_HOOK(UnionChangePostView, SetWindowId);
    setID(ViewType::UnionChangePost);
}

void UnionChangePostView::InitWindowData() {
    SCRIPT_HOOK(UnionChangePostView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionChangePostView");
}

void UnionChangePostView::InitWindow() {
    SCRIPT_HOOK(UnionChangePostView, InitWindow);
    if (auto* ui = _ui.get()) bindClose(*this, ui->btn_close);
    BasicMotionUIView::InitWindow();
}

void UnionChangePostView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionChangePostView, ShowWindow, context);
    // Has to be set before onDisplayUI, which draws through _ui and returns without drawing when
    // it is null.
    _ui = getUI<Bnd::union_::UIUnionChangePostView>();
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionChangePostView::onDisplayUI() {
    SCRIPT_HOOK(UnionChangePostView, onDisplayUI);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    const auto& m = contextData->memberInfo;
    if (ui->postIcon) ui->postIcon->setUrl(m.postTypeIcon);
    GameTool::setOptionalValue(ui->txt_leaderName, m.userName);
    GameTool::setOptionalValue(ui->txt_title, m.titleType);
    GameTool::setOptionalValue(ui->txt_fashion, m.fashionValue);
    GameTool::setOptionalValue(ui->txt_constructLabel, m.historyTotalConstrut);
    showUnionHead(ui->mc_Icon, m.headImage, m.borldImage);
    if (ui->loader_vip) ui->loader_vip->setUrl(m.vipIcon);
    engine::runtime::Weak<UnionChangePostView> self(this);
    // A row's click travels through this event to onPostChangeClick and on to the model's
    // ChangeUnionPositionReq. It is set before the list is filled and is replaced on each redraw.
    onPostChangeEvent = [self](UnionPostType post) {
        if (self) self->onPostChangeClick(post);
    };
    if (!ui->list_post) return;
    // The list gets the model's shared vector, the same one onMemberListChanged refills, so a
    // redraw picks up the new rows.
    GameTool::setList<UnionPostCxtData, Bnd::union_::UIChangePostItem>(
        *ui->list_post, contextData->postDataList,
        [self](std::int32_t index, Bnd::union_::UIChangePostItem* item, const UnionPostCxtData& row) {
            if (self) self->onRenderMemberItem(index, item, row);
        });
}

void UnionChangePostView::onRenderMemberItem(std::int32_t index, Bnd::union_::UIChangePostItem* item,
                                             const UnionPostCxtData& row) {
    SCRIPT_HOOK(UnionChangePostView, onRenderMemberItem, index, item, row);
    // The item is null when the list's row component is not of the expected type; the row is then
    // logged and left undrawn.
    if (!item) {
        vell::core::DebugTool::LogError("union posts: a row of the list is no ChangePostItem");
        return;
    }
    // The numbers of UnionPostStatus are used directly as page indexes: NoEnough selects page 0,
    // Enough page 1 and Current page 2. Renumbering the enum would show the wrong page.
    if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(row.status));
    GameTool::setOptionalValue(item->txt_name, row.name);
    GameTool::setOptionalValue(item->txt_num, row.postNumLabel);
    GameTool::setOptionalValue(item->txt_condition, row.costNumLabel);
    // The plain member post shows no condition. Visibility is set both ways for each row, so an
    // item reused for another post gets its text back.
    if (item->txt_condition) item->txt_condition->setVisible(row.postType != UnionPostType::Member);
    // The cast gives null when the child is missing or is not a loader, and the icon is then
    // skipped.
    if (auto* img = item->mc_item
                        ? dynamic_cast<engine::ui::Loader*>(item->mc_item->getChildByPath("loader_img"))
                        : nullptr)
        img->setUrl(row.postIcon);
    engine::runtime::Weak<UnionChangePostView> self(this);
    // The post is copied into the handler, because row is a reference that may no longer be valid
    // when the click comes.
    if (item->btn_change)
        item->btn_change->onClick().set([self, post = row.postType](engine::ui::EventContext&) {
            if (self && self->onPostChangeEvent) self->onPostChangeEvent(post);
        });
}

void UnionChangePostView::onPostChangeClick(UnionPostType post) {
    SCRIPT_HOOK(UnionChangePostView, onPostChangeClick, post);
    if (contextData) contextData->ChangeUnionPositionReq(post);
}

void UnionChangePostView::DestroyWindow() {
    SCRIPT_HOOK(UnionChangePostView, DestroyWindow);
    if (auto* ui = _ui.get()) {
        unBind(*this, {ui->btn_close});
        // Empties the list while the component is still there and before the model behind its rows
        // is disposed.
        if (ui->list_post) ui->list_post->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionDemiseView::SetWindowId() {
    SCRIPT_HOOK(UnionDemiseView, SetWindowId);
    setID(ViewType::UnionDemise);
}

void UnionDemiseView::InitWindowData() {
    SCRIPT_HOOK(UnionDemiseView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionDemiseView");
}

void UnionDemiseView::InitWindow() {
    SCRIPT_HOOK(UnionDemiseView, InitWindow);
    BasicMotionUIView::InitWindow();
    if (auto* ui = view()) bindClose(*this, ui->btn_close);
}

void UnionDemiseView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDemiseView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionDemiseView::onDisplayUI() {
    SCRIPT_HOOK(UnionDemiseView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_value1, contextData->label1);
    GameTool::setOptionalLabel(ui->txt_value2, contextData->label2);
    GameTool::setOptionalLabel(ui->txt_value3, contextData->label3);
    // The third text stands in for the list: it shows only when there is no deputy to hand over
    // to.
    if (ui->txt_value3) ui->txt_value3->setVisible(contextData->memberList->empty());
    if (!ui->list_member) return;
    // Rows talk to the model directly and not through the window, so they hold it weakly; a strong
    // pointer in each row's handler would keep the model alive as long as the row.
    std::weak_ptr<UnionDemiseCxtData> model = contextData;
    GameTool::setList<UnionMemberCxtData, Bnd::union_::UIUnionDemiseMemberItem>(
        *ui->list_member, contextData->memberList,
        [model](std::int32_t, Bnd::union_::UIUnionDemiseMemberItem* item, UnionMemberCxtData row) {
            if (!item) return;
            GameTool::setOptionalValue(item->txt_name, row.userName);
            GameTool::setOptionalValue(item->txt_title, row.titleType);
            GameTool::setOptionalValue(item->txt_fashion, row.fashionValue);
            GameTool::setOptionalValue(item->txt_time, row.loginTime);
            showUnionHead(item->mc_icon, row.headImage, row.borldImage);
            if (item->loader_vip) item->loader_vip->setUrl(row.vipIcon);
            if (item->postTypeIcon) item->postTypeIcon->setUrl(row.postTypeIcon);
            // The candidate's id is copied into the handler, so it does not depend on the row. A
            // disposed model is ignored even if it still exists; otherwise UnionDemiseReq stores
            // the id and opens the password prompt.
            if (item->btn_change)
                item->btn_change->onClick().set([model, id = row.userId](engine::ui::EventContext&) {
                    if (auto m = model.lock(); m && !m->disposed()) m->UnionDemiseReq(id);
                });
        });
}

void UnionDemiseView::DestroyWindow() {
    SCRIPT_HOOK(UnionDemiseView, DestroyWindow);
    if (auto* ui = view()) {
        unBind(*this, {ui->btn_close});
        // Removes the rows, whose handlers refer to the model, before the model is disposed below.
        if (ui->list_member) ui->list_member->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionDisbandView::SetWindowId() {
    SCRIPT_HOOK(UnionDisbandView, SetWindowId);
    setID(ViewType::UnionDisband);
}

void UnionDisbandView::InitWindowData() {
    SCRIPT_HOOK(UnionDisbandView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionDisbandView");
}

void UnionDisbandView::InitWindow() {
    SCRIPT_HOOK(UnionDisbandView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bindClose(*this, ui->btn_close);
    engine::runtime::Weak<UnionDisbandView> self(this);
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            // Only opens the password prompt; the request itself is sent from the model's
            // onPassWordSure once a password is entered.
            if (self && self->contextData) self->contextData->DisbandUnionReq();
        });
}

void UnionDisbandView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDisbandView, ShowWindow, context);
    adoptModel(contextData, context);
    // Nothing is drawn from the model here, but it is still required, since the OK button does
    // nothing without one.
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionDisbandView::DestroyWindow() {
    SCRIPT_HOOK(UnionDisbandView, DestroyWindow);
    if (auto* ui = view()) unBind(*this, {ui->btn_close, ui->btn_ok});
    BasicMotionUIView::DestroyWindow();
    // Marks the model as disposed, which askPassword tests, so a password typed into a prompt that
    // is still open is not used after this dialog is gone.
    if (contextData) contextData->dispose();
    contextData.reset();
}

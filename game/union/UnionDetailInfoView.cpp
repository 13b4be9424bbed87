/*
 * Draws the union detail dialog from its view-model and passes button clicks on. ShowWindow takes
 * over the context and fills the widgets through onDisplayUI, which only reads the view-model and
 * can run again whenever its fields change. InitWindow binds the buttons and DestroyWindow unbinds
 * them and disposes of the context, so the view owns the context's end of life. Widgets are
 * checked for null before they are used directly.
 */
#include "game/union/UnionDetailInfoView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

namespace {

// Fills one label and value pair; a layout without the item is skipped.
void setInfoText(Bnd::union_::UITextInfoItem* item, const std::string& label, const std::string& value) {
    if (!item) return;
    GameTool::setOptionalLabel(item->titleField(), label);
    GameTool::setOptionalValue(item->txt_value, value);
}

}  // namespace

void UnionDetailInfoView::SetWindowId() {
    SCRIPT_HOOK(UnionDetailInfoView, SetWindowId);
    setID(vell::ui::ViewType::UnionDetailInfo);
}

void UnionDetailInfoView::InitWindowData() {
    SCRIPT_HOOK(UnionDetailInfoView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    // Set after the base call, so the base version cannot overwrite these values.
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionDetailInfoView";
}

void UnionDetailInfoView::InitWindow() {
    SCRIPT_HOOK(UnionDetailInfoView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The click handlers hold a weak reference, so a click that arrives after the view is gone
    // does nothing.
    engine::runtime::Weak<UnionDetailInfoView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_rank)
        bindButton(*ui->btn_rank, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showUnionRank(*windows);
        });
    if (ui->btn_exit)
        bindButton(*ui->btn_exit, [self] {
            // The context is looked up at click time, so the handler follows a context swapped in
            // by a later ShowWindow.
            if (self && self->contextData) self->contextData->quitUnion();
        });
}

void UnionDetailInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDetailInfoView, ShowWindow, context);
    // A null context or one of another type fails the cast and leaves the current context in use.
    if (auto typed = std::dynamic_pointer_cast<UnionDetailInfoCxtData>(context)) {
        // A replaced context is disposed of, but showing the same one again must not dispose of
        // it, hence the comparison.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // The widgets are filled before the base class shows the window.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionDetailInfoView::onDisplayUI() {
    SCRIPT_HOOK(UnionDetailInfoView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    if (auto* info = ui->mc_info) {
        GameTool::setOptionalValue(info->txt_name, d.unionName);
        // setTextLevel takes a reference, so the null check is needed here.
        if (info->txt_name) GameTool::setTextLevel(*info->txt_name, std::to_string(d.level));
        GameTool::setOptionalLabel(info->txt_member, d.memberLabel);
        GameTool::setOptionalValue(info->txt_member, d.memberText);
        GameTool::setOptionalLabel(info->txt_fashion, d.fashionLabel);
        GameTool::setOptionalValue(info->txt_fashion, d.totalFashion);
        showBanner(info->mc_banner, d.bannerImage);
    }
    GameTool::setOptionalValue(ui->txt_exp, d.expText);
    if (ui->img_progress) ui->img_progress->setFillAmount(d.expProgress);
    GameTool::setOptionalLabel(ui->txt_subTitle, d.subTitle);
    GameTool::setOptionalLabel(ui->txt_Label3, d.label3);
    GameTool::setOptionalValue(ui->input_xy, d.outerManifesto);
    GameTool::setOptionalLabel(ui->txt_Label4, d.label4);
    GameTool::setOptionalValue(ui->input_notice, d.notice);
    setInfoText(ui->mc_text1, d.text1Label, d.unionIdText);
    setInfoText(ui->mc_text2, d.text2Label, d.wealthText);
    setInfoText(ui->mc_text3, d.text3Label, d.weiXin);
    setInfoText(ui->mc_text4, d.text4Label, d.qq);
    if (ui->btn_rank) ui->btn_rank->setTitle(d.rankLabel);
    if (ui->btn_exit) {
        ui->btn_exit->setTitle(d.exitLabel);
        // Matches the refusal in quitUnion: a leader gets no exit button. Until union data arrives
        // the post is Member and the button shows.
        ui->btn_exit->setVisible(d.postType != UnionPostType::Leader);
    }
}

void UnionDetailInfoView::DestroyWindow() {
    SCRIPT_HOOK(UnionDetailInfoView, DestroyWindow);
    // Unbinding comes before the base DestroyWindow, while the view's widgets can still be
    // reached.
    if (auto* ui = view())
        for (engine::ui::Button* button : {ui->btn_close, ui->btn_rank, ui->btn_exit})
            if (button) unBindButton(*button);
    BasicMotionUIView::DestroyWindow();
    // Disposing before the reset matters because others may still share the context; quitUnion's
    // pending callback checks disposed() for this case.
    if (contextData) contextData->dispose();
    contextData.reset();
}

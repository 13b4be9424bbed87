/*
 * Connects the union creation form and its success dialog to their contexts. Typing in any field
 * copies all fields into the context, which then decides whether the create button is usable.
 * Pressing that button checks the limits again, copies the fields once more and sends the request.
 * Both windows follow the same life cycle: InitWindow binds the controls, ShowWindow adopts a
 * context and draws it, and DestroyWindow unbinds and disposes. Controls are tested for null
 * before use, so a layout may lack some of them.
 */
#include "game/union/UnionCreateView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

void UnionCreateView::SetWindowId() {
    SCRIPT_HOOK(UnionCreateView, SetWindowId);
    setID(vell::ui::ViewType::UnionCreate);
}

void UnionCreateView::InitWindowData() {
    SCRIPT_HOOK(UnionCreateView, InitWindowData);
    // The base runs first so that the resource names set below are not overwritten by it.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionCreateView";
}

void UnionCreateView::InitWindow() {
    SCRIPT_HOOK(UnionCreateView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    // Without the expected layout nothing is bound, and the later methods return early in the same
    // way.
    if (!ui) return;
    // Callbacks hold a weak handle, since a control may fire after the window object is gone.
    engine::runtime::Weak<UnionCreateView> self(this);
    if (ui->input_name) GameTool::setInputTextLimit(*ui->input_name, UnionCreateCxtData::kNameLimit);
    if (ui->input_xy) GameTool::setInputTextLimit(*ui->input_xy, UnionCreateCxtData::kManifestoLimit);
    // The password is masked on screen, but text() still gives the context the real characters.
    if (ui->input_mm) ui->input_mm->setPassword(true);
    // The five fields share one handler. Each subscription is kept in inputs_, because dropping it
    // is how DestroyWindow ends the listening.
    for (auto* input : {ui->input_name, ui->input_mm, ui->input_qq, ui->input_vx, ui->input_xy})
        if (input)
            inputs_.push_back(input->onChanged().add([self](engine::ui::EventContext&) {
                if (self) self->onInput();
            }));
    if (ui->option_random)
        bindButton(*ui->option_random, [self] {
            // The option is the one entry not copied by onInput, so it is written to the context
            // at the click.
            if (self && self->contextData)
                self->contextData->setOtherJoin(self->view()->option_random->selected());
        });
    if (ui->btn_fresh)
        bindButton(*ui->btn_fresh, [self] {
            if (!self || !self->contextData) return;
            // doRandomBannerIcon asks for no redraw, so the banner alone is refreshed here. A
            // choice from the picker takes the other way, through onChangeBanner and reDrawUI.
            self->contextData->doRandomBannerIcon();
            showBanner(self->view()->mc_banner, self->contextData->bannerImage);
        });
    if (ui->mc_banner)
        bindButton(*ui->mc_banner, [self] {
            if (self && self->contextData) self->contextData->ChangeBanner();
        });
    if (ui->btn_create)
        bindButton(*ui->btn_create, [self] {
            if (self) self->create();
        });
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
}

void UnionCreateView::onInput() {
    SCRIPT_HOOK(UnionCreateView, onInput);
    auto* ui = view();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    if (ui->input_name) {
        // The context stores the text and returns the verdict in one call, so this must run before
        // canCreate is read below.
        const bool ok = d.setUnionName(ui->input_name->text());
        if (ui->mc_name) {
            if (ui->mc_name->cType) ui->mc_name->cType->setSelectedIndex(ok ? 0 : 1);
            // The marker is hidden while the field is empty, so an untouched form shows no error.
            ui->mc_name->setVisible(!ui->input_name->text().empty());
        }
    }
    if (ui->input_mm) {
        const bool ok = d.setUnionPassWord(ui->input_mm->text());
        if (ui->mc_passWord) {
            // Page 0 stands for accepted and page 1 for refused: a password of three letters
            // selects 1, one of six selects 0.
            if (ui->mc_passWord->cType) ui->mc_passWord->cType->setSelectedIndex(ok ? 0 : 1);
            ui->mc_passWord->setVisible(!ui->input_mm->text().empty());
        }
    }
    if (ui->input_qq) d.setUnionQQ(ui->input_qq->text());
    if (ui->input_vx) d.setUnionVx(ui->input_vx->text());
    if (ui->input_xy) d.setOuterManifesto(ui->input_xy->text());
    if (ui->btn_create) {
        // Touch and grey state come from the same test, so the button's look and its behaviour
        // agree. They are read last, after every field has reached the context.
        ui->btn_create->setTouchable(d.canCreate());
        ui->btn_create->setGrayed(!d.canCreate());
    }
}

void UnionCreateView::create() {
    SCRIPT_HOOK(UnionCreateView, create);
    auto* ui = view();
    if (!ui || !contextData) return;
    // The limits are applied to the fields first and onInput copies them afterwards, so the
    // request carries the text as limited.
    if (ui->input_name) GameTool::checkInputTextLimit(*ui->input_name, UnionCreateCxtData::kNameLimit);
    if (ui->input_xy) GameTool::checkInputTextLimit(*ui->input_xy, UnionCreateCxtData::kManifestoLimit);
    onInput();
    // Tested again because the limit check may have changed the text since the button was last
    // enabled.
    if (!contextData->canCreate()) return;
    contextData->reqCreateUnion();
}

void UnionCreateView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionCreateView, ShowWindow, context);
    // A null context or one of another type gives a null cast, and the window then keeps the
    // context it had.
    if (auto typed = std::dynamic_pointer_cast<UnionCreateCxtData>(context)) {
        // The replaced context is disposed, which erases its password. Showing the same context
        // again must not do this, or the live form would lose its data.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // The controls are filled before the base class shows the window. With no context at all, the
    // base is not called.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionCreateView::onDisplayUI() {
    SCRIPT_HOOK(UnionCreateView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalValue(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_Label1, d.label1);
    GameTool::setOptionalLabel(ui->txt_Label5, d.label5);
    GameTool::setOptionalLabel(ui->txt_Label2, d.label2);
    GameTool::setOptionalLabel(ui->txt_Label3, d.label3);
    GameTool::setOptionalLabel(ui->txt_Label4, d.label4);
    GameTool::setOptionalLabel(ui->txt_Label6, d.label6);
    GameTool::setOptionalLabel(ui->txt_costNum, d.costLabel);
    // The item slot is a generic component, so its binding is looked up first and the icon is
    // skipped if it has another type.
    if (auto* icon = ui->mcItem ? Bnd::as<Bnd::common::UIItemMc>(ui->mcItem) : nullptr;
        icon && icon->loader_img)
        loadImge(*icon->loader_img, d.costIcon);
    showBanner(ui->mc_banner, d.bannerImage);
    // Only the prompts are set, not the text of the fields, so a redraw after a banner change
    // keeps what the player has typed.
    if (ui->input_name) ui->input_name->setPrompt(d.nameTips);
    if (ui->input_mm) ui->input_mm->setPrompt(d.passTips);
    if (ui->input_qq) ui->input_qq->setPrompt(d.qqTips);
    if (ui->input_vx) ui->input_vx->setPrompt(d.vxTips);
    if (ui->input_xy) ui->input_xy->setPrompt(d.manifestoTips);
    if (ui->mc_name && ui->input_name) ui->mc_name->setVisible(!ui->input_name->text().empty());
    if (ui->mc_passWord && ui->input_mm) ui->mc_passWord->setVisible(!ui->input_mm->text().empty());
    if (ui->btn_create) {
        // A new form has no name and no password, so the button starts disabled.
        ui->btn_create->setTouchable(d.canCreate());
        ui->btn_create->setGrayed(!d.canCreate());
    }
}

void UnionCreateView::DestroyWindow() {
    SCRIPT_HOOK(UnionCreateView, DestroyWindow);
    // Subscriptions are dropped before the controls go, so no input event reaches a half-destroyed
    // window.
    inputs_.clear();
    if (auto* ui = view()) {
        for (engine::ui::Button* button : {ui->option_random, ui->btn_fresh, ui->btn_create, ui->btn_close})
            if (button) unBindButton(*button);
        if (ui->mc_banner) unBindButton(*ui->mc_banner);
    }
    // Unbinding needs the view and comes before the base destroys it. The context is disposed
    // last, which also wipes the password.
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionCreateSucessView::SetWindowId() {
    SCRIPT_HOOK(UnionCreateSucessView, SetWindowId);
    setID(vell::ui::ViewType::UnionCreateSuccess);
}

void UnionCreateSucessView::InitWindowData() {
    SCRIPT_HOOK(UnionCreateSucessView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    // Spelled with "Success", unlike the class name, so the string must not be derived from the
    // class.
    componentName = "UnionCreateSuccessView";
}

void UnionCreateSucessView::InitWindow() {
    SCRIPT_HOOK(UnionCreateSucessView, InitWindow);
    BasicMotionUIView::InitWindow();
    engine::runtime::Weak<UnionCreateSucessView> self(this);
    // The button is this dialog's one bound control; its press hides the window, and the cleanup
    // is left to DestroyWindow.
    if (auto* ui = view(); ui && ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self) self->hide();
        });
}

void UnionCreateSucessView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionCreateSucessView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<UnionCreateSucessCxtData>(context)) {
        // The previous password is erased when a different context takes over, while showing the
        // same context again leaves it readable.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionCreateSucessView::onDisplayUI() {
    SCRIPT_HOOK(UnionCreateSucessView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_Des1, d.des1);
    GameTool::setOptionalLabel(ui->txt_Des2, d.des2);
    GameTool::setOptionalLabel(ui->txt_label1, d.nameLabel);
    // The name is empty until the union data arrives; the context then calls for a redraw and this
    // line fills it in.
    GameTool::setOptionalValue(ui->txt_label1, d.unionName);
    GameTool::setOptionalLabel(ui->txt_label2, d.passLabel);
    // The leader who just chose the password reads it here once; it is typed masked.
    GameTool::setOptionalValue(ui->txt_label2, d.unionPassWord);
    if (ui->btn_ok) ui->btn_ok->setTitle(d.okLabel);
    showBanner(ui->mc_banner, d.bannerImage);
}

void UnionCreateSucessView::DestroyWindow() {
    SCRIPT_HOOK(UnionCreateSucessView, DestroyWindow);
    // The order is the same as in the form: unbind, destroy the base, then dispose the context and
    // with it the password.
    if (auto* ui = view(); ui && ui->btn_ok) unBindButton(*ui->btn_ok);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

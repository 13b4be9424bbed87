/*
 * Shows a dialog that asks for consent to a cost and runs a callback when the player accepts.
 * initData turns the caller's values into finished labels, and an item id of -1 selects the plain
 * confirm form. ShowWindow adopts that context and wires the buttons, then onDisplayUI copies the
 * labels into the controls. Accepting goes through the overridden hide, while cancel and close
 * call the base version directly.
 */
#include "game/commerce/UseDiamonView.h"

#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "model/CommerceText.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

UseDiamonViewCxtData::UseDiamonViewCxtData(std::int32_t itemID, const std::string& needNum,
                                           const std::string& costNum, const std::string& title,
                                           const std::string& tips, std::function<void()> clickok) {
    initData(itemID, needNum, costNum, title, tips, std::move(clickok));
}

void UseDiamonViewCxtData::initData(std::int32_t itemID, const std::string& needNum,
                                    const std::string& costNum, const std::string& title_,
                                    const std::string& tips, std::function<void()> clickok_) {
    SCRIPT_HOOK(UseDiamonViewCxtData, initData, itemID, needNum, costNum, title_, tips, clickok_);
    // Type 1 is the plain confirm form, type 0 the priced one; onDisplayUI passes the value to the
    // cType controller.
    type = itemID == -1 ? 1 : 0;
    cancelLabel = "[color=12]" + Language::getText("btn_quxiao");
    if (itemID == -1) {
        txt_tips = tips;
        icon.clear();
        // In this form the price field carries the confirm label instead, and needNum and costNum
        // are not used.
        costNumLabel = "[color=23]" + Language::getText("btn_queding");
    } else {
        costNumLabel = costNum;
        // The cost comes first, the reverse of the parameter order: needNum "10" and costNum "50"
        // give {"50", "10"}. The placeholders in tips must follow this order.
        const std::vector<std::string> args{costNum, needNum};
        txt_tips = vell::core::StringUtils::toRexText(tips, args, "");
        icon = commerce::itemIconOf(itemID);
    }
    title = title_;
    clickok = std::move(clickok_);
}

void UseDiamonView::SetWindowId() {
    SCRIPT_HOOK(UseDiamonView, SetWindowId);
    setID(ViewType::UseDiamonWindow);
}

void UseDiamonView::InitWindowData() {
    SCRIPT_HOOK(UseDiamonView, InitWindowData);
    resURL = "bnd/game";
    packageName = "common";
    componentName = "UseDiamonWindow";
    BasicMotionUIView::InitWindowData();
}

void UseDiamonView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UseDiamonView, ShowWindow, data);
    // Showing the same model again must not dispose it, hence the comparison. Null data or data of
    // another type keeps the held context, which is then shown again.
    if (auto model = std::dynamic_pointer_cast<UseDiamonViewCxtData>(data); model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    BasicMotionUIView::ShowWindow(contextData);
    auto* ui = getUI<Bnd::common::UIUseDiamonWindow>();
    if (!ui || !contextData) return;
    engine::runtime::Weak<UseDiamonView> self(this);
    // Cancel and close leave without the callback; the accept buttons run it.
    for (auto* button : {static_cast<engine::ui::UiObject*>(ui->btn_cancel),
                         static_cast<engine::ui::UiObject*>(ui->btn_close)})
        if (button)
            button->onClick().set([self](engine::ui::EventContext&) {
                // The qualified name bypasses virtual dispatch. A plain hide() here would run the
                // accept callback on cancel.
                if (self) self->BasicMotionUIView::hide();
            });
    for (auto* button : {static_cast<engine::ui::UiObject*>(ui->btn_use),
                         static_cast<engine::ui::UiObject*>(ui->btn_recharge)})
        if (button)
            button->onClick().set([self](engine::ui::EventContext&) {
                if (self) self->hide();
            });
    onDisplayUI();
}

void UseDiamonView::onDisplayUI() {
    SCRIPT_HOOK(UseDiamonView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIUseDiamonWindow>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->cType) ui->cType->setSelectedIndex(d.type);
    if (ui->txt_tips) {
        EmojiMgr::addSysText(*ui->txt_tips);
        ui->txt_tips->setText(d.txt_tips);
    }
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.title);
    if (auto* use = ui->btn_use; use && use->mc_item) {
        if (use->mc_item->title) GameTool::setTextLabel(*use->mc_item->title, d.costNumLabel);
        if (use->mc_item->mc_item && use->mc_item->mc_item->loader_img)
            loadImge(*use->mc_item->mc_item->loader_img, d.icon);
    }
    // The same label goes to both accept buttons, so this method needs no test of the type.
    if (ui->btn_recharge) ui->btn_recharge->setTitle(d.costNumLabel);
    if (ui->btn_cancel) ui->btn_cancel->setTitle(d.cancelLabel);
}

// Any virtual call to hide() counts as accepting, so code that only wants to close the dialog must
// use the base version.
void UseDiamonView::hide() {
    SCRIPT_HOOK(UseDiamonView, hide);
    // The callback is copied before closing, because DestroyWindow resets contextData. It runs
    // last and from the local copy, so it does not depend on the window still being there.
    auto accept = contextData ? contextData->clickok : nullptr;
    BasicMotionUIView::hide();
    if (accept) accept();
}

void UseDiamonView::DestroyWindow() {
    SCRIPT_HOOK(UseDiamonView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

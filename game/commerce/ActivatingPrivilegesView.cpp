/*
 * Shows the privilege cards in a dialog and one privilege's grants in a small tip. ShowWindow
 * adopts a model of the right type, hooks up redrawing and draws; from then on the model calls
 * back into onDisplayUI, which rebuilds the list from a copy of the cards. A click on a card
 * either sends the use request through the model or opens the tip for its privilege id. Both
 * windows dispose their model when it is replaced or when the window is destroyed.
 */
#include "game/commerce/ActivatingPrivilegesView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "game/commerce/CommerceLaunchers.h"
#include "model/RedPointSys.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Card = ActivatingPrivilegesCxtData::CardCxtData;
using vell::ui::GameTool;
using vell::ui::ViewType;

void ActivatingPrivilegesView::SetWindowId() {
    SCRIPT_HOOK(ActivatingPrivilegesView, SetWindowId);
    setID(ViewType::ActivatingPrivileges);
}

void ActivatingPrivilegesView::InitWindowData() {
    SCRIPT_HOOK(ActivatingPrivilegesView, InitWindowData);
    resURL = "bnd/welfare";
    packageName = "welfare";
    componentName = "ActivatingPrivilegesView";
    BasicMotionUIView::InitWindowData();
    // Assigned after the base call, so this group is the one that stands whatever the base method
    // puts into windowData.
    windowData.windowGroup = vell::ui::UIWindowGroup::Top;
}

void ActivatingPrivilegesView::InitWindow() {
    SCRIPT_HOOK(ActivatingPrivilegesView, InitWindow);
    if (auto* ui = getUI<Bnd::welfare::UIActivatingPrivilegesView>(); ui && ui->btn_close) {
        // The button callback holds the window weakly, so a click that comes after the window is
        // gone does nothing.
        engine::runtime::Weak<ActivatingPrivilegesView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    }
    BasicMotionUIView::InitWindow();
}

void ActivatingPrivilegesView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ActivatingPrivilegesView, ShowWindow, data);
    // The cast gives null for missing data or another model type, and the current model then
    // stays. Showing the same model again skips the block too, since disposing it would empty the
    // very cards about to be drawn.
    if (auto model = std::dynamic_pointer_cast<ActivatingPrivilegesCxtData>(data);
        model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
        // Set before OnUIEnable subscribes to the privilege property, so that a change reported
        // from then on finds the redraw callback in place.
        contextData->onDisplayUI = [this] { onDisplayUI(); };
        contextData->OnUIEnable();
    }
    // Without a model from this call or an earlier one there is nothing to draw, and the base
    // ShowWindow is not reached.
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// Nothing in the card list changes here: the count, title and timer of a card are updated when a
// sync reaches onSyncProvilegeTime.
void ActivatingPrivilegesView::onClickCallback(const Card& card) {
    SCRIPT_HOOK(ActivatingPrivilegesView, onClickCallback, card);
    if (contextData) contextData->UseItemReq(card.itemId);
    if (auto* dots = RedPointSys::getInstance()) dots->checkPrivilegeRedPoint();
}

// Static because it needs only the card, which lets the info button's handler work without holding
// the window.
void ActivatingPrivilegesView::onClickInfo(const Card& card) {
    SCRIPT_HOOK_STATIC(ActivatingPrivilegesView, onClickInfo, card);
    if (auto* windows = vell::ui::UIMgr::getInstance()) showPrivilegeDesView(*windows, card.privilege_id);
}

void ActivatingPrivilegesView::onDisplayUI() {
    SCRIPT_HOOK(ActivatingPrivilegesView, onDisplayUI);
    auto* ui = getUI<Bnd::welfare::UIActivatingPrivilegesView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.title);
    if (ui->txt_miaoshu) GameTool::setTextLabel(*ui->txt_miaoshu, d.desc);
    if (!ui->list_getItem) return;
    engine::runtime::Weak<ActivatingPrivilegesView> self(this);
    const std::string hasLabel = d.hasLabel;
    // The list gets its own copy of the cards, so later changes to cardList become visible only
    // through another onDisplayUI.
    GameTool::setList<Card, Bnd::welfare::UIPrivilegesItem>(
        *ui->list_getItem, std::make_shared<const std::vector<Card>>(d.cardList),
        [self, hasLabel](int32_t, Bnd::welfare::UIPrivilegesItem* item, Card card) {
            if (!self || !item) return;
            if (item->cStatus) item->cStatus->setSelectedIndex(card.status);
            if (item->txt_name) GameTool::setTextLabel(*item->txt_name, card.name);
            if (item->txt_num) {
                GameTool::setTextLabel(*item->txt_num, hasLabel);
                // The owned count is shown against a fixed one, so a card the player lacks reads
                // "0/1".
                GameTool::setTextValue(*item->txt_num, std::to_string(card.num) + "/1");
            }
            if (item->txt_desc) GameTool::setTextLabel(*item->txt_desc, card.title);
            if (item->txt_cd) {
                if (card.cdTime) {
                    // The timer keeps this callback and may outlive the text field, so the field
                    // is held weakly and looked up again on each tick.
                    engine::runtime::Weak<engine::ui::TextField> label(item->txt_cd);
                    card.cdTime->addLabel(
                        [label](const std::string& text) {
                            if (auto* t = label.get()) GameTool::setTextLabel(*t, text);
                        },
                        [](const std::any&) {});
                } else {
                    // Blanks the field explicitly, since an item that showed a countdown in an
                    // earlier draw could otherwise keep its last text.
                    GameTool::setTextLabel(*item->txt_cd, "");
                }
            }
            if (auto* icon = Bnd::child<engine::ui::Loader>(item->itemMc, "loader_img"))
                self->loadImge(*icon, card.icon);
            if (item->btn_active)
                item->btn_active->onClick().set([self, card](engine::ui::EventContext&) {
                    if (self) self->onClickCallback(card);
                });
            if (item->btn_info)
                item->btn_info->onClick().set([card](engine::ui::EventContext&) { onClickInfo(card); });
        });
    ui->list_getItem->resizeToFit(static_cast<int>(d.cardList.size()));
}

void ActivatingPrivilegesView::DestroyWindow() {
    SCRIPT_HOOK(ActivatingPrivilegesView, DestroyWindow);
    // The base teardown runs while the model still exists. Disposing the model then ends its
    // countdowns, and with contextData reset a late onDisplayUI returns at its null check.
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void PrivilegeDesView::SetWindowId() {
    SCRIPT_HOOK(PrivilegeDesView, SetWindowId);
    setID(ViewType::PrivilegeDes);
}

void PrivilegeDesView::InitWindowData() {
    SCRIPT_HOOK(PrivilegeDesView, InitWindowData);
    resURL = "bnd/welfare";
    packageName = "welfare";
    componentName = "PrivilegeDesView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Tip;
    windowData.windowType = vell::ui::UIWindowType::PopUp;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
    // The tip is set up as a pop-up in the tip group that takes no part in navigation and has no
    // collider.
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
}

void PrivilegeDesView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PrivilegeDesView, ShowWindow, data);
    // Same adoption rule as in the card dialog, but without OnUIEnable or a redraw callback: this
    // model is filled once by its constructor and has no updates to follow.
    if (auto model = std::dynamic_pointer_cast<PrivilegeDesViewCxtData>(data);
        model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void PrivilegeDesView::onDisplayUI() {
    SCRIPT_HOOK(PrivilegeDesView, onDisplayUI);
    auto* ui = getUI<Bnd::welfare::UIPrivilegeDesView>();
    if (!ui || !contextData) return;
    if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, contextData->txt_name);
    if (ui->list_msg) {
        using Msg = PrivilegeDesViewCxtData::PrivilegeMsg;
        GameTool::setList<Msg, Bnd::welfare::UIprivilegeMsgItem>(
            *ui->list_msg, std::make_shared<const std::vector<Msg>>(contextData->privilegeMsgs),
            [](int32_t, Bnd::welfare::UIprivilegeMsgItem* item, Msg msg) {
                if (item && item->txt_label) GameTool::setTextLabel(*item->txt_label, msg.desc);
            });
        ui->list_msg->resizeToFit(static_cast<int>(contextData->privilegeMsgs.size()));
    }
    engine::runtime::Weak<PrivilegeDesView> self(this);
    // The listener sits on the tip's root and is armed on every draw. It goes through a weak
    // handle, so a touch after the window is gone has no effect.
    ui->on(engine::ui::events::kTouchEnd).set([self](engine::ui::EventContext&) {
        if (!self) return;
        if (auto* view = self->getUI<Bnd::welfare::UIPrivilegeDesView>())
            view->on(engine::ui::events::kTouchEnd).clear();
        self->close();
    });
}

void PrivilegeDesView::DestroyWindow() {
    SCRIPT_HOOK(PrivilegeDesView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    // Done after the base teardown; resetting the pointer also makes any later onDisplayUI a
    // no-op.
    if (contextData) contextData->dispose();
    contextData.reset();
}

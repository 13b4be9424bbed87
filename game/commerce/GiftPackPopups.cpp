/*
 * Runs two small windows: an advert that lists a few gift packs and leads to the gift shop, and a
 * pop-up that shows one message until it is touched. In both, ShowWindow accepts just its own
 * model type, disposes of a replaced model and fills the controls before the base shows the
 * window. The advert leaves through hideThen, which hides, closes and destroys it before the
 * follow-up step runs: the model's callBack after a touch, the shop after the button. The pop-up
 * skips both animations.
 */
#include "game/commerce/GiftPackPopups.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

// The advert

GiftPackageEnterCxtData::GiftPackageEnterCxtData(std::function<void()> callback) {
    // Stores what closeByPanel later runs through callBack, once the advert is gone.
    closeCallBack = std::move(callback);
    initData();
}

void GiftPackageEnterCxtData::initData() {
    SCRIPT_HOOK(GiftPackageEnterCxtData, initData);
    txt_title = Language::getText("cash_pack_txt_czlb1");
    txt_limit = Language::getText("cash_pack_txt_xssj");
    txt_desc1 = Language::getText("cash_pack_txt_czlbxskq");
    txt_desc2 = Language::getText("cash_pack_txt_khdhlxydj");
    txt_today = Language::getText("cash_pack_txt_jrcz");
    btnLabel = Language::getText("cash_pack_btn_ljqw");
    packageList = GiftShopCxtData::packRows();
    // The advert shows at most kShown packs, the first ones in the order packRows returns them; a
    // shorter list stays as it is.
    if (packageList.size() > kShown) packageList.resize(kShown);
}

void GiftPackageEnterView::SetWindowId() {
    SCRIPT_HOOK(GiftPackageEnterView, SetWindowId);
    setID(ViewType::GiftPackageEnter);
}

void GiftPackageEnterView::InitWindowData() {
    SCRIPT_HOOK(GiftPackageEnterView, InitWindowData);
    resURL = "bnd/welfare";
    packageName = "welfare";
    componentName = "GiftPackageEnterView";
    BasicMotionUIView::InitWindowData();
}

void GiftPackageEnterView::InitWindow() {
    SCRIPT_HOOK(GiftPackageEnterView, InitWindow);
    engine::runtime::Weak<GiftPackageEnterView> self(this);
    // A click on the window closes it, while the button below has its own road to the shop. Both
    // hold the view weakly.
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->closeByPanel();
    });
    if (auto* ui = getUI<Bnd::welfare::UIGiftPackageEnterView>(); ui && ui->btn_goto)
        bindButton(*ui->btn_goto, [self] {
            if (self) self->gotoShop();
        });
    BasicMotionUIView::InitWindow();
}

void GiftPackageEnterView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GiftPackageEnterView, ShowWindow, data);
    auto model = std::dynamic_pointer_cast<GiftPackageEnterCxtData>(data);
    // Data of another type, or null, leaves the window as it was, and the base is not asked to
    // show it.
    if (!model) return;
    if (model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    // Drawing comes before the base call, so the window already holds its texts when it appears.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void GiftPackageEnterView::onDisplayUI() {
    SCRIPT_HOOK(GiftPackageEnterView, onDisplayUI);
    auto* ui = getUI<Bnd::welfare::UIGiftPackageEnterView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // Pairs each field with its text so that one loop can fill them; a field missing from the
    // layout is skipped.
    const std::pair<engine::ui::TextField*, const std::string*> texts[] = {{ui->txt_title, &d.txt_title},
                                                                           {ui->txt_limit, &d.txt_limit},
                                                                           {ui->txt_desc1, &d.txt_desc1},
                                                                           {ui->txt_desc2, &d.txt_desc2},
                                                                           {ui->txt_today, &d.txt_today}};
    for (const auto& [field, text] : texts)
        if (field) GameTool::setTextLabel(*field, *text);
    if (auto* go = ui->btn_goto ? ui->btn_goto->as<Bnd::common::UIbtn_filletButton>() : nullptr;
        go && go->txt_context)
        GameTool::setTextLabel(*go->txt_context, d.btnLabel);
    if (!ui->list_reward) return;
    using Item = GiftPackageEnterCxtData::GiftPackageItemData;
    engine::runtime::Weak<GiftPackageEnterView> self(this);
    // The renderer gets a shared copy of the packs, so it does not depend on the model staying
    // alive.
    auto packs = std::make_shared<const std::vector<Item>>(d.packageList);
    GameTool::setList<Item, Bnd::welfare::UIgiftpackageItem>(
        *ui->list_reward, packs, [self](int32_t, Bnd::welfare::UIgiftpackageItem* item, Item pack) {
            // A cell may be drawn after the view is gone; the weak reference is then null and the
            // cell is left alone.
            if (!self || !item) return;
            if (item->txt_name) GameTool::setTextLabel(*item->txt_name, pack.name);
            if (auto* frame = item->itemMc)
                if (auto* loader = Bnd::child<engine::ui::Loader>(frame, "loader_img"))
                    self->loadImge(*loader, pack.icon);
        });
}

// Hides the advert, then closes and destroys it, and runs the given step last, so that whatever it
// opens does not meet the old window. Without a window manager it returns at once, and the step
// does not run.
void GiftPackageEnterView::hideThen(std::function<void()> after) {
    SCRIPT_HOOK(GiftPackageEnterView, hideThen, after);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    engine::runtime::Weak<GiftPackageEnterView> self(this);
    // The id is copied because the lambda may run when the view no longer exists and its ID cannot
    // be asked for. CloseWindow and the follow-up step still work then; DestroyWindow alone is
    // skipped.
    const int id = ID();
    manager->HideWindow(id, [self, id, after = std::move(after)] {
        if (auto* m = vell::ui::UICenterMasterManager::Instance()) m->CloseWindow(id);
        if (auto* w = self.get()) w->DestroyWindow();
        if (after) after();
    });
}

void GiftPackageEnterView::closeByPanel() {
    SCRIPT_HOOK(GiftPackageEnterView, closeByPanel);
    // DestroyWindow resets contextData before the follow-up step runs, so the step needs its own
    // pointer to the model.
    std::shared_ptr<GiftPackageEnterCxtData> model = contextData;
    hideThen([model] {
        if (model) model->callBack();
    });
}

void GiftPackageEnterView::gotoShop() {
    SCRIPT_HOOK(GiftPackageEnterView, gotoShop);
    // This road opens the shop in place of the callback that closeByPanel would run. It captures
    // nothing, since the view is destroyed by then.
    hideThen([] {
        if (auto* windows = vell::ui::UIMgr::getInstance()) showGiftShopView(*windows);
    });
}

void GiftPackageEnterView::DestroyWindow() {
    SCRIPT_HOOK(GiftPackageEnterView, DestroyWindow);
    if (auto* ui = getUI<Bnd::welfare::UIGiftPackageEnterView>(); ui && ui->list_reward)
        ui->list_reward->setItemRenderer({});
    BasicMotionUIView::DestroyWindow();
    // The model is disposed of after the base has finished with the window, and the reset allows a
    // second call to pass harmlessly over this step.
    if (contextData) contextData->dispose();
    contextData.reset();
}

// The message pop-up

GiftPackPopupCxtData::GiftPackPopupCxtData(std::string message) : msg(std::move(message)) {}

void GiftPackPopupView::SetWindowId() {
    SCRIPT_HOOK(GiftPackPopupView, SetWindowId);
    setID(ViewType::GiftPackPopup);
}

void GiftPackPopupView::InitWindowData() {
    SCRIPT_HOOK(GiftPackPopupView, InitWindowData);
    resURL = "bnd/game";
    packageName = "bagpack";
    componentName = "GiftPackPopViewUi";
    BasicMotionUIView::InitWindowData();
    // Set after the base call, so the Alert group stands whatever the base puts into windowData.
    windowData.windowGroup = vell::ui::UIWindowGroup::Alert;
}

void GiftPackPopupView::InitWindow() {
    SCRIPT_HOOK(GiftPackPopupView, InitWindow);
    // A touch dismisses the pop-up: none of its controls closes it.
    engine::runtime::Weak<GiftPackPopupView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
    BasicMotionUIView::InitWindow();
}

void GiftPackPopupView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GiftPackPopupView, ShowWindow, data);
    auto model = std::dynamic_pointer_cast<GiftPackPopupCxtData>(data);
    if (!model) return;
    // Showing the same model again keeps it and just refreshes the text; a different one replaces
    // and disposes of the old.
    if (model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    if (auto* ui = getUI<Bnd::bagpack::UIGiftPackPopViewUi>(); ui && ui->txt_msg)
        GameTool::setTextLabel(*ui->txt_msg, contextData->msg);
    BasicMotionUIView::ShowWindow(contextData);
}

void GiftPackPopupView::EnterAnimation(std::function<void()> callBack) {
    SCRIPT_HOOK(GiftPackPopupView, EnterAnimation, callBack);
    // There is no opening animation, but the callback must still run: steps waiting for its end
    // would otherwise not happen.
    if (callBack) callBack();
}

void GiftPackPopupView::QuitAnimation(std::function<void()> callBack) {
    SCRIPT_HOOK(GiftPackPopupView, QuitAnimation, callBack);
    // Likewise for closing: the callback is called at once, so work that follows the animation is
    // not held up.
    if (callBack) callBack();
}

void GiftPackPopupView::DestroyWindow() {
    SCRIPT_HOOK(GiftPackPopupView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

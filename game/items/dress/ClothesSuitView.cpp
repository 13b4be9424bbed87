/*
 * Shows one suit from a ClothesSuitViewCxtData. ShowWindow adopts the model, installs its redraw
 * callback and draws at once; onDisplayUI copies the model's fields into whichever widgets exist.
 * The avatar stays hidden until EnterAnimationComplete dresses and reveals it. While the window is
 * enabled, an apparel expiry message makes the model rebuild itself and ask for a redraw.
 * DestroyWindow unbinds the widgets before it lets go of the model.
 */
#include "game/items/dress/ClothesSuitView.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "net/Event.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using Piece = ClothesSuitViewCxtData::SuitListData;
using Line = ClothesSuitViewCxtData::AdditionListData;

const vell::core::MethodTable& ClothesSuitView::eventMethods() const {
    // The name in the table must match the handler name that onEnable passes to registerOut, since
    // the handler is given there as a string and not as a pointer. Being static, the table is
    // built once and shared by every instance.
    static const vell::core::MethodTable table(
        {vell::core::method("SyncExpireApparelMsg", &ClothesSuitView::SyncExpireApparelMsg)});
    return table;
}

void ClothesSuitView::SetWindowId() {
    SCRIPT_HOOK(ClothesSuitView, SetWindowId);
    setID(vell::ui::ViewType::ClothesSuit);
}

void ClothesSuitView::InitWindowData() {
    SCRIPT_HOOK(ClothesSuitView, InitWindowData);
    resURL = "bnd/clothes";
    packageName = "clothes";
    componentName = "ClothesSuitViewUI";
    bgSoung = std::string(vell::content::ResMgr::gameMainSoundURL1);
    BasicMotionUIView::InitWindowData();
}

void ClothesSuitView::InitWindow() {
    SCRIPT_HOOK(ClothesSuitView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui || !ui->list_suit) return;
    // The clicked cell carries the Piece that onDisplayUI stored on it. Both casts are the pointer
    // form of any_cast, which yields null on a type mismatch instead of throwing, so a cell with
    // other data is ignored. The lambda captures nothing and so does not depend on this window's
    // lifetime.
    ui->list_suit->onClickItem().set([](engine::ui::EventContext& context) {
        auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
        const auto* piece = item && *item ? std::any_cast<Piece>(&(*item)->data()) : nullptr;
        if (auto* windows = vell::ui::UIMgr::getInstance(); piece && windows)
            windows->ShowWindow(vell::ui::ViewType::ClothesItemDetail, std::vector<std::any>{piece->id});
    });
}

void ClothesSuitView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ClothesSuitView, ShowWindow, data);
    // Null or data of another type leaves the present model in place, so the window can be shown
    // again without a new one.
    if (auto model = std::dynamic_pointer_cast<ClothesSuitViewCxtData>(data)) {
        // The replaced model is disposed here because the window is about to drop it. The identity
        // test matters: disposing the model being shown again would empty its lists just before
        // they are drawn.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    // The window owns the model and the model stores this callback, so a strong capture would keep
    // both alive in a cycle. The weak reference is tested on every call because the model can
    // outlive the window.
    engine::runtime::Weak<ClothesSuitView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    if (auto* ui = view()) {
        if (ui->mc_spine) ui->mc_spine->setVisible(false);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
    }
    onDisplayUI();
    // The base receives contextData and not the argument, which may have been null or of another
    // type.
    BasicMotionUIView::ShowWindow(contextData);
}

void ClothesSuitView::EnterAnimationComplete() {
    SCRIPT_HOOK(ClothesSuitView, EnterAnimationComplete);
    auto* ui = view();
    // The animation can end without a view or a model, in which case there is nothing to dress.
    if (!ui || !ui->mc_spine || !contextData) return;
    ui->mc_spine->setVisible(true);
    if (auto* figure = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine))
        figure->resetSkin(contextData->spineSkins);
}

void ClothesSuitView::onDisplayUI() {
    SCRIPT_HOOK(ClothesSuitView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->cType) ui->cType->setSelectedIndex(d.cType);
    // The model sets cType to 1 only for a fully owned suit with a timed piece, so for other suits
    // the timer is never started from here.
    if (d.cType == 1 && ui->txt_cd) {
        if (d.cdTime) {
            engine::runtime::Weak<ClothesSuitView> self(this);
            // The timer belongs to the model, so its callback looks up the view again on each tick
            // instead of keeping a widget pointer that could go stale.
            d.cdTime->addLabel([self](const std::string& text) {
                if (auto* v = self ? self->view() : nullptr; v && v->txt_cd) v->txt_cd->setText(text);
            });
            d.cdTime->startCount();
        } else {
            ui->txt_cd->setText("");
        }
    }
    GameTool::setOptionalLabel(ui->txt_SuitName, d.txt_SuitName);
    GameTool::setOptionalLabel(ui->txt_suitName, d.txt_suitName);
    GameTool::setOptionalLabel(ui->txt_suitDecipe, d.txt_suitDecipe);
    GameTool::setOptionalLabel(ui->txt_suitPartsNum, d.txt_suitPartsNum);
    if (ui->list_addition) {
        GameTool::setList<Line, Bnd::clothes::UIAdditionItem>(
            *ui->list_addition, d.additionList, [](int32_t, Bnd::clothes::UIAdditionItem* item, Line line) {
                if (!item) return;
                if (item->txt_addition) item->txt_addition->setText(line.txt_addName);
                if (item->txt_suitEffect) item->txt_suitEffect->setText(line.txt_addContent);
            });
        // Must follow setList, because numItems has to count the new bonus lines.
        ui->list_addition->resizeToFit(ui->list_addition->numItems());
    }
    if (ui->list_suit) {
        engine::runtime::Weak<ClothesSuitView> self(this);
        GameTool::setList<Piece, Bnd::clothes::UIClothesSuitItem>(
            *ui->list_suit, d.suitItemList,
            [self](int32_t, Bnd::clothes::UIClothesSuitItem* item, Piece piece) {
                if (!self || !item) return;
                if (item->txt_name) GameTool::setTextLabel(*item->txt_name, piece.name);
                if (item->txt_yongyou) GameTool::setTextLabel(*item->txt_yongyou, piece.yongyou);
                // Read as a page index, not as a flag: 0 is an owned piece and 1, the default, is
                // one the player lacks.
                if (item->cLock) item->cLock->setSelectedIndex(piece.isOwn);
                if (item->loader_item) self->loadImge(*item->loader_item, piece.icon);
                // Stores a copy of the piece on the cell; the click handler set in InitWindow
                // reads its id from there.
                item->setData(piece);
            });
    }
}

void ClothesSuitView::onEnable() {
    SCRIPT_HOOK(ClothesSuitView, onEnable);
    BasicMotionUIView::onEnable();
    // Paired with the deregistration in onDisable under the same two names; changing one string
    // means changing the other and the method table.
    vell::core::Event::registerOut("SyncExpireApparelMsg", *this, "SyncExpireApparelMsg");
}

void ClothesSuitView::onDisable() {
    SCRIPT_HOOK(ClothesSuitView, onDisable);
    vell::core::Event::deregisterOut("SyncExpireApparelMsg", *this, "SyncExpireApparelMsg");
    BasicMotionUIView::onDisable();
}

void ClothesSuitView::SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& message) {
    SCRIPT_HOOK(ClothesSuitView, SyncExpireApparelMsg, message);
    // The message content is not used: the model reads the player's records again for the whole
    // suit.
    if (contextData) contextData->updata();
}

void ClothesSuitView::DestroyWindow() {
    SCRIPT_HOOK(ClothesSuitView, DestroyWindow);
    vell::core::Event::deregisterOut(*this);
    // The widgets are released while view() is still usable, before the base class tears the
    // window down. The model goes last.
    if (auto* ui = view()) {
        if (auto* figure = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine)) figure->dispose(true);
        if (ui->btn_close) unBindButton(*ui->btn_close);
        if (ui->list_suit) ui->list_suit->onClickItem().clear();
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Draws each used slot of a room's model as a draggable figure and turns touches into slot places,
 * merge requests or another window. ShowWindow takes the model and sets the texts, then
 * onDisplayUI drops the old figures and builds new ones from petPosList. A figure carries its slot
 * as its data, so a drop finds its way back to the model through slotOf. In the ordinary room a
 * merge request goes out from onDrop, and its outcome is drawn by onBatchUpdate from the model's
 * currentDelList and newPetList. The two room classes are not related by inheritance, so what they
 * have in common sits in the free functions at the top.
 */
#include "game/heroes/PetCottageViews.h"

#include <algorithm>
#include <cmath>

#include "engine/script/MethodHooks.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/PetDialogViews.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using Figure = Bnd::pet::UIpetItem;
using Slot = PetCottageCxtData::Slot;

namespace {

vell::ui::SpineLoader* animationOf(Figure& figure) {
    return petFigureOf(figure.spine);
}

// Does nothing when the button is missing, is not a Label or has no title field.
void setButtonText(engine::ui::UiObject* button, const std::string& text) {
    auto* label = button ? button->as<engine::ui::Label>() : nullptr;
    auto* title = label ? label->titleField() : nullptr;
    if (title) GameTool::setTextValue(*title, text);
}

// The labels and button texts both rooms show.
void drawTexts(Bnd::pet::UIPetHomeViewUI& ui, const PetCottageCxtData& m) {
    GameTool::setOptionalLabel(ui.txt_title, m.title);
    GameTool::setOptionalLabel(ui.txt_label, m.label);
    GameTool::setOptionalLabel(ui.txt_des, m.descriptLabel);
    setButtonText(ui.btn_look, m.buttonLabel2);
    setButtonText(ui.btn_get, m.buttonLabel1);
    setButtonText(ui.btn_tujian, m.buttonLabel3);
}

void drawCounter(Bnd::pet::UIPetHomeViewUI& ui, const PetCottageCxtData& m) {
    auto* counter = ui.CardNumTitleMC;
    if (!counter) return;
    if (counter->txt_cardNum) counter->txt_cardNum->setText(m.card_num);
    GameTool::setOptionalLabel(counter->txt_needNum, m.need_num);
}

// Size and scale come from the slot's item, so pets of different kinds can share one figure
// component.
void drawFigure(Figure& figure, const PetCottageCxtData::PetItemCxtData& item) {
    figure.setSize(item.size.x, item.size.y);
    if (figure.spine) figure.spine->setScale(item.scale, item.scale);
    if (auto* animation = animationOf(figure)) animation->loadSpine(item.spineUrl);
}

void loadBackground(Bnd::pet::UIPetHomeViewUI& ui, const std::string& url) {
    auto* area = ui.mc_pets;
    if (auto* bg = area ? Bnd::as<vell::ui::BigImageBgLoader>(area->mc_imageBg) : nullptr) bg->loadImg(url);
}

// A figure of the named pool (a new one when the pool has none); `fresh` tells one bound to no slot
// yet, which is added to the pet area to be drawn.
Figure* takeFigure(Bnd::pet::UIPetHomeViewUI& ui, std::string_view pool, bool& fresh) {
    if (!ui.mc_pets) return nullptr;
    auto* figure = vell::ui::EffectMgr::createEffect<Figure>(pool, [] { return Figure::CreateInstance(); });
    if (!figure) return nullptr;  // the pool has logged why
    // Being bound to a slot is the sign of use: placeFigure stores the slot as the figure's data,
    // so a figure that already has one counts as drawn and its callers skip renderItem.
    fresh = !PetCottageUIView::slotOf(*figure);
    if (auto* from = figure->parent(); fresh && from && from != ui.mc_pets)
        ui.mc_pets->addChild(from->removeChild(*figure));
    return figure;
}

// The figure at the slot's place, bound to it, shown and draggable.
void placeFigure(Figure& figure, const Slot& slot) {
    figure.setPosition(slot->pos.x, slot->pos.y);
    figure.setData(slot);
    figure.setVisible(true);
    figure.setDraggable(true);
}

// Moves the figure from its parent into `into`, keeping its place on the screen.
void moveInto(Figure& figure, engine::ui::Component& into) {
    // A figure that has no parent, or is already in the target, is left as it is.
    auto* parent = figure.parent();
    if (!parent || parent == &into) return;
    // Both points must be read before the figure changes parent, because they depend on the parent
    // it has now.
    const auto atRoot = figure.localToRoot({0, 0});
    const auto inParent = figure.localToParent({0, 0});
    // The figure's x and y need not be where its local origin lies, for example when it is placed
    // by a pivot. The difference is kept and added back: with x 150 and the origin at 100 the
    // shift is 50, so if the origin falls at 300 in the new parent, x becomes 350.
    const engine::ui::Vec2 shift{figure.x() - inParent.x, figure.y() - inParent.y};
    into.addChild(parent->removeChild(figure));
    const auto p = into.rootToLocal(atRoot);
    figure.setPosition(p.x + shift.x, p.y + shift.y);
}

// The list holds weak handles, so a figure that is already gone is skipped. The handles are
// dropped at the end, which makes a second call harmless.
void destroyFigures(std::vector<engine::runtime::Weak<Figure>>& list) {
    for (auto& weak : list)
        if (auto* figure = weak.get()) PetCottageUIView::removeItem(*figure);
    list.clear();
}

// The package, layer and sound both rooms share.
void roomSettings(vell::ui::UIWindowBase& room) {
    // Both rooms use the same component. They differ by window id, background, help id and the
    // page of cType, which is 0 for the ordinary room and 1 for the rare one.
    room.resURL = "bnd/pet";
    room.packageName = "pet";
    room.componentName = "PetHomeViewUI";
    room.bgSoung = "bg_pet";
    room.windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    room.windowData.windowType = vell::ui::UIWindowType::Normal;
    room.windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    room.windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// The buttons both rooms bind alike: back, handbook and help of `helpId`.
template <class Room>
void bindCommon(Room& room, Bnd::pet::UIPetHomeViewUI& ui, int helpId) {
    // The handlers hold the room weakly, so a button neither keeps it alive nor calls into it
    // after it is gone. The template keeps the room's real type for that handle.
    engine::runtime::Weak<Room> self(&room);
    if (ui.btn_back)
        room.bindButton(*ui.btn_back, [self] {
            if (self) self->back();
        });
    if (ui.btn_tujian) room.bindButton(*ui.btn_tujian, ViewType::PetIllustrate);
    if (ui.btn_help)
        room.bindButton(*ui.btn_help, [helpId] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showHelp(*windows, helpId);
        });
}

// A room ends alike: its figures back to their pool, the window destroyed, its model disposed.
template <class Room>
void destroyRoom(Room& room) {
    // Figures go first, while the window that shows them still exists.
    room.reclaimObject();
    // The qualified name makes this a non-virtual call. A plain call would land in the room's own
    // DestroyWindow, which calls this function again without end.
    room.vell::ui::UIWindowBase::DestroyWindow();
    // The model is shared, so letting go of the pointer might not end it; dispose is therefore
    // called outright before the reset.
    if (room.contextData) room.contextData->dispose();
    room.contextData.reset();
}

}  // namespace

Slot PetCottageUIView::slotOf(const Figure& figure) {
    // The pointer form of any_cast gives null, not an exception, when the figure has no data or
    // data of another type. The slot is returned as a shared pointer, so it stays alive while the
    // caller works with it.
    const auto* slot = std::any_cast<Slot>(&figure.data());
    return slot ? *slot : nullptr;
}

void PetCottageUIView::removeItem(Figure& figure) {
    // The animation, the drag and the listeners are ended before the figure leaves its parent, so
    // no touch handler can run for a figure that is no longer in the room. The caller takes care
    // of the entry in itemList.
    if (auto* animation = animationOf(figure)) animation->dispose(true);
    if (auto* root = engine::ui::Ui::current()) root->root().stopDrag(figure);
    figure.clearListeners();
    if (auto* parent = figure.parent()) parent->removeChild(figure);
}

void PetCottageUIView::SetWindowId() {
    SCRIPT_HOOK(PetCottageUIView, SetWindowId);
    setID(ViewType::Pet);
}

void PetCottageUIView::InitWindowData() {
    SCRIPT_HOOK(PetCottageUIView, InitWindowData);
    roomSettings(*this);
}

void PetCottageUIView::InitWindow() {
    SCRIPT_HOOK(PetCottageUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    // Without a view no button is bound and no background is loaded.
    if (!ui) return;
    loadBackground(*ui, "ui/pet/bg/1");
    bindCommon(*this, *ui, 700);
    engine::runtime::Weak<PetCottageUIView> self(this);
    if (ui->btn_get)
        bindButton(*ui->btn_get, [self] {
            if (self && self->contextData) self->contextData->AdoptPetReq();
        });
    if (ui->btn_look)
        bindButton(*ui->btn_look, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showRarePetCottage(*windows, true);
        });
}

void PetCottageUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetCottageUIView, ShowWindow, data);
    vell::ui::adoptModel(contextData, data);
    auto* ui = view();
    if (ui && contextData) {
        drawTexts(*ui, *contextData);
        if (ui->cType) ui->cType->setSelectedIndex(0);
    }
    // The base class shows the window before the figures are made. The texts are already set by
    // then.
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void PetCottageUIView::counterTexts() {
    if (auto* ui = view(); ui && contextData) drawCounter(*ui, *contextData);
}

void PetCottageUIView::onDisplayUI() {
    SCRIPT_HOOK(PetCottageUIView, onDisplayUI);
    counterTexts();
    // Runs before the check of the model, so old figures also go when there is no model to draw.
    // It also keeps a repeated display from doubling the figures.
    reclaimObject();
    if (!contextData) return;
    for (const auto& slot : contextData->petPosList)
        if (slot->status == PetCottageCxtData::PosStatus::Using) addPetItem(slot);
}

void PetCottageUIView::addPetItem(const Slot& slot) {
    SCRIPT_HOOK(PetCottageUIView, addPetItem, slot);
    auto* ui = view();
    bool fresh = false;
    // The pool name ends in the pet number, for example petItem12 for petNo 12, so figures of
    // different pets never share a pool. That is why one already bound can be placed again without
    // a new render.
    auto* figure = ui ? takeFigure(*ui, "petItem" + std::to_string(slot->petData.petNo), fresh) : nullptr;
    if (!figure) return;
    if (fresh) renderItem(*figure, slot->petData);
    placeFigure(*figure, slot);
    engine::runtime::Weak<PetCottageUIView> self(this);
    engine::runtime::Weak<Figure> weak(figure);
    figure->onTouchBegin().set([self, weak](engine::ui::EventContext& e) {
        auto* f = weak.get();
        auto* ui = self ? self->view() : nullptr;
        if (!f || !ui) return;
        // Captures the touch so that its end still reaches this figure when the finger has left
        // it.
        e.captureTouch();
        // While it is held, the figure belongs to the room's root component and not to the pet
        // area; onDrop puts it back.
        moveInto(*f, *ui);
        // The end handler is set only once a touch has begun, and onDrop clears it, so each drop
        // needs its own touch begin.
        f->onTouchEnd().set([self, weak](engine::ui::EventContext&) {
            if (self && weak) self->onDrop(*weak.get());
        });
    });
    itemList.emplace_back(figure);
}

void PetCottageUIView::renderItem(Figure& figure, const PetCottageCxtData::PetItemCxtData& item) {
    SCRIPT_HOOK(PetCottageUIView, renderItem, figure, item);
    if (figure.cType) figure.cType->setSelectedIndex(0);
    drawFigure(figure, item);
}

void PetCottageUIView::onDrop(Figure& figure) {
    SCRIPT_HOOK(PetCottageUIView, onDrop, figure);
    auto* ui = view();
    const auto slot = slotOf(figure);
    // Comes before the early return, so the drag ends even when the drop cannot be handled.
    if (auto* root = engine::ui::Ui::current()) root->root().stopDrag(figure);
    if (!ui || !ui->mc_pets || !slot) return;
    // Must come before x and y are read: slot places are in the pet area's coordinates, and the
    // held figure is still in those of the room.
    moveInto(figure, *ui->mc_pets);
    const auto& root = engine::ui::Ui::get().root();
    const float w = figure.width();
    const float h = figure.height();
    // Keeps the figure its own width away from either edge: 100 wide in a root of 1000, x stays
    // within 100 to 900. The max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow; in a root of 150 both bounds are 100.
    const float x = std::clamp(figure.x(), w, std::max(w, root.width() - w));
    const float y = std::clamp(figure.y(), h, std::max(h, root.height() - h));
    figure.setPosition(x, y);
    const bool guide = PetCottageCxtData::guidePlaying();
    // Saved before any merge is asked for, so the pet has its new place even if no merge follows.
    // During a guide the slot keeps its old place.
    if (!guide) slot->pos = {x, y};
    std::vector<std::pair<float, Figure*>> candidates;
    for (auto& weak : itemList) {
        auto* other = weak.get();
        const auto otherSlot = other && other != &figure ? slotOf(*other) : nullptr;
        // Only a figure of the same pet number can be a merge target. The dropped figure itself
        // and handles whose figure is gone give a null slot and are passed over.
        if (!otherSlot || otherSlot->petData.petNo != slot->petData.petNo) continue;
        // The figures must overlap on both axes, measured from the clamped place. With both 100
        // wide, an x distance of 99 counts and 100 does not.
        if (std::abs(x - other->x()) < (other->width() + w) / 2 &&
            std::abs(y - other->y()) < (other->height() + h) / 2)
            candidates.emplace_back(std::hypot(x - other->x(), y - other->y()), other);
    }
    // The nearest overlapping figure wins: one at 30 across and 40 down is 50 away and comes
    // before one at 60.
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    figure.onTouchEnd().clear();
    if (!candidates.empty()) {
        const auto target = slotOf(*candidates.front().second);
        // The dropped pet goes first and the target second. Neither figure is removed here; that
        // waits for onBatchUpdate.
        if (contextData)
            contextData->PetComposeReq(slot->petData.petId, target->petData.petId, slot->petData.petNo);
    } else if (guide) {
        // With no merge during a guide, the figure returns to the place its slot still holds.
        figure.setPosition(slot->pos.x, slot->pos.y);
    }
}

void PetCottageUIView::onBatchUpdate() {
    SCRIPT_HOOK(PetCottageUIView, onBatchUpdate);
    if (!contextData) return;
    for (const auto petId : contextData->currentDelList) {
        // Each id gets a fresh search, so the erase below cannot leave a stale iterator in use. An
        // id with no figure here is skipped.
        const auto it = std::find_if(itemList.begin(), itemList.end(), [petId](const auto& weak) {
            const auto slot = weak ? slotOf(*weak.get()) : nullptr;
            return slot && slot->petData.petId == petId;
        });
        if (it == itemList.end()) continue;
        if (auto* figure = it->get()) removeItem(*figure);
        itemList.erase(it);
    }
    // New figures come after the removals. Both lists are only read here, not emptied.
    for (const auto& slot : contextData->newPetList) addPetItem(slot);
    counterTexts();
}

void PetCottageUIView::reclaimObject() {
    SCRIPT_HOOK(PetCottageUIView, reclaimObject);
    destroyFigures(itemList);
}

void PetCottageUIView::HideWindow(std::function<void()> action) {
    SCRIPT_HOOK(PetCottageUIView, HideWindow, action);
    // The figures can be thrown away on hiding because pets and places live in the slots; the next
    // onDisplayUI builds them again.
    reclaimObject();
    UIWindowBase::HideWindow(std::move(action));
}

void PetCottageUIView::HideWindowDirectly() {
    SCRIPT_HOOK(PetCottageUIView, HideWindowDirectly);
    reclaimObject();
    UIWindowBase::HideWindowDirectly();
}

void PetCottageUIView::back() {
    SCRIPT_HOOK(PetCottageUIView, back);
    UIWindowBase::back();
    // Comes last, and nothing after it touches the room, which this call may end.
    if (auto* windows = vell::ui::UIMgr::getInstance()) DestroyPet(*windows);
}

void PetCottageUIView::DestroyWindow() {
    SCRIPT_HOOK(PetCottageUIView, DestroyWindow);
    destroyRoom(*this);
}

void PetCottageUIView::ResetWindow() {
    SCRIPT_HOOK(PetCottageUIView, ResetWindow);
    if (view()) UIWindowBase::ResetWindow();
}

void RarePetCottageUIView::SetWindowId() {
    SCRIPT_HOOK(RarePetCottageUIView, SetWindowId);
    setID(ViewType::RarePet);
}

void RarePetCottageUIView::InitWindowData() {
    SCRIPT_HOOK(RarePetCottageUIView, InitWindowData);
    roomSettings(*this);
}

void RarePetCottageUIView::InitWindow() {
    SCRIPT_HOOK(RarePetCottageUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    loadBackground(*ui, "ui/pet/bg/2");
    bindCommon(*this, *ui, 702);
    if (ui->btn_get) {
        bindButton(*ui->btn_get, ViewType::PetAdopt);
        // The shift is relative to the present place, so this must run once for a view: a button
        // at 600 moves to 610, and a second run would take it to 620.
        ui->btn_get->setY(ui->btn_get->y() + 10);
    }
    if (ui->btn_look)
        ui->btn_look->onClick().set([](engine::ui::EventContext&) {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showPetCottage(*windows, true);
        });
}

void RarePetCottageUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RarePetCottageUIView, ShowWindow, data);
    vell::ui::adoptModel(contextData, data);
    auto* ui = view();
    if (ui && contextData) {
        drawTexts(*ui, *contextData);
        // The counter is drawn here and not in onDisplayUI, so a call of onDisplayUI alone leaves
        // the old numbers, unlike in the ordinary room.
        drawCounter(*ui, *contextData);
        if (ui->cType) ui->cType->setSelectedIndex(1);
    }
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void RarePetCottageUIView::onDisplayUI() {
    SCRIPT_HOOK(RarePetCottageUIView, onDisplayUI);
    reclaimObject();
    auto* ui = view();
    if (!ui || !contextData) return;
    engine::runtime::Weak<RarePetCottageUIView> self(this);
    for (const auto& slot : contextData->petPosList) {
        if (slot->status != PetCottageCxtData::PosStatus::Using) continue;
        bool fresh = false;
        auto* figure = takeFigure(*ui, "petItem", fresh);
        if (!figure) continue;
        if (fresh) renderItem(*figure, slot->petData);
        placeFigure(*figure, slot);
        engine::runtime::Weak<Figure> weak(figure);
        figure->onTouchBegin().set([self, weak](engine::ui::EventContext& e) {
            auto* f = weak.get();
            auto* ui = self ? self->view() : nullptr;
            if (!f || !ui) return;
            e.captureTouch();
            moveInto(*f, *ui);
        });
        // Set once beside the begin handler, since this room's onDrop does not clear it.
        figure->onTouchEnd().set([self, weak](engine::ui::EventContext&) {
            if (self && weak) self->onDrop(*weak.get());
        });
        // The id is copied into the handler, so a click needs neither the slot nor the room.
        const auto petId = slot->petData.petId;
        figure->onClick().set([petId](engine::ui::EventContext&) {
            if (auto* windows = vell::ui::UIMgr::getInstance())
                windows->ShowWindow(ViewType::PetStarUpGrade, std::vector<std::any>{petId});
        });
        itemList.emplace_back(figure);
    }
}

void RarePetCottageUIView::renderItem(Figure& figure, const PetCottageCxtData::PetItemCxtData& item) {
    SCRIPT_HOOK(RarePetCottageUIView, renderItem, figure, item);
    if (figure.cType) figure.cType->setSelectedIndex(1);
    drawFigure(figure, item);
    // The star count is used directly as the page index of cLevel.
    if (auto* stars = Bnd::as<Bnd::game::UIHeroStarMc>(figure.mc_star); stars && stars->cLevel)
        stars->cLevel->setSelectedIndex(item.star);
    // Must follow the first choice of page, which it overrides: a pet with 3 stars stays on page
    // 1, one with 0 stars ends on page 0.
    if (item.star == 0 && figure.cType) figure.cType->setSelectedIndex(0);
}

void RarePetCottageUIView::onDrop(Figure& figure) {
    SCRIPT_HOOK(RarePetCottageUIView, onDrop, figure);
    auto* ui = view();
    const auto slot = PetCottageUIView::slotOf(figure);
    if (auto* root = engine::ui::Ui::current()) root->root().stopDrag(figure);
    if (!ui || !ui->mc_pets || !slot) return;
    moveInto(figure, *ui->mc_pets);
    // Read after the move back, so the place is in the pet area's coordinates. It is stored as
    // dropped, with no clamping, guide check or merge.
    slot->pos = {figure.x(), figure.y()};
}

void RarePetCottageUIView::reclaimObject() {
    SCRIPT_HOOK(RarePetCottageUIView, reclaimObject);
    destroyFigures(itemList);
}

void RarePetCottageUIView::HideWindow(std::function<void()> action) {
    SCRIPT_HOOK(RarePetCottageUIView, HideWindow, action);
    // The places saved by onDrop remain in the slots, so the figures return there on the next
    // display.
    reclaimObject();
    UIWindowBase::HideWindow(std::move(action));
}

void RarePetCottageUIView::HideWindowDirectly() {
    SCRIPT_HOOK(RarePetCottageUIView, HideWindowDirectly);
    reclaimObject();
    UIWindowBase::HideWindowDirectly();
}

void RarePetCottageUIView::DestroyWindow() {
    SCRIPT_HOOK(RarePetCottageUIView, DestroyWindow);
    destroyRoom(*this);
}

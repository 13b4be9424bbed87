/*
 * Shows the finished cooperations in two windows, drawing from models that already hold the final
 * texts and image paths. In the records window, rendering a row stores its index in the cell's
 * name, a click reads that index back, and selecteHero moves the highlight and fills the
 * side-by-side details. The success window draws one record and, once closed, hands control to the
 * callback of the model it showed. Both accept a new model in ShowWindow, dispose the one it
 * replaces, draw before the base class shows the window, and dispose the last model in
 * DestroyWindow.
 */
#include "game/apprentices/CooperationRecordViews.h"

#include <cstdlib>

#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using Row = EntrepreneurshipAlreadyView::Row;

namespace {

// Accepts a missing field, so a layout without one of the texts simply leaves it out.
void setLabel(engine::ui::TextField* field, const std::string& text) {
    if (field) GameTool::setTextLabel(*field, text);
}

// The image loader of a HeroImageMc component.
engine::ui::Loader* heroLoader(engine::ui::Component* mc) {
    // Gives null both for a missing component and for one without a loader_img child, so callers
    // need just one test before loading a picture.
    return mc ? Bnd::child<engine::ui::Loader>(mc, "loader_img") : nullptr;
}

}  // namespace

void EntrepreneurshipAlreadyView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, SetWindowId);
    setID(ViewType::EntrepreneurshipAlready);
}

void EntrepreneurshipAlreadyView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "EntrepreneurshipAlreadyView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void EntrepreneurshipAlreadyView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipAlreadyView>();
    if (!ui) return;
    // The handlers hold a weak handle and test it on each call, so a click that arrives after the
    // view is gone does nothing. Capturing this directly would leave them with a dangling pointer.
    engine::runtime::Weak<EntrepreneurshipAlreadyView> self(this);
    if (ui->list_hero)
        ui->list_hero->onClickItem().set([self](engine::ui::EventContext& e) {
            if (self) self->onItemClick(std::any_cast<engine::ui::UiObject*>(e.data));
        });
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
}

void EntrepreneurshipAlreadyView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, ShowWindow, data);
    // Data that is null or of another type fails the cast and leaves the present model in use.
    // With no model at all, the function returns before the base class shows anything.
    if (auto typed = std::dynamic_pointer_cast<EntrepreneurshipAlreadyCxtData>(data)) {
        // Disposing ends the old model's event registration. The comparison matters when the same
        // model is shown again: disposing it would empty its rows and stop it from receiving the
        // reply.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    curSelItem = {};
    // Lets the next rendering of row 0 select it, so a newly shown window starts with the first
    // record's details filled in.
    isReset = true;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void EntrepreneurshipAlreadyView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipAlreadyView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    setLabel(ui->txt_title, d.txt_title);
    // Until a reply with records has arrived, only the title and the background are drawn; the
    // captions of the two sides would otherwise stand beside empty values.
    if (d.listCount > 0) {
        if (ui->list_hero) {
            engine::runtime::Weak<EntrepreneurshipAlreadyView> self(this);
            GameTool::setList<Row>(*ui->list_hero, d.apprenticeList,
                                   [self](int32_t index, engine::ui::UiObject* item, Row row) {
                                       if (self) self->onDisPlayList(index, item, row);
                                   });
        }
        // The pairs hold pointers to the model's strings, so no text is copied while the captions
        // are set.
        for (auto [field, text] : {std::pair{ui->txt_coopTitle, &d.txt_coopTitle},
                                   std::pair{ui->txt_targetStudent, &d.txt_targetStudent},
                                   std::pair{ui->txt_myStudent, &d.txt_myStudent},
                                   std::pair{ui->txt_targetFashion, &d.txt_targetFashion},
                                   std::pair{ui->txt_myFashion, &d.txt_myFashion}})
            setLabel(field, *text);
    }
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.bgImage);
}

void EntrepreneurshipAlreadyView::onDisPlayList(int index, engine::ui::UiObject* item, const Row& row) {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, onDisPlayList, index, item, row);
    auto* cell = Bnd::as<Bnd::apprentice::UICooperationItem>(item);
    if (!cell) return;
    // The name is the cell's only link to its row: onItemClick turns it back into an index. It is
    // rewritten on each rendering, so a cell used for another row carries the new index.
    cell->setName(std::to_string(index));
    if (cell->cStar) cell->cStar->setSelectedIndex(row.cStar);
    if (cell->com_headIcon)
        if (auto* head = Bnd::child<engine::ui::Loader>(cell->com_headIcon, "img_head"))
            loadImge(*head, row.apprenticeIcon);
    // Row 0 is selected from here because its cell exists only once the list renders it. After the
    // first click isReset is false, and drawing row 0 again no longer pulls the selection back.
    if (isReset && index == 0)
        selecteHero(cell, index, row);
    else if (cell->cSelect)
        cell->cSelect->setSelectedIndex(0);
}

void EntrepreneurshipAlreadyView::onItemClick(engine::ui::UiObject* item) {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, onItemClick, item);
    auto* cell = Bnd::as<Bnd::apprentice::UICooperationItem>(item);
    if (!cell || !contextData) return;
    // Reads the index written by onDisPlayList, so a cell named "2" leads to the third row. The
    // bounds check covers a list that has become shorter since the cell was drawn.
    const auto index = std::atoi(cell->name().c_str());
    // Holding the shared list and copying the row keeps the data valid through the selection, even
    // if the model swaps its list in the meantime.
    const auto rows = contextData->apprenticeList;
    if (index < 0 || index >= static_cast<int>(rows->size())) return;
    const auto row = (*rows)[index];
    // Cleared before the test below, so even a click on the row already selected ends the
    // automatic selection of row 0.
    isReset = false;
    if (row.idx == count) return;
    if (row.idx == 0)
        if (auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipAlreadyView>(); ui && ui->list_hero)
            ui->list_hero->scrollToView(0);
    selecteHero(cell, row.idx, row);
}

void EntrepreneurshipAlreadyView::selecteHero(Bnd::apprentice::UICooperationItem* item, int index,
                                              const Row& row) {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, selecteHero, item, index, row);
    // The old highlight is removed before the new one is set. If both are the same cell, the
    // reverse order would leave it without a highlight.
    if (auto* before = curSelItem.get(); before && before->cSelect) before->cSelect->setSelectedIndex(0);
    count = index;
    if (item && item->cSelect) item->cSelect->setSelectedIndex(1);
    // The cell belongs to the list, so only a weak handle is kept; the next selection tests it
    // before switching its highlight off.
    curSelItem = engine::runtime::Weak<Bnd::apprentice::UICooperationItem>(item);
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipAlreadyView>();
    if (!ui) return;
    setLabel(ui->txt_myName, row.self_name);
    setLabel(ui->txt_targetName, row.other_name);
    setLabel(ui->txt_myFashionNum, row.self_fashion);
    setLabel(ui->txt_targetFashionNum, row.other_fashion);
    setLabel(ui->txt_coopTime, row.dateTime);
    setLabel(ui->txt_coopName, row.other_nickName);
    if (auto* img = heroLoader(ui->heroMC1)) loadImge(*img, row.selfImage);
    if (auto* img = heroLoader(ui->heroMC2)) loadImge(*img, row.otherImage);
}

void EntrepreneurshipAlreadyView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    if (auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipAlreadyView>()) {
        if (ui->list_hero) ui->list_hero->onClickItem().clear();
        if (ui->btn_back) unBindButton(*ui->btn_back);
    }
    // Dispose has to come before the reset, because it is what takes the model out of the event
    // registration; dropping the pointer alone does not run it from here.
    if (contextData) contextData->dispose();
    contextData.reset();
    curSelItem = {};
}

void EntrepreneurshipSuccessView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, SetWindowId);
    setID(ViewType::EntrepreneurshipSuccess);
}

void EntrepreneurshipSuccessView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "EntrepreneurshipSuccessView";
    effectSound = "spec_apprentice_Entrepreneurship";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    // Other windows stay as they are while this one is open, unlike the records window, which asks
    // for HideOtherWindow.
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void EntrepreneurshipSuccessView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipSuccessView>();
    if (!ui) return;
    engine::runtime::Weak<EntrepreneurshipSuccessView> self(this);
    // Both buttons close the window through back(), so the callback runs whichever one is pressed.
    // The braced list needs both fields to have the same pointer type.
    for (auto* button : {ui->btn_back, ui->btn_ok})
        if (button)
            bindButton(*button, [self] {
                if (self) self->back();
            });
}

void EntrepreneurshipSuccessView::back() {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, back);
    // The model may be replaced by the opener's callback (the next success): call the one shown.
    const auto shownModel = contextData;
    // Closing comes before the callback, so the opener can show the next window without this call
    // closing it afterwards. The local shared pointer also keeps the model alive if closing resets
    // contextData, as DestroyWindow does.
    UIWindowBase::back();
    if (shownModel && shownModel->closeCallBack) shownModel->callBack();
}

void EntrepreneurshipSuccessView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<EntrepreneurshipSuccessCxtData>(data)) {
        // Passing the model that is already shown must not dispose it, since that would empty
        // infoList and both info panels would be skipped.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Opened by its id alone: the texts without a record.
    if (!contextData) contextData = std::make_shared<EntrepreneurshipSuccessCxtData>(std::nullopt, nullptr);
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void EntrepreneurshipSuccessView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipSuccessView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    setLabel(ui->txt_success, d.txt_success);
    setLabel(ui->txt_time, d.dateTime);
    setLabel(ui->txt_fashion, d.txt_fashion);
    setLabel(ui->txt_fashionNum, d.value_fashion);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.bgImage);
    if (auto* img = heroLoader(ui->heroMC1)) loadImge(*img, d.myImg);
    if (auto* img = heroLoader(ui->heroMC2)) loadImge(*img, d.partnerImg);
    // The loop below reads indices 0 and 1, so exactly two entries are required. A model made
    // without a record has none, and the panels are then left untouched.
    if (d.infoList.size() != 2) return;
    // Matches each panel with its entry by position, own side first, as the model filled them. The
    // captions are the same for both panels; only the values and the name differ.
    for (auto [panel, info] :
         {std::pair{ui->mc_myInfo, &d.infoList[0]}, std::pair{ui->mc_partnerInfo, &d.infoList[1]}}) {
        if (!panel) continue;
        setLabel(panel->txt_label1, d.txt_xt);
        setLabel(panel->txt_label2, d.txt_level);
        setLabel(panel->txt_label3, d.txt_fashion);
        setLabel(panel->txt_value1, info->txt_value1);
        setLabel(panel->txt_value2, info->txt_value2);
        setLabel(panel->txt_value3, info->txt_value3);
        setLabel(panel->txt_name, info->txt_name);
    }
}

void EntrepreneurshipSuccessView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipSuccessView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    // The model is disposed while the pointer is still held and released at the end, so a later
    // ShowWindow without data builds an empty model instead of showing the old record.
    if (contextData) contextData->dispose();
    if (auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipSuccessView>(); ui && ui->btn_ok)
        unBindButton(*ui->btn_ok);
    contextData.reset();
}

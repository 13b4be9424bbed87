/*
 * Runs the window of open cooperation entries and the information panel inside it. ShowWindow
 * adopts or creates the model, builds the panel when hasStudent is 0, and has onDisplayUI fill the
 * icon list. Drawing icon 0 selects an entry when none is selected yet, and a later click goes
 * through onItemClick to the same selecteHero, which hands the id to the model. The panel is not
 * called by the window for its contents: it listens to the store under kInfoKey and redraws in
 * onDataChanged. Cell names carry the list index from drawing to clicking, so both sides must keep
 * that format.
 */
#include "game/apprentices/EntrepreneurshipNotyetView.h"

#include <cstdlib>

#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/items/ItemsLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Icon = EntrepreneurshipNotyetView::Icon;
using Status = EntrepreneurshipNotyetView::RequestStatus;

namespace {

void setLabel(engine::ui::TextField* field, const std::string& text) {
    if (field) GameTool::setTextLabel(*field, text);
}

// A binding may lack the controller; the page change is then dropped without notice.
void setPage(engine::ui::Controller* c, int page) {
    if (c) c->setSelectedIndex(page);
}

// Gives null for a null component, for a path that finds no child and for a child that is not a
// Loader, so callers need a single test.
engine::ui::Loader* loaderOf(engine::ui::Component* mc, const char* path) {
    return mc ? dynamic_cast<engine::ui::Loader*>(mc->getChildByPath(path)) : nullptr;
}

}  // namespace

EntrepreneurshipInfo::EntrepreneurshipInfo(Bnd::apprentice::UIEntrepreneurshipInfo* binding)
    : BaiscViewController(binding) {
    // The binding to the store is made during construction, so the panel follows the selected
    // entry from the moment it exists.
    initUI();
}

void EntrepreneurshipInfo::initUI() {
    SCRIPT_HOOK(EntrepreneurshipInfo, initUI);
    bindProperty<Model>(
        EntrepreneurshipNotyetCxtData::kInfoKey,
        [this](const Model& last, const Model& current, bool first) { onDataChanged(last, current, first); });
}

// Runs on each change of the published panel model. The model is stored before the null test, so a
// null one also clears cxtData, and the later steps then leave the fields as they were.
// changeBtnTitle and onDisplayUI read cxtData and not the argument, which is why the assignment
// has to come first.
void EntrepreneurshipInfo::onDataChanged(const Model& last, const Model& current, bool first) {
    SCRIPT_HOOK(EntrepreneurshipInfo, onDataChanged, last, current, first);
    cxtData = current;
    if (!ui || !cxtData) return;
    const auto& d = *cxtData;
    // Gender counts from 1 and pages from 0: gender 1 opens page 0, gender 2 opens page 1.
    setPage(ui->cGender, d.gender - 1);
    setPage(ui->cStatus, d.status);
    changeBtnTitle(d.status);
    // Copied into locals so that the click handlers hold plain values: a click acts on the entry
    // that was shown when the handler was set, even if cxtData has been replaced or reset since.
    const auto id = d.curId;
    const auto status = d.status;
    const auto itemId = d.requestItemId;
    // The publish dialog and the browse window take the entry's id.
    if (ui->btn_release)
        ui->btn_release->onClick().set([id](engine::ui::EventContext&) {
            if (auto* windows = UIMgr::getInstance()) showPusherEntrepreneurship(*windows, id);
        });
    if (ui->btn_recruiting)
        ui->btn_recruiting->onClick().set([id](engine::ui::EventContext&) {
            if (auto* windows = UIMgr::getInstance()) showRecruitPartnersView(*windows, id);
        });
    if (ui->btn_cancel)
        ui->btn_cancel->onClick().set(
            [this, status, id, itemId](engine::ui::EventContext&) { SetBtnCallBack(status, id, itemId); });
    if (ui->txt_cdNum) {
        if (d.publishTimer) {
            // The label callback can be called after the text field is gone; through the weak
            // reference it then finds null and writes nothing.
            engine::runtime::Weak<engine::ui::TextField> label(ui->txt_cdNum);
            d.publishTimer->addLabel(
                [label](const std::string& text) {
                    if (auto* t = label.get()) t->setText(text);
                },
                [this](const std::any& param) { onPublishTimer(param); }, {},
                [](std::int32_t seconds) {
                    return vell::core::kpUtility::getTimeStringFromSeconds(seconds);
                });
        } else {
            // An entry without a timer must blank the field, or the countdown of the entry shown
            // before would stay on screen.
            ui->txt_cdNum->setText("");
        }
    }
    onDisplayUI();
}

// Writes the texts that do not depend on the status. The title of btn_cancel is left out here
// because changeBtnTitle picks it by status.
void EntrepreneurshipInfo::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipInfo, onDisplayUI);
    if (!ui || !cxtData) return;
    const auto& d = *cxtData;
    // The table below stores pointers to strings, so this value needs a named local that lives
    // until the loop ends. A missing refuseName becomes an empty text and clears the name of an
    // earlier entry.
    const std::string refused = d.refuseName.value_or("");
    for (auto [field, text] :
         {std::pair{ui->txt_level, &d.txt_level}, std::pair{ui->txt_fashion, &d.txt_fashion},
          std::pair{ui->txt_teacher, &d.txt_teacher}, std::pair{ui->txt_giveName, &d.value_giveName},
          std::pair{ui->txt_tips, &d.txt_tips}, std::pair{ui->txt_targetName, &refused},
          std::pair{ui->value_title, &d.value_title}, std::pair{ui->value_fashion, &d.value_fashion},
          std::pair{ui->value_teacher, &d.value_teacher}, std::pair{ui->value_intimacy, &d.value_intimacy}})
        setLabel(field, *text);
    if (ui->btn_release) ui->btn_release->setTitle(d.btn_fbcy);
    if (ui->btn_recruiting) ui->btn_recruiting->setTitle(d.btn_zhhr);
}

// Gives the shared button the wording of what SetBtnCallBack will do: withdraw for publish,
// acknowledge for reject and timeOut. Other states get an empty title, matching the callback,
// which does nothing for them. A change to one switch needs the same change in the other.
void EntrepreneurshipInfo::changeBtnTitle(int status) {
    SCRIPT_HOOK(EntrepreneurshipInfo, changeBtnTitle, status);
    if (!ui || !ui->btn_cancel || !cxtData) return;
    switch (static_cast<Status>(status)) {
        case Status::publish:
            ui->btn_cancel->setTitle(cxtData->txt_cancel);
            break;
        case Status::reject:
        case Status::timeOut:
            ui->btn_cancel->setTitle(cxtData->txt_ok);
            break;
        default:
            ui->btn_cancel->setTitle("");
            break;
    }
}

// Acts on the status captured when the button was set up. A rejected or timed-out offer is reset
// at once with ResetWaitStatusReq; a published one first opens a dialog that shows the refund, and
// wait and success fall through to no action.
void EntrepreneurshipInfo::SetBtnCallBack(int status, std::int64_t id, std::int32_t itemId) {
    SCRIPT_HOOK(EntrepreneurshipInfo, SetBtnCallBack, status, id, itemId);
    auto* mgr = ApprenticeDataMgr::getInstance();
    if (!mgr) return;
    switch (static_cast<Status>(status)) {
        case Status::reject:
        case Status::timeOut:
            mgr->ResetWaitStatusReq(id);
            break;
        case Status::publish: {
            auto* windows = UIMgr::getInstance();
            if (!windows || !cxtData) return;
            // The count is 0 when the entry's title does not ask for this item, and the refund
            // text is then made from 0.
            const auto count = apprentices::getItemCountByItemId(id, itemId);
            showReturnItemView(*windows, itemId, apprentices::refundText(itemId, count),
                               cxtData->txt_cancelRequest, cxtData->txt_cancelRequestTips, [id] {
                                   // The withdrawal is sent only from the dialog's callback, so
                                   // opening the dialog changes nothing by itself. The callback
                                   // keeps just the id and asks for the manager again, since the
                                   // dialog can outlast this panel.
                                   if (auto* m = ApprenticeDataMgr::getInstance()) m->CancelPublishReq(id);
                               });
            break;
        }
        default:
            break;
    }
}

// Passed to the timer by onDataChanged; puts a fixed zero clock in the field whatever param holds.
void EntrepreneurshipInfo::onPublishTimer(const std::any& param) {
    SCRIPT_HOOK(EntrepreneurshipInfo, onPublishTimer, param);
    if (ui && ui->txt_cdNum) ui->txt_cdNum->setText("00:00:00");
}

void EntrepreneurshipInfo::dispose() {
    SCRIPT_HOOK(EntrepreneurshipInfo, dispose);
    // Unbinding comes first, so that a change in the store cannot bring a model back through
    // onDataChanged after cxtData is reset.
    unBindProperty(EntrepreneurshipNotyetCxtData::kInfoKey);
    if (ui)
        for (auto* button : {ui->btn_release, ui->btn_recruiting, ui->btn_cancel})
            if (button) button->onClick().clear();
    cxtData.reset();
    BaiscViewController::dispose();
}

void EntrepreneurshipNotyetView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, SetWindowId);
    setID(ViewType::EntrepreneurshipNotyet);
}

void EntrepreneurshipNotyetView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "EntrepreneurshipNotyetView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Attaches the handlers that stay for the life of the window; DestroyWindow takes off these same
// three. They hold a weak reference to the window, except the training button, which needs nothing
// from it.
void EntrepreneurshipNotyetView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>();
    if (!ui) return;
    engine::runtime::Weak<EntrepreneurshipNotyetView> self(this);
    if (ui->list_hero)
        ui->list_hero->onClickItem().set([self](engine::ui::EventContext& e) {
            // The cast needs the event data to hold exactly a UiObject pointer; std::any_cast
            // throws for another type, a pointer to a derived class included.
            if (self) self->onItemClick(std::any_cast<engine::ui::UiObject*>(e.data));
        });
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_trainApprentice)
        bindButton(*ui->btn_trainApprentice, [] {
            if (auto* windows = UIMgr::getInstance()) showApprenticeTrain(*windows, 0);
        });
}

void EntrepreneurshipNotyetView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, ShowWindow, data);
    // Null data or a model of another type leaves typed null, and the present model is kept. A
    // different model replaces the old one, which is disposed first; the same object passed again
    // must not be disposed, hence the comparison.
    if (auto typed = std::dynamic_pointer_cast<EntrepreneurshipNotyetCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Shown again after a direct hide disposed the model: the entries are read anew.
    if (!contextData || contextData->disposed())
        contextData = std::make_shared<EntrepreneurshipNotyetCxtData>();
    curSelItem = {};
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>();
    if (!ui) return;
    // The panel is built once, and only for a model with hasStudent 0. It exists before
    // onDisplayUI runs, so it is already listening when the list selects its first icon.
    if (!infoView && contextData->hasStudent == 0 && ui->mc_info)
        infoView = std::make_unique<EntrepreneurshipInfo>(ui->mc_info);
    // The bubble starts hidden because onBatchUpdate returns early when hasStudent is not 0 and
    // would otherwise leave its old visibility.
    if (ui->img_dialogBg) ui->img_dialogBg->setVisible(false);
    if (ui->txt_dialog) ui->txt_dialog->setVisible(false);
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void EntrepreneurshipNotyetView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>();
    if (!ui || !contextData) return;
    setLabel(ui->txt_title, contextData->txt_title);
    // Cleared before the list is filled: onDisPlayList makes the first selection only while no
    // cell is selected.
    curSelItem = {};
    if (ui->list_hero) {
        engine::runtime::Weak<EntrepreneurshipNotyetView> self(this);
        // An icon is its entry: an entry that leaves the list takes the list's choice with it.
        ui->list_hero->setItemKey([self](int index) {
            // The key can be asked for when the window or model is gone or the list has shrunk, so
            // an index out of range gives an empty key: with 3 icons, index 3 yields "" while 0 to
            // 2 yield their ids.
            const auto* icons = self && self->contextData ? self->contextData->apprenticeList.get() : nullptr;
            return icons && index >= 0 && index < static_cast<int>(icons->size())
                       ? std::to_string((*icons)[static_cast<std::size_t>(index)].apprenticeId)
                       : std::string();
        });
        GameTool::setList<Icon>(*ui->list_hero, contextData->apprenticeList,
                                [self](int32_t index, engine::ui::UiObject* item, Icon icon) {
                                    if (self) self->onDisPlayList(index, item, icon);
                                });
    }
    onBatchUpdate();
}

// Redraws what hangs on the model as a whole, without refilling the list. With hasStudent other
// than 0 only the page and the background are set, as the rest belongs to the page with entries.
void EntrepreneurshipNotyetView::onBatchUpdate() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, onBatchUpdate);
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    setPage(ui->cHasApprentice, d.hasStudent);
    auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg);
    if (bg) bg->loadImg(d.apprenticeBg);
    if (d.hasStudent != 0) return;
    if (ui->mc_info) ui->mc_info->setVisible(true);
    if (auto* img = loaderOf(ui->com_heroImg, "loader_img")) loadImge(*img, d.apprenticeImage);
    // The bubble belongs to a published offer alone. With curRequestStatus 1 it shows
    // txt_requestDialog1 if partnerInfo is set and txt_requestDialog2 if not; with 2 it is hidden.
    const bool bubble = d.curRequestStatus == static_cast<int>(Status::publish);
    if (ui->img_dialogBg) ui->img_dialogBg->setVisible(bubble);
    if (ui->txt_dialog) {
        ui->txt_dialog->setVisible(bubble);
        if (bubble) setLabel(ui->txt_dialog, d.partnerInfo ? d.txt_requestDialog1 : d.txt_requestDialog2);
    }
    // Only the selected cell is repainted, from the model's current data; the other cells keep
    // what onDisPlayList last drew.
    if (auto* selected = curSelItem.get())
        if (auto icon = d.getCurrentData()) updateItem(selected, *icon);
}

void EntrepreneurshipNotyetView::onDisPlayList(int index, engine::ui::UiObject* item, const Icon& icon) {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, onDisPlayList, index, item, icon);
    auto* cell = Bnd::as<Bnd::apprentice::UIEntrepreneurIconItem>(item);
    if (!cell || !contextData) return;
    // onItemClick reads this name back to find the icon, so it must stay the bare decimal index.
    cell->setName(std::to_string(index));
    updateItem(cell, icon);
    // Only the first cell starts the selection, and only when there is none, so redrawing the list
    // does not override a choice. The id comes from the model's curID and not from the icon.
    if (index == 0 && !curSelItem) selecteHero(cell, contextData->curID, 0);
    // Written for both cases, so that a cell drawn again for another icon does not keep an old
    // selection mark.
    setPage(cell->cSelect, cell == curSelItem.get() ? 1 : 0);
}

void EntrepreneurshipNotyetView::updateItem(Bnd::apprentice::UIEntrepreneurIconItem* item, const Icon& icon) {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, updateItem, item, icon);
    if (!item) return;
    setPage(item->cStar, icon.cStar);
    setPage(item->cRequest, AnalysisRequestStatus(icon.status));
    setLabel(item->vaule_fashion, icon.value_fashion);
    if (auto* head = loaderOf(item->com_headIcon, "img_head")) loadImge(*head, icon.apprenticeIcon);
}

void EntrepreneurshipNotyetView::onItemClick(engine::ui::UiObject* item) {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, onItemClick, item);
    auto* cell = Bnd::as<Bnd::apprentice::UIEntrepreneurIconItem>(item);
    if (!cell || !contextData) return;
    // atoi gives 0 for text that is not a number, so the range check alone would not catch a
    // foreign name; it would count as icon 0.
    const auto index = std::atoi(cell->name().c_str());
    // Holding the shared pointer and copying the icon keeps both valid while selecteHero calls
    // into the model that owns the list.
    const auto icons = contextData->apprenticeList;
    if (index < 0 || index >= static_cast<int>(icons->size())) return;
    const auto icon = (*icons)[index];
    // count holds the idx of the selected icon, so a second click on it does nothing.
    if (icon.idx == count) return;
    if (icon.idx == 0)
        if (auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>(); ui && ui->list_hero)
            ui->list_hero->scrollToView(0);
    selecteHero(cell, icon.apprenticeId, icon.idx);
}

// Moves the selection in a fixed order: the old cell is unmarked while curSelItem still points to
// it, the model is told the new id, then the new cell is marked and remembered. A null item still
// moves the model but leaves no cell selected.
void EntrepreneurshipNotyetView::selecteHero(Bnd::apprentice::UIEntrepreneurIconItem* item, std::int64_t id,
                                             int idx) {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, selecteHero, item, id, idx);
    if (auto* before = curSelItem.get()) setPage(before->cSelect, 0);
    count = idx;
    if (contextData) contextData->setCurSelectePos(id, false);
    if (item) setPage(item->cSelect, 1);
    curSelItem = engine::runtime::Weak<Bnd::apprentice::UIEntrepreneurIconItem>(item);
    // The list's own choice is the same icon, so that one icon looks chosen.
    auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>();
    // The child index has meaning only for a direct child of this list, so the parent is checked
    // first.
    if (ui && ui->list_hero && item && item->parent() == ui->list_hero)
        ui->list_hero->setSelectedIndex(ui->list_hero->getChildIndex(*item));
}

// Turns an offer status into a page of the icon's mark: 1 gives 1, 2 and 3 both give 2, while 0
// and 4 give 0. A status outside 0 to 4 leaves requestStatus alone and returns the result of the
// call before.
int EntrepreneurshipNotyetView::AnalysisRequestStatus(int status) {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, AnalysisRequestStatus, status);
    static constexpr int kMarks[] = {0, 1, 2, 2, 0};
    if (status >= 0 && status < 5) requestStatus = kMarks[status];
    return requestStatus;
}

void EntrepreneurshipNotyetView::HideWindowDirectly() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, HideWindowDirectly);
    // The disposed model stays in contextData; ShowWindow recognises it by disposed() and makes a
    // fresh one.
    if (contextData) contextData->dispose();
    UIWindowBase::HideWindowDirectly();
}

void EntrepreneurshipNotyetView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipNotyetView, DestroyWindow);
    // The panel and the handlers are released before the base class destroys the window, because
    // both still reach into its bindings.
    if (infoView) infoView->dispose();
    infoView.reset();
    if (auto* ui = getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>()) {
        if (ui->list_hero) ui->list_hero->onClickItem().clear();
        for (auto* button : {ui->btn_back, ui->btn_trainApprentice})
            if (button) unBindButton(*button);
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
    curSelItem = {};
}

/*
 * Draws the applications window with its fold-out partner panel, and the window of failed
 * requests. In the first, onDisplayUI fills the list from the model, a row's open button runs
 * toggle, and toggle hands the application's id and title to CooperationInfo::SetData. The panel
 * then offers the player's waiting apprentices of that title with their cost items, and agree
 * sends the chosen pair through ApprenticeDataMgr. Rows carry their list index as their name,
 * which is how the panel's click handlers find the data again. Handlers hold weak references,
 * since a view or row can be gone when they run.
 */
#include "game/apprentices/CooperationRequestViews.h"

#include <cstdlib>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// Status of an apprentice who is still free to be offered; checked when the candidates are listed
// and again when the player agrees.
constexpr int kWait = 0;

// Accepts a null controller, so callers can pass optional ones without checking.
void setPage(engine::ui::Controller* c, int page) {
    if (c) c->setSelectedIndex(page);
}

// Gives null if the component is missing, the path finds no child or the child is no Loader, so
// one check at the caller covers all three.
engine::ui::Loader* loaderOf(engine::ui::Component* mc, const char* path) {
    return mc ? dynamic_cast<engine::ui::Loader*>(mc->getChildByPath(path)) : nullptr;
}

// The "status" page of a row's open button.
void setOpenPage(engine::ui::Button* button, int page) {
    setPage(Bnd::controller(button, "status"), page);
}

// A request row shows its panel below the request on its open page: the row is as tall as what it
// shows, so the rows below make room for the panel and the list's scroll length follows.
void showPanel(Bnd::apprentice::UIEntrepreneurReqItem& row, int page) {
    // With mc_info at y 120 and 300 high, page 0 makes the row 120 high and page 1 makes it 420.
    setPage(row.cStatus, page);
    if (row.mc_info) row.setHeight(row.mc_info->y() + (page == 1 ? row.mc_info->height() : 0.f));
}

// The index a list row was drawn for (its name).
int rowIndex(engine::ui::UiObject* item) {
    // Relies on the render methods having named the row: atoi reads a name that is not a number as
    // 0, which would point to the first row. A null item gives -1.
    return item ? std::atoi(item->name().c_str()) : -1;
}

// Looks up the data behind a clicked row, or null when the index is outside the vector: with three
// rows, index 3 gives null. The pointer goes into the vector itself and is valid only until that
// vector changes.
template <class T>
const T* rowData(engine::ui::UiObject* item, const std::vector<T>& rows) {
    const auto index = rowIndex(item);
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
}

}  // namespace

// The cooperation panel

void CooperationInfo::onConstructed() {
    SCRIPT_HOOK(CooperationInfo, onConstructed);
    UICooperationInfo::onConstructed();
}

// Prepares the panel for one application and runs again on each opening, so it must refresh
// everything that depends on the partner. The title in level decides which of the player's own
// apprentices may be offered.
void CooperationInfo::SetData(std::int64_t partnerid, std::int32_t level) {
    SCRIPT_HOOK(CooperationInfo, SetData, partnerid, level);
    partnerID = partnerid;
    partnerLv = level;
    // Must be set before SetApprenticeList, whose fill makes the first drawn row the selected one
    // while this flag is true.
    isReset = true;
    txt_itemTips = Language::getText("apprentice_txt_qxzdjhhcy");
    btn_tyhz = Language::getText("apprentice_btn_tyhz");
    if (btn_ok) {
        btn_ok->setTitle(btn_tyhz);
        engine::runtime::Weak<CooperationInfo> self(this);
        btn_ok->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->agree();
        });
    }
    GameTool::setOptionalLabel(txt_tips, txt_itemTips);
    SetApprenticeList();
    engine::runtime::Weak<CooperationInfo> self(this);
    onListItemClick = [self](engine::ui::EventContext& e) {
        if (self) self->onItemClick(e);
    };
    onListItemClick2 = [self](engine::ui::EventContext& e) {
        if (self) self->onItemClick2(e);
    };
    if (list_apprentice) list_apprentice->onClickItem().set(onListItemClick);
    if (list_item) list_item->onClickItem().set(onListItemClick2);
}

// Collects the waiting apprentices whose title equals partnerLv and preselects the first. The
// whole cooperation list is kept in cdList, the candidates in aIconList.
void CooperationInfo::SetApprenticeList() {
    SCRIPT_HOOK(CooperationInfo, SetApprenticeList);
    auto* mgr = ApprenticeDataMgr::getInstance();
    cdList = mgr ? mgr->getCooperationDataList() : std::vector<std::shared_ptr<CooperationData>>{};
    std::vector<ApprenticeIconData> candidates;
    int running = 0;
    for (const auto& entry : cdList) {
        const auto& d = entry->data;
        if (d.title() != partnerLv) continue;
        if (d.status() == kWait) {
            ApprenticeIconData icon;
            // idx counts the entries of the matching title, waiting or not, so it can differ from
            // the list position. With statuses 0, 1, 0 the candidates get idx 0 and 2 but stand in
            // rows 0 and 1. Use it to compare candidates, not to index aIconList.
            icon.idx = running;
            icon.cStar = apprentices::titlePage(d.title());
            icon.icon = apprentices::grownIcon(d.apprenticeno());
            icon.name = d.name();
            icon.fashion = Language::getText("txt_shishangli") +
                           vell::core::server::countText("CooperationDataMsg.fashion", d.fashion());
            const auto* row = JourneyDataMgr::getApprenticeTitle(d.title());
            const auto gender = JourneyDataMgr::getApprenticeGender(d.apprenticeno());
            // A title without a table row gives an empty pair of brackets instead of failing.
            icon.title =
                "(" + (row ? Language::getText(JourneyDataMgr::titleKey(*row, gender)) : std::string()) + ")";
            icon.id = d.id();
            candidates.push_back(std::move(icon));
        }
        // Counted for apprentices who are not waiting too; those of another title have already
        // been skipped above.
        ++running;
    }
    // Page 1 is the state without a candidate, page 0 the one with the lists.
    setPage(cType, candidates.empty() ? 1 : 0);
    // Without a candidate the panel keeps what an earlier fill left.
    if (candidates.empty()) return;
    aIconList = std::move(candidates);
    // Costs and labels are set for the first candidate here, while its highlight and
    // curApprenticeID follow when onDisplayApprentice draws the first row.
    SetItemList(aIconList.front().id);
    showCandidate(aIconList.front());
    if (list_apprentice) {
        engine::runtime::Weak<CooperationInfo> self(this);
        // The list works on its own copy of the rows, while clicks are looked up in aIconList;
        // both have the same order, so a row's name fits either.
        GameTool::setList<ApprenticeIconData>(
            *list_apprentice, std::make_shared<const std::vector<ApprenticeIconData>>(aIconList),
            [self](int32_t index, engine::ui::UiObject* item, ApprenticeIconData data) {
                if (self) self->onDisplayApprentice(index, item, data);
            });
    }
}

void CooperationInfo::showCandidate(const ApprenticeIconData& data) {
    GameTool::setOptionalLabel(txt_fashion, data.fashion);
    GameTool::setOptionalLabel(txt_name, data.name);
    GameTool::setOptionalLabel(txt_title, data.title);
}

// Loads the cost items of one apprentice and preselects the first, or 0 if there are none. The id
// is set even when the list component is missing, so agree has a value to send.
void CooperationInfo::SetItemList(std::int64_t curApprenticeId) {
    SCRIPT_HOOK(CooperationInfo, SetItemList, curApprenticeId);
    itemList = apprentices::costOptions(curApprenticeId);
    currentItemID = itemList.empty() ? 0 : itemList.front().itemId;
    // Forgets the selected row of the previous cost list, since its component may be drawn with
    // another option in the fill below.
    currentItem = {};
    if (!list_item) return;
    engine::runtime::Weak<CooperationInfo> self(this);
    GameTool::setList<PusherItemCxtData>(
        *list_item, std::make_shared<const std::vector<PusherItemCxtData>>(itemList),
        [self](int32_t index, engine::ui::UiObject* item, PusherItemCxtData data) {
            if (self) self->onDisplayItems(index, item, data);
        });
}

// Draws one candidate. The first one drawn after SetData takes the selection and clears isReset,
// so the rows after it are drawn unselected.
void CooperationInfo::onDisplayApprentice(int idx, engine::ui::UiObject* item,
                                          const ApprenticeIconData& data) {
    SCRIPT_HOOK(CooperationInfo, onDisplayApprentice, idx, item, data);
    auto* row = Bnd::as<Bnd::apprentice::UICooperationItem>(item);
    if (!row) return;
    // The name is the position in aIconList, not data.idx, because rowData uses it as an index.
    row->setName(std::to_string(idx));
    if (auto* head = loaderOf(row->com_headIcon, "img_head")) head->setUrl(data.icon);
    setPage(row->cStar, data.cStar);
    if (isReset) {
        isReset = false;
        setPage(row->cSelect, 1);
        curIcon = engine::runtime::Weak<Bnd::apprentice::UICooperationItem>(row);
        curApprenticeID = data.id;
        // Remembers the candidate's idx so that onItemClick can tell a click on the selected one
        // from a change.
        count = data.idx;
    } else {
        setPage(row->cSelect, 0);
    }
}

void CooperationInfo::onItemClick(engine::ui::EventContext& context) {
    SCRIPT_HOOK(CooperationInfo, onItemClick, context);
    // The event has to carry exactly a UiObject pointer; any_cast throws on another type.
    auto* item = std::any_cast<engine::ui::UiObject*>(context.data);
    const auto* data = rowData(item, aIconList);
    if (!data) return;
    // Copied because rowData returns a pointer into aIconList; the steps below then do not depend
    // on that vector staying unchanged.
    const auto candidate = *data;
    showCandidate(candidate);
    // A second click on the selected apprentice stops here; going on would rebuild the cost list
    // and throw away the item the player had picked.
    if (candidate.idx == count) return;
    if (candidate.idx == 0 && list_apprentice) list_apprentice->scrollToView(0);
    selecteApprentice(Bnd::as<Bnd::apprentice::UICooperationItem>(item), candidate.id, candidate.idx);
}

// Moves the highlight and reloads the costs, which depend on the apprentice. The old row is
// switched off before the new one is switched on, so the highlight survives if both are the same
// row.
void CooperationInfo::selecteApprentice(Bnd::apprentice::UICooperationItem* apprentice,
                                        std::int64_t apprenticeId, int idx) {
    SCRIPT_HOOK(CooperationInfo, selecteApprentice, apprentice, apprenticeId, idx);
    if (auto* before = curIcon.get()) setPage(before->cSelect, 0);
    count = idx;
    curApprenticeID = apprenticeId;
    if (apprentice) setPage(apprentice->cSelect, 1);
    curIcon = engine::runtime::Weak<Bnd::apprentice::UICooperationItem>(apprentice);
    SetItemList(apprenticeId);
}

// Draws one cost option. An option marked isSel goes through setItemSelected, so it replaces the
// first item that SetItemList had preselected; of several marked ones the last drawn wins.
void CooperationInfo::onDisplayItems(int idx, engine::ui::UiObject* item, const PusherItemCxtData& data) {
    SCRIPT_HOOK(CooperationInfo, onDisplayItems, idx, item, data);
    auto* row = Bnd::as<Bnd::common::UINeedItemOptionMc>(item);
    if (!row) return;
    row->setName(std::to_string(idx));
    if (row->btn_option1) row->btn_option1->setSelected(data.isSel);
    GameTool::setOptionalValue(row->txt_label, "[color=1]" + apprentices::ownedFirst(data.itemData.numLabel));
    if (row->mc_item && row->mc_item->loader_img) row->mc_item->loader_img->setUrl(data.itemData.icon);
    if (data.isSel) setItemSelected(row, data.itemId);
}

void CooperationInfo::onItemClick2(engine::ui::EventContext& context) {
    SCRIPT_HOOK(CooperationInfo, onItemClick2, context);
    auto* item = std::any_cast<engine::ui::UiObject*>(context.data);
    if (const auto* data = rowData(item, itemList))
        setItemSelected(Bnd::as<Bnd::common::UINeedItemOptionMc>(item), data->itemId);
}

// Keeps a single option ticked and records the id that agree sends. The former row is unticked
// first, so clicking the ticked option again leaves it ticked. A null row changes nothing and the
// former choice stands.
void CooperationInfo::setItemSelected(Bnd::common::UINeedItemOptionMc* item, std::int32_t itemId) {
    SCRIPT_HOOK(CooperationInfo, setItemSelected, item, itemId);
    if (!item) return;
    if (auto* before = currentItem.get(); before && before->btn_option1)
        before->btn_option1->setSelected(false);
    if (item->btn_option1) item->btn_option1->setSelected(true);
    currentItem = engine::runtime::Weak<Bnd::common::UINeedItemOptionMc>(item);
    currentItemID = itemId;
}

// Checks the choice against the manager's current data instead of the copy taken when the panel
// was filled, as the apprentice may have stopped waiting since.
void CooperationInfo::agree() {
    SCRIPT_HOOK(CooperationInfo, agree);
    auto* mgr = ApprenticeDataMgr::getInstance();
    if (!mgr) return;
    // An empty fill keeps the rows of an earlier application: the choice must fit this one.
    const auto entry = aIconList.empty() ? nullptr : mgr->getCooperationDataData(curApprenticeID);
    // If an apprentice of title 2 is left from an earlier application and this one needs title 3,
    // the title test fails and nothing is sent.
    if (!entry || entry->data.status() != kWait || entry->data.title() != partnerLv) {
        vell::core::DebugTool::LogError("apprentices: no waiting apprentice of title " +
                                        std::to_string(partnerLv) + " for cooperation " +
                                        std::to_string(partnerID));
        return;
    }
    // The panel does not wait for the outcome; the request model gets it in DealCooperationResp
    // and removes the row.
    mgr->DealCooperationReq(partnerID, true, curApprenticeID, currentItemID);
}

// Lets go of the portraits, the handlers and the cached rows while the child components still
// exist; the base dispose therefore comes last.
void CooperationInfo::dispose() {
    SCRIPT_HOOK(CooperationInfo, dispose);
    if (list_apprentice) {
        // Emptying the url makes each loader drop its portrait. Children that are not candidate
        // rows are passed over.
        for (int i = 0; i < list_apprentice->numChildren(); ++i)
            if (auto* row = dynamic_cast<Bnd::apprentice::UICooperationItem*>(list_apprentice->getChildAt(i)))
                if (auto* head = loaderOf(row->com_headIcon, "img_head")) head->setUrl("");
        list_apprentice->onClickItem().clear();
    }
    if (list_item) list_item->onClickItem().clear();
    if (btn_ok) btn_ok->onClick().clear();
    onListItemClick = nullptr;
    onListItemClick2 = nullptr;
    cdList.clear();
    aIconList.clear();
    itemList.clear();
    UICooperationInfo::dispose();
}

// The request window

void EntrepreneurshipRequestView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipRequestView, SetWindowId);
    setID(ViewType::EntrepreneurshipRequest);
}

void EntrepreneurshipRequestView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipRequestView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "EntrepreneurshipRequestView";
}

// Binds the two buttons; DestroyWindow unbinds the same pair, so a button added here has to be
// added there.
void EntrepreneurshipRequestView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipRequestView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<EntrepreneurshipRequestView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (!self) return;
            // The refusal of all is sent before hide, which later disposes the model.
            if (self->contextData) self->contextData->RejectAllCooperationReq();
            self->hide();
        });
}

// Accepts a new model, the current one again, or none. Only labels are filled in here: a new model
// has just asked the server for its applications, and the rows are drawn once the answer triggers
// a redraw.
void EntrepreneurshipRequestView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipRequestView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<EntrepreneurshipRequestCxtData>(data)) {
        // Disposing the replaced model ends its event registration. The comparison keeps a model
        // that is passed in a second time from being disposed while in use.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Opened by its id alone or shown again by the navigation: the applications are fetched anew.
    if (!contextData || contextData->disposed())
        contextData = std::make_shared<EntrepreneurshipRequestCxtData>(nullptr);
    if (auto* ui = view()) {
        GameTool::setOptionalLabel(ui->txt_title, contextData->title);
        GameTool::setOptionalLabel(ui->txt_msg, contextData->descript);
        if (ui->btn_ok) ui->btn_ok->setTitle(contextData->buttonLabel);
    }
    BasicMotionUIView::ShowWindow(contextData);
}

// Folds the open row, if it still exists, back to its closed height and button state. Harmless to
// call with no row open.
void EntrepreneurshipRequestView::collapseOpened() {
    if (auto* opened = openedItem.get()) {
        setOpenPage(opened->btno_open, 0);
        showPanel(*opened, 0);
    }
    openedItem = {};
}

void EntrepreneurshipRequestView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipRequestView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    // Has to come before the refill: a row component may be drawn for another application next and
    // must not keep the open panel or its height.
    collapseOpened();
    // Page 1 is shown when no application is left, for instance after the last row was dealt with.
    setPage(ui->cStatus, contextData->cooperateList.empty() ? 1 : 0);
    if (!ui->list) return;
    engine::runtime::Weak<EntrepreneurshipRequestView> self(this);
    GameTool::setList<Row>(*ui->list, std::make_shared<const std::vector<Row>>(contextData->cooperateList),
                           [self](int32_t index, engine::ui::UiObject* item, Row row) {
                               if (self) self->onRenderItem(index, item, row);
                           });
}

// Fills one application row and binds its buttons. The handlers capture the row data by value, so
// they keep acting on the application that was drawn even if cooperateList has changed by then.
void EntrepreneurshipRequestView::onRenderItem(int index, engine::ui::UiObject* item, const Row& data) {
    SCRIPT_HOOK(EntrepreneurshipRequestView, onRenderItem, index, item, data);
    auto* row = Bnd::as<Bnd::apprentice::UIEntrepreneurReqItem>(item);
    if (!row || !contextData) return;
    const auto& d = *contextData;
    row->setName(std::to_string(index));
    if (auto* sub = row->item) {
        GameTool::setOptionalValue(sub->txt_name, data.apprenticeName);
        GameTool::setOptionalLabel(sub->txt_source, d.sourceLabel);
        GameTool::setOptionalValue(sub->txt_source, data.name);
        GameTool::setOptionalLabel(sub->txt_title, d.levelLabel);
        GameTool::setOptionalValue(sub->txt_title, data.levelName);
        GameTool::setOptionalLabel(sub->txt_fashion, d.fashionLabel);
        GameTool::setOptionalValue(sub->txt_fashion, data.fathionValue);
        if (auto* icon = loaderOf(sub->mc_icon, "loader_img")) loadImge(*icon, data.image);
    }
    setOpenPage(row->btno_open, 0);
    engine::runtime::Weak<EntrepreneurshipRequestView> self(this);
    engine::runtime::Weak<Bnd::apprentice::UIEntrepreneurReqItem> weakRow(row);
    if (row->btno_open)
        row->btno_open->onClick().set([self, weakRow, data](engine::ui::EventContext&) {
            if (self) self->toggle(weakRow.get(), data);
        });
    if (row->btn_refuse)
        row->btn_refuse->onClick().set([self, data](engine::ui::EventContext&) {
            if (!self || !self->contextData) return;
            // Stored before sending because the answer to a refusal brings no record, and the
            // model then removes the row with this id.
            self->contextData->cooperateSuccessID = data.cooperationId;
            // A refusal offers no apprentice and no cost item, hence the two zeros.
            self->contextData->DealCooperationReq(data.cooperationId, false, 0, 0);
        });
}

// Keeps at most one row open. With A open, a click on B folds A and opens B; another click on B
// only folds it.
void EntrepreneurshipRequestView::toggle(Bnd::apprentice::UIEntrepreneurReqItem* item, const Row& data) {
    SCRIPT_HOOK(EntrepreneurshipRequestView, toggle, item, data);
    if (!item) return;
    // Read before collapseOpened, which clears openedItem; afterwards a click on the open row
    // could not be told from one on a closed row and would open it again.
    const bool wasOpen = openedItem.get() == item;
    collapseOpened();
    if (wasOpen) return;
    openedItem = engine::runtime::Weak<Bnd::apprentice::UIEntrepreneurReqItem>(item);
    // A row without a status controller counts as closed, so it is opened.
    const int page = (item->cStatus ? item->cStatus->selectedIndex() : 0) == 0 ? 1 : 0;
    showPanel(*item, page);
    setOpenPage(item->btno_open, 1);
    // The panel gets its data only when it is shown and only if the component was created as
    // CooperationInfo; otherwise the row opens without being filled.
    if (page == 1)
        if (auto* panel = dynamic_cast<CooperationInfo*>(item->mc_info))
            panel->SetData(data.cooperationId, data.level);
}

void EntrepreneurshipRequestView::hide() {
    SCRIPT_HOOK(EntrepreneurshipRequestView, hide);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    engine::runtime::Weak<EntrepreneurshipRequestView> self(this);
    // The closing step holds the model strongly but the view weakly: the callback still runs if
    // the view disappears during the close, and the view is not kept alive by it. The id is copied
    // for the same reason.
    auto model = contextData;
    const int id = ID();
    manager->HideWindow(id, [self, model, id] {
        auto* m = vell::ui::UICenterMasterManager::Instance();
        if (m) m->CloseWindow(id);
        // Runs after the window is closed and before the model is disposed, so the callback finds
        // the window closed and the model still usable.
        if (model) model->callBack();
        if (!self) return;
        // Its registration ends with the close; a window that a later one goes back to (the success
        // opened over it) is kept by the manager and shown again with a new model.
        if (self->contextData) self->contextData->dispose();
        if (m) m->DestroyWindow(id, false);
    });
}

// Undoes InitWindow and empties the list before the base class tears the window down, then gives
// up the model. When hide came first, that model has already been disposed, so its dispose can run
// twice.
void EntrepreneurshipRequestView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipRequestView, DestroyWindow);
    if (auto* ui = view()) {
        for (auto* button : {ui->btn_close, ui->btn_ok})
            if (button) unBindButton(*button);
        if (ui->list) ui->list->setNumItems(0);
    }
    openedItem = {};
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

// The failed requests

void EntrepreneurshipReqFaileView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, SetWindowId);
    setID(ViewType::EntrepreneurshipRequestFaile);
}

void EntrepreneurshipReqFaileView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    // Names the component inside the package and is spelled differently from the class, so
    // renaming the class must not touch it.
    componentName = "EntrepreneurshipReqFailView";
}

void EntrepreneurshipReqFaileView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<EntrepreneurshipReqFaileView> self(this);
    // The two buttons leave by different routes: this one through hide, the confirm button through
    // close.
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self) self->close();
        });
}

// Draws at once, because the model's constructor has already copied the failed requests and no
// server answer will trigger a redraw. Called without a model, it builds one from the manager's
// current list.
void EntrepreneurshipReqFaileView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<EntrepreneurshipReqFaileCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) contextData = std::make_shared<EntrepreneurshipReqFaileCxtData>();
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void EntrepreneurshipReqFaileView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_msg, d.descript);
    if (ui->btn_ok) ui->btn_ok->setTitle(d.buttonLabel);
    // Page 1 stands for an empty list, as in the request window.
    setPage(ui->cStatus, d.msgList.empty() ? 1 : 0);
    if (!ui->list) return;
    engine::runtime::Weak<EntrepreneurshipReqFaileView> self(this);
    GameTool::setList<Row>(*ui->list, std::make_shared<const std::vector<Row>>(d.msgList),
                           [self](int32_t index, engine::ui::UiObject* item, Row row) {
                               if (self) self->onRenderItem(index, item, row);
                           });
}

// Fills one failed request: the reason as heading, then the apprentice and the returned item. A
// request without a reward has an empty count and icon url, which are passed on as they are.
void EntrepreneurshipReqFaileView::onRenderItem(int index, engine::ui::UiObject* item, const Row& data) {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, onRenderItem, index, item, data);
    auto* row = Bnd::as<Bnd::apprentice::UIReqFaileItem>(item);
    if (!row || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(row->txt_title, data.title);
    GameTool::setOptionalValue(row->txt_name, data.apprenticeshipName);
    GameTool::setOptionalLabel(row->txt_name, d.apprenticeshipLabel);
    GameTool::setOptionalLabel(row->txt_label, d.backMoneyLabel);
    GameTool::setOptionalValue(row->txt_num, data.itemNums);
    GameTool::setOptionalValue(row->txt_source, data.name);
    GameTool::setOptionalLabel(row->txt_source, d.ObjectLabel);
    // The item icon sits in a typed component and is reached through its field, while the portrait
    // below is looked up by path; either one is skipped if it is missing.
    if (auto* icon = row->mc_item ? Bnd::as<Bnd::common::UIItemMc>(row->mc_item) : nullptr;
        icon && icon->loader_img)
        loadImge(*icon->loader_img, data.itemIcon);
    if (auto* icon = loaderOf(row->mc_icon, "loader_img")) loadImge(*icon, data.apprenticeshipImage);
}

void EntrepreneurshipReqFaileView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileView, DestroyWindow);
    if (auto* ui = view()) {
        for (auto* button : {ui->btn_close, ui->btn_ok})
            if (button) unBindButton(*button);
        // Setting the count to 0 removes the rows while the list still exists, before the base
        // class destroys the window.
        if (ui->list) ui->list->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Builds one row for each TC_ITEM entry of the title type, then subscribes to title_data, whose
 * records turn matching rows to held and give them a countdown. HonorDetailView draws the rows,
 * and a click on one opens the tip with that row's id, status, position and countdown. Row and tip
 * share the same countdown: the dialog's view-model disposes it, the tip merely lets go of it. In
 * both windows a context that is null or of another type leaves the previous view-model in place.
 */
#include "game/activities/ranks/HonorViews.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/TC_ITEM.pb.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/heroes/HeroGrowthText.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using Title = HonorDetailCxtData::TitleCxtData;

HonorDetailCxtData::HonorDetailCxtData() {
    titleList.clear();
    if (auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>())
        for (const auto& row : *rows) {
            if (row.item_type() != kTitleItemType) continue;
            Title title;
            title.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                              std::to_string(row.id()));
            title.id = row.id();
            titleList.push_back(std::move(title));
        }
    using Titles = std::shared_ptr<const std::vector<moraline::TitleData>>;
    // Subscribed after the loop because onTitleData only marks rows that already exist; with
    // titleList still empty, the held titles would match nothing.
    addPropertyChange<Titles>("title_data",
                              [this](const Titles&, const Titles& current, bool) { onTitleData(current); });
}

// Joins the player's titles to the table rows by id. A null list changes nothing, and a held id
// without a row in titleList is ignored.
void HonorDetailCxtData::onTitleData(const std::shared_ptr<const std::vector<moraline::TitleData>>& current) {
    SCRIPT_HOOK(HonorDetailCxtData, onTitleData, current);
    if (!current) return;
    const auto now = vell::core::TimeCounter::now();
    for (auto& title : titleList)
        for (const auto& held : *current) {
            if (held.titleid() != title.id) continue;
            title.status = 0;
            // The countdown gets the time remaining, not the end time: with expiretime 1000 and
            // now at 400 it is created with 600.
            title.leftTime =
                vell::core::TimeCounter::CreateTimer(static_cast<std::int64_t>(held.expiretime()) - now);
        }
}

// Countdowns are disposed before the list is cleared, since the rows hold the pointers needed to
// reach them. A second call finds an empty list and has no countdown left to dispose.
void HonorDetailCxtData::dispose() {
    SCRIPT_HOOK(HonorDetailCxtData, dispose);
    for (auto& title : titleList)
        if (title.leftTime) title.leftTime->dispose();
    titleList.clear();
    BaseWindowContextData::dispose();
}

void HonorDetailView::SetWindowId() {
    SCRIPT_HOOK(HonorDetailView, SetWindowId);
    setID(ViewType::MainRolerMile);
}

void HonorDetailView::InitWindowData() {
    SCRIPT_HOOK(HonorDetailView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HonorDetailView";
}

void HonorDetailView::InitWindow() {
    SCRIPT_HOOK(HonorDetailView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<HonorDetailView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

void HonorDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HonorDetailView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<HonorDetailCxtData>(context)) {
        // A replaced view-model is disposed here so its countdowns end with it. The comparison
        // keeps a repeated show with the same context from disposing the data about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
    engine::runtime::Weak<HonorDetailView> self(this);
    // The hook holds the window weakly, so a view-model that outlives the window redraws nothing
    // instead of calling into a dead object.
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
}

void HonorDetailView::onDisplayUI() {
    SCRIPT_HOOK(HonorDetailView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData || !ui->list_honors) return;
    engine::runtime::Weak<HonorDetailView> self(this);
    // The list receives its own copy of titleList, so later changes to the rows appear only after
    // another onDisplayUI.
    GameTool::setList<Title, Bnd::game::UIHonorItem>(
        *ui->list_honors, std::make_shared<const std::vector<Title>>(contextData->titleList),
        [self](int32_t, Bnd::game::UIHonorItem* item, Title title) {
            if (!item || !self) return;
            if (item->loader_img) self->loadImge(*item->loader_img, title.icon);
            if (item->cStatus) item->cStatus->setSelectedIndex(title.status);
            engine::runtime::Weak<Bnd::game::UIHonorItem> row(item);
            item->onClick().set([row, title](engine::ui::EventContext&) {
                auto* r = row.get();
                auto* windows = vell::ui::UIMgr::getInstance();
                if (!r || !windows) return;
                // The point is above the middle of the row: for a row 200 wide and 80 high it is
                // (100, -90) in row coordinates. It is turned into global coordinates because the
                // tip is another window with its own origin.
                const auto point = r->localToGlobal({r->width() / 2, -(r->height() + 10)});
                showHonorDetailInfoView(*windows, title.id, title.status, point, title.leftTime, 0);
            });
        });
}

void HonorDetailView::DestroyWindow() {
    SCRIPT_HOOK(HonorDetailView, DestroyWindow);
    // The rows are emptied while the UI still exists, before the base class takes the window down
    // and the view-model is disposed.
    if (auto* ui = view(); ui && ui->list_honors) ui->list_honors->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void HonorDetailInfoView::SetWindowId() {
    SCRIPT_HOOK(HonorDetailInfoView, SetWindowId);
    setID(ViewType::HonorDetail);
}

void HonorDetailInfoView::InitWindowData() {
    SCRIPT_HOOK(HonorDetailInfoView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "HonorDetailInfoView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Tip;
    windowData.windowType = vell::ui::UIWindowType::PopUp;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
}

// With the horn display the panel sits left of the point: p (600, 300) and width 200 give (350,
// 190). Otherwise x is fixed at 57 and y is 220 below the point, cut off at 0: p.y 100 gives 320,
// while p.y -300 gives -80 and so 0.
engine::ui::Vec2 HonorDetailInfoView::panelPlace(engine::ui::Vec2 p, float panelWidth, bool hornDisplay) {
    SCRIPT_HOOK_STATIC(HonorDetailInfoView, panelPlace, p, panelWidth, hornDisplay);
    if (hornDisplay) return {p.x - panelWidth - 50, p.y - 110};
    const float y = p.y + 220;
    return {57, y < 0 ? 0 : y};
}

void HonorDetailInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HonorDetailInfoView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<ItemInfoViewCxtData>(context)) contextData = std::move(typed);
    UIWindowBase::ShowWindow(contextData);
    auto* ui = view();
    auto* panel = ui ? ui->mc_info : nullptr;
    if (!panel || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(panel->txt_effect, d.effect);
    GameTool::setOptionalLabel(panel->txt_effectDec, d.effect_desc);
    GameTool::setOptionalLabel(panel->txt_itemName, d.itemName);
    GameTool::setOptionalLabel(panel->txt_produce, d.produce);
    GameTool::setOptionalLabel(panel->txt_produceDec, d.produce_desc);
    GameTool::setOptionalLabel(panel->txt_status, d.status);
    // Page 1 goes with a running countdown, page 0 with none. Rows get a countdown only in
    // onTitleData, so a title never held arrives here without one and its time label is blanked
    // below.
    if (panel->cTime) panel->cTime->setSelectedIndex(d.honorLeftTime ? 1 : 0);
    if (d.honorLeftTime && panel->txt_cd) {
        engine::runtime::Weak<engine::ui::TextField> label(panel->txt_cd);
        d.honorLeftTime->addLabel([label](const std::string& text) {
            if (auto* t = label.get()) t->setText(text);
        });
    } else if (panel->txt_cd) {
        GameTool::setTextLabel(*panel->txt_cd, "");
    }
    if (auto* loader = loaderIn(panel->honorMC)) loadImge(*loader, d.itemImg);
    const auto p = ui->globalToLocal(d.pos);
    const auto place = panelPlace(p, panel->width(), d.m_hornDisplay != 0);
    panel->setX(place.x);
    panel->setY(place.y);
    if (panel->cType) panel->cType->setSelectedIndex(d.m_hornDisplay != 0 ? 1 : 0);
    // Computed after setX and setY, because converting a global point into panel coordinates
    // depends on where the panel now stands. The horn thereby stays under the clicked row although
    // the panel's x is fixed.
    if (d.m_hornDisplay == 0 && panel->horn) panel->horn->setX(panel->globalToLocal(d.pos).x - 10);
    engine::runtime::Weak<HonorDetailInfoView> self(this);
    // The first touch end on the window closes the tip. The handler drops its subscription before
    // calling close, so one tip is not closed twice by further touches.
    touchEnd_ = ui->onTouchEnd().add([self](engine::ui::EventContext&) {
        if (!self) return;
        self->touchEnd_ = {};
        self->close();
    });
}

void HonorDetailInfoView::DestroyWindow() {
    SCRIPT_HOOK(HonorDetailInfoView, DestroyWindow);
    touchEnd_ = {};
    // The countdown belongs to the honour dialog.
    if (contextData) contextData->honorLeftTime.reset();
    // By now honorLeftTime has been cleared, so this dispose has no countdown to act on and the
    // one in the dialog's row keeps running.
    if (contextData) contextData->dispose();
    contextData.reset();
    UIWindowBase::DestroyWindow();
}

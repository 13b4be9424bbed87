/*
 * Runs the welfare window: a menu list on one side and, through the cType controller, the page of
 * the selected entry on the other. ShowWindow takes the WelfareViewCxtData of this showing,
 * rebuilds the month-card and fund pages on its view-models and redraws the menu; the row that
 * openingRow names then makes the first selection as it is rendered. Later selections come through
 * onClickCallback. The year page is built when its entry is selected, and the VIP page stays in
 * place and follows the gift in the store. DestroyWindow disposes the pages before the data they
 * draw from.
 */
#include "game/commerce/WelfareView.h"

#include <string>

#include "content/tables/ListText.h"
#include "engine/script/MethodHooks.h"
#include "model/RedPointUI.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using MenuType = WelfareViewCxtData::MenuType;

namespace {

// Calls dispose() before destroying the page, because that is where pages detach their callbacks
// and click handlers. An empty pointer is accepted and stays empty.
template <class Panel>
void disposeOf(std::unique_ptr<Panel>& panel) {
    if (panel) panel->dispose();
    panel.reset();
}

}  // namespace

void WelfareView::SetWindowId() {
    SCRIPT_HOOK(WelfareView, SetWindowId);
    setID(ViewType::Welfare);
}

void WelfareView::InitWindowData() {
    SCRIPT_HOOK(WelfareView, InitWindowData);
    resURL = "bnd/welfare";
    packageName = "welfare";
    componentName = "WelfareView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Can run several times on one window, so it replaces whatever an earlier showing left. The base
// call comes first because contextData is read right after it; if that is not a
// WelfareViewCxtData, the previous pages and selection are left as they are.
void WelfareView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(WelfareView, ShowWindow, data);
    BaseActivityView::ShowWindow(data);
    auto* ui = view();
    auto model = std::dynamic_pointer_cast<WelfareViewCxtData>(contextData);
    if (!ui || !model) return;
    welfareData = model;
    // The old page goes before the new one is built. Assigning straight over it would construct
    // the new page first and dispose nothing.
    disposeOf(MonthnfoView);
    if (auto* panel = ui->mc_card ? ui->mc_card->as<Bnd::common::UIWelfareMonthCardMc>() : nullptr)
        MonthnfoView = std::make_unique<WelfareMonthCardInfoView>(panel, welfareData->monthCardData);
    // The fund pages follow the view-models of this showing; an earlier showing's are disposed.
    disposeOf(GrowthFundView);
    if (ui->mc_growthFund)
        GrowthFundView =
            std::make_unique<WelfareGrowthFundInfoView>(ui->mc_growthFund, welfareData->growthFundData);
    disposeOf(FashionFundView);
    if (ui->mc_fashionFund)
        FashionFundView =
            std::make_unique<WelfareFashionFundInfoView>(ui->mc_fashionFund, welfareData->fashionFundData);
    // Clears the highlight of the last showing and forgets its row. onRenderMenuList makes the
    // opening selection while curItem is empty, so this has to happen before onDisplayUI draws the
    // list.
    if (auto* highlighted = curItem.get(); highlighted && highlighted->cStatus)
        highlighted->cStatus->setSelectedIndex(0);
    curItem = {};
    onDisplayUI();
}

void WelfareView::InitWindow() {
    SCRIPT_HOOK(WelfareView, InitWindow);
    if (auto* ui = view()) {
        // A weak handle lets the button's handler find out that the window is gone instead of
        // using a dead pointer.
        engine::runtime::Weak<WelfareView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        // The VIP page follows the gift view-model in the store, whichever showing put it there.
        if (ui->mc_vip && !VIPInfoView) VIPInfoView = std::make_unique<WelfareVIPCardInfoView>(ui->mc_vip);
    }
    BaseActivityView::InitWindow();
}

void WelfareView::onDisplayUI() {
    SCRIPT_HOOK(WelfareView, onDisplayUI);
    auto* ui = view();
    if (!ui || !welfareData) return;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, welfareData->title);
    if (!ui->list_menu) return;
    engine::runtime::Weak<WelfareView> self(this);
    // The list is given a copy of the menu, so rendering a row does not reach into the
    // view-model's vector.
    auto menu = std::make_shared<const std::vector<MenuCxtData>>(welfareData->menuList);
    GameTool::setList<MenuCxtData, Bnd::welfare::UIWelfareMenuItem>(
        *ui->list_menu, menu, [self](int32_t idx, Bnd::welfare::UIWelfareMenuItem* row, MenuCxtData data) {
            if (self && row) self->onRenderMenuList(idx, *row, data);
        });
}

// Fills one menu row and, for the opening row of a fresh showing, also makes the selection. It
// runs again whenever the list redraws, so the selection part must not repeat.
void WelfareView::onRenderMenuList(int32_t idx, Bnd::welfare::UIWelfareMenuItem& row,
                                   const MenuCxtData& data) {
    SCRIPT_HOOK(WelfareView, onRenderMenuList, idx, row, data);
    auto* ui = view();
    if (!ui || !welfareData) return;
    if (row.txt_nextLvReward) GameTool::setTextLabel(*row.txt_nextLvReward, data.name);
    if (auto* icon = row.itemMc ? row.itemMc->as<engine::ui::Component>() : nullptr)
        if (auto* loader = Bnd::child<engine::ui::Loader>(icon, "loader_img")) loadImge(*loader, data.icon);
    if (auto* badge = RedPointUI::of(row.mcRed)) badge->setNames(data.redPointNames);
    // onClickCallback gets its entry back from this data; without it a click on the row would be
    // ignored.
    row.setData(data);
    engine::runtime::Weak<WelfareView> self(this);
    engine::runtime::Weak<Bnd::welfare::UIWelfareMenuItem> clicked(&row);
    row.onClick().set([self, clicked](engine::ui::EventContext&) {
        if (self && clicked) self->onClickCallback(*clicked);
    });
    // Once a row is selected, later redraws stop here and leave the user's choice alone.
    if (curItem || idx != openingRow()) return;
    // The opening selection, made by that row when it is drawn after each showing.
    auto& d = *welfareData;
    // The fund parameters are not page numbers: 10 becomes page 4 and 9 becomes page 3, the same
    // mapping openingRow used to find this row.
    if (d.param == WelfareViewCxtData::kFashionFundParam) d.UIType = 4;
    if (d.param == WelfareViewCxtData::kGrowthFundParam) d.UIType = 3;
    showPage(d.UIType);
    // openingRow may have fallen back to the top row. If that row's parameter differs from the
    // requested one, the page is switched and the row highlighted, but no year panel or gift is
    // created for it.
    if (data.param == std::to_string(d.param)) {
        if (d.UIType == 1) buildYearPanel();
        if (d.UIType == 2)
            if (auto level = vell::content::parseInt32(data.param)) d.setVipData(*level);
    }
    selecteItem(row);
    if (ui->list_menu) ui->list_menu->scrollToView(idx);
}

// Needs welfareData to be set; its caller has checked that. Page and parameter must both match,
// since entries of different kinds can share a parameter text. For param 9 the page is 3 and the
// text "9", which menuEntry gives to the growth fund entry. The first match wins.
std::int32_t WelfareView::openingRow() const {
    const auto& d = *welfareData;
    std::int32_t page = d.UIType;
    if (d.param == WelfareViewCxtData::kFashionFundParam) page = 4;
    if (d.param == WelfareViewCxtData::kGrowthFundParam) page = 3;
    const std::string param = std::to_string(d.param);
    for (std::size_t i = 0; i < d.menuList.size(); ++i)
        if (WelfareViewCxtData::pageOf(d.menuList[i].type) == page && d.menuList[i].param == param)
            return static_cast<std::int32_t>(i);
    return 0;
}

// Prepares the content of the clicked entry, then shows its page. Month cards and funds need no
// preparation, because ShowWindow has already built their pages.
void WelfareView::onClickCallback(Bnd::welfare::UIWelfareMenuItem& row) {
    SCRIPT_HOOK(WelfareView, onClickCallback, row);
    // The pointer form of any_cast yields null rather than throwing when the row carries some
    // other data.
    const auto* data = std::any_cast<MenuCxtData>(&row.data());
    if (!data || !welfareData) return;
    switch (data->type) {
        case MenuType::YearCard:
            buildYearPanel();
            break;
        case MenuType::VIP:
            if (auto level = vell::content::parseInt32(data->param)) welfareData->setVipData(*level);
            break;
        default:
            break;
    }
    showPage(WelfareViewCxtData::pageOf(data->type));
    selecteItem(row);
}

// The old row is cleared before the new one is lit, so selecting the same row twice leaves it lit.
void WelfareView::selecteItem(Bnd::welfare::UIWelfareMenuItem& row) {
    SCRIPT_HOOK(WelfareView, selecteItem, row);
    if (auto* highlighted = curItem.get(); highlighted && highlighted->cStatus)
        highlighted->cStatus->setSelectedIndex(0);
    if (row.cStatus) row.cStatus->setSelectedIndex(1);
    curItem = engine::runtime::Weak<Bnd::welfare::UIWelfareMenuItem>(&row);
}

void WelfareView::showPage(std::int32_t page) {
    SCRIPT_HOOK(WelfareView, showPage, page);
    if (auto* ui = view(); ui && ui->cType) ui->cType->setSelectedIndex(page);
}

// Rebuilds the page on the same yearCardData each time. The old page must be disposed first: its
// dispose() clears that model's onDisplayUI, which would otherwise wipe the callback the new page
// has just set.
void WelfareView::buildYearPanel() {
    SCRIPT_HOOK(WelfareView, buildYearPanel);
    disposeOf(YearInfoView);
    auto* ui = view();
    if (ui && ui->mc_yearCard && welfareData)
        YearInfoView = std::make_unique<WelfareYearCardInfoView>(ui->mc_yearCard, welfareData->yearCardData);
}

void WelfareView::disposePanels() {
    SCRIPT_HOOK(WelfareView, disposePanels);
    disposeOf(YearInfoView);
    disposeOf(VIPInfoView);
    disposeOf(MonthnfoView);
    disposeOf(GrowthFundView);
    disposeOf(FashionFundView);
}

// Pages go first, so that disposing the view-models, and emptying the VIP property, no longer
// reaches a live page. Clearing curItem leaves no selection behind.
void WelfareView::DestroyWindow() {
    SCRIPT_HOOK(WelfareView, DestroyWindow);
    disposePanels();
    BaseActivityView::DestroyWindow();
    if (welfareData) welfareData->dispose();
    welfareData.reset();
    curItem = {};
}

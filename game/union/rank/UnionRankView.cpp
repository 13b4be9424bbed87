/*
 * Shows the ranked unions and, in a separate row, the player's own. ShowWindow adopts the model
 * and calls onDisplayUI, which fills the own row and hands rankListData to the list, whose
 * renderer calls drawRow. A join click goes to the model as a union id. Renderer and click handler
 * hold the window weakly, and the click also tests for the model, which DestroyWindow releases.
 */
#include "game/union/rank/UnionRankView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

namespace {

// Both the banner item and its loader may be absent, in which case nothing is drawn.
void showRankBanner(Bnd::rank::UIBannerLoaderItem* banner, const std::string& icon) {
    if (banner && banner->img_loader) banner->img_loader->setUrl(icon);
}

}  // namespace

void UnionRankView::SetWindowId() {
    SCRIPT_HOOK(UnionRankView, SetWindowId);
    setID(vell::ui::ViewType::UnionRank);
}

void UnionRankView::InitWindowData() {
    SCRIPT_HOOK(UnionRankView, InitWindowData);
    setScreenPackage(*this, "rank", "UnionRankUI");
}

void UnionRankView::InitWindow() {
    SCRIPT_HOOK(UnionRankView, InitWindow);
    UIWindowBase::InitWindow();
    if (auto* ui = view()) bindBack(*this, ui->btn_back);
}

// The content is drawn before the base class shows the window; without a model neither step
// happens.
void UnionRankView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionRankView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void UnionRankView::onDisplayUI() {
    SCRIPT_HOOK(UnionRankView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& mine = contextData->myRankData;
    // A unionId of 0 means there is no own union to show. It selects page 0 and skips the texts
    // below, which keep whatever they held.
    if (ui->cStatus) ui->cStatus->setSelectedIndex(mine.unionId != 0 ? 1 : 0);
    if (mine.unionId != 0) {
        GameTool::setOptionalValue(ui->txt_idx, mine.rank);
        GameTool::setOptionalValue(ui->txt_name, mine.name);
        if (ui->txt_name) GameTool::setTextLevel(*ui->txt_name, mine.level);
        GameTool::setOptionalValue(ui->txt_leader, mine.lordName);
        GameTool::setOptionalValue(ui->txt_fashion, mine.totalFashion);
        showRankBanner(ui->mc_banner, mine.bannerImage);
    }
    // The own row is finished by now, so it appears even in a layout without a list.
    if (!ui->list_rank) return;
    engine::runtime::Weak<UnionRankView> self(this);
    GameTool::setList<UnionCxtData, Bnd::rank::UIUnionRandItem>(
        *ui->list_rank, contextData->rankListData,
        [self](std::int32_t, Bnd::rank::UIUnionRandItem* item, UnionCxtData row) {
            if (self && item) self->drawRow(*item, row);
        });
}

// List rows pass through here only by way of the renderer, which has already checked the window
// and the item.
void UnionRankView::drawRow(Bnd::rank::UIUnionRandItem& item, const UnionCxtData& row) {
    const int page = unionRankPage(row.rank);
    if (item.rank) item.rank->setSelectedIndex(page);
    // Ranks 1 to 3 have pages of their own and leave txt_idx untouched. Rank "4" selects page 3
    // and is written as text.
    if (page == 3) GameTool::setOptionalValue(item.txt_idx, row.rank);
    GameTool::setOptionalValue(item.txt_name, row.name);
    if (item.txt_name) GameTool::setTextLevel(*item.txt_name, row.level);
    GameTool::setOptionalValue(item.txt_leader, row.lordName);
    GameTool::setOptionalValue(item.txt_fashion, row.totalFashion);
    GameTool::setOptionalValue(item.txt_member, row.memberTotalLabel);
    showRankBanner(item.mc_banner, row.bannerImage);
    // The status number is the page number, so UnionApplyStatus and the controller's pages must
    // keep the same order.
    if (item.cStatus) item.cStatus->setSelectedIndex(static_cast<int>(row.status));
    if (!item.btn_join) return;
    engine::runtime::Weak<UnionRankView> self(this);
    // Only the id is captured, by value, so the handler does not depend on the list, which is
    // emptied whenever a new ranking arrives.
    item.btn_join->onClick().set([self, id = row.unionId](engine::ui::EventContext&) {
        if (self && self->contextData) self->contextData->ApplyJoinUnionReq(id);
    });
}

// Unbinding comes before the base teardown, and the model is disposed after it. Releasing
// contextData makes a late join click do nothing.
void UnionRankView::DestroyWindow() {
    SCRIPT_HOOK(UnionRankView, DestroyWindow);
    if (auto* ui = view()) unBind(*this, {ui->btn_back});
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Shows two fund pages that work alike: setup installs the model's redraw callback and the buy
 * handler, then draws once, and later redraws come from the model. A draw writes the header
 * through a shared template and hands the list a copy of the milestones, whose rows send claims
 * back to the model by milestone id. The buy handler holds the model weakly, while the redraw
 * callback and the row renderers hold the view itself, so dispose must detach those before the
 * view goes.
 */
#include "game/commerce/WelfareFundInfoView.h"

#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceWidgets.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

namespace {

// The header both fund pages share: emoji on the rich texts, bought state, price, texts, buy tap.
template <class Panel>
void drawFundHeader(Panel& ui, FundViewCxtData& d) {
    // Panel is a template parameter, so the two panel types need only matching member names for
    // these fields.
    for (auto* rich : {ui.txt_desc1, ui.txt_desc2})
        if (rich) EmojiMgr::addSysText(*rich);
    if (ui.cBuyStatus) ui.cBuyStatus->setSelectedIndex(d.buyStatus);
    // The label sits on the concrete button type, so the button is converted first. A missing
    // button, a failed conversion or a missing label skips the text. The template keyword is
    // required because the type of ui depends on Panel.
    if (auto* buy = ui.btn_buy ? ui.btn_buy->template as<Bnd::common::UIbtn_filletButton>() : nullptr;
        buy && buy->txt_context)
        GameTool::setTextLabel(*buy->txt_context, d.btnBuyLabel);
    if (ui.txt_name) GameTool::setTextLabel(*ui.txt_name, d.title);
    if (ui.txt_desc1) GameTool::setTextLabel(*ui.txt_desc1, d.desc1);
    if (ui.txt_desc2) GameTool::setTextLabel(*ui.txt_desc2, d.desc2);
    if (ui.txt_tips2) GameTool::setTextLabel(*ui.txt_tips2, d.tips2);
    if (ui.txt_alreayBuy) GameTool::setTextLabel(*ui.txt_alreayBuy, d.alreayBuyLabel);
}

template <class Panel>
void bindBuy(Panel& ui, const std::shared_ptr<FundViewCxtData>& d) {
    if (!ui.btn_buy) return;
    // A weak pointer keeps the button from prolonging the model's life. A tap after the model has
    // been released or disposed does nothing.
    std::weak_ptr<FundViewCxtData> model = d;
    ui.btn_buy->onClick().set([model](engine::ui::EventContext&) {
        if (auto held = model.lock(); held && !held->disposed()) held->buyFund();
    });
}

}  // namespace

// Growth fund

WelfareGrowthFundInfoView::WelfareGrowthFundInfoView(Bnd::welfare::UIWelfareGrowthFundMc* panel,
                                                     std::shared_ptr<GrowthFundViewCxtData> data)
    : BaiscViewController(panel), contextData(std::move(data)) {
    // The redraw callback is in place before the first draw, which initUI makes directly.
    initData({});
    initUI();
    initEvent();
}

void WelfareGrowthFundInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, initData, param);
    // This captures the bare view pointer, so it is valid only until dispose clears it.
    if (contextData) contextData->onDisplayUI = [this] { onDisplayUI(); };
    if (ui && contextData) bindBuy(*ui, contextData);
}

void WelfareGrowthFundInfoView::initUI() {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, initUI);
    onDisplayUI();
}

// Nothing is bound here: the buy tap is set in initData and the claim taps are set as rows are
// rendered.
void WelfareGrowthFundInfoView::initEvent() {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, initEvent);
}

void WelfareGrowthFundInfoView::onDisplayUI() {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, onDisplayUI);
    if (!ui || !contextData || disposed) return;
    drawFundHeader(*ui, *contextData);
    if (ui->list_reward) {
        // Rows are rendered from this copy, so a change to the model's list shows up only with the
        // next draw.
        auto rows = std::make_shared<const std::vector<Milestone>>(contextData->growthFunds);
        GameTool::setList<Milestone, Bnd::welfare::UIgrowthfundItem>(
            *ui->list_reward, rows, [this](int32_t, Bnd::welfare::UIgrowthfundItem* row, Milestone data) {
                if (row) onRenderReward(*row, data);
            });
    }
}

void WelfareGrowthFundInfoView::onRenderReward(Bnd::welfare::UIgrowthfundItem& row, const Milestone& data) {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, onRenderReward, row, data);
    if (row.loader_item) loadImge(*row.loader_item, data.icon);
    for (auto* title : {row.txt_title1, row.txt_title2})
        if (title) GameTool::setTextLabel(*title, data.title);
    if (row.txt_name) GameTool::setTextLabel(*row.txt_name, data.value);
    // The status value serves directly as the page index, here and on the claim button, so the
    // enum's values and the controllers' pages must stay in step.
    if (row.cStatus) row.cStatus->setSelectedIndex(data.status);
    if (auto* button = row.btn_get) {
        if (button->txt_get) GameTool::setTextLabel(*button->txt_get, data.getLabel);
        if (button->cStatus) button->cStatus->setSelectedIndex(data.status);
        button->setData(data);
        // Set again on each render, so that a row widget drawn for another milestone claims the
        // one it now shows. The record is captured by value, and the tap is forwarded whatever its
        // status.
        button->onClick().set([this, data](engine::ui::EventContext&) { onClickCallBack(data); });
    }
}

void WelfareGrowthFundInfoView::onClickCallBack(const Milestone& data) {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, onClickCallBack, data);
    // The model can be disposed while the page still exists, so its state is checked at the time
    // of the tap.
    if (contextData && !contextData->disposed()) contextData->GetFundRewardReq(data.id);
}

void WelfareGrowthFundInfoView::dispose() {
    SCRIPT_HOOK(WelfareGrowthFundInfoView, dispose);
    if (ui) {
        if (ui->btn_buy) ui->btn_buy->onClick().clear();
        // The renderer captures this view, so an empty one is put in its place to keep the list
        // from calling into a disposed page.
        if (ui->list_reward) ui->list_reward->setItemRenderer({});
    }
    if (contextData) contextData->onDisplayUI = nullptr;
    BaiscViewController::dispose();
}

// Fashion fund

WelfareFashionFundInfoView::WelfareFashionFundInfoView(Bnd::welfare::UIWelfareFashionFundMc* panel,
                                                       std::shared_ptr<FashionFundViewCxtData> data)
    : BaiscViewController(panel), contextData(std::move(data)) {
    initData({});
    initUI();
    initEvent();
}

void WelfareFashionFundInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(WelfareFashionFundInfoView, initData, param);
    if (contextData) contextData->onDisplayUI = [this] { onDisplayUI(); };
    // The derived model pointer converts to the FundViewCxtData pointer bindBuy expects, so both
    // pages share that one handler.
    if (ui && contextData) bindBuy(*ui, contextData);
}

void WelfareFashionFundInfoView::initUI() {
    SCRIPT_HOOK(WelfareFashionFundInfoView, initUI);
    onDisplayUI();
}

void WelfareFashionFundInfoView::initEvent() {
    SCRIPT_HOOK(WelfareFashionFundInfoView, initEvent);
}

void WelfareFashionFundInfoView::onDisplayUI() {
    SCRIPT_HOOK(WelfareFashionFundInfoView, onDisplayUI);
    if (!ui || !contextData || disposed) return;
    drawFundHeader(*ui, *contextData);
    // This text exists only on the fashion page, so it is drawn outside the shared header.
    if (ui->txt_desc3) {
        EmojiMgr::addSysText(*ui->txt_desc3);
        GameTool::setTextLabel(*ui->txt_desc3, contextData->desc3);
    }
    if (ui->list_reward) {
        auto rows = std::make_shared<const std::vector<Milestone>>(contextData->fashionFunds);
        GameTool::setList<Milestone, Bnd::welfare::UIFashionFundItem>(
            *ui->list_reward, rows, [this](int32_t, Bnd::welfare::UIFashionFundItem* row, Milestone data) {
                if (row) onRenderReward(*row, data);
            });
    }
}

void WelfareFashionFundInfoView::onRenderReward(Bnd::welfare::UIFashionFundItem& row, const Milestone& data) {
    SCRIPT_HOOK(WelfareFashionFundInfoView, onRenderReward, row, data);
    if (row.txt_itemName) GameTool::setTextLabel(*row.txt_itemName, data.fashionLabel);
    if (row.txt_progress) GameTool::setTextLabel(*row.txt_progress, data.value);
    if (row.cStatus) row.cStatus->setSelectedIndex(data.status);
    // The page is read back from the controller so that the texts below match what is actually
    // selected. Without a controller, the record's status is used.
    const int page = row.cStatus ? row.cStatus->selectedIndex() : data.status;
    if (page == FundViewCxtData::AlreadyGet && row.txt_alreadyGet)
        GameTool::setTextLabel(*row.txt_alreadyGet, data.AlreadyGet);
    if (auto* button = row.btn_get) {
        // The claim label is written only on these two pages; on others the button keeps the title
        // it had.
        if (page == FundViewCxtData::Finish || page == FundViewCxtData::CanGet)
            button->setTitle(data.getLabel);
        button->setData(data);
        button->onClick().set([this, data](engine::ui::EventContext&) { onClickCallBack(data); });
    }
    if (row.list_reward) {
        // A milestone row has a list of its own, and its rewards are copied for the same reason as
        // the milestones.
        auto cells = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(data.rewardList);
        GameTool::setList<vell::ui::RewardItemCxtData, Bnd::welfare::UIFashionRewardItem>(
            *row.list_reward, cells,
            [this](int32_t, Bnd::welfare::UIFashionRewardItem* cell, vell::ui::RewardItemCxtData reward) {
                // The cell is drawn through this controller, so the nested renderer depends on the
                // view just as the outer one does.
                if (cell) commerce::drawRewardCell(*this, cell->needMc, reward, false);
            });
    }
}

void WelfareFashionFundInfoView::onClickCallBack(const Milestone& data) {
    SCRIPT_HOOK(WelfareFashionFundInfoView, onClickCallBack, data);
    if (contextData && !contextData->disposed()) contextData->GetFundRewardReq(data.id);
}

void WelfareFashionFundInfoView::dispose() {
    SCRIPT_HOOK(WelfareFashionFundInfoView, dispose);
    if (ui) {
        if (ui->btn_buy) ui->btn_buy->onClick().clear();
        // Emptying the outer list's renderer stops new rows, and with them new nested reward
        // lists, from being drawn through this view.
        if (ui->list_reward) ui->list_reward->setItemRenderer({});
    }
    if (contextData) contextData->onDisplayUI = nullptr;
    BaiscViewController::dispose();
}

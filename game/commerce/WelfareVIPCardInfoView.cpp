/*
 * Draws one VIP gift at a time and turns clicks on its button into a recharge window or a claim
 * request. The constructor binds the page to the store property under kVipKey; when
 * WelfareViewCxtData::setVipData publishes another gift there, onDataChanged moves the redraw
 * callback over to it and redraws. onDisplayUI fills the texts, rewards and button and passes each
 * showpiece entry to drawShowpiece, which picks a layout by item type. The redraw callback
 * captures this page, so dispose or the destructor has to detach it from the gift.
 */
#include "game/commerce/WelfareVIPCardInfoView.h"

#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/WelfareViewCxtData.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/FigureLoaders.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// The arguments are taken by value so they can be moved on to the window; without a UIMgr the call
// does nothing.
void openWindow(ViewType type, std::vector<std::any> args) {
    if (auto* windows = vell::ui::UIMgr::getInstance()) windows->ShowWindow(type, std::move(args));
}

}  // namespace

WelfareVIPCardInfoView::WelfareVIPCardInfoView(Bnd::welfare::UIWelfareVipMc* panel)
    : BaiscViewController(panel) {
    initData({});
    initUI();
    initEvent();
}

WelfareVIPCardInfoView::~WelfareVIPCardInfoView() {
    // dispose() resets contextData, so this matters for a page destroyed without it: the callback
    // captures this and would dangle in a gift that is still held elsewhere.
    if (contextData) contextData->onDisplayUI = nullptr;
}

void WelfareVIPCardInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(WelfareVIPCardInfoView, initData, param);
}

void WelfareVIPCardInfoView::initUI() {
    SCRIPT_HOOK(WelfareVIPCardInfoView, initUI);
    using Gift = std::shared_ptr<VipCardViewCxtData>;
    // WelfareViewCxtData::initData fetches vipData under the same key, so what setVipData writes
    // there arrives here as current.
    bindProperty<Gift>(
        std::string(WelfareViewCxtData::kVipKey),
        [this](const Gift& last, const Gift& current, bool first) { onDataChanged(last, current, first); });
}

void WelfareVIPCardInfoView::initEvent() {
    SCRIPT_HOOK(WelfareVIPCardInfoView, initEvent);
}

// Moves the page from one gift to the next. current may be null, since WelfareViewCxtData::dispose
// stores null in the property; onDisplayUI then leaves the texts and pictures as they were.
void WelfareVIPCardInfoView::onDataChanged(const std::shared_ptr<VipCardViewCxtData>& last,
                                           const std::shared_ptr<VipCardViewCxtData>& current, bool isFirst) {
    SCRIPT_HOOK(WelfareVIPCardInfoView, onDataChanged, last, current, isFirst);
    // The old gift loses its callback before the pointer is overwritten, otherwise it could still
    // redraw this page after being replaced.
    if (contextData && contextData != current) contextData->onDisplayUI = nullptr;
    contextData = current;
    if (contextData) contextData->onDisplayUI = [this] { onDisplayUI(); };
    onDisplayUI();
}

void WelfareVIPCardInfoView::onDisplayUI() {
    SCRIPT_HOOK(WelfareVIPCardInfoView, onDisplayUI);
    if (!ui || disposed) return;
    // setVipData disposes the held gift before it publishes the next one, so contextData can
    // briefly point at a disposed gift, whose fields are not read here.
    if (contextData && !contextData->disposed()) {
        const auto& d = *contextData;
        if (ui->txt_nextLvReward) GameTool::setTextLabel(*ui->txt_nextLvReward, d.title);
        if (ui->txt_subtitle) GameTool::setTextLabel(*ui->txt_subtitle, d.subTitle);
        if (ui->list_rewards) {
            // The list works on its own copy of the rewards, so drawing a cell does not depend on
            // this gift staying current.
            auto items = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.listReward);
            GameTool::setList<vell::ui::RewardItemCxtData, Bnd::welfare::UIwelfareVipRewardItem>(
                *ui->list_rewards, items,
                [this](int32_t, Bnd::welfare::UIwelfareVipRewardItem* cell,
                       vell::ui::RewardItemCxtData reward) {
                    if (cell) commerce::drawRewardCell(*this, cell->needItem, reward);
                });
        }
        // Every entry is told the total, because the layout of one showpiece depends on whether
        // others share the page.
        if (d.hightestRewardList)
            for (const auto& entry : *d.hightestRewardList)
                drawShowpiece(entry, d.hightestRewardList->size());
        if (auto* bg = ui->mc_imageBg ? ui->mc_imageBg->as<vell::ui::BigImageBgLoader>() : nullptr)
            bg->loadImg(d.heroImageBg);
        if (auto* button =
                ui->btn_recharge ? ui->btn_recharge->as<Bnd::common::UIrechargeButton>() : nullptr) {
            button->setTitle(d.buttonLabel);
            // A claimable gift selects page 0 and any other status page 1. The status controller
            // below takes the enum value itself as its page index, so the enum values and that
            // controller's pages have to stay in step.
            if (button->cType)
                button->cType->setSelectedIndex(d.status == VipCardViewCxtData::Reward ? 0 : 1);
            if (button->status) button->status->setSelectedIndex(d.status);
        }
    }
    // Attached even when there is no gift to draw; onClickRecharge checks contextData itself when
    // the click comes.
    if (ui->btn_recharge)
        ui->btn_recharge->onClick().set([this](engine::ui::EventContext&) { onClickRecharge(); });
}

// Selects the cType page as it draws: 0 for a lone hero (type 2), 1 for a lone pet (type 3), 2 for
// a pet among several entries, 3 for a suit (type 9). Other types draw nothing. contextData must
// be set, which onDisplayUI ensures, because the hero case reads talent and vipLevel from it.
void WelfareVIPCardInfoView::drawShowpiece(const HightestRewardCxtData& entry, std::size_t count) {
    SCRIPT_HOOK(WelfareVIPCardInfoView, drawShowpiece, entry, count);
    // Copied out so that the click handlers hold the number and not a reference into a gift that
    // may be gone by the time of the click.
    const std::int32_t id = entry.id;
    switch (entry.itemType) {
        case 9: {
            if (ui->cType) ui->cType->setSelectedIndex(3);
            if (auto* plate = ui->mc_name1) {
                if (plate->txt_quaitly) GameTool::setTextLabel(*plate->txt_quaitly, entry.value);
                if (plate->txt_petName) GameTool::setTextLabel(*plate->txt_petName, entry.name);
                plate->onClick().set(
                    [id](engine::ui::EventContext&) { openWindow(ViewType::ClothesSuit, {id}); });
            }
            // Suits are drawn in heroThumb2 and heroes in heroThumb, which is why dispose releases
            // both.
            if (auto* hero = commerce::heroLoaderIn(ui->heroThumb2)) {
                hero->setSkinList(entry.skins);
                hero->setMask();
            }
            break;
        }
        case 3: {
            if (ui->cType) ui->cType->setSelectedIndex(count > 1 ? 2 : 1);
            if (auto* plate = ui->mc_name1) {
                if (plate->txt_quaitly) GameTool::setTextLabel(*plate->txt_quaitly, entry.value);
                if (plate->txt_petName) GameTool::setTextLabel(*plate->txt_petName, entry.name);
                plate->onClick().set([id](engine::ui::EventContext&) {
                    if (auto* windows = vell::ui::UIMgr::getInstance()) showPetDetail(*windows, id);
                });
            }
            if (auto* pet = ui->img_pet ? ui->img_pet->as<PetLoader>() : nullptr) pet->setData(id);
            break;
        }
        case 2: {
            // For a hero plus a pet, count is 2: the hero stays on mc_name2 and leaves cType
            // alone, while the pet takes mc_name1 and selects page 2, so the order of the entries
            // does not matter. A lone hero moves to mc_name1 and selects page 0.
            Bnd::welfare::UIitemNameMc* plate = ui->mc_name2;
            if (count == 1) {
                if (ui->cType) ui->cType->setSelectedIndex(0);
                plate = ui->mc_name1;
            }
            if (plate) {
                if (plate->txt_heroName) GameTool::setTextLabel(*plate->txt_heroName, entry.name);
                if (plate->txt_talant) {
                    GameTool::setTextLabel(*plate->txt_talant, contextData->talent);
                    GameTool::setTextValue(*plate->txt_talant, entry.value);
                }
                // A vipLevel of 5 gives "VIP5". The text is captured by value, so a click does not
                // need the gift any more.
                const std::string description = "VIP" + std::to_string(contextData->vipLevel);
                // The hero's detail with the text of how to obtain it: its launcher by name.
                plate->onClick().set([id, description](engine::ui::EventContext&) {
                    if (auto* windows = vell::ui::UIMgr::getInstance())
                        windows->showByLauncher("showLimitedRecruitHeroDetailView",
                                                std::vector<std::any>{id, description});
                });
            }
            if (auto* hero = commerce::heroLoaderIn(ui->heroThumb)) {
                hero->setData(id);
                hero->setMask();
            }
            break;
        }
        default:
            break;
    }
}

// Acts on the status at the time of the click, not the one last drawn. Any status other than
// CanBuy and Reward, such as an already claimed gift, does nothing.
void WelfareVIPCardInfoView::onClickRecharge() {
    SCRIPT_HOOK(WelfareVIPCardInfoView, onClickRecharge);
    if (!contextData || contextData->disposed()) return;
    if (contextData->status == VipCardViewCxtData::CanBuy) {
        if (auto* windows = vell::ui::UIMgr::getInstance()) showRechargeVIPView(*windows, 0);
    } else if (contextData->status == VipCardViewCxtData::Reward) {
        contextData->GetVipRewardReq();
    }
}

// Undoes what drawing attached while ui can still be used, then detaches from the gift; the base
// class goes last. The button's handler captures this, so it must not outlive the page.
void WelfareVIPCardInfoView::dispose() {
    SCRIPT_HOOK(WelfareVIPCardInfoView, dispose);
    if (ui) {
        for (auto* holder : {ui->heroThumb, ui->heroThumb2})
            if (auto* hero = commerce::heroLoaderIn(holder)) hero->release();
        if (auto* pet = ui->img_pet ? ui->img_pet->as<PetLoader>() : nullptr) pet->release();
        if (ui->btn_recharge) ui->btn_recharge->onClick().clear();
        for (auto* plate : {ui->mc_name1, ui->mc_name2})
            if (plate) plate->onClick().clear();
    }
    if (contextData) contextData->onDisplayUI = nullptr;
    contextData.reset();
    BaiscViewController::dispose();
}

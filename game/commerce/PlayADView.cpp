/*
 * Runs the advert dialog. PlayADCxtData subscribes to the advert counts, and onAdDataChange turns
 * them into texts, a reward list and a button state; PlayADView installs its callbacks on the
 * model in ShowWindow and copies those values into the widgets. The look button leads to playAd,
 * which shows an advert or, once one has been watched, sends the claim. Answers from the SDK may
 * arrive late, so they test a token that dispose drops.
 */
#include "game/commerce/PlayADView.h"

#include <algorithm>
#include <limits>

#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceWidgets.h"
#include "login/BaseSDK.h"
#include "login/ChannelMgr.h"
#include "net/ServerNumbers.h"
#include "ui/bindings/common/commonBindings.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

PlayADCxtData::PlayADCxtData() {
    initData();
}

void PlayADCxtData::initData() {
    SCRIPT_HOOK(PlayADCxtData, initData);
    BaseWindowContextData::initData();
    title = Language::getText("video_txt_gksp");
    subTitle = Language::getText("video_txt_bcgkhd");
    descript = Language::getText("video_txt_sygkcs");
    status = Enough;
    rewardStatus = NoFinish;
    addPropertyChange<AdMsg>(std::string(PropertyType::AdUserInfo),
                             [this](const AdMsg& last, const AdMsg& current, bool first) {
                                 onAdDataChange(last, current, first);
                             });
}

// Rebuilds the whole state from the current message alone; the previous one and isFirst play no
// part in it. A null message or a negative count leaves the model as it was. With times 2 and
// maxTimes 5 the label reads "3/5" and the state is NoFinish; with times 5 it reads "0/5" and the
// state is Rewarded.
void PlayADCxtData::onAdDataChange(const AdMsg& last, const AdMsg& current, bool isFirst) {
    SCRIPT_HOOK(PlayADCxtData, onAdDataChange, last, current, isFirst);
    if (!current) return;
    // Counts: a negative one is refused before it meets the reward list's index or the label.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    if (!vell::core::server::inRange("SyncAdMsg.times", current->times(), 0, kMax) ||
        !vell::core::server::inRange("SyncAdMsg.maxTimes", current->maxtimes(), 0, kMax))
        return;
    // What is left, never below none.
    const std::int32_t left = std::max(current->maxtimes() - current->times(), 0);
    // If times runs past the allowance, say 7 of 5, the difference of -2 has become 0 and the
    // label reads "0/5".
    numLabel = std::to_string(left) + "/" + std::to_string(current->maxtimes());
    rewardStatus = current->times() < current->maxtimes() ? NoFinish : Rewarded;
    itemList = GameTool::RewardItemDataToCxt(vell::core::GameConfig::getAdReward(current->times()));
    updateStatusLabel();
    // 0 grays the button in onBatchUpdate. An open watch starts gray and waits for the SDK's
    // answer below, while a used-up allowance gets 1 at once.
    buttonStatus = rewardStatus == NoFinish ? 0 : 1;
    // Asked for before the channel is looked up, so the new counts don't depend on a channel being
    // there.
    reDrawUI();
    auto* channel = ChannelMgr::getInstance();
    if (!channel) return;
    // Asked while the view-model may still be under construction: the answer checks its token.
    std::weak_ptr<bool> alive = alive_;
    channel->sdker().GetAdStatus(
        [this, alive] {
            if (!alive.expired()) onSuccess();
        },
        [this, alive] {
            if (!alive.expired()) onFaile();
        });
}

// The answer can come after the state has moved on, so it counts only while the state is still
// NoFinish. Just the gray flag changes, which is why batchUpdate is used instead of a full redraw.
void PlayADCxtData::onSuccess() {
    SCRIPT_HOOK(PlayADCxtData, onSuccess);
    if (rewardStatus != NoFinish) return;
    buttonStatus = 1;
    batchUpdate();
}

// Changes nothing, so the button stays as onAdDataChange left it.
void PlayADCxtData::onFaile() {
    SCRIPT_HOOK(PlayADCxtData, onFaile);
}

// Reads rewardStatus, so callers must set the state before they call this.
void PlayADCxtData::updateStatusLabel() {
    SCRIPT_HOOK(PlayADCxtData, updateStatusLabel);
    buttonLabel = Language::getText(rewardStatus == Rewarded ? "video_txt_ylq"
                                    : rewardStatus == Finish ? "video_btn_lq"
                                                             : "video_btn_gk");
}

// One button serves two steps. In Finish it sends the claim; otherwise it shows an advert, whose
// callback moves the state to Finish so that the next click claims. onAdDataChange yields only
// NoFinish or Rewarded, so Finish comes from here and lasts until the next message recomputes the
// state.
void PlayADCxtData::playAd() {
    SCRIPT_HOOK(PlayADCxtData, playAd);
    auto* channel = ChannelMgr::getInstance();
    if (!channel) return;
    if (rewardStatus == Finish) {
        channel->WatchAdReq();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    channel->showAD(
        [this, alive] {
            if (alive.expired()) return;
            rewardStatus = Finish;
            buttonStatus = 1;
            updateStatusLabel();
            reDrawUI();
        },
        {});
}

void PlayADCxtData::dispose() {
    SCRIPT_HOOK(PlayADCxtData, dispose);
    // Expires the weak copies held by pending SDK callbacks, which then return before they touch
    // this object.
    alive_.reset();
    itemList.clear();
    BaseWindowContextData::dispose();
}

void PlayADView::SetWindowId() {
    SCRIPT_HOOK(PlayADView, SetWindowId);
    setID(ViewType::PlayAd);
}

void PlayADView::InitWindowData() {
    SCRIPT_HOOK(PlayADView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "PlayADViewUI";
    BasicMotionUIView::InitWindowData();
}

void PlayADView::InitWindow() {
    SCRIPT_HOOK(PlayADView, InitWindow);
    if (auto* ui = getUI<Bnd::common::UIPlayADViewUI>()) {
        // The handlers hold the window weakly, so a click that outlives it does nothing.
        engine::runtime::Weak<PlayADView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
        if (ui->btn_look)
            bindButton(*ui->btn_look, [self] {
                // The model is looked up at click time, so the button needs no new binding when
                // ShowWindow swaps the model.
                if (self && self->contextData && !self->contextData->disposed()) self->contextData->playAd();
            });
    }
    BasicMotionUIView::InitWindow();
}

void PlayADView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PlayADView, ShowWindow, data);
    BasicMotionUIView::ShowWindow(data);
    // A different model replaces the held one, which is disposed of first. The same model is kept,
    // and null or another type leaves the current one in use.
    if (auto model = std::dynamic_pointer_cast<PlayADCxtData>(data); model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    engine::runtime::Weak<PlayADView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    contextData->onBatchUpdate = [self] {
        if (self) self->onBatchUpdate();
    };
    // The model subscribes in its constructor and may have been filled before the callbacks above
    // existed, so what it holds by now is painted directly.
    onDisplayUI();
}

void PlayADView::onDisplayUI() {
    SCRIPT_HOOK(PlayADView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIPlayADViewUI>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->status) ui->status->setSelectedIndex(d.status);
    if (ui->rewardStatus) ui->rewardStatus->setSelectedIndex(d.rewardStatus);
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.title);
    if (ui->txt_subtitle) GameTool::setTextLabel(*ui->txt_subtitle, d.subTitle);
    if (ui->txt_des) {
        GameTool::setTextLabel(*ui->txt_des, d.descript);
        // The text object takes the description as its text and the count, such as "3/5", as its
        // value.
        GameTool::setTextValue(*ui->txt_des, d.numLabel);
    }
    if (ui->btn_look) ui->btn_look->setTitle(d.buttonLabel);
    if (ui->txt_label) GameTool::setTextLabel(*ui->txt_label, d.buttonLabel);
    if (ui->list_items) {
        engine::runtime::Weak<PlayADView> self(this);
        // The cells draw from their own copy, so a later change to the model's itemList shows only
        // after another full draw.
        auto items = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.itemList);
        GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
            *ui->list_items, items,
            [self](int32_t, Bnd::common::UINeedItemMc* cell, vell::ui::RewardItemCxtData reward) {
                if (!self || !cell) return;
                commerce::drawRewardCell(*self, cell, reward, false);
                cell->setData(reward);
            });
    }
    // The gray state is repainted too, so a full draw covers everything the smaller update does.
    onBatchUpdate();
}

void PlayADView::onBatchUpdate() {
    SCRIPT_HOOK(PlayADView, onBatchUpdate);
    auto* ui = getUI<Bnd::common::UIPlayADViewUI>();
    if (ui && ui->btn_look && contextData) ui->btn_look->setGrayed(contextData->buttonStatus == 0);
}

void PlayADView::DestroyWindow() {
    SCRIPT_HOOK(PlayADView, DestroyWindow);
    // The renderer is emptied while the list can still be reached, before the base class tears the
    // window down.
    if (auto* ui = getUI<Bnd::common::UIPlayADViewUI>(); ui && ui->list_items)
        ui->list_items->setItemRenderer({});
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

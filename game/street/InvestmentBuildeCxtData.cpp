/*
 * Keeps the state of the player's investment charges and exchanges it with the server. OnUIEnable
 * subscribes to the InvestmentData property, and onData turns each value into a status, a charge
 * count and a countdown before it requests a redraw. InvestMentReq sends the investment,
 * SyncInvestmentReq asks for the state again, and InvestResp presents the gain.
 */
#include "game/street/InvestmentBuildeCxtData.h"

#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/street/StreetEffects.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::TimeCounter;

const vell::core::MethodTable& InvestmentBuildeCxtData::eventMethods() const {
    using vell::core::method;
    // The static table is built on the first call and then shared by all instances.
    static const vell::core::MethodTable table(baseMethods(),
                                               {method("InvestResp", &InvestmentBuildeCxtData::InvestResp)});
    return table;
}

InvestmentBuildeCxtData::InvestmentBuildeCxtData() {
    buidleType = BuidleType::Investment;
    txtMenuLabel = vell::core::Language::getText("build_txt_djxc");
}

void InvestmentBuildeCxtData::OnUIEnable() {
    SCRIPT_HOOK(InvestmentBuildeCxtData, OnUIEnable);
    BuildeBasicCxtData::OnUIEnable();
    using Msg = std::shared_ptr<moraline::InvestmentDataMsg>;
    addPropertyChange<Msg>("InvestmentData",
                           [this](const Msg& last, const Msg& cur, bool first) { onData(last, cur, first); });
}

void InvestmentBuildeCxtData::dropTimer() {
    SCRIPT_HOOK(InvestmentBuildeCxtData, dropTimer);
    // Does nothing when there is no timer, so it can be called repeatedly. The cleared pointer
    // tells onData to create a new timer next time.
    if (timer) timer->dispose();
    timer.reset();
}

void InvestmentBuildeCxtData::onData(const std::shared_ptr<moraline::InvestmentDataMsg>& lastValue,
                                     const std::shared_ptr<moraline::InvestmentDataMsg>& currentValue,
                                     bool isFirst) {
    SCRIPT_HOOK(InvestmentBuildeCxtData, onData, lastValue, currentValue, isFirst);
    // A null value keeps the state already shown and causes no redraw.
    if (!currentValue) return;
    // If the config read throws, cellAddNum keeps its earlier text and the status and countdown
    // below are still updated.
    try {
        cellAddNum = std::to_string(vell::core::GameConfig::Single_investment_recover_num());
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("InvestmentBuildeCxtData: ") + e.what());
    }
    if (currentValue->lastinvesttimes() < 1) {
        status = InvestMentStatus::NO;
    } else {
        status = InvestMentStatus::YES;
        dropTimer();
        investmentTimeNums = std::to_string(currentValue->lastinvesttimes());
    }
    // With a recovery time of 1000 and a clock at 940, left is 60 and the countdown starts from
    // 60. From 1000 on, left is zero or negative and the timer is dropped.
    const std::int64_t left = static_cast<std::int64_t>(currentValue->nextrecovertime()) - TimeCounter::now();
    if (left > 0 && status == InvestMentStatus::NO) {
        // A running timer is kept and given the new remaining time instead of being replaced.
        if (!timer) timer = TimeCounter::CreateTimer(left);
        timer->resetTime(left);
    } else {
        dropTimer();
    }
    reDrawUI();
}

void InvestmentBuildeCxtData::InvestMentReq() {
    SCRIPT_HOOK(InvestmentBuildeCxtData, InvestMentReq);
    // Checked against the last status received: without a charge the error is reported locally and
    // no request goes out.
    if (status == InvestMentStatus::NO) {
        LogError(230);
        return;
    }
    sendMsg(ProtoColID::S_INVESTMENT_REQ, playerID(), nullptr, true);
}

void InvestmentBuildeCxtData::SyncInvestmentReq() {
    SCRIPT_HOOK(InvestmentBuildeCxtData, SyncInvestmentReq);
    sendMsg(ProtoColID::S_GET_INVESTMENT_DATA, playerID(), nullptr, false);
}

void InvestmentBuildeCxtData::InvestResp(const moraline::InvestResp& info) {
    SCRIPT_HOOK(InvestmentBuildeCxtData, InvestResp, info);
    if (info.ret() != 0) return;
    // A complete reply shows its whole reward list in the reward view. Other replies show just the
    // first entry, through the gold effects on the street.
    if (info.complete()) {
        vell::core::AudioMgr::playSound("spec_build_getmaxgold", 0, 1);
        if (auto* windows = vell::ui::UIMgr::getInstance()) showRewardsItemView(*windows, info.reward());
        return;
    }
    vell::core::AudioMgr::playSound("spec_build_getgold", 0, 1);
    // This check has to precede reward(0), which needs at least one entry.
    if (info.reward().reward().empty()) {
        vell::core::DebugTool::LogError("InvestResp: the reply carries no reward");
        return;
    }
    const auto& first = info.reward().reward(0);
    street::showGlodAdd(first.value(), {278, 191}, first.itemid());
    street::showGlodFly({278, 191}, nullptr);
}

void InvestmentBuildeCxtData::dispose() {
    SCRIPT_HOOK(InvestmentBuildeCxtData, dispose);
    BuildeBasicCxtData::dispose();
    dropTimer();
}

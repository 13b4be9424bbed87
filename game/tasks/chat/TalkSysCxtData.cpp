/*
 * Feeds the chat window with display rows for one channel at a time. Choosing a channel subscribes
 * to that channel's message list in TalkDataMgr, and each change rebuilds all rows from the raw
 * lines and redraws the window. Lines become player rows or system news, with time rows put
 * between them where the conversation paused. Sending goes the other way: it checks union
 * membership where needed, starts the cooldown timer and passes the text to the manager.
 */
#include "game/tasks/chat/TalkSysCxtData.h"

#include <cstdlib>

#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/chat/TalkTime.h"
#include "model/BagDataMgr.h"
#include "model/Data.h"
#include "model/HeadIconLoader.h"
#include "model/RankDataMgr.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UBBParser.h"

using vell::core::Language;
using vell::ui::UBBParser;

namespace {

// The client's code for the union channel outside a union.
constexpr std::int32_t kNoUnionError = 61;

// selfId decides whether the line counts as the user's own. Name and content are typed by players,
// so both go through escapePlayerText before they reach the row.
TalkInfo playerRow(const moraline::TalkDataMsg& line, std::int64_t selfId) {
    TalkInfo row;
    const auto& sender = line.sender();
    row.type = sender.userid() == selfId ? TalkMsgType::Self : TalkMsgType::Other;
    row.name = UBBParser::escapePlayerText(sender.nickname());
    row.userId = sender.userid();
    row.msg = UBBParser::escapePlayerText(line.content());
    row.time = talkTimeText(line.sendtime(), TalkTimeForm::DateClock);
    // The icon and frame ids arrive as text; an empty one is not parsed, and the row keeps its
    // default.
    if (!sender.headicon().empty())
        row.headIcon = HeadIconLoader::headIconPath(HeadIconLoader::parseId(sender.headicon(), "chat head"));
    if (!sender.headframeid().empty())
        row.headFrame =
            HeadIconLoader::headFramePath(HeadIconLoader::parseId(sender.headframeid(), "chat frame"));
    row.vipIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::VipIcon,
                                                       std::to_string(sender.viplv()));
    for (std::int32_t honour : sender.honour()) {
        const auto* item = BagDataMgr::getConfig(honour);
        if (!item) {
            vell::core::DebugTool::LogError("TalkSysCxtData: no item row for honour " +
                                            std::to_string(honour));
            // An honour without an item row is logged and left out, so the row may show fewer
            // honours than the sender has.
            continue;
        }
        row.honours.push_back(HornorData{vellGameData::itemIcon(*item)});
    }
    return row;
}

}  // namespace

TalkSysCxtData::TalkSysCxtData(TalkType type) {
    title = Language::getText("chat_txt_lt");
    tabName1 = Language::getText("chat_txt_sjpd");
    tabName2 = Language::getText("chat_txt_lmpd");
    tabName3 = Language::getText("chat_txt_kfpd");
    buttonName = Language::getText("chat_btn_fs");
    toolTips = Language::getText("chat_txt_srltnr");
    // Subscribing comes last, so the labels are already set if the channel's data leads to a
    // redraw.
    setTalkChannel(type);
}

void TalkSysCxtData::setTalkChannel(TalkType type) {
    SCRIPT_HOOK(TalkSysCxtData, setTalkChannel, type);
    // The old listener has to go while curChannel still names its key; otherwise updates of the
    // former channel would keep overwriting the rows. None means that there is nothing to remove.
    if (curChannel != TalkType::None) removePropertyChange(TalkDataMgr::listKey(curChannel));
    curChannel = type;
    addPropertyChange<std::shared_ptr<TalkDataMgr::MsgList>>(
        TalkDataMgr::listKey(type),
        [this](const auto& last, const auto& current, bool) { SyncTalkDataMsg(last, current); });
}

std::string TalkSysCxtData::timeRowText(std::int64_t stamp, std::int64_t running) {
    SCRIPT_HOOK_STATIC(TalkSysCxtData, timeRowText, stamp, running);
    // Rounds down to whole days for negative times too: -1 falls on day -1, whereas plain division
    // would put it on day 0. At the other end, 86399 is day 0 and 86400 is day 1, so two stamps
    // one second apart can still get the date form.
    const auto dayOf = [](std::int64_t t) { return t >= 0 ? t / 86400 : (t - 86399) / 86400; };
    return talkTimeText(stamp,
                        dayOf(stamp) == dayOf(running) ? TalkTimeForm::Clock : TalkTimeForm::DateClock);
}

std::vector<TalkInfo> TalkSysCxtData::buildRows(const TalkDataMgr::MsgList& list, std::int64_t now,
                                                std::int64_t selfId) {
    SCRIPT_HOOK_STATIC(TalkSysCxtData, buildRows, list, now, selfId);
    std::vector<TalkInfo> rows;
    // The first line is compared with the current time, the following ones with the line before
    // them. An old first message thus gets a time row above it.
    std::int64_t running = now;
    for (const auto& line : list) {
        const std::int64_t stamp = line.sendtime();
        std::string news;
        if (line.msgid() != 0) {
            const std::vector<std::string> params(line.param().begin(), line.param().end());
            // The news text is resolved before any row is added, so a skipped line leaves no stray
            // time row and does not move the running time.
            news = TalkDataMgr::parseSysMsg(line.msgid(), params);
            if (news.empty()) continue;  // a news without text (logged) takes no row
        }
        // The gap must be exceeded, in either direction. If kTimeGap were 300, stamps 1000, 1300
        // and 1601 would get a time row between the last two only. A running time of 0 counts as
        // no reference and gives no time row.
        if (running != 0 && std::llabs(stamp - running) > kTimeGap) {
            TalkInfo timeRow;
            timeRow.type = TalkMsgType::Time;
            timeRow.msg = timeRowText(stamp, running);
            rows.push_back(std::move(timeRow));
        }
        if (line.msgid() != 0) {
            TalkInfo sys;
            sys.type = TalkMsgType::Sys;
            sys.msg = std::move(news);
            sys.time = talkTimeText(stamp, TalkTimeForm::DateClock);
            rows.push_back(std::move(sys));
        } else {
            rows.push_back(playerRow(line, selfId));
        }
        // Set for every line shown, whether or not it had a time row, so gaps are measured between
        // neighbours and do not add up.
        running = stamp;
    }
    return rows;
}

void TalkSysCxtData::SyncTalkDataMsg(const std::shared_ptr<TalkDataMgr::MsgList>& last,
                                     const std::shared_ptr<TalkDataMgr::MsgList>& current) {
    SCRIPT_HOOK(TalkSysCxtData, SyncTalkDataMsg, last, current);
    if (!curMsgList) curMsgList = std::make_shared<std::vector<TalkInfo>>();
    // The vector is emptied and refilled in place, so anyone sharing the pointer sees the new
    // rows. A null current list leaves it empty, and the redraw then clears the window.
    curMsgList->clear();
    const Data* data = Data::getInstance();
    const std::int64_t selfId = data ? data->userData().userId : 0;
    if (current) *curMsgList = buildRows(*current, vell::core::TimeCounter::now(), selfId);
    reDrawUI();
}

void TalkSysCxtData::SendTalkReq(const std::string& text) {
    SCRIPT_HOOK(TalkSysCxtData, SendTalkReq, text);
    if (curChannel == TalkType::Union) {
        const auto& inUnion = vell::ui::FeatureHooks::current().hasJoinInUnion;
        // An unset hook counts as not being in a union. The return comes before the timer, so a
        // refused message costs no cooldown.
        if (!inUnion || !inUnion()) {
            LogError(kNoUnionError);
            return;
        }
    }
    // The previous timer is disposed before its pointer is replaced, so only the newest cooldown
    // remains.
    if (leftTime) leftTime->dispose();
    leftTime = vell::core::TimeCounter::CreateTimer(kSendCooldown);
    if (auto* mgr = TalkDataMgr::getInstance()) mgr->SendTalkReq(text, static_cast<std::int32_t>(curChannel));
}

void TalkSysCxtData::ShowUserDataReq(std::int64_t userId, std::int64_t serverId) {
    SCRIPT_HOOK(TalkSysCxtData, ShowUserDataReq, userId, serverId);
    // The profile request belongs to the rank manager; without it the call does nothing.
    if (auto* rank = RankDataMgr::getInstance()) rank->ShowUserDataReq(userId, serverId);
}

void TalkSysCxtData::dispose() {
    SCRIPT_HOOK(TalkSysCxtData, dispose);
    // The timer is this class's own and is stopped and released before the base class cleans up.
    if (leftTime) leftTime->dispose();
    leftTime.reset();
    BaseWindowContextData::dispose();
}

/*
 * Keeps the player's mails and the outer notice in shared properties that other code can look up
 * by key. Pushed messages add, replace or update mails; each record is shared between the list and
 * a property of its own, so both show the same state. Changes only set needCheckRedPoint, and
 * onUpdate later works out the mail dot from the whole list. The notice comes separately over HTTP
 * and is published only when its body is well formed.
 */
#include "game/tasks/MailNoticeDataMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "login/ChannelMgr.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/HttpNetWork.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;

namespace {

void setMailDot(bool show) {
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::Mail, toStatus(show));
}

}  // namespace

const vell::core::MethodTable& MailNoticeDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncMailMsg", &MailNoticeDataMgr::SyncMailMsg),
                                 method("SyncMailStatus", &MailNoticeDataMgr::SyncMailStatus),
                                 method("GetMailRewardResp", &MailNoticeDataMgr::GetMailRewardResp)});
    return table;
}

void MailNoticeDataMgr::onCreate() {
    SCRIPT_HOOK(MailNoticeDataMgr, onCreate);
    noticeMsg = NoticeEntry::getProperty(kNoticeKey);
    mailList = ListEntry::getProperty(kListKey);
    // The push handlers, onUpdate and clear() dereference the list without a null check, so an
    // empty one has to be in place before any of them runs.
    mailList->Value(std::make_shared<MailList>());
    noticeMsg->Value(std::make_shared<ReNoticeData>());
    setMailDot(false);
    BaseNetSingleton<MailNoticeDataMgr>::onCreate();
}

void MailNoticeDataMgr::initEvent() {
    SCRIPT_HOOK(MailNoticeDataMgr, initEvent);
    // The last argument must match a name in eventMethods(), which ties it to the handler.
    vell::core::Event::registerIn("SyncMailMsg", *this, "SyncMailMsg");
    vell::core::Event::registerIn("SyncMailStatus", *this, "SyncMailStatus");
}

// Merges the pushed mails by id. With mails 5 and 7 listed, a push of 7 and 9 replaces 7 where it
// stands and appends 9. If an id occurs twice in one push, the later record wins.
void MailNoticeDataMgr::SyncMailMsg(const moraline::SyncMailMsg& msg) {
    SCRIPT_HOOK(MailNoticeDataMgr, SyncMailMsg, msg);
    auto& list = *mailList->Value();
    for (const auto& pushed : msg.mail()) {
        auto record = std::make_shared<moraline::MailDataMsg>(pushed);
        auto it =
            std::find_if(list.begin(), list.end(), [&](const MailPtr& m) { return m->id() == pushed.id(); });
        if (it != list.end())
            *it = record;
        else
            list.push_back(record);
        // The property gets the very object stored in the list, so a later status change in place
        // reaches both.
        MailEntry::getProperty(mailKey(pushed.id()))->Value(record);
    }
    needCheckRedPoint = true;
    // The vector was edited in place and the property still holds the same pointer, so the list is
    // refreshed explicitly.
    mailList->freshData();
}

void MailNoticeDataMgr::SyncMailStatus(const moraline::SyncMailStatus& msg) {
    SCRIPT_HOOK(MailNoticeDataMgr, SyncMailStatus, msg);
    auto& list = *mailList->Value();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const MailPtr& m) { return m->id() == msg.mailid(); });
    // A status for an unlisted mail is logged and dropped; no record or property is created for
    // it.
    if (it == list.end()) {
        DebugTool::Log("SyncMailStatus: mail " + std::to_string(msg.mailid()) + " is not listed");
        return;
    }
    (*it)->set_status(msg.status());
    auto entry = MailEntry::getProperty(mailKey(msg.mailid()));
    // Points the mail's own property back at the listed record if it holds a different object, so
    // the two cannot drift apart.
    if (entry->Value() != *it) entry->Value(*it);
    entry->freshData();
    mailList->freshData();
    needCheckRedPoint = true;
}

void MailNoticeDataMgr::onUpdate() {
    SCRIPT_HOOK(MailNoticeDataMgr, onUpdate);
    if (!needCheckRedPoint) return;
    // Only calls with a check pending are counted. Starting from 1 with a limit of 3, the first
    // two calls return and the third goes on, after which the count restarts at 1. Several pushes
    // within that span therefore cost a single scan.
    if (RedTimeCount++ < kRedPointFrames) return;
    RedTimeCount = 1;
    const auto& list = *mailList->Value();
    // One mail with status 0 is enough to light the dot; an empty list turns it off.
    setMailDot(std::any_of(list.begin(), list.end(), [](const MailPtr& m) { return m->status() == 0; }));
    needCheckRedPoint = false;
}

// Only sends the id. The local status changes when SyncMailStatus arrives, which also brings the
// dot up to date.
void MailNoticeDataMgr::ReadMailReq(std::int64_t mailId) {
    SCRIPT_HOOK(MailNoticeDataMgr, ReadMailReq, mailId);
    moraline::ReadMailReq req;
    req.set_mailid(mailId);
    sendMsg(ProtoColID::S_READ_MAIL, &req, false);
}

void MailNoticeDataMgr::GetMailRewardReq(std::int64_t mailId) {
    SCRIPT_HOOK(MailNoticeDataMgr, GetMailRewardReq, mailId);
    moraline::GetMailRewardReq req;
    req.set_mailid(mailId);
    sendMsg(ProtoColID::S_GET_MAIL_REWARD, &req, true);
}

void MailNoticeDataMgr::GetMailRewardResp(const moraline::GetMailRewardResp& msg) {
    SCRIPT_HOOK(MailNoticeDataMgr, GetMailRewardResp, msg);
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, msg.reward());
}

void MailNoticeDataMgr::readNotice() {
    SCRIPT_HOOK(MailNoticeDataMgr, readNotice);
    auto* channel = ChannelMgr::getInstance();
    if (!channel || !channel->openOuterNotice()) return;
    // The request may finish after this object is gone, so the callback holds it weakly.
    engine::runtime::Weak<MailNoticeDataMgr> self(this);
    vell::core::HttpNetWork::Get(
        channel->outerNoticeUrl(), std::nullopt,
        [self](const std::string& body) {
            if (self) self->onNoticeBody(body);
        },
        nullptr);
}

void MailNoticeDataMgr::onNoticeBody(const std::string& body) {
    SCRIPT_HOOK(MailNoticeDataMgr, onNoticeBody, body);
    // With exceptions switched off, a malformed body yields a discarded value, which is no object,
    // so both lookups below return null and the error branch handles it.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    const auto text = [&json](const char* name) -> const nlohmann::json* {
        if (!json.is_object()) return nullptr;
        auto it = json.find(name);
        return it != json.end() && it->is_string() ? &*it : nullptr;
    };
    const auto* title = text("title");
    const auto* content = text("content");
    // Both fields must be strings: a body with title "Hi" and content 5 is refused, and the notice
    // published before stays.
    if (!title || !content) {
        DebugTool::LogError("readNotice: the notice is no {\"title\", \"content\"} object");
        return;
    }
    auto notice = std::make_shared<ReNoticeData>();
    notice->title = vell::ui::UBBParser::escapePlayerText(title->get<std::string>());
    notice->content = vell::ui::UBBParser::escapePlayerText(content->get<std::string>());
    noticeMsg->Value(std::move(notice));
}

void MailNoticeDataMgr::clear() {
    SCRIPT_HOOK(MailNoticeDataMgr, clear);
    auto& list = *mailList->Value();
    // The properties are disposed while the list still holds the ids their keys are made from. The
    // list object itself is emptied rather than replaced, so later pushes find it in place.
    for (const auto& mail : list) MailEntry::getProperty(mailKey(mail->id()))->dispose();
    list.clear();
    BaseNet::clear();
}

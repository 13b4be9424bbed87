/*
 * Stores pushed chat lines and turns messages into display text. A push enters SyncTalkDataMsg
 * through the event table; each line goes into the observable list of its type, listeners are
 * told, and after the last line the previews are replaced. onCreate must have run first, because
 * the preview entries are used without null checks. Display is separate and static: getScrollText
 * escapes a player's line itself and passes system news to parseSysMsg, which fills a table format
 * with the parameters.
 */
#include "model/TalkDataMgr.h"

#include <optional>
#include <string_view>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "content/tables/SystemRows.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using vell::ui::UBBParser;

namespace {

// onCreate makes a list for each of these; isChannel names the same three by hand, so a new
// channel has to be added in both places.
constexpr TalkType kChannels[] = {TalkType::World, TalkType::Union, TalkType::Cross};

// The realName of the row keyed by the text, or nothing when the table has no such row.
template <class Row>
std::optional<std::string> nameOf(const std::string& key) {
    const Row* row = ProtoDatabase::getInstance().GetTypeAndId<Row>(key);
    if (!row) return std::nullopt;
    return vellGameData::realName(*row);
}

std::string joined(std::span<const std::string> params) {
    std::string out;
    for (const auto& p : params) out += (out.empty() ? "" : ",") + p;
    return out;
}

// The first "{N}" place of the format whose N is not below count, if any.
std::optional<std::size_t> placePast(std::string_view format, std::size_t count) {
    for (std::size_t open = format.find('{'); open != std::string_view::npos;
         open = format.find('{', open + 1)) {
        // At most nine digits are read, so stoul cannot overflow; "{}" and braces around other
        // text are skipped. With two parameters, "{0} beat {2}" yields 2.
        std::size_t end = open + 1;
        while (end < format.size() && end - open <= 9 && format[end] >= '0' && format[end] <= '9') ++end;
        if (end == open + 1 || end >= format.size() || format[end] != '}') continue;
        const std::size_t index = std::stoul(std::string(format.substr(open + 1, end - open - 1)));
        if (index >= count) return index;
    }
    return std::nullopt;
}

}  // namespace

const vell::core::MethodTable& TalkDataMgr::eventMethods() const {
    // The name here must match the method name that initEvent passes to registerIn; the table is
    // built once, on the first call.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {vell::core::method("SyncTalkDataMsg", &TalkDataMgr::SyncTalkDataMsg)});
    return table;
}

std::string TalkDataMgr::listKey(std::int32_t type) {
    return std::string(kListPrefix) + std::to_string(type);
}

bool TalkDataMgr::isChannel(std::int32_t type) {
    return type == static_cast<std::int32_t>(TalkType::World) ||
           type == static_cast<std::int32_t>(TalkType::Union) ||
           type == static_cast<std::int32_t>(TalkType::Cross);
}

void TalkDataMgr::onCreate() {
    SCRIPT_HOOK(TalkDataMgr, onCreate);
    firstMsgData = MsgEntry::getProperty(kFirst);
    unionFirstMsgData = MsgEntry::getProperty(kUnionFirst);
    for (TalkType type : kChannels) {
        auto entry = ListEntry::getProperty(listKey(type));
        entry->Value(std::make_shared<MsgList>());
        msgList[type] = entry;
    }
    BaseNetSingleton<TalkDataMgr>::onCreate();
}

void TalkDataMgr::initEvent() {
    SCRIPT_HOOK(TalkDataMgr, initEvent);
    vell::core::Event::registerIn("SyncTalkDataMsg", *this, "SyncTalkDataMsg");
}

void TalkDataMgr::SyncTalkDataMsg(const moraline::SyncTalkDataMsg& msg) {
    SCRIPT_HOOK(TalkDataMgr, SyncTalkDataMsg, msg);
    const moraline::TalkDataMsg* unionCandidate = nullptr;
    const moraline::TalkDataMsg* channelFirst = nullptr;
    // At least one line is kept: a limit of 0 would drop the line just added, and a negative one
    // would become a huge size_t and lift the limit.
    const auto maxLines = static_cast<std::size_t>(std::max(vell::core::GameConfig::MAX_MSG_NUM(), 1));
    for (const auto& line : msg.data()) {
        auto entry = ListEntry::getProperty(listKey(line.type()));
        if (!entry->Value()) entry->Value(std::make_shared<MsgList>());
        auto& list = *entry->Value();
        // Other kinds keep only their newest message.
        if (!isChannel(line.type())) list.clear();
        list.push_back(line);
        // One line is added per turn, so dropping one oldest line holds the limit: with 3, a b c
        // plus d becomes b c d.
        if (list.size() > maxLines) list.erase(list.begin());
        // Told at once, so that a listener of a kind that keeps one message sees every one of them.
        entry->freshData();
        if (line.type() == static_cast<std::int32_t>(TalkType::Union)) unionCandidate = &line;
        if (isChannel(line.type())) channelFirst = &line;
    }
    // Later lines win: a push of World A, Union B, Turn C sets both previews to B. The line is
    // copied because the pointer refers into msg, which belongs to the caller; a push without such
    // a line leaves the preview as it was.
    if (channelFirst) firstMsgData->Value(std::make_shared<moraline::TalkDataMsg>(*channelFirst));
    if (unionCandidate) unionFirstMsgData->Value(std::make_shared<moraline::TalkDataMsg>(*unionCandidate));
}

void TalkDataMgr::SendTalkReq(const std::string& content, std::int32_t type) {
    SCRIPT_HOOK(TalkDataMgr, SendTalkReq, content, type);
    moraline::SendTalkReq req;
    req.set_type(type);
    req.set_content(content);
    sendMsg(ProtoColID::S_SEND_WORLD_TALK, &req, false);
}

std::string TalkDataMgr::getScrollText(const moraline::TalkDataMsg& message) {
    SCRIPT_HOOK_STATIC(TalkDataMgr, getScrollText, message);
    const std::vector<std::string> params(message.param().begin(), message.param().end());
    DebugTool::Log("msg.msgId===" + std::to_string(message.msgid()));
    DebugTool::Log("msg.param===" + joined(params));
    if (message.msgid() == 0) {
        const std::string name = message.has_sender() ? message.sender().nickname() : std::string();
        // Name and content are escaped separately, so markup typed by a player shows as text; a
        // message without a sender starts with the colon.
        return UBBParser::escapePlayerText(name) + ":" + UBBParser::escapePlayerText(message.content());
    }
    return parseSysMsg(message.msgid(), params);
}

std::string TalkDataMgr::parseSysMsg(std::int32_t moduleId, std::span<const std::string> params) {
    SCRIPT_HOOK_STATIC(TalkDataMgr, parseSysMsg, moduleId, params);
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_NEWS>(moduleId);
    if (!row) {
        DebugTool::LogError("parseSysMsg: no TC_SYSTEM_NEWS row " + std::to_string(moduleId));
        return {};
    }
    // Each server parameter is escaped on its own; the table's format keeps its tags.
    std::vector<std::string> list;
    list.reserve(params.size());
    for (const auto& p : params) list.push_back(UBBParser::escapePlayerText(p));
    const auto replace = [&](std::size_t index, auto lookup) {
        if (index >= params.size()) {
            DebugTool::LogError("parseSysMsg: news " + std::to_string(moduleId) + " lacks parameter " +
                                std::to_string(index));
            return;
        }
        // The lookup takes the raw parameter, since escaping could change the key. A found name
        // replaces the escaped text as it stands; on a miss the escaped parameter stays and the
        // news can still be shown.
        if (auto name = lookup(params[index]))
            list[index] = *name;
        else
            DebugTool::LogError("parseSysMsg: news " + std::to_string(moduleId) + " names no row " +
                                params[index]);
    };
    // The cases pick which parameter to translate: for news 100 with parameters "Ann" and "5", the
    // second becomes the realName of item 5 and the first stays as escaped.
    switch (moduleId) {
        case 100:
            replace(1, nameOf<vellGameData::TC_ITEM>);
            break;
        case 4:
            replace(1, nameOf<vellGameData::TC_UNION_CONSTRUCTION>);
            break;
        case 6:
            replace(2, nameOf<vellGameData::TC_UNION_JOB>);
            break;
        case 12:
            replace(2, [](const std::string& v) -> std::optional<std::string> {
                if (v == "1") return vell::core::Language::getText("union_txt_lmcfkq");
                if (v == "2") return vell::core::Language::getText("union_txt_lzkq");
                return UBBParser::escapePlayerText(v);
            });
            break;
        case 13:
        case 14:
            replace(0, nameOf<vellGameData::TC_UNION_BOSS>);
            break;
        default:
            break;
    }
    // A news short of a parameter its text places is not shown at all: half a news misleads.
    const std::string format = vellGameData::realMsg(*row);
    // Checked before filling: "{0} got {1}" with one parameter gives 1, so the result is empty.
    if (const auto missing = placePast(format, list.size())) {
        DebugTool::LogError("parseSysMsg: news " + std::to_string(moduleId) + " lacks parameter " +
                            std::to_string(*missing) + "; not shown");
        return {};
    }
    return vell::core::StringUtils::toRexText(format, list, "");
}

void TalkDataMgr::clear() {
    SCRIPT_HOOK(TalkDataMgr, clear);
    for (auto& [type, entry] : msgList) {
        if (!entry->Value()) entry->Value(std::make_shared<MsgList>());
        // The list is emptied in place, so code sharing the pointer sees it empty too; freshData
        // then tells the listeners, as no new Value is set.
        entry->Value()->clear();
        entry->freshData();
    }
    firstMsgData->freshData();
    unionFirstMsgData->freshData();
    BaseNet::clear();
}

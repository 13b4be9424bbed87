/*
 * Answers a client's frame from the scenario's JSON: the command's entry is looked up, one of its
 * answers chosen, each frame of it built as a protobuf message and, in framesFor, encoded with its
 * head. The object remembers how far each list of answers has been played, so the result depends
 * on the calls before it. These positions are changed without a lock, so calls must not overlap.
 */
#include "tools/devserver/ScenarioReplies.h"

#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <iostream>

#include "net/FrameFormat.h"
#include "net/ProtoBuf.h"

namespace devserver {

using json = nlohmann::json;

namespace {

void log(const std::string& line) {
    std::clog << "[devserver] " << line << std::endl;
}

}  // namespace

// Writes the head as mark (2 bytes), length (4), message id (4) and player id (8), then the body.
// The length includes the head: with an 18-byte head, a body of 10 bytes gives 28.
std::string encodeFrame(int32_t msgId, int64_t playerId, const std::string& body) {
    const uint32_t length = static_cast<uint32_t>(vell::core::HEAD_LENGTH + body.size());
    std::string frame(vell::core::HEAD_LENGTH, '\0');
    // Most significant byte first: 0x0102 in 2 bytes is shifted by 8 for 01, then by 0 for 02.
    auto put = [&](size_t at, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) frame[at + i] = static_cast<char>(value >> (8 * (bytes - 1 - i)));
    };
    put(0, static_cast<uint16_t>(vell::core::HeadShort), 2);
    put(2, length, 4);
    put(6, static_cast<uint32_t>(msgId), 4);
    put(10, static_cast<uint64_t>(playerId), 8);
    return frame + body;
}

// Adds the required fields a scenario body leaves out, at every depth, so that scenarios need to
// name only the values that matter. Values already present are kept.
void fillRequired(json& body, const google::protobuf::Descriptor& type) {
    using FD = google::protobuf::FieldDescriptor;
    if (!body.is_object()) return;
    for (int i = 0; i < type.field_count(); ++i) {
        const FD& field = *type.field(i);
        // Only the JSON name counts: a required field written under a differing proto name is
        // taken as missing.
        auto it = body.find(field.json_name());
        if (it == body.end() && field.is_required()) {
            switch (field.cpp_type()) {
                case FD::CPPTYPE_BOOL:
                    body[field.json_name()] = false;
                    break;
                case FD::CPPTYPE_STRING:
                    body[field.json_name()] = "";
                    break;
                case FD::CPPTYPE_MESSAGE:
                    // The empty object is filled in turn by the recursion below, since its own
                    // required fields are missing too.
                    body[field.json_name()] = json::object();
                    break;
                case FD::CPPTYPE_ENUM:
                    // Zero need not be a value of the enum, so the declared default is used, which
                    // is the first value if none is given.
                    body[field.json_name()] = field.default_value_enum()->number();
                    break;
                default:
                    body[field.json_name()] = 0;
                    break;
            }
            it = body.find(field.json_name());
        }
        // An absent optional message stays absent; only messages that are present or were just
        // added are descended into.
        if (it == body.end() || field.cpp_type() != FD::CPPTYPE_MESSAGE) continue;
        if (it->is_array()) {
            for (auto& item : *it) fillRequired(item, *field.message_type());
        } else {
            fillRequired(*it, *field.message_type());
        }
    }
}

ScenarioReplies::ScenarioReplies(json scenario) : scenario_(std::move(scenario)) {
    ProtocolCMDList::initProtocol(cmdList_);
}

// The next answer of a command: among the answers whose "when" members all equal those of the
// request read as the message "request" names, else among the answers without "when"; each such
// set is played in order, its last repeating.
json ScenarioReplies::chooseAnswer(const ReceivedFrame& frame, const json& answers) {
    json plain = json::array();
    // Keyed by the dumped condition, so answers with equal "when" objects form one list to be
    // played in order.
    std::map<std::string, json> guarded;
    for (const auto& a : answers) {
        if (!a.is_object() || !a.contains("when")) {
            plain.push_back(a);
            continue;
        }
        // The name must be the full one, with its package. An answer naming an unknown type is
        // skipped and does not fall back to the plain ones.
        const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
            a.value("request", std::string()));
        if (!type) continue;
        std::unique_ptr<google::protobuf::Message> request(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        std::string text;
        google::protobuf::util::JsonPrintOptions options;
        options.preserve_proto_field_names = false;
        // A request missing a required field matches no "when" (printing it would abort).
        if (!request->ParsePartialFromString(frame.body) || !request->IsInitialized() ||
            !google::protobuf::util::MessageToJsonString(*request, &text, options).ok())
            continue;
        const json seen = json::parse(text, nullptr, false);
        bool match = seen.is_object();
        // Values are compared as protobuf prints them: 64-bit integers are strings, so a condition
        // needs "42" and not 42, and enums go by name. A field missing from the printed request
        // fails the match.
        for (const auto& [k, v] : a["when"].items()) match = match && seen.contains(k) && seen[k] == v;
        if (match) guarded[a["when"].dump()].push_back(a.value("frames", json::array()));
    }
    // Two answers are played as first, second, second and so on. The list must not be empty, or
    // size() - 1 would wrap around; guarded lists hold at least one entry and `plain` is checked
    // before its use.
    const auto pick = [](size_t& next, const json& list) {
        const json& answer = list[std::min(next, list.size() - 1)];
        ++next;
        return answer;
    };
    if (!guarded.empty()) {
        // When several different conditions match, the one whose dumped text sorts first wins,
        // whatever their order in the scenario.
        const auto& [key, list] = *guarded.begin();
        // Each condition of each command keeps its own position, apart from that of the plain
        // answers.
        return pick(whenIndex_[std::to_string(frame.msgId) + key], list);
    }
    if (plain.empty()) return json::array();
    return pick(replyIndex_[frame.msgId], plain);
}

std::unique_ptr<google::protobuf::Message> ScenarioReplies::build(int32_t msgId, const json& body) const {
    // The registry is keyed by the last four digits: 10005 finds row 5. frameOf reduces the id in
    // the same way.
    auto row = cmdList_.find(msgId % 10000);
    if (row == cmdList_.end()) {
        log("no registry row for id " + std::to_string(msgId));
        return nullptr;
    }
    std::unique_ptr<google::protobuf::Message> message(row->second.entityType->New());
    // Without a body the message stays empty, required fields included; a scenario writes {} to
    // have those filled.
    if (body.is_null()) return message;
    // A copy is filled, so the scenario itself stays as it was loaded.
    json full = body;
    fillRequired(full, *message->GetDescriptor());
    auto status = google::protobuf::util::JsonStringToMessage(full.dump(), message.get());
    if (!status.ok()) {
        log("bad body for " + row->second.className() + ": " + std::string(status.message()));
        return nullptr;
    }
    return message;
}

std::vector<ScenarioReplies::Message> ScenarioReplies::answer(const ReceivedFrame& frame) {
    std::vector<Message> out;
    // Looked up in place: a large scenario is not copied per request.
    const auto replies = scenario_.find("replies");
    // Without "replies", `it` is only a placeholder; the check below tests that case first and so
    // never uses `replies` or compares `it` with another container's end.
    const auto it = replies == scenario_.end() ? replies : replies->find(std::to_string(frame.msgId));
    if (replies == scenario_.end() || it == replies->end() || !it->is_array() || it->empty()) {
        log("no scenario reply for command " + std::to_string(frame.msgId));
        return out;
    }
    const json answer = chooseAnswer(frame, *it);
    // An answer may be a list of frames or a single frame, which is treated as a list of one. An
    // empty list sends nothing.
    for (const auto& f : answer.is_array() ? answer : json::array({answer})) {
        const int32_t id = f.value("id", frame.msgId);
        // A frame that cannot be built is logged and left out; the others of the answer are still
        // sent.
        if (auto m = build(id, f.value("body", json()))) out.emplace_back(id, std::move(m));
    }
    return out;
}

std::vector<std::string> ScenarioReplies::framesFor(const ReceivedFrame& frame, int64_t playerId) {
    std::vector<std::string> out;
    for (const auto& [id, m] : answer(frame)) out.push_back(frameOf(id, *m, playerId));
    return out;
}

std::string ScenarioReplies::frameOf(int32_t msgId, const google::protobuf::Message& message,
                                     int64_t playerId) {
    return encodeFrame(msgId % 10000, playerId, vell::core::WriteProtoBuf(message));
}

}  // namespace devserver

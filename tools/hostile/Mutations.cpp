/*
 * Builds altered copies of a scenario, each with edge values in its message fields. sitesOf walks
 * the scenario's JSON beside the protobuf descriptors and notes each place a known field occupies.
 * The case makers then ask editFor, place by place and value by value, for an edit that fits the
 * field's type, and pass the edits through fitFrames so that long ones are cut to the frame limit.
 * applied writes a case's edits into a copy of the scenario. Sites hold JSON pointers, so they
 * must be used with the scenario they were collected from.
 */
#include "tools/hostile/Mutations.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "net/FrameFormat.h"
#include "net/messages/ProtocolCMDList.h"
#include "tools/devserver/DevServer.h"

namespace hostile {

using json = nlohmann::json;
using FD = google::protobuf::FieldDescriptor;

namespace {

// The order here is the order of the cases, and sampleCases rotates through it. A new value needs
// an entry here, a name in nameOf, and handling in numberOf or editFor.
constexpr Value kAllValues[] = {Value::Int32Max,   Value::Int32Min, Value::Int64Max,    Value::Int64Min,
                                Value::Zero,       Value::MinusOne, Value::HugeId,      Value::MinusFive,
                                Value::HugeAmount, Value::LongText, Value::ControlText, Value::EmptyList,
                                Value::FullList,   Value::Removed};

// A first guess of a long list's size in a frame's body; the message's whole frame then bounds it.
constexpr std::size_t kListBudget = 36000;
// What the server adds to a scenario's body (the player's own id and name in the player's push).
constexpr std::size_t kFrameSlack = 128;

// Only the ending counts: "id" and "heroId" pass, "ids" does not.
bool isId(const std::string& key) {
    if (key.size() < 2) return false;
    const std::string tail = key.substr(key.size() - 2);
    return tail == "id" || tail == "Id" || tail == "ID";
}

// 20 characters hold the longest 64-bit numbers, "-9223372036854775808" and
// "18446744073709551615". A lone "-" fails because at least one digit must follow the sign.
bool isIntegerText(const json& value) {
    if (!value.is_string()) return false;
    const auto& s = value.get_ref<const std::string&>();
    if (s.empty() || s.size() > 20) return false;
    const std::size_t from = s[0] == '-' ? 1 : 0;
    return from < s.size() && std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
}

// The number a value stands for, when it is one.
bool numberOf(Value value, std::int64_t& out) {
    switch (value) {
        case Value::Int32Max:
            out = std::numeric_limits<std::int32_t>::max();
            return true;
        case Value::Int32Min:
            out = std::numeric_limits<std::int32_t>::min();
            return true;
        case Value::Int64Max:
            out = std::numeric_limits<std::int64_t>::max();
            return true;
        case Value::Int64Min:
            out = std::numeric_limits<std::int64_t>::min();
            return true;
        case Value::Zero:
            out = 0;
            return true;
        case Value::MinusOne:
            out = -1;
            return true;
        case Value::HugeId:
            out = 99999999;
            return true;
        case Value::MinusFive:
            out = -5;
            return true;
        default:
            return false;
    }
}

const google::protobuf::FieldDescriptor* fieldOf(const google::protobuf::Descriptor& type,
                                                 const std::string& key) {
    for (int i = 0; i < type.field_count(); ++i) {
        const auto* f = type.field(i);
        // Protobuf's JSON parser takes a field under its JSON name or its declared name, so a
        // scenario may use either.
        if (f->json_name() == key || f->name() == key) return f;
    }
    return nullptr;
}

// The sites below `body`, a part of the message `top` at `frame`.
void addSites(const json& body, const google::protobuf::Descriptor& type, const json::json_pointer& at,
              const Site& top, std::vector<Site>& out) {
    // A list of messages gives a site for the list and sites for the members of its elements, but
    // none for an element itself. A list of plain values gives one for the list and one for each
    // element. Keys the type does not declare are skipped.
    if (!body.is_object()) return;
    for (const auto& item : body.items()) {
        const std::string& key = item.key();
        const json& value = item.value();
        const auto* field = fieldOf(type, key);
        if (!field) continue;
        const auto pointer = at / key;
        // The copy of top keeps the outermost message's class, label, frame and type at any depth,
        // because the frame limit applies to that whole message. Elements share the key and field
        // of their list, so is_repeated is true for them too.
        const auto site = [&](const json::json_pointer& p) {
            Site s = top;
            s.pointer = p;
            s.key = key;
            s.field = field;
            return s;
        };
        out.push_back(site(pointer));
        if (field->is_repeated() && value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (field->cpp_type() == FD::CPPTYPE_MESSAGE)
                    addSites(value[i], *field->message_type(), pointer / i, top, out);
                else
                    out.push_back(site(pointer / i));
            }
        } else if (field->cpp_type() == FD::CPPTYPE_MESSAGE) {
            addSites(value, *field->message_type(), pointer, top, out);
        }
    }
}

// Shortens the lists made as long as a frame allows, and the long texts, until each message's whole
// frame is within the client's frame limit; the lists and texts of one message share it.
void fitFrames(const json& scenario, std::vector<Edit>& edits) {
    // Holds pointers into edits, so the vector must not grow or be reordered while they are in
    // use. Only edits that carry a frame and a message, which editFor sets for full lists and long
    // texts, are ever shortened.
    std::map<std::string, std::vector<Edit*>> byFrame;
    for (auto& e : edits)
        if (e.frame && e.message) byFrame[e.frame->to_string()].push_back(&e);
    for (auto& [frame, lists] : byFrame) {
        const json::json_pointer at(frame);
        // The case's edits inside this message, below its entry.
        Case inside;
        // Takes in the edits that cannot be shortened as well, since they count towards the size.
        for (const auto& e : edits) {
            const std::string p = e.pointer.to_string();
            // The slash keeps the frame "/replies/7/1" from claiming an edit below
            // "/replies/7/12".
            if (!p.starts_with(frame + "/")) continue;
            Edit below = e;
            // For the frame "/login/pushes/2", the pointer "/login/pushes/2/body/list" becomes
            // "/body/list", which fits the single entry that is measured below.
            below.pointer = json::json_pointer(p.substr(frame.size()));
            inside.edits.push_back(std::move(below));
        }
        // One cut may not be enough, because the size does not shrink in step with the lists and
        // texts; each round measures again.
        for (int round = 0; round < 16; ++round) {
            // Carries the shortened values over into the rebased copies. The filter and order must
            // match those of the loop that built them, as k pairs the two lists by position.
            for (std::size_t i = 0, k = 0; i < edits.size(); ++i)
                if (edits[i].pointer.to_string().starts_with(frame + "/")) inside.edits[k++].to = edits[i].to;
            const json entry = applied(scenario[at], inside);
            const auto bytes = frameBytes(entry, *lists.front()->message);
            const std::size_t limit = static_cast<std::size_t>(vell::core::RECV_BUFFER_MAX) - kFrameSlack;
            // An entry that cannot be built as a message has no size to compare, so its edits stay
            // as they are.
            if (!bytes || *bytes <= limit) break;
            // With a limit of 30000 and a frame of 60000 bytes, keep is 0.485, and a list of 1000
            // elements drops to 485. The factor 0.97 aims a little below the limit, which saves
            // rounds.
            const double keep = static_cast<double>(limit) / static_cast<double>(*bytes) * 0.97;
            for (Edit* e : lists) {
                if (e->to.is_string()) {
                    auto& text = e->to.get_ref<std::string&>();
                    text.resize(std::max<std::size_t>(1, static_cast<std::size_t>(text.size() * keep)));
                    continue;
                }
                // At least one element stays, so a full list does not turn into the empty-list
                // case.
                const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(e->to.size() * keep));
                e->to.erase(e->to.begin() + static_cast<std::ptrdiff_t>(n), e->to.end());
            }
        }
    }
}

// The path of a site below its message body, for the case's label.
std::string pathBelowBody(const Site& site) {
    // "/login/pushes/0/body/items/3/num" becomes "items.3.num"; 6 is the length of "/body/".
    const std::string full = site.pointer.to_string();
    const auto body = full.find("/body/");
    std::string path = body == std::string::npos ? full : full.substr(body + 6);
    std::replace(path.begin(), path.end(), '/', '.');
    return path;
}

}  // namespace

std::string nameOf(Value value) {
    switch (value) {
        case Value::Int32Max:
            return "int32 max";
        case Value::Int32Min:
            return "int32 min";
        case Value::Int64Max:
            return "int64 max";
        case Value::Int64Min:
            return "int64 min";
        case Value::Zero:
            return "0";
        case Value::MinusOne:
            return "-1";
        case Value::HugeId:
            return "id 99999999";
        case Value::MinusFive:
            return "id -5";
        case Value::HugeAmount:
            return "an amount past 64 bits";
        case Value::LongText:
            return "a 4000-character text";
        case Value::ControlText:
            return "a text with a line break, ESC and U+202E";
        case Value::EmptyList:
            return "an empty list";
        case Value::FullList:
            return "a list as long as a frame allows";
        case Value::Removed:
            return "removed";
    }
    return "?";
}

std::vector<Site> sitesOf(const json& scenario) {
    vell::core::CmdList registry;
    ProtocolCMDList::initProtocol(registry);
    std::vector<Site> sites;
    // Adds the sites of one frame entry. An entry without an object as its body, or with an id the
    // registry does not know, adds none.
    const auto addMessage = [&](const json& frame, std::int32_t defaultId, const json::json_pointer& at,
                                const std::string& where) {
        if (!frame.is_object() || !frame.contains("body") || !frame["body"].is_object()) return;
        const std::int32_t id = frame.value("id", defaultId);
        // The registry is keyed by the id modulo 10000, so 21003 is looked up as 1003.
        const auto row = registry.find(id % 10000);
        if (row == registry.end()) return;
        const auto& type = *row->second.entityType->GetDescriptor();
        Site top;
        top.messageClass = type.name();
        top.where = where;
        top.frame = at;
        top.message = &type;
        addSites(frame["body"], type, at / "body", top, sites);
    };
    const json::json_pointer pushes("/login/pushes");
    if (scenario.contains(pushes))
        for (std::size_t i = 0; i < scenario[pushes].size(); ++i)
            addMessage(scenario[pushes][i], 0, pushes / i, "login push " + std::to_string(i));
    if (scenario.contains("replies"))
        for (const auto& [command, answers] : scenario["replies"].items()) {
            // The keys of "replies" are command numbers written as text; std::stoi throws on a key
            // that does not start with a number. The command also serves as the id of frames that
            // give none.
            const std::int32_t id = std::stoi(command);
            const json::json_pointer at = json::json_pointer("/replies") / command;
            for (std::size_t k = 0; k < answers.size(); ++k) {
                json::json_pointer answer = at / k;
                // An answer is a single frame, a list of frames, or an object with "when" and its
                // frames under "frames". The pointer has to step down together with frames, or the
                // sites would name places that do not exist in the scenario.
                const json* frames = &answers[k];
                if (frames->is_object() && frames->contains("when")) {
                    answer = answer / "frames";
                    frames = &(*frames)["frames"];
                }
                // The label reads command, answer, then frame when there is a list: "reply
                // 1003/0/2" is the third frame of the first answer to 1003.
                const std::string where = "reply " + command + "/" + std::to_string(k);
                if (frames->is_array()) {
                    for (std::size_t f = 0; f < frames->size(); ++f)
                        addMessage((*frames)[f], id, answer / f, where + "/" + std::to_string(f));
                } else {
                    addMessage(*frames, id, answer, where);
                }
            }
        }
    return sites;
}

// Returns false when the value does not fit the field or would test nothing new there. The edit is
// reset before the checks, so its contents count only after true. The site's pointer must exist in
// the scenario.
bool editFor(const json& scenario, const Site& site, Value value, Edit& out) {
    out = Edit{site.pointer, json(), false, std::nullopt, nullptr};
    if (value == Value::Removed) {
        // An element of a list of numbers has no member to remove.
        if (site.pointer.back().find_first_not_of("0123456789") == std::string::npos &&
            site.field->is_repeated())
            return false;
        out.remove = true;
        return true;
    }
    const json& current = scenario[site.pointer];
    const bool list = current.is_array();
    if (value == Value::EmptyList || value == Value::FullList) {
        if (!list) return false;
        if (value == Value::EmptyList) {
            if (current.empty()) return false;
            out.to = json::array();
            return true;
        }
        if (current.empty()) return false;
        // Estimates an element by the longest JSON text in the list plus 4. For [12,345] that is
        // 7, so the budget of 36000 gives 5142 elements.
        std::size_t each = 4;
        for (const auto& e : current) each = std::max(each, e.dump().size() + 4);
        const std::size_t n = kListBudget / each;
        if (n <= current.size()) return false;
        out.to = json::array();
        // Repeats the present elements in turn, so [a,b] grows to a,b,a,b and each element keeps a
        // form the field accepts.
        for (std::size_t i = 0; i < n; ++i) out.to.push_back(current[i % current.size()]);
        out.frame = site.frame;
        out.message = site.message;
        return true;
    }
    // From here on the site holds a single plain value; lists and whole messages are changed only
    // by the cases above.
    if (list || site.field->cpp_type() == FD::CPPTYPE_MESSAGE) return false;
    // A number that travels as a decimal text may be longer than 64 bits: that is its edge, and the
    // 64-bit extremes are none (the client shows such an amount as given, or in the money format).
    if (value == Value::HugeAmount) {
        if (site.field->cpp_type() != FD::CPPTYPE_STRING || !isIntegerText(current)) return false;
        out.to = "99999999999999999999";
        return true;
    }
    if (value == Value::LongText || value == Value::ControlText) {
        if (site.field->cpp_type() != FD::CPPTYPE_STRING) return false;
        out.to = value == Value::LongText ? std::string(4000, 'W')
                                          : std::string(
                                                "line\nbreak \x1b[2J\xe2\x80\xae"
                                                "desrever");
        // Long texts at many places of one message share its frame.
        if (value == Value::LongText) {
            out.frame = site.frame;
            out.message = site.message;
        }
        return true;
    }
    std::int64_t number = 0;
    if (!numberOf(value, number)) return false;
    if ((value == Value::HugeId || value == Value::MinusFive) && !isId(site.key)) return false;
    switch (site.field->cpp_type()) {
        case FD::CPPTYPE_INT32:
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max())
                return false;
            out.to = number;
            return true;
        case FD::CPPTYPE_UINT32:
            // The upper bound is that of int32, so 2147483647 is the largest number given to an
            // unsigned field.
            if (number < 0 || number > std::numeric_limits<std::int32_t>::max()) return false;
            out.to = number;
            return true;
        case FD::CPPTYPE_INT64:
            // Protobuf's JSON form writes 64-bit integers as decimal strings, which keeps digits
            // that a double would lose.
            out.to = std::to_string(number);
            return true;
        case FD::CPPTYPE_UINT64:
            if (number < 0) return false;
            out.to = std::to_string(number);
            return true;
        case FD::CPPTYPE_DOUBLE:
        case FD::CPPTYPE_FLOAT:
            if (value != Value::Zero && value != Value::MinusOne) return false;
            out.to = number;
            return true;
        case FD::CPPTYPE_STRING:
            // Numbers that travel as decimal texts.
            if (!isIntegerText(current) || value == Value::Int64Max) return false;
            out.to = std::to_string(number);
            return true;
        // Booleans and enums end here and get no number; for them the only edit is the removal.
        default:
            return false;
    }
}

// One case per site and fitting value, each with a single edit, so a finding points at one place.
std::vector<Case> fieldCases(const json& scenario, const std::vector<Site>& sites) {
    std::vector<Case> cases;
    for (const auto& site : sites)
        for (Value value : kAllValues) {
            Edit edit;
            if (!editFor(scenario, site, value, edit)) continue;
            // The last part is the set of changed field names, here the one key.
            Case c{site.where + " " + site.messageClass + "." + pathBelowBody(site) + " = " + nameOf(value),
                   {edit},
                   {site.key}};
            fitFrames(scenario, c.edits);
            cases.push_back(std::move(c));
        }
    return cases;
}

// Groups by the key alone, so fields of the same name in different messages change together in one
// case. Places the value does not fit are left out, and a name without any fitting place gives no
// case for that value.
std::vector<Case> nameCases(const json& scenario, const std::vector<Site>& sites) {
    std::map<std::string, std::vector<const Site*>> byName;
    for (const auto& site : sites) byName[site.key].push_back(&site);
    std::vector<Case> cases;
    for (const auto& [name, places] : byName)
        for (Value value : kAllValues) {
            Case c;
            c.fields = {name};
            for (const Site* site : places) {
                Edit edit;
                if (editFor(scenario, *site, value, edit)) c.edits.push_back(edit);
            }
            if (c.edits.empty()) continue;
            // A list whose elements are sites: the list's edit comes last, after its elements' edits.
            std::stable_sort(c.edits.begin(), c.edits.end(), [](const Edit& a, const Edit& b) {
                // A place inside a list or message has a longer pointer than the list or message
                // itself, so it is edited first and the outer edit has the last word.
                return a.pointer.to_string().size() > b.pointer.to_string().size();
            });
            // Runs after the sort, because it measures the frame by applying the edits in their
            // order.
            fitFrames(scenario, c.edits);
            c.label =
                "every " + name + " = " + nameOf(value) + " (" + std::to_string(c.edits.size()) + " places)";
            cases.push_back(std::move(c));
        }
    return cases;
}

// Gives at most one case per message class: the first pair of value and site that editFor accepts.
// The map is ordered, so the same scenario yields the same sample.
std::vector<Case> sampleCases(const json& scenario, const std::vector<Site>& sites) {
    std::map<std::string, std::vector<const Site*>> byClass;
    for (const auto& site : sites) byClass[site.messageClass].push_back(&site);
    std::vector<Case> cases;
    std::size_t turn = 0;
    constexpr std::size_t kValues = std::size(kAllValues);
    for (const auto& [messageClass, places] : byClass) {
        bool found = false;
        for (std::size_t v = 0; v < kValues && !found; ++v)
            for (std::size_t s = 0; s < places.size() && !found; ++s) {
                // turn shifts both starting points from class to class. The third class starts
                // with Int64Max at its third site, or at its first when it has two. All its sites
                // are tried with one value before the next value.
                const Value value = kAllValues[(turn + v) % kValues];
                const Site& site = *places[(turn + s) % places.size()];
                Edit edit;
                if (!editFor(scenario, site, value, edit)) continue;
                Case c{site.where + " " + messageClass + "." + pathBelowBody(site) + " = " + nameOf(value),
                       {edit},
                       {site.key}};
                fitFrames(scenario, c.edits);
                cases.push_back(std::move(c));
                found = true;
            }
        ++turn;
    }
    return cases;
}

// An object without "body" counts as an empty message. A body that is no object, a type protobuf
// has no generated class for, or JSON that does not parse gives nullopt.
std::optional<std::size_t> frameBytes(const json& entry, const google::protobuf::Descriptor& type) {
    json body = entry.is_object() ? entry.value("body", json::object()) : json();
    if (!body.is_object()) return std::nullopt;
    // Has to come before the parse, so the size includes the required fields the server adds to a
    // body that leaves them out.
    devserver::fillRequired(body, type);
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type);
    if (!prototype) return std::nullopt;
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    if (!google::protobuf::util::JsonStringToMessage(body.dump(), message.get()).ok()) return std::nullopt;
    return static_cast<std::size_t>(vell::core::HEAD_LENGTH) + message->ByteSizeLong();
}

// Works on its own copy, so one scenario can serve many cases. Edits run in order, and a later one
// sees what the earlier ones left.
json applied(json scenario, const Case& c) {
    for (const auto& edit : c.edits) {
        // An earlier edit may have removed or replaced this place. Without the check, the access
        // by pointer below could create the missing members anew.
        if (!scenario.contains(edit.pointer)) continue;
        if (edit.remove) {
            auto& parent = scenario[edit.pointer.parent_pointer()];
            // Only members of objects are erased; when the parent is a list, the edit changes
            // nothing and the positions of its elements stay.
            if (parent.is_object()) parent.erase(edit.pointer.back());
        } else {
            scenario[edit.pointer] = edit.to;
        }
    }
    return scenario;
}

}  // namespace hostile

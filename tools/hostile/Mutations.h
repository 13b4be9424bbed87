#pragma once
// The cases of the hostile-server sweep: every field of every message of a scenario (login pushes and
// replies), each changed to each hostile value its kind takes, one field of one message at a time or
// one field name across all messages.

#include <google/protobuf/descriptor.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostile {

// The hostile values; each applies to the fields of the kinds it fits.
enum class Value {
    Int32Max,
    Int32Min,
    Int64Max,
    Int64Min,
    Zero,
    MinusOne,
    HugeId,       // 99999999, ids only
    MinusFive,    // -5, ids only
    HugeAmount,   // a decimal text past 64 bits, for the numbers that travel as texts
    LongText,     // 4,000 characters
    ControlText,  // a line break, ESC and U+202E
    EmptyList,
    FullList,  // as many entries as the client's frame limit lets the message hold
    Removed,
};

std::string nameOf(Value value);

// One place of a field in the scenario: the field of a message body (at any depth).
struct Site {
    nlohmann::json::json_pointer pointer;  // the field's member in the scenario
    std::string key;                       // the member's name
    std::string messageClass;              // the class of the message it belongs to (outermost)
    std::string where;                     // the message's place: "login push 3" or "reply 20101/0/1"
    const google::protobuf::FieldDescriptor* field = nullptr;
    nlohmann::json::json_pointer frame;  // the message's entry {"id", "body"}
    const google::protobuf::Descriptor* message = nullptr;
};

// One edit of the scenario: the member at `pointer` becomes `to` (or goes, when `remove`).
struct Edit {
    nlohmann::json::json_pointer pointer;
    nlohmann::json to;
    bool remove = false;
    // A list made as long as the frame allows: the message's entry, whose frame bounds it.
    std::optional<nlohmann::json::json_pointer> frame;
    const google::protobuf::Descriptor* message = nullptr;
};

struct Case {
    std::string label;
    std::vector<Edit> edits;
    std::set<std::string> fields;  // the names of the fields it changes
};

// Every field of every message of `scenario` whose class the command registry knows.
std::vector<Site> sitesOf(const nlohmann::json& scenario);

// The edit that gives `site` the value, when the value fits the field's kind.
bool editFor(const nlohmann::json& scenario, const Site& site, Value value, Edit& out);

// Every site with every value that fits it: one field of one message a case.
std::vector<Case> fieldCases(const nlohmann::json& scenario, const std::vector<Site>& sites);
// Every field name with every value that fits it, at every site of that name at once.
std::vector<Case> nameCases(const nlohmann::json& scenario, const std::vector<Site>& sites);
// A fixed sample: for each message class, the field of its first message and a value taken in turn,
// so that every class and every value is tried.
std::vector<Case> sampleCases(const nlohmann::json& scenario, const std::vector<Site>& sites);

// The bytes of the frame that carries the message entry {"id", "body"} of the given type, as the server
// builds it; none when the body is no message of that type.
std::optional<std::size_t> frameBytes(const nlohmann::json& entry, const google::protobuf::Descriptor& type);

// The scenario with the case's edits made.
nlohmann::json applied(nlohmann::json scenario, const Case& c);

}  // namespace hostile

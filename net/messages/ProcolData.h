#pragma once
// One row of the command registry, and the registry itself.

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vell::core {

struct ProcolData {
    ProcolData() = default;
    ProcolData(int32_t id, const google::protobuf::Message* type, std::string_view note)
        : msgId(id), entityType(type), comment(note), name_(&type->GetDescriptor()->name()) {}

    // The command id modulo 10000: the id under which the answer or push arrives.
    int32_t msgId = 0;
    // The class that decodes a body arriving under msgId (its default instance).
    const google::protobuf::Message* entityType = nullptr;
    std::string_view comment;

    // The class name without package; also the name of the event raised for an arriving message.
    const std::string& className() const { return name_ ? *name_ : entityType->GetDescriptor()->name(); }

  private:
    // The class name, looked up once: every arriving message asks for it.
    const std::string* name_ = nullptr;
};

// The registry: key (id modulo 10000) to row.
using CmdList = std::unordered_map<int32_t, ProcolData>;

}  // namespace vell::core

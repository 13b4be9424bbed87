#pragma once
// Fills and reads the command registry.

#include <google/protobuf/message.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "net/messages/ProcolData.h"

namespace vell::core {
class EventHandler;
}

namespace ProtocolCMDList {

// A command that names an answer or push class.
struct Command {
    int32_t id;  // the full command id
    const google::protobuf::Message& (*entityType)();
    std::string_view comment;
};

// Every command with a registry row.
std::span<const Command> commands();

// Adds one row per command; the key is the command id modulo 10000.
void initProtocol(vell::core::CmdList& cmdList);
// Throws std::invalid_argument when the key is already present.
void addProtocol(vell::core::CmdList& cmdList, const vell::core::ProcolData& row);
// The row under the id as given (not reduced); throws std::out_of_range when there is none.
const vell::core::ProcolData& getProtocol(const vell::core::CmdList& cmdList, int32_t id);
// Registers obj's method inbound under the class name of the row under the id (see getProtocol).
bool addProtocolListener(const vell::core::CmdList& cmdList, int32_t id, vell::core::EventHandler& obj,
                         std::string_view funcname);

}  // namespace ProtocolCMDList

#pragma once
// The wire rules of the message classes: encoding after one normalising pass, partial decoding, and
// the text form of a message for the log.

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vell::core {

// Makes the encoding follow the wire rules: every required field is set (0, false, the empty text, an
// empty message), an optional scalar equal to its zero default is cleared, recursively through the
// embedded messages. Unknown fields are kept.
void normalizeForWire(google::protobuf::Message& message);

// The encoding of a normalised copy of the message. Throws std::runtime_error when encoding fails.
std::string WriteProtoBuf(const google::protobuf::Message& message);

// Decodes bytes as the class of prototype; absent required fields are no error. Returns null when
// the bytes are not a valid encoding. The message and all its parts live in one arena that goes with
// the last holder of the message.
std::shared_ptr<const google::protobuf::Message> ReadProtoBuf(std::span<const uint8_t> bytes,
                                                              const google::protobuf::Message& prototype);

// The result code of a reply: its integer field `ret`, or 0 (success) when the class has none.
int64_t replyCode(const google::protobuf::Message& message);

// One-line text form for the log; secrets (login key, passwords, tokens) are masked.
std::string messageText(const google::protobuf::Message& message);

}  // namespace vell::core

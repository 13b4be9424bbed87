/*
 * Converts protobuf messages to and from wire bytes, renders them as log text and picks out a
 * reply's result code, all through reflection, so no message class is named. Encoding and logging
 * both work on a copy: WriteProtoBuf brings it into wire form with normalizeForWire, and
 * messageText hides secret strings in it with maskSecrets. ReadProtoBuf builds the message in an
 * arena that lives as long as the returned pointer.
 */
#include "net/ProtoBuf.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace vell::core {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// For singular fields only, as the reflection getters used here do not accept repeated ones.
// Negative zero compares equal to 0 and counts as zero; NaN does not.
bool isZero(const Message& m, const Reflection& r, const FieldDescriptor& f) {
    switch (f.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return r.GetInt32(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_INT64:
            return r.GetInt64(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_UINT32:
            return r.GetUInt32(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_UINT64:
            return r.GetUInt64(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_BOOL:
            return !r.GetBool(m, &f);
        case FieldDescriptor::CPPTYPE_FLOAT:
            return r.GetFloat(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return r.GetDouble(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_ENUM:
            return r.GetEnumValue(m, &f) == 0;
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string scratch;
            return r.GetStringReference(m, &f, &scratch).empty();
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // A submessage that is present never counts as zero, even when empty, so its presence
            // still reaches the peer.
            return false;
    }
    return false;
}

void setZero(Message& m, const Reflection& r, const FieldDescriptor& f) {
    switch (f.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            r.SetInt32(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            r.SetInt64(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            r.SetUInt32(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            r.SetUInt64(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            r.SetBool(&m, &f, false);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            r.SetFloat(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            r.SetDouble(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            r.SetEnumValue(&m, &f, 0);
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            r.SetString(&m, &f, std::string());
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // Asking for the mutable submessage is what creates it and marks it present; its own
            // required fields are filled afterwards by normalizeForWire.
            r.MutableMessage(&m, &f);
            break;
    }
}

// The listed names must match exactly, case included, while "token" is found anywhere in the name
// and in any case, so "accessToken" counts as secret.
bool isSecret(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kNames = {"loginKey", "pass", "password", "oldPass",
                                                               "newPass"};
    if (std::find(kNames.begin(), kNames.end(), name) != kNames.end()) return true;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("token") != std::string::npos;
}

// Overwrites the message it is given, at every depth, so pass a copy. Fields of type bytes are
// covered as well, since protobuf reports them as strings.
void maskSecrets(Message& m) {
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(m, f); ++k)
                    maskSecrets(*r->MutableRepeatedMessage(&m, f, k));
            } else if (r->HasField(m, f)) {
                maskSecrets(*r->MutableMessage(&m, f));
            }
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING && isSecret(f->name())) {
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(m, f); ++k) r->SetRepeatedString(&m, f, k, "***");
            } else if (r->HasField(m, f)) {
                r->SetString(&m, f, "***");
            }
        }
    }
}

}  // namespace

// Changes the message in place: a required field that is unset is written out as zero, and an
// optional one set to zero is removed. A required int32 never set thus goes out as 0, while an
// optional int32 set to 0 is not sent, and the peer cannot tell it from one left unset.
void normalizeForWire(Message& message) {
    const auto* d = message.GetDescriptor();
    const auto* r = message.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // Elements of repeated fields are kept even when zero, since dropping one would shift the
        // others; only message elements are normalized inside.
        if (f->is_repeated()) {
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                for (int k = 0; k < r->FieldSize(message, f); ++k) {
                    normalizeForWire(*r->MutableRepeatedMessage(&message, f, k));
                }
            }
            continue;
        }
        bool has = r->HasField(message, f);
        if (f->is_required() && !has) {
            setZero(message, *r, *f);
            // Lets the step below go into a submessage that setZero has just created.
            has = true;
        } else if (f->is_optional() && has && isZero(message, *r, *f)) {
            r->ClearField(&message, f);
            has = false;
        }
        if (has && f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            normalizeForWire(*r->MutableMessage(&message, f));
        }
    }
}

// The caller's message stays unchanged, because filling and clearing fields happens on the copy.
// Throws std::runtime_error when the message cannot be serialized.
std::string WriteProtoBuf(const Message& message) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    normalizeForWire(*copy);
    std::string out;
    if (!copy->SerializeToString(&out)) {
        throw std::runtime_error("cannot encode " + message.GetDescriptor()->name());
    }
    return out;
}

namespace {

// A decoded message's arena, its first block beside it: one allocation holds a typical message whole.
struct DecodeArena {
    static constexpr std::size_t kFirstBlock = 2048;
    static google::protobuf::ArenaOptions options(char* block) {
        google::protobuf::ArenaOptions o;
        o.initial_block = block;
        o.initial_block_size = kFirstBlock;
        // Messages that outgrow the first 2048 bytes get further blocks, starting at 8192 bytes
        // and growing to at most 32768.
        o.start_block_size = 4 * kFirstBlock;
        o.max_block_size = 16 * kFirstBlock;
        return o;
    }
    DecodeArena() : arena(options(block)) {}
    // Declared before the arena and so destroyed after it: the arena uses this memory until its
    // own destructor has run. The alignment makes it fit for objects of any ordinary type.
    alignas(std::max_align_t) char block[kFirstBlock];
    google::protobuf::Arena arena;
};

}  // namespace

// The prototype only supplies the class to create. Missing required fields are accepted, as the
// parse is a partial one; null comes back only when the bytes cannot be parsed.
std::shared_ptr<const Message> ReadProtoBuf(std::span<const uint8_t> bytes, const Message& prototype) {
    auto arena = std::make_shared<DecodeArena>();
    Message* message = prototype.New(&arena->arena);
    if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
    // The pointer shares ownership of the arena but points at the message inside it, so the last
    // holder to let go frees both. The message must not be deleted on its own.
    return std::shared_ptr<const Message>(std::move(arena), message);
}

std::string messageText(const Message& message) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    maskSecrets(*copy);
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    printer.SetUseUtf8StringEscaping(true);
    printer.SetHideUnknownFields(true);
    std::string out;
    printer.PrintToString(*copy, &out);
    // Single-line printing can end in a space. "id: 7 " becomes "id: 7" and, for a class Foo, the
    // result is "Foo { id: 7 }"; with no fields it is "Foo { }".
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return message.GetDescriptor()->name() + " { " + out + (out.empty() ? "}" : " }");
}

// A result of 0 has several meanings: the code is 0, the class has no "ret" field, or that field
// is not an integer of these types. If "ret" exists but is unset, its declared default is
// returned.
int64_t replyCode(const google::protobuf::Message& message) {
    const auto* ret = message.GetDescriptor()->FindFieldByName("ret");
    if (!ret) return 0;
    const auto* reflection = message.GetReflection();
    switch (ret->cpp_type()) {
        case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
            return reflection->GetInt32(message, ret);
        case google::protobuf::FieldDescriptor::CPPTYPE_INT64:
            return reflection->GetInt64(message, ret);
        case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
            return reflection->GetUInt32(message, ret);
        case google::protobuf::FieldDescriptor::CPPTYPE_UINT64:
            // Values above the signed 64-bit maximum come out negative; the largest one gives -1.
            return static_cast<int64_t>(reflection->GetUInt64(message, ret));
        default:
            return 0;
    }
}

}  // namespace vell::core

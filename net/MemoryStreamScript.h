/*
 * Exposes the byte stream to scripts, turning Lua strings into byte arrays on the way in and back
 * into strings on the way out. Each conversion copies, so a script never shares storage with a
 * stream. Members whose C++ signature takes or returns bytes go through small lambdas; the others
 * are bound directly.
 */
#pragma once
// What scripts see of the byte stream: vell.core.MemoryStream([bytes]), its cursors and its reads and
// writes. Bytes travel as Lua strings; WriteByte takes a byte or a text.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/script/ScriptClass.h"
#include "net/MemoryStream.h"

namespace vell::core::script {

// Takes the length from the string, so zero bytes inside the text are kept. An empty text gives an
// empty array, not a null one.
inline ByteArray byteArray(const std::string& text) {
    return std::make_shared<std::vector<uint8_t>>(text.begin(), text.end());
}

inline std::string byteText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::MemoryStream> {
    static constexpr const char* name = "vell.core.MemoryStream";
    static constexpr const char* hook = "MemoryStream";
    template <class D>
    static void members(D& d) {
        using M = vell::core::MemoryStream;
        namespace es = engine::script;
        namespace cs = vell::core::script;
        d.constructor([](std::optional<std::string> bytes) {
            // No argument keeps no array, while an empty text keeps one of size 0. A later
            // initReader() without bytes then makes a growable stream in the first case and a
            // fixed view of size 0 in the second.
            return std::make_unique<M>(bytes ? cs::byteArray(*bytes) : nullptr);
        });
        d.field("rpos", &M::rpos);
        d.field("wpos", &M::wpos);
        // Only a getter is given; scripts replace the bytes through setData.
        d.property("data", [](const M& self) { return cs::byteText(self.data()); });
        d.method("initWriter", &M::initWriter);
        d.body(es::MemberKind::Method, "initReader",
               es::methodThunk([](M& self, std::optional<std::string> bytes) {
                   // One script name covers both overloads: with a text the stream enters read
                   // mode over a fresh copy, without one it gets a stream that can be neither read
                   // nor written.
                   bytes ? self.initReader(cs::byteArray(*bytes)) : self.initReader();
               }),
               static_cast<void (M::*)(vell::core::ByteArray)>(&M::initReader));
        d.method("updatePos", &M::updatePos);
        d.body(es::MemberKind::Method, "setData",
               es::methodThunk([](M& self, std::string bytes) { self.setData(cs::byteArray(bytes)); }),
               &M::setData);
        d.method("ReadInt16", &M::ReadInt16);
        d.method("ReadInt32", &M::ReadInt32);
        d.method("ReadInt64", &M::ReadInt64);
        d.method("ReadByte", &M::ReadByte);
        d.body(
            es::MemberKind::Method, "WriteByte", es::methodThunk([](M& self, std::any value) {
                // any_cast matches the exact held type and yields null otherwise, so a value held
                // as a double ends in the error below.
                if (const auto* text = std::any_cast<std::string>(&value)) {
                    // The span points into value, which outlives the call.
                    self.WriteByte(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
                } else if (const auto* number = std::any_cast<std::int64_t>(&value)) {
                    // Keeps the low 8 bits: 258 writes 2 and -1 writes 255.
                    self.WriteByte(static_cast<uint8_t>(*number));
                } else {
                    throw es::ScriptError("WriteByte: expected a byte or a text");
                }
            }),
            static_cast<void (M::*)(uint8_t)>(&M::WriteByte));
        d.method("WriteInt16", &M::WriteInt16);
        d.method("WriteInt32", &M::WriteInt32);
        d.method("WriteInt64", &M::WriteInt64);
        d.body(es::MemberKind::Method, "GetBuffer",
               es::methodThunk([](const M& self) { return cs::byteText(self.GetBuffer()); }), &M::GetBuffer);
        d.method("GetLength", &M::GetLength);
        d.method("space", &M::space);
        d.method("length", &M::length);
        d.method("readEOF", &M::readEOF);
        d.method("done", &M::done);
        d.method("clear", &M::clear);
        // Differs from GetBuffer above only in case, which Lua tells apart: this one returns the
        // unread bytes, the other the whole stream.
        d.body(es::MemberKind::Method, "getbuffer",
               es::methodThunk([](const M& self) { return cs::byteText(self.getbuffer()); }), &M::getbuffer);
        d.method("toString", &M::toString);
    }
};

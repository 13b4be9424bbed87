#pragma once
// A byte stream with read and write counters and big-endian integer reads and writes; the frame
// codec writes and reads its headers with it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/script/MethodHooks.h"

namespace vell::core {

// A byte array shared between its owner and the streams over it.
using ByteArray = std::shared_ptr<std::vector<uint8_t>>;

class MemoryStream {
  public:
    MemoryStream() = default;
    // Keeps the array (null: none); no stream yet.
    explicit MemoryStream(ByteArray bytes) : buff_(std::move(bytes)) {}

    // Write mode: an empty growable stream.
    void initWriter();
    // Read mode: keeps the array and reads it in place through a view of fixed size (not copied).
    // std::invalid_argument for a null array.
    void initReader(ByteArray bytes);
    // A stream over the kept array (an empty growable one without it) that is neither read nor
    // written: reads and writes fail.
    void initReader();
    // Moves the stream's cursor to rpos.
    void updatePos();

    // The kept array, else the stream's bytes, else nothing.
    std::span<const uint8_t> data() const;
    // Keeps the array; a reading or writing stream gets its bytes written from position 0 (the
    // counters stay). A view too small for them throws std::out_of_range and keeps its bytes.
    void setData(ByteArray bytes);

    // Reads at the cursor; reading past the end throws std::out_of_range and moves nothing, as does
    // a read of a stream without reader (std::logic_error).
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    uint8_t ReadByte();

    void WriteByte(uint8_t value);
    void WriteByte(std::span<const uint8_t> bytes);
    void WriteInt16(int16_t value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);

    std::vector<uint8_t> GetBuffer() const;
    size_t GetLength() const;
    uint32_t space() const;
    uint32_t length() const;
    bool readEOF() const;
    bool done() const {
        SCRIPT_HOOK(MemoryStream, done);
        return rpos == wpos;
    }
    // Counters to 0 and the kept array dropped; the stream stays.
    void clear();
    // The unread bytes from rpos to wpos.
    std::vector<uint8_t> getbuffer() const;
    // Each unread byte in decimal followed by a blank; the text starts afresh at every 200th byte.
    std::string toString() const;

    int32_t rpos = 0;
    int32_t wpos = 0;

  private:
    enum class Access { None, Read, Write };
    std::span<const uint8_t> stream() const;
    void readInto(uint8_t* out, size_t n);
    void write(const uint8_t* bytes, size_t n);
    // Writes at the cursor, growing a stream that is not a view; no counter moves.
    void put(const uint8_t* bytes, size_t n);
    template <class T>
    T readBigEndian();
    template <class T>
    void writeBigEndian(T value);

    ByteArray buff_;     // the kept array
    ByteArray stream_;   // the stream's bytes; null: no stream
    bool view_ = false;  // the stream is a view of an array: its size is fixed
    Access access_ = Access::None;
    size_t cursor_ = 0;
};

// Text form of bytes: each byte in decimal followed by a blank, restarting at every 200th byte.
std::string bytesText(std::span<const uint8_t> bytes);

}  // namespace vell::core

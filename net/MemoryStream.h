#pragma once
// A byte stream with read and write counters and big-endian integer reads and writes; the frame
// codec writes and reads its headers with it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vell::core {

class MemoryStream {
  public:
    MemoryStream() = default;

    // Write mode: an empty growable stream.
    void initWriter();
    // Read mode: a fixed view over the caller's bytes (not copied; they must outlive the reads).
    void initReader(std::span<const uint8_t> bytes);
    // Moves the stream's cursor to rpos.
    void updatePos();

    // The read-mode bytes, else the written bytes, else nothing.
    std::span<const uint8_t> data() const;

    // Reads at the cursor; reading past the end throws std::out_of_range and moves nothing.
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
    bool done() const { return rpos == wpos; }
    // Counters to 0 and the read-mode bytes dropped; the written stream stays.
    void clear();
    // The unread bytes from rpos to wpos.
    std::vector<uint8_t> getbuffer() const;
    // Each unread byte in decimal followed by a blank; the text starts afresh at every 200th byte.
    std::string toString() const;

    int32_t rpos = 0;
    int32_t wpos = 0;

  private:
    enum class Mode { None, Read, Write };
    std::span<const uint8_t> stream() const;
    void readInto(uint8_t* out, size_t n);
    void write(const uint8_t* bytes, size_t n);
    template <class T>
    T readBigEndian();
    template <class T>
    void writeBigEndian(T value);

    Mode mode_ = Mode::None;
    std::span<const uint8_t> buff_;  // read mode
    std::vector<uint8_t> written_;   // write mode
    size_t cursor_ = 0;
};

// Text form of bytes: each byte in decimal followed by a blank, restarting at every 200th byte.
std::string bytesText(std::span<const uint8_t> bytes);

}  // namespace vell::core

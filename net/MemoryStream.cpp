/*
 * Keeps two arrays apart: buff_, the array handed in, and stream_, the bytes that reads and writes
 * touch; in read mode they start as the same array. Integer reads go through readBigEndian to
 * readInto, and writes through writeBigEndian and write to put. The private cursor_ decides where
 * bytes go, while rpos and wpos are public counters that follow successful reads and writes.
 * Setting rpos from outside moves nothing until updatePos is called.
 */
#include "net/MemoryStream.h"

#include <cstring>
#include <stdexcept>

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "net/FrameFormat.h"

namespace vell::core {

// Leaves buff_ and both counters alone, so data() still shows a kept array while the written bytes
// are seen through GetBuffer.
void MemoryStream::initWriter() {
    SCRIPT_HOOK(MemoryStream, initWriter);
    stream_ = std::make_shared<std::vector<uint8_t>>();
    view_ = false;
    access_ = Access::Write;
    cursor_ = 0;
}

void MemoryStream::initReader(ByteArray bytes) {
    SCRIPT_HOOK_FORM(MemoryStream, initReader, bytes);
    // Checked before any member changes, so a failed call leaves the stream as it was.
    if (!bytes) throw std::invalid_argument("MemoryStream: no bytes to read");
    buff_ = std::move(bytes);
    stream_ = buff_;
    view_ = true;
    access_ = Access::Read;
    cursor_ = 0;
}

void MemoryStream::initReader() {
    SCRIPT_HOOK_FORM(MemoryStream, initReader);
    view_ = buff_ != nullptr;
    stream_ = view_ ? buff_ : std::make_shared<std::vector<uint8_t>>();
    access_ = Access::None;
    cursor_ = 0;
}

void MemoryStream::updatePos() {
    SCRIPT_HOOK(MemoryStream, updatePos);
    // A negative rpos becomes 0. One past the end is accepted here and makes the next read throw.
    if (stream_) cursor_ = static_cast<size_t>(rpos < 0 ? 0 : rpos);
}

// The span borrows the vector's storage: a write that grows the stream or a new init call can
// invalidate it.
std::span<const uint8_t> MemoryStream::stream() const {
    SCRIPT_HOOK(MemoryStream, stream);
    return stream_ ? std::span<const uint8_t>(*stream_) : std::span<const uint8_t>();
}

std::span<const uint8_t> MemoryStream::data() const {
    SCRIPT_HOOK(MemoryStream, data);
    return buff_ ? std::span<const uint8_t>(*buff_) : stream();
}

void MemoryStream::setData(ByteArray bytes) {
    SCRIPT_HOOK(MemoryStream, setData, bytes);
    if (!bytes) throw std::invalid_argument("MemoryStream: no bytes to set");
    buff_ = std::move(bytes);
    // Without read or write access the array is only kept; stream_ is not switched to it.
    if (access_ == Access::None) return;
    cursor_ = 0;
    // The array may be the stream's own: keep it while writing it onto itself.
    const ByteArray source = buff_;
    // Writes into the existing stream_ and does not shorten it: 3 bytes set on an 8-byte view
    // replace bytes 0 to 2, leave the other 5 and put the cursor at 3.
    put(source->data(), source->size());
}

void MemoryStream::readInto(uint8_t* out, size_t n) {
    SCRIPT_HOOK(MemoryStream, readInto, out, n);
    if (access_ != Access::Read) throw std::logic_error("MemoryStream: not in read mode");
    auto s = stream();
    // Testing the cursor first keeps the unsigned subtraction from wrapping. With 10 bytes and the
    // cursor at 8, 2 remain, so a 4-byte read throws.
    if (cursor_ > s.size() || s.size() - cursor_ < n) {
        throw std::out_of_range("MemoryStream: read past the end of the stream");
    }
    std::memcpy(out, s.data() + cursor_, n);
    cursor_ += n;
    rpos += static_cast<int32_t>(n);
}

template <class T>
T MemoryStream::readBigEndian() {
    uint8_t b[sizeof(T)];
    readInto(b, sizeof(T));
    uint64_t v = 0;
    // Shifts earlier bytes up as each one arrives: FF FE gives 0xFFFE, which becomes -2 as
    // int16_t.
    for (uint8_t x : b) v = (v << 8) | x;
    return static_cast<T>(v);
}

int16_t MemoryStream::ReadInt16() {
    SCRIPT_HOOK(MemoryStream, ReadInt16);
    return readBigEndian<int16_t>();
}
int32_t MemoryStream::ReadInt32() {
    SCRIPT_HOOK(MemoryStream, ReadInt32);
    return readBigEndian<int32_t>();
}
int64_t MemoryStream::ReadInt64() {
    SCRIPT_HOOK(MemoryStream, ReadInt64);
    return readBigEndian<int64_t>();
}

uint8_t MemoryStream::ReadByte() {
    SCRIPT_HOOK(MemoryStream, ReadByte);
    uint8_t b;
    readInto(&b, 1);
    return b;
}

// Needs a stream: both callers check access_ first, and the modes they let through always come
// with one. Growing may move the storage, so bytes must not point into the target when it has to
// grow.
void MemoryStream::put(const uint8_t* bytes, size_t n) {
    SCRIPT_HOOK(MemoryStream, put, bytes, n);
    auto& target = *stream_;
    if (cursor_ + n > target.size()) {
        if (view_) throw std::out_of_range("MemoryStream: write past the end of a fixed-size stream");
        // A cursor beyond the end leaves a gap of zeros: size 4, cursor 6 and 2 new bytes give
        // size 8, with bytes 4 and 5 zero.
        target.resize(cursor_ + n);
    }
    // memmove, because setData may write an array onto itself.
    if (n > 0) std::memmove(target.data() + cursor_, bytes, n);
    cursor_ += n;
}

void MemoryStream::write(const uint8_t* bytes, size_t n) {
    SCRIPT_HOOK(MemoryStream, write, bytes, n);
    if (access_ != Access::Write) throw std::logic_error("MemoryStream: not in write mode");
    put(bytes, n);
    // Counted only after put succeeds; setData calls put directly and so leaves wpos alone.
    wpos += static_cast<int32_t>(n);
}

template <class T>
void MemoryStream::writeBigEndian(T value) {
    uint8_t b[sizeof(T)];
    auto v = static_cast<std::make_unsigned_t<T>>(value);
    // Fills from the last byte backwards, lowest byte first: 0x0102 sets b[1] to 2, then b[0] to
    // 1.
    for (size_t i = sizeof(T); i-- > 0;) {
        b[i] = static_cast<uint8_t>(v & 0xFF);
        v = static_cast<decltype(v)>(v >> 8);
    }
    write(b, sizeof(T));
}

void MemoryStream::WriteByte(uint8_t value) {
    SCRIPT_HOOK_FORM(MemoryStream, WriteByte, value);
    write(&value, 1);
}
// Writes the bytes as they are, with no length in front.
void MemoryStream::WriteByte(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK_FORM(MemoryStream, WriteByte, bytes);
    write(bytes.data(), bytes.size());
}
void MemoryStream::WriteInt16(int16_t value) {
    SCRIPT_HOOK(MemoryStream, WriteInt16, value);
    writeBigEndian(value);
}
void MemoryStream::WriteInt32(int32_t value) {
    SCRIPT_HOOK(MemoryStream, WriteInt32, value);
    writeBigEndian(value);
}
void MemoryStream::WriteInt64(int64_t value) {
    SCRIPT_HOOK(MemoryStream, WriteInt64, value);
    writeBigEndian(value);
}

// Copies the whole stream whatever the counters say, unlike getbuffer, which takes the unread part
// of data().
std::vector<uint8_t> MemoryStream::GetBuffer() const {
    SCRIPT_HOOK(MemoryStream, GetBuffer);
    auto s = stream();
    return {s.begin(), s.end()};
}

size_t MemoryStream::GetLength() const {
    SCRIPT_HOOK(MemoryStream, GetLength);
    return stream().size();
}

// Expects wpos between 0 and the size of data(): 100 bytes with wpos 30 leave 70.
uint32_t MemoryStream::space() const {
    SCRIPT_HOOK(MemoryStream, space);
    return static_cast<uint32_t>(data().size() - static_cast<size_t>(wpos));
}

// Expects rpos not to be past wpos, as the difference is returned unsigned.
uint32_t MemoryStream::length() const {
    SCRIPT_HOOK(MemoryStream, length);
    return static_cast<uint32_t>(wpos - rpos);
}

bool MemoryStream::readEOF() const {
    SCRIPT_HOOK(MemoryStream, readEOF);
    // Measures rpos against the fixed RECV_BUFFER_MAX, not the bytes present, so reaching the end
    // of a short array does not by itself make this true.
    return RECV_BUFFER_MAX - rpos <= 0;
}

// cursor_ and the access mode stay too, so reading goes on from the old place until updatePos or
// an init call.
void MemoryStream::clear() {
    SCRIPT_HOOK(MemoryStream, clear);
    rpos = 0;
    wpos = 0;
    buff_.reset();
}

std::vector<uint8_t> MemoryStream::getbuffer() const {
    SCRIPT_HOOK(MemoryStream, getbuffer);
    auto s = data();
    size_t from = static_cast<size_t>(rpos < 0 ? 0 : rpos);
    size_t n = length();
    // Clamps the start before the count, so the subtraction cannot wrap. With 10 bytes, rpos 4 and
    // wpos 7, bytes 4 to 6 are returned.
    if (from > s.size()) from = s.size();
    if (n > s.size() - from) n = s.size() - from;
    return {s.begin() + static_cast<ptrdiff_t>(from), s.begin() + static_cast<ptrdiff_t>(from + n)};
}

std::string MemoryStream::toString() const {
    SCRIPT_HOOK(MemoryStream, toString);
    return bytesText(getbuffer());
}

std::string bytesText(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only the last block survives: 450 bytes yield the text of bytes 400 to 449, while
        // exactly 200 bytes are all kept.
        if (i > 0 && i % 200 == 0) text.clear();
        text += std::to_string(bytes[i]);
        text += ' ';
    }
    return text;
}

}  // namespace vell::core

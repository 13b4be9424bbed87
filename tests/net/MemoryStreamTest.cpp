// The byte stream of the frame header.

#include <gtest/gtest.h>

#include "net/MemoryStream.h"

namespace {

using vell::core::ByteArray;
using vell::core::MemoryStream;

ByteArray array(std::vector<uint8_t> bytes) {
    return std::make_shared<std::vector<uint8_t>>(std::move(bytes));
}

std::vector<uint8_t> copy(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// The writes take 2, 4, 8 and 1 bytes, 15 in all. In two's complement the 16-bit -2 is FF FE and
// the 64-bit -3 is seven FF bytes and FD.
TEST(MemoryStream, WritesAndReadsSignedBigEndian) {
    MemoryStream w;
    w.initWriter();
    w.WriteInt16(-2);
    w.WriteInt32(0x01020304);
    w.WriteInt64(-3);
    w.WriteByte(uint8_t{9});
    const std::vector<uint8_t> bytes = w.GetBuffer();
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xFE, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFD, 9}));
    EXPECT_EQ(w.wpos, 15);

    MemoryStream r;
    r.initReader(array(bytes));
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadInt64(), -3);
    EXPECT_EQ(r.ReadByte(), 9);
    EXPECT_EQ(r.rpos, 15);
    // The failed read leaves rpos at 15, so a caller can catch the error and still know its
    // position.
    EXPECT_THROW(r.ReadByte(), std::out_of_range);
    EXPECT_EQ(r.rpos, 15);

    r.rpos = 2;  // the cursor follows rpos only through updatePos
    // The cursor still stands at the end, so this throws although rpos says 2.
    EXPECT_THROW(r.ReadInt16(), std::out_of_range);
    r.rpos = 2;
    r.updatePos();
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
}

TEST(MemoryStream, CountersAndTextForms) {
    std::vector<uint8_t> bytes(450);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    MemoryStream r;
    r.initReader(array(bytes));
    r.rpos = 1;
    r.wpos = 4;
    // length is wpos minus rpos, 4 - 1 = 3, and getbuffer cuts out that same range. space counts
    // from wpos to the end of the array, 450 - 4 = 446.
    EXPECT_EQ(r.length(), 3u);
    EXPECT_EQ(r.getbuffer(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(r.toString(), "1 2 3 ");
    EXPECT_EQ(r.space(), 446u);
    EXPECT_FALSE(r.done());
    r.rpos = 0;
    r.wpos = 450;
    // Byte 400 holds 400 mod 256 = 144, which is why the text begins there.
    EXPECT_EQ(r.toString().substr(0, 8), "144 145 ");  // restarted at byte 400
    EXPECT_FALSE(r.readEOF());
    r.rpos = 40960;
    EXPECT_TRUE(r.readEOF());
    r.clear();
    EXPECT_EQ(r.rpos, 0);
    EXPECT_EQ(r.data().size(), 450u) << "the kept array goes, the stream stays";
    EXPECT_EQ(r.ReadByte(), 0);
}

TEST(MemoryStream, SetDataWritesIntoAReadingOrWritingStream) {
    // Reading: the view over the first array gets the new bytes at its start and keeps its size.
    auto first = array({1, 2, 3, 4});
    MemoryStream r;
    r.initReader(first);
    EXPECT_EQ(r.ReadInt16(), 0x0102);
    r.setData(array({9, 8}));
    // data() gives the newly kept array, while reads go on through the view over the first one, so
    // the two differ from here on.
    EXPECT_EQ(copy(r.data()), (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(*first, (std::vector<uint8_t>{9, 8, 3, 4}));
    EXPECT_EQ(r.rpos, 2) << "the counters stay";
    r.rpos = 0;
    r.updatePos();
    EXPECT_EQ(r.ReadInt32(), 0x09080304);
    // Five bytes do not fit the view of four. The first array is left as it was, but the new array
    // has already been kept, hence the size of 5 below.
    EXPECT_THROW(r.setData(array({1, 1, 1, 1, 1})), std::out_of_range);
    EXPECT_EQ(*first, (std::vector<uint8_t>{9, 8, 3, 4}));
    EXPECT_EQ(r.data().size(), 5u);

    // Writing: the written bytes are overwritten from 0 and grow; the next write follows them.
    MemoryStream w;
    w.initWriter();
    w.WriteInt16(0x0102);
    w.setData(array({7, 7, 7}));
    EXPECT_EQ(w.GetBuffer(), (std::vector<uint8_t>{7, 7, 7}));
    // wpos is not moved by setData: it still says 2 while the buffer holds three bytes. The next
    // byte lands at index 3, so wpos is no guide to the write position here.
    EXPECT_EQ(w.wpos, 2);
    w.WriteByte(uint8_t{5});
    EXPECT_EQ(w.GetBuffer(), (std::vector<uint8_t>{7, 7, 7, 5}));

    // Neither: only the array is kept.
    MemoryStream none;
    none.setData(array({4}));
    EXPECT_EQ(copy(none.data()), (std::vector<uint8_t>{4}));
    EXPECT_EQ(none.GetLength(), 0u);
    EXPECT_THROW(none.setData(nullptr), std::invalid_argument);
}

TEST(MemoryStream, InitReaderWithoutArrayMakesAStreamWithoutReader) {
    MemoryStream kept(array({1, 2, 3}));
    // An array passed to the constructor is only kept; it counts for no length until initReader
    // runs.
    EXPECT_EQ(kept.GetLength(), 0u);
    kept.initReader();
    EXPECT_EQ(kept.GetBuffer(), (std::vector<uint8_t>{1, 2, 3}));
    // std::out_of_range derives from std::logic_error, so this check alone would also accept an
    // end-of-data error.
    EXPECT_THROW(kept.ReadByte(), std::logic_error);
    EXPECT_THROW(kept.WriteByte(uint8_t{1}), std::logic_error);
    EXPECT_EQ(kept.rpos, 0);
    kept.setData(array({5}));
    EXPECT_EQ(kept.GetBuffer(), (std::vector<uint8_t>{1, 2, 3})) << "no reader: nothing written";

    MemoryStream empty;
    empty.initReader();
    EXPECT_EQ(empty.GetLength(), 0u);
    EXPECT_TRUE(empty.data().empty());
    EXPECT_THROW(empty.ReadInt16(), std::logic_error);
    // Leaving the argument out is allowed, but passing a null array is refused.
    EXPECT_THROW(empty.initReader(nullptr), std::invalid_argument);
}

}  // namespace

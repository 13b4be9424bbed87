// The byte stream of the frame header.

#include <gtest/gtest.h>

#include "net/MemoryStream.h"

namespace {

using vell::core::MemoryStream;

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
    r.initReader(bytes);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadInt64(), -3);
    EXPECT_EQ(r.ReadByte(), 9);
    EXPECT_EQ(r.rpos, 15);
    EXPECT_THROW(r.ReadByte(), std::out_of_range);
    EXPECT_EQ(r.rpos, 15);

    r.rpos = 2;  // the cursor follows rpos only through updatePos
    EXPECT_THROW(r.ReadInt16(), std::out_of_range);
    r.rpos = 2;
    r.updatePos();
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
}

TEST(MemoryStream, CountersAndTextForms) {
    std::vector<uint8_t> bytes(450);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    MemoryStream r;
    r.initReader(bytes);
    r.rpos = 1;
    r.wpos = 4;
    EXPECT_EQ(r.length(), 3u);
    EXPECT_EQ(r.getbuffer(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(r.toString(), "1 2 3 ");
    EXPECT_EQ(r.space(), 446u);
    EXPECT_FALSE(r.done());
    r.rpos = 0;
    r.wpos = 450;
    EXPECT_EQ(r.toString().substr(0, 8), "144 145 ");  // restarted at byte 400
    EXPECT_FALSE(r.readEOF());
    r.rpos = 40960;
    EXPECT_TRUE(r.readEOF());
    r.clear();
    EXPECT_EQ(r.rpos, 0);
    EXPECT_TRUE(r.data().empty());
}

}  // namespace

// Encoding after the normalising pass, partial decoding and the masked text form.

#include <gtest/gtest.h>

#include "net/ProtoBuf.h"
#include "net/messages/activities.pb.h"
#include "net/messages/apprentices.pb.h"
#include "net/messages/login.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/union.pb.h"
#include "tests/net/NetTestSupport.h"

namespace {

using vell::test::Bytes;

Bytes wire(const google::protobuf::Message& m) {
    std::string s = vell::core::WriteProtoBuf(m);
    return {s.begin(), s.end()};
}

template <class T>
T decode(const Bytes& bytes) {
    // The default instance tells the reader which class to build, which is what makes the downcast
    // below valid. On a null result the failure is recorded and an empty T returned, so the
    // calling test can go on.
    auto m = vell::core::ReadProtoBuf(bytes, T::default_instance());
    EXPECT_NE(m, nullptr);
    return m ? static_cast<const T&>(*m) : T();
}

TEST(WireRules, GoldenBytes) {
    moraline::BuyShopReq unset;  // required fields never set are written as zero

    // A negative int32 is sign-extended to 64 bits before encoding. Cut into groups of seven bits,
    // -1 gives nine FF bytes and a final 01.
    moraline::BuyShopReq negative;
    negative.set_id(-1);
    negative.set_num(2);

    moraline::CheckManyCrossConnectMsg zeroOptional;  // set but equal to the default: not written
    zeroOptional.set_servertype(0);
    zeroOptional.set_index(3);

    moraline::LoginReq login;  // fields set in reverse order still go out in tag order
    login.mutable_clientinfo()->set_deviceid("d");
    login.mutable_clientinfo()->set_appkey("");
    login.set_loginkey("k");
    login.set_userid(300);

    moraline::LoginReq noKey;  // a required text never set is the empty text
    noKey.set_userid(1);

    moraline::SyncSevenLoginMsg list;  // repeated scalars are never packed
    list.set_logindays(0);
    list.add_rewarddays(1);
    list.add_rewarddays(2);

    // Only title is set, yet both embedded messages go out with six fields each, 12 bytes (0C).
    // The first carries 18 04 for title; the second was never touched and is all zeros and empty
    // texts.
    moraline::CooperationRecordData nested;  // required embedded messages are written with their fields
    nested.mutable_selfinfo()->set_title(4);

    moraline::BuyShopResp noReward;  // an optional message only when present
    noReward.set_ret(0);
    // Calling mutable_reward() is enough to make the message present, and it is written as tag 2
    // with length 0.
    moraline::BuyShopResp emptyReward;
    emptyReward.mutable_reward();

    struct Case {
        const char* what;
        // The cases refer to the messages above instead of copying them. The temporary EmptyMsg
        // lives as long as the array, because brace initialisation extends its lifetime.
        const google::protobuf::Message& message;
        Bytes bytes;
    };
    // A key byte is the tag shifted left by three plus the wire type: 08 is tag 1 as varint, 12 is
    // tag 2 with a length. The user id 300 is 2 * 128 + 44, written low group first as AC 02.
    const Case cases[] = {
        {"required zeros", unset, {0x08, 0x00, 0x10, 0x00}},
        {"negative int32 as ten bytes",
         negative,
         {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x10, 0x02}},
        {"zero optional left out", zeroOptional, {0x18, 0x03}},
        {"tag order", login, {0x08, 0xAC, 0x02, 0x12, 0x01, 'k', 0x1A, 0x03, 0x0A, 0x01, 'd'}},
        {"required text unset", noKey, {0x08, 0x01, 0x12, 0x00}},
        {"unpacked list", list, {0x08, 0x00, 0x10, 0x01, 0x10, 0x02}},
        {"nested required",
         nested,
         {0x0A, 0x0C, 0x0A, 0x00, 0x10, 0x00, 0x18, 0x04, 0x22, 0x00, 0x28, 0x00, 0x30, 0x00,  //
          0x12, 0x0C, 0x0A, 0x00, 0x10, 0x00, 0x18, 0x00, 0x22, 0x00, 0x28, 0x00, 0x30, 0x00,  //
          0x18, 0x00, 0x20, 0x00, 0x28, 0x00}},
        {"optional message absent", noReward, {0x08, 0x00}},
        {"optional message present", emptyReward, {0x08, 0x00, 0x12, 0x00}},
        {"no fields", moraline::EmptyMsg(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(wire(c.message), c.bytes) << c.what;
}

TEST(WireRules, EncodingLeavesTheCallersMessageAlone) {
    moraline::CheckManyCrossConnectMsg m;
    // An optional field set to zero is left out of the bytes. The pass that drops it must work on
    // a copy, or has_id() would turn false here.
    m.set_id(0);
    wire(m);
    EXPECT_TRUE(m.has_id());
}

TEST(WireRules, DecodingAcceptsMissingRequiredAndAnyOrder) {
    auto empty = decode<moraline::BuyShopResp>({});
    EXPECT_EQ(empty.ret(), 0);
    EXPECT_FALSE(empty.has_reward());  // consumers test for the missing object

    auto login = decode<moraline::ClientInfoMsg>({0x12, 0x01, 't'});
    EXPECT_EQ(login.deviceid(), "");  // an absent optional text reads as the empty text
    EXPECT_EQ(login.devicetype(), "t");

    // Tag 2 comes first in these bytes; fields are assigned by tag, not by position.
    auto reversed = decode<moraline::BuyShopReq>({0x10, 0x05, 0x08, 0x07});
    EXPECT_EQ(reversed.id(), 7);
    EXPECT_EQ(reversed.num(), 5);

    auto negative =
        decode<moraline::BuyShopReq>({0x08, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    // The ten-byte varint is cut back to its low 32 bits, which gives -2 again.
    EXPECT_EQ(negative.id(), -2);
}

TEST(WireRules, PackedRepeatedInputIsAccepted) {
    // 12 04 announces four bytes of packed values: 01, 02 and 96 01, where 22 + 128 = 150.
    auto packed = decode<moraline::SyncSevenLoginMsg>({0x08, 0x03, 0x12, 0x04, 0x01, 0x02, 0x96, 0x01});
    EXPECT_EQ(packed.logindays(), 3);
    // This stops the test on a wrong count, as reading index 2 of a shorter list would be out of
    // range.
    ASSERT_EQ(packed.rewarddays_size(), 3);
    EXPECT_EQ(packed.rewarddays(2), 150);
    // Re-encoded one occurrence per element.
    EXPECT_EQ(wire(packed), (Bytes{0x08, 0x03, 0x10, 0x01, 0x10, 0x02, 0x10, 0x96, 0x01}));
}

TEST(WireRules, UnknownFieldsRoundTrip) {
    // BuyShopReq{id 1, num 2} followed by tag 9 varint 77 and tag 10 text "zz".
    const Bytes in = {0x08, 0x01, 0x10, 0x02, 0x48, 0x4D, 0x52, 0x02, 'z', 'z'};
    auto m = decode<moraline::BuyShopReq>(in);
    EXPECT_EQ(m.id(), 1);
    // The message class knows neither tag 9 (key 48) nor tag 10 (key 52). Both must survive
    // decoding and the normalising pass to come out unchanged, after the known fields.
    EXPECT_EQ(wire(m), in);
}

TEST(WireRules, UndecodableBodyIsRefused) {
    // Missing fields are accepted, but broken bytes give null and no half-filled message. The
    // second case uses tag 2 with a length although num is a varint: even a field that will not be
    // used has to be complete.
    const Bytes cases[] = {
        {0x08},                                                                    // varint cut short
        {0x12, 0x05, 'a'},                                                         // length past the end
        {0x0B},                                                                    // group start never closed
        {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},  // eleven-byte varint
    };
    for (const Bytes& b : cases) {
        EXPECT_EQ(vell::core::ReadProtoBuf(b, moraline::BuyShopReq::default_instance()), nullptr);
    }
}

TEST(MessageText, MasksSecrets) {
    moraline::LoginReq login;
    login.set_userid(42);
    login.set_loginkey("s3cret-key");
    login.mutable_clientinfo()->set_deviceid("dev");
    moraline::ChangeUnionPassReq pass;
    pass.set_oldpass("old-one");
    pass.set_newpass("new-one");
    moraline::CreateUnionReq create;
    create.set_unionname("Shop");
    create.set_pass("union-pw");
    moraline::DisbandUnionReq disband;
    disband.set_password("pw-123");

    struct Case {
        const google::protobuf::Message& message;
        // Each text in shown must appear in the output and none in hidden may. The masked field
        // itself stays visible, with *** as its value.
        std::vector<std::string> shown, hidden;
    };
    const Case cases[] = {
        {login, {"LoginReq", "userId: 42", "dev", "loginKey: \"***\""}, {"s3cret-key"}},
        {pass, {"oldPass: \"***\"", "newPass: \"***\""}, {"old-one", "new-one"}},
        {create, {"unionName: \"Shop\""}, {"union-pw"}},
        {disband, {"password: \"***\""}, {"pw-123"}},
    };
    for (const Case& c : cases) {
        const std::string text = vell::core::messageText(c.message);
        // The text form must stay on one line.
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        for (const auto& s : c.shown) EXPECT_NE(text.find(s), std::string::npos) << text << " lacks " << s;
        for (const auto& s : c.hidden) EXPECT_EQ(text.find(s), std::string::npos) << text << " shows " << s;
    }
    // Masking works on the text only; the caller's message still holds the key and can be sent
    // afterwards.
    EXPECT_EQ(login.loginkey(), "s3cret-key");
}

}  // namespace

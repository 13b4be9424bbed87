// The parts of kpUtility that run on the engine: time texts, routines, random picks, touch and
// game objects; plus RSA over keys in settings.
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "content/tables/TC_LANGUAGE.pb.h"
#include "core/DebugTool.h"
#include "core/RsaXmlKey.h"
#include "core/ServiceFixture.h"
#include "core/kpUtility.h"
#include "engine/runtime/Animation.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Renderer.h"

namespace {

using engine::runtime::Touch;
using engine::runtime::TouchPhase;
using vell::core::Callback;
using vell::core::kpUtility;
using vell::core::Vec3;
using Vec2 = kpUtility::Vec2;

// An empty component: the tests start their routines on one, and FindActive gets it as the type to
// search for.
class Host : public engine::runtime::Component {};

class kpUtilityEngineTest : public ::testing::Test {
  protected:
    vell::test::FakeClockEngine engine;
    // The object is created in the engine above, so engine must stay declared first; members are
    // initialised in that order.
    Host& host = engine.engine().createObject("host").addComponent<Host>();

    void SetUp() override { vell::test::putTimeWords(); }
    // Runs n frames of dt seconds each, which moves game time by n * dt at scale 1 and lets
    // waiting routines go on.
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) engine.engine().tick(dt);
    }
};

// The formatters differ in how they treat large values. 90061 s is 86400 + 3661, a day plus
// 01:01:01, while the second formatter drops everything below a day. The minute form leaves the
// hours out, so 3725 s reads 02:05, and the hour form lets them grow to 100.
TEST_F(kpUtilityEngineTest, DurationTexts) {
    struct Case {
        std::string (*format)(std::int32_t);
        std::int32_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {kpUtility::getTimeStringFromSeconds, 90, "00:01:30"},
        {kpUtility::getTimeStringFromSeconds, 86399, "23:59:59"},
        {kpUtility::getTimeStringFromSeconds, 90061, "1天 01:01:01"},
        {kpUtility::getTimeStringFromSeconds2, 86399, "23:59:59"},
        {kpUtility::getTimeStringFromSeconds2, 172800, "2天"},
        {kpUtility::getTimeStringFromSeconds2, 2 * 86400 + 3 * 3600, "2天"},
        {kpUtility::getTimeStringFromSeconds_MinSec, 3725, "02:05"},
        {kpUtility::getTimeStringFromSeconds_Hour, 3725, "01:02:05"},
        {kpUtility::getTimeStringFromSeconds_Hour, 360000, "100:00:00"},
        {kpUtility::getTimeStringForSeconds, 42, "42"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(kpUtility::GetTimeString(12.5f), "");
}

// A stamp counts UTC seconds and does not depend on the zone, while the date texts use the
// device's: 12:00 UTC prints as 20:00 at +8, and stamp 0 as 08:00.
TEST_F(kpUtilityEngineTest, StampsAndLocalDates) {
    vell::test::FakeClockEngine east(1709294400, std::chrono::hours(8));
    EXPECT_EQ(kpUtility::GetTimeStamp(), 1709294400);
    EXPECT_EQ(kpUtility::StampToDateTimeStr("1709294400"), "2024.03.01 20:00");
    EXPECT_EQ(kpUtility::StampToDateTimeStr2("1709323200"), "2024.03.02");  // 04:00 the next day at +8
    EXPECT_EQ(kpUtility::StampToDateTimeStr("0"), "1970.01.01 08:00");
    // The whole text has to be a number; digits followed by letters throw.
    EXPECT_ANY_THROW(kpUtility::StampToDateTime("12ab"));
    EXPECT_ANY_THROW(kpUtility::StampToDateTime("99999999999999999"));  // beyond the tick range
}

TEST_F(kpUtilityEngineTest, DelayedCallsFollowGameTime) {
    std::vector<std::string> calls;
    host.startRoutine(kpUtility::DelayCallBack([&] { calls.push_back("frame"); }));
    host.startRoutine(kpUtility::DelayCallBack(1.0, [&] { calls.push_back("one"); }));
    // Both callbacks run after the same half second, in the order given.
    host.startRoutine(kpUtility::DelayCallBack(
        0.5, [&] { calls.push_back("a"); }, [&] { calls.push_back("b"); }));
    host.startRoutine(kpUtility::DelayCallBack(0.1, Callback<>{}));  // an unset callback is skipped
    frames(1, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame"}));
    // 0.75 s have passed after these frames, enough for the 0.5 s delay but not for the one of 1.0
    // s.
    frames(2, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "a", "b"}));
    engine.engine().time().setTimeScale(0);
    frames(8, 0.25);  // game time stands still
    EXPECT_EQ(calls.size(), 3u);
    engine.engine().time().setTimeScale(1);
    // The wait resumes from 0.75 s, so two more frames reach 1.25 s and the last call is made.
    frames(2, 0.25);
    EXPECT_EQ(calls.back(), "one");
}

TEST_F(kpUtilityEngineTest, RealTimeDelayIgnoresTheTimeScale) {
    int now = 0, later = 0;
    // A zero delay calls back before startRoutine() returns; no frame has run when the count is
    // checked.
    host.startRoutine(kpUtility::DelayCallBackIgnorTimeScale(0, [&] { ++now; }));
    EXPECT_EQ(now, 1);
    engine.engine().time().setTimeScale(0);
    host.startRoutine(kpUtility::DelayCallBackIgnorTimeScale(0.5, [&] { ++later; }));
    // Two frames add up to exactly 0.5 s and are not yet enough; by the fourth the callback has
    // run, and it does not run again.
    frames(2, 0.25);
    EXPECT_EQ(later, 0);
    frames(2, 0.25);
    EXPECT_EQ(later, 1);
    frames(4, 0.25);
    EXPECT_EQ(later, 1);
}

// The unit callback first gets the full total, then what is left after each whole second, down to
// 0. With frames of 2.5 s two whole seconds go at once, so 3 is followed by 1 and 2 is not
// reported.
TEST_F(kpUtilityEngineTest, CountdownCallsEachSecondThenFinishes) {
    struct Case {
        int total;
        double dt;
        std::vector<int> units;
    };
    const Case cases[] = {
        {3, 0.25, {3, 2, 1, 0}},
        {0, 0.25, {0}},
        {3, 2.5, {3, 1, 0}},  // a long frame takes all its whole seconds at once
    };
    for (const auto& c : cases) {
        std::vector<int> units;
        int finished = 0;
        // Both lambdas refer to variables of this loop round, so the countdown has to finish
        // within it; 40 frames give at least 10 s for a total of 3.
        host.startRoutine(kpUtility::CountdownTimer(
            c.total, 1, [&](int left) { units.push_back(left); }, [&] { ++finished; }));
        frames(40, c.dt);
        EXPECT_EQ(units, c.units) << c.total << " " << c.dt;
        EXPECT_EQ(finished, 1) << c.total << " " << c.dt;
    }
}

TEST_F(kpUtilityEngineTest, RandomOddsAndWeights) {
    // The fixed seed makes the counts below the same in each run.
    engine.engine().random().seed(12345);
    EXPECT_FALSE(kpUtility::selectByOdds(0, 100));
    // Odds out of zero are no chance at all and must not lead to a division by zero.
    EXPECT_FALSE(kpUtility::selectByOdds(5, 0));
    EXPECT_TRUE(kpUtility::selectByOdds(100, 100));
    EXPECT_TRUE(kpUtility::selectByOdds(150, 100));
    EXPECT_TRUE(kpUtility::selectByTenTh(10000));
    int half = 0, weightZero = 0, weightOne = 0, none = 0;
    const int trials = 8000;
    for (int i = 0; i < trials; ++i) {
        half += kpUtility::selectByOdds(1, 2);
        // With -1 the weights make up their own total, 3 + 1 = 4, so index 0 should come up in
        // three of four picks.
        int pick = kpUtility::randomIntWeight({3, 1}, -1);
        weightZero += pick == 0;
        weightOne += pick == 1;
        // The total is given as 4 while the single weight covers 1, so three of four picks select
        // nothing and return -1.
        none += kpUtility::randomIntWeight({1}, 4) == -1;
    }
    // The allowance of 400 is about nine standard deviations, sqrt(8000 / 4) being about 45, so
    // chance alone practically never exceeds it.
    EXPECT_NEAR(half, trials / 2, trials / 20);
    EXPECT_EQ(weightZero + weightOne, trials);
    EXPECT_NEAR(weightZero, trials * 3 / 4, trials / 20);
    EXPECT_NEAR(none, trials * 3 / 4, trials / 20);
}

TEST_F(kpUtilityEngineTest, PicksWithoutRepetition) {
    engine.engine().random().seed(99);
    std::vector<std::string> logged;
    vell::core::DebugTool::isOpen() = true;
    // The sink is shared state and refers to the local vector, so it has to be unset before the
    // test returns.
    vell::core::DebugTool::setSink([&](engine::runtime::LogLevel, std::string_view line, std::string_view) {
        logged.emplace_back(line);
    });
    for (int i = 0; i < 50; ++i) {
        auto picks = kpUtility::randomNoRepeatElement(5, 3, false);
        ASSERT_EQ(picks.size(), 3u);
        // A set drops duplicates, so a size of 3 proves three different picks.
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
        for (int v : picks) EXPECT_TRUE(v >= 0 && v < 5);
    }
    EXPECT_TRUE(logged.empty());
    // Asked for more than there are, without repetition, the call logs one line and returns all
    // elements, so the result can be shorter than requested.
    auto both = kpUtility::randomNoRepeatElement(2, 5, false);
    EXPECT_EQ(std::set<int>(both.begin(), both.end()), (std::set<int>{0, 1}));
    EXPECT_EQ(both.size(), 2u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("The Array count can't less than catchCount."), std::string::npos);
    auto repeated = kpUtility::randomNoRepeatElement(3, 7, true);
    EXPECT_EQ(repeated.size(), 7u);
    for (int v : repeated) EXPECT_TRUE(v >= 0 && v < 3);
    // With no elements there is nothing to repeat, so the result is empty even though repetition
    // is allowed.
    EXPECT_TRUE(kpUtility::randomNoRepeatElement(0, 2, true).empty());
    vell::core::DebugTool::setSink(nullptr);
    vell::core::DebugTool::isOpen() = false;
}

TEST_F(kpUtilityEngineTest, ShaderSwapsAndAnimationRemovalReachActiveDescendants) {
    auto model = engine::runtime::Prefab::parse("model", R"({"name": "model",
        "renderer": {"materials": [{"shader": "Standard"}, {"shader": "Mobile/Diffuse"}]},
        "animation": {"length": 2, "loop": true},
        "children": [{"name": "arm", "renderer": {"materials": [{}]}, "animation": {"length": 1}},
                     {"name": "hidden", "renderer": {"materials": [{}]}, "animation": {"length": 1}}]})");
    ASSERT_NE(model, nullptr);
    auto* object = model->instantiate(engine.engine());
    ASSERT_NE(object, nullptr);
    auto* hidden = object->findChild("hidden");
    // Has to happen before the calls below: they skip inactive children, so this one keeps its
    // shader and its clip.
    hidden->setActive(false);
    auto shaderOf = [](engine::runtime::GameObject& o, std::size_t i) {
        return o.getComponent<engine::runtime::Renderer>()->materials.at(i)->shader()->name();
    };

    kpUtility::ChangerModlShader("Unlit/Transparent", *object, false);
    EXPECT_EQ(shaderOf(*object, 0), "Unlit/Transparent");
    EXPECT_EQ(shaderOf(*object, 1), "Unlit/Transparent");
    EXPECT_EQ(shaderOf(*object->findChild("arm"), 0), "Unlit/Transparent");
    EXPECT_EQ(shaderOf(*hidden, 0), "Standard");
    kpUtility::ChangerModlShader("No/Such", *object, true);  // logged, nothing changes
    EXPECT_EQ(shaderOf(*object, 0), "Unlit/Transparent");

    // Taken before the removal, because the component's clip is null afterwards and the released
    // state is then visible only through this pointer.
    auto clip = object->getComponent<engine::runtime::Animation>()->clip;
    auto hiddenClip = hidden->getComponent<engine::runtime::Animation>()->clip;
    kpUtility::removeAllAnimation(*object);
    EXPECT_EQ(object->getComponent<engine::runtime::Animation>()->clip, nullptr);
    EXPECT_EQ(object->findChild("arm")->getComponent<engine::runtime::Animation>()->clip, nullptr);
    EXPECT_TRUE(clip->released());
    // The clip itself is emptied, from a length of 2 to 0, so anything else that uses the same
    // clip loses it too.
    EXPECT_DOUBLE_EQ(clip->length(), 0);
    EXPECT_FALSE(hiddenClip->released());
}

// The point lies on a circle of radius 1 in the x-z plane, not inside it, and keeps the centre's
// height.
TEST_F(kpUtilityEngineTest, RandomPointOnTheUnitCircle) {
    const Vec3 centre{1, 2, 3};
    for (int i = 0; i < 20; ++i) {
        Vec3 p = kpUtility::randomInRange(centre);
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_NEAR(std::hypot(p.x - 1, p.z - 3), 1.0, 1e-5);
    }
}

TEST_F(kpUtilityEngineTest, TouchStates) {
    auto& input = engine.engine().input();
    // Input set between frames shows in the queries after the next tick, and a press counts as a
    // begin for one frame only.
    input.pressMouseButton(0);
    frames(1, 0.02);
    EXPECT_TRUE(kpUtility::TouchBegin());
    frames(1, 0.02);
    EXPECT_FALSE(kpUtility::TouchBegin());
    input.releaseMouseButton(0);
    frames(1, 0.02);
    EXPECT_TRUE(kpUtility::TouchEnd());

    struct Case {
        std::vector<TouchPhase> phases;
        bool begin, end, moving;
    };
    // Two fingers that land together do not count as a begin. An end accepts two fingers, but only
    // if both have ended, and with no touch at all none of the three states holds.
    const Case cases[] = {
        {{TouchPhase::Began}, true, false, false},
        {{TouchPhase::Moved}, false, false, true},
        {{TouchPhase::Ended}, false, true, false},
        {{TouchPhase::Ended, TouchPhase::Ended}, false, true, false},
        {{TouchPhase::Ended, TouchPhase::Moved}, false, false, false},
        {{TouchPhase::Began, TouchPhase::Began}, false, false, false},
        {{}, false, false, false},
    };
    for (const auto& c : cases) {
        std::vector<Touch> touches;
        for (std::size_t i = 0; i < c.phases.size(); ++i) touches.push_back(Touch{int(i), c.phases[i], {}});
        input.setTouches(touches);
        frames(1, 0.02);
        EXPECT_EQ(kpUtility::TouchBegin(), c.begin) << c.phases.size();
        EXPECT_EQ(kpUtility::TouchEnd(), c.end) << c.phases.size();
        EXPECT_EQ(kpUtility::TouchIng(), c.moving) << c.phases.size();
    }
}

TEST_F(kpUtilityEngineTest, GameObjectHelpers) {
    auto& root = engine.engine().createObject("root");
    root.addComponent<Host>();
    auto& a = engine.engine().createObject("a", &root);
    auto& b = engine.engine().createObject("b", &a);
    auto& c = engine.engine().createObject("c", &root);
    Host& ha = a.addComponent<Host>();
    Host& hb = b.addComponent<Host>();
    Host& hc = c.addComponent<Host>();
    c.setActive(false);
    // Despite its name, the search also returns the Host on the inactive c. The one on root itself
    // is left out, and the order is depth first: a, its child b, then c.
    EXPECT_EQ(kpUtility::FindActive<Host>(root), (std::vector<Host*>{&ha, &hb, &hc}));

    auto& other = engine.engine().createObject("other");
    // The parent is the first argument and the child the second.
    kpUtility::setParent(root, other);
    EXPECT_EQ(other.parent(), &root);

    // The routine hides the object as soon as it is started and shows it again on the next frame.
    host.startRoutine(kpUtility::DelayShow3DModel(engine::runtime::Weak<engine::runtime::GameObject>(a)));
    EXPECT_FALSE(a.activeSelf());
    frames(1, 0.02);
    EXPECT_TRUE(a.activeSelf());
}

TEST(kpUtilityGeometryTest, Intersections) {
    // The points span infinite lines, not segments: the first pair ends at x = 1, yet the crossing
    // at x = 2 is found.
    Vec2 p = kpUtility::intersection({0, 0}, {1, 0}, {2, -1}, {2, 1});
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, 0);
    // Parallel lines have no crossing and give a value that is not finite, so a caller has to test
    // for that before using the point.
    Vec2 parallel = kpUtility::intersection({0, 0}, {1, 0}, {0, 1}, {1, 1});
    EXPECT_FALSE(std::isfinite(parallel.x));

    // No result below has these values, so an output left unwritten would show.
    Vec2 p1{9, 9}, p2{9, 9};
    // The line y = 3 cuts the circle at x = 4 and x = -4, since sqrt(25 - 9) = 4. The point
    // further along from the first line point to the second is stored in p1.
    kpUtility::intersection_line_circle({0, 0}, 5, {-10, 3}, {10, 3}, p1, p2);
    EXPECT_NEAR(p1.x, 4, 1e-5);
    EXPECT_NEAR(p1.y, 3, 1e-5);
    EXPECT_NEAR(p2.x, -4, 1e-5);
    EXPECT_NEAR(p2.y, 3, 1e-5);
    // The line passes 3 away from a circle of radius 1. Without a real solution the output becomes
    // NaN and does not keep its old value.
    kpUtility::intersection_line_circle({0, 0}, 1, {-10, 3}, {10, 3}, p1, p2);
    EXPECT_TRUE(std::isnan(p1.x));

    // The centres are 8 apart and the radii equal, so both points lie at x = 4, at a height of
    // sqrt(25 - 16) = 3 above and below. Which of them comes first is left open by the checks.
    kpUtility::intersection_circle_circle({0, 0}, 5, {8, 0}, 5, p1, p2);
    EXPECT_NEAR(p1.x, 4, 1e-5);
    EXPECT_NEAR(std::fabs(p1.y), 3, 1e-5);
    EXPECT_NEAR(p2.x, 4, 1e-5);
    EXPECT_NEAR(p1.y, -p2.y, 1e-5);
}

TEST(kpUtilityGeometryTest, RangeTestsIgnoreHeight) {
    // With sides 3 and 4 the distance is exactly 5, and the edge counts as inside; 4.1 makes it
    // about 5.08, which is outside.
    EXPECT_TRUE(kpUtility::CheckCircleRange({3, 100, 4}, {0, 0, 0}, 5));
    EXPECT_FALSE(kpUtility::CheckCircleRange({3, 0, 4.1f}, {0, 0, 0}, 5));
    struct Case {
        Vec3 object;
        bool inside;
    };
    const Case cases[] = {
        {{0, 50, 3}, true},   // straight ahead, height ignored
        {{1, 0, 3}, true},    // about 18 degrees off
        {{3, 0, 1}, false},   // about 72 degrees off
        {{0, 0, -3}, false},  // behind
        {{0, 0, 5}, false},   // beyond both radii
        {{0, 0, 0}, true},    // at the start no angle exists
    };
    for (const auto& c : cases) {
        // The 90 degrees are the whole opening, 45 to each side. The object's radius of 1 extends
        // the reach beyond 3, so the row at (1, 3), about 3.16 away, is inside, while (3, 1) at
        // the same distance fails on the angle alone.
        EXPECT_EQ(kpUtility::CheckSectorRange(c.object, 1, {0, 0, 0}, {0, 0, 1}, 3, 90), c.inside)
            << c.object.x << "," << c.object.z;
    }
}

// Fields are found by their name in the message, and a number comes back as text. An unknown name
// throws, so it can't be mistaken for an empty field.
TEST(kpUtilityReflectionTest, FieldValueByName) {
    vellGameData::TC_LANGUAGE row;
    row.set_id(5);
    row.set_key_language("btn_ok");
    row.set_value("OK");
    EXPECT_EQ(kpUtility::getValueByLanguage(row, "value"), "OK");
    EXPECT_EQ(kpUtility::getValueByLanguage(row, "id"), "5");
    EXPECT_THROW(kpUtility::getValueByLanguage(row, "nope"), std::invalid_argument);
}

// A fresh 1024-bit key pair in the XML key format.
struct XmlKeys {
    std::string publicKey, privateKey;
};

// Both texts come from one generated pair, so what is encrypted with the public one can be
// decrypted with the private one. The public text carries just the modulus and the exponent.
XmlKeys makeKeys() {
    EVP_PKEY* key = EVP_RSA_gen(1024);
    auto part = [&](const char* param) {
        // The null pointer makes OpenSSL allocate the number, which the caller then has to free.
        BIGNUM* n = nullptr;
        EVP_PKEY_get_bn_param(key, param, &n);
        // BN_bn2bin writes exactly BN_num_bytes bytes, big-endian and without leading zeros, so
        // the buffer needs that size beforehand.
        std::string bytes(static_cast<std::size_t>(BN_num_bytes(n)), '\0');
        BN_bn2bin(n, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(n);
        return vell::core::rsa::toBase64(bytes);
    };
    const std::string common = "<Modulus>" + part(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
                               part(OSSL_PKEY_PARAM_RSA_E) + "</Exponent>";
    XmlKeys keys;
    keys.publicKey = "<RSAKeyValue>" + common + "</RSAKeyValue>";
    keys.privateKey = "<RSAKeyValue>" + common + "<P>" + part(OSSL_PKEY_PARAM_RSA_FACTOR1) + "</P><Q>" +
                      part(OSSL_PKEY_PARAM_RSA_FACTOR2) + "</Q><DP>" + part(OSSL_PKEY_PARAM_RSA_EXPONENT1) +
                      "</DP><DQ>" + part(OSSL_PKEY_PARAM_RSA_EXPONENT2) + "</DQ><InverseQ>" +
                      part(OSSL_PKEY_PARAM_RSA_COEFFICIENT1) + "</InverseQ><D>" +
                      part(OSSL_PKEY_PARAM_RSA_D) + "</D></RSAKeyValue>";
    // Has to wait until here, as every part() call reads from the key.
    EVP_PKEY_free(key);
    return keys;
}

class RsaTest : public ::testing::Test {
  protected:
    // One pair is generated for the whole suite, and the tests only read it.
    static void SetUpTestSuite() { keys = makeKeys(); }
    static inline XmlKeys keys;
    // Built anew for each test; FailuresThrow relies on starting without a stored key.
    vell::test::ScratchSettings settings;
};

TEST_F(RsaTest, PublicKeyFromTheSettingRoundTrips) {
    settings.store().setString(kpUtility::kRsaPublicKeySetting, keys.publicKey);
    // The padding needs 11 bytes, so a 128-byte modulus takes at most 128 - 11 = 117 bytes of
    // text. An empty text is valid too.
    for (const std::string& plain : {std::string("secret 中文"), std::string(), std::string(117, 'x')}) {
        const std::string cipher = kpUtility::RSAEncrypt(plain);
        // 128 bytes make 43 groups of up to three bytes, and 43 * 4 = 172 characters.
        EXPECT_EQ(cipher.size(), 172u);  // 128 bytes as Base64
        EXPECT_EQ(kpUtility::RSADecrypt(keys.privateKey, cipher), plain);
    }
    EXPECT_NE(kpUtility::RSAEncrypt("same"), kpUtility::RSAEncrypt("same"));  // random padding
}

TEST_F(RsaTest, FailuresThrow) {
    // Has to come before the key is stored, or the call would succeed.
    EXPECT_THROW(kpUtility::RSAEncrypt("no key yet"), std::runtime_error);
    settings.store().setString(kpUtility::kRsaPublicKeySetting, keys.publicKey);
    EXPECT_THROW(kpUtility::RSAEncrypt(std::string(118, 'x')), std::runtime_error);
    EXPECT_THROW(kpUtility::RSADecrypt(keys.privateKey, "not base64!"), std::runtime_error);
    // This is valid Base64, but five bytes are not a 128-byte cipher block.
    EXPECT_THROW(kpUtility::RSADecrypt(keys.privateKey, vell::core::rsa::toBase64("short")),
                 std::runtime_error);
    // The public text has no D element, and without it nothing can be decrypted.
    EXPECT_THROW(kpUtility::RSADecrypt(keys.publicKey, kpUtility::RSAEncrypt("x")), std::runtime_error);
    // Storing a malformed key raises nothing; the failure appears when the key is first used.
    settings.store().setString(kpUtility::kRsaPublicKeySetting,
                               "<RSAKeyValue><Modulus>@@</Modulus></RSAKeyValue>");
    EXPECT_THROW(kpUtility::RSAEncrypt("x"), std::runtime_error);
}

TEST(Base64Test, RoundTripsAndRejects) {
    using vell::core::rsa::fromBase64;
    using vell::core::rsa::toBase64;
    // The rows cover each remainder of the length by three: one byte left over gives two padding
    // signs, two bytes give one, and none gives none.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(toBase64(plain), coded);
        EXPECT_EQ(fromBase64(coded), plain);
    }
    // Line breaks are skipped, whereas other foreign characters and a length that is not a
    // multiple of 4 are refused.
    EXPECT_EQ(fromBase64("Zm9v\nYg=="), "foob");
    // A refusal converts to false, which sets it apart from the valid empty result for empty
    // input.
    EXPECT_FALSE(fromBase64("Zm9"));
    EXPECT_FALSE(fromBase64("Zm9v!!=="));
}

}  // namespace

/*
 * Checks what asset bytes become once loaded: sounds, materials, prefabs and skeleton data, and
 * how long they stay alive. WAV input is built in memory, while the Ogg sound comes from a fixture
 * file. AssetRegistry is one instance for the whole process, so assets of other tests may be in
 * it, and its tests ask about their own objects. The tests on EngineTest also use its engine, its
 * frame stepping and its list of logged errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "EngineFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Files.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Animation.h"
#include "engine/runtime/Material.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Renderer.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine::runtime::testing {
namespace {

namespace va = engine::assets;
using engine::audio::AudioClip;

// A WAV file of `frames` sample frames of silence.
std::string wav(int channels, int frequency, int bits, int frames, int format = 1) {
    // Bytes per sample frame over all channels: 16-bit mono takes 2, 32-bit stereo takes 8.
    const int block = channels * bits / 8;
    const int dataSize = frames * block;
    std::string out;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header make 36, plus the samples.
    u32(static_cast<std::uint32_t>(36 + dataSize));
    out += "WAVEfmt ";
    u32(16);
    u16(static_cast<std::uint16_t>(format));
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(frequency));
    u32(static_cast<std::uint32_t>(frequency * block));
    u16(static_cast<std::uint16_t>(block));
    u16(static_cast<std::uint16_t>(bits));
    out += "data";
    u32(static_cast<std::uint32_t>(dataSize));
    // 8-bit WAV samples are unsigned with silence in the middle at 0x80; the wider formats are
    // signed or float, where silence is zero.
    out.append(static_cast<std::size_t>(dataSize), bits == 8 ? '\x80' : '\0');
    return out;
}

// An unreadable fixture gives an empty string, which does not decode, so the tests fail on a null
// clip.
std::string toneOgg() {
    auto bytes = va::readFile(std::filesystem::path(VELL_FIXTURES) / "tone.ogg");
    return bytes ? *bytes : std::string();
}

TEST(AudioClipTest, ClipsHaveTheLengthOfTheirSamples) {
    struct Case {
        const char* name;
        std::string bytes;
        double length;  // < 0: not a sound
        int channels;
    };
    std::string cut = wav(1, 8000, 16, 4000);
    // Keeps the 44-byte header and 2000 bytes of samples. At 2 bytes a frame that is 1000 frames,
    // or 0.125 s at 8000 Hz, although the header still promises 8000 bytes.
    cut.resize(44 + 2000);  // the data chunk claims more than the file holds
    // Lengths are frames divided by frequency, such as 11025 / 22050 = 0.5, whatever the channels
    // and bits. Format 3 is floating point and decodes, while format 2 is refused.
    const Case cases[] = {
        {"16-bit mono", wav(1, 8000, 16, 4000), 0.5, 1},
        {"8-bit stereo", wav(2, 22050, 8, 11025), 0.5, 2},
        {"24-bit", wav(1, 48000, 24, 12000), 0.25, 1},
        {"32-bit float", wav(2, 16000, 32, 16000, 3), 1.0, 2},
        {"a data chunk cut short", cut, 0.125, 1},
        {"Ogg Vorbis", toneOgg(), 1.25, 1},
        {"an unknown WAV format", wav(1, 8000, 16, 100, 2), -1, 0},
        {"not a sound", "RIFF....WAVEjunk", -1, 0},
        {"an Ogg page without Vorbis", "OggS" + std::string(60, '\0'), -1, 0},
        {"empty", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::decode("clip", c.bytes);
        if (c.length < 0) {
            EXPECT_EQ(clip, nullptr);
            continue;
        }
        ASSERT_NE(clip, nullptr);
        EXPECT_DOUBLE_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->channels(), c.channels);
    }
    auto tone = AudioClip::decode("tone", toneOgg());
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->frequency(), 8000);
    // 10000 frames at 8000 Hz give the 1.25 s expected above.
    EXPECT_EQ(tone->frames(), 10000u);
    // The tone is loud: its samples are no silence.
    EXPECT_GT(*std::max_element(tone->samples().begin(), tone->samples().end()), 4000);
}

TEST(AudioClipTest, SoundFilesAreBuiltinResourcesByTheirStem) {
    // The process id keeps test runs in parallel from sharing a directory.
    const auto root = std::filesystem::temp_directory_path() / ("vell-sounds-" + std::to_string(::getpid()));
    ASSERT_TRUE(va::writeFileAtomic(root / "audio/human/hero_1.ogg", toneOgg()));
    ASSERT_TRUE(va::writeFileAtomic(root / "audio/effect/btn_click.wav", wav(1, 8000, 16, 2000)));
    va::FileAssetStore store(root, root / "persistent");
    // The name is the path below the root without its extension, and the store finds both the .ogg
    // and the .wav file by it.
    auto voice = store.loadBuiltin("audio/human/hero_1");
    auto click = store.loadBuiltin("audio/effect/btn_click");
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(click, nullptr);
    EXPECT_DOUBLE_EQ(voice->as<AudioClip>()->length(), 1.25);
    EXPECT_DOUBLE_EQ(click->as<AudioClip>()->length(), 0.25);
    EXPECT_TRUE(va::AssetRegistry::instance().contains(*voice));
    std::filesystem::remove_all(root);
}

TEST(AssetRegistryTest, UnusedAssetsAreReleasedAndHeldOnesKept) {
    auto& registry = va::AssetRegistry::instance();
    auto clip = va::makeAsset(va::AssetKind::AudioClip, "click", wav(1, 8000, 16, 800));
    auto material = va::makeAsset(va::AssetKind::Material, "glow", R"({"shader": "Unlit/Texture"})");
    auto prefab = va::makeAsset(va::AssetKind::Prefab, "fx", R"({"name": "fx"})");
    auto text = va::makeAsset(va::AssetKind::Text, "table", "bytes");
    ASSERT_TRUE(clip && material && prefab && text);
    EXPECT_FALSE(registry.contains(*text));  // texts are their owners' alone

    // Weak pointers watch the assets without holding them, so they can show whether the registry
    // really let go.
    std::weak_ptr<va::Asset> weakClip = clip, weakMaterial = material;
    va::Asset* clipObject = clip.get();
    registry.unloadUnused();
    // The braced list holds copies of the pointers only until the loop ends, so they don't keep
    // the assets in use for the second pass below.
    for (const auto& held : {clip, material, prefab}) {
        EXPECT_TRUE(registry.contains(*held)) << held->name();
        EXPECT_FALSE(held->released()) << held->name();
    }

    clip.reset();
    material.reset();
    registry.unloadUnused();
    EXPECT_TRUE(weakClip.expired());
    EXPECT_TRUE(weakMaterial.expired());
    EXPECT_FALSE(registry.contains(*clipObject));
    EXPECT_TRUE(registry.contains(*prefab));

    auto prefabObject = prefab.get();
    std::weak_ptr<va::Asset> weakPrefab = prefab;
    prefab.reset();
    // At least one, not exactly one, because the registry is shared and the same pass may release
    // unused assets of other tests.
    EXPECT_GE(registry.unloadUnused(), 1u);
    EXPECT_TRUE(weakPrefab.expired());
    EXPECT_FALSE(registry.contains(*prefabObject));
}

TEST(AssetRegistryTest, SkeletonDataNoSkeletonHoldsIsForgotten) {
    // The loader answers any name with the same minimal skeleton, so the two entries differ only
    // in who holds them.
    skeleton::SkeletonLibrary library([](std::string_view) -> std::optional<std::string> {
        return R"({"skeleton": {}, "bones": [{"name": "root"}]})";
    });
    auto held = library.load("spine/a");
    // The result is dropped at once, which leaves the library as the only holder of this data.
    library.load("spine/b");
    ASSERT_NE(held, nullptr);
    va::AssetRegistry::instance().unloadUnused();
    EXPECT_TRUE(library.contains("spine/a"));
    EXPECT_FALSE(library.contains("spine/b"));
}

class LoadedObjectsTest : public EngineTest {};

TEST_F(LoadedObjectsTest, MaterialsFindTheirShaderByNameAndKeepItForAnUnknownName) {
    auto material = Material::parse("water", R"({"shader": "Unlit/Transparent", "mainTextureOffset": [0.5, 0],
                                                  "floats": {"_StencilComp": 8}})");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader()->name(), "Unlit/Transparent");
    EXPECT_EQ(material->mainTextureOffset, (Vec2{0.5f, 0}));
    EXPECT_EQ(material->floats.at("_StencilComp"), 8);
    EXPECT_TRUE(material->setShader("Spine/Skeleton"));
    EXPECT_EQ(material->shader(), Shader::find("Spine/Skeleton"));
    // A failed change returns false, logs one error and leaves the former shader in place, so a
    // material is not left without one. Parsing is stricter: an unknown name there gives no
    // material at all.
    EXPECT_FALSE(material->setShader("No/Such"));
    EXPECT_EQ(material->shader()->name(), "Spine/Skeleton");
    EXPECT_THAT(errors, ::testing::ElementsAre(::testing::HasSubstr("no shader \"No/Such\"")));
    EXPECT_EQ(Material::parse("bad", R"({"shader": "No/Such"})"), nullptr);
    EXPECT_EQ(Material().shader()->name(), "Standard");
}

TEST_F(LoadedObjectsTest, TemplatesInstantiateTheirTreeSharingMaterialsAndClips) {
    auto prefab = Prefab::parse("fx", R"({"name": "fx", "scale": [2, 2, 1], "layer": "UI",
        "renderer": {"materials": [{"shader": "Particles/Additive"}]},
        "animation": {"length": 0.5},
        "children": [{"name": "glow", "position": [10, 0, 0], "renderer": {}}]})");
    ASSERT_NE(prefab, nullptr);
    GameObject* a = prefab->instantiate(*engine);
    GameObject* b = prefab->instantiate(*engine);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->layer(), layerFromName("UI"));
    ASSERT_NE(a->findChild("glow"), nullptr);
    // The child's own 10 is scaled by the parent's 2, so position() gives 20.
    EXPECT_EQ(a->findChild("glow")->position(), (Vector3{20, 0, 0}));
    // Compares pointers: both instances use the same material object, so a change to it would show
    // in both.
    EXPECT_EQ(a->getComponent<Renderer>()->materials.at(0), b->getComponent<Renderer>()->materials.at(0));
    EXPECT_EQ(a->getComponent<Renderer>()->materials.at(0)->shader()->name(), "Particles/Additive");

    auto* animation = a->getComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isPlaying());
    // The clip lasts 0.5 s, so it still plays at 0.3 s and has ended at 0.6 s.
    frame(0.3);
    EXPECT_TRUE(animation->isPlaying());
    frame(0.3);
    EXPECT_FALSE(animation->isPlaying());

    // In turn: no name, an unknown layer, a scale with two numbers in place of three, and text
    // that isn't JSON. Any of these rejects the whole template.
    for (const char* bad : {R"({"children": []})", R"({"name": "x", "layer": "Nowhere"})",
                            R"({"name": "x", "scale": [1, 2]})", "not json"})
        EXPECT_EQ(Prefab::parse("bad", bad), nullptr) << bad;
    // The prefab object is still there after its release, but it no longer makes instances.
    prefab->release();
    EXPECT_EQ(prefab->instantiate(*engine), nullptr);
}

}  // namespace
}  // namespace engine::runtime::testing

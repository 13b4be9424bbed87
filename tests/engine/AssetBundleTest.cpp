/*
 * Bundles are built in memory with encodeBundle and read back through fromBytes, open or the
 * stepwise BundleLoad. The round trip, both kinds of unload and the refusal of damaged input are
 * judged by what mainAsset and load then return. The Texture tests patch bytes of a good PNG and
 * read the reason for a refusal from the log, because decode itself only comes back empty. Tests
 * that need a real file write it into a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Log.h"

namespace va = engine::assets;

namespace {

// Two pixels in one row, four bytes each: opaque red, then green with alpha 128, so a dropped or
// forced alpha channel would show in the round trip.
std::string tinyPng() {
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128};
    return va::encodePng(2, 1, rgba);
}

class TempDir {
  public:
    TempDir() {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // two directories of one process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("vell-bundle-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace

TEST(AssetBundle, RoundTripListsLoadsAndDecodesTextures) {
    const std::string png = tinyPng();
    ASSERT_FALSE(png.empty());
    // The name main is given twice and the first entry wins: the names come out as main, icon, and
    // the main asset's text is print('hi').
    std::string file = va::encodeBundle({{"main", va::AssetKind::Text, "print('hi')"},
                                         {"icon", va::AssetKind::Texture, png},
                                         {"main", va::AssetKind::Text, "a later duplicate"}},
                                        "main");
    auto bundle = va::AssetBundle::fromBytes(file);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"main", "icon"}));
    auto main = bundle->mainAsset();
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->as<va::TextAsset>());
    EXPECT_EQ(main->as<va::TextAsset>()->text(), "print('hi')");
    EXPECT_FALSE(main->as<va::Texture>());

    auto icon = bundle->load("icon")->as<va::Texture>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 2);
    EXPECT_EQ(icon->height(), 1);
    EXPECT_EQ(icon->rgba(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));
    EXPECT_FALSE(bundle->load("absent"));
}

TEST(AssetBundle, UnloadKeepsOrReleasesLoadedObjects) {
    std::string file =
        va::encodeBundle({{"a", va::AssetKind::Text, "alpha"}, {"b", va::AssetKind::Text, "beta"}});
    auto bundle = va::AssetBundle::fromBytes(file);
    ASSERT_TRUE(bundle);
    // No main name was passed to encodeBundle, so there is no main asset, although the bundle has
    // entries.
    EXPECT_FALSE(bundle->mainAsset());
    auto a = bundle->load("a")->as<va::TextAsset>();
    // unload(false) ends loading but spares the objects already handed out: a keeps its text,
    // while b, not loaded before, can no longer be had.
    bundle->unload(false);
    EXPECT_EQ(a->text(), "alpha");
    EXPECT_FALSE(bundle->load("b"));

    auto again = va::AssetBundle::fromBytes(file);
    auto b = again->load("b")->as<va::TextAsset>();
    // unload(true) also empties the objects handed out: the pointer b can still be used, but it
    // reports released and its text is gone.
    again->unload(true);
    EXPECT_TRUE(b->released());
    EXPECT_TRUE(b->text().empty());
}

TEST(AssetBundle, RefusesInvalidFiles) {
    const std::string good = va::encodeBundle({{"a", va::AssetKind::Text, "alpha"}});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The damaged rows derive from a good bundle: one loses its last two bytes, another starts at
    // the first 0x1a byte and so lacks everything before it. The last row casts 7 to an asset
    // kind, which the reader has to reject.
    const Case cases[] = {
        {"empty", ""},
        {"not a bundle", "hello world"},
        {"truncated", good.substr(0, good.size() - 2)},
        {"no format field", good.substr(good.find('\x1a'))},
        {"bad texture kind", va::encodeBundle({{"a", static_cast<va::AssetKind>(7), "x"}})},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a message left by an earlier row cannot pass for this one.
        std::string error;
        EXPECT_FALSE(va::AssetBundle::fromBytes(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // A texture entry that is no image loads as none instead of crashing.
    auto bundle = va::AssetBundle::fromBytes(va::encodeBundle({{"t", va::AssetKind::Texture, "not png"}}));
    // The bundle itself still opens: bad picture data costs only its own entry, when that entry is
    // loaded.
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->load("t"));
}

TEST(AssetBundle, OpensFromFileAtOnceOrOverFrames) {
    TempDir dir;
    std::string big(3000, 'x');
    const auto file = dir.path() / "b.assetbundle";
    ASSERT_TRUE(va::writeFileAtomic(file, va::encodeBundle({{"big", va::AssetKind::Text, big}}, "big")));

    auto now = va::AssetBundle::open(file);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->mainAsset()->as<va::TextAsset>()->bytes(), big);

    va::BundleLoad load(file, 1024);
    // Counts only the calls that return false. With 3000 characters of text and chunks of 1024,
    // two reads cover at most 2048 bytes, so at least two calls must end unfinished.
    int steps = 0;
    while (!load.step()) ++steps;
    EXPECT_GE(steps, 2);
    auto later = load.take();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->load("big")->as<va::TextAsset>()->bytes(), big);

    va::BundleLoad missing(dir.path() / "none.assetbundle");
    // A true step means finished, not succeeded: a missing file finishes on the first call, and
    // the caller learns of the failure from the empty take and the error text.
    EXPECT_TRUE(missing.step());
    EXPECT_FALSE(missing.take());
    EXPECT_FALSE(missing.error().empty());
}

TEST(Texture, APictureOfTooManyPixelsOrNoneIsRefusedBeforeItsMemoryIsTaken) {
    std::string png = tinyPng();
    // The header's width and height (big-endian, after the signature and the IHDR chunk head).
    for (int at : {16, 20}) {
        // 5000 is 0x1388, so each field becomes 00 00 13 88. That claims 25,000,000 pixels, or
        // 100,000,000 bytes at four per pixel, from a file that stays tiny.
        const std::uint32_t side = 5000;
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(side >> (24 - 8 * i));
    }
    // Declared before the listener that captures it by reference, so it is destroyed after the
    // listener's handle.
    std::vector<std::string> errors;
    auto listening = engine::runtime::Log::addListener([&](const engine::runtime::LogMessage& m) {
        if (m.level == engine::runtime::LogLevel::Error) errors.emplace_back(m.text);
    });
    EXPECT_FALSE(va::Texture::decode("huge", png));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "image huge is refused: 5000 x 5000 pixels is over the limit");
    EXPECT_TRUE(va::Texture::decode("tiny", tinyPng()));

    // A chunk claiming more bytes than the file holds (the decoder would take that much memory).
    for (const std::uint32_t claimed : {0x7fffffffu, 0x63617400u, 100000u}) {
        std::string cut = tinyPng();
        // A PNG chunk starts with a four-byte big-endian length and then its type, so the length
        // field lies four bytes before the letters IDAT. A claim of 100000 is written as 00 01 86
        // a0.
        const std::size_t idat = cut.find("IDAT") - 4;
        for (int i = 0; i < 4; ++i) cut[idat + i] = static_cast<char>(claimed >> (24 - 8 * i));
        errors.clear();
        const std::string name = "cut" + std::to_string(claimed);  // repeated errors are collapsed
        EXPECT_FALSE(va::Texture::decode(name, cut));
        ASSERT_EQ(errors.size(), 1u) << claimed;
        EXPECT_EQ(errors[0], "image " + name + " is refused: a chunk runs past the end of the file");
    }
    // Only PNG and JPEG are read: the decoder's other readers are not safe on downloaded bytes (a PNM
    // with no size read as an empty picture, one with a short body was read past its end).
    for (const std::string& other :
         {std::string("P6\0\xb8\xb4\x89", 6), std::string("P5\n3703308\n4\n411\n\xfc\xfc"),
          std::string("GIF89a\x01\0\x01\0\0\0\0;", 14)}) {
        errors.clear();
        // The sizes 6, 19 and 14 give three different names, so no error is collapsed into an
        // earlier one. A new sample needs a size of its own. Samples with zero bytes pass their
        // length explicitly, or the string would end at the first zero.
        const std::string name = "other" + std::to_string(other.size());
        EXPECT_FALSE(va::Texture::decode(name, other));
        ASSERT_EQ(errors.size(), 1u) << other;
        EXPECT_EQ(errors[0], "image " + name + " is refused: it is neither PNG nor JPEG");
    }
    // Bytes after the end chunk are not read as chunks.
    EXPECT_TRUE(va::Texture::decode("trailing", tinyPng() + std::string("\xff\xff\xff\xff", 4)));
}

TEST(AssetBundle, LoadsOverFramesReadNoFurtherThanTheFile) {
    TempDir dir;
    const std::string data(3000, 'y');
    const auto file = dir.path() / "c.assetbundle";
    const std::string bytes = va::encodeBundle({{"c", va::AssetKind::Text, data}}, "c");
    ASSERT_TRUE(va::writeFileAtomic(file, bytes));
    const std::size_t size = bytes.size();
    // A chunk larger than the file takes one step; one of the file's size needs a second to see its end.
    struct Case {
        std::size_t chunk;
        int steps;
    };
    // A step that reads less than a full chunk ends the load. With size - 1 the second step gets
    // the one byte left. With size / 3 three steps leave 0 to 2 bytes, so the fourth comes up
    // short whatever the remainder.
    for (const Case c :
         {Case{1 << 20, 1}, Case{size + 1, 1}, Case{size, 2}, Case{size - 1, 2}, Case{size / 3, 4}}) {
        va::BundleLoad load(file, c.chunk);
        // Starts at 1 because the loop body does not run for the call that returns true.
        int steps = 1;
        while (!load.step()) ++steps;
        EXPECT_EQ(steps, c.steps) << c.chunk;
        auto bundle = load.take();
        ASSERT_TRUE(bundle) << c.chunk;
        EXPECT_EQ(bundle->mainAsset()->as<va::TextAsset>()->bytes(), data) << c.chunk;
    }
}

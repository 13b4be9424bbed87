/*
 * Parses a small hand-written skeleton, plays it through SkeletonGraphic and compares bones, quads
 * and atlas pixels with values that can be worked out by hand. The fixture's library reads JSON
 * and textures from maps in memory, so no asset files are needed and each read can be counted.
 * Further tests take skins apart and pack them into one atlas, then follow the shared ownership of
 * composed outfits in SkinCache. Textures are filled with one red value each, so a single pixel
 * tells which source it came from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/AtlasRepacker.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkinComposer.h"
#include "tests/engine/EngineFixture.h"

namespace sk = engine::skeleton;
using engine::runtime::testing::EngineTest;

namespace {

// Two skins on a 32x32 page: "top/red" (slot top, 8x4 at 0,0) and "skirt/blue" (slot skirt, 8x8 at
// 8,0), the body in "woman_body/body" on the same page, and a point attachment.
constexpr const char* kWoman = R"({
  "name": "woman",
  "pages": [ { "name": "woman_parts.png", "width": 32, "height": 32, "texture": "tex/woman_parts",
               "regions": [ { "name": "top", "x": 0, "y": 0, "width": 8, "height": 4 },
                            { "name": "skirt", "x": 8, "y": 0, "width": 8, "height": 8 },
                            { "name": "body", "x": 16, "y": 0, "width": 4, "height": 16 } ] } ],
  "bones": [ { "name": "root" },
             { "name": "hip", "parent": "root", "y": 10 },
             { "name": "arm", "parent": "hip", "x": 5, "rotation": 90 } ],
  "slots": [ { "name": "body", "bone": "hip", "attachment": "body" },
             { "name": "skirt", "bone": "hip", "attachment": "skirt" },
             { "name": "top", "bone": "arm", "attachment": "top" },
             { "name": "hand", "bone": "arm", "attachment": "grip" } ],
  "skins": [ { "name": "default", "attachments": [ { "slot": "hand", "name": "grip", "type": "point" } ] },
             { "name": "woman_body/body",
               "attachments": [ { "slot": "body", "name": "body", "width": 4, "height": 16 } ] },
             { "name": "skirt/blue",
               "attachments": [ { "slot": "skirt", "name": "skirt", "width": 8, "height": 8 } ] },
             { "name": "top/red",
               "attachments": [ { "slot": "top", "name": "top", "width": 8, "height": 4 } ] } ],
  "animations": [
    { "name": "walk", "duration": 1.0,
      "bones": [ { "bone": "hip", "rotate": [[0, 0], [1, 90]], "translate": [[0, 0, 0], [1, 10, 0]] } ] },
    { "name": "blink",
      "slots": [ { "slot": "top", "attachment": [[0, "top"], [0.5, null]] } ],
      "bones": [ { "bone": "arm", "scale": [[0, 1, 1], [1, 2, 2]] } ] } ]
})";

// Opaque pixels with just the red channel set.
std::shared_ptr<sk::Texture> solid(std::string name, int w, int h, std::uint8_t red) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {red, 0, 0, 255});
    return std::make_shared<sk::Texture>(std::move(name), w, h, std::move(rgba));
}

// Rows follow each other from the top, four bytes per pixel: in a 16 wide texture (0, 9) starts at
// byte (9 * 16 + 0) * 4 = 576.
std::array<std::uint8_t, 4> pixel(const sk::Texture& t, int x, int y) {
    auto i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4;
    return {t.rgba()[i], t.rgba()[i + 1], t.rgba()[i + 2], t.rgba()[i + 3]};
}

// The region stays null for kinds that show no picture, such as a bounding box.
sk::Attachment attachment(sk::AttachmentKind kind, std::string name,
                          std::shared_ptr<const sk::AtlasRegion> region = nullptr) {
    sk::Attachment a;
    a.kind = kind;
    a.name = std::move(name);
    a.region = std::move(region);
    return a;
}

class SkeletonFixture : public EngineTest {
  protected:
    // Both loaders look into the maps when they are called, so a test can add files after
    // construction. A missing path gives nullopt or a null texture.
    SkeletonFixture()
        : library(
              [this](std::string_view path) -> std::optional<std::string> {
                  // Counted before the lookup, so a read that finds nothing counts as well.
                  ++reads[std::string(path)];
                  auto it = files.find(std::string(path));
                  if (it == files.end()) return std::nullopt;
                  return it->second;
              },
              [this](std::string_view path) {
                  auto it = textures.find(std::string(path));
                  return it == textures.end() ? nullptr : it->second;
              }) {
        warningSubscription_ =
            engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
                if (m.level == engine::runtime::LogLevel::Warning) ++warningCount_;
            });
        files["spine/woman"] = kWoman;
        textures["tex/woman_parts"] = solid("woman_parts", 32, 32, 10);
    }

    sk::SkeletonGraphic& graphic() {
        return engine->createObject("avatar").addComponent<sk::SkeletonGraphic>();
    }

    std::size_t warnings() const { return warningCount_; }

    std::map<std::string, std::string> files;
    std::map<std::string, std::shared_ptr<sk::Texture>> textures;
    std::map<std::string, int> reads;
    sk::SkeletonLibrary library;

  private:
    std::size_t warningCount_ = 0;
    // Declared after the counter, so it is destroyed first and the listener cannot reach a counter
    // that is gone.
    engine::runtime::Subscription warningSubscription_;
};

}  // namespace

TEST(SkeletonJson, ReadsBonesSlotsSkinsAnimationsAndRegions) {
    auto parsed = sk::parseSkeletonJson(kWoman);
    ASSERT_TRUE(parsed.data) << parsed.error;
    const sk::SkeletonData& data = *parsed.data;
    EXPECT_EQ(data.bones.size(), 3u);
    // Parents and bones are kept as indexes into the bone list: hip is 1 and arm is 2.
    EXPECT_EQ(data.bones[2].parent, 1);
    EXPECT_EQ(data.slots[2].bone, 2);
    ASSERT_NE(data.findSkin("top/red"), nullptr);
    // Attachments are found by slot index together with name. Slot 2 is "top", the third in the
    // list.
    const sk::Attachment* top = data.findSkin("top/red")->attachment(2, "top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->region->name, "top");
    // uvs: bottom-left (0, 4/32), top-right (8/32, 0)
    EXPECT_FLOAT_EQ(top->uvs[0], 0.0f);
    // Region edges divided by the page size: 4 / 32 = 0.125 here and 8 / 32 = 0.25 for the right
    // edge. Entries 0 and 1 are the bottom left corner, 4 and 5 the top right.
    EXPECT_FLOAT_EQ(top->uvs[1], 0.125f);
    EXPECT_FLOAT_EQ(top->uvs[4], 0.25f);
    EXPECT_FLOAT_EQ(top->uvs[5], 0.0f);
    EXPECT_FLOAT_EQ(data.findAnimation("blink")->duration, 1.0f);  // from its last key
    EXPECT_EQ(parsed.pageTextures, std::vector<std::string>{"tex/woman_parts"});
    EXPECT_EQ(sk::textureNameOf(*data.pages[0]), "woman_parts");
}

TEST(SkeletonJson, RejectsBadDataWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each text breaks one rule and is otherwise as small as it can be. The numbers are valid JSON
    // but too large for their fields: 1e39 is beyond a float and 4e9 beyond a 32-bit int.
    const Case cases[] = {
        {"{", "invalid JSON"},
        {"[]", "not an object"},
        {R"({"bones": []})", "no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "before its parent"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
        {R"({"pages": [{"name": "p", "width": 4, "height": 4, "regions": [{"name": "r", "width": 8, "height": 1}]}],
             "bones": [{"name": "a"}]})",
         "outside its page"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "k", "attachments": [{"slot": "s", "name": "r"}]}]})",
         "unknown region"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": [{"bone": "a", "rotate": [[1, 0], [0, 1]]}]}]})",
         "out of time order"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "not a number"},
        {R"({"pages": [{"name": "p", "width": 4, "height": 4, "regions": [{"name": "r", "x": 1e39}]}],
             "bones": [{"name": "a"}]})",
         "out of range"},
        {R"({"pages": [{"name": "p", "width": 4e9, "height": 4}], "bones": [{"name": "a"}]})",
         "out of range"},
    };
    for (const Case& c : cases) {
        auto parsed = sk::parseSkeletonJson(c.json);
        EXPECT_FALSE(parsed.data) << c.json;
        // The reason is a fragment, so the message may say more around it.
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.json << " -> " << parsed.error;
    }
}

TEST_F(SkeletonFixture, LoadReadsAPathOnceAndTheSamePathAgainIsANoOp) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    // The address serves as identity: had the second load built a new skeleton, the pointer and
    // the playing track would differ.
    sk::Skeleton* first = g.skeleton();
    g.setAnimation(0, "walk", true);
    frame(0.25);
    EXPECT_TRUE(g.load(library, "spine/woman"));
    EXPECT_EQ(g.skeleton(), first);
    EXPECT_NE(g.state()->current(0), nullptr);  // still playing: nothing was reset
    EXPECT_EQ(reads["spine/woman"], 1);
    // Another graphic shares the data without reading it again.
    auto& other = graphic();
    ASSERT_TRUE(other.load(library, "spine/woman"));
    // Compares addresses: the two graphics have skeletons of their own over one shared data
    // object.
    EXPECT_EQ(&other.skeleton()->data(), &first->data());
    EXPECT_EQ(reads["spine/woman"], 1);
    // Page materials carry the page texture.
    EXPECT_EQ(g.material()->mainTexture, textures["tex/woman_parts"]);
}

TEST_F(SkeletonFixture, MissingOrInvalidDataIsLoggedAndKeepsWhatWasShown) {
    files["spine/broken"] = R"({"bones": 3})";
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    EXPECT_FALSE(g.load(library, "spine/none"));
    EXPECT_FALSE(g.load(library, "spine/broken"));
    // Neither the missing file nor the one that fails to parse replaces the path or the skeleton.
    // Each failed load logs one error, the parser's reason included.
    EXPECT_EQ(g.path(), "spine/woman");
    ASSERT_NE(g.skeleton(), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("not a list"), std::string::npos);
    // An unknown animation gives null and a third error.
    EXPECT_EQ(g.setAnimation(0, "fly", false), nullptr);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SkeletonFixture, AnimationShowsItsFirstPoseAtOnceAndAdvancesWithTheFrameTime) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    g.skeleton()->findBone("hip")->rotation = 33;  // a stray pose is replaced at once
    g.setAnimation(0, "walk", false);
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 0);
    frame(0.25);
    frame(0.25);
    // Half a second into a key pair from 0 to 90 degrees over one second gives 45. The translation
    // from 0 to 10 gives 5 in the same way.
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 45);
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->x, 5);
    // World transform: arm at (5, 0) under hip at (5, 10) turned 45 degrees.
    const sk::Bone* arm = g.skeleton()->findBone("arm");
    // The arm's offset (5, 0) turned by 45 degrees becomes about (3.54, 3.54), added to the hip's
    // place at (5, 10).
    EXPECT_NEAR(arm->worldX, 5 + 5 * std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(arm->worldY, 10 + 5 * std::sqrt(0.5f), 1e-4);
    g.setTimeScale(2);
    // At double speed 0.125 s counts as 0.25 s, so the track stands at 0.75 s and 0.75 * 90 =
    // 67.5.
    frame(0.125);
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 67.5);
    // Five frames at double speed add 2.5 s, far past the end at 1 s.
    for (int i = 0; i < 5; ++i) frame(0.25);  // a single play holds its last pose
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 90);
    EXPECT_TRUE(g.state()->current(0)->finished());
}

TEST_F(SkeletonFixture, CompletionRunsOnceForASinglePlayAndAtEveryLoopEnd) {
    struct Case {
        bool loop;
        float timeScale;
        int frames;  // of 0.25 s
        int completions;
    };
    // "walk" lasts 1 s, so the fourth frame of 0.25 s completes it and the eighth completes the
    // second loop. At time scale 12 one frame covers 3 s and crosses three loop ends, yet reports
    // once.
    const Case cases[] = {
        {false, 1, 3, 0}, {false, 1, 4, 1}, {false, 1, 9, 1}, {true, 1, 3, 0},
        {true, 1, 5, 1},  {true, 1, 8, 2},  {true, 12, 1, 1},  // once per frame, however many loops it
                                                               // crossed
    };
    for (const Case& c : cases) {
        auto& g = graphic();
        ASSERT_TRUE(g.load(library, "spine/woman"));
        g.setTimeScale(c.timeScale);
        int completions = 0;
        g.setAnimation(0, "walk", c.loop, [&] { ++completions; });
        for (int i = 0; i < c.frames; ++i) frame(0.25);
        EXPECT_EQ(completions, c.completions) << "loop " << c.loop << " frames " << c.frames;
        // The callback refers to `completions`, which ends with this turn of the loop, so a
        // looping graphic must not be left to call it in the next case.
        g.gameObject().destroy();
    }
}

TEST_F(SkeletonFixture, ACompletionMayReplaceTheAnimationOrDestroyTheGraphic) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    // The callback replaces the very animation that is reporting its end, while the graphic is
    // still advancing it.
    g.setAnimation(0, "walk", false, [&] { g.setAnimation(0, "blink", true); });
    for (int i = 0; i < 4; ++i) frame(0.25);
    ASSERT_NE(g.state()->current(0), nullptr);
    EXPECT_EQ(g.state()->current(0)->animation->name, "blink");

    auto& doomed = graphic();
    ASSERT_TRUE(doomed.load(library, "spine/woman"));
    // Here the callback destroys the graphic that called it. Eight frames reach a second loop end,
    // which must cause no trouble after the first one removed the object.
    doomed.setAnimation(0, "walk", true, [&] { doomed.gameObject().destroy(); });
    for (int i = 0; i < 8; ++i) frame(0.25);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonFixture, TracksApplyInOrderAndSlotKeysSwitchAttachments) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    // Works on a copy, so the skin in the shared data is neither handed over nor changed.
    g.setSkin(std::make_shared<sk::Skin>(*g.skeleton()->data().findSkin("top/red")));
    ASSERT_NE(g.skeleton()->slots()[2].attachment, nullptr);
    g.setAnimation(0, "walk", true);
    g.setAnimation(1, "blink", true);
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(g.skeleton()->slots()[2].attachment, nullptr);  // hidden at 0.5
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 45);
    // Halfway between the scale keys 1 and 2. Track 0 does not key the arm and track 1 does not
    // key the hip, so both results show together.
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("arm")->scaleX, 1.5);
    // 0.5 + 0.6 = 1.1 s, which a one second loop takes back to 0.1. There the key at 0 shows the
    // attachment again.
    frame(0.3);
    frame(0.3);  // looped to 0.1
    EXPECT_NE(g.skeleton()->slots()[2].attachment, nullptr);
    g.state()->clearTrack(1);
    frame(0.1);
    // At 0.1 s the scale is 1 + 0.1. Clearing a track stops further changes but does not put the
    // bone back.
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("arm")->scaleX, 1.1);  // left as the cleared track set it
}

TEST_F(SkeletonFixture, FrozenGraphicKeepsItsPose) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    g.setAnimation(0, "walk", true);
    // Moves the animation by hand without a frame: 0.25 * 90 = 22.5 degrees, which the frozen
    // frame must leave as it is.
    g.advance(0.25f);
    g.setFrozen(true);
    frame(0.25);
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 22.5);
    g.setFrozen(false);
    // Goes on from 0.25 s to 0.5 s. Had the frozen time been caught up, the angle would be 67.5.
    frame(0.25);
    EXPECT_FLOAT_EQ(g.skeleton()->findBone("hip")->rotation, 45);
}

TEST_F(SkeletonFixture, SkinScaleAndMaskShapeTheDrawList) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    // No skin: the body slot finds nothing in the default skin, the point never draws.
    EXPECT_TRUE(g.drawList().empty());
    // A skin can be put together from several others, here one for the body slot and one for the
    // skirt slot.
    auto skin = std::make_shared<sk::Skin>("outfit");
    skin->addSkin(*g.skeleton()->data().findSkin("woman_body/body"));
    skin->addSkin(*g.skeleton()->data().findSkin("skirt/blue"));
    g.setSkin(skin);
    ASSERT_EQ(g.drawList().size(), 2u);
    EXPECT_EQ(g.drawList()[0].item.attachment->name, "body");  // slot order
    // The body quad, 4x16 centred on hip (0, 10).
    EXPECT_FLOAT_EQ(g.drawList()[0].item.vertices[0], -2);
    // Half the size on each side of the centre: x runs from -2 to 2 and y from 10 - 8 = 2 to 10 +
    // 8 = 18. Entries 0 and 1 are the lower left corner, 4 and 5 the upper right.
    EXPECT_FLOAT_EQ(g.drawList()[0].item.vertices[1], 2);
    EXPECT_FLOAT_EQ(g.drawList()[0].item.vertices[4], 2);
    EXPECT_FLOAT_EQ(g.drawList()[0].item.vertices[5], 18);

    g.setScale(0.5f);
    // Scaling works from the graphic's origin, not from the quad's centre: 2 becomes 1 and 18
    // becomes 9.
    EXPECT_FLOAT_EQ(g.drawList()[0].item.vertices[1], 1);
    EXPECT_FLOAT_EQ(g.drawList()[0].item.vertices[5], 9);
    g.setScale(1);

    // The rectangle is x, y, width, height, so it spans y from 0 to 12. Both quads cross 12 and
    // are marked for clipping.
    g.setClip(sk::ClipRect{-10, 0, 20, 12});  // the skirt (6..14) crosses the top edge, the body too
    ASSERT_EQ(g.drawList().size(), 2u);
    EXPECT_TRUE(g.drawList()[0].clipped);
    // The skirt ends at 14, wholly below this rectangle, so it leaves the draw list altogether.
    g.setClip(sk::ClipRect{-10, 16, 20, 10});  // only the body reaches above 16
    ASSERT_EQ(g.drawList().size(), 1u);
    EXPECT_EQ(g.drawList()[0].item.attachment->name, "body");
    // Spans y from -20 to 40 and x from -10 to 10, which holds both quads entirely, so neither
    // needs clipping.
    g.setClip(sk::ClipRect{-10, -20, 20, 60});
    ASSERT_EQ(g.drawList().size(), 2u);
    EXPECT_FALSE(g.drawList()[0].clipped);
    EXPECT_FALSE(g.drawList()[1].clipped);
    // Inverted, the rectangle is cut out: what lies wholly in it goes, what crosses its edge is clipped.
    g.setClip(sk::ClipRect{-10, -20, 20, 60, true});
    EXPECT_TRUE(g.drawList().empty());
    g.setClip(sk::ClipRect{-10, 16, 20, 10, true});
    ASSERT_EQ(g.drawList().size(), 2u);
    EXPECT_TRUE(g.drawList()[0].clipped);   // the body reaches into it
    EXPECT_FALSE(g.drawList()[1].clipped);  // the skirt stays below it
}

TEST_F(SkeletonFixture, ClearForgetsTheSkeletonAndAFreshLoadShowsItAgain) {
    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    g.setAnimation(0, "walk", true);
    g.clear();
    EXPECT_EQ(g.skeleton(), nullptr);
    EXPECT_EQ(g.material(), nullptr);
    frame(0.1);  // nothing to advance
    // Without a skeleton there is nothing to play and the result is null.
    EXPECT_EQ(g.setAnimation(0, "walk", true), nullptr);
    // The path is the one loaded before, yet this is no no-op: clear() has forgotten it, so the
    // skeleton is set up again.
    ASSERT_TRUE(g.load(library, "spine/woman"));
    EXPECT_NE(g.skeleton(), nullptr);
}

TEST(SkinEntries, SplitsSkinsTexturesAndEffects) {
    // An entry is split at its first '#', so "x#y#z" is skin "x" with texture "y#z". Without one
    // the texture stays empty.
    auto split =
        sk::splitSkinEntries({"top/red", "skirt/blue#skirt_green", "effect#sparkle", "x#y#z", "my_effect"});
    ASSERT_EQ(split.skins.size(), 3u);
    EXPECT_EQ(split.skins[0].skin, "top/red");
    EXPECT_EQ(split.skins[0].texture, "");
    EXPECT_EQ(split.skins[1].skin, "skirt/blue");
    EXPECT_EQ(split.skins[1].texture, "skirt_green");
    EXPECT_EQ(split.skins[2].skin, "x");
    EXPECT_EQ(split.skins[2].texture, "y#z");
    // "my_effect" counts as an effect although it has no '#', and so adds an empty name.
    EXPECT_EQ(split.effects, (std::vector<std::string>{"sparkle", ""}));
}

TEST(AtlasRepacker, PacksRegionsOnceWithPaddingAndCopiesTheirPixels) {
    auto pageA =
        std::make_shared<sk::AtlasPage>(sk::AtlasPage{"a.png", 16, 16, std::make_shared<sk::Material>()});
    pageA->material->mainTexture = solid("a", 16, 16, 100);
    auto pageB = std::make_shared<sk::AtlasPage>(sk::AtlasPage{"b.png", 16, 16, nullptr});  // no texture
    // Page, then x, y, width and height: 10x6 pixels of red 100. The other region lies on a page
    // without a material.
    auto r1 = std::make_shared<sk::AtlasRegion>(sk::AtlasRegion{"r1", pageA, 2, 2, 10, 6});
    auto r2 = std::make_shared<sk::AtlasRegion>(sk::AtlasRegion{"r2", pageB, 0, 0, 7, 7});
    sk::Skin skin("s");
    skin.setAttachment(0, attachment(sk::AttachmentKind::Region, "one", r1));
    // The same region under a second name, to show that it is packed once and shared.
    skin.setAttachment(1, attachment(sk::AttachmentKind::Region, "one-again", r1));
    skin.setAttachment(2, attachment(sk::AttachmentKind::Region, "two", r2));
    skin.setAttachment(3, attachment(sk::AttachmentKind::BoundingBox, "box"));
    // The packed material takes this one's float value over, while its texture becomes the new
    // atlas.
    sk::Material source{"src", nullptr, {{"_StencilComp", 8}}};

    auto packed = sk::repackSkin(skin, "runtime", &source, {});
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->atlas->width(), 16);  // 10 + 2 + 7 does not fit 16 in a row: two shelves
    EXPECT_EQ(packed->material->mainTexture, packed->atlas);
    EXPECT_FLOAT_EQ(packed->material->getFloat("_StencilComp"), 8);
    const sk::Attachment* one = packed->skin->attachment(0, "one");
    const sk::Attachment* again = packed->skin->attachment(1, "one-again");
    const sk::Attachment* two = packed->skin->attachment(2, "two");
    // The box has no region to pack but must still arrive in the new skin.
    ASSERT_TRUE(one && again && two && packed->skin->attachment(3, "box"));
    EXPECT_EQ(one->region, again->region);
    EXPECT_EQ(one->region->page, packed->page);
    // Tallest first: r2 (7 high) at 0,0, r1 on the next shelf below it with 2 pixels between.
    EXPECT_EQ(two->region->x, 0);
    EXPECT_EQ(two->region->y, 0);
    EXPECT_EQ(one->region->x, 0);
    // The first shelf is 7 high and the padding is 2, so the next one starts at 9.
    EXPECT_EQ(one->region->y, 9);
    EXPECT_FLOAT_EQ(one->uvs[5], 9.0f / 16);
    EXPECT_EQ(pixel(*packed->atlas, 0, 9)[0], 100);
    // The last pixel of the copied region: 10 wide from 0 ends at 9, and 6 high from 9 ends at 14.
    EXPECT_EQ(pixel(*packed->atlas, 9, 14)[0], 100);
    EXPECT_EQ(pixel(*packed->atlas, 0, 0)[3], 0);  // page without texture: transparent
    EXPECT_EQ(pixel(*packed->atlas, 0, 8)[3], 0);  // padding
    // The source skin is untouched.
    EXPECT_EQ(skin.attachment(0, "one")->region, r1);

    // A region 10 wide cannot fit a page limited to 8, so nothing is returned.
    EXPECT_FALSE(sk::repackSkin(skin, "tiny", nullptr, {8, 2}));
}

TEST_F(SkeletonFixture, ComposeSwapsTexturesAndRepacksIntoOneAtlas) {
    auto data = library.load("spine/woman");
    ASSERT_TRUE(data);
    // Keeps every texture name in the order requested, to check which name each entry leads to.
    std::vector<std::string> asked;
    sk::PartTextures parts = [&](std::string_view name) -> std::shared_ptr<sk::Texture> {
        asked.emplace_back(name);
        // Red 200 and 50 both differ from the fixture's page, which is 10, so an atlas pixel shows
        // which texture was copied.
        if (name == "skirt_green") return solid("skirt_green", 32, 32, 200);
        if (name == "woman_parts") return solid("woman_parts", 32, 32, 50);
        return nullptr;
    };
    auto composed = sk::composeSkin(
        *data, {{"skirt/blue", "skirt_green"}, {"top/red", ""}, {"hat/none", ""}, {"woman_body/body", ""}},
        parts, nullptr);
    ASSERT_TRUE(composed);
    // Named texture for the skirt, the page's name for the others; the missing skin is skipped.
    EXPECT_EQ(asked, (std::vector<std::string>{"skirt_green", "woman_parts", "woman_parts"}));
    // The one warning belongs to "hat/none". The other three entries are still composed.
    ASSERT_EQ(warnings(), 1u);
    const sk::Skin& skin = *composed->skin;
    EXPECT_EQ(skin.attachments().size(), 3u);
    const sk::Attachment* skirt = skin.attachment(1, "skirt");
    const sk::Attachment* top = skin.attachment(2, "top");
    ASSERT_TRUE(skirt && top);
    EXPECT_EQ(skirt->region->page, top->region->page);
    EXPECT_EQ(skirt->region->page->material->mainTexture, composed->atlas);
    // The region's place in the atlas is where its first pixel was copied, so this reads the
    // swapped texture itself.
    EXPECT_EQ(pixel(*composed->atlas, skirt->region->x, skirt->region->y)[0], 200);
    EXPECT_EQ(pixel(*composed->atlas, top->region->x, top->region->y)[0], 50);
    // The shared data keeps its own page and texture.
    EXPECT_EQ(data->findSkin("skirt/blue")->attachment(1, "skirt")->region->page, data->pages[0]);
    // Composing gives the new skin a page and material of its own. Writing to the shared ones
    // would change every other graphic that uses this data.
    EXPECT_EQ(data->pages[0]->material->mainTexture, textures["tex/woman_parts"]);

    auto& g = graphic();
    ASSERT_TRUE(g.load(library, "spine/woman"));
    g.setSkin(composed->skin);
    ASSERT_EQ(g.drawList().size(), 3u);
    // All three quads use one material's texture, whichever page they came from.
    for (const auto& quad : g.drawList()) EXPECT_EQ(quad.item.page->material->mainTexture, composed->atlas);
}

TEST(SkinCache, SharesAnOutfitByItsEntriesInAnyOrderWhileHeld) {
    sk::SkinCache cache;
    int composed = 0;
    // Counts the calls, so a result taken from the cache can be told from a newly composed one.
    auto compose = [&]() -> std::optional<sk::ComposedSkin> {
        ++composed;
        return sk::ComposedSkin{{}, std::make_shared<sk::Skin>("s"), nullptr, nullptr};
    };
    auto first = cache.get({"a", "b#t"}, compose);
    auto second = cache.get({"b#t", "a"}, compose);
    EXPECT_EQ(first, second);
    EXPECT_EQ(composed, 1);
    // Counts the holders outside the cache, `first` and `second`. The cache's own record does not
    // keep the outfit alive.
    EXPECT_EQ(cache.useCount({"a", "b#t"}), 2);
    // Nobody keeps this result, so it is released at the end of the statement. That is why the
    // size is 0 further down.
    EXPECT_NE(cache.get({"a", "b"}, compose), first);  // another texture is another outfit
    EXPECT_EQ(composed, 2);
    first.reset();
    EXPECT_EQ(cache.useCount({"a", "b#t"}), 1);
    second.reset();
    EXPECT_EQ(cache.useCount({"a", "b#t"}), 0);
    EXPECT_EQ(cache.size(), 0u);
    auto again = cache.get({"a", "b#t"}, compose);  // composed afresh after the last holder
    EXPECT_EQ(composed, 3);
    // A failed composition gives null and is not remembered, so the size below counts `again`
    // alone.
    EXPECT_FALSE(cache.get({"x"}, [] { return std::optional<sk::ComposedSkin>(); }));
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(SkeletonFixture, DisposingWithOrWithoutTheCanvasAndTheSkin) {
    sk::SkinCache cache;
    auto data = library.load("spine/woman");
    auto compose = [&] {
        return sk::composeSkin(*data, {{"top/red", ""}, {"woman_body/body", ""}}, {}, nullptr);
    };
    const std::vector<std::string> outfit = {"top/red", "woman_body/body"};

    // Two canvases dressed alike share the outfit.
    struct Avatar {
        // The weak references turn empty when their component goes, which the test checks. The
        // plain canvas pointer does not and must not be used after destroy().
        engine::runtime::GameObject* canvas;
        engine::runtime::Weak<sk::SkeletonGraphic> avatar;
        engine::runtime::Weak<sk::SkeletonGraphic> effect;
        std::shared_ptr<const sk::ComposedSkin> skin;
    };
    auto dress = [&](const char* name) {
        auto& canvas = engine->createObject(name);
        auto& avatar = engine->createObject("avatar", &canvas).addComponent<sk::SkeletonGraphic>();
        auto& effect = engine->createObject("effect", &canvas).addComponent<sk::SkeletonGraphic>();
        avatar.load(library, "spine/woman");
        effect.load(library, "spine/woman");
        // Both the avatar's graphic and this struct hold on to the outfit, so both have to let go
        // before it can be freed.
        Avatar a{&canvas, &avatar, &effect, cache.get(outfit, compose)};
        avatar.setSkin(a.skin->skin);
        return a;
    };
    Avatar first = dress("canvas1");
    Avatar second = dress("canvas2");
    EXPECT_EQ(cache.useCount(outfit), 2);

    // Without the canvas: only the effect goes; the avatar keeps its skin.
    first.effect->gameObject().destroy();
    // The reference is checked after a frame has run, once the destruction has been carried
    // through.
    frame();
    EXPECT_FALSE(first.effect);
    ASSERT_TRUE(first.avatar);
    // Top and body. The outfit has no skirt, and the point attachment in the hand does not draw.
    EXPECT_EQ(first.avatar->drawList().size(), 2u);

    // With the canvas and the skin: the skeletons go with the canvas, the outfit stays for the other.
    first.avatar->clear();
    first.skin.reset();
    first.canvas->destroy();
    frame();
    EXPECT_FALSE(first.avatar);
    // The first canvas has released its share, and the second keeps the outfit alive and drawable.
    EXPECT_EQ(cache.useCount(outfit), 1);
    EXPECT_EQ(second.avatar->drawList().size(), 2u);

    // A weak pointer, so that the test itself does not keep the atlas alive.
    std::weak_ptr<sk::Texture> atlas = second.skin->atlas;
    // The graphic holds the skin, whose regions lead to the atlas through their page's material.
    // Without this call the atlas would outlive the reset below.
    second.avatar->clear();
    second.skin.reset();
    EXPECT_EQ(cache.useCount(outfit), 0);
    EXPECT_TRUE(atlas.expired());  // the last holder released the atlas
}

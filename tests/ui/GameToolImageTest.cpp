/*
 * Checks the picture side of GameTool: resizing a texture, reporting the current activity, and
 * photographing a Spine avatar into a 512x512 portrait. The snapshot tests build a small scene
 * with stage(), ask for the shot, and step one frame, because the avatar is moved under the
 * camera's canvas inside the call while the picture and the move back come with the frame. The
 * portrait lands in the slot returned by GameTool::mainRolerTexture(), which is shared state that
 * the tests read, fill beforehand or expect to be empty.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/java/DesktopActivity.h"
#include "engine/java/JavaActivity.h"
#include "engine/runtime/Camera.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"

using namespace vell::ui;
using engine::assets::Texture;

namespace {

// The pixel list holds four bytes per pixel, row by row, so it needs w * h * 4 entries: 32 for the
// 4x2 page used below.
std::shared_ptr<Texture> texture(int w, int h, std::vector<std::uint8_t> rgba) {
    return std::make_shared<Texture>("src", w, h, std::move(rgba));
}

// The red channel of each pixel, row by row.
std::vector<int> reds(const Texture& t) {
    std::vector<int> out;
    // Steps by four bytes to land on red each time and skip green, blue and alpha.
    for (size_t i = 0; i < t.rgba().size(); i += 4) out.push_back(t.rgba()[i]);
    return out;
}

TEST(GameToolScaleTexture, SamplesBilinearlyAndReleasesTheSource) {
    // A source picture, the target size, and the red values expected in the result. Red alone is
    // enough to show which texels were mixed and by how much.
    struct Case {
        int w, h;
        std::vector<std::uint8_t> rgba;
        int tw, th;
        std::vector<int> red;
    } cases[] = {
        {1, 1, {7, 8, 9, 10}, 2, 3, {7, 7, 7, 7, 7, 7}},                              // one colour stays
        {2, 1, {0, 0, 0, 255, 200, 0, 0, 255}, 4, 1, {0, 0, 100, 200}},               // u = x / width
        {2, 2, {0, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0, 200, 0, 0, 0}, 1, 1, {0}},    // (0, 0) is the corner
                                                                                      // texel
        {4, 1, {0, 0, 0, 0, 40, 0, 0, 0, 80, 0, 0, 0, 120, 0, 0, 0}, 2, 1, {0, 60}},  // halved
    };
    // The expected values follow from sampling at u * source width - 0.5, clamped to the edge. For
    // 2 to 4 pixels, x = 2 gives 0.5 * 2 - 0.5 = 0.5, halfway between 0 and 200, hence 100. For 4
    // to 2, x = 1 gives 0.5 * 4 - 0.5 = 1.5, halfway between 40 and 80, hence 60.
    for (const auto& c : cases) {
        auto source = texture(c.w, c.h, c.rgba);
        auto scaled = GameTool::ScaleTexture(source, c.tw, c.th);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->width(), c.tw);
        EXPECT_EQ(scaled->height(), c.th);
        EXPECT_EQ(reds(*scaled), c.red) << c.w << "x" << c.h << " to " << c.tw << "x" << c.th;
        // A successful scale uses up its source: the caller goes on with the result and must not
        // draw the old texture again.
        EXPECT_TRUE(source->released());
    }
    // Same size in and out, comparing all four channels, since the cases above look at red alone.
    auto one = GameTool::ScaleTexture(texture(1, 1, {7, 8, 9, 10}), 1, 1);
    EXPECT_EQ(one->rgba(), (std::vector<std::uint8_t>{7, 8, 9, 10}));
}

TEST(GameToolScaleTexture, RefusesMissingSourcesAndBadSizesKeepingTheSource) {
    EXPECT_EQ(GameTool::ScaleTexture(nullptr, 4, 4), nullptr);
    for (auto [w, h] : {std::pair{0, 4}, {4, -1}, {16385, 1}}) {
        auto source = texture(1, 1, {1, 2, 3, 4});
        EXPECT_EQ(GameTool::ScaleTexture(source, w, h), nullptr) << w << "x" << h;
        // On refusal the caller has no new picture, so the old one must still be usable. This is
        // the opposite of the successful case.
        EXPECT_FALSE(source->released());
    }
}

TEST(GameToolCurrent, IsTheActivityWhenOneIsSet) {
    EXPECT_EQ(GameTool::Current(), engine::java::currentActivity());
    engine::java::DesktopActivity activity;
    engine::java::JavaActivity* previous = engine::java::currentActivity();
    engine::java::setCurrentActivity(&activity);
    EXPECT_EQ(GameTool::Current(), &activity);
    engine::java::setCurrentActivity(nullptr);
    EXPECT_EQ(GameTool::Current(), nullptr);
    // The current activity is global and `activity` is a local, so the earlier pointer is put back
    // before the test ends.
    engine::java::setCurrentActivity(previous);
}

struct SnapshotTest : test::WindowFixture {};

// Two bones, each with a region of a 4x2 page: an opaque red body and a half-transparent green head.
constexpr const char* kTwoBones = R"({
  "name": "figure",
  "pages": [{"name": "figure.png", "width": 4, "height": 2,
             "regions": [{"name": "body", "x": 0, "y": 0, "width": 2, "height": 2},
                         {"name": "head", "x": 2, "y": 0, "width": 2, "height": 2}]}],
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 500},
            {"name": "neck", "parent": "hip", "y": 100}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"},
            {"name": "head", "bone": "neck", "attachment": "head"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "body", "name": "body", "width": 100, "height": 50},
    {"slot": "head", "name": "head", "width": 50, "height": 50}]}]
})";

// References into the scene built by stage(). The engine's scene holds the objects, so a
// SpineStage is good for as long as they exist there.
struct SpineStage {
    engine::runtime::GameObject& camera;
    engine::runtime::GameObject& home;
    engine::runtime::GameObject& avatar;
    engine::skeleton::SkeletonGraphic& graphic;
};

// Builds what the snapshot looks up: an object named "SpineCamera" with a child named "canvas",
// and apart from them an avatar under its own home. The camera's mask holds the Spine layer alone,
// so a figure on another layer would be missing from the picture.
SpineStage stage(engine::runtime::Engine& e) {
    auto& camera = e.createObject("SpineCamera");
    camera.addComponent<engine::runtime::Camera>().cullingMask = 1u
                                                                 << engine::runtime::layerFromName("Spine");
    e.createObject("canvas", &camera);
    auto& home = e.createObject("home");
    auto& avatar = e.createObject("canvs", &home);
    auto& figure = e.createObject("figure", &avatar);
    auto parsed = engine::skeleton::parseSkeletonJson(kTwoBones);
    EXPECT_NE(parsed.data, nullptr) << parsed.error;
    auto page = std::make_shared<engine::skeleton::Material>();
    // Both rows of the page are two opaque red texels, then two green ones with alpha 128,
    // matching the body region at x 0 and the head region at x 2.
    page->mainTexture = texture(4, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 128, 0, 255, 0, 128,
                                       255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 128, 0, 255, 0, 128});
    // The parsed data knows its page by name and size alone; the material gives it pixels, and is
    // in place before the graphic receives the data.
    parsed.data->pages.at(0)->material = page;
    auto& graphic = figure.addComponent<engine::skeleton::SkeletonGraphic>();
    graphic.setData(parsed.data, "figure");
    return {camera, home, avatar, graphic};
}

// The portrait expected of the fixture: a frame pixel (fx, fy from the top) lands at (fx - 120,
// fy + 28) when it lies in the cut; the body (clipped at frame x 410) and the head over it.
std::array<int, 4> expectedPortraitPixel(int x, int y) {
    // Undoes the shift to get back to frame coordinates. Portrait pixel (250, 200) becomes frame
    // (370, 172), which lies inside the head's square.
    const int fx = x + 120, fy = y - 28;
    const bool inCut = fx >= 270 && fx < 482 && fy >= 72 && fy < 384;
    if (!inCut) return {0, 0, 0, 0};
    // The head is tested before the body because it is drawn over it. Its green of 255 with alpha
    // 128 is expected as 128, so colour arrives already scaled by alpha.
    if (fx >= 340 && fx < 410 && fy >= 132 && fy < 202) return {0, 128, 0, 128};
    // One skeleton unit covers 1.4 frame pixels and skeleton x 0 sits at frame x 375. The 100 wide
    // body would span 305 to 445; the mask at x 25 ends it at 375 + 35 = 410.
    if (fx >= 305 && fx < 410 && fy >= 272 && fy < 342) return {255, 0, 0, 255};
    return {0, 0, 0, 0};
}

TEST_F(SnapshotTest, TheCameraDrawsTheAvatarAndItsRectangleBecomesThePortrait) {
    auto s = stage(engine());
    // Position and layer get unusual values so that the checks after the frame prove a real
    // restore and not a reset to defaults.
    s.avatar.setLocalPosition({5, 6, 7});
    s.avatar.setLayer(engine::runtime::layerFromName("UI"));
    // A mask that cuts the body at skeleton x 25 (frame x 410).
    s.graphic.setClip(engine::skeleton::ClipRect{-100, 450, 125, 250});
    auto earlier = texture(1, 1, {1, 2, 3, 4});
    // Fills the slot beforehand, to show that a new portrait releases the one it replaces.
    GameTool::mainRolerTexture() = earlier;

    GameTool::taskShotMainRolerSpine(&s.home, s.avatar);
    // The move happens inside the call, before a frame runs, and the layer change reaches the
    // avatar's children too.
    EXPECT_EQ(s.avatar.parent(), s.camera.findChild("canvas"));
    EXPECT_EQ(s.avatar.children().front()->layer(), engine::runtime::layerFromName("Spine"));
    frames(1);
    EXPECT_EQ(s.avatar.parent(), &s.home);
    EXPECT_EQ(s.avatar.localPosition(), (engine::runtime::Vector3{5, 6, 7}));
    EXPECT_EQ(s.avatar.localScale(), (engine::runtime::Vector3{1, 1, 1}));
    EXPECT_EQ(s.avatar.layer(), engine::runtime::layerFromName("UI"));
    EXPECT_TRUE(earlier->released());

    const auto portrait = GameTool::mainRolerTexture();
    ASSERT_NE(portrait, nullptr);
    ASSERT_EQ(portrait->width(), 512);
    ASSERT_EQ(portrait->height(), 512);
    int wrong = 0, coloured = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const auto want = expectedPortraitPixel(x, y);
            const auto* got = &portrait->rgba()[(static_cast<size_t>(y) * 512 + x) * 4];
            bool same = true;
            // Blending and rounding may shift a channel slightly, so a difference of up to 3
            // passes.
            for (int c = 0; c < 4; ++c) same = same && std::abs(got[c] - want[c]) <= 3;
            wrong += same ? 0 : 1;
            coloured += want[3] > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Guards the expectation itself: head and body must cover 4900 + 7350 pixels, or the
    // comparison above could pass on an empty picture.
    EXPECT_EQ(coloured, 70 * 70 + 105 * 70);
    // The portrait is a PNG away from a file.
    const std::string png = engine::assets::encodePng(512, 512, portrait->rgba());
    // PNG loses nothing, so the decoded bytes must match exactly, with no tolerance.
    auto decoded = Texture::decode("png", png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->rgba(), portrait->rgba());
}

TEST_F(SnapshotTest, ThePreLoadWindowsAvatarTakesThePortraitThroughTheLoader) {
    auto s = stage(engine());
    SpineLoader loader;
    loader.canvs = engine::runtime::Weak<engine::runtime::GameObject>(&s.avatar);
    loader.wrapper = engine::runtime::Weak<engine::runtime::GameObject>(&s.home);
    loader.skeleton = engine::runtime::Weak<engine::skeleton::SkeletonGraphic>(&s.graphic);
    loader.taskShotToMainRoler();
    frames(1);
    ASSERT_NE(GameTool::mainRolerTexture(), nullptr);
    // Row 200, column 250 lies in the head, whose expected green is 128.
    const auto* head = &GameTool::mainRolerTexture()->rgba()[(static_cast<size_t>(200) * 512 + 250) * 4];
    EXPECT_EQ(head[1], 128);
    EXPECT_EQ(s.avatar.parent(), &s.home);
    loader.canvs.reset();
    loader.wrapper.reset();
}

TEST_F(SnapshotTest, WithoutTheCameraNothingMoves) {
    auto& home = engine().createObject("home");
    auto& avatar = engine().createObject("avatar", &home);
    GameTool::taskShotMainRolerSpine(&home, avatar);
    frames(1);
    EXPECT_EQ(avatar.parent(), &home);
    // No shot was taken, so this also relies on the shared slot being empty when the test starts.
    EXPECT_EQ(GameTool::mainRolerTexture(), nullptr);
    EXPECT_TRUE(loggedAny("no SpineCamera"));

    auto& camera = engine().createObject("SpineCamera");
    camera.addComponent<engine::runtime::Camera>();
    GameTool::taskShotMainRolerSpine(&home, avatar);  // a camera without its canvas
    // No frame is needed before this check: a shot that did start would have moved the avatar
    // within the call.
    EXPECT_EQ(avatar.parent(), &home);
    camera.destroy();
}

}  // namespace

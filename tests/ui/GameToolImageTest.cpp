#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/java/DesktopActivity.h"
#include "engine/java/JavaActivity.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/GameTool.h"

using namespace vell::ui;
using engine::assets::Texture;

namespace {

std::shared_ptr<Texture> texture(int w, int h, std::vector<std::uint8_t> rgba) {
    return std::make_shared<Texture>("src", w, h, std::move(rgba));
}

// The red channel of each pixel, row by row.
std::vector<int> reds(const Texture& t) {
    std::vector<int> out;
    for (size_t i = 0; i < t.rgba().size(); i += 4) out.push_back(t.rgba()[i]);
    return out;
}

TEST(GameToolScaleTexture, SamplesBilinearlyAndReleasesTheSource) {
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
    for (const auto& c : cases) {
        auto source = texture(c.w, c.h, c.rgba);
        auto scaled = GameTool::ScaleTexture(source, c.tw, c.th);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->width(), c.tw);
        EXPECT_EQ(scaled->height(), c.th);
        EXPECT_EQ(reds(*scaled), c.red) << c.w << "x" << c.h << " to " << c.tw << "x" << c.th;
        EXPECT_TRUE(source->released());
    }
    auto one = GameTool::ScaleTexture(texture(1, 1, {7, 8, 9, 10}), 1, 1);
    EXPECT_EQ(one->rgba(), (std::vector<std::uint8_t>{7, 8, 9, 10}));
}

TEST(GameToolScaleTexture, RefusesMissingSourcesAndBadSizesKeepingTheSource) {
    EXPECT_EQ(GameTool::ScaleTexture(nullptr, 4, 4), nullptr);
    for (auto [w, h] : {std::pair{0, 4}, {4, -1}, {16385, 1}}) {
        auto source = texture(1, 1, {1, 2, 3, 4});
        EXPECT_EQ(GameTool::ScaleTexture(source, w, h), nullptr) << w << "x" << h;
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
    engine::java::setCurrentActivity(previous);
}

struct SnapshotTest : test::WindowFixture {
    ~SnapshotTest() override { GameTool::mainRolerTexture.reset(); }
};

TEST_F(SnapshotTest, AvatarVisitsTheCameraForOneFrameAndLeavesAPortrait) {
    auto& camera = engine().createObject("SpineCamera");
    auto& canvas = engine().createObject("canvas", &camera);
    auto& home = engine().createObject("home");
    auto& avatar = engine().createObject("avatar", &home);
    auto earlier = texture(1, 1, {1, 2, 3, 4});
    GameTool::mainRolerTexture = earlier;

    GameTool::taskShotMainRolerSpine(&home, avatar);
    EXPECT_EQ(avatar.parent(), &canvas);
    frames(1);
    EXPECT_EQ(avatar.parent(), &home);
    ASSERT_NE(GameTool::mainRolerTexture, nullptr);
    EXPECT_NE(GameTool::mainRolerTexture, earlier);
    EXPECT_EQ(GameTool::mainRolerTexture->width(), 512);
    EXPECT_EQ(GameTool::mainRolerTexture->height(), 512);
    EXPECT_TRUE(earlier->released());
}

TEST_F(SnapshotTest, WithoutTheCameraNothingMoves) {
    auto& home = engine().createObject("home");
    auto& avatar = engine().createObject("avatar", &home);
    GameTool::taskShotMainRolerSpine(&home, avatar);
    frames(1);
    EXPECT_EQ(avatar.parent(), &home);
    EXPECT_EQ(GameTool::mainRolerTexture, nullptr);
    EXPECT_TRUE(loggedAny("no SpineCamera"));

    auto& camera = engine().createObject("SpineCamera");
    GameTool::taskShotMainRolerSpine(&home, avatar);  // a camera without its canvas
    EXPECT_EQ(avatar.parent(), &home);
    camera.destroy();
}

}  // namespace

/*
 * Draws one untextured quad over a whole 4x4 target under different masks and compares the touched
 * pixels as text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/runtime/Rasterizer.h"

namespace engine::runtime {
namespace {

// The frame as rows of '#' (drawn) and '.' (untouched), top row first.
std::string drawn(const RenderTexture& frame) {
    std::string out;
    for (int y = 0; y < frame.height(); ++y) {
        if (y) out += '/';
        // Byte 3 is alpha, so a pixel counts as drawn once its alpha is not zero.
        for (int x = 0; x < frame.width(); ++x) out += frame.pixel(x, y)[3] ? '#' : '.';
    }
    return out;
}

TEST(RasterizerTest, AQuadChangesOnlyThePixelsItsMaskLetsThrough) {
    // A mask rectangle is x, y, width, height, and true cuts it out instead of keeping it. {-2,
    // -2, 3, 9} ends before column 1, so just column 0 is lost.
    const struct {
        std::optional<PixelMask> mask;
        const char* frame;
    } cases[] = {
        {std::nullopt, "####/####/####/####"},
        {PixelMask{{1, 1, 2, 2}, false}, "..../.##./.##./...."},
        {PixelMask{{1, 1, 2, 2}, true}, "####/#..#/#..#/####"},
        {PixelMask{{-2, -2, 3, 9}, true}, ".###/.###/.###/.###"},  // a cut reaching past the frame
    };
    for (const auto& c : cases) {
        RenderTexture frame(4, 4);
        frame.drawQuad({Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 4}, Vec2{0, 4}}, {0, 0, 1, 0, 1, 1, 0, 1}, nullptr,
                       c.mask);
        EXPECT_EQ(drawn(frame), c.frame) << c.frame;
    }
}

}  // namespace
}  // namespace engine::runtime

// The pictures of package images: the shipped packages' images draw their own pixels, and a picture
// that does not decode is logged and leaves its image without pixels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Component.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Root.h"
#include "tests/engine/ScreenPixels.h"
#include "tests/engine/UiFixture.h"
#include "ui/bindings/BuiltinPackages.h"

namespace {

using engine::testing::Pixel;
using engine::ui::Image;
using engine::ui::UiObject;

// Walks the tree depth first and lists an object before its children. Found images are appended,
// so the caller starts with an empty vector. The pointers are borrowed and stay valid only while
// the root object lives.
void imagesIn(UiObject& object, std::vector<Image*>& out) {
    if (auto* image = object.as<Image>()) out.push_back(image);
    if (auto* component = object.as<engine::ui::Component>())
        for (int i = 0; i < component->numChildren(); ++i) imagesIn(*component->getChildAt(i), out);
}

class PackagePicturesTest : public engine::ui::testing::UiTest {
  protected:
    // Listening starts in the constructor, before a test body adds a package, so errors logged
    // while packages load are caught too.
    PackagePicturesTest() {
        errors = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            if (m.level == engine::runtime::LogLevel::Error) logged.emplace_back(m.text);
        });
    }

    // Declared before the subscription, so it is destroyed after it: the vector the listener
    // appends to outlives the member that holds the listener.
    std::vector<std::string> logged;
    engine::runtime::Subscription errors;
};

// Drawn at its own size, an image shows its picture's middle pixel in its middle, where the
// stand-in swatch of a picture without pixels would show its own colour.
TEST_F(PackagePicturesTest, EveryImageOfTheShippedPackagesDrawsItsPixels) {
    for (auto path : Bnd::builtinPackagePaths())
        ASSERT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
    engine::ui::Painter painter(font);
    int drawn = 0;
    for (const auto* package : ui->packages().all()) {
        for (const auto& item : package->items()) {
            const std::string where = package->name() + "/" + item->name;
            // An image item is checked for its decoded pixels alone; drawing is tested through the
            // components that place images.
            if (item->type == engine::ui::PackageItem::Type::Image) {
                EXPECT_NE(item->pixels, nullptr) << where << " has no pixels";
                continue;
            }
            if (item->type != engine::ui::PackageItem::Type::Component) continue;
            auto object = ui->factory().create(package->name(), item->name);
            ASSERT_NE(object, nullptr) << where;
            std::vector<Image*> images;
            imagesIn(*object, images);
            for (Image* image : images) {
                // The cast is unchecked, so the native handle has to be an
                // engine::assets::Texture. An image without a texture gives null and fails the
                // assertion below.
                const auto* pixels =
                    image->texture()
                        ? static_cast<const engine::assets::Texture*>(image->texture()->native().get())
                        : nullptr;
                ASSERT_NE(pixels, nullptr) << where << " " << image->name() << " shows no picture";
                // Sizes are cut to whole pixels. Images under two pixels either way are skipped,
                // which also keeps a zero size from reaching the frame.
                const int w = static_cast<int>(image->width()), h = static_cast<int>(image->height());
                if (w < 2 || h < 2) continue;
                const auto& rgba = pixels->rgba();
                // Byte offset of the middle pixel, at four bytes a pixel, row by row. A picture 5
                // wide and 3 high gives (1 * 5 + 2) * 4 = 28.
                const std::size_t middle =
                    (static_cast<std::size_t>(pixels->height() / 2) * pixels->width() + pixels->width() / 2) *
                    4;
                const Pixel expected{rgba[middle], rgba[middle + 1], rgba[middle + 2], rgba[middle + 3]};
                // The comparison below is exact, so only an opaque middle pixel is used; a
                // translucent one could be changed by blending with the cleared frame.
                if (expected[3] != 255) continue;
                // The same picture on an image of its own, shown whatever the page or state.
                Image alone;
                alone.setUrl(image->url());
                alone.setSize(image->width(), image->height());
                engine::runtime::RenderTexture frame(w, h);
                // Cleared to transparent, so an image that draws nothing cannot match the opaque
                // colour expected.
                frame.clear({0, 0, 0, 0});
                painter.draw(alone, frame);
                EXPECT_EQ(frame.pixel(w / 2, h / 2), expected) << where << " " << image->name();
                ++drawn;
            }
        }
    }
    // Counts only images that got past the skips above, so the test cannot pass by skipping nearly
    // all of them.
    EXPECT_GT(drawn, 50);
    for (const auto& e : logged) ADD_FAILURE() << e;
}

// The player header's movie clip draws its current frame's picture from the shipped package over its
// box, and the next frame's once the clip has played on; a clip without frame pictures draws nothing.
TEST_F(PackagePicturesTest, AMovieClipDrawsItsFramesPicturesAndNothingWithoutThem) {
    for (auto path : Bnd::builtinPackagePaths())
        ASSERT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
    engine::ui::Painter painter(font);
    auto header = ui->factory().create("game", "UserInfoMc");
    ASSERT_NE(header, nullptr);
    auto* child = header->as<engine::ui::Component>()->getChild("mc_effect");
    auto* clip = child ? child->as<engine::ui::MovieClip>() : nullptr;
    ASSERT_NE(clip, nullptr);
    // Both the frame loop and the playing check below index pictures 0 and 1.
    ASSERT_GE(clip->pictureUrls().size(), 2u);
    clip->setVisible(true);
    // Stopped, so that setFrame alone chooses the picture in the loop below.
    clip->setPlaying(false);
    engine::runtime::RenderTexture frame(static_cast<int>(header->width()),
                                         static_cast<int>(header->height()));
    // Redraws the whole header on a cleared frame and returns a copy of the clip's entry in the
    // drawn list, or an empty optional if the clip was not drawn. The copy is needed because the
    // list ends with the call.
    const auto drawnClip = [&] {
        frame.clear({0, 0, 0, 0});
        engine::ui::DrawnList shown;
        painter.draw(*header, frame, &shown);
        for (const auto& e : shown)
            if (e.object == clip) return std::optional<engine::ui::DrawnElement>(e);
        return std::optional<engine::ui::DrawnElement>();
    };
    for (std::size_t n = 0; n < 2; ++n) {
        clip->setFrame(static_cast<int>(n));
        const auto drawn = drawnClip();
        ASSERT_TRUE(drawn) << "frame " << n;
        EXPECT_EQ(drawn->kind, engine::ui::Kind::MovieClip);
        EXPECT_EQ(drawn->picture, clip->pictureUrls()[n]);
        // The clip is a direct child of the header being drawn, so its own position is compared
        // with no parent offset added.
        EXPECT_EQ(drawn->rect.x, static_cast<int>(clip->x()));
        EXPECT_EQ(drawn->rect.y, static_cast<int>(clip->y()));
        EXPECT_EQ(drawn->rect.width, static_cast<int>(clip->width()));
        EXPECT_EQ(drawn->rect.height, static_cast<int>(clip->height()));
    }
    // Played on by its interval, the clip shows its next frame.
    clip->setFrame(0);
    clip->setPlaying(true);
    // One full interval from frame 0 has to land on frame 1.
    clip->advance(clip->interval());
    ASSERT_TRUE(drawnClip());
    EXPECT_EQ(drawnClip()->picture, clip->pictureUrls()[1]);

    engine::ui::MovieClip bare;
    // Given an area, so that an empty drawn list comes from the lack of pictures and not from a
    // zero size.
    bare.setSize(50, 50);
    engine::runtime::RenderTexture small(50, 50);
    small.clear({0, 0, 0, 0});
    engine::ui::DrawnList shown;
    painter.draw(bare, small, &shown);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(small.pixel(25, 25), (Pixel{0, 0, 0, 0}));
    for (const auto& e : logged) ADD_FAILURE() << e;
}

TEST_F(PackagePicturesTest, APictureThatDoesNotDecodeIsLoggedAndLeavesNoPixels) {
    // A red and a blue pixel.
    const std::string encoded =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+"
        "KAAAAEUlEQVR42mP8z8Dwn5HhPwMADwcDAGzXroQAAAAASUVORK5CYII=";
    const struct {
        std::string png;
        bool pixels;
    } cases[] = {{encoded, true}, {"not base64!", false}, {"aGVsbG8=", false}, {"", false}};
    int n = 0;
    for (const auto& c : cases) {
        // Each case is judged by its own errors, so those of the case before are dropped.
        logged.clear();
        // The counter moves on here, so the first case has path bnd/p0 but id pk1 and name p1. All
        // three differ from case to case because the same ui keeps the earlier packages.
        const std::string path = "bnd/p" + std::to_string(n++);
        const std::string text =
            R"({"id": "pk)" + std::to_string(n) + R"(", "name": "p)" + std::to_string(n) +
            R"(", "items": [{"id": "im", "name": "dot", "type": "image", "size": [2, 1], "png": ")" + c.png +
            R"("}]})";
        const auto* package = ui->packages().addFromText(path, text);
        ASSERT_NE(package, nullptr) << c.png;
        const auto* item = package->itemByName("dot");
        ASSERT_NE(item, nullptr);
        // One flag drives both checks: pixels come with an empty log, and missing pixels with at
        // least one error. The package and its item must load either way.
        EXPECT_EQ(item->pixels != nullptr, c.pixels) << c.png;
        EXPECT_EQ(logged.empty(), c.pixels) << c.png;
        if (item->pixels) {
            EXPECT_EQ(item->pixels->width(), 2);
            EXPECT_EQ(item->pixels->rgba(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
        }
    }
}

}  // namespace

/*
 * Checks the loaders that put pictures on screen and the references they hold on textures.
 * ImageLoader shows one texture, BigImageBgLoader shows four parts of a background, and
 * VellGLoader takes a resource path or a file of the persistent folder. References are counted per
 * path, so the tests compare the count after each load, switch and release. The asynchronous loads
 * also need a GameCore component and, for plain resources, a frame before their result arrives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameCore.h"
#include "engine/assets/Asset.h"
#include "tests/ui/DrawnLayout.h"
#include "tests/ui/EffectsFixture.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/ImageLoader.h"
#include "ui/framework/VellGLoader.h"

namespace {

using vell::ui::BigImageBgLoader;
using vell::ui::ImageLoader;
using vell::ui::VellGLoader;

class ImageLoaderTest : public vell::ui::test::EffectsFixture {
  protected:
    // The two loader classes are registered after BindAll, so that creating from these URLs yields
    // them.
    ImageLoaderTest() {
        Bnd::common::commonBinder::BindAll();
        ui->factory().setExtension<ImageLoader>(Bnd::common::UIImageLoader::URL);
        ui->factory().setExtension<BigImageBgLoader>(Bnd::common::UIBigImageLoader::URL);
    }
    // Creates an object from its URL and hands it over as a T, or returns null when nothing was
    // made or it is of another class.
    template <class T>
    std::unique_ptr<T> make(std::string_view url) {
        auto object = ui->factory().createFromUrl(url);
        auto* typed = object ? object->as<T>() : nullptr;
        if (!typed) return nullptr;
        // Ownership is let go only once the cast has succeeded; on the early return above,
        // `object` still destroys what it holds.
        object.release();
        return std::unique_ptr<T>(typed);
    }
    // Writes a picture one pixel high. The width is what tells the files apart after loading.
    std::string writePng(const std::filesystem::path& file, int width) {
        std::filesystem::create_directories(file.parent_path());
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * 4, 200);
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // can be read at once.
        std::ofstream(file, std::ios::binary) << engine::assets::encodePng(width, 1, rgba);
        return file.string();
    }
};

TEST_F(ImageLoaderTest, AnImageLoaderHoldsOneReferenceToTheTextureItShows) {
    addTexture("ui/bg/a");
    addTexture("ui/bg/b");
    auto loader = make<ImageLoader>(Bnd::common::UIImageLoader::URL);
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->loader_img, nullptr);
    loader->loadImg("ui/bg/a");
    // Loading the URL already shown must not take a second reference.
    loader->loadImg("ui/bg/a");
    EXPECT_EQ(refs("ui/bg/a"), 1);
    ASSERT_TRUE(loader->loader_img->texture());
    EXPECT_EQ(loader->loader_img->texture()->name(), "ui/bg/a");
    // Switching gives the old texture back and takes the new one.
    loader->loadImg("ui/bg/b");
    EXPECT_EQ(refs("ui/bg/a"), 0);
    EXPECT_EQ(refs("ui/bg/b"), 1);

    auto other = make<ImageLoader>(Bnd::common::UIImageLoader::URL);
    other->loadImg("ui/bg/b");
    EXPECT_EQ(refs("ui/bg/b"), 2);
    loader->removeAllTexture();
    loader->removeAllTexture();  // the URL is forgotten: once only
    EXPECT_FALSE(loader->url);
    EXPECT_EQ(refs("ui/bg/b"), 1);
    // Disposing releases the texture without a call to removeAllTexture.
    other->dispose();
    engine::ui::retire(std::move(other));
    EXPECT_EQ(refs("ui/bg/b"), 0);
}

TEST_F(ImageLoaderTest, WithoutTheResourceManagerNothingIsGivenBack) {
    addTexture("ui/bg/a");
    auto loader = make<ImageLoader>(Bnd::common::UIImageLoader::URL);
    loader->loadImg("ui/bg/a");
    // With the manager gone there is nobody to take the reference back, so the loader keeps its
    // URL and the count stays at 1.
    core->getComponent<vell::content::ResMgr>()->destroy();
    loader->removeAllTexture();
    EXPECT_EQ(refs("ui/bg/a"), 1);
    EXPECT_EQ(loader->url, "ui/bg/a");
}

TEST_F(ImageLoaderTest, ABackgroundShowsFourPartsAndGivesThemBackOnce) {
    for (const char* base : {"ui/bg/big", "ui/bg/other"})
        for (const char* part : {"_1", "_2", "_3", "_4"}) addTexture(std::string(base) + part);
    auto bg = make<BigImageBgLoader>(Bnd::common::UIBigImageLoader::URL);
    auto twin = make<BigImageBgLoader>(Bnd::common::UIBigImageLoader::URL);
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->mc_img, nullptr);
    bg->loadImg("ui/bg/big");
    bg->loadImg("ui/bg/big");
    twin->loadImg("ui/bg/big");
    EXPECT_EQ(bg->mc_img->img03->texture()->name(), "ui/bg/big_3");
    // Two for each part: one from bg, despite its repeated load, and one from the twin.
    for (const char* part : {"_1", "_2", "_3", "_4"}) EXPECT_EQ(refs(std::string("ui/bg/big") + part), 2);

    bg->loadImg("ui/bg/other");
    EXPECT_EQ(refs("ui/bg/big_1"), 1);
    EXPECT_EQ(refs("ui/bg/other_4"), 1);
    // An owner's own release and the dispose after it give the parts back once.
    bg->removeAllTexture();
    // Unlike ImageLoader, this loader keeps its URL after the release, so an unset URL cannot be
    // the sign that the parts are already given back.
    EXPECT_EQ(bg->url, "ui/bg/other");
    bg->dispose();
    engine::ui::retire(std::move(bg));
    EXPECT_EQ(refs("ui/bg/other_4"), 0);
    EXPECT_EQ(refs("ui/bg/big_2"), 1);  // the twin's
}

// The four parts of a background meet edge to edge over the whole background, each stretched over
// its quarter.
TEST_F(ImageLoaderTest, TheFourPartsOfABackgroundMeetEdgeToEdge) {
    for (const char* part : {"_1", "_2", "_3", "_4"}) addTexture(std::string("ui/bg/big") + part);
    auto bg = make<BigImageBgLoader>(Bnd::common::UIBigImageLoader::URL);
    ASSERT_TRUE(bg && bg->mc_img);
    bg->loadImg("ui/bg/big");
    const auto whole = drawnlayout::rootBox(*bg);
    // An empty box would satisfy the equalities below without showing anything.
    EXPECT_GT(whole.width, 0);
    EXPECT_GT(whole.height, 0);
    const auto* i = bg->mc_img;
    // img01 is top left, img02 top right, img03 bottom left and img04 bottom right. Edges are
    // compared exactly, so a gap or overlap fails.
    const auto a = drawnlayout::rootBox(*i->img01), b = drawnlayout::rootBox(*i->img02),
               c = drawnlayout::rootBox(*i->img03), d = drawnlayout::rootBox(*i->img04);
    EXPECT_EQ(a.x, whole.x);
    EXPECT_EQ(a.y, whole.y);
    EXPECT_EQ(b.x, a.right());
    EXPECT_EQ(b.y, a.y);
    EXPECT_EQ(b.right(), whole.right());
    EXPECT_EQ(c.x, a.x);
    EXPECT_EQ(c.y, a.bottom());
    EXPECT_EQ(d.x, c.right());
    EXPECT_EQ(d.y, b.bottom());
    EXPECT_EQ(d.right(), whole.right());
    EXPECT_EQ(d.bottom(), whole.bottom());
    for (const auto* part : {i->img01, i->img02, i->img03, i->img04}) {
        EXPECT_TRUE(part->texture());
        // ScaleFree stretches width and height independently, so a part fills its quarter whatever
        // the picture's proportions.
        EXPECT_EQ(part->fill(), engine::ui::LoaderFill::ScaleFree);
    }
}

TEST_F(ImageLoaderTest, TheGameLoaderReadsFilesOfThePersistentFolderAndResourcesOtherwise) {
    VellGLoader::install();
    auto made = ui->factory().newObject(engine::ui::Kind::Loader);
    EXPECT_NE(dynamic_cast<VellGLoader*>(made.get()), nullptr);

    addTexture("ui/bg/res");
    const std::string inside = writePng(folder / "heads" / "me.png", 3);
    // A valid picture beside the folder: when its load fails, the reason is its place and not its
    // content.
    const std::string outside = writePng(folder.parent_path() / "vell-outside.png", 2);
    { std::ofstream(folder / "broken.png", std::ios::binary) << "not an image"; }
    struct Case {
        std::string url;
        int width;  // 0: the load fails
    };
    // The path is judged after ".." is resolved: heads/../heads/me.png stays inside the folder and
    // loads, while ../vell-outside.png leaves it and fails.
    const std::vector<Case> cases = {
        {"ui/bg/res", 1},
        {"ui/bg/missing", 0},
        {inside, 3},
        {(folder / "heads" / ".." / "heads" / "me.png").string(), 3},
        {(folder / "broken.png").string(), 0},
        {(folder / ".." / "vell-outside.png").string(), 0},  // names the folder, lies outside it
        {(folder / "none.png").string(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        VellGLoader loader;
        loader.setUrl(c.url);
        EXPECT_EQ(loader.failed(), c.width == 0);
        if (c.width) {
            ASSERT_TRUE(loader.texture());
            EXPECT_EQ(loader.texture()->width(), c.width);
        }
    }
    // Nothing is cached: a changed file shows its new content.
    writePng(folder / "heads" / "me.png", 5);
    VellGLoader again;
    again.setUrl(inside);
    ASSERT_TRUE(again.texture());
    EXPECT_EQ(again.texture()->width(), 5);
    // This file lies beside the folder, so the test removes it by itself.
    std::filesystem::remove(outside);
}

// A loader whose external loads take the asynchronous road, as a script replacement may make them.
struct AsyncLoader : VellGLoader {
    void LoadExternal() override { LoadExternalEx(); }
};

TEST_F(ImageLoaderTest, TheAsynchronousLoadTakesTheHotFixBundleAtOnceAndResourcesOverFrames) {
    core->addComponent<vell::core::GameCore>();
    addTexture("ui/bg/res");
    const std::vector<std::uint8_t> rgba(4 * 2, 90);
    // The bundle is named by the full path, the picture in it by the last part, "hot". The text
    // entry in front makes sure the loader picks by name and not by position.
    store->addBundle("ui/bg/hot",
                     {{"other", engine::assets::AssetKind::Text, "o"},
                      {"hot", engine::assets::AssetKind::Texture, engine::assets::encodePng(2, 1, rgba)}});
    struct Case {
        const char* url;
        bool atOnce;
        int width;  // 0: the load fails
    };
    const Case cases[] = {
        {"ui/bg/hot", true, 2},
        {"ui/bg/res", false, 1},
        {"ui/bg/missing", false, 0},
        {"../outside", true, 0},
    };
    // Bundle content and a refused path are settled inside setUrl. Other paths are settled a frame
    // later, and that includes the failure of a missing one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        AsyncLoader loader;
        loader.setUrl(c.url);
        if (!c.atOnce) {
            EXPECT_FALSE(loader.texture() || loader.failed()) << "not before a frame";
            frame(0.1);
        }
        EXPECT_EQ(loader.failed(), c.width == 0);
        if (c.width) {
            ASSERT_TRUE(loader.texture());
            EXPECT_EQ(loader.texture()->width(), c.width);
        }
    }
    EXPECT_TRUE(loggedError("refused resource path"));

    // A result arrives only at a loader that lives and still shows its URL.
    auto gone = std::make_unique<AsyncLoader>();
    gone->setUrl("ui/bg/res");
    // Destroyed with its load still pending; the frame below must not reach for it.
    gone.reset();
    AsyncLoader moved;
    moved.setUrl("ui/bg/res");
    // The second URL outdates the first load, whose texture must be dropped when it arrives.
    moved.setUrl("ui://common/none");
    frame(0.1);
    EXPECT_FALSE(moved.texture());
}

TEST_F(ImageLoaderTest, TheAsynchronousLoadNeedsTheCoreComponent) {
    addTexture("ui/bg/res");
    AsyncLoader loader;
    loader.setUrl("ui/bg/res");
    // No GameCore was added here, so the load fails within setUrl and does not wait for a frame.
    EXPECT_TRUE(loader.failed());
    EXPECT_TRUE(loggedError("no core component"));
}

}  // namespace

/*
 * Exercises the loader that puts skeletons into a UI element, from small JSON documents and plain
 * textures held in a memory store. One path is the dressed avatar: resetSkin takes a list of
 * parts, finds or builds the matching outfit in the shared skinDict, counts its use and draws from
 * the outfit's packed atlas. The other is the second skeleton, which loadSpine loads by path and
 * fits into the loader's box. dispose(true) gives the outfit back and removes the canvas, while
 * dispose(false) drops the second skeleton alone. Outfits are shared between loaders, so the tests
 * watch the use counts and when textures are released.
 */
#include <gtest/gtest.h>

#include "engine/ui/Probe.h"
#include "tests/ui/EffectsFixture.h"
#include "ui/framework/SpineLoader.h"

namespace {

using vell::ui::SpineLoader;

// The avatar: skins "top/red" and "skirt/blue" and the body on one page, and an animation.
constexpr const char* kWoman = R"({
  "name": "woman",
  "pages": [ { "name": "woman_parts.png", "width": 32, "height": 32, "texture": "tex/woman_parts",
               "regions": [ { "name": "top", "x": 0, "y": 0, "width": 8, "height": 4 },
                            { "name": "skirt", "x": 8, "y": 0, "width": 8, "height": 8 },
                            { "name": "body", "x": 16, "y": 0, "width": 4, "height": 16 } ] } ],
  "bones": [ { "name": "root" }, { "name": "hip", "parent": "root", "y": 10 } ],
  "slots": [ { "name": "body", "bone": "hip", "attachment": "body" },
             { "name": "skirt", "bone": "hip", "attachment": "skirt" },
             { "name": "top", "bone": "hip", "attachment": "top" } ],
  "skins": [ { "name": "woman_body/body", "attachments": [ { "slot": "body", "name": "body", "width": 4, "height": 16 } ] },
             { "name": "skirt/blue", "attachments": [ { "slot": "skirt", "name": "skirt", "width": 8, "height": 8 } ] },
             { "name": "top/red", "attachments": [ { "slot": "top", "name": "top", "width": 8, "height": 4 } ] } ],
  "animations": [ { "name": "walk", "duration": 1.0,
                    "bones": [ { "bone": "hip", "rotate": [[0, 0], [1, 90]] } ] } ]
})";

// One bone and no pages, slots or animations: it loads as a skeleton but draws nothing and has
// nothing to play.
constexpr const char* kSmall = R"({"name": "%", "pages": [], "bones": [{"name": "root"}]})";

class SpineLoaderTest : public vell::ui::test::EffectsFixture {
  protected:
    SpineLoaderTest() {
        // The dictionary is static and outlives a test, so entries left by an earlier one would
        // upset the sizes and counts checked here.
        SpineLoader::skinDict().clear();
        Bnd::common::commonBinder::BindAll();
        ui->factory().setExtension<SpineLoader>(Bnd::common::UISpineLoader::URL);
        store->addText("spine/mainroler/woman/womanSpineGraphic", kWoman);
        for (const char* path :
             {"spine/pet/prefabs/cat", "spine/pet/prefabs/dog", "spine/effects/prefabs/spark"})
            store->addText(path, kSmall);
        // The part textures used for repacking are stored apart from the page texture below. They
        // are separate objects, so releasing a part does not release the page's own texture.
        for (const char* name : {"woman_parts", "blue_tex"}) part(name) = part32(name);
        store->resources["tex/woman_parts"] = part32("woman_parts");
    }

    static std::shared_ptr<engine::assets::Texture> part32(std::string name) {
        // Four bytes per pixel: 32 * 32 * 4 = 4096 bytes, all with the same value.
        return std::make_shared<engine::assets::Texture>(std::move(name), 32, 32,
                                                         std::vector<std::uint8_t>(32 * 32 * 4, 90));
    }
    // Returns the store's own slot, so it serves both to read a texture and to replace it. A name
    // not seen before gets an empty slot.
    engine::assets::AssetPtr& part(const std::string& name) {
        return store->resources[std::string(SpineLoader::kPartTexturePath) + name];
    }
    // The root owns the loader, so the reference holds until the loader is removed from it. A
    // failed creation throws, because a gtest ASSERT cannot be used in a function that returns a
    // value.
    SpineLoader& make(std::string name = "spine") {
        auto object = ui->factory().createFromUrl(Bnd::common::UISpineLoader::URL);
        auto* loader = object ? object->as<SpineLoader>() : nullptr;
        if (!loader) throw std::runtime_error("no SpineLoader");
        loader->setName(std::move(name));
        ui->root().addChild(std::move(object));
        return *loader;
    }
};

TEST_F(SpineLoaderTest, LoadersDressedAlikeShareOneOutfitCountedByUse) {
    auto& a = make();
    auto& b = make();
    // The text after "#" names the texture to draw the part from. Without it the part uses the
    // texture named after its atlas page.
    a.resetSkin({"top/red", "skirt/blue#blue_tex"});
    ASSERT_TRUE(a.skeleton);
    ASSERT_NE(a.currentSkinData, nullptr);
    EXPECT_EQ(a.spine_roler->nativeObject(), a.wrapper.get());
    EXPECT_EQ(a.skeleton->gameObject().parent(), a.canvs.get());
    EXPECT_EQ(a.sign, "spine/mainroler/woman/womanSpineGraphic");
    // The same parts in another order must find the entry made for the first loader instead of
    // building a second atlas.
    b.resetSkin({"skirt/blue#blue_tex", "top/red"});
    EXPECT_EQ(SpineLoader::skinDict().size(), 1u);
    EXPECT_EQ(a.currentSkinData, b.currentSkinData);
    EXPECT_EQ(a.currentSkinData->count, 2);
    // The list keeps the order of the first request, and the body is appended although nobody
    // asked for it.
    EXPECT_EQ(a.currentSkinData->skinList,
              (std::vector<std::string>{"top/red", "skirt/blue#blue_tex", "woman_body/body"}));
    auto atlas = a.currentSkinData->runtimeAtlas;
    ASSERT_TRUE(atlas);
    // The avatar draws the outfit's attachments, all from the one atlas.
    const auto* top = a.skeleton->skeleton()->skin()->attachment(2, "top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->region->page->material->mainTexture, atlas);

    // Holds the outfit beyond both loaders, so that its count can still be read after the first
    // dispose.
    auto shared = b.currentSkinData;
    a.dispose(true);
    EXPECT_EQ(shared->count, 1);  // given back before the canvas went
    EXPECT_FALSE(a.canvs);
    // One user is left, so the atlas has to survive. The second dispose brings the count to 0,
    // which removes the entry and releases the atlas.
    EXPECT_FALSE(atlas->released());
    b.dispose(true);
    EXPECT_TRUE(SpineLoader::skinDict().empty());
    EXPECT_TRUE(atlas->released());
}

TEST_F(SpineLoaderTest, TheSameOutfitInAnotherOrderChangesNothingButTheEffects) {
    store->addText("spine/effects/prefabs/spark", kSmall);
    auto& loader = make();
    // The effect entry is no part of the outfit: it makes a separate object from the "spark"
    // prefab and is left out when outfits are compared.
    loader.resetSkin({"top/red", "effect_glow#spark", "skirt/blue"});
    auto outfit = loader.currentSkinData;
    ASSERT_EQ(loader.effectObjs.size(), 1u);
    // A weak handle does not keep the object alive and turns false once it is destroyed.
    engine::runtime::Weak<engine::runtime::GameObject> firstEffect = loader.effectObjs[0];
    EXPECT_EQ(firstEffect->name(), "spark");
    loader.resetSkin({"skirt/blue", "effect_glow#spark", "top/red"});
    EXPECT_EQ(loader.currentSkinData, outfit);
    // Asking again for the outfit already worn must not count a second use, or one dispose would
    // no longer free it.
    EXPECT_EQ(outfit->count, 1);
    ASSERT_EQ(loader.effectObjs.size(), 1u);
    // The old effect is checked only after a frame has run, so that a delayed destruction has been
    // carried out.
    frame();
    EXPECT_FALSE(firstEffect);  // the effects were made again
    EXPECT_TRUE(loader.effectObjs[0]);

    loader.resetSkin({"top/red"});  // another outfit: the last one is freed
    EXPECT_NE(loader.currentSkinData, outfit);
    EXPECT_EQ(outfit->count, 0);
    EXPECT_EQ(SpineLoader::skinDict().size(), 1u);
}

TEST_F(SpineLoaderTest, PartTexturesComeFromTheEntryOrTheAtlasPageAndAreFreedAfterTheRepack) {
    // Own references, taken before the loader releases the textures, so that their state can still
    // be read afterwards.
    auto blue = part("blue_tex");
    auto parts = part("woman_parts");
    auto& loader = make();
    loader.resetSkin({"top/red"});  // and the body: both drawn from the page's own texture
    EXPECT_TRUE(parts->released());
    EXPECT_FALSE(blue->released());
    loader.dispose(true);
    // The first loader released this texture, and the second needs it again for the body, so the
    // slot gets a fresh one.
    part("woman_parts") = part32("woman_parts");
    auto& other = make();
    other.resetSkin({"skirt/blue#blue_tex"});
    EXPECT_TRUE(blue->released());
    EXPECT_TRUE(other.MaterialList.empty());
}

TEST_F(SpineLoaderTest, MaskedLoadersSetTheStencilAndStandStillUnlessNamedToPlay) {
    struct Case {
        const char* name;
        float stencil;
        bool frozen;
    };
    // "mask" in the name selects the other stencil value and freezes the skeleton. "play" beside
    // it keeps the stencil value but lets the skeleton move.
    for (const auto& c :
         std::vector<Case>{{"spine", 8, false}, {"spine_mask", 2.5f, true}, {"mask_play", 2.5f, false}}) {
        SCOPED_TRACE(c.name);
        // Each pass builds its outfit anew, so no material set up for the previous name is reused.
        SpineLoader::skinDict().clear();
        auto& loader = make(c.name);
        loader.resetSkin({"top/red"});
        ASSERT_TRUE(loader.skeleton);
        EXPECT_EQ(loader.skeleton->material()->getFloat("_StencilComp"), c.stencil);
        EXPECT_EQ(loader.skeleton->frozen(), c.frozen);
        loader.dispose(true);
    }
}

TEST_F(SpineLoaderTest, AMaskedLoaderHandsTheMaskOfItsContainerToItsSkeletons) {
    auto& loader = make("spine_mask");
    loader.resetSkin({"top/red"});
    ASSERT_TRUE(loader.skeleton && loader.spine_roler);
    loader.setMask();
    EXPECT_FALSE(loader.skeleton->clip()) << "no scrolling container: nothing masks";
    auto& pane =
        static_cast<engine::ui::Component&>(ui->root().addChild(std::make_unique<engine::ui::Component>()));
    pane.setPosition(50, 60);
    pane.setSize(40, 30);
    pane.enableScrolling(engine::ui::ScrollType::Vertical);
    // removeChild hands back ownership and the pane takes it over. The loader itself does not move
    // in memory, so the reference stays valid.
    pane.addChild(ui->root().removeChild(loader));
    loader.setPosition(5, 8);
    for (bool inverted : {false, true}) {
        pane.setMaskInverted(inverted);
        // Called again on each pass, after the pane's setting has changed, so that the clip
        // carries the new inverted flag.
        loader.setMask();
        // The pane's view from the graph's origin, y up, in the avatar's own space (its canvas is
        // scaled and placed to fill the loader).
        const auto origin = loader.spine_roler->localToRoot({0, 0});
        const auto& at = loader.canvs->localPosition();
        const float scale = loader.canvs->localScale().x;
        const auto& clip = loader.skeleton->clip();
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->x, (50 - origin.x - at.x) / scale, 1e-4);
        // The pane ends at 60 + 30 = 90 in root coordinates, which grow downwards. Subtracting
        // that from the origin turns it into the clip's lower edge with y up; the canvas offset
        // and scale then bring it into skeleton units.
        EXPECT_NEAR(clip->y, (origin.y - 90 - at.y) / scale, 1e-4);
        EXPECT_NEAR(clip->width, 40 / scale, 1e-4);
        EXPECT_NEAR(clip->height, 30 / scale, 1e-4);
        EXPECT_EQ(clip->inverted, inverted);
    }
}

TEST_F(SpineLoaderTest, ASkeletonFillsTheLoadersBoxCentredAndOneThatDrawsNothingStaysPut) {
    // One part of 10 x 40 standing on the figure's origin.
    store->addText("spine/pet/prefabs/tall", R"({
      "name": "tall",
      "pages": [ { "name": "tall.png", "width": 16, "height": 64, "texture": "tex/woman_parts",
                   "regions": [ { "name": "body", "x": 0, "y": 0, "width": 10, "height": 40 } ] } ],
      "bones": [ { "name": "root" }, { "name": "hip", "parent": "root", "y": 20 } ],
      "slots": [ { "name": "body", "bone": "hip", "attachment": "body" } ],
      "skins": [ { "name": "default",
                   "attachments": [ { "slot": "body", "name": "body", "width": 10, "height": 40 } ] } ]
    })");
    struct Case {
        float width, height;
        engine::runtime::PixelRect drawn;  // from the loader's corner
    };
    // The figure is scaled by the tighter side and centred. In 240 x 320 the scale is min(24, 8) =
    // 8, giving 80 x 320 with (240 - 80) / 2 = 80 on the left. In 100 x 50 it is min(10, 1.25) =
    // 1.25, giving 12.5 x 50 at 43.75, which the table rounds.
    for (const Case& c : {Case{240, 320, {80, 0, 80, 320}}, Case{100, 50, {44, 0, 13, 50}}}) {
        auto& loader = make();
        loader.setPosition(30, 40);
        loader.setSize(c.width, c.height);
        loader.loadSpine("spine/pet/prefabs/tall");
        ASSERT_TRUE(loader.skeleton2);
        const engine::ui::DrawnElement* figure = nullptr;
        const auto drawn = engine::ui::probe::drawnOf(loader, engine::ui::probe::drawn());
        for (const auto& e : drawn)
            if (e.kind == engine::ui::Kind::Graph) figure = &e;
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->picture, "spine/pet/prefabs/tall");
        // The probe reports screen positions, so the loader's own place at 30, 40 is added. The
        // tolerance of one pixel covers the rounded table values.
        EXPECT_NEAR(figure->rect.x, 30 + c.drawn.x, 1);
        EXPECT_NEAR(figure->rect.y, 40 + c.drawn.y, 1);
        EXPECT_NEAR(figure->rect.width, c.drawn.width, 1);
        EXPECT_NEAR(figure->rect.height, c.drawn.height, 1);
        loader.dispose();
    }
    // A bare skeleton draws nothing: the canvas stays where it is, and nothing is listed.
    auto& loader = make();
    loader.loadSpine("spine/pet/prefabs/cat");
    ASSERT_TRUE(loader.skeleton2 && loader.canvs);
    // With no bounds to fit there is nothing to divide by, so the scale keeps its initial 1.
    EXPECT_FLOAT_EQ(loader.canvs->localScale().x, 1);
    for (const auto& e : engine::ui::probe::drawnOf(loader, engine::ui::probe::drawn()))
        EXPECT_NE(e.kind, engine::ui::Kind::Graph);
}

TEST_F(SpineLoaderTest, TheSecondSkeletonLoadsOncePerPathUntilDisposed) {
    auto& loader = make();
    loader.loadSpine("spine/pet/prefabs/cat");
    ASSERT_TRUE(loader.skeleton2);
    EXPECT_EQ(loader.skeleton2->path(), "spine/pet/prefabs/cat");
    engine::runtime::Weak<engine::skeleton::SkeletonGraphic> cat = loader.skeleton2;
    loader.loadSpine("spine/pet/prefabs/cat");
    // The same path again keeps the very same object, so a running animation is not restarted by a
    // repeated call.
    EXPECT_EQ(loader.skeleton2.get(), cat.get());
    loader.loadSpine("spine/pet/prefabs/dog");
    frame();
    EXPECT_FALSE(cat);
    ASSERT_TRUE(loader.skeleton2);

    loader.dispose(false);  // drops the second skeleton only
    EXPECT_FALSE(loader.skeleton2);
    EXPECT_TRUE(loader.canvs);
    // The path is the one loaded last, so dispose must also forget it; otherwise the repeat check
    // would skip this load.
    loader.loadSpine("spine/pet/prefabs/dog");  // shown again after the dispose
    ASSERT_TRUE(loader.skeleton2);
    EXPECT_EQ(loader.skeleton2->path(), "spine/pet/prefabs/dog");

    loader.loadSpine("spine/pet/prefabs/none");
    // A failed load does not leave the previous skeleton on show.
    EXPECT_FALSE(loader.skeleton2);
    EXPECT_TRUE(loggedError("no skeleton spine/pet/prefabs/none"));
}

TEST_F(SpineLoaderTest, TheSecondSkeletonsAnimationPlaysOnceInTheTimeGiven) {
    auto& loader = make();
    EXPECT_FALSE(loader.setAnimationDuration(0.5f));  // nothing loaded
    loader.loadSpine("spine/pet/prefabs/cat");
    EXPECT_FALSE(loader.setAnimationDuration(0.5f));  // no animation
    // The avatar's document serves here because it has an animation, the "walk" of one second.
    loader.loadSpine("spine/mainroler/woman/womanSpineGraphic");
    ASSERT_TRUE(loader.setAnimationDuration(0.5f));
    const auto* entry = loader.skeleton2->state()->current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation->name, "walk");
    EXPECT_FALSE(entry->loop);
    EXPECT_FLOAT_EQ(entry->timeScale, 2.0f);      // the one-second walk in half a second
    ASSERT_TRUE(loader.setAnimationDuration(0));  // no time: the animation's own pace
    EXPECT_FLOAT_EQ(loader.skeleton2->state()->current(0)->timeScale, 1.0f);
}

}  // namespace

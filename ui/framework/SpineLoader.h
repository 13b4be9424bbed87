#pragma once
// The skeleton component of package "common": shows the main role's avatar, dressed by composing the
// skins of the worn apparel into one repacked atlas shared by every loader that wears the same outfit,
// a second skeleton by resource path, and effect skeletons, all on an engine canvas shown in its
// graph "spine_roler".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/bindings/common/commonBindings.h"

namespace vell::ui {

class SpineLoader : public Bnd::common::UISpineLoader {
  public:
    // One composed outfit and the number of loaders wearing it.
    struct SkinData {
        std::shared_ptr<const engine::skeleton::Skin> skin;
        int count = 0;
        std::vector<std::string> skinList;
        std::shared_ptr<engine::skeleton::Texture> runtimeAtlas;
        std::shared_ptr<engine::skeleton::Material> runtimeMaterial;
    };
    using SkinKey = std::vector<std::string>;

    static constexpr std::string_view kBodySkin = "woman_body/body";
    static constexpr std::string_view kPartTexturePath = "spine/mainroler/woman/ReferenceAssets/";

    engine::runtime::Weak<engine::skeleton::SkeletonGraphic> skeleton;
    engine::runtime::Weak<engine::skeleton::SkeletonGraphic> skeleton2;
    std::string lastPetURL;
    std::shared_ptr<engine::skeleton::Skin> customSkin;
    std::vector<std::shared_ptr<engine::skeleton::Material>> MaterialList;
    std::vector<engine::runtime::Weak<engine::runtime::GameObject>> effectObjs;
    std::shared_ptr<SkinData> currentSkinData;
    // Holds the canvas; the graph shows it.
    engine::runtime::Weak<engine::runtime::GameObject> wrapper;
    std::string sign;
    engine::runtime::Weak<engine::runtime::GameObject> canvs;

    // The outfits of every loader, by the entries they were composed for.
    static std::map<SkinKey, std::shared_ptr<SkinData>>& skinDict();

    void initUGUICanvs();
    // Creates the avatar on the canvas.
    void load();
    // Dresses the avatar: entries "skin" or "skin#texture"; those that contain "effect" name effect
    // skeletons after their '#'. The body is always worn.
    void resetSkin(const std::vector<std::string>& skinListEx);
    // Shows the skeleton of `url` as the second skeleton; the path shown already changes nothing. A
    // figure is fitted into the loader's box; an effect keeps its size with its root at the origin.
    void loadSpine(const std::string& url);
    // Plays the second skeleton's first animation once, scaled to last `seconds`; false when there is
    // no second skeleton or it has no animation.
    bool setAnimationDuration(float seconds);
    void loadEffect(const std::vector<std::string>& urls, bool mask = false);
    void removeEffects();
    // Gives back this loader's use of its outfit; the last user frees the outfit's atlas.
    void removeLastSkin();
    // With removeTexture, frees the page textures the skin draws from.
    static void clearSkin(const std::shared_ptr<const engine::skeleton::Skin>& skin,
                          bool removeTexture = false);
    void setMask();
    // The main role's portrait (GameTool::taskShotMainRolerSpine) of the avatar as it stands now.
    void taskShotToMainRoler();
    // With remove: the outfit given back, the canvas and every skeleton destroyed; without: only the
    // second and the effect skeletons dropped.
    void dispose(bool remove);
    void dispose() override;

  private:
    // A new object of the skeleton `path` on the canvas; none (logged) when it cannot be loaded.
    engine::skeleton::SkeletonGraphic* spawn(const std::string& path, const std::string& name);
    // Places and scales the canvas so that what the skeleton draws fills the loader's box (cut to the
    // widget holding the loader), by one factor both ways and centred (a loader's "scale" fill); one
    // that draws nothing moves nothing.
    void fit(engine::skeleton::SkeletonGraphic& graphic);
    void applyStencil();
    void wear();
    bool masked() const;
};

}  // namespace vell::ui

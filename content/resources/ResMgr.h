// The resource manager: finds every resource by its extensionless path, in the hot-fix bundles of
// the persistent folder first and in the built-in resources second; builds the asset paths of every
// icon and sound kind. The lookups are static and work over the engine's asset store, whose
// asynchronous loads the manager component advances every frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/ResIconType.h"
#include "content/resources/TextureCache.h"
#include "content/resources/UIPackageMgr.h"
#include "core/BasicMgr.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"

namespace engine::ui {
class Packages;
}

namespace vell::content {

using engine::assets::AssetPtr;
using engine::assets::TextAsset;
using engine::assets::Texture;

// Resource group names kept for the script layer; the client reads neither.
struct ResGroup {
    static constexpr std::string_view Login = "LOGIN";
    static constexpr std::string_view Enter = "Enter";
};

class ResMgr : public BasicMgr<ResMgr> {
  public:
    // UI package paths.
    static constexpr std::string_view activityRes_bnd = "bnd/activity";
    static constexpr std::string_view welfareRes_bnd = "bnd/welfare";
    static constexpr std::string_view apprenticeRes_bnd = "bnd/apprentice";
    static constexpr std::string_view shopRes_bnd = "bnd/shop";
    static constexpr std::string_view bagpackRes_bnd = "bnd/bagpack";
    static constexpr std::string_view enterRes_bnd = "bnd/enter";
    static constexpr std::string_view commonRes_bnd = "bnd/common";
    static constexpr std::string_view soundRes_bnd = "bnd/sounds";
    static constexpr std::string_view gameRes_bnd = "bnd/game";
    static constexpr std::string_view clothesRes_bnd = "bnd/clothes";
    static constexpr std::string_view fightRes_bnd = "bnd/fight";
    static constexpr std::string_view petRes_bnd = "bnd/pet";
    static constexpr std::string_view anti_addictionRes_bnd = "bnd/anti_addiction";
    static constexpr std::string_view rankRes_bnd = "bnd/rank";
    static constexpr std::string_view effectRes_bnd = "bnd/effects";
    static constexpr std::string_view unionRes_bnd = "bnd/union";
    static constexpr std::string_view heroIconRes_bnd = "bnd/hero";
    static constexpr std::string_view activitygameRes_bnd = "bnd/activitygame";
    static constexpr std::string_view turntableRes_bnd = "bnd/turntable";
    static constexpr std::string_view dungeonRes_bnd = "bnd/dungeon";

    // Asset-kind prefixes.
    static constexpr std::string_view heroImageURL = "ui/hero/image/";
    static constexpr std::string_view heroImageBgURL = "ui/bg/";
    static constexpr std::string_view heroSpineURL = "spine/hero/prefabs/";
    static constexpr std::string_view heroThumbURL = "ui/hero/thumb/";
    static constexpr std::string_view heroIconURL = "ui/hero/icon/";
    static constexpr std::string_view heroQualityURL = "ui/hero/quality/quality";
    static constexpr std::string_view talentIconURL = "ui/hero/talent/";
    static constexpr std::string_view haloIconURL = "ui/hero/halo/";
    static constexpr std::string_view itemIconURL = "ui/bags/icon/";
    static constexpr std::string_view buildIconURL = "ui://game/";
    static constexpr std::string_view productIconURL = "ui/bags/icon/";
    static constexpr std::string_view mainRolerIconURL = "ui/hero/icon/";
    static constexpr std::string_view dungeonBgURL = "ui/bg/";
    static constexpr std::string_view dungeonIconURL = "ui/hero/icon/";
    static constexpr std::string_view ApparelIconURL = "ui/apparel/icon/";
    static constexpr std::string_view ApparelMenuIconURL = "ui/apparel/menu/";
    static constexpr std::string_view ApparelTypeIconURL = "ui/apparel/type/";
    static constexpr std::string_view ApparelQualityURL = "ui/apparel/quality/";
    static constexpr std::string_view SuitIconURL = "ui/apparel/thumb/";
    static constexpr std::string_view SuitBgURL = "ui/apparel/bg/";
    static constexpr std::string_view PetImageURL = "ui/pet/image/";
    static constexpr std::string_view PetSpineURL = "spine/pet/prefabs/";
    static constexpr std::string_view JourneyURL = "ui/journey/image/";
    static constexpr std::string_view JourneyBgURL = "ui/journey/bg/";
    static constexpr std::string_view RolerSpineURL = "spine/";
    static constexpr std::string_view SkillIconURL = "ui/hero/skillIcon/";
    static constexpr std::string_view SystemIconURL = "ui/system/icon/";
    static constexpr std::string_view RankingBgURL = "ui/bg/";
    static constexpr std::string_view ApprenticeBgURL = "ui/bg/";
    static constexpr std::string_view MainSceneUrl = "ui/mainscene/";
    static constexpr std::string_view ArenaBuffUrl = "ui/arena/buffIcon/";
    static constexpr std::string_view ArenaBgUrl = "ui/bg/";
    static constexpr std::string_view EffectUrl = "Effects/Prefabs/";
    static constexpr std::string_view EnterImageURL = "ui/enter/image/";
    static constexpr std::string_view EnterBgURL = "ui/enter/bg/";
    static constexpr std::string_view TaskImageURL = "ui/task/image/";
    static constexpr std::string_view ActivityUrl = "ui/activity/";
    static constexpr std::string_view ActivityIconUrl = "ui/activity/";
    static constexpr std::string_view VipIconUrl = "ui://common/";
    static constexpr std::string_view VipItemIconUrl = "ui/activity/";
    static constexpr std::string_view UnionBannerIconUrl = "ui/union/icon/";
    static constexpr std::string_view UnionBgUrl = "ui/union/bg/";
    static constexpr std::string_view UnionConstructIconUrl = "ui/union/icon/";
    static constexpr std::string_view UnionPostIconUrl = "ui/union/icon/";
    static constexpr std::string_view UnionCreatIconUrl = "ui/union/icon/";
    static constexpr std::string_view ThumbImageUrl = "ui/thumb/";
    static constexpr std::string_view PetParadiseUrl = "ui/activity/move/";
    static constexpr std::string_view MergeUrl = "ui/activity/piece/piece_type_img_";
    static constexpr std::string_view ChannelIconUrl = "ui/channel/";

    // Sound names.
    static constexpr std::string_view gameMainSoundURL1 = "bg_normal1";
    static constexpr std::string_view gameMainSoundURL2 = "bg_normal2";
    static constexpr std::string_view gamePlotSoundURL = "bg_dungeon_normal";
    static constexpr std::string_view gameFightSoundURL = "bg_dungeon_fight";
    static constexpr std::string_view gamJounrneySoundURL = "bg_travel_normal";
    static constexpr std::string_view gameUnionSoundURL = "bg_union";
    static constexpr std::string_view gamePetSoundURL = "bg_pet";
    static constexpr std::string_view gameEnterSoundURL = "bg_enter";
    static constexpr std::string_view gamApprenticeSoundURL = "bg_apprentice_normal";
    static constexpr std::string_view gameApprenticeEnterprenenurSoundURL =
        "spec_apprentice_Entrepreneurship";
    static constexpr std::string_view gameFightWinSoundURL = "spec_award_max";
    static constexpr std::string_view gameFightFailSoundURL = "spec_dungeon_fight_f";
    static constexpr std::string_view gameBuildGetGoldSoundURL = "spec_build_getgold";
    static constexpr std::string_view gameBuildGetMaxGoldSoundURL = "spec_build_getmaxgold";
    static constexpr std::string_view gameBtnBuildProdSoundURL = "btn_build_prod";
    static constexpr std::string_view gameSpecUplevelSoundURL = "spec_uplevel";
    static constexpr std::string_view gameSpecBuildLvupSoundURL = "spec_build_lvup";
    static constexpr std::string_view gameSpecBuildKnockSoundURL = "spec_build_knock";
    static constexpr std::string_view gameSpecHeroTalentsSoundURL = "spec_hero_talent_s";
    static constexpr std::string_view gameSpecHeroTalentfSoundURL = "spec_hero_talent_f";
    static constexpr std::string_view gameSpecHeroUpHaloSoundURL = "spec_hero_uphalo";
    static constexpr std::string_view gameSpecHeroUpStarSoundURL = "spec_hero_upstar";
    static constexpr std::string_view gameSpecAwardMaxSoundURL = "spec_award_max";
    static constexpr std::string_view gameSpecAwardMinSoundURL = "spec_award_min";
    static constexpr std::string_view gameHeroUpGradeSoundURL = "hero_upgrade";
    static constexpr std::string_view gameBtnClickSoundURL = "btn_click";
    static constexpr std::string_view gameBuildUpGradeSoundURL = "build_upgrade";

    static constexpr std::string_view BgSoundRoot = "audio/bg/";
    static constexpr std::string_view EffectSoundRoot = "audio/effect/";
    static constexpr std::string_view HumanSoundRoot = "audio/human/";

    // Makes the UI package at url available; needCount counts one more use of it (see UIPackageMgr).
    static void AddPackage(std::string_view url, bool needCount);
    // The form over a description bundle and a resource bundle; kept for the scripts, it does nothing.
    static void AddPackage(const engine::assets::AssetBundle& desc, const engine::assets::AssetBundle& res);
    // The UI packages by use count, once the UI toolkit is attached; none before.
    static void setPackageHost(UiPackageHost* host);
    // Attaches the UI toolkit's packages (none detaches).
    static void attachUi(engine::ui::Packages* packages);
    static UIPackageMgr* packages();
    // The counted textures shared by every image widget.
    static TextureCache& textures();
    // Unloads every loaded asset nothing holds (the engine's registry of loaded assets: textures,
    // sounds, materials, templates, skeleton data), then drops the texture-cache entries whose
    // texture is gone.
    static void UnloadUnusedAssets();
    // A full collection of the game's script environments.
    static void GC();
    // Bundles kept by group name; clearBundle unloads a group's bundles with their objects.
    static std::map<std::string, std::vector<std::unique_ptr<engine::assets::AssetBundle>>, std::less<>>&
    assetsBundles();
    static void clearBundle(std::string_view group);
    // Gives back the caller's hold of the asset; its content goes with the last hold.
    static void clearRes(const AssetPtr& asset);
    static void clearGroupRes(const AssetPtr& asset) { clearRes(asset); }

    // The asset store every lookup goes through; the file store of this machine's folders unless set.
    static engine::assets::AssetStore& store();
    static void setStore(std::unique_ptr<engine::assets::AssetStore> store);

    // persistent + "/Assets/Resources/" + url + ".assetbundle" (Resource) or
    // persistent + "/StreamAssets/" + url + ".assetbundle" (StreamAssets).
    static std::string getHotFixPath(std::string_view url, ResType resType);
    static bool hasFile(const std::string& filePath);
    // Whether the hot-fix bundle of the path exists (always the Resource form).
    static bool hasHoxFile(std::string_view url, ResType resType);
    // The name of a resource path's asset in its hot-fix bundle: the path's last segment.
    static std::string_view bundleAssetName(std::string_view path);
    static std::string getStreamingAssetsPath();

    // A bundle file opened at once; none when missing or invalid.
    static std::unique_ptr<engine::assets::AssetBundle> getBundleRes(const std::string& url);
    // One asset out of a bundle file: its main asset as T, else the asset named `assetsName` as T; the
    // bundle is unloaded (keeping the asset) either way.
    template <class T>
    static std::shared_ptr<T> getBundle(const std::string& path, std::string_view assetsName) {
        return as<T>(getBundleAsset(path, assetsName, [](const AssetPtr& a) { return isA<T>(a); }));
    }
    // The main lookup: the hot-fix bundle of the path when its file exists (even if it lacks the
    // asset), else the built-in resource. None when missing, of another class, or the path is unsafe.
    template <class T>
    static std::shared_ptr<T> loadResource(std::string_view filePath) {
        return as<T>(loadResourceAsset(filePath, [](const AssetPtr& a) { return isA<T>(a); }));
    }
    // The streaming-assets lookup (the hot-fix bundle first).
    template <class T>
    static std::shared_ptr<T> loadAssets(std::string_view filePath) {
        return as<T>(loadAssetsAsset(filePath, [](const AssetPtr& a) { return isA<T>(a); }));
    }
    template <class T>
    static std::shared_ptr<T> loadRes(ResType resType, std::string_view filePath) {
        switch (resType) {
            case ResType::Resource:
                return loadResource<T>(filePath);
            case ResType::StreamAssets:
                return loadAssets<T>(filePath);
        }
        return nullptr;
    }

    using TextCallback = std::function<void(std::shared_ptr<TextAsset>)>;
    // Asynchronous text lookup (hot-fix bundle first); `callback` runs in a later frame with the text
    // asset or none.
    static void LoadAsync(std::string_view url, TextCallback callback);
    // The first asset of a bundle file, over frames, when it is a text asset; the bundle is unloaded
    // afterwards (keeping the asset).
    static void LoadBundleRes(const std::string& url, TextCallback callback);
    // A built-in text asset over frames.
    static void LoadResAsync(std::string_view url, TextCallback callback);
    // A built-in asset over frames under loadResource's rule: while an asset of the same path and
    // unchanged file is loaded, that one (with a hold of its own) in a later frame, read and decoded
    // once. `done` gets none when the resource is missing.
    static void loadBuiltinAsync(std::string_view url, std::function<void(AssetPtr)> done);

    // Routine: opens the bundle file over frames, takes its main asset as T (else its first asset as
    // T), unloads the bundle keeping the asset and hands it (or none) to `initHandler`. The caller
    // starts the routine.
    template <class T>
    engine::runtime::Routine loadAssetBunle(std::string path,
                                            std::function<void(std::shared_ptr<T>)> initHandler) {
        return loadBundleAsset(
            std::move(path), [](const AssetPtr& a) { return isA<T>(a); },
            [initHandler = std::move(initHandler)](const AssetPtr& a) {
                if (initHandler) initHandler(as<T>(a));
            });
    }

    static std::string getAssetsPath(ResIconType type, std::string_view url);
    static std::string getAssetsPath(ResSoundType type, std::string_view url);
    static std::string getSpineAssetsPath(std::string_view name);
    static std::string getSpineEffectAssetsPath(std::string_view name);

  protected:
    void init() override {}
    // Advances the asynchronous loads; their completions run here.
    void onUpdate() override { store().update(); }

  private:
    using Accept = std::function<bool(const AssetPtr&)>;
    template <class T>
    static bool isA(const AssetPtr& a) {
        return a && a->as<T>() != nullptr;
    }
    template <class T>
    static std::shared_ptr<T> as(const AssetPtr& a) {
        return a ? a->as<T>() : nullptr;
    }
    static AssetPtr getBundleAsset(const std::string& path, std::string_view assetsName,
                                   const Accept& accept);
    static AssetPtr loadResourceAsset(std::string_view filePath, const Accept& accept);
    static AssetPtr loadAssetsAsset(std::string_view filePath, const Accept& accept);
    virtual engine::runtime::Routine loadBundleAsset(std::string path, Accept accept,
                                                     std::function<void(const AssetPtr&)> handler);
};

}  // namespace vell::content

// Asset kinds of the path builder ResMgr::getAssetsPath.
#pragma once

#include "core/SoundType.h"

namespace vell::content {

// Names the kinds of resource a lookup or path can ask for. ResType selects the folder in
// ResMgr::getHotFixPath and the lookup in ResMgr::loadRes, while the icon and sound kinds each
// select a prefix in ResMgr::getAssetsPath.
enum class ResType { Resource = 0, StreamAssets = 1 };

using core::ResSoundType;

// Several kinds share a prefix, such as ItemIcon and ComposeIcon, yet only ItemIcon checks the
// item table first. A kind added without a case in getAssetsPath gets its name back unprefixed.
enum class ResIconType {
    Hero_Image = 0,
    Hero_ImageBg = 1,
    Hero_Spine = 2,
    Hero_Thumb = 3,
    Hero_Icon = 4,
    Hero_Quality = 5,
    HeroTalentIcon = 6,
    HeroHaloIcon = 7,
    ItemIcon = 8,
    BuildeImage = 9,
    ProductIcon = 10,
    MainRolerIcon = 11,
    DungeonBg = 12,
    DungeonIcon = 13,
    ComposeIcon = 14,
    ApparelIcon = 15,
    ApparelMenuIcon = 16,
    ApparelTypeIcon = 17,
    Apparel_Quality = 18,
    SuitIcon = 19,
    SuitBg = 20,
    PetImage = 21,
    PetSpine = 22,
    JourneyImage = 23,
    JourneyBg = 24,
    MainRolerSpineTexture = 25,
    SkillIcon = 26,
    SystemIcon = 27,
    RankingBg = 28,
    ApprenticeBg = 29,
    MainScene = 30,
    ArenaBuffIcon = 31,
    ArenaBg = 32,
    EffectUrl = 33,
    Enter_Image = 34,
    Enter_Bg = 35,
    Task_Image = 36,
    Activity_Thumb = 37,
    Activity_MenuIcon = 38,
    VipIcon = 39,
    BuyMoneyIcon = 40,
    UnionBanner = 41,
    UnionBg = 42,
    UnionConstruct = 43,
    UnionPostIcon = 44,
    UnionCreatIcon = 45,
    Bg = 46,
    ThumbImage = 47,
    PetParadise = 48,
    Merge = 49,
    ChannelIcon = 50,
};

}  // namespace vell::content

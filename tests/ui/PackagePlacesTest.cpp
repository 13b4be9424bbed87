/*
 * Checks table rows against the built-in packages, one test run per row. Each run loads the
 * packages, creates the row's component, follows the child path down from it and then reads the
 * prefix of the expectation to choose the check. References to items are turned into URLs through
 * the loaded packages, so loading has to come before any lookup. The table at the end supplies the
 * rows, and the naming function turns each row into a readable test name when the tests are
 * registered.
 */
#include <memory>
#include <string_view>

#include "engine/ui/Component.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "tests/ui/PackagePlaces.h"
#include "ui/bindings/BuiltinPackages.h"

namespace packagetest {

// GoogleTest accepts only letters, digits and underscores in these names and wants each one unique
// within an instantiation. Component and path alone make the name of an item, list, kind or "*"
// row, so two such rows for the same child would clash.
std::string placeName(const ::testing::TestParamInfo<Place>& info) {
    // For the row game/HeroPetSlotItem with path mc_pet.loader_img this starts as
    // "game/HeroPetSlotItem_mc_pet.loader_img" and ends as
    // "game_HeroPetSlotItem_mc_pet_loader_img".
    std::string name = std::string(info.param.component) + "_" + info.param.path;
    // A text place row is named by its variable too: one text may have several.
    if (const std::string_view must = info.param.must; must.starts_with("{"))
        name += "_" + std::string(must.substr(1, must.find('=') - 1));
    // So is a controller or a transition row by its name.
    if (const std::string_view must = info.param.must;
        must.starts_with("controller:") || must.starts_with("transition:"))
        name += "_" + std::string(must.substr(must.find(':') + 1));
    // Runs last so that the added suffixes are covered as well. Only these two separators are
    // replaced; any other character outside letters, digits and underscores would stay in the
    // name, so rows must not use one.
    for (char& c : name)
        if (c == '/' || c == '.') c = '_';
    return name;
}

namespace {

// The item's URL, or "" when no loaded package holds it.
std::string urlOf(engine::ui::Ui& ui, std::string_view ref) {
    // "common/ItemMc" has its slash at 6 and splits into "common" and "ItemMc". The reference
    // needs a slash: without one, slash + 1 wraps to 0 and the whole text is used for both parts.
    const auto slash = ref.find('/');
    // Searches only what has been loaded into this ui, so the result depends on the packages added
    // before the call.
    const auto* item = ui.packages().item(ref.substr(0, slash), ref.substr(slash + 1));
    return item ? item->url() : std::string();
}

}  // namespace

// GoogleTest builds a new fixture for each row, so rows share no loaded packages or objects and
// can run alone or in any order.
TEST_P(PackagePlaces, TheShippedPackageHoldsWhatTheWindowsRead) {
    const Place& place = GetParam();
    // All the packages are loaded, not just the one the component is in, because rows cross
    // packages: game/HeroPetSlotItem expects its mc_pet to be an item of common.
    for (auto path : Bnd::builtinPackagePaths())
        ASSERT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    // A view is enough here, as the row's text is a string literal that lives as long as the
    // program.
    const std::string_view ref = place.component;
    const auto slash = ref.find('/');
    // Tested before creation, so that a component missing from the packages is reported by its
    // reference and not as a failed create.
    ASSERT_NE(urlOf(*ui, ref), "") << "no component " << ref;
    // Owns the component and the children below it. The pointer that walks the path is borrowed
    // from this tree, so the object must live until the last check.
    std::unique_ptr<engine::ui::UiObject> object =
        ui->factory().create(ref.substr(0, slash), ref.substr(slash + 1));
    ASSERT_NE(object, nullptr);
    const engine::ui::UiObject* at = object.get();
    std::string_view rest = place.path;
    // Takes one child name per turn. For "mc_title.txt_title" the dot is at 8: the first turn
    // finds mc_title and drops 9 characters, the second finds no dot, looks up txt_title and
    // stops. The loop also ends as soon as a child is missing.
    while (at) {
        const auto dot = rest.find('.');
        // Only a component can be searched for children. If a name in the middle of the path leads
        // to another kind of object, the walk yields null and the path counts as missing.
        const auto* component = at->as<engine::ui::Component>();
        // On the last name there is no dot, and substr with npos then takes all that is left.
        at = component ? component->getChild(rest.substr(0, dot)) : nullptr;
        // Has to stand after the lookup and before the prefix is removed. With no dot, dot + 1
        // wraps to 0, nothing would be removed, and the last name would be searched again below
        // the child just found.
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    // Covers a missing child at any depth; the message gives the whole path, not the step that
    // failed. The branches below rely on this pointer being set.
    ASSERT_NE(at, nullptr) << ref << " has no " << place.path;
    const std::string_view must = place.must;
    // No two of the prefixes tested here can match the same text, so the order of these branches
    // is free. The last branch takes whatever is left as a kind name, so a row with a mistyped
    // prefix fails there instead of being passed over.
    if (must.starts_with("list:@")) {
        const auto* list = at->as<engine::ui::List>();
        ASSERT_NE(list, nullptr) << place.path << " is no list";
        // Six characters, "list:@", are dropped, so "list:@game/HeroSlotItem" looks up
        // game/HeroSlotItem. The list's default item is compared, so the list needs no entries for
        // this check.
        EXPECT_EQ(list->defaultItem(), urlOf(*ui, must.substr(6))) << place.path << " holds no " << must;
    } else if (must.starts_with("@")) {
        // Drops the "@" and resolves the rest to a URL, the form in which the child reports the
        // item it was made from.
        const std::string want = urlOf(*ui, must.substr(1));
        // An item that is not in the packages fails here with its own message, before its empty
        // URL can be compared with the child's.
        ASSERT_NE(want, "") << "no item " << must;
        // Compares the item itself and not the child's name, so a child that keeps its name but is
        // made from another item fails.
        EXPECT_EQ(at->resourceUrl(), want) << place.path << " is no " << must;
    } else if (must.starts_with("{")) {
        const auto* text = at->as<engine::ui::TextField>();
        ASSERT_NE(text, nullptr) << place.path << " is no text";
        // Cuts the variable out of the braces: in "{count=}" the equals sign is at 6, so five
        // characters from position 1 give "count". The raw text is printed on failure to show
        // which places it does have.
        EXPECT_TRUE(text->hasPlace(must.substr(1, must.find('=') - 1)))
            << place.path << " \"" << text->rawText() << "\" has no place " << must;
    } else if (must.starts_with("controller:") || must.starts_with("transition:")) {
        // The controller or transition is looked up on the object at the end of the path itself,
        // so the path must lead to the component that holds it, not to a child that it affects.
        const auto* component = at->as<engine::ui::Component>();
        ASSERT_NE(component, nullptr) << place.path << " is no component";
        // Both prefixes end at the first colon, so one cut serves both: "controller:cType" has it
        // at 10 and leaves "cType".
        const auto name = must.substr(must.find(':') + 1);
        // The full expectation is tested again because this branch serves two lookups, and the
        // name alone no longer tells which one is meant.
        EXPECT_TRUE(must.starts_with("controller:") ? component->getController(name) != nullptr
                                                    : component->getTransition(name) != nullptr)
            << place.path << " has no " << must;
    } else if (must != "*") {
        // Needs the exact kind name, such as "loader" for mc_pet.loader_img in
        // game/HeroPetSlotItem. A "*" row does not get here: finding the child was its whole
        // check.
        EXPECT_EQ(engine::ui::toString(at->kind()), must) << place.path;
    }
}

namespace {

// The packages of the first half: common, game, enter, bagpack, shop, clothes, pet, welfare, rank.
const Place kFirstHalf[] = {
    // game, part one
    {"game/ActivityMenuButton", "redPointMc1", "@common/redPointItemMc"},
    {"game/ActivityMenuItem", "redPointMc2", "@common/redPointItemMc"},
    {"game/Game", "red_FixClothes", "@common/RedPointItem"},
    {"game/GameBottomBar", "mc_secSenceRed", "@common/RedPointItem"},
    {"game/ChangeHeadIconView", "CurrentIcon", "@common/HeadIcomMc"},
    {"game/HeroInfoViewUI", "mc_hero", "@common/HeroPetLoaderMc"},
    {"game/HeroInfoViewUI", "mc_imageBg", "@common/BigImageLoader"},
    {"game/HaloItemMc", "mc_imageBg", "@common/BigImageLoader"},
    {"game/HeroDetailInfoUI", "mc_title", "@common/TitleMc"},
    {"game/HeroDetailInfoUI", "mc_title.txt_title", "text"},
    {"game/HeroDispatchViewUI", "mc_title", "@common/TitleMc"},
    {"game/HeroDispatchViewUI", "mc_title.txt_title", "text"},
    {"game/HeroHaloContainer", "mc_title", "@common/TitleMc"},
    {"game/HeroHaloContainer", "mc_title.txt_title", "text"},
    {"game/GiveItemToHeroView", "mc_heroIcon", "@common/HeroIconItem"},
    {"game/HeroDispatchViewUI", "mc_item", "@common/HeroIconItem"},
    {"game/HeroPetItem", "com_heroItem", "@common/HeroIconItem"},
    {"game/HaloItemMc", "mc_cost", "@common/ItemMc"},
    {"game/HaloItemMc", "mc_heroImage0", "@common/HeroImageMc"},
    {"game/HaloItemMc", "mc_heroImage1", "@common/HeroImageMc"},
    {"game/HaloItemMc", "mc_heroImage2", "@common/HeroImageMc"},
    {"game/HaloItemMc", "mc_heroImage3", "@common/HeroImageMc"},
    {"game/HaloItemMc", "mc_heroImage4", "@common/HeroImageMc"},
    {"game/ExchangeDiamonView", "compDes", "@common/NeedItemMc"},
    {"game/BuildUpStarView", "btn_up", "@common/btn_yellow_Big_Item"},
    {"game/HeroPetButtonBar", "btn_show", "@common/btn_blue_big"},
    {"game/CreateBuildeUI", "list_hero", "list:@game/HeroSlotItem"},
    {"game/GiveItemToHeroView", "list", "list:@game/HeroSkillItem"},
    {"game/HeroPetLineItem", "list_pets", "list:@game/HeroPetSlotItem"},
    {"game/HeroDispatchViewUI", "list_card", "list:@common/HeroDispatchCard"},
    {"game/HeroDispatchViewUI", "list_txt", "list:@common/HeroDispatchCardText"},
    {"game/HeadListItem", "list_head", "list:@common/HeadIconItem"},
    {"game/ExchangeDiamonView", "list_compose", "list:@common/NeedItemMc"},
    {"common/PlayerInfoViewUI", "btn_copyNum", "@game/CopyNum"},
    // game, part two
    {"game/HeroPetSlotItem", "mc_pet", "@common/PetLoader"},
    {"game/HeroPetSlotItem", "mc_pet.loader_img", "loader"},
    {"game/HeroSlotItem", "mc_img", "@common/HeroIconItem"},
    {"game/MainRolerRewardItem", "itemIcon", "@common/HeroIconItem"},
    {"game/HeroSkillItem", "mc_item", "@common/ItemMc"},
    {"game/SkillItem", "mc_item", "@common/ItemMc"},
    {"game/TalentMc", "mc_item", "@common/ItemMc"},
    {"game/UpLevelTalentItem", "mc_item", "@common/ItemMc"},
    {"game/HeroTalentUI", "mc_item", "@common/ItemMc"},
    {"game/HeroSkillsLevelUpView", "loader_needItem", "@common/ItemMc"},
    {"game/HeroTalentUI", "mc_title", "@common/TitleMc"},
    {"game/HeroUpGradeStarUI", "mc_title", "@common/TitleMc"},
    {"game/MainRolerUpGradeUI", "mc_title", "@common/TitleMc"},
    {"game/HeroUpGradeStarUI", "mc_heroImage", "@common/HeroMaskLoader"},
    {"game/MainRolerUpGradeUI", "mc_heroImage", "@common/HeroMaskLoader"},
    {"game/HeroUpGradeStarSuccessUI", "heroImgMc", "@common/HeroMaskLoader"},
    {"game/HeroUpGradeStarUI", "mc_heroImageBg", "@common/BigImageLoader"},
    {"game/MainRolerUpGradeUI", "mc_heroImageBg", "@common/BigImageLoader"},
    {"game/MainRolerInfoViewUI", "mc_imageBg", "@common/BigImageLoader"},
    {"game/MainScene", "com_bg", "@common/BigImageLoader"},
    {"game/MainRolerInfoViewUI", "mc_hero", "@common/HeroPetLoaderMc"},
    {"game/MainRolerInfoViewUI", "CurrentIcon", "@common/HeadIcomMc"},
    {"game/UserInfoMc", "headIconMc", "@common/HeadIcomMc"},
    {"game/MainRolerInfoViewUI", "mc_effect", "@common/EffectLoader"},
    {"game/MainRolerUpGradeUI", "mc_effect", "@common/EffectLoader"},
    {"game/MainRolerInfoViewUI", "redPointMc", "@common/redPointItemMc"},
    {"game/MainScene", "com_rankName", "@common/BuildNameItem"},
    {"game/MainScene", "com_honorName", "@common/BuildNameItem"},
    {"game/MainScene", "com_unionName", "@common/BuildNameItem"},
    {"game/MainScene", "com_petName", "@common/BuildNameItem"},
    {"game/MainScene", "com_travelName", "@common/BuildNameItem"},
    {"game/MainScene", "com_colledgeName", "@common/BuildNameItem"},
    {"game/MainScene", "com_streetName", "@common/BuildNameItem"},
    {"game/HeroUpGradeStarUI", "list_items", "list:@common/NeedItemMc"},
    // enter
    {"enter/AccountInfoView", "mc_icon", "@common/HeadIcomMc"},
    {"enter/TalkItem", "mc_head", "@common/HeadIcomMc"},
    {"enter/EnterView", "loader_bg", "@common/BigImageLoader"},
    {"enter/CreateNameView", "mc_imageBg", "@common/BigImageLoader"},
    {"enter/EnterView", "mc_spine", "@common/SpineLoader"},
    {"enter/CreateNameView", "mc_spine", "@common/SpineLoader"},
    {"enter/NewBieGuideUI", "mc_hero", "@common/HeroPetLoaderMc"},
    {"enter/LoginView", "titleMc", "@common/TitleMc"},
    {"enter/AchievementInfoView", "itemMc", "@common/NeedItemMc"},
    {"enter/AchievementInfoView", "clotheItem", "@common/ClothesUnitItem"},
    {"enter/TaskDailyItem", "itemMc", "@common/ItemMc"},
    {"enter/TalkItem", "list_honor1", "list:@game/mainHonorItem"},
    {"enter/TalkItem", "list_honor2", "list:@game/mainHonorItem"},
    // bagpack
    {"bagpack/BagItemMc", "mc_item", "@common/ItemMc"},
    {"bagpack/ComposeItem", "itemMc", "@common/ItemMc"},
    {"bagpack/HeroItemButton", "mc_Icon", "@common/heroPotoItem"},
    {"bagpack/HeroUseItem", "heroIcon", "@common/HeroIconItem"},
    {"bagpack/ComposeItemViewUI", "slider", "@common/Slider"},
    {"bagpack/SelectNumForHeroView", "slider", "@common/Slider"},
    {"bagpack/PacksItemDetail", "slider", "@common/Slider"},
    {"bagpack/BagPackViewUI", "list_tab", "list:@bagpack/BagItemLineItem"},
    {"bagpack/BagItemLineItem", "list_item3", "list:@bagpack/BagItemMc"},
    {"bagpack/BagItemLineItem", "list_item4", "list:@bagpack/ComposeItem"},
    {"bagpack/PacksItemDetail", "list_hero", "list:@bagpack/HeroItemButton"},
    {"bagpack/HeroItemUseView", "list_finish", "list:@bagpack/HeroUseItem"},
    // shop
    {"shop/PackageItem", "needItem", "@common/NeedItemMc"},
    {"shop/ShopItem", "itemMc", "@common/ItemMc"},
    {"shop/ShopItem", "btn_buy.mc_item", "@common/UseItemMc"},
    {"shop/priceItem", "mc_item", "@common/ItemMc"},
    {"shop/GiftPackageItem", "list_item", "list:@shop/PackageItem"},
    // clothes
    {"clothes/ClothesItem1", "mc_red", "@common/redPointItemMc"},
    {"clothes/ClothesItem2", "mc_red", "@common/redPointItemMc"},
    {"clothes/FixTabButton", "mc", "@common/redPointItemMc"},
    {"clothes/FixClothesViewUI", "mc_spine", "@common/SpineLoader"},
    {"clothes/ClothesSuitViewUI", "mc_spine", "@common/SpineLoader"},
    {"clothes/FixClothesViewUI", "mc_imageBg", "@common/BigImageLoader"},
    {"clothes/ClothesPackViewUI", "list_unit", "list:@common/ClothesUnitItem"},
    // pet
    {"pet/GetPetRewardUI", "mc_spine", "@common/PetSpineLoader"},
    {"pet/GetPetRewardUI", "mc_spine.spine", "@common/SpineLoader"},
    {"pet/PetDetailUI", "mc_spine", "@common/PetSpineLoader"},
    {"pet/PetDetailUI", "mc_spine.spine", "@common/SpineLoader"},
    {"pet/PetStarUpGradeView", "mc_spine", "@common/PetSpineLoader"},
    {"pet/PetStarUpGradeSuccessView", "mc_spine", "@common/PetSpineLoader"},
    {"pet/petItem", "spine", "@common/PetSpineLoader"},
    {"pet/PetStarUpGradeView", "com_beforeStar", "@game/HeroStarMc"},
    {"pet/PetStarUpGradeView", "com_AfterStar", "@game/HeroStarMc"},
    {"pet/PetStarUpGradeSuccessView", "com_beforeStar", "@game/HeroStarMc"},
    {"pet/PetStarUpGradeSuccessView", "com_AfterStar", "@game/HeroStarMc"},
    {"pet/petItem", "mc_star", "@game/HeroStarMc"},
    {"pet/PetAdoptItem", "mc_img", "@common/PetLoader"},
    {"pet/PetIllustratedtItem", "mc_img", "@common/PetLoader"},
    {"pet/PetAdoptItem", "mc_item", "@common/ItemMc"},
    {"pet/PetStarUpGradeView", "loader_itemImg", "@common/ItemMc"},
    {"pet/PetHoemLoader", "mc_imageBg", "@common/BigImageLoader"},
    // welfare
    {"welfare/WelfareView", "mc_card", "@common/WelfareMonthCardMc"},
    {"welfare/WelfareMenuItem", "itemMc", "@common/ItemMc"},
    {"welfare/PrivilegesItem", "itemMc", "@common/ItemMc"},
    {"welfare/giftpackageItem", "itemMc", "@common/ItemMc"},
    {"welfare/WelfareMenuItem", "mcRed.mc", "@common/RedPointItem"},
    {"welfare/WelfareVipMc", "mc_imageBg", "@common/BigImageLoader"},
    {"welfare/WelfareYearCardMc", "mc_imageBg", "@common/BigImageLoader"},
    {"welfare/WelfareYearCardMc", "heroThumb", "@common/HeroPetLoaderMc"},
    {"welfare/WelfareVipMc", "heroThumb", "@common/HeroMaskLoader"},
    {"welfare/WelfareVipMc", "heroThumb2", "@common/HeroMaskLoader"},
    {"welfare/WelfareVipMc", "img_pet", "@common/PetBigLoader"},
    {"welfare/WelfareVipMc", "btn_recharge", "@common/rechargeButton"},
    {"welfare/WelfareFashionFundMc", "btn_buy", "@common/btn_filletButton"},
    {"welfare/WelfareGrowthFundMc", "btn_buy", "@common/btn_filletButton"},
    {"welfare/GiftShopInfoMc", "btn_buy", "@common/btn_filletButton"},
    {"welfare/GiftPackageEnterView", "btn_goto", "@common/btn_filletButton"},
    {"welfare/FashionRewardItem", "needMc", "@common/NeedItemMc"},
    {"welfare/welfareVipRewardItem", "needItem", "@common/NeedItemMc"},
    {"welfare/GiftShopInfoMc", "list_gift", "list:@common/NeedItemMc"},
    {"welfare/WelfareVipMc", "list_rewards", "list:@welfare/welfareVipRewardItem"},
    {"welfare/WelfareYearCardMc", "list_rewards", "list:@welfare/welfareVipRewardItem"},
    // rank
    {"rank/RandItem", "mc_icon", "@common/HeadIcomMc"},
    {"rank/HallHistroryRankItem", "mc_icon", "@common/HeadIcomMc"},
    {"rank/HallRankItem2", "mc_icon", "@common/HeadIcomMc"},
    {"rank/HallWorshipUI", "mc_headIcon", "@common/HeadIcomMc"},
    {"rank/GameRankMainView", "mc_imageBg", "@common/BigImageLoader"},
    {"rank/HallWorshipUI", "mc_imageBg", "@common/BigImageLoader"},
    {"rank/WorshipUI", "mc_imageBg", "@common/BigImageLoader"},
    {"rank/HallRankUI", "bg", "@common/BigImageLoader"},
    {"rank/HallWorshipUI", "mc_hero", "@common/HeroPetLoaderMc"},
    {"rank/WorshipUI", "mc_spine2", "@common/HeroPetLoaderMc"},
    {"rank/talkTipsMc", "mc_icon", "@common/ItemMc"},
    {"rank/talkTipsMc", "mc_icon.loader_img", "loader"},
    {"rank/rankMenu", "mc_spine", "@common/HeroSpineMaskImage"},
    // common
    {"common/TopBarMc", "n85", "*"},
    {"common/PlayerInfoViewUI", "mc_imageBg", "@common/BigImageLoader"},
    {"common/PlayerInfoViewUI", "CurrentIcon", "@common/HeadIcomMc"},
    {"common/ClothingView", "Bg", "@common/BigImageLoader"},
    {"common/HeroMaskLoader", "mc_hero", "@common/HeroImageLoader"},
    {"common/HeroImageLoader", "mc_img", "@common/ImageLoader"},
    {"common/redPointItemMc", "mc", "@common/RedPointItem"},
    {"common/HeroPetLoaderMc", "mc_pet", "@common/PetBigLoader"},
};

}  // namespace

// ValuesIn takes its count from the array, so a new row becomes a test without any other change.
// The group name comes before the suite name, as in FirstHalf/PackagePlaces, and the row's name
// follows the test's, such as game_ActivityMenuButton_redPointMc1. Row names therefore have to
// differ only within this group.
INSTANTIATE_TEST_SUITE_P(FirstHalf, PackagePlaces, ::testing::ValuesIn(kFirstHalf), placeName);

}  // namespace packagetest

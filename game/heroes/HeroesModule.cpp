/*
 * Builds the one description of the heroes and pets area that the UI framework reads: windows,
 * openers, managers, image components, effects and hooks. Two routes lead to a window, the
 * launchers table keyed by a function's name and the dispatch table keyed by a ViewType. Both hold
 * small adapters that unpack the untyped WindowArgs and call a typed show function. Many adapters
 * serve both tables; some windows have a pair, such as openNewHero by id and newHero by name,
 * because the two routes carry different arguments. The hooks lambda fills AreaHooks with
 * callbacks that look up their manager when they are called.
 */
#include "game/heroes/HeroesModule.h"

#include <limits>

#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroDispatchView.h"
#include "game/heroes/HeroGrowthEffects.h"
#include "game/heroes/HeroHaloView.h"
#include "game/heroes/HeroInfoView.h"
#include "game/heroes/HeroIntimacyGiveToView.h"
#include "game/heroes/HeroItemUseView.h"
#include "game/heroes/HeroPetEquipView.h"
#include "game/heroes/HeroSkillsLevelUpView.h"
#include "game/heroes/HeroStarUpGradeView.h"
#include "game/heroes/HeroTalentView.h"
#include "game/heroes/HeroUIView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/LimitedRecruitmentView.h"
#include "game/heroes/PetAdoptViews.h"
#include "game/heroes/PetCottageViews.h"
#include "game/heroes/PetDialogViews.h"
#include "game/heroes/PetStarUpGradeView.h"
#include "game/heroes/SelectNumForHeroView.h"
#include "game/items/BagPackCxtData.h"
#include "model/AreaHooks.h"
#include "model/FigureLoaders.h"
#include "model/HeroDataMgr.h"
#include "model/HeroEffects.h"
#include "model/PetDataMgr.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// Item 0 is read as a ready int32_t. The adapter sits in both tables, so a call by name and a call
// by ViewType::GetNewPet have to pass the pet number in the same form.
void openNewPet(UIMgr& ui, const WindowArgs& args) {
    showGetNewPet(ui, vell::ui::argValue<int32_t>(args, 0));
}

// The id goes through argParsed, the reader that openDispatch uses for numbers arriving as text.
// This adapter has a launcher row but no dispatch row, so within this module the pet detail opens
// by name and not by ViewType::PetDetail.
void openPetDetail(UIMgr& ui, const WindowArgs& args) {
    showPetDetail(ui, vell::ui::argParsed(args, 0));
}

// A hero id and, optionally, the order of the swipe list.
void openHeroInfo(UIMgr& ui, const WindowArgs& args) {
    // The list itself can be null, so it is tested before size(). With one item the shorter
    // overload runs and no order is passed; with two, item 1 is read as a HeroSortType, not as a
    // text.
    if (args && args->size() > 1)
        showHeroInfoView(ui, vell::ui::argParsed(args, 0), vell::ui::argValue<HeroSortType>(args, 1));
    else
        showHeroInfoView(ui, vell::ui::argParsed(args, 0));
}

// The hero id is read with argValue here, while openHeroInfo parses it, so the two are not
// interchangeable for a caller that holds the id as text.
void openHeroDetail(UIMgr& ui, const WindowArgs& args) {
    showHeroDetailInfo(ui, vell::ui::argValue<int32_t>(args, 0));
}

// Two texts (shop id, slot number from 1: an empty slot) or three numbers (shop, slot index, hero).
void openDispatch(UIMgr& ui, const WindowArgs& args) {
    // The number of items alone picks the form; their types are not looked at. A caller that has a
    // slot index must therefore send the hero as a third item as well, or its index is taken for a
    // slot number counted from 1.
    if (args && args->size() == 2) {
        const int32_t shop = vell::ui::argParsed(args, 0);
        const int32_t slot = vell::ui::argParsed(args, 1);
        // The call below passes slot - 1. For the smallest int32_t that subtraction would
        // overflow, which is undefined for signed integers, so this value is refused before it is
        // reached.
        if (slot == std::numeric_limits<int32_t>::min())
            throw vell::ui::WindowArgError("slot number " + std::to_string(slot) + " has no slot before it");
        // Slot numbers count from 1 and slot indexes from 0: the texts "5" and "1" open shop 5 at
        // slot index 0. The last argument is the hero, passed as 0 because the slot is empty.
        showHeroDispatchView(ui, shop, slot - 1, 0);
        return;
    }
    // The slot is already an index here and is passed on unchanged, so 5, 0, 301 opens shop 5 at
    // slot index 0 with hero 301. A null list, or one with a count other than two, also ends up on
    // this path.
    showHeroDispatchView(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1),
                         vell::ui::argValue<int32_t>(args, 2));
}

// By id the window gets a hero and a RewardWindowType but no callback. The by-name counterpart,
// newHero, takes the callback from item 2.
void openNewHero(UIMgr& ui, const WindowArgs& args) {
    showGetNewHeroView(ui, vell::ui::argValue<int32_t>(args, 0),
                       vell::ui::argValue<RewardWindowType>(args, 1), nullptr);
}

void openInclusion(UIMgr& ui, const WindowArgs& args) {
    // Copying the shared pointer keeps the activity alive for the whole call. The pointer may be
    // null, in which case the window gets a default-constructed ActivityInfo instead of a
    // dereferenced null.
    const auto info = vell::ui::argRef<std::shared_ptr<const moraline::ActivityInfo>>(args, 1);
    showSuccessfulInclusionView(ui, vell::ui::argValue<int32_t>(args, 0),
                                info ? *info : moraline::ActivityInfo());
}

// Hero growth: one hero id, or two numbers (hero id and slot, or hero id and condition).
void openHalo(UIMgr& ui, const WindowArgs& args) {
    showHeroHaloView(ui, vell::ui::argValue<int32_t>(args, 0));
}

// Serves both tables, so a script and a typed caller alike pass the hero id as item 0; further
// items are not read.
void openStarUp(UIMgr& ui, const WindowArgs& args) {
    showHeroStarUpGrade(ui, vell::ui::argValue<int32_t>(args, 0));
}

// The result card takes three plain numbers, handed over in the order they arrive. Changing that
// order here would have to be matched by the callers of both routes.
void openStarUpSuccess(UIMgr& ui, const WindowArgs& args) {
    showHeroStarUpGradeSuccess(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1),
                               vell::ui::argValue<int32_t>(args, 2));
}

void openPetEquip(UIMgr& ui, const WindowArgs& args) {
    showHeroPetEquipView(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1));
}

// The argument is an activity type, not an activity id: the window's data looks up the open
// activity of that type and takes the id from it.
void openRecruitment(UIMgr& ui, const WindowArgs& args) {
    showLimitedRecruitmentView(ui, vell::ui::argParsed(args, 0));
}

// By id: a hero id and a condition.
void openRecruitHero(UIMgr& ui, const WindowArgs& args) {
    // Item 1 must hold the enum itself on this route. It is then cast to int32_t because the
    // overloads taking a second argument want either a number or a text; recruitHero reads a plain
    // number instead.
    showLimitedRecruitHeroDetailView(ui, vell::ui::argValue<int32_t>(args, 0),
                                     static_cast<int32_t>(vell::ui::argValue<RecruitConditionType>(args, 1)));
}

// By name: a hero id and a condition, or a hero id and the text of how to obtain the hero.
void recruitHero(UIMgr& ui, const WindowArgs& args) {
    const auto heroId = vell::ui::argParsed(args, 0);
    // The overload is chosen from the type stored in item 1: a std::string means the text of how
    // to obtain the hero, anything else falls through to the numeric condition. The test is exact,
    // so text stored as another type, such as a char pointer, does not count as text.
    if (args && args->size() > 1 && (*args)[1].type() == typeid(std::string)) {
        showLimitedRecruitHeroDetailView(ui, heroId, vell::ui::argRef<std::string>(args, 1));
        return;
    }
    // The condition may be left out; a list holding just the hero id opens the window with
    // condition 0.
    showLimitedRecruitHeroDetailView(ui, heroId,
                                     args && args->size() > 1 ? vell::ui::argValue<int32_t>(args, 1) : 0);
}

// The star-up window and its result card of a pet id.
void openPetStarUp(UIMgr& ui, const WindowArgs& args) {
    // Pet ids are read with argWide, unlike the hero ids in this area, which are read as int32_t.
    showPetStarUpGrade(ui, vell::ui::argWide(args, 0));
}

// By id the pet id has to be stored as std::int64_t. The by-name counterpart, petStarUpSuccess,
// goes through argWide.
void openPetStarUpSuccess(UIMgr& ui, const WindowArgs& args) {
    showPetStarUpGradeSuccess(ui, vell::ui::argValue<std::int64_t>(args, 0));
}

// By id the pet rooms open with their flag false; by name with the flag given.
void openPetCottage(UIMgr& ui, const WindowArgs&) {
    showPetCottage(ui, false);
}

void openRarePetCottage(UIMgr& ui, const WindowArgs&) {
    showRarePetCottage(ui, false);
}

// Item 0 has to be a bool; this is the route to take when the flag must be true, since
// openPetCottage cannot pass it on.
void petCottage(UIMgr& ui, const WindowArgs& args) {
    showPetCottage(ui, vell::ui::argValue<bool>(args, 0));
}

void rarePetCottage(UIMgr& ui, const WindowArgs& args) {
    showRarePetCottage(ui, vell::ui::argValue<bool>(args, 0));
}

void petStarUp(UIMgr& ui, const WindowArgs& args) {
    showPetStarUpGrade(ui, vell::ui::argWide(args, 0));
}

void petStarUpSuccess(UIMgr& ui, const WindowArgs& args) {
    showPetStarUpGradeSuccess(ui, vell::ui::argWide(args, 0));
}

// Item k as a text that may be null (none).
std::optional<std::string> optionalText(const WindowArgs& args, std::size_t k) {
    // An item without a value holds no string to refer to, so it is tested before argRef is asked
    // for one. The result keeps two cases apart: no text at all, and a text that happens to be
    // empty.
    if (!vell::ui::detail::argAt(args, k).has_value()) return std::nullopt;
    return vell::ui::argRef<std::string>(args, k);
}

void openTalent(UIMgr& ui, const WindowArgs& args) {
    showHeroTalentView(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1),
                       vell::ui::argValue<int32_t>(args, 2));
}

// Item 2 goes through optionalText, so a caller with no text still supplies the item but leaves it
// without a value.
void openSkillLevelUp(UIMgr& ui, const WindowArgs& args) {
    showHeroSkillLevelUp(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1),
                         optionalText(args, 2));
}

// Item 1 is an item type: the enum or a plain 32-bit integer.
void openHeroItemUse(UIMgr& ui, const WindowArgs& args) {
    // The item type is read as ItemType and then narrowed to the int32_t that the view takes. The
    // record in item 0 must be present on this route; heroItemUse uses argRecord to cope with nil.
    showHeroItemUseView(ui, vell::ui::argValue<BagItemHeroCxtData>(args, 0),
                        static_cast<int32_t>(vell::ui::argValue<vellGameData::ItemType>(args, 1)));
}

void openSelectNum(UIMgr& ui, const WindowArgs& args) {
    showSelectNumForHeroView(ui, vell::ui::argValue<HeroUseItemCxtData>(args, 0),
                             vell::ui::argValue<int32_t>(args, 1));
}

// By name: a script leaves the records nil.
void heroItemUse(UIMgr& ui, const WindowArgs& args) {
    showHeroItemUseView(ui, vell::ui::argRecord<BagItemHeroCxtData>(args, 0),
                        vell::ui::argValue<int32_t>(args, 1));
}

// Differs from openSelectNum just in how item 0 is read: argRecord accepts the nil that a script
// passes for the record. The number in item 1 is a plain int32_t on both routes.
void selectNum(UIMgr& ui, const WindowArgs& args) {
    showSelectNumForHeroView(ui, vell::ui::argRecord<HeroUseItemCxtData>(args, 0),
                             vell::ui::argValue<int32_t>(args, 1));
}

void intimacyGiveTo(UIMgr& ui, const WindowArgs& args) {
    showHeroIntimacyGiveToView(ui, vell::ui::argValue<int32_t>(args, 0));
}

// The pet id is wide, as in the star-up openers. Like intimacyGiveTo above, this adapter is listed
// under launchers but not under dispatch.
void petPutOffTip(UIMgr& ui, const WindowArgs& args) {
    showHeroPetPutOffTipView(ui, vell::ui::argWide(args, 0));
}

void upLevelIntimacy(UIMgr& ui, const WindowArgs& args) {
    showUpLevelIntimacy(ui, vell::ui::argValue<int32_t>(args, 0));
}

void driverSeat(UIMgr& ui, const WindowArgs& args) {
    showDriverSeat(ui, vell::ui::argValue<int32_t>(args, 0));
}

// Item 2 is a std::function<void()> that is passed on to the window, where openNewHero passes
// nullptr.
void newHero(UIMgr& ui, const WindowArgs& args) {
    showGetNewHeroView(ui, vell::ui::argValue<int32_t>(args, 0),
                       vell::ui::argValue<RewardWindowType>(args, 1),
                       vell::ui::argRef<std::function<void()>>(args, 2));
}

}  // namespace

// A window added to this area needs a row in windows, and a launcher, a dispatch row or both,
// depending on how it is opened. The two names with overloaded show functions, showHeroInfoView
// and showLimitedRecruitHeroDetailView, spell out their argument forms by hand. Where the routes
// differ, launchers must get the by-name adapter and dispatch the by-id one.
const vell::ui::FeatureModule& heroesModule() {
    // A function-local static: the tables are built once, on the first call, and later calls
    // return a reference to the same object. The designated initializers must follow the order in
    // which FeatureModule declares its fields.
    static const vell::ui::FeatureModule module{
        .name = "heroes",
        .windows =
            {
                VELL_WINDOW_ROW(HeroUIView, ViewType::Hero),
                VELL_WINDOW_ROW(HeroStarUpGradeView, ViewType::HeroStarUpGrade),
                VELL_WINDOW_ROW(HeroStarUpGradeSucView, ViewType::HeroStarUpGradeSuccess),
                VELL_WINDOW_ROW(HeroInfoView, ViewType::HeroInfo),
                VELL_WINDOW_ROW(HeroDetailInfoView, ViewType::HeroDetailInfo),
                VELL_WINDOW_ROW(HeroHaloView, ViewType::HeroHalo),
                VELL_WINDOW_ROW(HeroDispatchView, ViewType::HeroDispatch),
                VELL_WINDOW_ROW(HeroIntimacyGiveToView, ViewType::HeroIntimacyGiveTo),
                VELL_WINDOW_ROW(HeroTalentView, ViewType::HeroTalent),
                VELL_WINDOW_ROW(PetCottageUIView, ViewType::Pet),
                VELL_WINDOW_ROW(RarePetCottageUIView, ViewType::RarePet),
                VELL_WINDOW_ROW(GetNewPetUIView, ViewType::GetNewPet),
                VELL_WINDOW_ROW(PetAdoptUIView, ViewType::PetAdopt),
                VELL_WINDOW_ROW(PetStarUpGradeView, ViewType::PetStarUpGrade),
                VELL_WINDOW_ROW(PetStarUpGradeSuccessView, ViewType::PetStarUpGradeSuccess),
                VELL_WINDOW_ROW(PetIllustratedUIView, ViewType::PetIllustrate),
                VELL_WINDOW_ROW(PetDetailUIView, ViewType::PetDetail),
                VELL_WINDOW_ROW(HeroSkillsLevelUpView, ViewType::HeroSkillLevelUp),
                VELL_WINDOW_ROW(HeroPetEquipView, ViewType::HeroPetEquip),
                VELL_WINDOW_ROW(RewardGetNewHeroView, ViewType::RewardGetNewHero),
                VELL_WINDOW_ROW(HeroItemUseView, ViewType::HeroItemUse),
                VELL_WINDOW_ROW(SelectNumForHeroView, ViewType::SelectNumForHero),
                VELL_WINDOW_ROW(HeroPetPutOffTipsView, ViewType::HeroPetPutOffTips),
                VELL_WINDOW_ROW(SuccessfulInclusionView, ViewType::SuccessfulInclusion),
                VELL_WINDOW_ROW(LimitedRecruitmentView, ViewType::LimitedRecruitment),
                VELL_WINDOW_ROW(LimitedRecruitHeroDetailView, ViewType::LimitedRecruitHeroDetail),
            },
        .launchers =
            {
                VELL_LAUNCHER(showGetNewPet, openNewPet),
                VELL_LAUNCHER(showPetDetail, openPetDetail),
                VELL_LAUNCHER(showHeroList, launch<&vell::ui::showHeroList>),
                VELL_LAUNCHER(showMainHero, launch<&vell::ui::showMainHero>),
                {"showHeroInfoView", openHeroInfo,
                 VELL_LAUNCHER_FORMS(VELL_FORM(showHeroInfoView, int32_t),
                                     VELL_FORM(showHeroInfoView, int32_t, ::HeroSortType))},
                VELL_LAUNCHER(showHeroDetailInfo, openHeroDetail),
                VELL_LAUNCHER(showHeroDispatchView, openDispatch),
                VELL_LAUNCHER(showGetNewHeroView, newHero),
                VELL_LAUNCHER(showHeroHaloView, openHalo),
                VELL_LAUNCHER(showHeroStarUpGrade, openStarUp),
                VELL_LAUNCHER(showHeroStarUpGradeSuccess, openStarUpSuccess),
                VELL_LAUNCHER(showHeroPetEquipView, openPetEquip),
                VELL_LAUNCHER(showLimitedRecruitmentView, openRecruitment),
                {"showLimitedRecruitHeroDetailView", recruitHero,
                 VELL_LAUNCHER_FORMS(
                     VELL_FORM(showLimitedRecruitHeroDetailView, int32_t, int32_t),
                     VELL_FORM(showLimitedRecruitHeroDetailView, int32_t, const std::string&))},
                VELL_LAUNCHER(showPetCottage, petCottage),
                VELL_LAUNCHER(showRarePetCottage, rarePetCottage),
                VELL_LAUNCHER(showPetAdot, launch<&vell::ui::showPetAdot>),
                VELL_LAUNCHER(showPetIllustrated, launch<&vell::ui::showPetIllustrated>),
                VELL_LAUNCHER(showPetStarUpGrade, petStarUp),
                VELL_LAUNCHER(showPetStarUpGradeSuccess, petStarUpSuccess),
                VELL_LAUNCHER(showUpLevelIntimacy, upLevelIntimacy),
                VELL_LAUNCHER(showDriverSeat, driverSeat),
                VELL_LAUNCHER(showHeroTalentView, openTalent),
                VELL_LAUNCHER(showHeroSkillLevelUp, openSkillLevelUp),
                VELL_LAUNCHER(showHeroIntimacyGiveToView, intimacyGiveTo),
                VELL_LAUNCHER(showHeroPetPutOffTipView, petPutOffTip),
                VELL_LAUNCHER(showHeroItemUseView, heroItemUse),
                VELL_LAUNCHER(showSelectNumForHeroView, selectNum),
                VELL_LAUNCHER(showSuccessfulInclusionView, openInclusion),
            },
        .dispatch =
            {
                {ViewType::GetNewPet, openNewPet},
                {ViewType::Hero, launch<&vell::ui::showHeroList>},
                {ViewType::HeroInfo, openHeroInfo},
                {ViewType::HeroDetailInfo, openHeroDetail},
                {ViewType::HeroDispatch, openDispatch},
                {ViewType::RewardGetNewHero, openNewHero},
                {ViewType::SuccessfulInclusion, openInclusion},
                {ViewType::HeroHalo, openHalo},
                {ViewType::HeroStarUpGrade, openStarUp},
                {ViewType::HeroStarUpGradeSuccess, openStarUpSuccess},
                {ViewType::HeroPetEquip, openPetEquip},
                {ViewType::LimitedRecruitment, openRecruitment},
                {ViewType::LimitedRecruitHeroDetail, openRecruitHero},
                {ViewType::Pet, openPetCottage},
                {ViewType::RarePet, openRarePetCottage},
                {ViewType::PetAdopt, launch<&vell::ui::showPetAdot>},
                {ViewType::PetIllustrate, launch<&vell::ui::showPetIllustrated>},
                {ViewType::PetStarUpGrade, openPetStarUp},
                {ViewType::PetStarUpGradeSuccess, openPetStarUpSuccess},
                {ViewType::HeroTalent, openTalent},
                {ViewType::HeroSkillLevelUp, openSkillLevelUp},
                {ViewType::HeroItemUse, openHeroItemUse},
                {ViewType::SelectNumForHero, openSelectNum},
            },
        .managers =
            {
                VELL_MANAGER_ROW(HeroDataMgr),
                VELL_MANAGER_ROW(PetDataMgr),
            },
        .components =
            {
                vell::ui::componentRow<PetLoader>(Bnd::common::UIPetBigLoader::URL),
                vell::ui::componentRow<HeroLoader>(Bnd::common::UIHeroImageLoader::URL),
                vell::ui::componentRow<HeroPetLoader>(Bnd::common::UIHeroPetLoaderMc::URL),
            },
        .effects =
            {
                vell::ui::EffectRow{vell::ui::EffectType::HeroUpLevel,
                                    [] { return vell::ui::UIEffectBase::create<HeroUpLevelEffect>(); }},
                vell::ui::EffectRow{vell::ui::EffectType::HeroAddIntimacy,
                                    [] { return vell::ui::UIEffectBase::create<HeroAddIntimacyEffect>(); }},
                vell::ui::EffectRow{vell::ui::EffectType::HeroTalentUpLevel,
                                    [] { return vell::ui::UIEffectBase::create<HeroTalentUpLevelEffect>(); }},
                vell::ui::EffectRow{vell::ui::EffectType::HeroStarUp,
                                    [] { return vell::ui::UIEffectBase::create<HeroStarUpEffect>(); }},
                vell::ui::EffectRow{vell::ui::EffectType::HeroHaloUpLevel,
                                    [] { return vell::ui::UIEffectBase::create<HeroHaloUpLevelEffect>(); }},
                vell::ui::EffectRow{vell::ui::EffectType::PetUpStar,
                                    [] { return vell::ui::UIEffectBase::create<PetUpStarEffect>(); }},
            },
        .hooks =
            [](vell::ui::FeatureHooks&) {
                // The FeatureHooks parameter is not used; these hooks go to the AreaHooks object
                // that is current when the lambda runs. Assigning them replaces whatever was set
                // there before.
                AreaHooks& areas = AreaHooks::current();
                // The manager is looked up at each call rather than captured, so the hook works
                // whenever the manager comes into being. Until then the count is 0.
                areas.heroCount = [] {
                    const HeroDataMgr* heroes = HeroDataMgr::getInstance();
                    return heroes ? heroes->getHeroNums() : 0;
                };
                // Nothing is shown when there is no UIMgr at the time of the call, and the caller
                // is not told. The window type is fixed to NewHero and no callback is passed.
                areas.showNewHero = [](std::int32_t heroId) {
                    if (auto* ui = vell::ui::UIMgr::getInstance())
                        showGetNewHeroView(*ui, heroId, RewardWindowType::NewHero, nullptr);
                };
                areas.showNewPet = [](std::int32_t petNo) {
                    if (auto* ui = vell::ui::UIMgr::getInstance()) showGetNewPet(*ui, petNo);
                };
                // The item is passed on by reference within the same call; this lambda captures
                // nothing, so it does not extend the item's lifetime.
                areas.showHeroItemUse = [](const BagItemHeroCxtData& item, std::int32_t itemType) {
                    if (auto* ui = vell::ui::UIMgr::getInstance()) showHeroItemUseView(*ui, item, itemType);
                };
            },
    };
    return module;
}

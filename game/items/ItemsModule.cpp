/*
 * Registers the items, rewards and clothes area with the UI framework through one FeatureModule
 * that ties together windows, launchers, a dispatch table, components, effects and hooks. A
 * request comes in either by window type through the dispatch table or by launcher name, and both
 * carry their arguments as an untyped array read by position. The small adapters here unpack that
 * array and call the matching show function, so slot numbers and value types are a contract with
 * the callers. Some adapters serve both routes; others come in two forms because a named call
 * accepts more argument shapes.
 */
#include "game/items/ItemsModule.h"

#include "game/items/BagPackUIView.h"
#include "game/items/ComposeItemView.h"
#include "game/items/GetNewSuitView.h"
#include "game/items/GetRewardView.h"
#include "game/items/ItemAddEffect.h"
#include "game/items/ItemDetailView.h"
#include "game/items/ItemDialogViews.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/NoEnoughItemView.h"
#include "game/items/PacksItemDetail.h"
#include "game/items/dress/ClothesItemDetailUIView.h"
#include "game/items/dress/ClothesPackUIView.h"
#include "game/items/dress/ClothesSuitView.h"
#include "game/items/dress/ClothingView.h"
#include "game/items/dress/FashionAddtionEffect.h"
#include "game/items/dress/FixClothesUIView.h"
#include "model/AreaHooks.h"
#include "model/BagDataMgr.h"
#include "model/Data.h"
#include "net/messages/login.pb.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// The reward list of the window's arguments (none shows an empty pop-up).
void openReward(UIMgr& ui, const WindowArgs& args) {
    // The slot holds a shared pointer to the message, not the message itself, so the fallback
    // below also covers a null pointer.
    const auto list = vell::ui::argRef<std::shared_ptr<const moraline::RewardListMsg>>(args, 0);
    showRewardsItemView(ui, list ? *list : moraline::RewardListMsg());
}

// The item id of the arguments; a malformed array is logged by the dispatcher and opens nothing.
void openCompose(UIMgr& ui, const WindowArgs& args) {
    showComposeItemView(ui, vell::ui::argWide(args, 0));
}

// Slot 0 is asked for as an int64_t here, while the named route in notEnough reads it through
// argWide; keep that difference in mind when changing what callers pass.
void openNotEnough(UIMgr& ui, const WindowArgs& args) {
    showNotEnoughRes(ui, vell::ui::argValue<std::int64_t>(args, 0));
}

// (item id, needed amount, title, tips, confirm callback).
void openSureUse(UIMgr& ui, const WindowArgs& args) {
    // The callback sits in slot 4 of this five-argument form, and sureUse relies on that layout
    // when it hands its shorter calls over.
    showSureUseItemVeiw(ui, vell::ui::argValue<std::int32_t>(args, 0), vell::ui::argRef<std::string>(args, 1),
                        vell::ui::argRef<std::string>(args, 2), vell::ui::argRef<std::string>(args, 3),
                        vell::ui::argRef<vell::core::Callback<>>(args, 4));
}

// (item id, returned amount, title, tips, OK callback); an empty amount shows none.
void openReturnItem(UIMgr& ui, const WindowArgs& args) {
    // The amount travels as text, so "0" is still passed on as an amount and just the empty text
    // becomes nullopt.
    const auto amount = vell::ui::argRef<std::string>(args, 1);
    showReturnItemView(ui, vell::ui::argValue<std::int32_t>(args, 0),
                       amount.empty() ? std::nullopt : std::optional<std::string>(amount),
                       vell::ui::argRef<std::string>(args, 2), vell::ui::argRef<std::string>(args, 3),
                       vell::ui::argRef<vell::core::Callback<>>(args, 4));
}

// Serves both the RewardBoxInfo dispatch entry and the launcher showRewardBoxInfolView, so a
// change to slot 0 touches both kinds of caller. A null list opens the view with an empty one.
void openRewardBox(UIMgr& ui, const WindowArgs& args) {
    const auto list = vell::ui::argRef<std::shared_ptr<const std::vector<ActiveRewardData>>>(args, 0);
    showRewardBoxInfolView(ui, list ? *list : std::vector<ActiveRewardData>{});
}

// The window-type route reads just the suit id; a list of ids in slot 1 is picked up by newSuit,
// the named form.
void openNewSuit(UIMgr& ui, const WindowArgs& args) {
    showGetNewSuitView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// By id: (item id) shows the owned count; (item id, flag) as the flag says.
void openClothesDetail(UIMgr& ui, const WindowArgs& args) {
    // The size is checked first because a missing flag must mean true: {500} shows the owned
    // count, {500, false} hides it.
    const bool show = args && args->size() > 1 ? vell::ui::argValue<bool>(args, 1) : true;
    showClothesItemDetailView(ui, vell::ui::argValue<std::int32_t>(args, 0), show);
}

// By name the item id and the flag may also be numbers' texts.
void clothesDetail(UIMgr& ui, const WindowArgs& args) {
    bool show = true;
    // Without a second argument the flag keeps its default of true, as in openClothesDetail.
    if (args && args->size() > 1) {
        const auto& flag = (*args)[1];
        // The pointer form of any_cast yields null for another type instead of throwing, which
        // lets a number or its text fall through to argParsed: a flag of 1 or "1" shows the count,
        // 0 or "0" does not.
        if (const auto* b = std::any_cast<bool>(&flag))
            show = *b;
        else
            show = vell::ui::argParsed(args, 1) != 0;
    }
    showClothesItemDetailView(ui, vell::ui::argParsed(args, 0), show);
}

// Used by the dispatch table and by the launcher showClothesSuitView alike, with the item id in
// slot 0.
void openClothesSuit(UIMgr& ui, const WindowArgs& args) {
    showClothesSuitView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// Also shared by both routes; the launcher name showClothinglView and the window type Clothing end
// here.
void openClothing(UIMgr& ui, const WindowArgs& args) {
    showClothinglView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// k counts from zero, so hasItem(args, 5) asks for at least six arguments. A null array answers
// false, which makes indexing slot k fine after a true result.
bool hasItem(const WindowArgs& args, std::size_t k) {
    return args && args->size() > k;
}

// By name: the launchers' own arguments, overloads told apart by their count or kind.
void sureUse(UIMgr& ui, const WindowArgs& args) {
    using vell::ui::argRef;
    // Six arguments mean the overload with a fourth text, which moves the callback from slot 4 to
    // slot 5. The longer form has to be tested first, since a six-argument call read as the short
    // one would look for its callback in a text slot.
    if (hasItem(args, 5)) {
        showSureUseItemVeiw(ui, vell::ui::argValue<std::int32_t>(args, 0), argRef<std::string>(args, 1),
                            argRef<std::string>(args, 2), argRef<std::string>(args, 3),
                            argRef<std::string>(args, 4), argRef<vell::core::Callback<>>(args, 5));
        return;
    }
    openSureUse(ui, args);
}

// Reached by name, as UseItem has no dispatch entry in the module. The callback in slot 1 takes a
// long, unlike the argument-free callback of the sure-use window.
void useItem(UIMgr& ui, const WindowArgs& args) {
    showUseItemView(ui, vell::ui::argValue<std::int32_t>(args, 0),
                    vell::ui::argRef<vell::core::Callback<long>>(args, 1));
}

// The launcher name covers two overloads with the same number of arguments, so the stored type of
// slot 0 decides between them; the callback is in slot 1 for both.
void selecteItem(UIMgr& ui, const WindowArgs& args) {
    const auto callback = vell::ui::argRef<vell::core::Callback<long>>(args, 1);
    // The stored type must be exactly std::int32_t to choose the overload by ItemType. The
    // hasItems test comes first because it guards the access to slot 0.
    if (vell::ui::hasItems(args) && (*args)[0].type() == typeid(std::int32_t)) {
        showSelecteItem(ui, vell::ui::argValue<vellGameData::ItemType>(args, 0), callback);
        return;
    }
    // Other contents of slot 0 are read as a shared list of item rows, and a null list becomes an
    // empty one, so the window is still asked to open.
    const auto rows = vell::ui::argRef<std::shared_ptr<const std::vector<vellGameData::TC_ITEM>>>(args, 0);
    showSelecteItem(ui, rows ? *rows : std::vector<vellGameData::TC_ITEM>{}, callback);
}

// Slots are the item id, a Vec2 and a ToolTipDir, in that order; ItemDetail has no dispatch entry,
// so this is its route within the module.
void itemDetail(UIMgr& ui, const WindowArgs& args) {
    showItemDetailView(ui, vell::ui::argValue<std::int32_t>(args, 0),
                       vell::ui::argValue<engine::runtime::Vec2>(args, 1),
                       vell::ui::argValue<ToolTipDir>(args, 2));
}

// Three overloads share the name: the list alone, the list with a text, and the list with a
// function. The count is checked before the type of slot 1, which may not exist.
void rewards(UIMgr& ui, const WindowArgs& args) {
    const auto list = vell::ui::argMessage<moraline::RewardListMsg>(args, 0);
    if (!hasItem(args, 1)) return showRewardsItemView(ui, list);
    // typeid matches the exact stored type, so the text has to be boxed as std::string; a string
    // literal put into the array would be taken for the function case below.
    if ((*args)[1].type() == typeid(std::string))
        return showRewardsItemView(ui, list, vell::ui::argRef<std::string>(args, 1));
    showRewardsItemView(ui, list, vell::ui::argRef<std::function<void()>>(args, 1));
}

// Reads the list alone: a second argument, which rewards would act on, is ignored here.
void rewardsMax(UIMgr& ui, const WindowArgs& args) {
    showRewardsItemView_Max(ui, vell::ui::argMessage<moraline::RewardListMsg>(args, 0));
}

// The presence of slot 1 picks the overload, not its contents: a null id list still calls the
// two-argument form, with an empty vector.
void newSuit(UIMgr& ui, const WindowArgs& args) {
    const auto suit = vell::ui::argValue<std::int32_t>(args, 0);
    if (!hasItem(args, 1)) return showGetNewSuitView(ui, suit);
    const auto ids = vell::ui::argRef<std::shared_ptr<const std::vector<std::int32_t>>>(args, 1);
    showGetNewSuitView(ui, suit, ids ? *ids : std::vector<std::int32_t>{});
}

// Reads slot 0 the same way as openCompose, so a compose request behaves alike by name and by
// window type.
void compose(UIMgr& ui, const WindowArgs& args) {
    showComposeItemView(ui, vell::ui::argWide(args, 0));
}

void notEnough(UIMgr& ui, const WindowArgs& args) {
    showNotEnoughRes(ui, vell::ui::argWide(args, 0));
}

}  // namespace

// Builds the module on the first call and returns the same object from then on, so callers may
// keep the reference.
const vell::ui::FeatureModule& itemsModule() {
    // The sections are designated initializers and must stay in the order in which FeatureModule
    // declares its fields. SelecteItem, UseItem and ItemDetail have a window row and a launcher
    // but no dispatch entry. Launchers with several overloads spell out their forms, and those
    // lists must agree with the slots the adapter reads. The ItemAdd and GetReward effects both
    // create an ItemAddEffect.
    static const vell::ui::FeatureModule module{
        .name = "items",
        .windows =
            {
                VELL_WINDOW_ROW(SureUseItemView, ViewType::SureUseItem),
                VELL_WINDOW_ROW(BagPackUIView, ViewType::Bag),
                VELL_WINDOW_ROW(GetRewardView, ViewType::GetReward),
                VELL_WINDOW_ROW(ComposeItemView, ViewType::ComposeItem),
                VELL_WINDOW_ROW(FixClothesUIView, ViewType::FixClothes),
                VELL_WINDOW_ROW(ClothesPackUIView, ViewType::ClothesPack),
                VELL_WINDOW_ROW(ClothesItemDetailUIView, ViewType::ClothesItemDetail),
                VELL_WINDOW_ROW(ClothesSuitView, ViewType::ClothesSuit),
                VELL_WINDOW_ROW(SelectedItemView, ViewType::SelecteItem),
                VELL_WINDOW_ROW(UseItemView, ViewType::UseItem),
                VELL_WINDOW_ROW(NoEnoughItemView, ViewType::NotEnoughRes),
                VELL_WINDOW_ROW(ReturnItemView, ViewType::ReturnItem),
                VELL_WINDOW_ROW(ClothingView, ViewType::Clothing),
                VELL_WINDOW_ROW(GetNewSuitView, ViewType::GetNewSuit),
                VELL_WINDOW_ROW(ItemDetailView, ViewType::ItemDetail),
                VELL_WINDOW_ROW(RewardBoxInfoView, ViewType::RewardBoxInfo),
            },
        .launchers =
            {
                VELL_LAUNCHER(showItemPack, vell::ui::launch<&vell::ui::showItemPack>),
                VELL_LAUNCHER(showComposeItemView, compose),
                VELL_LAUNCHER(showNotEnoughRes, notEnough),
                VELL_LAUNCHER(showRewardBoxInfolView, openRewardBox),
                VELL_LAUNCHER(showFixClothesView, vell::ui::launch<&vell::ui::showFixClothesView>),
                VELL_LAUNCHER(showClothPackView, vell::ui::launch<&vell::ui::showClothPackView>),
                VELL_LAUNCHER(showClothesSuitView, openClothesSuit),
                VELL_LAUNCHER(showClothinglView, openClothing),
                VELL_LAUNCHER(showClothesItemDetailView, clothesDetail),
                VELL_LAUNCHER(showSkinPeeler, vell::ui::launch<&vell::ui::showSkinPeeler>),
                {"showSureUseItemVeiw", sureUse,
                 VELL_LAUNCHER_FORMS(
                     VELL_FORM(showSureUseItemVeiw, int32_t, const std::string&, const std::string&,
                               const std::string&, vell::core::Callback<>),
                     VELL_FORM(showSureUseItemVeiw, int32_t, const std::string&, const std::string&,
                               const std::string&, const std::string&, vell::core::Callback<>))},
                VELL_LAUNCHER(showReturnItemView, openReturnItem),
                VELL_LAUNCHER(showUseItemView, useItem),
                {"showSelecteItem", selecteItem,
                 VELL_LAUNCHER_FORMS(
                     VELL_FORM(showSelecteItem, vellGameData::ItemType, vell::core::Callback<long>),
                     VELL_FORM(showSelecteItem, const std::vector<vellGameData::TC_ITEM>&,
                               vell::core::Callback<long>))},
                VELL_LAUNCHER(showItemDetailView, itemDetail),
                {"showRewardsItemView", rewards,
                 VELL_LAUNCHER_FORMS(
                     VELL_FORM(showRewardsItemView, const moraline::RewardListMsg&),
                     VELL_FORM(showRewardsItemView, const moraline::RewardListMsg&, std::function<void()>),
                     VELL_FORM(showRewardsItemView, const moraline::RewardListMsg&, const std::string&))},
                VELL_LAUNCHER(showRewardsItemView_Max, rewardsMax),
                {"showGetNewSuitView", newSuit,
                 VELL_LAUNCHER_FORMS(VELL_FORM(showGetNewSuitView, int32_t),
                                     VELL_FORM(showGetNewSuitView, int32_t, const std::vector<int32_t>&))},
            },
        .dispatch =
            {
                {ViewType::GetReward, openReward},
                {ViewType::GetNewSuit, openNewSuit},
                {ViewType::Bag, vell::ui::launch<&vell::ui::showItemPack>},
                {ViewType::ComposeItem, openCompose},
                {ViewType::NotEnoughRes, openNotEnough},
                {ViewType::SureUseItem, openSureUse},
                {ViewType::ReturnItem, openReturnItem},
                {ViewType::RewardBoxInfo, openRewardBox},
                {ViewType::FixClothes, vell::ui::launch<&vell::ui::showFixClothesView>},
                {ViewType::ClothesPack, vell::ui::launch<&vell::ui::showClothPackView>},
                {ViewType::ClothesItemDetail, openClothesDetail},
                {ViewType::ClothesSuit, openClothesSuit},
                {ViewType::Clothing, openClothing},
            },
        .managers =
            {
                VELL_MANAGER_ROW(BagDataMgr),
            },
        .components =
            {
                vell::ui::componentRow<ItemLoader>(Bnd::common::UIItemMc::URL),
                vell::ui::componentRow<PacksItemDetail>(Bnd::bagpack::UIPacksItemDetail::URL),
            },
        .effects =
            {
                {vell::ui::EffectType::ItemAdd,
                 [] { return vell::ui::UIEffectBase::create<ItemAddEffect>(); }},
                {vell::ui::EffectType::GetReward,
                 [] { return vell::ui::UIEffectBase::create<ItemAddEffect>(); }},
                {vell::ui::EffectType::FashionAddtion,
                 [] { return vell::ui::UIEffectBase::create<FashionAddtionEffect>(); }},
            },
        .hooks =
            [](vell::ui::FeatureHooks& hooks) {
                // This hook goes into the shared AreaHooks rather than the hooks parameter, so
                // other areas can show rewards without knowing this one. It takes effect once the
                // framework has run the hooks function.
                AreaHooks::current().showRewards = [](const moraline::RewardListMsg& rewards) {
                    // The manager is looked up at call time; while there is none, the rewards are
                    // silently not shown.
                    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, rewards);
                };
                // Gold is the account's gold text; any other item the count held.
                hooks.ownedAmount = [](int64_t itemId) {
                    // Data is fetched on each call, and without it the gold amount reads "0". Gold
                    // is returned as its stored text, while a count of 3 of another item is
                    // converted to "3".
                    const Data* data = Data::getInstance();
                    if (itemId == 2) return data ? data->userData().gold->Value() : std::string("0");
                    return std::to_string(BagDataMgr::getItemNums(std::int64_t{itemId}));
                };
            },
    };
    return module;
}

/*
 * Logs the bag's counts and each hero's computed figures, then opens one item's tip and uses one
 * of that item. The work is a single coroutine: it sends a request, suspends in a wait until a
 * condition on the windows or data holds, and reads the result afterwards. Problems go to ctx.fail
 * and end the routine early, so a later stage can rely on the earlier ones. The managers are
 * fetched once at the start and used throughout.
 */
#include "app/tour/ItemsTour.h"

#include <cstdio>
#include <string>

#include "app/tour/TourWindows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/items/ItemDetailView.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/ToolTipDir.h"
#include "model/BagDataMgr.h"
#include "model/FormulaUtils.h"
#include "model/HeroDataMgr.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
constexpr std::int64_t kUsedItem = 13;

// Gives up to seven significant digits without trailing zeros: 1.50 becomes "1.5" and 2 becomes
// "2". The longest result, with sign and exponent, is well within the 32 characters.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* bag = BagDataMgr::getInstance();
    auto* heroes = HeroDataMgr::getInstance();
    if (!ui || !bag || !heroes) {
        ctx.fail("no window manager, bag or heroes");
        co_return;
    }
    // Entries without a value are skipped. The count comes from getItemNums, the same source that
    // the check after the item's use relies on.
    for (const auto& entry : bag->itemDataList)
        if (const auto& item = entry->Value())
            ctx.say("the bag data holds " + itemName(item->itemId()) + " x" +
                    std::to_string(BagDataMgr::getItemNums(item->itemId())));
    for (const auto& hero : heroes->getHeroList()) {
        const auto* row = hero->config();
        const std::int32_t id = hero->data.heroid();
        std::string line = "hero data " + std::to_string(id) + " " +
                           (row ? vellGameData::realName(*row) : "?") + ": level " +
                           std::to_string(hero->data.level()) + ", talent " +
                           std::to_string(hero->talenValue()) + " (attribute " +
                           number(hero->talenValueAttr()) + "), intimacy " + hero->intimacyProgressLabel();
        // The row is tested before its hero_type is read through the pointer. A hero of another
        // type, or one without a row, takes the else branch and gets the apparel figure instead.
        if (row && row->hero_type() == static_cast<std::int32_t>(vellGameData::HeroType::Hero))
            line += ", pets +" + std::to_string(FormulaUtils::getHeroPetAdd(id)) + ", skills +" +
                    number(FormulaUtils::getHeroSkillFixAdd(id)) + ", halos +" +
                    number(FormulaUtils::getHeroHaloAdd(id));
        else
            line += ", apparel +" + number(FormulaUtils::getMainRolerApparelAdd());
        ctx.say(line);
    }
    // With an empty list the loop above logs nothing, so this check is what turns missing heroes
    // into a failure.
    if (heroes->heroDataList.empty()) {
        ctx.fail("no hero arrived");
        co_return;
    }

    // One item's tip.
    bool met = false;
    showItemDetailView(*ui, static_cast<std::int32_t>(kUsedItem), {375, 600}, ToolTipDir::UP);
    auto tipShown = [] { return shown(ViewType::ItemDetail); };
    co_await TourContext::waitFor(tipShown, kWaitSeconds, met);
    auto* tip = ui->GetGameWindow<ItemDetailView>(ViewType::ItemDetail);
    // The wait's outcome alone is not enough: the window is fetched by its own type and must have
    // its context data before its texts are read.
    if (!met || !tip || !tip->contextData) {
        ctx.fail("the item tip did not show");
        co_return;
    }
    auto* tipUi = tip->getUI<Bnd::common::UIItemDetailInfoWindow>();
    auto* info = tipUi ? tipUi->mc_info : nullptr;
    ctx.say("tip: " + textOf(info ? info->txt_itemName : nullptr) + " - " +
            textOf(info ? info->txt_effectDec : nullptr) + " (" +
            textOf(info ? info->txt_produceDec : nullptr) + ")");
    ui->closeWindow(ViewType::ItemDetail);

    // One item used from the bag.
    const std::int64_t before = BagDataMgr::getItemNums(kUsedItem);
    ctx.say("the player uses one " + itemName(kUsedItem));
    if (!bag->UseItemReq(kUsedItem, 1, 0, UseItemType::BagPack, nullptr)) {
        ctx.fail("the use request was refused");
        co_return;
    }
    co_await readReward(ctx, "reward: ");
    // readReward hands back no value, so a failure inside it is noticed through the context.
    if (ctx.failure) co_return;
    // A change in either direction ends the wait: from 5, both 4 and 6 would do.
    auto counted = [before] { return BagDataMgr::getItemNums(kUsedItem) != before; };
    co_await TourContext::waitFor(counted, kWaitSeconds, met);
    // Logged before the outcome is tested, so that a run that timed out still shows its figures,
    // such as 5 -> 5.
    ctx.say("the bag data's count of " + itemName(kUsedItem) + " went " + std::to_string(before) + " -> " +
            std::to_string(BagDataMgr::getItemNums(kUsedItem)));
    if (!met) ctx.fail("the used item's count stayed " + std::to_string(before));
}

}  // namespace

TourStep itemsTour() {
    return {"heroes-core", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app

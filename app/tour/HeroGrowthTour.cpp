/*
 * Runs five growth actions on one fixed hero, one after another, each opening its own window,
 * noting a value, tapping a button and waiting for that value to change in the data models. The
 * models are the proof of success, while the window texts go into the report for comparison. Each
 * action sets a done flag on its last line, and run stops at the first action that leaves it
 * false. Four of them close their window themselves; the pet window is expected to close on its
 * own.
 */
#include "app/tour/HeroGrowthTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroIntimacyGiveToView.h"
#include "game/heroes/HeroPetEquipView.h"
#include "game/heroes/HeroSkillsLevelUpView.h"
#include "game/heroes/HeroStarUpGradeView.h"
#include "game/heroes/HeroTalentView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/HeroDataMgr.h"
#include "model/PetDataMgr.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
// The hero all five actions work on. It has to be owned already, or run fails before a window
// opens; the ids below must likewise fit this hero and the player's stock.
constexpr std::int32_t kHero = 2401;
constexpr std::int32_t kTalentPos = 1;
constexpr std::int32_t kTalent = 101;
constexpr std::int32_t kSkill = 201;
constexpr std::int32_t kGift = 24001;
constexpr std::int64_t kPet = 24901;

// Fetched again for each reading instead of being kept, so the waits compare against the current
// record. Empty when there is no manager.
std::shared_ptr<const HeroData> heroRecord() {
    auto* heroes = HeroDataMgr::getInstance();
    return heroes ? heroes->getHeroById(kHero) : nullptr;
}

// Gives -1 when the hero or the talent is missing, so that a missing talent differs from one at
// level 0.
int talentLevel() {
    const auto hero = heroRecord();
    const auto* talent = hero ? talentAt(*hero, kTalentPos) : nullptr;
    return talent ? talent->level() : -1;
}

// Unlike the other readings this gives 0 when the skill is missing, so a skill gained for the
// first time, 0 to 1, counts as a rise.
int skillLevel() {
    const auto hero = heroRecord();
    const auto* skill = hero ? hero->getSkillById(kSkill) : nullptr;
    return skill ? skill->level() : 0;
}

std::int64_t intimacy() {
    const auto hero = heroRecord();
    return hero ? hero->data.intimacy() : -1;
}

int starLevel() {
    const auto hero = heroRecord();
    return hero ? hero->data.starlevel() : -1;
}

// Leaves the window as a player does, by its close or back button or a tap beside its panel.
rt::Routine closeWindow(TourContext& ctx, ViewType type) {
    auto* ui = UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow(type) : nullptr;
    // A window that is already gone needs no leaving, so this does nothing then.
    if (window && window->isShown) co_await ctx.leave(*window);
}

rt::Routine talent(TourContext& ctx, bool& done) {
    done = false;
    // The manager is used without a check here and in the other actions; run tests it before the
    // first of them.
    showHeroTalentView(*UIMgr::getInstance(), kHero, kTalentPos, kTalent);
    HeroTalentView* window = nullptr;
    co_await openedWindow(ctx, ViewType::HeroTalent, "talent window", window);
    if (!window) co_return;
    const auto& m = *window->contextData;
    // Exactly two entries are expected, one for each upgrade route; with another count the tap on
    // the first route below would have no clear meaning.
    if (m.talentCxtData.size() != 2) {
        ctx.fail("the talent window has no upgrade routes");
        co_return;
    }
    ctx.say("talent window reads \"" + textOf(window->gui()) + "\"");
    // Taken before the tap, because a level read afterwards might already be the new one and the
    // wait would then never see a rise.
    const int before = talentLevel();
    auto* list = window->getUI<Bnd::game::UIHeroTalentUI>()->list_items;
    // Children are found by name, and "0" is the first route. A child of another class turns into
    // null and is reported as taking no tap.
    auto* item = list ? dynamic_cast<Bnd::game::UIUpLevelTalentItem*>(list->getChild("0")) : nullptr;
    if (!item || !item->btn_uplevel || !ctx.tap(*item->btn_uplevel)) {
        ctx.fail("the talent item route takes no tap");
        co_return;
    }
    bool met = false;
    // The new level and the success effect must be seen in the same check, so a level that rises
    // without its effect fails.
    std::function<bool()> trained = [before] {
        return talentLevel() > before &&
               vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroTalentUpLevel);
    };
    co_await TourContext::waitFor(trained, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the talent did not level up with its effect");
        co_return;
    }
    ctx.say("talent trained: the hero data's level went " + std::to_string(before) + " -> " +
            std::to_string(talentLevel()) + " (success effect played); the window reads \"" +
            textOf(window->gui()) + "\"");
    co_await closeWindow(ctx, ViewType::HeroTalent);
    done = true;
}

rt::Routine skill(TourContext& ctx, bool& done) {
    done = false;
    showHeroSkillLevelUp(*UIMgr::getInstance(), kHero, kSkill, std::nullopt);
    HeroSkillsLevelUpView* window = nullptr;
    co_await openedWindow(ctx, ViewType::HeroSkillLevelUp, "intimacy skill window", window);
    if (!window) co_return;
    auto* skillUi = window->getUI<Bnd::game::UIHeroSkillsLevelUpView>();
    ctx.say("intimacy skill " + textOf(skillUi->txt_skillDecs) + ": " + textOf(skillUi->txt_upbefore) + " " +
            textOf(skillUi->txt_fashionB) + " -> " + textOf(skillUi->txt_upAfter) + " " +
            textOf(skillUi->txt_fashionA) + ", experience " + textOf(skillUi->txt_leftNums));
    const int before = skillLevel();
    auto* up = skillUi->btn_up;
    if (!up || !ctx.tap(*up)) {
        ctx.fail("the skill window's button takes no tap");
        co_return;
    }
    bool met = false;
    // Watches the hero data and not the window, so a button that only redraws its texts does not
    // pass.
    std::function<bool()> raised = [before] { return skillLevel() > before; };
    co_await TourContext::waitFor(raised, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the intimacy skill did not rise");
        co_return;
    }
    // The record is read without a null check: skillLevel gives 0 when there is no hero, so a
    // level above the old one means that the record was found.
    ctx.say("intimacy skill raised: the hero data's level went " + std::to_string(before) + " -> " +
            std::to_string(skillLevel()) + ", experience left " +
            std::to_string(heroRecord()->data.intimacyskillexp()) + "; the window reads " +
            textOf(skillUi->txt_upbefore) + " " + textOf(skillUi->txt_fashionB));
    co_await closeWindow(ctx, ViewType::HeroSkillLevelUp);
    done = true;
}

rt::Routine gift(TourContext& ctx, bool& done) {
    done = false;
    showHeroIntimacyGiveToView(*UIMgr::getInstance(), kHero);
    HeroIntimacyGiveToView* window = nullptr;
    co_await openedWindow(ctx, ViewType::HeroIntimacyGiveTo, "gift window", window);
    if (!window) co_return;
    // Index of the gift in the window's data, or -1 when the player has none. It doubles as the
    // name of the drawn row: index 3 looks for the child "3", so the list must be drawn in the
    // order of the data.
    int row = -1;
    const auto& list = window->contextData->listData;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == kGift) row = static_cast<int>(i);
    auto* ui = window->getUI<Bnd::game::UIGiveItemToHeroView>();
    ctx.say("gifts: " + drawnRowsLine(ui->list) + "; " + textOf(ui->txt_label1) + " (" + textOf(ui->txt_exp) +
            ")");
    const auto before = intimacy();
    auto* item = row < 0 || !ui->list
                     ? nullptr
                     : dynamic_cast<Bnd::game::UIHeroSkillItem*>(ui->list->getChild(std::to_string(row)));
    if (!item || !item->btn_give || !ctx.tap(*item->btn_give)) {
        ctx.fail("the gift has no give button");
        co_return;
    }
    bool met = false;
    // Besides the raised value this waits until the window's own data shows the same number;
    // otherwise the report below could read texts from before the gift. The window is looked up on
    // each check, as it may close meanwhile.
    std::function<bool()> given = [before] {
        auto* w = shown<HeroIntimacyGiveToView>(ViewType::HeroIntimacyGiveTo);
        return intimacy() > before && w && w->contextData->intimacyValue == std::to_string(intimacy());
    };
    co_await TourContext::waitFor(given, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the gift raised no intimacy");
        co_return;
    }
    ctx.say("gift given: the hero data's intimacy level went " + std::to_string(before) + " -> " +
            std::to_string(intimacy()) + "; the window reads " + textOf(ui->txt_label1) + " (" +
            textOf(ui->txt_exp) + ")");
    co_await closeWindow(ctx, ViewType::HeroIntimacyGiveTo);
    done = true;
}

rt::Routine starUp(TourContext& ctx, bool& done) {
    done = false;
    showHeroStarUpGrade(*UIMgr::getInstance(), kHero);
    HeroStarUpGradeView* window = nullptr;
    co_await openedWindow(ctx, ViewType::HeroStarUpGrade, "star-up window", window);
    if (!window) co_return;
    ctx.say("star-up window reads \"" + textOf(window->gui()) + "\"");
    const int before = starLevel();
    auto* ui = window->getUI<Bnd::game::UIHeroUpGradeStarUI>();
    if (!ui->btn_upgrade || !ctx.tap(*ui->btn_upgrade)) {
        ctx.fail("the star-up button takes no tap");
        co_return;
    }
    bool met = false;
    // The target is a fixed two stars and not one more than before, so the hero must come in at a
    // level that a single star-up takes to 2. Page 1 of the controller is the after page, and the
    // window taking touches again shows that the effect has let go of it.
    std::function<bool()> after = [] {
        auto* w = shown<HeroStarUpGradeView>(ViewType::HeroStarUpGrade);
        auto* u = w ? w->getUI<Bnd::game::UIHeroUpGradeStarUI>() : nullptr;
        return starLevel() == 2 && u && u->cType && u->cType->selectedIndex() == 1 && u->touchable();
    };
    co_await TourContext::waitFor(after, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the star-up effect did not reach its after page");
        co_return;
    }
    ctx.say("starred up: the hero data's stars went " + std::to_string(before) + " -> " +
            std::to_string(starLevel()) + "; the after page reads \"" + textOf(window->gui()) + "\"");
    co_await closeWindow(ctx, ViewType::HeroStarUpGrade);
    done = true;
}

rt::Routine pet(TourContext& ctx, bool& done) {
    done = false;
    // Slots count from 0 in the calls and from 1 in the report, so position 0 here is the "slot 1"
    // of the messages.
    showHeroPetEquipView(*UIMgr::getInstance(), kHero, 0);
    HeroPetEquipView* window = nullptr;
    co_await openedWindow(ctx, ViewType::HeroPetEquip, "pet equip window", window);
    if (!window) co_return;
    int row = -1;
    const auto& list = window->contextData->singelPetDatas;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].petNo == kPet) row = static_cast<int>(i);
    auto* ui = window->getUI<Bnd::game::UIHeroPetEquipView>();
    ctx.say("free pets for slot 1: " + drawnRowsLine(ui->list_pets));
    // A copy made before the tap: the window has closed by the time the name is reported, and its
    // list cannot be relied on then.
    const std::string chosen = row < 0 ? std::string() : list[row].petName;
    // Takes the row by its index in the list, where the gift action looks its row up by name; row
    // -1 must not reach the call.
    auto* item = row < 0 || !ui->list_pets
                     ? nullptr
                     : dynamic_cast<Bnd::game::UIHeroPetItem*>(ui->list_pets->itemObject(row));
    if (!item || !item->btn_choose || !ctx.tap(*item->btn_choose)) {
        ctx.fail("the pet has no choose button");
        co_return;
    }
    bool met = false;
    // Needs the chosen pet in the slot and the window gone. Choosing closes the window, which is
    // why no closeWindow follows.
    std::function<bool()> equipped = [] {
        auto* pets = PetDataMgr::getInstance();
        const auto held = pets ? pets->getPetByPos(kHero, 0) : nullptr;
        return held && held->data.petid() == kPet && !shown(ViewType::HeroPetEquip);
    };
    co_await TourContext::waitFor(equipped, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the pet did not arrive in the slot");
        co_return;
    }
    ctx.say("pet equipped: the pet data's slot 1 of " + std::to_string(kHero) + " holds " + chosen);
    done = true;
}

// The order is fixed and one flag serves all five, since each action clears it on entry. A failed
// action has already reported its reason, so run just stops.
rt::Routine run(TourContext& ctx) {
    if (!UIMgr::getInstance() || !heroRecord()) {
        ctx.fail("hero " + std::to_string(kHero) + " is not owned");
        co_return;
    }
    bool done = false;
    co_await talent(ctx, done);
    if (!done) co_return;
    co_await skill(ctx, done);
    if (!done) co_return;
    co_await gift(ctx, done);
    if (!done) co_return;
    co_await starUp(ctx, done);
    if (!done) co_return;
    co_await pet(ctx, done);
}

}  // namespace

TourStep heroGrowthTour() {
    return {"heroes-growth", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app

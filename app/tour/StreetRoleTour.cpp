// The main role's part of the street's tour step.

#include <string>

#include "app/tour/StreetTour.h"
#include "app/tour/TourWindows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/MainRolerReNameView.h"
#include "game/street/MainRolerUIView.h"
#include "game/street/MainSceneView.h"
#include "game/street/StreetLaunchers.h"
#include "model/Data.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Upper limit for each wait in this part; a wait ends earlier as soon as its condition holds.
constexpr double kWaitSeconds = 5;
constexpr int kSettleFrames = 3;
// The rename is detected by the name changing, so the player must not already carry this name when
// the step starts.
constexpr const char* kNewName = "星光小德";

// Gives null until the data singleton exists; streetRoleTour checks this once and then keeps the
// pointer for all its comparisons.
UserData* user() {
    Data* data = Data::getInstance();
    return data ? &data->userData() : nullptr;
}

// The first owned head icon that is not in use, as the window lists it.
engine::ui::UiObject* otherOwnedHead(ChangeHeadIconView& window) {
    auto* binding = window.getUI<Bnd::game::UIChangeHeadIconView>();
    if (!binding || !binding->list_headList || !window.contextData) return nullptr;
    // Heads are drawn in groups, so there are two levels of lists: the outer rows are groups and
    // each group holds its own list of icons.
    for (int g = 0; g < binding->list_headList->numItems(); ++g) {
        auto* group = dynamic_cast<Bnd::game::UIHeadListItem*>(binding->list_headList->itemObject(g));
        if (!group || !group->list_head) continue;
        for (int i = 0; i < group->list_head->numItems(); ++i) {
            auto* item = group->list_head->itemObject(i);
            // The pointer form of any_cast gives null when an item carries data of another type,
            // so such items are skipped without an exception.
            const auto* entry =
                item ? std::any_cast<ChangeHeadIconViewCxtData::HeadIconItemCxtData>(&item->data()) : nullptr;
            // Both conditions matter: status 0 is the owned state, and the icon in use is excluded
            // because choosing it again would change nothing for the later wait to notice.
            if (entry && entry->status == 0 && entry->id != window.contextData->curHeadId) return item;
        }
    }
    return nullptr;
}

// A shown window binds its buttons in its first frames.
rt::Routine settle() {
    // Waiting for the window to be shown is not enough, as a tap sent before the buttons are bound
    // would do nothing.
    for (int i = 0; i < kSettleFrames; ++i) co_await rt::nextFrame();
}

}  // namespace

rt::Routine streetRoleTour(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    UserData* player = user();
    if (!ui || !player) {
        ctx.fail("no window manager or player data");
        co_return;
    }
    bool met = false;

    // The role window.
    showMainRolerView(*ui);
    // The same pattern serves every window below: launch it, wait until it is shown, let it
    // settle, and only then fetch the pointer and test it together with met.
    auto roleShown = [] { return shown(ViewType::MainRoler); };
    co_await TourContext::waitFor(roleShown, kWaitSeconds, met);
    co_await settle();
    auto* role = ui->GetGameWindow<MainRolerUIView>(ViewType::MainRoler);
    if (!met || !role || !role->contextData) {
        ctx.fail("the role window did not show");
        co_return;
    }
    ctx.say("role: \"" + textOf(role->gui()) + "\"");

    // The rename.
    const std::string before = player->nickName->Value();
    showMainRolerReNameView(*ui);
    auto renameShown = [] { return shown(ViewType::MainRolerReName); };
    co_await TourContext::waitFor(renameShown, kWaitSeconds, met);
    co_await settle();
    auto* rename = ui->GetGameWindowUI<Bnd::apprentice::UIApprentNamingView>(ViewType::MainRolerReName);
    if (!met || !rename || !rename->txt_name || !rename->btn_ok) {
        ctx.fail("the rename dialog did not show");
        co_return;
    }
    rename->txt_name->setText(kNewName);
    ctx.say("rename: types \"" + std::string(kNewName) + "\" and taps the confirm button");
    ctx.tap(*rename->btn_ok);
    // Success is judged by the player data and not by the dialog's text, which already holds the
    // new name before anything is confirmed. Any change counts; the value is not compared with
    // kNewName.
    auto renamed = [player, before] { return player->nickName->Value() != before; };
    co_await TourContext::waitFor(renamed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the name stayed " + before);
        co_return;
    }
    ctx.say("rename: the player data's name went " + before + " -> " + player->nickName->Value() +
            " (the role window reads \"" + textOf(role->gui()) + "\")");
    // The data can change before the dialog is gone, so its closing is awaited separately; the
    // head-icon window is opened only after that.
    auto renameClosed = [] { return !shown(ViewType::MainRolerReName); };
    co_await TourContext::waitFor(renameClosed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the rename dialog stayed open after the rename");
        co_return;
    }

    // The head icon.
    const std::string headBefore = player->headIcon->Value();
    showChangeHeadIconView(*ui);
    auto headShown = [] { return shown(ViewType::ChangeHeadIcon); };
    co_await TourContext::waitFor(headShown, kWaitSeconds, met);
    co_await settle();
    auto* heads = ui->GetGameWindow<ChangeHeadIconView>(ViewType::ChangeHeadIcon);
    auto* choice = heads ? otherOwnedHead(*heads) : nullptr;
    auto* use = heads ? heads->getButton("btn_use") : nullptr;
    if (!met || !choice || !use) {
        ctx.fail("the head-icon window shows no other owned head icon");
        co_return;
    }
    // The cast by value cannot throw here because otherOwnedHead returns only items whose data has
    // this type. The copy is taken before the taps, so the message does not depend on the item
    // keeping its data.
    const auto entry = std::any_cast<ChangeHeadIconViewCxtData::HeadIconItemCxtData>(choice->data());
    ctx.tap(*choice);
    ctx.say("head icon: chooses " + std::to_string(entry.id) + " (" + entry.name + ") and taps use");
    // The first tap only selects the icon; this one applies the selection, so the order of the two
    // matters.
    ctx.tap(*use);
    // As with the name, the old value is captured by copy and the live one is read on each check.
    auto changed = [player, headBefore] { return player->headIcon->Value() != headBefore; };
    co_await TourContext::waitFor(changed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the head icon stayed " + headBefore);
        co_return;
    }
    ctx.say("head icon: the player data's head went " + headBefore + " -> " + player->headIcon->Value());
    // The head window is left before the city scene is opened.
    co_await ctx.leave(*heads);

    // The city scene.
    showMainSceneView(*ui);
    auto sceneShown = [] { return shown(ViewType::MainScene); };
    co_await TourContext::waitFor(sceneShown, kWaitSeconds, met);
    co_await settle();
    auto* scene = ui->GetGameWindow<MainSceneView>(ViewType::MainScene);
    if (!met || !scene || !scene->contextData) {
        ctx.fail("the city scene did not show");
        co_return;
    }
    const auto& city = *scene->contextData;
    std::string buildings;
    // Each building's name is paired with the system that unlocks it, so a new building needs
    // both. With a first name A that is unlocked and a second name B that is not, the text grows
    // from "A" to "A, B (locked)".
    for (const auto& [name, system] : {std::pair{city.petName, vell::ui::GameSystem::Pet},
                                       {city.travelName, vell::ui::GameSystem::JounrneySys},
                                       {city.streetName, vell::ui::GameSystem::ArenaSys},
                                       {city.unionName, vell::ui::GameSystem::Union},
                                       {city.honorName, vell::ui::GameSystem::HallRank},
                                       {city.collegeName, vell::ui::GameSystem::ApprenticeSys}})
        buildings +=
            (buildings.empty() ? "" : ", ") + name + (ui->checkUnLockSys(system, false) ? "" : " (locked)");
    ctx.say("city buildings in its data: " + buildings + "; the scene reads \"" + textOf(scene->gui()) +
            "\"");
}

}  // namespace app

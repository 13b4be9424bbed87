// The launchers of the seven-day login pop-up and the premium track's unlock pop-up.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/SevenDayLoginViewCxtData.h"
#include "game/activities/UnLockTopRewardViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The callback ends up inside the model, which is how the pop-up queue learns that this window has
// closed.
void showSevenDayLoginView(UIMgr& ui, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showSevenDayLoginView, ui, callback);
    // The move leaves callback empty, so the hook line above has to stay ahead of it.
    ui.ShowWindow(ViewType::SevenDay,
                  withModel(std::make_shared<SevenDayLoginViewCxtData>(std::move(callback))));
}

// Takes an id and no close callback, so closing this window advances no queue.
void showUnLockActivityTopRewardView(UIMgr& ui, int64_t id) {
    SCRIPT_HOOK_AS(UIMgr, showUnLockActivityTopRewardView, ui, id);
    ui.ShowWindow(ViewType::UnLockActivityTopReward,
                  withModel(std::make_shared<UnLockTopRewardViewCxtData>(id)));
}

}  // namespace vell::ui

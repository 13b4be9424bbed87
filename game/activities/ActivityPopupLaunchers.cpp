// The launchers of the seven-day login pop-up and the premium track's unlock pop-up.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/SevenDayLoginViewCxtData.h"
#include "game/activities/UnLockTopRewardViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showSevenDayLoginView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showSevenDayLoginView, callback);
    ShowWindow(ViewType::SevenDay,
               withModel(std::make_shared<SevenDayLoginViewCxtData>(std::move(callback))));
}

void UIMgr::showUnLockActivityTopRewardView(int64_t id) {
    SCRIPT_HOOK(UIMgr, showUnLockActivityTopRewardView, id);
    ShowWindow(ViewType::UnLockActivityTopReward,
               withModel(std::make_shared<UnLockTopRewardViewCxtData>(id)));
}

}  // namespace vell::ui

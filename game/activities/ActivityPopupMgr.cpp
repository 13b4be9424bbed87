#include "game/activities/ActivityPopupMgr.h"

#include "engine/script/MethodHooks.h"
#include "game/state/Data.h"
#include "ui/framework/UIMgr.h"

void ActivityPopupMgr::startCheck() {
    SCRIPT_HOOK(ActivityPopupMgr, startCheck);
    const Data* data = Data::getInstance();
    if (!data) return;
    const std::string& gold = data->userData().addGold;
    if (!gold.empty() && gold != "0") windwos.push_back(vell::ui::ViewType::LoginAddGold);
}

void ActivityPopupMgr::PopupOneWindow() {
    SCRIPT_HOOK(ActivityPopupMgr, PopupOneWindow);
    if (windwos.empty()) return;
    const auto next = windwos.front();
    windwos.pop_front();
    auto* windows = vell::ui::UIMgr::getInstance();
    const Data* data = Data::getInstance();
    if (!windows || !data) return;
    engine::runtime::Weak<ActivityPopupMgr> self(this);
    auto again = [self] {
        if (self) self->PopupOneWindow();
    };
    if (next == vell::ui::ViewType::LoginAddGold)
        windows->showLoginAddGold(data->userData().addGold, data->userData().addTime, again);
}

void ActivityPopupMgr::clear() {
    SCRIPT_HOOK(ActivityPopupMgr, clear);
    windwos.clear();
    BaseNet::clear();
}

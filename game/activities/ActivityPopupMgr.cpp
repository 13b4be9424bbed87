/*
 * Fills a first-in, first-out queue of window types and opens them as a chain. startCheck appends
 * what is due; PopupOneWindow takes one entry and gives its launcher a callback that calls
 * PopupOneWindow again, so closing a window moves the queue on. While a guide, a hidden street or
 * an open pop-up blocks it, the entry stays queued and a later call has to pick it up.
 */
#include "game/activities/ActivityPopupMgr.h"

#include "core/DebugTool.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "engine/script/MethodHooks.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "model/ActivityDataMgr.h"
#include "model/AreaHooks.h"
#include "model/Data.h"
#include "ui/framework/UIMgr.h"

using vell::ui::ViewType;

// Appends without looking for duplicates, so a second call before clear queues the same windows
// again.
void ActivityPopupMgr::startCheck() {
    SCRIPT_HOOK(ActivityPopupMgr, startCheck);
    const Data* data = Data::getInstance();
    if (!data) return;
    const std::string& gold = data->userData().addGold;
    // The amount is text: both an empty string and "0" mean no gold. This stands before the
    // same-day check, so gold is announced on a second login of the day too.
    if (!gold.empty() && gold != "0") windwos.push_back(ViewType::LoginAddGold);
    if (hasShowToDay()) return;
    const auto* activities = ActivityDataMgr::getInstance();
    if (!activities) return;
    const auto seven = activities->SevenDayData ? activities->SevenDayData->Value() : nullptr;
    // With 3 login days and 2 claimed, 2 < 3 queues the window; once 3 are claimed it is left out.
    if (seven && seven->rewarddays_size() < seven->logindays()) windwos.push_back(ViewType::SevenDay);
    if (activities->hasActivityInfoByType(static_cast<std::int32_t>(ActivityType::GiftPack)))
        windwos.push_back(ViewType::GiftPackageEnter);
}

void ActivityPopupMgr::PopupOneWindow() {
    SCRIPT_HOOK(ActivityPopupMgr, PopupOneWindow);
    if (hasNewbieGuide() || windwos.empty()) return;
    auto* windows = vell::ui::UIMgr::getInstance();
    const Data* data = Data::getInstance();
    if (!windows || !data) return;
    // Only over the street: a pop-up closed by a logout's clearing opens none over the enter screen.
    const auto* street = windows->GetGameWindow(ViewType::Main);
    if (!street || !street->isShown || street->destoryed) return;
    // One at a time: the one open asks for the next when it closes.
    for (ViewType open : {ViewType::LoginAddGold, ViewType::SevenDay, ViewType::GiftPackageEnter}) {
        const auto* window = windows->GetGameWindow(open);
        if (window && window->isShown && !window->destoryed) return;
    }
    // The entry leaves the queue before its launcher runs, so a callback that fires at once finds
    // the following entry and not this one again.
    const auto next = windwos.front();
    windwos.pop_front();
    // The callback lives in a window's model and may outlast this manager; the weak reference then
    // makes it do nothing.
    engine::runtime::Weak<ActivityPopupMgr> self(this);
    auto again = [self] {
        if (self) self->PopupOneWindow();
    };
    switch (next) {
        case ViewType::LoginAddGold:
            if (const auto& show = AreaHooks::current().showLoginAddGold)
                show(data->userData().addGold, data->userData().addTime, again);
            break;
        case ViewType::SevenDay:
            showSevenDayLoginView(*windows, again);
            break;
        case ViewType::GiftPackageEnter:
            showGiftPackageEnterView(*windows, again);
            break;
        default:
            vell::core::DebugTool::LogError("login pop-up queue: window " +
                                            std::to_string(static_cast<int>(next)) + " has no launcher");
            break;
    }
}

bool ActivityPopupMgr::hasShowToDay() const {
    SCRIPT_HOOK(ActivityPopupMgr, hasShowToDay);
    const Data* data = Data::getInstance();
    if (!data) return false;
    return vell::core::TimeUtil::IsSameDay(static_cast<std::int32_t>(data->lastLoginTime),
                                           static_cast<std::int32_t>(vell::core::TimeCounter::now()));
}

bool ActivityPopupMgr::hasNewbieGuide() const {
    SCRIPT_HOOK(ActivityPopupMgr, hasNewbieGuide);
    const auto* guides = GuideDataMgr::getInstance();
    // Without a guide manager no guide counts as playing, so the queue is not held up.
    return guides && (guides->isPlayGuide() || guides->isPlayWeakGuide);
}

bool ActivityPopupMgr::dayFirstLogin() const {
    SCRIPT_HOOK(ActivityPopupMgr, dayFirstLogin);
    return true;
}

void ActivityPopupMgr::clear() {
    SCRIPT_HOOK(ActivityPopupMgr, clear);
    // A window still open keeps its callback, which then finds the queue empty and opens nothing.
    windwos.clear();
    BaseNet::clear();
}

/*
 * Copies the notice out of the server list whenever the AreaInfoList property changes, then asks
 * the window to redraw.
 */
#include "login/GameNoticeCxtData.h"

#include "core/PropertyType.h"
#include "engine/script/MethodHooks.h"

void GameNoticeCxtData::initData() {
    SCRIPT_HOOK(GameNoticeCxtData, initData);
    // Needs the model to be owned by a shared_ptr already; otherwise the weak pointer is empty and
    // changes are ignored. Holding it weakly keeps the subscription from extending the model's
    // life.
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    addPropertyChange<std::shared_ptr<const ServerListDto>>(
        std::string(PropertyType::AreaInfoList),
        [weak](std::shared_ptr<const ServerListDto> last, std::shared_ptr<const ServerListDto> current,
               bool first) {
            if (auto model = std::static_pointer_cast<GameNoticeCxtData>(weak.lock()))
                model->onAreaChange(std::move(last), std::move(current), first);
        });
}

void GameNoticeCxtData::onAreaChange(std::shared_ptr<const ServerListDto> last,
                                     std::shared_ptr<const ServerListDto> current, bool first) {
    SCRIPT_HOOK(GameNoticeCxtData, onAreaChange, last, current, first);
    // No list yet: the previous title and content stay. Both fields are set before reDrawUI, so
    // the redraw sees a matching pair.
    if (!current) return;
    noticeTitle = current->noticeInfo.title;
    noticeContent = current->noticeInfo.content;
    reDrawUI();
}

#include "game/activities/lists/ActivityListWidgets.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "engine/ui/Controller.h"
#include "engine/ui/ScrollPane.h"
#include "game/items/ItemLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"

namespace activitylists {

void setActivityWindow(vell::ui::UIWindowBase& window, const char* component) {
    window.resURL = "bnd/activity";
    window.packageName = "activity";
    window.componentName = component;
    window.windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    window.windowData.windowType = vell::ui::UIWindowType::Normal;
    window.windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    window.windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    window.bgSoung = std::string(vell::content::ResMgr::gameMainSoundURL1);
}

void bindCountdown(const vell::core::TimeCounter::Ptr& counter, engine::ui::TextField* field,
                   vell::core::TimeCounter::TimeCountCallback end) {
    if (!counter || !field) return;
    engine::runtime::Weak<engine::ui::TextField> label(field);
    counter->addLabel(
        [label](const std::string& text) {
            if (auto* t = label.get()) t->setText(text);
        },
        std::move(end));
}

void restartCountdown(vell::core::TimeCounter::Ptr& counter, std::int64_t seconds) {
    if (!counter)
        counter = vell::core::TimeCounter::CreateTimer(seconds);
    else
        counter->resetTime(seconds);
}

void stopCountdown(vell::core::TimeCounter::Ptr& counter) {
    if (counter) counter->dispose();
    counter.reset();
}

void renderItemFrame(vell::ui::UIWindowBase& window, Bnd::common::UIItemMc* frame, const std::string& icon,
                     std::int32_t quality, const std::string& itemId, bool effect) {
    if (!frame) return;
    if (frame->loader_img) window.loadImge(*frame->loader_img, icon);
    if (frame->quality) frame->quality->setSelectedIndex(quality == -1 ? 0 : quality);
    if (effect && frame->cshowEffect) frame->cshowEffect->setSelectedIndex(1);
    if (auto* loader = Bnd::as<ItemLoader>(frame))
        loader->setToolTipData(vell::content::parseInt32(itemId).value_or(0), ToolTipDir::UP);
}

void followScroll(engine::ui::List& rows, engine::ui::List& points) {
    engine::runtime::Weak<engine::ui::List> to(&points);
    engine::runtime::Weak<engine::ui::List> from(&rows);
    rows.on(engine::ui::events::kScroll).set([to, from](engine::ui::EventContext&) {
        auto* source = from.get() ? from->scrollPane() : nullptr;
        auto* target = to.get() ? to->scrollPane() : nullptr;
        if (source && target) target->setPosY(source->posY());
    });
}

}  // namespace activitylists

/*
 * Fills the widgets that activity windows have in common from plain data passed in by the caller.
 * For a score track, renderScoreTrack copies the data and hands each row to renderTrackRow, which
 * passes its rewards to renderTrackCell and from there to renderItemFrame; the points go to
 * renderTrackPoint. Nothing is kept between calls: whatever a callback needs later is copied into
 * it, and windows and widgets are held there by weak reference. Null widgets are skipped or
 * logged, so a layout may lack some of them.
 */
#include "game/activities/lists/ActivityListWidgets.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollPane.h"
#include "game/items/ItemLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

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

// The counter can go on ticking after the field is gone, so the callback holds the field weakly
// and a late tick does nothing. A null counter or field binds nothing, and then `end` is dropped
// too.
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

// An existing counter is reset in place instead of being replaced, so other holders of the same
// pointer stay on the countdown that is shown. Only an empty pointer gets a new counter.
void restartCountdown(vell::core::TimeCounter::Ptr& counter, std::int64_t seconds) {
    if (!counter)
        counter = vell::core::TimeCounter::CreateTimer(seconds);
    else
        counter->resetTime(seconds);
}

void stopCountdown(vell::core::TimeCounter::Ptr& counter) {
    // Dropping the pointer alone would not stop a counter that someone else still holds, hence the
    // dispose first. The empty pointer afterwards makes restartCountdown create a fresh one.
    if (counter) counter->dispose();
    counter.reset();
}

void renderItemFrame(vell::ui::UIWindowBase& window, Bnd::common::UIItemMc* frame, const std::string& icon,
                     std::int32_t quality, const std::string& itemId, bool effect) {
    if (!frame) return;
    if (frame->loader_img) window.loadImge(*frame->loader_img, icon);
    if (frame->quality) frame->quality->setSelectedIndex(quality == -1 ? 0 : quality);
    // Without `effect` the page is left as it is, not set back to 0.
    if (effect && frame->cshowEffect) frame->cshowEffect->setSelectedIndex(1);
    // The tooltip is set only when the frame is an ItemLoader. An item id that is no number gives
    // 0.
    if (auto* loader = Bnd::as<ItemLoader>(frame))
        loader->setToolTipData(vell::content::parseInt32(itemId).value_or(0), ToolTipDir::UP);
}

namespace {

// The rewards are copied into a shared vector that goes to the list with the renderer, so the
// cells do not depend on the row data the caller passed by reference.
void bindTrackCells(engine::ui::List* list, const std::vector<vell::ui::SelectedItemCxtData>& items,
                    TrackCellRenderer render, const std::string& window) {
    if (!list) {
        vell::core::DebugTool::LogError(window + ": no list for the track's rewards");
        return;
    }
    GameTool::setList<vell::ui::SelectedItemCxtData, Bnd::common::UICompetitionItemMc>(
        *list, std::make_shared<const std::vector<vell::ui::SelectedItemCxtData>>(items), std::move(render));
}

}  // namespace

void renderTrackCell(vell::ui::UIWindowBase& window, Bnd::common::UICompetitionItemMc* cell,
                     const vell::ui::SelectedItemCxtData& item, const std::string* claimedNote, bool effect) {
    if (!cell) {
        vell::core::DebugTool::LogError("score track: a reward of the list is no CompetitionItemMc");
        return;
    }
    renderItemFrame(window, cell->mc_item, item.icon, item.quality, item.itemId, effect);
    if (cell->cStatus) cell->cStatus->setSelectedIndex(item.status);
    if (cell->cTouch) cell->cTouch->setSelectedIndex(0);
    GameTool::setOptionalLabel(cell->txt_label, item.numLabel);
    // A null note leaves the label's text untouched, which differs from passing an empty string.
    if (claimedNote) GameTool::setOptionalLabel(cell->txt_alreadyGet, *claimedNote);
}

void renderTrackRow(vell::ui::UIWindowBase& window, Bnd::common::UISelectedRewardItem* item,
                    const minipages::TrackRow& row, const std::string* claimedNote, TrackCellRenderer normal,
                    TrackCellRenderer top, std::function<void(std::int32_t)> claim,
                    std::function<void(std::int32_t)> claimTop) {
    if (!item) {
        vell::core::DebugTool::LogError("score track: a row of the list is no SelectedRewardItem");
        return;
    }
    // The row has one page for two claims, so both statuses are combined into a single page index.
    if (item->cStatus)
        item->cStatus->setSelectedIndex(minipages::trackRowPage(row.normalStatus, row.topStatus));
    if (claimedNote) GameTool::setOptionalLabel(item->txt_get, *claimedNote);
    GameTool::setOptionalLabel(item->txt_score, row.score);
    bindTrackCells(item->list_normalRewardList, row.normalRewardList, std::move(normal),
                   window.componentName);
    bindTrackCells(item->list_topRewardList, row.topRewardList, std::move(top), window.componentName);
    // The click comes long after this call, when `row` may no longer exist, so the handlers
    // capture a copy of the id and not the reference.
    const std::int32_t id = row.id;
    if (item->btn_get) window.bindButton(*item->btn_get, [claim, id] { claim(id); });
    if (item->btn_continue) window.bindButton(*item->btn_continue, [claimTop, id] { claimTop(id); });
}

void renderTrackPoint(Bnd::common::UIPointItem* item, const minipages::TrackPoint& point) {
    if (!item) {
        vell::core::DebugTool::LogError("score track: a point of the list is no PointItem");
        return;
    }
    // The status value is used directly as a page index, so the order of its enum values has to
    // match the pages of the point's colour controller.
    if (item->cColor) item->cColor->setSelectedIndex(static_cast<int>(point.status));
    if (item->cStatus) item->cStatus->setSelectedIndex(point.isLast ? 1 : 0);
    // Progress can arrive outside the bar's range, as scoreProgress does not limit it. The clamp
    // turns -0.5 into 0 and 1.5 into 1.
    if (item->Value) item->Value->setFillAmount(static_cast<float>(std::clamp(point.progress, 0.0, 1.0)));
}

void renderScoreTrack(vell::ui::UIWindowBase& window, engine::ui::List* rows, engine::ui::List* points,
                      const std::vector<minipages::TrackRow>& track,
                      const std::vector<minipages::TrackPoint>& marks, const std::string* claimedNote,
                      bool effect, std::function<void(std::int32_t)> claim,
                      std::function<void(std::int32_t)> claimTop) {
    engine::runtime::Weak<vell::ui::UIWindowBase> self(&window);
    // Renderers can run after this function has returned, when the caller's string may have
    // changed or gone. The note is therefore copied, and an empty optional keeps the meaning of a
    // null pointer.
    const auto note = claimedNote ? std::optional<std::string>(*claimedNote) : std::nullopt;
    // One renderer serves both the normal and the top rewards. It passes on a pointer into its own
    // copy of the note, which stays valid for the length of the call.
    const TrackCellRenderer cell = [self, note, effect](std::int32_t, Bnd::common::UICompetitionItemMc* c,
                                                        const vell::ui::SelectedItemCxtData& item) {
        if (self) renderTrackCell(*self, c, item, note ? &*note : nullptr, effect);
    };
    // The rows go into a virtual list while the points below use a plain one. Either list may be
    // null, and the other is still filled.
    if (rows)
        GameTool::setVirtualList<minipages::TrackRow, Bnd::common::UISelectedRewardItem>(
            *rows, std::make_shared<const std::vector<minipages::TrackRow>>(track),
            [self, note, cell, claim, claimTop](int32_t, Bnd::common::UISelectedRewardItem* item,
                                                const minipages::TrackRow& row) {
                if (self)
                    renderTrackRow(*self, item, row, note ? &*note : nullptr, cell, cell, claim, claimTop);
            });
    if (points)
        GameTool::setList<minipages::TrackPoint, Bnd::common::UIPointItem>(
            *points, std::make_shared<const std::vector<minipages::TrackPoint>>(marks),
            [](int32_t, Bnd::common::UIPointItem* item, const minipages::TrackPoint& point) {
                renderTrackPoint(item, point);
            });
}

// The link runs one way: scrolling `points` does not move `rows`. Both lists are held weakly and
// their scroll panes looked up at each event, so a destroyed list or one without a pane is
// ignored.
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

#pragma once
// What the activity list and detail windows draw alike: their window settings, countdowns in text
// fields, an item cell's frame, a score track with its points, and a column of points that follows a
// list's scrolling.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "model/ActivityPageRules.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::common {
class UICompetitionItemMc;
class UIItemMc;
class UIPointItem;
class UISelectedRewardItem;
}  // namespace Bnd::common

namespace activitylists {

// The full-screen settings of an activity window of the "activity" package.
void setActivityWindow(vell::ui::UIWindowBase& window, const char* component);

// Shows the countdown in the field; `end` runs when it reaches zero.
void bindCountdown(const vell::core::TimeCounter::Ptr& counter, engine::ui::TextField* field,
                   vell::core::TimeCounter::TimeCountCallback end = {});
// Starts the countdown for `seconds`, or restarts the one there.
void restartCountdown(vell::core::TimeCounter::Ptr& counter, std::int64_t seconds);
// Stops the countdown there and forgets it.
void stopCountdown(vell::core::TimeCounter::Ptr& counter);

// An item cell's frame: its icon, the quality page (-1 shows as 0), the item's tooltip opening upward
// and, with `effect`, the effect page 1.
void renderItemFrame(vell::ui::UIWindowBase& window, Bnd::common::UIItemMc* frame, const std::string& icon,
                     std::int32_t quality, const std::string& itemId, bool effect = true);

// A score track: each row with its page by its normal and top claims, its score, its two reward lists
// and its two claim buttons (`claim` and `claimTop` with the row's id); each point beside the rows
// with its colour, its last mark and its fill. `claimedNote`, when given, is the rows' and cells'
// claimed note; with `effect` the cells' frames show their effect page.
void renderScoreTrack(vell::ui::UIWindowBase& window, engine::ui::List* rows, engine::ui::List* points,
                      const std::vector<minipages::TrackRow>& track,
                      const std::vector<minipages::TrackPoint>& marks, const std::string* claimedNote,
                      bool effect, std::function<void(std::int32_t)> claim,
                      std::function<void(std::int32_t)> claimTop);

// The pieces of a score track, for a window that renders its lists itself.
using TrackCellRenderer = std::function<void(std::int32_t, Bnd::common::UICompetitionItemMc*,
                                             const vell::ui::SelectedItemCxtData&)>;
// A row: its page, score and claimed note, its normal and top rewards drawn by `normal` and `top`,
// and its two claim buttons.
void renderTrackRow(vell::ui::UIWindowBase& window, Bnd::common::UISelectedRewardItem* item,
                    const minipages::TrackRow& row, const std::string* claimedNote, TrackCellRenderer normal,
                    TrackCellRenderer top, std::function<void(std::int32_t)> claim,
                    std::function<void(std::int32_t)> claimTop);
// A reward cell of a row: its frame, claim page, count and claimed note.
void renderTrackCell(vell::ui::UIWindowBase& window, Bnd::common::UICompetitionItemMc* cell,
                     const vell::ui::SelectedItemCxtData& item, const std::string* claimedNote, bool effect);
// A point beside the rows: its colour, its last mark and its fill.
void renderTrackPoint(Bnd::common::UIPointItem* item, const minipages::TrackPoint& point);

// Moves the content of `points` to the vertical position of `rows` whenever `rows` scrolls.
void followScroll(engine::ui::List& rows, engine::ui::List& points);

}  // namespace activitylists

/*
 * Fills and shows the end-of-game dialog: a message built from scores and rank, a list of props
 * with the number the player owns, and buttons to close or restart. The context computes its texts
 * once in its constructor. The view takes it over in ShowWindow, draws from it and disposes it
 * when another context replaces it or the window is destroyed.
 */
#include "game/minigames/pages/GameOverDialog.h"

#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "game/items/ItemLoader.h"
#include "model/BagDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"

using vell::core::Language;
using vell::core::StringUtils;
using vell::ui::GameTool;

namespace {

std::string formatTwo(const char* key, const std::string& first, const std::string& second) {
    auto text = StringUtils::replaceAll(Language::getText(key), "{0}", first);
    return StringUtils::replaceAll(text, "{1}", second);
}

}  // namespace

// A score below the record names the record and the gap, anything else the rank and score: record
// 500 with current 380 fills in 500 and 120, while 500 against 500 takes the second text. The gap
// is computed in 64 bits because two 32-bit scores can differ by more than 32 bits hold.
CanNotMoveCxtData::CanNotMoveCxtData(const GameOverMember& member, std::int32_t rankValue,
                                     std::int32_t scoreValue, std::int32_t historyScore,
                                     std::int32_t curScore, std::function<void()> callback) {
    fillItems(member);
    closeCallBack = std::move(callback);
    score = std::to_string(scoreValue);
    rank = std::to_string(rankValue);
    if (curScore < historyScore)
        txt_desc = formatTwo(member.belowKey, std::to_string(historyScore),
                             std::to_string(static_cast<std::int64_t>(historyScore) - curScore));
    else
        txt_desc = formatTwo(member.atOrAboveKey, rank, score);
}

void CanNotMoveCxtData::fillItems(const GameOverMember& member) {
    SCRIPT_HOOK(CanNotMoveCxtData, fillItems, member);
    itemList.clear();
    for (std::int32_t id : member.props) {
        vell::ui::RewardItemCxtData row;
        row.itemId = std::to_string(id);
        // An id without a config row still gets its entry and count, just without icon and quality
        // set here.
        if (const auto* item = BagDataMgr::getConfig(id)) {
            row.icon = vellGameData::itemIcon(*item);
            row.quality = item->quality();
        }
        // The right-hand number is fixed at 1: owning 3 gives 3/1 and owning none gives 0/1.
        row.numLabel = std::to_string(BagDataMgr::getItemNums(id)) + "/1";
        itemList.push_back(std::move(row));
    }
}

void CanNotMoveCxtData::dispose() {
    SCRIPT_HOOK(CanNotMoveCxtData, dispose);
    itemList.clear();
    BaseWindowContextData::dispose();
}

void CanNotMoveView::SetWindowId() {
    SCRIPT_HOOK(CanNotMoveView, SetWindowId);
    setID(member_.id);
}

void CanNotMoveView::InitWindowData() {
    SCRIPT_HOOK(CanNotMoveView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetParadiseCanNotMoveView";
}

void CanNotMoveView::InitWindow() {
    SCRIPT_HOOK(CanNotMoveView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseCanNotMoveView>();
    if (!ui) return;
    engine::runtime::Weak<CanNotMoveView> self(this);
    auto close = [self] {
        if (self) self->close();
    };
    if (ui->btn_close) bindButton(*ui->btn_close, close);
    if (ui->btn_cancel) bindButton(*ui->btn_cancel, close);
    if (ui->btn_reStart)
        bindButton(*ui->btn_reStart, [self] {
            if (!self) return;
            // The local pointer keeps the context alive while callBack runs, and the view is
            // checked again afterwards because the callback may have destroyed it.
            if (auto model = self->contextData) model->callBack();
            if (self) self->close();
        });
}

void CanNotMoveView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(CanNotMoveView, ShowWindow, data);
    // Data that is null or of another type leaves the present context in place. Showing the same
    // context again must not dispose it, since dispose empties the item list that is about to be
    // drawn.
    if (auto model = std::dynamic_pointer_cast<CanNotMoveCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void CanNotMoveView::onDisplayUI() {
    SCRIPT_HOOK(CanNotMoveView, onDisplayUI);
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseCanNotMoveView>();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_desc, contextData->txt_desc);
    if (ui->list_items) {
        engine::runtime::Weak<CanNotMoveView> self(this);
        GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
            *ui->list_items,
            std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(contextData->itemList),
            [self](int32_t, Bnd::common::UINeedItemMc* row, vell::ui::RewardItemCxtData entry) {
                if (!self || !row) return;
                if (auto* frame = row->mc_item) {
                    if (frame->loader_img) self->loadImge(*frame->loader_img, entry.icon);
                    if (frame->quality) frame->quality->setSelectedIndex(entry.quality);
                    if (auto* loader = Bnd::as<ItemLoader>(frame))
                        loader->setToolTipData(vell::content::parseInt32(entry.itemId).value_or(0),
                                               ToolTipDir::UP);
                }
                GameTool::setOptionalValue(row->txt_label, entry.numLabel);
            });
    }
    BasicMotionUIView::onDisplayUI();
}

void CanNotMoveView::DestroyWindow() {
    SCRIPT_HOOK(CanNotMoveView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // Disposal comes after the base teardown, so that step can still find the context; dropping
    // the pointer then makes a later onDisplayUI return early.
    if (contextData) contextData->dispose();
    contextData.reset();
}

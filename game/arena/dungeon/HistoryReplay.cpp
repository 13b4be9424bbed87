/*
 * Builds the list of replayable chapters from the player's dungeon state and shows it as cards
 * that unfold into stages. The model subscribes to that state while it is being constructed and
 * rebuilds historyList in onData; ShowWindow copies the list into the outer widget, and each card
 * binds an inner list of stages. currentMenuList links rendering and clicks: it remembers the
 * inner list opened last, so opening another card folds it. An inner list must go through
 * bindStages before openMenu, which reads its fitted height.
 */
#include "game/arena/dungeon/HistoryReplay.h"

#include "content/ProtoDatabase.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/story/PlotDataMgr.h"
#include "model/DungeonDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::ui::GameTool;

HistoryReplayCxtData::~HistoryReplayCxtData() {
    vell::core::DebugTool::Log("~DungeonHistoryReplayCxtData==================");
}

void HistoryReplayCxtData::initData() {
    SCRIPT_HOOK(HistoryReplayCxtData, initData);
    title = vell::core::Language::getText("dungeon_txt_zjlb");
    OnUIEnable();
}

void HistoryReplayCxtData::OnUIEnable() {
    SCRIPT_HOOK(HistoryReplayCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<moraline::DungeonDataMsg>>(
        std::string(DungeonDataMgr::kDungeonKey),
        [this](const auto& last, const auto& current, bool first) { onData(last, current, first); });
}

void HistoryReplayCxtData::onData(const std::shared_ptr<moraline::DungeonDataMsg>& lastValue,
                                  const std::shared_ptr<moraline::DungeonDataMsg>& currentValue,
                                  bool isFirst) {
    SCRIPT_HOOK(HistoryReplayCxtData, onData, lastValue, currentValue, isFirst);
    // Cleared before any check, so a null message or an id with no config row leaves an empty
    // list, not the chapters of an earlier state.
    historyList.clear();
    const auto* current = currentValue ? DungeonDataMgr::getDungeonDataT(currentValue->id()) : nullptr;
    if (!current) return;
    std::vector<const vellGameData::TC_DUNGEON*> rows;
    if (const auto* all = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_DUNGEON>())
        for (const auto& row : *all) rows.push_back(&row);
    // The last argument answers whether an id has plot data, which lets the rules code do its work
    // without knowing PlotDataMgr.
    historyList = dungeon::historyList(
        *current, rows, [](std::int32_t id) { return !PlotDataMgr::getPlotDataT(id).empty(); });
}

void HistoryReplayCxtData::dispose() {
    SCRIPT_HOOK(HistoryReplayCxtData, dispose);
    historyList.clear();
    BaseWindowContextData::dispose();
}

HistoryReplayerUIView::~HistoryReplayerUIView() {
    vell::core::DebugTool::Log("~HistoryReplayerUIView====");
}

void HistoryReplayerUIView::SetWindowId() {
    SCRIPT_HOOK(HistoryReplayerUIView, SetWindowId);
    setID(vell::ui::ViewType::HistoryReplay);
}

void HistoryReplayerUIView::InitWindowData() {
    SCRIPT_HOOK(HistoryReplayerUIView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "HistoryReplayViewUI";
    BasicMotionUIView::InitWindowData();
}

void HistoryReplayerUIView::InitWindow() {
    SCRIPT_HOOK(HistoryReplayerUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::dungeon::UIHistoryReplayViewUI>();
    if (!ui || !ui->btn_close) return;
    // Captured weakly so that a click arriving after the view is gone does nothing.
    rt::Weak<HistoryReplayerUIView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

void HistoryReplayerUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HistoryReplayerUIView, ShowWindow, data);
    // Data of another type leaves the current model in place. A replaced model is disposed, but
    // showing the same model again must not dispose it, since that would empty the list about to
    // be drawn.
    if (auto model = std::dynamic_pointer_cast<HistoryReplayCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    BasicMotionUIView::ShowWindow(contextData);
    auto* ui = getUI<Bnd::dungeon::UIHistoryReplayViewUI>();
    if (!ui || !contextData) return;
    if (auto* titleMc = ui->mc_title)
        if (auto* text = Bnd::child<engine::ui::TextField>(titleMc, "txt_title"))
            text->setText(contextData->title);
    if (!ui->list_items) return;
    rt::Weak<HistoryReplayerUIView> self(this);
    // The widget gets its own copy of the chapters, so a later dispose or onData that clears
    // historyList does not take rows away from the render callback.
    GameTool::setList<dungeon::HistoryInfo, Bnd::dungeon::UIHistoryReplayItem>(
        *ui->list_items, std::make_shared<const std::vector<dungeon::HistoryInfo>>(contextData->historyList),
        [self](int32_t index, Bnd::dungeon::UIHistoryReplayItem* item, dungeon::HistoryInfo info) {
            if (self) self->onItemRenderCard(index, item, info);
        });
}

void HistoryReplayerUIView::bindStages(engine::ui::List& list, const dungeon::HistoryInfo& info) {
    rt::Weak<HistoryReplayerUIView> self(this);
    GameTool::setList<dungeon::HistoryStageInfo, Bnd::dungeon::UIHistoryReplaySubItem>(
        list, std::make_shared<const std::vector<dungeon::HistoryStageInfo>>(info.infoList),
        [self](int32_t index, Bnd::dungeon::UIHistoryReplaySubItem* item, dungeon::HistoryStageInfo stage) {
            if (self) self->onHistoryItemRender(index, item, stage);
        });
    // Sizing comes after the rows are set; the height it leaves is what openMenu takes as the
    // target of its animation.
    list.resizeToFit(static_cast<int>(info.infoList.size()));
}

void HistoryReplayerUIView::onItemRenderCard(int index, Bnd::dungeon::UIHistoryReplayItem* item,
                                             const dungeon::HistoryInfo& info) {
    SCRIPT_HOOK(HistoryReplayerUIView, onItemRenderCard, index, item, info);
    if (!item) return;
    if (item->mc_perfect) item->mc_perfect->setVisible(info.passAll);
    GameTool::setOptionalLabel(item->txt_name, info.chapterName);
    auto* list = item->list_items;
    if (!list) return;
    // With no list remembered yet, card 0 starts unfolded and becomes the current one. closeMenu
    // does not clear currentMenuList, so while that list exists, a redraw does not unfold card 0
    // again after the player has folded it.
    if (!currentMenuList && index == 0) {
        bindStages(*list, info);
        if (auto* ui = getUI<Bnd::dungeon::UIHistoryReplayViewUI>())
            if (ui->list_items) ui->list_items->scrollToView(index);
        currentMenuList = rt::Weak<engine::ui::List>(list);
    } else if (list != currentMenuList.get()) {
        // A card other than the open one shows its stages closed.
        list->setSize(list->width(), kClosedHeight);
    }
    rt::Weak<HistoryReplayerUIView> self(this);
    rt::Weak<engine::ui::List> weak(list);
    item->onClick().set([self, weak, info, index](engine::ui::EventContext&) {
        auto* l = weak.get();
        if (!self || !l) return;
        // The height is the open or closed state: 5 means closed, and anything taller, even a list
        // still in mid-animation, folds on a click.
        if (l->height() > kClosedHeight) {
            self->closeMenu(l);
            return;
        }
        // Rebinding gives the folded list its full fitted height again, which openMenu then reads;
        // without it the list would animate from 5 to 5.
        self->bindStages(*l, info);
        self->openMenu(l, index);
    });
}

void HistoryReplayerUIView::onHistoryItemRender(int index, Bnd::dungeon::UIHistoryReplaySubItem* item,
                                                const dungeon::HistoryStageInfo& info) {
    SCRIPT_HOOK(HistoryReplayerUIView, onHistoryItemRender, index, item, info);
    if (!item) return;
    if (item->txt_name) {
        item->txt_name->setVar("chapter", std::to_string(info.chapterId));
        item->txt_name->setVar("stage", std::to_string(info.stageIdx));
        item->txt_name->setVar("label", info.stageName);
    }
    // Just the id is kept for the click, so the replay needs neither this view nor the stage
    // record to be alive.
    const std::int32_t id = info.id;
    item->onClick().set([id](engine::ui::EventContext& e) {
        // The stage sits inside a card whose own click folds or unfolds it; stopping the event
        // keeps a click on a stage from also toggling the card.
        e.stopPropagation();
        if (auto* ui = vell::ui::UIMgr::getInstance()) showPlotPlayer(*ui, id, true);
    });
}

void HistoryReplayerUIView::closeMenu(engine::ui::List* list) {
    SCRIPT_HOOK(HistoryReplayerUIView, closeMenu, list);
    auto* ui = engine::ui::Ui::current();
    if (!list) return;
    if (!ui) {
        list->setSize(list->width(), kClosedHeight);
        return;
    }
    ui->tweens().resize(*list, {list->width(), kClosedHeight}, duration).setLifetime(*list);
}

void HistoryReplayerUIView::openMenu(engine::ui::List* list, int idx) {
    SCRIPT_HOOK(HistoryReplayerUIView, openMenu, list, idx);
    if (!list) return;
    if (auto* open = currentMenuList.get(); open && open != list) closeMenu(open);
    // The fitted height has to be read before the collapse. For a list fitted to 120, fitted keeps
    // 120, the list drops to 5, and the tween grows it back to 120 over the 0.2 duration.
    const float fitted = list->height();
    list->setSize(list->width(), kClosedHeight);
    currentMenuList = rt::Weak<engine::ui::List>(list);
    auto* ui = engine::ui::Ui::current();
    if (!ui) {
        list->setSize(list->width(), fitted);
        return;
    }
    rt::Weak<HistoryReplayerUIView> self(this);
    ui->tweens()
        .resize(*list, {list->width(), fitted}, duration)
        .setLifetime(*list)
        .onUpdate([self, idx](engine::ui::Tweener&) {
            auto* view = self ? self->getUI<Bnd::dungeon::UIHistoryReplayViewUI>() : nullptr;
            if (view && view->list_items) view->list_items->scrollToView(idx);
        });
}

void HistoryReplayerUIView::DestroyWindow() {
    SCRIPT_HOOK(HistoryReplayerUIView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // Dispose empties the model and the reset drops it, so a second call finds a null pointer and
    // skips this step.
    if (contextData) contextData->dispose();
    contextData.reset();
}

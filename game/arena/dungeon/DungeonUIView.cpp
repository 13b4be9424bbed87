/*
 * Turns the player's dungeon state into the chapter map and opens the windows reached from it. The
 * view-model subscribes to the state held by DungeonDataMgr; a non-null state whose stage row is
 * found rebuilds the texts, icon paths and card list, then asks for a redraw. The window reads the
 * model in onDisplayUI, and its clicks either go back to the model to start the next fight or open
 * another window. A replaced model is disposed in ShowWindow, the last one in DestroyWindow.
 */
#include "game/arena/dungeon/DungeonUIView.h"

#include <any>

#include "content/resources/ResMgr.h"
#include "content/tables/DungeonRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/Messenger.h"
#include "core/UIEvent.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/story/PlotDataMgr.h"
#include "model/DungeonDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The arguments travel as std::any, so whoever reads them has to cast to the exact types the
// callers pack: std::int32_t for a stage id, bool for the flag.
void broadcastShow(ViewType type, std::vector<std::any> args) {
    vell::core::Messenger<ViewType, std::vector<std::any>>::Broadcast(::toString(::UIEvent::ShowWindow), type,
                                                                      std::move(args));
}

// The loader inside a stage icon's picture.
engine::ui::Loader* iconLoader(Bnd::dungeon::UItaskIcon* icon) {
    // A null icon and an icon without a picture both give null, so callers have a single result to
    // test.
    auto* picture = icon ? icon->mc_Icon : nullptr;
    return picture ? Bnd::child<engine::ui::Loader>(picture, "loader_img") : nullptr;
}

}  // namespace

DungeonViewCxtData::~DungeonViewCxtData() {
    vell::core::DebugTool::Log("~DungeonViewCxtData==================");
}

// Called from the constructor, where the call reaches this class's version even if a derived class
// overrides it. The handler captures a bare this pointer, so the registration must not outlive the
// model.
void DungeonViewCxtData::initData() {
    SCRIPT_HOOK(DungeonViewCxtData, initData);
    replayBtnText = Language::getText("dungeon_btn_hy");
    passAllText = Language::getText("dungeon_txt_ytg");
    addPropertyChange<std::shared_ptr<moraline::DungeonDataMsg>>(
        std::string(DungeonDataMgr::kDungeonKey),
        [this](const auto& last, const auto& current, bool first) { onData(last, current, first); });
}

// Works from the current value alone. A null one changes nothing, so the last drawn state stays in
// place.
void DungeonViewCxtData::onData(const std::shared_ptr<moraline::DungeonDataMsg>& lastValue,
                                const std::shared_ptr<moraline::DungeonDataMsg>& currentValue, bool isFirst) {
    SCRIPT_HOOK(DungeonViewCxtData, onData, lastValue, currentValue, isFirst);
    if (!currentValue) return;
    id = currentValue->id();
    const auto* row = DungeonDataMgr::getDungeonDataT(id);
    if (!row) {
        vell::core::DebugTool::LogError("DungeonViewCxtData: no stage row for " + std::to_string(id));
        return;
    }
    // Has to be known before the cards are built, because stageStatus takes it for each stage.
    // DungeonFightReq reads it too and starts no fight once it is true.
    passAllChapter = dungeon::passAll(*row, *currentValue);
    chapterName = vellGameData::chapterName(*row);
    descript = vellGameData::chapterDescript(*row);
    stageName = vellGameData::stageName(*row);
    stageIcon = vellGameData::getStageIcon(*row);
    chapterBg =
        vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::DungeonBg, row->chapter_img());
    // The cards keep the order of getStageDataByChapterId, and a click later uses its index into
    // this list. Chapter 3, stage 2 is named "3-2", while the id stored beside it is what the
    // reward preview is opened with.
    stageList.clear();
    for (const auto* stage : DungeonDataMgr::getStageDataByChapterId(row->chapter_id()))
        stageList.push_back({std::to_string(stage->chapter_id()) + "-" + std::to_string(stage->stage_id()),
                             stage->id(), vellGameData::getStageIcon(*stage),
                             dungeon::stageStatus(*stage, id, passAllChapter)});
    // Comes last so that the redraw sees the whole new state, not new texts beside old cards.
    reDrawUI();
}

void DungeonViewCxtData::DungeonFightReq() {
    SCRIPT_HOOK(DungeonViewCxtData, DungeonFightReq);
    // The id stays 0 until a first state has arrived, so an earlier click is ignored, as is one
    // after the whole dungeon is passed.
    if (passAllChapter || id == 0) return;
    // One window is asked for, not both. If stage 12 has plot rows, PlotPlayer gets {12, false};
    // if it has none, DungeoFight gets {12}.
    if (!PlotDataMgr::getPlotDataT(id).empty())
        broadcastShow(ViewType::PlotPlayer, {id, false});
    else
        broadcastShow(ViewType::DungeoFight, {id});
}

void DungeonViewCxtData::dispose() {
    SCRIPT_HOOK(DungeonViewCxtData, dispose);
    stageList.clear();
    descript.clear();
    BaseWindowContextData::dispose();
}

void DungeonUIView::SetWindowId() {
    SCRIPT_HOOK(DungeonUIView, SetWindowId);
    setID(ViewType::Dungeon);
}

void DungeonUIView::InitWindowData() {
    SCRIPT_HOOK(DungeonUIView, InitWindowData);
    // view() reads the built component as UIDungeonViewUI, so the package and component names have
    // to go on naming that component.
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "DungeonViewUI";
    bgSoung = "bg_dungeon_normal";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void DungeonUIView::InitWindow() {
    SCRIPT_HOOK(DungeonUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    rt::Weak<DungeonUIView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_stage)
        bindButton(*ui->btn_stage, [self] {
            if (self && self->contextData) self->contextData->DungeonFightReq();
        });
    if (ui->btn_infos)
        bindButton(*ui->btn_infos, [self] {
            if (self) self->showHelpWindow();
        });
    if (ui->btn_replay) bindButton(*ui->btn_replay, ViewType::HistoryReplay);
    if (ui->list_stage)
        ui->list_stage->onClickItem().set([self](engine::ui::EventContext& e) {
            // The pointer form of any_cast yields null instead of throwing when the event carries
            // another type; the item pointer inside is tested as well before it is dereferenced.
            auto* item = std::any_cast<engine::ui::UiObject*>(&e.data);
            auto* list = self ? self->view() : nullptr;
            if (!item || !*item || !list || !list->list_stage || !self->contextData) return;
            // The cell's position among the list's children is converted to an item index before
            // it picks a stage. The range check covers a stageList that was shortened or emptied
            // after the cells were drawn.
            const int index =
                list->list_stage->childIndexToItemIndex(list->list_stage->getChildIndex(**item));
            const auto& stages = self->contextData->stageList;
            if (index >= 0 && index < static_cast<int>(stages.size()))
                self->showRewardWindow(stages[static_cast<std::size_t>(index)].id);
        });
}

void DungeonUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(DungeonUIView, ShowWindow, context);
    // The cast gives null for a null context or one of another type, and the window then goes on
    // with the model it already has. Showing the same model again must not dispose it, since that
    // would empty the card list about to be drawn.
    if (auto model = std::dynamic_pointer_cast<DungeonViewCxtData>(context)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void DungeonUIView::onDisplayUI() {
    SCRIPT_HOOK(DungeonUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_chapterName, d.chapterName);
    GameTool::setOptionalLabel(ui->txt_descript, d.descript);
    if (ui->btn_replay) GameTool::setOptionalLabel(ui->btn_replay->txt_lable, d.replayBtnText);
    if (ui->btn_stage) {
        GameTool::setOptionalLabel(ui->btn_stage->txt_stageName, d.stageName);
        if (auto* icon = iconLoader(ui->btn_stage->mc_stageIcon)) loadImge(*icon, d.stageIcon);
    }
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.chapterBg);
    if (!ui->list_stage) return;
    rt::Weak<DungeonUIView> self(this);
    // The renderer gets its own copy of the cards, so clearing stageList in onData or dispose does
    // not take entries away from it.
    GameTool::setList<StageData, Bnd::dungeon::UIStageItem>(
        *ui->list_stage, std::make_shared<const std::vector<StageData>>(d.stageList),
        [self](int32_t index, Bnd::dungeon::UIStageItem* item, StageData data) {
            if (self) self->onItemRenderCard(index, item, data);
        });
}

void DungeonUIView::onItemRenderCard(int index, Bnd::dungeon::UIStageItem* item, const StageData& data) {
    SCRIPT_HOOK(DungeonUIView, onItemRenderCard, index, item, data);
    if (!item || !contextData) return;
    // The status number is used as the controller's page index, so the StageStatus values and the
    // card's pages must keep the same order: BossLock selects page 2, Pass page 4.
    if (item->status) item->status->setSelectedIndex(static_cast<int>(data.status));
    if (auto* icon = iconLoader(item->mc_Icon)) loadImge(*icon, data.icon);
    GameTool::setOptionalLabel(item->txt_name, data.name);
    GameTool::setOptionalLabel(item->txt_pass, contextData->passAllText);
}

void DungeonUIView::showRewardWindow(std::int32_t stageId) {
    SCRIPT_HOOK(DungeonUIView, showRewardWindow, stageId);
    if (auto* ui = UIMgr::getInstance()) showRewardView(*ui, RewardDungeonCxtData().initData(stageId));
}

void DungeonUIView::showHelpWindow() {
    SCRIPT_HOOK(DungeonUIView, showHelpWindow);
    if (auto* ui = UIMgr::getInstance()) showHelp(*ui, 1);
}

void DungeonUIView::back() {
    SCRIPT_HOOK(DungeonUIView, back);
    UIWindowBase::back();
    if (auto* ui = UIMgr::getInstance()) DestroyDungeon(*ui);
}

// Leaves through the navigation manager alone, without the DestroyDungeon step that back() adds.
void DungeonUIView::onCloseClick() {
    SCRIPT_HOOK(DungeonUIView, onCloseClick);
    if (auto* manager = vell::ui::UICenterMasterManager::Instance()) manager->PopNavigationWindow();
}

void DungeonUIView::DestroyWindow() {
    SCRIPT_HOOK(DungeonUIView, DestroyWindow);
    // The list is emptied while the view can still be reached, before the base class destroys the
    // window. The model goes last: dispose clears it even if someone else still shares it, and
    // reset gives up this window's share.
    if (auto* ui = view())
        if (ui->list_stage) ui->list_stage->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

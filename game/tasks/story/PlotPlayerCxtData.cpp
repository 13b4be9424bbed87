/*
 * Plays a story scene as a chain of steps. The constructors fetch the scene's rows, build turns
 * each into a typed record keyed by plot_id, and getCurPlotData hands out one step per call while
 * moving currPlotId along the links until it reaches -1. A choice or a fight is written to the
 * settings store as the resume point, which the task constructor reads back. Call getCurPlotData
 * once per step, since it both reads and advances.
 */
#include "game/tasks/story/PlotPlayerCxtData.h"

#include "content/resources/ResIconType.h"
#include "content/resources/ResMgr.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/storage/SettingsStore.h"
#include "game/tasks/story/PlotDataMgr.h"
#include "model/Data.h"

using vell::core::DebugTool;
using PCD = PlotPlayerCxtData;

// Reads the fields shared by all step kinds. The derived versions fill their own fields and then
// end here, so linkId and the animations are set for each of them.
PCD::BasicPlotData& PCD::BasicPlotData::parse(const Row& data) {
    plotId = data.plot_id();
    // One column drives both effects, so at most one of shock and rock is true.
    shock = data.shock() == 1;
    rock = data.shock() == 2;
    linkId = data.link_1();
    const std::string& bg = data.background_img();
    // An empty name and "-1" both mean no background; the path is resolved only for a real name.
    bgImage = bg.empty() || bg == "-1"
                  ? std::string()
                  : vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::DungeonBg, bg);
    aniDatas = parseAnimations(data.anitype());
    hummanSound = data.dub() == "-1" ? std::string() : data.dub();
    return *this;
}

PCD::BasicPlotData& PCD::BlackPlotData::parse(const Row& data) {
    text = vellGameData::text1(data);
    return BasicPlotData::parse(data);
}

PCD::BasicPlotData& PCD::MessageTextPlotData::parse(const Row& data) {
    text = vellGameData::text1(data);
    return BasicPlotData::parse(data);
}

PCD::BasicPlotData& PCD::DialogPlotData::parse(const Row& data) {
    heroId = vellGameData::npcId(data);
    msg = vellGameData::text1(data);
    name = vellGameData::realName(data);
    dir = data.img_side() == 2 ? DialogDirector::Right : DialogDirector::Left;
    return BasicPlotData::parse(data);
}

PCD::BasicPlotData& PCD::OptionPlotData::parse(const Row& data) {
    // Each choice carries its own target. The base parse also sets linkId to link_1, so the chain
    // follows the first choice unless currPlotId is set to another.
    optionData = {{vellGameData::text1(data), data.link_1()}, {vellGameData::text2(data), data.link_2()}};
    return BasicPlotData::parse(data);
}

PCD::BasicPlotData& PCD::EndChapterPlotData::parse(const Row& data) {
    chaptreName = vellGameData::text1(data);
    subTitle = vell::core::Language::getText("dungeon_txt_zhong");
    return BasicPlotData::parse(data);
}

// The text is a list of "kind,value" pairs separated by semicolons. One malformed pair discards
// the whole list, so a background does not play half of a sequence.
std::vector<PCD::AnimationData> PlotPlayerCxtData::parseAnimations(const std::string& text) {
    // Handled ahead of the split, because a lone "0" has no second field and would be refused as
    // malformed.
    if (text == "0") return {AnimationData{0, BgImageAniType::Stop, 0}};
    std::vector<AnimationData> list;
    if (vell::content::isNoneText(text)) return list;
    for (const auto entry : vell::content::splitText(text, ';')) {
        const auto fields = vell::content::splitText(entry, ',');
        const auto kind = fields.size() == 2 ? vell::content::parseInt32(fields[0]) : std::nullopt;
        const auto value = fields.size() == 2 ? vell::content::parseInt32(fields[1]) : std::nullopt;
        if (!kind || !value) {
            DebugTool::LogError("story: \"" + text + "\" is no list of animations");
            return {};
        }
        const auto type = static_cast<BgImageAniType>(*kind);
        // Zoom targets are stored in tenths: a value of 12 becomes a scale of 1.2. Other kinds
        // take the number unchanged.
        const float target =
            type == BgImageAniType::ZoomOut ? static_cast<float>(*value) * 0.1f : static_cast<float>(*value);
        list.push_back({target, type, 0});
    }
    return list;
}

void PlotPlayerCxtData::readTexts() {
    linkText = vell::core::Language::getText("dungeon_btn_tg");
    autoPlayText = vell::core::Language::getText("dungeon_btn_zdbf");
    continueText = vell::core::Language::getText("dungeon_btn_djjx");
}

// Returns whether any step was built. Unusable rows are logged and skipped, so one bad row does
// not lose the scene.
bool PlotPlayerCxtData::build(const std::vector<const Row*>& rows, bool guideScene) {
    for (const auto* row : rows) {
        auto pd = std::make_shared<PlotData>();
        pd->plotType = static_cast<PlotType>(row->event_type());
        switch (pd->plotType) {
            case PlotType::Black:
            case PlotType::TextRight:
            case PlotType::TextLeft:
                pd->plotData = std::make_shared<BlackPlotData>();
                break;
            case PlotType::Text:
                pd->plotData = std::make_shared<MessageTextPlotData>();
                break;
            case PlotType::Dialog:
                pd->plotData = std::make_shared<DialogPlotData>();
                break;
            case PlotType::Option:
                pd->plotData = std::make_shared<OptionPlotData>();
                break;
            case PlotType::Fight:
                pd->plotData = std::make_shared<FightPlotData>();
                // With several fights in a scene the last row wins, and setForce will jump to that
                // one.
                forceIdx = row->plot_id();
                break;
            case PlotType::End:
                pd->plotData = std::make_shared<EndChapterPlotData>();
                break;
            case PlotType::None:
                // A step without a kind is accepted only in a guide scene; elsewhere it stays
                // without a record and is refused below, as is a number outside the enum.
                if (guideScene) pd->plotData = std::make_shared<BasicPlotData>();
                break;
        }
        if (!pd->plotData) {
            DebugTool::LogError("story: row " + std::to_string(row->id()) +
                                " has a step kind without a record");
            continue;
        }
        pd->plotData->parse(*row);
        // emplace does not overwrite, so of two rows with the same plot_id the first stays and the
        // second is only logged.
        if (!plotDataList.emplace(row->plot_id(), std::move(pd)).second)
            DebugTool::LogError("story: scene " + std::to_string(row->dungeon_id()) + " repeats step " +
                                std::to_string(row->plot_id()));
    }
    // Zero means that no fight was found; -1 is the value getCurPlotData treats as the end.
    if (forceIdx == 0) forceIdx = -1;
    return !plotDataList.empty();
}

PlotPlayerCxtData::PlotPlayerCxtData(std::int32_t taskId, bool rePlay) {
    isRePlay = rePlay;
    const Data* root = Data::getInstance();
    // The key holds the user but not the scene: user 42 has "42PlotData", so a save in one scene
    // replaces that of another.
    key = std::to_string(root ? root->userData().userId : 0) + "PlotData";
    dungeonId = taskId;
    readTexts();
    const auto rows = PlotDataMgr::getPlotDataT(taskId);
    if (rows.empty()) return;
    build(rows, false);
    const std::int32_t first = rows.front()->plot_id();
    // A replay ignores the resume point and begins at the first step.
    const std::int32_t saved = rePlay ? 0 : getSaveIdx();
    // The saved step may have left the content since it was written; then the scene starts over,
    // and the mismatch is logged below.
    currPlotId = saved != 0 && plotDataList.contains(saved) ? saved : first;
    if (saved != 0 && currPlotId != saved)
        DebugTool::LogError("story: the resume step " + std::to_string(saved) + " is not in scene " +
                            std::to_string(taskId));
}

// A guide's story has no resume point: it begins at the lowest plot_id of the scene.
PlotPlayerCxtData::PlotPlayerCxtData(std::int32_t plotId) {
    isPlayGuide = true;
    readTexts();
    const auto rows = PlotDataMgr::getPlotDataT(plotId);
    if (rows.empty()) return;
    build(rows, true);
    currPlotId = rows.front()->plot_id();
}

// With steps 1 to 2 to -1, the first call returns step 1 and sets currPlotId to 2, the second
// returns step 2 and sets it to -1, and the third returns null.
std::shared_ptr<PCD::PlotData> PlotPlayerCxtData::getCurPlotData() {
    SCRIPT_HOOK(PlotPlayerCxtData, getCurPlotData);
    if (currPlotId == -1 || plotDataList.empty()) return nullptr;
    // The step returned last is disposed here, so a caller must be done with it before asking for
    // the next.
    if (currentPlotData) currentPlotData->plotData->dispose();
    auto step = [this](std::int32_t id) -> std::shared_ptr<PlotData> {
        const auto it = plotDataList.find(id);
        if (it != plotDataList.end()) return it->second;
        DebugTool::LogError("story: scene " + std::to_string(dungeonId) + " links to a missing step " +
                            std::to_string(id));
        // A broken link ends the story, so later calls return null at once instead of logging the
        // same fault again.
        currPlotId = -1;
        return nullptr;
    };
    currentPlotData = step(currPlotId);
    if (!currentPlotData) return nullptr;
    // A replay passes over the fight to the step it links to: a fight at 5 linking to 6 returns
    // step 6. A fight that links to -1 ends the replay.
    if (isRePlay && currentPlotData->plotType == PlotType::Fight) {
        currPlotId = currentPlotData->plotData->linkId;
        if (currPlotId == -1) return nullptr;
        currentPlotData = step(currPlotId);
        if (!currentPlotData) return nullptr;
    }
    // The save uses the step's own id and not the link, so resuming shows the choice or the fight
    // again.
    checkSave(*currentPlotData);
    clickForce = false;
    currPlotId = currentPlotData->plotData->linkId;
    return currentPlotData;
}

void PlotPlayerCxtData::checkSave(const PlotData& pd) {
    SCRIPT_HOOK(PlotPlayerCxtData, checkSave, pd);
    if (pd.plotType == PlotType::Option || pd.plotType == PlotType::Fight) saveData(pd.plotData->plotId);
}

void PlotPlayerCxtData::saveData(std::int32_t idx) {
    SCRIPT_HOOK(PlotPlayerCxtData, saveData, idx);
    auto& store = vell::core::settingsStore();
    // Step 12 of scene 3 is stored as "3_12"; getSaveIdx splits it at the underscore.
    store.setString(key, std::to_string(dungeonId) + "_" + std::to_string(idx));
    store.save();
}

// Returns 0 for no resume point, which covers an absent key, unreadable text and a save of another
// scene: "3_12" gives 12 in scene 3 and 0 in scene 4.
std::int32_t PlotPlayerCxtData::getSaveIdx() const {
    SCRIPT_HOOK(PlotPlayerCxtData, getSaveIdx);
    const auto& store = vell::core::settingsStore();
    if (!store.hasKey(key)) return 0;
    const std::string text = store.getString(key);
    const auto parts = vell::content::splitText(text, '_');
    const auto scene = parts.size() == 2 ? vell::content::parseInt32(parts[0]) : std::nullopt;
    const auto idx = parts.size() == 2 ? vell::content::parseInt32(parts[1]) : std::nullopt;
    if (!scene || !idx) {
        DebugTool::LogError("story: the resume point \"" + text + "\" is unreadable");
        return 0;
    }
    return *scene == dungeonId ? *idx : 0;
}

// Skips ahead to the fight found by build; the next getCurPlotData returns it. The target is used
// up, so a second call, or a scene without a fight, sets currPlotId to -1 and ends the story.
void PlotPlayerCxtData::setForce() {
    SCRIPT_HOOK(PlotPlayerCxtData, setForce);
    currPlotId = forceIdx;
    forceIdx = -1;
    autoPlay = false;
}

void PlotPlayerCxtData::dispose() {
    linkText.clear();
    autoPlayText.clear();
    continueText.clear();
    // The map and currentPlotData share ownership of the current step, so both must let go before
    // its record is freed.
    plotDataList.clear();
    currentPlotData.reset();
    BaseWindowContextData::dispose();
}

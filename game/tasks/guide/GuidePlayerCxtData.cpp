/*
 * Turns a chain of guide rows into typed step records, one at a time, and keeps the player's
 * progress along the chain. The constructor finds the chain's head and loads the first step; each
 * later updataGuideData saves the checkpoint of the step being left, loads the next one and asks
 * for a redraw. When no step is left it sets isEnd, which the window answers by closing.
 * forceGuide is the shortcut that records the chain's last step at once.
 */
#include "game/tasks/guide/GuidePlayerCxtData.h"

#include <set>

#include "content/tables/ProgressRows.h"
#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "ui/framework/GameTool.h"

using vell::core::DebugTool;

namespace {

// The parameter of the chain made last.
struct GuideParam {
    std::string text;
};

const GuidePlayerCxtData::Row* rowOf(std::int32_t id) {
    return GuideDataMgr::getConfig(id);
}

}  // namespace

// Fills the fields common to the step kinds; the derived parsers set their own fields first and
// end here. A system text that does not parse leaves gotoCommand at its default.
GuidePlayerCxtData::BasicGuideData& GuidePlayerCxtData::BasicGuideData::parse(const Row& data) {
    id = data.id();
    if (auto command = vell::ui::GotoCommand::parse(data.system())) gotoCommand = std::move(*command);
    type = static_cast<GuideType>(data.type());
    recordId = data.record_id();
    forceLink = data.force_link() == 1;
    // The table writes -1 for a step without a voice line; the window tests for an empty text
    // instead.
    hummanSound = data.dub() == "-1" ? std::string() : data.dub();
    return *this;
}

GuidePlayerCxtData::BasicGuideData& GuidePlayerCxtData::GuideData_Dialog::parse(const Row& data) {
    msg = vellGameData::realText(data);
    heroImage = vellGameData::heroImage(data);
    return BasicGuideData::parse(data);
}

// An arrow direction that is no number is logged and leaves arrowDir at 0; the step still plays.
GuidePlayerCxtData::BasicGuideData& GuidePlayerCxtData::GuideData_Click::parse(const Row& data) {
    if (const auto dir = vell::content::parseInt32(data.arrow_direction()))
        arrowDir = *dir;
    else
        DebugTool::LogError("guide: step " + std::to_string(data.id()) + " has no arrow direction number");
    buttonName = data.button();
    // The table holds a percentage: 150 gives a scale of 1.5, and -1 keeps the default of 1.
    if (data.rectscale() != -1) rectScale = static_cast<float>(data.rectscale()) / 100.0f;
    return BasicGuideData::parse(data);
}

GuidePlayerCxtData::BasicGuideData& GuidePlayerCxtData::GuideData_Plot::parse(const Row& data) {
    targetPlotID = data.plot_id();
    return BasicGuideData::parse(data);
}

// Here arrow_direction holds a list of points, read in order as start, end, width margins and
// height. With fewer than four, all stay at their defaults and the error is logged; further points
// are ignored.
GuidePlayerCxtData::BasicGuideData& GuidePlayerCxtData::GuideData_MoveFugiter::parse(const Row& data) {
    const auto points = vell::ui::GameTool::toVector2List(data.arrow_direction());
    if (points && points->size() >= 4) {
        fromPos = (*points)[0];
        toPos = (*points)[1];
        Wsize = (*points)[2];
        Hsize = (*points)[3];
    } else {
        DebugTool::LogError("guide: step " + std::to_string(data.id()) + " needs four finger points");
    }
    buttonName = data.button();
    return BasicGuideData::parse(data);
}

std::string& GuidePlayerCxtData::guideParam() {
    return vell::core::Run::state<GuideParam>().text;
}

// The parameter is stored before initData, which already loads the first step and asks for a
// redraw. It is shared by the whole run, so the newest model overwrites it.
GuidePlayerCxtData::GuidePlayerCxtData(vell::ui::GameSystem sys, std::int32_t idx, std::string param) {
    guideParam() = std::move(param);
    initData(sys, idx);
}

// Play starts at the head of the chain, not at the given step: in a chain 10, 11, 12, an idx of 12
// starts at 10. An idx without a row gives -1, so the first advance ends the guide at once.
void GuidePlayerCxtData::initData(vell::ui::GameSystem sys, std::int32_t idx) {
    SCRIPT_HOOK(GuidePlayerCxtData, initData, sys, idx);
    const std::int32_t head = GuideDataMgr::linkToHead(idx);
    if (head == -1) DebugTool::LogError("guide: step " + std::to_string(idx) + " has no row");
    nextId = head;
    curSys = sys;
    updataGuideData();
}

void GuidePlayerCxtData::updataGuideData() {
    SCRIPT_HOOK(GuidePlayerCxtData, updataGuideData);
    // The checkpoint is saved when its step is left, before currentData is replaced. The last
    // step's checkpoint is therefore saved by the call that sets isEnd.
    if (currentData && currentData->recordId != -1) {
        if (auto* mgr = GuideDataMgr::getInstance()) mgr->setRecord(curSys, currentData->recordId);
    }
    const Row* row = nextId == -1 ? nullptr : rowOf(nextId);
    // A link to a missing row ends the guide like a regular end of chain.
    if (nextId != -1 && !row) {
        DebugTool::LogError("guide: the chain names a missing step " + std::to_string(nextId));
        nextId = -1;
    }
    if (!row) {
        isEnd = true;
    } else {
        GuideDataPtr record;
        switch (static_cast<GuideType>(row->type())) {
            case GuideType::Dialog:
                record = std::make_shared<GuideData_Dialog>();
                break;
            case GuideType::Click:
                record = std::make_shared<GuideData_Click>();
                break;
            case GuideType::LinkPlot:
                record = std::make_shared<GuideData_Plot>();
                break;
            case GuideType::Waite:
                record = std::make_shared<GuideData_Waite>();
                break;
            case GuideType::MoveFugiter:
                record = std::make_shared<GuideData_MoveFugiter>();
                break;
        }
        if (record) {
            record->parse(*row);
            currentData = std::move(record);
        }
        nextId = GuideDataMgr::linkOf(row->id());
    }
    reDrawUI();
}

// Walks the links to the last step and records that step's own id, not its record_id. With nextId
// 11 and links 11 to 12 to 13, it records 13, which isFinished accepts because nothing follows it.
// It neither redraws nor sets isEnd, so the callers close the window themselves. With nextId at -1
// it records nothing.
void GuidePlayerCxtData::forceGuide() {
    SCRIPT_HOOK(GuidePlayerCxtData, forceGuide);
    if (nextId == -1) return;
    // Ends the walk on looping links: 11 to 12 to 11 visits 12, then 11, and stops when 12 comes
    // up again.
    std::set<std::int32_t> seen;
    std::int32_t last = nextId;
    for (std::int32_t next = GuideDataMgr::linkOf(last);
         next != -1 && rowOf(next) && seen.insert(next).second; next = GuideDataMgr::linkOf(last))
        last = next;
    nextId = -1;
    if (auto* mgr = GuideDataMgr::getInstance()) mgr->setRecord(curSys, last);
}

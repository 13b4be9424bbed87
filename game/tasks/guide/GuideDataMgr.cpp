/*
 * Keeps the player's progress in each feature's guide and starts the newcomer, system and weak
 * guides. Progress arrives by push, is read by getGuideIdx and is changed locally as soon as a
 * step is saved. Whether a guide still has to play depends on the link of its saved step, where
 * links set during the run come before those of the table. A start sets a flag and hands the
 * window a callback that clears it, and the flags keep guides from overlapping. Requests to open
 * guide windows travel through two callback lists kept in the run's state.
 */
#include "game/tasks/guide/GuideDataMgr.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Run.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/TasksLaunchers.h"
#include "login/GameLoggerSys.h"
#include "model/Data.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GotoCommand.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::ui::GameSystem;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The links the head walks of the run set; they hold for the rest of the run.
struct GuideLinks {
    // Maps a step to the step that follows it; linkOf looks here before it reads the table.
    std::map<std::int32_t, std::int32_t> links;
};

// The head walk over the preLink chain of `idx`: calls `link(p, s)` for each predecessor p whose
// link is set to s (the 1st, 3rd, 5th ... predecessors) and returns the head; -1 when `idx` has no
// row. A preLink to a missing row, or a loop, ends the walk at the row before it (logged).
template <class F>
std::int32_t walkToHead(std::int32_t idx, F&& link) {
    const auto rowOf = &GuideDataMgr::getConfig;
    if (!rowOf(idx)) return -1;
    // Holds the starting step from the outset, so a chain that leads back to it is caught as a
    // loop too.
    std::set<std::int32_t> seen{idx};
    auto step = [&seen, rowOf](std::int32_t from, std::int32_t to) {
        // The row is tested first, so every step the walk moves to has a row and rowOf(s) and
        // rowOf(p) below need no null check.
        if (rowOf(to) && seen.insert(to).second) return true;
        DebugTool::LogError("guide: step " + std::to_string(from) + " names a missing or repeated step " +
                            std::to_string(to) + " before it");
        return false;
    };
    std::int32_t s = idx;
    // Each round goes back two steps but links only the first. For the chain 1, 2, 3, 4, 5 walked
    // from 5, it sets 4 to 5 and 2 to 3 and returns 1; steps 3 and 1 keep their table links.
    while (true) {
        const std::int32_t p = rowOf(s)->prelink();
        if (p == -1 || !step(s, p)) return s;
        link(p, s);
        const std::int32_t q = rowOf(p)->prelink();
        if (q == -1 || !step(p, q)) return p;
        s = q;
    }
}

}  // namespace

void GuideDataMgr::initEvent() {
    SCRIPT_HOOK(GuideDataMgr, initEvent);
    // The name must stay the same as the one in eventMethods, which ties it to the handler.
    vell::core::Event::registerIn("SyncGuideIdx", *this, "SyncGuideIdx");
}

const vell::core::MethodTable& GuideDataMgr::eventMethods() const {
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {vell::core::method("SyncGuideIdx", &GuideDataMgr::SyncGuideIdx)});
    return table;
}

void GuideDataMgr::SyncGuideIdx(const moraline::SyncGuideIdx& info) {
    SCRIPT_HOOK(GuideDataMgr, SyncGuideIdx, info);
    // The push replaces the whole progress, including entries that SaveGuideIdxReq changed locally
    // since the last one.
    data = std::make_shared<moraline::SyncGuideIdx>(info);
}

// The pushed or locally saved entry wins; a feature without one starts at the guide id of its
// unlock row, and without such a row the result is 0.
std::int32_t GuideDataMgr::getGuideIdx(GameSystem sys) const {
    SCRIPT_HOOK(GuideDataMgr, getGuideIdx, sys);
    const auto id = static_cast<std::int32_t>(sys);
    if (data)
        for (const auto& entry : data->data())
            if (entry.systemid() == id) return entry.idx();
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(id);
    return row ? row->guide_id() : 0;
}

const vellGameData::TC_NEW_PLAYER_GUIDE* GuideDataMgr::getConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(GuideDataMgr, getConfig, id);
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_NEW_PLAYER_GUIDE>(id);
}

std::int32_t GuideDataMgr::linkToHead(std::int32_t idx) {
    SCRIPT_HOOK_STATIC(GuideDataMgr, linkToHead, idx);
    auto& links = vell::core::Run::state<GuideLinks>().links;
    // Writes into the run's map while walking, so an earlier link of the same step is overwritten.
    return walkToHead(idx, [&links](std::int32_t p, std::int32_t s) { links[p] = s; });
}

// Scripts replace linkOf and headRow as the guide view-model's.
std::int32_t GuideDataMgr::linkOf(std::int32_t id) {
    SCRIPT_HOOK_STATIC_AS(GuidePlayerCxtData, GuideDataMgr, linkOf, id);
    // A link set by linkToHead hides the table's link for the rest of the run. A step with neither
    // gives -1, which isFinished reads as the end.
    const auto& links = vell::core::Run::state<GuideLinks>().links;
    if (const auto it = links.find(id); it != links.end()) return it->second;
    const auto* row = getConfig(id);
    return row ? row->link() : -1;
}

const vellGameData::TC_NEW_PLAYER_GUIDE* GuideDataMgr::headRow(std::int32_t idx) {
    SCRIPT_HOOK_STATIC_AS(GuidePlayerCxtData, GuideDataMgr, headRow, idx);
    // The same walk with an empty callback, so looking up the head leaves the run's links
    // unchanged. For an unknown step the walk gives -1, and that goes to getConfig like any other
    // id.
    return getConfig(walkToHead(idx, [](std::int32_t, std::int32_t) {}));
}

// A step without a row counts as finished, so a stale or unset progress does not start a guide.
// Otherwise a guide is over when its saved step links to -1.
bool GuideDataMgr::isFinished(std::int32_t idx) {
    return !getConfig(idx) || linkOf(idx) == -1;
}

bool GuideDataMgr::checkPlayNewBieGuide() {
    SCRIPT_HOOK(GuideDataMgr, checkPlayNewBieGuide);
    if (!vell::core::GameConfig::canPlayGuide()) return false;
    const std::int32_t id = getNewBieGuideIdx();
    if (isFinished(id)) return false;
    // Set before the windows are cleared and the player is moved, so code that runs during those
    // calls already sees the guide as playing.
    isPlayNewBieGuide = true;
    if (auto* manager = vell::ui::UICenterMasterManager::Instance()) manager->ClearAllWindow(false);
    auto* ui = UIMgr::getInstance();
    // The place to go comes from the head of the chain, not from the saved step, so a guide
    // resumed midway opens where it begins. A system of "-1" means no move.
    if (const auto* head = headRow(id); head && head->system() != "-1" && ui) {
        if (const auto command = vell::ui::GotoCommand::parse(head->system())) ui->gotoPlace(*command);
    }
    foceCloseWeakGuide();
    engine::runtime::Weak<GuideDataMgr> self(this);
    // The window may outlive this manager, so its end callback holds a weak reference.
    if (ui)
        showGuidePlayer(*ui, GameSystem::NewBieGuide, id, [self] {
            if (self) self->endPlayNewGuide();
        });
    return true;
}

bool GuideDataMgr::checkPlaySystemGuide(ViewType type) {
    SCRIPT_HOOK_FORM(GuideDataMgr, checkPlaySystemGuide, type);
    if (!vell::core::GameConfig::canPlayGuide()) return false;
    // Maps the window to its feature and leaves the decision to the overload below.
    return checkPlaySystemGuide(UIMgr::getSystemType(type));
}

bool GuideDataMgr::checkPlaySystemGuide(GameSystem sys) {
    SCRIPT_HOOK_FORM(GuideDataMgr, checkPlaySystemGuide, sys);
    if (!vell::core::GameConfig::canPlayGuide()) return false;
    // True means that a guide is playing, not that this call started one: with a guide already
    // running, the feature's own progress is not even read.
    if (isPlayGuide()) return true;
    const std::int32_t gidx = getGuideIdx(sys);
    if (isFinished(gidx)) return false;
    isPlaySysGuide = true;
    // A weak guide gives way to a system guide; playWeakGuide keeps the reverse from happening by
    // returning while a guide plays.
    foceCloseWeakGuide();
    engine::runtime::Weak<GuideDataMgr> self(this);
    if (auto* ui = UIMgr::getInstance())
        vell::ui::SysGuidePlayerView(*ui, sys, gidx, [self] {
            if (self) self->endPlaySysGuide();
        });
    return true;
}

void GuideDataMgr::playWeakGuide(std::int32_t curId, const std::string& param) {
    SCRIPT_HOOK(GuideDataMgr, playWeakGuide, curId, param);
    if (!vell::core::GameConfig::canPlayGuide() || isPlayGuide()) return;
    isPlayWeakGuide = true;
    engine::runtime::Weak<GuideDataMgr> self(this);
    if (auto* ui = UIMgr::getInstance())
        vell::ui::WeakPlayerView(*ui, curId, param, [self] {
            if (self) self->endPlayWeakGuide();
        });
}

void GuideDataMgr::foceCloseWeakGuide() {
    SCRIPT_HOOK(GuideDataMgr, foceCloseWeakGuide);
    if (!isPlayWeakGuide) return;
    // The first call fetches the list, the second runs its callbacks. The flag is not cleared
    // here; that is left to endPlayWeakGuide, which the weak guide's window received as its end
    // callback.
    weakGuideCloseAsked()();
}

void GuideDataMgr::setRecord(GameSystem curSys, std::int32_t idx) {
    SCRIPT_HOOK(GuideDataMgr, setRecord, curSys, idx);
    SaveGuideIdxReq(curSys, idx);
}

void GuideDataMgr::SaveGuideIdxReq(GameSystem sysId, std::int32_t gId) {
    SCRIPT_HOOK(GuideDataMgr, SaveGuideIdxReq, sysId, gId);
    const std::string guide = std::to_string(gId);
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_109, "0", nlohmann::json{{"guideId", guide}});
    const Data* root = Data::getInstance();
    GameLoggerSys::LogToAppsflyer(
        GameLoggerSys::AppsflyerEvnetType::af_guide,
        {{"guideId", guide}, {"role_id", std::to_string(root ? root->userData().userId : 0)}});
    moraline::SaveGuideIdxReq req;
    req.set_systemid(static_cast<std::int32_t>(sysId));
    req.set_idx(gId);
    sendMsg(ProtoColID::S_SAVE_GUIDE_IDX, &req, false);
    DebugTool::Log("guide: saved step " + guide + " of feature " + std::to_string(req.systemid()));
    // The progress changes at once; a feature without an entry gets one, so that a finished or
    // skipped guide does not play again before the next push.
    if (!data) data = std::make_shared<moraline::SyncGuideIdx>();
    // Updates the feature's entry in place and returns, so a feature never gets a second entry
    // here; getGuideIdx would read only the first. With step 10 stored, saving step 12 leaves one
    // entry with 12.
    for (auto& entry : *data->mutable_data())
        if (entry.systemid() == req.systemid()) {
            entry.set_idx(gId);
            return;
        }
    auto* entry = data->add_data();
    entry->set_systemid(req.systemid());
    entry->set_idx(gId);
}

void GuideDataMgr::sysGuideDoNext() {
    SCRIPT_HOOK_STATIC(GuideDataMgr, sysGuideDoNext);
    const auto* guides = getInstance();
    // The request is dropped when no guide is playing or there is no UI manager.
    if (!guides || !guides->isPlayGuide() || !UIMgr::getInstance()) return;
    sysGuideNextAsked()();
}

namespace {

// The run's requests to the guide windows.
struct GuideWindowRequests {
    vell::core::CallbackList<> next, closeWeak;
};

// Both lists belong to the run's state rather than to the manager, which lets the static accessors
// below reach them without an instance.
GuideWindowRequests& guideWindowRequests() {
    return vell::core::Run::state<GuideWindowRequests>();
}

}  // namespace

// Returns the list itself, not a copy, so that callbacks added by others are the ones
// sysGuideDoNext runs.
vell::core::CallbackList<>& GuideDataMgr::sysGuideNextAsked() {
    return guideWindowRequests().next;
}

vell::core::CallbackList<>& GuideDataMgr::weakGuideCloseAsked() {
    return guideWindowRequests().closeWeak;
}

// Each of the three end callbacks clears only the flag of its own kind.
void GuideDataMgr::endPlayNewGuide() {
    SCRIPT_HOOK(GuideDataMgr, endPlayNewGuide);
    isPlayNewBieGuide = false;
}

void GuideDataMgr::endPlaySysGuide() {
    SCRIPT_HOOK(GuideDataMgr, endPlaySysGuide);
    isPlaySysGuide = false;
}

void GuideDataMgr::endPlayWeakGuide() {
    SCRIPT_HOOK(GuideDataMgr, endPlayWeakGuide);
    isPlayWeakGuide = false;
}

void GuideDataMgr::clear() {
    SCRIPT_HOOK(GuideDataMgr, clear);
    // Without data getGuideIdx falls back to the unlock table until the next push or save. The
    // links of the run are held elsewhere and stay as they are.
    data.reset();
    isPlayNewBieGuide = false;
    isPlaySysGuide = false;
    BaseNet::clear();
}

#pragma once
// The new-player, system and weak guides: the player's progress in each feature's guide as the
// server pushes it, whether a guide starts, the guide windows it opens, the saves of progress and
// which kind of guide is playing.

#include <cstdint>
#include <memory>

#include "content/tables/TC_NEW_PLAYER_GUIDE.pb.h"
#include "core/Callback.h"
#include "net/BaseNet.h"
#include "net/messages/login.pb.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/ViewType.h"

class GuideDataMgr : public BaseNetSingleton<GuideDataMgr> {
  public:
    // The last push, or null.
    std::shared_ptr<moraline::SyncGuideIdx> data;
    bool isPlayNewBieGuide = false;
    bool isPlaySysGuide = false;
    bool isPlayWeakGuide = false;

    void initEvent() override;
    void SyncGuideIdx(const moraline::SyncGuideIdx& info);

    // A new-player or system guide plays (a weak guide does not count).
    bool isPlayGuide() const { return isPlaySysGuide || isPlayNewBieGuide; }
    // The feature's progress step: its pushed entry, else the guide_id of its unlock row (0 without).
    std::int32_t getGuideIdx(vell::ui::GameSystem sys) const;
    std::int32_t getNewBieGuideIdx() const { return getGuideIdx(vell::ui::GameSystem::NewBieGuide); }
    static const vellGameData::TC_NEW_PLAYER_GUIDE* getConfig(std::int32_t id);
    // The chains of steps: walks the preLink chain of step `idx` to its head, setting the link of each
    // 1st, 3rd, 5th ... predecessor to the step after it for the rest of the run (the loaded rows are
    // never written), and returns the head; -1 when `idx` has no row. A preLink to a missing row, or a
    // loop, ends the walk at the row before it (logged).
    static std::int32_t linkToHead(std::int32_t idx);
    // The step after `id`: the link a head walk of this run set, else the table's; -1 without a row.
    static std::int32_t linkOf(std::int32_t id);
    // The head row of the chain holding step `idx` (by preLink, setting no link), or null when `idx`
    // has no row.
    static const vellGameData::TC_NEW_PLAYER_GUIDE* headRow(std::int32_t idx);
    // Whether the guide whose progress is `idx` is finished: no row, or no step after it.
    static bool isFinished(std::int32_t idx);

    bool checkPlayNewBieGuide();
    bool checkPlaySystemGuide(vell::ui::ViewType type);
    bool checkPlaySystemGuide(vell::ui::GameSystem sys);
    void playWeakGuide(std::int32_t curId, const std::string& param);
    void foceCloseWeakGuide();
    void setRecord(vell::ui::GameSystem curSys, std::int32_t idx);
    void SaveGuideIdxReq(vell::ui::GameSystem sysId, std::int32_t gId);

    // A player's move that a finger-move step waits for is done (a merge, a cleared line): the
    // system guide's overlay goes on, while a guide plays.
    static void sysGuideDoNext();
    // What the guide windows are asked to do, each by the window of its kind: the system guide's next
    // step, and the weak guide's forced close.
    static vell::core::CallbackList<>& sysGuideNextAsked();
    static vell::core::CallbackList<>& weakGuideCloseAsked();

    void endPlayNewGuide();
    void endPlaySysGuide();
    void endPlayWeakGuide();

    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;
};

/*
 * Receives the pushes of owned head icons and frames and publishes each as the new value of a
 * named store entry.
 */
#include "game/street/HeadIcomDataMgr.h"

#include "engine/script/MethodHooks.h"
#include "net/Event.h"

void HeadIcomDataMgr::initEvent() {
    SCRIPT_HOOK(HeadIcomDataMgr, initEvent);
    vell::core::Event::registerIn("SyncHeadIconMsg", *this, "SyncHeadIconMsg");
    vell::core::Event::registerIn("SyncHeadFrameMsg", *this, "SyncHeadFrameMsg");
    // The handlers write through both pointers untested, so initEvent has to run before either is
    // called.
    headData = IconEntry::getProperty("Head_Icon");
    frameData = FrameEntry::getProperty("Head_Frame");
}

const vell::core::MethodTable& HeadIcomDataMgr::eventMethods() const {
    using vell::core::method;
    // These names must match the handler names given to registerIn.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncHeadIconMsg", &HeadIcomDataMgr::SyncHeadIconMsg),
                                 method("SyncHeadFrameMsg", &HeadIcomDataMgr::SyncHeadFrameMsg)});
    return table;
}

void HeadIcomDataMgr::SyncHeadIconMsg(const moraline::SyncHeadIconMsg& msg) {
    SCRIPT_HOOK(HeadIcomDataMgr, SyncHeadIconMsg, msg);
    // Each push becomes a new const copy, so a reader holding the previous one keeps it unchanged.
    headData->Value(std::make_shared<const moraline::SyncHeadIconMsg>(msg));
}

void HeadIcomDataMgr::SyncHeadFrameMsg(const moraline::SyncHeadFrameMsg& msg) {
    SCRIPT_HOOK(HeadIcomDataMgr, SyncHeadFrameMsg, msg);
    frameData->Value(std::make_shared<const moraline::SyncHeadFrameMsg>(msg));
}

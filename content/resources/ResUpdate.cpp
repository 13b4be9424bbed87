#include "content/resources/ResUpdate.h"

#include "core/DebugTool.h"

namespace vell::content {

core::CallbackList<>& ResUpdate::startEvent() {
    static core::CallbackList<> event;
    return event;
}

core::CallbackList<>& ResUpdate::finishEvent() {
    static core::CallbackList<> event;
    return event;
}

void ResUpdate::doFinish() {
    resUpdateFinish = true;
    finishEvent()();
}

void ResUpdate::onStart() {
    startEvent()();
    core::DebugTool::Log("ResUpdate: would download the changed resource files and load the config tables");
    doFinish();
}

}  // namespace vell::content

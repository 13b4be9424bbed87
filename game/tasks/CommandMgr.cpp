/*
 * Subscribes to Run_Command when the component starts and logs the first string of each command;
 * the second is ignored. The subscription is kept in a member.
 */
#include "game/tasks/CommandMgr.h"

#include "core/DebugTool.h"
#include "core/Messenger.h"
#include "core/UIEvent.h"

void CommandMgr::onStart() {
    runCommand_ = vell::core::Messenger<std::string, std::string>::AddListener(
        toString(UIEvent::Run_Command),
        vell::core::Callback<std::string, std::string>::bind(this, &CommandMgr::onDoCommand));
}

void CommandMgr::onDoCommand(std::string commmand, std::string) {
    vell::core::DebugTool::Log("onDoCommand==" + commmand);
}

#pragma once
// Receives the scripts' commands on the event "Run_Command" and writes them to the log.

#include <string>

#include "core/Subscription.h"
#include "engine/runtime/Component.h"

class CommandMgr : public engine::runtime::Component {
  public:
    void onDoCommand(std::string commmand, std::string param);

  protected:
    void onStart() override;

  private:
    vell::core::Subscription runCommand_;
};

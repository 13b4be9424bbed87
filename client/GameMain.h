#pragma once
// The main scene's entry component: turns its object into the root object of the run and brings
// the client up; the second half of start-up runs when the resource update has finished.

#include "core/Subscription.h"
#include "engine/runtime/Component.h"

class GameMain : public engine::runtime::Component {
  public:
    // Screen, UI registrations and the first UI packages.
    void OnStartUpdateRes();
    // Creates the game state, the effect service and the account once the update is done.
    void OnFinishUpdateRes();

  protected:
    void onStart() override;

  private:
    vell::core::Subscription onFinishUpdate_;
};

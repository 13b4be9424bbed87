#pragma once
// The bootstrap scene's component: loads the main scene as soon as it starts.

#include "engine/runtime/Component.h"

class startGame : public engine::runtime::Component {
  public:
    static constexpr int kMainScene = 1;

  protected:
    void onStart() override;
};

#pragma once
// Hides its object when it starts and shows it again after delayTime seconds of game time.

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

class Delay : public engine::runtime::Component {
  public:
    float delayTime = 1.0f;

    // Shows the object with all its children again.
    void DelayFunc();

  protected:
    void onStart() override;

  private:
    // Hosted by the root component, since this object's own routines end while it is hidden.
    engine::runtime::Routine showLater(double seconds);
};

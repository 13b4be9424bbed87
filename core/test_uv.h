#pragma once
// Scrolls the main texture of the object's first material by a speed per fixed-step length.

#include "engine/runtime/Component.h"
#include "engine/runtime/Input.h"

class test_uv : public engine::runtime::Component {
  public:
    float x1speed = 0;
    float y1speed = 0;
    engine::runtime::Vec2 v1;

  protected:
    void onStart() override;
    void onUpdate() override;
};

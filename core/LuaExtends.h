#pragma once
// A component whose start and per-frame steps do nothing until a script replaces them.

#include "engine/runtime/Component.h"

class LuaExtends : public engine::runtime::Component {
  protected:
    void onStart() override;
    void onUpdate() override;
};

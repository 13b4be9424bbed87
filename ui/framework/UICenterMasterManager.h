#pragma once
// The component that holds the open windows and their depth groups.

#include "engine/runtime/Component.h"

namespace vell::ui {

class UICenterMasterManager : public engine::runtime::Component {
  protected:
    void onCreate() override;
};

}  // namespace vell::ui

#pragma once
// The resource hot update: downloads the changed files, then loads the config tables. Its start and
// finish events run their handlers in the order of subscription; an error stops the later ones.

#include "core/Callback.h"
#include "engine/runtime/Component.h"

namespace vell::content {

class ResUpdate : public engine::runtime::Component {
  public:
    static core::CallbackList<>& startEvent();
    static core::CallbackList<>& finishEvent();
    // Whether the update has finished.
    static inline bool resUpdateFinish = false;

    // Raised after the last config table is loaded.
    static void doFinish();

  protected:
    void onStart() override;
};

}  // namespace vell::content

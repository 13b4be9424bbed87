#pragma once
// The effect service: pooled effect objects played on the UI root.

#include "core/BasicMgr.h"

namespace vell::ui {

class EffectMgr : public BasicMgr<EffectMgr> {
  protected:
    void init() override;
};

}  // namespace vell::ui

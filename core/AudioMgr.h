#pragma once
// The audio manager: background music and sound effects.

#include "core/BasicMgr.h"

namespace vell::core {

class AudioMgr : public BasicMgr<AudioMgr> {
  protected:
    void init() override;
};

}  // namespace vell::core

#include "core/AudioMgr.h"

namespace vell::core {

void AudioMgr::init() {
    DebugTool::Log("AudioMgr: would read the sound settings and prepare the players");
}

}  // namespace vell::core

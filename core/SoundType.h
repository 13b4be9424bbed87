// The kinds of sound clip, each a folder of the sound resources.
#pragma once

namespace vell::core {

enum class ResSoundType { BG = 0, EFFECT = 1, HUMAN = 2 };

}  // namespace vell::core

#pragma once
// Text to the device clipboard and a vibration, through the Android activity's own Java methods.

#include <string>

namespace vell::core {

class ClipboardManager {
  public:
    static void CopyToClipboard(const std::string& input);
    static void Shake();
};

}  // namespace vell::core

#pragma once
// Resource lookup and UI-package loading.

#include <string_view>

#include "core/BasicMgr.h"

namespace vell::content {

class ResMgr : public BasicMgr<ResMgr> {
  public:
    // Makes the UI package at url available; needCount counts one more use of it.
    static void AddPackage(std::string_view url, bool needCount);

  protected:
    void init() override {}
};

}  // namespace vell::content

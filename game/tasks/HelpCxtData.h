#pragma once
// The help dialog's view-model: its title and the help text of one feature.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/BaseWindowContextData.h"

class HelpCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HelpCxtData(std::int32_t sysId);

    std::string title;
    std::string helpText;

    // The table text with each escape backslash, "n", backslash, "r" turned into a line break.
    static std::string lineBreaks(std::string_view text);
};

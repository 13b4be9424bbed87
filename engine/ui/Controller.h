#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Events.h"

namespace engine::ui {

class Component;

// A named set of pages of a component; selecting a page shows the children geared to it and raises
// "onChanged" (its context data holds the previous index as int).
class Controller {
  public:
    Controller(Component& owner, std::string name, std::vector<std::string> pages);

    const std::string& name() const { return name_; }
    Component& owner() const { return *owner_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& pageName(int index) const;
    std::optional<int> pageIndex(std::string_view pageName) const;

    int selectedIndex() const { return selected_; }
    // Out-of-range indexes are ignored (logged); selecting the selected page changes nothing.
    void setSelectedIndex(int index);
    const std::string& selectedPage() const { return pageName(selected_); }
    void setSelectedPage(std::string_view pageName);
    int previousIndex() const { return previous_; }

    EventListener& onChanged() { return onChanged_; }

  private:
    Component* owner_;
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
    EventListener onChanged_;
};

}  // namespace engine::ui

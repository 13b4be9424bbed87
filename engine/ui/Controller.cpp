/*
 * Switches a component between pages, telling the component first and the listeners after it.
 * Selection by name resolves to an index and goes through setSelectedIndex. A request for a page
 * that does not exist is reported with the list of known pages and changes nothing.
 */
#include "engine/ui/Controller.h"

#include "engine/ui/Component.h"
#include "engine/ui/LookupReport.h"

namespace engine::ui {

namespace {
// pageName returns a reference, so the result for a bad index needs an object that outlives the
// call.
const std::string kNoPage;

// "of the pages "a", "b"", for a lookup report.
std::string pageList(const std::vector<std::string>& pages) {
    std::string list = "of the pages";
    for (std::size_t i = 0; i < pages.size(); ++i) list += (i ? ", \"" : " \"") + pages[i] + "\"";
    return pages.empty() ? "without pages" : list;
}
}  // namespace

Controller::Controller(Component& owner, std::string name, std::vector<std::string> pages)
    : owner_(&owner), name_(std::move(name)), pages_(std::move(pages)) {}

const std::string& Controller::pageName(int index) const {
    if (index < 0 || index >= pageCount()) return kNoPage;
    return pages_[static_cast<std::size_t>(index)];
}

// Of two pages with the same name the first is found; the other can be selected only by index.
std::optional<int> Controller::pageIndex(std::string_view pageName) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == pageName) return static_cast<int>(i);
    return std::nullopt;
}

void Controller::setSelectedIndex(int index) {
    if (index < 0 || index >= pageCount()) {
        reportLookup(*owner_, "controller " + name_, "page " + std::to_string(index), pageList(pages_));
        return;
    }
    if (index == selected_) return;
    // Both indexes are updated before anyone is told, so the gears and handlers run below already
    // read the new page.
    previous_ = selected_;
    selected_ = index;
    owner_->handleControllerChanged(*this);
    EventContext context;
    context.type = events::kChanged;
    context.initiator = owner_;
    context.sender = owner_;
    context.data = previous_;
    // The copy shares the handler list, so the call can finish even if a handler destroys this
    // controller.
    EventListener listener = onChanged_;
    listener.call(context);
}

void Controller::setSelectedPage(std::string_view pageName) {
    if (auto index = pageIndex(pageName))
        setSelectedIndex(*index);
    else
        reportLookup(*owner_, "controller " + name_, "page \"" + std::string(pageName) + "\"",
                     pageList(pages_));
}

}  // namespace engine::ui

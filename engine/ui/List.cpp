/*
 * Shows items made from package URLs in a row, a column or a flow, in one of two modes. A plain
 * list has a child per item, placed by layoutPlain from real sizes. A virtual list has children
 * just for the lines in view, placed by virtualRect from one common size, with shown_ linking item
 * index to child. Both take objects from a pool and give them back to it. Selection is held as
 * item indices, with optional keys that carry it over a change of data. For virtual items the
 * order is: scroll pane and default item, setVirtual, renderer, setNumItems.
 */
#include "engine/ui/List.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

List::~List() = default;

int List::numItems() const {
    return virtual_ ? virtualCount_ : numChildren();
}

// The provider may decline an index by returning an empty string; the default item is used then.
std::string List::urlFor(int index) const {
    if (provider_) {
        std::string url = provider_(index);
        if (!url.empty()) return url;
    }
    return defaultItem_;
}

std::unique_ptr<UiObject> List::make(const std::string& url) {
    auto object = Ui::get().factory().createFromUrl(url);
    if (!object) return nullptr;
    UiObject* raw = object.get();
    // Bound to the item's lifetime; the list is observed.
    object->onClick()
        .add([list = runtime::Weak<List>(this), raw](EventContext&) {
            // An object waiting in the pool is no child of the list, so its events are ignored
            // here.
            if (List* l = list.get(); l && raw->parent() == l) l->handleItemClick(*raw);
        })
        .release();
    // A row that grows or shrinks moves the rows after it and changes the scroll length.
    object->onSizeChanged()
        .add([list = runtime::Weak<List>(this), raw](EventContext&) {
            // Virtual lists are left out, as their rows are placed by the common item size
            // whatever the object measures.
            if (List* l = list.get(); l && raw->parent() == l && !l->virtual_) l->layoutPlain();
        })
        .release();
    return object;
}

// Takes a waiting object of this item or makes a new one, and adds it as the last child. It does
// no layout; callers place the child themselves.
UiObject* List::getFromPool(const std::string& url) {
    const std::string& wanted = url.empty() ? defaultItem_ : url;
    auto known = poolKeys_.find(wanted);
    // Objects are pooled under their resourceUrl, so the wanted URL is normalised to match. The
    // result is remembered, since scrolling asks for the same few URLs again and again. A URL that
    // cannot be normalised serves as its own key.
    if (known == poolKeys_.end()) {
        std::string key = Ui::get().packages().normalizeUrl(wanted);
        if (key.empty()) key = wanted;
        known = poolKeys_.emplace(wanted, std::move(key)).first;
    }
    if (auto it = pool_.find(known->second); it != pool_.end() && !it->second.empty()) {
        auto object = std::move(it->second.back());
        it->second.pop_back();
        return &addChild(std::move(object));
    }
    auto object = make(wanted);
    if (!object) {
        runtime::Log::error("list item " + wanted + " cannot be created", name());
        return nullptr;
    }
    return &addChild(std::move(object));
}

UiObject* List::addItemFromPool(const std::string& url) {
    UiObject* item = getFromPool(url);
    if (item && !virtual_) layoutPlain();
    return item;
}

// Resets just scale and alpha. All else a renderer changed, such as texts, is still there at the
// next use, so a renderer must set everything it depends on. A destroyed object is deleted instead
// of pooled.
void List::returnToPool(std::unique_ptr<UiObject> object) {
    if (!object || object->isDestroyed()) return;
    object->setScale(1, 1);
    object->setAlpha(1);
    pool_[object->resourceUrl()].push_back(std::move(object));
}

void List::removeChildToPool(UiObject& child) {
    // shown_ holds raw pointers, so the entry goes before the child leaves the list.
    std::erase_if(shown_, [&](const auto& s) { return s.second == &child; });
    returnToPool(removeChild(child));
}

void List::removeChildrenToPool() {
    while (numChildren() > 0) removeChildToPool(*getChildAt(numChildren() - 1));
    shown_.clear();
}

std::size_t List::poolSize() const {
    std::size_t n = 0;
    for (const auto& [url, objects] : pool_) n += objects.size();
    return n;
}

// Call this again after the data changed, even for an equal count: it draws the items anew and
// moves the selection along with its keys. Negative counts act as zero.
void List::setNumItems(int count) {
    count = std::max(count, 0);
    // Must come before the selection is trimmed to the new count, or a selected item that moved to
    // another index could be lost.
    followSelectedKeys(count);
    if (virtual_) {
        if (!renderer_) {
            runtime::Log::error("a virtual list needs an item renderer before its number of items", name());
            return;
        }
        virtualCount_ = count;
        std::erase_if(selection_, [&](int i) { return i >= count; });
        const Vec2 size = itemSize();
        const int per = itemsPerLine();
        // Rounded up: 10 items at 3 per line take 4 lines.
        const int lines = (count + per - 1) / per;
        if (auto* pane = scrollPane()) {
            // The last line has no gap after it: 4 lines of 50 with a gap of 10 make 4 * 60 - 10 =
            // 230. Across the scrolling direction a flow takes the list's own size, a single row
            // or column the item's.
            if (layout_ == ListLayout::SingleRow || layout_ == ListLayout::FlowVertical)
                pane->setContentSize(lines > 0 ? lines * (size.x + columnGap_) - columnGap_ : 0,
                                     layout_ == ListLayout::SingleRow ? size.y : height());
            else
                pane->setContentSize(layout_ == ListLayout::SingleColumn ? size.x : width(),
                                     lines > 0 ? lines * (size.y + lineGap_) - lineGap_ : 0);
        }
        // Everything in view is drawn again.
        while (numChildren() > 0) removeChildToPool(*getChildAt(numChildren() - 1));
        // With all children pooled, each item in view counts as new, so the renderer is called for
        // it.
        refreshVirtualList();
        return;
    }
    while (numChildren() > count) removeChildToPool(*getChildAt(numChildren() - 1));
    // With an item provider, an object of another item is replaced.
    if (provider_) {
        for (int i = 0; i < numChildren(); ++i) {
            UiObject* child = getChildAt(i);
            if (child->resourceUrl() != Ui::get().packages().normalizeUrl(urlFor(i))) {
                returnToPool(removeChild(*child));
                // getFromPool appends at the end, so the new object is moved to the place of the
                // one it replaces.
                if (UiObject* fresh = getFromPool(urlFor(i))) setChildIndex(*fresh, i);
            }
        }
    }
    // Stops when an item cannot be made; the number of children would no longer grow and the loop
    // would not end.
    while (numChildren() < count)
        if (!getFromPool(urlFor(numChildren()))) break;
    // Laid out before the renderer, so that it finds items in place, and again after it, since its
    // contents may change their sizes.
    layoutPlain();
    if (renderer_) {
        // The renderer may bind nested lists or change this one: take the objects first.
        std::vector<runtime::Weak<UiObject>> items;
        for (const auto& c : children()) items.emplace_back(c.get());
        // The index is the position at the time the objects were taken. An item that an earlier
        // renderer call removed or destroyed is passed over.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (UiObject* item = items[i].get(); item && item->parent() == this)
                renderer_(static_cast<int>(i), *item);
        layoutPlain();
    }
    std::erase_if(selection_, [&](int i) { return i >= count; });
    updateSelectionLook();
}

void List::setVirtual() {
    if (virtual_) return;
    if (!scrollPane() || defaultItem_.empty()) {
        runtime::Log::error("only a scrolling list with a default item can have virtual items", name());
        return;
    }
    virtual_ = true;
    // The children of the plain list go to the pool, and the list stays empty until the next
    // setNumItems.
    removeChildrenToPool();
    virtualCount_ = 0;
}

void List::setLayout(ListLayout layout) {
    layout_ = layout;
    if (virtual_)
        setNumItems(virtualCount_);
    else
        layoutPlain();
}

void List::setGaps(float lineGap, float columnGap) {
    lineGap_ = lineGap;
    columnGap_ = columnGap;
    if (!virtual_) layoutPlain();
}

void List::setRenderOrder(ListRenderOrder order, int apexIndex) {
    renderOrder_ = order;
    apex_ = apexIndex;
}

// The order of drawing alone: children keep their indices, so item lookup and selection are
// unaffected.
std::vector<UiObject*> List::drawOrder() const {
    std::vector<UiObject*> ordered;
    for (const auto& c : children()) ordered.push_back(c.get());
    switch (renderOrder_) {
        case ListRenderOrder::Ascent:
            break;
        case ListRenderOrder::Descent:
            std::reverse(ordered.begin(), ordered.end());
            break;
        case ListRenderOrder::Arch: {
            // Up to the apex in order, then the rest from the end back: the apex is drawn last.
            const int apexChild = std::clamp(virtual_ ? itemIndexToChildIndex(apex_) : apex_, 0,
                                             std::max(0, numChildren() - 1));
            // With 5 children and apex 2 the order is 0, 1, 4, 3, 2. In a virtual list an apex out
            // of view gives -1, which is clamped to 0, so the whole order is reversed.
            std::vector<UiObject*> arch(ordered.begin(), ordered.begin() + apexChild);
            for (int i = numChildren() - 1; i >= apexChild; --i)
                arch.push_back(ordered[static_cast<std::size_t>(i)]);
            ordered = std::move(arch);
            break;
        }
    }
    return ordered;
}

// Places the children by their present sizes and then tells the scroll pane the extent. It has to
// run after each change of size, number or order.
void List::layoutPlain() {
    if (virtual_) return;
    float x = 0, y = 0, lineSize = 0;
    for (const auto& c : children()) {
        UiObject& item = *c;
        // Hidden items take no room, not even a gap.
        if (!item.visible()) continue;
        switch (layout_) {
            case ListLayout::SingleColumn:
                item.setPosition(0, y);
                y += item.height() + lineGap_;
                break;
            case ListLayout::SingleRow:
                item.setPosition(x, 0);
                x += item.width() + columnGap_;
                break;
            case ListLayout::FlowHorizontal:
                // At a width of 100 with items of 40 and a gap of 5, items sit at 0 and 45, and
                // the third wraps as 90 + 40 is over 100. The test of x keeps an item wider than
                // the list from leaving an empty line before it.
                if (x > 0 && x + item.width() > width()) {
                    x = 0;
                    y += lineSize + lineGap_;
                    lineSize = 0;
                }
                item.setPosition(x, y);
                x += item.width() + columnGap_;
                // The next line starts below the tallest item of this one.
                lineSize = std::max(lineSize, item.height());
                break;
            case ListLayout::FlowVertical:
                if (y > 0 && y + item.height() > height()) {
                    y = 0;
                    x += lineSize + columnGap_;
                    lineSize = 0;
                }
                item.setPosition(x, y);
                y += item.height() + lineGap_;
                lineSize = std::max(lineSize, item.width());
                break;
        }
    }
    if (auto* pane = scrollPane()) {
        const Vec2 bounds = contentBounds();
        pane->setContentSize(bounds.x, bounds.y);
    }
}

// The one size all virtual items are placed by. It is measured once and kept, so items of other
// URLs are given the default item's size too.
Vec2 List::itemSize() {
    if (itemSize_) return *itemSize_;
    // Measured once on an object of the default item, which then waits in the pool.
    auto probe = make(defaultItem_);
    // Used when the default item cannot be made, and kept like a measured size.
    Vec2 size{100, 100};
    if (probe) {
        size = probe->size();
        returnToPool(std::move(probe));
    }
    // At least 1, since the size plus the gap is used as a divisor.
    if (size.x <= 0) size.x = 1;
    if (size.y <= 0) size.y = 1;
    itemSize_ = size;
    return size;
}

// The result is at least 1, even in a list narrower than an item, because callers divide by it.
int List::itemsPerLine() {
    const Vec2 size = itemSize();
    switch (layout_) {
        case ListLayout::SingleColumn:
        case ListLayout::SingleRow:
            return 1;
        case ListLayout::FlowHorizontal:
            // The last item of a line needs no gap, so one is added to the width: 320 wide, items
            // of 100 and a gap of 10 give 330 / 110 = 3.
            return std::max(1, static_cast<int>(std::floor((width() + columnGap_) / (size.x + columnGap_))));
        case ListLayout::FlowVertical:
            return std::max(1, static_cast<int>(std::floor((height() + lineGap_) / (size.y + lineGap_))));
    }
    return 1;
}

Rect List::virtualRect(int index) {
    const Vec2 size = itemSize();
    const int per = itemsPerLine();
    const int line = index / per;
    const int at = index % per;
    switch (layout_) {
        case ListLayout::SingleColumn:
            return {0, index * (size.y + lineGap_), size.x, size.y};
        case ListLayout::SingleRow:
            return {index * (size.x + columnGap_), 0, size.x, size.y};
        case ListLayout::FlowHorizontal:
            return {at * (size.x + columnGap_), line * (size.y + lineGap_), size.x, size.y};
        case ListLayout::FlowVertical:
            return {line * (size.x + columnGap_), at * (size.y + lineGap_), size.x, size.y};
    }
    return {};
}

// Brings the children in line with the scroll position. Items that stay in view keep their objects
// and are not rendered again; the renderer is called just for those that come in.
void List::refreshVirtualList() {
    // A renderer can scroll or resize the list, which leads back here while shown_ is being
    // changed; the inner call returns at once.
    if (!virtual_ || refreshing_) return;
    refreshing_ = true;
    const Vec2 size = itemSize();
    const int per = itemsPerLine();
    const bool horizontal = layout_ == ListLayout::SingleRow || layout_ == ListLayout::FlowVertical;
    const float step = horizontal ? size.x + columnGap_ : size.y + lineGap_;
    const float pos = scrollPane() ? (horizontal ? scrollPane()->posX() : scrollPane()->posY()) : 0;
    const float view = horizontal ? width() : height();
    const int lines = (virtualCount_ + per - 1) / per;
    // Clamped because the position may lie outside the content, for instance below zero.
    int firstLine = std::clamp(static_cast<int>(std::floor(pos / step)), 0, std::max(0, lines - 1));
    int lastLine = std::clamp(static_cast<int>(std::floor((pos + view) / step)), 0, std::max(0, lines - 1));
    // An empty list gets the range 0 to -1: every shown object is then out of range, and the loop
    // that adds items does not run.
    const int first = virtualCount_ == 0 ? 0 : firstLine * per;
    const int last = virtualCount_ == 0 ? -1 : std::min(virtualCount_ - 1, (lastLine + 1) * per - 1);

    // Objects that left the view go back to the pool.
    for (std::size_t k = shown_.size(); k-- > 0;) {
        // A copy, not a reference: the entry is erased before the object is used.
        const auto [index, object] = shown_[k];
        if (index < first || index > last) {
            shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(k));
            returnToPool(removeChild(*object));
        }
    }
    for (int i = first; i <= last; ++i) {
        auto it = std::find_if(shown_.begin(), shown_.end(), [i](const auto& s) { return s.first == i; });
        if (it != shown_.end()) continue;
        UiObject* item = getFromPool(urlFor(i));
        if (!item) break;
        const Rect r = virtualRect(i);
        item->setPosition(r.x, r.y);
        // Recorded before the renderer runs, so that it can already look the item up by index.
        shown_.emplace_back(i, item);
        if (renderer_) renderer_(i, *item);
    }
    // New objects were appended, so after scrolling back they stand behind later items. Sorting by
    // index and moving each child to its place makes child order equal item order again, which
    // drawOrder builds on.
    std::sort(shown_.begin(), shown_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < shown_.size(); ++k)
        if (getChildIndex(*shown_[k].second) != static_cast<int>(k))
            setChildIndex(*shown_[k].second, static_cast<int>(k));
    // A pooled button may still look selected from the item it showed before.
    updateSelectionLook();
    refreshing_ = false;
}

// In a virtual list, gives -1 for a child that is not in shown_; handleItemClick ignores such a
// child.
int List::childIndexToItemIndex(int childIndex) const {
    if (!virtual_) return childIndex;
    UiObject* child = getChildAt(childIndex);
    for (const auto& [index, object] : shown_)
        if (object == child) return index;
    return -1;
}

// In a virtual list, -1 also means an item that exists but is out of view.
int List::itemIndexToChildIndex(int itemIndex) const {
    if (!virtual_) return itemIndex < numChildren() ? itemIndex : -1;
    for (const auto& [index, object] : shown_)
        if (index == itemIndex) return getChildIndex(*object);
    return -1;
}

UiObject* List::itemObject(int index) const {
    return getChildAt(itemIndexToChildIndex(index));
}

int List::selectedIndex() const {
    return selection_.empty() ? -1 : selection_.front();
}

// An index out of range, such as -1, leaves nothing selected.
void List::setSelectedIndex(int index) {
    selection_.clear();
    if (index >= 0 && index < numItems()) selection_.push_back(index);
    keepSelectedKeys();
    updateSelectionLook();
}

void List::addSelection(int index, bool scrollItToView) {
    if (index < 0 || index >= numItems()) return;
    // In single mode the new index replaces the old one; otherwise it is added at the end, and
    // selectedIndex keeps returning the first.
    if (selectionMode_ == ListSelection::Single) selection_.clear();
    if (std::find(selection_.begin(), selection_.end(), index) == selection_.end())
        selection_.push_back(index);
    keepSelectedKeys();
    updateSelectionLook();
    if (scrollItToView) scrollToView(index);
}

void List::removeSelection(int index) {
    std::erase(selection_, index);
    keepSelectedKeys();
    updateSelectionLook();
}

void List::clearSelection() {
    selection_.clear();
    keepSelectedKeys();
    updateSelectionLook();
}

void List::setItemKey(std::function<std::string(int index)> key) {
    itemKey_ = std::move(key);
    // Takes the keys of what is selected now, so set the key function while the data still matches
    // the indices.
    keepSelectedKeys();
}

// Runs after each change made to the selection by a call or a click, while indices and data agree.
// Later, when the data has changed, the old keys can no longer be asked for.
void List::keepSelectedKeys() {
    selectedKeys_.clear();
    if (!itemKey_) return;
    for (const int index : selection_) selectedKeys_.push_back(itemKey_(index));
}

// Here the key function already answers for the new data while selectedKeys_ holds the old keys.
// If "b" was selected at index 1 and an item is inserted before it, "b" is found at 2 and the
// selection becomes 2. Keys not found are dropped. The result is in item order, not in the order
// of selecting.
void List::followSelectedKeys(int count) {
    if (!itemKey_) return;
    std::vector<int> followed;
    for (int i = 0; i < count && followed.size() < selectedKeys_.size(); ++i)
        if (std::find(selectedKeys_.begin(), selectedKeys_.end(), itemKey_(i)) != selectedKeys_.end())
            followed.push_back(i);
    selection_ = std::move(followed);
    keepSelectedKeys();
}

void List::updateSelectionLook() {
    for (int c = 0; c < numChildren(); ++c) {
        if (auto* button = getChildAt(c)->as<Button>()) {
            const int index = childIndexToItemIndex(c);
            // The index is -1 for an unknown child, which the selection does not contain, so its
            // button is shown unselected.
            button->setSelected(std::find(selection_.begin(), selection_.end(), index) != selection_.end());
        }
    }
}

// In single mode a click on the selected item keeps it selected; in multiple mode it toggles.
void List::handleItemClick(UiObject& item) {
    const int index = childIndexToItemIndex(getChildIndex(item));
    if (index < 0) return;
    switch (selectionMode_) {
        case ListSelection::Single:
            selection_ = {index};
            keepSelectedKeys();
            updateSelectionLook();
            break;
        case ListSelection::Multiple:
            if (std::find(selection_.begin(), selection_.end(), index) != selection_.end())
                std::erase(selection_, index);
            else
                selection_.push_back(index);
            keepSelectedKeys();
            updateSelectionLook();
            break;
        // This mode stops clicks alone; setSelectedIndex and addSelection still select.
        case ListSelection::None:
            break;
    }
    if (scrollItemToViewOnClick_) scrollToView(index, true);
    // Emitted last, so handlers read the selection as the click left it.
    emit(events::kClickItem, &item);
}

void List::resizeToFit(int itemCount, float minSize) {
    // A count above the number of items is cut down to it; zero or less gives minSize.
    const int count = std::min(itemCount, numItems());
    const bool horizontal = layout_ == ListLayout::SingleRow || layout_ == ListLayout::FlowVertical;
    float extent = 0;
    if (count > 0) {
        if (virtual_) {
            // With equal sizes the last item reaches furthest, so its rectangle is enough, and the
            // item needs no object.
            const Rect r = virtualRect(count - 1);
            extent = horizontal ? r.right() : r.bottom();
        } else {
            for (int i = 0; i < count; ++i) {
                const UiObject* c = getChildAt(i);
                // Real sizes differ, so the furthest edge may belong to an item other than the
                // last.
                extent = std::max(extent, horizontal ? c->x() + c->width() : c->y() + c->height());
            }
        }
    }
    extent = std::max(extent, minSize);
    if (horizontal)
        setWidth(extent);
    else
        setHeight(extent);
}

void List::scrollToView(int index, bool animated, bool setFirst) {
    if (index < 0 || index >= numItems() || !scrollPane()) return;
    Rect r;
    if (virtual_) {
        // Computed, because an item out of view has no child to ask.
        r = virtualRect(index);
    } else {
        const UiObject* c = getChildAt(index);
        r = {c->x(), c->y(), c->width(), c->height()};
    }
    scrollPane()->scrollToView(r, animated, setFirst);
}

void List::handleScroll() {
    if (virtual_) refreshVirtualList();
}

void List::handleSizeChanged() {
    Component::handleSizeChanged();
    // A new size changes how many virtual items are in view. Among plain layouts just the flows
    // wrap at the list's edge; a single row or column stays as it is.
    if (virtual_)
        refreshVirtualList();
    else if (layout_ == ListLayout::FlowHorizontal || layout_ == ListLayout::FlowVertical)
        layoutPlain();
}

void List::dispose() {
    if (isDestroyed()) return;
    // Pooled objects are not children, so Component::dispose does not reach them.
    for (auto& [url, objects] : pool_)
        for (auto& object : objects) object->dispose();
    pool_.clear();
    // Cleared before the children are disposed, so no pointer to them is left behind.
    shown_.clear();
    Component::dispose();
}

void List::setup(const nlohmann::json& desc) {
    Component::setup(desc);
    defaultItem_ = desc.value("defaultItem", defaultItem_);
    // A name other than those tested below leaves the present layout as it is.
    const auto layout = desc.value("layout", std::string("column"));
    if (layout == "row") layout_ = ListLayout::SingleRow;
    if (layout == "flowHorizontal") layout_ = ListLayout::FlowHorizontal;
    if (layout == "flowVertical") layout_ = ListLayout::FlowVertical;
    lineGap_ = desc.value("lineGap", lineGap_);
    columnGap_ = desc.value("columnGap", columnGap_);
    const auto selection = desc.value("selectionMode", std::string());
    if (selection == "multiple") selectionMode_ = ListSelection::Multiple;
    if (selection == "none") selectionMode_ = ListSelection::None;
    const auto order = desc.value("renderOrder", std::string());
    if (order == "descent") renderOrder_ = ListRenderOrder::Descent;
    if (order == "arch") renderOrder_ = ListRenderOrder::Arch;
    apex_ = desc.value("apex", apex_);
    // Comes after the layout is read, because the layout decides the scrolling axis, and before
    // the designed items are made, so their extent reaches the pane.
    if (!scrollPane() && desc.value("scroll", std::string()) != "none")
        enableScrolling(layout_ == ListLayout::SingleRow || layout_ == ListLayout::FlowVertical
                            ? ScrollType::Horizontal
                            : ScrollType::Vertical);
    // Designed items (a package may not make more than a screenful of thousands).
    if (const int items = std::min(desc.value("numItems", 0), 1000); items > 0 && !defaultItem_.empty())
        setNumItems(items);
}

}  // namespace engine::ui

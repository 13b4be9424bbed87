/*
 * Keeps a tree in which a parent owns its children by unique_ptr and each child points back
 * through parent_. Adding runs through addChildAt and attach, removal through removeChild and
 * takeChild, so ownership, parent pointer and stage notification change in a fixed order. Touches
 * go down the tree from the topmost child, with the point converted to each child's coordinates.
 * Page and size changes are passed on to the children and the scroll pane.
 */
#include "engine/ui/Component.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

Component::~Component() = default;

// Called once the child is in children_, so gears and stage handlers that look through the parent
// find it in place. The stage notification comes last, after the gears have been applied.
void Component::attach(UiObject& child) {
    child.setParent(this);
    child.applyGear();
    if (onStage()) child.notifyStageTree(true);
}

UiObject& Component::addChild(std::unique_ptr<UiObject> child) {
    return addChildAt(std::move(child), numChildren());
}

UiObject& Component::addChildAt(std::unique_ptr<UiObject> child, int index) {
    UiObject& ref = *child;
    // At this point both the old parent and `child` own the object. Releasing the pointer that
    // takeChild returns drops the second owner without deleting the object.
    if (ref.parent_) {
        // Moving between parents keeps the object; the caller handed over its owner.
        ref.parent_->takeChild(ref).release();
    }
    // Clamped after the detach, since a move within the same parent shortens the list: re-adding
    // one of three children at index 3 inserts it at 2, the new end.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(child));
    attach(ref);
    return ref;
}

std::unique_ptr<UiObject> Component::takeChild(UiObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // Moved out first, so that erase destroys an empty pointer and not the child.
    auto owned = std::move(*it);
    children_.erase(it);
    owned->setParent(nullptr);
    return owned;
}

std::unique_ptr<UiObject> Component::removeChild(UiObject& child) {
    if (child.parent_ != this) return nullptr;
    // Goes out while the child is still in the tree, so its handlers can reach the parent.
    // takeChild then searches afresh, as a handler may have changed the list.
    if (onStage()) child.notifyStageTree(false);
    return takeChild(child);
}

std::unique_ptr<UiObject> Component::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    return removeChild(*children_[static_cast<std::size_t>(index)]);
}

void Component::removeChildren() {
    // Rereads the list on each round, because the handlers run by a removal may change it; no
    // index or iterator is kept across them.
    while (!children_.empty()) {
        auto child = removeChild(*children_.back());
        child->dispose();
        ui::retire(std::move(child));
    }
}

UiObject* Component::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

UiObject* Component::getChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// `at` is null after a step that is no component, which fails the lookup only if another step
// follows. An empty path finds nothing, and "panel." finds the panel itself.
UiObject* Component::getChildByPath(std::string_view path) const {
    const Component* at = this;
    UiObject* found = nullptr;
    while (!path.empty()) {
        if (!at) return nullptr;
        const auto dot = path.find('.');
        const auto step = path.substr(0, dot);
        found = at->getChild(step);
        if (!found) return nullptr;
        at = found->as<Component>();
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return found;
}

int Component::getChildIndex(const UiObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

// The index counts in the list without the child: moving a to 1 in a, b, c gives b, a, c. The
// child keeps its parent throughout, so no stage notification is sent.
void Component::setChildIndex(UiObject& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    auto owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(owned));
}

// Children with equal sorting orders keep their child order: a, b, c with orders 0, 5, 0 come out
// as a, c, b, with b on top. The pointers are borrowed and hold only while the children live.
std::vector<UiObject*> Component::drawOrder() const {
    std::vector<UiObject*> order;
    order.reserve(children_.size());
    for (const auto& c : children_) order.push_back(c.get());
    const auto before = [](const UiObject* a, const UiObject* b) {
        return a->sortingOrder() < b->sortingOrder();
    };
    // Most components give no child a sorting order of its own.
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::stable_sort(order.begin(), order.end(), before);
    return order;
}

// The reference stays valid as more controllers are added, because the vector moves the pointers
// and not the controllers.
Controller& Component::addController(std::unique_ptr<Controller> controller) {
    controllers_.push_back(std::move(controller));
    return *controllers_.back();
}

Controller* Component::getController(std::string_view name) const {
    for (const auto& c : controllers_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Transition& Component::addTransition(std::unique_ptr<Transition> transition) {
    transitions_.push_back(std::move(transition));
    return *transitions_.back();
}

Transition* Component::getTransition(std::string_view name) const {
    for (const auto& t : transitions_)
        if (t->name() == name) return t.get();
    return nullptr;
}

ScrollPane& Component::enableScrolling(ScrollType type) {
    // A second call keeps the existing pane and ignores `type`; it only measures the content
    // again.
    if (!scrollPane_) scrollPane_ = std::make_unique<ScrollPane>(*this, type);
    const Vec2 bounds = contentBounds();
    scrollPane_->setContentSize(bounds.x, bounds.y);
    return *scrollPane_;
}

// Finds the furthest right and bottom edges, not the span between edges: a child at x 50 with
// width 100 and scale 2 reaches 250. Hidden children do not count.
Vec2 Component::contentBounds() const {
    Vec2 size;
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        size.x = std::max(size.x, c->x() + c->width() * c->scale().x);
        size.y = std::max(size.y, c->y() + c->height() * c->scale().y);
    }
    return size;
}

Vec2 Component::contentOffset() const {
    if (!scrollPane_) return {};
    return {-scrollPane_->posX(), -scrollPane_->posY()};
}

std::optional<Mask> Component::mask() const {
    // Without a scroll pane there is no mask, so maskInverted_ has no effect then.
    if (!scrollPane_) return std::nullopt;
    return Mask{Rect{0, 0, width(), height()}, maskInverted_};
}

std::optional<Mask> Component::maskAbove(const UiObject& object) {
    // Starts at the parent, so an object's own mask is not applied to itself. The first mask found
    // is returned alone, not intersected with those further up.
    for (const Component* c = object.parent(); c; c = c->parent()) {
        auto m = c->mask();
        if (!m) continue;
        const Vec2 a = c->localToRoot({m->area.x, m->area.y});
        const Vec2 b = c->localToRoot({m->area.right(), m->area.bottom()});
        // A mirrored ancestor can swap the corners; corners at x 300 and 100 must still give x 100
        // and width 200.
        m->area = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        return m;
    }
    return std::nullopt;
}

UiObject* Component::hitTest(Vec2 p) {
    if (!touchable() || !visible() || !enabled()) return nullptr;
    if (!displayGears().empty() && !displayed()) return nullptr;
    if (touchHole_ && touchHole_->contains(p)) return nullptr;
    // Only noted here and used at the end: without a mask, children that reach beyond the
    // component's bounds can still be hit.
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < width() && p.y < height();
    // What the mask does not let through takes no touch, here or below.
    if (const auto m = mask(); m && !m->letsThrough(p)) return nullptr;
    const auto order = drawOrder();
    // Reverse draw order, so the child drawn on top gets the touch first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        UiObject* child = *it;
        if (!child->visible() || !child->gearVisible_) continue;
        // An invisible group takes its members out of the test even when they pass the check
        // above.
        if (child->hasGroup_ && child->group() && !child->group()->visible()) continue;
        if (UiObject* hit = child->hitTest(child->parentToLocal(p))) return hit;
    }
    if (opaque_ && inside) return this;
    return nullptr;
}

void Component::notifyStageTree(bool added) {
    UiObject::notifyStageTree(added);
    // A handler may change the children: walk a snapshot of observers.
    std::vector<runtime::Weak<UiObject>> children;
    children.reserve(children_.size());
    for (const auto& c : children_) children.emplace_back(c.get());
    // The weak pointer yields null for a child destroyed meanwhile, and the parent check skips one
    // that a handler moved elsewhere.
    for (auto& c : children)
        if (auto* child = c.get(); child && child->parent_ == this) child->notifyStageTree(added);
}

void Component::handleSizeChanged() {
    if (scrollPane_) scrollPane_->scrollTo(scrollPane_->position());
}

// Gears name their controller while tab buttons hold a pointer to it, hence the two different
// tests.
void Component::handleControllerChanged(Controller& controller) {
    for (const auto& c : children_) {
        if (c->gearedTo(controller.name())) c->applyGear();
        if (auto* tab = c->as<Button>(); tab && tab->relatedController() == &controller) tab->followRelated();
    }
}

void Component::setup(const nlohmann::json& desc) {
    UiObject::setup(desc);
    setOpaque(desc.value("opaque", opaque_));
    if (auto it = desc.find("controllers"); it != desc.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            std::vector<std::string> pages;
            // An entry that is no string becomes an empty name instead of being dropped, so later
            // pages keep their index: in ["a", 3, "b"], "b" stays page 2.
            if (auto p = c.find("pages"); p != c.end() && p->is_array())
                for (const auto& page : *p) pages.push_back(page.is_string() ? page.get<std::string>() : "");
            auto& controller = addController(
                std::make_unique<Controller>(*this, c.value("name", std::string()), std::move(pages)));
            const int selected = c.value("selected", 0);
            // A new controller already stands on page 0, so 0 needs no call; an index out of range
            // is passed over here without the report setSelectedIndex would make.
            if (selected > 0 && selected < controller.pageCount()) controller.setSelectedIndex(selected);
        }
    }
    if (auto it = desc.find("scroll"); it != desc.end() && it->is_string()) {
        // An unknown name leaves the component without a scroll pane, and so without a mask.
        const auto type = it->get<std::string>();
        if (type == "vertical")
            enableScrolling(ScrollType::Vertical);
        else if (type == "horizontal")
            enableScrolling(ScrollType::Horizontal);
        else if (type == "both")
            enableScrolling(ScrollType::Both);
    }
}

}  // namespace engine::ui

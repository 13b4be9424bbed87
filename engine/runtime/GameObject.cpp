/*
 * Builds and tears down a tree of objects in which each parent owns its children and the engine
 * owns the top level. Moving and destroying both go through detach(), which takes the owning
 * pointer out of the list it sits in, so it can be handed to a new parent, the roots or the
 * engine's retire(). The effective active state is cached per object and pushed down by
 * refreshActive() when an ancestor or the object's own flag changes. Scale and position are
 * instead computed from the parent chain on request.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine::runtime {
namespace {

// The copy can be walked while component callbacks grow or shrink the original vector. It owns
// nothing, so the objects must outlive the walk.
template <class T>
std::vector<T*> snapshot(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<T*> out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(item.get());
    return out;
}

}  // namespace

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> owned, std::uint8_t steps) {
    Component& component = *owned;
    // Owner, steps, ownership and registration are all in place before onCreate, so that code can
    // already look up sibling components through its owner.
    component.owner_ = this;
    component.steps_ = steps;
    components_.push_back(std::move(owned));
    engine_->registerComponent(component);
    std::exception_ptr error;
    try {
        component.onCreate();
    } catch (...) {
        error = std::current_exception();
    }
    // An error from onCreate is held back until the enabled state is settled, because the
    // component stays attached either way.
    component.refreshEnabled();
    if (error) std::rethrow_exception(error);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::refreshActive() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend only on this value and their own flags, so an unchanged result ends the
    // walk here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Component* c : snapshot(components_)) {
        if (c->isDestroyed()) continue;
        if (!active) engine_->routines().stopAll(*c);
        c->refreshEnabled();
    }
    // Callbacks run above or by an earlier sibling may have destroyed or moved a child; a moved
    // one was already refreshed by setParent().
    for (GameObject* child : snapshot(children_))
        if (!child->isDestroyed() && child->parent_ == this) child->refreshActive();
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void GameObject::keepAcrossScenes() {
    root().keep_ = true;
}

bool GameObject::keptAcrossScenes() const {
    return const_cast<GameObject*>(this)->root().keep_;
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || isDestroyed()) return;
    // With A over B over C, A.setParent(C) visits C, B, then A and is refused. Otherwise the
    // subtree would own itself and walks up parent_ would never end.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::warning("an object cannot become a child of itself or its subtree", name_);
            return;
        }
    if (parent && parent->isDestroyed()) {
        Log::warning("cannot move an object under a destroyed parent", name_);
        return;
    }
    // Must come before parent_ changes, since detach() uses the old parent to pick the list to
    // search.
    std::unique_ptr<GameObject> self = detach();
    parent_ = parent;
    // Only the root's flag is ever read, so a moved object follows its new root, or starts unkept
    // at the top level.
    keep_ = false;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        engine_->roots_.push_back(std::move(self));
    refreshActive();
}

std::unique_ptr<GameObject> GameObject::detach() {
    auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

std::unique_ptr<Component> GameObject::detach(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&component](const auto& p) { return p.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    return owned;
}

void GameObject::destroyTree() {
    // Marked before any callback runs, so a destroy() or setParent() made on this object from
    // within one returns at once.
    markDestroyed();
    for (Component* c : snapshot(components_)) c->destroySteps();
    for (GameObject* child : snapshot(children_))
        if (!child->isDestroyed() && child->parent_ == this) child->destroyTree();
}

void GameObject::destroy() {
    if (isDestroyed()) return;
    destroyTree();
    engine_->retire(detach());
}

Vector3 GameObject::lossyScale() const {
    Vector3 scale = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        scale = {scale.x * p->localScale_.x, scale.y * p->localScale_.y, scale.z * p->localScale_.z};
    return scale;
}

Vector3 GameObject::position() const {
    if (!parent_) return localPosition_;
    // A parent at x 10 with scale 2 puts a child at local x 3 at 10 + 2 * 3 = 16.
    const Vector3 origin = parent_->position();
    const Vector3 scale = parent_->lossyScale();
    return {origin.x + scale.x * localPosition_.x, origin.y + scale.y * localPosition_.y,
            origin.z + scale.z * localPosition_.z};
}

int layerFromName(std::string_view name) {
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Spine", 8},
    };
    for (const auto& [layerName, layer] : kLayers)
        if (layerName == name) return layer;
    return -1;
}

}  // namespace engine::runtime

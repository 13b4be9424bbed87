#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Vector.h"

namespace engine::runtime {

class Engine;

namespace detail {

enum StepBits : std::uint8_t { kUpdateStep = 1, kFixedStep = 2, kLateStep = 4, kGuiStep = 8 };

// The per-frame steps that T declares itself (an inaccessible declaration counts as declared).
template <class T>
constexpr std::uint8_t declaredSteps() {
    std::uint8_t steps = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>; })
        steps |= kUpdateStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onFixedUpdate), void (Component::*)()>; })
        steps |= kFixedStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)()>; })
        steps |= kLateStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onGui), void (Component::*)()>; })
        steps |= kGuiStep;
    return steps;
}

}  // namespace detail

// A named object in the engine's scene tree: owns its components and its children. Created with
// Engine::createObject; destroyed with destroy(), which takes its children with it.
class GameObject : public Object {
  public:
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating disables the components of the whole subtree and ends their routines.
    void setActive(bool active);

    // Transform relative to the parent: position and scale (objects do not rotate here).
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position) { localPosition_ = position; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale) { localScale_ = scale; }
    // In the scene: the parents' scales and positions applied.
    Vector3 position() const;
    Vector3 lossyScale() const;
    // The render layer (0 to 31) that cameras select objects by; see layerFromName.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer & 31; }

    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the top level); ignored when it would make a cycle.
    void setParent(GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* findChild(std::string_view name) const;
    GameObject& root();

    // Keeps this object's top-level ancestor (and so this object) alive across scene loads.
    void keepAcrossScenes();
    bool keptAcrossScenes() const;

    // Adds a component built from `args`; its onCreate runs before this returns (an error in it
    // reaches the caller; the component stays).
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned), detail::declaredSteps<T>());
        return component;
    }
    // The first component of type T (or derived from it) that is not destroyed.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Searches this object, then its subtree depth first.
    template <class T>
    T* getComponentInChildren() const {
        if (auto* found = getComponent<T>()) return found;
        for (const auto& child : children_)
            if (auto* found = child->getComponentInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroys this object, its components and its subtree at once (steps onDisable and onDestroy,
    // routines end); memory is freed at the end of the frame.
    void destroy();

  private:
    friend class Engine;
    friend class Component;

    GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
    void attach(std::unique_ptr<Component> component, std::uint8_t steps);
    void refreshActive();
    void destroyTree();
    std::unique_ptr<GameObject> detach();
    std::unique_ptr<Component> detach(Component& component);

    Engine* engine_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keep_ = false;
    Vector3 localPosition_;
    Vector3 localScale_{1, 1, 1};
    int layer_ = 0;
};

// The layer of a name: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5,
// "Spine" 8; -1 for any other name.
int layerFromName(std::string_view name);

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine::runtime

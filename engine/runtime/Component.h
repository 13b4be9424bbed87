#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"

namespace engine::runtime {

class Engine;
class GameObject;
struct RenderContext;

// Behaviour attached to a GameObject. The engine calls the steps below on the main thread:
// - onCreate: at once when the component is added (before addComponent returns);
// - onEnable / onDisable: when it becomes active and enabled / stops being so (also right after
//   onCreate and right before onDestroy);
// - onStart: once, at the beginning of the first frame in which it is active and enabled, before any
//   per-frame step of that frame;
// - onFixedUpdate (each due fixed step), onUpdate, onLateUpdate, onGui (each GUI pass): every frame
//   while it is started, active and enabled; only the steps a class overrides are scheduled;
// - onQuit: when the application quits; onDestroy: when it or its object is destroyed;
// - onRender: when a camera renders the object's layer.
// An error escaping a step called by the engine is logged and the frame goes on.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Destroys this component: onDisable, onDestroy, its routines end; freed at the end of the frame.
    void destroy();

    template <class T>
    T* getComponent() const;

    // Routines hosted by this component. They keep running while the component is disabled and end
    // when its object is deactivated or destroyed. Starting on an inactive or destroyed host logs an
    // error and returns an empty handle.
    RoutineHandle startRoutine(Routine routine);
    // A routine hosted here that reads `owner` after its waits: it also ends, never resumed again,
    // once `owner` is disposed or destroyed (an expired owner starts nothing).
    RoutineHandle startRoutine(Routine routine, const LifeToken& owner);
    bool stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onGui() {}
    virtual void onDisable() {}
    virtual void onQuit() {}
    virtual void onDestroy() {}
    // Draws what the component shows when a camera renders its object (Camera::render).
    virtual void onRender(RenderContext&) {}

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;

    bool wantsEnabled() const;
    void refreshEnabled();
    void destroySteps();

    GameObject* owner_ = nullptr;
    std::uint8_t steps_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool live_ = false;        // receives per-frame steps
    bool enableSent_ = false;  // onEnable ran without a matching onDisable
};

}  // namespace engine::runtime

// GameObject completes Component::getComponent.
#include "engine/runtime/GameObject.h"

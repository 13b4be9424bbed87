#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"

namespace engine::runtime {

// Builds the objects of a scene.
using SceneFactory = std::function<void(Engine&)>;

// Replaceable services; empty members get the real ones.
struct EngineServices {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
};

// The runtime: object tree, scenes, frame loop, routines, time, input, device facts and the queue of
// work for the main thread. One frame (tick) runs, in order:
//   1. the main-thread queue, 2. input, 3. onStart of components due to start,
//   4. fixed steps as the accumulated scaled time allows, 5. onUpdate, 6. routines waiting for a frame,
//   a time or a condition, 7. onLateUpdate, 8. the GUI passes, 9. routines waiting for the end of the
//   frame, 10. a requested scene load, then destroyed objects are freed.
// Every step of a pass runs in the order components were added; components added during a pass get
// their steps from the next frame on.
class Engine {
  public:
    explicit Engine(EngineServices services = {});
    // Quits (onQuit, then every object destroyed) if quit() has not run.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive in this process (the last one built), or null.
    static Engine* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    const Clock& clock() const { return *clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Device& device() { return device_; }
    RoutineScheduler& routines() { return routines_; }

    // Any thread: runs `task` on the main thread at the start of the next frame.
    void post(std::function<void()> task) { mainThread_->post(std::move(task)); }
    // For producers that may outlive the engine: posts after the engine is gone are dropped.
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mainThread_; }

    // A new active object at the top level of the current scene or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // The first active object of that name, searching the top level in creation order, depth first.
    GameObject* find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

    // Scenes by index, in the order added.
    int addScene(std::string name, SceneFactory build);
    // Destroys every top-level object not kept across scenes, then builds scene `index`. Runs at once
    // outside a frame and at the end of the frame inside one (the last request wins).
    void loadScene(int index);
    // Index of the scene loaded last; -1 before any.
    int activeScene() const { return activeScene_; }
    std::size_t sceneCount() const { return scenes_.size(); }
    const std::string& sceneName(int index) const;

    // Runs one frame of `dt` real seconds (negative counts as 0); nothing while paused.
    void tick(double dt);
    // Runs one frame of the real time measured on the clock since the previous frame.
    void tick();
    // Runs frames paced to the target frame rate until quit is requested or `maxFrames` have run;
    // then quits. Returns the number of frames run.
    std::int64_t run(std::optional<std::int64_t> maxFrames = std::nullopt);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // onQuit of every component, then every object destroyed; later frames do nothing.
    void quit();
    bool hasQuit() const { return quit_; }
    bool inFrame() const { return inFrame_; }

    // GUI passes per frame (at least 1).
    void setGuiPassesPerFrame(int passes) { guiPasses_ = passes < 1 ? 1 : passes; }

    // Whether frames go on while the application is in the background (off by default).
    bool runInBackground() const { return runInBackground_; }
    void setRunInBackground(bool run) { runInBackground_ = run; }
    // The platform's focus events. In the background, frames do nothing unless runInBackground is
    // set; the time spent there does not count as frame time.
    void enterBackground() { background_ = true; }
    void enterForeground() { background_ = false; }
    bool inBackground() const { return background_; }
    bool paused() const { return background_ && !runInBackground_; }

  private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component& component);
    void queueStart(Component& component);
    void retire(std::unique_ptr<Object> object);
    void runStarts();
    template <class Step>
    void runPass(const std::vector<Component*>& list, const char* what, Step step);
    void compactPasses();
    void doLoadScene(int index);
    void collect();
    // Runs `f`; an error escaping it is logged with the step's and the object's names.
    template <class F>
    void guard(const char* what, const Component& component, F&& f) {
        try {
            f();
        } catch (...) {
            reportError(what, component.name(), std::current_exception());
        }
    }
    static void reportError(const char* what, std::string_view context, std::exception_ptr error);

    std::unique_ptr<Clock> clock_;
    Time time_;
    Random random_;
    Input input_;
    Device device_;
    RoutineScheduler routines_;
    std::shared_ptr<MainThreadQueue> mainThread_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> guiList_;
    std::vector<Weak<Component>> startQueue_;
    bool passesDirty_ = false;

    struct Scene {
        std::string name;
        SceneFactory build;
    };
    std::vector<Scene> scenes_;
    int activeScene_ = -1;
    std::optional<int> pendingScene_;

    double fixedAccumulator_ = 0;
    std::optional<std::chrono::nanoseconds> lastTick_;
    int guiPasses_ = 1;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool runInBackground_ = false;
    bool background_ = false;
};

}  // namespace engine::runtime

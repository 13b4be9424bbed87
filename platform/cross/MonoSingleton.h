#pragma once
// One scene component per T: found in the loaded scenes or created on the object named
// "MonoSingleton<" + T's name + ">", kept across scene loads. A second T destroys its own object.

#include <string>

#include "core/Run.h"
#include "engine/runtime/Engine.h"

namespace Parral::Platform {

template <class T>
class MonoSingleton : public engine::runtime::Component {
  public:
    // Null when no engine runs.
    static T* Instance() {
        if (T* kept = instance()) return kept;
        engine::runtime::Engine* engine = engine::runtime::Engine::current();
        if (!engine) return nullptr;
        for (const auto& root : engine->rootObjects()) {
            if (root->isDestroyed()) continue;
            if (T* found = root->template getComponentInChildren<T>()) return instance() = found;
        }
        const std::string name = std::string("MonoSingleton<") + T::SingletonName + ">";
        engine::runtime::GameObject* object = engine->find(name);
        if (!object) object = &engine->createObject(name);
        object->keepAcrossScenes();
        object->template addComponent<T>();
        return instance();
    }

    void onCreate() override {
        if (instance() && instance() != this) {
            gameObject().destroy();
            return;
        }
        instance() = static_cast<T*>(this);
        gameObject().keepAcrossScenes();
    }
    void onDestroy() override {
        if (instance() == this) instance() = nullptr;
    }

  private:
    // The run's instance of T.
    struct Kept {
        T* instance = nullptr;
    };
    static T*& instance() { return vell::core::Run::state<Kept>().instance; }
};

// Runs the bridge's runner once per frame.
class RunOnMainThreadComponent : public MonoSingleton<RunOnMainThreadComponent> {
  public:
    static constexpr const char* SingletonName = "RunOnMainThread";
    void onUpdate() override;
};

}  // namespace Parral::Platform

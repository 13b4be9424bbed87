#pragma once
// One scene component per T: found in the loaded scenes or created on the object named
// "MonoSingleton<" + T's name + ">", kept across scene loads. A second T destroys its own object.

#include <string>

#include "engine/runtime/Engine.h"

namespace Parral::Platform {

template <class T>
class MonoSingleton : public engine::runtime::Component {
  public:
    // Null when no engine runs.
    static T* Instance() {
        if (_instance) return _instance;
        engine::runtime::Engine* engine = engine::runtime::Engine::current();
        if (!engine) return nullptr;
        for (const auto& root : engine->rootObjects()) {
            if (root->isDestroyed()) continue;
            if (T* found = root->template getComponentInChildren<T>()) return _instance = found;
        }
        const std::string name = std::string("MonoSingleton<") + T::SingletonName + ">";
        engine::runtime::GameObject* object = engine->find(name);
        if (!object) object = &engine->createObject(name);
        object->keepAcrossScenes();
        object->template addComponent<T>();
        return _instance;
    }

    void onCreate() override {
        if (_instance && _instance != this) {
            gameObject().destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        gameObject().keepAcrossScenes();
    }
    void onDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

  private:
    static inline T* _instance = nullptr;
};

// Runs the bridge's runner once per frame.
class RunOnMainThreadComponent : public MonoSingleton<RunOnMainThreadComponent> {
  public:
    static constexpr const char* SingletonName = "RunOnMainThread";
    void onUpdate() override;
};

}  // namespace Parral::Platform

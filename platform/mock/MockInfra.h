#pragma once
// Small pieces the mock services share: lazy singletons, cached getters, the per-frame runner for
// results that arrive on other threads, and the MD5 digest.

#include <functional>
#include <memory>
#include <string>

#include "core/Run.h"
#include "platform/cross/MonoSingleton.h"
#include "platform/cross/RunOnMainThread.h"

namespace Orrin::Mock {

// One lazily created instance per T in the run (not guarded against concurrent first use).
template <class T>
class Singleton {
  public:
    static T& Instance() {
        auto& kept = vell::core::Run::state<Kept>().object;
        if (!kept) {
            kept.reset(new T());
            kept->OnInstanceCreate();
        }
        return *kept;
    }
    virtual ~Singleton() = default;
    virtual void OnInstanceCreate() {}

  private:
    struct Kept {
        std::unique_ptr<T> object;
    };
};

// A getter with its first result kept.
template <class V>
class Cache {
  public:
    explicit Cache(std::function<V()> getter) : getter_(std::move(getter)) {}
    V GetSingleton() {
        if (!cached_) cached_ = std::make_unique<V>(getter_());
        return *cached_;
    }
    V GetNewInstance() { return getter_(); }

  private:
    std::function<V()> getter_;
    std::unique_ptr<V> cached_;
};

// The mock services' own per-frame runner (same rules as the bridge's runner, its own lock).
class MockMainThreadManager : public Parral::Platform::RunOnMainThread {
  public:
    static MockMainThreadManager& Instance();

  private:
    MockMainThreadManager() = default;
};

// Runs the mock runner once per frame.
class MockMainThreadComponent : public Parral::Platform::MonoSingleton<MockMainThreadComponent> {
  public:
    static constexpr const char* SingletonName = "MockMainThreadManager";
    void onUpdate() override { MockMainThreadManager::Instance().Update(); }
};

struct Md5Helper {
    // 32 lower-case hex digits of the UTF-8 bytes; the empty text for an empty input.
    static std::string Md5(const std::string& value);
    static std::string GetMd5Hash(const std::string& input) { return Md5(input); }
    static bool VerifyMd5Hash(const std::string& input, const std::string& hash);
};

// A JSON text for the log with secrets (tokens, keys, passwords) masked.
std::string redactSecrets(const std::string& text);

}  // namespace Orrin::Mock

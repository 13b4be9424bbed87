#pragma once
// The per-frame runner on which the Java message pump and the deferred releases run. Steps run in
// the order added until they report done; steps added or removed during a run take effect when it
// ends. The runner's lock is held for the whole run.

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace Parral::Platform {

class RunOnMainThread {
  public:
    struct Step {
        std::function<bool()> fn;  // true when done
        const void* target = nullptr;
        std::string_view method;  // steps with the same target and method are equal; untargeted never are

        bool SameAs(const Step& other) const {
            return target != nullptr && target == other.target && method == other.method;
        }
    };

    static RunOnMainThread& Instance();

    void Add(Step step);
    void Add(std::function<bool()> fn) { Add(Step{std::move(fn), nullptr, {}}); }
    void Remove(const Step& step);
    // The per-frame run. A step that throws ends the run: the steps done before it are removed and the
    // additions and removals asked so far applied before the error leaves.
    void Update();

    std::size_t StepCount() const;

  protected:
    RunOnMainThread() = default;

  private:
    void finishRun(const std::vector<std::size_t>& done);

    mutable std::recursive_mutex lock_;  // one runner per class, so one lock per class
    std::vector<Step> updateFuncList_;
    std::vector<Step> addList_;
    std::vector<Step> removeList_;
    bool isConsuming_ = false;
};

}  // namespace Parral::Platform

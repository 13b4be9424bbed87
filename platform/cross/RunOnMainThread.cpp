#include "platform/cross/RunOnMainThread.h"

#include <algorithm>

namespace Parral::Platform {

RunOnMainThread& RunOnMainThread::Instance() {
    static RunOnMainThread instance;
    return instance;
}

void RunOnMainThread::Add(Step step) {
    std::lock_guard guard(lock_);
    (isConsuming_ ? addList_ : updateFuncList_).push_back(std::move(step));
}

void RunOnMainThread::Remove(const Step& step) {
    std::lock_guard guard(lock_);
    if (isConsuming_) {
        removeList_.push_back(step);
        return;
    }
    auto it = std::find_if(updateFuncList_.begin(), updateFuncList_.end(),
                           [&](const Step& s) { return s.SameAs(step); });
    if (it != updateFuncList_.end()) updateFuncList_.erase(it);
}

void RunOnMainThread::Update() {
    std::lock_guard guard(lock_);
    isConsuming_ = true;
    std::vector<std::size_t> done;
    try {
        // Steps added during the run go to the add list, so the list does not grow under us.
        for (std::size_t i = 0; i < updateFuncList_.size(); ++i)
            if (updateFuncList_[i].fn()) done.push_back(i);
    } catch (...) {
        finishRun(done);
        throw;
    }
    finishRun(done);
}

void RunOnMainThread::finishRun(const std::vector<std::size_t>& done) {
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        updateFuncList_.erase(updateFuncList_.begin() + static_cast<std::ptrdiff_t>(*it));
    for (auto& step : addList_) updateFuncList_.push_back(std::move(step));
    addList_.clear();
    for (const auto& step : removeList_) {
        auto it = std::find_if(updateFuncList_.begin(), updateFuncList_.end(),
                               [&](const Step& s) { return s.SameAs(step); });
        if (it != updateFuncList_.end()) updateFuncList_.erase(it);
    }
    removeList_.clear();
    isConsuming_ = false;
}

std::size_t RunOnMainThread::StepCount() const {
    std::lock_guard guard(lock_);
    return updateFuncList_.size();
}

}  // namespace Parral::Platform

/*
 * Keeps the objects handed to Java in a map under one mutex. Ref stores an entry under a fresh id,
 * Get copies it out for a call, and UnRef drops it.
 */
#include "platform/cross/DefaultReferenceManager.h"

#include <stdexcept>
#include <string>

#include "platform/cross/CrossContext.h"
#include "platform/cross/RefObject.h"

namespace Parral::Cross::Impl {

std::int64_t DefaultReferenceManager::Ref(RefEntry entry) {
    std::lock_guard guard(lock_);
    // Stored before the counter moves, so the first object gets id 0 and the next gets 1.
    reg_[currentRef_] = std::move(entry);
    return currentRef_++;
}

void DefaultReferenceManager::UnRef(std::int64_t id) {
    RefEntry released;  // destroyed outside the lock: releasing may drop proxies that call back in
    {
        std::lock_guard guard(lock_);
        auto it = reg_.find(id);
        // Releasing an unknown id, or the same id twice, does nothing.
        if (it == reg_.end()) return;
        released = std::move(it->second);
        reg_.erase(it);
    }
}

RefEntry DefaultReferenceManager::Get(std::int64_t id) const {
    std::lock_guard guard(lock_);
    auto it = reg_.find(id);
    if (it == reg_.end()) throw std::runtime_error("objRef: " + std::to_string(id) + " not found!");
    return it->second;
}

void DefaultReferenceManager::PutPresetObject(RefEntry entry) {
    // Declared before the guard, so the replaced entry is destroyed only after the lock is
    // released.
    RefEntry old;
    std::lock_guard guard(lock_);
    old = std::move(reg_[Api::GlobalDefine::REF_PRESET]);
    reg_[Api::GlobalDefine::REF_PRESET] = std::move(entry);
}

std::function<void()> DefaultReferenceManager::OnProvide(CrossContext& context) {
    context.ReferenceManager = this;
    // Needs no other component, so its wiring step is empty.
    return [] {};
}

std::size_t DefaultReferenceManager::Count() const {
    std::lock_guard guard(lock_);
    return reg_.size();
}

}  // namespace Parral::Cross::Impl

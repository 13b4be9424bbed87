#pragma once
// Registry of game-side objects handed to the Java side: ids 0, 1, 2 ... never reused in a run;
// an entry keeps its object alive until the Java side releases the id.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/cross/Interfaces.h"
#include "platform/cross/MethodTable.h"

namespace Parral::Cross::Impl {

struct RefEntry {
    const CrossType* type = nullptr;  // the type under which the object was handed out
    std::shared_ptr<void> object;     // points at that type's part of the object
    const MethodTable* methods = nullptr;
};

class IReferenceManager {
  public:
    virtual ~IReferenceManager() = default;
    virtual std::int64_t Ref(RefEntry entry) = 0;
    virtual void UnRef(std::int64_t id) = 0;
    virtual RefEntry Get(std::int64_t id) const = 0;
    virtual void PutPresetObject(RefEntry entry) = 0;
};

class DefaultReferenceManager : public IReferenceManager, public Api::IAttachCrossContext {
  public:
    std::int64_t Ref(RefEntry entry) override;
    void UnRef(std::int64_t id) override;
    // Fails with "objRef: {id} not found!" for an unknown id.
    RefEntry Get(std::int64_t id) const override;
    void PutPresetObject(RefEntry entry) override;
    std::function<void()> OnProvide(CrossContext& context) override;

    std::size_t Count() const;

  private:
    mutable std::mutex lock_;
    std::int64_t currentRef_ = 0;
    std::map<std::int64_t, RefEntry> reg_;
};

}  // namespace Parral::Cross::Impl

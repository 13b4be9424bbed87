#pragma once
// Network reachability as the platform reports it, behind a replaceable service.
#include <atomic>

namespace engine::transport {

enum class Reachability { NotReachable, LocalNetwork, CarrierData };

class ReachabilityService {
  public:
    virtual ~ReachabilityService() = default;
    virtual Reachability current() const = 0;
};

// The desktop's answer, and the fake of tests: whatever was last set (a local network at first).
class SettableReachability final : public ReachabilityService {
  public:
    explicit SettableReachability(Reachability initial = Reachability::LocalNetwork) : value_(initial) {}
    Reachability current() const override { return value_.load(); }
    void set(Reachability value) { value_.store(value); }

  private:
    std::atomic<Reachability> value_;
};

}  // namespace engine::transport

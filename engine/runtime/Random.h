#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine::runtime {

// A source of uniformly distributed 32-bit values; replaceable for tests.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
    virtual void seed(std::uint32_t seed) = 0;
};

// Mersenne Twister, seeded from the device's entropy unless seeded.
class DefaultRandomSource final : public RandomSource {
  public:
    DefaultRandomSource();
    explicit DefaultRandomSource(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t next() override { return static_cast<std::uint32_t>(engine_()); }
    void seed(std::uint32_t seed) override { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};

// The engine's random numbers, drawn from one source.
class Random {
  public:
    explicit Random(std::unique_ptr<RandomSource> source = nullptr);

    void seed(std::uint32_t seed) { source_->seed(seed); }
    // Integer in [min, max); min when max <= min.
    int range(int min, int max);
    // Float in [min, max] (either order).
    float range(float min, float max);
    // Float in [0, 1].
    float value();
    void setSource(std::unique_ptr<RandomSource> source);
    RandomSource& source() { return *source_; }

  private:
    std::unique_ptr<RandomSource> source_;
};

}  // namespace engine::runtime

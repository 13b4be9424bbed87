/*
 * Draws integers and floats from one replaceable 32-bit source, falling back to a
 * DefaultRandomSource when given none.
 */
#include "engine/runtime/Random.h"

namespace engine::runtime {

DefaultRandomSource::DefaultRandomSource() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

Random::Random(std::unique_ptr<RandomSource> source)
    : source_(source ? std::move(source) : std::make_unique<DefaultRandomSource>()) {}

void Random::setSource(std::unique_ptr<RandomSource> source) {
    source_ = source ? std::move(source) : std::make_unique<DefaultRandomSource>();
}

int Random::range(int min, int max) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (max <= min) return min;
    // Subtracting in 64 bits keeps the widest range from overflowing. For range(10, 13) the span
    // is 3, and a draw of 2147483648 maps to 1, giving 11.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Maps a 32-bit draw onto the span by multiply and shift.
    const std::uint64_t draw = (static_cast<std::uint64_t>(source_->next()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::value() {
    // Dividing by the largest 32-bit value makes exactly 1 reachable.
    return static_cast<float>(static_cast<double>(source_->next()) / 4294967295.0);
}

float Random::range(float min, float max) {
    const float t = value();
    return min + (max - min) * t;
}

}  // namespace engine::runtime

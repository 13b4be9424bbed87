/*
 * Turns linear progress into eased progress by one formula per curve, and finds curves by name.
 * evaluate answers both ends itself, so the formulas serve only what lies between. The back and
 * elastic curves leave 0..1 on the way, so callers must cope with values outside it.
 */
#include "engine/ui/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::ui {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: BackIn dips to about -0.1 near t = 0.42, and BackOut
// mirrors that to about 1.1.
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted and lifted so that neighbours meet at 1. At t =
// 1/2.75 the first gives 1, and the second gives 0.25 + 0.75. The later pieces have their low
// points at 0.75, 0.9375 and 0.984375.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The count must match the list. A larger one would leave entries value-initialized as Linear with
// an empty name, which easeFromString would find for an empty string; a smaller one does not
// compile.
constexpr std::array<std::pair<Ease, std::string_view>, 23> kNames{{
    {Ease::Linear, "linear"},           {Ease::SineIn, "sineIn"},         {Ease::SineOut, "sineOut"},
    {Ease::SineInOut, "sineInOut"},     {Ease::QuadIn, "quadIn"},         {Ease::QuadOut, "quadOut"},
    {Ease::QuadInOut, "quadInOut"},     {Ease::CubicIn, "cubicIn"},       {Ease::CubicOut, "cubicOut"},
    {Ease::CubicInOut, "cubicInOut"},   {Ease::QuartIn, "quartIn"},       {Ease::QuartOut, "quartOut"},
    {Ease::QuartInOut, "quartInOut"},   {Ease::ExpoIn, "expoIn"},         {Ease::ExpoOut, "expoOut"},
    {Ease::ExpoInOut, "expoInOut"},     {Ease::BackIn, "backIn"},         {Ease::BackOut, "backOut"},
    {Ease::BackInOut, "backInOut"},     {Ease::BounceIn, "bounceIn"},     {Ease::BounceOut, "bounceOut"},
    {Ease::BounceInOut, "bounceInOut"}, {Ease::ElasticOut, "elasticOut"},
}};

}  // namespace

float evaluate(Ease ease, float t) {
    // Also clamps progress outside 0..1. The ends need this because some formulas miss them:
    // ExpoIn at 0 would give 2^-10, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return -t * (t - 2);
        case Ease::QuadInOut:
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::CubicInOut:
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
        case Ease::QuartIn:
            return t * t * t * t;
        case Ease::QuartOut: {
            // u is negative and the fourth power drops its sign, so it is subtracted, unlike the
            // cube in CubicOut: t = 0.5 gives 1 - 0.0625.
            const float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::QuartInOut: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::ExpoIn:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::ExpoOut:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::ExpoInOut:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::BackIn:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::BackOut: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::BackInOut: {
            // Each half is drawn at half height; the larger factor keeps the overshoot near 0.1
            // all the same.
            const float s = kBack * 1.525f;
            if (t < 0.5f) return 0.5f * (4 * t * t * ((s + 1) * 2 * t - s));
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::BounceIn:
            // bounceOut reversed in both time and value.
            return 1 - bounceOut(1 - t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::BounceInOut:
            // Each half runs a whole bounce at half height: t = 0.25 gives (1 - bounceOut(0.5)) /
            // 2, about 0.117.
            return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
        case Ease::ElasticOut: {
            const float p = 0.3f;
            // The shift by p / 4 starts the sine at -1, so the curve leaves from 0; the power term
            // then damps the swings around 1.
            return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1;
        }
    }
    // Reached only by a value that is no enumerator, which is then treated as linear.
    return t;
}

std::optional<Ease> easeFromString(std::string_view name) {
    // The match is exact and case-sensitive; the choice of a fallback is left to the caller.
    for (const auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine::ui

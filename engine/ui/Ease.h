#pragma once

#include <optional>
#include <string_view>

namespace engine::ui {

// Easing curves of tweens and transitions.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticOut,
};

// The toolkit's default ease.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

// The eased progress for a linear progress t in 0..1 (0 and 1 map to themselves).
float evaluate(Ease ease, float t);

// Names as packages write them: "linear", "quadOut", "expoInOut", "bounceOut", ...
std::optional<Ease> easeFromString(std::string_view name);

}  // namespace engine::ui

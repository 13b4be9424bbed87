#pragma once
// Small rules the hero growth windows share: a hero's talent slot looked up without throwing, the
// coloured have/need cost text, the guide name of a list item, and the image loader inside an icon.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Component.h"
#include "engine/ui/Loader.h"
#include "model/HeroData.h"

// The slot at `pos`, or null (logged) when the hero has none.
const moraline::HeroTalentDataMsg* talentAt(const HeroData& hero, std::int32_t pos);
// "[color=6]" when have < need, else "[color=24]", then open + have + "/" + need + close.
std::string costLine(std::int64_t have, std::int64_t need, std::string_view open = "",
                     std::string_view close = "");
// For a guide name holding "item": the rest as a number; none for any other name. A rest that is
// not a number gives -1 (logged).
std::optional<int> guideItemIndex(std::string_view name);
// The child "loader_img" of an icon holder.
engine::ui::Loader* loaderIn(engine::ui::UiObject* holder);
// Sets the plain text of the holder's child `child`.
void setChildText(engine::ui::UiObject* holder, std::string_view child, const std::string& text);
// A single-precision figure in general format with at most seven significant digits (1.5, 12).
std::string bonusText(float value);

/*
 * Turns hero growth values into the text, pointers and indexes that the hero windows display. The
 * functions keep no state; failed lookups are logged and reported through the return value.
 */
#include "game/heroes/HeroGrowthText.h"

#include <iomanip>
#include <sstream>

#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "engine/ui/Text.h"
#include "ui/bindings/Lookup.h"

const moraline::HeroTalentDataMsg* talentAt(const HeroData& hero, std::int32_t pos) {
    // The loop variable is a reference because its address is returned; the pointer lives no
    // longer than the hero's message data. If two slots share a position, the first wins.
    for (const auto& talent : hero.data.talent())
        if (talent.pos() == pos) return &talent;
    vell::core::DebugTool::LogError("hero " + std::to_string(hero.data.heroid()) + " has no talent slot " +
                                    std::to_string(pos));
    return nullptr;
}

std::string costLine(std::int64_t have, std::int64_t need, std::string_view open, std::string_view close) {
    // Equal counts are enough: 5/5 gets color 24, 4/5 gets color 6.
    return std::string(have < need ? "[color=6]" : "[color=24]") + std::string(open) + std::to_string(have) +
           "/" + std::to_string(need) + std::string(close);
}

std::optional<int> guideItemIndex(std::string_view name) {
    const auto at = name.find("item");
    if (at == std::string_view::npos) return std::nullopt;
    std::string rest(name);
    // Cutting four characters joins what surrounds them: "item3" gives 3, "1item2" gives 12.
    rest.erase(at, 4);
    const auto index = vell::content::parseInt32(rest);
    if (!index) {
        vell::core::DebugTool::LogError("guide target \"" + std::string(name) + "\" names no item index");
        return -1;
    }
    return *index;
}

engine::ui::Loader* loaderIn(engine::ui::UiObject* holder) {
    return Bnd::child<engine::ui::Loader>(holder, "loader_img");
}

void setChildText(engine::ui::UiObject* holder, std::string_view child, const std::string& text) {
    if (auto* t = Bnd::child<engine::ui::TextField>(holder, child)) t->setText(text);
}

std::string bonusText(float value) {
    std::ostringstream out;
    // Trailing zeros are dropped, and 12345678 would print as 1.234568e+07.
    out << std::setprecision(7) << value;
    return out.str();
}

/*
 * Fills one placeholder in a language text and turns raw bonus values into percentages.
 */
#include "model/StreetText.h"

#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"

namespace street {

std::string format(std::string_view key, std::string_view value) {
    return vell::core::StringUtils::replaceAll(vell::core::Language::getText(key), "{0}", std::string(value));
}

std::string bonusPercent(std::int32_t goldSpeedAdd) {
    const double base = vell::core::GameConfig::BudilerLevelAddtionBaseNum();
    // With a base of 10000, 150 becomes 0.015 and then 1.5.
    return vell::core::StringFormat::plainDecimal(static_cast<double>(goldSpeedAdd) / base * 100.0);
}

}  // namespace street

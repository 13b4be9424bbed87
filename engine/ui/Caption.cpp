/*
 * Builds captions from JSON objects and looks up one language at a time, logging what is missing.
 * An entry that is no string is left out of the map, so a later lookup of that language counts as
 * missing.
 */
#include "engine/ui/Caption.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"

namespace engine::ui {

std::optional<Caption> Caption::of(const nlohmann::json& value, std::string_view owner) {
    if (!value.is_object()) return std::nullopt;
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [language, text] : value.items()) {
        if (text.is_string())
            texts.emplace(language, text.get<std::string>());
        else
            runtime::Log::error("caption: the text of " + language + " is no text " + text.dump(), owner);
    }
    return Caption(std::move(texts));
}

std::string Caption::text(std::string_view language, std::string_view owner) const {
    if (auto it = texts_.find(language); it != texts_.end()) return it->second;
    const std::string key = language.empty() ? "-" : std::string(language);
    // Only the last missing language is remembered, so repeated lookups of it stay quiet while a
    // different one is logged again. "-" stands in for an empty language, because an empty
    // reported_ means nothing was logged yet.
    if (reported_ != key) {
        reported_ = key;
        runtime::Log::error("caption: no text in the language \"" + std::string(language) + "\"", owner);
    }
    return {};
}

}  // namespace engine::ui

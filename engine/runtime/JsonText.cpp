/*
 * Measures nesting with a flat, non-recursive scan, and hands the text to the parser only if it is
 * shallow enough.
 */
#include "engine/runtime/JsonText.h"

namespace engine::runtime {

int jsonDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closers at depth 0 are ignored, so "]][" still measures 1.
            --depth;
        }
    }
    return deepest;
}

nlohmann::json parseJson(std::string_view text, std::string* error) {
    if (jsonDepth(text) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nlohmann::json::value_t::discarded;
    }
    // The false turns parse exceptions off; bad text yields a discarded value.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() && error) *error = "invalid JSON";
    return doc;
}

}  // namespace engine::runtime

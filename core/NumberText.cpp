/*
 * Turns the optional results of the parse functions into plain numbers for callers that cannot go
 * on without one.
 */
#include "core/NumberText.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/SplitText.h"

namespace vell::core {

namespace {
template <typename T>
T required(std::optional<T> value, std::string_view text) {
    // Only a missing value throws, so a parsed 0 is returned like any other number. The message
    // quotes the text, which makes an empty one visible as "".
    if (!value) throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return *value;
}
}  // namespace

std::int32_t requireInt32(std::string_view text) {
    return required(parseInt32(text), text);
}
std::int64_t requireInt64(std::string_view text) {
    return required(parseInt64(text), text);
}
float requireFloat(std::string_view text) {
    return required(parseFloat(text), text);
}
double requireDouble(std::string_view text) {
    return required(parseDouble(text), text);
}

}  // namespace vell::core

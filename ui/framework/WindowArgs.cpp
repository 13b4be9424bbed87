#include "ui/framework/WindowArgs.h"

#include "content/tables/ListText.h"

namespace vell::ui {

namespace detail {

const std::any& argAt(const WindowArgs& args, std::size_t k) {
    if (!args) throw WindowArgError("no argument array");
    if (k >= args->size())
        throw WindowArgError("item " + std::to_string(k) + " missing: the array holds " +
                             std::to_string(args->size()));
    return (*args)[k];
}

void wrongKind(std::size_t k, const char* wanted) {
    throw WindowArgError("item " + std::to_string(k) + " is not a " + wanted);
}

}  // namespace detail

int64_t argWide(const WindowArgs& args, std::size_t k) {
    if (const auto* small = std::any_cast<int32_t>(&detail::argAt(args, k))) return *small;
    return argValue<int64_t>(args, k);
}

int32_t argParsed(const WindowArgs& args, std::size_t k) {
    const std::any& item = detail::argAt(args, k);
    std::optional<int32_t> value;
    if (const auto* text = std::any_cast<std::string>(&item)) {
        value = content::parseInt32(*text);
    } else if (const auto* chars = std::any_cast<const char*>(&item)) {
        if (*chars) value = content::parseInt32(*chars);
    } else if (const auto* small = std::any_cast<int32_t>(&item)) {
        value = *small;
    } else if (const auto* big = std::any_cast<int64_t>(&item)) {
        value = content::parseInt32(std::to_string(*big));
    }
    if (!value) throw WindowArgError("item " + std::to_string(k) + " is not a decimal 32-bit integer");
    return *value;
}

}  // namespace vell::ui

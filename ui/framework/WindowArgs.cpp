/*
 * Reads items of a window's argument array by position and turns loosely typed numbers into
 * integers, raising WindowArgError with the item's index when one cannot be used. argAt makes the
 * presence and bounds checks for both number readers, which then try the boxed types in turn.
 * any_cast matches only the exact stored type, so each accepted type needs its own branch.
 */
#include "ui/framework/WindowArgs.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "content/tables/ListText.h"

namespace vell::ui {

namespace detail {

const std::any& argAt(const WindowArgs& args, std::size_t k) {
    if (!args) throw WindowArgError("no argument array");
    // Positions count from 0: an array of two items accepts 0 and 1, and k = 2 throws.
    if (k >= args->size())
        throw WindowArgError("item " + std::to_string(k) + " missing: the array holds " +
                             std::to_string(args->size()));
    return (*args)[k];
}

void wrongKind(std::size_t k, const std::string& wanted) {
    throw WindowArgError("item " + std::to_string(k) + " is not " + wanted);
}

std::string className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free deleter; if it fails, the
    // raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace detail

int64_t argWide(const WindowArgs& args, std::size_t k) {
    const std::any& item = detail::argAt(args, k);
    if (const auto* small = std::any_cast<int32_t>(&item)) return *small;
    if (const auto* text = std::any_cast<std::string>(&item)) {
        if (auto value = content::parseInt64(*text)) return *value;
        throw WindowArgError("item " + std::to_string(k) + " \"" + *text +
                             "\" is not a decimal 64-bit integer");
    }
    if (const auto* number = std::any_cast<double>(&item)) {
        // A script's number holds an integer exactly up to 2^53.
        constexpr double kExact = 9007199254740992.0;
        // NaN fails the first test because it never equals itself, and infinity fails the second,
        // so the cast below stays in range.
        if (std::trunc(*number) != *number || std::fabs(*number) > kExact)
            throw WindowArgError("item " + std::to_string(k) + " " + fmt::format("{}", *number) +
                                 " is not an integer within 2^53: pass a larger id as a text");
        return static_cast<int64_t>(*number);
    }
    // What remains is a boxed int64_t, returned as it is, or a wrong kind, for which argValue
    // throws.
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
        // Going through text leaves the range check to parseInt32, so 3000000000 ends in the error
        // below instead of being cut to 32 bits.
        value = content::parseInt32(std::to_string(*big));
    }
    if (!value) throw WindowArgError("item " + std::to_string(k) + " is not a decimal 32-bit integer");
    return *value;
}

}  // namespace vell::ui

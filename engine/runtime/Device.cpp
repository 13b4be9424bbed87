/*
 * Fills in the facts about the device from the machine and the environment, and gives the actions
 * a desktop fallback. The constructor reads the id, system name and locale once; later changes
 * come through the setters. Opening an address or vibrating goes to the installed handler if there
 * is one, and otherwise is logged.
 */
#include "engine/runtime/Device.h"

#include <sys/utsname.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/runtime/Log.h"

namespace engine::runtime {
namespace {

std::string readMachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in) std::getline(in, id);
    // A missing file and an empty first line both end up here as "unknown".
    return id.empty() ? "unknown" : id;
}

std::string systemName() {
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    return std::string(names.sysname) + " " + names.release;
}

}  // namespace

void Device::openURL(std::string_view url) const {
    if (urlOpener_) {
        urlOpener_(url);
        return;
    }
    // Without a '?', find returns npos and substr keeps the whole address.
    Log::info("would open in the browser: " + std::string(url.substr(0, url.find('?'))));
}

void Device::vibrate(std::chrono::milliseconds length) {
    if (vibrator_) {
        vibrator_(length);
        return;
    }
    vibrations_.push_back(length);
    Log::info("would vibrate for " + std::to_string(length.count()) + " ms");
}

std::string_view toString(DeviceType type) {
    switch (type) {
        case DeviceType::Unknown:
            return "Unknown";
        case DeviceType::Handheld:
            return "Handheld";
        case DeviceType::Console:
            return "Console";
        case DeviceType::Desktop:
            return "Desktop";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

Device::Device() : uniqueId_(readMachineId()), model_("desktop"), operatingSystem_(systemName()) {
    const char* locale = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset, so LANG decides.
    if (!locale || !*locale) locale = std::getenv("LANG");
    language_ = languageFromLocale(locale ? locale : "");
}

double Device::screenDiagonalInches() const {
    if (dpi_ <= 0) return 0;
    // With 750 by 1334 pixels at 326 dpi the diagonal is about 1530 pixels, or 4.69 inches.
    return std::hypot(static_cast<double>(screenWidth_), static_cast<double>(screenHeight_)) / dpi_;
}

// Cuts the encoding and modifier, then splits language from region: "zh_CN.UTF-8" becomes "zh_CN",
// then "zh" and "CN", which gives "ChineseSimplified".
std::string Device::languageFromLocale(std::string_view locale) {
    const auto cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    const std::string_view lang = locale.substr(0, locale.find_first_of("_-"));
    if (lang == "zh") {
        // Skips the two letters and the separator; a bare "zh" has no region and stays plain
        // "Chinese".
        const std::string_view region = locale.size() > 3 ? locale.substr(3) : std::string_view{};
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
            return "ChineseTraditional";
        if (region.empty()) return "Chinese";
        return "ChineseSimplified";
    }
    struct Name {
        std::string_view code;
        std::string_view name;
    };
    static constexpr Name kNames[] = {
        {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"},
        {"de", "German"},  {"es", "Spanish"},  {"it", "Italian"},    {"pt", "Portuguese"},
        {"ru", "Russian"}, {"th", "Thai"},     {"vi", "Vietnamese"}, {"id", "Indonesian"},
    };
    for (const auto& n : kNames)
        if (n.code == lang) return std::string(n.name);
    // "C.UTF-8" has been cut to "C" by now, and an unset locale arrives as empty text.
    if (lang == "C" || lang == "POSIX" || lang.empty()) return "English";
    return "Unknown";
}

}  // namespace engine::runtime

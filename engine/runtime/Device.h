#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::runtime {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

std::string_view toString(DeviceType type);

// Facts about the device the client runs on. Filled from the machine at start; every fact can be set
// (by a platform layer or a test).
class Device {
  public:
    Device();

    // The device's language by the engine's name for it: "English", "ChineseSimplified",
    // "ChineseTraditional", "Chinese", "Japanese", "Korean", ... or "Unknown".
    const std::string& language() const { return language_; }
    void setLanguage(std::string language) { language_ = std::move(language); }
    const std::string& uniqueId() const { return uniqueId_; }
    void setUniqueId(std::string id) { uniqueId_ = std::move(id); }
    const std::string& model() const { return model_; }
    void setModel(std::string model) { model_ = std::move(model); }
    const std::string& operatingSystem() const { return operatingSystem_; }
    void setOperatingSystem(std::string os) { operatingSystem_ = std::move(os); }
    DeviceType type() const { return type_; }
    void setType(DeviceType type) { type_ = type; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    // Dots per inch of the screen; 0 when unknown.
    float dpi() const { return dpi_; }
    void setDpi(float dpi) { dpi_ = dpi; }
    // Screen diagonal in inches; 0 when the dpi is unknown.
    double screenDiagonalInches() const;

    // Text on the system copy buffer.
    const std::string& clipboard() const { return clipboard_; }
    void setClipboard(std::string text) { clipboard_ = std::move(text); }

    // Opens an address in the system's browser. The desktop has none: it logs the address without
    // its query. A platform layer (or a test) installs its own opener.
    using UrlOpener = std::function<void(std::string_view url)>;
    void openURL(std::string_view url) const;
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    // Vibrates the device for `length`. The desktop has no vibrator: it records the request and logs
    // it. A platform layer (or a test) installs its own.
    static constexpr std::chrono::milliseconds kHandheldPulse{500};
    using Vibrator = std::function<void(std::chrono::milliseconds length)>;
    void vibrate(std::chrono::milliseconds length);
    void setVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }
    // The lengths of the vibrations requested without a vibrator, in order.
    const std::vector<std::chrono::milliseconds>& vibrations() const { return vibrations_; }

    // Maps a locale name such as "zh_CN.UTF-8" to the engine's language name.
    static std::string languageFromLocale(std::string_view locale);

  private:
    std::string language_;
    std::string uniqueId_;
    std::string model_;
    std::string operatingSystem_;
    DeviceType type_ = DeviceType::Desktop;
    int screenWidth_ = 750;
    int screenHeight_ = 1334;
    float dpi_ = 326;
    std::string clipboard_;
    UrlOpener urlOpener_;
    Vibrator vibrator_;
    std::vector<std::chrono::milliseconds> vibrations_;
};

}  // namespace engine::runtime

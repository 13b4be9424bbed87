#pragma once
// The current language of the display texts: chosen at start from the setting "language" or the
// device's language, switched on request; display texts by key, server error texts by code.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/BasicMgr.h"

namespace vell::core {

enum class LanguageType { CN = 0, HK = 1, KRO = 2, EN = 3 };

class Language : public BasicMgr<Language> {
  public:
    static constexpr std::string_view kSettingKey = "language";
    static constexpr std::string_view kLostPrefix = "lost KeyName=";

    static LanguageType& langType() { return runState().langType; }
    static std::array<std::string, 4>& keyList() { return runState().keyList; }
    // Tells the platform SDK the language code; set by the login layer.
    static std::function<void(const std::string& code)>& setEngineLanguage() {
        return runState().setEngineLanguage;
    }

    // Chooses the language at start: the stored setting when it holds a language, else the device's.
    static void ReadLanguage();
    // The display text of keyName, or "lost KeyName=" + keyName.
    static std::string getText(std::string_view keyName);
    static std::string Vaild(std::string_view text, std::string_view keyName);
    // Window kind of a server error code (decimal text); 0 without a row or kind.
    static std::int32_t getServerErrorType(std::string_view keyName);
    static std::string getServerErrorText(std::string_view keyName);
    static std::string getBuidlerName(std::int32_t id);
    static bool hasInChina();
    // Switches the language: stored, tables read again, store saved, SDK told.
    static void setLanguage(LanguageType type);
    // The platform language code: "zh-TW", "ko", "en", otherwise "zh-CN".
    static std::string getLanguageType(LanguageType type);
    // The language table suffix ("cn", "hk", "kro", "en").
    static std::string_view tableSuffix(LanguageType type);

  protected:
    void init() override {}

  private:
    // What the run keeps of this class.
    struct RunState {
        LanguageType langType = LanguageType::CN;
        std::array<std::string, 4> keyList{"cn", "hk", "kro", "en"};
        std::function<void(const std::string& code)> setEngineLanguage;
        std::set<std::string, std::less<>> lostKeys;  // the keys without a row, each logged once
    };
    static RunState& runState();
};

}  // namespace vell::core

#pragma once
// The current language of the display texts.

namespace vell::core {

enum class LanguageType { CN = 0, HK = 1, KRO = 2, EN = 3 };

class Language {
  public:
    static inline LanguageType langType = LanguageType::CN;

    // Chooses the language at start.
    static void ReadLanguage();
};

}  // namespace vell::core

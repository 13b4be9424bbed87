/*
 * Keeps the run's display language and turns keys, error codes and building ids into texts of that
 * language. ReadLanguage settles the language at start and setLanguage switches it; both hand the
 * matching table suffix to ContentHooks and then to the UI, so tables and captions stay in step.
 * The lookups read their rows through ContentHooks, and a key or code without a text comes back as
 * a visible marker instead of raising an error. The state sits in Run, so the static methods share
 * one copy.
 */
#include "core/Language.h"

#include "core/ContentHooks.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/NumberText.h"
#include "core/Run.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"

namespace vell::core {

Language::RunState& Language::runState() {
    return Run::state<RunState>();
}

namespace {

std::string lost(std::string_view keyName) {
    return std::string(Language::kLostPrefix) + std::string(keyName);
}

LanguageType deviceLanguage() {
    const std::string& name = engineDevice().language();
    // Whatever else the device reports gives HK; KRO and EN are never picked from the device.
    return (name == "ChineseSimplified" || name == "Chinese") ? LanguageType::CN : LanguageType::HK;
}

bool isLanguage(int value) {
    // The bounds match both the numbers of LanguageType and the four entries of keyList, which
    // tableSuffix indexes after this check. A new language has to extend all three together.
    return value >= 0 && value <= 3;
}

// The UI shows the packages' captions in the language.
void showCaptionsIn(LanguageType type) {
    if (auto* ui = engine::ui::Ui::current()) ui->setLanguage(std::string(Language::tableSuffix(type)));
}

}  // namespace

void Language::ReadLanguage() {
    SCRIPT_HOOK_STATIC(Language, ReadLanguage);
    auto& settings = settingsStore();
    if (settings.hasKey(kSettingKey)) {
        // The default -1 lies outside 0 to 3, so it leads on to the device's language. A stored 2
        // gives KRO and, with the initial keyList, the suffix "kro".
        const int stored = settings.getInt(kSettingKey, -1);
        if (isLanguage(stored)) {
            langType() = static_cast<LanguageType>(stored);
            ContentHooks::get().setLanguageSuffix(std::string(tableSuffix(langType())));
            showCaptionsIn(langType());
            return;
        }
        DebugTool::LogError("Language: the stored language is not one of the four; taking the device's");
    }
    langType() = deviceLanguage();
    // The device's choice is written under the key, so a later ReadLanguage takes it from the
    // settings.
    settings.setInt(kSettingKey, static_cast<int>(langType()));
    ContentHooks::get().setLanguageSuffix(std::string(tableSuffix(langType())));
    showCaptionsIn(langType());
}

std::string Language::getText(std::string_view keyName) {
    SCRIPT_HOOK_STATIC(Language, getText, keyName);
    const auto text = ContentHooks::get().languageText(keyName);
    if (!text) {
        // "-1" marks the end of a table's column and is asked for on purpose.
        auto& logged = runState().lostKeys;
        // A missing key may be asked for many times, so only its first request is logged. lostKeys
        // compares with std::less<>, so the view is looked up without building a string.
        if (keyName != "-1" && logged.find(keyName) == logged.end()) {
            logged.emplace(keyName);
            DebugTool::LogWarning("Language: no text for the key " + std::string(keyName));
        }
        return lost(keyName);
    }
    return Vaild(*text, keyName);
}

std::string Language::Vaild(std::string_view text, std::string_view keyName) {
    SCRIPT_HOOK_STATIC(Language, Vaild, text, keyName);
    // A cell holding "-1" counts as no text: with the key "title" it gives "lost KeyName=title".
    // An empty cell passes through as an empty text.
    return text == "-1" ? lost(keyName) : std::string(text);
}

std::int32_t Language::getServerErrorType(std::string_view keyName) {
    SCRIPT_HOOK_STATIC(Language, getServerErrorType, keyName);
    const auto row = ContentHooks::get().systemPrompt(keyName);
    if (!row || row->windowType.empty()) return 0;
    // A window type that is not a number makes requireInt32 throw std::invalid_argument; only a
    // missing row or an empty cell gives 0.
    return requireInt32(row->windowType);
}

std::string Language::getServerErrorText(std::string_view keyName) {
    SCRIPT_HOOK_STATIC(Language, getServerErrorText, keyName);
    const auto row = ContentHooks::get().systemPrompt(keyName);
    if (!row) return lost(keyName);
    switch (langType()) {
        case LanguageType::EN:
            return Vaild(row->en, keyName);
        case LanguageType::CN:
            return Vaild(row->cn, keyName);
        case LanguageType::HK:
            return Vaild(row->hk, keyName);
        case LanguageType::KRO:
            return Vaild(row->kro, keyName);
    }
    // Reached when langType holds a number outside the four cases.
    return lost(keyName);
}

std::string Language::getBuidlerName(std::int32_t id) {
    SCRIPT_HOOK_STATIC(Language, getBuidlerName, id);
    const auto nameKey = ContentHooks::get().buildingNameKey(id);
    if (!nameKey) {
        DebugTool::LogError("Language: no shop building " + std::to_string(id));
        // An unknown id has no key to put into the lost marker, so the name is empty.
        return {};
    }
    return getText(*nameKey);
}

bool Language::hasInChina() {
    SCRIPT_HOOK_STATIC(Language, hasInChina);
    const std::string& name = engineDevice().language();
    // Asks the device, not langType, so switching the language does not change the answer.
    return name == "ChineseSimplified" || name == "Chinese" || name == "ChineseTraditional";
}

void Language::setLanguage(LanguageType type) {
    SCRIPT_HOOK_STATIC(Language, setLanguage, type);
    langType() = type;
    auto& settings = settingsStore();
    settings.setInt(kSettingKey, static_cast<int>(type));
    auto& hooks = ContentHooks::get();
    // The suffix has to be set before readLanguageFile, which would otherwise run while the
    // previous language's suffix is still in place.
    hooks.setLanguageSuffix(std::string(tableSuffix(type)));
    hooks.readLanguageFile();
    settings.save();
    showCaptionsIn(type);
    // The login layer may not have set the function, and calling an empty std::function throws.
    if (setEngineLanguage()) setEngineLanguage()(getLanguageType(langType()));
}

std::string Language::getLanguageType(LanguageType type) {
    SCRIPT_HOOK_STATIC(Language, getLanguageType, type);
    switch (type) {
        case LanguageType::HK:
            return "zh-TW";
        case LanguageType::KRO:
            return "ko";
        case LanguageType::EN:
            return "en";
        default:
            return "zh-CN";
    }
}

std::string_view Language::tableSuffix(LanguageType type) {
    SCRIPT_HOOK_STATIC(Language, tableSuffix, type);
    const int i = static_cast<int>(type);
    // The view points into keyList and lasts only until that entry is assigned, so callers here
    // copy it into a string. A number outside the four gives "cn".
    return isLanguage(i) ? std::string_view(keyList()[static_cast<std::size_t>(i)]) : std::string_view("cn");
}

}  // namespace vell::core

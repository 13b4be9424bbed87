#pragma once
// What core reads of the resources and the config tables, which the content layer above it holds. The
// content layer implements it and the client sets that at start-up; unset, each call logs an error
// and answers as a missing file or row would.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "core/SoundType.h"
#include "core/Subscription.h"

namespace engine::audio {
class AudioClip;
}
namespace engine::runtime {
class GameObject;
}

namespace vell::core {

// A server message of TC_SYSTEM_PROMPT: its window kind (decimal text) and its four languages.
struct SystemPromptRow {
    std::string windowType, cn, hk, kro, en;
};

// A row of TC_RANDOM_NAME: the text keys of its surname and given names.
struct RandomNameRow {
    std::int32_t id = 0;
    std::string lastName, maleName, femaleName;
};

class ContentHooks {
  public:
    virtual ~ContentHooks() = default;
    // The run's hooks: those set, or this class's answers of nothing.
    static ContentHooks& get();
    // Sets the run's hooks; null unsets them.
    static void set(std::unique_ptr<ContentHooks> hooks);

    // The resource path of a sound clip (ResMgr.getAssetsPath) and the clip at a path.
    virtual std::string soundPath(ResSoundType type, std::string_view name);
    virtual std::shared_ptr<const engine::audio::AudioClip> loadAudioClip(const std::string& path);
    // The text of the script resource at path: a downloaded bundle that is trusted, else the built-in
    // copy. startScript while "main" runs at start, before the run's hot-fix address is known.
    virtual std::optional<std::string> scriptText(const std::string& path, bool startScript);
    // Whether a downloaded bundle or a built-in resource holds the script at path.
    virtual bool hasScript(const std::string& path);
    // Adds the resource update to the object, which starts it; and its start and finish events.
    virtual void startResUpdate(engine::runtime::GameObject& root);
    [[nodiscard]] virtual Subscription onResUpdateStart(Callback<> callback);
    [[nodiscard]] virtual Subscription onResUpdateFinish(Callback<> callback);

    // The language suffix of the language tables ("cn", ...), and reading them again.
    virtual void setLanguageSuffix(const std::string& suffix);
    virtual void readLanguageFile();
    // The value of a row of TC_LANGUAGE.
    virtual std::optional<std::string> languageText(std::string_view key);
    virtual std::optional<SystemPromptRow> systemPrompt(std::string_view key);
    // The name key of a shop building of TC_BUILD_BASE.
    virtual std::optional<std::string> buildingNameKey(std::int32_t id);
    // The env_value of a key of TC_CONFIG_ENV_SET.
    virtual std::optional<std::string> configValue(std::string_view key);
    // The apparel_type of an apparel of TC_APPAREL.
    virtual std::optional<std::int32_t> apparelType(std::int32_t id);
    // The gender of an apprentice of TC_TRAVEL_CHARACTER.
    virtual std::optional<std::int32_t> apprenticeGender(std::int32_t id);
    // TC_RANDOM_NAME in order (empty without the table), and its row of an id.
    virtual std::vector<RandomNameRow> randomNames();
    virtual std::optional<RandomNameRow> randomName(std::int32_t id);

  private:
    // Logs that the hook `what` is unset.
    static void unset(std::string_view what);
};

}  // namespace vell::core

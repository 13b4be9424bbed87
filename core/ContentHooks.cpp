/*
 * Keeps the run's content hooks and supplies the base class's answers. get returns the installed
 * object or, without one, a plain ContentHooks from the same state, so callers never have to test
 * for null. The base methods log through unset before giving their fallback; an override that does
 * not call them skips that log.
 */
#include "core/ContentHooks.h"

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/audio/AudioClip.h"

namespace vell::core {

namespace {

// none is a plain base object that lives as long as this state, so get can return a reference to
// it.
struct HooksRun {
    std::unique_ptr<ContentHooks> hooks;
    ContentHooks none;
};

HooksRun& hooksRun() {
    return Run::state<HooksRun>();
}

}  // namespace

ContentHooks& ContentHooks::get() {
    auto& r = hooksRun();
    return r.hooks ? *r.hooks : r.none;
}

// Assigning destroys the previous hooks, so a reference obtained from get before this call must
// not be used after it.
void ContentHooks::set(std::unique_ptr<ContentHooks> hooks) {
    hooksRun().hooks = std::move(hooks);
}

// Logs without throwing, so the caller carries on with the fallback answer.
void ContentHooks::unset(std::string_view what) {
    DebugTool::LogError("ContentHooks: no content layer is set to answer " + std::string(what));
}

// The fallback is the bare name, not an empty path.
std::string ContentHooks::soundPath(ResSoundType, std::string_view name) {
    unset("soundPath");
    return std::string(name);
}
std::shared_ptr<const engine::audio::AudioClip> ContentHooks::loadAudioClip(const std::string& path) {
    unset("loadAudioClip " + path);
    return nullptr;
}
std::optional<std::string> ContentHooks::scriptText(const std::string& path, bool) {
    unset("scriptText " + path);
    return std::nullopt;
}
bool ContentHooks::hasScript(const std::string& path) {
    unset("hasScript " + path);
    return false;
}
void ContentHooks::startResUpdate(engine::runtime::GameObject&) {
    unset("startResUpdate");
}
// The callback is dropped and will not be called; the returned handle is empty.
Subscription ContentHooks::onResUpdateStart(Callback<>) {
    unset("onResUpdateStart");
    return {};
}
Subscription ContentHooks::onResUpdateFinish(Callback<>) {
    unset("onResUpdateFinish");
    return {};
}
void ContentHooks::setLanguageSuffix(const std::string& suffix) {
    unset("setLanguageSuffix " + suffix);
}
void ContentHooks::readLanguageFile() {
    unset("readLanguageFile");
}
std::optional<std::string> ContentHooks::languageText(std::string_view key) {
    unset("languageText " + std::string(key));
    return std::nullopt;
}
std::optional<SystemPromptRow> ContentHooks::systemPrompt(std::string_view key) {
    unset("systemPrompt " + std::string(key));
    return std::nullopt;
}
std::optional<std::string> ContentHooks::buildingNameKey(std::int32_t id) {
    unset("buildingNameKey " + std::to_string(id));
    return std::nullopt;
}
std::optional<std::string> ContentHooks::configValue(std::string_view key) {
    unset("configValue " + std::string(key));
    return std::nullopt;
}
std::optional<std::int32_t> ContentHooks::apparelType(std::int32_t id) {
    unset("apparelType " + std::to_string(id));
    return std::nullopt;
}
std::optional<std::int32_t> ContentHooks::apprenticeGender(std::int32_t id) {
    unset("apprenticeGender " + std::to_string(id));
    return std::nullopt;
}
std::vector<RandomNameRow> ContentHooks::randomNames() {
    unset("randomNames");
    return {};
}
std::optional<RandomNameRow> ContentHooks::randomName(std::int32_t id) {
    unset("randomName " + std::to_string(id));
    return std::nullopt;
}

}  // namespace vell::core

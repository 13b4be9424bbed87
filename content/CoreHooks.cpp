/*
 * Answers core's questions about resources, the hot-fix update and the config tables by forwarding
 * them to ResMgr, ResUpdate and the ProtoDatabase store. Most table answers share one path: the
 * key is looked up, a value is copied out of the row, and a missing table or row becomes an empty
 * optional. Script text takes a stricter path, in which a downloaded bundle has to pass
 * HotFixTrust before it is loaded. The hooks object keeps no state of its own and takes effect
 * once installCoreHooks has run.
 */
#include "content/CoreHooks.h"

#include <functional>
#include <type_traits>

#include "content/ProtoDatabase.h"
#include "content/resources/HotFixTrust.h"
#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "content/tables/TC_RANDOM_NAME.pb.h"
#include "content/tables/TC_SYSTEM_PROMPT.pb.h"
#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"
#include "core/ContentHooks.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/GameObject.h"

namespace vell::content {

namespace {

using engine::assets::TextAsset;

// The pointer leads into the table held by the store and may dangle once that table is replaced,
// so callers copy what they need at once. An integer key is looked up by its decimal text: 7 finds
// the row whose key text is "7".
template <class Row, class Key>
const Row* row(const Key& key) {
    return ProtoDatabase::getInstance().GetTypeAndId<Row>(key);
}

// A column of the row of a key, or none without the row.
template <class Row, class Key, class Field>
auto column(const Key& key, Field field) {
    using Value = std::decay_t<std::invoke_result_t<Field, const Row&>>;
    // Value is the accessor's result without its reference, so a text column is copied out and the
    // answer outlives the table. The field may be a member accessor or a plain function over the
    // row.
    const auto* r = row<Row>(key);
    return r ? std::optional<Value>(std::invoke(field, *r)) : std::nullopt;
}

core::RandomNameRow nameRow(const vellGameData::TC_RANDOM_NAME& r) {
    return {r.id(), r.key_last_name(), r.key_male_name(), r.key_female_name()};
}

class CoreHooks final : public core::ContentHooks {
    std::string soundPath(core::ResSoundType type, std::string_view name) override {
        return ResMgr::getAssetsPath(type, name);
    }
    std::shared_ptr<const engine::audio::AudioClip> loadAudioClip(const std::string& path) override {
        return ResMgr::loadResource<engine::audio::AudioClip>(path);
    }
    std::optional<std::string> scriptText(const std::string& path, bool startScript) override {
        std::shared_ptr<TextAsset> asset;
        const std::string bundle = ResMgr::getHotFixPath(path, ResType::Resource);
        std::string why;
        // The start script's bundles came from the address of the installed version file.
        const std::string address =
            startScript ? ResUpdate::installedHotFixAddress() : core::GameConfig::resUpdateURL();
        // Verification matters only when a hot-fix file exists for the path. With no such file, or
        // with one that verifies, the normal load runs. Otherwise `why` carries the reason into
        // the log.
        if (!ResMgr::hasFile(bundle) || HotFixTrust::verifiedBundle(bundle, address, &why)) {
            asset = ResMgr::loadResource<TextAsset>(path);
        } else {
            core::DebugTool::LogError("the downloaded script " + path + " is not run: " + why +
                                      "; running the built-in copy");
            // The built-in store is asked directly, because the normal load prefers the hot-fix
            // bundle that was just refused. A path that fails this check, or one with no built-in
            // copy, leaves the asset null, and the method then answers nothing.
            if (engine::assets::isSafeResourcePath(path)) {
                auto builtin = ResMgr::store().loadBuiltin(path);
                asset = builtin ? builtin->as<TextAsset>() : nullptr;
            }
        }
        if (!asset) return std::nullopt;
        return std::string(asset->text());
    }
    bool hasScript(const std::string& path) override {
        // The built-in store is asked only when no hot-fix file of the path exists.
        return ResMgr::hasFile(ResMgr::getHotFixPath(path, ResType::Resource)) ||
               ResMgr::store().loadBuiltin(path) != nullptr;
    }
    void startResUpdate(engine::runtime::GameObject& root) override { root.addComponent<ResUpdate>(); }
    core::Subscription onResUpdateStart(core::Callback<> callback) override {
        return ResUpdate::startEvent().add(std::move(callback));
    }
    core::Subscription onResUpdateFinish(core::Callback<> callback) override {
        return ResUpdate::finishEvent().add(std::move(callback));
    }

    void setLanguageSuffix(const std::string& suffix) override {
        ProtoDatabase::getInstance().setLanguageSuffix(suffix);
    }
    void readLanguageFile() override { ProtoDatabase::getInstance().readLanguageFile(); }
    std::optional<std::string> languageText(std::string_view key) override {
        return column<vellGameData::TC_LANGUAGE>(key, &vellGameData::TC_LANGUAGE::value);
    }
    std::optional<core::SystemPromptRow> systemPrompt(std::string_view key) override {
        // Uses the row itself rather than column(), since one lookup has to supply five columns.
        const auto* r = row<vellGameData::TC_SYSTEM_PROMPT>(key);
        if (!r) return std::nullopt;
        return core::SystemPromptRow{r->window_type(), r->cn(), r->hk(), r->kro(), r->en()};
    }
    std::optional<std::string> buildingNameKey(std::int32_t id) override {
        return column<vellGameData::TC_BUILD_BASE>(id, &vellGameData::TC_BUILD_BASE::key_name);
    }
    std::optional<std::string> configValue(std::string_view key) override {
        return column<vellGameData::TC_CONFIG_ENV_SET>(key, &vellGameData::TC_CONFIG_ENV_SET::env_value);
    }
    std::optional<std::int32_t> apparelType(std::int32_t id) override {
        return column<vellGameData::TC_APPAREL>(id, &vellGameData::TC_APPAREL::apparel_type);
    }
    std::optional<std::int32_t> apprenticeGender(std::int32_t id) override {
        return column<vellGameData::TC_TRAVEL_CHARACTER>(id, &vellGameData::TC_TRAVEL_CHARACTER::gender);
    }
    std::vector<core::RandomNameRow> randomNames() override {
        std::vector<core::RandomNameRow> rows;
        // A table that is not loaded gives a null list and so an empty result. The rows are copied
        // in table order, so the caller's vector does not depend on the store.
        if (const auto* table = ProtoDatabase::getInstance().GetData<vellGameData::TC_RANDOM_NAME>()) {
            for (const auto& r : *table) rows.push_back(nameRow(r));
        }
        return rows;
    }
    std::optional<core::RandomNameRow> randomName(std::int32_t id) override {
        // nameRow takes the place of a column accessor here, so the "column" copied out is the
        // whole converted row.
        return column<vellGameData::TC_RANDOM_NAME>(id, nameRow);
    }
};

}  // namespace

void installCoreHooks() {
    // Ownership of the hooks passes to ContentHooks.
    core::ContentHooks::set(std::make_unique<CoreHooks>());
}

}  // namespace vell::content

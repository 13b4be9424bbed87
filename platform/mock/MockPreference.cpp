#include "platform/mock/MockPreference.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/storage/SettingsStore.h"
#include "platform/mock/ProtectedStore.h"

namespace Orrin::Mock {

namespace {
engine::storage::SettingsStore* g_settings = nullptr;
ProtectedStore* g_credentials = nullptr;
const std::string kPrefix = "Mock.";
const std::string kKeyDict = "Mock.KeyDict";
}  // namespace

void MockPreference::UseStores(engine::storage::SettingsStore* settings, ProtectedStore* credentials) {
    SCRIPT_HOOK_STATIC(MockPreference, UseStores, settings, credentials);
    g_settings = settings;
    g_credentials = credentials;
    if (settings) Instance().OnInstanceCreate();
}

engine::storage::SettingsStore& MockPreference::store() const {
    if (!g_settings) throw std::logic_error("the mock registry has no settings store");
    return *g_settings;
}

ProtectedStore& MockPreference::credentials() const {
    if (!g_credentials) throw std::logic_error("the mock registry has no protected store");
    return *g_credentials;
}

void MockPreference::OnInstanceCreate() {
    SCRIPT_HOOK(MockPreference, OnInstanceCreate);
    keyDict.clear();
    if (!g_settings) return;
    std::string text = g_settings->getString(kKeyDict);
    if (text.empty()) return;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it->is_boolean()) keyDict[it.key()] = it->get<bool>();
    }
}

void MockPreference::mark(const std::string& key, bool present) {
    SCRIPT_HOOK(MockPreference, mark, key, present);
    auto it = keyDict.find(key);
    bool was = it != keyDict.end() && it->second;
    if (was == present) return;
    keyDict[key] = present;
    save();
}

void MockPreference::save() {
    SCRIPT_HOOK(MockPreference, save);
    store().setString(kKeyDict, nlohmann::json(keyDict).dump());
}

void MockPreference::Put(const std::string& key, int value) {
    SCRIPT_HOOK_FORM(MockPreference, Put, key, value);
    store().setInt(kPrefix + key, value);
}

void MockPreference::Put(const std::string& key, const std::string& value) {
    SCRIPT_HOOK_FORM(MockPreference, Put, key, value);
    store().setString(kPrefix + key, value);
    mark(key, true);
}

void MockPreference::Put(const std::string& key, float value) {
    SCRIPT_HOOK_FORM(MockPreference, Put, key, value);
    store().setFloat(kPrefix + key, value);
    mark(key, true);
}

int MockPreference::GetInt(const std::string& key) const {
    SCRIPT_HOOK(MockPreference, GetInt, key);
    return store().getInt(kPrefix + key);
}
std::string MockPreference::GetString(const std::string& key) const {
    SCRIPT_HOOK(MockPreference, GetString, key);
    return store().getString(kPrefix + key);
}
float MockPreference::GetFloat(const std::string& key) const {
    SCRIPT_HOOK(MockPreference, GetFloat, key);
    return store().getFloat(kPrefix + key);
}

void MockPreference::Remove(const std::string& key) {
    SCRIPT_HOOK(MockPreference, Remove, key);
    mark(key, false);
    store().deleteKey(kPrefix + key);
}

void MockPreference::RemoveAll() {
    SCRIPT_HOOK(MockPreference, RemoveAll);
    for (const auto& [key, present] : keyDict)
        if (present) store().deleteKey(kPrefix + key);
    keyDict.clear();
    save();
}

void MockPreference::PutSecret(const std::string& key, const std::string& value) {
    SCRIPT_HOOK(MockPreference, PutSecret, key, value);
    credentials().Set(kPrefix + key, value);
}

std::string MockPreference::GetSecret(const std::string& key) const {
    SCRIPT_HOOK(MockPreference, GetSecret, key);
    return credentials().Get(kPrefix + key);
}

std::string MockUserService::GetLocalToken() {
    SCRIPT_HOOK(MockUserService, GetLocalToken);
    return MockPreference::Instance().GetSecret("session_token");
}

void MockUserService::SetToken(const std::string& token) {
    SCRIPT_HOOK(MockUserService, SetToken, token);
    sessionToken = token;
    MockPreference::Instance().PutSecret("session_token", token);
}

std::string MockUserService::GetUserToken() {
    SCRIPT_HOOK(MockUserService, GetUserToken);
    return MockPreference::Instance().GetSecret("user_token");
}

void MockUserService::SetUserToken(const std::string& token) {
    SCRIPT_HOOK(MockUserService, SetUserToken, token);
    MockPreference::Instance().PutSecret("user_token", token);
}

}  // namespace Orrin::Mock

#pragma once
// The mock registry's settings: every key stored with the prefix "Mock."; a registry of the text
// and float keys that hold a value is kept under "Mock.KeyDict". Credentials go to the protected store.

#include <map>
#include <string>

#include "platform/mock/MockInfra.h"

namespace engine::storage {
class SettingsStore;
}

namespace Orrin::Mock {

class ProtectedStore;

class MockPreference : public Singleton<MockPreference> {
  public:
    // The host's stores (observed); set before the mock registry is initialised.
    static void UseStores(engine::storage::SettingsStore* settings, ProtectedStore* credentials);

    void Put(const std::string& key, int value);
    void Put(const std::string& key, const std::string& value);
    void Put(const std::string& key, const char* value) { Put(key, std::string(value)); }
    void Put(const std::string& key, float value);
    int GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void Remove(const std::string& key);
    void RemoveAll();

    void PutSecret(const std::string& key, const std::string& value);
    std::string GetSecret(const std::string& key) const;

    void OnInstanceCreate() override;
    const std::map<std::string, bool>& KeyDict() const { return keyDict; }

  private:
    engine::storage::SettingsStore& store() const;
    ProtectedStore& credentials() const;
    void mark(const std::string& key, bool present);
    void save();

    std::map<std::string, bool> keyDict;
};

class IUserService {
  public:
    virtual ~IUserService() = default;
    virtual std::string GetLocalToken() = 0;
    virtual std::string GetToken() = 0;
    virtual void SetToken(const std::string& token) = 0;
    virtual std::string GetUserToken() = 0;
    virtual void SetUserToken(const std::string& token) = 0;
};

// The session token in memory and both tokens in protected storage.
class MockUserService : public IUserService, public Singleton<MockUserService> {
  public:
    std::string GetLocalToken() override;
    std::string GetToken() override { return sessionToken; }
    void SetToken(const std::string& token) override;
    std::string GetUserToken() override;
    void SetUserToken(const std::string& token) override;

  private:
    std::string sessionToken;
};

}  // namespace Orrin::Mock

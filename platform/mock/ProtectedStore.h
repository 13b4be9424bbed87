#pragma once
// Credentials: a settings file of their own in a folder only the owner may enter, the file readable
// and writable by the owner only (0600). Values are never logged.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::storage {
class SettingsStore;
}

namespace Orrin::Mock {

class ProtectedStore {
  public:
    explicit ProtectedStore(const std::filesystem::path& folder);
    ~ProtectedStore();

    std::string Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    std::filesystem::path FilePath() const;

  private:
    void restrictFiles() const;

    std::filesystem::path folder_;
    std::unique_ptr<engine::storage::SettingsStore> store_;
};

}  // namespace Orrin::Mock

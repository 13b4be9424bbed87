#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::storage {

// The key-value settings store: one SQLite file in a folder (the persistent data folder). Each key
// holds an int, a float or a text. A set is written through at once and survives a kill of the process
// when it returns; save() makes what was set durable on the disk too. Main thread only (save() syncs
// on a thread of its own).
//
// Errors never throw: an unreadable or corrupt file is moved aside (name + ".corrupt") and a new one
// is started; when no file can be used at all (an unwritable folder) the store keeps values in memory
// for this run. Every such case is logged.
class SettingsStore {
  public:
    static constexpr std::string_view kFileName = "settings.db";

    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool hasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is missing or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    void deleteKey(std::string_view key);
    void deleteAll();
    // Folds the write-ahead log into the main file and syncs it, on the store's own thread.
    void save();

    // False when the store runs in memory only.
    bool persistent() const;
    std::filesystem::path filePath() const;

  private:
    using Value = std::variant<std::int64_t, double, std::string>;
    struct Db;

    void put(std::string_view key, Value value);
    const Value* lookup(std::string_view key) const;

    std::unique_ptr<Db> db_;
};

}  // namespace engine::storage

/*
 * Keeps values in a SettingsStore of its own and narrows the permissions around it. The
 * constructor closes the folder before the store is created in it, and restrictFiles() then runs
 * at construction and after each write, as a write may create new files. Reads and removals pass
 * straight to the store.
 */
#include "platform/mock/ProtectedStore.h"

#include <system_error>

#include "core/DebugTool.h"
#include "engine/storage/SettingsStore.h"

namespace Orrin::Mock {

namespace fs = std::filesystem;

ProtectedStore::ProtectedStore(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) vell::core::DebugTool::LogError("protected store: cannot restrict its folder: " + ec.message());
    store_ = std::make_unique<engine::storage::SettingsStore>(folder_);
    restrictFiles();
}

// Defined here because unique_ptr needs the complete SettingsStore to delete it, and the header
// only declares that class.
ProtectedStore::~ProtectedStore() = default;

void ProtectedStore::restrictFiles() const {
    fs::path file = store_->filePath();
    // SQLite's side files can hold the same values. Their names are made by plain appending, so
    // "x.db" gives "x.db-wal"; absent ones are skipped.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path p = file;
        p += suffix;
        std::error_code ec;
        if (fs::exists(p, ec))
            fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    }
}

std::string ProtectedStore::Get(std::string_view key) const {
    return store_->getString(key);
}

void ProtectedStore::Set(std::string_view key, std::string_view value) {
    store_->setString(key, value);
    restrictFiles();
}

void ProtectedStore::Remove(std::string_view key) {
    store_->deleteKey(key);
}

fs::path ProtectedStore::FilePath() const {
    return store_->filePath();
}

}  // namespace Orrin::Mock

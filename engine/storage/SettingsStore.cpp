/*
 * Keeps all settings in a map in memory, backed by an SQLite table. Opening the store checks the
 * file and fills the map; reads then use the map alone, while sets and deletes go to the table
 * first and the map after. A null database handle marks memory-only running, and the write paths
 * test it. Save requests pass to a worker thread through two flags guarded by one mutex, and that
 * thread must be joined before the state it uses is destroyed.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/runtime/Log.h"

namespace engine::storage {
namespace {

using engine::runtime::Log;

constexpr std::string_view kContext = "settings";

// Owns one prepared statement and finalizes it at the end of its scope. A failed prepare leaves
// the pointer null, which tests as false and which sqlite3_finalize accepts.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool isCorruption(int code) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

// The map and the main handle belong to the calling thread. The saver shares only the path, which
// stays fixed once the constructor has set it, and the two flags under saveMutex.
struct SettingsStore::Db {
    std::filesystem::path path;
    sqlite3* handle = nullptr;
    std::map<std::string, Value, std::less<>> values;

    // The checkpoints of save(), on a thread of their own with their own connection, so that the sync
    // to the disk holds up no frame.
    std::thread saver;
    std::mutex saveMutex;
    std::condition_variable saveWanted;
    bool savePending = false;
    bool stopping = false;

    ~Db() {
        // The saver's lambda uses this object, and destroying a std::thread that is still joinable
        // ends the program, so the join comes first.
        stopSaver();
        close();
    }

    void requestSave() {
        {
            std::lock_guard lock(saveMutex);
            // A flag, not a counter: several requests made before the thread wakes become one
            // pass.
            savePending = true;
        }
        // The thread starts with the first request. The flag is already set by then, so a notify
        // sent before the thread waits loses nothing.
        if (!saver.joinable()) saver = std::thread([this] { runSaver(); });
        saveWanted.notify_one();
    }

    void stopSaver() {
        // Without any save request there is no thread to stop.
        if (!saver.joinable()) return;
        {
            std::lock_guard lock(saveMutex);
            stopping = true;
        }
        saveWanted.notify_one();
        saver.join();
    }

    // Runs until stopped; a save asked for before the stop still runs.
    void runSaver() {
        const auto failed = [this](int rc) {
            Log::error(
                std::string("cannot save settings: ") + sqlite3_errstr(rc) + " [" + path.string() + "]",
                kContext);
        };
        sqlite3* own = nullptr;
        // Opened without SQLITE_OPEN_CREATE, so this connection does not make a new file if the
        // settings file is gone.
        if (const int rc = sqlite3_open_v2(path.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr);
            rc != SQLITE_OK) {
            failed(rc);
            // SQLite usually hands out a handle even when opening fails, and it must still be
            // closed. With own null the loop goes on, so requests and the stop are still taken.
            sqlite3_close_v2(own);
            own = nullptr;
        }
        if (own) sqlite3_busy_timeout(own, 2000);
        std::unique_lock lock(saveMutex);
        for (;;) {
            // The condition is checked before waiting, so a flag set earlier is seen at once; it
            // also filters out spurious wakeups.
            saveWanted.wait(lock, [this] { return savePending || stopping; });
            // Pending work is tested before the stop: with both flags set, one more pass runs, and
            // the next turn leaves the loop.
            if (!savePending) break;
            // Cleared before the work begins, so a request that arrives during the pass sets it
            // again and gets a pass of its own.
            savePending = false;
            // The mutex is released for the disk work; otherwise requestSave() would block its
            // caller until the work ended.
            lock.unlock();
            if (own) {
                const int rc =
                    sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
                if (rc != SQLITE_OK) failed(rc);
            }
            lock.lock();
        }
        lock.unlock();
        sqlite3_close_v2(own);
    }

    void close() {
        if (handle) sqlite3_close_v2(handle);
        handle = nullptr;
    }

    // Adds the connection's own message while the handle is open, so callers log before they call
    // close().
    void logError(std::string_view what, int code) const {
        std::string text = std::string(what) + ": " + sqlite3_errstr(code);
        if (handle) text += std::string(" (") + sqlite3_errmsg(handle) + ")";
        Log::error(text + " [" + path.string() + "]", kContext);
    }

    int exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }

    // Opens the file, makes the table and reads every value; an SQLite result code on failure.
    int open() {
        int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return rc;
        // Waits up to 2000 milliseconds for a lock held by another connection, such as the
        // saver's, before reporting busy.
        sqlite3_busy_timeout(handle, 2000);
        // Making the file and its table needs no sync: a file a crash of the machine damages is moved
        // aside at the next start, and it held nothing yet.
        if ((rc = exec("PRAGMA synchronous=OFF")) != SQLITE_OK) return rc;
        if ((rc = exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
        {
            // The inner scope finalizes the check before the table is made. A healthy file gives a
            // single row, "ok"; other text is reported as SQLITE_CORRUPT, so the constructor
            // handles it like a corruption code from SQLite itself.
            Statement check(handle, "PRAGMA quick_check");
            if (!check) return sqlite3_errcode(handle);
            rc = sqlite3_step(check.get());
            if (rc != SQLITE_ROW) return rc;
            const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (!result || std::string_view(result) != "ok") return SQLITE_CORRUPT;
        }
        // The value column has no declared type, so SQLite keeps the kind that was bound: 2.0
        // stays a float and does not come back as an integer, which the type switch below relies
        // on.
        rc = exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
        if (rc != SQLITE_OK) return rc;
        // In WAL mode NORMAL keeps every commit through a kill of the process (a crash of the machine
        // may lose the last ones until save() has run) without a sync to the disk per set.
        if ((rc = exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
        Statement read(handle, "SELECT key, value FROM settings");
        if (!read) return sqlite3_errcode(handle);
        values.clear();
        while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
            if (!key) continue;
            switch (sqlite3_column_type(read.get(), 1)) {
                case SQLITE_INTEGER:
                    values[key] = static_cast<std::int64_t>(sqlite3_column_int64(read.get(), 1));
                    break;
                case SQLITE_FLOAT:
                    values[key] = sqlite3_column_double(read.get(), 1);
                    break;
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 1));
                    // Uses the byte count and not the terminator, so text with embedded zero bytes
                    // keeps its full length.
                    values[key] =
                        std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(read.get(), 1)));
                    break;
                }
                default:
                    break;  // values of other kinds are not ours; they read as missing
            }
        }
        // The loop ends on any code but SQLITE_ROW; only SQLITE_DONE means that the whole table
        // was read.
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // The log and shared-memory files go too, because a log left beside the new database would
    // belong to the old one. Errors are ignored here; the open that follows decides whether the
    // path is usable.
    void moveAside() {
        std::error_code ec;
        std::filesystem::rename(path, std::filesystem::path(path.string() + ".corrupt"), ec);
        for (const char* suffix : {"-wal", "-shm"})
            std::filesystem::remove(std::filesystem::path(path.string() + suffix), ec);
    }

    // Binds `key` (and `value`) to `sql` and runs it; logs a failure.
    void write(const char* sql, std::string_view key, const Value* value) {
        // In memory-only running this does nothing, and the caller still updates the map.
        if (!handle) return;
        Statement stmt(handle, sql);
        // Each later step runs only while rc is SQLITE_OK, so the first failure is the one that
        // reaches the log.
        int rc = stmt ? SQLITE_OK : sqlite3_errcode(handle);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(stmt.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // A delete passes null because its SQL has only the first parameter.
        if (rc == SQLITE_OK && value) {
            if (const auto* i = std::get_if<std::int64_t>(value))
                rc = sqlite3_bind_int64(stmt.get(), 2, *i);
            else if (const auto* d = std::get_if<double>(value))
                rc = sqlite3_bind_double(stmt.get(), 2, *d);
            else {
                const auto& s = std::get<std::string>(*value);
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the
                // bind.
                rc = sqlite3_bind_text(stmt.get(), 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt.get());
        // These statements return no rows, so success is SQLITE_DONE, not SQLITE_OK.
        if (rc != SQLITE_DONE) logError("cannot write setting", rc);
    }
};

SettingsStore::SettingsStore(const std::filesystem::path& folder) : db_(std::make_unique<Db>()) {
    db_->path = folder / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int rc = db_->open();
    if (isCorruption(rc)) {
        db_->logError("settings file is damaged; it is kept as .corrupt and a new one is started", rc);
        // Closed before the rename, so that this connection no longer holds the file being moved.
        db_->close();
        db_->moveAside();
        // One retry only: a second failure of any kind falls through to memory-only running.
        rc = db_->open();
    }
    if (rc != SQLITE_OK) {
        db_->logError("cannot use the settings file; settings are kept for this run only", rc);
        db_->close();
        // open() may have failed partway through reading, so the values read until then are
        // dropped.
        db_->values.clear();
    }
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::persistent() const {
    return db_->handle != nullptr;
}

std::filesystem::path SettingsStore::filePath() const {
    return db_->path;
}

const SettingsStore::Value* SettingsStore::lookup(std::string_view key) const {
    const auto it = db_->values.find(key);
    return it == db_->values.end() ? nullptr : &it->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return lookup(key) != nullptr;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const Value* v = lookup(key);
    // The stored type must match: a value set with setFloat() gives the fallback here, even if it
    // is whole.
    const auto* i = v ? std::get_if<std::int64_t>(v) : nullptr;
    return i ? static_cast<int>(*i) : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const Value* v = lookup(key);
    const auto* d = v ? std::get_if<double>(v) : nullptr;
    return d ? static_cast<float>(*d) : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* v = lookup(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void SettingsStore::setInt(std::string_view key, int value) {
    put(key, std::int64_t{value});
}

void SettingsStore::setFloat(std::string_view key, float value) {
    put(key, static_cast<double>(value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

void SettingsStore::put(std::string_view key, Value value) {
    // Written before the map update because the value is moved from there. A failed write is
    // logged, and the map still takes the value for this run.
    db_->write(
        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        key, &value);
    db_->values.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = db_->values.find(key);
    // A key missing from the map costs no database write.
    if (it == db_->values.end()) return;
    db_->write("DELETE FROM settings WHERE key = ?1", key, nullptr);
    db_->values.erase(it);
}

void SettingsStore::deleteAll() {
    if (db_->handle) {
        const int rc = db_->exec("DELETE FROM settings");
        if (rc != SQLITE_OK) db_->logError("cannot delete settings", rc);
    }
    db_->values.clear();
}

void SettingsStore::save() {
    // Returns without waiting for the disk; in memory-only running there is nothing to request.
    if (db_->handle) db_->requestSave();
}

}  // namespace engine::storage

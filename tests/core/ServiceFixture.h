// Test seams of the foundation services: an engine on a fake clock, a settings store in a fresh
// folder, and small in-memory config tables.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "core/EngineAccess.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace vell::test {

// A settings store in its own temporary folder, installed as the store of the run while it lives.
class ScratchSettings {
  public:
    ScratchSettings() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("vell-settings-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<engine::storage::SettingsStore>(dir_);
        core::installSettingsStore(store_.get());
    }
    ~ScratchSettings() {
        core::installSettingsStore(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    engine::storage::SettingsStore& store() { return *store_; }
    // Opens the store again from its file, as the next start would.
    void reopen() {
        store_.reset();
        store_ = std::make_unique<engine::storage::SettingsStore>(dir_);
        core::installSettingsStore(store_.get());
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::storage::SettingsStore> store_;
};

// An engine whose wall clock stands still until moved, in a time zone of `utcOffset`.
class FakeClockEngine {
  public:
    explicit FakeClockEngine(std::int64_t unixSeconds = 1'700'000'000,
                             std::chrono::seconds utcOffset = std::chrono::seconds(0)) {
        auto clock = std::make_unique<engine::runtime::FakeClock>(
            engine::runtime::Clock::WallTime{std::chrono::seconds(unixSeconds)}, utcOffset);
        clock_ = clock.get();
        engine::runtime::EngineServices services;
        services.clock = std::move(clock);
        engine_ = std::make_unique<engine::runtime::Engine>(std::move(services));
    }
    engine::runtime::Engine& engine() { return *engine_; }
    engine::runtime::FakeClock& clock() { return *clock_; }
    void setNow(std::int64_t unixSeconds) {
        clock_->setNow(engine::runtime::Clock::WallTime{std::chrono::seconds(unixSeconds)});
    }
    // Frames of dt seconds; the wall clock moves along.
    void run(int frames, double dt) {
        for (int i = 0; i < frames; ++i) {
            clock_->advanceSeconds(dt);
            engine_->tick(dt);
        }
    }

  private:
    engine::runtime::FakeClock* clock_;
    std::unique_ptr<engine::runtime::Engine> engine_;
};

// Stores a table of the given rows as the loaded table of its row class.
template <class Table, class... Row>
void putRows(const Row&... rows) {
    Table table;
    (table.add_items()->CopyFrom(rows), ...);
    auto& db = content::ProtoDatabase::getInstance();
    std::string name = Table::descriptor()->name();
    const auto* type = db.registry().find(name.substr(0, name.size() - std::string("_ARRAY").size()));
    ASSERT_NE(type, nullptr) << name;
    auto copy = type->newTable();
    copy->CopyFrom(table);
    db.store(*type, std::move(copy));
}

// A language table with the time words and the last-seen texts.
inline void putTimeWords() {
    const std::pair<const char*, const char*> words[] = {
        {"txt_shijian_tian", "天"},      {"txt_shijian_xiaoshi", "小时"}, {"txt_shijian_fen", "分"},
        {"txt_shijian_miao", "秒"},      {"union_txt_zx2", "在线"},       {"street_txt_tq", "{0}天前"},
        {"street_txt_xsq", "{0}小时前"}, {"street_txt_fzq", "{0}分钟前"},
    };
    vellGameData::TC_LANGUAGE_ARRAY table;
    for (const auto& [key, value] : words) {
        auto* row = table.add_items();
        row->set_key_language(key);
        row->set_value(value);
    }
    auto& db = content::ProtoDatabase::getInstance();
    const auto* type = db.registry().find("TC_LANGUAGE");
    ASSERT_NE(type, nullptr);
    auto copy = type->newTable();
    copy->CopyFrom(table);
    db.store(*type, std::move(copy));
}

}  // namespace vell::test

// Helpers of the config-table tests: put in-memory tables into the store and read the built test
// tables of the local server.
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/ProtoDatabase.h"
#include "core/DebugTool.h"

namespace vell::test {

// Stores a copy of `table` as the loaded table of its row class, replacing any earlier one.
template <class Table>
void putTable(const Table& table) {
    auto& db = content::ProtoDatabase::getInstance();
    const std::string tableName = Table::descriptor()->name();
    const auto* type = db.registry().find(tableName.substr(0, tableName.size() - 6));  // drop "_ARRAY"
    ASSERT_NE(type, nullptr) << tableName;
    auto copy = type->newTable();
    copy->CopyFrom(table);
    db.store(*type, std::move(copy));
}

// A table of the given rows, in order.
template <class Table, class... Row>
Table tableOf(const Row&... rows) {
    Table table;
    (table.add_items()->CopyFrom(rows), ...);
    return table;
}

#ifdef VELL_DEVDATA_TABLES
// The built test tables of the local server (test_content only).
inline std::filesystem::path devTablesFolder() {
    return VELL_DEVDATA_TABLES;
}

inline std::optional<std::string> readDevFile(const std::string& name) {
    std::ifstream in(devTablesFolder() / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Decodes and stores the built test table `file` as the table of `className`; false when it fails.
inline bool loadDevTable(const std::string& file, const std::string& className) {
    auto& db = content::ProtoDatabase::getInstance();
    const auto* type = db.registry().find(className);
    const auto bytes = readDevFile(file);
    if (!type || !bytes) return false;
    auto table = type->decode(*bytes);
    if (!table) return false;
    db.store(*type, std::move(table));
    return true;
}

// Decodes and stores every table the built test tables' manifest of the current language lists, as
// the game loads them; false (each failure named) when one fails.
inline bool loadDevTables() {
    auto& db = content::ProtoDatabase::getInstance();
    const auto text = readDevFile("config_" + db.languageSuffix());
    std::string error;
    const auto list = text ? content::ProtoDatabase::parseManifest(*text, &error) : std::nullopt;
    if (!list) {
        ADD_FAILURE() << "the manifest config_" << db.languageSuffix() << ": " << error;
        return false;
    }
    bool all = true;
    for (const auto& entry : *list)
        if (!loadDevTable(entry.excelName, entry.className)) {
            ADD_FAILURE() << entry.excelName << " as " << entry.className;
            all = false;
        }
    return all;
}
#endif

}  // namespace vell::test

#include "content/tables/TC_LANGUAGE.pb.h"

namespace vell::test {

// Loads a language table in which every key given reads as "text:" + key.
inline void useTexts(std::initializer_list<std::string> keys) {
    vellGameData::TC_LANGUAGE_ARRAY table;
    int id = 1;
    for (const auto& key : keys) {
        auto* row = table.add_items();
        row->set_id(id++);
        row->set_key_language(key);
        row->set_value("text:" + key);
    }
    putTable(table);
}

}  // namespace vell::test

namespace vell::test {

// Collects the error log while alive.
class ErrorLog {
  public:
    ErrorLog() {
        core::DebugTool::setSink(
            [this](engine::runtime::LogLevel kind, std::string_view line, std::string_view) {
                if (kind == engine::runtime::LogLevel::Error) lines.emplace_back(line);
            });
    }
    ~ErrorLog() { core::DebugTool::setSink({}); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;
};

}  // namespace vell::test

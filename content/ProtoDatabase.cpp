/*
 * Keeps decoded config tables in memory and finds their rows by key text. File bytes come from the
 * current source, the registry's TableClass decodes them, and store() files the table under its
 * full class name, replacing any earlier one. Tables arrive either at once, through
 * readStartTable, or over several frames, through InitEx and a chain in which each completeLoad
 * starts the next load. Lookups go through a key index that is built on first use and checked
 * against the actual row, because callers can change the rows through the mutable accessors.
 */
#include "content/ProtoDatabase.h"

#include <google/protobuf/descriptor.h>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

using google::protobuf::Message;
using vell::core::DebugTool;

// The key text of a script's key: an integer's decimal text, a text as it is.
std::string keyText(const std::any& key) {
    // any_cast matches the exact held type, so a key held as a double or a const char* reaches the
    // throw below. The integer 7 and the text "7" give the same key text.
    if (const auto* integer = std::any_cast<std::int64_t>(&key)) return std::to_string(*integer);
    if (const auto* integer = std::any_cast<int>(&key)) return std::to_string(*integer);
    if (const auto* text = std::any_cast<std::string>(&key)) return *text;
    throw std::invalid_argument("ProtoDatabase.GetTypeAndId: the key is an integer or a text");
}

}  // namespace

ProtoDatabase& ProtoDatabase::getInstance() {
    return core::Run::state<ProtoDatabase>();
}

ProtoDatabase::ProtoDatabase() {
    registerConfigTables(registry_);
}

// Callbacks of loads still under way share the pointer cell behind self_. Setting the cell to null
// makes them drop their result instead of calling a destroyed store.
ProtoDatabase::~ProtoDatabase() {
    *self_ = nullptr;
}

const Message* ProtoDatabase::findRow(std::string_view fullName, std::string_view key) const {
    SCRIPT_HOOK(ProtoDatabase, findRow, fullName, key);
    auto it = datas_.find(fullName);
    if (it == datas_.end()) return nullptr;
    // "vellGameData.TC_ITEM" has its dot at 12, so the class name starts at 13. Without a dot,
    // find gives npos, npos + 1 wraps to 0, and the whole text serves as the class name.
    std::string_view className = fullName.substr(fullName.find('.') + 1);
    const TableClass* type = registry_.find(className);
    if (!type) return nullptr;
    return indexedRow(*type, it->second, key);
}

// Looks the key up in the position index and confirms the hit on the row itself. Though const, it
// writes the index, so lookups on the same store must not run on two threads at once.
const Message* ProtoDatabase::indexedRow(const TableClass& type, Stored& stored, std::string_view key) const {
    const Message& table = *stored.table;
    const int count = type.rowCount(table);
    if (count == 0) return nullptr;
    // Runs at most twice. If a caller sorted the list so that the row indexed for "7" now has key
    // "9", the first pass fails the match, and the second rebuilds the index and finds the new
    // position of "7".
    for (bool rebuilt = false;; rebuilt = true) {
        // A freshly stored table has indexedRows -1, which equals no row count, so its first
        // lookup builds the index. Rebuilding on a changed count also keeps every indexed position
        // within the table.
        if (rebuilt || stored.indexedRows != count) {
            stored.firstRows = type.firstRows(table);
            stored.indexedRows = count;
        }
        const auto found = stored.firstRows.find(key);
        if (found == stored.firstRows.end()) return nullptr;
        const Message& row = type.row(table, found->second);
        if (type.matches(row, key)) return &row;
        if (rebuilt) return nullptr;
    }
}

// The result has three forms: both null for an unknown class, a class with a null table when it is
// not loaded, or both set. The Stored pointer leads into the map, whose entries stay in place when
// others are added.
std::pair<const TableClass*, const ProtoDatabase::Stored*> ProtoDatabase::loadedFor(
    std::string_view className, std::string_view what) const {
    const TableClass* type = registry_.find(className);
    if (!type) {
        DebugTool::LogError(std::string(what) + ": no config table class " +
                            core::utf8::printable(className));
        return {nullptr, nullptr};
    }
    auto it = datas_.find(type->fullName());
    if (it == datas_.end()) {
        DebugTool::LogError(std::string(what) + ": the config table " + type->className() + " is not loaded");
        return {type, nullptr};
    }
    return {type, &it->second};
}

std::any ProtoDatabase::GetData(std::string_view className) const {
    SCRIPT_HOOK_FORM(ProtoDatabase, GetData, className);
    const auto [type, stored] = loadedFor(className, "ProtoDatabase.GetData");
    // An empty any means an unknown class or an unloaded table; a loaded table without rows gives
    // an any that holds an empty RowList.
    if (!stored) return {};
    const int count = type->rowCount(*stored->table);
    RowList rows;
    rows.reserve(static_cast<std::size_t>(count));
    // Each element points at a row but shares ownership of the whole table. No row is copied, and
    // the rows stay valid after store() replaces the table.
    for (int i = 0; i < count; ++i) rows.emplace_back(stored->table, &type->row(*stored->table, i));
    return rows;
}

std::any ProtoDatabase::GetTypeAndId(std::string_view className, const std::any& key) const {
    SCRIPT_HOOK_FORM(ProtoDatabase, GetTypeAndId, className, key);
    // The key is converted before the class is looked up, so a key of an unsupported type throws
    // even when the class is unknown.
    const std::string text = keyText(key);
    const auto [type, stored] = loadedFor(className, "ProtoDatabase.GetTypeAndId");
    if (!stored) return {};
    const Message* row = findRow(type->fullName(), text);
    if (!row) {
        DebugTool::LogError("ProtoDatabase.GetTypeAndId: the config table " + type->className() +
                            " has no row of key " + core::utf8::printable(text));
        return {};
    }
    return RowList::value_type(stored->table, row);
}

std::string ProtoDatabase::GetId(const Message& row) const {
    SCRIPT_HOOK(ProtoDatabase, GetId, row);
    const TableClass* type = registry_.find(row.GetDescriptor()->name());
    // The registry knows short names only, so a message of another package with the same short
    // name would be found too; comparing full names rejects it.
    if (!type || type->fullName() != row.GetDescriptor()->full_name())
        throw std::invalid_argument("ProtoDatabase.GetId: a " + row.GetTypeName() +
                                    " is no config-table row");
    return type->GetId(row);
}

// The store keeps ownership. The pointer can dangle once store() replaces the table, unless rows
// handed out as shared pointers still hold it.
Message* ProtoDatabase::findTable(std::string_view fullName) {
    SCRIPT_HOOK_FORM(ProtoDatabase, findTable, fullName);
    auto it = datas_.find(fullName);
    return it == datas_.end() ? nullptr : it->second.table.get();
}

void* ProtoDatabase::findRows(std::string_view fullName) {
    SCRIPT_HOOK(ProtoDatabase, findRows, fullName);
    Message* table = findTable(fullName);
    if (!table) return nullptr;
    const TableClass* type = registry_.find(fullName.substr(fullName.find('.') + 1));
    // The result is untyped and must be cast to the row list of this very class; GetData<T>
    // ensures that by taking both the name and the cast from T. A class registered by descriptors
    // alone gives null.
    return type ? type->typedRows(*table) : nullptr;
}

const Message* ProtoDatabase::findTable(std::string_view fullName) const {
    SCRIPT_HOOK_FORM(ProtoDatabase, findTable, fullName);
    auto it = datas_.find(fullName);
    return it == datas_.end() ? nullptr : it->second.table.get();
}

void ProtoDatabase::store(const TableClass& type, std::unique_ptr<Message> table) {
    SCRIPT_HOOK(ProtoDatabase, store, type, table);
    // The whole entry is replaced, index included. With the count at -1, the old positions cannot
    // be used for a new table that happens to have as many rows.
    datas_.insert_or_assign(type.fullName(), Stored{std::move(table), -1, {}});
}

namespace {

// Table files through the resource manager: the hot-fix bundle first, the built-in resource second.
class ResMgrTableSource : public TableFileSource {
  public:
    std::optional<std::string> readText(const std::string& path) override {
        auto text = ResMgr::loadResource<TextAsset>(path);
        if (!text) return std::nullopt;
        return text->bytes();
    }
    void readTextAsync(const std::string& path,
                       std::function<void(std::optional<std::string>)> done) override {
        // A use count above one means that something else holds the asset too, so its bytes must
        // stay there and are copied.
        ResMgr::LoadAsync(path, [done = std::move(done)](std::shared_ptr<TextAsset> text) {
            if (!text)
                done(std::nullopt);
            else if (text.use_count() == 1)
                done(text->takeBytes());  // a fresh asset: no copy of a large table
            else
                done(text->bytes());
        });
    }
};

}  // namespace

// The progress of one InitEx call, shared by the callbacks of all its loads and freed with the
// last of them.
struct ProtoDatabase::LoadState {
    std::vector<ProtoDatabaseConfig> list;
    std::size_t next = 0;  // the first entry not started yet
    // Entries not completed yet, counted down from maxNum to 0.
    int total = 0;
    int maxNum = 0;
    // Makes sure the observer's end signal is given once only.
    bool finished = false;
    TableLoadObserver observer;
};

// Chosen anew on each read, so a source set later serves the reads that follow.
TableFileSource& ProtoDatabase::source() {
    static ResMgrTableSource resources;
    return source_ ? *source_ : resources;
}

std::optional<std::string> ProtoDatabase::GetDataFileStream(const std::string& fileName) {
    SCRIPT_HOOK(ProtoDatabase, GetDataFileStream, fileName);
    return source().readText(GetDataConfigPath(fileName));
}

void ProtoDatabase::LoadDataFile(const std::string& fileName,
                                 std::function<void(std::optional<std::string>)> callback) {
    SCRIPT_HOOK(ProtoDatabase, LoadDataFile, fileName, callback);
    source().readTextAsync(GetDataConfigPath(fileName), std::move(callback));
}

// Only decodes: storing the table is left to the caller. A missing file and a bad one are logged
// differently, but both return null.
std::unique_ptr<Message> ProtoDatabase::ReadOneDataConfig(const TableClass& type,
                                                          const std::string& fileName) {
    const std::string path = GetDataConfigPath(fileName);
    auto bytes = GetDataFileStream(fileName);
    if (!bytes) {
        DebugTool::LogError("config table " + core::utf8::printable(path) + " (" + type.className() +
                            ") is missing");
        return nullptr;
    }
    auto table = type.decode(*bytes);
    if (!table)
        DebugTool::LogError("config table " + core::utf8::printable(path) + " (" + type.className() +
                            ") does not decode");
    return table;
}

bool ProtoDatabase::readStartTable(const std::string& fileName, std::string_view className) {
    SCRIPT_HOOK(ProtoDatabase, readStartTable, fileName, className);
    const TableClass* type = registry_.find(className);
    if (!type) {
        DebugTool::LogError("no table class " + core::utf8::printable(className) + " for " +
                            core::utf8::printable(fileName));
        return false;
    }
    auto table = ReadOneDataConfig(*type, fileName);
    // Leaving before store() keeps the earlier table of the class in use when the new file fails.
    if (!table) return false;
    store(*type, std::move(table));
    return true;
}

void ProtoDatabase::readLanguageFile() {
    SCRIPT_HOOK(ProtoDatabase, readLanguageFile);
    // With the suffix "hk" this reads "data/tc_language_hk". The results of these reads are
    // ignored, so one failed file does not keep the others from being read.
    readStartTable("tc_language_" + languageSuffix_, "TC_LANGUAGE");
    readStartTable("tc_channelconfig", "TC_CHANNELCONFIG");
    // The server error texts too: the network error boxes of the channel information and the server
    // list show before the other tables load.
    readStartTable("tc_system_prompt", "TC_SYSTEM_PROMPT");
}

void ProtoDatabase::initData(TableLoadObserver observer) {
    SCRIPT_HOOK(ProtoDatabase, initData, observer);
    DebugTool::Log("start ProtoDatabase.initData=====================");
    const std::string path = "data/config_" + languageSuffix_;
    std::string error;
    std::optional<std::vector<ProtoDatabaseConfig>> list;
    if (auto text = source().readText(path))
        list = parseManifest(*text, &error);
    else
        error = "the manifest is missing";
    if (!list) {
        error = "config manifest " + path + ": " + error;
        DebugTool::LogError(error);
        if (observer.failed) observer.failed(error);
        // An empty list still goes through InitEx, so the observer gets its end signal after the
        // failure and nothing waits forever.
        list.emplace();
    }
    InitEx(*list, std::move(observer));
    // With tables listed, this marks only that loading has started; the observer's finished call
    // tells when they are all done.
    DebugTool::Log("end ProtoDatabase.initData=====================");
}

void ProtoDatabase::InitEx(const std::vector<ProtoDatabaseConfig>& list, TableLoadObserver observer) {
    SCRIPT_HOOK(ProtoDatabase, InitEx, list, observer);
    auto state = std::make_shared<LoadState>();
    state->observer = std::move(observer);
    // The end signal otherwise comes from completeLoad, which would never run for an empty list.
    if (list.empty()) {
        state->finished = true;
        if (state->observer.finished) state->observer.finished();
        return;
    }
    state->list = list;
    state->total = state->maxNum = static_cast<int>(list.size());
    // With six entries, four start here and the first two completions start the fifth and sixth.
    // With two entries, the last two calls find nothing left and return.
    for (std::size_t i = 0; i < kTablesAtOnce; ++i) startNextLoad(state);
}

void ProtoDatabase::startNextLoad(const std::shared_ptr<LoadState>& state) {
    SCRIPT_HOOK(ProtoDatabase, startNextLoad, state);
    if (state->next >= state->list.size()) return;
    // Advancing `next` here, before the read begins, keeps two loads from taking the same entry.
    const ProtoDatabaseConfig& entry = state->list[state->next++];
    // The callback holds its own copy of the entry and a share of the state, so both outlive this
    // call. It reaches the store through the shared cell, which is null once the store is gone.
    LoadDataFile(entry.excelName, [self = self_, state, entry](std::optional<std::string> bytes) {
        if (*self) (*self)->completeLoad(state, entry, std::move(bytes));
    });
}

void ProtoDatabase::completeLoad(const std::shared_ptr<LoadState>& state, const ProtoDatabaseConfig& entry,
                                 std::optional<std::string> bytes) {
    SCRIPT_HOOK(ProtoDatabase, completeLoad, state, entry, bytes);
    std::string error;
    const std::string what = GetDataConfigPath(entry.excelName) + " (" + entry.className + ")";
    // Names declared in an if condition stay in scope in its else branches, which is how the later
    // branches use `type` and `table`. Only the last branch stores anything, so a failed entry
    // leaves an earlier table as it was.
    if (const TableClass* type = registry_.find(entry.className); !type) {
        error = "config table " + what + ": no table class of that name";
    } else if (!bytes) {
        error = "config table " + what + " is missing";
    } else if (auto table = type->decode(*bytes); !table) {
        error = "config table " + what + " does not decode";
    } else {
        store(*type, std::move(table));
    }
    if (!error.empty()) {
        DebugTool::LogError(error);
        if (state->observer.failed) state->observer.failed(error);
    }
    // Failed entries count down too; otherwise the end would never be reached. The count drops
    // before progress is worked out, so four entries report 0.25, 0.5, 0.75 and 1.
    --state->total;
    startNextLoad(state);
    if (state->maxNum > 0 && state->observer.progress)
        state->observer.progress(1.0f - static_cast<float>(state->total) / static_cast<float>(state->maxNum));
    // Checked after the progress call, so the observer sees 1 before the end signal.
    if (state->total <= 0 && !state->finished) {
        state->finished = true;
        if (state->observer.finished) state->observer.finished();
    }
}

void ProtoDatabase::Init(const std::vector<ProtoDatabaseConfig>& list) {
    SCRIPT_HOOK(ProtoDatabase, Init, list);
    // A failed entry is logged and the next one is still read. If two entries name the same class,
    // the later table replaces the earlier one.
    for (const auto& entry : list) readStartTable(entry.excelName, entry.className);
}

}  // namespace vell::content

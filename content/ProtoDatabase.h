// The config-table store: loads the protobuf-encoded table files of the manifest and answers lookups
// by key. Every table class of package vellGameData is registered here with its key rule.
#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vell::content {

// Raised by the key of a table that has none (those tables are read whole with GetData<T>).
class NotImplementedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// How the key text of a row is made: a decimal integer column, a text column as it is, a text column
// in lower case, or no key at all.
enum class KeyKind { Integer, Text, LowerText, None };

// The key rule of one table, over rows of any type (each accessor casts to the table's row class).
struct KeyRule {
    KeyKind kind = KeyKind::None;
    std::function<std::int64_t(const google::protobuf::Message&)> integer;
    std::function<const std::string&(const google::protobuf::Message&)> text;
};

// Key rules, for TableRegistry::add: keyInt(&TC_ITEM::id), keyText(&TC_LANGUAGE::key_language),
// keyLowerText(&TC_CHANNEL::name), noKey().
template <class Row, class Int>
KeyRule keyInt(Int (Row::*column)() const) {
    return {KeyKind::Integer,
            [column](const google::protobuf::Message& row) {
                return static_cast<std::int64_t>((static_cast<const Row&>(row).*column)());
            },
            {}};
}

template <class Row>
KeyRule keyText(const std::string& (Row::*column)() const) {
    return {KeyKind::Text, {}, [column](const google::protobuf::Message& row) -> const std::string& {
                return (static_cast<const Row&>(row).*column)();
            }};
}

template <class Row>
KeyRule keyLowerText(const std::string& (Row::*column)() const) {
    KeyRule rule = keyText(column);
    rule.kind = KeyKind::LowerText;
    return rule;
}

inline KeyRule noKey() {
    return {};
}

// Row positions by key text, looked up by any string view.
struct KeyTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using KeyPositions = std::unordered_map<std::string, int, KeyTextHash, std::equal_to<>>;

// One registered table class: the row class name ("TC_ITEM"), a prototype of its table message
// ("TC_ITEM_ARRAY", whose field 1 `items` holds the rows) and the key rule of its rows.
class TableClass {
  public:
    TableClass(std::string className, const google::protobuf::Message& tablePrototype, KeyRule rule);

    const std::string& className() const { return className_; }
    // "vellGameData." + className: the key under which the store keeps the table.
    const std::string& fullName() const { return fullName_; }
    const KeyRule& rule() const { return rule_; }

    // A new, empty table message of this class.
    std::unique_ptr<google::protobuf::Message> newTable() const;
    // Decodes a table file; none when the bytes are not a valid encoding of the table.
    std::unique_ptr<google::protobuf::Message> decode(std::string_view bytes) const;

    // The rows of a table of this class, in list order.
    int rowCount(const google::protobuf::Message& table) const;
    const google::protobuf::Message& row(const google::protobuf::Message& table, int index) const;
    // The typed row list (google::protobuf::RepeatedPtrField<Row>*) of a table, for classes
    // registered with their C++ types; null otherwise.
    void* typedRows(google::protobuf::Message& table) const {
        return typedRows_ ? typedRows_(table) : nullptr;
    }
    void setTypedRows(std::function<void*(google::protobuf::Message&)> access) {
        typedRows_ = std::move(access);
    }

    // The row's key text (IProtoExtension.GetId); throws NotImplementedError for a table without key.
    std::string GetId(const google::protobuf::Message& row) const;
    // Whether the row's key text equals `key`, exactly and case-sensitively; throws like GetId.
    bool matches(const google::protobuf::Message& row, std::string_view key) const;
    // The first row of the table, in list order, whose key text equals `key` (IProtoArrayExtension.
    // GetItemByKey); none when no row has it. Throws like GetId when the table has a row.
    const google::protobuf::Message* GetItemByKey(const google::protobuf::Message& table,
                                                  std::string_view key) const;
    // The position of the first row of each key text, as GetItemByKey finds them; throws like GetId
    // when the table has a row.
    KeyPositions firstRows(const google::protobuf::Message& table) const;

  private:
    std::string className_;
    std::string fullName_;
    const google::protobuf::Message* prototype_;
    const google::protobuf::FieldDescriptor* items_;
    KeyRule rule_;
    std::function<void*(google::protobuf::Message&)> typedRows_;
};

// The table classes by row class name. Filled by registerConfigTables when the store is created.
class TableRegistry {
  public:
    // Registers a row class and its table class: add<TC_ITEM, TC_ITEM_ARRAY>(keyInt(&TC_ITEM::id)).
    // A second registration of the same class name replaces the first.
    template <class Row, class Table>
    void add(KeyRule rule) {
        static_assert(
            std::is_same_v<std::remove_cvref_t<decltype(std::declval<const Table&>().items(0))>, Row>,
            "the table's items must be rows of the registered class");
        TableClass& type = add(Row::descriptor()->name(), Table::default_instance(), std::move(rule));
        type.setTypedRows([](google::protobuf::Message& table) -> void* {
            return static_cast<Table&>(table).mutable_items();
        });
    }
    // Registers a table class known only by its descriptors (GetData<T> does not serve it).
    TableClass& add(std::string className, const google::protobuf::Message& tablePrototype, KeyRule rule);

    // The class registered under a row class name ("TC_ITEM"), or none.
    const TableClass* find(std::string_view className) const;
    std::vector<std::string> classNames() const;

  private:
    std::map<std::string, TableClass, std::less<>> classes_;
};

// Registers every table class of vellGameData (defined beside the table schemas).
void registerConfigTables(TableRegistry& registry);

// Where table files are read from: the resource manager (hot-fix bundle first, built-in second) in
// the game, a fake in tests. Paths are resource paths such as "data/tc_item".
class TableFileSource {
  public:
    virtual ~TableFileSource() = default;
    // The bytes of a text asset, read at once; none when there is no such asset.
    virtual std::optional<std::string> readText(const std::string& path) = 0;
    // The same, delivered to `done` in a later frame on the main thread.
    virtual void readTextAsync(const std::string& path,
                               std::function<void(std::optional<std::string>)> done) = 0;
};

// One manifest entry: the table file's name under "data/" and the row class's name.
struct ProtoDatabaseConfig {
    std::string excelName;
    std::string className;
};

// Observer of one manifest load: progress after each table (1/N ... 1), then the end, once. A table
// that fails to load still counts as done; its error (naming the file and the class) goes to `failed`
// and to the error log.
struct TableLoadObserver {
    std::function<void(float)> progress;
    std::function<void(const std::string& error)> failed;
    std::function<void()> finished;
};

// Rows handed out beyond the store's own calls: each keeps its table alive.
using RowList = std::vector<std::shared_ptr<const google::protobuf::Message>>;

class ProtoDatabase {
  public:
    // The store, created on first use (with every registered table class) and never destroyed.
    static ProtoDatabase& getInstance();
    // A separate store with every registered table class (tests); the game uses getInstance().
    ProtoDatabase();
    ~ProtoDatabase();
    ProtoDatabase(const ProtoDatabase&) = delete;
    ProtoDatabase& operator=(const ProtoDatabase&) = delete;

    TableRegistry& registry() { return registry_; }
    // Where the files come from; none means the resource manager. The source is observed, not owned.
    void setSource(TableFileSource* source) { source_ = source; }
    // The file suffix of the current language ("cn", "hk", "kro", "en"); "cn" until set.
    void setLanguageSuffix(std::string suffix) { languageSuffix_ = std::move(suffix); }
    const std::string& languageSuffix() const { return languageSuffix_; }

    // Reads the language table "tc_language_" + suffix, the channel table "tc_channelconfig" and the
    // system prompt table "tc_system_prompt" at once; a file that is missing or does not decode is
    // logged and leaves the table it would replace.
    void readLanguageFile();
    // Reads the manifest "data/config_" + suffix and starts the load of every table it lists. A missing
    // or malformed manifest is logged and finishes at once.
    void initData(TableLoadObserver observer = {});
    // Loads every entry asynchronously, at most kTablesAtOnce at a time (each completion starts the next
    // entry), so that a frame decodes a few tables only; an empty list finishes at once.
    void InitEx(const std::vector<ProtoDatabaseConfig>& list, TableLoadObserver observer = {});
    static constexpr std::size_t kTablesAtOnce = 4;
    // Loads every entry at once, in order; no progress and no end signal.
    void Init(const std::vector<ProtoDatabaseConfig>& list);

    // Parses a manifest text; none (with `error` set) when it is not a JSON array of objects with both
    // members.
    static std::optional<std::vector<ProtoDatabaseConfig>> parseManifest(std::string_view text,
                                                                         std::string* error = nullptr);

    // The row of type T whose key text equals the key (7, 7LL and "7" find the same row, "07" none);
    // the first in list order wins; none when the table is not loaded or no row has the key.
    template <class T>
    const T* GetTypeAndId(std::string_view key) const {
        return static_cast<const T*>(findRow(T::descriptor()->full_name(), key));
    }
    template <class T, class K>
    requires std::is_integral_v<K>
    const T* GetTypeAndId(K key) const { return GetTypeAndId<T>(std::string_view(std::to_string(key))); }
    template <class T>
    const T* GetTypeAndId(const char* key) const {
        return GetTypeAndId<T>(std::string_view(key));
    }
    template <class T>
    const T* GetTypeAndId(const std::string& key) const {
        return GetTypeAndId<T>(std::string_view(key));
    }

    // The table's own row list (not a copy: a caller that sorts it changes what every later lookup
    // sees); none when the table is not loaded.
    template <class T>
    google::protobuf::RepeatedPtrField<T>* GetData() {
        return static_cast<google::protobuf::RepeatedPtrField<T>*>(findRows(T::descriptor()->full_name()));
    }

    // The lookups by row class name ("TC_ITEM"), as scripts make them: the loaded table's rows (a
    // RowList), and the row whose key text is that of `key` (an integer or a text; a row of the list).
    // An unknown class, a table that is not loaded or a key no row has is logged and gives nothing; a
    // table without a key throws NotImplementedError once it has a row.
    std::any GetData(std::string_view className) const;
    std::any GetTypeAndId(std::string_view className, const std::any& key) const;
    // The key text of a row of a registered table (IProtoExtension.GetId); throws NotImplementedError
    // for a table without a key and std::invalid_argument for a message that is no table row.
    std::string GetId(const google::protobuf::Message& row) const;

    // Untyped forms of the lookups, by full row class name ("vellGameData.TC_ITEM").
    const google::protobuf::Message* findRow(std::string_view fullName, std::string_view key) const;
    google::protobuf::Message* findTable(std::string_view fullName);
    // The typed row list of a loaded table of a class registered with its C++ types, or null.
    void* findRows(std::string_view fullName);
    const google::protobuf::Message* findTable(std::string_view fullName) const;

    // Decodes "data/" + fileName as the table of a registered row class, read at once; none (logged)
    // when the class is unknown or the file is missing or bad.
    std::unique_ptr<google::protobuf::Message> ReadOneDataConfig(const TableClass& type,
                                                                 const std::string& fileName);
    // The same, typed by table class (TC_ITEM_ARRAY).
    template <class Table>
    std::unique_ptr<Table> ReadOneDataConfig(const std::string& fileName) {
        auto table = std::make_unique<Table>();
        auto bytes = GetDataFileStream(fileName);
        if (!bytes || !table->ParsePartialFromString(*bytes)) return nullptr;
        return table;
    }
    // The bytes of "data/" + fileName, read at once; none when missing.
    std::optional<std::string> GetDataFileStream(const std::string& fileName);
    // Reads "data/" + fileName over frames and hands its bytes (or none) to `callback`.
    void LoadDataFile(const std::string& fileName, std::function<void(std::optional<std::string>)> callback);
    // Stores a table under its class's full name, replacing any earlier one.
    void store(const TableClass& type, std::unique_ptr<google::protobuf::Message> table);

    static std::string GetDataConfigPath(const std::string& fileName) { return "data/" + fileName; }

  private:
    struct LoadState;
    TableFileSource& source();
    void startNextLoad(const std::shared_ptr<LoadState>& state);
    void completeLoad(const std::shared_ptr<LoadState>& state, const ProtoDatabaseConfig& entry,
                      std::optional<std::string> bytes);
    bool readStartTable(const std::string& fileName, std::string_view className);

    TableRegistry registry_;
    TableFileSource* source_ = nullptr;
    std::string languageSuffix_ = "cn";
    // A stored table and the positions of its rows by key text, built by the first lookup. The rows
    // can change through the mutable accessors: a lookup builds the index again when the row count
    // changed or the row it finds is no longer where the index saw it, with that key.
    struct Stored {
        std::shared_ptr<google::protobuf::Message> table;
        int indexedRows = -1;
        KeyPositions firstRows;
    };
    // The class and stored table of a row class for a script's lookup by `what`; a null table (logged)
    // when the class is unknown or its table is not loaded.
    std::pair<const TableClass*, const Stored*> loadedFor(std::string_view className,
                                                          std::string_view what) const;
    const google::protobuf::Message* indexedRow(const TableClass& type, Stored& stored,
                                                std::string_view key) const;
    mutable std::map<std::string, Stored, std::less<>> datas_;
    // Pending completions reach the store only while it lives.
    std::shared_ptr<ProtoDatabase*> self_ = std::make_shared<ProtoDatabase*>(this);
};

}  // namespace vell::content

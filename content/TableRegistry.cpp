// Table classes, their key rules and the manifest format: everything about table files that needs
// no resource access.
#include <google/protobuf/descriptor.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "content/ProtoDatabase.h"
#include "engine/runtime/JsonText.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

using google::protobuf::Message;

// The integer whose decimal text (leading '-' for negatives, no padding) is exactly `key`.
std::optional<std::int64_t> canonicalInteger(std::string_view key) {
    // Empty text, a leading '+', trailing characters as in "12x" and values beyond 64 bits are
    // refused.
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    // Printing the value back catches spellings that parse but are not how GetId writes the
    // number: "007" reads as 7 and prints "7", "-0" prints "0", so neither names a row.
    if (std::to_string(value) != key) return std::nullopt;
    return value;
}

// Gives the same answer as lower(column) == key without building a string. Only the column is
// folded, so column "Sword" matches key "sword" but not key "Sword". The fold covers ASCII letters
// alone; other bytes must be equal as they stand.
bool equalsLower(std::string_view column, std::string_view key) {
    if (column.size() != key.size()) return false;
    for (std::size_t i = 0; i < column.size(); ++i) {
        char c = column[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != key[i]) return false;
    }
    return true;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string notImplemented(const std::string& className) {
    return "The method or operation is not implemented: " + className + ".GetId";
}

// A string gives its content without quotes; other JSON values give their JSON text, so the number
// 12 becomes "12" and null becomes "null".
std::string memberText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace

// The prototype is kept by address, so it must outlive this object. fullName_ is built from the
// member className_ because the parameter has been moved from, so className_ has to be declared
// before fullName_.
TableClass::TableClass(std::string className, const Message& tablePrototype, KeyRule rule)
    : className_(std::move(className)),
      fullName_("vellGameData." + className_),
      prototype_(&tablePrototype),
      items_(tablePrototype.GetDescriptor()->FindFieldByNumber(1)),
      rule_(std::move(rule)) {
    // Rows are read from field 1 by reflection, which works only on a repeated message field, so a
    // class of another shape is refused here.
    if (!items_ || !items_->is_repeated() ||
        items_->type() != google::protobuf::FieldDescriptor::TYPE_MESSAGE)
        throw std::invalid_argument("table class " + className_ + " has no repeated message field 1");
}

std::unique_ptr<Message> TableClass::newTable() const {
    SCRIPT_HOOK(TableClass, newTable);
    return std::unique_ptr<Message>(prototype_->New());
}

// Returns null when the bytes do not parse. Empty input does parse and gives a table with no rows.
std::unique_ptr<Message> TableClass::decode(std::string_view bytes) const {
    SCRIPT_HOOK(TableClass, decode, bytes);
    auto table = newTable();
    // Required columns may be absent from a file: they keep their defaults.
    if (!table->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
    return table;
}

int TableClass::rowCount(const Message& table) const {
    SCRIPT_HOOK(TableClass, rowCount, table);
    return table.GetReflection()->FieldSize(table, items_);
}

const Message& TableClass::row(const Message& table, int index) const {
    return table.GetReflection()->GetRepeatedMessage(table, items_, index);
}

// The text made here is the key form that matches() and GetItemByKey compare with, so a change to
// one case must be made there too.
std::string TableClass::GetId(const Message& row) const {
    SCRIPT_HOOK(TableClass, GetId, row);
    switch (rule_.kind) {
        case KeyKind::Integer:
            return std::to_string(rule_.integer(row));
        case KeyKind::Text:
            return rule_.text(row);
        case KeyKind::LowerText:
            return lower(rule_.text(row));
        case KeyKind::None:
            break;
    }
    throw NotImplementedError(notImplemented(className_));
}

bool TableClass::matches(const Message& row, std::string_view key) const {
    SCRIPT_HOOK(TableClass, matches, row, key);
    switch (rule_.kind) {
        case KeyKind::Integer: {
            auto value = canonicalInteger(key);
            return value && *value == rule_.integer(row);
        }
        case KeyKind::Text:
            return rule_.text(row) == key;
        case KeyKind::LowerText:
            return equalsLower(rule_.text(row), key);
        case KeyKind::None:
            break;
    }
    throw NotImplementedError(notImplemented(className_));
}

const Message* TableClass::GetItemByKey(const Message& table, std::string_view key) const {
    SCRIPT_HOOK(TableClass, GetItemByKey, table, key);
    const int count = rowCount(table);
    // An empty table answers null before the key rule is looked at, so a class without one throws
    // only once it has rows.
    if (count == 0) return nullptr;
    if (rule_.kind == KeyKind::None) throw NotImplementedError(notImplemented(className_));
    const auto* reflection = table.GetReflection();
    if (rule_.kind == KeyKind::Integer) {
        // The key is parsed once ahead of the scan; one that is not a canonical integer can equal
        // no row, so no row is read.
        auto value = canonicalInteger(key);
        if (!value) return nullptr;
        for (int i = 0; i < count; ++i) {
            const Message& r = reflection->GetRepeatedMessage(table, items_, i);
            if (rule_.integer(r) == *value) return &r;
        }
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        const Message& r = reflection->GetRepeatedMessage(table, items_, i);
        if (matches(r, key)) return &r;
    }
    return nullptr;
}

// try_emplace leaves an existing entry alone, so on duplicate keys the lowest index wins, as in
// GetItemByKey's scan: ids 5, 7, 5 give 5 at 0 and 7 at 1. With rows but no key rule, GetId
// throws.
KeyPositions TableClass::firstRows(const Message& table) const {
    const int count = rowCount(table);
    KeyPositions first;
    first.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) first.try_emplace(GetId(row(table, i)), i);
    return first;
}

TableClass& TableRegistry::add(std::string className, const Message& tablePrototype, KeyRule rule) {
    // className is copied here because it is still needed as the map key below. If the constructor
    // throws, classes_ is unchanged.
    TableClass type(className, tablePrototype, std::move(rule));
    return classes_.insert_or_assign(std::move(className), std::move(type)).first->second;
}

const TableClass* TableRegistry::find(std::string_view className) const {
    SCRIPT_HOOK(TableRegistry, find, className);
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : &it->second;
}

std::vector<std::string> TableRegistry::classNames() const {
    SCRIPT_HOOK(TableRegistry, classNames);
    std::vector<std::string> names;
    names.reserve(classes_.size());
    for (const auto& [name, type] : classes_) names.push_back(name);
    return names;
}

// One bad entry rejects the whole manifest, while an empty array gives an empty list rather than
// nullopt. error may be null and is written only on failure.
std::optional<std::vector<ProtoDatabaseConfig>> ProtoDatabase::parseManifest(std::string_view text,
                                                                             std::string* error) {
    SCRIPT_HOOK_STATIC(ProtoDatabase, parseManifest, text, error);
    auto fail = [&](std::string why) -> std::optional<std::vector<ProtoDatabaseConfig>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    nlohmann::json doc = engine::runtime::parseJson(text, &why);
    if (doc.is_discarded()) return fail("the manifest is " + why);
    if (!doc.is_array()) return fail("the manifest is not a JSON array");
    std::vector<ProtoDatabaseConfig> list;
    list.reserve(doc.size());
    for (const auto& element : doc) {
        if (!element.is_object()) return fail("a manifest entry is not an object");
        auto excel = element.find("ExcelName");
        auto cls = element.find("ClassName");
        if (excel == element.end() || cls == element.end())
            return fail("a manifest entry lacks \"ExcelName\" or \"ClassName\"");
        list.push_back({memberText(*excel), memberText(*cls)});
    }
    return list;
}

}  // namespace vell::content

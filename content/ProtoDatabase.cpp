#include "content/ProtoDatabase.h"

#include <google/protobuf/descriptor.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"

namespace vell::content {

namespace {

using google::protobuf::Message;
using vell::core::DebugTool;

// The integer whose decimal text (leading '-' for negatives, no padding) is exactly `key`.
std::optional<std::int64_t> canonicalInteger(std::string_view key) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (std::to_string(value) != key) return std::nullopt;
    return value;
}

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

}  // namespace

TableClass::TableClass(std::string className, const Message& tablePrototype, KeyRule rule)
    : className_(std::move(className)),
      fullName_("vellGameData." + className_),
      prototype_(&tablePrototype),
      items_(tablePrototype.GetDescriptor()->FindFieldByNumber(1)),
      rule_(std::move(rule)) {
    if (!items_ || !items_->is_repeated() ||
        items_->type() != google::protobuf::FieldDescriptor::TYPE_MESSAGE)
        throw std::invalid_argument("table class " + className_ + " has no repeated message field 1");
}

std::unique_ptr<Message> TableClass::newTable() const {
    return std::unique_ptr<Message>(prototype_->New());
}

std::unique_ptr<Message> TableClass::decode(std::string_view bytes) const {
    auto table = newTable();
    // Required columns may be absent from a file: they keep their defaults.
    if (!table->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
    return table;
}

int TableClass::rowCount(const Message& table) const {
    return table.GetReflection()->FieldSize(table, items_);
}

const Message& TableClass::row(const Message& table, int index) const {
    return table.GetReflection()->GetRepeatedMessage(table, items_, index);
}

std::string TableClass::GetId(const Message& row) const {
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
    const int count = rowCount(table);
    if (count == 0) return nullptr;
    if (rule_.kind == KeyKind::None) throw NotImplementedError(notImplemented(className_));
    const auto* reflection = table.GetReflection();
    if (rule_.kind == KeyKind::Integer) {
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

TableClass& TableRegistry::add(std::string className, const Message& tablePrototype, KeyRule rule) {
    TableClass type(className, tablePrototype, std::move(rule));
    return classes_.insert_or_assign(std::move(className), std::move(type)).first->second;
}

const TableClass* TableRegistry::find(std::string_view className) const {
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : &it->second;
}

std::vector<std::string> TableRegistry::classNames() const {
    std::vector<std::string> names;
    names.reserve(classes_.size());
    for (const auto& [name, type] : classes_) names.push_back(name);
    return names;
}

ProtoDatabase& ProtoDatabase::getInstance() {
    static ProtoDatabase* instance = new ProtoDatabase();  // never destroyed
    return *instance;
}

ProtoDatabase::ProtoDatabase() {
    registerConfigTables(registry_);
}

ProtoDatabase::~ProtoDatabase() {
    *self_ = nullptr;
}

const Message* ProtoDatabase::findRow(std::string_view fullName, std::string_view key) const {
    auto it = datas_.find(fullName);
    if (it == datas_.end()) return nullptr;
    std::string_view className = fullName.substr(fullName.find('.') + 1);
    const TableClass* type = registry_.find(className);
    if (!type) return nullptr;
    return type->GetItemByKey(*it->second, key);
}

Message* ProtoDatabase::findTable(std::string_view fullName) {
    auto it = datas_.find(fullName);
    return it == datas_.end() ? nullptr : it->second.get();
}

void* ProtoDatabase::findRows(std::string_view fullName) {
    Message* table = findTable(fullName);
    if (!table) return nullptr;
    const TableClass* type = registry_.find(fullName.substr(fullName.find('.') + 1));
    return type ? type->typedRows(*table) : nullptr;
}

const Message* ProtoDatabase::findTable(std::string_view fullName) const {
    auto it = datas_.find(fullName);
    return it == datas_.end() ? nullptr : it->second.get();
}

void ProtoDatabase::store(const TableClass& type, std::unique_ptr<Message> table) {
    datas_.insert_or_assign(type.fullName(), std::move(table));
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
        ResMgr::LoadAsync(path, [done = std::move(done)](std::shared_ptr<TextAsset> text) {
            if (text)
                done(text->bytes());
            else
                done(std::nullopt);
        });
    }
};

std::string memberText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace

struct ProtoDatabase::LoadState {
    int total = 0;
    int maxNum = 0;
    bool finished = false;
    TableLoadObserver observer;
};

TableFileSource& ProtoDatabase::source() {
    static ResMgrTableSource resources;
    return source_ ? *source_ : resources;
}

std::optional<std::vector<ProtoDatabaseConfig>> ProtoDatabase::parseManifest(std::string_view text,
                                                                             std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::vector<ProtoDatabaseConfig>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("the manifest is not JSON");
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

std::unique_ptr<Message> ProtoDatabase::ReadOneDataConfig(const TableClass& type,
                                                          const std::string& fileName) {
    const std::string path = GetDataConfigPath(fileName);
    auto bytes = source().readText(path);
    if (!bytes) {
        DebugTool::LogError("config table " + path + " (" + type.className() + ") is missing");
        return nullptr;
    }
    auto table = type.decode(*bytes);
    if (!table) DebugTool::LogError("config table " + path + " (" + type.className() + ") does not decode");
    return table;
}

bool ProtoDatabase::readStartTable(const std::string& fileName, std::string_view className) {
    const TableClass* type = registry_.find(className);
    if (!type) {
        DebugTool::LogError("no table class " + std::string(className) + " for " + fileName);
        return false;
    }
    auto table = ReadOneDataConfig(*type, fileName);
    if (!table) return false;
    store(*type, std::move(table));
    return true;
}

void ProtoDatabase::readLanguageFile() {
    readStartTable("tc_language_" + languageSuffix_, "TC_LANGUAGE");
    readStartTable("tc_channelconfig", "TC_CHANNELCONFIG");
}

void ProtoDatabase::initData(TableLoadObserver observer) {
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
        list.emplace();
    }
    InitEx(*list, std::move(observer));
    DebugTool::Log("end ProtoDatabase.initData=====================");
}

void ProtoDatabase::InitEx(const std::vector<ProtoDatabaseConfig>& list, TableLoadObserver observer) {
    auto state = std::make_shared<LoadState>();
    state->observer = std::move(observer);
    if (list.empty()) {
        state->finished = true;
        if (state->observer.finished) state->observer.finished();
        return;
    }
    for (const auto& entry : list) {
        ++state->total;
        source().readTextAsync(GetDataConfigPath(entry.excelName),
                               [self = self_, state, entry](std::optional<std::string> bytes) {
                                   if (*self) (*self)->completeLoad(state, entry, std::move(bytes));
                               });
    }
    state->maxNum = state->total;
}

void ProtoDatabase::completeLoad(const std::shared_ptr<LoadState>& state, const ProtoDatabaseConfig& entry,
                                 std::optional<std::string> bytes) {
    std::string error;
    const std::string what = GetDataConfigPath(entry.excelName) + " (" + entry.className + ")";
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
    --state->total;
    if (state->maxNum > 0 && state->observer.progress)
        state->observer.progress(1.0f - static_cast<float>(state->total) / static_cast<float>(state->maxNum));
    if (state->total <= 0 && !state->finished) {
        state->finished = true;
        if (state->observer.finished) state->observer.finished();
    }
}

void ProtoDatabase::Init(const std::vector<ProtoDatabaseConfig>& list) {
    for (const auto& entry : list) readStartTable(entry.excelName, entry.className);
}

}  // namespace vell::content

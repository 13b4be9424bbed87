/*
 * Holds the conversions that need no type parameter: the built-in number, boolean, character and
 * string entries, the making of proxies and the error records. The constructor fills two
 * dictionaries, SetTypeConvert adds to them, and the header's templates read them through findFrom
 * and findTo. The registry, storage and context pointers are set only when the function returned
 * by OnProvide runs, so that step has to come before a value is sent as a reference.
 */
#include "platform/cross/DefaultConverter.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "platform/cross/CrossContext.h"
#include "platform/cross/Exceptions.h"

namespace Parral::Cross {

// Static, because registry entries hold a plain pointer to this descriptor.
const CrossType& GeneralDelegate::Type() {
    static const CrossType type{typeid(GeneralDelegate), "Delegate"};
    return type;
}

// The cast from void* holds because ValueToString registers a GeneralDelegate object together with
// this table. The converter argument goes unused, as the stored TextCall does its own conversions.
const MethodTable& GeneralDelegate::CrossMethods() {
    static const MethodTable table{{{"call", [](void* self, const ArgTexts& args, Impl::DefaultConverter&) {
                                         return static_cast<GeneralDelegate*>(self)->call(args);
                                     }}}};
    return table;
}

namespace detail {
// Gives an empty pointer before wiring; a callable built on it then throws from converterOf when
// it is called.
std::weak_ptr<Impl::CrossContext> contextOf(Impl::DefaultConverter& converter) {
    if (!converter.Context) return {};
    return converter.Context->weak_from_this();
}
}  // namespace detail

}  // namespace Parral::Cross

namespace Parral::Cross::Impl {

namespace {

// The whole text must be one number: "12" gives 12, while "12a", " 12" and an empty text throw. A
// value that does not fit N throws too, with the same message.
template <class N>
N parseNumber(const std::string& text) {
    N value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

// Writes the shortest text that parses back to the same value, whatever the locale: 0.1f becomes
// "0.1".
template <class N>
std::string numberText(N value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

// Only a is lowered, so b has to be given in lower case.
bool equalsIgnoreCase(const std::string& a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

// The from_ entries dereference the text directly. They rely on StringToValue, which answers a
// missing text itself before it looks up an entry.
DefaultConverter::DefaultConverter() {
    from_[typeid(int)] = [](const CrossType&, const std::optional<std::string>& s) {
        return std::any(parseNumber<int>(*s));
    };
    from_[typeid(float)] = [](const CrossType&, const std::optional<std::string>& s) {
        return std::any(parseNumber<float>(*s));
    };
    from_[typeid(double)] = [](const CrossType&, const std::optional<std::string>& s) {
        return std::any(parseNumber<double>(*s));
    };
    from_[typeid(bool)] = [](const CrossType&, const std::optional<std::string>& s) {
        if (equalsIgnoreCase(*s, "true")) return std::any(true);
        if (equalsIgnoreCase(*s, "false")) return std::any(false);
        throw std::invalid_argument("not a boolean: \"" + *s + "\"");
    };
    from_[typeid(char)] = [](const CrossType&, const std::optional<std::string>& s) {
        int code = parseNumber<int>(*s);
        if (code < 0 || code > 255) throw std::out_of_range("not a character code: " + *s);
        return std::any(static_cast<char>(code));
    };
    from_[typeid(std::string)] = [](const CrossType&, const std::optional<std::string>& s) {
        // The text is JSON, not the bare string: "\"a\"" gives a, null gives an empty string, and
        // other JSON is kept in compact form, so {"x": 1} gives {"x":1}.
        nlohmann::json j = nlohmann::json::parse(*s);
        if (j.is_null()) return std::any(std::string());
        return std::any(j.is_string() ? j.get<std::string>() : j.dump());
    };
    to_[typeid(int)] = [](const CrossType&, const std::any& v) { return numberText(std::any_cast<int>(v)); };
    to_[typeid(float)] = [](const CrossType&, const std::any& v) {
        return numberText(std::any_cast<float>(v));
    };
    to_[typeid(double)] = [](const CrossType&, const std::any& v) {
        return numberText(std::any_cast<double>(v));
    };
    to_[typeid(bool)] = [](const CrossType&, const std::any& v) {
        return std::string(std::any_cast<bool>(v) ? "True" : "False");
    };
    to_[typeid(char)] = [](const CrossType&, const std::any& v) {
        return std::string(1, std::any_cast<char>(v));
    };
}

// Built-in keys count as present, so an entry for int is refused. All of fromRemote is added
// before toRemote, so a duplicate in toRemote leaves the new fromRemote entries in place.
void DefaultConverter::SetTypeConvert(const FromRemoteDict& fromRemote, const ToRemoteDict& toRemote) {
    for (const auto& [key, fn] : fromRemote)
        if (!from_.emplace(key, fn).second)
            throw std::invalid_argument("An item with the same key has already been added: " +
                                        demangledName(key));
    for (const auto& [key, fn] : toRemote)
        if (!to_.emplace(key, fn).second)
            throw std::invalid_argument("An item with the same key has already been added: " +
                                        demangledName(key));
}

std::function<void()> DefaultConverter::OnProvide(CrossContext& context) {
    context.Converter = this;
    // The other components may not be registered yet when OnProvide is called, so their pointers
    // are read only when this function runs.
    return [this, &context] {
        ReferenceManager = context.ReferenceManager;
        Storage = context.Storage;
        Context = &context;
    };
}

std::int64_t DefaultConverter::RefValue(RefEntry entry) {
    if (!ReferenceManager) throw std::logic_error("the converter has no reference manager");
    return ReferenceManager->Ref(std::move(entry));
}

std::shared_ptr<BaseNativeProxy> DefaultConverter::ReadProxy(const CrossType& type, const std::string& text,
                                                             const Export::ProxyGetter& generic) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (j.is_null()) return nullptr;
    const ProxyTypeData* data = Storage ? Storage->GetProxyTypeData(type) : nullptr;
    std::shared_ptr<BaseNativeProxy> proxy;
    // A generic type gets its proxy only from the getter passed in, and an empty getter ends in
    // bad_cast below. Other types need a storage entry with a getter.
    if (type.definition) {
        if (generic) proxy = generic();
    } else {
        if (!data || !data->Getter) throw KeyNotFoundException("type(" + type.name + ") not found!");
        proxy = data->Getter();
    }
    if (!proxy) throw std::bad_cast();
    // A missing "__ref" throws here, whereas "__type" is optional.
    proxy->nativeRef = j.at("__ref").get<std::int64_t>();
    if (auto it = j.find("__type"); it != j.end() && it->is_string())
        proxy->nativeType = it->get<std::string>();
    if (Context) proxy->SetCrossContext(Context->shared_from_this());
    return proxy;
}

std::string DefaultConverter::ErrorToJson(const std::exception_ptr& error) {
    if (!error) return "null";
    try {
        // Rethrowing is the only way to reach the object behind an exception_ptr. The IJsonError
        // handler has to stay first: an error that is also a std::exception would otherwise lose
        // its own record and send only its message.
        std::rethrow_exception(error);
    } catch (const IJsonError& e) {
        return e.ToJson().dump();
    } catch (const std::exception& e) {
        return nlohmann::json{{"Msg", e.what()}}.dump();
    } catch (...) {
        return nlohmann::json{{"Msg", "unknown error"}}.dump();
    }
}

const DefaultConverter::FromRemote* DefaultConverter::findFrom(std::type_index key) const {
    auto it = from_.find(key);
    return it == from_.end() ? nullptr : &it->second;
}

const DefaultConverter::ToRemote* DefaultConverter::findTo(std::type_index key) const {
    auto it = to_.find(key);
    return it == to_.end() ? nullptr : &it->second;
}

// Throws when the context is destroyed or has no converter registered, so a callable kept past its
// bridge fails with a clear message.
DefaultConverter& converterOf(const std::weak_ptr<CrossContext>& context) {
    std::shared_ptr<CrossContext> ctx = context.lock();
    if (!ctx || !ctx->Converter) throw std::runtime_error("the bridge of this callable is closed");
    return *ctx->Converter;
}

}  // namespace Parral::Cross::Impl

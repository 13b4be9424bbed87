/*
 * StringToValue and ValueToString are the two directions, and both start from the static
 * descriptor that crossType builds for T. They first look for a dictionary entry, under the
 * generic definition if T has one and under its id if not, and otherwise choose a branch by the
 * kind of T at compile time. Delegates close the circle: a DelegateKit wraps a callable so that
 * its arguments and result pass through the same two templates. Interfaces leave as registry ids
 * and come back as proxies filled by ReadProxy.
 */
#pragma once
// Turns every value that crosses to the Java side into one text and back: numbers, booleans and
// characters in their plain text form, everything else as compact JSON; interfaces and delegates
// travel as references to objects held in the registry. Forced conversions (by exact type or by
// generic definition) take precedence.

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/cross/BaseNativeProxy.h"
#include "platform/cross/CrossType.h"
#include "platform/cross/DefaultReferenceManager.h"
#include "platform/cross/Interfaces.h"
#include "platform/cross/MethodTable.h"
#include "platform/cross/ProxyTypeStorage.h"
#include "platform/cross/RefObject.h"

namespace Parral::Cross {

// An error that knows its own JSON record (sent when a game-side promise fails towards Java).
class IJsonError {
  public:
    // ErrorToJson finds this class by a catch clause, so an error has to derive from it publicly
    // and be thrown as an object.
    virtual ~IJsonError() = default;
    virtual nlohmann::json ToJson() const = 0;
};

// A plain delegate handed to Java without a forced conversion; Java calls it as "call".
class GeneralDelegate {
  public:
    explicit GeneralDelegate(TextCall call) : call_(std::move(call)) {}
    std::optional<std::string> call(const ArgTexts& args) { return call_(args); }
    static const CrossType& Type();
    static const MethodTable& CrossMethods();

  private:
    TextCall call_;
};

}  // namespace Parral::Cross

namespace Parral::Cross::Impl {

class DefaultConverter : public Api::IAttachCrossContext {
  public:
    using FromRemote = std::function<std::any(const CrossType&, const std::optional<std::string>&)>;
    using ToRemote = std::function<std::string(const CrossType&, const std::any&)>;
    using FromRemoteDict = std::vector<std::pair<std::type_index, FromRemote>>;
    using ToRemoteDict = std::vector<std::pair<std::type_index, ToRemote>>;

    DefaultConverter();

    // Adds forced conversions; a key already present fails, entries added before it stay.
    void SetTypeConvert(const FromRemoteDict& fromRemote, const ToRemoteDict& toRemote);

    template <class T>
    T StringToValue(const std::optional<std::string>& text);
    template <class T>
    std::string ValueToString(const T& value);
    template <CrossInterface I>
    std::shared_ptr<I> GetRemotePresetObject();

    std::function<void()> OnProvide(CrossContext& context) override;

    // These three pointers are not owned and stay null until the function returned by OnProvide
    // has run.
    IReferenceManager* ReferenceManager = nullptr;
    ProxyTypeStorage* Storage = nullptr;
    CrossContext* Context = nullptr;

    // Parts of the conversions that need no type parameter.
    std::int64_t RefValue(RefEntry entry);
    std::shared_ptr<BaseNativeProxy> ReadProxy(const CrossType& type, const std::string& text,
                                               const Export::ProxyGetter& generic);
    static std::string ErrorToJson(const std::exception_ptr& error);

  private:
    const FromRemote* findFrom(std::type_index key) const;
    const ToRemote* findTo(std::type_index key) const;
    template <CrossInterface I>
    static Export::ProxyGetter genericProxy();

    // A generic type is looked up by its definition alone: a key for std::vector<int> itself would
    // never be found, while ListDefinition serves every vector. No lock guards these maps, so
    // additions have to be finished before other threads convert.
    std::map<std::type_index, FromRemote> from_;
    std::map<std::type_index, ToRemote> to_;
};

// The converter of a context that may be gone; throws when it is.
DefaultConverter& converterOf(const std::weak_ptr<CrossContext>& context);

// Gives a getter only for an interface that names a CrossProxy, and an empty one otherwise.
// ReadProxy uses it for generic types, which it does not look up in the storage.
template <CrossInterface I>
Export::ProxyGetter DefaultConverter::genericProxy() {
    if constexpr (requires { typename I::CrossProxy; }) {
        return [] {
            return std::static_pointer_cast<BaseNativeProxy>(std::make_shared<typename I::CrossProxy>());
        };
    } else {
        return nullptr;
    }
}

template <class T>
T DefaultConverter::StringToValue(const std::optional<std::string>& text) {
    const CrossType& type = crossType<T>();
    // A missing text gives the default value for any T, before a converter is asked; the built-in
    // entries depend on this.
    if (!text) return T{};
    if (type.definition) {
        // The entry has to return an any holding exactly T, for an interface the shared_ptr and
        // not the raw type; anything else throws bad_any_cast.
        if (const FromRemote* f = findFrom(*type.definition)) return std::any_cast<T>((*f)(type, text));
    } else if (const FromRemote* f = findFrom(type.id)) {
        return std::any_cast<T>((*f)(type, text));
    }
    if constexpr (IsInterfacePtr<T>::value) {
        using I = typename IsInterfacePtr<T>::Interface;
        std::shared_ptr<BaseNativeProxy> proxy = ReadProxy(type, *text, genericProxy<I>());
        if (!proxy) return nullptr;
        // The storage returns proxies as BaseNativeProxy, so this cast checks that the one
        // registered really implements I.
        auto typed = std::dynamic_pointer_cast<I>(proxy);
        if (!typed) throw std::bad_cast();
        return typed;
    } else if constexpr (IsDelegate<T>::value || std::is_same_v<T, std::exception_ptr>) {
        // Reached by a delegate without an entry and by an exception_ptr; even the text "null"
        // throws here.
        throw std::invalid_argument("no conversion from a text to " + type.name);
    } else {
        // With no entry for ListDefinition, "[1,2]" read as std::vector<int> gives 1 and 2, and
        // "null" gives an empty vector.
        nlohmann::json j = nlohmann::json::parse(*text);
        if (j.is_null()) return T{};
        return j.get<T>();
    }
}

template <class T>
std::string DefaultConverter::ValueToString(const T& value) {
    const CrossType& type = crossType<T>();
    if (type.definition) {
        if (const ToRemote* f = findTo(*type.definition)) return (*f)(type, std::any(value));
    } else if (const ToRemote* f = findTo(type.id)) {
        return (*f)(type, std::any(value));
    }
    if constexpr (IsDelegate<T>::value) {
        // Only std::function<void()> has no definition, so it alone goes out as a GeneralDelegate.
        // Delegates with arguments or a result need an entry for their ActionDefinition or
        // FuncDefinition.
        if (type.definition) throw std::invalid_argument("no conversion to a text for " + type.name);
        auto target = std::make_shared<GeneralDelegate>(type.delegate->toTextCall(*this, std::any(value)));
        return Bean::RefObject::Engine(
                   RefValue({&GeneralDelegate::Type(), target, &GeneralDelegate::CrossMethods()}))
            .ToJson();
    } else if constexpr (IsInterfacePtr<T>::value) {
        using I = typename IsInterfacePtr<T>::Interface;
        // Each conversion registers a new id, even for an object sent before, and each id has to
        // be released separately. A null pointer gets an id as well; Invoke reports it when a
        // method is called on it.
        return Bean::RefObject::Engine(
                   RefValue({&type, std::static_pointer_cast<void>(value), &methodsOf<I>()}))
            .ToJson();
    } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
        return ErrorToJson(value);
    } else {
        // ordered_json keeps object keys in the order they were added, where plain json would sort
        // them.
        return nlohmann::ordered_json(value).dump();
    }
}

// Makes a proxy for the fixed id -1 without calling the Java side. The text is never null, so the
// result is a usable pointer or an exception.
template <CrossInterface I>
std::shared_ptr<I> DefaultConverter::GetRemotePresetObject() {
    auto proxy = ReadProxy(crossType<std::shared_ptr<I>>(), "{\"__ref\":-1}", genericProxy<I>());
    auto typed = std::dynamic_pointer_cast<I>(proxy);
    if (!typed) throw std::bad_cast();
    return typed;
}

}  // namespace Parral::Cross::Impl

namespace Parral::Cross {

namespace detail {

std::weak_ptr<Impl::CrossContext> contextOf(Impl::DefaultConverter& converter);

// Converts the texts to the parameter types of f, calls it and converts the result back; a void f
// answers no text. For f(int, std::string), the texts "7" and "\"a\"" arrive as 7 and a. Too few
// texts throw before f runs, and extra ones are ignored.
template <class R, class... A, class F, std::size_t... I>
std::optional<std::string> applyTexts(F&& f, const ArgTexts& texts, Impl::DefaultConverter& conv,
                                      std::index_sequence<I...>) {
    if (texts.size() < sizeof...(A))
        throw std::invalid_argument("expected " + std::to_string(sizeof...(A)) + " argument texts, got " +
                                    std::to_string(texts.size()));
    // The braces fix the order of evaluation, so arguments are converted from left to right.
    // Decayed types make the tuple own its values, even where f takes references.
    std::tuple<std::decay_t<A>...> args{conv.template StringToValue<std::decay_t<A>>(texts[I])...};
    if constexpr (std::is_void_v<R>) {
        std::apply(f, std::move(args));
        return std::nullopt;
    } else {
        return conv.template ValueToString<std::decay_t<R>>(std::apply(f, std::move(args)));
    }
}

// Adapts a member function to applyTexts. The arguments are moved out of the tuple, which is not
// used again after the call.
template <class C, class R, class... A, std::size_t... I>
std::optional<std::string> callExported(C* self, R (C::*method)(A...), const ArgTexts& texts,
                                        Impl::DefaultConverter& conv, std::index_sequence<I...> seq) {
    return applyTexts<R, A...>([self, method](auto&&... a) -> R { return (self->*method)(std::move(a)...); },
                               texts, conv, seq);
}

// Types that are not delegates have no kit, which leaves CrossType::delegate null.
template <class T>
struct KitOf {
    static const DelegateKit* get() { return nullptr; }
};

template <class R, class... A>
struct KitOf<std::function<R(A...)>> {
    // The kit is static because CrossType keeps only a pointer to it.
    static const DelegateKit* get() {
        static const DelegateKit kit{
            sizeof...(A),
            [] {
                // A size above 1 means a name already follows the bracket, so the comma is added
                // only between names: bool(int, std::string) gives "<int, string, bool>".
                std::string s = "<";
                ((s += (s.size() > 1 ? ", " : "") + crossName<std::decay_t<A>>()), ...);
                if constexpr (!std::is_void_v<R>) s += (s.size() > 1 ? ", " : "") + crossName<R>();
                return s + ">";
            }(),
            [](Impl::DefaultConverter& owner, TextCall call) -> std::any {
                // An empty TextCall becomes an empty std::function, so the receiver can still test
                // it for null.
                if (!call) return std::function<R(A...)>();
                // A weak pointer, so that a callable kept by the game does not keep the bridge
                // alive.
                std::weak_ptr<Impl::CrossContext> context = contextOf(owner);
                return std::function<R(A...)>([context, call](A... a) -> R {
                    Impl::DefaultConverter& conv = Impl::converterOf(context);
                    ArgTexts texts{conv.template ValueToString<std::decay_t<A>>(a)...};
                    std::optional<std::string> result = call(texts);
                    // The context is looked up again because the bridge may have closed during the
                    // call. A missing result text becomes R's default value.
                    if constexpr (!std::is_void_v<R>)
                        return Impl::converterOf(context).template StringToValue<R>(result);
                });
            },
            [](Impl::DefaultConverter& conv, const std::any& value) -> TextCall {
                // The any must hold exactly this std::function type. The copy captured below keeps
                // the target alive as long as the TextCall.
                auto f = std::any_cast<std::function<R(A...)>>(value);
                Impl::DefaultConverter* owner = &conv;
                return [owner, f](const ArgTexts& texts) {
                    return applyTexts<R, A...>(f, texts, *owner, std::index_sequence_for<A...>{});
                };
            }};
        return &kit;
    }
};

// An interface is identified by its own type and not by the shared_ptr around it, so dictionary
// and storage keys name the interface.
template <class T>
std::type_index crossId() {
    if constexpr (IsInterfacePtr<T>::value) {
        return typeid(typename IsInterfacePtr<T>::Interface);
    } else {
        return typeid(T);
    }
}

}  // namespace detail

template <class T>
const CrossType& crossType() {
    // One descriptor per T, built on first use and never destroyed before exit, which lets
    // registry entries point to it. For std::vector<int> the id is the vector type and the
    // definition is ListDefinition.
    static const CrossType type = [] {
        CrossType t{detail::crossId<T>(), crossName<T>()};
        if constexpr (GenericOf<T>::generic) t.definition = typeid(typename GenericOf<T>::Definition);
        t.delegate = detail::KitOf<T>::get();
        t.isInterface = IsInterfacePtr<T>::value;
        return t;
    }();
    return type;
}

}  // namespace Parral::Cross

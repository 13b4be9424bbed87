#pragma once
// Objects that named events reach by method name. Each handler class publishes one table of its
// callable methods (name, parameter count, call); its registrations end with the object.

#include <google/protobuf/message.h>

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vell::core {

// The argument list of a raised event; a decoded message travels as a MessagePtr.
using EventArgs = std::vector<std::any>;
using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

class EventHandler;

class MethodTable {
  public:
    struct Method {
        std::string name;
        int paramCount;
        std::function<void(EventHandler& self, const EventArgs& args)> call;
    };

    MethodTable(std::initializer_list<Method> methods) : methods_(methods) {}
    // A derived class's table: the base's methods followed by its own.
    MethodTable(const MethodTable& base, std::initializer_list<Method> methods);

    // The first method of that name, or null; count tells whether the name is ambiguous.
    const Method* find(std::string_view name) const;
    size_t count(std::string_view name) const;

  private:
    std::vector<Method> methods_;
};

namespace detail {

// One argument as the parameter type T: a message parameter takes the message a MessagePtr holds. An
// argument may also be a const T* lent by its raiser, who keeps the value alive until the calls of the
// raise have run (the network layer lends the class name and the message so, see broadcastNetListenner).
template <class T>
const T& eventArg(const std::any& arg) {
    if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
        // A lent message first: it is what every arriving message brings.
        const MessagePtr* message = nullptr;
        if (const auto* lent = std::any_cast<const MessagePtr*>(&arg))
            message = *lent;
        else
            message = std::any_cast<MessagePtr>(&arg);
        if (message) {
            if (const T* typed = dynamic_cast<const T*>(message->get())) return *typed;
        }
    }
    if (const auto* lent = std::any_cast<const T*>(&arg)) return **lent;
    if (const T* value = std::any_cast<T>(&arg)) return *value;
    throw std::bad_any_cast();
}

template <class... P, class F, size_t... I>
void applyArgs(const EventArgs& args, F&& f, std::index_sequence<I...>) {
    if (args.size() != sizeof...(P)) throw std::invalid_argument("wrong number of event arguments");
    f(eventArg<std::remove_cvref_t<P>>(args[I])...);
}

}  // namespace detail

// A table entry for a member function of T (T derives from EventHandler).
template <class T, class R, class... P>
MethodTable::Method method(std::string name, R (T::*fn)(P...)) {
    static_assert(std::is_base_of_v<EventHandler, T>);
    return {std::move(name), static_cast<int>(sizeof...(P)), [fn](EventHandler& self, const EventArgs& args) {
                detail::applyArgs<P...>(
                    args, [&](const auto&... a) { (static_cast<T&>(self).*fn)(a...); },
                    std::index_sequence_for<P...>{});
            }};
}

template <class T, class R, class... P>
MethodTable::Method method(std::string name, R (T::*fn)(P...) const) {
    static_assert(std::is_base_of_v<EventHandler, T>);
    return {std::move(name), static_cast<int>(sizeof...(P)), [fn](EventHandler& self, const EventArgs& args) {
                detail::applyArgs<P...>(
                    args, [&](const auto&... a) { (static_cast<const T&>(self).*fn)(a...); },
                    std::index_sequence_for<P...>{});
            }};
}

// A table entry for a static function.
template <class R, class... P>
MethodTable::Method method(std::string name, R (*fn)(P...)) {
    return {std::move(name), static_cast<int>(sizeof...(P)), [fn](EventHandler&, const EventArgs& args) {
                detail::applyArgs<P...>(
                    args, [&](const auto&... a) { fn(a...); }, std::index_sequence_for<P...>{});
            }};
}

class EventHandler {
  public:
    EventHandler() = default;
    EventHandler(const EventHandler&) {}
    EventHandler& operator=(const EventHandler&) { return *this; }
    // Ends every registration of this object; queued calls to it are dropped.
    virtual ~EventHandler();

    // The methods of this object's class that events can call. The table must stay unchanged while the
    // object lives (a function-local static of the class, as a rule).
    virtual const MethodTable& eventMethods() const = 0;
    // The object's text form in the log: its class name.
    virtual std::string eventHandlerName() const;
};

}  // namespace vell::core

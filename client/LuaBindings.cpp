/*
 * Shows network messages and config rows to Lua as read-only userdata and installs the rest of the
 * script library. Each userdata holds a MessagePtr, so a script shares ownership of what it reads.
 * A field read goes from messageIndex through pushField, which calls pushMessage again for a
 * nested message. openGameLibrary registers the conversions for values that travel as std::any and
 * then binds the classes.
 */
#include "client/LuaBindings.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <any>
#include <string>

#include "client/ScriptClasses.h"
#include "engine/script/Binding.h"
#include "engine/script/Declarations.h"
#include "engine/script/HookLibrary.h"
#include "net/EventHandler.h"

namespace vell::core {

namespace {

namespace es = engine::script;
namespace pb = google::protobuf;

constexpr const char* kMessageMeta = "vell.core.Message";

// Declared ahead because the calls form a circle: pushMessage installs messageIndex, which reaches
// pushField, which pushes nested messages.
void pushMessage(lua_State* L, MessagePtr message);

// The message in the script value at index, or null.
const MessagePtr* messageAt(lua_State* L, int index) {
    // luaL_testudata gives null for a value of another kind instead of raising an error, so
    // callers choose how to react.
    const auto* message = static_cast<const MessagePtr*>(luaL_testudata(L, index, kMessageMeta));
    return message != nullptr && *message ? message : nullptr;
}

// Pushes one value. An index of 0 or more picks that element of a repeated field and must be below
// its size; -1 reads a singular field.
void pushField(lua_State* L, const pb::Message& m, const pb::FieldDescriptor* f, int index,
               const MessagePtr& owner) {
    const pb::Reflection* r = m.GetReflection();
    const bool repeated = index >= 0;
    using F = pb::FieldDescriptor;
    switch (f->cpp_type()) {
        case F::CPPTYPE_INT32:
            return es::push(L, repeated ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f));
        case F::CPPTYPE_INT64:
            return es::push(L, repeated ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f));
        case F::CPPTYPE_UINT32:
            return es::push(L, repeated ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f));
        case F::CPPTYPE_UINT64:
            return es::push(L, repeated ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f));
        case F::CPPTYPE_DOUBLE:
            return es::push(L, repeated ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f));
        case F::CPPTYPE_FLOAT:
            return es::push(L, repeated ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f));
        case F::CPPTYPE_BOOL:
            return es::push(L, repeated ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f));
        case F::CPPTYPE_ENUM:
            // Enums reach scripts as their numbers, not their names.
            return es::push(L, repeated ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f));
        case F::CPPTYPE_STRING:
            return es::push(L, repeated ? r->GetRepeatedString(m, f, index) : r->GetString(m, f));
        case F::CPPTYPE_MESSAGE: {
            const pb::Message& sub = repeated ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f);
            // The new pointer shares ownership with owner but points at the nested message, so a
            // script may keep the child after dropping its parent. An unset singular message gives
            // protobuf's default instance, so the script sees default values rather than nil.
            return pushMessage(L, MessagePtr(owner, &sub));
        }
    }
    lua_pushnil(L);
}

// message.field: the field's value (a repeated field as a list); nil for an unknown name.
int messageIndex(lua_State* L) {
    const MessagePtr owner = *static_cast<MessagePtr*>(luaL_checkudata(L, 1, kMessageMeta));
    const pb::Message& m = *owner;
    std::size_t size = 0;
    // A numeric key is converted to text, so message[1] looks for a field named "1"; a key such as
    // a boolean gives null and ends as nil.
    const char* key = lua_tolstring(L, 2, &size);
    const pb::FieldDescriptor* f =
        key != nullptr ? m.GetDescriptor()->FindFieldByName(std::string(key, size)) : nullptr;
    if (f == nullptr) {
        lua_pushnil(L);
    } else if (f->is_repeated()) {
        // A repeated field without elements gives an empty table, not nil, so scripts can loop
        // over it without a check.
        const int n = m.GetReflection()->FieldSize(m, f);
        lua_createtable(L, n, 0);
        for (int i = 0; i < n; ++i) {
            pushField(L, m, f, i, owner);
            // Protobuf counts from 0 and Lua from 1: element 0 goes to slot 1. After the push the
            // table sits at -2.
            lua_rawseti(L, -2, i + 1);
        }
    } else {
        pushField(L, m, f, -1, owner);
    }
    return 1;
}

// message.field = value: refused, naming the message class and the field; nothing is stored.
int messageNewIndex(lua_State* L) {
    {
        // The inner block ends before lua_error is called, so the C++ string is already destroyed.
        // lua_error does not return, and a jump out of this function could skip the destructor.
        const auto& message = *static_cast<MessagePtr*>(luaL_checkudata(L, 1, kMessageMeta));
        const char* key = lua_tostring(L, 2);
        const std::string error =
            message->GetTypeName() + "." + (key != nullptr ? key : "?") + " is read-only";
        lua_pushlstring(L, error.data(), error.size());
    }
    return lua_error(L);
}

int messageToString(lua_State* L) {
    const auto& message = *static_cast<MessagePtr*>(luaL_checkudata(L, 1, kMessageMeta));
    const std::string text = message->GetTypeName() + " {" + message->ShortDebugString() + "}";
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int messageGc(lua_State* L) {
    // The pointer was built with placement new, so its destructor must be run by hand to release
    // the share; Lua frees the memory block itself.
    static_cast<MessagePtr*>(luaL_checkudata(L, 1, kMessageMeta))->~MessagePtr();
    return 0;
}

void pushMessage(lua_State* L, MessagePtr message) {
    if (!message) return lua_pushnil(L);
    new (lua_newuserdatauv(L, sizeof(MessagePtr), 0)) MessagePtr(std::move(message));
    // The metatable is created and filled once per Lua state. Later calls find it by name, and
    // either way it is left on top of the stack for lua_setmetatable.
    if (luaL_newmetatable(L, kMessageMeta)) {
        lua_pushcfunction(L, messageIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, messageNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, messageToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushcfunction(L, messageGc);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
}

}  // namespace

void openGameLibrary(es::LuaState& env) {
    // Pushers are chosen by the exact type inside the std::any, so MessagePtr and const
    // MessagePtr* each need their own.
    es::setAnyPusher(typeid(MessagePtr), [](lua_State* L, const std::any& value) {
        pushMessage(L, std::any_cast<const MessagePtr&>(value));
    });
    // Config-table rows, as the table lookups give them.
    es::setAnyPusher(typeid(content::RowList), [](lua_State* L, const std::any& value) {
        const auto& rows = std::any_cast<const content::RowList&>(value);
        lua_createtable(L, static_cast<int>(rows.size()), 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            pushMessage(L, rows[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
    });
    // What the network layer lends to the handlers of a raise (see eventArg).
    es::setAnyPusher(typeid(const MessagePtr*), [](lua_State* L, const std::any& value) {
        // The std::any carries only a borrowed pointer, which must not be null. pushMessage copies
        // the MessagePtr, so a script may keep the message after the raise has ended.
        pushMessage(L, *std::any_cast<const MessagePtr*>(value));
    });
    es::setAnyPusher(typeid(const std::string*), [](lua_State* L, const std::any& value) {
        const std::string& text = *std::any_cast<const std::string*>(value);
        // The text is copied into Lua with its length, so embedded zero bytes survive.
        lua_pushlstring(L, text.data(), text.size());
    });
    es::MethodHooks::openLibrary(env);
    es::Declarations::openLibrary(env);

    // Hands out a raw pointer without a share of ownership: it is good only while the script value
    // it came from is alive.
    script::messageAt() = [](lua_State* L, int index) -> const google::protobuf::Message* {
        const MessagePtr* message = messageAt(L, index);
        return message != nullptr ? message->get() : nullptr;
    };
    es::bindClasses(env, ClientScriptClasses{});
}

}  // namespace vell::core

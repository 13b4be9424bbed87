#include "client/LuaBindings.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "client/ScriptClasses.h"
#include "core/AudioMgr.h"
#include "core/ClipboardManager.h"
#include "core/ColorUtils.h"
#include "core/DebugTool.h"
#include "core/Delay.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/LuaController.h"
#include "core/LuaExtends.h"
#include "core/LuaParamDefine.h"
#include "core/Messenger.h"
#include "core/Run.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"
#include "core/test_uv.h"
#include "engine/runtime/Input.h"
#include "engine/script/Binding.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "game/arena/pvp/ArenaConfig.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/union/UnionConfig.h"
#include "model/Data.h"
#include "net/Event.h"
#include "net/HttpNetWork.h"
#include "net/LuaEventFire.h"
#include "net/MemoryStream.h"
#include "net/ProtoBuf.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"
#include "ui/framework/UIMgrScript.h"

namespace vell::core {

namespace {

namespace es = engine::script;
namespace pb = google::protobuf;
using engine::runtime::Quaternion;
using engine::runtime::Vec2;
using engine::runtime::Vector3;

constexpr const char* kMessageMeta = "vell.core.Message";

void pushMessage(lua_State* L, MessagePtr message);

// The message in the script value at index, or null.
const MessagePtr* messageAt(lua_State* L, int index) {
    const auto* message = static_cast<const MessagePtr*>(luaL_testudata(L, index, kMessageMeta));
    return message != nullptr && *message ? message : nullptr;
}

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
            return es::push(L, repeated ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f));
        case F::CPPTYPE_STRING:
            return es::push(L, repeated ? r->GetRepeatedString(m, f, index) : r->GetString(m, f));
        case F::CPPTYPE_MESSAGE: {
            const pb::Message& sub = repeated ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f);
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
    const char* key = lua_tolstring(L, 2, &size);
    const pb::FieldDescriptor* f =
        key != nullptr ? m.GetDescriptor()->FindFieldByName(std::string(key, size)) : nullptr;
    if (f == nullptr) {
        lua_pushnil(L);
    } else if (f->is_repeated()) {
        const int n = m.GetReflection()->FieldSize(m, f);
        lua_createtable(L, n, 0);
        for (int i = 0; i < n; ++i) {
            pushField(L, m, f, i, owner);
            lua_rawseti(L, -2, i + 1);
        }
    } else {
        pushField(L, m, f, -1, owner);
    }
    return 1;
}

int messageToString(lua_State* L) {
    const auto& message = *static_cast<MessagePtr*>(luaL_checkudata(L, 1, kMessageMeta));
    const std::string text = message->GetTypeName() + " {" + message->ShortDebugString() + "}";
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int messageGc(lua_State* L) {
    static_cast<MessagePtr*>(luaL_checkudata(L, 1, kMessageMeta))->~MessagePtr();
    return 0;
}

void pushMessage(lua_State* L, MessagePtr message) {
    if (!message) return lua_pushnil(L);
    new (lua_newuserdatauv(L, sizeof(MessagePtr), 0)) MessagePtr(std::move(message));
    if (luaL_newmetatable(L, kMessageMeta)) {
        lua_pushcfunction(L, messageIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, messageToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushcfunction(L, messageGc);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
}

// The connection's receiver, reached as vell.core.SocketMgr.getInstance().networker:packetReceiver().
void bindConnection(es::LuaState& env) {
    es::ClassBinder<SocketMgr>(env, "vell.core.SocketMgr").function("getInstance", [] {
        return SocketMgr::getInstance();
    });
    // The connection and its receiver live as long as the manager: their boxes watch its life.
    es::detail::addMember(env.raw(), "vell.core.SocketMgr", "getters", "networker", [](lua_State* L) {
        const SocketMgr& self = es::detail::argument<const SocketMgr&>(L, 1);
        es::pushPart(L, self.networker.get(), self);
        return 1;
    });
    es::ClassBinder<NetworkInterface>(env, "vell.core.NetworkInterface");
    es::detail::addMember(
        env.raw(), "vell.core.NetworkInterface", "methods", "packetReceiver", [](lua_State* L) {
            const NetworkInterface& self = es::detail::argument<const NetworkInterface&>(L, 1);
            if (PacketReceiver* receiver = self.packetReceiver())
                es::pushPartOfBox(L, receiver, typeid(PacketReceiver), 1);
            else
                lua_pushnil(L);
            return 1;
        });
    es::ClassBinder<PacketReceiver>(env, "vell.core.PacketReceiver")
        .method("resetBuff", &PacketReceiver::resetBuff)
        .method("clear", &PacketReceiver::clear)
        .method("writeFree", &PacketReceiver::writeFree)
        // A message's bytes, as a Lua string.
        .method("WriteProtoBuf", [](const PacketReceiver&, es::LuaRef value) {
            es::LuaState* env = value.state();
            if (!env) throw es::ScriptError("WriteProtoBuf: expected a message");
            lua_State* L = env->raw();
            value.push(L);
            const MessagePtr* message = messageAt(L, -1);
            lua_pop(L, 1);
            if (!message) throw es::ScriptError("WriteProtoBuf: expected a message");
            return WriteProtoBuf(**message);
        });
}

// A tag for the command registry's script functions.
struct ProtocolCMDListScript {};

// The engine's objects and callbacks that scripts hold, and the game-state root.
void bindEngineObjects(es::LuaState& env) {
    // What a replaced method hands its replacement as a callback: cb:Invoke(...) calls it.
    es::ClassBinder<Callback<>>(env, "vell.core.Callback").method("Invoke", [](const Callback<>& self) {
        if (self) self();
    });
    es::ClassBinder<Callback<std::int32_t>>(env, "vell.core.Callback`1")
        .method("Invoke", [](const Callback<std::int32_t>& self, std::int32_t value) {
            if (self) self(value);
        });
    // A routine a script made (kpUtility.DelayCallBack and the others) runs once started on a component.
    es::ClassBinder<engine::runtime::Routine>(env, "vell.core.Routine");
    es::ClassBinder<engine::runtime::GameObject>(env, "GameObject")
        .getter("name", [](const engine::runtime::GameObject& self) { return self.name(); })
        .getter("activeSelf", [](const engine::runtime::GameObject& self) { return self.activeSelf(); });
    es::ClassBinder<Data>(env, "Data").staticGetter("getInstance", [] { return Data::getInstance(); });
    es::ClassBinder<Delay>(env, "Delay").property("delayTime", &Delay::delayTime);
}

// The parameterless bus and its modes.
void bindMessenger(es::LuaState& env) {
    lua_State* L = env.raw();
    es::pushTable(L, "vell.core.MessengerMode");
    es::push(L, static_cast<int>(MessengerMode::DONT_REQUIRE_LISTENER));
    lua_setfield(L, -2, "DONT_REQUIRE_LISTENER");
    es::push(L, static_cast<int>(MessengerMode::REQUIRE_LISTENER));
    lua_setfield(L, -2, "REQUIRE_LISTENER");
    lua_pop(L, 1);
    es::ClassBinder<Messenger<>>(env, "vell.core.Messenger")
        .function("AddListener",
                  [](std::string type, es::LuaRef fn) {
                      subscribeScript("Messenger." + type, fn, [&](const Callback<>& cb) {
                          return Messenger<>::AddListener(type, cb);
                      });
                  })
        .function("RemoveListener",
                  [](std::string type, es::LuaRef fn) {
                      unsubscribeScript("Messenger." + type, fn,
                                        [&](const Callback<>& cb) { Messenger<>::RemoveListener(type, cb); });
                  })
        .function("Broadcast",
                  [](std::string type, std::optional<int> mode) {
                      mode ? Messenger<>::Broadcast(type, static_cast<MessengerMode>(*mode))
                           : Messenger<>::Broadcast(type);
                  })
        .function("RemoveAllListeners", [] { Messenger<>::RemoveAllListeners(); });
}

// A script's table as JSON: a list (keys 1..n) as an array, another table as an object.
nlohmann::json jsonOf(lua_State* L, int index) {
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
            return lua_tonumber(L, index);
        case LUA_TSTRING:
            return es::get<std::string>(L, index);
        case LUA_TTABLE: {
            const auto n = static_cast<lua_Integer>(lua_rawlen(L, index));
            nlohmann::json out = n > 0 ? nlohmann::json::array() : nlohmann::json::object();
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                if (n > 0)
                    out.push_back(jsonOf(L, -1));
                else
                    out[es::get<std::string>(L, -2)] = jsonOf(L, -1);
                lua_pop(L, 1);
            }
            return out;
        }
        default:
            return nullptr;
    }
}

void bindNetHelpers(es::LuaState& env) {
    es::ClassBinder<ProcolData>(env, "vell.core.ProcolData")
        .getter("msgId", [](const ProcolData& row) { return row.msgId; })
        .getter("entityType", [](const ProcolData& row) { return row.className(); })
        .getter("comment", [](const ProcolData& row) { return std::string(row.comment); });
    auto registry = []() -> const CmdList& {
        auto* socket = SocketMgr::getInstance();
        if (!socket) throw es::ScriptError("no connection manager");
        return socket->cmdList;
    };
    es::ClassBinder<ProtocolCMDListScript>(env, "ProtocolCMDList")
        // A row lives as long as the connection manager that holds the registry.
        .functionBody("getProtocol",
                      [registry](lua_State* L) {
                          const auto& row =
                              ProtocolCMDList::getProtocol(registry(), es::get<std::int32_t>(L, 1));
                          es::pushPart(L, &row, *SocketMgr::getInstance());
                          return 1;
                      })
        .functionBody("addProtocolListener", [registry](lua_State* L) {
            es::push(L, ProtocolCMDList::addProtocolListener(registry(), es::get<std::int32_t>(L, 1),
                                                             script::scriptHandler(L, 2),
                                                             es::get<std::string>(L, 3)));
            return 1;
        });
    using Reply = std::function<void(std::string)>;
    es::ClassBinder<HttpNetWork>(env, "vell.core.HttpNetWork").functionBody("Post", [](lua_State* L) {
        auto reply = [L](int index) -> HttpNetWork::onHttpWorkCallBack {
            Reply fn = es::get<Reply>(L, index);
            if (!fn) return nullptr;
            return [fn](const std::string& text) { fn(text); };
        };
        HttpNetWork::Post(es::get<std::string>(L, 1), jsonOf(L, 2), reply(3), reply(4));
        return 0;
    });
}

}  // namespace

void openGameLibrary(es::LuaState& env) {
    es::setAnyPusher(typeid(MessagePtr), [](lua_State* L, const std::any& value) {
        pushMessage(L, std::any_cast<const MessagePtr&>(value));
    });
    // What the network layer lends to the handlers of a raise (see eventArg).
    es::setAnyPusher(typeid(const MessagePtr*), [](lua_State* L, const std::any& value) {
        pushMessage(L, *std::any_cast<const MessagePtr*>(value));
    });
    es::setAnyPusher(typeid(const std::string*), [](lua_State* L, const std::any& value) {
        const std::string& text = *std::any_cast<const std::string*>(value);
        lua_pushlstring(L, text.data(), text.size());
    });
    es::MethodHooks::openLibrary(env);

    script::messageAt() = [](lua_State* L, int index) -> const google::protobuf::Message* {
        const MessagePtr* message = messageAt(L, index);
        return message != nullptr ? message->get() : nullptr;
    };
    es::bindClasses(env, ClientScriptClasses{});
    bindConnection(env);
    bindEngineObjects(env);
    bindMessenger(env);
    bindNetHelpers(env);
    ui::openWindowLibrary(env);
}

}  // namespace vell::core

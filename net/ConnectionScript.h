/*
 * Lets Lua reach the connection through one ScriptClass specialisation per exposed type, each
 * naming the type and listing its members. A script starts at SocketMgr.getInstance(), goes on to
 * networker and from there to packetReceiver; the objects handed out on this path are the live
 * ones, not copies. The registry functions find their command list through scriptRegistry, which
 * raises a script error while there is no manager. Post stands apart from that path: it turns its
 * table into JSON with jsonOf and wraps the script's callbacks.
 */
#pragma once
// What scripts see of the connection: vell.core.SocketMgr.getInstance().networker:packetReceiver(), the
// receive buffer's resets and free room (a message written as its bytes), the command registry's rows
// and listeners at the top level (ProtocolCMDList; filling it is replaceable only), and
// HttpNetWork.Post(url, table, onReply, onError) with the table sent as JSON. The connection, its
// receiver and a registry row live as long as the connection manager: their boxes watch its life.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/kpUtilityScript.h"
#include "engine/script/ScriptClass.h"
#include "net/EventScript.h"
#include "net/HttpNetWork.h"
#include "net/NetworkInterface.h"
#include "net/PacketReceiver.h"
#include "net/ProtoBuf.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"

namespace vell::core::script {

// A script's table as JSON: a list (keys 1..n) as an array, another table as an object.
inline nlohmann::json jsonOf(lua_State* L, int index) {
    namespace es = engine::script;
    // Made absolute because the pushes below shift relative positions: after lua_pushnil, index -1
    // would be the nil and not the table.
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            // Integers and floats stay apart: 3 becomes a JSON integer, while 3.0 stays a floating
            // value.
            if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
            return lua_tonumber(L, index);
        case LUA_TSTRING:
            return es::get<std::string>(L, index);
        case LUA_TTABLE: {
            // The raw length decides the shape: {5, 6} has length 2 and gives [5,6], {a = 1} has
            // length 0 and gives {"a":1}, and an empty table becomes {}.
            const auto n = static_cast<lua_Integer>(lua_rawlen(L, index));
            nlohmann::json out = n > 0 ? nlohmann::json::array() : nlohmann::json::object();
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                if (n > 0)
                    out.push_back(jsonOf(L, -1));
                else
                    out[es::get<std::string>(L, -2)] = jsonOf(L, -1);
                // Only the value is popped; lua_next needs the key left on top to find the next
                // pair.
                lua_pop(L, 1);
            }
            return out;
        }
        // Nil, functions, userdata and the other remaining types become JSON null.
        default:
            return nullptr;
    }
}

// Returns the manager's own list by reference, valid only while the manager lives. Throwing here
// lets getProtocol below dereference SocketMgr::getInstance() without a null test of its own.
inline const CmdList& scriptRegistry() {
    auto* socket = SocketMgr::getInstance();
    if (!socket) throw engine::script::ScriptError("no connection manager");
    return socket->cmdList;
}

// A tag for the command registry's script functions.
struct ProtocolCMDListScript {};

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::SocketMgr> {
    static constexpr const char* name = "vell.core.SocketMgr";
    static constexpr const char* hook = "SocketMgr";
    template <class D>
    static void members(D& d) {
        using S = vell::core::SocketMgr;
        namespace es = engine::script;
        d.function("getInstance", &S::getInstance);
        d.body(es::MemberKind::Property, "networker", [](lua_State* L) {
            const S& self = es::detail::argument<const S&>(L, 1);
            // Pushed as a part of self, the manager, which ties the box to the manager's life.
            es::pushPart(L, self.networker.get(), self);
            return 1;
        });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::NetworkInterface> {
    static constexpr const char* name = "vell.core.NetworkInterface";
    template <class D>
    static void members(D& d) {
        using N = vell::core::NetworkInterface;
        namespace es = engine::script;
        d.body(es::MemberKind::Method, "packetReceiver", [](lua_State* L) {
            const N& self = es::detail::argument<const N&>(L, 1);
            // The receiver's box is made from the interface's box at stack position 1, because
            // this function has no manager at hand to name as owner. Without a receiver the script
            // gets nil.
            if (vell::core::PacketReceiver* receiver = self.packetReceiver())
                es::pushPartOfBox(L, receiver, typeid(vell::core::PacketReceiver), 1);
            else
                lua_pushnil(L);
            return 1;
        });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::PacketReceiver> {
    static constexpr const char* name = "vell.core.PacketReceiver";
    static constexpr const char* hook = "PacketReceiver";
    template <class D>
    static void members(D& d) {
        using P = vell::core::PacketReceiver;
        namespace es = engine::script;
        d.method("resetBuff", &P::resetBuff);
        d.method("clear", &P::clear);
        d.method("writeFree", &P::writeFree);
        d.body(es::MemberKind::Method, "WriteProtoBuf", [](lua_State* L) {
            // messageAt() may itself be empty, so it is tested before the call; a missing reader
            // and a missing message end in the same script error. The message is at position 2,
            // since the receiver sits at 1.
            const auto* message =
                vell::core::script::messageAt() ? vell::core::script::messageAt()(L, 2) : nullptr;
            if (message == nullptr) throw es::ScriptError("WriteProtoBuf: expected a message");
            es::push(L, vell::core::WriteProtoBuf(*message));
            return 1;
        });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::ProcolData> {
    static constexpr const char* name = "vell.core.ProcolData";
    template <class D>
    static void members(D& d) {
        using R = vell::core::ProcolData;
        d.property("msgId", [](const R& row) { return row.msgId; });
        d.property("entityType", [](const R& row) { return row.className(); });
        d.property("comment", [](const R& row) { return std::string(row.comment); });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::script::ProtocolCMDListScript> {
    static constexpr const char* name = "ProtocolCMDList";
    static constexpr const char* hook = "ProtocolCMDList";
    template <class D>
    static void members(D& d) {
        namespace es = engine::script;
        namespace cs = vell::core::script;
        d.body(
            es::MemberKind::Function, "getProtocol",
            [](lua_State* L) {
                // Bound by reference because the row's address is boxed below; a local copy would
                // be gone when this call returns.
                const auto& row =
                    ProtocolCMDList::getProtocol(cs::scriptRegistry(), es::get<std::int32_t>(L, 1));
                es::pushPart(L, &row, *vell::core::SocketMgr::getInstance());
                return 1;
            },
            &ProtocolCMDList::getProtocol);
        d.body(
            es::MemberKind::Function, "addProtocolListener",
            [](lua_State* L) {
                es::push(L, ProtocolCMDList::addProtocolListener(
                                cs::scriptRegistry(), es::get<std::int32_t>(L, 1), cs::scriptHandler(L, 2),
                                es::get<std::string>(L, 3)));
                return 1;
            },
            &ProtocolCMDList::addProtocolListener);
        d.slot("initProtocol", &ProtocolCMDList::initProtocol);
        d.slot("addProtocol", &ProtocolCMDList::addProtocol);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::HttpNetWork> {
    static constexpr const char* name = "vell.core.HttpNetWork";
    static constexpr const char* hook = "HttpNetWork";
    template <class D>
    static void members(D& d) {
        namespace es = engine::script;
        using H = vell::core::HttpNetWork;
        d.body(
            es::MemberKind::Function, "Post",
            [](lua_State* L) {
                using Reply = std::function<void(std::string)>;
                // A callback left out reaches Post as an empty function, not as a wrapper that
                // could only fail when called. The returned closure keeps fn alone; L serves only
                // to read the arguments.
                auto reply = [L](int index) -> H::onHttpWorkCallBack {
                    Reply fn = es::get<Reply>(L, index);
                    if (!fn) return nullptr;
                    return [fn](const std::string& text) { fn(text); };
                };
                // The table is converted in full before Post is called, so later changes by the
                // script do not alter what is sent.
                H::Post(es::get<std::string>(L, 1), vell::core::script::jsonOf(L, 2), reply(3), reply(4));
                return 0;
            },
            &H::Post);
    }
};

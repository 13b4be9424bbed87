#include "client/LuaBindings.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "client/LuaBindingParts.h"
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

// What scripts subscribed, one entry per add: removing a function under the same key ends its most
// recent entry, which lets the function go; an environment that goes takes its entries with it.
template <class... A>
struct ScriptSubscriptions {
    struct Entry {
        std::string key;
        es::LuaRef fn;
        Callback<A...> callback;
        Subscription subscription;
    };
    std::vector<Entry> entries;
};

// Subscribes fn under key through add(callback), which returns the subscription or nothing.
template <class... A, class Add>
void subscribeScript(std::string key, const es::LuaRef& fn, Add add) {
    auto& entries = Run::state<ScriptSubscriptions<A...>>().entries;
    std::erase_if(entries, [](const auto& entry) { return !entry.fn.alive(); });
    Callback<A...> callback = scriptCallback<A...>(fn);
    Subscription subscription;
    if constexpr (std::is_void_v<decltype(add(callback))>)
        add(callback);
    else
        subscription = add(callback);
    entries.push_back({std::move(key), fn, std::move(callback), std::move(subscription)});
}

// Ends the most recent entry of fn under key through remove(callback); a function that is not
// subscribed there is removed as a callback that matches nothing.
template <class... A, class Remove>
void unsubscribeScript(std::string_view key, const es::LuaRef& fn, Remove remove) {
    auto& entries = Run::state<ScriptSubscriptions<A...>>().entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->key != key || !it->fn.sameAs(fn)) continue;
        auto entry = std::move(*it);
        entries.erase(std::next(it).base());
        remove(entry.callback);
        return;
    }
    remove(Callback<A...>([](A...) {}));
}

void pushMessage(lua_State* L, MessagePtr message);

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

// LuaEventFireIn(name, n) or LuaEventFireIn(name, callback, n); registered until removeEvent().
template <class T>
es::Thunk eventConstructor() {
    return [](lua_State* L) {
        const bool withCallback = lua_gettop(L) >= 3;
        auto name = es::get<std::string>(L, 1);
        auto callback = withCallback ? es::get<LuaEventFire::LuaEventCallBack>(L, 2) : nullptr;
        const int n = es::get<int>(L, withCallback ? 3 : 2);
        auto* raw = new T(name, std::move(callback), n);
        es::pushOwned(L, std::unique_ptr<T>(raw));
        raw->scriptOwner = es::LuaRef::at(L, -1);
        return 1;
    };
}

template <class T>
void bindEventFire(es::LuaState& env, const char* name) {
    es::ClassBinder<T>(env, name)
        .constructorThunk(eventConstructor<T>())
        .property("callback", &T::callback)
        .property("eventName", &T::eventName)
        .property("paramNum", &T::paramNum)
        .property("enable", &T::enable)
        .method("AddAction", [](T& self, LuaEventFire::LuaEventCallBack action) { self.AddAction(action); })
        .method("ExcuteEvent1", [](T& self, std::any a1) { self.ExcuteEvent1(a1); })
        .method("ExcuteEvent2", [](T& self, std::any a1, std::any a2) { self.ExcuteEvent2(a1, a2); })
        .method("ExcuteEvent3",
                [](T& self, std::any a1, std::any a2, std::any a3) { self.ExcuteEvent3(a1, a2, a3); })
        .method("ExcuteEvent4", [](T& self, std::any a1, std::any a2, std::any a3,
                                   std::any a4) { self.ExcuteEvent4(a1, a2, a3, a4); })
        .method("ExcuteEvent5", [](T& self, std::any a1, std::any a2, std::any a3, std::any a4,
                                   std::any a5) { self.ExcuteEvent5(a1, a2, a3, a4, a5); })
        .method("ExcuteEvent6", [](T& self, std::any a1, std::any a2, std::any a3, std::any a4, std::any a5,
                                   std::any a6) { self.ExcuteEvent6(a1, a2, a3, a4, a5, a6); })
        .method("removeEvent", [](T& self) { self.removeEvent(); });
}

// Every static of the constants class, readable and settable.
void bindGameConfig(es::LuaState& env) {
    auto config = es::ClassBinder<GameConfig>(env, "vell.core.GameConfig");
    config.staticProperty("channelType", &GameConfig::channelType());
    config.staticProperty("platType", &GameConfig::platType());
    config.staticProperty("smallVersion", &GameConfig::smallVersion());
    config.staticProperty("serverVersion", &GameConfig::serverVersion());
    config.staticProperty("VERSION_FILE_NAME", &GameConfig::VERSION_FILE_NAME());
    config.staticProperty("getInstance", &GameConfig::getInstance());
    config.staticProperty("BudilerLevelAddtionBaseNum", &GameConfig::BudilerLevelAddtionBaseNum());
    config.staticProperty("NetOutTime", &GameConfig::NetOutTime());
    config.staticProperty("IgnoreNetLoaingTime", &GameConfig::IgnoreNetLoaingTime());
    config.staticProperty("Max_BuildeHeroSlotNums", &GameConfig::Max_BuildeHeroSlotNums());
    config.staticProperty("Max_HeroPetSlotNums", &GameConfig::Max_HeroPetSlotNums());
    config.staticProperty("MaxOutLineTime", &GameConfig::MaxOutLineTime());
    config.staticProperty("heartTime", &GameConfig::heartTime());
    config.staticProperty("Rate", &GameConfig::Rate());
    config.staticProperty("UITimeOut", &GameConfig::UITimeOut());
    config.staticProperty("TalentNeedItemNum", &GameConfig::TalentNeedItemNum());
    config.staticProperty("heroTalentExpItemID", &GameConfig::heroTalentExpItemID());
    config.staticProperty("heroExpItemID", &GameConfig::heroExpItemID());
    config.staticProperty("MaxStageNum", &GameConfig::MaxStageNum());
    config.staticProperty("ItemID_BuyFightTime", &GameConfig::ItemID_BuyFightTime());
    config.staticProperty("ItemID_Pet", &GameConfig::ItemID_Pet());
    config.staticProperty("PetNums", &GameConfig::PetNums());
    config.staticProperty("MAX_ARENA_FIGHT_RECORD_NUMS", &ArenaConfig::MAX_ARENA_FIGHT_RECORD_NUMS());
    config.staticProperty("MAX_MSG_NUM", &GameConfig::MAX_MSG_NUM());
    config.staticProperty("RANK_FRESH_TIME", &GameConfig::RANK_FRESH_TIME());
    config.staticProperty("tempId", &GameConfig::tempId());
    config.staticProperty("formula_hero_talent", &GameConfig::formula_hero_talent());
    config.function("channelHttpServerURL", &GameConfig::channelHttpServerURL);
    config.function("resUpdateURL", &GameConfig::resUpdateURL);
    config.function("getResUrl", &GameConfig::getResUrl);
    config.function("getServerVersionUrl", &GameConfig::getServerVersionUrl);
    config.function("getLocaVersionTxt", &GameConfig::getLocaVersionTxt);
    config.function("canPlayGuide", &GameConfig::canPlayGuide);
    config.function("FreshCooprationCostNums", &ApprenticeConfig::FreshCooprationCostNums);
    config.function("ReNameCostNum", &ApprenticeConfig::ReNameCostNum);
    config.function("getFirstChargeRewardList", &GameConfig::getFirstChargeRewardList);
    config.function("getSecondChargeRewardList", &GameConfig::getSecondChargeRewardList);
    config.function("Formula_intimacy_upgrade", &GameConfig::Formula_intimacy_upgrade);
    config.function("Apprentice_culture_exp", &ApprenticeConfig::Apprentice_culture_exp);
    config.function("lucky_turntable_1", &GameConfig::lucky_turntable_1);
    config.function("lucky_turntable_10", &GameConfig::lucky_turntable_10);
    config.function("star_diamond_turntable_1", &GameConfig::star_diamond_turntable_1);
    config.function("star_diamond_turntable_10", &GameConfig::star_diamond_turntable_10);
    config.function("AdName", &GameConfig::AdName);
    config.function("APPRENTICE_VITALITY", &ApprenticeConfig::APPRENTICE_VITALITY);
    config.function("ARENA_TV_CONDITION", &ArenaConfig::ARENA_TV_CONDITION);
    config.function("ARENA_FREE_TIME", &ArenaConfig::ARENA_FREE_TIME);
    config.function("ARENA_BATTLE_HERO_LEVEL", &ArenaConfig::ARENA_BATTLE_HERO_LEVEL);
    config.function("HERO_HALO_MAXLEVEL", &GameConfig::HERO_HALO_MAXLEVEL);
    config.function("FirstChargeHeroId", &GameConfig::FirstChargeHeroId);
    config.function("SecondChargeSuitID", &GameConfig::SecondChargeSuitID);
    config.function("ExchangeDiamonNum", &GameConfig::ExchangeDiamonNum);
    config.function("UnionMaxEditNum", &UnionConfig::UnionMaxEditNum);
    config.function("Single_investment_recover_num", &GameConfig::Single_investment_recover_num);
    config.function("PlayerEditNameCostID", &GameConfig::PlayerEditNameCostID);
    config.function("CreateUnionCostId", &UnionConfig::CreateUnionCostId);
    config.function("MofidyUnionNameCostId", &UnionConfig::MofidyUnionNameCostId);
    config.function("MofidyUnionBannerCostId", &UnionConfig::MofidyUnionBannerCostId);
    config.function("BrickGame_Strength_Max", &MiniGameConfig::BrickGame_Strength_Max);
    config.function("BrickGame_Strength_Diamond_BuyNum", &MiniGameConfig::BrickGame_Strength_Diamond_BuyNum);
    config.function("MergeGame_Strength_Max", &MiniGameConfig::MergeGame_Strength_Max);
    config.function("PlayerEditNameCostNum", &GameConfig::PlayerEditNameCostNum);
    config.function("CreateUnionCostNum", &UnionConfig::CreateUnionCostNum);
    config.function("MofidyUnionNameCostNum", &UnionConfig::MofidyUnionNameCostNum);
    config.function("MofidyUnionBannerCostNum", &UnionConfig::MofidyUnionBannerCostNum);
    config.function("UniontransferCostNum", &UnionConfig::UniontransferCostNum);
    config.function("ARENA_FIGHT_TIME_BASE", &ArenaConfig::ARENA_FIGHT_TIME_BASE);
    config.function("BrickGame_Strength_RecoverNum", &MiniGameConfig::BrickGame_Strength_RecoverNum);
    config.function("MergeGame_Strength_RecoverNum", &MiniGameConfig::MergeGame_Strength_RecoverNum);
    config.function("Formula_hero_talent", &GameConfig::Formula_hero_talent);
    config.function("getDefaultApparelList", &GameConfig::getDefaultApparelList);
    config.function("getOutDefaultApparelList", &GameConfig::getOutDefaultApparelList);
    config.function("getDefaultApparelTypeList", &GameConfig::getDefaultApparelTypeList);
    config.function("getOutDefaultApparelTypeList", &GameConfig::getOutDefaultApparelTypeList);
    config.function("getInitApparel", &GameConfig::getInitApparel);
    config.function("getLoginApparel", &GameConfig::getLoginApparel);
    config.function("GetPvpRewardPool", &ArenaConfig::GetPvpRewardPool);
    config.function("getLossNum", &GameConfig::getLossNum);
    config.function("getDungeonScaleText", &GameConfig::getDungeonScaleText);
    config.function("getDiamonCostNum", &ApprenticeConfig::getDiamonCostNum);
    config.function("GetApprenticeCooperReturnRule", &ApprenticeConfig::GetApprenticeCooperReturnRule);
    config.function("getAdReward", &GameConfig::getAdReward);
    config.function("GetRanDomName", &GameConfig::GetRanDomName);
    config.function("RandomSurname", &GameConfig::RandomSurname);
    config.function("RandomName", &GameConfig::RandomName);
    config.function("value", &GameConfig::value);
}

// Byte arrays travel as Lua strings.
ByteArray byteArray(const std::string& text) {
    return std::make_shared<std::vector<uint8_t>>(text.begin(), text.end());
}

std::string byteText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

void bindMemoryStream(es::LuaState& env) {
    es::ClassBinder<MemoryStream>(env, "vell.core.MemoryStream")
        .constructor([](std::optional<std::string> bytes) {
            return std::make_unique<MemoryStream>(bytes ? byteArray(*bytes) : nullptr);
        })
        .property("rpos", &MemoryStream::rpos)
        .property("wpos", &MemoryStream::wpos)
        .getter("data", [](const MemoryStream& self) { return byteText(self.data()); })
        .method("initWriter", &MemoryStream::initWriter)
        .method("initReader",
                [](MemoryStream& self, std::optional<std::string> bytes) {
                    bytes ? self.initReader(byteArray(*bytes)) : self.initReader();
                })
        .method("updatePos", &MemoryStream::updatePos)
        .method("setData", [](MemoryStream& self, std::string bytes) { self.setData(byteArray(bytes)); })
        .method("ReadInt16", &MemoryStream::ReadInt16)
        .method("ReadInt32", &MemoryStream::ReadInt32)
        .method("ReadInt64", &MemoryStream::ReadInt64)
        .method("ReadByte", &MemoryStream::ReadByte)
        // A number writes one byte, a text its bytes.
        .method(
            "WriteByte",
            [](MemoryStream& self, std::any value) {
                if (const auto* text = std::any_cast<std::string>(&value)) {
                    self.WriteByte(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
                } else if (const auto* number = std::any_cast<std::int64_t>(&value)) {
                    self.WriteByte(static_cast<uint8_t>(*number));
                } else {
                    throw es::ScriptError("WriteByte: expected a byte or a text");
                }
            })
        .method("WriteInt16", &MemoryStream::WriteInt16)
        .method("WriteInt32", &MemoryStream::WriteInt32)
        .method("WriteInt64", &MemoryStream::WriteInt64)
        .method("GetBuffer", [](const MemoryStream& self) { return byteText(self.GetBuffer()); })
        .method("GetLength", &MemoryStream::GetLength)
        .method("space", &MemoryStream::space)
        .method("length", &MemoryStream::length)
        .method("readEOF", &MemoryStream::readEOF)
        .method("done", &MemoryStream::done)
        .method("clear", &MemoryStream::clear)
        .method("getbuffer", [](const MemoryStream& self) { return byteText(self.getbuffer()); })
        .method("toString", &MemoryStream::toString);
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

// The queued-event handlers that scripts hold.
EventHandler& scriptHandler(lua_State* L, int index) {
    if (auto* in = es::toObject<LuaEventFireIn>(L, index)) return *in;
    if (auto* out = es::toObject<LuaEventFireOut>(L, index)) return *out;
    throw es::ScriptError("argument " + std::to_string(index) +
                          ": expected a LuaEventFireIn or LuaEventFireOut");
}

template <bool (*Register)(std::string_view, EventHandler&, std::string_view)>
int registerBody(lua_State* L) {
    es::push(L, Register(es::get<std::string>(L, 1), scriptHandler(L, 2), es::get<std::string>(L, 3)));
    return 1;
}

// (name, handler, method name) removes one registration, (handler) all of the handler's.
template <bool (*One)(std::string_view, const EventHandler&, std::string_view),
          bool (*All)(const EventHandler&)>
int deregisterBody(lua_State* L) {
    const bool removed =
        lua_gettop(L) >= 3 ? One(es::get<std::string>(L, 1), scriptHandler(L, 2), es::get<std::string>(L, 3))
                           : All(scriptHandler(L, 1));
    es::push(L, removed);
    return 1;
}

template <void (*Monitor)(const void*)>
int monitorBody(lua_State* L) {
    const void* obj = es::identityOf(L, 1);
    if (obj == nullptr)
        throw es::ScriptError("argument 1: expected an object (a table, a function or an object)");
    Monitor(obj);
    return 0;
}

void bindEvent(es::LuaState& env) {
    using Args = std::optional<EventArgs>;
    es::ClassBinder<Event>(env, "vell.core.Event")
        .functionBody("registerIn", registerBody<&Event::registerIn>)
        .functionBody("registerOut", registerBody<&Event::registerOut>)
        .functionBody("deregisterIn", deregisterBody<&Event::deregisterIn, &Event::deregisterIn>)
        .functionBody("deregisterOut", deregisterBody<&Event::deregisterOut, &Event::deregisterOut>)
        .function("hasRegisterIn", [](std::string name) { return Event::hasRegisterIn(name); })
        .function("hasRegisterOut", [](std::string name) { return Event::hasRegisterOut(name); })
        .function("fireIn",
                  [](std::string name, Args args) { Event::fireIn(name, args.value_or(EventArgs{})); })
        .function("fireOut",
                  [](std::string name, Args args) { Event::fireOut(name, args.value_or(EventArgs{})); })
        .function("fireAll",
                  [](std::string name, Args args) { Event::fireAll(name, args.value_or(EventArgs{})); })
        .function("toParams", [](es::LuaRef args) { return args; })
        .function("processInEvents", &Event::processInEvents)
        .function("processOutEvents", &Event::processOutEvents)
        .function("clear", &Event::clear)
        .function("clearFiredEvents", &Event::clearFiredEvents)
        .function("pause", &Event::pause)
        .function("resume", &Event::resume)
        .function("isPause", &Event::isPause)
        .functionBody("monitor_Enter", monitorBody<&Event::monitor_Enter>)
        .functionBody("monitor_Exit", monitorBody<&Event::monitor_Exit>);
}

// A tag for the command registry's script functions.
struct ProtocolCMDListScript {};

// The text of any script value, as the log writes its arguments; nil is empty.
std::string logText(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return {};
    std::size_t size = 0;
    const char* text = luaL_tolstring(L, index, &size);
    std::string out(text, size);
    lua_pop(L, 1);
    return out;
}

// Log(message) or Log(message, context) (a script's context counts as none); other counts write nothing.
template <bool Warning>
int logBody(lua_State* L) {
    const int n = lua_gettop(L);
    const std::string text = logText(L, 1);
    if (n == 1) Warning ? DebugTool::LogWarning(text) : DebugTool::Log(text);
    if (n == 2) Warning ? DebugTool::LogWarning(text, 0) : DebugTool::Log(text, 0);
    return 0;
}

// LogErrorFormat(format, args...): "{}" or "{0}" placeholders filled with the arguments' texts.
int logErrorFormatBody(lua_State* L) {
    const std::string format = es::get<std::string>(L, 1);
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (int i = 2; i <= lua_gettop(L); ++i) args.push_back(logText(L, i));
    if (!DebugTool::isOpen()) return 0;
    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        text = format;
    }
    DebugTool::LogErrorFormat("{}", text);
    return 0;
}

// The frame lists of the root component and its instance.
void bindGameCore(es::LuaState& env) {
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
    es::ClassBinder<GameCore>(env, "vell.core.GameCore")
        .staticProperty("It", &GameCore::It())
        .getter("gameObject", [](GameCore& self) { return &self.gameObject(); })
        .method("startRoutine",
                [](GameCore& self, engine::runtime::Routine& routine) {
                    return self.startRoutine(std::move(routine)).id();
                })
        .function("addUpdate", [](es::LuaRef fn) { subscribeScript("update", fn, GameCore::addUpdate); })
        .function("removeUpdate",
                  [](es::LuaRef fn) { unsubscribeScript("update", fn, GameCore::removeUpdate); })
        .function("addLateUpdate",
                  [](es::LuaRef fn) { subscribeScript("lateUpdate", fn, GameCore::addLateUpdate); })
        .function("removeLateUpdate",
                  [](es::LuaRef fn) { unsubscribeScript("lateUpdate", fn, GameCore::removeLateUpdate); })
        .function("addFixedLateUpdate",
                  [](es::LuaRef fn) { subscribeScript("fixedLateUpdate", fn, GameCore::addFixedLateUpdate); })
        .function(
            "removeFixedLateUpdate",
            [](es::LuaRef fn) { unsubscribeScript("fixedLateUpdate", fn, GameCore::removeFixedLateUpdate); })
        .function("addGUI", [](es::LuaRef fn) { subscribeScript("gui", fn, GameCore::addGUI); })
        .function("removeGUI", [](es::LuaRef fn) { unsubscribeScript("gui", fn, GameCore::removeGUI); });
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

void bindLanguage(es::LuaState& env) {
    es::ClassBinder<Language>(env, "vell.core.Language")
        .staticProperty("langType", &Language::langType())
        .staticAccessor(
            "keyList",
            [] { return std::vector<std::string>(Language::keyList().begin(), Language::keyList().end()); },
            [](std::vector<std::string> keys) {
                for (std::size_t i = 0; i < keys.size() && i < Language::keyList().size(); ++i)
                    Language::keyList()[i] = keys[i];
            })
        .function("ReadLanguage", &Language::ReadLanguage)
        .function("getText", [](std::string key) { return Language::getText(key); })
        .function("Vaild", [](std::string text, std::string key) { return Language::Vaild(text, key); })
        .function("getServerErrorType", [](std::string key) { return Language::getServerErrorType(key); })
        .function("getServerErrorText", [](std::string key) { return Language::getServerErrorText(key); })
        .function("getBuidlerName", &Language::getBuidlerName)
        .function("hasInChina", &Language::hasInChina)
        .function("setLanguage", [](int type) { Language::setLanguage(static_cast<LanguageType>(type)); })
        .function("getLanguageType",
                  [](int type) { return Language::getLanguageType(static_cast<LanguageType>(type)); });
}

// The text, number and colour helpers; a colour is parsed without a text field.
void bindTextUtilities(es::LuaState& env) {
    using S = StringUtils;
    es::ClassBinder<S>(env, "vell.core.StringUtils")
        .function("getStrLength", [](std::string msg) { return S::getStrLength(msg); })
        .function("getStrRightIndex",
                  [](std::string msg, int limit) { return S::getStrRightIndex(msg, limit); })
        .function("getInSideText", [](std::string msg, int max) { return S::getInSideText(msg, max); })
        .function("GetTime", &S::GetTime)
        .function(
            "GetTimeStrBySeconds",
            [](std::int32_t timer, std::string format) { return S::GetTimeStrBySeconds(timer, format); })
        .function("GetTimeForLoinAddGold", &S::GetTimeForLoinAddGold)
        .function("getTimeToText", &S::getTimeToText)
        .function("getTimeSec", &S::getTimeSec)
        .function("toMoneyFormatEx", &S::toMoneyFormatEx)
        .function("toMoneyFormat", &S::toMoneyFormat)
        .function("toIntArray", [](std::vector<std::string> strs) { return S::toIntArray(strs); })
        .function("toFloatArray", [](std::vector<std::string> strs) { return S::toFloatArray(strs); })
        .function("toDoubletArray", [](std::vector<std::string> strs) { return S::toDoubletArray(strs); })
        .function("toIntList", [](std::vector<std::string> strs) { return S::toIntList(strs); })
        .function("toGameText", [](std::string msg, std::string user,
                                   std::int32_t sex) { return S::toGameText(msg, user, sex); })
        .function("toRexText", [](std::string msg, std::vector<std::string> list,
                                  std::string key) { return S::toRexText(msg, list, key); })
        .function(
            "toRexText_Server",
            [](std::string msg, std::vector<std::string> list) { return S::toRexText_Server(msg, list); })
        .function("toMessageRexText", [](std::string msg) { return S::toMessageRexText(msg); })
        .function("isEmojiCharacter",
                  [](std::int32_t code) { return S::isEmojiCharacter(static_cast<char16_t>(code)); });
    using F = StringFormat;
    es::ClassBinder<F>(env, "vell.core.StringFormat")
        .function("getMoneyFormat",
                  [](std::any value) {
                      if (const auto* text = std::any_cast<std::string>(&value))
                          return F::getMoneyFormat(*text);
                      if (const auto* whole = std::any_cast<std::int64_t>(&value))
                          return F::getMoneyFormat(static_cast<double>(*whole));
                      if (const auto* number = std::any_cast<double>(&value))
                          return F::getMoneyFormat(*number);
                      throw es::ScriptError("getMoneyFormat: expected a text or a number");
                  })
        .function("getExpFormat", &F::getExpFormat)
        .function("getItemNumsFormat", [](std::string value) { return F::getItemNumsFormat(value); })
        .function("getFashionFormat",
                  [](std::any value) {
                      if (const auto* whole = std::any_cast<std::int64_t>(&value))
                          return F::getFashionFormat(*whole);
                      if (const auto* text = std::any_cast<std::string>(&value))
                          return F::getFashionFormat(*text);
                      throw es::ScriptError("getFashionFormat: expected a text or an integer");
                  })
        .function("getArenaScoreFormat", &F::getArenaScoreFormat)
        .function("getDamageFormat", &F::getDamageFormat)
        .function("getTextFormat", [](std::string msg, int index) { return F::getTextFormat(msg, index); })
        .function("getTimeFormat", &F::getTimeFormat)
        .function("getSeconds", &F::getSeconds)
        .function("CompareTo", [](std::string v1, std::string v2) { return F::CompareTo(v1, v2); });
    es::ClassBinder<ColorUtils>(env, "vell.core.ColorUtils")
        .function("init", &ColorUtils::init)
        .function("parse", [](std::any sign) {
            if (const auto* id = std::any_cast<std::int64_t>(&sign))
                return ColorUtils::parse(static_cast<std::int32_t>(*id), nullptr);
            if (const auto* text = std::any_cast<std::string>(&sign))
                return ColorUtils::parse(*text, nullptr);
            throw es::ScriptError("parse: expected a colour id or a text");
        });
    es::ClassBinder<ClipboardManager>(env, "vell.core.ClipboardManager")
        .function("CopyToClipboard", &ClipboardManager::CopyToClipboard)
        .function("Shake", &ClipboardManager::Shake);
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
            es::push(L,
                     ProtocolCMDList::addProtocolListener(registry(), es::get<std::int32_t>(L, 1),
                                                          scriptHandler(L, 2), es::get<std::string>(L, 3)));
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

const MessagePtr* messageAt(lua_State* L, int index) {
    const auto* message = static_cast<const MessagePtr*>(luaL_testudata(L, index, kMessageMeta));
    return message != nullptr && *message ? message : nullptr;
}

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

    bindGameConfig(env);
    es::ClassBinder<DebugTool>(env, "vell.core.DebugTool")
        .staticProperty("isOpen", &DebugTool::isOpen())
        .functionBody("Log", logBody<false>)
        .functionBody("LogWarning", logBody<true>)
        .functionBody("LogError",
                      [](lua_State* L) {
                          DebugTool::LogError(logText(L, 1));
                          return 0;
                      })
        .functionBody("LogErrorFormat", logErrorFormatBody)
        .function("init", &DebugTool::init)
        .function("OnLog", [](std::string message, std::string stacktrace, std::optional<int> type) {
            DebugTool::OnLog(message, stacktrace, static_cast<engine::runtime::LogLevel>(type.value_or(0)));
        });

    es::ClassBinder<es::LuaState>(env, "vell.core.LuaRunner")
        .method("run", [](es::LuaState& self, std::string code, std::optional<std::string> chunkName) {
            return self.run(code, chunkName.value_or("chunk"));
        });
    es::ClassBinder<LuaController>(env, "vell.core.LuaController")
        .function("createLuaRuuner",
                  [](std::string fileName) { return LuaController::createLuaRuuner(fileName); })
        .function("loader", [](std::string fileName) { return LuaController::loader(fileName); })
        .function("addListenerSting",
                  [](std::string type, es::LuaRef fn) {
                      subscribeScript<std::string>(type, fn, [&](const Callback<std::string>& cb) {
                          LuaController::addListenerSting(type, cb);
                      });
                  })
        .function("removeListenerSting",
                  [](std::string type, es::LuaRef fn) {
                      unsubscribeScript<std::string>(type, fn, [&](const Callback<std::string>& cb) {
                          LuaController::removeListenerSting(type, cb);
                      });
                  })
        .function("broastListennerString",
                  [](std::string type, std::string param) {
                      LuaController::broastListennerString(type, std::move(param));
                  })
        .method("loadHotFix", &LuaController::loadHotFix);

    bindEventFire<LuaEventFireIn>(env, "vell.core.LuaEventFireIn");
    bindEventFire<LuaEventFireOut>(env, "vell.core.LuaEventFireOut");
    bindEvent(env);
    bindMemoryStream(env);
    bindConnection(env);
    bindGameCore(env);
    bindMessenger(env);
    bindLanguage(env);
    bindTime(env);
    bindTextUtilities(env);
    bindUtility(env);
    bindAudio(env);
    bindNetHelpers(env);

    es::ClassBinder<Vec2>(env, "Vector2")
        .constructor([](float x, float y) {
            return std::make_unique<Vec2>(Vec2{x, y});
        })
        .property("x", &Vec2::x)
        .property("y", &Vec2::y);
    es::ClassBinder<Vector3>(env, "Vector3")
        .constructor([](float x, float y, float z) {
            return std::make_unique<Vector3>(Vector3{x, y, z});
        })
        .property("x", &Vector3::x)
        .property("y", &Vector3::y)
        .property("z", &Vector3::z);
    es::ClassBinder<Quaternion>(env, "Quaternion")
        .constructor([](float x, float y, float z, float w) {
            return std::make_unique<Quaternion>(Quaternion{x, y, z, w});
        })
        .property("x", &Quaternion::x)
        .property("y", &Quaternion::y)
        .property("z", &Quaternion::z)
        .property("w", &Quaternion::w);
    es::ClassBinder<LuaParamDefine>(env, "vell.core.LuaParamDefine")
        .function("toVector3",
                  [](Vector3 p) { return std::make_unique<Vector3>(LuaParamDefine::toVector3(p)); })
        .function("toQuaternion",
                  [](Quaternion p) { return std::make_unique<Quaternion>(LuaParamDefine::toQuaternion(p)); });

    es::ClassBinder<test_uv>(env, "test_uv")
        .property("x1speed", &test_uv::x1speed)
        .property("y1speed", &test_uv::y1speed)
        .property("v1", &test_uv::v1);
    es::ClassBinder<LuaExtends>(env, "LuaExtends");
    ui::openWindowLibrary(env);
}

}  // namespace vell::core

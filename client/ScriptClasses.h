#pragma once
// Every class whose declaration of what scripts see the client binds, in binding order: the one list
// that the binding and the check of what scripts reach both read.

#include "client/GameViewScript.h"
#include "content/ProtoDatabaseScript.h"
#include "content/resources/FileHelperScript.h"
#include "content/resources/HttpDownLoadScript.h"
#include "content/resources/MultiHttpDownLoadScript.h"
#include "content/resources/ResGroupScript.h"
#include "core/AudioMgrScript.h"
#include "core/DebugToolScript.h"
#include "core/EngineObjectsScript.h"
#include "core/GameConfigScript.h"
#include "core/GameCoreScript.h"
#include "core/LanguageScript.h"
#include "core/LuaControllerScript.h"
#include "core/TextUtilitiesScript.h"
#include "core/TimeUtilScript.h"
#include "core/kpUtilityScript.h"
#include "engine/script/ScriptClass.h"
#include "game/apprentices/ApprenticeConfigScript.h"
#include "game/arena/pvp/ArenaConfigScript.h"
#include "game/heroes/HeroInfoViewCxtDataScript.h"
#include "game/minigames/MiniGameConfigScript.h"
#include "game/street/GameUIViewScript.h"
#include "game/street/StreetEffectsScript.h"
#include "game/union/UnionConfigScript.h"
#include "login/AccountScript.h"
#include "login/SdkScript.h"
#include "model/DataScript.h"
#include "net/ConnectionScript.h"
#include "net/EventScript.h"
#include "net/LuaEventFireScript.h"
#include "net/MemoryStreamScript.h"
#include "ui/framework/UIMgrScript.h"

namespace vell::core {

using ListedScriptClasses = engine::script::ScriptClasses<
    engine::runtime::Vec2, engine::runtime::Vector3, engine::runtime::Quaternion, TimeUtil::DateTime,
    TimeUtil::UtcTime, TimeUtil::TimeSpan, std::chrono::weekday, RandomNameRow, GameConfig, ApprenticeConfig,
    ArenaConfig, MiniGameConfig, UnionConfig, DebugTool, engine::script::LuaState, LuaController,
    LuaEventFireIn, LuaEventFireOut, Event, MemoryStream, GameCore, Language, content::ResGroup,
    content::ProtoDatabase, TimeUtil, TimeCounter, StringUtils, StringFormat, ColorUtils, ClipboardManager,
    kpUtility, AudioMgr::Clip, AudioObject::Ptr, AudioMgr, LuaParamDefine, LuaExtends, test_uv,
    engine::runtime::GameObject, engine::runtime::Routine, content::FileHelper, content::HttpDownLoad,
    content::MultiHttpDownLoad, Callback<>, Callback<std::int32_t>, Delay, MessengerMode, Messenger<>,
    MessengerInternal::BroadcastException, MessengerInternal, Messenger<std::string>,
    Messenger<std::string, std::string>, Messenger<ui::ViewType, std::vector<std::any>>, Data, SocketMgr,
    NetworkInterface, PacketReceiver, ProcolData, script::ProtocolCMDListScript, HttpNetWork, ::Account,
    ui::UIWindowBase, ui::UIMgr, MainBudilerView, GameUIView, street::EffectLaunchers,
    HeroInfoViewCxtData::HeroSkillInfoCxtData, HeroInfoViewCxtData::HeroPetInfoCxtData, ui::IGameView>;
// The SDK side's list depends on the build.
using ClientScriptClasses =
    engine::script::JoinScriptClasses<ListedScriptClasses, login::script::SdkClasses>::type;

}  // namespace vell::core

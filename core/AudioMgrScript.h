/*
 * Binds the audio manager, its clips and its players to Lua through three ScriptClass
 * specialisations, whose members templates register names on the descriptor d. Helpers above them
 * box a shared pointer on the way out and check a player argument or the manager's existence on
 * the way in. Plain statics are registered directly. Members that choose between a clip and a
 * name, or that return a pointer, go through a body; a body written as a raw Lua function reads
 * the stack itself and returns the number of results it pushed.
 */
#pragma once
// What scripts see of the audio manager: its volumes and switches, the music, effects and voice lines
// (a sound by name or as a clip), and the players it hands out. A clip or a player travels as an owned
// copy of its shared pointer; scripts set the remembered music, its player, the voice player (nil for
// none) and the list of players handed out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AudioMgr.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/script/ScriptClass.h"

namespace vell::core::script {

using Clip = AudioMgr::Clip;

// The box holds its own copy of the shared pointer, so the clip lives at least as long as the
// script's value. An empty clip gives a null box instead of a box around nothing.
inline std::unique_ptr<Clip> clipBox(const Clip& clip) {
    return clip ? std::make_unique<Clip>(clip) : nullptr;
}

inline std::unique_ptr<AudioObject::Ptr> playerBox(const AudioObject::Ptr& player) {
    return player ? std::make_unique<AudioObject::Ptr>(player) : nullptr;
}

// The reference points into the script's own box, so it is good only while that value stays alive
// on the stack. Both callers pass index 1, which the error text relies on.
inline const AudioObject::Ptr& playerAt(lua_State* L, int index) {
    const auto* player = engine::script::toObject<AudioObject::Ptr>(L, index);
    // The null test has to come first: it rejects a value of another type, and only then can the
    // box be opened to reject an empty player inside it.
    if (player == nullptr || !*player)
        throw engine::script::ScriptError("argument 1: expected an AudioObject");
    return *player;
}

// Throws instead of returning null, so the recovery bodies below can call through the reference
// without a test of their own.
inline AudioMgr& audioMgr() {
    AudioMgr* mgr = AudioMgr::getInstance();
    if (mgr == nullptr) throw engine::script::ScriptError("no audio manager");
    return *mgr;
}

// playSound(sound, delayeTime, playTime): sound a name or a clip.
inline int playSoundBody(lua_State* L) {
    namespace es = engine::script;
    // Delay and count may be left out or nil: a call with just a sound uses delay 0 and count 1.
    const float delay = es::get<std::optional<float>>(L, 2).value_or(0);
    const std::int32_t times = es::get<std::optional<std::int32_t>>(L, 3).value_or(1);
    // The type of argument 1 picks the overload. The clip is tried first, and anything else is
    // read as a string name.
    if (const auto* clip = es::toObject<Clip>(L, 1))
        AudioMgr::playSound(*clip, delay, times);
    else
        AudioMgr::playSound(es::get<std::string>(L, 1), delay, times);
    return 0;
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::AudioMgr::Clip> {
    static constexpr const char* name = "AudioClip";
    template <class D>
    static void members(D& d) {
        using vell::core::script::Clip;
        // A box with an empty clip answers an empty name and a length of 0.0 instead of being
        // dereferenced.
        d.property("name", [](const Clip& self) { return self ? self->name() : std::string(); });
        d.property("length", [](const Clip& self) { return self ? self->length() : 0.0; });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::AudioObject::Ptr> {
    static constexpr const char* name = "vell.core.AudioObject";
    template <class D>
    static void members(D& d) {
        using P = vell::core::AudioObject::Ptr;
        // self is dereferenced without a test here, which rests on playerBox never boxing an empty
        // player.
        d.property("ID", [](const P& self) { return self->ID; });
        d.property("isUse", [](const P& self) { return self->isUse; });
        d.variable("count", &vell::core::AudioObject::count);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::AudioMgr> {
    static constexpr const char* name = "vell.core.AudioMgr";
    static constexpr const char* hook = "AudioMgr";
    template <class D>
    static void members(D& d) {
        using A = vell::core::AudioMgr;
        using vell::core::AudioObject;
        using vell::core::script::Clip;
        using Player = AudioObject::Ptr;
        namespace es = engine::script;
        namespace cs = vell::core::script;
        d.variable("bgSoundVolume", &A::bgSoundVolume);
        d.variable("effectSoundVolume", &A::effectSoundVolume);
        d.variable("humanSoundVolume", &A::humanSoundVolume);
        d.variable("gBgSoundVolum", &A::gBgSoundVolum);
        d.variable("gEffectSoundVolum", &A::gEffectSoundVolum);
        d.variable("gHuamSoundVolum", &A::gHuamSoundVolum);
        d.variable("isNotMuted", &A::isNotMuted);
        d.variable("curBgSoundName", &A::curBgSoundName);
        // Each read builds a new table of boxed copies, so adding to or removing from that table
        // leaves the manager's list as it was until the table is assigned back.
        d.body(es::MemberKind::Value, "audioObjectList", [](lua_State* L) {
            const auto& list = A::audioObjectList();
            lua_createtable(L, static_cast<int>(list.size()), 0);
            for (std::size_t i = 0; i < list.size(); ++i) {
                es::pushOwned(L, cs::playerBox(list[i]));
                // The box just pushed is on top and the table is under it at -2. Storing pops the
                // box, so the table is on top again for the next round. Lua arrays start at 1, so
                // list[0] goes to key 1.
                lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
            }
            return 1;
        });
        // A write replaces the whole list; nothing is merged with the players already in it.
        d.body(es::MemberKind::Variable, "audioObjectList",
               es::functionThunk(
                   [](std::vector<AudioObject::Ptr> list) { A::audioObjectList() = std::move(list); }));
        d.body(es::MemberKind::Value, "currentBgAudio",
               es::functionThunk([] { return cs::clipBox(A::currentBgAudio()); }));
        // Nil arrives as an empty optional and is stored as a null clip, which is how a script
        // clears the remembered music.
        d.body(es::MemberKind::Variable, "currentBgAudio", es::functionThunk([](std::optional<Clip> clip) {
                   A::currentBgAudio() = clip ? *clip : nullptr;
               }));
        d.body(es::MemberKind::Value, "currentBgAudioObject",
               es::functionThunk([] { return cs::playerBox(A::currentBgAudioObject()); }));
        d.body(es::MemberKind::Variable, "currentBgAudioObject",
               es::functionThunk([](std::optional<Player> player) {
                   A::currentBgAudioObject() = player ? *player : nullptr;
               }));
        d.body(es::MemberKind::Value, "humanSound",
               es::functionThunk([] { return cs::playerBox(A::humanSound()); }));
        d.body(es::MemberKind::Variable, "humanSound", es::functionThunk([](std::optional<Player> player) {
                   A::humanSound() = player ? *player : nullptr;
               }));
        // The voice's recovery routine by the id scripts hold of a routine (0 for none); a write of an id
        // no running routine has is refused.
        d.body(es::MemberKind::Value, "humanSoundC", es::functionThunk([] { return A::humanSoundC().id(); }));
        d.body(es::MemberKind::Variable, "humanSoundC",
               es::functionThunk([](std::optional<std::uint64_t> id) {
                   // Nil and 0 both clear the handle, matching the read above, which gives 0 for
                   // none.
                   if (!id || *id == 0) {
                       A::humanSoundC() = {};
                       return;
                   }
                   A* mgr = A::getInstance();
                   // Without a manager there is no scheduler to ask, so the id is refused just
                   // like an unknown one. The throw comes before the assignment, so a refused
                   // write keeps the old handle: writing 7 when routine 7 has ended raises "no
                   // running routine 7" and changes nothing.
                   const auto handle = mgr ? mgr->engine().routines().running(*id) : std::nullopt;
                   if (!handle) throw es::ScriptError("no running routine " + std::to_string(*id));
                   A::humanSoundC() = *handle;
               }));
        // Muted is overloaded, so a cast has to name the signature: the one returning a float
        // serves reads, and the one taking a float serves writes.
        d.body(es::MemberKind::Value, "Muted", es::functionThunk(static_cast<float (*)()>(&A::Muted)),
               static_cast<float (*)()>(&A::Muted));
        d.body(es::MemberKind::Variable, "Muted", es::functionThunk(static_cast<void (*)(float)>(&A::Muted)),
               static_cast<void (*)(float)>(&A::Muted));
        d.function("getInstance", &A::getInstance);
        d.method("saveCtrl", &A::saveCtrl);
        // The thunk is needed to turn the returned shared pointer into an owned box.
        d.body(es::MemberKind::Method, "newAudioObj",
               es::methodThunk([](A& self) { return cs::playerBox(self.newAudioObj()); }), &A::newAudioObj);
        d.method("playLastCloseBgSound", &A::playLastCloseBgSound);
        d.body(
            es::MemberKind::Function, "recoverAudioObject",
            [](lua_State* L) {
                // Scripts call this without a self: argument 1 is the player, and the manager is
                // fetched here. audioMgr() is evaluated before the arguments, so a missing manager
                // is reported ahead of a bad player. The routine is moved to the heap because the
                // script becomes its owner.
                es::pushOwned(L, std::make_unique<engine::runtime::Routine>(cs::audioMgr().recoverAudioObject(
                                     cs::playerAt(L, 1), es::get<float>(L, 2))));
                return 1;
            },
            &A::recoverAudioObject);
        d.body(
            es::MemberKind::Function, "recoverAudioObject_Human",
            [](lua_State* L) {
                es::pushOwned(
                    L, std::make_unique<engine::runtime::Routine>(cs::audioMgr().recoverAudioObject_Human(
                           cs::playerAt(L, 1), es::get<float>(L, 2))));
                return 1;
            },
            &A::recoverAudioObject_Human);
        d.function("stopAllSound", &A::stopAllSound);
        // Both overloads are registered under one name, so scripts can pass a clip or a clip's
        // name.
        d.function("playBgSoundLoop", static_cast<void (*)(const Clip&)>(&A::playBgSoundLoop),
                   static_cast<void (*)(std::string_view)>(&A::playBgSoundLoop));
        d.function("pauseBgSound", &A::pauseBgSound);
        d.function("continuePlayBgSound", &A::continuePlayBgSound);
        d.function("stopBgSound", &A::stopBgSound);
        d.body(es::MemberKind::Function, "playSound", &cs::playSoundBody,
               static_cast<void (*)(std::string_view, float, std::int32_t)>(&A::playSound));
        d.body(
            es::MemberKind::Function, "playHuamSound",
            [](lua_State* L) {
                // The two forms differ in more than the first argument. A clip takes the optional
                // delay and count and returns nothing; a name reads no further arguments and
                // returns the float that playHuamSound gives.
                if (const auto* clip = es::toObject<Clip>(L, 1)) {
                    A::playHuamSound(*clip, es::get<std::optional<float>>(L, 2).value_or(0),
                                     es::get<std::optional<std::int32_t>>(L, 3).value_or(1));
                    return 0;
                }
                es::push(L, A::playHuamSound(es::get<std::string>(L, 1)));
                return 1;
            },
            static_cast<float (*)(std::string_view)>(&A::playHuamSound));
        d.function("StopHumanSound", &A::StopHumanSound);
    }
};

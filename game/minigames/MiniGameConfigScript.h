/*
 * Binds the five MiniGameConfig readers to a script class under the name and hook of the core
 * constants. The binding is a template specialization, so code that binds the class has to include
 * this header to see it.
 */
#pragma once
// The mini-games' tunables join the constants class for scripts: vell.core.GameConfig.<name>, replaced as
// GameConfig.<name>.

#include "engine/script/ScriptClass.h"
#include "game/minigames/MiniGameConfig.h"

template <>
struct engine::script::ScriptClass<MiniGameConfig> {
    static constexpr const char* name = "vell.core.GameConfig";
    // Matches the first argument of the SCRIPT_HOOK_STATIC_AS lines in MiniGameConfig, not the
    // longer script name above.
    static constexpr const char* hook = "GameConfig";
    template <class D>
    static void members(D& d) {
        // A reader added to MiniGameConfig needs its own row here, with the method name its hook
        // uses as the string.
        d.function("BrickGame_Strength_Max", &MiniGameConfig::BrickGame_Strength_Max);
        d.function("BrickGame_Strength_Diamond_BuyNum", &MiniGameConfig::BrickGame_Strength_Diamond_BuyNum);
        d.function("BrickGame_Strength_RecoverNum", &MiniGameConfig::BrickGame_Strength_RecoverNum);
        d.function("MergeGame_Strength_Max", &MiniGameConfig::MergeGame_Strength_Max);
        d.function("MergeGame_Strength_RecoverNum", &MiniGameConfig::MergeGame_Strength_RecoverNum);
    }
};

/*
 * Ties an effect's routines and resources to its time on the stage, and gathers the values a
 * simple effect is played with.
 */
#include "ui/framework/UIEffectBase.h"

#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

void UIEffectBase::setUp() {
    SCRIPT_HOOK(UIEffectBase, setUp);
    init();
    on(engine::ui::events::kRemovedFromStage).set([this](engine::ui::EventContext&) {
        // Routines end before disposeEffect, so none of them runs on with what it releases.
        playing_.end();
        disposeEffect();
    });
}

engine::runtime::RoutineHandle UIEffectBase::startCoroutine(engine::runtime::Routine routine) {
    SCRIPT_HOOK(UIEffectBase, startCoroutine, routine);
    auto* host = core::GameCore::It();
    if (!host) {
        core::DebugTool::LogError("UIEffectBase: no core component to run the routine of " + name());
        return {};
    }
    // The token ties the routine to playing_, whose end stops it although the host lives on.
    return host->startRoutine(std::move(routine), playing_.token());
}

// Appends, so values from several calls add up in call order until dispose.
void EffectCxtData::addParam(const std::vector<std::any>& objs) {
    SCRIPT_HOOK(EffectCxtData, addParam, objs);
    param.insert(param.end(), objs.begin(), objs.end());
}

void EffectCxtData::addPos(engine::ui::Vec2 pos) {
    SCRIPT_HOOK(EffectCxtData, addPos, pos);
    posList.push_back(pos);
}

void EffectCxtData::dispose() {
    SCRIPT_HOOK(EffectCxtData, dispose);
    param.clear();
    BaseWindowContextData::dispose();
}

}  // namespace vell::ui

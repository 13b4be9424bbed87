/*
 * Shows a particle effect in a graph child, creating it on first display through one service
 * shared by the loaders. Set the URL before that display, because creation reads it once; the play
 * time is read again at each showing to choose a timed or looping play.
 */
#include "ui/bindings/common/UIEffectLoader.h"

#include "content/resources/ResMgr.h"

namespace Bnd::common {

namespace {
// Not owned: it must be reset to null before the service is destroyed.
LoaderEffects* gEffects = nullptr;
}

void UIEffectLoader::setEffects(LoaderEffects* effects) {
    gEffects = effects;
}

LoaderEffects* UIEffectLoader::effects() {
    return gEffects;
}

void UIEffectLoader::onConstructed() {
    engine::ui::Component::onConstructed();
    mc = bindChild<engine::ui::Graph>(*this, "Bnd::common::UIEffectLoader", "mc", "graph");
}

void UIEffectLoader::setURL(std::string_view name, float time, bool remove) {
    url = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::EffectUrl, name);
    durtionTime = time;
    needRemove = remove;
}

void UIEffectLoader::createEffect() {
    if (isInit) return;
    // Set before the attempt, so a loader that lacked the service or graph does not try again.
    isInit = true;
    // Without the service, or the graph to show it in, the loader stays empty.
    if (gEffects && mc) effectObj = gEffects->CreateEffect(*mc, url);
}

void UIEffectLoader::handleVisibleChanged() {
    engine::ui::Component::handleVisibleChanged();
    if (displayed()) {
        createEffect();
        // The reference is weak: an effect destroyed elsewhere reads as null and is skipped.
        if (LoaderEffect* effect = effectObj.get()) {
            if (durtionTime != 0)
                effect->play(durtionTime);
            else
                effect->playLoop();
        }
    } else if (LoaderEffect* effect = effectObj.get()) {
        effect->stop();
    }
}

void UIEffectLoader::dispose() {
    if (isInit) {
        if (LoaderEffect* effect = effectObj.get()) effect->stop();
        if (gEffects) gEffects->DestroyEffect(url);
    }
    engine::ui::Component::dispose();
}

}  // namespace Bnd::common

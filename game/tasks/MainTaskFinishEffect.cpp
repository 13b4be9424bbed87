/*
 * Builds the banner texts from a main task's id and plays them on a pooled banner that fades out
 * by itself. showMainTaskFinish hands a fresh view-model to EffectMgr, and play puts the texts on
 * a banner and starts the tween. The tween's end hides the banner and returns it to the pool, so
 * nothing may keep using it after that.
 */
#include "game/tasks/MainTaskFinishEffect.h"

#include "content/ProtoDatabase.h"
#include "content/tables/TaskRows.h"
#include "core/Language.h"
#include "engine/runtime/Object.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "game/tasks/TaskText.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/EffectMgr.h"

using vell::ui::EffectMgr;

MainTaskFinishEffectCxtData::MainTaskFinishEffectCxtData(std::int32_t taskId)
    : title(vell::core::Language::getText("task_tip_zxrwwc")) {
    std::string typeName;
    if (const auto* row =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_MAIN_LINE>(
                taskId)) {
        // With no task row or no type row the name is just the number and a dot, such as "12." for
        // task 12.
        if (const auto* type = tasks::typeRow(row->task_type())) typeName = vellGameData::realName(*type);
    } else {
        vell::core::DebugTool::LogError("MainTaskFinishEffect: main task " + std::to_string(taskId) +
                                        " has no row");
    }
    name = std::to_string(taskId) + "." + typeName;
}

void MainTaskFinishEffect::showMainTaskFinish(std::int32_t taskId) {
    SCRIPT_HOOK_STATIC(MainTaskFinishEffect, showMainTaskFinish, taskId);
    if (auto* effects = EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::MainTaskFinish, nullptr,
                            std::make_shared<MainTaskFinishEffectCxtData>(taskId));
}

void MainTaskFinishEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(MainTaskFinishEffect, play, data);
    auto typed = std::dynamic_pointer_cast<MainTaskFinishEffectCxtData>(data);
    // Null data or another kind of view-model ends the play before a banner is taken from the
    // pool.
    if (!typed) return;
    // Takes the parent's size first, because the banner's x below is half of this width.
    if (auto* root = parent()) setSize(root->width(), root->height());
    using Banner = Bnd::common::UIMainTaskFinishEffect;
    const EffectMgr::Factory create = []() -> std::unique_ptr<engine::ui::UiObject> {
        auto* ui = engine::ui::Ui::current();
        return ui ? ui->factory().createFromUrl(Banner::URL) : nullptr;
    };
    Banner* banner = EffectMgr::createEffect<Banner>(Banner::URL, create);
    if (!banner) {
        vell::core::DebugTool::LogError("MainTaskFinishEffect: no banner to show");
        return;
    }
    if (auto* from = banner->parent(); from != this && from) addChild(from->removeChild(*banner));
    // A banner from the pool was left transparent and hidden by its last fade, so both are set
    // back before it shows again.
    banner->setAlpha(1);
    banner->setVisible(true);
    banner->setPosition(width() / 2, banner->height() + 80);
    if (banner->txt_title) banner->txt_title->setText(typed->title);
    if (banner->txt_taskName) banner->txt_taskName->setText(typed->name);
    // The tween may outlive the banner, so its end holds only a weak reference. With the current
    // times it runs 1.5 + 0.2 = 1.7 s after the play.
    engine::runtime::Weak<Banner> weak(banner);
    // Held at full alpha, then faded out.
    banner->tweenFade(0, kFadeSeconds).setDelay(kHoldSeconds).onComplete([weak] {
        auto* done = weak.get();
        if (!done) return;
        done->setVisible(false);
        // Idle banners wait on the UI root, as every pooled item does.
        if (auto* ui = engine::ui::Ui::current(); ui && done->parent() && done->parent() != &ui->root())
            ui->root().addChild(done->parent()->removeChild(*done));
        EffectMgr::reclaimObject<Banner>(Banner::URL, done);
    });
}

/*
 * Runs a number from an old fashion value to a new one on a text borrowed from EffectMgr's pool.
 * play reads both values from its context data, fills the label, then chains three tweens: the
 * count, a hold and a fade, after which the text goes back to the pool. The callbacks reach the
 * text through a weak pointer and the tweens are tied to its lifetime, so a text destroyed midway
 * ends the chain.
 */
#include "game/items/dress/FashionAddtionEffect.h"

#include <cmath>
#include <limits>

#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"

using Text = Bnd::common::UIHeroUpLevelTxt;

std::string FashionAddtionEffect::runningText(float value) {
    SCRIPT_HOOK_STATIC(FashionAddtionEffect, runningText, value);
    // The float of a value near the 64-bit limits rounds beyond them: such a value shows the limit.
    const double shown = std::ceil(static_cast<double>(value));
    constexpr double kBeyond = 9223372036854775808.0;  // 2^63
    // The top test includes 2^63 because that is one past the largest long long, while -2^63 is
    // itself a valid long long and may go on to the cast.
    if (shown >= kBeyond) return std::to_string(std::numeric_limits<long long>::max());
    if (shown < -kBeyond) return std::to_string(std::numeric_limits<long long>::min());
    return std::to_string(static_cast<long long>(shown));
}

void FashionAddtionEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(FashionAddtionEffect, play, data);
    if (auto* up = parent()) setSize(up->width(), up->height());
    auto info = std::dynamic_pointer_cast<vell::ui::FashionAddtionEffectCxtData>(data);
    auto* ui = engine::ui::Ui::current();
    if (!info || !ui) return;
    auto* text = vell::ui::EffectMgr::createEffect<Text>(Text::URL, [] { return Text::CreateInstance(); });
    if (!text) return;
    if (auto* from = text->parent(); from && from != this) addChild(from->removeChild(*text));
    // A text that has been through an earlier play comes back faded to 0 and hidden.
    text->setAlpha(1);
    text->setVisible(true);
    text->setPosition(width() * 0.5f, text->height() + kTopGap);
    const std::int64_t from = info->lastValue;
    const std::int64_t to = info->currentValue;
    if (text->txt_label)
        vell::ui::GameTool::setTextValue(*text->txt_label, vell::core::Language::getText("txt_shishangli"));
    if (text->txt_msg)
        vell::ui::GameTool::setTextValue(*text->txt_msg, vell::core::StringFormat::getFashionFormat(from));
    if (text->c1) text->c1->setSelectedIndex(from >= to ? 1 : 0);
    engine::runtime::Weak<Text> weak(text);
    ui->tweens()
        .to(static_cast<float>(from), static_cast<float>(to), kCountSeconds)
        .setLifetime(*text)
        .onUpdate([weak](engine::ui::Tweener& tween) {
            if (auto* t = weak.get(); t && t->txt_msg)
                vell::ui::GameTool::setTextValue(*t->txt_msg, runningText(tween.value()));
        })
        .onComplete([weak, to] {
            auto* t = weak.get();
            auto* tweens = engine::ui::Ui::current();
            if (!t || !tweens) return;
            // Written from the integer, because the float tween loses digits above 2^24: 16777217
            // would end as 16777216.
            if (t->txt_msg) vell::ui::GameTool::setTextValue(*t->txt_msg, std::to_string(to));
            // The alpha is already 1, so this fade changes nothing visible and serves as the hold.
            tweens->tweens().fade(*t, 1, kHoldSeconds).setLifetime(*t).onComplete([weak] {
                auto* held = weak.get();
                auto* again = engine::ui::Ui::current();
                if (!held || !again) return;
                again->tweens().fade(*held, 0, kFadeSeconds).setLifetime(*held).onComplete([weak] {
                    auto* done = weak.get();
                    if (!done) return;
                    done->setVisible(false);
                    vell::ui::EffectMgr::reclaimObject(Text::URL, done);
                });
            });
        });
}

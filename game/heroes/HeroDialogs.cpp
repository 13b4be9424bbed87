/*
 * Fills and shows three hero windows: the attribute detail dialog, the new-hero pop-up and the
 * halo inclusion pop-up. Each has a context data object whose constructor turns table rows and the
 * player's heroes into finished texts, and a view whose ShowWindow copies those texts into the
 * bound controls. Missing rows or heroes are logged and leave the remaining fields at their
 * defaults, so a window can still open with its captions. The views hold their context until
 * DestroyWindow disposes and drops it. The new-hero view also carries a close callback, which it
 * takes from the context and runs at most once.
 */
#include "game/heroes/HeroDialogs.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/FigureLoaders.h"
#include "model/FormulaUtils.h"
#include "model/HeroDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// A missing manager counts as not owning the hero.
bool owned(std::int32_t heroId) {
    auto* mgr = HeroDataMgr::getInstance();
    return mgr && mgr->getHeroById(heroId);
}

// The bonus of halo level `level` (from 1) as a percent text; empty when the list has no such entry.
std::string haloPercent(const vellGameData::TC_HERO_HALO& halo, int level) {
    const auto values = GameTool::toList(halo.hero_halo_add());
    // Levels count from 1 while the list counts from 0, so a list of three accepts levels 1 to 3,
    // and level 0 gives an empty text.
    if (level < 1 || level > static_cast<int>(values.size())) return {};
    const auto value = vell::content::parseInt32(values[level - 1]);
    if (!value) return {};
    // The table holds hundredths of a percent: an entry of 250 becomes 2.5 before the percent sign
    // is added.
    return vell::core::StringFormat::plainDecimal(*value * 0.01) + "%";
}

}  // namespace

HeroDetailInfoCxtData::HeroDetailInfoCxtData(std::int32_t heroId) {
    title = Language::getText("hero_txt_xq");
    txt_label = Language::getText("hero_txt_zhss");
    txt_label1 = Language::getText("hero_txt_jcsx");
    txt_label2 = Language::getText("hero_txt_qmjnjc");
    txt_label3 = Language::getText("hero_txt_zjjc");
    txt_label4 = Language::getText("hero_txt_ghjc");
    txt_label5 = Language::getText("hero_txt_zbjc");
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    // A hero without a table row is treated like the main role, type 0; only a row whose hero_type
    // differs from 1 gives type 1.
    type = row && row->hero_type() != 1 ? 1 : 0;
    auto* mgr = HeroDataMgr::getInstance();
    const auto hero = mgr ? mgr->getHeroById(heroId) : nullptr;
    // The captions and type are already set here, so for a hero the player lacks the dialog shows
    // its labels with empty values.
    if (!hero) {
        vell::core::DebugTool::LogError("hero detail: hero " + std::to_string(heroId) + " is not owned");
        return;
    }
    txt_value = std::to_string(hero->fashionValue());
    txt_value1 = bonusText(hero->talenValueAttr());
    txt_value3 = std::to_string(FormulaUtils::getHeroPetAdd(heroId));
    // Each type fills just its own rows: type 1 gets the skill and halo bonuses, type 0 the
    // apparel bonus. The other values stay empty, and ShowWindow passes the same type to the cType
    // controller.
    if (type == 1) {
        txt_value2 = bonusText(FormulaUtils::getHeroSkillFixAdd(heroId));
        txt_value4 = bonusText(FormulaUtils::getHeroHaloAdd(heroId));
    } else {
        txt_value5 = bonusText(FormulaUtils::getMainRolerApparelAdd());
    }
}

void HeroDetailInfoView::SetWindowId() {
    SCRIPT_HOOK(HeroDetailInfoView, SetWindowId);
    setID(ViewType::HeroDetailInfo);
}

void HeroDetailInfoView::InitWindowData() {
    SCRIPT_HOOK(HeroDetailInfoView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroDetailInfoUI";
    BasicMotionUIView::InitWindowData();
}

void HeroDetailInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroDetailInfoView, ShowWindow, data);
    // Data of another type, or null, fails the cast and leaves the current context in place, so
    // the window is drawn again from what it already holds.
    if (auto typed = std::dynamic_pointer_cast<HeroDetailInfoCxtData>(data)) {
        // The replaced context is disposed here because DestroyWindow only sees the latest one;
        // the comparison keeps a context that is passed in again from being disposed while in use.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = getUI<Bnd::game::UIHeroDetailInfoUI>();
    if (ui && contextData) {
        const auto& m = *contextData;
        if (ui->mc_title)
            if (auto* text = Bnd::child<engine::ui::TextField>(ui->mc_title, "txt_title"))
                text->setText(m.title);
        // Pairs each text field with its string by address, so the strings are read from the
        // context without copying; the context outlives this loop.
        const std::pair<engine::ui::TextField*, const std::string*> rows[] = {
            {ui->txt_label, &m.txt_label},   {ui->txt_label1, &m.txt_label1},
            {ui->txt_label2, &m.txt_label2}, {ui->txt_label3, &m.txt_label3},
            {ui->txt_label4, &m.txt_label4}, {ui->txt_label5, &m.txt_label5},
            {ui->txt_value, &m.txt_value},   {ui->txt_value1, &m.txt_value1},
            {ui->txt_value2, &m.txt_value2}, {ui->txt_value3, &m.txt_value3},
            {ui->txt_value4, &m.txt_value4}, {ui->txt_value5, &m.txt_value5}};
        for (const auto& [field, text] : rows)
            if (field) field->setText(*text);
        if (ui->cType) ui->cType->setSelectedIndex(m.type);
        // The click handler holds a weak reference, so it does not keep the window alive and does
        // nothing once the window is gone.
        engine::runtime::Weak<HeroDetailInfoView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->close();
            });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void HeroDetailInfoView::DestroyWindow() {
    SCRIPT_HOOK(HeroDetailInfoView, DestroyWindow);
    // The base class tears down its part first, while the context still exists; only then is the
    // context disposed and released.
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

RewardGetNewHeroCxtData::RewardGetNewHeroCxtData(std::int32_t heroId, RewardWindowType style,
                                                 std::function<void()> callback)
    : heroID(heroId), type(style) {
    // closeCallBack is inherited, so it cannot be set in the initializer list and is moved in
    // here.
    closeCallBack = std::move(callback);
    auto* mgr = HeroDataMgr::getInstance();
    const auto hero = mgr ? mgr->getHeroById(heroId) : nullptr;
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    // Left empty when the player does not own the hero; the star total at the end then takes its
    // place.
    if (hero) talentValue = std::to_string(hero->talenValue());
    title = Language::getText("txt_gxhd");
    subTitle = Language::getText("hero_txt_zhzz");
    buttonLabel1 = Language::getText("travel_btn_zs");
    buttonLabel2 = Language::getText("travel_btn_qwpy");
    btnQueding = Language::getText("btn_queding");
    heroInfoLabel = Language::getText("hero_recruit_txt_rcxq");
    // Without a row the pop-up keeps its captions and any talent value already read, but has no
    // name, image or talents.
    if (!row) {
        vell::core::DebugTool::LogError("new hero: hero " + std::to_string(heroId) + " has no row");
        return;
    }
    heroName = vellGameData::realName(*row);
    heroImage = vellGameData::heroImage(*row);
    int stars = 0;
    for (const auto& id : GameTool::toList(row->talent_id())) {
        const auto talentId = vell::content::parseInt32(id);
        const auto* talent = talentId ? HeroDataMgr::getHeroTalentData(*talentId) : nullptr;
        // Ids that do not parse or have no talent row are dropped, so they add neither a list
        // entry nor stars. A missing talent type is milder: the entry stays, with an empty type
        // name.
        if (!talent) continue;
        TalentInfoCxtData info;
        info.icon =
            vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::HeroTalentIcon, talent->icon());
        if (const auto* kind = HeroDataMgr::getHeroTalentTypeData(talent->talent_type()))
            info.typeName = vellGameData::realName(*kind);
        info.star = talent->star();
        stars += talent->star();
        talentList.push_back(std::move(info));
    }
    const auto shown = vell::content::parseInt32(talentValue);
    // The shown value is never below the sum of the talent stars. With talents of 3 and 4 stars
    // the sum is 7: a hero value of 5 becomes "7", a value of 12 stays "12", and an empty or
    // unreadable value becomes "7".
    if (talentValue.empty() || !shown || *shown < stars) talentValue = std::to_string(stars);
}

RewardGetNewHeroView::~RewardGetNewHeroView() {
    vell::core::DebugTool::Log("~RewardPreViewUIView====");
}

void RewardGetNewHeroView::SetWindowId() {
    SCRIPT_HOOK(RewardGetNewHeroView, SetWindowId);
    setID(ViewType::RewardGetNewHero);
}

void RewardGetNewHeroView::InitWindowData() {
    SCRIPT_HOOK(RewardGetNewHeroView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "GetNewHeroView";
    effectSound = std::string(vell::content::ResMgr::gameSpecAwardMaxSoundURL);
    BasicMotionUIView::InitWindowData();
}

void RewardGetNewHeroView::InitWindow() {
    SCRIPT_HOOK(RewardGetNewHeroView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<RewardGetNewHeroView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            // The window is destroyed from the hide callback, not directly, and DestroyWindow in
            // turn runs the close callback.
            if (auto* mgr = vell::ui::UIMgr::getInstance())
                mgr->HideWindow(ViewType::RewardGetNewHero, [self] {
                    if (self) self->DestroyWindow();
                });
        });
    if (ui->btn_goto)
        bindButton(*ui->btn_goto, [self] {
            if (!self) return;
            // The caller's callback runs before hiding starts; since it is taken out when run, the
            // later DestroyWindow does not run it a second time.
            self->runCloseCallback();
            // The id is copied now because DestroyWindow releases contextData before the hero
            // window is opened with it.
            const std::int32_t heroId = self->contextData ? self->contextData->heroID : 0;
            if (auto* mgr = vell::ui::UIMgr::getInstance())
                mgr->HideWindow(ViewType::RewardGetNewHero, [self, heroId] {
                    if (self) self->DestroyWindow();
                    // From here on nothing depends on the view: the pop-up is closed in the window
                    // center and its navigation entry popped before the hero window opens, even if
                    // the view has already gone.
                    auto* center = vell::ui::UICenterMasterManager::Instance();
                    if (center) {
                        center->CloseWindow(static_cast<int>(ViewType::RewardGetNewHero));
                        center->PopNavigationWindow();
                    }
                    if (auto* windows = vell::ui::UIMgr::getInstance())
                        showHeroInfoView(*windows, heroId, HeroSortType::Default);
                });
        });
    // Both buttons do the same thing, and either may be absent from the layout.
    for (auto* button : {ui->btn_ok, ui->btn_continue}) {
        if (!button) continue;
        if (contextData) button->setTitle(contextData->btnQueding);
        bindButton(*button, [self] {
            if (self) self->hide();
        });
    }
}

void RewardGetNewHeroView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RewardGetNewHeroView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<RewardGetNewHeroCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
        // Moves the callback from the context into the view, where runCloseCallback looks for it,
        // and leaves the context with an empty one.
        closeCallback_ = std::exchange(contextData->closeCallBack, nullptr);
    }
    auto* ui = view();
    if (ui && contextData) {
        const auto& m = *contextData;
        if (ui->cType) ui->cType->setSelectedIndex(static_cast<int>(m.type));
        // HeroInfo mode swaps the congratulation title for the hero information caption; the other
        // modes keep the title.
        GameTool::setOptionalValue(ui->txt_title,
                                   m.type == RewardWindowType::HeroInfo ? m.heroInfoLabel : m.title);
        if (ui->txt_subTitle) {
            GameTool::setTextLabel(*ui->txt_subTitle, m.subTitle);
            GameTool::setTextValue(*ui->txt_subTitle, m.talentValue);
        }
        GameTool::setOptionalValue(ui->txt_name, m.heroName);
        if (ui->btn_close) ui->btn_close->setTitle(m.buttonLabel1);
        if (ui->btn_goto) ui->btn_goto->setTitle(m.buttonLabel2);
        if (ui->mc_hero)
            if (auto* hero = Bnd::as<HeroLoader>(ui->mc_hero->mc_hero)) {
                hero->setData(m.heroID);
                hero->setMask();
            }
        // The list receives its own shared copy of the talents, separate from the vector in the
        // context.
        if (ui->list_info)
            GameTool::setList<TalentInfoCxtData, Bnd::common::UIHeroTalentItem>(
                *ui->list_info, std::make_shared<const std::vector<TalentInfoCxtData>>(m.talentList),
                [this](int32_t, Bnd::common::UIHeroTalentItem* item, auto info) {
                    if (!item) return;
                    GameTool::setOptionalValue(item->txt_name, info.typeName);
                    // The star count is used directly as the controller page, so 3 stars select
                    // index 3.
                    if (auto* star = item->mc_star ? item->mc_star->getController("cLevel") : nullptr)
                        star->setSelectedIndex(info.star);
                    if (item->mc_item && item->mc_item->loader_img)
                        loadImge(*item->mc_item->loader_img, info.icon);
                });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void RewardGetNewHeroView::runCloseCallback() {
    SCRIPT_HOOK(RewardGetNewHeroView, runCloseCallback);
    // The member is emptied before the call, so a callback that closes the window again finds
    // nothing left to run.
    if (auto callback = std::exchange(closeCallback_, nullptr)) callback();
}

void RewardGetNewHeroView::DestroyWindow() {
    SCRIPT_HOOK(RewardGetNewHeroView, DestroyWindow);
    auto* ui = view();
    // The hero loader is released while the view's controls can still be reached, which is why
    // this comes before the base teardown.
    if (auto* hero = ui && ui->mc_hero ? Bnd::as<HeroLoader>(ui->mc_hero->mc_hero) : nullptr) hero->release();
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
    // Comes last, so the caller's code runs after the context has been disposed and released.
    runCloseCallback();
}

SuccessfulInclusionCxtData::SuccessfulInclusionCxtData(std::int32_t haloId,
                                                       const moraline::ActivityInfo& info) {
    txt_haloLv = Language::getText("hero_recruit_txt_ghdj");
    txt_fashion = Language::getText("hero_recruit_txt_ssljc");
    txt_success = Language::getText("hero_recruit_txt_cgsl");
    labelBtn = Language::getText("hero_recruit_btn_fh");
    // An activity type without a config row leaves the background path empty.
    if (const auto* type = ActivityDataMgr::getConfig(info.type())) bgImage = vellGameData::bgImage(*type);
    const auto* halo = HeroDataMgr::getHeroHaloData(haloId);
    if (!halo) {
        vell::core::DebugTool::LogError("inclusion: halo " + std::to_string(haloId) + " has no row");
        return;
    }
    txt_combination = vellGameData::realName(*halo);
    // The halo level is the number of its heroes the player owns; heroes not owned are still
    // listed, with status 1.
    int level = 0;
    for (const auto& id : GameTool::toList(halo->hero_id())) {
        const auto heroId = vell::content::parseInt32(id).value_or(0);
        const bool has = owned(heroId);
        level += has ? 1 : 0;
        heroDatas.push_back({HeroDataMgr::getHeroImage(heroId), has ? 0 : 1});
    }
    // At the top level there is no next step, so the target texts are empty and cLevel is 1. With
    // 3 of 4 heroes owned and a max_level of 4, the texts read "Lv.3" and "Lv.4"; owning the
    // fourth gives "Lv.4" and no target.
    const bool top = level == halo->max_level();
    cLevel = top ? 1 : 0;
    value_haloLv = "Lv." + std::to_string(level);
    value_targetLv = top ? "" : "Lv." + std::to_string(level + 1);
    per_fashion = "+" + haloPercent(*halo, level);
    // The current bonus carries a plus sign and the target bonus does not. With entries 100, 200,
    // 300 and 400, level 3 shows 3 percent now and 4 percent as the target.
    per_targetfashion = top ? "" : haloPercent(*halo, level + 1);
}

SuccessfulInclusionView::~SuccessfulInclusionView() {
    vell::core::DebugTool::Log("~SuccessfulInclusionView===================");
}

void SuccessfulInclusionView::SetWindowId() {
    SCRIPT_HOOK(SuccessfulInclusionView, SetWindowId);
    setID(ViewType::SuccessfulInclusion);
}

void SuccessfulInclusionView::InitWindowData() {
    SCRIPT_HOOK(SuccessfulInclusionView, InitWindowData);
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "SuccessfulInclusionView";
}

void SuccessfulInclusionView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(SuccessfulInclusionView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<SuccessfulInclusionCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = getUI<Bnd::activity::UISuccessfulInclusionView>();
    if (ui && contextData) {
        const auto& m = *contextData;
        if (ui->cLevel) ui->cLevel->setSelectedIndex(m.cLevel);
        const std::pair<engine::ui::TextField*, const std::string*> rows[] = {
            {ui->txt_success, &m.txt_success},   {ui->txt_combination, &m.txt_combination},
            {ui->txt_haloLv, &m.txt_haloLv},     {ui->txt_fashion, &m.txt_fashion},
            {ui->value_haloLv, &m.value_haloLv}, {ui->value_targetLv, &m.value_targetLv},
            {ui->per_fashion, &m.per_fashion},   {ui->per_targetfashion, &m.per_targetfashion}};
        for (const auto& [field, text] : rows)
            if (field) GameTool::setTextLabel(*field, *text);
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(m.bgImage);
        engine::ui::Component* heroes[] = {ui->heroMC1, ui->heroMC2, ui->heroMC3, ui->heroMC4};
        // The layout has four hero slots: a longer list is cut at four, and with a shorter one the
        // remaining slots are left untouched.
        for (size_t i = 0; i < 4 && i < m.heroDatas.size(); ++i) {
            if (!heroes[i]) continue;
            if (auto* l = Bnd::child<engine::ui::Loader>(heroes[i], "loader_img"))
                loadImge(*l, m.heroDatas[i].img);
            if (auto* status = heroes[i]->getController("cStatus"))
                status->setSelectedIndex(m.heroDatas[i].status);
        }
        engine::runtime::Weak<SuccessfulInclusionView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->hide();
            });
    }
    UIWindowBase::ShowWindow(contextData);
}

void SuccessfulInclusionView::DestroyWindow() {
    SCRIPT_HOOK(SuccessfulInclusionView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    // The context is disposed after the base teardown, as in the other two windows.
    if (contextData) contextData->dispose();
    contextData.reset();
}

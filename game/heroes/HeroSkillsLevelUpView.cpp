/*
 * Shows a hero skill's present and next level with the cost between them, and asks the server to
 * raise it. initData stores the hero and skill and starts following the hero's record;
 * onDataChanged turns that record into texts, the full flag and the affordability status. The view
 * draws these in onDisplayUI, and its upgrade button goes through onUpClick, which sends the
 * request only when the cost is covered. The level is not changed locally: new numbers come from
 * the hero's record.
 */
#include "game/heroes/HeroSkillsLevelUpView.h"

#include <cstdint>
#include <limits>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = HeroSkillsLevelUpViewCxtData;

HeroSkillsLevelUpViewCxtData::HeroSkillsLevelUpViewCxtData(std::int32_t heroID, std::int32_t skillID,
                                                           std::optional<std::string> unlockDesc) {
    initData(heroID, skillID, std::move(unlockDesc));
}

// The ids and fixed captions are stored before OnUIEnable, because following the record leads to
// onDataChanged, which reads curSkillId.
void HeroSkillsLevelUpViewCxtData::initData(std::int32_t heroID, std::int32_t skillID,
                                            std::optional<std::string> unlockDesc) {
    SCRIPT_HOOK(HeroSkillsLevelUpViewCxtData, initData, heroID, skillID, unlockDesc);
    curHeroId = heroID;
    curSkillId = skillID;
    m_unLockDesc = std::move(unlockDesc);
    txt_title = Language::getText("hero_txt_qmjnsj");
    btn_sj = Language::getText("hero_btn_sj");
    btn_qd = Language::getText("btn_queding");
    txt_upCost = Language::getText("hero_txt_sjxh");
    OnUIEnable();
}

// Ties the hero's record to onDataChanged, so the texts are derived from the record in one place.
void HeroSkillsLevelUpViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(HeroSkillsLevelUpViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    followHeroRecord(*this, curHeroId, [this](const HeroData& hero) { onDataChanged(hero); });
}

// Handles three cases: a skill at its top level, one that can still rise, and one the hero does
// not have yet.
void HeroSkillsLevelUpViewCxtData::onDataChanged(const HeroData& current) {
    SCRIPT_HOOK(HeroSkillsLevelUpViewCxtData, onDataChanged, current);
    const auto* S = HeroDataMgr::getHeroSkillData(curSkillId);
    if (!S) {
        vell::core::DebugTool::LogError("skill level-up: skill " + std::to_string(curSkillId) +
                                        " has no row");
        // Without a table row nothing can be worked out, so the former texts stay and no redraw is
        // asked for.
        return;
    }
    const auto caption = Language::getText("txt_shishangli");
    skillUrl = ResMgr::getAssetsPath(ResIconType::SkillIcon, S->icon());
    itemUrl = ResMgr::getAssetsPath(ResIconType::ItemIcon, std::to_string(skillExpId));
    txt_skillDecs = Language::getText(S->key_name());
    if (const auto* skill = current.getSkillById(curSkillId)) {
        const int L = skill->level();
        currentLevel = L;
        txt_upbefore = "Lv." + std::to_string(L);
        txt_fashionB = caption + "+" + vellGameData::getFashion(*S, L);
        isFull = vellGameData::isFullOrNot(*S, L) ? 1 : 0;
        if (isFull) {
            // A full skill has no next level, so the texts for it and for the cost are emptied,
            // which also removes any left from the level before.
            txt_upAfter.clear();
            txt_fashionA.clear();
            txt_leftNums.clear();
        } else {
            // For a skill at level 3 this shows "Lv.3" and "Lv.4", each with its own bonus, while
            // the cost is looked up with the present level, 3.
            txt_upAfter = "Lv." + std::to_string(L + 1);
            txt_fashionA = caption + "+" + vellGameData::getFashion(*S, L + 1);
            costNum = vellGameData::getNeedItemNums(*S, L);
            // The experience shown and compared: one outside a count's range counts as none.
            const std::int32_t exp =
                vell::core::server::inRange("HeroData.intimacySkillExp", current.data.intimacyskillexp(), 0,
                                            std::numeric_limits<std::int32_t>::max())
                    .value_or(0);
            // Reads as held over needed, for example "50/80".
            txt_leftNums = std::to_string(exp) + "/" + *costNum;
            const auto need = vell::content::parseInt32(*costNum);
            // Having exactly the needed amount is enough: 80 of 80 is Yes, 79 is No. A cost text
            // that is not a number also gives No.
            status = need && exp >= *need ? CanLvUp::Yes : CanLvUp::No;
            // The prefix is added only after the status is known, so "50/80" becomes
            // "[clr=22]50/80" and a sufficient amount stays plain.
            if (status == CanLvUp::No) txt_leftNums = "[clr=22]" + txt_leftNums;
        }
    } else {
        // A skill the hero does not have is previewed as a step from level 1 to 2, without any
        // cost text.
        currentLevel = 1;
        txt_upbefore = "Lv.1";
        txt_fashionB = caption + "+" + vellGameData::getFashion(*S, 1);
        txt_upAfter = "Lv.2";
        txt_fashionA = caption + "+" + vellGameData::getFashion(*S, 2);
        txt_leftNums.clear();
    }
    reDrawUI();
}

// Sends only the hero and skill, not a target level. Whether the cost is covered is checked
// beforehand in onUpClick.
void HeroSkillsLevelUpViewCxtData::UpIntimacySkillReq() {
    SCRIPT_HOOK(HeroSkillsLevelUpViewCxtData, UpIntimacySkillReq);
    moraline::UpIntimacySkillReq req;
    req.set_heroid(curHeroId);
    req.set_skillid(curSkillId);
    sendMsg(ProtoColID::S_UP_TALENT_INTIMACY_SKILL, playerID(), &req, true);
}

const vell::core::MethodTable& HeroSkillsLevelUpViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("UpIntimacySkillResp", &HeroSkillsLevelUpViewCxtData::UpIntimacySkillResp)});
    return table;
}

void HeroSkillsLevelUpView::SetWindowId() {
    SCRIPT_HOOK(HeroSkillsLevelUpView, SetWindowId);
    setID(ViewType::HeroSkillLevelUp);
}

void HeroSkillsLevelUpView::InitWindowData() {
    SCRIPT_HOOK(HeroSkillsLevelUpView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroSkillsLevelUpView";
    BasicMotionUIView::InitWindowData();
}

// Binds the buttons. contextData must be held by now, or btn_up gets neither caption nor handler.
void HeroSkillsLevelUpView::InitWindow() {
    SCRIPT_HOOK(HeroSkillsLevelUpView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<HeroSkillsLevelUpView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (!ui->btn_up || !contextData) return;
    // At the top level the button only confirms and closes; otherwise it starts the upgrade.
    if (contextData->isFull) {
        ui->btn_up->setTitle(contextData->btn_qd);
        bindButton(*ui->btn_up, [self] {
            if (self) self->hide();
        });
    } else {
        ui->btn_up->setTitle(contextData->btn_sj);
        bindButton(*ui->btn_up, [self] {
            if (self) self->onUpClick();
        });
    }
}

// A null or differently typed argument keeps the present context data, and passing the same object
// again does not dispose it.
void HeroSkillsLevelUpView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroSkillsLevelUpView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// Copies the prepared texts and images to the widgets and changes no state, so it can be repeated
// whenever the data changes.
void HeroSkillsLevelUpView::onDisplayUI() {
    SCRIPT_HOOK(HeroSkillsLevelUpView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    // The presence of an unlock text decides the lock page, so even an empty text counts as
    // locked.
    if (ui->cLock) ui->cLock->setSelectedIndex(m.m_unLockDesc ? 1 : 0);
    GameTool::setOptionalLabel(ui->txt_title, m.txt_title);
    GameTool::setOptionalLabel(ui->txt_skillDecs, m.txt_skillDecs);
    GameTool::setOptionalLabel(ui->txt_upbefore, m.txt_upbefore);
    GameTool::setOptionalLabel(ui->txt_fashionB, m.txt_fashionB);
    GameTool::setOptionalLabel(ui->txt_upAfter, m.txt_upAfter);
    GameTool::setOptionalLabel(ui->txt_fashionA, m.txt_fashionA);
    GameTool::setOptionalLabel(ui->txt_upCost, m.txt_upCost);
    GameTool::setOptionalLabel(ui->txt_leftNums, m.txt_leftNums);
    GameTool::setOptionalLabel(ui->txt_unlockDesc, m.m_unLockDesc.value_or(""));
    if (ui->loader_skillImage) loadImge(*ui->loader_skillImage, m.skillUrl);
    if (auto* loader = loaderIn(ui->loader_needItem)) loadImge(*loader, m.itemUrl);
}

// With status Yes the request goes out at once. Otherwise, say with 50 of 80, UIMgr is asked about
// the item and cost, and the request follows only if it answers true.
void HeroSkillsLevelUpView::onUpClick() {
    SCRIPT_HOOK(HeroSkillsLevelUpView, onUpClick);
    if (!contextData) return;
    if (contextData->status == Model::CanLvUp::Yes) {
        contextData->UpIntimacySkillReq();
        return;
    }
    // A locked skill's cost is never known: nothing to check, nothing to send.
    if (!contextData->costNum) return;
    auto* windows = vell::ui::UIMgr::getInstance();
    if (windows && windows->hasEngoughItem(contextData->skillExpId, *contextData->costNum, true, {}))
        contextData->UpIntimacySkillReq();
}

// Unbinds both buttons while view() still gives the widgets, then releases the context data after
// the base class is done.
void HeroSkillsLevelUpView::DestroyWindow() {
    SCRIPT_HOOK(HeroSkillsLevelUpView, DestroyWindow);
    if (auto* ui = view()) {
        if (ui->btn_close) unBindButton(*ui->btn_close);
        if (ui->btn_up) unBindButton(*ui->btn_up);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Runs the limited recruitment window and the hero preview it opens. The first model finds the
 * open activity of a given type, subscribes to its data and turns each update into display-ready
 * hero entries, which the view copies into its list. A recruit click goes from the view through a
 * confirmation dialog to the model's request; the reply shows the new hero and refreshes the
 * activity property. The second model gathers one hero's look, level and status. Callbacks hold
 * weak handles, since a button, timer or dialog may call back after its window or data is gone.
 */
#include "game/heroes/LimitedRecruitmentView.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroInfoPanels.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/BagDataMgr.h"
#include "model/CommerceText.h"
#include "model/FigureLoaders.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = LimitedRecruitmentCxtData;

namespace {

// Every dot in the formatted stamp becomes a dash, so the dates of the activity period are written
// with dashes.
std::string minuteText(std::int32_t stamp) {
    return vell::core::StringUtils::replaceAll(
        vell::core::kpUtility::StampToDateTimeStr(std::to_string(stamp)), ".", "-");
}

}  // namespace

// Without an open activity the object is still usable: the fixed labels are set, curActivityId is
// 0, there is no subscription, and the hero list and timer stay unset. The view checks for both.
LimitedRecruitmentCxtData::LimitedRecruitmentCxtData(std::int32_t activityType) {
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfoByType(activityType) : nullptr;
    if (!info)
        DebugTool::LogError("limited recruitment: no open activity of type " + std::to_string(activityType));
    curActivityId = info ? info->id() : 0;
    txt_title = Language::getText("hero_recruit_txt_xszm");
    txt_time = Language::getText("hero_recruit_txt_djs");
    txt_zmdjbz = Language::getText("hero_recruit_txt_zmdjbz");
    txt_tips = Language::getText("hero_recruit_txt_sfdhrc");
    txt_sydj = Language::getText("apprentice_txt_sydj");
    if (!info) return;
    // The property is named after the activity's id, so id 12 listens on "ActivityInfo12". The
    // type passed in serves just to find that id.
    const auto key = "ActivityInfo" + std::to_string(curActivityId);
    activityData = InfoEntry::getProperty(key);
    // The previous value and the flag are ignored; each change is handled as a full rebuild from
    // the current activity.
    addPropertyChange<std::shared_ptr<moraline::ActivityInfo>>(
        key, [this](const std::shared_ptr<moraline::ActivityInfo>&,
                    const std::shared_ptr<moraline::ActivityInfo>& current,
                    bool) { onActivtyDataChange(current); });
}

// Rebuilds the window's content from one activity. A null activity, or one that is not to be
// shown, leaves the earlier content as it was.
void LimitedRecruitmentCxtData::onActivtyDataChange(const std::shared_ptr<moraline::ActivityInfo>& info) {
    SCRIPT_HOOK(LimitedRecruitmentCxtData, onActivtyDataChange, info);
    if (!info || !info->show()) return;
    // The parameters are positional texts: the first is the halo id, the rest are hero ids. "7",
    // "101", "102" gives halo 7 and offers heroes 101 and 102. An unreadable halo is logged and
    // becomes 0, and the heroes are still processed.
    const auto halo = info->param_size() > 0 ? vell::content::parseInt32(info->param(0)) : std::nullopt;
    if (!halo)
        DebugTool::LogError("limited recruitment: activity " + std::to_string(info->id()) + " names no halo");
    haloId = halo.value_or(0);
    curInfo = info;
    if (const auto* type = ActivityDataMgr::getConfig(info->type())) bgImage = vellGameData::bgImage(*type);
    if (const auto* row = HeroDataMgr::getHeroHaloData(haloId)) {
        txt_name = vellGameData::realName(*row);
        txt_addtionLabel = Language::getText(row->key_halo_desc());
    }
    txt_dec = Language::getText("hero_recruit_txt_ms");
    // Cleared before the loop, because the handler runs again on later updates and would otherwise
    // append the same heroes a second time.
    heroDatas.clear();
    auto* heroes = HeroDataMgr::getInstance();
    for (int i = 1; i < info->param_size(); ++i) {
        const auto heroId = vell::content::parseInt32(info->param(i));
        const auto* row = heroId ? HeroDataMgr::getHeroDataT(*heroId) : nullptr;
        // The cost must be exactly two numbers, item id and amount: a list of "5001" and "30"
        // means 30 pieces of item 5001. Any other length or an unreadable part leaves costRead
        // false.
        const auto cost = row ? GameTool::toList(row->need_item()) : std::vector<std::string>{};
        // Plain values rather than optionals: the optimizer cannot follow the checks below.
        std::int32_t costId = 0, costNum = 0;
        bool costRead = false;
        if (cost.size() == 2) {
            const auto id = vell::content::parseInt32(cost[0]);
            const auto num = vell::content::parseInt32(cost[1]);
            costRead = id && num;
            costId = id.value_or(0);
            costNum = num.value_or(0);
        }
        // One bad hero is logged and left out, and the others still appear. Past this check row is
        // not null, which also means heroId holds a value, so both can be dereferenced below.
        if (!row || !costRead) {
            DebugTool::LogError("limited recruitment: offered hero \"" + info->param(i) +
                                "\" has no row or cost");
            continue;
        }
        RecruitmentHeroData entry;
        // A missing resource row leaves the offset at its default, and an unreadable one gives 0;
        // neither drops the hero from the list.
        if (const auto* res = HeroDataMgr::getResConfig(*heroId))
            entry.offset = vell::content::parseInt32(res->ui_offset()).value_or(0);
        entry.heroId = *heroId;
        entry.onlyName = vellGameData::realName(*row);
        // name is the plain name plus the formatted talent value, for the list. onlyName stays
        // without it, for the confirmation dialog.
        entry.name =
            entry.onlyName + commerce::format("hero_recruit_txt_zzz",
                                              {std::to_string(HeroDataMgr::getHeroTalentValue(*heroId))});
        entry.desc = Language::getText(row->key_hero_desc());
        entry.haloNum = commerce::format("hero_recruit_txt_yyghjc", {std::to_string(row->halo_num())});
        entry.heroImg = vellGameData::heroImage(*row);
        const std::int64_t stock = BagDataMgr::getItemNums(costId);
        // Having exactly the cost is enough. With a cost of 30, a stock of 30 gives "30/30" in
        // color 24 and a stock of 29 gives "29/30" in color 6. itemStatus is derived from this
        // same flag, so the text and the item's state agree.
        entry.isAvaliable = stock >= costNum;
        entry.num = std::string("[size=30]") + (entry.isAvaliable ? "[color=24]" : "[color=6]") +
                    std::to_string(stock) + "/" + std::to_string(costNum);
        entry.costId = costId;
        entry.costNum = std::to_string(costNum);
        entry.costIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                              std::to_string(costId));
        entry.detailLabel = Language::getText("hero_recruit_txt_rcxq");
        entry.alreadyLabel = Language::getText("hero_recruit_txt_yzm");
        // Owned heroes are marked Already. Without a hero manager ownership cannot be checked and
        // the hero counts as Can.
        entry.status = heroes && heroes->getHeroById(*heroId) ? RecruitStatus::Already : RecruitStatus::Can;
        entry.itemStatus = entry.isAvaliable ? ItemStatus::Enough : ItemStatus::NoEnough;
        heroDatas.push_back(std::move(entry));
    }
    if (heroDatas.empty())
        DebugTool::LogError("limited recruitment: activity " + std::to_string(info->id()) +
                            " offers no hero");
    // Taken again from the data just processed, so that a recruit request carries the id of the
    // activity on display.
    curActivityId = info->id();
    txt_activityTime = minuteText(info->starttime()) + " - " + minuteText(info->endtime());
    // The end time is widened to 64 bits before the subtraction. The result is negative once the
    // end has passed, and it is handed to the timer as it is.
    const std::int64_t left = static_cast<std::int64_t>(info->endtime()) - vell::core::TimeCounter::now();
    // One timer is kept across updates and just given the new remaining time, so labels already
    // attached to it do not have to move to another timer.
    if (!leftTimer) leftTimer = vell::core::TimeCounter::CreateTimer(left);
    leftTimer->resetTime(left);
    // Comes last, so the redraw finds the list, texts and timer of the same update.
    reDrawUI();
}

// Both parameters travel as text, the hero id in second place. The reply comes back through
// GetActivityRewardResp, and nothing in the model changes before then.
void LimitedRecruitmentCxtData::RecruitHeroReq(std::int32_t curHeroId) {
    SCRIPT_HOOK(LimitedRecruitmentCxtData, RecruitHeroReq, curHeroId);
    moraline::GetActivityRewardReq req;
    req.set_activityid(curActivityId);
    req.add_param("1");
    req.add_param(std::to_string(curHeroId));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

void LimitedRecruitmentCxtData::GetActivityRewardResp(const moraline::GetActivityRewardResp& info) {
    SCRIPT_HOOK(LimitedRecruitmentCxtData, GetActivityRewardResp, info);
    // Any result other than 0 ends here: no hero window and no refresh.
    if (info.ret() != 0) return;
    const auto heroId = info.param_size() > 0 ? vell::content::parseInt32(info.param(0)) : std::nullopt;
    if (!heroId) {
        DebugTool::LogError("limited recruitment: the claim's reply names no hero");
    } else if (auto* ui = vell::ui::UIMgr::getInstance()) {
        showGetNewHeroView(*ui, *heroId, RewardWindowType::LimitHero, nullptr);
    }
    // Runs after a successful claim even if the hero could not be read or shown. activityData is
    // null when the constructor found no activity.
    if (activityData) activityData->freshData();
}

void LimitedRecruitmentCxtData::dispose() {
    SCRIPT_HOOK(LimitedRecruitmentCxtData, dispose);
    // The timer is disposed before the pointer is dropped, because other holders could keep the
    // object itself alive after reset().
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
    heroDatas.clear();
    BaseWindowContextData::dispose();
}

// Extends the base class's table with the handler for the claim's reply, registered under its name
// as text. The table is static, so it is built once and shared by all instances.
const vell::core::MethodTable& LimitedRecruitmentCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("GetActivityRewardResp", &LimitedRecruitmentCxtData::GetActivityRewardResp)});
    return table;
}

void LimitedRecruitmentView::SetWindowId() {
    SCRIPT_HOOK(LimitedRecruitmentView, SetWindowId);
    setID(ViewType::LimitedRecruitment);
}

void LimitedRecruitmentView::InitWindowData() {
    SCRIPT_HOOK(LimitedRecruitmentView, InitWindowData);
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "LimitedRecruitmentView";
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
}

void LimitedRecruitmentView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(LimitedRecruitmentView, ShowWindow, data);
    // The base class runs first; the view and the model are used after it.
    BaseActivityView::ShowWindow(data);
    auto* ui = view();
    if (ui && ui->btn_back) {
        // The button may fire after the window is gone, so the handler holds a weak handle and
        // does nothing once it is empty.
        engine::runtime::Weak<LimitedRecruitmentView> self(this);
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    }
    onDisplayUI();
    // Scrolls after the list has been filled. It is done here and not in onDisplayUI, so a redraw
    // while the window is open does not by itself throw the player back to the first hero.
    if (ui && ui->list_hero && ui->list_hero->scrollPane()) ui->list_hero->scrollPane()->scrollTop();
}

// Writes the model's current values into the controls. It can run repeatedly, so the click
// handlers below are set anew or cleared instead of added.
void LimitedRecruitmentView::onDisplayUI() {
    SCRIPT_HOOK(LimitedRecruitmentView, onDisplayUI);
    auto* ui = view();
    auto* m = model();
    if (!ui || !m) return;
    GameTool::setOptionalLabel(ui->txt_title, m->txt_title);
    GameTool::setOptionalLabel(ui->txt_dec, m->txt_dec);
    GameTool::setOptionalLabel(ui->txt_addtion, m->txt_addtionLabel);
    GameTool::setOptionalLabel(ui->txt_time, m->txt_time);
    if (m->leftTimer && ui->txt_cd) {
        // The timer belongs to the model and can tick after the text field is destroyed; the weak
        // handle turns such a tick into nothing.
        engine::runtime::Weak<engine::ui::TextField> label(ui->txt_cd);
        m->leftTimer->addLabel([label](const std::string& text) {
            if (auto* t = label.get()) t->setText(text);
        });
    }
    GameTool::setOptionalLabel(ui->txt_activityTime, m->txt_activityTime);
    engine::runtime::Weak<LimitedRecruitmentView> self(this);
    // The list gets its own copy of the entries. When an update clears and refills heroDatas, rows
    // still drawn from the earlier copy keep valid data.
    if (ui->list_hero)
        GameTool::setList<Model::RecruitmentHeroData, Bnd::activity::UIrecruitmentItem>(
            *ui->list_hero, std::make_shared<const std::vector<Model::RecruitmentHeroData>>(m->heroDatas),
            [self](int32_t, Bnd::activity::UIrecruitmentItem* item, auto entry) {
                if (!item || !self) return;
                // The enum values serve directly as page indexes of the item's controllers, so the
                // order of RecruitStatus and ItemStatus must match the order of the pages in the
                // UI package.
                if (item->cBtnStatus) item->cBtnStatus->setSelectedIndex(static_cast<int>(entry.status));
                if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(entry.itemStatus));
                GameTool::setOptionalLabel(item->txt_name, entry.name);
                GameTool::setOptionalLabel(item->txt_desc, entry.desc);
                GameTool::setOptionalLabel(item->txt_buff, entry.haloNum);
                GameTool::setOptionalLabel(item->txt_already, entry.alreadyLabel);
                GameTool::setOptionalLabel(item->txt_detail, entry.detailLabel);
                if (auto* portrait = item->heroBtn) {
                    if (auto* loader = loaderIn(portrait->heroImg)) self->loadImge(*loader, entry.heroImg);
                    // The configured offset moves the portrait left from its base position: an
                    // offset of 20 gives x = -107, and -20 gives -67.
                    portrait->setX(-87.0f - static_cast<float>(entry.offset));
                    portrait->setData(entry);
                    const auto heroId = entry.heroId;
                    // A recruitable hero's portrait opens the preview. For an owned hero the
                    // handler is cleared explicitly, because the same item may have been drawn
                    // earlier for another hero and would still open that one.
                    if (entry.status == Model::RecruitStatus::Can)
                        portrait->onClick().set([heroId](engine::ui::EventContext&) {
                            if (auto* windows = vell::ui::UIMgr::getInstance())
                                showLimitedRecruitHeroDetailView(
                                    *windows, heroId,
                                    static_cast<std::int32_t>(RecruitConditionType::LimitRecruit));
                        });
                    else
                        portrait->onClick().clear();
                }
                if (auto* button = item->btn_recruitment) {
                    // Two nested children share one name: the button's "mc_item" is the cost box,
                    // and the box's own "mc_item" is the icon loader. The amount goes into the
                    // box's "title".
                    auto* cost = button->getChild("mc_item");
                    auto* costBox = cost ? Bnd::as<engine::ui::Component>(cost) : nullptr;
                    if (auto* loader = loaderIn(costBox ? costBox->getChild("mc_item") : nullptr))
                        self->loadImge(*loader, entry.costIcon);
                    if (auto* title = costBox ? costBox->getChild("title") : nullptr)
                        if (auto* text = Bnd::as<engine::ui::TextField>(title))
                            GameTool::setTextValue(*text, entry.num);
                    button->setData(entry);
                    // The handler keeps a copy of the entry, so a click is judged by the stock as
                    // it was when the row was drawn.
                    button->onClick().set([self, entry](engine::ui::EventContext&) {
                        if (self) self->onRecruitClick(entry);
                    });
                }
            });
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(m->bgImage);
    // The window's own cost icon is that of the first hero. The return is needed because front()
    // on an empty vector is undefined.
    if (m->heroDatas.empty()) return;
    if (auto* loader = loaderIn(ui->mc_costItem)) loadImge(*loader, m->heroDatas.front().costIcon);
}

void LimitedRecruitmentView::onRecruitClick(const LimitedRecruitmentCxtData::RecruitmentHeroData& entry) {
    SCRIPT_HOOK(LimitedRecruitmentView, onRecruitClick, entry);
    auto* windows = vell::ui::UIMgr::getInstance();
    auto* m = model();
    if (!windows || !m) return;
    // With too few items the click ends in a tip and no request is prepared.
    if (!entry.isAvaliable) {
        windows->showTipBox(m->txt_zmdjbz, nullptr);
        return;
    }
    // The dialog can outlive this window, so its callback holds the model weakly. An expired
    // pointer gives null and nothing is sent. The disposed() check covers a model that another
    // owner still keeps alive after it was disposed.
    std::weak_ptr<vell::ui::BaseWindowContextData> weak = contextData;
    const auto heroId = entry.heroId;
    showSureUseItemVeiw(*windows, entry.costId, entry.costNum, m->txt_sydj, m->txt_tips, entry.onlyName,
                        vell::core::Callback<>([weak, heroId] {
                            auto held = std::dynamic_pointer_cast<Model>(weak.lock());
                            if (held && !held->disposed()) held->RecruitHeroReq(heroId);
                        }));
}

// The order matters: label_yzm has to be set before update(), which copies it into txt_status for
// an owned hero. A given text is applied after update() and replaces whichever status was chosen
// there.
LimitedRecruitHeroDetailCxtData::LimitedRecruitHeroDetailCxtData(std::int32_t heroId,
                                                                 RecruitConditionType condition,
                                                                 std::optional<std::string> descript)
    : heroID(heroId), conditionType(condition) {
    label_yzm = Language::getText("hero_recruit_txt_yzm");
    haloLabel = Language::getText("hero_txt_gh");
    update();
    if (descript) txt_status = commerce::format("hero_recruit_txt_zmtj", {*descript});
}

void LimitedRecruitHeroDetailCxtData::update() {
    SCRIPT_HOOK(LimitedRecruitHeroDetailCxtData, update);
    if (const auto* row = HeroDataMgr::getHeroDataT(heroID)) {
        nameLabel = vellGameData::realName(*row);
        heroImage = vellGameData::heroImage(*row);
        heroImageBg = vellGameData::heroImageBg(*row);
        hummanSound = vellGameData::humanSoundUrl(*row);
    } else {
        // A missing row is logged and leaves name, images and sound as they were; level, status
        // and talents are still filled in.
        DebugTool::LogError("hero preview: hero " + std::to_string(heroID) + " has no row");
    }
    auto* heroes = HeroDataMgr::getInstance();
    // An owned hero shows its real level and the owned label. Any other is previewed at level 1
    // with a text on how to get it.
    if (const auto hero = heroes ? heroes->getHeroById(heroID) : nullptr) {
        level = hero->data.level();
        txt_status = label_yzm;
    } else {
        level = 1;
        auto* bag = BagDataMgr::getInstance();
        // The hero id doubles as an item id here: the text on how to obtain the hero is taken from
        // the item of the same number. Without such an item or its config the format is filled
        // with an empty text.
        const auto item = bag ? bag->getItemData(heroID) : nullptr;
        const auto* config = item ? item->config() : nullptr;
        txt_status =
            commerce::format("hero_recruit_txt_zmtj", {config ? vellGameData::From_desc(*config) : ""});
    }
    // The talents are not stored in this model but published under the key that
    // HeroInfoViewCxtData defines, so opening a preview replaces the value that readers of that
    // key see.
    talentInfo = HeroInfoViewCxtData::TalentEntry::getProperty(HeroInfoViewCxtData::kTalentKey);
    talentInfo->Value(std::make_shared<HeroInfoViewCxtData::HeroTalentInfoCxtData>(
        HeroInfoViewCxtData::HeroTalentInfoCxtData().init(heroID)));
}

// Defined here, where HeroInfoTalentView is a complete type, which unique_ptr needs in order to
// delete it.
LimitedRecruitHeroDetailView::~LimitedRecruitHeroDetailView() = default;

void LimitedRecruitHeroDetailView::SetWindowId() {
    SCRIPT_HOOK(LimitedRecruitHeroDetailView, SetWindowId);
    setID(ViewType::LimitedRecruitHeroDetail);
}

void LimitedRecruitHeroDetailView::InitWindowData() {
    SCRIPT_HOOK(LimitedRecruitHeroDetailView, InitWindowData);
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "LimitedRecruitHeroDetailView";
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
}

void LimitedRecruitHeroDetailView::InitWindow() {
    SCRIPT_HOOK(LimitedRecruitHeroDetailView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The panel is created just when mc_talent really is a talent view. Otherwise talentUI_ stays
    // null, which DestroyWindow allows for.
    if (auto* talent = Bnd::as<Bnd::game::UIHeroTalentView>(ui->mc_talent))
        talentUI_ = std::make_unique<HeroInfoTalentView>(talent);
    engine::runtime::Weak<LimitedRecruitHeroDetailView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
}

void LimitedRecruitHeroDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(LimitedRecruitHeroDetailView, ShowWindow, data);
    auto* ui = view();
    // Data of another type is ignored and the window keeps what it had. Old data is disposed
    // before it is replaced, but not when the same object is passed again, since that would
    // dispose the data about to be shown.
    if (auto typed = std::dynamic_pointer_cast<LimitedRecruitHeroDetailCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // With no data from this call or an earlier one the window is not shown: the base class is not
    // called.
    if (!contextData) return;
    if (ui) {
        const auto& m = *contextData;
        if (ui->txt_name) {
            GameTool::setTextValue(*ui->txt_name, m.nameLabel);
            GameTool::setTextLevel(*ui->txt_name, std::to_string(m.level));
        }
        GameTool::setOptionalLabel(ui->txt_status, m.txt_status);
        if (auto* name = ui->btn_halo ? ui->btn_halo->getChild("txt_name") : nullptr)
            GameTool::setOptionalValue(Bnd::as<engine::ui::TextField>(name), m.haloLabel);
        if (auto* hero = Bnd::as<HeroLoader>(ui->mc_image2)) hero->setData(m.heroID);
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(m.heroImageBg);
        // The hero id becomes item 0 of the window arguments, which is where the opener for
        // ViewType::HeroHalo reads it.
        if (ui->btn_halo) bindButton(*ui->btn_halo, ViewType::HeroHalo, {m.heroID});
        if (!m.hummanSound.empty()) vell::core::AudioMgr::playHuamSound(m.hummanSound);
    }
    // Called with the stored data rather than the parameter, which may be null or of another type,
    // and after the controls have been filled.
    UIWindowBase::ShowWindow(contextData);
}

void LimitedRecruitHeroDetailView::back() {
    SCRIPT_HOOK(LimitedRecruitHeroDetailView, back);
    // The voice line started by ShowWindow is stopped before the window is left, so it does not
    // play on over the next one.
    vell::core::AudioMgr::StopHumanSound();
    UIWindowBase::back();
}

void LimitedRecruitHeroDetailView::DestroyWindow() {
    SCRIPT_HOOK(LimitedRecruitHeroDetailView, DestroyWindow);
    // The hero loader and the talent panel work on the view's controls, so they are released
    // before the base class destroys the window. The data goes last, and resetting the pointers
    // keeps a second call from disposing the panel or the data again.
    auto* ui = view();
    if (auto* hero = ui ? Bnd::as<HeroLoader>(ui->mc_image2) : nullptr) hero->release();
    if (talentUI_) talentUI_->dispose();
    talentUI_.reset();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

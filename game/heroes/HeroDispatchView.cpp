/*
 * Lets the player pick an owned hero for one slot of a building. The model turns the owned heroes
 * into display rows, and the view draws them as two lists, cards and texts, filled from one shared
 * copy. A tap on a card or on the recall button goes back through the model as a request carrying
 * building, slot and hero id. The window stays open until the reply handler, found through the
 * event table, hides it. List callbacks hold the view and model weakly, so a late event finds
 * nothing and does nothing.
 */
#include "game/heroes/HeroDispatchView.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/StreetRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "game/tasks/guide/AIFunctionSys.h"
#include "model/BuildeDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = HeroDispatchViewCxtData;

namespace {

// Numbers must be turned into text by the caller first. Every "{0}" is replaced, so a format
// "{0}/s" with "20" gives "20/s", and a format without the mark comes back unchanged.
std::string formatted(const std::string& format, const std::string& value) {
    return vell::core::StringUtils::replaceAll(format, "{0}", value);
}

}  // namespace

HeroDispatchViewCxtData::HeroDispatchViewCxtData(std::int32_t bId, std::int32_t idx, std::int32_t hId)
    : pos(idx), heroId(hId), buildeId(bId) {
    update();
}

// Rebuilds every text and row from the current hero and building data; the constructor runs it
// once, so a new model is ready to show. The slot's own hero is read first because each row is
// then compared with its figures.
void HeroDispatchViewCxtData::update() {
    SCRIPT_HOOK(HeroDispatchViewCxtData, update);
    title = Language::getText("build_txt_rcpx");
    title2 = Language::getText("build_txt_djtxpqrc");
    txtLabel1 = Language::getText("build_txt_rzrc");
    txtLabel2 = Language::getText("build_txt_rczs");
    txtLabel3 = Language::getText("build_txt_rcjc");
    txtLabel4 = Language::getText("build_txt_jc");
    txtLabel5 = Language::getText("build_txt_zs");
    buttonLabel = Language::getText("build_btn_zh");
    auto* heroes = HeroDataMgr::getInstance();
    // A hero id of 0 stands for an empty slot. That alone decides between filling the slot and
    // replacing its hero.
    type = heroId != 0 ? DispatchType::Instead : DispatchType::New;
    if (type == DispatchType::Instead) {
        const auto current = heroes ? heroes->getHeroById(heroId) : nullptr;
        const auto* row = HeroDataMgr::getHeroDataT(heroId);
        // Clearing first keeps values of an earlier update from surviving when the config row or
        // the owned hero is not found; speed and addtion then stay 0, and the labels below are
        // built from those zeros.
        heroData = {};
        heroData.heroId = heroId;
        if (row) {
            heroData.name = vellGameData::realName(*row);
            heroData.icon = vellGameData::heroIcon(*row);
        }
        if (current) {
            heroData.speed = current->profitSpeed();
            heroData.addtion = current->getAddtion();
        }
        heroData.speedLabel = formatted(txtLabel2, std::to_string(heroData.speed));
        heroData.addtionLabel = txtLabel3 + ":" + std::to_string(heroData.addtion);
        // Replaces the heading set above for an empty slot, so this line has to come after it.
        title2 = Language::getText("build_txt_djtxthpqrc");
    }
    heroList.clear();
    // Leaves an empty list but complete texts, so the window can still be shown without hero data.
    if (!heroes) return;
    auto* shops = BuildeDataMgr::getInstance();
    for (const auto& hero : heroes->getHeroList()) {
        const std::int32_t id = hero->data.heroid();
        // The hero already in the slot is no candidate for replacing itself.
        if (type == DispatchType::Instead && id == heroId) continue;
        HeroItemInfo info;
        // 0 means the hero works in no building, and a null manager is treated the same way. The
        // lookup of the name below relies on this: a non-zero shop proves that shops is not null.
        const std::int32_t shop = shops ? shops->getHeroEntryBuilde(id) : 0;
        if (shop != 0)
            if (const auto* base = shops->getBudilerDataT(shop))
                info.buildeName = vellGameData::realName(*base);
        // One better figure is enough for Up. Against a slot hero with addtion 10 and speed 200, a
        // candidate with 5 and 250 is Up, while one with exactly 10 and 200 is Down. For an empty
        // slot the status stays None.
        if (type == DispatchType::Instead)
            info.status = hero->getAddtion() > heroData.addtion || hero->profitSpeed() > heroData.speed
                              ? Status::Up
                              : Status::Down;
        // The config row may be null; name and thumb then stay empty while the hero is still
        // listed and can be chosen.
        const auto* row = hero->config();
        info.name = row ? vellGameData::realName(*row) : std::string();
        info.addtion = "+" + std::to_string(hero->getAddtion()) + "%";
        info.speed = formatted(txtLabel5, std::to_string(hero->profitSpeed()));
        info.fashionValue = hero->fashionValue();
        info.thumb = row ? vellGameData::heroThumb(*row) : std::string();
        info.qualityIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Quality,
                                                                std::to_string(hero->data.starlevel()));
        info.id = id;
        info.type = shop != 0 ? StatusType::Dispatch : StatusType::None;
        heroList.push_back(std::move(info));
    }
    // Free heroes come before those already placed, because StatusType::None is the smaller value,
    // and within each group the higher fashionValue leads. Free 300, placed 900 and free 500 end
    // up as 500, 300, 900.
    std::sort(heroList.begin(), heroList.end(), [](const HeroItemInfo& a, const HeroItemInfo& b) {
        if (a.type != b.type) return a.type < b.type;
        return a.fashionValue > b.fashionValue;
    });
}

// Serves both choosing and recalling: a hero id fills the slot, and 0, sent by the recall button,
// stands for no hero. Building and slot come from the model, so the caller only supplies the hero.
void HeroDispatchViewCxtData::SendHeroIntoBuildingReq(std::int32_t heroid) {
    SCRIPT_HOOK(HeroDispatchViewCxtData, SendHeroIntoBuildingReq, heroid);
    moraline::SendHeroIntoBuildingReq req;
    req.set_buildingid(buildeId);
    req.set_heroid(heroid);
    req.set_pos(pos);
    sendMsg(ProtoColID::S_SEND_TALENT_INTO_BUILDING, playerID(), &req, true);
}

// Only the arrival of the reply matters here; its content is not read, and neither the rows nor
// the hero data are touched before the window is hidden.
void HeroDispatchViewCxtData::SendHeroIntoBuildingResp(const moraline::SendHeroIntoBuildingResp& result) {
    SCRIPT_HOOK(HeroDispatchViewCxtData, SendHeroIntoBuildingResp, result);
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->HideWindow(ViewType::HeroDispatch);
}

void HeroDispatchViewCxtData::dispose() {
    SCRIPT_HOOK(HeroDispatchViewCxtData, dispose);
    heroList.clear();
    // clear() alone keeps the vector's capacity; this asks for the memory back as well. Lists
    // already drawn are not affected, since they work on their own copy of the rows.
    heroList.shrink_to_fit();
    BaseWindowContextData::dispose();
}

// The handler is registered under its name as a string, so renaming the method means changing the
// string too. The table starts from baseMethods() to keep the inherited handlers, and is built
// once, on the first call.
const vell::core::MethodTable& HeroDispatchViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("SendHeroIntoBuildingResp", &HeroDispatchViewCxtData::SendHeroIntoBuildingResp)});
    return table;
}

void HeroDispatchView::SetWindowId() {
    SCRIPT_HOOK(HeroDispatchView, SetWindowId);
    setID(ViewType::HeroDispatch);
}

void HeroDispatchView::InitWindowData() {
    SCRIPT_HOOK(HeroDispatchView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroDispatchViewUI";
    BasicMotionUIView::InitWindowData();
}

// Data that is null or of another type leaves the present model in place and redraws from it.
// Without a UI or a model the drawing is skipped, but the base class is still called with whatever
// model there is.
void HeroDispatchView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroDispatchView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) {
        // The comparison matters when the same model is shown again: disposing it would empty the
        // very rows about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = view();
    if (ui && contextData) {
        const auto& m = *contextData;
        // The callbacks below outlive this call. Weak references keep them from prolonging the
        // life of the view or the model, and each callback checks them before use.
        engine::runtime::Weak<HeroDispatchView> self(this);
        std::weak_ptr<Model> model = contextData;
        // The enum value is the controller page itself, Instead 0 and New 1, so renumbering
        // DispatchType would switch the wrong page. The card and row statuses further down are
        // used in the same way.
        if (ui->status) ui->status->setSelectedIndex(static_cast<int>(m.type));
        if (ui->mc_title)
            if (auto* text = Bnd::child<engine::ui::TextField>(ui->mc_title, "txt_title"))
                text->setText(m.title);
        GameTool::setOptionalValue(ui->txt_title, m.title2);
        if (ui->txt_label3) ui->txt_label3->setVisible(false);
        if (m.type == Model::DispatchType::Instead) {
            if (ui->mc_item)
                if (auto* l = Bnd::child<engine::ui::Loader>(ui->mc_item, "loader_img"))
                    loadImge(*l, m.heroData.icon);
            if (ui->txt_label1) {
                GameTool::setTextLabel(*ui->txt_label1, m.txtLabel1);
                GameTool::setTextValue(*ui->txt_label1, m.heroData.name);
            }
            GameTool::setOptionalValue(ui->txt_label2, m.heroData.speedLabel);
            if (ui->btn_calllback) {
                ui->btn_calllback->setTitle(m.buttonLabel);
                bindButton(*ui->btn_calllback, [model] {
                    if (auto mm = model.lock()) mm->SendHeroIntoBuildingReq(0);
                });
            }
        }
        // Showing the window again runs this method again; the flag keeps the scroll listener from
        // being added a second time, while texts and lists are refilled on every call.
        if (!shownOnce_) {
            shownOnce_ = true;
            if (ui->btn_close)
                bindButton(*ui->btn_close, [] {
                    if (auto* mgr = vell::ui::UIMgr::getInstance()) mgr->HideWindow(ViewType::HeroDispatch);
                });
            if (ui->list_card)
                scrolled_ =
                    ui->list_card->on(engine::ui::events::kScroll).add([self](engine::ui::EventContext&) {
                        auto* w = self.get();
                        auto* u = w ? w->view() : nullptr;
                        if (!u || !u->list_card || !u->list_txt || !u->list_card->scrollPane() ||
                            !u->list_txt->scrollPane())
                            return;
                        // The text list follows the card list, so a text row stays level with its
                        // card. The coupling runs one way: scrolling the texts does not move the
                        // cards.
                        u->list_txt->scrollPane()->setPosY(u->list_card->scrollPane()->posY());
                    });
        }
        // Both lists read this one immutable copy, so index i means the same hero in each, and a
        // later update or dispose of the model cannot change rows under the renderers.
        auto cells = std::make_shared<const std::vector<Info>>(m.heroList);
        if (ui->list_card)
            GameTool::setList<Info, Bnd::common::UIHeroDispatchCard>(
                *ui->list_card, cells,
                [self, model](int32_t i, Bnd::common::UIHeroDispatchCard* card, auto info) {
                    if (!card || !self) return;
                    if (card->status) card->status->setSelectedIndex(static_cast<int>(info.status));
                    if (card->cType) card->cType->setSelectedIndex(static_cast<int>(info.type));
                    // getButton finds a card by this name, so it has to remain the plain decimal
                    // index.
                    card->setName(std::to_string(i));
                    if (auto* thumb = card->mc_heroThumb) {
                        if (thumb->cType) thumb->cType->setSelectedIndex(0);
                        if (thumb->loader_img) self->loadImge(*thumb->loader_img, info.thumb);
                    }
                    if (card->mc_heroQuality && card->mc_heroQuality->loader_img)
                        self->loadImge(*card->mc_heroQuality->loader_img, info.qualityIcon);
                    card->setData(info);
                    // The handler gets the id alone, not a reference to info, which belongs to the
                    // renderer call.
                    const std::int32_t id = info.id;
                    card->onClick().set([model, id](engine::ui::EventContext&) {
                        if (auto mm = model.lock()) mm->SendHeroIntoBuildingReq(id);
                    });
                    if (card->addBg) card->addBg->setVisible(false);
                });
        if (ui->list_txt) {
            GameTool::setList<Info, Bnd::common::UIHeroDispatchCardText>(
                *ui->list_txt, cells, [](int32_t, Bnd::common::UIHeroDispatchCardText* row, auto info) {
                    if (!row) return;
                    // The income reads green where the hero would raise the slot's, red where not.
                    if (row->status) row->status->setSelectedIndex(static_cast<int>(info.status));
                    GameTool::setOptionalValue(row->txt_budilerName, info.buildeName);
                    GameTool::setOptionalValue(row->txt_name, info.name);
                    if (row->txt_value1) row->txt_value1->setVisible(false);
                    GameTool::setOptionalValue(row->txt_value2, info.speed);
                });
            if (ui->list_txt->scrollPane()) ui->list_txt->scrollPane()->scrollTop();
        }
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void HeroDispatchView::onHeroItemClick(engine::ui::EventContext& context) {
    SCRIPT_HOOK(HeroDispatchView, onHeroItemClick, context);
    auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
    if (!item || !*item || !contextData) return;
    if (const auto* info = std::any_cast<Info>(&(*item)->data()))
        contextData->SendHeroIntoBuildingReq(info->id);
}

// Resolves a guide target to a card. Names without "hero" go to the base class; for "hero3" the
// word is cut out and the remaining "3" is looked up as the name a card got when drawn. A name
// containing "ai:" is passed whole to parseAI, which supplies the index instead. A null result
// means that no index could be read or that the list is not there.
engine::ui::UiObject* HeroDispatchView::getButton(const std::string& name) const {
    SCRIPT_HOOK(HeroDispatchView, getButton, name);
    if (name.find("hero") == std::string::npos) return BasicMotionUIView::getButton(name);
    std::string rest = name;
    rest.erase(rest.find("hero"), 4);
    const auto index = name.find("ai:") != std::string::npos ? std::optional(ai::AIFunctionSys::parseAI(name))
                                                             : vell::content::parseInt32(rest);
    if (!index) {
        vell::core::DebugTool::LogError("HeroDispatchView: guide target \"" + name + "\" names no card");
        return nullptr;
    }
    auto* ui = view();
    return ui && ui->list_card ? ui->list_card->getChild(std::to_string(*index)) : nullptr;
}

// Goes from the outside in: first the scroll subscription, then the list contents while view() can
// still reach them, then the base teardown, and the model last.
void HeroDispatchView::DestroyWindow() {
    SCRIPT_HOOK(HeroDispatchView, DestroyWindow);
    scrolled_ = {};
    if (auto* ui = view()) {
        if (ui->list_card) ui->list_card->onClickItem().clear();
        for (auto* list : {ui->list_card, ui->list_txt})
            if (list) list->removeChildrenToPool();
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

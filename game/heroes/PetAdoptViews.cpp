/*
 * Fills and draws the rare pet adoption dialog and the pet handbook. Each model builds its rows
 * from the TC_PET table into a new shared vector, and its view passes that vector to a virtual
 * list. An adoption request goes out through sendMsg; the reply comes back to the model by method
 * name, and a successful one opens the new pet window and rebuilds the rows. ShowWindow must set
 * the click handler before the rows are drawn, since the rows take copies of it. Closing the
 * adoption dialog fires UpdateRarePet, which makes the rare pet room refresh.
 */
#include "game/heroes/PetAdoptViews.h"

#include "content/ProtoDatabase.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/UIEvent.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/PetDataMgr.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// The rows of one pet kind, in table order.
std::vector<const vellGameData::TC_PET*> rowsOf(PetType type) {
    // The result points into the loaded table and owns nothing, so callers use it at once and keep
    // only ids and parsed cards.
    std::vector<const vellGameData::TC_PET*> out;
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_PET>();
    // With no table loaded the list is empty, which the adoption dialog shows as its empty state.
    if (!rows) return out;
    for (const auto& row : *rows)
        if (row.pet_type() == static_cast<std::int32_t>(type)) out.push_back(&row);
    return out;
}

void loadInto(vell::ui::UIWindowBase& window, engine::ui::UiObject* holder, const std::string& url) {
    // A null holder, one of another type or one without a loader is skipped quietly, so a layout
    // lacking the icon still works.
    auto* item = holder ? Bnd::as<Bnd::common::UIItemMc>(holder) : nullptr;
    if (item && item->loader_img) window.loadImge(*item->loader_img, url);
}

void loadPetImage(vell::ui::UIWindowBase& window, engine::ui::UiObject* holder, const PetCxtData& card) {
    auto* pet = holder ? Bnd::as<Bnd::common::UIPetLoader>(holder) : nullptr;
    if (!pet) return;
    if (pet->loader_img) window.loadImge(*pet->loader_img, card.image);
    // Page 0 is for a pet the player has and page 1 for one they do not.
    if (pet->Color) pet->Color->setSelectedIndex(card.have ? 0 : 1);
}

// Shared by both reply handlers, which call it only once ret is known to be 0.
void showNewPet(const moraline::AdoptRarePetResp& resp) {
    if (auto* windows = vell::ui::UIMgr::getInstance()) showGetNewPet(*windows, resp.addpet().petno());
}

}  // namespace

void PetAdoptCxtData::initData() {
    SCRIPT_HOOK(PetAdoptCxtData, initData);
    BaseWindowContextData::initData();
    title = Language::getText("pet_txt_lyxycw");
    buttonLabel = Language::getText("pet_btn_ly");
    label1 = Language::getText("txt_pinji");
    label2 = Language::getText("txt_shishangli");
    descript = Language::getText("pet_txt_zwxycwsp");
    // Runs last because it ends in a redraw, and the texts above must be in place by then.
    updata();
}

void PetAdoptCxtData::updata() {
    SCRIPT_HOOK(PetAdoptCxtData, updata);
    // The rows go into a new vector that replaces the old one at the end, so a list still holding
    // the old pointer does not see its rows change halfway through.
    auto list = std::make_shared<std::vector<AdoptData>>();
    for (const auto* row : rowsOf(PetType::Rare)) {
        auto cost = NeedItemCxtData::parse(vellGameData::getNeedItem(*row, 0));
        // The count is compared as text: "0" or an empty count drops the pet, while "2" keeps it
        // whatever its status. That is why onRecruitClick still has to deal with NoEnough.
        if (cost.itemNums.empty() || cost.itemNums == "0") continue;
        // The table's pet_id becomes petNo, the number that the adoption request later sends.
        list->push_back(
            {row->pet_id(), PetCxtData::parse(static_cast<std::int32_t>(row->pet_id())), std::move(cost)});
    }
    adoptList = std::move(list);
    reDrawUI();
}

void PetAdoptCxtData::AdoptRarePetReq(std::int32_t petNo) {
    SCRIPT_HOOK(PetAdoptCxtData, AdoptRarePetReq, petNo);
    moraline::AdoptRarePetReq req;
    req.set_petno(petNo);
    sendMsg(ProtoColID::S_RECRUIT_PET, playerID(), &req, true);
}

void PetAdoptCxtData::AdoptRarePetResp(const moraline::AdoptRarePetResp& resp) {
    SCRIPT_HOOK(PetAdoptCxtData, AdoptRarePetResp, resp);
    // A refused adoption leaves the list as it is.
    if (resp.ret() != 0) return;
    showNewPet(resp);
    // Costs are parsed again, so a pet whose item count has dropped to zero leaves the list.
    updata();
}

void PetAdoptCxtData::dispose() {
    SCRIPT_HOOK(PetAdoptCxtData, dispose);
    // Replaced by an empty vector rather than null, because onDisplayUI calls empty() on it
    // without a check.
    adoptList = std::make_shared<std::vector<AdoptData>>();
    BaseWindowContextData::dispose();
}

const vell::core::MethodTable& PetAdoptCxtData::eventMethods() const {
    // Built once and shared by all instances. It starts from the base methods so that those stay
    // reachable, and the string is the name under which the handler is found.
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("AdoptRarePetResp", &PetAdoptCxtData::AdoptRarePetResp)});
    return table;
}

void PetAdoptUIView::SetWindowId() {
    SCRIPT_HOOK(PetAdoptUIView, SetWindowId);
    setID(ViewType::PetAdopt);
}

void PetAdoptUIView::InitWindowData() {
    SCRIPT_HOOK(PetAdoptUIView, InitWindowData);
    resURL = "bnd/pet";
    packageName = "pet";
    componentName = "PetAdoptUI";
    BasicMotionUIView::InitWindowData();
}

void PetAdoptUIView::InitWindow() {
    SCRIPT_HOOK(PetAdoptUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    // The closure is kept by the button, so it holds the view weakly and checks it before use.
    engine::runtime::Weak<PetAdoptUIView> self(this);
    if (auto* ui = getUI<Bnd::pet::UIPetAdoptUI>(); ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            // RarePetCottageCxtData listens for this event and rebuilds its slots, so newly
            // adopted pets show up in the room once the dialog closes.
            vell::core::Event::fireIn(toString(UIEvent::UpdateRarePet), {});
            if (self) self->hide();
        });
}

void PetAdoptUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetAdoptUIView, ShowWindow, data);
    // A null or foreign model fails the cast and leaves the current contextData in use.
    if (auto model = std::dynamic_pointer_cast<PetAdoptCxtData>(data)) {
        // Only a different model is disposed. Disposing the same one on a second ShowWindow would
        // empty its list just before it is drawn.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    engine::runtime::Weak<PetAdoptUIView> self(this);
    // The handler finds its row in the data that onRenderItem stored on the button. The pointer
    // form of any_cast gives null rather than throwing when the sender carries another type, so
    // the stored type must be exactly AdoptData.
    EventRecruitClick = [self](engine::ui::EventContext& e) {
        const auto* row = e.sender ? std::any_cast<PetAdoptCxtData::AdoptData>(&e.sender->data()) : nullptr;
        if (self && row) self->onRecruitClick(*row);
    };
    auto* ui = getUI<Bnd::pet::UIPetAdoptUI>();
    if (ui && contextData) GameTool::setOptionalLabel(ui->txt_title, contextData->title);
    // Passes the kept contextData rather than the argument, so the base gets the model this view
    // really draws.
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void PetAdoptUIView::onDisplayUI() {
    SCRIPT_HOOK(PetAdoptUIView, onDisplayUI);
    auto* ui = getUI<Bnd::pet::UIPetAdoptUI>();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_descript, contextData->descript);
    // Page 1 is the empty state and page 0 the list.
    if (ui->cStatus) ui->cStatus->setSelectedIndex(contextData->adoptList->empty() ? 1 : 0);
    engine::runtime::Weak<PetAdoptUIView> self(this);
    // A virtual list calls back later, as rows scroll into view, hence the weak reference in the
    // callback.
    if (ui->list)
        GameTool::setVirtualList<PetAdoptCxtData::AdoptData, Bnd::pet::UIPetAdoptItem>(
            *ui->list, contextData->adoptList,
            [self](std::int32_t index, Bnd::pet::UIPetAdoptItem* row, PetAdoptCxtData::AdoptData data) {
                if (self) self->onRenderItem(index, row, data);
            });
}

void PetAdoptUIView::onRenderItem(std::int32_t index, Bnd::pet::UIPetAdoptItem* row,
                                  const PetAdoptCxtData::AdoptData& data) {
    SCRIPT_HOOK(PetAdoptUIView, onRenderItem, index, row, data);
    if (!row || !contextData) return;
    const auto& pet = data.petData;
    if (row->txt_level2) row->txt_level2->setText(pet.level);
    GameTool::setOptionalValue(row->txt_name, pet.name);
    if (row->txt_fashion1) {
        // A value of "-1" means there is nothing to show. Visibility is set both ways on each pass
        // because a virtual list reuses row objects, and a row hidden for one pet must come back
        // for the next.
        row->txt_fashion1->setVisible(pet.addtion != "-1");
        GameTool::setTextValue(*row->txt_fashion1, pet.addtion);
        GameTool::setTextLabel(*row->txt_fashion1, contextData->label2);
    }
    if (row->txt_fashion2) {
        row->txt_fashion2->setVisible(pet.percent != "-1");
        GameTool::setTextLabel(*row->txt_fashion2, contextData->label2);
        GameTool::setTextValue(*row->txt_fashion2, pet.percent);
    }
    if (auto* label = row->btn_recruit ? row->btn_recruit->as<engine::ui::Label>() : nullptr)
        if (auto* text = label->titleField()) GameTool::setTextLabel(*text, contextData->buttonLabel);
    loadPetImage(*this, row->mc_img, pet);
    if (row->btn_recruit) {
        // This is the copy of the row that the handler from ShowWindow reads back on a click.
        row->btn_recruit->setData(data);
        auto click = EventRecruitClick;
        // Uses set, which replaces the earlier handler; adding one at each render would make a
        // reused row send several requests for one click.
        row->btn_recruit->onClick().set([click](engine::ui::EventContext& e) {
            if (click) click(e);
        });
    }
    // The enum's number is used directly as the page index, so the order of ItemStatus and the
    // pages of this controller must stay in step.
    if (row->cStatus) row->cStatus->setSelectedIndex(static_cast<int>(data.needItemData.status));
    GameTool::setOptionalLabel(row->txt_num, data.needItemData.numLabel);
    loadInto(*this, row->mc_item, data.needItemData.icon);
}

void PetAdoptUIView::onRecruitClick(const PetAdoptCxtData::AdoptData& data) {
    SCRIPT_HOOK(PetAdoptUIView, onRecruitClick, data);
    if (!contextData) return;
    // The status dates from when the row was built, so a short row is checked again through the
    // window manager. If that check passes, the request still goes out; if it fails, nothing is
    // sent. Rows with any other status go straight to the request.
    if (data.needItemData.status == ItemStatus::NoEnough) {
        auto* windows = vell::ui::UIMgr::getInstance();
        if (!windows ||
            !windows->hasEngoughItem(data.needItemData.itemId, data.needItemData.needNum, true, {}))
            return;
    }
    contextData->AdoptRarePetReq(data.petNo);
}

void PetAdoptUIView::DestroyWindow() {
    SCRIPT_HOOK(PetAdoptUIView, DestroyWindow);
    // The handler and the rows are cleared before the base tears the window down, while the UI
    // component can still be reached. The model is disposed last, after the rows that were drawn
    // from it are gone.
    EventRecruitClick = nullptr;
    if (auto* ui = getUI<Bnd::pet::UIPetAdoptUI>(); ui && ui->list) ui->list->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void PetIllustratedCxtData::initData() {
    SCRIPT_HOOK(PetIllustratedCxtData, initData);
    BaseWindowContextData::initData();
    title = Language::getText("pet_txt_cwtj");
    subTile1 = Language::getText("pet_txt_ptcw");
    subTile2 = Language::getText("pet_txt_xycw");
    // Runs after the subtitles are set, because they are copied into the heading lines.
    updata();
}

void PetIllustratedCxtData::updata() {
    SCRIPT_HOOK(PetIllustratedCxtData, updata);
    auto lines = std::make_shared<std::vector<IllustrateData>>();
    // Adds a heading line, then the pets in lines of three, with a shorter last line for the rest.
    // Seven pets give the heading and lines of 3, 3 and 1, four lines in all; a kind without pets
    // still gets its heading.
    const auto addSet = [&lines](const std::string& heading, PetType type) {
        lines->push_back({IllustrateType::None, heading, {}});
        IllustrateData group{IllustrateType::Pet, {}, {}};
        for (const auto* row : rowsOf(type)) {
            group.list.push_back(PetCxtData::parse(static_cast<std::int32_t>(row->pet_id())));
            if (group.list.size() == 3) {
                // Pushes a copy, so the group can be cleared and filled again with its type kept.
                lines->push_back(group);
                group.list.clear();
            }
        }
        // Skipped when the count divides evenly by three; otherwise six pets would end in a blank
        // third line.
        if (!group.list.empty()) lines->push_back(group);
    };
    addSet(subTile1, PetType::Normal);
    addSet(subTile2, PetType::Rare);
    // Swapped in only when both kinds are complete.
    listData = std::move(lines);
}

void PetIllustratedCxtData::AdoptRarePetReq(std::int32_t id) {
    SCRIPT_HOOK(PetIllustratedCxtData, AdoptRarePetReq, id);
    moraline::AdoptRarePetReq req;
    req.set_petno(id);
    sendMsg(ProtoColID::S_RECRUIT_PET, playerID(), &req, true);
}

void PetIllustratedCxtData::AdoptRarePetResp(const moraline::AdoptRarePetResp& msg) {
    SCRIPT_HOOK(PetIllustratedCxtData, AdoptRarePetResp, msg);
    if (msg.ret() != 0) return;
    showNewPet(msg);
    updata();
}

void PetIllustratedCxtData::dispose() {
    SCRIPT_HOOK(PetIllustratedCxtData, dispose);
    // Kept non-null for onDisplayUI, which passes it on unchecked.
    listData = std::make_shared<std::vector<IllustrateData>>();
    BaseWindowContextData::dispose();
}

const vell::core::MethodTable& PetIllustratedCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("AdoptRarePetResp", &PetIllustratedCxtData::AdoptRarePetResp)});
    return table;
}

void PetIllustratedUIView::SetWindowId() {
    SCRIPT_HOOK(PetIllustratedUIView, SetWindowId);
    setID(ViewType::PetIllustrate);
}

void PetIllustratedUIView::InitWindowData() {
    SCRIPT_HOOK(PetIllustratedUIView, InitWindowData);
    resURL = "bnd/pet";
    packageName = "pet";
    componentName = "PetIllustratedUI";
    BasicMotionUIView::InitWindowData();
}

void PetIllustratedUIView::InitWindow() {
    SCRIPT_HOOK(PetIllustratedUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    engine::runtime::Weak<PetIllustratedUIView> self(this);
    if (auto* ui = getUI<Bnd::pet::UIPetIllustratedUI>(); ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
}

void PetIllustratedUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetIllustratedUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<PetIllustratedCxtData>(data)) {
        // Showing the same model again must not dispose it, or the handbook would open without
        // lines.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::pet::UIPetIllustratedUI>();
    if (ui && contextData) GameTool::setOptionalLabel(ui->txt_title, contextData->title);
    petClick = [](engine::ui::EventContext& e) {
        // The event carries the clicked object, and that object carries its card, so two casts are
        // needed. The handler captures nothing of the view and therefore needs no weak reference.
        auto* item = std::any_cast<engine::ui::UiObject*>(&e.data);
        const auto* card = item && *item ? std::any_cast<PetCxtData>(&(*item)->data()) : nullptr;
        // Only pets the player has open the detail window; clicks on the others do nothing.
        if (!card || !card->have) return;
        if (auto* windows = vell::ui::UIMgr::getInstance()) showPetDetail(*windows, card->petNo);
    };
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void PetIllustratedUIView::onDisplayUI() {
    SCRIPT_HOOK(PetIllustratedUIView, onDisplayUI);
    auto* ui = getUI<Bnd::pet::UIPetIllustratedUI>();
    if (!ui || !ui->list_pet || !contextData) return;
    engine::runtime::Weak<PetIllustratedUIView> self(this);
    GameTool::setVirtualList<PetIllustratedCxtData::IllustrateData, Bnd::pet::UIPetIllustratedLineItem>(
        *ui->list_pet, contextData->listData,
        [self](std::int32_t, Bnd::pet::UIPetIllustratedLineItem* line,
               PetIllustratedCxtData::IllustrateData data) {
            if (!line || !self) return;
            // IllustrateType doubles as the page number: 0 for a line of pets, 1 for a heading.
            if (line->cType) line->cType->setSelectedIndex(static_cast<int>(data.type));
            if (data.type == PetIllustratedCxtData::IllustrateType::None) {
                GameTool::setOptionalValue(line->txt_title, data.title);
                // The line object may have shown pets before it was reused, so its inner list is
                // emptied for a heading.
                if (line->list) line->list->setNumItems(0);
                return;
            }
            if (!line->list) return;
            // The inner list gets its own shared copy of the cards, because data is a parameter
            // that ends with this callback.
            GameTool::setList<PetCxtData, Bnd::pet::UIPetIllustratedtItem>(
                *line->list, std::make_shared<const std::vector<PetCxtData>>(data.list),
                [self](std::int32_t, Bnd::pet::UIPetIllustratedtItem* pet, PetCxtData card) {
                    if (!pet || !self) return;
                    // The page is the type's number less one, so a type numbered 1 shows page 0.
                    if (pet->cType) pet->cType->setSelectedIndex(static_cast<int>(card.type) - 1);
                    loadPetImage(*self.get(), pet->mc_img, card);
                    if (card.type == PetType::Normal) {
                        if (pet->txt_level1) GameTool::setTextLevel(*pet->txt_level1, card.level);
                    } else if (pet->txt_level2) {
                        pet->txt_level2->setText(card.level);
                    }
                    // petClick reads this back and expects exactly a PetCxtData.
                    pet->setData(card);
                });
            // Copied at render time, so a petClick assigned later would not reach lines already
            // drawn.
            auto click = self->petClick;
            line->list->onClickItem().set([click](engine::ui::EventContext& e) {
                if (click) click(e);
            });
        });
}

void PetIllustratedUIView::DestroyWindow() {
    SCRIPT_HOOK(PetIllustratedUIView, DestroyWindow);
    // Later renders then copy an empty handler, which the click check tolerates.
    petClick = nullptr;
    if (auto* ui = getUI<Bnd::pet::UIPetIllustratedUI>(); ui && ui->list_pet) ui->list_pet->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

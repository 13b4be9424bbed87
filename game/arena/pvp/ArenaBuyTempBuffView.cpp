/*
 * Runs the dialog that sells a temporary bonus during an arena round. The model listens to the
 * round data, joins each offer with the config tables to make a display row, and asks for a
 * redraw. A click on a row goes through onBuyBuffClick to buyBuffReq, which notes the bonus kind
 * and sends the request; buyBuffResp takes the answer, and onBatchUpdate then plays the matching
 * effect or closes at once on a refusal. The dialog ends through close(), which destroys the
 * window, then calls the model's callback and disposes it.
 */
#include "game/arena/pvp/ArenaBuyTempBuffView.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ArenaRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_PVP_STREET_BUFF.pb.h"
#include "content/tables/TC_PVP_STREET_BUFF_TYPE.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/tasks/WindowRecord.h"
#include "model/ArenaText.h"
#include "model/BagDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using Row = ArenaBuyTempBuffViewCxtData::BuyBuffItemCxtData;
using EffectType = ArenaBuyTempBuffViewCxtData::EffectType;
using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;

namespace {

// Null is passed through: a missing frame, a frame that is not a component, or one with no
// loader_img child gives null, and the callers then skip the image.
engine::ui::Loader* loaderIn(engine::ui::UiObject* frame) {
    auto* holder = frame ? Bnd::as<engine::ui::Component>(frame) : nullptr;
    return holder ? Bnd::child<engine::ui::Loader>(holder, "loader_img") : nullptr;
}

// Offers are matched on type and level together, while the offer id is the key for the price
// table. Returns a pointer into the loaded table, or null if the table is absent or no row fits.
const vellGameData::TC_PVP_STREET_BUFF_TYPE* typeRowOf(const moraline::BuffItemData& offer) {
    const auto* table =
        vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_PVP_STREET_BUFF_TYPE>();
    if (!table) return nullptr;
    for (const auto& row : *table)
        if (row.type() == offer.type() && row.level() == offer.level()) return &row;
    return nullptr;
}

}  // namespace

const vell::core::MethodTable& ArenaBuyTempBuffViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once on first use and shared by all instances. The response handler is reached through
    // the name entered here, so the name and the method must stay paired.
    static const vell::core::MethodTable table(
        baseMethods(), {method("buyBuffResp", &ArenaBuyTempBuffViewCxtData::buyBuffResp)});
    return table;
}

void ArenaBuyTempBuffViewCxtData::initData() {
    SCRIPT_HOOK(ArenaBuyTempBuffViewCxtData, initData);
    showWindow = WindowRecord::getValue(WindowRecord::WindowType::ArenaBuyBuff);
    title = Language::getText("street_txt_lszy");
    attackLabel = Language::getText("street_txt_gjjc");
    criptLabel = Language::getText("street_txt_bjshjc");
    subTitle = Language::getText("street_txt_gmlszy");
    descriptLabel = Language::getText("street_txt_bzzdtc");
    // Registered after the texts are set, so a redraw set off by the handler finds them filled.
    addPropertyChange<std::shared_ptr<moraline::EnterRoundData>>(
        std::string(ArenaDataMgr::ARENA_ROUND_PLAYER_DATA),
        [this](const auto& last, const auto& current, bool first) {
            onArenRoundDataChange(last, current, first);
        });
}

void ArenaBuyTempBuffViewCxtData::onArenRoundDataChange(
    const std::shared_ptr<moraline::EnterRoundData>& lastValue,
    const std::shared_ptr<moraline::EnterRoundData>& currentValue, bool isFirst) {
    SCRIPT_HOOK(ArenaBuyTempBuffViewCxtData, onArenRoundDataChange, lastValue, currentValue, isFirst);
    // A null state keeps the rows and health of the last non-null one.
    if (!currentValue) return;
    dataList.clear();
    const auto& hero = currentValue->attackerherodata();
    const auto health = arena::health("ArenaHeroDataMsg", hero.curblood(), hero.totalblood());
    hpLabel = std::to_string(health.left);
    hpMaxLabel = std::to_string(health.total);
    hpProgress = arena::fraction(health.left, health.total);
    std::tie(attackValue, criptValue) = arena::bonusTexts(hero);
    const auto& offers = currentValue->buffstore().data();
    // Worked out over all offers before the loop, including those skipped later: one bought offer
    // hides the buy button on each row. With no offers the result is true.
    const bool visible = std::none_of(offers.begin(), offers.end(), [](const auto& b) { return b.buy(); });
    auto& db = vell::content::ProtoDatabase::getInstance();
    for (const auto& offer : offers) {
        // Two tables describe an offer: type and level lead to the name, text and icon, while the
        // id leads to the price, which must be exactly two numbers, item id and amount.
        const auto* typeRow = typeRowOf(offer);
        const auto* priceRow = db.GetTypeAndId<vellGameData::TC_PVP_STREET_BUFF>(offer.id());
        const auto price = priceRow ? GameTool::toIntList(priceRow->need_item()) : std::nullopt;
        if (!typeRow || !price || price->size() != 2) {
            // An offer the tables cannot describe is left out.
            DebugTool::LogError("ArenaBuyTempBuffView: no type row or two-number price for buff offer " +
                                std::to_string(offer.id()));
            continue;
        }
        // A negative bonus is no offer.
        const auto bonus = arena::bonusOf("BuffItemData.addition", offer.addition());
        if (!bonus) continue;
        const std::int32_t priceItem = (*price)[0];
        const auto* item = BagDataMgr::getConfig(priceItem);
        Row row;
        row.itemIcon = item ? vellGameData::itemIcon(*item) : std::string();
        row.buffImage =
            vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ArenaBuffIcon, typeRow->icon());
        row.itemNums = "[color=12][size=28]" + std::to_string((*price)[1]);
        // A price of {3, 50} puts 50 on the button and makes the header show how many of item 3
        // the bag holds. Offers priced in item 1 leave the header alone, and if several others
        // differ, the last one processed wins.
        if (priceItem != 1) {
            currentItemNums = BagDataMgr::getItemNums(priceItem);
            itemIcon = row.itemIcon;
        }
        row.name = vellGameData::realName(*typeRow);
        // The bonus comes in hundredths and is printed without trailing zeros: 1250 gives "12.5"
        // and 500 gives "5".
        const std::vector<std::string> args{fmt::format("{:.7g}", static_cast<float>(*bonus) / 100.0f)};
        row.descript = vell::core::StringUtils::toRexText(vellGameData::addtionDes(*typeRow), args, "");
        row.isBuy = offer.buy();
        // A missing item or a negative quality gives 0, as the value becomes a controller page
        // index in onRenderItem.
        row.quality = item ? std::max(0, item->quality()) : 0;
        row.id = offer.id();
        row.visible = visible;
        row.type = static_cast<EffectType>(typeRow->type());
        dataList.push_back(std::move(row));
    }
    reDrawUI();
}

void ArenaBuyTempBuffViewCxtData::buyBuffReq(std::int32_t id, EffectType type) {
    SCRIPT_HOOK(ArenaBuyTempBuffViewCxtData, buyBuffReq, id, type);
    // Remembered before sending because the response handler reads just the result code, and
    // onBatchUpdate needs the kind to choose the effect. Clearing refused drops the outcome of an
    // earlier attempt.
    effectType = type;
    refused = false;
    moraline::buyBuffReq req;
    req.set_id(id);
    sendMsg(ProtoColID::S_ARENA_BUY_BUFF, &req, true);
}

void ArenaBuyTempBuffViewCxtData::buyBuffResp(const moraline::buyBuffResp& info) {
    SCRIPT_HOOK(ArenaBuyTempBuffViewCxtData, buyBuffResp, info);
    // Any non-zero code counts as a refusal. It is set before batchUpdate, since onBatchUpdate
    // branches on it.
    refused = info.ret() != 0;
    batchUpdate();
}

void ArenaBuyTempBuffViewCxtData::dispose() {
    SCRIPT_HOOK(ArenaBuyTempBuffViewCxtData, dispose);
    BaseWindowContextData::dispose();
    dataList.clear();
}

void ArenaBuyTempBuffView::SetWindowId() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, SetWindowId);
    setID(vell::ui::ViewType::ArenaBuyBuff);
}

void ArenaBuyTempBuffView::InitWindowData() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "ArenaBuyBuffView";
    BasicMotionUIView::InitWindowData();
}

void ArenaBuyTempBuffView::InitWindow() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<ArenaBuyTempBuffView> self(this);
    // Goes through close() rather than a plain hide, so that the model's callback and dispose also
    // run.
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->close();
        });
    if (ui->btn_option) {
        // Added after the button's own toggle, so the stored flag is the new state.
        optionClick_ = ui->btn_option->onClick().add([self](engine::ui::EventContext&) {
            auto* ui = self ? self->view() : nullptr;
            if (ui && ui->btn_option)
                WindowRecord::saveRecode(WindowRecord::WindowType::ArenaBuyBuff, ui->btn_option->selected());
        });
    }
}

void ArenaBuyTempBuffView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaBuyTempBuffView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<ArenaBuyTempBuffViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // Reset for each showing: the first draw sets its values without animation, and close() works
    // again after an earlier closing.
    needAni_ = false;
    closing_ = false;
    BasicMotionUIView::ShowWindow(data);
    onDisplayUI();
}

void ArenaBuyTempBuffView::onDisplayUI() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& model = *contextData;
    if (ui->btn_option) ui->btn_option->setSelected(model.showWindow);
    if (auto* loader = loaderIn(ui->mc_item)) loadImge(*loader, model.itemIcon);
    if (ui->hp_progress) {
        auto* tweens = engine::ui::Ui::current();
        // Later redraws slide the bar from its present fill to the new one, for example from 0.4
        // to 0.7; the first draw sets it directly.
        if (needAni_ && tweens) {
            engine::runtime::Weak<engine::ui::Image> bar(ui->hp_progress);
            tweens->tweens()
                .to(ui->hp_progress->fillAmount(), model.hpProgress, 0.5)
                .setLifetime(*ui->hp_progress)
                .onUpdate([bar](engine::ui::Tweener& tween) {
                    if (bar) bar->setFillAmount(tween.value());
                });
        } else {
            ui->hp_progress->setFillAmount(model.hpProgress);
        }
    }
    if (ui->txt_value) {
        GameTool::setTextValue(*ui->txt_value, model.hpLabel, needAni_);
        GameTool::setTextLabel(*ui->txt_value, model.hpMaxLabel);
    }
    GameTool::setOptionalValue(ui->txt_att, model.attackValue);
    GameTool::setOptionalValue(ui->txt_cript, model.criptValue);
    GameTool::setOptionalValue(ui->txt_itemNums, std::to_string(model.currentItemNums));
    GameTool::setOptionalLabel(ui->txt_label, model.descriptLabel);
    GameTool::setOptionalLabel(ui->txt_att, model.attackLabel);
    GameTool::setOptionalLabel(ui->txt_cript, model.criptLabel);
    GameTool::setOptionalLabel(ui->txt_title, model.title);
    GameTool::setOptionalLabel(ui->txt_title2, model.subTitle);
    if (ui->list_items) {
        engine::runtime::Weak<ArenaBuyTempBuffView> self(this);
        GameTool::setList<Row, Bnd::dungeon::UIBuyBuffItem>(
            *ui->list_items, std::make_shared<const std::vector<Row>>(model.dataList),
            [self](int32_t idx, Bnd::dungeon::UIBuyBuffItem* item, Row row) {
                if (self) self->onRenderItem(idx, item, row);
            });
    }
    // Set at the very end, so a draw that returned early does not count as the first one.
    needAni_ = true;
}

void ArenaBuyTempBuffView::onRenderItem(int index, Bnd::dungeon::UIBuyBuffItem* item, const Row& data) {
    SCRIPT_HOOK(ArenaBuyTempBuffView, onRenderItem, index, item, data);
    if (!item) return;
    // The index doubles as the row's name, by which getButton finds the row; a different naming
    // here would break that lookup.
    item->setName(std::to_string(index));
    GameTool::setOptionalLabel(item->txt_label1, data.name);
    GameTool::setOptionalLabel(item->txt_label2, data.descript);
    if (auto* buy = item->btn_buy) {
        if (auto* price = Bnd::as<engine::ui::Component>(buy)) {
            // The shared price widget shows its label.
            if (auto* title = Bnd::child<engine::ui::TextField>(price, "mc_item.title"))
                GameTool::setTextLabel(*title, data.itemNums);
            if (auto* icon = Bnd::child<engine::ui::Loader>(price, "mc_item.mc_item.loader_img"))
                loadImge(*icon, data.itemIcon);
        }
        buy->setData(data);
        engine::runtime::Weak<ArenaBuyTempBuffView> self(this);
        // The row is captured by value, as the reference ends with this call; the click later
        // sends the id and type of this copy.
        bindButton(*buy, [self, data] {
            if (self) self->onBuyBuffClick(data);
        });
        buy->setVisible(data.visible);
    }
    if (auto* loader = loaderIn(item->mc_item)) loadImge(*loader, data.buffImage);
    if (auto* frame = item->mc_item ? Bnd::as<engine::ui::Component>(item->mc_item) : nullptr)
        if (auto* quality = frame->getController("quality")) quality->setSelectedIndex(data.quality);
    if (item->cBuy) item->cBuy->setSelectedIndex(data.isBuy ? 1 : 0);
}

void ArenaBuyTempBuffView::onBuyBuffClick(const Row& data) {
    SCRIPT_HOOK(ArenaBuyTempBuffView, onBuyBuffClick, data);
    if (contextData) contextData->buyBuffReq(data.id, data.type);
}

void ArenaBuyTempBuffView::onBatchUpdate() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, onBatchUpdate);
    auto* ui = view();
    if (!contextData || !ui) return;
    engine::runtime::Weak<ArenaBuyTempBuffView> self(this);
    auto done = [self] {
        if (self) self->close();
    };
    if (contextData->refused) {
        // The framework shows the refusal; the dialog closes without the bonus animation.
        close();
        return;
    }
    switch (contextData->effectType) {
        case EffectType::Hp:
            // Waits 0.5, the same length as the health bar animation in onDisplayUI, so the bar
            // has time to fill before the dialog goes.
            startRoutine(vell::core::kpUtility::DelayCallBack(0.5, done));
            break;
        case EffectType::Cript:
            // The dialog closes when the animation reports its end. If the layout has no such
            // animation it closes straight away, since no callback would come to do it; the attack
            // case works the same way.
            if (ui->criptAni)
                ui->criptAni->play(done);
            else
                close();
            break;
        case EffectType::Attack:
            if (ui->attackAni)
                ui->attackAni->play(done);
            else
                close();
            break;
        default:
            break;
    }
}

void ArenaBuyTempBuffView::close() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, close);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    // Both the close button and a finishing animation can get here, so closing_ lets just the
    // first call start the hiding until ShowWindow resets it. With no manager the flag stays clear
    // and a later call can try again.
    if (!manager || closing_) return;
    closing_ = true;
    engine::runtime::Weak<ArenaBuyTempBuffView> self(this);
    manager->HideWindow(ID(), [self] {
        auto* window = self.get();
        if (!window) return;
        // Held in a local pointer because DestroyWindow resets contextData. The callback runs
        // after the window is destroyed and before dispose empties the model.
        auto model = window->contextData;
        window->DestroyWindow();
        if (model) {
            model->callBack();
            model->dispose();
        }
    });
}

void ArenaBuyTempBuffView::DestroyWindow() {
    SCRIPT_HOOK(ArenaBuyTempBuffView, DestroyWindow);
    auto* ui = view();
    // Emptied while the widgets still exist, ahead of the base teardown.
    if (ui && ui->list_items) ui->list_items->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    // Drops just this view's share; close() disposes the model through its own pointer.
    contextData.reset();
}

engine::ui::UiObject* ArenaBuyTempBuffView::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(ArenaBuyTempBuffView, getButton, buttonName);
    const auto at = buttonName.find("buy");
    auto* ui = view();
    if (at == std::string::npos || !ui || !ui->list_items) return BasicMotionUIView::getButton(buttonName);
    // Cutting out the three letters leaves the row name given in onRenderItem: "buy2" becomes "2",
    // the row at index 2, and its btn_buy is returned. If there is no such row the result is null,
    // with no fallback to the base lookup.
    std::string rowName = buttonName;
    rowName.erase(at, 3);
    auto* row = dynamic_cast<engine::ui::Component*>(ui->list_items->getChild(rowName));
    return row ? row->getChild("btn_buy") : nullptr;
}

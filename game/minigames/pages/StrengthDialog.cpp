/*
 * Runs the purchase of strength for two games through one shared model and view, with a
 * StrengthMember supplying what differs between them. A tap goes from onItemBuyClick to buy, which
 * checks the limits and calls the game's sendBuy. The game's answer handler passes the reply to
 * applyAnswer, which updates strength, counts and addPower and asks for a redraw. onDisplayUI then
 * plays addPower once at effectPos, the point remembered from the last tap, and clears it.
 */
#include "game/minigames/pages/StrengthDialog.h"

#include <algorithm>

#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/AudioMgr.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/Property.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/minigames/MiniGameConfig.h"
#include "model/BagDataMgr.h"
#include "model/ItemData.h"
#include "model/UserData.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::GameConfig;
using vell::core::Language;
using vell::ui::GameTool;

// Models and views keep a reference to these objects, so they must live as long as the program.
// The limits are function pointers, called at each use, so the current setting is read every time.
const StrengthMember kBrickStrength{vell::ui::ViewType::PetParadiseGetStrength,
                                    &MiniGameConfig::BrickGame_Strength_Max,
                                    &MiniGameConfig::BrickGame_Strength_RecoverNum, true};
const StrengthMember kMergeStrength{vell::ui::ViewType::MergeGetStrength,
                                    &MiniGameConfig::MergeGame_Strength_Max,
                                    &MiniGameConfig::MergeGame_Strength_RecoverNum, false};

namespace {

constexpr const char* kAwardSound = "spec_award_min";
// Used both to subscribe and to read the current value in watchDiamonds; the two must name the
// same property.
const std::string kDiamondKey =
    "UserValue" + std::to_string(static_cast<std::int64_t>(UserValueType::Diamond));

}  // namespace

GetStrengthCxtData::GetStrengthCxtData(const StrengthMember& member, const std::vector<GamePropCxtData>& list,
                                       std::int32_t power)
    : member_(member) {
    initData(list, power);
}

// Builds the text from the purchases left and the limit. A limit of 5 with 2 bought gives
// "[color=24]3/5", and 5 of 5 bought gives "[color=22]0/5". Widening to 64 bits before the
// subtraction keeps it from overflowing.
std::string GetStrengthCxtData::tipsText(std::int32_t limit, std::int32_t bought) {
    SCRIPT_HOOK_STATIC(GetStrengthCxtData, tipsText, limit, bought);
    const std::string colour = limit == bought ? "22" : "24";
    return vell::core::StringUtils::replaceAll("[color={0}]", "{0}", colour) +
           std::to_string(static_cast<std::int64_t>(limit) - bought) + "/" + std::to_string(limit);
}

// Takes the strength as it is at opening and builds one card per prop. The constructor must have
// bound member_ before this runs, since the first branch reads it.
void GetStrengthCxtData::initData(const std::vector<GamePropCxtData>& list, std::int32_t power) {
    SCRIPT_HOOK(GetStrengthCxtData, initData, list, power);
    curPower = power;
    // Each branch reaches watchDiamonds once: OnUIEnable calls it for a member that subscribes on
    // enable, and the other member needs the direct call because its OnUIEnable returns early.
    if (member_.subscribeOnEnable)
        OnUIEnable();
    else
        watchDiamonds();
    auto sorted = list;
    // Sorts a copy, as the caller's list is const. Props with equal ids keep their given order,
    // and id 1, the diamond purchase, comes ahead of larger ids.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GamePropCxtData& a, const GamePropCxtData& b) { return a.itemId < b.itemId; });
    cardList.clear();
    for (const auto& prop : sorted) {
        CardCxtData card;
        const auto* row = BagDataMgr::getConfig(prop.itemId);
        // Id 1 has its own text instead of an item name. Any other id without a config row gets an
        // empty name, and its icon stays empty too.
        card.name = prop.itemId == 1 ? Language::getText("brick_txt_lzgm")
                    : row            ? vellGameData::realName(*row)
                                     : "";
        if (row) card.icon = vellGameData::itemIcon(*row);
        // The colour depends on leftUseNum, which is compared as text, while the numbers come from
        // the limit and the purchases: a limit of 10 with 3 bought shows 7/10. After an answer,
        // tipsText rewrites this string and picks the colour from the counts.
        card.tips =
            vell::core::StringUtils::replaceAll("[color={0}]", "{0}", prop.leftUseNum != "0" ? "24" : "22") +
            std::to_string(static_cast<std::int64_t>(prop.limitNums) - prop.buyedNums) + "/" +
            std::to_string(prop.limitNums);
        card.desc = Language::getText(prop.itemId == 1 ? "brick_txt_tlgmts" : "brick_txt_tlgmts1");
        card.id = prop.itemId;
        card.cost = std::to_string(MiniGameConfig::BrickGame_Strength_Diamond_BuyNum());
        const auto* bag = BagDataMgr::getInstance();
        const auto item = bag ? bag->getItemData(prop.itemId) : nullptr;
        // An item missing from the bag, or a missing bag manager, counts as 0.
        card.total = std::to_string(item ? item->itemNums() : 0);
        cardList.push_back(std::move(card));
    }
}

// Subscribes to later changes and then reads the present value itself, so blueDiamonNum is filled
// by the time this returns. A missing property or a null value counts as 0 diamonds.
void GetStrengthCxtData::watchDiamonds() {
    SCRIPT_HOOK(GetStrengthCxtData, watchDiamonds);
    addPropertyChange<std::shared_ptr<UserValue>>(
        kDiamondKey, [this](const std::shared_ptr<UserValue>&, const std::shared_ptr<UserValue>& current,
                            bool) { DiamondNum(current ? current->data.value() : 0); });
    const auto entry = Property<std::shared_ptr<UserValue>>::getProperty(kDiamondKey);
    const auto current = entry ? entry->Value() : nullptr;
    DiamondNum(current ? current->data.value() : 0);
}

// The base class is enabled for both members, but the watch and the redraw are for the one with
// subscribeOnEnable. For the other, the watch made in initData is the only one.
void GetStrengthCxtData::OnUIEnable() {
    SCRIPT_HOOK(GetStrengthCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    if (!member_.subscribeOnEnable) return;
    watchDiamonds();
    reDrawUI();
}

// Stores the balance without a redraw, since the cards show a price and not the balance; buy reads
// it at the next tap.
void GetStrengthCxtData::DiamondNum(std::int64_t current) {
    SCRIPT_HOOK(GetStrengthCxtData, DiamondNum, current);
    blueDiamonNum = current;
}

void GetStrengthCxtData::buy(std::int32_t type) {
    SCRIPT_HOOK(GetStrengthCxtData, buy, type);
    // curPower is the model's own count, set in initData and raised by applyAnswer. Equality
    // already counts as full: with a limit of 100, a strength of 100 stops here and 99 goes on.
    if (curPower >= member_.strengthMax()) {
        LogError(kFullCode);
        return;
    }
    if (blueDiamonNum >= kMinDiamonds) {
        sendBuy(type);
        return;
    }
    if (auto* ui = vell::ui::UIMgr::getInstance())
        showUseDiamonView(*ui, -1, "", "", vell::core::Language::getText("txt_tishi"),
                          vell::core::Language::getText("shop_txt_zsbzts"), [] {
                              // The handler runs after this method has returned, so it asks for
                              // the window manager again instead of keeping the pointer.
                              if (auto* windows = vell::ui::UIMgr::getInstance())
                                  showRechargeVIPView(*windows, 0);
                          });
}

// Works for any answer type that offers ret() and propinfo(), which is how two unrelated messages
// share one path. The body is in this source file, so the handlers that instantiate it must be
// here as well.
template <class Answer>
void GetStrengthCxtData::applyAnswer(const Answer& info) {
    const bool accepted = info.ret() == 0;
    if (accepted) {
        // The gain comes from the game's setting, not from the answer. It is kept in addPower
        // until onDisplayUI plays it.
        addPower = member_.recoverNum();
        curPower += addPower;
    }
    // The counts are taken from a refused answer too, so the cards follow what the server reports
    // either way.
    for (const auto& entry : info.propinfo()) {
        auto it = std::find_if(cardList.begin(), cardList.end(),
                               [&](const CardCxtData& card) { return card.id == entry.itemid(); });
        // An entry for an item that has no card is skipped; cards are not added after initData.
        if (it == cardList.end()) continue;
        const auto [limit, bought] = checkedPurchases(entry.limitbuyed(), entry.buyed());
        it->tips = tipsText(limit, bought);
    }
    // A refused purchase is no gain: no sound.
    if (accepted) vell::core::AudioMgr::playSound(kAwardSound);
    // Comes last so that the redraw finds the new counts and the gain in place.
    reDrawUI();
}

void GetStrengthCxtData::dispose() {
    SCRIPT_HOOK(GetStrengthCxtData, dispose);
    cardList.clear();
    BaseWindowContextData::dispose();
}

const vell::core::MethodTable& PetParadiseGetStrengthCxtData::eventMethods() const {
    using vell::core::method;
    // Built on the first call and then shared by all instances. It extends the base table, so the
    // inherited handlers stay registered beside this one. The string is the key of the handler and
    // does not follow a renaming of the method.
    static const vell::core::MethodTable table(
        baseMethods(), {method("BuyBrickPowerResp", &PetParadiseGetStrengthCxtData::BuyBrickPowerResp)});
    return table;
}

// The type is passed on unchanged from buy: 1 for the diamond purchase, otherwise the item id.
void PetParadiseGetStrengthCxtData::BuyBrickPowerReq(std::int32_t type) {
    SCRIPT_HOOK(PetParadiseGetStrengthCxtData, BuyBrickPowerReq, type);
    moraline::BuyBrickPowerReq req;
    req.set_type(type);
    sendMsg(ProtoColID::S_BUY_BRICK_POWER, playerID(), &req, true);
}

void PetParadiseGetStrengthCxtData::BuyBrickPowerResp(const moraline::BuyBrickPowerResp& info) {
    SCRIPT_HOOK(PetParadiseGetStrengthCxtData, BuyBrickPowerResp, info);
    applyAnswer(info);
}

const vell::core::MethodTable& MergeGetStrengthCxtData::eventMethods() const {
    using vell::core::method;
    // A separate table from the brick game's, so that each model registers the handler for its own
    // answer message.
    static const vell::core::MethodTable table(
        baseMethods(), {method("BuyMergeGamePowerResp", &MergeGetStrengthCxtData::BuyMergeGamePowerResp)});
    return table;
}

void MergeGetStrengthCxtData::BuyMergeGamePowerReq(std::int32_t type) {
    SCRIPT_HOOK(MergeGetStrengthCxtData, BuyMergeGamePowerReq, type);
    moraline::BuyMergeGamePowerReq req;
    req.set_type(type);
    sendMsg(ProtoColID::S_BUY_MERGE_GAME_POWER, playerID(), &req, true);
}

void MergeGetStrengthCxtData::BuyMergeGamePowerResp(const moraline::BuyMergeGamePowerResp& info) {
    SCRIPT_HOOK(MergeGetStrengthCxtData, BuyMergeGamePowerResp, info);
    applyAnswer(info);
}

void GetStrengthView::SetWindowId() {
    SCRIPT_HOOK(GetStrengthView, SetWindowId);
    setID(member_.id);
}

void GetStrengthView::InitWindowData() {
    SCRIPT_HOOK(GetStrengthView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    // Both games load this same component; the window id from member_ is what tells their windows
    // apart.
    componentName = "PetParadiseGetStrengthView";
}

void GetStrengthView::InitWindow() {
    SCRIPT_HOOK(GetStrengthView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseGetStrengthView>();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<GetStrengthView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

void GetStrengthView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GetStrengthView, ShowWindow, data);
    // Null data, or data of another type, leaves the present model in place and shows it again.
    // Only a different strength model replaces it, and the old one is disposed first.
    if (auto model = std::dynamic_pointer_cast<GetStrengthCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void GetStrengthView::onDisplayUI() {
    SCRIPT_HOOK(GetStrengthView, onDisplayUI);
    auto* ui = getUI<Bnd::activitygame::UIPetParadiseGetStrengthView>();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    engine::runtime::Weak<GetStrengthView> self(this);
    if (ui->list_items)
        GameTool::setList<CardCxtData, Bnd::activitygame::UIGetStrengthItem>(
            *ui->list_items, std::make_shared<const std::vector<CardCxtData>>(d.cardList),
            [self](int32_t, Bnd::activitygame::UIGetStrengthItem* item, CardCxtData card) {
                if (!self || !item) return;
                // Page 0 is the diamond card and page 1 the item card. The widgets filled below
                // follow the same split: id 1 uses mc_item1 and the price on btn_cardA, and other
                // ids use mc_item2 with the owned total.
                if (item->cType) item->cType->setSelectedIndex(card.id == 1 ? 0 : 1);
                GameTool::setOptionalValue(item->txt_numTips, card.tips);
                GameTool::setOptionalLabel(item->txt_property, card.desc);
                GameTool::setOptionalLabel(item->txt_name, card.name);
                if (card.id == 1) {
                    if (auto* frame =
                            item->mc_item1 ? Bnd::as<Bnd::common::UIItemMc>(item->mc_item1) : nullptr)
                        if (frame->loader_img) self->loadImge(*frame->loader_img, card.icon);
                    if (auto* cost = item->btn_cardA
                                         ? Bnd::as<Bnd::common::UIbtn_yellow_Big_Item2>(item->btn_cardA)
                                         : nullptr)
                        if (auto* use = cost->mc_item) {
                            if (use->mc_item && use->mc_item->loader_img)
                                self->loadImge(*use->mc_item->loader_img, card.icon);
                            GameTool::setOptionalValue(use->title, card.cost);
                        }
                } else if (auto* frame = item->mc_item2 ? Bnd::as<Bnd::common::UINeedItemMc>(item->mc_item2)
                                                        : nullptr) {
                    if (frame->mc_item && frame->mc_item->loader_img)
                        self->loadImge(*frame->mc_item->loader_img, card.icon);
                    GameTool::setOptionalValue(frame->txt_label, card.total);
                }
                // Both buttons get the handler whichever page is shown, so the tap needs no
                // knowledge of the page. The card is captured by value, and the button weakly
                // because the handler needs it to find the position of the effect.
                for (auto* button : {item->btn_cardA, item->btn_cardB}) {
                    if (!button) continue;
                    button->setData(card);
                    engine::runtime::Weak<engine::ui::UiObject> weak(button);
                    self->bindButton(*button, [self, weak, card] {
                        if (self && weak) self->onItemBuyClick(card, *weak);
                    });
                }
            });
    if (d.addPower != 0) {
        if (auto* effects = vell::ui::EffectMgr::getInstance())
            effects->playAddGamePower(d.addPower, Language::getText("travel_txt_tl"), effectPos);
        // Cleared once handled, so that a redraw for another reason does not play the same gain
        // again. Without an effect manager the gain is dropped, not kept for later.
        d.addPower = 0;
    }
}

// Id 1 goes straight to buy. Any other card needs at least one of its item, and without a window
// manager to check that, nothing is bought.
void GetStrengthView::onItemBuyClick(const CardCxtData& card, engine::ui::UiObject& button) {
    SCRIPT_HOOK(GetStrengthView, onItemBuyClick, card, button);
    if (contextData) {
        auto* windows = vell::ui::UIMgr::getInstance();
        if (card.id == 1)
            contextData->buy(1);
        else if (windows && windows->hasEngoughItem(card.id, "1", true, {}))
            contextData->buy(card.id);
    }
    // Remembered here because the gain is played later, when the answer is displayed. A button 80
    // wide gives the local point (40, -15), the middle of its width and just beyond its upper
    // edge, converted to root coordinates.
    effectPos = button.localToRoot({button.width() * 0.5f, -15});
}

void GetStrengthView::DestroyWindow() {
    SCRIPT_HOOK(GetStrengthView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // Disposing clears the cards and ends the model even if another owner still holds the pointer.
    if (contextData) contextData->dispose();
    contextData.reset();
}

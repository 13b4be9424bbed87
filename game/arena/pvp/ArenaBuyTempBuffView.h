/*
 * Declares the temporary buff shop as two cooperating classes, a data object and the window that
 * draws it. The data object holds finished texts, the offers and the purchase state, and has its
 * own handlers for round changes and the purchase reply. The window keeps it through a shared
 * pointer and has one method to draw an offer row and another for a click on one, both taking the
 * row's data. It also holds the subscription for the option's click.
 */
#pragma once
// The round's temporary buff shop: the offers of the entered round, the hero's health and bonuses,
// the stock of the price item and the option that stops the round screen's buy-buff prompt.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Property.h"
#include "engine/runtime/Subscription.h"
#include "net/messages/arena.pb.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ArenaBuyTempBuffViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The base type is fixed at 32 bits and the numbers are written out, so a value keeps its
    // meaning when it passes through a plain int32.
    enum class EffectType : std::int32_t { None = 0, Attack = 1, Cript = 2, Hp = 3 };

    // One offer with its texts held by value, so a copied row stays usable after dataList is
    // cleared or rebuilt.
    struct BuyBuffItemCxtData {
        std::string buffImage;
        std::string name;
        std::string descript;
        std::string itemIcon;
        std::string itemNums;
        bool isBuy = false;
        std::int32_t quality = 0;
        std::int32_t id = 0;
        bool visible = true;
        EffectType type = EffectType::None;
    };

    // The default values of the fields are set before this body runs, so they cannot overwrite
    // what initData fills in. A virtual call in a constructor runs this class's version, not one
    // from a derived class.
    ArenaBuyTempBuffViewCxtData() { initData(); }

    std::string title;
    std::string attackLabel;
    std::string criptLabel;
    std::string subTitle;
    std::vector<BuyBuffItemCxtData> dataList;
    std::string hpLabel;
    std::string hpMaxLabel;
    float hpProgress = 0;
    std::string attackValue = "0%";
    std::string criptValue = "0%";
    EffectType effectType = EffectType::None;
    std::int64_t currentItemNums = 0;
    std::string descriptLabel;
    bool showWindow = false;
    std::string itemIcon;
    // The last purchase was refused: the dialog closes without the bonus animation.
    bool refused = false;

    void initData() override;
    void onArenRoundDataChange(const std::shared_ptr<moraline::EnterRoundData>& lastValue,
                               const std::shared_ptr<moraline::EnterRoundData>& currentValue, bool isFirst);
    void buyBuffReq(std::int32_t id, EffectType type);
    void buyBuffResp(const moraline::buyBuffResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class ArenaBuyTempBuffView : public vell::ui::BasicMotionUIView {
  public:
    using Row = ArenaBuyTempBuffViewCxtData::BuyBuffItemCxtData;

    std::shared_ptr<ArenaBuyTempBuffViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onRenderItem(int index, Bnd::dungeon::UIBuyBuffItem* item, const Row& data);
    void onBuyBuffClick(const Row& data);
    void onBatchUpdate() override;
    void close() override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& buttonName) const override;

  private:
    bool needAni_ = false;
    bool closing_ = false;
    engine::runtime::Subscription optionClick_;
    Bnd::dungeon::UIArenaBuyBuffView* view() const { return getUI<Bnd::dungeon::UIArenaBuyBuffView>(); }
};

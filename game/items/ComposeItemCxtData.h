#pragma once
// The composition dialog's view-model: one recipe, the owned and needed counts of its first
// ingredient, how many to make (never more than the bag allows) and the request with its answer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/ListText.h"
#include "engine/ui/Types.h"
#include "game/items/NeedItemCxtData.h"
#include "model/ItemData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ComposeItemCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ComposeNeedItemCxtData {
        std::int32_t itemId = 0;
        std::string icon;
        std::string name;
        std::int32_t quality = 0;
        std::string desc;
        std::string numLabel;
        std::int64_t itemNums = 0;
        std::int32_t cell = 0;
        ItemStatus status = ItemStatus::NoEnough;
    };

    explicit ComposeItemCxtData(std::int64_t itemId);

    std::string txt_title, txt_xh, txt_hc, buttonLabel, composeItemLabel;
    std::int64_t currentNums = 0;
    std::vector<ComposeNeedItemCxtData> composeDataList;
    std::string numLabel;
    std::string icon;
    std::string targetName, targetDesc;
    std::int32_t quality = 0;
    std::int32_t cellNums = 0;
    std::int32_t composeMaxNums = 1;
    std::string costLabel;
    std::string composeLabel;
    std::int64_t currentId = 0;
    std::int64_t composeItemNums = 0;
    engine::ui::Vec2 m_pos{};

    using BaseWindowContextData::initData;
    void initData(std::int64_t itemId);
    void onItemData(const std::shared_ptr<ItemData>& lastValue, const std::shared_ptr<ItemData>& currentValue,
                    bool isFirst);
    // 1 when the ingredient with the smallest needed count is owned in that count, else 0.
    static std::int64_t CalculationCurNum(std::vector<vell::content::NeedItemData> itemList);
    // Takes num, kept within 0 and composeMaxNums.
    void setComposeNums(std::int64_t num);
    // False (nothing sent) when the first ingredient is short, the count is 0 or does not fit.
    bool ComposeReq(engine::ui::Vec2 pos);
    void ComposeResp(const moraline::ComposeResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    std::vector<vell::content::NeedItemData> needs_;
};

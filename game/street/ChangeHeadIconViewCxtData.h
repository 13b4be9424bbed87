#pragma once
// The view-model of the head-icon window: every head icon (grouped into heroes and pets) and every
// frame with its state, the entry described, and the four requests of buying and choosing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"

// The state of the entry described, shown as the window's status page.
enum class CurStatus : std::int32_t { Use = 0, Using = 1, UnUse = 2, UnLock = 3, ReqLock = 4 };
// Whether a head icon or a frame is owned.
enum class HeadUseStatus : std::int32_t { Use = 0, UnUse = 1 };
enum class FrameUseStatus : std::int32_t { Use = 0, UnUse = 1 };

class ChangeHeadIconViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct HeadIconItemCxtData {
        std::int32_t id = 0;
        std::string name;
        std::string icon;
        std::string unlock_text;
        std::int32_t status = static_cast<std::int32_t>(HeadUseStatus::UnUse);
    };
    using HeadList = std::vector<HeadIconItemCxtData>;
    struct HeadTypeCxtData {
        std::string typeName;
        std::shared_ptr<HeadList> headIcons;
        std::int32_t type = 0;  // 0 heroes, 1 pets
    };
    struct HeadFrameItemData {
        std::int32_t id = 0;
        std::string name;
        std::string unlock_text;
        std::string icon;
        std::int32_t status = static_cast<std::int32_t>(FrameUseStatus::UnUse);
        bool unlockRedPoint = false;
    };
    struct CostItemData {
        std::string icon;
        std::string costNum;
    };

    std::string title;
    std::string headIconName;
    std::string detail;
    std::string descLabel, headIconLabel, headFrameLabel, useLabel, unlockLabel, heroLabel, petLabel;
    std::int32_t uiSelected = 0;
    std::int32_t curHeadId = 0;
    std::int32_t curFrameId = 0;
    std::int32_t curStatus = 0;
    std::string curIcon;
    std::string curFrame;
    // The entry last clicked on each page; 0 until one is chosen, and then nothing is sent.
    std::int32_t selIconId = 0;
    std::int32_t selFrameId = 0;
    std::shared_ptr<std::vector<HeadTypeCxtData>> typeItemList =
        std::make_shared<std::vector<HeadTypeCxtData>>();
    std::shared_ptr<HeadList> heroList = std::make_shared<HeadList>();
    std::shared_ptr<HeadList> petList = std::make_shared<HeadList>();
    std::shared_ptr<std::vector<HeadFrameItemData>> frameList =
        std::make_shared<std::vector<HeadFrameItemData>>();
    CostItemData costData;

    void initData() override;
    void OnUIEnable() override;
    void ChangePage(std::int32_t curPage);
    std::int32_t GetCurStatus(std::int32_t type, std::int32_t id);
    void GetCurHead();
    void GetCurFrame();
    CostItemData GetUnlockItemData(std::int32_t frameId);
    bool framePage() const { return uiSelected != 0; }

    void BuyHeadIconReq();
    void BuyHeadFrameReq();
    void ChangeHeadIconReq();
    void ChangeHeadFrameReq();
    void BuyHeadIconResp(const moraline::BuyHeadIconResp& resp);
    void BuyHeadFrameResp(const moraline::BuyHeadFrameResp& resp);
    void ChangeHeadIconResp(const moraline::ChangeHeadIconResp& resp);
    void ChangeHeadFrameResp(const moraline::ChangeHeadFrameResp& resp);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void InitHeadData();
    void InitHeadFrameData();
    void onHeadIconChange(const std::string& current);
    void onHeadFrameChange(const std::string& current);
    void onHeadIconUpdate(const std::shared_ptr<const moraline::SyncHeadIconMsg>& current);
    void onHeadFrameUpdate(const std::shared_ptr<const moraline::SyncHeadFrameMsg>& current);
};

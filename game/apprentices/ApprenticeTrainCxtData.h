#pragma once
// The training window's model: the seat tiles, the selected seat (its record publishes the panel
// model in "ApprenticeInfoData"), the portrait, the voice and the seat purchase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Property.h"
#include "game/apprentices/ApprenticeData.h"
#include "game/apprentices/ApprenticeInfoCxtData.h"
#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ApprenticeTrainCxtData : public vell::ui::BaseWindowContextData {
  public:
    using ApprenticeInfoCxtData = ::ApprenticeInfoCxtData;
    using InfoEntry = Property<std::shared_ptr<ApprenticeInfoCxtData>>;
    static constexpr const char* kInfoKey = "ApprenticeInfoData";
    // Seats beyond which no purchase is offered.
    static constexpr int kMaxBuySeats = 7;

    struct ApprenticeIcon {
        int idx = 0;
        int cStar = 0;
        std::string apprenticeIcon;
        std::string apprenticeName;
        std::string apprenticeLevel;
        int maxLevel = 0;
        std::int64_t apprenticeId = 0;
        std::int64_t apprenticeNo = 0;
        int pos = 0;
    };

    explicit ApprenticeTrainCxtData(std::int64_t id);

    std::string txt_empty, txt_title, txt_graduation, txt_waitName, txt_sydj, txt_sfxhtzk;
    int seatNums = 0;
    std::shared_ptr<InfoEntry> apprenticeInfo;
    std::vector<std::shared_ptr<ApprenticeData>> adList;
    std::shared_ptr<std::vector<ApprenticeIcon>> apprenticeList =
        std::make_shared<std::vector<ApprenticeIcon>>();
    int curPos = 0;
    std::string apprenticeImage;
    std::string bgImg;
    std::string hummanSound;

    // The tile of one seat record (a null record is the buy tile).
    static ApprenticeIcon makeIcon(const std::shared_ptr<ApprenticeData>& record, int idx);

    using BaseWindowContextData::initData;
    void initData(std::int64_t id);
    void InitHeadListData();
    int getApprenticePos(std::int64_t id) const;
    void setCurSelectePos(int pos, bool mustbe);
    void SyncApprenticeData(const moraline::SyncApprenticeData& push);
    void onDataChanged(const std::shared_ptr<ApprenticeData>& last,
                       const std::shared_ptr<ApprenticeData>& current, bool first);
    void updataPanel(const std::shared_ptr<ApprenticeData>& record);
    // Whether a click on the tile buys a seat.
    bool isBuyTile(const ApprenticeIcon& icon) const;
    void AddApprenticeSiteReq();
    void AddApprenticeSiteResp(const moraline::AddApprenticeSiteResp& reply);

    // The seat subscription is kept; after a hide has dropped it, the selected seat is listened to again.
    void OnUIEnable() override;
    // Also ends the push registration and the panel model it published, and empties the entry.
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    // The panel model this view-model published last, and the one another training model had
    // published before it.
    std::shared_ptr<ApprenticeInfoCxtData> panel_;
    std::weak_ptr<ApprenticeInfoCxtData> previous_;
};

#pragma once
// The view-model of the server-select screen: the player's own servers first, then every server in
// groups of ten (S1-S10, S11-S20, ...), built once per opening.

#include <memory>
#include <string>
#include <vector>

#include "login/AreaDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

struct AreaBigInfo {
    std::shared_ptr<std::vector<ArenInfo>> areas = std::make_shared<std::vector<ArenInfo>>();
    std::string name;
};

class SelecteAreaCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr int kGroupSize = 10;

    std::shared_ptr<std::vector<AreaBigInfo>> areaList = std::make_shared<std::vector<AreaBigInfo>>();

    void initData() override;
    void dispose() override;
    void onAreaChange(std::shared_ptr<const ServerListDto> last, std::shared_ptr<const ServerListDto> current,
                      bool first);

    // The groups of a server list.
    static std::vector<AreaBigInfo> groupsOf(const ServerListDto& list);
};

#pragma once
// The view-model of the notice window: the title and content of the server list's notice, followed
// for as long as the view-model lives.

#include <memory>
#include <string>

#include "login/AreaDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

class GameNoticeCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::string noticeTitle;
    std::string noticeContent;

    void initData() override;
    void onAreaChange(std::shared_ptr<const ServerListDto> last, std::shared_ptr<const ServerListDto> current,
                      bool first);
};

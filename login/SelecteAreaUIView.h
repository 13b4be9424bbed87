#pragma once
// The server-select screen: a list of server groups and the servers of the selected group; tapping
// a server makes it the login server and closes the screen.

#include <memory>

#include "login/SelecteAreaCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

namespace Bnd::enter {
class UIAreanButton;
}

class SelecteAreaUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<SelecteAreaCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;

    void updataList(std::shared_ptr<const std::vector<ArenInfo>> areas);
    void onItemClick(Bnd::enter::UIAreanButton& button, const AreaBigInfo& group);
    void onItemAreaClick(const ArenInfo& entry);

  private:
    engine::runtime::Weak<Bnd::enter::UIAreanButton> currentSel;
};

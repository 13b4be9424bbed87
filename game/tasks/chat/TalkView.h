#pragma once
// The chat window: the tabs of the three channels, the rows of the current one, the input with the
// chat faces and the send button with its cooldown.

#include <memory>

#include "engine/runtime/Object.h"
#include "game/tasks/chat/TalkSysCxtData.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/UIWindowBase.h"

class TalkView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<TalkSysCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void onGui() override;

    // The send button: a blank text opens the tip, any other goes to the view-model as typed.
    void onSend();

  private:
    Bnd::enter::UITalkSysUI* view() const { return getUI<Bnd::enter::UITalkSysUI>(); }
    void drawRow(engine::ui::UiObject* item, const TalkInfo& row);

    engine::runtime::Subscription channelChanged_;
};

/*
 * Declares a view that owns no entry data itself: the shared model holds the lists and the chosen
 * ids, while the view keeps only the marked items and its event subscription. onDisplayUI calls
 * the render methods, and their click handlers lead back to onHeadClick and onFrameClick.
 */
#pragma once
// The head-icon window: head icons by group and frames on two pages, the entry described with its
// state and cost, and the buttons that buy or choose it.

#include <memory>

#include "game/street/ChangeHeadIconViewCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class ChangeHeadIconView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ChangeHeadIconViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

    void onHeadClick(Bnd::common::UIHeadIconItem& item);
    void onFrameClick(Bnd::game::UIHeadFrameItem& item);
    void onTypeChanged();

  private:
    Bnd::game::UIChangeHeadIconView* view() const { return getUI<Bnd::game::UIChangeHeadIconView>(); }
    void renderGroup(Bnd::game::UIHeadListItem* item,
                     const ChangeHeadIconViewCxtData::HeadTypeCxtData& group);
    void renderHead(Bnd::common::UIHeadIconItem* item,
                    const ChangeHeadIconViewCxtData::HeadIconItemCxtData& entry);
    void renderFrame(Bnd::game::UIHeadFrameItem* item,
                     const ChangeHeadIconViewCxtData::HeadFrameItemData& entry);
    void selecteHead(Bnd::common::UIHeadIconItem* item);
    void selecteFrame(Bnd::game::UIHeadFrameItem* item);
    void setStatus(std::int32_t status);
    void describe(const std::string& name, const std::string& text);

    // The items now marked, one per page. They are weak because the lists own the items and may
    // destroy them.
    engine::runtime::Weak<Bnd::common::UIHeadIconItem> curHead;
    engine::runtime::Weak<Bnd::game::UIHeadFrameItem> curFrame;
    // Keeps the page handler attached; DestroyWindow resets it.
    engine::runtime::Subscription pageChanged_;
    // True from ShowWindow until the first draw of a non-empty head list.
    bool scrollOnce_ = false;
};

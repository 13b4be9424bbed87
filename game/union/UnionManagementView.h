/*
 * Declares a window class and four sub-view classes. Models arrive as the shared
 * BaseWindowContextData type, in ShowWindow for the window and in setData for a sub-view, while
 * each class keeps its own derived model in contextData. The window owns its sub-views through
 * unique_ptr, whereas models are shared pointers that others may hold too. The two free functions
 * draw member rows and heads; the member dialogs call showUnionHead as well.
 */
#pragma once
// The union management window: the member list page and the management page with its three
// panels (union information, join applications, member management), each a sub-view over the
// window's one component, made the first time its panel shows.

#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "game/union/UnionManagementCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/BaiscViewController.h"
#include "ui/framework/UIWindowBase.h"

using UnionManagementPanel = vell::ui::BaiscViewController<Bnd::union_::UIUnionManagementView>;

// Draws one member row (a head, texts and icons) on the item's cType page.
void drawUnionMemberItem(Bnd::union_::UIUnionMemberItem& item, const UnionMemberCxtData& row, int page);
// Shows a head and frame given as decimal texts on a head-icon child.
void showUnionHead(engine::ui::UiObject* icon, const std::string& head, const std::string& frame);

class UnionMemberInfoView : public UnionManagementPanel {
  public:
    // The binding comes as a raw pointer to the same component the other panels get, so the panel
    // must not be used once that component is gone.
    explicit UnionMemberInfoView(Bnd::union_::UIUnionManagementView* binding);
    // Null until a model is given, and of a narrower type than the pointer setData takes, so the
    // model has to be converted before it is stored.
    std::shared_ptr<UnionMemberInfoCxtData> contextData;

    // The values come as std::any, and std::any_cast needs the exact stored type: an int put in
    // does not come out as std::int64_t.
    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void dispose() override;
};

class UnionInfoManagementView : public UnionManagementPanel {
  public:
    explicit UnionInfoManagementView(Bnd::union_::UIUnionManagementView* binding);
    std::shared_ptr<UnionInfoManagementCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void save();
    void dispose() override;

  private:
    std::vector<engine::runtime::Subscription> clicks_;
};

class UnionApplyMemberView : public UnionManagementPanel {
  public:
    explicit UnionApplyMemberView(Bnd::union_::UIUnionManagementView* binding);
    std::shared_ptr<UnionApplyManagementCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // Takes the applicant's id and not a row index, so re-sorting the list between drawing and
    // click cannot point the action at another person.
    void onApplyClick(std::int64_t userId);
    void onRefuseClick(std::int64_t userId);
    void dispose() override;

  private:
    std::vector<engine::runtime::Subscription> clicks_;
};

class UnionMemberManagementView : public UnionManagementPanel {
  public:
    explicit UnionMemberManagementView(Bnd::union_::UIUnionManagementView* binding);
    std::shared_ptr<UnionMemberManagementCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // Takes the whole row by reference; a click handler needs its own copy of the row, because the
    // list may be rebuilt before the click.
    void onKickClck(const UnionMemberCxtData& record);
    void onPostChangeClick(const UnionMemberCxtData& record);
    void dispose() override;

  private:
    std::vector<engine::runtime::Subscription> clicks_;
};

class UnionManagementView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<UnionManagementCxtData> contextData;
    std::unique_ptr<UnionMemberInfoView> memberInfoView;
    std::unique_ptr<UnionInfoManagementView> unionInfoManagementView;
    std::unique_ptr<UnionApplyMemberView> unionApplyMemberView;
    std::unique_ptr<UnionMemberManagementView> unionMemberManagementView;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onSeleteChange();
    void onDisplayUI() override;
    void DestroyWindow() override;

    // Asks getUI on each call and caches nothing here, so use the result within one method and
    // test it for null.
    Bnd::union_::UIUnionManagementView* view() const { return getUI<Bnd::union_::UIUnionManagementView>(); }
};

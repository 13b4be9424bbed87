/*
 * Draws the construction window from its model and turns a click on a row's cost button into a
 * donation request. ShowWindow adopts the model, and onDisplayUI then fills the header and gives
 * the row vector to the list, whose renderer calls drawRow for an item. The renderer and the click
 * handlers outlast the call that sets them, so they hold the window weakly. DestroyWindow drops
 * the model, which is why the click handler tests for it again.
 */
#include "game/union/construct/UnionConstructView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "game/union/UnionWidgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

namespace {

// Follows a dotted path of child names to a loader. A null start, a start that is not a component,
// or a path that does not end in a loader leaves everything as it was.
void setLoaderAt(engine::ui::UiObject* from, std::string_view path, const std::string& url) {
    auto* c = from ? Bnd::as<engine::ui::Component>(from) : nullptr;
    if (auto* loader = c ? dynamic_cast<engine::ui::Loader*>(c->getChildByPath(path)) : nullptr)
        loader->setUrl(url);
}

}  // namespace

void UnionConstructView::SetWindowId() {
    SCRIPT_HOOK(UnionConstructView, SetWindowId);
    setID(vell::ui::ViewType::UnionConstruct);
}

void UnionConstructView::InitWindowData() {
    SCRIPT_HOOK(UnionConstructView, InitWindowData);
    setScreenPackage(*this, "union", "UnionConstructView");
}

void UnionConstructView::InitWindow() {
    SCRIPT_HOOK(UnionConstructView, InitWindow);
    UIWindowBase::InitWindow();
    // Paired with the unBind in DestroyWindow; a button bound here must be listed there too.
    if (auto* ui = view()) bindBack(*this, ui->btn_back);
}

// Without a model it stops before the base ShowWindow. Otherwise the controls are filled first, so
// the window already has its content when the base class shows it.
void UnionConstructView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionConstructView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    // The scroll belongs here and not in onDisplayUI, which makes it part of opening the window
    // and not of a redraw.
    if (auto* ui = view()) scrollListTop(ui->list_item);
}

// Controls are tested one by one, so a layout lacking some of them still shows the rest. A missing
// list ends the method, so header work must stay above that test.
void UnionConstructView::onDisplayUI() {
    SCRIPT_HOOK(UnionConstructView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalValue(ui->txt_name, d.unionName);
    // Name and level share one text field: the value is set above, the level here.
    if (ui->txt_name) GameTool::setTextLevel(*ui->txt_name, std::to_string(d.unionLevel));
    GameTool::setOptionalLabel(ui->txt_Label1, d.label4);
    GameTool::setOptionalLabel(ui->txt_Label2, d.label5);
    GameTool::setOptionalValue(ui->txt_wealth, d.wealth);
    GameTool::setOptionalValue(ui->txt_exp, d.constructLabel);
    GameTool::setOptionalLabel(ui->txt_his_construt, d.label6);
    GameTool::setOptionalValue(ui->txt_his_construt, d.historyTotalConstrut);
    GameTool::setOptionalValue(ui->txt_construt, d.personalContribution);
    if (ui->image_progress) ui->image_progress->setFillAmount(d.constructProgress);
    if (ui->img_banner) ui->img_banner->setUrl(d.bannerImage);
    if (!ui->list_item) return;
    // The list keeps the renderer, which must therefore not keep the window alive or use it once
    // it is gone.
    engine::runtime::Weak<UnionConstructView> self(this);
    GameTool::setList<UnionConstructItemCxtData, Bnd::union_::UIConstructItem>(
        *ui->list_item, d.constructItemList,
        [self](std::int32_t index, Bnd::union_::UIConstructItem* item, UnionConstructItemCxtData row) {
            if (self && item) self->drawRow(index, *item, row);
        });
}

// Needs contextData to be set, because the shared labels are read from it without a test.
void UnionConstructView::drawRow(std::int32_t index, Bnd::union_::UIConstructItem& item,
                                 const UnionConstructItemCxtData& row) {
    const auto& d = *contextData;
    // getButton finds a row by this name, so it must stay the plain index.
    item.setName(std::to_string(index));
    GameTool::setOptionalValue(item.txt_name, row.name);
    GameTool::setOptionalValue(item.txt_Label1, d.label3);
    GameTool::setOptionalValue(item.txt_Label2, d.label4);
    GameTool::setOptionalValue(item.txt_Label3, d.label5);
    GameTool::setOptionalValue(item.txt_value1, std::to_string(row.exp));
    GameTool::setOptionalValue(item.txt_value2, std::to_string(row.wealth));
    GameTool::setOptionalValue(item.txt_value3, std::to_string(row.contribution));
    setLoaderAt(item.mc_item, "loader_img", row.constructIcon);
    // The enum's number is used directly as the controller page: 0 CanBuild, 1 Builded, 2 None.
    // Reordering either side would show the wrong state.
    if (item.cStatus) item.cStatus->setSelectedIndex(static_cast<int>(row.status));
    auto* button = item.btn_use;
    if (!button) return;
    setLoaderAt(button, "mc_item.mc_item.loader_img", row.costItem.icon);
    if (auto* title = Bnd::child<engine::ui::TextField>(button, "mc_item.title"))
        GameTool::setTextValue(*title, constructCostText(row.costItem));
    engine::runtime::Weak<UnionConstructView> self(this);
    // The row is captured by value, so a click sends the figures that were drawn even if the model
    // has swapped its list since.
    button->onClick().set([self, row](engine::ui::EventContext&) {
        auto* ui = self ? self->view() : nullptr;
        if (!ui || !self->contextData) return;
        // The gains start from the middle of the window, not from the button: a view of 1000 by
        // 600 gives 500, 300.
        self->contextData->ConstructUnionReq(row.id, row.exp, row.wealth, row.contribution,
                                             {ui->width() / 2, ui->height() / 2});
    });
}

// For "item2" the four letters are cut out, leaving "2", the name drawRow gave the third row, and
// its btn_use is returned. A name without "item", or a view or list that is not there, goes to the
// base class; an unknown row gives null.
engine::ui::UiObject* UnionConstructView::getButton(const std::string& name) const {
    SCRIPT_HOOK(UnionConstructView, getButton, name);
    const auto at = name.find("item");
    auto* ui = view();
    if (at == std::string::npos || !ui || !ui->list_item) return UIWindowBase::getButton(name);
    std::string rowName = name;
    rowName.erase(at, 4);
    auto* row = dynamic_cast<engine::ui::Component*>(ui->list_item->getChild(rowName));
    return row ? row->getChild("btn_use") : nullptr;
}

// The button is unbound before the base class tears the window down. The model is disposed last
// and then released, after which the click handlers find no contextData and do nothing.
void UnionConstructView::DestroyWindow() {
    SCRIPT_HOOK(UnionConstructView, DestroyWindow);
    if (auto* ui = view()) unBind(*this, {ui->btn_back});
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

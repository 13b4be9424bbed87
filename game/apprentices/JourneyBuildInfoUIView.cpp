/*
 * Shows the characters of one building as a scrolling list in a closable window. ShowWindow takes
 * the model, lets the base class show the window and then has onDisplayUI write the building name
 * and fill the rows. The view reads the finished items and looks nothing up itself. The model
 * stays with the window until another replaces it or DestroyWindow disposes it.
 */
#include "game/apprentices/JourneyBuildInfoUIView.h"

#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Item = JourneyBuildInfoCxtData::infoItem;

void JourneyBuildInfoUIView::SetWindowId() {
    SCRIPT_HOOK(JourneyBuildInfoUIView, SetWindowId);
    setID(vell::ui::ViewType::JourneyBuildInfo);
}

void JourneyBuildInfoUIView::InitWindowData() {
    SCRIPT_HOOK(JourneyBuildInfoUIView, InitWindowData);
    // The base call comes first, so that the values set below are the ones that remain.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "JourneyBuildInfoUI";
}

void JourneyBuildInfoUIView::InitWindow() {
    SCRIPT_HOOK(JourneyBuildInfoUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    engine::runtime::Weak<JourneyBuildInfoUIView> self(this);
    if (auto* ui = getUI<Bnd::apprentice::UIJourneyBuildInfoUI>(); ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
}

void JourneyBuildInfoUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(JourneyBuildInfoUIView, ShowWindow, data);
    // Data that is null or of another type keeps the present model. Without a model the window is
    // not shown at all, because the return comes before the base call.
    if (auto typed = std::dynamic_pointer_cast<JourneyBuildInfoCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void JourneyBuildInfoUIView::onDisplayUI() {
    SCRIPT_HOOK(JourneyBuildInfoUIView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIJourneyBuildInfoUI>();
    if (!ui || !contextData) return;
    if (ui->txt_buildName) GameTool::setTextLabel(*ui->txt_buildName, contextData->txt_buildName);
    if (!ui->list_info) return;
    engine::runtime::Weak<JourneyBuildInfoUIView> self(this);
    GameTool::setList<Item, Bnd::apprentice::UIHeroInfoItem>(
        *ui->list_info, contextData->infoList,
        [self](int32_t, Bnd::apprentice::UIHeroInfoItem* row, Item item) {
            // Rows are filled by callback, so the window may be gone by then; self is also needed
            // to load the picture.
            if (!self || !row) return;
            if (row->txt_name) GameTool::setTextLabel(*row->txt_name, item.name);
            if (row->txt_feature) GameTool::setTextLabel(*row->txt_feature, item.feature);
            if (row->txt_desc) GameTool::setTextLabel(*row->txt_desc, item.desc);
            // Types count from 1 and pages from 0, so type 1 opens page 0; has is already 0 or 1
            // and serves as the page directly.
            if (row->cHeroType) row->cHeroType->setSelectedIndex(item.type - 1);
            if (row->chasHero) row->chasHero->setSelectedIndex(item.has);
            if (auto* image = Bnd::as<Bnd::common::UIHeroImageMc>(row->mc_image)) {
                // The picture's own offset shifts it left from the base position -17: offset 20
                // gives x -37, offset -10 gives x -7.
                image->setX(static_cast<float>(-17 - item.offset));
                if (image->loader_img) self->loadImge(*image->loader_img, item.img);
            }
        });
    // An empty list has no row 0 to scroll to.
    if (ui->list_info->numItems() > 0) ui->list_info->scrollToView(0);
}

void JourneyBuildInfoUIView::DestroyWindow() {
    SCRIPT_HOOK(JourneyBuildInfoUIView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

/*
 * Keeps one UI container on the root for an engine component and passes the component's
 * visibility, sorting order and screen fit on to it. The root's tree holds the container and the
 * panel has only weak handles, so the methods here ask the handle first and do nothing, or return
 * null, once it is empty.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/Ui.h"

namespace engine::ui {

Panel::Panel() {
    auto& ui = Ui::get();
    auto container = std::make_unique<ui::Component>();
    container->setName("panel");
    container->setSize(ui.root().width(), ui.root().height());
    container->setOpaque(false);
    // Placed among the root's children by its own order, whatever the root gives loose children.
    container->setSortingOrder(0);
    container_ = runtime::Weak<ui::Component>(&ui.root().add(std::move(container)));
}

Panel::~Panel() {
    if (auto* c = container_.get()) c->dispose();
}

UiObject* Panel::setContent(std::string_view packageName, std::string_view componentName) {
    auto* container = container_.get();
    if (!container) return nullptr;
    // The new object is made before the old one is disposed, so when the factory returns none, the
    // earlier content and the container's name stay as they were.
    auto object = Ui::get().factory().create(packageName, componentName);
    if (!object) return nullptr;
    if (auto* old = content_.get()) old->dispose();
    container->setName(std::string(componentName));
    UiObject& added = container->addChild(std::move(object));
    content_ = runtime::Weak<UiObject>(&added);
    return &added;
}

UiObject* Panel::content() const {
    return content_.get();
}

void Panel::setSortingOrder(int order) {
    sortingOrder_ = order;
    if (auto* c = container_.get()) c->setSortingOrder(order);
}

void Panel::setFitScreen(FitScreen fit) {
    fit_ = fit;
    applyFit();
}

void Panel::applyFit() {
    auto* c = container_.get();
    auto* ui = Ui::current();
    if (!c || !ui) return;
    const Vec2 area = ui->root().size();
    const Vec2 design = ui->root().designSize();
    switch (fit_) {
        case FitScreen::None:
            // The container keeps the box the last mode gave it; going back to None restores
            // nothing.
            break;
        case FitScreen::FitSize:
            c->setPosition(0, 0);
            c->setSize(area.x, area.y);
            break;
        case FitScreen::FitWidthAndSetMiddle:
            c->setSize(area.x, design.y);
            // A root 900 high with a design height of 700 gives y = 100; one 600 high gives -50,
            // hanging over both edges equally.
            c->setPosition(0, (area.y - design.y) / 2);
            break;
        case FitScreen::FitHeightAndSetCenter:
            c->setSize(design.x, area.y);
            c->setPosition((area.x - design.x) / 2, 0);
            break;
    }
}

void Panel::onEnable() {
    if (auto* c = container_.get()) c->setVisible(true);
}

void Panel::onDisable() {
    if (auto* c = container_.get()) c->setVisible(false);
}

void Panel::onDestroy() {
    if (auto* c = container_.get()) c->dispose();
}

}  // namespace engine::ui

#pragma once
// Steps the union boss dialogs share: each keeps its view-model in `contextData`, closes on
// `btn_close` and draws its rows in one list.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/DebugTool.h"
#include "engine/runtime/Object.h"
#include "engine/ui/List.h"
#include "engine/ui/UiObject.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"
#include "ui/widgets/BasicMotionUIView.h"

// A show adopts the view-model it is handed and, holding one, draws the dialog and shows it.
template <class Dialog>
void showBossDialog(Dialog& dialog, const std::shared_ptr<vell::ui::BaseWindowContextData>& context) {
    adoptModel(dialog.contextData, context);
    if (!dialog.contextData) return;
    dialog.onDisplayUI();
    dialog.vell::ui::BasicMotionUIView::ShowWindow(dialog.contextData);
}

// Fills `list` with `rows`, each item drawn by the dialog's `render` while the dialog lives.
template <class Item, class Dialog, class Row>
void showBossRows(Dialog& dialog, engine::ui::List* list,
                  std::type_identity_t<std::shared_ptr<const std::vector<Row>>> rows,
                  void (Dialog::*render)(int, Item*, const Row&)) {
    if (!list) {
        vell::core::DebugTool::LogError(dialog.componentName + ": no list for its rows");
        return;
    }
    engine::runtime::Weak<Dialog> self(&dialog);
    vell::ui::GameTool::setList<Row, Item>(*list, std::move(rows),
                                           [self, render](std::int32_t index, Item* item, Row row) {
                                               if (auto* d = self.get()) (d->*render)(index, item, row);
                                           });
}

// A tap on `target` calls the dialog's `click` with `row` while the dialog lives.
template <class Dialog, class Row>
void bindRowClick(Dialog& dialog, engine::ui::UiObject* target, void (Dialog::*click)(const Row&),
                  const Row& row) {
    if (!target) return;
    engine::runtime::Weak<Dialog> self(&dialog);
    target->onClick().set([self, click, row](engine::ui::EventContext&) {
        if (auto* d = self.get()) (d->*click)(row);
    });
}

// The end of a dialog: its close button unbound, its list emptied, the window destroyed and the
// view-model disposed.
template <class Dialog>
void destroyBossDialog(Dialog& dialog, engine::ui::List* list) {
    if (auto* ui = dialog.view()) unBind(dialog, {ui->btn_close});
    if (list) list->setNumItems(0);
    dialog.vell::ui::BasicMotionUIView::DestroyWindow();
    if (dialog.contextData) dialog.contextData->dispose();
    dialog.contextData.reset();
}

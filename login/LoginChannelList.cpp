/*
 * Binds a shared list of channel rows to a UI list by giving GameTool a renderer that fills one
 * item from one row and wires its click to the caller's callback.
 */
#include "login/LoginChannelList.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "login/LoginScreens.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"

namespace login {

void showChannelRows(engine::ui::List& list, std::shared_ptr<const std::vector<LoginChannelRow>> rows,
                     std::function<void(const LoginChannelRow&)> onClick) {
    vell::ui::GameTool::ListItemRendererEx2<LoginChannelRow, Bnd::enter::UILoginTypeItem> render =
        [onClick](int32_t, Bnd::enter::UILoginTypeItem* item, LoginChannelRow row) {
            // Each widget is tested before use, so an item without an icon loader or controller
            // still shows the rest of its row.
            if (!item) return;
            login::setText(item->txt_des, row.text);
            if (item->img_loader) item->img_loader->setUrl(row.icon);
            // The enum value is the controller page: No selects 0, Yes 1, None 2. Renumbering
            // BindingStatus would change which page shows.
            if (item->c1) item->c1->setSelectedIndex(static_cast<int>(row.bindingStatus));
            // Row and callback are captured by copy, because the click comes after this renderer
            // has returned.
            item->onClick().set([onClick, row](engine::ui::EventContext&) {
                if (onClick) onClick(row);
            });
        };
    vell::ui::GameTool::setList(list, std::move(rows), render);
}

}  // namespace login

/*
 * Lists the languages, asks for confirmation and then switches. A row tap goes to onItemClick,
 * which opens a message box; its confirm button leads to switchTo, which closes the window, sets
 * the language and logs out. The handlers that outlive a call hold weak references to the window,
 * so a late tap or answer does nothing.
 */
#include "login/GameMulLanguageCtrlView.h"

#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "login/Account.h"
#include "login/LoginScreens.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using namespace vell::ui;

void GameMulLanguageCtrlView::SetWindowId() {
    SCRIPT_HOOK(GameMulLanguageCtrlView, SetWindowId);
    setID(ViewType::GameLanguageSetting);
}

void GameMulLanguageCtrlView::InitWindowData() {
    SCRIPT_HOOK(GameMulLanguageCtrlView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "LanaguageControlUI";
}

void GameMulLanguageCtrlView::InitWindow() {
    SCRIPT_HOOK(GameMulLanguageCtrlView, InitWindow);
    auto* ui = getUI<Bnd::game::UILanaguageControlUI>();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<GameMulLanguageCtrlView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->close();
    });
}

// A context of another type, or null, leaves contextData null; the base class still gets the call,
// but onDisplayUI then draws no rows.
void GameMulLanguageCtrlView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(GameMulLanguageCtrlView, ShowWindow, context);
    contextData = std::dynamic_pointer_cast<GameMulLanguageCtrlCxtData>(context);
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void GameMulLanguageCtrlView::onDisplayUI() {
    SCRIPT_HOOK(GameMulLanguageCtrlView, onDisplayUI);
    auto* ui = getUI<Bnd::game::UILanaguageControlUI>();
    if (!ui || !ui->list_item || !contextData) return;
    engine::runtime::Weak<GameMulLanguageCtrlView> self(this);
    // The renderer takes the entry by value and the click handler copies it again, so a tap does
    // not depend on the list data still being alive.
    GameTool::ListItemRendererEx2<LanguageItemData, Bnd::game::UILanguageItem> render =
        [self](int32_t, Bnd::game::UILanguageItem* item, LanguageItemData entry) {
            if (!item || !self) return;
            item->setTitle(entry.name);
            // Page 1 of the Status controller marks the current language, page 0 the others.
            if (item->Status) item->Status->setSelectedIndex(entry.isCur ? 1 : 0);
            self->bindButton(*item, [self, entry] {
                if (self) self->onItemClick(entry);
            });
        };
    GameTool::setList(*ui->list_item, contextData->listData, render);
}

void GameMulLanguageCtrlView::onItemClick(const LanguageItemData& item) {
    SCRIPT_HOOK(GameMulLanguageCtrlView, onItemClick, item);
    if (item.isCur) return;
    auto* mgr = UIMgr::getInstance();
    if (!mgr) return;
    engine::runtime::Weak<GameMulLanguageCtrlView> self(this);
    // Copied out because the box is answered after this call has returned, when the item reference
    // may no longer be valid.
    const auto type = item.type;
    // The text's "{0}" is replaced by the language's own name. The cancel button gets a null
    // callback, so declining changes nothing.
    mgr->showMessageBox(
        vell::core::StringUtils::replaceAll(Language::getText("role_txt_sfqhyy"), "{0}", item.name),
        Language::getText("btn_quxiao"), nullptr, Language::getText("btn_queding"), [self, type] {
            if (self) self->switchTo(type);
        });
}

// The language is set before LogOut so that screens built after the logout read their texts in the
// new one. Nothing after close() touches the window's members.
void GameMulLanguageCtrlView::switchTo(vell::core::LanguageType type) {
    SCRIPT_HOOK(GameMulLanguageCtrlView, switchTo, type);
    close();
    Language::setLanguage(type);
    if (auto* account = Account::getInstance()) account->LogOut();
}

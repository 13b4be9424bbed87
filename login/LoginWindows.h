#pragma once
// The windows of login that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(EnterUIView, ::vell::ui::ViewType::Enter)
VELL_PLACEHOLDER_WINDOW(SelecteAreaUIView, ::vell::ui::ViewType::SelecteArea)
VELL_PLACEHOLDER_WINDOW(GameCreateRolerView, ::vell::ui::ViewType::CreateRoler)
VELL_PLACEHOLDER_WINDOW(GameLoginView, ::vell::ui::ViewType::Login)
VELL_PLACEHOLDER_WINDOW(GameLoginOutView, ::vell::ui::ViewType::LoginOut)
VELL_PLACEHOLDER_WINDOW(AccountInfoView, ::vell::ui::ViewType::AccountInfo)

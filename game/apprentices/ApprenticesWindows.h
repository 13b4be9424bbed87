#pragma once
// The windows of apprentices and journey that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(RecruitPartnersView, ::vell::ui::ViewType::RecruitPartners)
VELL_PLACEHOLDER_WINDOW(PusherEntrepreneurshipView, ::vell::ui::ViewType::PusherEntrepreneurship)
VELL_PLACEHOLDER_WINDOW(EntrepreneurshipRequestView, ::vell::ui::ViewType::EntrepreneurshipRequest)
VELL_PLACEHOLDER_WINDOW(EntrepreneurshipSureView, ::vell::ui::ViewType::EntrepreneurshipSure)
VELL_PLACEHOLDER_WINDOW(EntrepreneurshipReqFaileView, ::vell::ui::ViewType::EntrepreneurshipRequestFaile)

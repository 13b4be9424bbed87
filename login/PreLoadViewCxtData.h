#pragma once
// The view-model of the hidden pre-load window: the skins of the main character's current outfit.

#include <string>
#include <vector>

#include "model/MainRolerDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

class PreLoadViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::vector<std::string> spineSkins;

    void initData() override {
        if (auto* mgr = MainRolerDataMgr::getInstance()) spineSkins = mgr->getMainRolerSkinList();
    }

    void dispose() override {
        spineSkins.clear();
        BaseWindowContextData::dispose();
    }
};

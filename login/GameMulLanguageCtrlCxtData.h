#pragma once
// The view-model of the language window: the languages the player can choose, the current one marked.

#include <memory>
#include <string>
#include <vector>

#include "core/Language.h"
#include "ui/framework/BaseWindowContextData.h"

struct LanguageItemData {
    std::string name;
    vell::core::LanguageType type = vell::core::LanguageType::CN;
    bool isCur = false;
};

class GameMulLanguageCtrlCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::shared_ptr<const std::vector<LanguageItemData>> listData;

    void initData() override;
};

#pragma once
// The entries of the bottom bar: a label and the window it opens, for the street or the city.

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"

class GameMenuCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class MenuType { Main = 0, SecondMain = 1 };
    struct MenuData {
        std::string name;
        vell::ui::ViewType type;
    };

    explicit GameMenuCxtData(MenuType type);
    ~GameMenuCxtData() override;

    std::shared_ptr<std::vector<MenuData>> linkList;
};

#pragma once
// The view-model of the hero list: the owned heroes (main role included) in one of four orders and,
// on request, the heroes not owned below a separator cell.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

// The list's order; the value is the page of the window's sort tabs.
enum class HeroSortType : std::int32_t { Default = 0, Level = 1, Talen = 2, Fashion = 3 };

class HeroData;

// The heroes sorted by the list's order (no second key): the hero list and the info window's swipe
// list.
void sortHeroes(std::vector<std::shared_ptr<const HeroData>>& heroes, HeroSortType type);

class HeroViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct HeroItemInfo {
        bool redPoint = false;
        std::string name;
        std::string valueLabel;
        std::string level;
        std::string thumb;
        std::string qualityIcon;
        std::string effect;
        std::int32_t id = 0;  // 0 for an empty cell
        std::vector<std::string> skins;
        bool isNUll = false;  // the cell that carries the separator text
        bool has = false;
    };

    HeroViewCxtData();

    std::string title;
    std::string tabLabel1;
    std::string tabLabel2;
    std::string tabLabel3;
    std::string tabLabel4;
    std::string showAllLabel;
    std::string numLabel;
    HeroSortType sortType = HeroSortType::Default;

    std::vector<HeroItemInfo> getHeroList(HeroSortType type, bool isAll);
};

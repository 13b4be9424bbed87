/*
 * Declares the records a wardrobe screen draws from: tab entries, apparel cells and suit cells,
 * with the window-wide labels and progress as public fields. The cell lists are built on request
 * and returned by value, so a caller may sort or trim its copy without touching the model.
 */
#pragma once
// The wardrobe's model: every piece of a menu kind with owned pieces first and the collection
// progress, and every suit with how many of its pieces are owned.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/MainRolerDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

// The values are written out because they are the enum's integer form; renumbering them changes
// the meaning of any index converted to or from this type.
enum class TabeMenuType : std::int32_t { Apparel = 0, Suit = 1 };

class ClothesPackViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct AppareTabMenuData {
        std::string name;
        ApparelMenuType type = ApparelMenuType::All;
    };
    struct AppareUIData {
        std::string name;
        std::int32_t id = 0;
        std::string levelName;
        std::string icon;
        bool unlock = false;
        std::string numLabel;
    };
    struct SuitUIData {
        std::string name;
        std::int32_t id = 0;
        std::string levelName;
        std::string icon;
        bool unlock = false;
        std::string numLabel;
        std::string bg;
        float progress = 0;
        std::int32_t priority = 0;
    };

    ClothesPackViewCxtData();

    std::string title;
    std::string buttonLabel1;
    std::string buttonLabel2;
    std::string allLabel;
    float progress = 0;
    std::string progressLabel;
    // Null until a list is assigned, unlike the panel lists, which are returned as vectors.
    std::shared_ptr<std::vector<AppareTabMenuData>> menuDataList;

    void initData() override;
    // Not const, unlike getSuitPanelData, so a caller needs a mutable model.
    std::vector<AppareUIData> getApparePanelData(ApparelMenuType type);
    std::vector<SuitUIData> getSuitPanelData() const;
    static std::string getTitleByType(ApparelType type);
    void dispose() override;
};

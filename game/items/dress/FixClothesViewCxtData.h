/*
 * Keeps an outfit as lists of ids and offers the calls that turn it into menu rows, panel rows and
 * preview skins. The base class's lifecycle calls are overridden here, an outside change arrives
 * through onApparelChange, and edits go through putOn and restoreApparel. A save is split into
 * ChangeApparelReq and ChangeApparelResp, so its outcome reaches the model in a separate call.
 * Menus and panel rows sit behind shared pointers, so copying a panel shares its rows instead of
 * duplicating them.
 */
#pragma once
// The dress-up window's model: the worn set mirrored from the store, the edited set the preview
// shows, the two-level apparel menu, the item panels with their red-dot keys, and the save request.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/MainRolerDataMgr.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class FixClothesViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct AppareUIData {
        std::string name;
        std::int32_t id = 0;
        std::string levelName;
        std::string icon;
        bool isSel = false;
        std::vector<std::string> redNames;
    };
    // A panel of type All without a list opens the second menu level.
    struct ApparePanelData {
        std::shared_ptr<std::vector<AppareUIData>> listData;
        std::string title;
        std::string numLabel;
        ApparelType type = ApparelType::All;
    };
    struct AppareTabMenuData {
        std::string icon;
        std::string name;
        ApparelMenuType type = ApparelMenuType::All;
        std::vector<std::string> redNames;
    };
    struct AppareTabSecMenuData {
        std::string icon;
        std::string name;
        ApparelType type = ApparelType::All;
        std::vector<std::string> redNames;
    };

    FixClothesViewCxtData();

    std::string buttonLabel1;
    std::string buttonLabel2;
    std::string buttonLabel3;
    std::string buttonLabel4;
    std::string buttonLabel5;
    // Both lists are held by value, so a change to one leaves the other as it was until code
    // copies it over.
    std::vector<std::int32_t> currentApparelList;
    std::vector<std::int32_t> originalApparelList;
    std::shared_ptr<std::vector<AppareTabMenuData>> menuDataList;
    std::shared_ptr<std::vector<AppareTabSecMenuData>> secondMenuDataList;
    std::int32_t suitId = 0;
    std::string heroImageBg;
    std::vector<std::string> spineSkins;
    bool saveAtonce = false;
    ApparelType currentselType = ApparelType::All;

    void initData() override;
    void OnUIEnable() override;
    void dispose() override;

    void onApparelChange(const std::shared_ptr<const std::vector<std::int32_t>>& current);
    ApparePanelData getApparePanelData(ApparelMenuType type);
    // The enum type of the argument alone picks between this overload and the one above, so a menu
    // row's type field decides which is called.
    ApparePanelData getApparePanelData(ApparelType type);
    static std::string getTitleByType(ApparelType type);
    void putOn(std::int32_t id);
    void createSpineSkin();
    bool hasChanged() const;
    void ChangeApparelReq();
    void ChangeApparelResp(const moraline::ChangeApparelResp& resp);
    void reBuilde();
    void restoreApparel();

    // Returns a reference, so the table has to outlive the call.
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void buildMenu();
};

/*
 * Builds the bottom bar's entries once, in the constructor, with labels already turned into text.
 */
#include "game/street/GameMenuCxtData.h"

#include "core/DebugTool.h"
#include "core/Language.h"

using vell::core::Language;
using vell::ui::ViewType;

GameMenuCxtData::GameMenuCxtData(MenuType type) {
    // Any other value leaves linkList null rather than empty, so readers must test the pointer.
    if (type != MenuType::Main && type != MenuType::SecondMain) return;
    const bool main = type == MenuType::Main;
    // Five entries are common; the sixth leads to MainScene from the Main menu and back to Main
    // from SecondMain.
    linkList = std::make_shared<std::vector<MenuData>>(std::vector<MenuData>{
        {Language::getText("btn_zhuxian"), ViewType::Dungeon},
        {Language::getText("btn_rencai"), ViewType::Hero},
        {Language::getText("btn_baoxianxiang"), ViewType::Bag},
        {Language::getText("btn_renwu"), ViewType::TaskInfo},
        {Language::getText("btn_shangcheng"), ViewType::ShopMall},
        main ? MenuData{Language::getText("btn_qianwangchengshi"), ViewType::MainScene}
             : MenuData{Language::getText("btn_qianwangjiequ"), ViewType::Main},
    });
}

GameMenuCxtData::~GameMenuCxtData() {
    vell::core::DebugTool::Log("~GameMenuCxtData===================");
}

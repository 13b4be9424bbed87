/*
 * Keeps the header card's display values in step with the player's properties. OnUIEnable
 * subscribes one handler to each property; a handler converts the new value into a field and then
 * asks for a redraw. UserInfoView reads these fields and registers itself on the model's
 * onDisplayUI.
 */
#include "game/street/UserCxtData.h"

#include <cstdint>
#include <memory>

#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/UserData.h"

void UserCxtData::initData() {
    SCRIPT_HOOK(UserCxtData, initData);
    // The label depends on no property, so it is set once here, before the subscriptions that can
    // trigger a redraw.
    fashionLabel = vell::core::Language::getText("txt_shishangli");
    OnUIEnable();
}

void UserCxtData::OnUIEnable() {
    SCRIPT_HOOK(UserCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::string>("mainHead", [this](const std::string&, const std::string& current, bool) {
        headIcon = HeadIconLoader::headIconPath(HeadIconLoader::parseId(current, "mainHead"));
        reDrawUI();
    });
    addPropertyChange<std::string>("mainFrame", [this](const std::string&, const std::string& current, bool) {
        const std::int32_t id = HeadIconLoader::parseId(current, "mainFrame");
        // Id 0 means no frame and gives an empty path; an id such as 3 goes through headFramePath.
        headFrame = id == 0 ? std::string() : HeadIconLoader::headFramePath(id);
        reDrawUI();
    });
    addPropertyChange<std::string>("nickName", [this](const std::string&, const std::string& current, bool) {
        userName = current;
        reDrawUI();
    });
    addPropertyChange<std::int64_t>("fashionpow", [this](std::int64_t, std::int64_t current, bool) {
        fashionValue = vell::core::StringFormat::getFashionFormat(current);
        reDrawUI();
    });
    addPropertyChange<int>("vipLevel", [this](int, int current, bool) {
        vipLevel = std::to_string(current);
        reDrawUI();
    });
    addPropertyChange<std::int32_t>("level", [this](std::int32_t, std::int32_t current, bool) {
        // canUpLevel has two sources: a level change passes -1 as the second argument, while the
        // title handler below passes the current itemNums.
        canUpLevel = MainRolerDataMgr::canUpLevel(current, -1);
        reDrawUI();
    });
    addPropertyChange<std::shared_ptr<UserValue>>(
        "UserValue" + std::to_string(static_cast<std::int64_t>(UserValueType::Title)),
        [this](const std::shared_ptr<UserValue>&, const std::shared_ptr<UserValue>& current, bool) {
            // This handler receives only the title value, so it reads the level itself. A null
            // title value makes canUpLevel false without calling the check.
            const std::int32_t level = Property<std::int32_t>::getProperty("level")->Value();
            canUpLevel = current && MainRolerDataMgr::canUpLevel(level, current->itemNums());
            reDrawUI();
        });
}

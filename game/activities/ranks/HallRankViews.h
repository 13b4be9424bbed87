/*
 * Declares three windows and the view-model that belongs to each. One row type,
 * HallRankItemCxtData, runs through all of them: it is the element of rankList1, rankList and
 * allList, and a worship view-model is constructed from a single such row. The response handlers
 * receive the server's lists as protobuf messages. Each window holds its view-model in a typed
 * shared pointer named contextData, while ShowWindow is handed the base type, so the pointer has
 * to be cast down before it can be stored there.
 */
#pragma once
// The hall of fame: one plaque per hall (the holder the server names, or the hall's own default
// figure), the history of a hall's holders, and the worship window of one hall.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Gestures.h"
#include "net/messages/activities.pb.h"
#include "ui/bindings/rank/rankBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/widgets/BasicMotionUIView.h"

// One plaque of the hall of fame, one holder of a hall or one history row.
struct HallRankItemCxtData {
    std::string hallName, headIcon, headFrame, name, rewardTime, serverName;
    std::vector<std::string> skins;
    std::string heroImage;
    // Numbers start at 0 and isRobot at false, so a row that is only partly filled still holds
    // defined values.
    std::int32_t npcId = 0;
    std::string value;
    std::int64_t userId = 0, serverId = 0;
    std::int32_t type = 0;
    bool isRobot = false;
    std::string petImage, levelName;
};

class HallRankViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    using HallRankItemCxtData = ::HallRankItemCxtData;

    HallRankViewCxtData();

    std::string title, descript, imageBg;
    std::vector<HallRankItemCxtData> rankList1;

    // A holder's entry of a hall list: the date, skins, pet and title of the server's record.
    static HallRankItemCxtData holderOf(const moraline::HallFameData& data);
    // Static like holderOf, so both can be called without a HallRankViewCxtData at hand.
    static std::string petSpine(std::int32_t petNo);

    void GetHallFameListResp(const moraline::GetHallFameListResp& msg);
    const vell::core::MethodTable& eventMethods() const override;
};

class HallRankUICxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HallRankUICxtData(std::int32_t type);

    std::string title, title1, title2, title3;
    std::int32_t rankType = 0;
    // Unset is distinct from empty: no value means no list has been assigned, an empty vector
    // means a list without rows. Test it before dereferencing.
    std::optional<std::vector<HallRankViewCxtData::HallRankItemCxtData>> rankList;

    void GetHallFameHistoryResp(const moraline::GetHallFameHistoryResp& msg);
    const vell::core::MethodTable& eventMethods() const override;
};

class HallWorshipCxtData : public vell::ui::BaseWindowContextData {
  public:
    using Entry = HallRankViewCxtData::HallRankItemCxtData;
    explicit HallWorshipCxtData(const Entry& record);

    std::string rankName, userName, score;
    std::vector<std::string> skinsList;
    std::string heroImage, petImage;
    std::int32_t heroId = 0;
    bool isRobot = false;
    std::int32_t type = 0;
    std::int64_t userId = 0, serverId = 0;
    std::string headIconId, headFrameId;
    std::string honorLabel, hornorLabel, titleLabel, descriptLabel, buttonLabel, worshipLabel, buttonLabel2,
        areaName;
    std::string levelLabel, rewardValue, rewardIcon, heroImageBg, myhornorScore;
    bool isWorship = false;
    std::optional<std::vector<Entry>> allList;
    // Starts at 0, which is a valid index into allList only once that list is set and has at least
    // one entry.
    std::int32_t idx = 0;
    // Light redraws (worship state, arrows) go here; full ones through reDrawUI.
    std::function<void()> onLightUI;

    void parseHallData(const Entry& entry);
    bool moveLeft();
    bool moveRight();
    void HallFameWorshipReq();
    void GetHallFameByTypeResp(const moraline::GetHallFameByTypeResp& msg);
    void HallFameWorshipResp(const moraline::HallFameWorshipResp& msg);
    const vell::core::MethodTable& eventMethods() const override;

  private:
    // Does nothing while no hook is set, so the view-model can call it without a window. The hook
    // is a single std::function: assigning a second one replaces the first.
    void lightUI() {
        if (onLightUI) onLightUI();
    }
};

class HallRankUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<HallRankViewCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void back() override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& buttonName) const override;

  private:
    // The result can be null; the other windows here test what getUI returns before touching a
    // widget, and callers of this should too.
    Bnd::rank::UIHallRankUI* view() const { return getUI<Bnd::rank::UIHallRankUI>(); }
};

class HallHistoryRankUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HallRankUICxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::rank::UIHallHistoryRankUI* view() const { return getUI<Bnd::rank::UIHallHistoryRankUI>(); }
};

class HallWorshipUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<HallWorshipCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    // Takes and returns nothing, so it fits the view-model's onLightUI hook.
    void onLightUI();
    void DestroyWindow() override;

    // A swipe's horizontal velocity pages right above 5, left below -5.
    void onSwipe(float velocityX);

  private:
    Bnd::rank::UIHallWorshipUI* view() const { return getUI<Bnd::rank::UIHallWorshipUI>(); }
    // Owned by this window and null until created. It is declared after contextData, so on
    // destruction the gesture goes first, while the window's reference to the view-model still
    // exists.
    std::unique_ptr<engine::ui::SwipeGesture> swipe_;
};

/*
 * Keeps the texts, record rows and status values that ArenaHomeView reads straight from public
 * fields when it draws. Constructing the object already runs initData(), so a new instance needs
 * no separate set-up call. The view checks fightStatus before it opens a pursuit from a record
 * row, and passes the fight tap on to clickFight(). The owning view calls dispose() before it
 * drops its pointer.
 */
#pragma once
// The view-model of the arena home: the keeper's line, the attempt counter or the cooldown, the mode
// of the fight button, the notice rows and the headline; it shows the round-end dialog once a round
// has ended.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Subscription.h"
#include "core/TimeCounter.h"
#include "engine/runtime/Routine.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

class ArenaHomeCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class ArenaUIStatus : std::int32_t { ReqBuy = 0, IntoFight = 1, FightCD = 2, None = 3 };

    // One row of the notice list. An empty msgLabel marks a row without content: the view then
    // hides its number and time. canFight decides whether the row shows its fight button, and
    // attkerID is the id handed to the pursuit window.
    struct ArenaFightRecordInfo {
        std::string attackName;
        std::int64_t attkerID = 0;
        std::string title;
        std::string msgLabel;
        std::string timeLabel;
        std::string comboLabel;
        bool canFight = false;
    };

    static constexpr std::int32_t kTicketItem = 6006;
    static constexpr std::int32_t kBusyCode = 277;
    static constexpr std::size_t kMinRows = 6;

    // Inside a constructor a virtual call runs this class's own initData(), even when a derived
    // object is being built. The fields declared below already hold their default values by then.
    ArenaHomeCxtData() { initData(); }

    std::string title, joinTimeLabel, dialogMsg, fightTimeLabel;
    std::string buttonLabel1, buttonLabel2, buttonLabel3;
    std::string npcImage, npcName, bgImage, lookMoreLabel, firstLabel, firstContentLabel, rankConfLabel;
    std::string fightButtonLabel;
    // While this is empty the view hides the whole notice panel; otherwise the first row also
    // fills the panel's own name and message texts.
    std::vector<ArenaFightRecordInfo> recordList;
    vell::core::TimeCounter::Ptr timer;
    ArenaUIStatus uiStatus = ArenaUIStatus::None;
    ArenaStatus fightStatus = ArenaStatus::Ready;
    std::string timeLabel;

    void initData() override;
    void OnUIEnable() override;
    void OnUIDisEnable() override;
    void dispose() override;

    void onArenDataChange(const std::shared_ptr<moraline::ArenaDataMsg>& lastValue,
                          const std::shared_ptr<moraline::ArenaDataMsg>& currentValue, bool isFirst);
    void onArenPlayerDataChange(const std::shared_ptr<moraline::FinderPlayerData>& lastValue,
                                const std::shared_ptr<moraline::FinderPlayerData>& currentValue,
                                bool isFirst);
    void onArenaHeadLineDataChange(const std::shared_ptr<moraline::ArenaHeadlineMsg>& lastValue,
                                   const std::shared_ptr<moraline::ArenaHeadlineMsg>& currentValue,
                                   bool isFirst);
    void onArenaNoticeDataChange(const std::shared_ptr<moraline::ArenaNoticeMsg>& lastValue,
                                 const std::shared_ptr<moraline::ArenaNoticeMsg>& currentValue, bool isFirst);
    void GetNoticeResp(const moraline::GetNoticeResp& info);
    void AreaClearNoticeResp(const moraline::AreaClearNoticeResp& info);
    void timeCount();
    void clickFight();
    // The round-end dialog of a finished round kept by the data manager.
    void checkRoundEnd();
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void dropTimer();
    vell::core::Subscription timeTick_;
    engine::runtime::RoutineHandle roundEndCheck_;
};

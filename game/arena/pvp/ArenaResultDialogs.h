#pragma once
// The five dialogs that report arena fights: a fight won or lost, a challenge won, a round won or
// lost. One family: each shows its texts, plays the award sound and closes at a tap; the opener's
// continuation runs when it has closed (the challenge dialog runs it at the tap).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroLoader;

// The base of the family's view-models: the continuation the opener gave, if any.
class ArenaResultCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::function<void()> clickok;
    // What runs once the dialog has closed.
    virtual void afterClose();
    void dispose() override;
};

class ArenaBattleWinCxtData : public ArenaResultCxtData {
  public:
    ArenaBattleWinCxtData(std::int32_t exp, std::int32_t score, std::int32_t itemId, std::int32_t itemNum,
                          std::function<void()> clickok);
    std::int32_t uiType = 0;
    std::string txtWin, scoreLabel, txtScore, txt_Des, txt_Des2, txt_exp, txt_expNum, itemIcon, itemNums;
    using BaseWindowContextData::initData;
    void initData(std::int32_t exp, std::int32_t score, std::int32_t itemId, std::int32_t itemNum);
};

class ArenaBattleFailedCxtData : public ArenaResultCxtData {
  public:
    ArenaBattleFailedCxtData(std::int32_t arenaScore, std::function<void()> clickok);
    std::string txt_lose, txt_point, txt_pointNum, txt_Des;
    using BaseWindowContextData::initData;
    void initData(std::int32_t arenaScore);
    void afterClose() override;
};

class ArenaChallengeSuccessCxtData : public ArenaResultCxtData {
  public:
    ArenaChallengeSuccessCxtData(std::int32_t arenaScore, std::int32_t chanceNum,
                                 std::function<void()> clickok);
    std::string txt_challengeSuccess, txt_point, txt_pointNum, txt_getRewardChance, txt_chanceNum, txt_Des;
    using BaseWindowContextData::initData;
    void initData(std::int32_t arenaScore, std::int32_t chanceNum);
};

class ArenaEndOfBattleWinCxtData : public ArenaResultCxtData {
  public:
    ArenaEndOfBattleWinCxtData(std::int32_t shopNum, std::int32_t score, std::int32_t heroNo);
    ArenaEndOfBattleWinCxtData() = default;
    std::string txt_win, txt_result, txt_Des;
    std::int32_t heroId = 0;
    using BaseWindowContextData::initData;
    void initData(std::int32_t shopNum, std::int32_t score, std::int32_t heroNo);
};

class ArenaEndOfBattleFailedCxtData : public ArenaEndOfBattleWinCxtData {
  public:
    explicit ArenaEndOfBattleFailedCxtData(std::int32_t heroNo);
    using BaseWindowContextData::initData;
    void initData(std::int32_t heroNo);
};

// The dialog base of the family: the member's id and component, the tap and the close.
class ArenaResultView : public vell::ui::BasicMotionUIView {
  public:
    ArenaResultView(vell::ui::ViewType id, const char* component) : id_(id), component_(component) {}

    std::shared_ptr<ArenaResultCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void hide() override;
    void DestroyWindow() override;

  protected:
    // The member's action at the tap: the closing by default.
    virtual void onTap() { hide(); }

  private:
    vell::ui::ViewType id_;
    const char* component_;
};

class ArenaBattleWinView : public ArenaResultView {
  public:
    ArenaBattleWinView() : ArenaResultView(vell::ui::ViewType::ArenaBattleWin, "ArenaBattleWinView") {}
    void onDisplayUI() override;
};

class ArenaBattleFailedView : public ArenaResultView {
  public:
    ArenaBattleFailedView()
        : ArenaResultView(vell::ui::ViewType::ArenaBattleFailed, "ArenaBattleFailedView") {}
    void onDisplayUI() override;
};

class ArenaChallengeSuccessView : public ArenaResultView {
  public:
    ArenaChallengeSuccessView()
        : ArenaResultView(vell::ui::ViewType::ArenaChallengeSuccess, "ArenaChallengeSuccessView") {}
    void onDisplayUI() override;

  protected:
    void onTap() override;
};

class ArenaEndOfBattleWinView : public ArenaResultView {
  public:
    ArenaEndOfBattleWinView() : ArenaEndOfBattleWinView(vell::ui::ViewType::ArenaEndOfBattleWin) {}
    void onDisplayUI() override;
    void DestroyWindow() override;

  protected:
    explicit ArenaEndOfBattleWinView(vell::ui::ViewType id)
        : ArenaResultView(id, "ArenaEndOfBattleWinView") {}
    HeroLoader* hero() const;
};

class ArenaEndOfBattleFailedView : public ArenaEndOfBattleWinView {
  public:
    ArenaEndOfBattleFailedView() : ArenaEndOfBattleWinView(vell::ui::ViewType::ArenaEndOfBattleFailed) {}
};

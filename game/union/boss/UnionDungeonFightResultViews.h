/*
 * Declares one model and one view base, and derives a win and a lose variant from each. The model
 * variants differ only in the language key they pass up, and the view variants only in window id
 * and component name. A model is complete once constructed, so the view has nothing to wait for
 * and can draw it as soon as it is shown.
 */
#pragma once
// The win and lose dialogs of a union boss attack: the sentence with the boss's name and the damage,
// and the attack's rewards.

#include <memory>
#include <string>
#include <vector>

#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/widgets/BasicMotionUIView.h"

// The view-model of both dialogs; `sentenceKey` picks the sentence.
class UnionDungeonFightResultCxtData : public vell::ui::BaseWindowContextData {
  public:
    // `damage` arrives as finished text. The sentence takes the boss name as its first argument
    // and the damage as its second, so a translation must use them in that order.
    UnionDungeonFightResultCxtData(const char* sentenceKey,
                                   const std::vector<moraline::RewardMsg>& rewardList,
                                   const std::string& damage, const std::string& bossName);
    ~UnionDungeonFightResultCxtData() override { rewardItemList.clear(); }

    std::string txtDes;
    std::vector<vell::ui::RewardItemCxtData> rewardItemList;
};

class UnionDungeonFightWinCxtData : public UnionDungeonFightResultCxtData {
  public:
    UnionDungeonFightWinCxtData(const std::vector<moraline::RewardMsg>& rewardList, const std::string& damage,
                                const std::string& bossName)
        : UnionDungeonFightResultCxtData("union_txt_jbjl", rewardList, damage, bossName) {}
};

class UnionDungeonFightLoseCxtData : public UnionDungeonFightResultCxtData {
  public:
    UnionDungeonFightLoseCxtData(const std::vector<moraline::RewardMsg>& rewardList,
                                 const std::string& damage, const std::string& bossName)
        : UnionDungeonFightResultCxtData("union_txt_tpjg", rewardList, damage, bossName) {}
};

// Both dialogs: a click anywhere closes them, then the fight's callback runs.
class UnionDungeonFightResultView : public vell::ui::BasicMotionUIView {
  public:
    // Typed as the shared base, so the same drawing code serves a win model and a lose model.
    std::shared_ptr<UnionDungeonFightResultCxtData> contextData;

    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;
    void hide() override;
    void onDisplayUI() override;

  protected:
    // Called from a subclass's InitWindowData. The name must belong to a component whose binding
    // children() tests for, otherwise neither text nor list is found.
    void setComponent(const char* component);

  private:
    // Borrowed pointers into the loaded UI, looked up again on each use instead of being stored.
    struct Children {
        engine::ui::TextField* des = nullptr;
        engine::ui::List* rewards = nullptr;
    };
    Children children() const;
};

class UnionDungeonFightWinView : public UnionDungeonFightResultView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
};

class UnionDungeonFightLoseView : public UnionDungeonFightResultView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
};

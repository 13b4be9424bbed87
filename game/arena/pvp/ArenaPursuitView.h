/*
 * Pairs a context that holds prepared texts, rows and the pending challenge with the window that
 * shows them. The window writes the picked hero into the context, and the context sends the
 * request and handles its answer.
 */
#pragma once
// The dialog that attacks one chosen player (strike back, challenge or pursuit): the action's ticket
// and the heroes that may still attack, each with a button that spends a ticket on the challenge.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/arena.pb.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroData;

// ChallengeReq sends these numbers as the request type, except for Strike, which goes out as 2.
// Renumbering the enum would change what the server receives.
enum class ArenaFigthtType : std::int32_t { Strike = 1, Challenge = 2, Pursuit = 3 };

class ArenaPursuitViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct PursuitHeroData {
        std::int32_t heroId = 0;
        std::string heroName;
        std::string level;
        std::string fashion;
        std::string fashionNum;
        // The number behind fashionNum, kept because the rows are sorted by it.
        std::int64_t fashionValue = 0;
        std::string totalTalent;
        std::string tatalTalentNum;
        std::string heroImg;
    };

    // Runs the whole of initData, so tickets and heroes are read at construction and reflect that
    // moment until initData is called again.
    ArenaPursuitViewCxtData(ArenaFigthtType type, std::int64_t defendId) { initData(type, defendId); }

    std::string txt_title;
    std::string txt_itemName;
    std::string value_cardNum;
    std::string img_item;
    std::string txt_chooseHero;
    std::int64_t defendID = 0;
    // The hero of the latest click; 0 before the first one.
    std::int32_t heroID = 0;
    // The ticket item of the action, or 0 when the action is unknown and nothing may be sent.
    std::int32_t curItemId = 0;
    ArenaFigthtType figthtType = ArenaFigthtType::Challenge;
    std::vector<PursuitHeroData> pursuitHeroDatas;

    using BaseWindowContextData::initData;
    void initData(ArenaFigthtType type, std::int64_t defendId);
    void InitPursuitData();
    static std::string getTanlentNum(const HeroData& hero);
    void ChallengeReq();
    void ChallengeResp(const moraline::ChallengeResp& answer);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class ArenaPursuitView : public vell::ui::BasicMotionUIView {
  public:
    using Row = ArenaPursuitViewCxtData::PursuitHeroData;

    std::shared_ptr<ArenaPursuitViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onDisPlayHeroData(int32_t idx, Bnd::dungeon::UIPurSuitHeroItem* item, const Row& row);
    void onPursuitClick(const Row& row);
    void hide() override;
    void DestroyWindow() override;

  private:
    // True from the start of hide() until the next ShowWindow, so a repeated close request is
    // ignored.
    bool hiding_ = false;
    Bnd::dungeon::UIArenaPursuitView* view() const { return getUI<Bnd::dungeon::UIArenaPursuitView>(); }
};

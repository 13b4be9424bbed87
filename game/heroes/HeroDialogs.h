/*
 * Declares three hero windows as pairs of context data and view. A caller builds the context,
 * whose constructor does all the lookups, and passes it to the view's ShowWindow, which accepts
 * only its own context type. The view then shares ownership of the context until DestroyWindow
 * releases it.
 */
#pragma once
// The hero detail dialog, the new-hero pop-up and the halo inclusion pop-up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/HeroInfoViewCxtData.h"
#include "net/messages/activities.pb.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/widgets/BasicMotionUIView.h"

// A snapshot taken at construction: later changes to the hero do not reach these texts, so fresh
// numbers need a new object.
class HeroDetailInfoCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HeroDetailInfoCxtData(std::int32_t heroId);
    std::string title;
    std::string txt_label, txt_label1, txt_label2, txt_label3, txt_label4, txt_label5;
    // Numbered to match the captions above; txt_value2 and txt_value4 are filled for type 1 only,
    // txt_value5 for type 0 only.
    std::string txt_value, txt_value1, txt_value2, txt_value3, txt_value4, txt_value5;
    std::int32_t type = 0;  // 0 the main role, 1 a hero
};

class HeroDetailInfoView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroDetailInfoCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
};

// The modes of the new-hero pop-up.
enum class RewardWindowType : std::int32_t { NewHero = 0, LimitHero = 1, HeroInfo = 2 };

class RewardGetNewHeroCxtData : public vell::ui::BaseWindowContextData {
  public:
    RewardGetNewHeroCxtData(std::int32_t heroId, RewardWindowType style, std::function<void()> callback);
    std::string title, heroName, subTitle, buttonLabel1, buttonLabel2, btnQueding, heroInfoLabel;
    // Kept as text, and at least the sum of the talent stars whenever the hero has a table row.
    std::string talentValue;
    std::string heroImage;
    std::int32_t heroID = 0;
    std::vector<TalentInfoCxtData> talentList;
    RewardWindowType type = RewardWindowType::NewHero;
};

class RewardGetNewHeroView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<RewardGetNewHeroCxtData> contextData;
    ~RewardGetNewHeroView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    // Runs the caller's close callback once, whichever way the pop-up closes.
    void DestroyWindow() override;

  private:
    void runCloseCallback();
    // Set by ShowWindow and emptied by runCloseCallback before the call; empty means there is
    // nothing left to run.
    std::function<void()> closeCallback_;
    Bnd::common::UIGetNewHeroView* view() const { return getUI<Bnd::common::UIGetNewHeroView>(); }
};

class SuccessfulInclusionCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ComHeroData {
        std::string img;
        std::int32_t status = 0;  // 0 owned, 1 not owned
    };
    SuccessfulInclusionCxtData(std::int32_t haloId, const moraline::ActivityInfo& info);
    std::string txt_combination, txt_haloLv, txt_fashion, txt_success;
    // The value_targetLv and per_targetfashion texts are empty once the halo is at its top level.
    std::string value_haloLv, value_targetLv, per_fashion, per_targetfashion;
    std::string labelBtn;
    // One entry per id in the halo's hero list, in table order, owned or not.
    std::vector<ComHeroData> heroDatas;
    std::string bgImage;
    // 1 when the number of owned heroes equals the halo's max_level, otherwise 0; the view uses it
    // as a controller index.
    std::int32_t cLevel = 0;
};

class SuccessfulInclusionView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<SuccessfulInclusionCxtData> contextData;
    ~SuccessfulInclusionView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
};

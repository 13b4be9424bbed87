/*
 * Declares a model and a view for each of two windows. The recruitment view extends the shared
 * activity view and reaches its model through a checked cast of the inherited contextData. The
 * preview view derives from the plain window base instead and holds a typed pointer to its model.
 * Both views get at their generated UI component through a private view() accessor.
 */
#pragma once
// Limited recruitment: the heroes of one halo on offer in a time-limited activity, with their recruit
// cost and the stock held, claimed one by one; and the preview of one hero, owned or not.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Property.h"
#include "core/TimeCounter.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "model/BaseActivityView.h"
#include "net/messages/activities.pb.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

// A forward declaration is enough because the preview view holds this type only through a
// unique_ptr; the full type is needed where that view's destructor is defined.
class HeroInfoTalentView;

// Who opens the hero preview; it shows the same in every case.
enum class RecruitConditionType : std::int32_t {
    LimitRecruit = 0,
    FirstCharge = 1,
    LuckyShop = 2,
    SevenDay = 3
};

class LimitedRecruitmentCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class RecruitStatus : std::int32_t { Can = 0, Already = 1 };
    enum class ItemStatus : std::int32_t { Enough = 0, NoEnough = 1 };

    struct RecruitmentHeroData {
        std::int32_t offset = 0;
        std::int32_t heroId = 0;
        std::string name, onlyName, desc, haloNum, heroImg;
        std::vector<std::string> skinsList;
        std::string num;
        std::int32_t costId = 0;
        std::string costNum;
        std::string costIcon;
        std::string detailLabel, alreadyLabel;
        // A fresh entry starts as not available, yet with status Can and itemStatus Enough, so
        // code that fills it must set all three to match the hero.
        bool isAvaliable = false;
        RecruitStatus status = RecruitStatus::Can;
        ItemStatus itemStatus = ItemStatus::Enough;
    };
    using InfoEntry = Property<std::shared_ptr<moraline::ActivityInfo>>;

    explicit LimitedRecruitmentCxtData(std::int32_t activityType);

    std::string txt_title, txt_name, txt_dec, txt_addtionLabel, txt_time, txt_cd, txt_activityTime,
        txt_zmdjbz, txt_tips, txt_sydj;
    std::int64_t curActivityId = 0;
    std::int32_t haloId = 0;
    vell::core::TimeCounter::Ptr leftTimer;
    std::vector<RecruitmentHeroData> heroDatas;
    // The entry is a shared pointer to a Property that itself holds a shared pointer, so either
    // level can be null and each needs its own check.
    std::shared_ptr<InfoEntry> activityData;
    std::shared_ptr<moraline::ActivityInfo> curInfo;
    std::string bgImage;

    void onActivtyDataChange(const std::shared_ptr<moraline::ActivityInfo>& info);
    void RecruitHeroReq(std::int32_t curHeroId);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class LimitedRecruitmentView : public BaseActivityView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onRecruitClick(const LimitedRecruitmentCxtData::RecruitmentHeroData& entry);
    // Yields null when contextData is empty or holds another kind of model, so callers must check
    // the result. The pointer does not own the model and is good only while contextData keeps it
    // alive.
    LimitedRecruitmentCxtData* model() const {
        return dynamic_cast<LimitedRecruitmentCxtData*>(contextData.get());
    }

  private:
    Bnd::activity::UILimitedRecruitmentView* view() const {
        return getUI<Bnd::activity::UILimitedRecruitmentView>();
    }
};

class LimitedRecruitHeroDetailCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The optional lets the constructor tell "no text passed" from a text that is passed but
    // empty.
    LimitedRecruitHeroDetailCxtData(std::int32_t heroId, RecruitConditionType condition,
                                    std::optional<std::string> descript = std::nullopt);

    std::shared_ptr<HeroInfoViewCxtData::TalentEntry> talentInfo;
    std::string haloLabel, heroImage, heroImageBg;
    std::int32_t level = 1;
    std::string nameLabel, label_yzm, txt_status;
    std::int32_t heroID = 0;
    RecruitConditionType conditionType = RecruitConditionType::LimitRecruit;
    std::string hummanSound;

    void update();
};

class LimitedRecruitHeroDetailView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<LimitedRecruitHeroDetailCxtData> contextData;
    // Declared here and defined out of line, because destroying talentUI_ needs the complete
    // HeroInfoTalentView type.
    ~LimitedRecruitHeroDetailView() override;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void back() override;
    void DestroyWindow() override;

  private:
    Bnd::activity::UILimitedRecruitHeroDetailView* view() const {
        return getUI<Bnd::activity::UILimitedRecruitHeroDetailView>();
    }
    // Owned by this view alone and freed with it at the latest.
    std::unique_ptr<HeroInfoTalentView> talentUI_;
};

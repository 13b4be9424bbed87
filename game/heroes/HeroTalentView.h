/*
 * Pairs a view-model with the view that holds it through a shared pointer. The model carries
 * ready-made texts and a vector of entries, each with its own route and its own status, so the two
 * upgrade routes can differ in whether they are payable. A click handler on the view takes one
 * such entry, while the request on the model takes only a route; the server's answer comes back to
 * the model as a separate call.
 */
#pragma once
// The talent window: one talent slot of a hero with its level and value now and after, and the two
// upgrade routes (a talent item at the table's chance, or talent experience at 100); the reply plays
// the success or failure effect.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/HeroData.h"
#include "model/ItemData.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroTalentCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class UIType : std::int32_t { NoFull = 0, FUll = 1 };
    // Zero means Is here, so a zero-initialised value differs from the default of the
    // heroStarLimit member, which is Not.
    enum class HeroStarLimit : std::int32_t { Is = 0, Not = 1 };
    enum class TalentUpLevelType : std::int32_t { Item = 0, Exp = 1 };
    enum class TalentUpLevelStatus : std::int32_t { Enough = 0, NotEnough = 1 };

    struct TalentCxtData {
        std::int64_t itemId = 0;
        std::string icon;
        std::int32_t quality = 0;
        std::string label1, label2, value1, value2;
        TalentUpLevelType type = TalentUpLevelType::Item;
        // An entry that nobody fills in reads as the item route with enough to pay, so both fields
        // need setting for each entry.
        TalentUpLevelStatus status = TalentUpLevelStatus::Enough;
    };

    HeroTalentCxtData(std::int32_t heroId, std::int32_t pos, std::int32_t talentId);
    ~HeroTalentCxtData() override;

    std::string title, title2;
    std::int32_t heroID = 0;
    std::string icon;
    std::string name;
    std::int32_t starLevel = 0;
    std::string txt_value1, txt_value2, txt_value3, txt_value4;
    std::string buttonLabel, fullLabel;
    std::int32_t pos = 0;
    std::int32_t m_talentId = 0;
    UIType uiType = UIType::NoFull;
    HeroStarLimit heroStarLimit = HeroStarLimit::Not;
    std::string talentType;
    std::shared_ptr<ItemData> itemData;
    // The record is held as pointer to const: the model can read the hero and keep it alive, but
    // cannot change it through this member.
    std::shared_ptr<const HeroData> curHeroData;
    std::vector<TalentCxtData> talentCxtData;

    using BaseWindowContextData::initData;
    // The using-declaration above is needed because this overload would otherwise hide the
    // initData overloads of the base class.
    void initData(std::int32_t heroId, std::int32_t pos, std::int32_t talentId);
    void OnUIEnable() override;
    void update(const HeroData& hd);
    void UpHeroTalentReq(TalentUpLevelType type);
    void UpHeroTalentResp(const moraline::UpHeroTalentResp& reply);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class HeroTalentView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroTalentCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& name) const override;
    void onClickCallBack(const HeroTalentCxtData::TalentCxtData& entry);
    void onCloseClick();

  private:
    Bnd::game::UIHeroTalentUI* view() const { return getUI<Bnd::game::UIHeroTalentUI>(); }
};

#pragma once
// The star-up window of a held pet (its bonuses now and after the next star, the cost of that star),
// its star effect, and the result card of the same pet.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "game/items/NeedItemCxtData.h"
#include "model/PetData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"
#include "ui/widgets/BasicMotionUIView.h"

class PetUpGradeStarCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit PetUpGradeStarCxtData(std::int64_t petId);

    std::string txt_title, txt_petName, txt_quaitly, txt_btnUp, txt_needItemNum;
    std::int32_t curStarLevel = 0;
    std::int32_t nextStarLevel = 0;
    std::int64_t Id = 0;
    std::string txt_fashionAdd, txt_fashion, txt_fashionNum, txt_fashionPer, txt_afterPer, txt_afterNum;
    std::string txt_full, image, itemImg;
    std::int32_t isFull = 0;
    PetCxtData data;
    std::vector<NeedItemCxtData> needItemCxtData;
    // The current star's fixed-bonus entry as written ("-1" hides the fixed bonus); the bonuses are
    // drawn as they count, a none or negative entry as 0.
    std::string fixedEntry;

    using BaseWindowContextData::initData;
    void initData(std::int64_t petId);
    void onDataChanged(const std::shared_ptr<const PetData>& last,
                       const std::shared_ptr<const PetData>& current, bool isFirst);
    void PetUpStarReq();
    void PetUpStarResp(const moraline::PetUpStarResp& msg);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class PetUpGradeSuccessStarCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit PetUpGradeSuccessStarCxtData(std::int64_t petId);

    std::string txt_upSucess;
    std::int64_t Id = 0;
    std::string txt_fashionAdd, txt_fashion, txt_fashionPer, txt_fashionNum, txt_afterPer, txt_afterNum;
    std::string qualityLabel, image;
    std::int32_t curStarLevel = 0;
    std::int32_t nextStarLevel = 0;
    PetCxtData data;
    std::string descript;
    // As in the star-up window.
    std::string fixedEntry;

    using BaseWindowContextData::initData;
    void initData(std::int64_t petId);
    void onDataChanged(const std::shared_ptr<const PetData>& last,
                       const std::shared_ptr<const PetData>& current, bool isFirst);
};

class PetStarUpGradeView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PetUpGradeStarCxtData> contextData;
    float spineY = 0;
    bool spineTaken = false;
    // Decided when the window is shown: the pet was at its top star.
    bool closesOnUp = false;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

class PetStarUpGradeSuccessView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PetUpGradeSuccessStarCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

// The star burst over the open pet star-up window.
class PetUpStarEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

  private:
    engine::runtime::Weak<vell::ui::EffectObj> obj;
};

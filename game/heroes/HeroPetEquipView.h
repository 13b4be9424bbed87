/*
 * Declares two pairs of context data and view, tied together by the equip request. The context
 * data holds texts, page numbers and image paths ready for display, and the view copies them into
 * widgets without consulting the pet tables itself. Each view shares ownership of its context
 * through contextData, replaces it in ShowWindow and drops it in DestroyWindow.
 */
#pragma once
// The pet equip window of one pet slot of a hero (give a pet to an empty slot, or change the slot's
// pet, each free pet marked better or worse), and the tip that takes a pet off its hero.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

namespace vellGameData {
class TC_PET;
}

// The bonus texts of a pet row at a star: the percentage ("12%") and the fixed bonus.
struct PetBonusText {
    std::string fashionPer;
    std::string fashionAdd;
    // Logs an error and gives "0%" when the row has no percentage for the star.
    static PetBonusText of(const vellGameData::TC_PET& row, int star);
};

class HeroPetEquipViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The values are page numbers of the window's cType controller, so they must stay in step with
    // the layout.
    enum class WindowType : std::int32_t { changePet = 0, grantPet = 1 };
    // Also used as page numbers, by the cUpdown controller of a list item.
    enum class Status : std::int32_t { Up = 0, Down = 1, None = 2 };

    // One list row, complete in itself: it is copied into the list, so it must not refer back to
    // the context data.
    struct SingelPetData {
        std::int64_t addtionValue = 0;
        // Holds the record's petid, as sent by EquipPetReq.
        std::int64_t petNo = 0;
        std::string petName, quailty, level, fashion1, fashion2, fashionPer, fashionAdd;
        std::string petImage, heroImage;
        Status cUpdown = Status::None;
        // Page numbers for the item's controllers; cStatus is 1 for a pet with a time limit and
        // also sorts it last.
        std::int32_t cPetType = 0, cGiveOrNot = 0, cHasHero = 0, cStatus = 0;
        // Null for a pet without a time limit. Must be disposed, not merely dropped, when the rows
        // are rebuilt.
        vell::core::TimeCounter::Ptr showTimer;
        std::string alreadyGive, btn_choose, btn_change;
        std::int32_t id = 0;
    };

    HeroPetEquipViewCxtData(std::int32_t heroId, std::int32_t _pos);
    ~HeroPetEquipViewCxtData() override;

    std::int32_t heroID = 0;
    std::int32_t pos = 0;
    std::string txt_ghcw, txt_zycw;
    std::string txt_petName, txt_quailty, txt_fashion1, txt_fashion2, txt_fashionAdd, txt_fashionPer,
        txt_changePet, petImageUrl, txt_level;
    // Selects the page of cpetType directly and, plus one, that of the slot's picture.
    std::int32_t petType = 0;
    std::int32_t petStar = 0;
    WindowType windowType = WindowType::grantPet;
    // Already in display order when onHeroDataChanged returns.
    std::vector<SingelPetData> singelPetDatas;
    std::string hero_txt_xxz;
    std::string descriptLabel;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroId, std::int32_t _pos);
    // Must run after heroID and pos are set; it replaces every list row.
    void onHeroDataChanged();
    void EquipPetReq(std::int64_t petNo);
    void EquipPetResp(const moraline::EquipPetResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void disposeTimers();
};

class HeroPetEquipView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroPetEquipViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;

  private:
    // Callers check for null before using the widgets.
    Bnd::game::UIHeroPetEquipView* view() const { return getUI<Bnd::game::UIHeroPetEquipView>(); }
};

class HeroPetPutOffTipsCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HeroPetPutOffTipsCxtData(std::int64_t petId);
    ~HeroPetPutOffTipsCxtData() override;

    std::int64_t petId = 0;
    std::string title, msg, buttonLabel1, buttonLabel2;
    std::string petImage;
    // Applied to both axes of the pet's animation.
    float scale = 1;

    void EquipPetReq();
    // Empty on purpose of the flow: the tip has already been hidden when the request was sent.
    void EquipPetResp(const moraline::EquipPetResp&) {}
    const vell::core::MethodTable& eventMethods() const override;
};

class HeroPetPutOffTipsView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroPetPutOffTipsCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;

  private:
    Bnd::game::UIHeroPetPutOffTipsView* view() const { return getUI<Bnd::game::UIHeroPetPutOffTipsView>(); }
};

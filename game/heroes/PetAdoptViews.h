/*
 * Each window pairs a model with a view. The model keeps its rows in a shared vector that is
 * replaced whole on a rebuild, and the view hands that vector to a list. Both models can send the
 * adoption request and handle its reply. A view takes its model in ShowWindow and disposes it when
 * another replaces it or in DestroyWindow.
 */
#pragma once
// The rare pet adoption dialog (one row per rare pet whose adoption item the player holds) and the pet
// handbook (every ordinary and rare pet, three to a line, under two headings).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/NeedItemCxtData.h"
#include "model/PetData.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class PetAdoptCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The whole struct is stored on the row's button, so a click needs no index into a list that
    // may have been rebuilt since.
    struct AdoptData {
        std::int32_t petNo = 0;
        PetCxtData petData;
        NeedItemCxtData needItemData;
    };

    std::string title, descript, buttonLabel, label1, label2;
    // Starts empty rather than null and must stay non-null, since the view dereferences it
    // unchecked.
    std::shared_ptr<std::vector<AdoptData>> adoptList = std::make_shared<std::vector<AdoptData>>();

    void initData() override;
    void updata();
    void AdoptRarePetReq(std::int32_t petNo);
    void AdoptRarePetResp(const moraline::AdoptRarePetResp& resp);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class PetAdoptUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PetAdoptCxtData> contextData;
    // Set in ShowWindow and cleared in DestroyWindow; each rendered row keeps its own copy.
    std::function<void(engine::ui::EventContext&)> EventRecruitClick;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void onRenderItem(std::int32_t index, Bnd::pet::UIPetAdoptItem* row,
                      const PetAdoptCxtData::AdoptData& data);
    void onRecruitClick(const PetAdoptCxtData::AdoptData& data);
};

class PetIllustratedCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The values are also page numbers of the line's cType controller, so they must not be
    // renumbered alone.
    enum class IllustrateType { Pet = 0, None = 1 };
    // One line of the handbook: a heading has a title and no pets, a pet line has one to three
    // pets and no title.
    struct IllustrateData {
        IllustrateType type = IllustrateType::Pet;
        std::string title;
        std::vector<PetCxtData> list;
    };

    std::string title, subTile1, subTile2;
    std::shared_ptr<std::vector<IllustrateData>> listData = std::make_shared<std::vector<IllustrateData>>();

    void initData() override;
    void updata();
    void AdoptRarePetReq(std::int32_t id);
    void AdoptRarePetResp(const moraline::AdoptRarePetResp& msg);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class PetIllustratedUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PetIllustratedCxtData> contextData;
    std::function<void(engine::ui::EventContext&)> petClick;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

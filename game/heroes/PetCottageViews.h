#pragma once
// The pet room (free ordinary pets, merged by dropping one figure on an equal one) and the rare pet
// room (free rare pets, moved freely, a tap opens the star-up window). Figures are made for every
// display and destroyed when the room redraws, hides or closes.

#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "game/heroes/PetCottageCxtData.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/framework/UIWindowBase.h"

class PetCottageUIView : public vell::ui::UIWindowBase {
  public:
    using Figure = Bnd::pet::UIpetItem;
    std::shared_ptr<PetCottageCxtData> contextData;
    std::vector<engine::runtime::Weak<Figure>> itemList;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;
    void ResetWindow() override;
    void back() override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    virtual void reclaimObject();
    virtual void renderItem(Figure& figure, const PetCottageCxtData::PetItemCxtData& item);

    void addPetItem(const PetCottageCxtData::Slot& slot);
    // Where a dropped figure stands: its place in the pet area, kept inside the UI root.
    void onDrop(Figure& figure);
    static PetCottageCxtData::Slot slotOf(const Figure& figure);
    static void removeItem(Figure& figure);

  private:
    Bnd::pet::UIPetHomeViewUI* view() const { return getUI<Bnd::pet::UIPetHomeViewUI>(); }
    void counterTexts();
};

class RarePetCottageUIView : public vell::ui::UIWindowBase {
  public:
    using Figure = Bnd::pet::UIpetItem;
    std::shared_ptr<RarePetCottageCxtData> contextData;
    std::vector<engine::runtime::Weak<Figure>> itemList;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    virtual void reclaimObject();
    virtual void renderItem(Figure& figure, const PetCottageCxtData::PetItemCxtData& item);

    void onDrop(Figure& figure);

  private:
    Bnd::pet::UIPetHomeViewUI* view() const { return getUI<Bnd::pet::UIPetHomeViewUI>(); }
};

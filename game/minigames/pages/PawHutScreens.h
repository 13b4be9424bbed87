/*
 * The page and its dialogs are separate windows. The page tracks its paws through two weak lists,
 * itemList for those on screen and pool_ for the hidden ones, and a paw moves between them. Each
 * dialog is a PawHutDialog joined to a view-model that fills in its own texts on construction, so
 * a caller need only supply the callback, if it wants one.
 */
#pragma once
// The brick game's reward pool: a page of sixteen reward cells under paws that play their animation
// and go when tapped, its reset and upgrade dialogs, and the upgrade-success pop-up. They hold no
// server data and send nothing.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "model/BaseActivityView.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

// Carries no data of its own; its type is what ShowWindow checks before it accepts a context.
class PetParadiseBearPawHutCxtData : public vell::ui::BaseWindowContextData {};

class PetParadiseBearPawHutView : public BaseActivityView {
  public:
    using Paw = Bnd::activitygame::UIBearPawItem;

    // Paws now on screen. The references are weak because the container's child list owns the
    // paws.
    std::vector<engine::runtime::Weak<Paw>> itemList;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void InitReward();
    Paw* CreatPaw(std::int32_t row, std::int32_t column);
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    void giveBack(Paw& paw);
    // Hidden paws waiting for reuse. They are still children of the container.
    std::vector<engine::runtime::Weak<Paw>> pool_;
};

class PetParadiseBearResetRewardCxtData : public vell::ui::BaseWindowContextData {
  public:
    // A virtual call from a constructor reaches this class's own initData, so a further override
    // in a subclass would not run here.
    PetParadiseBearResetRewardCxtData() { initData(); }
    std::string title, tips, txt_item, btn_ok, btn_cancel;
    void initData() override;
};

class PetParadiseBearRewardLvUpCxtData : public vell::ui::BaseWindowContextData {
  public:
    PetParadiseBearRewardLvUpCxtData() { initData(); }
    std::string title, tips, btn_ok, txt_item;
    void initData() override;
};

class PetParadiseRewardUpSuccessCxtData : public vell::ui::BaseWindowContextData {
  public:
    PetParadiseRewardUpSuccessCxtData() { initData(); }
    std::string txt_success, txt_tips1, txt_tips2, txt_tips3, txt_close;
    void initData() override;
};

// A fixed-text dialog of the reward pool; M is its view-model class, B its binding.
template <class M, class B>
class PawHutDialog : public vell::ui::BasicMotionUIView {
  public:
    explicit PawHutDialog(const char* component) : component_(component) {}
    // Null until the first accepted ShowWindow and again after DestroyWindow.
    std::shared_ptr<M> contextData;

    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;

  protected:
    // Null while there is no matching binding, so callers test it before use.
    B* ui() const { return getUI<B>(); }
    // The view-model's callBack, then close.
    void confirm();
    // Each of `closers` closes the dialog, `ok` confirms it.
    void bindButtons(std::initializer_list<engine::ui::UiObject*> closers, engine::ui::UiObject* ok);

  private:
    // Not copied, so it has to point at a string that outlives the dialog; the subclasses pass
    // literals.
    const char* component_;
};

class PetParadiseBearResetRewardView
    : public PawHutDialog<PetParadiseBearResetRewardCxtData,
                          Bnd::activitygame::UIPetParadiseBearResetRewardView> {
  public:
    PetParadiseBearResetRewardView() : PawHutDialog("PetParadiseBearResetRewardView") {}
    void SetWindowId() override;
    void InitWindow() override;
    void onDisplayUI() override;
};

class PetParadiseBearRewardLvUpView
    : public PawHutDialog<PetParadiseBearRewardLvUpCxtData,
                          Bnd::activitygame::UIPetParadiseBearRewardLvUpView> {
  public:
    PetParadiseBearRewardLvUpView() : PawHutDialog("PetParadiseBearRewardLvUpView") {}
    void SetWindowId() override;
    void InitWindow() override;
    void onDisplayUI() override;
};

class PetParadiseRewardUpSuccessView
    : public PawHutDialog<PetParadiseRewardUpSuccessCxtData,
                          Bnd::activitygame::UIPetParadiseRewardUpSuccessView> {
  public:
    PetParadiseRewardUpSuccessView() : PawHutDialog("PetParadiseRewardUpSuccessView") {}
    void SetWindowId() override;
    void InitWindow() override;
    void onDisplayUI() override;
};

/*
 * Declares three windows built on BasicMotionUIView that share one shape: lifecycle overrides, a
 * typed contextData model held by shared pointer, and a private view() accessor for the bound
 * layout. ShowWindow receives the model as its base type, so each window has to recover its own
 * type before drawing. The two windows with item lists remember the chosen row through a weak
 * handle, while the carousel keeps an index, a direction and its position and depth lists as state
 * between steps.
 */
#pragma once
// The dialogs that find a partner for a cooperation entry: publishing an offer, the carousel of the
// offers the server found, and the confirmation that agrees with one of them.

#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Types.h"
#include "game/apprentices/CooperationPartnerCxtData.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class PusherEntrepreneurshipView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PusherEntrepreneurshipCxtData> contextData;
    // Weak because the row belongs to the layout and not to this window: the handle has to be
    // tested before use, since the row may be gone by then.
    engine::runtime::Weak<Bnd::apprentice::UIPusherItem> currentItem;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onItemRender(int index, engine::ui::UiObject* item,
                      const PusherEntrepreneurshipCxtData::PusherItemCxtData& data);
    void setItemSelected(Bnd::apprentice::UIPusherItem* item);

  private:
    // Looks the layout up on each call instead of caching a pointer, so no stale pointer is kept
    // here once the layout is gone.
    Bnd::apprentice::UIPusherEntrepreneurshipView* view() const {
        return getUI<Bnd::apprentice::UIPusherEntrepreneurshipView>();
    }
};

class RecruitPartnersView : public vell::ui::BasicMotionUIView {
  public:
    // None is the initial value of dir, so a freshly created carousel has no direction set until
    // one is assigned.
    enum class Director : int { None = 0, Left = 1, Right = 2 };
    using Partner = RecruitPartnersCxtData::PartnerCxtData;

    std::shared_ptr<RecruitPartnersCxtData> contextData;
    int curIdx = 0;
    std::vector<engine::ui::Vec2> posList;
    std::vector<int> depthList;
    Director dir = Director::None;
    float time = 0.5f;
    engine::ui::Color grayColor{90, 90, 90, 255};

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void updataInfoPanel(const Partner& info, Bnd::apprentice::UIPartnersInfoItem* item);
    void setDefault();
    void doAniEffect();
    void TweenScale(engine::ui::UiObject& item);
    void TweenColor(Bnd::apprentice::UIPartnerImageItem& item, engine::ui::Color color);
    void step(Director direction);
    void pick(int index);
    void freshPartner();

  private:
    Bnd::apprentice::UIRecruitPartnersView* view() const {
        return getUI<Bnd::apprentice::UIRecruitPartnersView>();
    }
    Bnd::apprentice::UIPartnerImageItem* image(int k) const;
    // The routine that enables the refresh again; it ends with the window.
    engine::runtime::RoutineHandle reEnable_;
};

class EntrepreneurshipSureView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<EntrepreneurshipSureCxtData> contextData;
    engine::runtime::Weak<Bnd::apprentice::UIPusherItem> currentItem;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    // The row arrives as a plain UiObject while setItemSelected wants a UIPusherItem, so a cast
    // has to come between the two.
    void onItemRender(int index, engine::ui::UiObject* item,
                      const EntrepreneurshipSureCxtData::PusherItemCxtData& data);
    void setItemSelected(Bnd::apprentice::UIPusherItem* item);

  private:
    Bnd::apprentice::UIEntrepreneurshipSureView* view() const {
        return getUI<Bnd::apprentice::UIEntrepreneurshipSureView>();
    }
};

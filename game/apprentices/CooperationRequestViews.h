/*
 * Declares the UI side of answering cooperation requests: a panel with its own selection state,
 * and two windows that draw their rows from a context data object they share ownership of. In the
 * request window the opened row is remembered as a weak handle, which toggle and collapseOpened
 * work with. The panel takes the applicant through SetData and keeps the chosen candidate and the
 * chosen cost item apart, each as an id plus a weak widget handle. The failure window has the same
 * life cycle methods but no row state.
 */
#pragma once
// The cooperation requests of other players (a row opens into the cooperation panel, where one of the
// player's waiting apprentices of the same title and a cost item are chosen) and the window of the
// player's own requests that failed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "game/apprentices/ApprenticeData.h"
#include "game/apprentices/CooperationPartnerCxtData.h"
#include "game/apprentices/CooperationRequestCxtData.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

// The cooperation panel of a request row.
class CooperationInfo : public Bnd::apprentice::UICooperationInfo {
  public:
    struct ApprenticeIconData {
        int idx = 0;
        int cStar = 0;
        std::string icon, name, fashion, title;
        std::int64_t id = 0;
    };
    using PusherItemCxtData = apprentices::PusherItemCxtData;

    std::vector<std::shared_ptr<CooperationData>> cdList;
    std::vector<ApprenticeIconData> aIconList;
    std::vector<PusherItemCxtData> itemList;
    // Item ids are 32 bits wide, while the partner and apprentice ids below need 64; keep the
    // widths apart when passing them on.
    std::int32_t currentItemID = 0;
    std::int64_t partnerID = 0;
    std::int64_t curApprenticeID = 0;
    std::string txt_itemTips, btn_tyhz;
    bool isReset = false;
    std::int32_t partnerLv = 0;
    std::function<void(engine::ui::EventContext&)> onListItemClick, onListItemClick2;
    // Starts at -1, so an untouched value can be told from a true count of zero.
    int count = -1;
    // Weak handles to the highlighted widgets: the panel does not own them, so test a handle
    // before use. The ids above are what identifies the choice once a widget is gone.
    engine::runtime::Weak<Bnd::apprentice::UICooperationItem> curIcon;
    engine::runtime::Weak<Bnd::common::UINeedItemOptionMc> currentItem;

    void onConstructed() override;
    void SetData(std::int64_t partnerid, std::int32_t level);
    void SetApprenticeList();
    void SetItemList(std::int64_t curApprenticeId);
    void selecteApprentice(Bnd::apprentice::UICooperationItem* apprentice, std::int64_t apprenticeId,
                           int idx);
    void setItemSelected(Bnd::common::UINeedItemOptionMc* item, std::int32_t itemId);
    // Stores the id and nothing else. The highlighted icon and the item list stay as they were, so
    // a caller that needs them to match has to update them as well.
    void SetCurApprenticeId(std::int64_t curApprenticeId) { curApprenticeID = curApprenticeId; }
    void onDisplayApprentice(int idx, engine::ui::UiObject* item, const ApprenticeIconData& data);
    void onDisplayItems(int idx, engine::ui::UiObject* item, const PusherItemCxtData& data);
    void onItemClick(engine::ui::EventContext& context);
    void onItemClick2(engine::ui::EventContext& context);
    // Agrees with the application; nothing is sent unless the chosen candidate still waits with the
    // applicant's title.
    void agree();
    void dispose() override;

  private:
    void showCandidate(const ApprenticeIconData& data);
};

class EntrepreneurshipRequestView : public vell::ui::BasicMotionUIView {
  public:
    using Row = EntrepreneurshipRequestCxtData::ApprentPlayerInfoCxtData;

    std::shared_ptr<EntrepreneurshipRequestCxtData> contextData;
    // A single handle, so the window tracks at most one open row. It is weak because the row
    // widget can go away before the window does.
    engine::runtime::Weak<Bnd::apprentice::UIEntrepreneurReqItem> openedItem;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void hide() override;
    void onDisplayUI() override;
    void onRenderItem(int index, engine::ui::UiObject* item, const Row& data);
    void toggle(Bnd::apprentice::UIEntrepreneurReqItem* item, const Row& data);

  private:
    // Fetches the typed root again on each call instead of caching it, so no stale pointer is left
    // behind when the UI is torn down.
    Bnd::apprentice::UIEntrepreneurshipRequestView* view() const {
        return getUI<Bnd::apprentice::UIEntrepreneurshipRequestView>();
    }
    void collapseOpened();
};

class EntrepreneurshipReqFaileView : public vell::ui::BasicMotionUIView {
  public:
    using Row = EntrepreneurshipReqFaileCxtData::RequestCxtData;

    std::shared_ptr<EntrepreneurshipReqFaileCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onRenderItem(int index, engine::ui::UiObject* item, const Row& data);

  private:
    Bnd::apprentice::UIEntrepreneurshipReqFailView* view() const {
        return getUI<Bnd::apprentice::UIEntrepreneurshipReqFailView>();
    }
};
